/*
 * Keeps cases with their claims, months and bookings in SQLite and sees to it that no later change
 * alters a month already booked. The methods of CaseStore hand their database work to a
 * CaseDatabase transaction, in which a short-lived Store reads and writes; a refusal is thrown as
 * StoreFailure and comes back to the caller as an error. Changes to the header, claims and months
 * follow one order: read the case, check it changed in memory, write, log, then read it again and
 * compare the recomputed splits with the booked lines. Months are booked from the first on and
 * reversed from the last back, since one running state passes through the splits.
 */
#include "casestore.h"

#include "caserows.h"
#include "sqlitesetup.h"

#include "case/casetext.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <map>
#include <tuple>

namespace trevalo {

namespace {

QString periodText(const PeriodKey &period)
{
    return QString::fromStdString(periodName(period));
}

// A case together with the row ids of its parts. claimIds[i] belongs to theCase.claims[i] and
// monthIds[i] to theCase.months[i], so code that adds to, removes from or sorts one of a pair must
// not go on using the other by the same index.
struct LoadedCase {
    Case theCase;
    QString notes;
    std::vector<qint64> claimIds; // by claim index
    std::vector<qint64> monthIds; // by month index
};

// A booking line as the file holds it and as a split gives it, to compare the two.
struct Line {
    qint64 claimId = 0;
    // 0 for a claim's share of the month itself, 1 + the value of LaterPayment's from for an
    // amount paid on; the offset keeps the two kinds apart.
    int origin = 0;
    // Null for a share, which comes from no other period; the file holds NULL there.
    QString fromPeriod;
    // -1 stands for NULL in the file, as for a share.
    int fromLength = -1;
    int status = 0;
    int rankPlace = 0;
    qint64 fromTable = 0, fromPrivileged = 0, keptBack = 0;
    qint64 costs = 0, interest = 0, principal = 0, current = 0, ordinaryArrears = 0;
    qint64 balance = 0;
    // Equality and order both rest on this one tuple. A field added to Line but left out here
    // would not count when a booked month is compared with its new split.
    auto key() const
    {
        return std::tie(claimId, origin, fromPeriod, fromLength, status, rankPlace, fromTable,
                        fromPrivileged, keptBack, costs, interest, principal, current,
                        ordinaryArrears, balance);
    }
    friend bool operator==(const Line &a, const Line &b) { return a.key() == b.key(); }
    friend bool operator<(const Line &a, const Line &b) { return a.key() < b.key(); }
};

// The value of bookinglines.origin for a month's own shares. It is stored in the file, so changing
// it would make existing lines read as something else.
constexpr int ShareOrigin = 0;

// Fills the five booked amounts the same way for shares and for amounts paid on, in whole cents,
// so that the later comparison is exact.
void setBooked(Line &line, const Booking &booked)
{
    line.costs = booked.costs.cents();
    line.interest = booked.interest.cents();
    line.principal = booked.principal.cents();
    line.current = booked.currentMaintenance.cents();
    line.ordinaryArrears = booked.ordinaryArrears.cents();
}

// Flattens a split into the lines that book writes and checkedSplits compares. Claims go from
// their index in the case to their row id, so a booked line still matches after the removal of
// another claim has shifted the indexes.
std::vector<Line> linesOf(const MonthSplit &split, const std::vector<qint64> &claimIds)
{
    std::vector<Line> lines;
    for (const ClaimShare &share : split.shares) {
        Line line;
        // claimIds must come from the same LoadedCase as the split; at() throws on an index beyond
        // it instead of reading past the end.
        line.claimId = claimIds.at(std::size_t(share.claim));
        line.origin = ShareOrigin;
        line.status = int(share.status);
        line.rankPlace = share.rankPlace;
        line.fromTable = share.fromTable.cents();
        line.fromPrivileged = share.fromPrivileged.cents();
        line.keptBack = share.keptBack.cents();
        setBooked(line, share.booked);
        line.balance = share.balance.cents();
        lines.push_back(line);
    }
    for (const LaterPayment &later : split.later) {
        if (later.claim < 0)
            continue; // the debtor's: no claim's line
        Line line;
        line.claimId = claimIds.at(std::size_t(later.claim));
        // A from of value 0 gives origin 1, a from of value 1 gives origin 2, so none falls on
        // ShareOrigin.
        line.origin = 1 + int(later.from);
        line.fromPeriod = isoDay(later.period.first);
        // Status, rank place, kept back and balance stay 0 for an amount paid on; only its source,
        // its amount and what it was booked to are filled.
        line.fromLength = int(later.period.length);
        (later.fromPrivileged ? line.fromPrivileged : line.fromTable) = later.amount.cents();
        setBooked(line, later.booked);
        lines.push_back(line);
    }
    // bookedLines sorts its lists by the same operator, so two vectors with the same lines compare
    // equal whatever order the split or the query gave them in.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The database work behind CaseStore. It caches nothing: each readCase sees what the same
// transaction has written so far. Its methods throw StoreFailure to refuse, so they must be called
// inside inTransaction or resultOf.
class Store
{
public:
    explicit Store(CaseDatabase &db) : m_db(db) {}

    // Builds the case from four queries: header, claims, months and back pays. The ids are
    // collected in the same loops as the claims and months, which keeps the vectors of LoadedCase
    // in step.
    LoadedCase readCase(qint64 caseId)
    {
        LoadedCase loaded;
        QSqlQuery header = m_db.run(
            QStringLiteral("SELECT debtor, staffnumber, persons, payperiod, notes FROM cases "
                           "WHERE id = ?"),
            {caseId});
        // The case may have been deleted since the caller got its id, so a missing row is an
        // ordinary refusal.
        if (!header.next())
            throw StoreFailure{QStringLiteral("Diesen Fall gibt es in der Falldatei nicht mehr.")};
        loaded.theCase.debtor = header.value(0).toString().toStdString();
        loaded.theCase.staffNumber = header.value(1).toString().toStdString();
        loaded.theCase.persons = header.value(2).toInt();
        loaded.theCase.period = PayPeriod(header.value(3).toInt());
        loaded.notes = header.value(4).toString();

        // The order by position makes a claim's index in the vector its position, which the splits
        // and the index given to changeClaim and removeClaim refer to. The id takes column 0, so
        // the claim's own columns start at 1.
        QSqlQuery claims = m_db.run(QStringLiteral("SELECT id, %1 FROM claims WHERE caseid = ? "
                                                   "ORDER BY position")
                                        .arg(columnList(claimColumns())),
                                    {caseId});
        while (claims.next()) {
            loaded.claimIds.push_back(claims.value(0).toLongLong());
            loaded.theCase.claims.push_back(claimFromQuery(claims, 1));
        }
        // ISO days sort as text in the order of the calendar, so the index order is the order of
        // time. book and reverseMonth rely on this when they look at the months before or after an
        // index.
        QSqlQuery months = m_db.run(QStringLiteral("SELECT id, %1 FROM months WHERE caseid = ? "
                                                   "ORDER BY periodfirst, periodlength")
                                        .arg(columnList(monthColumns())),
                                    {caseId});
        // Back pays arrive by month id, months by period. A month entered late has a high id but
        // an early index, so the id has to be looked up.
        std::map<qint64, std::size_t> monthIndex;
        while (months.next()) {
            monthIndex[months.value(0).toLongLong()] = loaded.monthIds.size();
            loaded.monthIds.push_back(months.value(0).toLongLong());
            loaded.theCase.months.push_back(monthFromQuery(months, 1));
        }
        // One query fetches the back pays of all the case's months; the join limits them to this
        // case, and the order by position gives them back as insertBackPays stored them.
        QSqlQuery backPays =
            m_db.run(QStringLiteral("SELECT p.monthid, p.periodfirst, p.periodlength, p.amount "
                                    "FROM backpays p JOIN months m ON m.id = p.monthid "
                                    "WHERE m.caseid = ? ORDER BY p.monthid, p.position"),
                     {caseId});
        while (backPays.next()) {
            BackPay pay;
            pay.period.first = dayFromIso(backPays.value(1).toString()).value_or(CalendarDate{});
            pay.period.length = PayPeriod(backPays.value(2).toInt());
            pay.amount = Money::fromCents(backPays.value(3).toLongLong());
            loaded.theCase.months[monthIndex.at(backPays.value(0).toLongLong())].backPays.push_back(
                pay);
        }
        return loaded;
    }

    // The bookings that stand (not reversed), by month id.
    std::map<qint64, qint64> liveBookings(qint64 caseId)
    {
        // A reversal is a row of its own whose reverses names the booking it undoes. A booking
        // stands if it is no reversal and no row names it: with booking 5, reversal 6 of 5 and a
        // new booking 7 of the same month, only 7 is found.
        QSqlQuery query =
            m_db.run(QStringLiteral("SELECT b.monthid, b.id FROM bookings b WHERE b.caseid = ? AND "
                                    "b.reverses IS NULL AND NOT EXISTS "
                                    "(SELECT 1 FROM bookings r WHERE r.reverses = b.id)"),
                     {caseId});
        // One entry for each month is enough, since book refuses a month that has a standing
        // booking.
        std::map<qint64, qint64> live;
        while (query.next())
            live[query.value(0).toLongLong()] = query.value(1).toLongLong();
        return live;
    }

    // The lines by booking id, those of reversed bookings too: loadCase shows them, while
    // checkedSplits picks out the standing ones by id. Reversals are left out because they have no
    // lines of their own.
    std::map<qint64, std::vector<Line>> bookedLines(qint64 caseId)
    {
        QSqlQuery query = m_db.run(
            QStringLiteral(
                "SELECT l.bookingid, l.claimid, l.origin, l.fromperiod, l.fromlength, l.status, "
                "l.rankplace, l.fromtable, l.fromprivileged, l.keptback, l.bookedcosts, "
                "l.bookedinterest, l.bookedprincipal, l.bookedcurrent, l.bookedordinaryarrears, "
                "l.balance FROM bookinglines l JOIN bookings b ON b.id = l.bookingid "
                "WHERE b.caseid = ? AND b.reverses IS NULL"),
            {caseId});
        std::map<qint64, std::vector<Line>> lines;
        while (query.next()) {
            Line line;
            // Column 0 is the booking id, read at the end of the loop. Each call of next() moves
            // one column on, so the statements below must keep the order of the SELECT list.
            int column = 1;
            auto next = [&] { return query.value(column++); };
            line.claimId = next().toLongLong();
            line.origin = next().toInt();
            // NULL becomes the null text, and below it the length -1, which are the defaults of
            // Line. A stored share therefore equals the one linesOf computes.
            const QVariant fromPeriod = next();
            line.fromPeriod = fromPeriod.isNull() ? QString() : fromPeriod.toString();
            const QVariant fromLength = next();
            line.fromLength = fromLength.isNull() ? -1 : fromLength.toInt();
            line.status = next().toInt();
            line.rankPlace = next().toInt();
            // The nine amounts in the order of the SELECT list, from fromtable to balance.
            // Swapping two here would mix up columns without any error from the query.
            for (qint64 *field : {&line.fromTable, &line.fromPrivileged, &line.keptBack,
                                  &line.costs, &line.interest, &line.principal, &line.current,
                                  &line.ordinaryArrears, &line.balance})
                *field = next().toLongLong();
            lines[query.value(0).toLongLong()].push_back(line);
        }
        for (auto &[booking, list] : lines)
            std::sort(list.begin(), list.end());
        return lines;
    }

    // The splits of months 0 .. upTo, each booked one checked against its booking: a change of
    // the claims or the months that would alter a booked month is refused.
    std::vector<MonthSplit> checkedSplits(qint64 caseId, const LoadedCase &loaded, std::size_t upTo)
    {
        // Read once before the loop. Months without a standing booking are still split, because
        // the state they leave is what the next month starts from.
        const auto live = liveBookings(caseId);
        // Without a standing booking there is nothing to compare, so the query for the lines is
        // spared.
        const auto lines =
            live.empty() ? std::map<qint64, std::vector<Line>>{} : bookedLines(caseId);
        // The one state goes through the splits of all months in turn. The loop therefore starts
        // at the first month even if the caller wants only the last.
        CaseState state = initialState(loaded.theCase);
        std::vector<MonthSplit> splits;
        for (std::size_t month = 0; month <= upTo && month < loaded.theCase.months.size();
             ++month) {
            splits.push_back(splitMonth(loaded.theCase, month, state));
            // monthIds gives the row id for the month's index; the standing booking is found by
            // that id.
            const auto booking = live.find(loaded.monthIds[month]);
            if (booking == live.end())
                continue;
            // A booking whose split had no lines has no entry in the map. It is compared with an
            // empty list, so it still passes as long as the split stays empty.
            const auto stored = lines.find(booking->second);
            const std::vector<Line> none;
            // The whole lists are compared, so a line more, a line less or one cent moved between
            // interest and principal is enough to refuse.
            if (linesOf(splits.back(), loaded.claimIds) !=
                (stored == lines.end() ? none : stored->second))
                throw StoreFailure{
                    QStringLiteral("Der gebuchte Monat %1 käme so anders heraus, als er gebucht "
                                   "ist. Stornieren Sie ihn (und die Monate danach) zuerst.")
                        .arg(periodText(loaded.theCase.months[month].period))};
        }
        return splits;
    }

    // To be called after the writes of a change: it reads the case anew and so judges what now
    // stands in the database. Since it throws when the rows are already written, it must run in
    // the same transaction as they do.
    void checkBookedMonths(qint64 caseId)
    {
        const LoadedCase loaded = readCase(caseId);
        // With no months, size() - 1 would wrap round to the largest std::size_t.
        if (!loaded.theCase.months.empty())
            checkedSplits(caseId, loaded, loaded.theCase.months.size() - 1);
    }

    // The case as a whole must read back from its text: the reader's checks are the case's.
    static void checkCase(const Case &theCase)
    {
        if (std::optional<QString> problem = caseProblem(theCase))
            throw StoreFailure{*std::move(problem)};
    }

    // exceptCase is the case that may keep its own number when its header is changed. A new case
    // has no row yet and passes 0.
    void checkStaffNumberFree(const std::string &staffNumber, qint64 exceptCase)
    {
        QSqlQuery query = m_db.run(
            QStringLiteral("SELECT id, debtor FROM cases WHERE staffnumber = ? AND id <> ?"),
            {QString::fromStdString(staffNumber), exceptCase});
        // The other case's debtor is named in the message, so the user can tell which case holds
        // the number.
        if (query.next())
            throw StoreFailure{
                QStringLiteral("Die Personalnummer %1 hat schon einen Fall (%2).")
                    .arg(QString::fromStdString(staffNumber), query.value(1).toString())};
    }

    // Writes the entry in the case's history and moves the stamps of the case row along.
    // changeCase leaves those stamps out of its own UPDATE and counts on this call.
    void record(qint64 caseId, const QString &what)
    {
        // Taken once, so that the history entry and the case row carry the same time.
        const QString now = m_db.now();
        m_db.run(QStringLiteral("INSERT INTO changes (caseid, changedat, changedby, what) "
                                "VALUES (?, ?, ?, ?)"),
                 {caseId, now, m_db.user(), textOf(what)});
        m_db.run(QStringLiteral("UPDATE cases SET changedat = ?, changedby = ? WHERE id = ?"),
                 {now, m_db.user(), caseId});
    }

    // Checks first, then writes the case row, whose id the claims and months need. The months go
    // in unbooked; importCaseText books them afterwards.
    qint64 insertCase(const Case &theCase, const QString &notes)
    {
        checkCase(theCase);
        checkStaffNumberFree(theCase.staffNumber, 0);
        // A new case bears the same time as created and as changed; the call of record below then
        // stamps the change once more.
        const QString now = m_db.now();
        const qint64 caseId = m_db.insert(
            QStringLiteral("INSERT INTO cases (debtor, staffnumber, persons, payperiod, notes, "
                           "createdat, createdby, changedat, changedby) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {textOf(theCase.debtor), textOf(theCase.staffNumber), theCase.persons,
             int(theCase.period), textOf(notes), now, m_db.user(), now, m_db.user()});
        // The index becomes the position, so positions run from 0 without a gap. addClaim and
        // removeClaim keep it so.
        for (std::size_t index = 0; index < theCase.claims.size(); ++index)
            insertClaim(caseId, int(index), theCase.claims[index]);
        for (const CaseMonth &month : theCase.months)
            insertMonth(caseId, month);
        record(caseId, QStringLiteral("Fall angelegt"));
        return caseId;
    }

    void insertClaim(qint64 caseId, int position, const Claim &claim)
    {
        // The order of the values is that of the columns in the statement: keys, the claim's own
        // columns, then the stamps. The placeholders are counted from the values, so a column
        // added to claimColumns and claimValues needs no change here.
        QVariantList values{caseId, position};
        // Appending one list to another adds its elements, not the list as a single value.
        values << claimValues(claim) << m_db.now() << m_db.user();
        m_db.insert(QStringLiteral("INSERT INTO claims (caseid, position, %1, changedat, "
                                   "changedby) VALUES (%2)")
                        .arg(columnList(claimColumns()), placeholders(values.size())),
                    values);
    }

    void insertMonth(qint64 caseId, const CaseMonth &month)
    {
        QVariantList values{caseId};
        values << monthValues(month) << m_db.now() << m_db.user();
        // The back pays refer to the month by this id, so the month row has to come first.
        const qint64 monthId = m_db.insert(
            QStringLiteral("INSERT INTO months (caseid, %1, changedat, changedby) VALUES (%2)")
                .arg(columnList(monthColumns()), placeholders(values.size())),
            values);
        insertBackPays(monthId, month);
    }

    // Stores the back pays with their index as position. It only adds rows, so for a month that
    // already has some, putMonth deletes those beforehand.
    void insertBackPays(qint64 monthId, const CaseMonth &month)
    {
        for (std::size_t index = 0; index < month.backPays.size(); ++index) {
            const BackPay &pay = month.backPays[index];
            m_db.insert(QStringLiteral("INSERT INTO backpays (monthid, position, periodfirst, "
                                       "periodlength, amount) VALUES (?, ?, ?, ?, ?)"),
                        {monthId, int(index), isoDay(pay.period.first), int(pay.period.length),
                         qlonglong(pay.amount.cents())});
        }
    }

    // The index of the month with exactly this period, first day and length as PeriodKey compares
    // them. It fits both months and monthIds. A missing month throws, so callers use the result
    // without a check.
    std::size_t monthIndexOf(const LoadedCase &loaded, const PeriodKey &period)
    {
        const auto &months = loaded.theCase.months;
        const auto found = std::find_if(months.begin(), months.end(),
                                        [&](const CaseMonth &m) { return m.period == period; });
        if (found == months.end())
            throw StoreFailure{
                QStringLiteral("Den Monat %1 gibt es im Fall %2 nicht.")
                    .arg(periodText(period), QString::fromStdString(loaded.theCase.staffNumber))};
        return std::size_t(found - months.begin());
    }

    // What withMonth hands back. index counts in changed, replaced in the case as it was loaded;
    // only replaced may be used with the loaded monthIds.
    struct MonthPut {
        Case changed;
        std::size_t index = 0;               // of the month in changed
        std::optional<std::size_t> replaced; // the month of the same period it replaces
    };

    // The case with month put in, added or in place of the unbooked month of its period, and
    // checked whole. Refused for a booked month and for one before a booked month.
    MonthPut withMonth(const LoadedCase &loaded, const std::map<qint64, qint64> &live,
                       const CaseMonth &month)
    {
        const auto &months = loaded.theCase.months;
        // Only booked months can stand in the way. With January and March booked or stored and
        // March booked, a month for February is refused, while one for April passes.
        for (std::size_t index = 0; index < months.size(); ++index) {
            if (!live.contains(loaded.monthIds[index]))
                continue;
            if (months[index].period == month.period)
                throw StoreFailure{QStringLiteral("Der Monat %1 ist gebucht und bleibt, wie er "
                                                  "ist. Zur Korrektur stornieren Sie die Buchung.")
                                       .arg(periodText(month.period))};
            // An earlier month would change the state with which the booked month's split began.
            if (month.period < months[index].period)
                throw StoreFailure{
                    QStringLiteral("Vor dem gebuchten Monat %1 lässt sich kein Monat eintragen.")
                        .arg(periodText(months[index].period))};
        }
        // Works on a copy; loaded stays as read, so its ids still fit its months.
        MonthPut put{loaded.theCase, 0, std::nullopt};
        const auto same = std::find_if(months.begin(), months.end(), [&](const CaseMonth &m) {
            return m.period == month.period;
        });
        if (same != months.end()) {
            // The ids of loaded still hold for this index, which lets putMonth update the row in
            // place.
            put.replaced = std::size_t(same - months.begin());
            put.changed.months[*put.replaced] = month;
        } else {
            put.changed.months.push_back(month);
            // Brings the added month to its place in time, as readCase would give it back. From
            // here on the indexes of changed may differ from those of loaded.
            std::sort(put.changed.months.begin(), put.changed.months.end(),
                      [](const CaseMonth &a, const CaseMonth &b) { return a.period < b.period; });
        }
        checkCase(put.changed);
        const auto &changed = put.changed.months;
        // Looked up again by period, because sorting may have moved the added month away from the
        // end.
        put.index =
            std::size_t(std::find_if(changed.begin(), changed.end(),
                                     [&](const CaseMonth &m) { return m.period == month.period; }) -
                        changed.begin());
        return put;
    }

    // Writes the month once withMonth has let it pass; changed itself is not written, only this
    // one month. A stored month keeps its row and id, so the reversed bookings that refer to it
    // stay attached.
    void putMonth(qint64 caseId, const CaseMonth &month)
    {
        const LoadedCase loaded = readCase(caseId);
        const MonthPut put = withMonth(loaded, liveBookings(caseId), month);
        if (put.replaced) {
            const qint64 monthId = loaded.monthIds[*put.replaced];
            QVariantList values = monthValues(month);
            // The id comes last, as the placeholder of WHERE follows those of SET.
            values << m_db.now() << m_db.user() << monthId;
            m_db.run(QStringLiteral("UPDATE months SET %1, changedat = ?, changedby = ? "
                                    "WHERE id = ?")
                         .arg(assignments(monthColumns())),
                     values);
            // The back pays are replaced as a whole: the new list may be shorter or in another
            // order, and its positions start at 0 again.
            m_db.run(QStringLiteral("DELETE FROM backpays WHERE monthid = ?"), {monthId});
            insertBackPays(monthId, month);
            record(caseId, QStringLiteral("Monat %1 geändert").arg(periodText(month.period)));
        } else {
            insertMonth(caseId, month);
            record(caseId, QStringLiteral("Monat %1 eingetragen").arg(periodText(month.period)));
        }
    }

    // Splits a month as if it had been put in, without writing anything. It goes through withMonth
    // like putMonth, so a month that could not be entered is refused here with the same message.
    MonthPreview preview(qint64 caseId, const PeriodKey &period,
                         const std::function<CaseMonth(const CaseMonth *)> &enter)
    {
        const LoadedCase loaded = readCase(caseId);
        const auto &months = loaded.theCase.months;
        const auto same = std::find_if(months.begin(), months.end(),
                                       [&](const CaseMonth &m) { return m.period == period; });
        // enter gets the stored month of the period, or nullptr where there is none. The pointer
        // leads into loaded and holds only during the call.
        CaseMonth month = enter(same == months.end() ? nullptr : &*same);
        // The period asked for wins over whatever enter has set, so the preview cannot slip to
        // another month.
        month.period = period;
        MonthPut put = withMonth(loaded, liveBookings(caseId), month);
        MonthSplit split = splitMonthOf(put.changed, put.index);
        return {std::move(put.changed), put.index, std::move(split)};
    }

    // Fixes the split of a month as rows. All refusals come before the first INSERT: the month
    // must exist, must have no standing booking, and the months before it must be booked.
    void book(qint64 caseId, const PeriodKey &period)
    {
        const LoadedCase loaded = readCase(caseId);
        const std::size_t index = monthIndexOf(loaded, period);
        const auto live = liveBookings(caseId);
        const QString staffNumber = QString::fromStdString(loaded.theCase.staffNumber);
        if (live.contains(loaded.monthIds[index]))
            throw StoreFailure{QStringLiteral("Der Monat %1 von Fall %2 ist schon gebucht.")
                                   .arg(periodText(period), staffNumber)};
        // Goes from the earliest month on, so the message names the first gap: with January booked
        // and February and March not, booking March names February.
        for (std::size_t before = 0; before < index; ++before)
            if (!live.contains(loaded.monthIds[before]))
                throw StoreFailure{
                    QStringLiteral("Der Monat %1 von Fall %2 ist noch nicht gebucht; die Monate "
                                   "werden der Reihe nach gebucht.")
                        .arg(periodText(loaded.theCase.months[before].period), staffNumber)};
        // Computes months 0 to index, so the last one is the month to book. On the way the earlier
        // bookings are checked against the case as it is now; the month itself has none yet and is
        // not compared.
        const MonthSplit split = checkedSplits(caseId, loaded, index).back();
        // reverses is not among the columns and stays NULL, which marks the row as a booking and
        // not a reversal.
        const qint64 bookingId = m_db.insert(
            QStringLiteral("INSERT INTO bookings (caseid, monthid, reason, tableindex, persons, "
                           "netincome, paidout, debtorkeeps, debtorreceives, bookedat, bookedby) "
                           "VALUES (?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?)"),
            {caseId, loaded.monthIds[index], split.table, split.persons,
             qlonglong(split.netIncome.cents()), qlonglong(split.paidOut.cents()),
             qlonglong(split.debtorKeeps.cents()), qlonglong(split.debtorReceives().cents()),
             m_db.now(), m_db.user()});
        // The same function gives the lines that checkedSplits compares later, so what is written
        // here matches as long as the case stays unchanged.
        for (const Line &line : linesOf(split, loaded.claimIds)) {
            // Gives a real NULL for a null text, unlike textOf, which gives the empty text.
            // bookedLines turns the NULL back into a null text.
            auto optionalText = [](const QString &text) {
                return text.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
            };
            m_db.run(QStringLiteral(
                         "INSERT INTO bookinglines (bookingid, claimid, origin, fromperiod, "
                         "fromlength, status, rankplace, fromtable, fromprivileged, keptback, "
                         "bookedcosts, bookedinterest, bookedprincipal, bookedcurrent, "
                         "bookedordinaryarrears, balance) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {bookingId, line.claimId, line.origin, optionalText(line.fromPeriod),
                      line.fromLength < 0 ? QVariant(QMetaType::fromType<int>())
                                          : QVariant(line.fromLength),
                      line.status, line.rankPlace, line.fromTable, line.fromPrivileged,
                      line.keptBack, line.costs, line.interest, line.principal, line.current,
                      line.ordinaryArrears, line.balance});
        }
        record(caseId, QStringLiteral("Monat %1 gebucht").arg(periodText(period)));
    }

private:
    // Borrowed, not owned: the database must outlive the Store, which the callers ensure by
    // creating it inside the transaction's work.
    CaseDatabase &m_db;
};

// Runs work in a transaction and returns its value or the error. T must have a default value,
// because value exists before work has run, and callers name T since it cannot be deduced from a
// lambda.
template <typename T>
StoreResult<T> resultOf(CaseDatabase &db, const QString &action, const std::function<T()> &work)
{
    T value{};
    // On an error the value is dropped, even if work had got as far as setting it.
    if (auto error = db.inTransaction(action, [&] { value = work(); }))
        return *error;
    return value;
}

} // namespace

// Tells why a case may not be stored, or nothing if it may. The case is written as text and read
// again, so the rules live in the reader alone, and a stored case can also be exported and read
// back.
std::optional<QString> caseProblem(const Case &theCase)
{
    // Tested first and with its own message, apart from the reader's checks.
    if (theCase.staffNumber.empty())
        return QStringLiteral("Der Fall braucht eine Personalnummer.");
    const auto read = readCaseText(writeCaseText(theCase));
    if (const auto *error = std::get_if<CaseTextError>(&read))
        return QStringLiteral("Der Fall ist so nicht stimmig: %1")
            .arg(QString::fromStdString(error->message));
    return std::nullopt;
}

StoreResult<std::unique_ptr<CaseStore>> CaseStore::open(const QString &path, ChangeSource source)
{
    auto opened = CaseDatabase::open(path, std::move(source));
    if (auto *error = std::get_if<StoreError>(&opened))
        return *error;
    // The variant is moved into std::get so that the unique_ptr comes out as an rvalue; it cannot
    // be copied.
    return std::make_unique<CaseStore>(std::get<std::unique_ptr<CaseDatabase>>(std::move(opened)));
}

CaseStore::CaseStore(std::unique_ptr<CaseDatabase> database) : m_db(std::move(database))
{}

// Lists the cases by debtor, with counts of claims, months and standing bookings. The condition
// for bookings is the one of liveBookings and has to change together with it.
StoreResult<std::vector<CaseSummary>> CaseStore::listCases(const QString &search)
{
    return resultOf<std::vector<CaseSummary>>(*m_db, QStringLiteral("Das Lesen der Fälle"), [&] {
        QSqlQuery query = m_db->run(QStringLiteral(
            "SELECT c.id, c.debtor, c.staffnumber, "
            "(SELECT COUNT(*) FROM claims WHERE caseid = c.id), "
            "(SELECT COUNT(*) FROM months WHERE caseid = c.id), "
            "(SELECT COUNT(*) FROM bookings b WHERE b.caseid = c.id AND b.reverses IS NULL "
            "AND NOT EXISTS (SELECT 1 FROM bookings r WHERE r.reverses = b.id)) "
            "FROM cases c ORDER BY c.debtor, c.staffnumber"));
        std::vector<CaseSummary> cases;
        // A search of blanks alone counts as none and gives all cases. Otherwise a part is enough:
        // "47" finds the staff number 1470.
        const QString wanted = search.trimmed();
        while (query.next()) {
            CaseSummary summary{query.value(0).toLongLong(), query.value(1).toString(),
                                query.value(2).toString(),   query.value(3).toInt(),
                                query.value(4).toInt(),      query.value(5).toInt()};
            // Compared here, not by LIKE: SQLite folds the case of ASCII letters only.
            if (wanted.isEmpty() || summary.debtor.contains(wanted, Qt::CaseInsensitive) ||
                summary.staffNumber.contains(wanted, Qt::CaseInsensitive))
                cases.push_back(summary);
        }
        return cases;
    });
}

// Gathers all there is to show of a case: its data, the bookings of each month with their lines,
// and the history. Row ids are turned into indexes of claims and months along the way.
StoreResult<StoredCase> CaseStore::loadCase(qint64 caseId)
{
    return resultOf<StoredCase>(*m_db, QStringLiteral("Das Laden des Falls"), [&] {
        Store store(*m_db);
        LoadedCase loaded = store.readCase(caseId);
        // Only theCase is moved out of loaded; its id vectors are still needed below.
        StoredCase stored{caseId, std::move(loaded.theCase), loaded.notes, {}, {}};
        // One MonthState for each month, at the same index as in the case, also for months that
        // were never booked.
        stored.months.resize(loaded.monthIds.size());
        std::map<qint64, std::size_t> monthIndex;
        for (std::size_t index = 0; index < loaded.monthIds.size(); ++index)
            monthIndex[loaded.monthIds[index]] = index;
        // The order by id is needed below: the last row of a month decides whether it counts as
        // booked.
        QSqlQuery bookings =
            m_db->run(QStringLiteral("SELECT id, monthid, reverses, reason, bookedat, bookedby, "
                                     "debtorreceives FROM bookings WHERE caseid = ? ORDER BY id"),
                      {caseId});
        while (bookings.next()) {
            BookingRecord booking;
            booking.id = bookings.value(0).toLongLong();
            if (!bookings.value(2).isNull())
                booking.reversalOf = bookings.value(2).toLongLong();
            booking.reason = bookings.value(3).toString();
            booking.bookedAt = bookings.value(4).toString();
            booking.bookedBy = bookings.value(5).toString();
            booking.debtorReceives = Money::fromCents(bookings.value(6).toLongLong());
            MonthState &month = stored.months[monthIndex.at(bookings.value(1).toLongLong())];
            // Each row overrides the one before: booking 5 sets 5, its reversal 6 clears it, a new
            // booking 7 sets 7.
            month.liveBooking = booking.reversalOf ? std::nullopt : std::optional(booking.id);
            month.bookings.push_back(booking);
        }
        std::map<qint64, std::size_t> claimIndex;
        for (std::size_t index = 0; index < loaded.claimIds.size(); ++index)
            claimIndex[loaded.claimIds[index]] = index;
        // Keyed by the id of the original booking, since bookedLines leaves out reversals.
        std::map<qint64, std::vector<BookedLine>> linesOfBooking;
        for (const auto &[bookingId, lines] : store.bookedLines(caseId))
            for (const Line &line : lines) {
                BookedLine booked;
                // at() finds the claim because removeClaim refuses one that has lines, even of a
                // reversed booking.
                booked.claim = int(claimIndex.at(line.claimId));
                // A share has no earlier period; paidOnFrom stays empty for it, and the sort below
                // tells the two kinds apart by that.
                if (line.origin != ShareOrigin)
                    booked.paidOnFrom =
                        PeriodKey{dayFromIso(line.fromPeriod).value_or(CalendarDate{}),
                                  PayPeriod(line.fromLength)};
                booked.status = ClaimStatus(line.status);
                booked.rankPlace = line.rankPlace;
                booked.fromTable = Money::fromCents(line.fromTable);
                booked.fromPrivileged = Money::fromCents(line.fromPrivileged);
                booked.keptBack = Money::fromCents(line.keptBack);
                booked.booked = {Money::fromCents(line.costs), Money::fromCents(line.interest),
                                 Money::fromCents(line.principal), Money::fromCents(line.current),
                                 Money::fromCents(line.ordinaryArrears)};
                booked.balance = Money::fromCents(line.balance);
                linesOfBooking[bookingId].push_back(booked);
            }
        for (MonthState &month : stored.months)
            for (BookingRecord &booking : month.bookings) {
                // A reversal shows the lines of the booking it reverses. A booking without lines
                // gets an empty list.
                auto &lines = linesOfBooking[booking.reversalOf.value_or(booking.id)];
                // Copied, not moved: a booking and its reversal take the same list.
                booking.lines = lines;
                // In the order of the split: by rank, the month's shares before amounts paid on.
                std::stable_sort(
                    booking.lines.begin(), booking.lines.end(),
                    [](const BookedLine &a, const BookedLine &b) {
                        // false sorts before true, so a share of rank place 2 still comes before
                        // an amount paid on, whose rank place is stored as 0.
                        return std::tuple(a.paidOnFrom.has_value(), a.rankPlace, a.claim) <
                               std::tuple(b.paidOnFrom.has_value(), b.rankPlace, b.claim);
                    });
            }
        QSqlQuery changes = m_db->run(
            QStringLiteral("SELECT changedat, changedby, what FROM changes WHERE caseid = ? "
                           "ORDER BY id"),
            {caseId});
        while (changes.next())
            stored.changes.push_back({changes.value(0).toString(), changes.value(1).toString(),
                                      changes.value(2).toString()});
        return stored;
    });
}

// The exact number, neither trimmed nor matched in part as in listCases. No such case is an empty
// value, not an error.
StoreResult<std::optional<qint64>> CaseStore::findCase(const QString &staffNumber)
{
    return resultOf<std::optional<qint64>>(*m_db, QStringLiteral("Das Suchen des Falls"), [&] {
        QSqlQuery query =
            m_db->run(QStringLiteral("SELECT id FROM cases WHERE staffnumber = ?"), {staffNumber});
        return query.next() ? std::optional(query.value(0).toLongLong()) : std::nullopt;
    });
}

StoreResult<qint64> CaseStore::addCase(const Case &theCase, const QString &notes)
{
    return resultOf<qint64>(*m_db, QStringLiteral("Das Anlegen des Falls"),
                            [&] { return Store(*m_db).insertCase(theCase, notes); });
}

// Puts the header into the loaded case, so that it is checked together with the claims and months
// it has to fit.
std::optional<StoreError> CaseStore::changeCase(qint64 caseId, const CaseHeader &header)
{
    return m_db->inTransaction(QStringLiteral("Das Ändern des Falls"), [&] {
        Store store(*m_db);
        LoadedCase loaded = store.readCase(caseId);
        loaded.theCase.debtor = header.debtor;
        loaded.theCase.staffNumber = header.staffNumber;
        loaded.theCase.persons = header.persons;
        loaded.theCase.period = header.period;
        Store::checkCase(loaded.theCase);
        // Its own id is left out of the search, or a case that keeps its number would be refused
        // because of itself.
        store.checkStaffNumberFree(header.staffNumber, caseId);
        m_db->run(QStringLiteral("UPDATE cases SET debtor = ?, staffnumber = ?, persons = ?, "
                                 "payperiod = ?, notes = ? WHERE id = ?"),
                  {textOf(header.debtor), textOf(header.staffNumber), header.persons,
                   int(header.period), textOf(header.notes), caseId});
        store.record(caseId, QStringLiteral("Falldaten geändert"));
        // A new number of persons, for one, may lead to another split of a booked month; the
        // change is then refused.
        store.checkBookedMonths(caseId);
    });
}

StoreResult<int> CaseStore::addClaim(qint64 caseId, const Claim &claim)
{
    return resultOf<int>(*m_db, QStringLiteral("Das Anlegen der Forderung"), [&] {
        Store store(*m_db);
        LoadedCase loaded = store.readCase(caseId);
        loaded.theCase.claims.push_back(claim);
        Store::checkCase(loaded.theCase);
        // claimIds has not grown with the claim added above, so its size is the old count and thus
        // the next free position: with claims 0 and 1 the new one gets 2.
        const int index = int(loaded.claimIds.size());
        store.insertClaim(caseId, index, claim);
        store.record(caseId, QStringLiteral("Forderung %1 angelegt").arg(claim.number));
        // The new claim takes part in the recomputed splits of booked months too. If it would get
        // a line in one of them, it is refused.
        store.checkBookedMonths(caseId);
        return index;
    });
}

std::optional<StoreError> CaseStore::changeClaim(qint64 caseId, int index, const Claim &claim)
{
    return m_db->inTransaction(QStringLiteral("Das Ändern der Forderung"), [&] {
        Store store(*m_db);
        LoadedCase loaded = store.readCase(caseId);
        // The test for negative values comes first, as the cast would turn -1 into a huge index.
        if (index < 0 || std::size_t(index) >= loaded.claimIds.size())
            throw StoreFailure{QStringLiteral("Diese Forderung gibt es im Fall nicht.")};
        loaded.theCase.claims[std::size_t(index)] = claim;
        Store::checkCase(loaded.theCase);
        QVariantList values = claimValues(claim);
        // The id goes last for the WHERE. The position is not among the columns, so the claim
        // keeps its place.
        values << m_db->now() << m_db->user() << loaded.claimIds[std::size_t(index)];
        m_db->run(QStringLiteral("UPDATE claims SET %1, changedat = ?, changedby = ? "
                                 "WHERE id = ?")
                      .arg(assignments(claimColumns())),
                  values);
        store.record(caseId, QStringLiteral("Forderung %1 geändert").arg(claim.number));
        store.checkBookedMonths(caseId);
    });
}

std::optional<StoreError> CaseStore::removeClaim(qint64 caseId, int index)
{
    return m_db->inTransaction(QStringLiteral("Das Entfernen der Forderung"), [&] {
        Store store(*m_db);
        LoadedCase loaded = store.readCase(caseId);
        if (index < 0 || std::size_t(index) >= loaded.claimIds.size())
            throw StoreFailure{QStringLiteral("Diese Forderung gibt es im Fall nicht.")};
        const qint64 claimId = loaded.claimIds[std::size_t(index)];
        // Kept before the claim is erased, for the messages below.
        const int number = loaded.theCase.claims[std::size_t(index)].number;
        // Lines of reversed bookings count as well, since loadCase still shows them and needs
        // their claim.
        if (m_db->run(QStringLiteral("SELECT 1 FROM bookinglines WHERE claimid = ?"), {claimId})
                .next())
            throw StoreFailure{
                QStringLiteral("Die Forderung %1 hat gebuchte Beträge und bleibt im Fall.")
                    .arg(number)};
        loaded.theCase.claims.erase(loaded.theCase.claims.begin() + index);
        Store::checkCase(loaded.theCase);
        m_db->run(QStringLiteral("DELETE FROM claims WHERE id = ?"), {claimId});
        // Closes the gap so that positions stay equal to indexes: with claims at 0 to 3 and 1
        // removed, 2 and 3 become 1 and 2. Otherwise the next addClaim, which takes the count as
        // position, would give out 3 a second time.
        m_db->run(QStringLiteral("UPDATE claims SET position = position - 1 "
                                 "WHERE caseid = ? AND position > ?"),
                  {caseId, index});
        store.record(caseId, QStringLiteral("Forderung %1 entfernt").arg(number));
        store.checkBookedMonths(caseId);
    });
}

std::optional<StoreError> CaseStore::putMonth(qint64 caseId, const CaseMonth &month)
{
    return m_db->inTransaction(QStringLiteral("Das Eintragen des Monats"), [&] {
        Store store(*m_db);
        store.putMonth(caseId, month);
        store.checkBookedMonths(caseId);
    });
}

std::optional<StoreError> CaseStore::removeMonth(qint64 caseId, const PeriodKey &period)
{
    return m_db->inTransaction(QStringLiteral("Das Entfernen des Monats"), [&] {
        Store store(*m_db);
        const LoadedCase loaded = store.readCase(caseId);
        const qint64 monthId = loaded.monthIds[store.monthIndexOf(loaded, period)];
        // Any booking holds the month, also a reversed one, so a month that was ever booked stays
        // in the case.
        if (m_db->run(QStringLiteral("SELECT 1 FROM bookings WHERE monthid = ?"), {monthId}).next())
            throw StoreFailure{QStringLiteral("Der Monat %1 hat Buchungen; sie bleiben mit ihm "
                                              "im Fall.")
                                   .arg(periodText(period))};
        m_db->run(QStringLiteral("DELETE FROM months WHERE id = ?"), {monthId});
        store.record(caseId, QStringLiteral("Monat %1 entfernt").arg(periodText(period)));
        store.checkBookedMonths(caseId);
    });
}

// Splits a month from the stored data without writing or comparing it with a booking, so it works
// for booked and unbooked months alike.
StoreResult<MonthSplit> CaseStore::computeMonth(qint64 caseId, const PeriodKey &period)
{
    return resultOf<MonthSplit>(*m_db, QStringLiteral("Das Rechnen des Monats"), [&] {
        Store store(*m_db);
        const LoadedCase loaded = store.readCase(caseId);
        return splitMonthOf(loaded.theCase, store.monthIndexOf(loaded, period));
    });
}

StoreResult<MonthPreview> CaseStore::previewMonth(qint64 caseId, const CaseMonth &month)
{
    // The month is complete already, so what is stored for the period is ignored.
    return previewMonth(caseId, month.period, [&](const CaseMonth *) { return month; });
}

StoreResult<MonthPreview>
CaseStore::previewMonth(qint64 caseId, const PeriodKey &period,
                        const std::function<CaseMonth(const CaseMonth *stored)> &enter)
{
    return resultOf<MonthPreview>(*m_db, QStringLiteral("Das Rechnen des Monats"),
                                  [&] { return Store(*m_db).preview(caseId, period, enter); });
}

std::optional<StoreError> CaseStore::bookMonth(qint64 caseId, const PeriodKey &period)
{
    return m_db->inTransaction(QStringLiteral("Das Buchen"),
                               [&] { Store(*m_db).book(caseId, period); });
}

// Undoes a booking by adding a row and deleting none, so the history stays whole. Afterwards the
// month has no standing booking and can be changed and booked again.
std::optional<StoreError> CaseStore::reverseMonth(qint64 caseId, const PeriodKey &period,
                                                  const QString &reason)
{
    return m_db->inTransaction(QStringLiteral("Das Stornieren"), [&] {
        if (reason.trimmed().isEmpty())
            throw StoreFailure{QStringLiteral("Eine Stornierung braucht ihren Grund.")};
        Store store(*m_db);
        const LoadedCase loaded = store.readCase(caseId);
        const std::size_t index = store.monthIndexOf(loaded, period);
        const auto live = store.liveBookings(caseId);
        const auto booking = live.find(loaded.monthIds[index]);
        if (booking == live.end())
            throw StoreFailure{
                QStringLiteral("Der Monat %1 ist nicht gebucht.").arg(periodText(period))};
        // The reverse of the order in book: with January to March booked, March goes first, then
        // February, then January. Otherwise a later booking would rest on a month that no longer
        // stands.
        for (std::size_t later = index + 1; later < loaded.monthIds.size(); ++later)
            if (live.contains(loaded.monthIds[later]))
                throw StoreFailure{
                    QStringLiteral("Nach dem Monat %1 ist der Monat %2 gebucht; stornieren Sie "
                                   "zuerst ihn.")
                        .arg(periodText(period), periodText(loaded.theCase.months[later].period))};
        // Copies the figures from the booking itself and puts its id into reverses. The values
        // follow the placeholders in the text: reason, time, user, and last the id. No lines are
        // written; loadCase takes those of the original.
        m_db->run(
            QStringLiteral(
                "INSERT INTO bookings (caseid, monthid, reverses, reason, tableindex, persons, "
                "netincome, paidout, debtorkeeps, debtorreceives, bookedat, bookedby) "
                "SELECT caseid, monthid, id, ?, tableindex, persons, netincome, paidout, "
                "debtorkeeps, debtorreceives, ?, ? FROM bookings WHERE id = ?"),
            {textOf(reason.trimmed()), m_db->now(), m_db->user(), booking->second});
        store.record(caseId, QStringLiteral("Buchung des Monats %1 storniert: %2")
                                 .arg(periodText(period), reason.trimmed()));
    });
}

std::optional<StoreError> CaseStore::deleteCase(qint64 caseId)
{
    if (auto error = m_db->inTransaction(QStringLiteral("Das Löschen des Falls"), [&] {
            // A DELETE that meets no row is no error in SQL, so a case already gone has to be
            // noticed here.
            if (!m_db->run(QStringLiteral("SELECT 1 FROM cases WHERE id = ?"), {caseId}).next())
                throw StoreFailure{
                    QStringLiteral("Diesen Fall gibt es in der Falldatei nicht mehr.")};
            m_db->run(QStringLiteral("DELETE FROM cases WHERE id = ?"), {caseId});
        }))
        return error;
    // Runs only once the transaction has ended without an error. An error from here therefore does
    // not mean that the case is still there.
    return wipeFreedContent(m_db->connection());
}

// Reads a case from its text, stores it and books its months, all in one transaction. A text that
// cannot be read is refused before the database is touched, with the file's name in the message.
StoreResult<qint64> CaseStore::importCaseText(const QByteArray &text, const QString &fileName)
{
    auto read = readCaseText(std::string_view(text.constData(), std::size_t(text.size())));
    if (const auto *error = std::get_if<CaseTextError>(&read))
        return StoreError{
            QString::fromStdString(describeCaseTextError(fileName.toStdString(), *error))};
    // Refers into read, which lives until the transaction is done.
    const Case &theCase = std::get<Case>(read);
    return resultOf<qint64>(*m_db, QStringLiteral("Das Einlesen des Falls"), [&] {
        Store store(*m_db);
        const qint64 caseId = store.insertCase(theCase, {});
        // The months have to come in the order of time, as book refuses one with an unbooked month
        // before it. Each call reads the case anew and splits from the first month on: 12 months
        // take 1 + 2 + ... + 12 = 78 splits.
        for (const CaseMonth &month : theCase.months)
            store.book(caseId, month.period);
        return caseId;
    });
}

// Only the case itself goes into the text; notes, bookings and history stay behind. importCaseText
// therefore books the months anew.
StoreResult<std::string> CaseStore::exportCaseText(qint64 caseId)
{
    return resultOf<std::string>(*m_db, QStringLiteral("Das Ausgeben des Falls"), [&] {
        return writeCaseText(Store(*m_db).readCase(caseId).theCase);
    });
}

// Enters and books the months of many cases in one transaction; the first refusal ends the run for
// all entries. Several months of one case must come in the order of time.
std::optional<StoreError> CaseStore::bookAll(const std::vector<PayrollEntry> &entries)
{
    return m_db->inTransaction(QStringLiteral("Das Buchen der Abrechnung"), [&] {
        Store store(*m_db);
        for (const PayrollEntry &entry : entries) {
            // Replaces an unbooked month of the same period and refuses a booked one. No
            // checkBookedMonths is needed after it, as book compares the earlier bookings itself.
            store.putMonth(entry.caseId, entry.month);
            store.book(entry.caseId, entry.month.period);
        }
    });
}

} // namespace trevalo
