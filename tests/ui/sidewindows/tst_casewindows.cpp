// The windows of a clerk's case: the net income from a payslip, taken over into the main window
// with its way, and the amount a P-Konto protects; both follow the main window and print their
// way for the file.
#include "calc/calc.h"
#include "closewhenup.h"
#include "mainwindowfixture.h"
#include "namedcontrol.h"
#include "numericlocale.h"
#include "report/casereports.h"
#include "report/reports.h"
#include "ui/look/fonts.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/sidewindows/calculationwindow.h"
#include "ui/sidewindows/netincomewindow.h"
#include "ui/sidewindows/pkontowindow.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/radiogroup.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <QTimer>
#include <functional>

#ifndef _WIN32
#include "pdfreader.h"
#endif

#include <memory>

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Table2026 = 12;
constexpr int Table2021 = 7; // 1.7.2021-30.6.2022, in which § 850a Nr. 4 ZPO changed
constexpr int Table2019 = 6;

// Types an amount into a field of a case window as the user does, replacing what it held.
void type(const QWidget *window, const char *field, const QString &amount)
{
    auto *edit = control<CalcEdit>(window, field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, amount);
}

QString shownWay(const QWidget *window)
{
    return control<QPlainTextEdit>(window, "text")->toPlainText();
}

} // namespace

class TestCaseWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void netIncomeFromThePayslip();
    void takenOverIncomeBringsItsWayIntoTheCalculation();
    void figuresThatDoNotFitAreNamedAndNotTakenOver();
    void bonusQuestionsOnlyWhereTheLawNeedsThem();
    void customaryFiguresSayTheUserJudges();
    void benefitsInKindAttachOnlyTheMoney();
    void wholeGrossDeductionsAskBeforeTakenOver();
    void pkontoFollowsTablePeriodAndPersons();
#ifndef _WIN32
    void printsCarryTheWay();
#endif

private:
    NetIncomeWindow *openNetIncome();
    PKontoWindow *openPKonto();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<THauptForm> m_form;
};

void TestCaseWindows::initTestCase()
{
    installFontSubstitutes();
}

void TestCaseWindows::init()
{
    SET_NUMERIC_LOCALE("de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(u"config"_s)));
    showMainWindow(m_form);
    m_form->FormActivate();
    m_form->controls().Tabart->setItemIndex(Table2026);
}

void TestCaseWindows::cleanup()
{
    m_form.reset();
    m_dir.reset();
}

// Opened by their keys, as the user opens them.
NetIncomeWindow *TestCaseWindows::openNetIncome()
{
    m_form->controls().Edit1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
    return m_form->sideWindows().netIncomeWindow();
}

PKontoWindow *TestCaseWindows::openPKonto()
{
    m_form->controls().Edit1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    return m_form->sideWindows().pkontoWindow();
}

// Every field reaches its figure, and the way is the one the reports word for the main window's
// table and pay period.
void TestCaseWindows::netIncomeFromThePayslip()
{
    m_form->controls().Zeitrahmen->setItemIndex(Week);
    NetIncomeWindow *window = openNetIncome();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    type(window, "grossEdit", u"1.200"_s);
    type(window, "overtimeEdit", u"100"_s);
    type(window, "holidayEdit", u"50"_s);
    type(window, "allowancesEdit", u"40"_s);
    type(window, "christmasBonusEdit", u"300"_s);
    type(window, "fullyExemptEdit", u"20"_s);
    type(window, "deductionsEdit", u"250,50"_s);
    type(window, "privateInsuranceEdit", u"60"_s);
    type(window, "benefitsInKindEdit", u"35"_s);

    Payslip payslip;
    payslip.grossCents = 120000;
    payslip.overtimeCents = 10000;
    payslip.holidayAndLoyaltyCents = 5000;
    payslip.allowancesCents = 4000;
    payslip.christmasBonusCents = 30000;
    payslip.fullyExemptCents = 2000;
    payslip.deductionsCents = 25050;
    payslip.privateInsuranceCents = 6000;
    payslip.benefitsInKindCents = 3500;
    const NetIncome expected = calcNetIncome(Table2026, Week, payslip);
    QCOMPARE(expected.status, NetIncomeStatus::Ok);
    QCOMPARE(window->netIncome().netCents, expected.netCents);
    // Paid partly in kind: the way goes on to what the money gives (§ 850e Nr. 3 S. 2 ZPO).
    const QStringList lines =
        netIncomeLines(expected, Separators::regional()) +
        payslipAttachableLines(expected, calcPayslipAttachable(Table2026, 0, Week, expected), 0,
                               Separators::regional());
    QCOMPARE(shownWay(window),
             (QStringList{netIncomeHeading(Table2026, Week)} + lines).join(u'\n'));
    // What it computes for, from the main window, is shown and cannot be changed here.
    auto *choices = control<QLabel>(window, "mainWindowChoices");
    QCOMPARE(choices->text(), u"Aus dem Hauptfenster (dort zu ändern): Nettoeinkommen pro Woche, "
                              "Unterhaltspflicht für 0 Personen, Pfändungstabelle gültig "
                              "1.7.2026-30.6.2027"_s);
    QVERIFY(!(choices->textInteractionFlags() & Qt::TextEditable));

    // The pay period follows the main window's.
    m_form->controls().Zeitrahmen->setItemIndex(Month);
    m_form->controls().RadioGroup1->setItemIndex(2);
    QVERIFY(shownWay(window).startsWith(netIncomeHeading(Table2026, Month)));
    QVERIFY2(
        choices->text().contains(u"Nettoeinkommen im Monat, Unterhaltspflicht für 2 Personen"_s),
        qPrintable(choices->text()));
    QCOMPARE(window->netIncome().netCents, calcNetIncome(Table2026, Month, payslip).netCents);
}

// "Übernehmen" makes the net income the main window's income; the calculation window shows the
// way to it above the calculation for as long as the main window computes from it.
void TestCaseWindows::takenOverIncomeBringsItsWayIntoTheCalculation()
{
    m_form->controls().RadioGroup1->setItemIndex(1);
    NetIncomeWindow *window = openNetIncome();
    type(window, "grossEdit", u"3500"_s);
    type(window, "overtimeEdit", u"400"_s);
    type(window, "christmasBonusEdit", u"1000"_s);
    type(window, "deductionsEdit", u"900"_s);
    QCOMPARE(window->netIncome().netCents, 160500); // 3500 − 200 − 795 − 900
    QTest::mouseClick(control<QPushButton>(window, "adoptButton"), Qt::LeftButton);

    QCOMPARE(m_form->controls().Edit1->value(), 1605.0L);
    QCOMPARE(m_form->controls().Edit4->value(),
             static_cast<long double>(CalcAttachable(Table2026, 1, Month, 1605)));
    m_form->controls().calculationItem->trigger();
    CalculationWindow *calculation = m_form->sideWindows().calculationWindow();
    const QString shown = shownWay(calculation);
    QVERIFY2(shown.startsWith(shownWay(window) + u"\n\n"_s), qPrintable(shown));
    QVERIFY(shown.endsWith(
        calculationLines(Table2026, 1, Month, 1605, Separators::regional()).join(u'\n')));

    // Another income is no longer that net income: its way goes.
    m_form->controls().Edit1->setFocus();
    m_form->controls().Edit1->selectAll();
    QTest::keyClicks(m_form->controls().Edit1, u"1700"_s);
    QVERIFY(!shownWay(calculation).contains(netIncomeHeading(Table2026, Month)));
    // Back to the same figure from the payslip: the way comes back.
    QTest::mouseClick(control<QPushButton>(window, "adoptButton"), Qt::LeftButton);
    QVERIFY(shownWay(calculation).startsWith(shownWay(window)));
    // Another pay period makes it another income, even at the same figure.
    m_form->controls().Zeitrahmen->setItemIndex(Day);
    QVERIFY(!shownWay(calculation).contains(u"Pfändbares Nettoeinkommen"_s));
}

void TestCaseWindows::figuresThatDoNotFitAreNamedAndNotTakenOver()
{
    NetIncomeWindow *window = openNetIncome();
    auto *adopt = control<QPushButton>(window, "adoptButton");
    type(window, "grossEdit", u"1000"_s);
    type(window, "allowancesEdit", u"1000,01"_s);
    QVERIFY(!adopt->isEnabled());
    QVERIFY(shownWay(window).endsWith(netIncomeProblem(NetIncomeStatus::ItemsExceedGross)));
    type(window, "allowancesEdit", u"100"_s);
    type(window, "deductionsEdit", u"950"_s);
    QVERIFY(!adopt->isEnabled());
    QVERIFY(shownWay(window).endsWith(netIncomeProblem(NetIncomeStatus::DeductionsExceedIncome)));
    type(window, "deductionsEdit", u"200"_s);
    QVERIFY(adopt->isEnabled());
    auto *note = control<QLabel>(window, "adoptNote");
    QVERIFY(note->isHidden());
    // Above what the income field takes: shown, not taken over, and the window says why.
    type(window, "grossEdit", u"100.000.000"_s);
    type(window, "benefitsInKindEdit", u"1000"_s);
    QCOMPARE(window->netIncome().status, NetIncomeStatus::Ok);
    QVERIFY(!adopt->isEnabled());
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(), u"Übernehmen nicht möglich: Das Einkommensfeld nimmt höchstens "
                           "100.000.000,00 € auf."_s);
    QCOMPARE(adopt->accessibleDescription(), note->text());
}

// The day of the Christmas bonus only in the table period in which its rule changed; the monthly
// income only where the old rule bounds the bonus by it and the pay is no monthly one.
void TestCaseWindows::bonusQuestionsOnlyWhereTheLawNeedsThem()
{
    NetIncomeWindow *window = openNetIncome();
    auto *paid = control<QComboBox>(window, "bonusPaidBox");
    auto *monthly = control<CalcEdit>(window, "monthlyIncomeEdit");
    QVERIFY(!paid->isEnabled());
    QVERIFY(!monthly->isEnabled());

    m_form->controls().Tabart->setItemIndex(Table2021);
    QVERIFY(paid->isEnabled());
    type(window, "grossEdit", u"3000"_s);
    type(window, "christmasBonusEdit", u"800"_s);
    QVERIFY(shownWay(window).endsWith(netIncomeProblem(NetIncomeStatus::BonusDayNeeded)));
    paid->setCurrentIndex(2); // from 1.1.2022: half the rounded basic amount, 630 €
    Payslip payslip;
    payslip.grossCents = 300000;
    payslip.christmasBonusCents = 80000;
    payslip.christmasBonusPaidOn = CalendarDate{2022, 1, 1};
    QCOMPARE(window->netIncome().netCents, calcNetIncome(Table2021, Month, payslip).netCents);
    paid->setCurrentIndex(1); // until 31.12.2021: half the monthly income, at most 500 €
    payslip.christmasBonusPaidOn = CalendarDate{2021, 12, 31};
    QCOMPARE(window->netIncome().netCents, calcNetIncome(Table2021, Month, payslip).netCents);
    // The monthly income for a week's pay only where the old bound applies, as the command line
    // refuses --monatseinkommen elsewhere.
    m_form->controls().Zeitrahmen->setItemIndex(Week);
    QVERIFY(monthly->isEnabled());
    paid->setCurrentIndex(2);
    QVERIFY(!monthly->isEnabled());
    paid->setCurrentIndex(1);
    QVERIFY(monthly->isEnabled());
    m_form->controls().Zeitrahmen->setItemIndex(Month);

    m_form->controls().Tabart->setItemIndex(Table2019);
    m_form->controls().Zeitrahmen->setItemIndex(Week);
    QVERIFY(!paid->isEnabled());
    QVERIFY(monthly->isEnabled());
    QVERIFY(shownWay(window).endsWith(netIncomeProblem(NetIncomeStatus::MonthlyIncomeNeeded)));
    type(window, "monthlyIncomeEdit", u"2400"_s);
    QCOMPARE(window->netIncome().status, NetIncomeStatus::Ok);
    m_form->controls().Zeitrahmen->setItemIndex(Month);
    QVERIFY(!monthly->isEnabled());
}

// Where the law exempts a figure only as far as customary, the window says that the user judges
// it, beside the field and to the screen reader; nowhere else.
void TestCaseWindows::customaryFiguresSayTheUserJudges()
{
    NetIncomeWindow *window = openNetIncome();
    for (const char *field : {"holidayEdit", "allowancesEdit", "privateInsuranceEdit"}) {
        const QString note = QString::fromLatin1(field) + u"Note"_s;
        QVERIFY2(window->findChild<QLabel *>(note), field);
        QVERIFY(window->findChild<QLabel *>(note)->text().startsWith(customaryNote()));
        QVERIFY(
            control<CalcEdit>(window, field)->accessibleDescription().startsWith(customaryNote()));
    }
    // The lines a court draws stand beside their fields too, and are read to the screen reader.
    for (const char *field : {"allowancesEdit", "deductionsEdit", "payslipDeductionsEdit"}) {
        const QString note = QString::fromLatin1(field) + u"Note"_s;
        QVERIFY2(window->findChild<QLabel *>(note), field);
        QCOMPARE(control<CalcEdit>(window, field)->accessibleDescription(),
                 window->findChild<QLabel *>(note)->text());
    }
    QVERIFY(
        window->findChild<QLabel *>(u"allowancesEditNote"_s)->text().contains(u"10 AZR 859/16"_s));
    QVERIFY(
        window->findChild<QLabel *>(u"deductionsEditNote"_s)->text().contains(u"10 AZR 59/12"_s));
    for (const char *field :
         {"grossEdit", "overtimeEdit", "christmasBonusEdit", "continuedInsuranceEdit"})
        QVERIFY2(!window->findChild<QLabel *>(QString::fromLatin1(field) + u"Note"_s), field);
    // Every field is named for the screen reader by its label.
    for (CalcEdit *field : window->findChildren<CalcEdit *>())
        QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
}

// Paid partly in kind, a payslip attaches only money: 850 in money and 3.000 in kind give the
// table's 1.583,82 for the whole but 850 attachable, in the window, the main window and the
// calculation taken over.
void TestCaseWindows::benefitsInKindAttachOnlyTheMoney()
{
    NetIncomeWindow *window = openNetIncome();
    type(window, "grossEdit", u"1000"_s);
    type(window, "deductionsEdit", u"150"_s);
    type(window, "benefitsInKindEdit", u"3000"_s);
    const QString cap =
        u"= pfändbar aus dem in Geld zahlbaren Betrag: 850,00 € (§ 850e Nr. 3 S. 2 ZPO)"_s;
    QVERIFY2(shownWay(window).endsWith(cap), qPrintable(shownWay(window)));
    QTest::mouseClick(control<QPushButton>(window, "adoptButton"), Qt::LeftButton);
    QCOMPARE(m_form->controls().Edit1->value(), 3850.0L);
    QCOMPARE(m_form->controls().Edit4->value(), 850.0L);
    m_form->controls().calculationItem->trigger();
    CalculationWindow *calculation = m_form->sideWindows().calculationWindow();
    QVERIFY2(shownWay(calculation).endsWith(cap), qPrintable(shownWay(calculation)));
    // One person: the table's 832,59 fits in the money and stands.
    m_form->controls().RadioGroup1->setItemIndex(1);
    QCOMPARE(qRound64(double(m_form->controls().Edit4->value()) * 100), qint64(83259));
    QVERIFY(
        shownWay(calculation)
            .endsWith(
                u"= pfändbar aus dem in Geld zahlbaren Betrag: 832,59 € (§ 850e Nr. 3 S. 2 ZPO)"_s));
    // A typed income is no payslip's: the table alone.
    m_form->controls().RadioGroup1->setItemIndex(0);
    m_form->controls().Edit1->setFocus();
    m_form->controls().Edit1->selectAll();
    QTest::keyClicks(m_form->controls().Edit1, u"3851"_s);
    QCOMPARE(m_form->controls().Edit4->value(),
             static_cast<long double>(CalcAttachable(Table2026, 0, Month, 3851)));
    QVERIFY(!shownWay(calculation).contains(u"Naturalleistungen"_s));
}

// Only the payslip's deductions on the whole gross: computed with, said to be too low on the
// way, and "Übernehmen" asks before it takes the figure over.
void TestCaseWindows::wholeGrossDeductionsAskBeforeTakenOver()
{
    NetIncomeWindow *window = openNetIncome();
    type(window, "grossEdit", u"3850"_s);
    type(window, "overtimeEdit", u"300"_s);
    type(window, "christmasBonusEdit", u"1200"_s);
    type(window, "payslipDeductionsEdit", u"1310"_s);
    QCOMPARE(window->netIncome().netCents, 159500); // 3850 − 150 − 795 − 1310
    QVERIFY(window->netIncome().wholeGrossDeductionsUsed);
    QVERIFY(shownWay(window).endsWith(wholeGrossDeductionsWarning()));

    // Answers the question that comes up with button, after noting its text.
    QString asked;
    auto answer = [&](QMessageBox::StandardButton button) {
        asked.clear();
        QTimer poll;
        poll.callOnTimeout([&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                asked = box->text();
                poll.stop();
                box->button(button)->click();
            }
        });
        poll.start(10);
        QTest::mouseClick(control<QPushButton>(window, "adoptButton"), Qt::LeftButton);
    };
    answer(QMessageBox::No);
    QVERIFY2(asked.startsWith(wholeGrossDeductionsWarning()), qPrintable(asked));
    QCOMPARE(m_form->controls().Edit1->value(), 0.0L);
    answer(QMessageBox::Yes);
    QCOMPARE(m_form->controls().Edit1->value(), 1595.0L);
    // With the trial run's figure nothing is asked.
    type(window, "deductionsEdit", u"950"_s);
    QVERIFY(!shownWay(window).contains(wholeGrossDeductionsWarning()));
    CloseWhenUp closer;
    QTest::mouseClick(control<QPushButton>(window, "adoptButton"), Qt::LeftButton);
    QVERIFY(closer.boxes().isEmpty());
    QCOMPARE(m_form->controls().Edit1->value(), 1955.0L);
}

void TestCaseWindows::pkontoFollowsTablePeriodAndPersons()
{
    m_form->controls().RadioGroup1->setItemIndex(2);
    PKontoWindow *window = openPKonto();
    QVERIFY(window);
    // The persons it computes for are the main window's, shown with what they count under.
    QCOMPARE(control<QLabel>(window, "mainWindowChoices")->text(),
             u"Aus dem Hauptfenster (dort zu ändern): 2 Personen nach § 902 S. 1 Nr. 1 ZPO, "
             "Pfändungstabelle gültig 1.7.2026-30.6.2027"_s);
    type(window, "childBenefitEdit", u"518"_s);
    type(window, "ownSocialBenefitsEdit", u"10"_s);
    type(window, "oneOffBenefitsEdit", u"20"_s);
    type(window, "motherAndChildEdit", u"30"_s);
    type(window, "otherBenefitsEdit", u"40"_s);
    PKontoHousehold household;
    household.persons = 2;
    household.childBenefitCents = 51800;
    household.ownSocialBenefitsCents = 1000;
    household.oneOffSocialBenefitsCents = 2000;
    household.motherAndChildCents = 3000;
    household.otherExemptBenefitsCents = 4000;
    const PKontoAmount expected = calcPKonto(Table2026, household);
    // 1.590,00 + 597,42 + 332,83 + 518 + 10 + 20 + 30 + 40
    QCOMPARE(expected.totalCents, 313825);
    QCOMPARE(window->amount().totalCents, expected.totalCents);
    QCOMPARE(shownWay(window), (QStringList{pkontoHeading(Table2026, 2)} +
                                pkontoLines(expected, Separators::regional()))
                                   .join(u'\n'));
    // The increases need their proof at the bank (§ 903 ZPO); the basic amount does not.
    QVERIFY(shownWay(window).contains(u"Nachweis (§ 903 ZPO)"_s));
    QVERIFY(shownWay(window).endsWith(
        u"Ohne Nachweis geschützt: 1.590,00 € (§ 899 Abs. 1 S. 1 ZPO)."_s));

    m_form->controls().RadioGroup1->setItemIndex(0);
    household.persons = 0;
    QCOMPARE(window->amount().totalCents, calcPKonto(Table2026, household).totalCents);
    // Before the P-Konto of §§ 899 ff. ZPO the window says so and computes nothing.
    m_form->controls().Tabart->setItemIndex(Table2019);
    QCOMPARE(window->amount().status, PKontoStatus::NotApplicable);
    QVERIFY(shownWay(window).endsWith(pkontoProblem(PKontoStatus::NotApplicable)));
}

#ifndef _WIN32
// Each window prints its way under its title, into a PDF file as into a printer.
void TestCaseWindows::printsCarryTheWay()
{
    NetIncomeWindow *netIncome = openNetIncome();
    type(netIncome, "grossEdit", u"2800"_s);
    type(netIncome, "deductionsEdit", u"700"_s);
    type(netIncome, "benefitsInKindEdit", u"3000"_s);
    PKontoWindow *pkonto = openPKonto();
    type(pkonto, "childBenefitEdit", u"255"_s);
    const struct {
        QWidget *window;
        std::function<bool(QPrinter &)> printTo;
        QString title;
    } prints[] = {{netIncome,
                   [netIncome](QPrinter &printer) { return netIncome->printTo(printer); },
                   u"Pfändbares Nettoeinkommen"_s},
                  {pkonto, [pkonto](QPrinter &printer) { return pkonto->printTo(printer); },
                   u"Pfändungsschutzkonto: monatlich geschützter Betrag"_s}};
    for (const auto &[window, printTo, title] : prints) {
        const QString path = m_dir->filePath(window->objectName() + u".pdf"_s);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QVERIFY(printTo(printer));
        const QString printed =
            pdfText(path).normalized(QString::NormalizationForm_KC).simplified();
        QVERIFY2(printed.startsWith(title), qPrintable(printed));
        for (const QString &line : shownWay(window).split(u'\n'))
            QVERIFY2(printed.contains(line.simplified()), qPrintable(line));
    }
    // The bound by the money and the proof at the bank go onto paper too.
    QVERIFY(shownWay(netIncome).contains(u"pfändbar aus dem in Geld zahlbaren Betrag"_s));
    QVERIFY(shownWay(pkonto).contains(u"Nachweis (§ 903 ZPO)"_s));
}
#endif

QTEST_MAIN(TestCaseWindows)
#include "tst_casewindows.moc"
