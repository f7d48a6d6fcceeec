// The cases in the case file, as the workspace window and the command line use them: listed and
// searched, loaded as a Case with the state of each month's booking, changed, computed, booked,
// reversed, erased, imported from and exported to the case text. Every call that changes the
// file is one transaction, dated and signed with the system user; a refusal changes nothing.
#pragma once

#include "casedatabase.h"
#include "storeerror.h"

#include "case/casemodel.h"
#include "case/casesplit.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trevalo {

struct CaseSummary {
    qint64 id = 0;
    QString debtor;
    QString staffNumber;
    int claims = 0;
    int months = 0;
    int bookedMonths = 0;
};

// A claim's line of a booking: its share of the month's pay, or an amount paid on from an
// earlier period (kept back under a Vorpfändung, or back pay), with what it paid off.
struct BookedLine {
    int claim = 0;                       // index in Case::Claims
    std::optional<PeriodKey> paidOnFrom; // set for an amount paid on: the period it belongs to
    ClaimStatus status = ClaimStatus::Acting;
    int rankPlace = 0;
    Money fromTable;
    Money fromPrivileged;
    Money keptBack;
    Booking booked;
    Money balance; // after the month; for an amount paid on, nothing
    Money share() const { return fromTable + fromPrivileged; }
};

// A month's booking, or its reversal (reversalOf set, with the reason; its lines are those of
// the booking it reverses).
struct BookingRecord {
    qint64 id = 0;
    std::optional<qint64> reversalOf;
    QString reason;
    QString bookedAt; // UTC, ISO
    QString bookedBy;
    Money debtorReceives;
    std::vector<BookedLine> lines;
};

struct MonthState {
    std::vector<BookingRecord> bookings; // bookings and reversals in the order made
    std::optional<qint64> liveBooking;   // the booking that stands, if one does
    bool booked() const { return liveBooking.has_value(); }
};

struct ChangeRecord {
    QString at; // UTC, ISO
    QString by;
    QString what;
};

struct StoredCase {
    qint64 id = 0;
    Case theCase;
    QString notes;                  // the employer's own notes on the case
    std::vector<MonthState> months; // by index of theCase.Months
    std::vector<ChangeRecord> changes;
};

// What the case's own section says: the data of a Case without claims and months.
struct CaseHeader {
    std::string debtor;
    std::string staffNumber;
    int persons = 0;
    PayPeriod period = PayPeriod::Month;
    QString notes;
};

// A month computed before it is stored: the case with it, its index there, its split.
struct MonthPreview {
    Case theCase;
    std::size_t month = 0;
    MonthSplit split;
};

// One month of one case for a payroll run.
struct PayrollEntry {
    qint64 caseId = 0;
    CaseMonth month;
};

// Why the case cannot be kept as it stands (no staff number, or what the case text's reader
// refuses of it), or nothing: the one check of a case, whether typed, imported or stored.
std::optional<QString> caseProblem(const Case &theCase);

class CaseStore
{
public:
    static StoreResult<std::unique_ptr<CaseStore>> open(const QString &path,
                                                        ChangeSource source = {});
    explicit CaseStore(std::unique_ptr<CaseDatabase> database);

    CaseDatabase &database() { return *m_db; }

    // The cases whose debtor or staff number contains search (any case), by debtor.
    StoreResult<std::vector<CaseSummary>> listCases(const QString &search = {});
    StoreResult<StoredCase> loadCase(qint64 caseId);
    // The case of a staff number; nothing where there is none.
    StoreResult<std::optional<qint64>> findCase(const QString &staffNumber);

    // A new case with its claims and months, none of them booked.
    StoreResult<qint64> addCase(const Case &theCase, const QString &notes = {});
    std::optional<StoreError> changeCase(qint64 caseId, const CaseHeader &header);
    // Claims by their index in Case::Claims; a new one comes last.
    StoreResult<int> addClaim(qint64 caseId, const Claim &claim);
    std::optional<StoreError> changeClaim(qint64 caseId, int index, const Claim &claim);
    // Refused once a booking has a share of it.
    std::optional<StoreError> removeClaim(qint64 caseId, int index);
    // Adds the month, or changes it while it is not booked.
    std::optional<StoreError> putMonth(qint64 caseId, const CaseMonth &month);
    std::optional<StoreError> removeMonth(qint64 caseId, const PeriodKey &period);

    // The month's split as the core computes it from the case as stored.
    StoreResult<MonthSplit> computeMonth(qint64 caseId, const PeriodKey &period);
    // The split of a month as it is being entered, the file unchanged: refused where putMonth
    // would refuse it.
    StoreResult<MonthPreview> previewMonth(qint64 caseId, const CaseMonth &month);
    // The same for the month that enter makes of the stored month of period (null where the
    // case has none yet).
    StoreResult<MonthPreview>
    previewMonth(qint64 caseId, const PeriodKey &period,
                 const std::function<CaseMonth(const CaseMonth *stored)> &enter);
    // "Buchen": the month's split kept for every claim. Refused for a month already booked, one
    // after a month not yet booked, and where a booked month no longer comes out as booked.
    std::optional<StoreError> bookMonth(qint64 caseId, const PeriodKey &period);
    // A correction's first half: the month's booking reversed, with why; the month can then be
    // changed and booked again. Only the last booked month of a case can be reversed.
    std::optional<StoreError> reverseMonth(qint64 caseId, const PeriodKey &period,
                                           const QString &reason);
    // Erasure: the case with its whole history, and nothing of it left in the file's bytes.
    std::optional<StoreError> deleteCase(qint64 caseId);

    // A case text put in as a new case, its months booked as they stand. fileName names the text
    // in the messages.
    StoreResult<qint64> importCaseText(const QByteArray &text, const QString &fileName);
    StoreResult<std::string> exportCaseText(qint64 caseId);

    // A payroll run's months, each put and booked: all in one transaction, or none.
    std::optional<StoreError> bookAll(const std::vector<PayrollEntry> &entries);

private:
    std::unique_ptr<CaseDatabase> m_db;
};

} // namespace trevalo
