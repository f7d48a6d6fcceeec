#include "ui/export/paperprint.h"

#include "ui/export/annexprint.h"
#include "ui/export/printout.h"
#include "ui/export/wholefile.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace trevalo {

namespace {

// In points: the painter is scaled to them, as for the annex.
constexpr double BodySize = 10;
constexpr double TitleSize = 13;
constexpr double IndentStep = 14;
constexpr double Gap = 10;

QFont paperFont(double size, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qRound(size));
    font.setBold(bold);
    return font;
}

constexpr int Wrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

double heightOf(const QFont &font, double width, const QString &text)
{
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Wrapped, text).height();
}

// Where each line goes, worked out before the first page so that each page knows the count.
class PaperLayout
{
public:
    PaperLayout(const QSizeF &page, const Paper &paper) : m_paper(paper), m_page(page)
    {
        const QFont body = paperFont(BodySize, false);
        const double lineHeight = QFontMetricsF(body).height();
        m_titleHeight = heightOf(paperFont(TitleSize, true), page.width(), paper.title) + Gap;
        m_markHeight = paper.mark.isEmpty()
                           ? 0
                           : heightOf(paperFont(BodySize, true), page.width(), paper.mark) + Gap;
        m_footHeight = lineHeight + Gap;
        for (const PaperLine &line : paper.lines)
            m_heights << (line.text.isEmpty() ? lineHeight / 2
                                              : heightOf(paperFont(BodySize, line.heading),
                                                         width(line), line.text));
        double top = m_titleHeight + m_markHeight;
        const double bottom = page.height() - m_footHeight;
        m_starts << 0;
        for (qsizetype index = 0; index < m_heights.size(); ++index) {
            const bool pageStart = index == m_starts.last();
            if (!pageStart && top + m_heights[index] > bottom) {
                // A heading goes over with the line below it.
                qsizetype start = index;
                if (start - 1 > m_starts.last() && paper.lines[start - 1].heading)
                    --start;
                m_starts << start;
                top = m_markHeight;
                for (qsizetype moved = start; moved < index; ++moved)
                    top += m_heights[moved];
            }
            top += m_heights[index];
        }
        m_starts << m_heights.size();
    }

    int pageCount() const { return int(m_starts.size()) - 1; }

    void paintPage(QPainter &painter, int page) const
    {
        double top = 0;
        if (page == 1) {
            painter.setFont(paperFont(TitleSize, true));
            painter.drawText(QRectF(0, 0, m_page.width(), m_titleHeight), Wrapped, m_paper.title);
            top += m_titleHeight;
        }
        if (!m_paper.mark.isEmpty()) {
            painter.setFont(paperFont(BodySize, true));
            painter.drawText(QRectF(0, top, m_page.width(), m_markHeight), Wrapped, m_paper.mark);
            top += m_markHeight;
        }
        for (qsizetype index = m_starts[page - 1]; index < m_starts[page]; ++index) {
            const PaperLine &line = m_paper.lines[index];
            painter.setFont(paperFont(BodySize, line.heading));
            painter.drawText(QRectF(indent(line), top, width(line), m_heights[index]), Wrapped,
                             line.text);
            top += m_heights[index];
        }
        painter.setFont(paperFont(BodySize, false));
        painter.drawText(QRectF(0, m_page.height() - m_footHeight, m_page.width(), m_footHeight),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Seite %1 von %2").arg(page).arg(pageCount()));
    }

private:
    static double indent(const PaperLine &line) { return line.indent * IndentStep; }
    double width(const PaperLine &line) const
    {
        return std::max(m_page.width() / 2, m_page.width() - indent(line));
    }

    const Paper &m_paper;
    QSizeF m_page;
    double m_titleHeight = 0;
    double m_markHeight = 0;
    double m_footHeight = 0;
    QList<double> m_heights;   // by line
    QList<qsizetype> m_starts; // the first line of each page, and the line count after the last
};

} // namespace

void printPaper(QPagedPaintDevice &device, const Paper &paper)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return;
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    const PaperLayout layout(device.pageLayout().paintRect(QPageLayout::Point).size(), paper);
    paintChosenPages(device, layout.pageCount(),
                     [&](int page) { layout.paintPage(painter, page); });
}

PagePainter paperPainter(const Paper &paper)
{
    return [paper](QPagedPaintDevice &device) { printPaper(device, paper); };
}

bool writePaperPdf(const QString &path, const Paper &paper, QString &error)
{
    return writeWholeFile(path, pdfBytes(paper.title, paperPainter(paper)), error);
}

} // namespace trevalo
