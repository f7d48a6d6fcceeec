// The window "Pfändungsfälle": the cases of all employees with attachment orders, a case's
// claims in rank with their balances, its months booked or not, and the commands on them: menu
// bar, tool bar, the usual shortcuts (Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+P, Ctrl+Z), recent cases.
// What a case holds and computes comes from the case file (CaseStore), which keeps its rules; the
// window only shows it and passes the user's commands on.
#pragma once

#include "store/casestore.h"

#include <QMainWindow>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTableView;
class QUndoStack;

namespace trevalo {

class CaseFilterModel;
class CaseListModel;
class ClaimTableModel;
class MonthTableModel;
class NetIncomeSource;

class CaseWorkspace : public QMainWindow
{
    Q_OBJECT

public:
    // store outlives the window; netIncome (the calculator's F8) may be nullptr.
    CaseWorkspace(CaseStore &store, NetIncomeSource *netIncome, QWidget *parent = nullptr);
    ~CaseWorkspace() override;

    // The case shown, if any.
    const std::optional<StoredCase> &currentCase() const { return m_current; }
    // Shows the case with this id, selected in the list.
    void openCase(qint64 id);

    // The commands, as the menus and the tool bar offer them.
    void newCase();
    void editCase();
    void importCase();
    void exportCase();
    void printCase();
    void deleteCase();
    void addClaim();
    void editClaim();
    void removeClaim();
    void addMonth();
    void editMonth();
    // A booked month in its dialog, read-only.
    void showBookedMonth();
    void removeMonth();
    void bookMonth();
    void reverseMonth();

    // Reads a case file and puts the case into the store, its months booked as they stand;
    // false with the error box where it cannot.
    bool importCaseFile(const QString &path);
    // Writes the shown case as a case file, whole; false with the error box where it cannot.
    bool exportCaseFile(const QString &path);
    // The case shown, as the print-out and the PDF file show it.
    QString printedText() const;
    // "Fall Muster, Erika 4711": what the proposed file names start with.
    QString caseFileStem() const;

    QUndoStack *undoStack() const { return m_undo; }

private:
    void createActions();
    void createMenus();
    void createViews();
    // The list anew from the store, the shown case kept selected where it still is.
    void reloadList();
    // The shown case anew from the store.
    void reloadCase();
    void showCase();
    void updateActions();
    void showMonthDetail();
    void rememberRecent(qint64 id);
    void fillRecentMenu();
    // The claim and month chosen in their lists; -1 for none.
    int chosenClaim() const;
    int chosenMonth() const;
    // Does a change through the store and, done, records its reversal for undo; a refusal
    // shows the error box.
    bool change(const QString &text, const std::function<std::optional<StoreError>()> &redo,
                const std::function<std::optional<StoreError>()> &undo);
    bool report(const std::optional<StoreError> &refusal);
    // The value of a result of the store, or nothing with the error box.
    template <typename T> std::optional<T> valueOf(StoreResult<T> result);
    // The month's split with month entered (or, booked, as booked), for the month dialog.
    StoreResult<MonthPreview> previewOf(const CaseMonth &month);

    CaseStore &m_store;
    NetIncomeSource *m_netIncome;
    std::optional<StoredCase> m_current;
    std::vector<qint64> m_recent;

    CaseListModel *m_caseModel;
    CaseFilterModel *m_caseFilter;
    ClaimTableModel *m_claimModel;
    MonthTableModel *m_monthModel;
    QUndoStack *m_undo;

    QLineEdit *m_search = nullptr;
    QTableView *m_caseView = nullptr;
    QLabel *m_caseHeading = nullptr;
    QTableView *m_claimView = nullptr;
    QTableView *m_monthView = nullptr;
    QPlainTextEdit *m_monthDetail = nullptr;
    QMenu *m_recentMenu = nullptr;

    struct Actions {
        QAction *newCase, *importCase, *exportCase, *print, *editCase, *deleteCase, *close;
        QAction *undo, *redo;
        QAction *addClaim, *editClaim, *removeClaim;
        QAction *addMonth, *editMonth, *removeMonth, *book, *reverse;
        QAction *find;
    } m_actions{};
};

} // namespace trevalo
