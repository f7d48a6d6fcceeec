#include "ui/sidewindows/pkontowindow.h"

#include "report/amountformat.h"
#include "report/casereports.h"
#include "report/reports.h"
#include "ui/export/printout.h"
#include "ui/sidewindows/amountform.h"
#include "ui/sidewindows/reportpane.h"
#include "ui/widgets/calcedit.h"

#include <QVBoxLayout>

namespace trevalo {

PKontoWindow::PKontoWindow(QWidget *mainWindow, const SelectionFeed &selections)
    : SideDialog(mainWindow, DocumentWindowFlags),
      m_follower(new SelectionFollower(this, selections, [this] { showSelection(); })),
      m_form(new AmountForm(contents())),
      m_pane(new ReportPane(
          this, QStringLiteral("Rechenweg"),
          QStringLiteral("Pfändungsschutzkonto: monatlich geschützter Betrag"),
          // The amount is one per calendar month, whatever the pay period (§ 899 Abs. 1 ZPO).
          [this] { return documentName(QStringLiteral("PKonto"), m_follower->selection().table); },
          ReportPane::Copy::NotOffered))
{
    setObjectName(QStringLiteral("PKonto"));
    setWindowTitle(QStringLiteral("P-Konto"));
    static const char *const names[] = {"childBenefitEdit", "ownSocialBenefitsEdit",
                                        "oneOffBenefitsEdit", "motherAndChildEdit",
                                        "otherBenefitsEdit"};
    static_assert(std::size(names) == HouseholdFields.size());
    for (std::size_t i = 0; i < HouseholdFields.size(); ++i)
        m_fields[i] =
            m_form->addAmountField(QString::fromUtf8(HouseholdFields[i].label),
                                   QString::fromLatin1(names[i]), fieldNote(HouseholdFields[i]));
    connect(m_form, &AmountForm::changed, this, [this] { showSelection(); });
    auto *layout = new QVBoxLayout(contents());
    layout->addWidget(m_form);
    layout->addWidget(m_pane, 1);
    m_fields.front()->setFocus();
    resize(720, 600);
}

void PKontoWindow::showSelection()
{
    const Selection &shown = m_follower->selection();
    // The persons and the table are the main window's: said here, changed there. A P-Konto
    // counts also the persons of § 902 S. 1 Nr. 1 b and c ZPO, whom the debtor does not support
    // by law: the main window's persons are to be chosen so.
    m_form->showMainWindowChoices(
        QStringLiteral("Aus dem Hauptfenster (dort zu ändern): %1 nach § 902 "
                       "S. 1 Nr. 1 ZPO, %2")
            .arg(personsPhrase(shown.persons), tableValidityLine(shown.table)));
    PKontoHousehold household;
    household.persons = shown.persons;
    for (std::size_t i = 0; i < HouseholdFields.size(); ++i)
        household.*HouseholdFields[i].cents = AmountForm::cents(m_fields[i]);
    m_amount = calcPKonto(shown.table, household);
    m_pane->showWay(pkontoHeading(shown.table, shown.persons),
                    pkontoLines(m_amount, Separators::regional()), pkontoProblem(m_amount.status));
}

bool PKontoWindow::printTo(QPrinter &printer)
{
    return m_pane->printFlow().printTo(printer);
}

} // namespace trevalo
