// A paper of a case (report/paper.h) on pages, for print and PDF: the monthly record, the transfer
// list and the draft declaration share this one layout.
#pragma once

#include "ui/export/printout.h"

#include "report/paper.h"

#include <QString>

class QPagedPaintDevice;

namespace trevalo {

// Paints paper on the pages of device: its title in bold at the top of the first page, its mark
// (the draft's) in bold at the top of every page, the lines wrapped to the page with their
// indents, the headings in bold and never alone at a page's foot, and at every foot
// "Seite n von m". Only the pages in the device's page ranges are painted, all where there are
// none.
void printPaper(QPagedPaintDevice &device, const Paper &paper);

// For the print flow of a window.
PagePainter paperPainter(const Paper &paper);

// The paper as a PDF file at path, on A4 as printed, written whole (writeWholeFile); false with
// error set for the error box where it could not be written.
bool writePaperPdf(const QString &path, const Paper &paper, QString &error);

} // namespace trevalo
