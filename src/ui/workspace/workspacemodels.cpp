/*
 * Feeds the three tables of the window: cases, claims and months. Each model takes a whole new set
 * of data between beginResetModel and endResetModel, and data() then answers from the members
 * filled there. The claim and month models run the case's split once at that point, so painting a
 * cell does not run it again. Claim rows stand in rank order and lead to the claim through its
 * index in the case; month rows are the month indexes themselves. The small text functions at the
 * top give amounts, periods and claim kinds the same wording in the tables.
 */
#include "ui/workspace/workspacemodels.h"

#include "case/casetext.h"
#include "report/amountformat.h"
#include "report/declarationdraft.h"

namespace trevalo {

QString claimKindText(ClaimKind kind)
{
    const std::string_view name = claimKindName(kind);
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString amountText(Money amount)
{
    return displayAmountText(amount, Separators::regional());
}

QString periodText(const PeriodKey &period)
{
    return QString::fromStdString(periodName(period));
}

// Cases.

void CaseListModel::setCases(std::vector<CaseSummary> cases)
{
    beginResetModel();
    m_cases = std::move(cases);
    endResetModel();
}

int CaseListModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children. The other models
    // here answer the same way.
    return parent.isValid() ? 0 : static_cast<int>(m_cases.size());
}

int CaseListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CaseListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CaseSummary &summary = m_cases[std::size_t(index.row())];
    // Answered for every column, so any cell of a row leads to its case, whatever order a sorting
    // proxy puts the rows in.
    if (role == IdRole)
        return QVariant::fromValue(summary.id);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case DebtorColumn:
        return summary.debtor;
    case StaffNumberColumn:
        return summary.staffNumber;
    case ClaimsColumn:
        return summary.claims;
    case MonthsColumn:
        return summary.months;
    default:
        return {};
    }
}

QVariant CaseListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only column titles are given; for a vertical header the answer is empty.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case DebtorColumn:
        return QStringLiteral("Schuldner");
    case StaffNumberColumn:
        return QStringLiteral("Personalnummer");
    case ClaimsColumn:
        return QStringLiteral("Forderungen");
    case MonthsColumn:
        return QStringLiteral("Monate");
    default:
        return {};
    }
}

// Claims.

void ClaimTableModel::setCase(const Case &theCase, CalendarDate today)
{
    beginResetModel();
    m_today = today;
    m_case = theCase;
    m_ranked = claimsInRank(theCase);
    // One state is carried through all months in order, booked or not, because each split starts
    // from the balances the earlier ones left. What remains in it at the end are the balances
    // after the last month.
    CaseState state = initialState(theCase);
    for (std::size_t month = 0; month < theCase.months.size(); ++month)
        splitMonth(theCase, month, state);
    // Filled in the order of state.balances, which data() reads by claim index and not by row.
    m_balances.clear();
    for (const ClaimBalance &balance : state.balances)
        m_balances.push_back(balance.total());
    endResetModel();
}

// Translates a table row into the claim's index in the case; -1 for a row outside the table, such
// as the -1 of an invalid index. If m_ranked holds the claims 2, 0, 1, row 0 gives claim 2.
int ClaimTableModel::claimAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_ranked[std::size_t(row)].claim : -1;
}

// The reverse of claimAt: with the claims 2, 0, 1 in rank, claim 0 is found in row 1. A claim that
// is not listed gives -1.
int ClaimTableModel::rowOf(int claim) const
{
    for (std::size_t row = 0; row < m_ranked.size(); ++row)
        if (m_ranked[row].claim == claim)
            return static_cast<int>(row);
    return -1;
}

int ClaimTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_ranked.size());
}

int ClaimTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClaimTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ClaimInRank &ranked = m_ranked[std::size_t(index.row())];
    // The row picks the place in rank, and ranked.claim picks the claim. This holds only while
    // m_case and m_ranked come from the same case, which is why setCase replaces both within one
    // reset.
    const Claim &claim = m_case.claims[std::size_t(ranked.claim)];
    if (role == ClaimRole)
        return ranked.claim;
    if (role == Qt::TextAlignmentRole && index.column() == BalanceColumn)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case RankColumn:
        // Place 0 marks a claim without a rank yet; its "Rang ab" cell stays empty for the same
        // reason.
        return ranked.place == 0 ? QStringLiteral("noch keiner") : QString::number(ranked.place);
    case KindColumn:
        return claimKindText(claim.kind);
    case CreditorColumn:
        return QString::fromStdString(claim.creditor);
    case FileReferenceColumn:
        return QString::fromStdString(claim.fileReference);
    case RankMomentColumn:
        return ranked.place == 0 ? QString() : QString::fromStdString(germanMoment(ranked.rank));
    case BalanceColumn:
        // A claim without a balance entry shows an empty cell rather than an amount of 0.
        return std::size_t(ranked.claim) < m_balances.size()
                   ? amountText(m_balances[std::size_t(ranked.claim)])
                   : QString();
    case DeclarationColumn: {
        // Worked out against the day handed to setCase, so the text moves on to a new day only
        // when setCase is called again.
        const std::optional<DeclarationDue> due = claimDeclarationDue(claim, m_today);
        return due ? declarationDueText(*due) : QString();
    }
    default:
        return {};
    }
}

QVariant ClaimTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case RankColumn:
        return QStringLiteral("Rang");
    case KindColumn:
        return QStringLiteral("Art");
    case CreditorColumn:
        return QStringLiteral("Gläubiger");
    case FileReferenceColumn:
        return QStringLiteral("Aktenzeichen");
    case RankMomentColumn:
        return QStringLiteral("Rang ab");
    case BalanceColumn:
        return QStringLiteral("Offen");
    case DeclarationColumn:
        return QStringLiteral("Erklärung § 840 ZPO");
    default:
        return {};
    }
}

// Months.

void MonthTableModel::setCase(const StoredCase &stored)
{
    beginResetModel();
    m_case = stored;
    // Splits the whole case at once; data() takes the split at a month's own index, so m_case and
    // m_splits must be replaced together.
    m_splits = splitCase(stored.theCase);
    endResetModel();
}

int MonthTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_case.theCase.months.size());
}

int MonthTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MonthTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = std::size_t(index.row());
    const CaseMonth &month = m_case.theCase.months[row];
    const MonthSplit &split = m_splits[row];
    // Bookings are kept in a list beside the case's months, matched by index; a month beyond the
    // end of that list counts as not booked.
    const bool booked = row < m_case.months.size() && m_case.months[row].booked();
    // Every column but the month and its state is right-aligned, the due day included.
    if (role == Qt::TextAlignmentRole && index.column() != MonthColumn &&
        index.column() != StateColumn)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case MonthColumn:
        return periodText(month.period);
    case NetIncomeColumn:
        return amountText(split.netIncome);
    case DueColumn:
        return QString::fromStdString(germanDay(month.due));
    case CreditorsColumn: {
        // Adds up what the month's split gives to all claims: shares of 120 and 80 euros show as
        // 200. A month without shares shows the amount 0, not an empty cell.
        Money total;
        for (const ClaimShare &share : split.shares)
            total += share.share();
        return amountText(total);
    }
    case DebtorColumn:
        return amountText(split.debtorKeeps);
    case StateColumn:
        return booked ? QStringLiteral("gebucht") : QStringLiteral("nicht gebucht");
    default:
        return {};
    }
}

QVariant MonthTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case MonthColumn:
        return QStringLiteral("Monat");
    case NetIncomeColumn:
        return QStringLiteral("Nettoeinkommen");
    case DueColumn:
        return QStringLiteral("Fällig");
    case CreditorsColumn:
        return QStringLiteral("An Gläubiger");
    case DebtorColumn:
        return QStringLiteral("Schuldner behält");
    case StateColumn:
        return QStringLiteral("Stand");
    default:
        return {};
    }
}

} // namespace trevalo
