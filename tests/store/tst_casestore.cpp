// The cases in the file: what is stored comes back as it was, booking keeps the core's split and
// is never changed, corrections keep both bookings, refusals change nothing, erasure leaves no
// trace in the file's bytes, and a case text goes in and comes out the same.
#include "filebytes.h"
#include "storefixture.h"

#include "case/casesplit.h"
#include "store/casedatabase.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

namespace {

using Action = std::function<std::optional<StoreError>(CaseStore &, qint64)>;

// Everything loadCase gives, as text, to see that a refused action changed nothing.
QString dumpOf(CaseStore &store, qint64 caseId)
{
    // Two dumps are compared with each other, so a booking or history record that a refused action
    // added would show even if the case text stayed the same. An id of 0 in the second place
    // stands for a booking that reverses nothing.
    const StoredCase stored = STORE_VALUE(store.loadCase(caseId));
    QString dump = QString::fromStdString(writeCaseText(stored.theCase)) + stored.notes;
    for (const MonthState &month : stored.months)
        for (const BookingRecord &booking : month.bookings)
            dump += u"|%1 %2 %3 %4"_s.arg(booking.id)
                        .arg(booking.reversalOf.value_or(0))
                        .arg(booking.reason)
                        .arg(booking.debtorReceives.cents());
    for (const ChangeRecord &change : stored.changes)
        dump += u"|"_s + change.what;
    return dump;
}

// Books count months in a row from July 2026, so 2 books July and August. It stops at the first
// refusal and hands that error back; a count of 0 books nothing and returns no error. The months
// must be taken in this order, since the store refuses to book past an open month.
std::optional<StoreError> bookMonths(CaseStore &store, qint64 caseId, int count)
{
    for (int number = 0; number < count; ++number)
        if (auto error = store.bookMonth(caseId, month(2026, 7 + number)))
            return error;
    return std::nullopt;
}

} // namespace

// Makes Action known to Qt's metatype system, through which addColumn and QFETCH carry the test
// data. The macro specialises a Qt template, so it has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Action)

class TestCaseStore : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before and cleanup after each test function, and for each data row again,
    // so no row sees the cases that another one stored.
    void init();
    void cleanup();
    void storedCaseComesBackAsItWas();
    void bookingKeepsTheCoresSplit();
    void refusedActionsChangeNothing_data();
    void refusedActionsChangeNothing();
    void previewLeavesTheFileAsItWas();
    void correctionKeepsBothBookings();
    void everyChangeIsDatedAndSigned();
    void searchFindsNameAndStaffNumber_data();
    void searchFindsNameAndStaffNumber();
    void importBooksAndExportGivesTheCaseBack_data();
    void importBooksAndExportGivesTheCaseBack();
    void importRefusesWhatItCannotTake_data();
    void importRefusesWhatItCannotTake();
    void erasureLeavesNothingInTheFile();

private:
    QString m_path;
    // The temporary folder is deleted with this object, so it has to outlive the store whose file
    // lies in it. Declared before m_store, it is also destroyed after it if cleanup has not run.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<CaseStore> m_store;
};

void TestCaseStore::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // A failed check in init makes QTest skip the test function, so the tests may use m_store
    // without checking it first.
    QVERIFY(m_folder->isValid());
    m_path = m_folder->filePath(u"Valdorin-Software/trevalo/faelle.sqlite"_s);
    m_store = openedStore(m_path);
    QVERIFY(m_store);
}

void TestCaseStore::cleanup()
{
    // The store goes before the folder: a database file still open could not be removed on systems
    // that lock open files.
    m_store.reset();
    m_folder.reset();
}

// Fills a case, stores it, then reads it back through a second store object on the same file. A
// new optional field of a claim or a month has to be set here too, or its loss would go unnoticed.
void TestCaseStore::storedCaseComesBackAsItWas()
{
    Case theCase = sampleCase();
    // Every optional field of a claim and a month set, so that none is lost on the way.
    Claim &ordinary = theCase.claims[0];
    ordinary.preliminaryServed = Moment{{2026, 6, 20}, 615};
    ordinary.interestUntil = CalendarDate{2026, 6, 30};
    ordinary.consumerLoan = true;
    ordinary.monthlyLimit = Money::fromCents(30000);
    ordinary.persons = PersonOrder{PersonOrder::Form::FixedExempt, 1, 0, Money::fromCents(12345)};
    ordinary.addedIncome = AddedIncomeOrder{true};
    ordinary.extraExempt = Money::fromCents(5000);
    CaseMonth &july = theCase.months[0];
    july.christmasBonus = Money::fromCents(10000);
    july.overtime = Money::fromCents(2000);
    july.otherIncome = Money::fromCents(40000);
    july.persons = 2;
    july.due = {2026, 7, 31};
    july.paid = {2026, 7, 30};
    const qint64 caseId = STORE_VALUE(m_store->addCase(theCase, u"Lohnbüro: Akte 7"_s));

    // Closing and reopening forces loadCase to read from the file; with the same store object,
    // values merely held in memory could pass for stored ones.
    m_store.reset();
    m_store = openedStore(m_path);
    QVERIFY(m_store);
    const StoredCase stored = STORE_VALUE(m_store->loadCase(caseId));
    // The texts are compared first because a failing QCOMPARE prints both values, while the
    // comparison of the whole cases below only reports that they differ. That second check still
    // catches a field which the text does not carry.
    QCOMPARE(writeCaseText(stored.theCase), writeCaseText(theCase));
    QVERIFY(stored.theCase == theCase);
    QCOMPARE(stored.notes, u"Lohnbüro: Akte 7"_s);
    QCOMPARE(stored.months.size(), theCase.months.size());
    // addCase stores months without booking them, unlike importCaseText, so a case just added must
    // have no booked month.
    for (const MonthState &state : stored.months)
        QVERIFY(!state.booked());
}

// What "Buchen" keeps is the core's split; a claim changed afterwards so that a booked month
// would come out otherwise is refused.
void TestCaseStore::bookingKeepsTheCoresSplit()
{
    const Case theCase = sampleCase();
    const qint64 caseId = STORE_VALUE(m_store->addCase(theCase));
    // The core splits the whole case at once, while the store works month by month. Both must
    // agree at the same index, because a month's result can depend on the months before it.
    const std::vector<MonthSplit> expected = splitCase(theCase);
    for (std::size_t index = 0; index < expected.size(); ++index) {
        // computeMonth is asked before the month is booked, so the figure shown beforehand is held
        // to the same expected split as the booking.
        const MonthSplit computed =
            STORE_VALUE(m_store->computeMonth(caseId, theCase.months[index].period));
        QCOMPARE(computed.debtorReceives(), expected[index].debtorReceives());
        STORE_OK(m_store->bookMonth(caseId, theCase.months[index].period));
    }
    const StoredCase stored = STORE_VALUE(m_store->loadCase(caseId));
    for (std::size_t index = 0; index < expected.size(); ++index) {
        QVERIFY(stored.months[index].booked());
        const BookingRecord &booking = stored.months[index].bookings.back();
        QCOMPARE(booking.debtorReceives, expected[index].debtorReceives());
        const std::vector<ClaimShare> &shares = expected[index].shares;
        // The sizes are compared before the loop: a mismatch ends the test here, so the index
        // below stays within both vectors. The lines must also come in the order of the core's
        // shares.
        QCOMPARE(booking.lines.size(), shares.size());
        for (std::size_t at = 0; at < shares.size(); ++at) {
            const BookedLine &line = booking.lines[at];
            QCOMPARE(line.claim, shares[at].claim);
            QCOMPARE(line.fromTable, shares[at].fromTable);
            QCOMPARE(line.fromPrivileged, shares[at].fromPrivileged);
            QCOMPARE(line.booked.costs, shares[at].booked.costs);
            QCOMPARE(line.booked.interest, shares[at].booked.interest);
            QCOMPARE(line.booked.principal, shares[at].booked.principal);
            QCOMPARE(line.booked.currentMaintenance, shares[at].booked.currentMaintenance);
            QCOMPARE(line.balance, shares[at].balance);
        }
    }
    // Reads the table directly, past loadCase. The sum over all rows, in whole cents, must equal
    // the sum of all shares of the case, so a line stored twice or under the wrong month would
    // show here even if loadCase hid it.
    QSqlQuery lines(m_store->database().connection());
    QVERIFY(lines.exec(u"SELECT SUM(fromtable + fromprivileged) FROM bookinglines"_s));
    QVERIFY(lines.next());
    Money shares;
    for (const MonthSplit &split : expected)
        for (const ClaimShare &share : split.shares)
            shares = shares + share.share();
    QCOMPARE(lines.value(0).toLongLong(), shares.cents());
}

// Each row gives the number of months booked from July on, one action and the start of the
// expected message. The count is chosen so that the rule under test is the one that refuses.
void TestCaseStore::refusedActionsChangeNothing_data()
{
    QTest::addColumn<int>("booked"); // months booked before the action
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("message");
    QTest::newRow("booking a booked month")
        << 1 << Action([](CaseStore &s, qint64 id) { return s.bookMonth(id, month(2026, 7)); })
        << u"Der Monat 2026-07 von Fall 4711 ist schon gebucht."_s;
    // With only July booked, September is asked for; the message names August, the open month in
    // between, not the month that was requested.
    QTest::newRow("booking past a month not booked")
        << 1 << Action([](CaseStore &s, qint64 id) { return s.bookMonth(id, month(2026, 9)); })
        << u"Der Monat 2026-08 von Fall 4711 ist noch nicht gebucht"_s;
    QTest::newRow("booking a month the case lacks")
        << 0 << Action([](CaseStore &s, qint64 id) { return s.bookMonth(id, month(2027, 1)); })
        << u"Den Monat 2027-01 gibt es im Fall 4711 nicht."_s;
    QTest::newRow("changing a booked month") << 1 << Action([](CaseStore &s, qint64 id) {
        CaseMonth changed = sampleCase().months[0];
        changed.netIncome = Money::fromCents(100000);
        return s.putMonth(id, changed);
    }) << u"Der Monat 2026-07 ist gebucht und bleibt, wie er ist."_s;
    // June is a copy of July with only its period moved. It is new to the case, so the refusal
    // comes from its place before the booked July and not from replacing a month.
    QTest::newRow("a month before a booked one") << 1 << Action([](CaseStore &s, qint64 id) {
        CaseMonth june = sampleCase().months[0];
        june.period = month(2026, 6);
        return s.putMonth(id, june);
    }) << u"Vor dem gebuchten Monat 2026-07 lässt sich kein Monat eintragen."_s;
    QTest::newRow("removing a booked month")
        << 1 << Action([](CaseStore &s, qint64 id) { return s.removeMonth(id, month(2026, 7)); })
        << u"Der Monat 2026-07 hat Buchungen"_s;
    // Two months are booked and the principal is set to 500.00. The message names July, the first
    // booked month whose result would change, not August.
    QTest::newRow("a claim changed under a booked month")
        << 2 << Action([](CaseStore &s, qint64 id) {
               Claim changed = sampleCase().claims[0];
               changed.principal = Money::fromCents(50000);
               return s.changeClaim(id, 0, changed);
           })
        << u"Der gebuchte Monat 2026-07 käme so anders heraus"_s;
    // The sample holds two claims, so number 3 is free and the clash is not about the number.
    // Served on 1 June, the new claim would alter what July has already booked, which is why it is
    // refused.
    QTest::newRow("an earlier claim added under a booked month")
        << 1 << Action([](CaseStore &s, qint64 id) {
               Claim earlier = sampleCase().claims[0];
               earlier.number = 3;
               earlier.served = Moment{{2026, 6, 1}, 540};
               // addClaim returns a variant and not an optional error like the other actions, so
               // the visitor turns it into the form Action needs: the error if there is one,
               // otherwise nothing.
               return std::visit(
                   [](const auto &result) -> std::optional<StoreError> {
                       // decay_t is needed because result is a const reference, and a reference
                       // type never compares equal to plain StoreError.
                       if constexpr (std::is_same_v<std::decay_t<decltype(result)>, StoreError>)
                           return result;
                       return std::nullopt;
                   },
                   s.addClaim(id, earlier));
           })
        << u"Der gebuchte Monat 2026-07 käme so anders heraus"_s;
    QTest::newRow("persons changed under a booked month")
        << 1 << Action([](CaseStore &s, qint64 id) {
               return s.changeCase(id, {"Erika Beispielfrau", "4711", 3, PayPeriod::Month, {}});
           })
        << u"Der gebuchte Monat 2026-07 käme so anders heraus"_s;
    // Claims are addressed by an index from 0, while the message gives the claim's own number:
    // index 0 is claim 1.
    QTest::newRow("removing a booked claim")
        << 1 << Action([](CaseStore &s, qint64 id) { return s.removeClaim(id, 0); })
        << u"Die Forderung 1 hat gebuchte Beträge und bleibt im Fall."_s;
    // The reason consists of two blanks, so a check for an empty string alone would let it
    // through.
    QTest::newRow("reversing without a reason") << 1 << Action([](CaseStore &s, qint64 id) {
        return s.reverseMonth(id, month(2026, 7), u"  "_s);
    }) << u"Eine Stornierung braucht ihren Grund."_s;
    // Bookings can only be undone from the last one back: with July and August booked, August has
    // to be reversed before July.
    QTest::newRow("reversing before the last booked month")
        << 2 << Action([](CaseStore &s, qint64 id) {
               return s.reverseMonth(id, month(2026, 7), u"Netto falsch"_s);
           })
        << u"Nach dem Monat 2026-07 ist der Monat 2026-08 gebucht"_s;
    QTest::newRow("reversing a month not booked") << 1 << Action([](CaseStore &s, qint64 id) {
        return s.reverseMonth(id, month(2026, 8), u"Netto falsch"_s);
    }) << u"Der Monat 2026-08 ist nicht gebucht."_s;
    QTest::newRow("a staff number taken") << 0 << Action([](CaseStore &s, qint64 id) {
        return s.changeCase(id, {"Erika Beispielfrau", "0815", 1, PayPeriod::Month, {}});
    }) << u"Die Personalnummer 0815 hat schon einen Fall (Otto Anders)."_s;
    // The week starting on 6 July 2026 lies inside July but is a different period, so it counts as
    // a further month and not as a replacement. No month is booked, which keeps the rules on
    // booked months out of this row.
    QTest::newRow("months overlapping") << 0 << Action([](CaseStore &s, qint64 id) {
        CaseMonth week = sampleCase().months[0];
        week.period = {{2026, 7, 6}, PayPeriod::Week};
        return s.putMonth(id, week);
    }) << u"Der Fall ist so nicht stimmig"_s;
}

// A refusal names its cause and leaves the case as it was, bookings and history alike.
void TestCaseStore::refusedActionsChangeNothing()
{
    QFETCH(int, booked);
    QFETCH(Action, action);
    QFETCH(QString, message);
    // The second case takes the staff number 0815, which the row on a taken number relies on. It
    // is harmless to the other rows.
    Case other = sampleCase();
    other.debtor = "Otto Anders";
    other.staffNumber = "0815";
    STORE_VALUE(m_store->addCase(other));
    const qint64 caseId = STORE_VALUE(m_store->addCase(sampleCase()));
    STORE_OK(bookMonths(*m_store, caseId, booked));
    // Taken after the months are booked, so that the bookings and history made by the setup belong
    // to the state that must survive.
    const QString before = dumpOf(*m_store, caseId);
    const std::optional<StoreError> error = action(*m_store, caseId);
    QVERIFY(error);
    // Only the start is compared, since some messages go on with further detail; the full text is
    // printed when the check fails.
    QVERIFY2(error->message.startsWith(message), qPrintable(error->message));
    QCOMPARE(dumpOf(*m_store, caseId), before);
}

// A month being entered is computed as it will be booked, and nothing of it is stored; a booked
// month cannot be previewed as changed.
void TestCaseStore::previewLeavesTheFileAsItWas()
{
    // September is taken out before storing, leaving July and August in the file. Entered again
    // with new dates, it becomes the third month, index 2. Only July is booked, so this also shows
    // that a preview may run past an open month, where booking would be refused.
    Case theCase = sampleCase();
    const CaseMonth september = theCase.months.back();
    theCase.months.pop_back();
    const qint64 caseId = STORE_VALUE(m_store->addCase(theCase));
    STORE_OK(bookMonths(*m_store, caseId, 1));
    const QString before = dumpOf(*m_store, caseId);
    CaseMonth entered = september;
    entered.due = entered.paid = {2026, 9, 30};
    const MonthPreview preview = STORE_VALUE(m_store->previewMonth(caseId, entered));
    Case expected = theCase;
    expected.months.push_back(entered);
    QCOMPARE(preview.month, 2u);
    QVERIFY(preview.theCase == expected);
    QCOMPARE(preview.split.debtorReceives(), splitCase(expected)[2].debtorReceives());
    QCOMPARE(dumpOf(*m_store, caseId), before);

    CaseMonth changedJuly = theCase.months[0];
    changedJuly.netIncome = Money::fromCents(100);
    const auto refused = m_store->previewMonth(caseId, changedJuly);
    QVERIFY(std::holds_alternative<StoreError>(refused));
    QVERIFY(std::get<StoreError>(refused).message.startsWith(
        u"Der Monat 2026-07 ist gebucht und bleibt, wie er ist."_s));
}

// A correction: the booking reversed with its reason, the month changed and booked again; the
// first booking, its reversal and the new one all stay.
void TestCaseStore::correctionKeepsBothBookings()
{
    const qint64 caseId = STORE_VALUE(m_store->addCase(sampleCase()));
    STORE_OK(bookMonths(*m_store, caseId, 2));
    // The order matters: August must be the last booked month to be reversed, and only after the
    // reversal does putMonth accept a change to it. Booking it again then adds a third record.
    STORE_OK(m_store->reverseMonth(caseId, month(2026, 8), u"Nettoeinkommen falsch erfasst"_s));
    CaseMonth corrected = sampleCase().months[1];
    corrected.netIncome = Money::fromCents(300000);
    STORE_OK(m_store->putMonth(caseId, corrected));
    STORE_OK(m_store->bookMonth(caseId, month(2026, 8)));

    const StoredCase stored = STORE_VALUE(m_store->loadCase(caseId));
    QCOMPARE(stored.theCase.months[1].netIncome, Money::fromCents(300000));
    const std::vector<BookingRecord> &bookings = stored.months[1].bookings;
    QCOMPARE(bookings.size(), 3u);
    QVERIFY(!bookings[0].reversalOf);
    // The reversal points to the booking it undoes and repeats its amount with the same sign. Code
    // that adds up bookings therefore has to look at reversalOf, not at the sign.
    QCOMPARE(bookings[1].reversalOf, std::optional(bookings[0].id));
    QCOMPARE(bookings[1].reason, u"Nettoeinkommen falsch erfasst"_s);
    QCOMPARE(bookings[1].debtorReceives, bookings[0].debtorReceives);
    QCOMPARE(stored.months[1].liveBooking, std::optional(bookings[2].id));
    Case expected = sampleCase();
    expected.months[1] = corrected;
    QCOMPARE(bookings[0].debtorReceives, splitCase(sampleCase())[1].debtorReceives());
    QCOMPARE(bookings[2].debtorReceives, splitCase(expected)[1].debtorReceives());
    // Guards the test itself: if the new income led to the same amount, the two checks above could
    // not tell the old booking from the new one.
    QVERIFY(bookings[2].debtorReceives != bookings[0].debtorReceives);
    QVERIFY(stored.months[0].booked());
    QCOMPARE(stored.months[0].bookings.size(), 1u);
}

void TestCaseStore::everyChangeIsDatedAndSigned()
{
    const qint64 caseId = STORE_VALUE(m_store->addCase(sampleCase()));
    STORE_OK(bookMonths(*m_store, caseId, 1));
    STORE_OK(m_store->reverseMonth(caseId, month(2026, 7), u"Test"_s));
    const StoredCase stored = STORE_VALUE(m_store->loadCase(caseId));
    QStringList what;
    for (const ChangeRecord &change : stored.changes) {
        // The exact time and name can only match because the opened store works with fixed values
        // for both instead of the machine's clock and user. The time is kept as text in UTC.
        QCOMPARE(change.at, u"2026-10-05T08:30:00Z"_s);
        QCOMPARE(change.by, u"pruefer"_s);
        what << change.what;
    }
    // Three actions give three records, oldest first, and the reversal carries its reason within
    // the text. The wording is compared in full, so changing it means changing this list.
    QCOMPARE(what, (QStringList{u"Fall angelegt"_s, u"Monat 2026-07 gebucht"_s,
                                u"Buchung des Monats 2026-07 storniert: Test"_s}));
    for (const BookingRecord &booking : stored.months[0].bookings) {
        QCOMPARE(booking.bookedAt, u"2026-10-05T08:30:00Z"_s);
        QCOMPARE(booking.bookedBy, u"pruefer"_s);
    }
}

void TestCaseStore::searchFindsNameAndStaffNumber_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("found");
    // The test sorts the numbers it finds, so expected lists with more than one entry must be
    // written in sorted order, digits before letters.
    const QStringList all{u"0815"_s, u"4711"_s, u"A-12"_s};
    QTest::newRow("nothing typed") << QString() << all;
    QTest::newRow("part of a name, other case") << u"beispiel"_s << QStringList{u"4711"_s};
    // SQLite's own LIKE ignores case for ASCII letters only, so Ü against ü would not match with
    // it alone. This row fails if the search relies on that.
    QTest::newRow("umlaut, other case") << u"MÜLLER"_s << QStringList{u"A-12"_s};
    QTest::newRow("staff number") << u"081"_s << QStringList{u"0815"_s};
    // The blanks must be dropped and the case ignored for this to match A-12.
    QTest::newRow("blanks around") << u" a-1 "_s << QStringList{u"A-12"_s};
    QTest::newRow("nobody") << u"Zander"_s << QStringList{};
}

void TestCaseStore::searchFindsNameAndStaffNumber()
{
    QFETCH(QString, search);
    QFETCH(QStringList, found);
    // The first element names its type, and the two braced ones after it are converted to the same
    // pair.
    for (const auto &[debtor, staffNumber] : {std::pair{"Erika Beispielfrau", "4711"},
                                              {"Otto Anders", "0815"},
                                              {"Jörg Müller", "A-12"}}) {
        Case theCase = sampleCase();
        theCase.debtor = debtor;
        theCase.staffNumber = staffNumber;
        STORE_VALUE(m_store->addCase(theCase));
    }
    QStringList numbers;
    for (const CaseSummary &summary : STORE_VALUE(m_store->listCases(search)))
        numbers << summary.staffNumber;
    // Sorted here because this test is about which cases are found, not about the order in which
    // listCases returns them.
    numbers.sort();
    QCOMPARE(numbers, found);
}

void TestCaseStore::importBooksAndExportGivesTheCaseBack_data()
{
    QTest::addColumn<QString>("file");
    const QDir cases(QStringLiteral(TREVALO_CASES));
    // Each text file in the folder becomes a row named after the file, so a new case file is
    // tested without a change here, and a failure names it.
    for (const QString &name : cases.entryList({u"*.txt"_s}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << cases.filePath(name);
    QVERIFY(QTest::currentDataTag() || !cases.isEmpty());
}

// Every case file of the core's tests: imported with its months booked, the stored bookings are
// the core's split, and the export reads back as the same case.
void TestCaseStore::importBooksAndExportGivesTheCaseBack()
{
    QFETCH(QString, file);
    auto read = readCaseText(readBytes(file).toStdString());
    QVERIFY(std::holds_alternative<Case>(read));
    Case theCase = std::get<Case>(read);
    // The store refuses a case without a staff number, which a case file may lack. The number is
    // filled in before the text is written, so import, split and export all work on the same case.
    if (theCase.staffNumber.empty())
        theCase.staffNumber = "P-1";
    const QByteArray text = QByteArray::fromStdString(writeCaseText(theCase));
    const qint64 caseId = STORE_VALUE(m_store->importCaseText(text, u"fall.txt"_s));
    const StoredCase stored = STORE_VALUE(m_store->loadCase(caseId));
    const std::vector<MonthSplit> splits = splitCase(theCase);
    for (std::size_t index = 0; index < splits.size(); ++index) {
        QVERIFY(stored.months[index].booked());
        const BookingRecord &booking = stored.months[index].bookings.back();
        QCOMPARE(booking.debtorReceives, splits[index].debtorReceives());
        // What each claim got, its month's share and what was paid on to it from earlier months.
        std::vector<Money> booked(theCase.claims.size()), expected(theCase.claims.size());
        // The core keeps a month's share and later payments apart, while the booked lines hold
        // both. Totals per claim make them comparable: a share of 100.00 and a later payment of
        // 20.00 must appear as 120.00 booked for that claim.
        for (const BookedLine &line : booking.lines)
            booked[std::size_t(line.claim)] = booked[std::size_t(line.claim)] + line.share();
        for (const ClaimShare &share : splits[index].shares)
            expected[std::size_t(share.claim)] = expected[std::size_t(share.claim)] + share.share();
        // A negative claim marks a payment that belongs to no claim. It has to be skipped, because
        // cast to size_t it would index far beyond the vector.
        for (const LaterPayment &later : splits[index].later)
            if (later.claim >= 0)
                expected[std::size_t(later.claim)] =
                    expected[std::size_t(later.claim)] + later.amount;
        QVERIFY2(booked == expected, qPrintable(u"month %1"_s.arg(index)));
    }
    const std::string exported = STORE_VALUE(m_store->exportCaseText(caseId));
    // The export must equal the text of the case before import, so bookings leave no mark in it,
    // and values such as net income may not be altered by booking.
    QCOMPARE(exported, writeCaseText(theCase));
    const auto again = readCaseText(exported);
    QVERIFY(std::holds_alternative<Case>(again));
    QVERIFY(std::get<Case>(again) == theCase);
}

void TestCaseStore::importRefusesWhatItCannotTake_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    // The text can be read and has a month, so the refusal comes from the missing staff number and
    // not from a reading error.
    QTest::newRow("no staff number")
        << QByteArray("[Fall]\nSchuldner=A\n\n[Monat 2026-07]\nNettoeinkommen=2.000,00\n")
        << u"Der Fall braucht eine Personalnummer."_s;
    QTest::newRow("staff number taken")
        << QByteArray(SampleCaseText) << u"Die Personalnummer 4711 hat schon einen Fall"_s;
    // The message starts with the file name handed to the import and the line of the fault:
    // counting from 1, the section heads are 1 and 3, the staff number is 2 and the unreadable
    // income is 4.
    QTest::newRow("bad text")
        << QByteArray("[Fall]\nPersonalnummer=9\n[Monat 2026-07]\nNettoeinkommen=zwei\n")
        << u"neu.txt, Zeile 4"_s;
}

// A case that cannot be taken leaves the file as it was: nothing of it half stored.
void TestCaseStore::importRefusesWhatItCannotTake()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    STORE_VALUE(m_store->importCaseText(SampleCaseText, u"alt.txt"_s));
    auto result = m_store->importCaseText(text, u"neu.txt"_s);
    QVERIFY(std::holds_alternative<StoreError>(result));
    QVERIFY2(std::get<StoreError>(result).message.startsWith(message),
             qPrintable(std::get<StoreError>(result).message));
    QCOMPARE(STORE_VALUE(m_store->listCases()).size(), 1u);
    QSqlQuery rows(m_store->database().connection());
    // The case imported first has three months and two claims, 3 + 2 = 5. One month left behind by
    // the refused import would make it 6, even if its case no longer appeared in listCases.
    QVERIFY(rows.exec(u"SELECT (SELECT COUNT(*) FROM months) + (SELECT COUNT(*) FROM claims)"_s));
    QVERIFY(rows.next());
    QCOMPARE(rows.value(0).toInt(), 5);
}

// Erasure: the erased case's names and numbers are in none of the file's bytes, nor its log's,
// while the program still has it open and after; the other case stays whole.
void TestCaseStore::erasureLeavesNothingInTheFile()
{
    // The replaced values are made unlike anything in the sample, since the kept case stays in the
    // same file and a shared value would be found there rightly.
    Case erased = sampleCase();
    erased.debtor = "Zoe Vergessenwerden";
    erased.staffNumber = "ZX-97531";
    erased.claims[0].creditor = "Geheiminkasso Quandt";
    erased.claims[0].fileReference = "77 M 9988/26";
    const qint64 erasedId = STORE_VALUE(
        m_store->importCaseText(QByteArray::fromStdString(writeCaseText(erased)), u"fall.txt"_s));
    const qint64 keptId = STORE_VALUE(m_store->importCaseText(SampleCaseText, u"fall.txt"_s));
    const QList<QByteArray> traces{"Zoe Vergessenwerden", "ZX-97531", "Geheiminkasso Quandt",
                                   "77 M 9988/26"};
    auto filesHolding = [&](const QByteArray &trace) {
        QStringList holding;
        // SQLite may keep content in companion files beside the database. Which of them exist
        // depends on the journal mode and on whether the database is open, so all four names are
        // tried.
        for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s, u"-journal"_s})
            if (readBytes(m_path + suffix).contains(trace))
                holding << m_path + suffix;
        return holding;
    };
    // This also shows that the file holds text in the same bytes as the search term; in another
    // encoding the searches below would find nothing and pass for no good reason.
    QVERIFY(!filesHolding(traces[0]).isEmpty()); // else the test shows nothing

    // In SQLite a plain DELETE can leave the old content in free pages and in the log. That is why
    // the bytes are searched afterwards and not just the rows.
    STORE_OK(m_store->deleteCase(erasedId));
    for (const QByteArray &trace : traces)
        QVERIFY2(filesHolding(trace).isEmpty(),
                 qPrintable(trace + " in " + filesHolding(trace).join(u", "_s)));
    QVERIFY(std::holds_alternative<StoreError>(m_store->loadCase(erasedId)));
    // Closing can move log content into the main file, so the search is repeated once the store is
    // gone.
    m_store.reset();
    for (const QByteArray &trace : traces)
        QVERIFY2(filesHolding(trace).isEmpty(), trace.constData());
    m_store = openedStore(m_path);
    QVERIFY(m_store);
    const StoredCase kept = STORE_VALUE(m_store->loadCase(keptId));
    QVERIFY(kept.theCase == sampleCase());
    for (const MonthState &state : kept.months)
        QVERIFY(state.booked());
    QSqlQuery rows(m_store->database().connection());
    // The history is checked by the erased id, since its records could remain without containing
    // any of the four traces.
    QVERIFY(rows.exec(u"SELECT COUNT(*) FROM changes WHERE caseid = %1"_s.arg(erasedId)));
    QVERIFY(rows.next());
    QCOMPARE(rows.value(0).toInt(), 0);
}

// Runs the tests with a QCoreApplication and no display, which is enough for Qt's SQL drivers. The
// moc file is included below because the class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_GUILESS_MAIN(TestCaseStore)
#include "tst_casestore.moc"
