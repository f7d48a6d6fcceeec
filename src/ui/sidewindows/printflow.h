// The one way of a side window's print-out to paper and into a PDF file.
#pragma once

#include "ui/export/printout.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace trevalo {

class SideDialog;

// What a window prints: its document's name (documentName(), from which the print dialog
// proposes a PDF file's name), the name that "Als PDF speichern…" proposes (without ".pdf"), the
// title a saved PDF file carries and the painter of its pages.
struct PrintedDocument {
    QString name;
    QString fileName;
    QString title;
    PagePainter paint;
};

// Prints and saves what document gives at the moment of the request, for window: every dialog
// and box opened through window->withDialogs() (or, for another window, followed by
// giveTheFocusBack), so that the focus comes back to it.
class PrintFlow
{
public:
    PrintFlow(SideDialog *window, std::function<PrintedDocument()> document);
    // For a window of its own that is no side window (the cases window): each dialog and box
    // opened over it, and the focus given back to it after them.
    PrintFlow(QWidget *window, std::function<PrintedDocument()> document);

    // Where there is no printer, the box that offers the PDF file (printWithoutPrinter); else the
    // print dialog (PrintDialog, which refuses a FIFO or folder as its file) and, accepted, the
    // print-out, into a PDF file written whole where the dialog chose one.
    void print();
    // Asks for the PDF file (askSaveFileName) and writes it whole.
    void savePdf();

    // Prints to printer as the print dialog left it; a failed file shows the error box and
    // returns false.
    bool printTo(QPrinter &printer);
    // Writes the PDF file at path whole, laid out as printed; as printTo on failure.
    bool writePdf(const QString &path);

private:
    QWidget *m_window;
    std::function<void(const std::function<void()> &)> m_withDialogs;
    std::function<PrintedDocument()> m_document;
};

} // namespace trevalo
