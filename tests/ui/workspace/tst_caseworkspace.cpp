// The window "Pfändungsfälle" on its main paths, driven as a clerk drives it: a case added, its
// claims shown in the rank their dates give, a month entered, booked, read-only, reversed with
// its reason; the search; a case file imported and exported; a deletion that asks; and what the
// case file refuses so that a booked month never changes. The window works on a case file of a
// temporary folder.
#include "answerdialog.h"
#include "closewhenup.h"
#include "namedcontrol.h"
#include "numericlocale.h"
#include "store/storefixture.h"
#ifndef _WIN32
#include "pdfreader.h"
#endif

#include "case/casedates.h"
#include "case/casetext.h"
#include "settings/casesettings.h"
#include "settings/settings.h"
#include "ui/sidewindows/savedialog.h"
#include "ui/sidewindows/withoutprinter.h"
#include "ui/workspace/casedialogs.h"
#include "ui/workspace/caseworkspace.h"
#include "ui/workspace/workspacemodels.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

namespace {

struct TypedClaim {
    QString kind = u"Pfändung"_s;
    QString creditor;
    QString served;
    QString preliminary;
    QString principal = u"1.000,00"_s;
};

Claim ordinary(const char *creditor, CalendarDate served, Money principal)
{
    Claim claim;
    claim.creditor = creditor;
    claim.served = Moment{served, 9 * 60};
    claim.principal = principal;
    return claim;
}

Case caseOf(const char *debtor, const char *staffNumber)
{
    Case theCase;
    theCase.debtor = debtor;
    theCase.staffNumber = staffNumber;
    return theCase;
}

CaseMonth monthOf(int year, int month, Money net)
{
    CaseMonth m;
    m.period = monthPeriod(year, month);
    m.netIncome = net;
    m.due = m.paid = {year, month, daysInMonth(year, month)};
    return m;
}

} // namespace

class TestCaseWorkspace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newCaseIsListedAndShown();
    void claimsShowInTheirRank_data();
    void claimsShowInTheirRank();
    void claimDialogKeepsEveryField_data();
    void claimDialogKeepsEveryField();
    void claimDialogNamesWhatIsWrong_data();
    void claimDialogNamesWhatIsWrong();
    void monthIsBookedReadOnlyAndReversed();
    void reversalNeedsItsReason();
    void bookingKeepsTheOrderOfMonths();
    void bookedMonthStaysAsBooked_data();
    void bookedMonthStaysAsBooked();
    void undoTakesBackWhatIsNotBooked();
    void netIncomeFromTheCalculator_data();
    void netIncomeFromTheCalculator();
    void searchFindsNameAndStaffNumber_data();
    void searchFindsNameAndStaffNumber();
    void importAndExportRoundTrip();
    void importRefusesWithFileAndLine();
    void deletionAsks_data();
    void deletionAsks();
    void fileNamesSayTheCase();
    void recentCasesComeBackFirstToLast();
    void printsTheMonthsIntoAPdfWithoutPrinter();
    void papersAreWrittenAsPdf_data();
    void papersAreWrittenAsPdf();
    void transferListIsWrittenAsCsv();
    void declarationDeadlineIsSaidInWords_data();
    void declarationDeadlineIsSaidInWords();
    void employerIsKeptInTheSettingsFile();
    void recentCasesAreKeptInTheSettingsFile();

private:
    // Two cases of one claim each with July 2026 entered, the first shown with its month and claim
    // chosen.
    void openTwoCasesOfJuly();
    // A window anew on the same file and settings, as in the next run.
    void reopenWindow();
    // The file dialog answered with path; the name it proposed.
    QString savedThroughDialog(const char *action, const QString &path);
    // The case of the list's row, made the shown one as a click makes it.
    void openRow(int row);
    void addClaimThroughDialog(const TypedClaim &typed);
    // The texts of column of the claims in rank.
    QStringList claimColumn(int column) const;

    // The case put into the file, its claims numbered as the claim dialog numbers them.
    qint64 added(Case theCase);
    StoredCase loaded(qint64 id);
    bool isBooked(qint64 id, const PeriodKey &period);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<CaseStore> m_store;
    std::unique_ptr<CaseWorkspace> m_window;
    QTemporaryDir m_documents;
};

void TestCaseWorkspace::init()
{
    SET_NUMERIC_LOCALE("de_DE.UTF-8");
    setDocumentsFolder(m_documents.path());
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_store = openedStore(m_folder->filePath(u"faelle.sqlite"_s));
    QVERIFY(m_store);
    // The settings file of this test alone: the employer and the recent cases.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder->filePath(u"config"_s)));
    m_window = std::make_unique<CaseWorkspace>(*m_store, nullptr);
    m_window->setToday([] { return QDate(2026, 7, 1); });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestCaseWorkspace::reopenWindow()
{
    // Closed as the user closes it: what it keeps in the settings file is written then.
    m_window->close();
    m_window = std::make_unique<CaseWorkspace>(*m_store, nullptr);
    m_window->setToday([] { return QDate(2026, 7, 1); });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestCaseWorkspace::openTwoCasesOfJuly()
{
    Case first = caseOf("Erika Muster", "4711");
    first.claims.push_back(ordinary("Bank Nord", {2026, 6, 20}, Money::fromCents(500000)));
    first.claims[0].fileReference = "12 M 345/26";
    first.months = {monthOf(2026, 7, Money::fromCents(300000))};
    Case second = caseOf("Max Muster", "1234");
    second.claims.push_back(ordinary("Inkasso Süd", {2026, 6, 22}, Money::fromCents(400000)));
    second.months = {monthOf(2026, 7, Money::fromCents(280000))};
    const qint64 id = added(first);
    added(second);
    m_window->openCase(id);
    control<QTableView>(m_window.get(), "monthList")->selectRow(0);
    control<QTableView>(m_window.get(), "claimList")->selectRow(0);
}

QString TestCaseWorkspace::savedThroughDialog(const char *action, const QString &path)
{
    QString proposed;
    CloseWhenUp closer(CloseWhenUp::ModalBoxes, [&](QWidget *up) {
        if (auto *box = qobject_cast<QMessageBox *>(up)) {
            for (QAbstractButton *button : box->buttons())
                if (button->text() == u"Als PDF speichern…"_s)
                    button->click();
        }
        if (auto *dialog = qobject_cast<QFileDialog *>(up)) {
            proposed = dialog->selectedFiles().value(0);
            control<QLineEdit>(dialog, "fileNameEdit")->setText(path);
        }
    });
    auto *command = m_window->findChild<QAction *>(QString::fromLatin1(action));
    if (!command || !command->isEnabled())
        return u"(not offered)"_s;
    command->trigger();
    return proposed;
}

void TestCaseWorkspace::cleanup()
{
    m_window.reset();
    m_store.reset();
    m_folder.reset();
    setDocumentsFolder(QString());
}

qint64 TestCaseWorkspace::added(Case theCase)
{
    int number = 0;
    for (Claim &claim : theCase.claims)
        claim.number = ++number;
    return STORE_VALUE(m_store->addCase(theCase));
}

StoredCase TestCaseWorkspace::loaded(qint64 id)
{
    return STORE_VALUE(m_store->loadCase(id));
}

bool TestCaseWorkspace::isBooked(qint64 id, const PeriodKey &period)
{
    const StoredCase stored = loaded(id);
    for (std::size_t index = 0; index < stored.theCase.months.size(); ++index)
        if (stored.theCase.months[index].period == period)
            return stored.months[index].booked();
    return false;
}

namespace {

QString refusalOf(const std::optional<StoreError> &refusal)
{
    return refusal ? refusal->message : QString();
}

} // namespace

void TestCaseWorkspace::openRow(int row)
{
    auto *view = control<QTableView>(m_window.get(), "caseList");
    view->setCurrentIndex(view->model()->index(row, 0));
}

void TestCaseWorkspace::addClaimThroughDialog(const TypedClaim &typed)
{
    AnswerDialog<ClaimDialog> answer([&](ClaimDialog *dialog) {
        choose(dialog, "kind", typed.kind);
        typeInto(dialog, "creditor", typed.creditor);
        typeInto(dialog, "served", typed.served);
        typeInto(dialog, "preliminaryServed", typed.preliminary);
        typeInto(dialog, "principal", typed.principal);
    });
    m_window->findChild<QAction *>(u"addClaim"_s)->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(answer.refusal(), QString());
    // Offscreen no window system gives the window back its activation (tests/wm checks it does).
    QApplication::setActiveWindow(m_window.get());
}

QStringList TestCaseWorkspace::claimColumn(int column) const
{
    const QAbstractItemModel *claims = control<QTableView>(m_window.get(), "claimList")->model();
    QStringList texts;
    for (int row = 0; row < claims->rowCount(); ++row)
        texts << claims->index(row, column).data().toString();
    return texts;
}

void TestCaseWorkspace::newCaseIsListedAndShown()
{
    AnswerDialog<CaseDialog> answer([](CaseDialog *dialog) {
        typeInto(dialog, "debtor", u"Erika Muster"_s);
        typeInto(dialog, "staffNumber", u"4711"_s);
        control<QSpinBox>(dialog, "persons")->setValue(2);
    });
    QTest::keySequence(m_window.get(), QKeySequence::New);
    QVERIFY(answer.answered());
    QCOMPARE(answer.refusal(), QString());
    QVERIFY(m_window->currentCase());
    QCOMPARE(m_window->currentCase()->theCase.debtor, "Erika Muster");
    QCOMPARE(m_window->currentCase()->theCase.persons, 2);
    const std::vector<CaseSummary> listed = STORE_VALUE(m_store->listCases());
    QCOMPARE(listed.size(), 1u);
    QCOMPARE(listed.front().staffNumber, u"4711"_s);
    QVERIFY(control<QLabel>(m_window.get(), "caseHeading")->text().contains(u"Erika Muster"_s));
    QCOMPARE(m_window->windowTitle(), u"Erika Muster – Pfändungsfälle"_s);

    // A second case of the same staff number is refused in the dialog's place, naming the case.
    CloseWhenUp boxes;
    boxes.setReady([](QWidget *up) { return qobject_cast<QMessageBox *>(up) != nullptr; });
    AnswerDialog<CaseDialog> again([](CaseDialog *dialog) {
        typeInto(dialog, "debtor", u"Max Muster"_s);
        typeInto(dialog, "staffNumber", u"4711"_s);
    });
    m_window->newCase();
    QTRY_COMPARE(boxes.texts().size(), 1);
    QVERIFY(boxes.texts().front().contains(u"Erika Muster"_s));
    QCOMPARE(STORE_VALUE(m_store->listCases()).size(), 1u);
}

void TestCaseWorkspace::claimsShowInTheirRank_data()
{
    QTest::addColumn<QList<TypedClaim>>("claims");
    QTest::addColumn<QStringList>("creditors"); // in rank
    QTest::addColumn<QStringList>("places");
    // Served 20.6. ranks before served 21.6., whatever order they are entered in (§ 804 Abs. 3).
    QTest::newRow("by service")
        << QList<TypedClaim>{{u"Pfändung"_s, u"Spät"_s, u"21.6.2026 08:00"_s, {}, u"100,00"_s},
                             {u"Pfändung"_s, u"Früh"_s, u"20.6.2026 15:00"_s, {}, u"100,00"_s}}
        << QStringList{u"Früh"_s, u"Spät"_s} << QStringList{u"1"_s, u"2"_s};
    QTest::newRow("same day, one without time: same rank")
        << QList<TypedClaim>{{u"Pfändung"_s, u"A"_s, u"20.6.2026 08:00"_s, {}, u"100,00"_s},
                             {u"Pfändung"_s, u"B"_s, u"20.6.2026"_s, {}, u"100,00"_s}}
        << QStringList{u"B"_s, u"A"_s} << QStringList{u"1"_s, u"1"_s};
    // Vorpfändung 5.6.2026: the month ends on Sunday 5.7., so Monday 6.7. is in time (§ 222 Abs. 2
    // ZPO) and the claim ranks from 5.6.; 7.7. is late and it ranks from its own service.
    QTest::newRow("Vorpfändung in time")
        << QList<TypedClaim>{{u"Pfändung"_s, u"Zwischen"_s, u"1.7.2026 08:00"_s, {}, u"100,00"_s},
                             {u"Pfändung"_s, u"Vor"_s, u"6.7.2026 08:00"_s, u"5.6.2026 08:00"_s,
                              u"100,00"_s}}
        << QStringList{u"Vor"_s, u"Zwischen"_s} << QStringList{u"1"_s, u"2"_s};
    QTest::newRow("Vorpfändung late")
        << QList<TypedClaim>{{u"Pfändung"_s, u"Zwischen"_s, u"1.7.2026 08:00"_s, {}, u"100,00"_s},
                             {u"Pfändung"_s, u"Vor"_s, u"7.7.2026 08:00"_s, u"5.6.2026 08:00"_s,
                              u"100,00"_s}}
        << QStringList{u"Zwischen"_s, u"Vor"_s} << QStringList{u"1"_s, u"2"_s};
}

void TestCaseWorkspace::claimsShowInTheirRank()
{
    QFETCH(QList<TypedClaim>, claims);
    QFETCH(QStringList, creditors);
    QFETCH(QStringList, places);
    m_window->openCase(added(caseOf("Erika Muster", "4711")));
    for (const TypedClaim &claim : claims)
        addClaimThroughDialog(claim);
    QCOMPARE(claimColumn(ClaimTableModel::CreditorColumn), creditors);
    QCOMPARE(claimColumn(ClaimTableModel::RankColumn), places);
    // Each claim's balance: nothing paid yet.
    QCOMPARE(claimColumn(ClaimTableModel::BalanceColumn),
             QStringList(qsizetype(claims.size()), u"100,00 €"_s));
}

// A claim opened and confirmed unchanged comes back as it was, every field and court order.
void TestCaseWorkspace::claimDialogKeepsEveryField_data()
{
    QTest::addColumn<Claim>("claim");
    QTest::addColumn<int>("persons"); // of the case
    Claim ordinaryWithOrders = ordinary("Bank", {2026, 6, 20}, Money::fromCents(123456));
    ordinaryWithOrders.fileReference = "1 M 100/26";
    ordinaryWithOrders.preliminaryServed = Moment{{2026, 6, 1}, std::nullopt};
    ordinaryWithOrders.costs = Money::fromCents(1999);
    ordinaryWithOrders.interest = Money::fromCents(501);
    ordinaryWithOrders.interestUntil = CalendarDate{2026, 6, 30};
    ordinaryWithOrders.consumerLoan = true;
    ordinaryWithOrders.monthlyLimit = Money::fromCents(20000);
    ordinaryWithOrders.extraExempt = Money::fromCents(15000);
    ordinaryWithOrders.addedIncome = AddedIncomeOrder{true};
    const std::pair<const char *, PersonOrder> orders[] = {
        {"wholly", {PersonOrder::Form::Wholly, 1, 0, {}}},
        {"allowances", {PersonOrder::Form::AllowancesShare, 2, 50, {}}},
        {"difference", {PersonOrder::Form::DifferenceShare, 1, 63, {}}},
        {"fixed", {PersonOrder::Form::FixedExempt, 1, 0, Money::fromCents(12000)}},
    };
    for (const auto &[name, order] : orders) {
        Claim claim = ordinaryWithOrders;
        claim.persons = order;
        QTest::addRow("garnishment, § 850c Abs. 6 %s", name) << claim << 2;
    }
    Claim otherIncomeFirst = ordinaryWithOrders;
    otherIncomeFirst.addedIncome = AddedIncomeOrder{false};
    QTest::newRow("garnishment, § 850e Nr. 2 other income first") << otherIncomeFirst << 0;

    Claim maintenance;
    maintenance.kind = ClaimKind::Maintenance;
    maintenance.creditor = "Kind";
    maintenance.served = Moment{{2026, 7, 2}, 9 * 60};
    maintenance.maintenanceRank = 2;
    maintenance.currentMaintenance = Money::fromCents(35000);
    maintenance.privilegedArrears = Money::fromCents(210000);
    maintenance.ordinaryArrears = Money::fromCents(50000);
    maintenance.exemptAmount = Money::fromCents(90000);
    maintenance.excessExemptNumerator = 2;
    maintenance.excessExemptDenominator = 3;
    QTest::newRow("maintenance") << maintenance << 1;

    Claim assignment;
    assignment.kind = ClaimKind::Assignment;
    assignment.creditor = "Hausbank";
    assignment.agreed = CalendarDate{2026, 3, 1};
    assignment.knownSince = CalendarDate{2026, 7, 15};
    assignment.secures = Money::fromCents(500000);
    QTest::newRow("security assignment") << assignment << 0;
}

void TestCaseWorkspace::claimDialogKeepsEveryField()
{
    QFETCH(Claim, claim);
    QFETCH(int, persons);
    Case theCase = caseOf("Erika Muster", "4711");
    theCase.persons = persons;
    claim.number = 1;
    theCase.claims.push_back(claim);
    QVERIFY2(!caseProblem(theCase), qPrintable(caseProblem(theCase).value_or(QString())));
    ClaimDialog dialog(theCase, 0, m_window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.accept();
    QCOMPARE(control<QLabel>(&dialog, "problem")->text(), QString());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(
        writeCaseText(
            {theCase.debtor, theCase.staffNumber, persons, PayPeriod::Month, {dialog.claim()}, {}}),
        writeCaseText(theCase));
    QVERIFY(dialog.claim() == claim);
}

void TestCaseWorkspace::claimDialogNamesWhatIsWrong_data()
{
    QTest::addColumn<TypedClaim>("typed");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("focused");
    QTest::newRow("no creditor") << TypedClaim{u"Pfändung"_s, {}, u"1.7.2026"_s, {}, u"1,00"_s}
                                 << u"Gläubiger"_s << u"creditor"_s;
    QTest::newRow("no such day") << TypedClaim{u"Pfändung"_s, u"G"_s, u"31.6.2026"_s, {}, u"1,00"_s}
                                 << u"Erwartet ist ein Tag"_s << u"served"_s;
    QTest::newRow("no amount") << TypedClaim{u"Pfändung"_s, u"G"_s, u"1.7.2026"_s, {}, u"zehn"_s}
                               << u"kein Betrag"_s << u"principal"_s;
    // The case core's own check: a garnishment needs its day of service.
    QTest::newRow("not served") << TypedClaim{u"Pfändung"_s, u"G"_s, {}, {}, u"1,00"_s}
                                << u"Zugestellt"_s << u"kind"_s;
    QTest::newRow("maintenance without exempt amount")
        << TypedClaim{u"Unterhalt"_s, u"Kind"_s, u"1.7.2026"_s, {}, {}} << u"Pfandfrei"_s
        << u"exemptAmount"_s;
}

void TestCaseWorkspace::claimDialogNamesWhatIsWrong()
{
    QFETCH(TypedClaim, typed);
    QFETCH(QString, named);
    QFETCH(QString, focused);
    ClaimDialog dialog(caseOf("Erika Muster", "4711"), -1, m_window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    choose(&dialog, "kind", typed.kind);
    typeInto(&dialog, "creditor", typed.creditor);
    typeInto(&dialog, "served", typed.served);
    if (typed.kind != u"Unterhalt"_s)
        typeInto(&dialog, "principal", typed.principal);
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    const auto *problem = control<QLabel>(&dialog, "problem");
    QVERIFY(problem->isVisibleTo(&dialog));
    QVERIFY2(problem->text().contains(named), qPrintable(problem->text()));
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

void TestCaseWorkspace::monthIsBookedReadOnlyAndReversed()
{
    Case theCase = caseOf("Erika Muster", "4711");
    theCase.claims.push_back(ordinary("Bank", {2026, 6, 20}, Money::fromCents(500000)));
    const qint64 id = added(theCase);
    m_window->openCase(id);

    QString proposedDue;
    AnswerDialog<MonthDialog> answer([&](MonthDialog *dialog) {
        control<QDateEdit>(dialog, "period")->setDate(QDate(2026, 7, 1));
        proposedDue = control<QLineEdit>(dialog, "due")->text();
        typeInto(dialog, "netIncome", u"3.000,00"_s);
        // The split of the month is shown as it is typed, before it is kept.
        QVERIFY(control<QPlainTextEdit>(dialog, "split")->toPlainText().contains(u"Bank"_s));
    });
    QTest::keySequence(m_window.get(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    QVERIFY(answer.answered());
    QCOMPARE(answer.refusal(), QString());
    // Pay falls due when its month has passed.
    QCOMPARE(proposedDue, u"31.7.2026"_s);
    QCOMPARE(m_window->currentCase()->theCase.months.size(), 1u);
    QCOMPARE(m_window->currentCase()->theCase.months[0].due, (CalendarDate{2026, 7, 31}));

    auto *months = control<QTableView>(m_window.get(), "monthList");
    QCOMPARE(months->model()->index(0, MonthTableModel::StateColumn).data().toString(),
             u"nicht gebucht"_s);
    auto *book = m_window->findChild<QAction *>(u"bookMonth"_s);
    auto *edit = m_window->findChild<QAction *>(u"editMonth"_s);
    auto *remove = m_window->findChild<QAction *>(u"removeMonth"_s);
    auto *reverse = m_window->findChild<QAction *>(u"reverseMonth"_s);
    QVERIFY(book->isEnabled() && edit->isEnabled() && !reverse->isEnabled());
    book->trigger();

    QVERIFY(isBooked(id, monthPeriod(2026, 7)));
    QCOMPARE(months->model()->index(0, MonthTableModel::StateColumn).data().toString(),
             u"gebucht"_s);
    QVERIFY(!book->isEnabled() && !edit->isEnabled() && !remove->isEnabled());
    QVERIFY(reverse->isEnabled());
    QVERIFY(control<QPlainTextEdit>(m_window.get(), "monthDetail")
                ->toPlainText()
                .startsWith(u"Gebucht am"_s));
    // Opened, it shows read-only and offers nothing but to close it.
    bool readOnly = false;
    QStringList buttons;
    AnswerDialog<MonthDialog> shown([&](MonthDialog *dialog) {
        readOnly = control<QLineEdit>(dialog, "netIncome")->isReadOnly() &&
                   control<QLineEdit>(dialog, "due")->isReadOnly() &&
                   control<QAbstractSpinBox>(dialog, "period")->isReadOnly();
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->isVisible() && button->isEnabled())
                buttons << button->text();
    });
    months->setFocus();
    QTest::keyClick(months, Qt::Key_Return);
    QVERIFY(shown.answered());
    QVERIFY(readOnly);
    QCOMPARE(buttons, QStringList{u"Schließen"_s});
    QCOMPARE(m_window->currentCase()->theCase.months[0].netIncome, Money::fromCents(300000));
    // Whatever path a change takes, the store keeps the booked month as it was booked.
    CaseMonth changed = m_window->currentCase()->theCase.months[0];
    changed.netIncome = Money::fromCents(100000);
    QVERIFY(m_store->putMonth(id, changed));
    QVERIFY(m_store->removeMonth(id, changed.period));
    // The balance after it: the share of 3.000,00 for no persons taken off 5.000,00.
    const QString balance = claimColumn(ClaimTableModel::BalanceColumn).front();
    QVERIFY2(balance != u"5.000,00 €"_s, qPrintable(balance));

    AnswerDialog<ReversalDialog> reason(
        [](ReversalDialog *dialog) { typeInto(dialog, "reason", u"Netto falsch erfasst"_s); });
    reverse->trigger();
    QVERIFY(reason.answered());
    QCOMPARE(reason.refusal(), QString());
    // The history shown is the file's: the booking and its reversal, with who and why.
    const StoredCase &stored = *m_window->currentCase();
    QVERIFY(!stored.months[0].booked());
    const std::vector<BookingRecord> &history = stored.months[0].bookings;
    QCOMPARE(history.size(), 2u);
    QVERIFY(!history[0].reversalOf);
    QCOMPARE(history[1].reversalOf, std::optional<qint64>(history[0].id));
    QCOMPARE(history[1].reason, u"Netto falsch erfasst"_s);
    QCOMPARE(history[1].bookedBy, u"pruefer"_s);
    QVERIFY(edit->isEnabled() && book->isEnabled());
    QVERIFY(control<QPlainTextEdit>(m_window.get(), "monthDetail")
                ->toPlainText()
                .contains(u"Netto falsch erfasst"_s));
    // The file's last change of the case, with who made it.
    const QString lastChange = control<QLabel>(m_window.get(), "lastChange")->text();
    QVERIFY2(lastChange.startsWith(u"Zuletzt geändert am "_s) &&
                 lastChange.contains(u" von pruefer: "_s) && lastChange.contains(u"2026-07"_s),
             qPrintable(lastChange));
}

void TestCaseWorkspace::reversalNeedsItsReason()
{
    ReversalDialog dialog(u"2026-07"_s, m_window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    typeInto(&dialog, "reason", u"   "_s);
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QVERIFY(control<QLabel>(&dialog, "problem")->text().contains(u"Grund"_s));

    Case theCase = caseOf("Erika Muster", "4711");
    theCase.months.push_back(monthOf(2026, 7, Money::fromCents(300000)));
    const qint64 id = added(theCase);
    STORE_OK(m_store->bookMonth(id, monthPeriod(2026, 7)));
    QVERIFY(m_store->reverseMonth(id, monthPeriod(2026, 7), u" "_s));
    QVERIFY(isBooked(id, monthPeriod(2026, 7)));
}

void TestCaseWorkspace::bookingKeepsTheOrderOfMonths()
{
    Case theCase = caseOf("Erika Muster", "4711");
    theCase.claims.push_back(ordinary("Bank", {2026, 6, 20}, Money::fromCents(500000)));
    theCase.months = {monthOf(2026, 7, Money::fromCents(300000)),
                      monthOf(2026, 8, Money::fromCents(300000))};
    const qint64 id = added(theCase);
    // August's balances come from July: July first.
    // Through the window's command, refused with the box naming the month to book first.
    m_window->openCase(id);
    control<QTableView>(m_window.get(), "monthList")->selectRow(1);
    {
        CloseWhenUp boxes;
        m_window->bookMonth();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.texts().front().contains(u"2026-07"_s), qPrintable(boxes.texts().front()));
    }
    QVERIFY(!isBooked(id, monthPeriod(2026, 8)));
    STORE_OK(m_store->bookMonth(id, monthPeriod(2026, 7)));
    STORE_OK(m_store->bookMonth(id, monthPeriod(2026, 8)));
    QVERIFY(m_store->bookMonth(id, monthPeriod(2026, 8)));
    // And the last first when reversing.
    const QString reversedEarly =
        refusalOf(m_store->reverseMonth(id, monthPeriod(2026, 7), u"Fehler"_s));
    QVERIFY2(reversedEarly.contains(u"2026-08"_s), qPrintable(reversedEarly));
    STORE_OK(m_store->reverseMonth(id, monthPeriod(2026, 8), u"Fehler"_s));
}

void TestCaseWorkspace::bookedMonthStaysAsBooked_data()
{
    QTest::addColumn<Claim>("claim");
    QTest::addColumn<bool>("taken");
    // Served before July's pay: it would have shared July, which is booked.
    QTest::newRow("reaches the booked month")
        << ordinary("Früher", {2026, 6, 1}, Money::fromCents(100000)) << false;
    QTest::newRow("after the booked month")
        << ordinary("Später", {2026, 8, 5}, Money::fromCents(100000)) << true;
}

void TestCaseWorkspace::bookedMonthStaysAsBooked()
{
    QFETCH(Claim, claim);
    QFETCH(bool, taken);
    Case theCase = caseOf("Erika Muster", "4711");
    theCase.claims.push_back(ordinary("Bank", {2026, 6, 20}, Money::fromCents(10000)));
    theCase.months = {monthOf(2026, 7, Money::fromCents(300000))};
    const qint64 id = added(theCase);
    STORE_OK(m_store->bookMonth(id, monthPeriod(2026, 7)));
    claim.number = 2;
    const StoreResult<int> result = m_store->addClaim(id, claim);
    QCOMPARE(std::holds_alternative<int>(result), taken);
    if (!taken) {
        const QString refusal = std::get<StoreError>(result).message;
        QVERIFY2(refusal.contains(u"2026-07"_s), qPrintable(refusal));
    }
    QCOMPARE(loaded(id).theCase.claims.size(), taken ? 2u : 1u);
    // A claim paid in a booked month stays, as the booked month names it.
    QVERIFY(m_store->removeClaim(id, 0));
}

void TestCaseWorkspace::undoTakesBackWhatIsNotBooked()
{
    Case theCase = caseOf("Erika Muster", "4711");
    theCase.months = {monthOf(2026, 7, Money::fromCents(300000))};
    const qint64 id = added(theCase);
    m_window->openCase(id);
    addClaimThroughDialog({u"Pfändung"_s, u"Bank"_s, u"20.7.2026"_s, {}, u"100,00"_s});
    QCOMPARE(loaded(id).theCase.claims.size(), 1u);
    QVERIFY(m_window->undoStack()->canUndo());
    QTest::keySequence(m_window.get(), QKeySequence::Undo);
    QCOMPARE(loaded(id).theCase.claims.size(), 0u);
    QCOMPARE(claimColumn(ClaimTableModel::CreditorColumn), QStringList());
    QTest::keySequence(m_window.get(), QKeySequence::Redo);
    QCOMPARE(loaded(id).theCase.claims.size(), 1u);
    QCOMPARE(claimColumn(ClaimTableModel::CreditorColumn), QStringList{u"Bank"_s});
    // Booked, the month and what led to it are no longer undone.
    m_window->bookMonth();
    QVERIFY(isBooked(id, monthPeriod(2026, 7)));
    QVERIFY(!m_window->undoStack()->canUndo());
}

namespace {

class FixedNetIncome : public NetIncomeSource
{
public:
    explicit FixedNetIncome(std::variant<Money, QString> answer) : m_answer(std::move(answer)) {}
    std::variant<Money, QString> netIncome(PayPeriod) const override { return m_answer; }
    void open() override { ++opened; }
    int opened = 0;

private:
    std::variant<Money, QString> m_answer;
};

} // namespace

void TestCaseWorkspace::netIncomeFromTheCalculator_data()
{
    QTest::addColumn<bool>("worked");
    QTest::newRow("worked out in F8") << true;
    QTest::newRow("nothing worked out") << false;
}

void TestCaseWorkspace::netIncomeFromTheCalculator()
{
    QFETCH(bool, worked);
    const QString why = u"Im Fenster ist noch nichts ausgerechnet."_s;
    FixedNetIncome source(worked ? std::variant<Money, QString>(Money::fromCents(245678))
                                 : std::variant<Money, QString>(why));
    Case theCase = caseOf("Erika Muster", "4711");
    const qint64 id = added(theCase);
    MonthDialog dialog(
        theCase, -1, &source,
        [&](const CaseMonth &month) { return m_store->previewMonth(id, month); }, m_window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(control<QPushButton>(&dialog, "takeNetIncome"), Qt::LeftButton);
    if (worked) {
        QCOMPARE(control<QLineEdit>(&dialog, "netIncome")->text(), u"2.456,78"_s);
        QVERIFY(!control<QLabel>(&dialog, "problem")->isVisibleTo(&dialog));
        QCOMPARE(source.opened, 0);
    } else {
        QCOMPARE(control<QLineEdit>(&dialog, "netIncome")->text(), QString());
        QCOMPARE(control<QLabel>(&dialog, "problem")->text(), why);
        QCOMPARE(source.opened, 1);
    }
}

void TestCaseWorkspace::searchFindsNameAndStaffNumber_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("everyone") << QString()
                              << QStringList{u"Erika Muster"_s, u"Max Muster"_s, u"Zoe Zeller"_s};
    QTest::newRow("part of a name, any case")
        << u"muster"_s << QStringList{u"Erika Muster"_s, u"Max Muster"_s};
    QTest::newRow("staff number") << u"0825"_s << QStringList{u"Zoe Zeller"_s};
    QTest::newRow("not the count of claims") << u"1"_s << QStringList{u"Max Muster"_s};
    QTest::newRow("nobody") << u"Schulz"_s << QStringList();
}

void TestCaseWorkspace::searchFindsNameAndStaffNumber()
{
    QFETCH(QString, search);
    QFETCH(QStringList, found);
    added(caseOf("Zoe Zeller", "0825"));
    added(caseOf("Max Muster", "1234"));
    Case withClaim = caseOf("Erika Muster", "4700");
    withClaim.claims.push_back(ordinary("Bank", {2026, 6, 20}, Money::fromCents(100)));
    added(withClaim);
    m_window->openCase(STORE_VALUE(m_store->listCases()).front().id);
    QTest::keySequence(m_window.get(), QKeySequence::Find);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"search"_s);
    QTest::keyClicks(QApplication::focusWidget(), search);
    const QAbstractItemModel *list = control<QTableView>(m_window.get(), "caseList")->model();
    QStringList shown;
    for (int row = 0; row < list->rowCount(); ++row)
        shown << list->index(row, CaseListModel::DebtorColumn).data().toString();
    QCOMPARE(shown, found);
}

void TestCaseWorkspace::importAndExportRoundTrip()
{
    const QString source = QStringLiteral(TREVALO_CASES "/example-a-2022-maintenance-first.txt");
    QFile file(source);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::variant<Case, CaseTextError> expected = readCaseText(file.readAll().toStdString());
    QVERIFY(std::holds_alternative<Case>(expected));

    QVERIFY(m_window->importCaseFile(source));
    const StoredCase imported = *m_window->currentCase();
    QCOMPARE(imported.theCase, std::get<Case>(expected));
    // A case file holds the months as paid: each comes in booked.
    QCOMPARE(imported.months.size(), imported.theCase.months.size());
    for (const MonthState &month : imported.months)
        QVERIFY(month.booked());
    // Rank from the dates: the child's order, served the day before, comes first.
    QCOMPARE(claimColumn(ClaimTableModel::CreditorColumn), (QStringList{u"Kind"_s, u"G"_s}));

    const QString exported = m_documents.filePath(m_window->caseFileStem() + u".txt"_s);
    QVERIFY(m_window->exportCaseFile(exported));
    QFile written(exported);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QCOMPARE(bytes, QByteArray::fromStdString(writeCaseText(std::get<Case>(expected))));

    // Into another store, as on another machine: the same case.
    const std::unique_ptr<CaseStore> other = openedStore(m_folder->filePath(u"anderswo.sqlite"_s));
    QVERIFY(other);
    CaseWorkspace elsewhere(*other, nullptr);
    QVERIFY(elsewhere.importCaseFile(exported));
    QCOMPARE(elsewhere.currentCase()->theCase, imported.theCase);
    QCOMPARE(elsewhere.printedText(), m_window->printedText());
}

void TestCaseWorkspace::importRefusesWithFileAndLine()
{
    const QString path = m_documents.filePath(u"kaputt.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Fall]\nSchuldner=Erika Muster\n\n[Forderung 1]\nArt=Pfändung\nGläubiger=G\n"
               "Zugestellt=31.6.2026\n");
    file.close();
    CloseWhenUp boxes;
    QVERIFY(!m_window->importCaseFile(path));
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY2(boxes.texts().front().contains(u"kaputt.txt, Zeile 7"_s),
             qPrintable(boxes.texts().front()));
    QVERIFY(STORE_VALUE(m_store->listCases()).empty());
}

void TestCaseWorkspace::deletionAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("cancelled") << u"Abbrechen"_s << false;
    QTest::newRow("confirmed") << u"Löschen"_s << true;
}

void TestCaseWorkspace::deletionAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, deleted);
    Case theCase = caseOf("Erika Muster", "4711");
    theCase.months = {monthOf(2026, 7, Money::fromCents(300000))};
    const qint64 id = added(theCase);
    STORE_OK(m_store->bookMonth(id, monthPeriod(2026, 7)));
    m_window->openCase(id);
    QString asked;
    QTimer answering;
    answering.callOnTimeout([&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        answering.stop();
        asked = box->text();
        for (QAbstractButton *button : box->buttons())
            if (button->text() == answer)
                button->click();
    });
    answering.start(10);
    m_window->findChild<QAction *>(u"deleteCase"_s)->trigger();
    QVERIFY(asked.contains(u"Erika Muster"_s));
    QCOMPARE(std::holds_alternative<StoreError>(m_store->loadCase(id)), deleted);
    QCOMPARE(STORE_VALUE(m_store->listCases()).empty(), deleted);
    QCOMPARE(!m_window->currentCase().has_value(), deleted);
}

void TestCaseWorkspace::fileNamesSayTheCase()
{
    const qint64 id = added(caseOf("Muster/Erika: \"E\"", "4711"));
    m_window->openCase(id);
    QCOMPARE(m_window->caseFileStem(), u"Fall Muster_Erika_ _E_ 4711"_s);
}

void TestCaseWorkspace::recentCasesComeBackFirstToLast()
{
    const qint64 first = added(caseOf("Erika Muster", "4711"));
    const qint64 second = added(caseOf("Max Muster", "1234"));
    const qint64 gone = added(caseOf("Zoe Zeller", "0825"));
    m_window->openCase(gone);
    m_window->openCase(first);
    m_window->openCase(second);
    STORE_OK(m_store->deleteCase(gone));
    auto *recent = m_window->findChild<QMenu *>(u"recentMenu"_s);
    emit recent->aboutToShow();
    QStringList items;
    for (const QAction *item : recent->actions())
        items << item->text();
    // The last opened first; a case deleted since is not offered.
    QCOMPARE(items, (QStringList{u"&1 Max Muster (1234)"_s, u"&2 Erika Muster (4711)"_s}));
    recent->actions().at(1)->trigger();
    QCOMPARE(m_window->currentCase()->id, first);
}

// The case's months printed where no printer is set up: the box offers the PDF file, proposed
// under the case's name in the documents folder, and it holds the case's months.
void TestCaseWorkspace::printsTheMonthsIntoAPdfWithoutPrinter()
{
#ifdef _WIN32
    QSKIP("Windows shows its own file dialog");
#else
    Case theCase = caseOf("Erika Muster", "4711");
    theCase.claims.push_back(ordinary("Bank", {2026, 6, 20}, Money::fromCents(500000)));
    theCase.months = {monthOf(2026, 7, Money::fromCents(300000))};
    m_window->openCase(added(theCase));
    setPrinterAvailability([] { return false; });
    const QString path = m_documents.filePath(u"Ausdruck.pdf"_s);
    QString proposed;
    CloseWhenUp closer(CloseWhenUp::ModalBoxes, [&](QWidget *up) {
        if (auto *box = qobject_cast<QMessageBox *>(up)) {
            for (QAbstractButton *button : box->buttons())
                if (button->text() == u"Als PDF speichern…"_s)
                    button->click();
        }
        if (auto *dialog = qobject_cast<QFileDialog *>(up)) {
            proposed = dialog->selectedFiles().value(0);
            control<QLineEdit>(dialog, "fileNameEdit")->setText(path);
        }
    });
    m_window->findChild<QAction *>(u"printCase"_s)->trigger();
    setPrinterAvailability({});
    QCOMPARE(closer.boxes().size(), 2); // the box, then the file dialog
    QCOMPARE(proposed, m_documents.filePath(u"Fall Erika Muster 4711 Monate.pdf"_s));
    const QString printed = pdfText(path).simplified();
    QVERIFY2(printed.startsWith(u"Pfändungsfall Erika Muster"_s), qPrintable(printed.left(200)));
    QVERIFY2(printed.contains(u"Bank"_s) && printed.contains(u"2026-07"_s),
             qPrintable(printed.left(400)));
#endif
}

// Each paper through the print flow into a PDF file, proposed under its name in the documents
// folder, and read back: the month record by Ctrl+P where no printer is set up.
void TestCaseWorkspace::papersAreWrittenAsPdf_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QStringList>("holds");
    QTest::newRow("month record, Ctrl+P")
        << u"Ctrl+P"_s << u"Monatsnachweis 2026-07 Erika Muster 4711.pdf"_s
        << QStringList{u"Musterwerk GmbH"_s, u"Erika Muster"_s, u"4711"_s,
                       u"2026-07"_s,         u"Bank Nord"_s,    u"Seite 1 von"_s};
    QTest::newRow("month record") << u"saveMonthRecordPdf"_s
                                  << u"Monatsnachweis 2026-07 Erika Muster 4711.pdf"_s
                                  << QStringList{u"Musterwerk GmbH"_s, u"Erika Muster"_s};
    // Over all cases: both creditors.
    QTest::newRow("transfer list")
        << u"saveTransferListPdf"_s << u"Überweisungen 2026-07.pdf"_s
        << QStringList{u"Bank Nord"_s, u"Inkasso Süd"_s, u"12 M 345/26"_s};
    QTest::newRow("declaration")
        << u"saveDeclarationPdf"_s
        << u"Drittschuldnererklärung 2026-06 Erika Muster 4711 12 M 345-26.pdf"_s
        << QStringList{u"ENTWURF"_s, u"Musterwerk GmbH"_s, u"Bank Nord"_s, u"12 M 345/26"_s};
}

void TestCaseWorkspace::papersAreWrittenAsPdf()
{
#ifdef _WIN32
    QSKIP("Windows shows its own file dialog");
#else
    QFETCH(QString, action);
    QFETCH(QString, proposed);
    QFETCH(QStringList, holds);
    QString error;
    QVERIFY2(writeEmployer(GetSpecialFolderPath(),
                           {u"Musterwerk GmbH"_s, {u"Hauptstraße 1"_s, u"12345 Berlin"_s}}, error),
             qPrintable(error));
    reopenWindow();
    openTwoCasesOfJuly();
    // A file of its own for each row: the file dialog would ask before it replaced one.
    const QString path =
        m_documents.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".pdf"_s);
    QString asked;
    if (action == u"Ctrl+P"_s) {
        setPrinterAvailability([] { return false; });
        CloseWhenUp closer(CloseWhenUp::ModalBoxes, [&](QWidget *up) {
            if (auto *box = qobject_cast<QMessageBox *>(up))
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == u"Als PDF speichern…"_s)
                        button->click();
            if (auto *dialog = qobject_cast<QFileDialog *>(up)) {
                asked = dialog->selectedFiles().value(0);
                control<QLineEdit>(dialog, "fileNameEdit")->setText(path);
            }
        });
        QTest::keySequence(m_window.get(), QKeySequence::Print);
        setPrinterAvailability({});
    } else {
        asked = savedThroughDialog(action.toLatin1().constData(), path);
    }
    QCOMPARE(asked, m_documents.filePath(proposed));
    const QString printed = pdfText(path).simplified();
    for (const QString &text : holds)
        QVERIFY2(printed.contains(text), qPrintable(text + u" in: "_s + printed.left(600)));
#endif
}

// The transfers of July over all cases as CSV, written whole, in the payroll run's columns.
void TestCaseWorkspace::transferListIsWrittenAsCsv()
{
#ifdef _WIN32
    QSKIP("Windows shows its own file dialog");
#else
    openTwoCasesOfJuly();
    const QString path = m_documents.filePath(u"liste.csv"_s);
    QCOMPARE(savedThroughDialog("saveTransferListCsv", path),
             m_documents.filePath(u"Überweisungen 2026-07.csv"_s));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(written.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY2(
        lines[0].startsWith(u"Personalnummer;Gläubiger;Aktenzeichen;Betrag;Verwendungszweck"_s),
        qPrintable(lines[0]));
    QVERIFY2(lines.filter(u"4711;Bank Nord;12 M 345/26;"_s).size() == 1,
             qPrintable(lines.join(u'|')));
    QVERIFY2(lines.filter(u"1234;Inkasso Süd;"_s).size() == 1, qPrintable(lines.join(u'|')));
#endif
}

// The deadline of § 840 Abs. 1 ZPO in the claim's row, said in words when near or passed: served
// Saturday 20.6.2026, two weeks end on Saturday 4.7., so Monday 6.7. (§ 222 Abs. 2 ZPO).
void TestCaseWorkspace::declarationDeadlineIsSaidInWords_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("shown");
    QTest::newRow("in time") << QDate(2026, 6, 25)
                             << u"Erklärung nach § 840 ZPO bis 6.7.2026, noch 11 Tage"_s;
    QTest::newRow("near") << QDate(2026, 7, 3)
                          << u"Erklärung nach § 840 ZPO bis 6.7.2026, noch 3 Tage – bald fällig"_s;
    QTest::newRow("passed") << QDate(2026, 7, 7)
                            << u"Erklärung nach § 840 ZPO bis 6.7.2026 – Frist abgelaufen"_s;
}

void TestCaseWorkspace::declarationDeadlineIsSaidInWords()
{
    QFETCH(QDate, today);
    QFETCH(QString, shown);
    Case theCase = caseOf("Erika Muster", "4711");
    theCase.claims.push_back(ordinary("Bank", {2026, 6, 20}, Money::fromCents(500000)));
    m_window->openCase(added(theCase));
    m_window->setToday([today] { return today; });
    QCOMPARE(claimColumn(ClaimTableModel::DeclarationColumn), QStringList{shown});
}

// "Arbeitgeber …" keeps the employer in the settings file: the next run's papers name it.
void TestCaseWorkspace::employerIsKeptInTheSettingsFile()
{
    AnswerDialog<EmployerDialog> answer([](EmployerDialog *dialog) {
        typeInto(dialog, "employerName", u"Musterwerk GmbH"_s);
        control<QPlainTextEdit>(dialog, "employerAddress")
            ->setPlainText(u"Hauptstraße 1\n\n12345 Berlin"_s);
    });
    m_window->findChild<QAction *>(u"editEmployer"_s)->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(answer.refusal(), QString());
    reopenWindow();
    QCOMPARE(m_window->employer().name, "Musterwerk GmbH");
    QCOMPARE(m_window->employer().address, "Hauptstraße 1\n12345 Berlin");
    QVERIFY(QFile::exists(SettingsFile()));

    // Without a name it is refused in the dialog, naming the field.
    AnswerDialog<EmployerDialog> nameless(
        [](EmployerDialog *dialog) { typeInto(dialog, "employerName", QString()); });
    m_window->editEmployer();
    QVERIFY(nameless.answered());
    QVERIFY(nameless.refusal().contains(u"Namen"_s));
    QCOMPARE(m_window->employer().name, "Musterwerk GmbH");
}

// The cases opened last come back in the next run, in their order, by the settings file.
void TestCaseWorkspace::recentCasesAreKeptInTheSettingsFile()
{
    const qint64 first = added(caseOf("Erika Muster", "4711"));
    const qint64 second = added(caseOf("Max Muster", "1234"));
    m_window->openCase(second);
    m_window->openCase(first);
    reopenWindow();
    auto *recent = m_window->findChild<QMenu *>(u"recentMenu"_s);
    emit recent->aboutToShow();
    QStringList items;
    for (const QAction *item : recent->actions())
        items << item->text();
    QCOMPARE(items, (QStringList{u"&1 Erika Muster (4711)"_s, u"&2 Max Muster (1234)"_s}));
}

QTEST_MAIN(TestCaseWorkspace)
#include "tst_caseworkspace.moc"
