#include "ui/workspace/workspacestore.h"

#include <algorithm>

namespace trevalo {

namespace {

bool sameBooking(const Booking &a, const Booking &b)
{
    return a.Costs == b.Costs && a.Interest == b.Interest && a.Principal == b.Principal &&
           a.CurrentMaintenance == b.CurrentMaintenance && a.OrdinaryArrears == b.OrdinaryArrears;
}

// What a booked month paid to whom and what it left owing.
bool sameOutcome(const MonthSplit &a, const MonthSplit &b)
{
    if (a.NetIncome != b.NetIncome || a.DebtorKeeps != b.DebtorKeeps || a.BackPay != b.BackPay ||
        a.Shares.size() != b.Shares.size() || a.Later.size() != b.Later.size())
        return false;
    for (std::size_t i = 0; i < a.Shares.size(); ++i) {
        const ClaimShare &x = a.Shares[i];
        const ClaimShare &y = b.Shares[i];
        if (x.Claim != y.Claim || x.Status != y.Status || x.share() != y.share() ||
            x.KeptBack != y.KeptBack || x.Balance != y.Balance || !sameBooking(x.Booked, y.Booked))
            return false;
    }
    for (std::size_t i = 0; i < a.Later.size(); ++i)
        if (a.Later[i].Claim != b.Later[i].Claim || a.Later[i].Amount != b.Later[i].Amount ||
            !sameBooking(a.Later[i].Booked, b.Later[i].Booked))
            return false;
    return true;
}

std::optional<std::size_t> monthIndex(const Case &theCase, const PeriodKey &period)
{
    for (std::size_t i = 0; i < theCase.Months.size(); ++i)
        if (theCase.Months[i].Period == period)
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
    int last = 0;
    for (const Claim &claim : claims)
        last = std::max(last, claim.Number);
    for (Claim &claim : claims)
        if (claim.Number == 0)
            claim.Number = ++last;
}

} // namespace

bool WorkspaceCase::isBooked(const PeriodKey &period) const
{
    const std::optional<std::size_t> index = monthIndex(data, period);
    return index && *index < booked.size() && booked[*index];
}

bool WorkspaceCase::anyBooked() const
{
    return std::find(booked.begin(), booked.end(), true) != booked.end();
}

std::optional<PeriodKey> bookedMonthChanged(const WorkspaceCase &before, const Case &after)
{
    if (!before.anyBooked())
        return std::nullopt;
    const std::vector<MonthSplit> was = splitCase(before.data);
    const std::vector<MonthSplit> is = splitCase(after);
    for (std::size_t i = 0; i < before.data.Months.size(); ++i) {
        if (i >= before.booked.size() || !before.booked[i])
            continue;
        const PeriodKey &period = before.data.Months[i].Period;
        const std::optional<std::size_t> now = monthIndex(after, period);
        if (!now || !(after.Months[*now] == before.data.Months[i]) ||
            !sameOutcome(was[i], is[*now]))
            return period;
    }
    return std::nullopt;
}

std::optional<QString> caseProblem(const Case &theCase)
{
    const std::variant<Case, CaseTextError> read = readCaseText(writeCaseText(theCase));
    if (const CaseTextError *error = std::get_if<CaseTextError>(&read)) {
        const QString message = QString::fromStdString(error->Message);
        return error->Key.empty()
                   ? message
                   : QStringLiteral("%1: %2").arg(QString::fromStdString(error->Key), message);
    }
    return std::nullopt;
}

QString workspaceUserName()
{
    // The login's own variables first; a service started without them still names someone.
    for (const char *name : {"USER", "LOGNAME", "USERNAME"})
        if (const QString user = qEnvironmentVariable(name); !user.isEmpty())
            return user;
    return QStringLiteral("unbekannt");
}

std::vector<WorkspaceCaseSummary> MemoryWorkspaceStore::cases(const QString &search) const
{
    std::vector<WorkspaceCaseSummary> found;
    for (const auto &[id, stored] : m_cases) {
        const QString debtor = QString::fromStdString(stored.data.Debtor);
        const QString staffNumber = QString::fromStdString(stored.data.StaffNumber);
        if (!search.isEmpty() && !debtor.contains(search, Qt::CaseInsensitive) &&
            !staffNumber.contains(search, Qt::CaseInsensitive))
            continue;
        found.push_back({id, debtor, staffNumber, static_cast<int>(stored.data.Claims.size()),
                         static_cast<int>(stored.data.Months.size())});
    }
    std::stable_sort(found.begin(), found.end(), [](const WorkspaceCaseSummary &a, const WorkspaceCaseSummary &b) {
        return QString::localeAwareCompare(a.debtor, b.debtor) < 0;
    });
    return found;
}

std::optional<WorkspaceCase> MemoryWorkspaceStore::load(CaseId id) const
{
    const auto found = m_cases.find(id);
    if (found == m_cases.end())
        return std::nullopt;
    return found->second;
}

std::optional<QString> MemoryWorkspaceStore::staffNumberTaken(const Case &theCase, CaseId except) const
{
    if (theCase.StaffNumber.empty())
        return std::nullopt;
    for (const auto &[id, stored] : m_cases)
        if (id != except && stored.data.StaffNumber == theCase.StaffNumber)
            return QStringLiteral("Die Personalnummer %1 hat schon der Fall %2.")
                .arg(QString::fromStdString(theCase.StaffNumber),
                     QString::fromStdString(stored.data.Debtor));
    return std::nullopt;
}

std::variant<CaseId, QString> MemoryWorkspaceStore::addCase(const Case &given)
{
    Case theCase = given;
    numberClaims(theCase.Claims);
    if (const std::optional<QString> problem = caseProblem(theCase))
        return *problem;
    if (const std::optional<QString> taken = staffNumberTaken(theCase, 0))
        return *taken;
    WorkspaceCase stored;
    stored.id = m_nextId++;
    stored.data = theCase;
    stored.booked.assign(theCase.Months.size(), false);
    m_cases.emplace(stored.id, stored);
    return stored.id;
}

template <typename Change> WorkspaceResult MemoryWorkspaceStore::change(CaseId id, Change &&apply)
{
    const auto found = m_cases.find(id);
    if (found == m_cases.end())
        return {NoSuchCase};
    WorkspaceCase changed = found->second;
    if (const QString refused = apply(changed); !refused.isEmpty())
        return {refused};
    if (const std::optional<QString> problem = caseProblem(changed.data))
        return {*problem};
    if (const std::optional<PeriodKey> month = bookedMonthChanged(found->second, changed.data))
        return {QStringLiteral("Die Änderung ändert den gebuchten Monat %1: ihn zuerst stornieren.")
                    .arg(monthName(*month))};
    found->second = std::move(changed);
    return {};
}

WorkspaceResult MemoryWorkspaceStore::saveCaseDetails(CaseId id, const Case &header)
{
    return change(id, [&](WorkspaceCase &stored) {
        if (const std::optional<QString> taken = staffNumberTaken(header, id))
            return *taken;
        stored.data.Debtor = header.Debtor;
        stored.data.StaffNumber = header.StaffNumber;
        stored.data.Persons = header.Persons;
        if (stored.data.Period != header.Period && !stored.data.Months.empty())
            return QStringLiteral("Der Lohnzeitraum eines Falls mit Monaten bleibt, wie er ist.");
        stored.data.Period = header.Period;
        return QString();
    });
}

WorkspaceResult MemoryWorkspaceStore::saveClaim(CaseId id, int index, const Claim &claim)
{
    return change(id, [&](WorkspaceCase &stored) {
        std::vector<Claim> &claims = stored.data.Claims;
        if (index == -1) {
            claims.push_back(claim);
            numberClaims(claims);
        } else if (index >= 0 && std::size_t(index) < claims.size()) {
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
        std::vector<Claim> &claims = stored.data.Claims;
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
        std::vector<CaseMonth> &months = stored.data.Months;
        if (stored.isBooked(month.Period))
            return QStringLiteral("Der Monat %1 ist gebucht: eine Korrektur ist eine Stornierung "
                                  "und eine neue Buchung.")
                .arg(monthName(month.Period));
        const auto at = std::lower_bound(
            months.begin(), months.end(), month.Period,
            [](const CaseMonth &m, const PeriodKey &period) { return m.Period < period; });
        const auto place = static_cast<std::size_t>(at - months.begin());
        if (at != months.end() && at->Period == month.Period) {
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
        stored.data.Months.erase(stored.data.Months.begin() + static_cast<std::ptrdiff_t>(*index));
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
    return splitMonthOf(found->second.data, *index);
}

WorkspaceResult MemoryWorkspaceStore::book(CaseId id, const PeriodKey &period)
{
    const auto found = m_cases.find(id);
    if (found == m_cases.end())
        return {NoSuchCase};
    WorkspaceCase &stored = found->second;
    const std::optional<std::size_t> index = monthIndex(stored.data, period);
    if (!index)
        return {QStringLiteral("Den Monat %1 gibt es nicht mehr.").arg(monthName(period))};
    if (stored.booked[*index])
        return {QStringLiteral("Der Monat %1 ist schon gebucht.").arg(monthName(period))};
    for (std::size_t i = 0; i < *index; ++i)
        if (!stored.booked[i])
            return {QStringLiteral("Der Monat %1 davor ist noch nicht gebucht.")
                        .arg(monthName(stored.data.Months[i].Period))};
    stored.booked[*index] = true;
    stored.history.push_back(
        {MonthEvent::Kind::Booked, period, QDateTime::currentDateTimeUtc(), workspaceUserName(), {}});
    return {};
}

WorkspaceResult MemoryWorkspaceStore::reverse(CaseId id, const PeriodKey &period, const QString &reason)
{
    const auto found = m_cases.find(id);
    if (found == m_cases.end())
        return {NoSuchCase};
    WorkspaceCase &stored = found->second;
    const std::optional<std::size_t> index = monthIndex(stored.data, period);
    if (!index || !stored.booked[*index])
        return {QStringLiteral("Der Monat %1 ist nicht gebucht.").arg(monthName(period))};
    if (reason.trimmed().isEmpty())
        return {QStringLiteral("Eine Stornierung braucht ihren Grund.")};
    for (std::size_t i = *index + 1; i < stored.booked.size(); ++i)
        if (stored.booked[i])
            return {QStringLiteral("Erst den späteren Monat %1 stornieren: er ist aus diesem "
                                   "gerechnet.")
                        .arg(monthName(stored.data.Months[i].Period))};
    stored.booked[*index] = false;
    stored.history.push_back({MonthEvent::Kind::Reversed, period, QDateTime::currentDateTimeUtc(),
                              workspaceUserName(), reason.trimmed()});
    return {};
}

WorkspaceResult MemoryWorkspaceStore::deleteCase(CaseId id)
{
    if (m_cases.erase(id) == 0)
        return {NoSuchCase};
    return {};
}

} // namespace trevalo
