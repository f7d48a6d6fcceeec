// The lists of the window "Pfändungsfälle" as item models, so that the views are lists a screen
// reader walks cell by cell: the cases, a case's claims in rank, its months.
#pragma once

#include "case/caserank.h"
#include "case/casesplit.h"
#include "store/casestore.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <vector>

namespace trevalo {

class CaseListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { DebtorColumn, StaffNumberColumn, ClaimsColumn, MonthsColumn, ColumnCount };
    // The case's id, for any column.
    static constexpr int IdRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;
    void setCases(std::vector<CaseSummary> cases);
    const std::vector<CaseSummary> &cases() const { return m_cases; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<CaseSummary> m_cases;
};

// The claims of a case in rank, as the case core ranks them from their dates, each with what is
// still owed after the last month entered and the deadline of its declaration to the creditor,
// said in words where it is near or has passed.
class ClaimTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        RankColumn,
        KindColumn,
        CreditorColumn,
        FileReferenceColumn,
        RankMomentColumn,
        BalanceColumn,
        DeclarationColumn,
        ColumnCount
    };
    // The claim's index in the case, for any column.
    static constexpr int ClaimRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;
    // today dates the deadlines of the declarations of § 840 Abs. 1 ZPO.
    void setCase(const Case &theCase, CalendarDate today);
    // The index in the case of the claim on row; -1 for none.
    int claimAt(int row) const;
    int rowOf(int claim) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Case m_case;
    CalendarDate m_today{};
    std::vector<ClaimInRank> m_ranked;
    std::vector<Money> m_balances; // by claim index
};

// The months of a case, booked or not, with what their split gave.
class MonthTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        MonthColumn,
        NetIncomeColumn,
        DueColumn,
        CreditorsColumn,
        DebtorColumn,
        StateColumn,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;
    void setCase(const StoredCase &stored);
    const std::vector<MonthSplit> &splits() const { return m_splits; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    StoredCase m_case;
    std::vector<MonthSplit> m_splits;
};

// "Pfändung", "Unterhalt", … as the case file names the kinds.
QString claimKindText(ClaimKind kind);
// "1.234,56 €" in the user's regional format.
QString amountText(Money amount);
// "2026-07", "Woche 6.7.2026-12.7.2026".
QString periodText(const PeriodKey &period);

} // namespace trevalo
