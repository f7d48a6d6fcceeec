// Printing what the print dialog was accepted for: on paper, or into the PDF file the user chose
// there, which is then written whole (writeWholeFile) like a saved file. Qt's printer writes its
// file as it goes, so a full disk left a cut file in place of the old one, and a FIFO or a device
// chosen as the file was replaced.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

class QFont;
class QPagedPaintDevice;
class QPrinter;

namespace trevalo {

// Paints the document's pages on the device it is given; the pages chosen in the print dialog
// are the device's pageRanges(), all where they are empty.
using PagePainter = std::function<void(QPagedPaintDevice &)>;

// The pages as the bytes of a PDF file titled title: on A4 as printed where like is null, else
// on like's page layout, resolution and page ranges (the print dialog's choice).
QByteArray pdfBytes(const QString &title, const PagePainter &paint, const QPrinter *like = nullptr);

// Calls paintPage for each of pages 1 to count that the device's page ranges choose (all where
// none are chosen), with a new page of the device between two of them.
void paintChosenPages(QPagedPaintDevice &device, int count,
                      const std::function<void(int page)> &paintPage);

// Prints to printer, or to its output file. False with error set where the file could not be
// written whole; the file is then as it was.
bool printDocument(QPrinter &printer, const PagePainter &paint, QString &error);

// Paints a title in bold and below it text, line by line in font: how the windows that show a
// way to a figure put it on paper for the file.
PagePainter titledTextPainter(const QString &title, const QString &text, const QFont &font);

// A document's name, from which the print dialog proposes the name of its PDF file: whole, as
// the dialog takes what follows a last dot for a suffix and cuts it, and distinct for each table
// period and pay period: "Pfaendungstabelle 2026-27 Monat". subject is the file name's start, in
// letters that every file system takes.
QString documentName(const QString &subject, std::int16_t table, std::int16_t period);
// The same for a figure that does not depend on the pay period (the P-Konto's): "PKonto 2026-27".
QString documentName(const QString &subject, std::int16_t table);

} // namespace trevalo
