#include "ui/export/annexprint.h"
#include "ui/export/printout.h"

#include "report/reports.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace trevalo {

namespace {

// Every length below is in points: the painter is scaled to them.
constexpr double BodyFontSize = 10;
constexpr double TitleFontSize = 13;
constexpr double CellPadding = 3;
constexpr double RowHeight = 14;
constexpr double Gap = 10;

QFont pointFont(double size, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qRound(size));
    font.setBold(bold);
    return font;
}

double textHeight(const QFont &font, double width, const QString &text)
{
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, text)
        .height();
}

// Where everything goes, worked out before the first page so that each page knows the count.
class PageLayout
{
public:
    PageLayout(const QSizeF &page, const AnnexTable &annex) : m_annex(annex), m_page(page)
    {
        // Columns of one width: "5 und mehr" needs as much room as an income.
        const double width = page.width() / AnnexTable::ColumnCount;
        for (int column = 0; column < AnnexTable::ColumnCount; ++column)
            m_columns << QRectF(column * width, 0, width, 0);
        m_titleHeight =
            textHeight(pointFont(TitleFontSize, true), page.width(), annex.heading()) + Gap;
        const QFont headerFont = pointFont(BodyFontSize, true);
        m_groupHeight =
            std::max(textHeight(headerFont, incomeWidth(), annex.incomeHeader()),
                     textHeight(headerFont, page.width() - incomeWidth(), annex.personsHeader())) +
            2 * CellPadding;
        m_columnHeight = RowHeight;
        m_footHeight = QFontMetricsF(pointFont(BodyFontSize)).height() + Gap;
        m_closingHeight =
            textHeight(pointFont(BodyFontSize), page.width(), annex.capSentence()) + Gap;

        const double forRows =
            page.height() - m_titleHeight - m_groupHeight - m_columnHeight - m_footHeight;
        const int rowsPerPage = std::max(1, int(forRows / RowHeight));
        const int rows = annex.rowCount();
        for (int first = 0; first < rows; first += rowsPerPage)
            m_pageStarts << first;
        if (m_pageStarts.isEmpty())
            m_pageStarts << 0;
        // The cap sentence goes below the last row; where it does not fit there, the last row
        // moves to the next page with it, so that no page is without its table.
        const int onLastPage = rows - m_pageStarts.last();
        if (onLastPage * RowHeight + m_closingHeight > forRows && rows > 0)
            m_pageStarts << rows - 1;
        m_pageStarts << rows;
    }

    int pageCount() const { return int(m_pageStarts.size()) - 1; }

    void paintPage(QPainter &painter, int page) const
    {
        double top = 0;
        painter.setFont(pointFont(TitleFontSize, true));
        painter.drawText(QRectF(0, top, m_page.width(), m_titleHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_annex.heading());
        top += m_titleHeight;
        const int first = m_pageStarts[page - 1];
        const int end = m_pageStarts[page];
        if (first < end) {
            top = paintHeader(painter, top);
            painter.setFont(pointFont(BodyFontSize));
            for (int row = first; row < end; ++row, top += RowHeight)
                paintRow(painter, row, top);
        }
        painter.setFont(pointFont(BodyFontSize));
        if (page == pageCount())
            painter.drawText(QRectF(0, top + Gap, m_page.width(), m_closingHeight),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                             m_annex.capSentence());
        painter.drawText(QRectF(0, m_page.height() - m_footHeight, m_page.width(), m_footHeight),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Seite %1 von %2").arg(page).arg(pageCount()));
    }

private:
    double incomeWidth() const { return m_columns[0].width() + m_columns[1].width(); }

    QRectF column(int index, double top, double height) const
    {
        return QRectF(m_columns[index].left(), top, m_columns[index].width(), height);
    }

    void paintCell(QPainter &painter, const QRectF &cell, int flags, const QString &text) const
    {
        painter.drawText(cell.adjusted(CellPadding, 0, -CellPadding, 0), flags, text);
        painter.drawRect(cell);
    }

    // The persons' and the incomes' group captions above the column captions.
    double paintHeader(QPainter &painter, double top) const
    {
        const double height = m_groupHeight + m_columnHeight;
        painter.fillRect(QRectF(0, top, m_page.width(), height), QColor(0xe4, 0xe4, 0xe4));
        painter.setFont(pointFont(BodyFontSize, true));
        const int centred = Qt::AlignCenter | Qt::TextWordWrap;
        paintCell(painter, QRectF(0, top, incomeWidth(), m_groupHeight), centred,
                  m_annex.incomeHeader());
        paintCell(painter,
                  QRectF(incomeWidth(), top, m_page.width() - incomeWidth(), m_groupHeight),
                  centred, m_annex.personsHeader());
        top += m_groupHeight;
        // One line each: "5 und mehr" fits the width of an amount.
        for (int index = 0; index < AnnexTable::ColumnCount; ++index)
            paintCell(painter, column(index, top, m_columnHeight), Qt::AlignCenter,
                      AnnexTable::columnHeader(index));
        return top + m_columnHeight;
    }

    void paintRow(QPainter &painter, int row, double top) const
    {
        if (row % 2 == 1)
            painter.fillRect(QRectF(0, top, m_page.width(), RowHeight), QColor(0xf0, 0xf0, 0xf0));
        for (int index = 0; index < AnnexTable::ColumnCount; ++index)
            paintCell(painter, column(index, top, RowHeight), Qt::AlignRight | Qt::AlignVCenter,
                      m_annex.cellText(row, index));
    }

    const AnnexTable &m_annex;
    QSizeF m_page;
    QList<QRectF> m_columns;
    double m_titleHeight;
    double m_groupHeight;
    double m_columnHeight;
    double m_footHeight;
    double m_closingHeight;
    QList<int> m_pageStarts; // the first row of each page, and the row count after the last
};

} // namespace

void setPrintPageLayout(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter));
}

void printAnnex(QPagedPaintDevice &device, const AnnexTable &annex)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return;
    // Points throughout, whatever the device's resolution.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    painter.setPen(QPen(Qt::black, 0.5));
    const PageLayout layout(device.pageLayout().paintRect(QPageLayout::Point).size(), annex);
    paintChosenPages(device, layout.pageCount(),
                     [&](int page) { layout.paintPage(painter, page); });
}

} // namespace trevalo
