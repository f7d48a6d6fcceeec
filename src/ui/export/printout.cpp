#include "ui/export/printout.h"

#include "ui/export/annexprint.h"
#include "ui/export/wholefile.h"

#include "calc/tables.h"
#include "report/periodtext.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace trevalo {

QByteArray pdfBytes(const QString &title, const PagePainter &paint, const QPrinter *like)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        if (like != nullptr) {
            writer.setPageLayout(like->pageLayout());
            writer.setResolution(like->resolution());
            writer.setPageRanges(like->pageRanges());
        } else {
            setPrintPageLayout(writer);
        }
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName());
        paint(writer);
    } // the file is complete once its writer is gone
    return pdf.data();
}

bool printDocument(QPrinter &printer, const PagePainter &paint, QString &error)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        paint(printer);
        return true;
    }
    return writeWholeFile(printer.outputFileName(), pdfBytes(printer.docName(), paint, &printer),
                          error);
}

void paintChosenPages(QPagedPaintDevice &device, int count,
                      const std::function<void(int page)> &paintPage)
{
    const QPageRanges chosen = device.pageRanges();
    bool painted = false;
    for (int page = 1; page <= count; ++page) {
        if (!chosen.isEmpty() && !chosen.contains(page))
            continue;
        if (painted)
            device.newPage();
        paintPage(page);
        painted = true;
    }
}

PagePainter titledTextPainter(const QString &title, const QString &text, const QFont &font)
{
    // Laid out once, however often the painter runs.
    auto document = std::make_shared<QTextDocument>();
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());
    QTextCharFormat titleFormat;
    titleFormat.setFontPointSize(13);
    titleFormat.setFontWeight(QFont::Bold);
    cursor.insertText(title, titleFormat);
    cursor.insertBlock();
    cursor.insertBlock();
    cursor.insertText(text, QTextCharFormat());
    return [document](QPagedPaintDevice &device) { document->print(&device); };
}

QString documentName(const QString &subject, std::int16_t table, std::int16_t period)
{
    return QStringLiteral("%1 %2")
        .arg(documentName(subject, table), PeriodText(period, 1))
        .trimmed();
}

QString documentName(const QString &subject, std::int16_t table)
{
    const TablePeriod *known = findTablePeriod(table);
    if (known == nullptr)
        return subject;
    const TablePeriodDates &days = known->days;
    return QStringLiteral("%1 %2-%3")
        .arg(subject)
        .arg(days.first.year)
        .arg(days.last.year % 100, 2, 10, QLatin1Char('0'));
}

} // namespace trevalo
