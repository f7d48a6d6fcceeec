/*
 * Keeps garnishment cases in a map in memory and lets an edit through only where it leaves the
 * booked months as they were. Edits to a stored case's data run through change: a copy is altered,
 * checked by caseProblem, compared by bookedMonthChanged and only then put in the old one's place.
 * book and reverse touch just the booked flags and the history. The flags stand beside data.months
 * by index, so adding or dropping a month must do the same to both lists. Booking stores no
 * figures; splitCase computes them again when they are needed. A refusal is a German sentence, an
 * empty one means done.
 */
#include "ui/workspace/workspacestore.h"

#include <algorithm>

namespace trevalo {

namespace {

// The parts are compared one by one and not as a sum: 10 € moved from interest to principal leaves
// the total alone but is another booking.
bool sameBooking(const Booking &a, const Booking &b)
{
    return a.costs == b.costs && a.interest == b.interest && a.principal == b.principal &&
           a.currentMaintenance == b.currentMaintenance && a.ordinaryArrears == b.ordinaryArrears;
}

// What a booked month paid to whom and what it left owing.
bool sameOutcome(const MonthSplit &a, const MonthSplit &b)
{
    // The sizes are compared before the loops, which index b by a's positions and would otherwise
    // run past its end. The shares must also stand in the same order to count as equal.
    if (a.netIncome != b.netIncome || a.debtorKeeps != b.debtorKeeps || a.backPay != b.backPay ||
        a.shares.size() != b.shares.size() || a.later.size() != b.later.size())
        return false;
    for (std::size_t i = 0; i < a.shares.size(); ++i) {
        const ClaimShare &x = a.shares[i];
        const ClaimShare &y = b.shares[i];
        if (x.claim != y.claim || x.status != y.status || x.share() != y.share() ||
            x.keptBack != y.keptBack || x.balance != y.balance || !sameBooking(x.booked, y.booked))
            return false;
    }
    for (std::size_t i = 0; i < a.later.size(); ++i)
        if (a.later[i].claim != b.later[i].claim || a.later[i].amount != b.later[i].amount ||
            !sameBooking(a.later[i].booked, b.later[i].booked))
            return false;
    return true;
}

std::optional<std::size_t> monthIndex(const Case &theCase, const PeriodKey &period)
{
    for (std::size_t i = 0; i < theCase.months.size(); ++i)
        if (theCase.months[i].period == period)
            return i;
    return std::nullopt;
}

QString monthName(const PeriodKey &period)
{
    return QString::fromStdString(periodName(period));
}

const QString NoSuchCase = QStringLiteral("Den Fall gibt es nicht mehr.");

// A claim without its number (0) gets the next after those of the case: the number only names it.
void numberClaims(std::vector<Claim> &claims)
{
    // Starts from the highest number in use, so gaps are not filled and given numbers stay: 0, 3,
    // 0 becomes 4, 3, 5.
    int last = 0;
    for (const Claim &claim : claims)
        last = std::max(last, claim.number);
    for (Claim &claim : claims)
        if (claim.number == 0)
            claim.number = ++last;
}

} // namespace

bool WorkspaceCase::isBooked(const PeriodKey &period) const
{
    // A period the case does not hold and a month without a flag both count as not booked.
    const std::optional<std::size_t> index = monthIndex(data, period);
    return index && *index < booked.size() && booked[*index];
}

bool WorkspaceCase::anyBooked() const
{
    return std::find(booked.begin(), booked.end(), true) != booked.end();
}

std::optional<PeriodKey> bookedMonthChanged(const WorkspaceCase &before, const Case &after)
{
    // With nothing booked there is nothing to protect, and splitting the whole case twice is
    // spared.
    if (!before.anyBooked())
        return std::nullopt;
    // Comparing the months' entries alone would not do: a new claim that ranks ahead of the others
    // can leave an entry untouched and still take their share. So both versions are split and the
    // outcomes compared.
    const std::vector<MonthSplit> was = splitCase(before.data);
    const std::vector<MonthSplit> is = splitCase(after);
    for (std::size_t i = 0; i < before.data.months.size(); ++i) {
        if (i >= before.booked.size() || !before.booked[i])
            continue;
        const PeriodKey &period = before.data.months[i].period;
        // Looked up by period, since months added or removed before it shift the index: 2026-07
        // alone stands at 0, and at 1 once 2026-06 is added.
        const std::optional<std::size_t> now = monthIndex(after, period);
        // The month counts as changed when it is gone, when its entry differs, or when the same
        // entry comes to another outcome. The test of now must stay first, as the others read
        // through it.
        if (!now || !(after.months[*now] == before.data.months[i]) ||
            !sameOutcome(was[i], is[*now]))
            return period;
    }
    return std::nullopt;
}

std::optional<QString> caseProblem(const Case &theCase)
{
    // Writing the case out and reading it back puts it through the reader's own checks, so no
    // second set of rules has to be kept in step. The case read back is dropped; only an error
    // counts.
    const std::variant<Case, CaseTextError> read = readCaseText(writeCaseText(theCase));
    if (const CaseTextError *error = std::get_if<CaseTextError>(&read)) {
        const QString message = QString::fromStdString(error->message);
        return error->key.empty()
                   ? message
                   : QStringLiteral("%1: %2").arg(QString::fromStdString(error->key), message);
    }
    return std::nullopt;
}

// qEnvironmentVariable gives an empty text for an unset variable as for one set to nothing, so
// both pass on to the next name.
QString workspaceUserName()
{
    // The login's own variables first; a service started without them still names someone.
    for (const char *name : {"USER", "LOGNAME", "USERNAME"})
        if (QString user = qEnvironmentVariable(name); !user.isEmpty())
            return user;
    return QStringLiteral("unbekannt");
}

std::vector<WorkspaceCaseSummary> MemoryWorkspaceStore::cases(const QString &search) const
{
    std::vector<WorkspaceCaseSummary> found;
    for (const auto &[id, stored] : m_cases) {
        const QString debtor = QString::fromStdString(stored.data.debtor);
        const QString staffNumber = QString::fromStdString(stored.data.staffNumber);
        if (!search.isEmpty() && !debtor.contains(search, Qt::CaseInsensitive) &&
            !staffNumber.contains(search, Qt::CaseInsensitive))
            continue;
        found.push_back({id, debtor, staffNumber, static_cast<int>(stored.data.claims.size()),
                         static_cast<int>(stored.data.months.size())});
    }
    // The map hands the cases over by id, and the stable sort keeps that order among debtors whose
    // names compare equal. The names are compared by the rules of the user's locale, not by code
    // point.
    std::stable_sort(found.begin(), found.end(),
                     [](const WorkspaceCaseSummary &a, const WorkspaceCaseSummary &b) {
                         return QString::localeAwareCompare(a.debtor, b.debtor) < 0;
                     });
    return found;
}

std::optional<WorkspaceCase> MemoryWorkspaceStore::load(CaseId id) const
{
    const auto found = m_cases.find(id);
    if (found == m_cases.end())
        return std::nullopt;
    // The caller gets a copy; altering it changes nothing here until it is given to one of the
    // save methods.
    return found->second;
}

std::optional<QString> MemoryWorkspaceStore::staffNumberTaken(const Case &theCase,
                                                              CaseId except) const
{
    // An empty staff number is no number, so several cases may be without one.
    if (theCase.staffNumber.empty())
        return std::nullopt;
    // except leaves out the case being edited, which may keep its own number.
    for (const auto &[id, stored] : m_cases)
        if (id != except && stored.data.staffNumber == theCase.staffNumber)
            return QStringLiteral("Die Personalnummer %1 hat schon der Fall %2.")
                .arg(QString::fromStdString(theCase.staffNumber),
                     QString::fromStdString(stored.data.debtor));
    return std::nullopt;
}

std::variant<CaseId, QString> MemoryWorkspaceStore::addCase(const Case &given)
{
    // The claims are numbered before the check, so that caseProblem sees them as they will be
    // stored.
    Case theCase = given;
    numberClaims(theCase.claims);
    if (const std::optional<QString> problem = caseProblem(theCase))
        return *problem;
    // Ids start at 1, so 0 leaves no case out of the search.
    if (const std::optional<QString> taken = staffNumberTaken(theCase, 0))
        return *taken;
    WorkspaceCase stored;
    // Taken only after both checks, so a refused case uses up no id. The counter only goes up: the
    // id of a deleted case is not given again.
    stored.id = m_nextId++;
    stored.data = theCase;
    // One flag per month: book, reverse and removeMonth index booked by the month's place and rely
    // on the equal length.
    stored.booked.assign(theCase.months.size(), false);
    m_cases.emplace(stored.id, stored);
    return stored.id;
}

// apply edits the copy and returns its refusal, or an empty text to go on. It may refuse halfway
// through its edits, since the copy is then dropped.
template <typename Change> WorkspaceResult MemoryWorkspaceStore::change(CaseId id, Change &&apply)
{
    const auto found = m_cases.find(id);
    if (found == m_cases.end())
        return {NoSuchCase};
    WorkspaceCase changed = found->second;
    if (const QString refused = apply(changed); !refused.isEmpty())
        return {refused};
    // Comes before the comparison with the booked months, so that splitCase is given a case the
    // reader accepts.
    if (const std::optional<QString> problem = caseProblem(changed.data))
        return {*problem};
    if (const std::optional<PeriodKey> month = bookedMonthChanged(found->second, changed.data))
        return {QStringLiteral("Die Änderung ändert den gebuchten Monat %1: ihn zuerst stornieren.")
                    .arg(monthName(*month))};
    // The stored case is touched here for the first time; the returns above leave it as it was.
    found->second = std::move(changed);
    return {};
}

WorkspaceResult MemoryWorkspaceStore::saveCaseDetails(CaseId id, const Case &header)
{
    return change(id, [&](WorkspaceCase &stored) {
        if (const std::optional<QString> taken = staffNumberTaken(header, id))
            return *taken;
        // Changed persons can alter what a booked month came to; change finds that afterwards and
        // refuses it.
        stored.data.debtor = header.debtor;
        stored.data.staffNumber = header.staffNumber;
        stored.data.persons = header.persons;
        // The months carry keys that fit the pay period, such as 2026-07 or a week, so it can
        // change only while the case has none.
        if (stored.data.period != header.period && !stored.data.months.empty())
            return QStringLiteral("Der Lohnzeitraum eines Falls mit Monaten bleibt, wie er ist.");
        stored.data.period = header.period;
        return QString();
    });
}

WorkspaceResult MemoryWorkspaceStore::saveClaim(CaseId id, int index, const Claim &claim)
{
    return change(id, [&](WorkspaceCase &stored) {
        std::vector<Claim> &claims = stored.data.claims;
        if (index == -1) {
            claims.push_back(claim);
            numberClaims(claims);
        } else if (index >= 0 && std::size_t(index) < claims.size()) {
            // Replaced where it stands, so the other claims keep the indexes by which shares name
            // them.
            claims[std::size_t(index)] = claim;
        } else {
            return QStringLiteral("Die Forderung gibt es nicht mehr.");
        }
        return QString();
    });
}

WorkspaceResult MemoryWorkspaceStore::removeClaim(CaseId id, int index)
{
    return change(id, [&](WorkspaceCase &stored) {
        std::vector<Claim> &claims = stored.data.claims;
        if (index < 0 || std::size_t(index) >= claims.size())
            return QStringLiteral("Die Forderung gibt es nicht mehr.");
        // A gebuchter Monat names its claims by their place: after a removal the places differ.
        if (stored.anyBooked())
            return QStringLiteral("Eine Forderung eines Falls mit gebuchten Monaten bleibt: "
                                  "erledigte Forderungen zahlen nichts mehr.");
        claims.erase(claims.begin() + index);
        return QString();
    });
}

WorkspaceResult MemoryWorkspaceStore::saveMonth(CaseId id, const CaseMonth &month)
{
    return change(id, [&](WorkspaceCase &stored) {
        std::vector<CaseMonth> &months = stored.data.months;
        if (stored.isBooked(month.period))
            return QStringLiteral("Der Monat %1 ist gebucht: eine Korrektur ist eine Stornierung "
                                  "und eine neue Buchung.")
                .arg(monthName(month.period));
        // Finds the first month not before the given one. This needs the months in ascending
        // order, and inserting at that place keeps them so.
        const auto at = std::lower_bound(
            months.begin(), months.end(), month.period,
            [](const CaseMonth &m, const PeriodKey &period) { return m.period < period; });
        // Taken as a number before the insert, which invalidates at. With 2026-06 and 2026-08
        // held, 2026-07 gets place 1, and its flag goes in at 1 too, so that 2026-08 keeps its
        // own.
        const auto place = static_cast<std::size_t>(at - months.begin());
        if (at != months.end() && at->period == month.period) {
            *at = month;
        } else {
            months.insert(at, month);
            stored.booked.insert(stored.booked.begin() + static_cast<std::ptrdiff_t>(place), false);
        }
        return QString();
    });
}

WorkspaceResult MemoryWorkspaceStore::removeMonth(CaseId id, const PeriodKey &period)
{
    return change(id, [&](WorkspaceCase &stored) {
        const std::optional<std::size_t> index = monthIndex(stored.data, period);
        if (!index)
            return QStringLiteral("Den Monat %1 gibt es nicht mehr.").arg(monthName(period));
        if (stored.booked[*index])
            return QStringLiteral("Der Monat %1 ist gebucht und bleibt.").arg(monthName(period));
        // Month and flag go at the same index; otherwise the flags of the later months would
        // belong to their neighbours.
        stored.data.months.erase(stored.data.months.begin() + static_cast<std::ptrdiff_t>(*index));
        stored.booked.erase(stored.booked.begin() + static_cast<std::ptrdiff_t>(*index));
        return QString();
    });
}

std::variant<MonthSplit, QString> MemoryWorkspaceStore::computeMonth(CaseId id,
                                                                     const PeriodKey &period) const
{
    const auto found = m_cases.find(id);
    if (found == m_cases.end())
        return NoSuchCase;
    const std::optional<std::size_t> index = monthIndex(found->second.data, period);
    if (!index)
        return QStringLiteral("Den Monat %1 gibt es nicht mehr.").arg(monthName(period));
    // Computed afresh at each call and not kept, for a booked month as for an open one.
    return splitMonthOf(found->second.data, *index);
}

WorkspaceResult MemoryWorkspaceStore::book(CaseId id, const PeriodKey &period)
{
    const auto found = m_cases.find(id);
    if (found == m_cases.end())
        return {NoSuchCase};
    // Worked on directly and not through change, as the case's data stays the same.
    WorkspaceCase &stored = found->second;
    const std::optional<std::size_t> index = monthIndex(stored.data, period);
    if (!index)
        return {QStringLiteral("Den Monat %1 gibt es nicht mehr.").arg(monthName(period))};
    if (stored.booked[*index])
        return {QStringLiteral("Der Monat %1 ist schon gebucht.").arg(monthName(period))};
    // Booking goes from the oldest month on, since a month is computed from those before it: with
    // 2026-06 open, 2026-07 is refused and 2026-06 named.
    for (std::size_t i = 0; i < *index; ++i)
        if (!stored.booked[i])
            return {QStringLiteral("Der Monat %1 davor ist noch nicht gebucht.")
                        .arg(monthName(stored.data.months[i].period))};
    stored.booked[*index] = true;
    // The time is kept in UTC, so entries stay comparable across the change to and from summer
    // time.
    stored.history.push_back({MonthEvent::Kind::Booked,
                              period,
                              QDateTime::currentDateTimeUtc(),
                              workspaceUserName(),
                              {}});
    return {};
}

WorkspaceResult MemoryWorkspaceStore::reverse(CaseId id, const PeriodKey &period,
                                              const QString &reason)
{
    const auto found = m_cases.find(id);
    if (found == m_cases.end())
        return {NoSuchCase};
    WorkspaceCase &stored = found->second;
    const std::optional<std::size_t> index = monthIndex(stored.data, period);
    // A month the case does not hold is refused like an unbooked one. The test of index comes
    // first, so a flag is read only for a month that was found.
    if (!index || !stored.booked[*index])
        return {QStringLiteral("Der Monat %1 ist nicht gebucht.").arg(monthName(period))};
    if (reason.trimmed().isEmpty())
        return {QStringLiteral("Eine Stornierung braucht ihren Grund.")};
    // Reversals go from the newest month back: with 2026-06 and 2026-07 booked, reversing 2026-06
    // is refused and 2026-07 named.
    for (std::size_t i = *index + 1; i < stored.booked.size(); ++i)
        if (stored.booked[i])
            return {QStringLiteral("Erst den späteren Monat %1 stornieren: er ist aus diesem "
                                   "gerechnet.")
                        .arg(monthName(stored.data.months[i].period))};
    // From here on saveMonth and removeMonth accept the month again, while its earlier booking
    // stays in the history.
    stored.booked[*index] = false;
    stored.history.push_back({MonthEvent::Kind::Reversed, period, QDateTime::currentDateTimeUtc(),
                              workspaceUserName(), reason.trimmed()});
    return {};
}

WorkspaceResult MemoryWorkspaceStore::deleteCase(CaseId id)
{
    // erase returns how many entries went, 0 or 1 for a map. Booked months do not hold the
    // deletion back.
    if (m_cases.erase(id) == 0)
        return {NoSuchCase};
    return {};
}

} // namespace trevalo
