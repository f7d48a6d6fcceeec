/*
 * Builds the window in which garnishment cases are listed, edited, booked and put on paper.
 * m_current holds the open case as last loaded from the store. An edit goes to the store first;
 * then the case is loaded again and showCase() refills the tables, so the window shows what the
 * store holds. Undoable edits pass through change(), while booking, reversal and deletion call the
 * store directly and empty the undo stack. The selected rows, read by chosenClaim() and
 * chosenMonth(), decide which commands are enabled, which split is explained and which paper is
 * made.
 */
#include "ui/workspace/caseworkspace.h"

#include "case/casetext.h"
#include "report/amountformat.h"
#include "report/casemonthreport.h"
#include "report/declarationdraft.h"
#include "report/monthrecord.h"
#include "report/papernames.h"
#include "settings/settings.h"
#include "ui/export/annexprint.h"
#include "ui/export/paperprint.h"
#include "ui/export/printdialog.h"
#include "ui/export/printout.h"
#include "ui/export/wholefile.h"
#include "ui/sidewindows/printflow.h"
#include "ui/sidewindows/savedialog.h"
#include "ui/sidewindows/withoutprinter.h"
#include "ui/widgets/errorbox.h"
#include "ui/workspace/casedialogs.h"
#include "ui/workspace/workspacemodels.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace trevalo {

namespace {

// A change already made through the store: the first redo is the change itself, done before the
// command was pushed; undo and redo after it go through the store again.
class StoreEdit : public QUndoCommand
{
public:
    StoreEdit(const QString &text, std::function<std::optional<StoreError>()> redo,
              std::function<std::optional<StoreError>()> undo,
              std::function<void(const std::optional<StoreError> &)> done)
        : QUndoCommand(text), m_redo(std::move(redo)), m_undo(std::move(undo)),
          m_done(std::move(done))
    {}

    void redo() override
    {
        // QUndoStack::push() calls redo() itself. Without this flag the change just made would
        // reach the store a second time, so that one new claim would be added twice.
        if (m_first) {
            m_first = false;
            return;
        }
        m_done(m_redo());
    }
    void undo() override { m_done(m_undo()); }

private:
    std::function<std::optional<StoreError>()> m_redo;
    std::function<std::optional<StoreError>()> m_undo;
    // Gets the outcome of an undo or a redo, empty when the store accepted it, so that the window
    // can reload the case and show a refusal.
    std::function<void(const std::optional<StoreError> &)> m_done;
    bool m_first = true;
};

// "5.10.2026 10:30": a moment the case file keeps in UTC, as the user's clock shows it.
QString localTimeText(const QString &iso)
{
    // With the clock two hours ahead of UTC, "2026-10-05T08:30:00Z" becomes "5.10.2026 10:30". A
    // text that is no ISO date gives an invalid QDateTime and so an empty string.
    return QDateTime::fromString(iso, Qt::ISODate)
        .toLocalTime()
        .toString(QStringLiteral("d.M.yyyy HH:mm"));
}

// The refusal of a result whose value the caller does not need.
template <typename T> std::optional<StoreError> errorOf(const StoreResult<T> &result)
{
    // Lets a store call that returns a value on success serve as a redo or undo function, which
    // may report nothing but an optional error.
    if (const StoreError *error = std::get_if<StoreError>(&result))
        return *error;
    return std::nullopt;
}

// Gives the three tables of the window the same behaviour: whole rows, one at a time, never edited
// in place, because values change through the dialogs and the store. The spoken name is for screen
// readers.
QTableView *makeTable(QWidget *parent, const char *name, const QString &spoken)
{
    auto *view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setAccessibleName(spoken);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of stepping through its cells; the tab order set in
    // createViews() depends on this.
    view->setTabKeyNavigation(false);
    view->setAlternatingRowColors(true);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return view;
}

// The buddy makes the letter after "&" in the text a shortcut that moves the focus to the widget
// under the heading. A QLabel cannot take the focus itself.
QLabel *heading(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A file name's part from free text: no separators or characters Windows refuses.
QString fileNamePart(QString text)
{
    // "A/B: C" becomes "A_B_ C". Control characters below 32, tabs and line breaks among them, are
    // turned into "_" too, so simplified() afterwards has only spaces to trim and collapse.
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    for (QChar &c : text)
        if (refused.contains(c) || c.unicode() < 32)
            c = u'_';
    return text.simplified();
}

} // namespace

// The order matters. The undo stack is made among the initializers because createActions() takes
// the undo and redo actions from it; createMenus() hands out the actions; reloadList() and
// showCase() use the widgets of createViews(). showCase() also calls today(), so m_today must hold
// a function before setToday() can be called from outside.
CaseWorkspace::CaseWorkspace(CaseStore &store, NetIncomeSource *netIncome, QWidget *parent)
    : QMainWindow(parent), m_store(store), m_netIncome(netIncome),
      m_caseModel(new CaseListModel(this)), m_caseSort(new QSortFilterProxyModel(this)),
      m_claimModel(new ClaimTableModel(this)), m_monthModel(new MonthTableModel(this)),
      m_undo(new QUndoStack(this))
{
    // Read first: both settings below come from this folder, and the recent list and the employer
    // are written back to it later.
    m_configFolder = GetSpecialFolderPath();
    m_recent = readRecentCases(m_configFolder);
    m_employer = readEmployer(m_configFolder);
    setObjectName(QStringLiteral("caseWorkspace"));
    setWindowTitle(QStringLiteral("Pfändungsfälle"));
    m_caseSort->setSourceModel(m_caseModel);
    createActions();
    createMenus();
    createViews();
    reloadList();
    showCase();
    resize(1000, 680);
}

CaseWorkspace::~CaseWorkspace() = default;

void CaseWorkspace::createActions()
{
    // Makes one action owned by the window. An empty key leaves it without a shortcut, and a null
    // slot leaves it unconnected, for commands whose target is not a plain method of this class,
    // such as closing or searching.
    const auto make = [this](const char *name, const QString &text, const QKeySequence &key,
                             void (CaseWorkspace::*slot)(), const QIcon &icon = {}) {
        auto *action = new QAction(icon, text, this);
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            action->setShortcut(key);
        if (slot)
            connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Supplies the fallback pictures: QIcon::fromTheme() takes the theme's icon and turns to the
    // standard icon of the style where the theme has none.
    QStyle *look = style();
    // A reference, so the assignments below fill m_actions itself, which the menus and
    // updateActions() read later.
    Actions &a = m_actions;
    a.newCase = make(
        "newCase", QStringLiteral("&Neuer Fall …"), QKeySequence::New, &CaseWorkspace::newCase,
        QIcon::fromTheme(QStringLiteral("document-new"), look->standardIcon(QStyle::SP_FileIcon)));
    a.importCase = make("importCase", QStringLiteral("Fall &importieren …"), QKeySequence::Open,
                        &CaseWorkspace::importCase,
                        QIcon::fromTheme(QStringLiteral("document-open"),
                                         look->standardIcon(QStyle::SP_DialogOpenButton)));
    a.exportCase = make("exportCase", QStringLiteral("Fall &exportieren …"), QKeySequence::Save,
                        &CaseWorkspace::exportCase,
                        QIcon::fromTheme(QStringLiteral("document-save"),
                                         look->standardIcon(QStyle::SP_DialogSaveButton)));
    a.print = make("printCase", QStringLiteral("&Monate des Falls drucken …"), {},
                   &CaseWorkspace::printCase);
    a.monthRecord =
        make("printMonthRecord", QStringLiteral("&Monatsnachweis drucken …"), QKeySequence::Print,
             &CaseWorkspace::printMonthRecord, QIcon::fromTheme(QStringLiteral("document-print")));
    // The tool bar has room for the commands of a month, Buchen and Stornieren among them.
    a.monthRecord->setIconText(QStringLiteral("Monatsnachweis"));
    a.monthRecordPdf = make("saveMonthRecordPdf", QStringLiteral("Monatsnachweis als &PDF …"), {},
                            &CaseWorkspace::saveMonthRecordPdf);
    a.transfers = make("printTransferList", QStringLiteral("Ü&berweisungsliste drucken …"), {},
                       &CaseWorkspace::printTransferList);
    a.transfersPdf = make("saveTransferListPdf", QStringLiteral("Überweisungsliste als P&DF …"), {},
                          &CaseWorkspace::saveTransferListPdf);
    a.transfersCsv = make("saveTransferListCsv", QStringLiteral("Überweisungsliste als &CSV …"), {},
                          &CaseWorkspace::saveTransferListCsv);
    a.declaration =
        make("printDeclaration", QStringLiteral("Drittschuldner&erklärung (Entwurf) drucken …"), {},
             &CaseWorkspace::printDeclaration);
    a.declarationPdf =
        make("saveDeclarationPdf", QStringLiteral("Drittschuldnererklärung (Entwurf) als PD&F …"),
             {}, &CaseWorkspace::saveDeclarationPdf);
    a.employer =
        make("editEmployer", QStringLiteral("&Arbeitgeber …"), {}, &CaseWorkspace::editEmployer);
    a.editCase =
        make("editCase", QStringLiteral("Fall &bearbeiten …"), {}, &CaseWorkspace::editCase);
    a.deleteCase = make(
        "deleteCase", QStringLiteral("Fall &löschen …"), {}, &CaseWorkspace::deleteCase,
        QIcon::fromTheme(QStringLiteral("edit-delete"), look->standardIcon(QStyle::SP_TrashIcon)));
    a.close = make("closeWindow", QStringLiteral("&Schließen"), QKeySequence::Close, nullptr);
    // Connected by hand, since QWidget::close returns a bool and belongs to the base class, so it
    // does not fit the slot parameter of make().
    connect(a.close, &QAction::triggered, this, &QWidget::close);
    // The stack itself enables and disables this action and appends the text of the next command,
    // as in "Rückgängig Monat eingeben". For that reason updateActions() leaves undo and redo
    // alone.
    a.undo = m_undo->createUndoAction(this, QStringLiteral("&Rückgängig"));
    a.undo->setObjectName(QStringLiteral("undo"));
    a.undo->setShortcut(QKeySequence::Undo);
    a.redo = m_undo->createRedoAction(this, QStringLiteral("&Wiederholen"));
    a.redo->setObjectName(QStringLiteral("redo"));
    a.redo->setShortcut(QKeySequence::Redo);
    a.find = make("findCase", QStringLiteral("&Suchen"), QKeySequence::Find, nullptr);
    connect(a.find, &QAction::triggered, this, [this] {
        // m_search does not exist yet when this is connected; it is read when the command runs,
        // after createViews() has made it. Selecting the old text lets the next key typed replace
        // it.
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    a.addClaim = make("addClaim", QStringLiteral("&Forderung hinzufügen …"),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), &CaseWorkspace::addClaim);
    a.editClaim =
        make("editClaim", QStringLiteral("Forderung &bearbeiten …"), {}, &CaseWorkspace::editClaim);
    a.removeClaim = make("removeClaim", QStringLiteral("Forderung &entfernen"), {},
                         &CaseWorkspace::removeClaim);
    a.addMonth = make("addMonth", QStringLiteral("&Monat eingeben …"),
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), &CaseWorkspace::addMonth);
    a.editMonth =
        make("editMonth", QStringLiteral("Monat &bearbeiten …"), {}, &CaseWorkspace::editMonth);
    a.removeMonth =
        make("removeMonth", QStringLiteral("Monat &entfernen"), {}, &CaseWorkspace::removeMonth);
    a.book = make("bookMonth", QStringLiteral("&Buchen"), QKeySequence(Qt::CTRL | Qt::Key_B),
                  &CaseWorkspace::bookMonth,
                  QIcon::fromTheme(QStringLiteral("dialog-ok"),
                                   look->standardIcon(QStyle::SP_DialogApplyButton)));
    a.reverse =
        make("reverseMonth", QStringLiteral("&Stornieren …"), {}, &CaseWorkspace::reverseMonth,
             QIcon::fromTheme(QStringLiteral("edit-undo"),
                              look->standardIcon(QStyle::SP_DialogCancelButton)));
}

void CaseWorkspace::createMenus()
{
    const Actions &a = m_actions;
    QMenu *file = menuBar()->addMenu(QStringLiteral("&Datei"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addActions({a.newCase, a.importCase, a.exportCase});
    m_recentMenu = file->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    // The entries are made anew each time the menu is about to open, so they follow cases renamed
    // or deleted in the meantime.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &CaseWorkspace::fillRecentMenu);
    file->addSeparator();
    file->addAction(a.employer);
    file->addSeparator();
    file->addAction(a.deleteCase);
    file->addSeparator();
    file->addAction(a.close);
    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    edit->setObjectName(QStringLiteral("editMenu"));
    edit->addActions({a.undo, a.redo});
    edit->addSeparator();
    edit->addActions({a.find, a.editCase});
    QMenu *claims = menuBar()->addMenu(QStringLiteral("&Forderung"));
    claims->setObjectName(QStringLiteral("claimMenu"));
    claims->addActions({a.addClaim, a.editClaim, a.removeClaim});
    QMenu *months = menuBar()->addMenu(QStringLiteral("&Monat"));
    months->setObjectName(QStringLiteral("monthMenu"));
    months->addActions({a.addMonth, a.editMonth, a.removeMonth});
    months->addSeparator();
    months->addActions({a.book, a.reverse});
    QMenu *papers = menuBar()->addMenu(QStringLiteral("&Papiere"));
    papers->setObjectName(QStringLiteral("paperMenu"));
    papers->addActions({a.monthRecord, a.monthRecordPdf});
    papers->addSeparator();
    papers->addActions({a.transfers, a.transfersPdf, a.transfersCsv});
    papers->addSeparator();
    papers->addActions({a.declaration, a.declarationPdf});
    papers->addSeparator();
    papers->addAction(a.print);

    QToolBar *tools = addToolBar(QStringLiteral("Werkzeuge"));
    tools->setObjectName(QStringLiteral("toolBar"));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tools->addActions({a.newCase, a.importCase, a.exportCase, a.monthRecord});
    tools->addSeparator();
    tools->addActions({a.addClaim, a.addMonth, a.book, a.reverse});
    // The shortcuts work wherever the focus is in this window, with the menus closed.
    for (QMenu *menu : {file, edit, claims, months, papers})
        addActions(menu->actions());
}

void CaseWorkspace::createViews()
{
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    auto *left = new QWidget(splitter);
    auto *leftLayout = new QVBoxLayout(left);
    m_search = new QLineEdit(left);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setPlaceholderText(QStringLiteral("Name oder Personalnummer"));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(QStringLiteral("Fälle suchen nach Name oder Personalnummer"));
    leftLayout->addWidget(heading(QStringLiteral("&Suchen:"), m_search, left));
    leftLayout->addWidget(m_search);
    m_caseView = makeTable(left, "caseList", QStringLiteral("Fälle"));
    m_caseView->setModel(m_caseSort);
    m_caseView->setSortingEnabled(true);
    // Sorting happens in the proxy model, so a row of this view is not a row of m_caseModel. Code
    // that looks for a case therefore goes through m_caseSort and compares ids.
    m_caseView->sortByColumn(CaseListModel::DebtorColumn, Qt::AscendingOrder);
    leftLayout->addWidget(heading(QStringLiteral("F&älle:"), m_caseView, left));
    leftLayout->addWidget(m_caseView, 1);

    auto *right = new QWidget(splitter);
    auto *rightLayout = new QVBoxLayout(right);
    m_caseHeading = new QLabel(right);
    m_caseHeading->setObjectName(QStringLiteral("caseHeading"));
    // Names come from what users or imported files supply. As plain text a name with "<b>" in it
    // is shown as typed and not taken for markup.
    m_caseHeading->setTextFormat(Qt::PlainText);
    m_caseHeading->setWordWrap(true);
    QFont large = m_caseHeading->font();
    large.setBold(true);
    // A system font of 10 points gives a heading of 12 points.
    large.setPointSizeF(large.pointSizeF() * 1.2);
    m_caseHeading->setFont(large);
    rightLayout->addWidget(m_caseHeading);
    m_lastChange = new QLabel(right);
    m_lastChange->setObjectName(QStringLiteral("lastChange"));
    m_lastChange->setTextFormat(Qt::PlainText);
    m_lastChange->setWordWrap(true);
    rightLayout->addWidget(m_lastChange);
    m_claimView = makeTable(right, "claimList", QStringLiteral("Forderungen in Rangfolge"));
    m_claimView->setModel(m_claimModel);
    rightLayout->addWidget(
        heading(QStringLiteral("F&orderungen in Rangfolge (nach den Tagen der Zustellung):"),
                m_claimView, right));
    rightLayout->addWidget(m_claimView, 2);
    m_monthView = makeTable(right, "monthList", QStringLiteral("Monate"));
    m_monthView->setModel(m_monthModel);
    rightLayout->addWidget(heading(QStringLiteral("&Monate:"), m_monthView, right));
    rightLayout->addWidget(m_monthView, 2);
    m_monthDetail = new QPlainTextEdit(right);
    m_monthDetail->setObjectName(QStringLiteral("monthDetail"));
    m_monthDetail->setReadOnly(true);
    // Without this, Tab would stay in the text box, and keyboard users could not move on from it.
    m_monthDetail->setTabChangesFocus(true);
    m_monthDetail->setAccessibleName(QStringLiteral("Aufteilung des Monats"));
    rightLayout->addWidget(
        heading(QStringLiteral("&Aufteilung des Monats:"), m_monthDetail, right));
    rightLayout->addWidget(m_monthDetail, 3);
    // Index 1 is the right side with the case; it takes the extra width when the window grows, as
    // the list on the left keeps the default factor 0.
    splitter->setStretchFactor(1, 3);
    setCentralWidget(splitter);
    // Follows the path from finding a case to reading its split: search, cases, claims, months,
    // detail.
    setTabOrder(m_search, m_caseView);
    setTabOrder(m_caseView, m_claimView);
    setTabOrder(m_claimView, m_monthView);
    setTabOrder(m_monthView, m_monthDetail);
    statusBar();

    // The case file's search: the debtor's name or the staff number holding the text.
    connect(m_search, &QLineEdit::textChanged, this, &CaseWorkspace::reloadList);
    // Queued: the row changes while the filter or the list is being rebuilt, which showing the
    // case would rebuild again.
    connect(
        m_caseView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this] {
            // Looks at the row that is current when the queued call arrives, not at the one that
            // caused it. Several calls waiting together therefore agree on one case, and the id
            // check makes the later ones do nothing. The same check keeps reloadList() from
            // opening the case again when it selects its row.
            const QModelIndex current = m_caseView->currentIndex();
            if (!current.isValid())
                return;
            const auto id = current.data(CaseListModel::IdRole).value<qint64>();
            if (!m_current || m_current->id != id)
                openCase(id);
        },
        Qt::QueuedConnection);
    // These connections must follow setModel(), which gives the view a new selection model; one
    // made earlier would listen to the model that was replaced.
    connect(m_claimView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CaseWorkspace::updateActions);
    connect(m_monthView->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        updateActions();
        showMonthDetail();
    });
    connect(m_claimView, &QAbstractItemView::activated, this, &CaseWorkspace::editClaim);
    // Enter or a double click edits an open month. Where editing is disabled because the month is
    // booked, the same gesture shows it read-only.
    connect(m_monthView, &QAbstractItemView::activated, this, [this] {
        if (m_actions.editMonth->isEnabled())
            editMonth();
        else
            showBookedMonth();
    });
    connect(m_caseView, &QAbstractItemView::activated, this, [this] { m_claimView->setFocus(); });
}

// Fills the list with the cases that match the search text and selects the open case again,
// because new rows lose the selection. A refused query shows its error and leaves the list empty.
void CaseWorkspace::reloadList()
{
    m_caseModel->setCases(valueOf(m_store.listCases(m_search->text().trimmed()))
                              .value_or(std::vector<CaseSummary>()));
    if (!m_current)
        return;
    // Searches the sorted rows by id, since name and position may have changed. If the search text
    // leaves the open case out, no row is selected and the case stays open on the right.
    for (int row = 0; row < m_caseSort->rowCount(); ++row) {
        const QModelIndex cell = m_caseSort->index(row, 0);
        if (cell.data(CaseListModel::IdRole).value<qint64>() == m_current->id) {
            m_caseView->selectionModel()->setCurrentIndex(
                cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return;
        }
    }
}

// Loads the case and makes it the open one. If loading fails, valueOf() shows the error and
// m_current is left empty, so the window falls back to the state without a case.
void CaseWorkspace::openCase(qint64 id)
{
    // The commands on the stack carry the id of the case they were made for. Kept after a switch,
    // an undo would change a case that is no longer shown. Opening the same case again keeps the
    // history.
    if (!m_current || m_current->id != id)
        m_undo->clear();
    m_current = valueOf(m_store.loadCase(id));
    if (m_current)
        rememberRecent();
    reloadList();
    showCase();
}

// Replaces m_current with what the store holds now. References and iterators into the old case end
// here, so callers copy the ids, periods, claims and months they still need beforehand.
void CaseWorkspace::reloadCase()
{
    if (m_current)
        m_current = valueOf(m_store.loadCase(m_current->id));
    reloadList();
    showCase();
}

// Brings headings, tables, detail text and commands in line with m_current. It can be called at
// any time after the views exist, also without an open case, when empty values clear what was
// shown before.
void CaseWorkspace::showCase()
{
    // Both rows must be read before the models are filled, because filling them drops the current
    // row.
    const int claimRow = m_claimView->currentIndex().row();
    const int monthRow = m_monthView->currentIndex().row();
    if (m_current) {
        const Case &c = m_current->theCase;
        m_caseHeading->setText(
            QStringLiteral("%1, Personalnummer %2, Unterhaltspflichten: %3, Lohn je %4")
                .arg(QString::fromStdString(c.debtor), c.staffNumber.empty()
                                                           ? QStringLiteral("–")
                                                           : QString::fromStdString(c.staffNumber))
                .arg(c.persons)
                .arg(QString::fromUtf8(payPeriodName(c.period).data(),
                                       qsizetype(payPeriodName(c.period).size()))));
        // The claim model also gets the date, so a change of today() needs a new call, which
        // setToday() makes.
        m_claimModel->setCase(c, today());
        // The case file records every change, when and by whom: the last one is said here.
        const std::vector<ChangeRecord> &changes = m_current->changes;
        m_lastChange->setText(changes.empty() ? QString()
                                              : QStringLiteral("Zuletzt geändert am %1 von %2: %3")
                                                    .arg(localTimeText(changes.back().at),
                                                         changes.back().by, changes.back().what));
        // Both models are full before a row is selected below: selecting a month runs
        // showMonthDetail(), which reads the splits of this model at the same index.
        m_monthModel->setCase(*m_current);
        setWindowTitle(QStringLiteral("%1 – Pfändungsfälle").arg(QString::fromStdString(c.debtor)));
    } else {
        m_caseHeading->setText(QStringLiteral("Kein Fall gewählt"));
        m_claimModel->setCase(Case(), today());
        m_lastChange->clear();
        m_monthModel->setCase(StoredCase());
        setWindowTitle(QStringLiteral("Pfändungsfälle"));
    }
    const auto reselect = [](QTableView *view, int row) {
        const int rows = view->model()->rowCount();
        // Without rows the upper limit of the clamp would be -1, below the lower limit 0, which
        // std::clamp does not allow.
        if (rows == 0)
            return;
        // Keeps the place after a removal: with row 3 selected and three rows left, 3 is clamped
        // to 2, the new last row. A row of -1, when nothing was selected, becomes the first.
        const QModelIndex chosen = view->model()->index(std::clamp(row, 0, rows - 1), 0);
        view->selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
        // The chosen row in sight: a case's last month is chosen when it opens.
        view->scrollTo(chosen);
    };
    reselect(m_claimView, claimRow);
    // With no month selected before, the last one is taken: five rows give row 4. An empty table
    // gives -1 here, which reselect() never uses.
    reselect(m_monthView, monthRow < 0 ? m_monthModel->rowCount() - 1 : monthRow);
    // Called here as well as through the signals, since no row change is signalled when a table is
    // empty.
    updateActions();
    showMonthDetail();
}

// Turns the selected row into an index of theCase.claims. The table is in order of rank while the
// case keeps its own order, so the row itself must not be used as an index; rowOf() goes the other
// way. Callers take a negative result as no claim.
int CaseWorkspace::chosenClaim() const
{
    return m_claimModel->claimAt(m_claimView->currentIndex().row());
}

// Month rows match theCase.months one to one, so the row is the index, and it also serves for
// m_current->months and the splits. The result is -1 without a case, without a selection or for a
// row past the end; 0 or more therefore implies that m_current has a value.
int CaseWorkspace::chosenMonth() const
{
    const int row = m_monthView->currentIndex().row();
    return m_current && row >= 0 && std::size_t(row) < m_current->theCase.months.size() ? row : -1;
}

// Enables commands from the open case, the selected rows and the booking state. It runs after
// every row change in the claim and month tables and at the end of showCase().
void CaseWorkspace::updateActions()
{
    const Actions &a = m_actions;
    const bool open = m_current.has_value();
    const int month = chosenMonth();
    // The test on month comes first: without it an index of -1, or a case that is not there, would
    // be read.
    const bool booked = month >= 0 && m_current->months[std::size_t(month)].booked();
    const bool anyBooked = open && std::ranges::any_of(m_current->months, &MonthState::booked);
    for (QAction *action :
         {a.exportCase, a.print, a.editCase, a.deleteCase, a.addClaim, a.addMonth})
        action->setEnabled(open);
    a.editClaim->setEnabled(open && chosenClaim() >= 0);
    // One booked month anywhere in the case is enough to block removing a claim, even when another
    // month is selected.
    a.removeClaim->setEnabled(open && chosenClaim() >= 0 && !anyBooked);
    // A booked month is shown, never edited: a correction is a reversal and a new booking.
    a.editMonth->setEnabled(month >= 0 && !booked);
    a.removeMonth->setEnabled(month >= 0 && !booked);
    a.book->setEnabled(month >= 0 && !booked);
    a.reverse->setEnabled(month >= 0 && booked);
    for (QAction *action :
         {a.monthRecord, a.monthRecordPdf, a.transfers, a.transfersPdf, a.transfersCsv})
        action->setEnabled(month >= 0);
    const int claim = chosenClaim();
    // The declaration depends on the selected claim and on the date: it is offered while
    // claimDeclarationDue() gives a value for today().
    const bool declared =
        open && claim >= 0 &&
        claimDeclarationDue(m_current->theCase.claims[std::size_t(claim)], today()).has_value();
    a.declaration->setEnabled(declared);
    a.declarationPdf->setEnabled(declared);
}

// Writes the bookings of the selected month, its present state and the way its split was worked
// out. Without a month it tells a case that has none yet from the case where nothing is chosen,
// which leaves the box empty.
void CaseWorkspace::showMonthDetail()
{
    const int month = chosenMonth();
    if (month < 0) {
        m_monthDetail->setPlainText(m_current && m_current->theCase.months.empty()
                                        ? QStringLiteral("Der Fall hat noch keinen Monat.")
                                        : QString());
        return;
    }
    const auto index = std::size_t(month);
    const MonthState &state = m_current->months[index];
    // The history as the case file keeps it: each booking and reversal, when and by whom.
    QStringList lines;
    for (const BookingRecord &record : state.bookings) {
        // A reversal is a record of its own that refers to a booking. A month booked, reversed and
        // booked again therefore shows three lines, and the booking that was reversed stays in the
        // list.
        if (record.reversalOf)
            lines << QStringLiteral("Storniert am %1 von %2: %3")
                         .arg(localTimeText(record.bookedAt), record.bookedBy, record.reason);
        else
            lines << QStringLiteral("Gebucht am %1 von %2.")
                         .arg(localTimeText(record.bookedAt), record.bookedBy);
    }
    lines << (state.booked() ? QStringLiteral("Gebucht: unveränderlich; eine Korrektur ist eine "
                                              "Stornierung und eine neue Buchung.")
                             : QStringLiteral("Nicht gebucht."));
    lines << QString();
    // The split comes from the month model at the same index as the month, so the explanation
    // matches the figures in the table.
    lines << caseMonthWay(m_current->theCase, m_monthModel->splits()[index],
                          Separators::regional());
    m_monthDetail->setPlainText(lines.join(u'\n'));
}

// Turns the outcome of a store call into a yes or no: true when nothing was refused, otherwise the
// message is shown and false returned. Callers just return on false and must not show the error
// again.
bool CaseWorkspace::report(const std::optional<StoreError> &refusal)
{
    if (!refusal)
        return true;
    showErrorBox(refusal->message);
    return false;
}

// Takes the value out of a store result, or shows the refusal and returns nothing. An empty
// optional thus means that the user has already been told. Being defined in a source file, the
// template can be instantiated from here but not from code that sees just the header.
template <typename T> std::optional<T> CaseWorkspace::valueOf(StoreResult<T> result)
{
    if (auto *error = std::get_if<StoreError>(&result)) {
        showErrorBox(error->message);
        return std::nullopt;
    }
    return std::get<T>(std::move(result));
}

// Supplies the month dialog with the split to show. Errors are returned and not shown here, so the
// dialog decides how to present them.
StoreResult<MonthPreview> CaseWorkspace::previewOf(const CaseMonth &month)
{
    if (!m_current)
        return StoreError{QStringLiteral("Kein Fall gewählt.")};
    const std::vector<CaseMonth> &months = m_current->theCase.months;
    // Of a booked month just the period is taken from the argument; the other values in it do not
    // count. The index found is passed on so the dialog knows which month of the case the split
    // belongs to.
    for (std::size_t index = 0; index < months.size(); ++index)
        if (months[index].period == month.period && m_current->months[index].booked()) {
            // A booked month is shown as it was booked: the case as it is stands for it.
            StoreResult<MonthSplit> split = m_store.computeMonth(m_current->id, month.period);
            if (auto *error = std::get_if<StoreError>(&split))
                return *error;
            return MonthPreview{m_current->theCase, index, std::get<MonthSplit>(std::move(split))};
        }
    // For a month that is not booked, the values entered are handed to the store together with the
    // case id, whether or not the case already has that period.
    return m_store.previewMonth(m_current->id, month);
}

// Makes an edit and records it for undo if the store accepted it. Both functions may run long
// after the caller has returned and after m_current was replaced, so they must hold copies of ids
// and values. The result tells the caller whether it may select the new or changed row.
bool CaseWorkspace::change(const QString &text,
                           const std::function<std::optional<StoreError>()> &redo,
                           const std::function<std::optional<StoreError>()> &undo)
{
    const std::optional<StoreError> done = redo();
    // Comes before the report, so the window behind the error box already shows what the store
    // holds, and a refused edit leaves nothing of itself on screen.
    reloadCase();
    if (!report(done))
        return false;
    m_undo->push(new StoreEdit(text, redo, undo, [this](const std::optional<StoreError> &result) {
        reloadCase();
        // What the store now refuses to undo (a month booked since) ends the undo history.
        if (!report(result))
            m_undo->clear();
    }));
    return true;
}

// Moves the open case to the front of the recent list. Needs an open case. With "12", "7", "30" in
// the list, opening "7" gives "7", "12", "30".
void CaseWorkspace::rememberRecent()
{
    const QString staffNumber = QString::fromStdString(m_current->theCase.staffNumber);
    QStringList recent = m_recent;
    recent.removeAll(staffNumber);
    recent.prepend(staffNumber);
    // The oldest entries fall off the end once the list is longer than RecentCaseCount.
    if (recent.size() > RecentCaseCount)
        recent.resize(RecentCaseCount);
    // Reloading the case that is already at the front changes nothing and so causes no write
    // later.
    if (recent == m_recent)
        return;
    m_recent = recent;
    m_recentChanged = true;
}

void CaseWorkspace::saveRecent()
{
    if (!m_recentChanged)
        return;
    // Reset before the write, so a folder that cannot be written gives one error box and not
    // another at each hiding of the window; the next change of the list tries again.
    m_recentChanged = false;
    if (QString error; !writeRecentCases(m_configFolder, m_recent, error))
        showErrorBox(error);
}

void CaseWorkspace::hideEvent(QHideEvent *event)
{
    // Kept as the window closes, not at every case opened: one write of the settings file.
    saveRecent();
    QMainWindow::hideEvent(event);
}

// Keeps staff numbers in the settings and looks up name and id afresh, so the menu shows the
// present name of a case.
void CaseWorkspace::fillRecentMenu()
{
    m_recentMenu->clear();
    // One look at the list for all of them; a case deleted since is left out.
    const std::vector<CaseSummary> listed =
        valueOf(m_store.listCases()).value_or(std::vector<CaseSummary>());
    for (const QString &staffNumber : std::as_const(m_recent)) {
        const auto stored = std::ranges::find(listed, staffNumber, &CaseSummary::staffNumber);
        if (stored == listed.end())
            continue;
        // The number is taken from the entries made so far and not from the place in m_recent. If
        // the second of three cases is gone, the others are still numbered 1 and 2.
        QAction *item = m_recentMenu->addAction(QStringLiteral("&%1 %2 (%3)")
                                                    .arg(m_recentMenu->actions().size() + 1)
                                                    .arg(stored->debtor, stored->staffNumber));
        // The id is copied, because the entry is clicked after this method has returned and the
        // list that stored points into is gone.
        connect(item, &QAction::triggered, this, [this, id = stored->id] { openCase(id); });
    }
    // An empty menu would look broken, so a disabled entry stands in for the missing cases.
    if (m_recentMenu->isEmpty())
        m_recentMenu->addAction(QStringLiteral("(keine)"))->setEnabled(false);
}

// The commands.

void CaseWorkspace::newCase()
{
    // The dialog starts from an empty case, and the flag marks it as new; editCase() passes false
    // with the open case.
    CaseDialog dialog(Case(), true, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    giveTheFocusBack(this);
    if (!accepted)
        return;
    const std::optional<qint64> added = valueOf(m_store.addCase(dialog.header()));
    if (!added)
        return;
    // A case is made and deleted as a whole, never undone: its deletion asks.
    m_search->clear();
    // The search text had to go first: with an old filter still active, the new case might be
    // missing from the list and reloadList() could not select its row.
    openCase(*added);
    m_claimView->setFocus();
    statusBar()->showMessage(QStringLiteral("Fall angelegt."), 5000);
}

void CaseWorkspace::editCase()
{
    if (!m_current)
        return;
    // A reference into m_current, which change() replaces. It is used up to the two headers below,
    // and those are copies.
    const Case &shown = m_current->theCase;
    CaseDialog dialog(shown, false, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    giveTheFocusBack(this);
    if (!accepted)
        return;
    const qint64 id = m_current->id;
    // The notes are taken from the open case, because a Case does not carry them. Left out of the
    // header, they would be lost from what is sent to the store.
    const auto headerOf = [this](const Case &c) {
        return CaseHeader{c.debtor, c.staffNumber, c.persons, c.period, m_current->notes};
    };
    const CaseHeader before = headerOf(shown);
    const CaseHeader after = headerOf(dialog.header());
    change(
        QStringLiteral("Fall bearbeiten"),
        [this, id, after] { return m_store.changeCase(id, after); },
        [this, id, before] { return m_store.changeCase(id, before); });
}

void CaseWorkspace::addClaim()
{
    if (!m_current)
        return;
    // The index -1 stands for a claim that the case does not have yet; editClaim() passes the real
    // one.
    ClaimDialog dialog(m_current->theCase, -1, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    giveTheFocusBack(this);
    if (!accepted)
        return;
    const qint64 id = m_current->id;
    const Claim claim = dialog.claim();
    // The new claim goes to the end of the case, so the old count is its index: with claims 0 and
    // 1 present it becomes 2, which is what undo removes.
    const int index = static_cast<int>(m_current->theCase.claims.size());
    if (change(
            QStringLiteral("Forderung hinzufügen"),
            [this, id, claim] { return errorOf(m_store.addClaim(id, claim)); },
            [this, id, index] { return m_store.removeClaim(id, index); }))
        m_claimView->selectRow(m_claimModel->rowOf(index));
}

// Runs from the menu and from a double click or Enter in the table, which does not pass through
// the enabled state of the action; so the choice is checked here.
void CaseWorkspace::editClaim()
{
    const int index = chosenClaim();
    if (!m_current || index < 0)
        return;
    // A copy, needed for undo after change() has loaded the case again.
    const Claim before = m_current->theCase.claims[std::size_t(index)];
    ClaimDialog dialog(m_current->theCase, index, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    giveTheFocusBack(this);
    if (!accepted)
        return;
    const qint64 id = m_current->id;
    const Claim after = dialog.claim();
    // New dates can move the claim to another rank, so the row is looked up by index after the
    // table has been refilled.
    if (change(
            QStringLiteral("Forderung bearbeiten"),
            [this, id, index, after] { return m_store.changeClaim(id, index, after); },
            [this, id, index, before] { return m_store.changeClaim(id, index, before); }))
        m_claimView->selectRow(m_claimModel->rowOf(index));
}

void CaseWorkspace::removeClaim()
{
    const int index = chosenClaim();
    if (!m_current || index < 0)
        return;
    const qint64 id = m_current->id;
    const Claim removed = m_current->theCase.claims[std::size_t(index)];
    // Undone, the claim comes back at the end of the case; its rank comes from its dates.
    change(
        QStringLiteral("Forderung entfernen"),
        [this, id, index] { return m_store.removeClaim(id, index); },
        [this, id, removed] { return errorOf(m_store.addClaim(id, removed)); });
}

// Asks for a month, with index -1 for a new one. Needs an open case. The dialog calls back into
// previewOf() for the split, and nothing is stored here; cancelling gives an empty result.
std::optional<CaseMonth> CaseWorkspace::askMonth(int index)
{
    MonthDialog dialog(
        m_current->theCase, index, m_netIncome,
        [this](const CaseMonth &month) { return previewOf(month); }, this);
    // Modal for this window only: the calculator's F8 stays open to work the net income out.
    dialog.setWindowModality(Qt::WindowModal);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    giveTheFocusBack(this);
    if (!accepted)
        return std::nullopt;
    return dialog.month();
}

void CaseWorkspace::addMonth()
{
    if (!m_current)
        return;
    const std::optional<CaseMonth> entered = askMonth(-1);
    if (!entered)
        return;
    const qint64 id = m_current->id;
    // A reference to the local copy in entered, not into the case, so it is still valid in the
    // loop after change() has replaced m_current. The lambdas capture by value and thus hold a
    // month of their own.
    const CaseMonth &month = *entered;
    // The store decides where the month stands among the others, so its row is found by period and
    // not assumed to be the last.
    if (change(
            QStringLiteral("Monat eingeben"),
            [this, id, month] { return m_store.putMonth(id, month); },
            [this, id, month] { return m_store.removeMonth(id, month.period); }))
        for (std::size_t row = 0; row < m_current->theCase.months.size(); ++row)
            if (m_current->theCase.months[row].period == month.period)
                m_monthView->selectRow(static_cast<int>(row));
}

void CaseWorkspace::editMonth()
{
    const int index = chosenMonth();
    // A negative index also covers the window without a case, so m_current is read after that has
    // been ruled out.
    if (index < 0 || m_current->months[std::size_t(index)].booked())
        return;
    const CaseMonth before = m_current->theCase.months[std::size_t(index)];
    const std::optional<CaseMonth> edited = askMonth(index);
    if (!edited)
        return;
    const qint64 id = m_current->id;
    const CaseMonth &after = *edited;
    change(
        QStringLiteral("Monat bearbeiten"),
        [this, id, after] { return m_store.putMonth(id, after); },
        [this, id, before] { return m_store.putMonth(id, before); });
}

// Opens the month dialog for reading. No source for the net income is passed, and the outcome of
// exec() is ignored, since there is nothing to save. For a booked period previewOf() returns the
// split that the store computes.
void CaseWorkspace::showBookedMonth()
{
    const int index = chosenMonth();
    if (index < 0 || !m_current->months[std::size_t(index)].booked())
        return;
    MonthDialog dialog(
        m_current->theCase, index, nullptr,
        [this](const CaseMonth &month) { return previewOf(month); }, this);
    dialog.showBooked();
    dialog.exec();
    giveTheFocusBack(this);
}

void CaseWorkspace::removeMonth()
{
    const int index = chosenMonth();
    if (index < 0)
        return;
    const qint64 id = m_current->id;
    // The whole month is kept, because undo has to put back all its values, while removing it
    // needs just the period.
    const CaseMonth removed = m_current->theCase.months[std::size_t(index)];
    change(
        QStringLiteral("Monat entfernen"),
        [this, id, removed] { return m_store.removeMonth(id, removed.period); },
        [this, id, removed] { return m_store.putMonth(id, removed); });
}

// Goes to the store without change(), since a booking is taken back by a reversal and not by undo.
// If the store refuses, the undo history stays as it was.
void CaseWorkspace::bookMonth()
{
    const int index = chosenMonth();
    if (index < 0)
        return;
    // Copied before reloadCase(), which replaces the case it comes from; the message in the status
    // bar still needs it.
    const PeriodKey period = m_current->theCase.months[std::size_t(index)].period;
    const std::optional<StoreError> result = m_store.bookMonth(m_current->id, period);
    reloadCase();
    if (!report(result))
        return;
    // What is booked stays; the edits before it are no longer to be undone.
    m_undo->clear();
    statusBar()->showMessage(QStringLiteral("%1 gebucht.").arg(periodText(period)), 5000);
}

// Takes a booking back with a reason, which the store receives and showMonthDetail() later prints
// beside the time and the user.
void CaseWorkspace::reverseMonth()
{
    const int index = chosenMonth();
    if (index < 0)
        return;
    const PeriodKey period = m_current->theCase.months[std::size_t(index)].period;
    ReversalDialog dialog(periodText(period), this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    giveTheFocusBack(this);
    if (!accepted)
        return;
    const std::optional<StoreError> result =
        m_store.reverseMonth(m_current->id, period, dialog.reason());
    reloadCase();
    if (!report(result))
        return;
    // Empties the whole history, so edits made to other months of the case since the booking can
    // no longer be undone either.
    m_undo->clear();
    statusBar()->showMessage(QStringLiteral("%1 storniert.").arg(periodText(period)), 5000);
}

// Asks first and then deletes in the store. Nothing in the window changes until the store has
// agreed, so a refusal leaves the case open with its undo history.
void CaseWorkspace::deleteCase()
{
    if (!m_current)
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Fall löschen"),
                    QStringLiteral("Den Fall %1 mit allen Forderungen, Monaten, Buchungen und "
                                   "Stornierungen löschen? Das kann nicht rückgängig gemacht "
                                   "werden.")
                        .arg(QString::fromStdString(m_current->theCase.debtor)),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("deleteQuestion"));
    QPushButton *erase = box.addButton(QStringLiteral("Löschen"), QMessageBox::DestructiveRole);
    QPushButton *keep = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    // Enter and Escape both keep the case; deleting it takes a deliberate choice of the other
    // button.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    giveTheFocusBack(this);
    if (box.clickedButton() != erase)
        return;
    const std::optional<StoreError> result = m_store.deleteCase(m_current->id);
    if (!report(result))
        return;
    // The commands on the stack name the id of a case that is gone.
    m_undo->clear();
    // A deleted case leaves the list at once: the file names no staff number of it.
    if (m_recent.removeAll(QString::fromStdString(m_current->theCase.staffNumber)) > 0) {
        m_recentChanged = true;
        saveRecent();
    }
    // Comes after the staff number has been read for the recent list. Once m_current is empty,
    // reloadList() fills the list without selecting a row and showCase() clears the right side.
    m_current.reset();
    reloadList();
    showCase();
    m_caseView->setFocus();
    statusBar()->showMessage(QStringLiteral("Fall gelöscht."), 5000);
}

// Suggests a name for exported files and print jobs. Debtor "A/B" with staff number "17" gives
// "Fall A_B 17", and without a staff number "Fall A_B".
QString CaseWorkspace::caseFileStem() const
{
    if (!m_current)
        return QStringLiteral("Fall");
    QString stem = QStringLiteral("Fall %1").arg(QString::fromStdString(m_current->theCase.debtor));
    if (!m_current->theCase.staffNumber.empty())
        stem += u' ' + QString::fromStdString(m_current->theCase.staffNumber);
    return fileNamePart(stem);
}

void CaseWorkspace::importCase()
{
    const QString path = askOpenFileName(this, QStringLiteral("Fall importieren"),
                                         QStringLiteral("Falldateien (*.txt);;Alle Dateien (*)"));
    giveTheFocusBack(this);
    if (!path.isEmpty())
        importCaseFile(path);
}

// Imports a case without asking for a path, so it can be called apart from the file dialog. False
// means that nothing was opened and the error has been shown.
bool CaseWorkspace::importCaseFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showErrorBox(QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    // A case file holds the months paid as they stand: the store books them as it puts the case
    // in, all in one, or nothing.
    const std::optional<qint64> id =
        valueOf(m_store.importCaseText(file.readAll(), QFileInfo(path).fileName()));
    if (!id)
        return false;
    m_search->clear();
    // Makes the imported case the open one, which also empties the undo history of the case shown
    // before.
    openCase(*id);
    statusBar()->showMessage(
        QStringLiteral("Fall aus %1 importiert.").arg(QFileInfo(path).fileName()), 5000);
    return true;
}

void CaseWorkspace::exportCase()
{
    if (!m_current)
        return;
    const QString path = askSaveFileName(this, QStringLiteral("Fall exportieren"),
                                         caseFileStem() + QStringLiteral(".txt"),
                                         QStringLiteral("Falldateien (*.txt)"));
    giveTheFocusBack(this);
    if (!path.isEmpty())
        exportCaseFile(path);
}

bool CaseWorkspace::exportCaseFile(const QString &path)
{
    if (!m_current)
        return false;
    // The text is made by the store from the id, not from the copy in m_current.
    const std::optional<std::string> text = valueOf(m_store.exportCaseText(m_current->id));
    if (!text)
        return false;
    QString error;
    if (!writeWholeFile(path, QByteArray::fromStdString(*text), error)) {
        showErrorBox(error);
        return false;
    }
    statusBar()->showMessage(
        QStringLiteral("Fall nach %1 exportiert.").arg(QFileInfo(path).fileName()), 5000);
    return true;
}

// The text that printCase() puts on paper: all months of the case with the splits from the month
// model, so paper and table show the same figures. Empty without a case.
QString CaseWorkspace::printedText() const
{
    if (!m_current)
        return {};
    return caseMonthsText(m_current->theCase, m_monthModel->splits(), Separators::regional());
}

void CaseWorkspace::printCase()
{
    if (!m_current)
        return;
    const QString title =
        QStringLiteral("Pfändungsfall %1").arg(QString::fromStdString(m_current->theCase.debtor));
    // A font of fixed width keeps columns lined up that are made of spaces in plain text.
    const PagePainter paint = titledTextPainter(
        title, printedText(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Shared by both ways of printing below. It reports a failure itself and returns whether the
    // document was printed; the painter is captured as a copy.
    const auto printTo = [paint](QPrinter &printer) {
        QString error;
        if (printDocument(printer, paint, error))
            return true;
        showErrorBox(error);
        return false;
    };
    QPrinter printer(QPrinter::HighResolution);
    setPrintPageLayout(printer);
    printer.setDocName(caseFileStem() + QStringLiteral(" Monate"));
    // The print dialog appears just when printWithoutPrinter() returns false; otherwise the job is
    // already dealt with and asking for a printer would be wrong.
    if (!printWithoutPrinter(this, printer, printTo)) {
        PrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted)
            printTo(printer);
    }
    giveTheFocusBack(this);
}

// Replaces the source of the date and redraws, because the claim table and the declaration
// commands depend on it. The function must not be empty: calling an empty std::function throws.
void CaseWorkspace::setToday(std::function<QDate()> today)
{
    m_today = std::move(today);
    showCase();
}

// Asks for the date at each call and does not keep it, so a window left open past midnight works
// with the new day from its next refresh. The 5th of October 2026 becomes {2026, 10, 5}.
CalendarDate CaseWorkspace::today() const
{
    const QDate date = m_today();
    return {date.year(), date.month(), date.day()};
}

// Converts the settings into the form the papers take: the address lines "Weg 1" and "12345 Ort"
// become one UTF-8 text with a line break between them.
Employer CaseWorkspace::employer() const
{
    return {m_employer.name.toStdString(), m_employer.address.join(u'\n').toStdString()};
}

void CaseWorkspace::editEmployer()
{
    EmployerDialog dialog(m_employer.name, m_employer.address, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    giveTheFocusBack(this);
    if (!accepted)
        return;
    const EmployerSettings edited{dialog.name(), dialog.address()};
    QString error;
    if (!writeEmployer(m_configFolder, edited, error)) {
        showErrorBox(error);
        return;
    }
    // Taken over after the file has been written, so a failed write leaves the papers with the
    // same employer as the settings file.
    m_employer = edited;
    statusBar()->showMessage(QStringLiteral("Arbeitgeber gespeichert."), 5000);
}

// Returns the period by value, so it stays usable when the case is loaded again. Empty when no
// month is chosen.
std::optional<PeriodKey> CaseWorkspace::chosenPeriod() const
{
    const int month = chosenMonth();
    if (month < 0)
        return std::nullopt;
    return m_current->theCase.months[std::size_t(month)].period;
}

std::optional<Paper> CaseWorkspace::monthRecordPaper()
{
    const int month = chosenMonth();
    if (month < 0)
        return std::nullopt;
    return monthRecord(employer(), m_current->theCase, m_monthModel->splits()[std::size_t(month)],
                       Separators::regional());
}

// Collects the payments of one month over all cases in the store, not just the open one. The
// result is empty if any case cannot be read or computed, so a list with missing payments never
// reaches paper. A list without rows is a valid result.
std::optional<std::vector<TransferRow>> CaseWorkspace::transfersOf(const PeriodKey &period)
{
    // Called without the search text, so a filter in the window does not shorten the list.
    const std::optional<std::vector<CaseSummary>> listed = valueOf(m_store.listCases());
    if (!listed)
        return std::nullopt;
    std::vector<TransferRow> rows;
    for (const CaseSummary &summary : *listed) {
        const std::optional<StoredCase> stored = valueOf(m_store.loadCase(summary.id));
        if (!stored)
            return std::nullopt;
        // A case without this month adds no rows and is no error. With three cases, two of which
        // have the month, the list holds the payments of those two. Whether the month is booked is
        // not asked here.
        if (std::ranges::none_of(stored->theCase.months,
                                 [&](const CaseMonth &month) { return month.period == period; }))
            continue;
        const std::optional<MonthSplit> split = valueOf(m_store.computeMonth(summary.id, period));
        if (!split)
            return std::nullopt;
        std::ranges::move(monthTransfers(stored->theCase, *split), std::back_inserter(rows));
    }
    return rows;
}

std::optional<Paper> CaseWorkspace::transferListPaper()
{
    const std::optional<PeriodKey> period = chosenPeriod();
    if (!period)
        return std::nullopt;
    const std::optional<std::vector<TransferRow>> rows = transfersOf(*period);
    if (!rows)
        return std::nullopt;
    // The namespace is needed: inside the class the plain name would find this method and not the
    // function that makes the paper.
    return trevalo::transferListPaper(*period, *rows, Separators::regional());
}

std::optional<Paper> CaseWorkspace::declarationPaper()
{
    const int claim = chosenClaim();
    if (!m_current || claim < 0)
        return std::nullopt;
    // The claim is passed as an index of theCase.claims, as chosenClaim() gives it, and not as a
    // row of the table.
    return declarationDraft(employer(), m_current->theCase, std::size_t(claim), today(),
                            Separators::regional());
}

// Last step for the papers, printed or saved as PDF. An empty paper ends it quietly: either
// nothing was chosen or the error has already been shown while the paper was made.
void CaseWorkspace::printPaper(const std::optional<Paper> &paper, const QString &fileName,
                               bool toPdf)
{
    if (!paper)
        return;
    QString stem = fileName;
    // Takes off the four characters of ".pdf", so "Liste.pdf" becomes "Liste"; a name without that
    // ending stays whole.
    if (stem.endsWith(QStringLiteral(".pdf")))
        stem.chop(4);
    // Declared before the flow, which gets a function returning a reference to it. Being destroyed
    // in reverse order, the document outlives the flow.
    const PrintedDocument document{stem, stem, paper->title, paperPainter(*paper)};
    PrintFlow flow(static_cast<QWidget *>(this),
                   [&document]() -> const PrintedDocument & { return document; });
    if (toPdf)
        flow.savePdf();
    else
        flow.print();
}

// The period is checked before anything else, because the file name reads m_current, which has a
// value just when a month is chosen.
void CaseWorkspace::printMonthRecord()
{
    if (const std::optional<PeriodKey> period = chosenPeriod())
        printPaper(monthRecordPaper(), monthRecordFileName(m_current->theCase, *period), false);
}

void CaseWorkspace::saveMonthRecordPdf()
{
    if (const std::optional<PeriodKey> period = chosenPeriod())
        printPaper(monthRecordPaper(), monthRecordFileName(m_current->theCase, *period), true);
}

void CaseWorkspace::printTransferList()
{
    // The name is built with "pdf" for printing too; printPaper() removes the ending again.
    if (const std::optional<PeriodKey> period = chosenPeriod())
        printPaper(transferListPaper(), transferListFileName(*period, QStringLiteral("pdf")),
                   false);
}

void CaseWorkspace::saveTransferListPdf()
{
    if (const std::optional<PeriodKey> period = chosenPeriod())
        printPaper(transferListPaper(), transferListFileName(*period, QStringLiteral("pdf")), true);
}

void CaseWorkspace::saveTransferListCsv()
{
    const std::optional<PeriodKey> period = chosenPeriod();
    if (!period)
        return;
    // The path is asked for first. The list over all cases is computed in writeTransferListCsv(),
    // so cancelling the dialog costs no calculation.
    const QString path = askSaveFileName(this, QStringLiteral("Überweisungsliste als CSV"),
                                         transferListFileName(*period, QStringLiteral("csv")),
                                         QStringLiteral("CSV-Dateien (*.csv)"));
    giveTheFocusBack(this);
    if (!path.isEmpty())
        writeTransferListCsv(path);
}

// Reads the chosen month itself, so it works without the dialog. Returns true once the file is
// written; an error on the way has been shown, while a missing month returns false without a
// message.
bool CaseWorkspace::writeTransferListCsv(const QString &path)
{
    const std::optional<PeriodKey> period = chosenPeriod();
    if (!period)
        return false;
    const std::optional<std::vector<TransferRow>> rows = transfersOf(*period);
    if (!rows)
        return false;
    QString error;
    if (!writeWholeFile(path, transferListCsv(*rows), error)) {
        showErrorBox(error);
        return false;
    }
    statusBar()->showMessage(
        QStringLiteral("Überweisungsliste nach %1 geschrieben.").arg(QFileInfo(path).fileName()),
        5000);
    return true;
}

void CaseWorkspace::printDeclaration()
{
    const int claim = chosenClaim();
    // Checked here although declarationPaper() checks as well, because the file name beside it
    // indexes the claims directly.
    if (m_current && claim >= 0)
        printPaper(
            declarationPaper(),
            declarationFileName(m_current->theCase, m_current->theCase.claims[std::size_t(claim)]),
            false);
}

void CaseWorkspace::saveDeclarationPdf()
{
    const int claim = chosenClaim();
    // The same check as for printing, for the same reason; the two commands differ in the last
    // argument.
    if (m_current && claim >= 0)
        printPaper(
            declarationPaper(),
            declarationFileName(m_current->theCase, m_current->theCase.claims[std::size_t(claim)]),
            true);
}

} // namespace trevalo
