#include "ui/sidewindows/printflow.h"

#include "ui/export/annexprint.h"
#include "ui/export/printdialog.h"
#include "ui/export/wholefile.h"
#include "ui/sidewindows/savedialog.h"
#include "ui/sidewindows/sidedialog.h"
#include "ui/sidewindows/withoutprinter.h"
#include "ui/widgets/errorbox.h"

#include <QPrinter>

namespace trevalo {

PrintFlow::PrintFlow(SideDialog *window, std::function<PrintedDocument()> document)
    : m_window(window), m_withDialogs([window](const std::function<void()> &dialogs) {
          window->withDialogs(dialogs);
      }),
      m_document(std::move(document))
{}

PrintFlow::PrintFlow(QWidget *window, std::function<PrintedDocument()> document)
    : m_window(window), m_withDialogs([window](const std::function<void()> &dialogs) {
          dialogs();
          giveTheFocusBack(window);
      }),
      m_document(std::move(document))
{}

void PrintFlow::print()
{
    m_withDialogs([this] {
        QPrinter printer(QPrinter::HighResolution);
        setPrintPageLayout(printer);
        printer.setDocName(m_document().name);
        if (printWithoutPrinter(m_window, printer, [this](QPrinter &pdf) { return printTo(pdf); }))
            return;
        PrintDialog dialog(&printer, m_window);
        if (dialog.exec() == QDialog::Accepted)
            printTo(printer);
    });
}

void PrintFlow::savePdf()
{
    m_withDialogs([this] {
        const QString path = askSaveFileName(m_window, QStringLiteral("Als PDF speichern"),
                                             m_document().fileName + QStringLiteral(".pdf"),
                                             QStringLiteral("PDF-Dateien (*.pdf)"));
        if (!path.isEmpty())
            writePdf(path);
    });
}

bool PrintFlow::printTo(QPrinter &printer)
{
    QString error;
    if (printDocument(printer, m_document().paint, error))
        return true;
    showErrorBox(error);
    return false;
}

bool PrintFlow::writePdf(const QString &path)
{
    const PrintedDocument document = m_document();
    QString error;
    if (writeWholeFile(path, pdfBytes(document.title, document.paint), error))
        return true;
    showErrorBox(error);
    return false;
}

} // namespace trevalo
