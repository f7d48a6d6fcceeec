// The window "Pfändungsfälle": the cases of all employees with attachment orders, a case's
// claims in rank with their balances, its months booked or not, and the commands on them: menu
// bar, tool bar, the usual shortcuts (Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+P, Ctrl+Z), recent cases.
// What a case holds and computes comes from the case file (CaseStore), which keeps its rules; the
// window only shows it and passes the user's commands on.
#pragma once

#include "case/casedates.h"
#include "report/paper.h"
#include "report/transferlist.h"
#include "settings/casesettings.h"
#include "store/casestore.h"

#include <QDate>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QSortFilterProxyModel;
class QTableView;
class QHideEvent;
class QUndoStack;

namespace trevalo {

class CaseListModel;
class ClaimTableModel;
class MonthTableModel;
class NetIncomeSource;

class CaseWorkspace : public QMainWindow
{
    Q_OBJECT

public:
    // store outlives the window; netIncome (the calculator's F8) may be nullptr. The employer and
    // the recent cases are kept in the settings file of the user's configuration folder.
    CaseWorkspace(CaseStore &store, NetIncomeSource *netIncome, QWidget *parent = nullptr);
    ~CaseWorkspace() override;

    // The case shown, if any.
    const std::optional<StoredCase> &currentCase() const { return m_current; }
    // Shows the case with this id, selected in the list.
    void openCase(qint64 id);

    // Where the window takes today's date from (the § 840 deadlines): the local calendar unless a
    // test sets a day.
    void setToday(std::function<QDate()> today);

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
    // The month of index (-1: a new one) as the user enters it in its dialog; nothing if cancelled.
    std::optional<CaseMonth> askMonth(int index);
    void addMonth();
    void editMonth();
    // A booked month in its dialog, read-only.
    void showBookedMonth();
    void removeMonth();
    void bookMonth();
    void reverseMonth();
    void editEmployer();
    // The papers: the chosen month's record, the transfers of the chosen month's period over all
    // cases, the draft declaration of the chosen claim; printed, or as PDF (the list also CSV).
    void printMonthRecord();
    void saveMonthRecordPdf();
    void printTransferList();
    void saveTransferListPdf();
    void saveTransferListCsv();
    void printDeclaration();
    void saveDeclarationPdf();

    // The papers as the commands print them; nothing where nothing is chosen (or, with the error
    // box, where the case file refuses).
    std::optional<Paper> monthRecordPaper();
    std::optional<Paper> transferListPaper();
    std::optional<Paper> declarationPaper();
    // The transfer list's CSV written whole to path; false with the error box where it cannot.
    bool writeTransferListCsv(const QString &path);
    // The employer as the papers name it.
    Employer employer() const;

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
    CalendarDate today() const;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void createActions();
    void createMenus();
    void createViews();
    // The list anew from the store, with the search typed, the shown case kept selected where it
    // still is.
    void reloadList();
    // The shown case anew from the store.
    void reloadCase();
    void showCase();
    void updateActions();
    void showMonthDetail();
    void rememberRecent();
    // The recent cases written to the settings file where they changed.
    void saveRecent();
    // The chosen month's period; nothing for none.
    std::optional<PeriodKey> chosenPeriod() const;
    // All cases' transfers in the month of period; nothing, with the error box, where the file
    // refuses.
    std::optional<std::vector<TransferRow>> transfersOf(const PeriodKey &period);
    // The print flow on paper, proposing fileName (with its ".pdf").
    void printPaper(const std::optional<Paper> &paper, const QString &fileName, bool toPdf);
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
    QStringList m_recent; // staff numbers, the last opened first
    bool m_recentChanged = false;
    QString m_configFolder;
    EmployerSettings m_employer;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };

    CaseListModel *m_caseModel;
    QSortFilterProxyModel *m_caseSort; // the list in the column order the user chose
    ClaimTableModel *m_claimModel;
    MonthTableModel *m_monthModel;
    QUndoStack *m_undo;

    QLineEdit *m_search = nullptr;
    QTableView *m_caseView = nullptr;
    QLabel *m_caseHeading = nullptr;
    QLabel *m_lastChange = nullptr;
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
        QAction *employer, *monthRecord, *monthRecordPdf, *transfers, *transfersPdf, *transfersCsv,
            *declaration, *declarationPdf;
    } m_actions{};
};

} // namespace trevalo
