// The way from a payslip to the income that enters the table, and the P-Konto amount, as the
// windows, the print-outs and the command line word them.
#include "report/casereports.h"

#include <QTest>

using namespace trevalo;

namespace {

const Separators German{QLatin1Char(','), QLatin1Char('.')};

} // namespace

class TestCaseReports : public QObject
{
    Q_OBJECT

private slots:
    void netIncomeWay();
    void pkontoWay();
    void everyProblemIsASentence();
    void benefitsInKindBoundTheAmountByTheMoney();
    void wholeGrossDeductionsAreSaidToBeTooLow();
    void labelsInTheStatutesWords();
};

// December 2026, monthly pay: overtime, a Christmas bonus above its bound, taxes and
// contributions as the payroll gives them on the rest.
void TestCaseReports::netIncomeWay()
{
    Payslip payslip;
    payslip.grossCents = 300000;
    payslip.overtimeCents = 40000;
    payslip.christmasBonusCents = 100000;
    payslip.deductionsCents = 60000;
    const NetIncome netIncome = calcNetIncome(12, Month, payslip);
    QCOMPARE(netIncome.status, NetIncomeStatus::Ok);
    // Each part taken off at its gross amount, and only the deductions on the rest (net method).
    QCOMPARE(netIncomeLines(netIncome, German),
             QStringList({
                 "+ Bruttoarbeitsentgelt: 3.000,00 € (§ 850 Abs. 2 ZPO)",
                 "− unpfändbar: die Hälfte der Vergütung für Mehrarbeitsstunden: 200,00 € "
                 "(§ 850a Nr. 1 ZPO)",
                 "  monatlich unpfändbarer Grundbetrag: 1.587,40 € (§ 850c Abs. 1, 4 ZPO)",
                 "  auf volle 10 € aufgerundet: 1.590,00 € (§ 850a Nr. 4 ZPO)",
                 "  Weihnachtsvergütung unpfändbar bis: 795,00 € (§ 850a Nr. 4 ZPO)",
                 "− unpfändbar: Weihnachtsvergütung bis zu dieser Grenze: 795,00 € "
                 "(§ 850a Nr. 4 ZPO)",
                 "= Bruttoeinkommen ohne die unpfändbaren Bezüge: 2.005,00 € "
                 "(§ 850e Nr. 1 S. 1 ZPO, BAG 17.4.2013 - 10 AZR 59/12)",
                 "− Steuern und Sozialversicherungsbeiträge darauf: 600,00 € "
                 "(§ 850e Nr. 1 S. 1 ZPO)",
                 "= pfändbares Nettoeinkommen: 1.405,00 € (§ 850e ZPO)",
             }));
}

void TestCaseReports::pkontoWay()
{
    PKontoHousehold household;
    household.persons = 3;
    household.childBenefitCents = 51800;
    const PKontoAmount amount = calcPKonto(12, household);
    QCOMPARE(amount.status, PKontoStatus::Ok);
    QCOMPARE(pkontoLines(amount, German),
             QStringList({
                 "  monatlich unpfändbarer Grundbetrag des Arbeitseinkommens: 1.587,40 € "
                 "(§ 850c Abs. 1, 4 ZPO)",
                 "+ Grundfreibetrag, auf volle 10 € aufgerundet: 1.590,00 € "
                 "(§ 899 Abs. 1 S. 1 ZPO)",
                 "+ für die erste Person: 597,42 € "
                 "(§ 902 S. 1 Nr. 1, § 850c Abs. 2 S. 1 ZPO)",
                 "+ für 2 weitere Personen je 332,83 €: 665,66 € "
                 "(§ 902 S. 1 Nr. 1, § 850c Abs. 2 S. 2 ZPO)",
                 "+ Kindergeld und andere Geldleistungen für Kinder: 518,00 € "
                 "(§ 902 S. 1 Nr. 5 ZPO)",
                 "= monatlich geschützt ab 1.7.2026: 3.371,08 € (§§ 899, 902 ZPO)",
                 "Nachweis (§ 903 ZPO): Die Erhöhungsbeträge beachtet die Bank erst, wenn der "
                 "Schuldner sie durch eine Bescheinigung der Familienkasse, des "
                 "Sozialleistungsträgers, einer mit den Geldleistungen befassten Einrichtung, des "
                 "Arbeitgebers oder einer geeigneten Person oder Stelle nachweist, und zwar ab dem "
                 "zweiten auf die Vorlage folgenden Geschäftstag (§ 903 Abs. 1, 4 ZPO); bis dahin "
                 "kann sie sie an den Gläubiger leisten. Ohne Nachweis geschützt: 1.590,00 € "
                 "(§ 899 Abs. 1 S. 1 ZPO).",
             }));
    // The basic amount alone needs no proof: no note.
    const PKontoAmount basic = calcPKonto(12, PKontoHousehold{});
    QVERIFY(pkontoLines(basic, German).filter(QStringLiteral("§ 903")).isEmpty());
    // The persons of § 902 S. 1 Nr. 1 ZPO are not only those the debtor supports by law.
    const QString heading = pkontoHeading(12, 3);
    QVERIFY2(heading.contains(QStringLiteral("Erhöhung für 3 Personen (§ 902 S. 1 Nr. 1 ZPO)")),
             qPrintable(heading));
    QVERIFY(heading.contains(QStringLiteral("ohne ihnen zum Unterhalt verpflichtet zu sein")));
}

// § 850e Nr. 3 S. 2 ZPO, said on the way: 850 in money and 3.000 in kind, 0 persons, 2026.
void TestCaseReports::benefitsInKindBoundTheAmountByTheMoney()
{
    Payslip payslip;
    payslip.grossCents = 100000;
    payslip.deductionsCents = 15000;
    payslip.benefitsInKindCents = 300000;
    const NetIncome net = calcNetIncome(12, Month, payslip);
    QCOMPARE(payslipAttachableLines(net, calcPayslipAttachable(12, 0, Month, net), 0, German),
             QStringList({
                 "Naturalleistungen (§ 850e Nr. 3 S. 2 ZPO): Der in Geld zahlbare Betrag ist "
                 "pfändbar, soweit der unpfändbare Teil des Gesamteinkommens durch den Wert der "
                 "Naturalleistungen gedeckt ist.",
                 "  nach der Tabelle pfändbar für 0 Personen: 1.583,82 € (§ 850c ZPO)",
                 "  unpfändbarer Teil des Gesamteinkommens: 2.266,18 € (§ 850c ZPO)",
                 "  davon gedeckt durch die Naturalleistungen: 2.266,18 € (§ 850e Nr. 3 S. 2 ZPO)",
                 "  in Geld zahlbar: 850,00 € (§ 850e Nr. 3 S. 2 ZPO)",
                 "= pfändbar aus dem in Geld zahlbaren Betrag: 850,00 € (§ 850e Nr. 3 S. 2 ZPO)",
             }));
    // Without benefits in kind the table's amount stands as it is: nothing to say.
    payslip.benefitsInKindCents = 0;
    const NetIncome money = calcNetIncome(12, Month, payslip);
    QVERIFY(payslipAttachableLines(money, calcPayslipAttachable(12, 0, Month, money), 0, German)
                .isEmpty());
}

// The payslip's deductions on the whole gross, alone: computed with, and said to be too low.
void TestCaseReports::wholeGrossDeductionsAreSaidToBeTooLow()
{
    Payslip payslip;
    payslip.grossCents = 385000;
    payslip.overtimeCents = 30000;
    payslip.christmasBonusCents = 120000;
    payslip.wholeGrossDeductionsCents = 131000;
    const QStringList lines = netIncomeLines(calcNetIncome(12, Month, payslip), German);
    QVERIFY(lines.contains("− Steuern und Sozialversicherungsbeiträge laut Lohnabrechnung, auf "
                           "das ganze Bruttoarbeitsentgelt: 1.310,00 € (§ 850e Nr. 1 S. 1 ZPO)"));
    QCOMPARE(lines.last(), wholeGrossDeductionsWarning());
    QVERIFY(wholeGrossDeductionsWarning().contains(QStringLiteral("10 AZR 59/12")));
    QVERIFY(wholeGrossDeductionsWarning().contains(QStringLiteral("zu niedrig")));
    // With the trial run's figure nothing is said.
    payslip.deductionsCents = 95000;
    QVERIFY(!netIncomeLines(calcNetIncome(12, Month, payslip), German)
                 .contains(wholeGrossDeductionsWarning()));
}

// The labels in the statute's words (§ 850a Nr. 2, 3, 5; § 850e Nr. 1 S. 2 a, b; § 902 S. 1
// Nr. 2, 5 ZPO) and the lines a court draws (BAG 23.8.2017 - 10 AZR 859/16).
void TestCaseReports::labelsInTheStatutesWords()
{
    auto label = [](std::int64_t Payslip::*cents) {
        for (const auto &field : PayslipFields)
            if (field.cents == cents)
                return QString::fromUtf8(field.label) + u' ' + fieldNote(field);
        return QString();
    };
    const QString holiday = label(&Payslip::holidayAndLoyaltyCents);
    QVERIFY(holiday.contains(QStringLiteral("Zuwendungen aus Anlass eines besonderen "
                                            "Betriebsereignisses und Treugelder")));
    QVERIFY(!holiday.contains(QStringLiteral("Jubiläum")));
    const QString allowances = label(&Payslip::allowancesCents);
    for (const char *words : {"sonstige soziale Zulagen für auswärtige Beschäftigungen",
                              "das Entgelt für selbstgestelltes Arbeitsmaterial",
                              "Sonntags-, Feiertags- und Nachtarbeit", "§ 3b EStG",
                              "Schicht-, Samstags- oder Vorfestarbeit", "10 AZR 859/16"})
        QVERIFY2(allowances.contains(QString::fromUtf8(words)), words);
    QVERIFY(label(&Payslip::fullyExemptCents)
                .contains(QStringLiteral("nicht wegen der aus Anlass der Geburt")));
    QVERIFY(label(&Payslip::deductionsCents).contains(QStringLiteral("Probeabrechnung")));
    QVERIFY(label(&Payslip::deductionsCents).contains(QStringLiteral("10 AZR 59/12")));
    QVERIFY(label(&Payslip::continuedInsuranceCents)
                .contains(QStringLiteral("zur Weiterversicherung entrichtet (§ 850e Nr. 1 S. 2 a "
                                         "ZPO)")));
    QVERIFY(label(&Payslip::privateInsuranceCents)
                .contains(QStringLiteral("an eine Ersatzkasse oder an ein Unternehmen der "
                                         "privaten Krankenversicherung")));
    for (const auto &field : HouseholdFields) {
        const QString text = QString::fromUtf8(field.label) + u' ' + fieldNote(field);
        if (field.cents == &PKontoHousehold::oneOffSocialBenefitsCents)
            QVERIFY(text.contains(QStringLiteral("Abs. 3 Nr. 3 SGB I")));
        if (field.cents == &PKontoHousehold::childBenefitCents)
            QVERIFY(text.contains(QStringLiteral("Unterhaltsforderung des Kindes")));
    }
}

// A status without a figure is said as a whole German sentence, and Ok says nothing.
void TestCaseReports::everyProblemIsASentence()
{
    QVERIFY(netIncomeProblem(NetIncomeStatus::Ok).isEmpty());
    for (auto status : {NetIncomeStatus::NoTable, NetIncomeStatus::AmountOutOfRange,
                        NetIncomeStatus::ItemsExceedGross, NetIncomeStatus::DeductionsExceedIncome,
                        NetIncomeStatus::BonusDayNeeded, NetIncomeStatus::BonusDayOutsideTable,
                        NetIncomeStatus::MonthlyIncomeNeeded}) {
        const QString problem = netIncomeProblem(status);
        QVERIFY2(problem.endsWith(QLatin1Char('.')), qPrintable(problem));
        NetIncome failed;
        failed.status = status;
        failed.netCents = 1;
        QVERIFY(netIncomeLines(failed, German).isEmpty());
    }
    QVERIFY(pkontoProblem(PKontoStatus::Ok).isEmpty());
    for (auto status : {PKontoStatus::NotApplicable, PKontoStatus::NoTable,
                        PKontoStatus::PersonsOutOfRange, PKontoStatus::AmountOutOfRange}) {
        const QString problem = pkontoProblem(status);
        QVERIFY2(problem.endsWith(QLatin1Char('.')), qPrintable(problem));
    }
    // The P-Konto is older than §§ 899 ff. ZPO: the refusal says so.
    QVERIFY(pkontoProblem(PKontoStatus::NotApplicable).contains(QStringLiteral("1.7.2010")));
    QVERIFY(!pkontoProblem(PKontoStatus::NotApplicable).contains(QStringLiteral("gilt erst")));
    // Before the P-Konto of §§ 899 ff. ZPO there is nothing to compute.
    const PKontoAmount before = calcPKonto(6, PKontoHousehold{});
    QCOMPARE(before.status, PKontoStatus::NotApplicable);
    QVERIFY(pkontoLines(before, German).isEmpty());
}

QTEST_MAIN(TestCaseReports)
#include "tst_casereports.moc"
