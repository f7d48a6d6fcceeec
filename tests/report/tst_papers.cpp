// The papers of a case: the monthly record, the transfer list with its CSV and the draft
// declaration of § 840 ZPO, their file names, and the CSV's guard against formulas.
#include "paperfixture.h"

#include "case/casesplit.h"
#include "report/casemonthreport.h"
#include "report/casereports.h"
#include "report/csvfield.h"
#include "report/declarationdraft.h"
#include "report/monthrecord.h"
#include "report/papernames.h"
#include "report/transferlist.h"

#include <QFile>
#include <QTest>

using namespace trevalo;
using namespace trevalo::test;

namespace {

const Separators German{QLatin1Char(','), QLatin1Char('.')};

QString recordText(const Case &theCase, std::size_t month)
{
    return monthRecord(TheEmployer, theCase, splitMonthOf(theCase, month), German).text();
}

} // namespace

class TestPapers : public QObject
{
    Q_OBJECT

private slots:
    void monthRecordSaysWhatTheFileNeeds_data();
    void monthRecordSaysWhatTheFileNeeds();
    void monthRecordOfTheProgramsCases_data();
    void monthRecordOfTheProgramsCases();
    void monthRecordGivesThePayslipsWay();
    void monthRecordNamesTheRulesReliedOn();
    void transferRows();
    void transfersOfAmountsKeptBack();
    void transferCsvBytes();
    void csvTextFieldGuardsFormulas_data();
    void csvTextFieldGuardsFormulas();
    void transferCsvGuardsEveryTextField();
    void caseMonthsCsvGuardsTextFields();
    void referenceWithinTheSepaLimit_data();
    void referenceWithinTheSepaLimit();
    void transferPaperHasTheTotal();
    void declarationDraftFollowsTheTemplate();
    void declarationDraftBeforeTheFirstMonth();
    void declarationDraftNamesPriorGarnishments();
    void declarationDueText_data();
    void declarationDueText();
    void fileNames_data();
    void fileNames();
};

void TestPapers::monthRecordSaysWhatTheFileNeeds_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("November, net income typed")
        << 0
        << QStringList{
               "Monatsnachweis Lohnpfändung, Monat 2026-11",
               "Arbeitgeber (Drittschuldner): Muster GmbH, Hauptstraße 1, 12345 Berlin",
               "Arbeitnehmer (Schuldner): Anna Müller, Personalnummer 4711",
               "Abrechnungszeitraum: 2026-11, fällig am 30.11.2026, ausgezahlt am 30.11.2026",
               "Pfändbares Nettoeinkommen (§ 850e Nr. 1 ZPO), wie eingegeben: 2.000,00 €",
               "Tabelle 1.7.2026-30.6.2027",
               "Unterhaltspflichten (§ 850c Abs. 2 ZPO): 0",
               "Pfändbar nach der Tabelle (§ 850c ZPO): 288,82 €",
               "  1. Sparkasse Nord (1 M 100/26), Pfändung",
               "    Anteil: 288,82 € (Bereich: Tabelle)",
               "    Verrechnet (§ 367 Abs. 1 BGB): Kosten 100,00 €, Zinsen 20,00 €, "
               "Hauptforderung 168,82 €",
               "    Rest: 31,18 €",
               "  2. Inkasso Süd GmbH (3 M 55/26), Pfändung",
               "    Anteil: 0,00 €",
               "    Rest: 5.000,00 €",
               "Dem Arbeitnehmer verbleiben: 1.711,18 €",
           };
    QTest::newRow("December, from the payslip, the first paid off")
        << 1
        << QStringList{
               "Monatsnachweis Lohnpfändung, Monat 2026-12",
               "Bruttoarbeitsentgelt: 3.000,00 €",
               "    Anteil: 31,18 € (Bereich: Tabelle)",
               "    Verrechnet (§ 367 Abs. 1 BGB): Hauptforderung 31,18 €",
               "    Rest: 0,00 €, erledigt",
               "    Anteil: 257,64 € (Bereich: Tabelle)",
               "    Rest: 4.742,36 €",
               "Dem Arbeitnehmer verbleiben: 1.711,18 €",
           };
}

void TestPapers::monthRecordSaysWhatTheFileNeeds()
{
    QFETCH(int, month);
    QFETCH(QStringList, lines);
    const QString text = recordText(twoClaims(), std::size_t(month));
    for (const QString &line : lines)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\nnot in\n") + text));
}

void TestPapers::monthRecordOfTheProgramsCases_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("absent");
    QTest::newRow("§ 367 BGB") << "own-367-below-costs.txt" << 1
                               << QStringList{"Verrechnet (§ 367 Abs. 1 BGB): Kosten 11,18 €, "
                                              "Zinsen 50,00 €, Hauptforderung 227,64 €"}
                               << "§ 497";
    QTest::newRow("consumer loan, § 497 Abs. 3 BGB")
        << "own-497-consumer-loan.txt" << 1
        << QStringList{"Verrechnet (§ 497 Abs. 3 BGB): Kosten 11,18 €, Hauptforderung 277,64 €"}
        << "§ 367";
    QTest::newRow("maintenance, from a payslip")
        << "own-payslip.txt" << 0
        << QStringList{"Verrechnet: laufender Unterhalt 350,00 €, Rückstand 350,00 €",
                       "Für Unterhalt offen (§ 850d Abs. 1 S. 2 ZPO): 100,00 €",
                       "Bereich: Vorrecht", "Dem Arbeitnehmer verbleiben: 2.200,00 €"}
        << "§ 367";
    QTest::newRow("kept back under a Vorpfändung")
        << "own-preliminary-sunday-in-time.txt" << 0
        << QStringList{"  1. G1 (9 M 4/26), Pfändung\n"
                       "    Einbehalten (Vorpfändung, § 845 Abs. 2 ZPO): 1.011,50 €\n"
                       "    Rest: 3.000,00 €"}
        << "Anteil: 1.011,50";
    QTest::newRow("paid on from the month before")
        << "own-preliminary-sunday-in-time.txt" << 1
        << QStringList{"Aus früheren Monaten\n"
                       "  Einbehalt aus 2026-06: 1.011,50 € an G1 (9 M 4/26)\n"
                       "    Verrechnet (§ 367 Abs. 1 BGB): Hauptforderung 1.011,50 €"}
        << "Einbehalten (Vorpfändung";
}

void TestPapers::monthRecordOfTheProgramsCases()
{
    QFETCH(QString, file);
    QFETCH(int, month);
    QFETCH(QStringList, shown);
    QFETCH(QString, absent);
    QFile caseFile(QStringLiteral(TREVALO_CASES "/") + file);
    QVERIFY(caseFile.open(QIODevice::ReadOnly));
    const Case theCase = twoClaims(caseFile.readAll().toStdString());
    const QString text = recordText(theCase, std::size_t(month));
    for (const QString &line : shown)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\nnot in\n") + text));
    QVERIFY(!text.contains(absent));
}

// The way from the payslip is the net income window's, line by line in its order.
void TestPapers::monthRecordGivesThePayslipsWay()
{
    const Case theCase = twoClaims();
    const CaseMonth &december = theCase.months[1];
    const QStringList way = netIncomeLines(payslipNetIncome(*december.payslip, december), German);
    QVERIFY(way.size() >= 3);
    const QString text = recordText(theCase, 1);
    qsizetype from = 0;
    for (const QString &line : way) {
        const qsizetype at = text.indexOf(line.trimmed(), from);
        QVERIFY2(at >= 0, qPrintable(line));
        from = at;
    }
    QVERIFY(!recordText(theCase, 0).contains(QStringLiteral("Bruttoarbeitsentgelt")));
}

void TestPapers::monthRecordNamesTheRulesReliedOn()
{
    // Served the same day, one without its minute: a stated rule gives them one rank.
    std::string text(TwoClaims);
    text.replace(text.find("5.11.2026 10:00"), 15, "2.11.2026");
    const Case theCase = twoClaims(text);
    const MonthSplit split = splitMonthOf(theCase, 0);
    QVERIFY(!split.rules.empty());
    const QString record = monthRecord(TheEmployer, theCase, split, German).text();
    for (CaseRule rule : split.rules)
        QVERIFY2(record.contains(QString::fromUtf8(caseRuleText(rule))), caseRuleText(rule));
}

void TestPapers::transferRows()
{
    const Case theCase = twoClaims();
    // November: nothing for the second creditor, so no row for it.
    const std::vector<TransferRow> november = monthTransfers(theCase, splitMonthOf(theCase, 0));
    QCOMPARE(november.size(), std::size_t(1));
    QCOMPARE(november[0].creditor, std::string("Sparkasse Nord"));
    QCOMPARE(november[0].amount, Money::fromCents(28882));
    const std::vector<TransferRow> december = monthTransfers(theCase, splitMonthOf(theCase, 1));
    QCOMPARE(december.size(), std::size_t(2));
    QCOMPARE(december[0].amount + december[1].amount, Money::fromCents(28882));
}

// Kept back under a Vorpfändung, nothing is transferred; paid on once the garnishment came in
// time, in one transfer with the month's own share.
void TestPapers::transfersOfAmountsKeptBack()
{
    QFile caseFile(QStringLiteral(TREVALO_CASES "/own-preliminary-sunday-in-time.txt"));
    QVERIFY(caseFile.open(QIODevice::ReadOnly));
    const Case theCase = twoClaims(caseFile.readAll().toStdString());
    QVERIFY(monthTransfers(theCase, splitMonthOf(theCase, 0)).empty());
    const std::vector<TransferRow> july = monthTransfers(theCase, splitMonthOf(theCase, 1));
    QCOMPARE(july.size(), std::size_t(1));
    QCOMPARE(july[0].creditor, std::string("G1"));
    QCOMPARE(july[0].amount, Money::fromCents(98882 + 101150));
}

void TestPapers::transferCsvBytes()
{
    const Case theCase = twoClaims();
    QCOMPARE(transferListCsv(monthTransfers(theCase, splitMonthOf(theCase, 1))),
             QByteArray("\xEF\xBB\xBFPersonalnummer;Gl\xC3\xA4ubiger;Aktenzeichen;Betrag;"
                        "Verwendungszweck\r\n"
                        "4711;Sparkasse Nord;1 M 100/26;31,18;"
                        "Az. 1 M 100/26, Anna M\xC3\xBCller, Monat 2026-12\r\n"
                        "4711;Inkasso S\xC3\xBC"
                        "d GmbH;3 M 55/26;257,64;"
                        "Az. 3 M 55/26, Anna M\xC3\xBCller, Monat 2026-12\r\n"));
    QCOMPARE(transferListCsv({}),
             QByteArray("\xEF\xBB\xBFPersonalnummer;Gl\xC3\xA4ubiger;Aktenzeichen;Betrag;"
                        "Verwendungszweck\r\n"));
}

void TestPapers::csvTextFieldGuardsFormulas_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("equals") << "=HYPERLINK(\"http://x\")"
                            << "\"'=HYPERLINK(\"\"http://x\"\")\"";
    QTest::newRow("plus") << "+49 30 1234"
                          << "'+49 30 1234";
    QTest::newRow("minus") << "-2+3"
                           << "'-2+3";
    QTest::newRow("at") << "@SUM(A1:A9)"
                        << "'@SUM(A1:A9)";
    QTest::newRow("tab") << "\t=1"
                         << "'\t=1";
    QTest::newRow("carriage return") << "\r=1"
                                     << "\"'\r=1\"";
    QTest::newRow("semicolon quoted") << "Müller; Meier"
                                      << "\"Müller; Meier\"";
    QTest::newRow("guarded and quoted") << "=1;2"
                                        << "\"'=1;2\"";
    QTest::newRow("line break") << "Zeile 1\nZeile 2"
                                << "\"Zeile 1\nZeile 2\"";
    QTest::newRow("inside is harmless") << "Bank = Geld"
                                        << "Bank = Geld";
    QTest::newRow("plain") << "Inkasso Süd GmbH"
                           << "Inkasso Süd GmbH";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPapers::csvTextFieldGuardsFormulas()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(csvTextField(text), field);
}

void TestPapers::transferCsvGuardsEveryTextField()
{
    const TransferRow row{"-1", "=cmd|' /C calc'!A0", "@1", Money::fromCents(100), "+x"};
    const QList<QByteArray> lines = transferListCsv({row}).split('\n');
    QCOMPARE(lines.value(1), QByteArray("'-1;'=cmd|' /C calc'!A0;'@1;1,00;'+x\r"));
}

// The CSV of a case's months (--fall --csv) takes the same guard: a creditor named as a formula
// stays text, the amounts stay numbers.
void TestPapers::caseMonthsCsvGuardsTextFields()
{
    std::string text(TwoClaims);
    text.replace(text.find("Sparkasse Nord"), 14, "=HYPERLINK(\"http://x\";\"y\")");
    text.replace(text.find("1 M 100/26"), 10, "-1+1");
    const Case theCase = twoClaims(text);
    const QList<QByteArray> rows = caseMonthsCsv(theCase, splitCase(theCase)).split('\n');
    QVERIFY(rows.size() > 2);
    QCOMPARE(rows[1], QByteArray("2026-11;\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\";'-1+1;"
                                 "Pfändung;288,82;Tabelle;100,00;20,00;168,82;0,00;0,00;0,00;"
                                 "31,18\r"));
}

void TestPapers::referenceWithinTheSepaLimit_data()
{
    QTest::addColumn<QString>("debtor");
    QTest::addColumn<QString>("fileReference");
    QTest::addColumn<QString>("reference");
    QTest::newRow("whole") << "Anna Müller"
                           << "1 M 100/26"
                           << "Az. 1 M 100/26, Anna Müller, Monat 2026-12";
    QTest::newRow("no file reference") << "Anna Müller"
                                       << ""
                                       << "Anna Müller, Monat 2026-12";
    QTest::newRow("neither") << ""
                             << ""
                             << "Monat 2026-12";
    QTest::newRow("line break in the name") << "Anna\nMüller"
                                            << "1 M 1/26"
                                            << "Az. 1 M 1/26, Anna Müller, Monat 2026-12";
    const QString longName = QString(200, QLatin1Char('x'));
    QTest::newRow("a long name is cut, not the month")
        << longName << "1 M 100/26"
        << QStringLiteral("Az. 1 M 100/26, ") + QString(140 - 16 - 15, QLatin1Char('x')) +
               QStringLiteral(", Monat 2026-12");
    // 62 characters outside the basic plane: 124 UTF-16 units, cut between two characters.
    QString emoji;
    for (int count = 0; count < 62; ++count)
        emoji += QString::fromUcs4(U"\U0001F600", 1);
    QTest::newRow("cut between whole characters")
        << emoji + emoji << "" << emoji + emoji.left(2 * (125 - 62)) + ", Monat 2026-12";
}

void TestPapers::referenceWithinTheSepaLimit()
{
    QFETCH(QString, debtor);
    QFETCH(QString, fileReference);
    QFETCH(QString, reference);
    Case theCase;
    theCase.debtor = debtor.toStdString();
    Claim claim;
    claim.fileReference = fileReference.toStdString();
    const QString made =
        QString::fromStdString(transferReference(theCase, claim, monthPeriod(2026, 12)));
    QCOMPARE(made, reference);
    QVERIFY(made.toUcs4().size() <= ReferenceLimit);
}

void TestPapers::transferPaperHasTheTotal()
{
    const Case theCase = twoClaims();
    const QString text =
        transferListPaper(monthPeriod(2026, 12), monthTransfers(theCase, splitMonthOf(theCase, 1)),
                          German)
            .text();
    for (const char *line : {"Überweisungen aus Lohnpfändungen, Monat 2026-12",
                             "1. Sparkasse Nord (Az. 1 M 100/26): 31,18 €",
                             "2. Inkasso Süd GmbH (Az. 3 M 55/26): 257,64 €",
                             "Verwendungszweck: Az. 3 M 55/26, Anna Müller, Monat 2026-12",
                             "Anzahl der Überweisungen: 2", "Summe: 288,82 €"})
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);
}

void TestPapers::declarationDraftFollowsTheTemplate()
{
    const Case theCase = twoClaims();
    const Paper draft = declarationDraft(TheEmployer, theCase, 0, {2026, 11, 13}, German);
    QCOMPARE(draft.title, QStringLiteral("Drittschuldnererklärung nach § 840 Abs. 1 ZPO"));
    QVERIFY(draft.mark.contains(QStringLiteral("ENTWURF")));
    QVERIFY(draft.mark.contains(QStringLiteral("unterschreiben")));
    QStringList headings;
    for (const PaperLine &line : draft.lines)
        if (line.heading && line.text.front().isDigit())
            headings << line.text.section(QLatin1Char(' '), 0, 0);
    QCOMPARE(headings, QStringList({"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8."}));
    const QString text = draft.text();
    for (const char *line : {
             "Erklärung nach § 840 ZPO bis 16.11.2026, noch 3 Tage – bald fällig",
             "1. Pfändungsbeschluss",
             "Aktenzeichen: 1 M 100/26",
             "Zugestellt am: 2.11.2026 09:00",
             "2. Gläubiger, Schuldner, Arbeitsverhältnis",
             "Gläubiger: Sparkasse Nord",
             "Schuldner: Anna Müller (Personalnummer 4711)",
             "Drittschuldner (Arbeitgeber): Muster GmbH, Hauptstraße 1, 12345 Berlin",
             "Auszahlungszeitraum: monatlich",
             "3. Anerkennung und Zahlungsbereitschaft (§ 840 Abs. 1 Nr. 1 ZPO)",
             "Berechnungsgrundlage (2026-12): Nettoeinkommen 2.000,00 €, 0 Unterhaltspflichten, "
             "pfändbar nach der Tabelle 288,82 €",
             "Voraussichtlicher Zahlungsbeginn: mit dem Arbeitseinkommen für 2026-11, "
             "ausgezahlt am 30.11.2026",
             "4. Ansprüche anderer Personen (§ 840 Abs. 1 Nr. 2 ZPO)",
             "Abtretungen: keine bekannt",
             "5. Vorrangige Pfändungen (§ 840 Abs. 1 Nr. 3 ZPO)",
             "6. Insolvenz, Einstellung, Unterhaltspfändungen (Vorrechtsbereich)",
             "7. Hinweis",
             "kein Schuldanerkenntnis",
             "8. Ort, Datum, Unterschrift",
             "Feiertage nur eines Landes berücksichtigt das Programm nicht",
         })
        QVERIFY2(text.contains(QString::fromUtf8(line)),
                 qPrintable(QString::fromUtf8(line) + "\n" + text));
}

// Within the two weeks no month is usually entered yet: the basis is left to fill in.
void TestPapers::declarationDraftBeforeTheFirstMonth()
{
    Case theCase = twoClaims();
    theCase.months.clear();
    const QString text = declarationDraft(TheEmployer, theCase, 1, {2026, 11, 6}, German).text();
    QVERIFY(text.contains(QStringLiteral("Berechnungsgrundlage: ______________________\n")));
    QVERIFY(text.contains(
        QStringLiteral("Voraussichtlicher Zahlungsbeginn: ______________________\n")));
    QVERIFY(text.contains(QStringLiteral("vorrangig: Sparkasse Nord")));
}

void TestPapers::declarationDraftNamesPriorGarnishments()
{
    const Case theCase = twoClaims();
    const QString first = declarationDraft(TheEmployer, theCase, 0, {2026, 11, 3}, German).text();
    const QString second = declarationDraft(TheEmployer, theCase, 1, {2026, 11, 6}, German).text();
    const QString prior = QStringLiteral("vorrangig: Sparkasse Nord, Gericht");
    QVERIFY(!first.contains(prior));
    QVERIFY(first.contains(
        QStringLiteral("5. Vorrangige Pfändungen (§ 840 Abs. 1 Nr. 3 ZPO)\n  Keine")));
    QVERIFY2(second.contains(prior), qPrintable(second));
    QVERIFY(
        second.contains(QStringLiteral("Aktenzeichen 1 M 100/26, zugestellt am 2.11.2026 09:00, "
                                       "Forderung Hauptforderung 200,00 €, Zinsen 20,00 €, "
                                       "Kosten 100,00 €")));
    QVERIFY(second.contains(QStringLiteral("bis 19.11.2026, noch 13 Tage\n")));
    QVERIFY(second.contains(QStringLiteral("mit dem Arbeitseinkommen für 2026-12")));
    QVERIFY(second.contains(QStringLiteral("Vorpfändungen (§ 845 ZPO): keine")));

    // A Vorpfändung of the second, served before the first garnishment and followed in time by
    // its own (§ 845 Abs. 2 ZPO), ranks it first.
    std::string text(TwoClaims);
    text.insert(text.find("Zugestellt=5.11.2026"), "Vorpfändung zugestellt=30.10.2026 08:00\n");
    const QString overtaken =
        declarationDraft(TheEmployer, twoClaims(text), 0, {2026, 11, 3}, German).text();
    QVERIFY2(overtaken.contains(QStringLiteral(
                 "vorrangig: Inkasso Süd GmbH, Gericht ______________________, Aktenzeichen 3 M "
                 "55/26, vorgepfändet am 30.10.2026 08:00, Pfändungsbeschluss zugestellt am "
                 "5.11.2026 10:00, Forderung Hauptforderung 5.000,00 €")),
             qPrintable(overtaken));
    QVERIFY(overtaken.contains(QStringLiteral("Vorpfändungen (§ 845 ZPO): wie oben angegeben")));
}

void TestPapers::declarationDueText_data()
{
    QTest::addColumn<CalendarDate>("today");
    QTest::addColumn<QString>("text");
    QTest::newRow("far") << CalendarDate{2026, 11, 3}
                         << "Erklärung nach § 840 ZPO bis 16.11.2026, noch 13 Tage";
    QTest::newRow("one day") << CalendarDate{2026, 11, 15}
                             << "Erklärung nach § 840 ZPO bis 16.11.2026, noch 1 Tag – bald fällig";
    QTest::newRow("today") << CalendarDate{2026, 11, 16}
                           << "Erklärung nach § 840 ZPO bis 16.11.2026, heute – bald fällig";
    QTest::newRow("passed") << CalendarDate{2026, 11, 17}
                            << "Erklärung nach § 840 ZPO bis 16.11.2026 – Frist abgelaufen";
}

void TestPapers::declarationDueText()
{
    QFETCH(CalendarDate, today);
    QFETCH(QString, text);
    const Case theCase = twoClaims();
    const std::optional<DeclarationDue> due = claimDeclarationDue(theCase.claims[0], today);
    QVERIFY(due.has_value());
    QCOMPARE(trevalo::declarationDueText(*due), text);
    Claim assignment = theCase.claims[0];
    assignment.kind = ClaimKind::Assignment;
    QVERIFY(!claimDeclarationDue(assignment, today));
}

void TestPapers::fileNames_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("expected");
    Case theCase = twoClaims();
    QTest::newRow("monthly record") << monthRecordFileName(theCase, monthPeriod(2026, 11))
                                    << "Monatsnachweis 2026-11 Anna Müller 4711.pdf";
    QTest::newRow("declaration")
        << declarationFileName(theCase, theCase.claims[0])
        << "Drittschuldnererklärung 2026-11 Anna Müller 4711 1 M 100-26.pdf";
    QTest::newRow("transfer list")
        << transferListFileName(monthPeriod(2026, 11), "csv") << "Überweisungen 2026-11.csv";
    QTest::newRow("by the week") << monthRecordFileName(theCase,
                                                        PeriodKey{{2026, 7, 6}, PayPeriod::Week})
                                 << "Monatsnachweis Woche 2026-07-06 Anna Müller 4711.pdf";
    QTest::newRow("by the day") << transferListFileName(PeriodKey{{2026, 7, 6}, PayPeriod::Day},
                                                        "pdf")
                                << "Überweisungen Tag 2026-07-06.pdf";
    Case staffOnly = theCase;
    staffOnly.debtor.clear();
    QTest::newRow("staff number only") << monthRecordFileName(staffOnly, monthPeriod(2026, 11))
                                       << "Monatsnachweis 2026-11 4711.pdf";
    Case odd = theCase;
    odd.debtor = "A/B\\C:D*E?F\"G<H>I|J\tK";
    odd.staffNumber = "..";
    QTest::newRow("characters Windows refuses")
        << monthRecordFileName(odd, monthPeriod(2026, 11))
        << "Monatsnachweis 2026-11 A-B-C-D-E-F-G-H-I-J-K.pdf";
    QTest::newRow("trailing dots and spaces") << safeFileName("Müller Jr. . ") << "Müller Jr";
    QTest::newRow("trailing dot before the suffix")
        << safeFileName("Müller Jr..pdf") << "Müller Jr.pdf";
    QTest::newRow("device name") << safeFileName("con.pdf") << "_con.pdf";
    QTest::newRow("device name with number") << safeFileName("LPT1") << "_LPT1";
    QTest::newRow("not a device name") << safeFileName("COM10.pdf") << "COM10.pdf";
    QTest::newRow("empty") << safeFileName(".pdf") << "Dokument.pdf";
    QTest::newRow("too long") << safeFileName(QString(300, QLatin1Char('x')) + ".pdf")
                              << QString(196, QLatin1Char('x')) + ".pdf";
}

void TestPapers::fileNames()
{
    QFETCH(QString, made);
    QFETCH(QString, expected);
    QCOMPARE(made, expected);
    for (QChar refused : QStringLiteral("/\\:*?\"<>|"))
        QVERIFY(!made.contains(refused));
    QVERIFY(!made.endsWith(QLatin1Char('.')) && !made.endsWith(QLatin1Char(' ')));
}

QTEST_APPLESS_MAIN(TestPapers)
#include "tst_papers.moc"
