// What the window "Pfändungsfälle" asks of the place the cases are kept: one narrow interface,
// so that the window works the same on the database and, in the tests, on the memory store below.
// A booked month is never changed: a correction is a reversal with its reason, kept, and a new
// booking.
#pragma once

#include "case/casemodel.h"
#include "case/casesplit.h"
#include "case/casetext.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace trevalo {

using CaseId = std::int64_t;

// The line of the list of cases.
struct WorkspaceCaseSummary {
    CaseId id = 0;
    QString debtor;
    QString staffNumber;
    int claims = 0;
    int months = 0;
};

// A booking of a month, or its reversal: when, by which system user, and why.
struct MonthEvent {
    enum class Kind { Booked, Reversed };
    Kind kind = Kind::Booked;
    PeriodKey period;
    QDateTime at;
    QString user;
    QString reason; // reversals only
};

// A case as kept: its data, which of its months are booked, and the history of bookings.
struct WorkspaceCase {
    CaseId id = 0;
    Case data;
    std::vector<bool> booked; // by index of data.Months
    std::vector<MonthEvent> history;
    bool isBooked(const PeriodKey &period) const;
    bool anyBooked() const;
};

// Done, or the German sentence naming why not.
struct WorkspaceResult {
    QString error;
    bool ok() const { return error.isEmpty(); }
};

class WorkspaceStore
{
public:
    virtual ~WorkspaceStore() = default;

    // The cases whose debtor's name or staff number holds search (any case, ignoring case), by
    // name; all of them for an empty search.
    virtual std::vector<WorkspaceCaseSummary> cases(const QString &search) const = 0;
    virtual std::optional<WorkspaceCase> load(CaseId id) const = 0;

    // A new case with the claims and months it holds, none booked; its id, or why not. A staff
    // number names one case. Claims without a number (0) are numbered after the others.
    virtual std::variant<CaseId, QString> addCase(const Case &theCase) = 0;
    // The debtor, staff number, persons and pay period of header; its claims and months are not
    // read.
    virtual WorkspaceResult saveCaseDetails(CaseId id, const Case &header) = 0;
    // Replaces claim index, or adds it at the end for index -1 (numbered as addCase numbers).
    virtual WorkspaceResult saveClaim(CaseId id, int index, const Claim &claim) = 0;
    virtual WorkspaceResult removeClaim(CaseId id, int index) = 0;
    // Adds the month, or replaces the one of its period; a booked one is refused.
    virtual WorkspaceResult saveMonth(CaseId id, const CaseMonth &month) = 0;
    virtual WorkspaceResult removeMonth(CaseId id, const PeriodKey &period) = 0;

    // The split of the month as the case stands now.
    virtual std::variant<MonthSplit, QString> computeMonth(CaseId id,
                                                           const PeriodKey &period) const = 0;
    // "Buchen": the month as it is now is booked; the months before it must be booked already.
    virtual WorkspaceResult book(CaseId id, const PeriodKey &period) = 0;
    // "Stornieren": the booking is reversed with its reason, both kept; only the last booked
    // month can be reversed, as the later ones were computed from it.
    virtual WorkspaceResult reverse(CaseId id, const PeriodKey &period, const QString &reason) = 0;
    // The case with all its history (the right to erasure).
    virtual WorkspaceResult deleteCase(CaseId id) = 0;
};

// Whether changing the case from before to after changes what a booked month of before came to;
// the first such month's period. Every store refuses such a change: the month is to be reversed
// first.
std::optional<PeriodKey> bookedMonthChanged(const WorkspaceCase &before, const Case &after);

// What the case file's reader refuses of the case, as it would refuse the case written out: the
// one check of a case's coherence, whether typed, imported or stored.
std::optional<QString> caseProblem(const Case &theCase);

// The system user that the history records.
QString workspaceUserName();

// The cases in memory, for the tests and until the database is connected.
class MemoryWorkspaceStore : public WorkspaceStore
{
public:
    std::vector<WorkspaceCaseSummary> cases(const QString &search) const override;
    std::optional<WorkspaceCase> load(CaseId id) const override;
    std::variant<CaseId, QString> addCase(const Case &theCase) override;
    WorkspaceResult saveCaseDetails(CaseId id, const Case &header) override;
    WorkspaceResult saveClaim(CaseId id, int index, const Claim &claim) override;
    WorkspaceResult removeClaim(CaseId id, int index) override;
    WorkspaceResult saveMonth(CaseId id, const CaseMonth &month) override;
    WorkspaceResult removeMonth(CaseId id, const PeriodKey &period) override;
    std::variant<MonthSplit, QString> computeMonth(CaseId id,
                                                   const PeriodKey &period) const override;
    WorkspaceResult book(CaseId id, const PeriodKey &period) override;
    WorkspaceResult reverse(CaseId id, const PeriodKey &period, const QString &reason) override;
    WorkspaceResult deleteCase(CaseId id) override;

private:
    // The change applied to a copy of the case, kept only where no booked month changes.
    template <typename Change> WorkspaceResult change(CaseId id, Change &&apply);
    // Staff numbers name one case each (the command line finds a case by it).
    std::optional<QString> staffNumberTaken(const Case &theCase, CaseId except) const;

    std::map<CaseId, WorkspaceCase> m_cases;
    CaseId m_nextId = 1;
};

} // namespace trevalo
