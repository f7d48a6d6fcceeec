// The calculation window and the table window: opening them from the main window, following its
// selection and income, copying, printing and saving, and the error box of a failed save.
#include "closewhenup.h"
#include "filebytes.h"
#include "mainwindowfixture.h"
#include "namedcontrol.h"
#include "numericlocale.h"
#include "pdfreader.h"
#include "report/reports.h"
#include "ui/look/fonts.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/sidewindows/annexwindow.h"
#include "ui/sidewindows/calculationwindow.h"
#include "ui/sidewindows/erl.h"
#include "ui/sidewindows/netincomewindow.h"
#include "ui/sidewindows/pkontowindow.h"
#include "ui/sidewindows/reportpane.h"
#include "ui/sidewindows/selectionfollower.h"
#include "ui/sidewindows/sidedialog.h"
#include "ui/sidewindows/withoutprinter.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/calculatorpopup.h"
#include "ui/widgets/radiogroup.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Table2026 = 12;

// What a calculation view shows in words: the calculation's text, or the first line of the
// table's title.
QString shownWords(const SideDialog *view)
{
    if (const auto *text = view->findChild<QPlainTextEdit *>(u"text"_s))
        return text->toPlainText();
    return control<QLabel>(view, "title")->text().section(u'\n', 0, 0);
}

enum class Output { Pdf, Csv };
enum class Fault { FolderIsAFile, ReadOnlyFolder, FullDisk };

} // namespace

Q_DECLARE_METATYPE(Output)
Q_DECLARE_METATYPE(Fault)

class TestCalculationViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sideWindowsAreMadeWhenFirstOpened_data();
    void sideWindowsAreMadeWhenFirstOpened();
    void firstOpeningShowsTheCurrentFigures();
    void keysOpenAndEscapeCloses_data();
    void keysOpenAndEscapeCloses();
    void sideWindowsCentredAtFirst();
    void calculationFollowsEveryChange();
    void copyPutsThePlainTextOnTheClipboard();
    void incomeIsTheCentTheFieldShows_data();
    void incomeIsTheCentTheFieldShows();
    void tableFollowsSelectionAndMarksTheIncome_data();
    void tableFollowsSelectionAndMarksTheIncome();
    void hiddenTableCatchesUpWhenShown();
    void tabLeavesTheTable_data();
    void tabLeavesTheTable();
    void returnPressesOnlyTheFocusedButton_data();
    void returnPressesOnlyTheFocusedButton();
    void hiddenViewTakesNoteAndWorksWhenShown_data();
    void hiddenViewTakesNoteAndWorksWhenShown();
    void csvIsTheReportsCsv();
#ifndef _WIN32
    // Linux only: the PDF is read back with poppler's Linux programs, the faults are made with a
    // file size limit and permissions, and Windows shows its own file and print dialogs, which
    // are no Qt widgets that a test could fill in.
    void pdfPrintsRowsHeadersPagesAndTheCapSentence();
    void saveDialogsWriteTheChosenFile_data();
    void saveDialogsWriteTheChosenFile();
    void failedSaveShowsTheErrorBoxAndLeavesNoFile_data();
    void failedSaveShowsTheErrorBoxAndLeavesNoFile();
    void ctrlPPrintsTheTableOnA4Portrait();
    void calculationPrintsItsText();
#endif
    void controlsHaveAccessibleNames();

private:
    // Types the income into the main window's field and chooses table, period and persons.
    void choose(int table, int period, int persons, const QString &income);
    // Open the window through its menu item, as the user does, and give it.
    CalculationWindow *openCalculation();
    AnnexWindow *openAnnex();
#ifndef _WIN32
    QPageLayout printThroughTheDialog(const std::function<void()> &open, const QString &path);
#endif

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<THauptForm> m_form;
};

void TestCalculationViews::initTestCase()
{
    installFontSubstitutes();
    // The print dialog prints into a PDF file here; a machine without a printer is tst_noprinter's.
    setPrinterAvailability([] { return true; });
#ifndef _WIN32
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QFAIL("pdftotext (poppler-utils) is missing; make test installs it");
#endif
}

void TestCalculationViews::init()
{
    SET_NUMERIC_LOCALE("de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(u"config"_s)));
    showMainWindow(m_form);
    // As at the program's start: the selectors and the state agree from here on.
    m_form->FormActivate();
}

void TestCalculationViews::cleanup()
{
    m_form.reset();
    m_dir.reset();
}

void TestCalculationViews::choose(int table, int period, int persons, const QString &income)
{
    m_form->controls().Tabart->setItemIndex(table);
    m_form->controls().Zeitrahmen->setItemIndex(period);
    m_form->controls().RadioGroup1->setItemIndex(persons);
    m_form->controls().Edit1->setFocus();
    m_form->controls().Edit1->selectAll();
    QTest::keyClicks(m_form->controls().Edit1, income);
}

CalculationWindow *TestCalculationViews::openCalculation()
{
    m_form->controls().calculationItem->trigger();
    return m_form->sideWindows().calculationWindow();
}

AnnexWindow *TestCalculationViews::openAnnex()
{
    m_form->controls().tableItem->trigger();
    return m_form->sideWindows().annexWindow();
}

void TestCalculationViews::sideWindowsAreMadeWhenFirstOpened_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window");
    QTest::newRow("F2: explanations") << int(Qt::Key_F2) << "Erl";
    QTest::newRow("F3: calculation") << int(Qt::Key_F3) << "Rechenweg";
    QTest::newRow("F4: table") << int(Qt::Key_F4) << "Pfaendungstabelle";
    QTest::newRow("F8: net income") << int(Qt::Key_F8) << "Nettoeinkommen";
    QTest::newRow("F11: P-Konto") << int(Qt::Key_F11) << "PKonto";
}

// The start and the work in the main window make no side window; its key makes the one it opens.
void TestCalculationViews::sideWindowsAreMadeWhenFirstOpened()
{
    QFETCH(int, key);
    QFETCH(QString, window);
    const SideWindows &side = m_form->sideWindows();
    const auto made = [&side] {
        QList<SideDialog *> windows;
        for (SideDialog *made : {static_cast<SideDialog *>(side.erl()),
                                 static_cast<SideDialog *>(side.calculationWindow()),
                                 static_cast<SideDialog *>(side.annexWindow()),
                                 static_cast<SideDialog *>(side.netIncomeWindow()),
                                 static_cast<SideDialog *>(side.pkontoWindow())})
            if (made != nullptr)
                windows << made;
        return windows;
    };
    QVERIFY(m_form->findChildren<SideDialog *>().isEmpty());
    QVERIFY(made().isEmpty());
    choose(Table2026, 1, 3, u"800"_s);
    QVERIFY(m_form->findChildren<SideDialog *>().isEmpty());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    const QList<SideDialog *> children = m_form->findChildren<SideDialog *>();
    QCOMPARE(children.size(), 1);
    QCOMPARE(children[0]->objectName(), window);
    QVERIFY(children[0]->isVisible());
    QCOMPARE(made(), children);
}

// A window opened for the first time shows the selection and income as they stand, also when
// they changed before it was made.
void TestCalculationViews::firstOpeningShowsTheCurrentFigures()
{
    choose(Table2026, 1, 3, u"800"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    CalculationWindow *calculation = m_form->sideWindows().calculationWindow();
    QVERIFY(calculation);
    QCOMPARE(shownWords(calculation),
             calculationLines(Table2026, 3, 1, 800, Separators::regional()).join(u'\n'));
    QVERIFY(shownWords(calculation).contains(m_form->controls().Edit4->shownText()));

    // The calculation window may have the focus now.
    AnnexWindow *table = openAnnex();
    QVERIFY(table);
    const AnnexTable annex(Table2026, 1, Separators::regional());
    QCOMPARE(shownWords(table), annex.title());
    QCOMPARE(table->markedRow(), annex.rowOf(800));
}

void TestCalculationViews::keysOpenAndEscapeCloses_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focused");
    for (const char *focused : {"Edit1", "RadioGroup1"}) {
        QTest::addRow("F3 from %s", focused) << int(Qt::Key_F3) << "Rechenweg" << focused;
        QTest::addRow("F4 from %s", focused) << int(Qt::Key_F4) << "Pfaendungstabelle" << focused;
        QTest::addRow("F8 from %s", focused) << int(Qt::Key_F8) << "Nettoeinkommen" << focused;
        QTest::addRow("F11 from %s", focused) << int(Qt::Key_F11) << "PKonto" << focused;
    }
}

void TestCalculationViews::keysOpenAndEscapeCloses()
{
    QFETCH(int, key);
    QFETCH(QString, window);
    QFETCH(QString, focused);
    QVERIFY(!m_form->findChild<SideDialog *>(window));
    auto *control = m_form->findChild<QWidget *>(focused);
    control->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    auto *view = m_form->findChild<SideDialog *>(window);
    QVERIFY(view);
    QVERIFY(view->isVisible());
    // A window of its own beside the main window, neither modal nor kept on top.
    QCOMPARE(view->windowType(), Qt::Window);
    QCOMPARE(view->parentWidget(), m_form.get());
    QVERIFY(!view->isModal());
    QVERIFY(!view->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    QApplication::setActiveWindow(view);
    QTRY_VERIFY(view->isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(view->isHidden());
    // Only hidden: the same window comes back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(m_form->findChildren<SideDialog *>(window).size(), 1);
    QVERIFY(view->isVisible());
}

void TestCalculationViews::sideWindowsCentredAtFirst()
{
    for (SideDialog *view :
         {static_cast<SideDialog *>(openCalculation()), static_cast<SideDialog *>(openAnnex())}) {
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const QPoint offCentre =
            view->frameGeometry().center() - view->screen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 4, qPrintable(view->objectName()));
        // And legible on the smallest screen the program is made for.
        QVERIFY(view->frameGeometry().width() <= 1024 && view->frameGeometry().height() <= 768);
    }
}

void TestCalculationViews::calculationFollowsEveryChange()
{
    CalculationWindow *view = openCalculation();
    const auto shown = [view] { return control<QPlainTextEdit>(view, "text")->toPlainText(); };
    const auto expected = [](int table, int persons, int period, double income) {
        return calculationLines(std::int16_t(table), std::int16_t(persons), std::int16_t(period),
                                income, Separators::regional())
            .join(u'\n');
    };
    choose(Table2026, 2, 0, u"2500"_s);
    QCOMPARE(shown(), expected(Table2026, 0, 2, 2500));
    // The amount the window shows is the result field's.
    QVERIFY(shown().contains(m_form->controls().Edit4->shownText()));
    QTest::keyClicks(m_form->controls().Edit1, u",5"_s);
    QCOMPARE(shown(), expected(Table2026, 0, 2, 2500.5));
    m_form->controls().RadioGroup1->setItemIndex(3);
    QCOMPARE(shown(), expected(Table2026, 3, 2, 2500.5));
    m_form->controls().Zeitrahmen->setItemIndex(1);
    QCOMPARE(shown(), expected(Table2026, 3, 1, 2500.5));
    m_form->controls().Tabart->setItemIndex(4);
    QCOMPARE(shown(), expected(4, 3, 1, 2500.5));
}

void TestCalculationViews::incomeIsTheCentTheFieldShows_data()
{
    QTest::addColumn<bool>("pasted"); // else calculated
    QTest::newRow("pasted") << true;
    QTest::newRow("calculated") << false;
}

// An income with a third decimal is the cent the field shows, in the result and in the
// calculation alike, before the field is left: 1589,996 gave 0,00 € beside a calculation of
// 1.590,00 €, where the table has 1,82 €.
void TestCalculationViews::incomeIsTheCentTheFieldShows()
{
    QFETCH(bool, pasted);
    choose(Table2026, 2, 0, QString());
    const QString given = u"1589,996"_s;
    const auto &form = m_form->controls();
    if (pasted) {
        QApplication::clipboard()->setText(given);
        QTest::keyClick(form.Edit1, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClick(form.Edit1, Qt::Key_Down, Qt::AltModifier);
        QTest::keyClicks(form.Edit1->calculator(), given);
        QTest::keyClick(form.Edit1->calculator(), Qt::Key_Enter);
    }
    CalculationWindow *view = openCalculation();
    QVERIFY(form.Edit1->isEditing());
    QCOMPARE(form.Edit1->text(), u"1590"_s);
    QCOMPARE(form.Edit4->shownText(), u"1,82 €"_s);
    QCOMPARE(control<QPlainTextEdit>(view, "text")->toPlainText(),
             calculationLines(Table2026, 0, 2, 1590, Separators::regional()).join(u'\n'));
}

void TestCalculationViews::copyPutsThePlainTextOnTheClipboard()
{
    choose(Table2026, 2, 1, u"3000"_s);
    CalculationWindow *view = openCalculation();
    QApplication::clipboard()->clear();
    QTest::mouseClick(control<QPushButton>(view, "copyButton"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(),
             control<QPlainTextEdit>(view, "text")->toPlainText());
    QVERIFY(QApplication::clipboard()->text().contains(m_form->controls().Edit4->shownText()));
}

void TestCalculationViews::tableFollowsSelectionAndMarksTheIncome_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("persons");
    QTest::addColumn<QString>("income");
    QTest::newRow("2026, month, 0, 2500") << Table2026 << 2 << 0 << "2500";
    QTest::newRow("2026, month, 5+, step end") << Table2026 << 2 << 5 << "3009,99";
    QTest::newRow("2026, week, 2") << Table2026 << 1 << 2 << "800";
    QTest::newRow("2026, day, 1") << Table2026 << 0 << 1 << "120";
    QTest::newRow("2026, month, above the cap") << Table2026 << 2 << 0 << "9000";
    QTest::newRow("2026, month, below the table") << Table2026 << 2 << 0 << "100";
    QTest::newRow("7.05-6.11, month, 4") << 1 << 2 << 4 << "2750";
}

void TestCalculationViews::tableFollowsSelectionAndMarksTheIncome()
{
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(int, persons);
    QFETCH(QString, income);
    AnnexWindow *view = openAnnex();
    // From another selection, so that each of the changes has something to follow.
    choose(table == 1 ? Table2026 : 1, (period + 1) % 3, (persons + 1) % 6, u"1"_s);
    choose(table, period, persons, income);

    const AnnexTable annex(std::int16_t(table), std::int16_t(period), Separators::regional());
    QCOMPARE(control<QLabel>(view, "title")->text().section(u'\n', 0, 0), annex.title());
    // The announcement, where the amounts come from one, below the title as on paper.
    QCOMPARE(control<QLabel>(view, "title")->text(), annex.heading());
    QCOMPARE(control<QLabel>(view, "capSentence")->text(), annex.capSentence());
    QAbstractItemModel *model = control<QTableView>(view, "table")->model();
    QCOMPARE(model->rowCount(), annex.rowCount());
    const double value = double(m_form->controls().Edit1->value());
    const int row = annex.rowOf(value);
    QCOMPARE(view->markedRow(), row);
    const QModelIndexList selected =
        control<QTableView>(view, "table")->selectionModel()->selectedRows();
    if (row < 0) {
        QVERIFY(selected.isEmpty());
        return;
    }
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected[0].row(), row);
    // The row holds the income (the last row, the cap's, also every income above it).
    QVERIFY(annex.row(row).from <= value);
    QVERIFY(value <= annex.row(row).to || row == annex.rowCount() - 1);
    // The amount shown for the persons is the result field's.
    const QModelIndex current = control<QTableView>(view, "table")->currentIndex();
    QCOMPARE(current.row(), row);
    if (value <= annex.row(row).to) {
        const QString shown = current.data().toString();
        QCOMPARE(shown == u"–"_s ? u"0,00 €"_s : shown + u" €"_s,
                 m_form->controls().Edit4->shownText());
    }
    // Scrolled into view.
    QVERIFY(control<QTableView>(view, "table")
                ->viewport()
                ->rect()
                .contains(control<QTableView>(view, "table")->visualRect(current)));
}

void TestCalculationViews::hiddenTableCatchesUpWhenShown()
{
    AnnexWindow *view = openAnnex();
    view->hide();
    choose(Table2026, 0, 2, u"100"_s);
    m_form->controls().tableItem->trigger();
    const AnnexTable annex(Table2026, 0, Separators::regional());
    QCOMPARE(control<QLabel>(view, "title")->text().section(u'\n', 0, 0), annex.title());
    QCOMPARE(view->markedRow(), annex.rowOf(100));
}

void TestCalculationViews::tabLeavesTheTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("persons");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<int>("rowMoved");
    // 5 persons mark the last column, from which a step to the next cell wraps to the next row.
    for (int persons : {0, 5}) {
        QTest::addRow("Tab, %d persons", persons) << int(Qt::Key_Tab) << persons << true << 0;
        QTest::addRow("Shift+Tab, %d persons", persons)
            << int(Qt::Key_Backtab) << persons << true << 0;
    }
    QTest::newRow("Down arrow") << int(Qt::Key_Down) << 0 << false << 1;
}

// Tab and Shift+Tab lead on to the next control, as everywhere else, and leave the income's row
// marked; the arrow keys move within the table.
void TestCalculationViews::tabLeavesTheTable()
{
    QFETCH(int, key);
    QFETCH(int, persons);
    QFETCH(bool, leaves);
    QFETCH(int, rowMoved);
    choose(Table2026, 2, persons, u"2500"_s);
    AnnexWindow *view = openAnnex();
    QApplication::setActiveWindow(view);
    QTRY_VERIFY(view->isActiveWindow());
    auto *table = control<QTableView>(view, "table");
    table->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), table);
    const int marked = view->markedRow();
    QVERIFY(marked > 0);

    QTest::keyClick(table, Qt::Key(key),
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget() != table, leaves);
    QVERIFY(QApplication::focusWidget()->window() == view);
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected[0].row(), marked + rowMoved);
    QCOMPARE(table->currentIndex().row(), marked + rowMoved);
}

void TestCalculationViews::returnPressesOnlyTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed"); // the button's name, or empty for none
    for (const auto &[key, name] :
         {std::pair(Qt::Key_Return, "Return"), std::pair(Qt::Key_Enter, "Enter")}) {
        QTest::addRow("%s in the calculation's text", name)
            << u"Rechenweg"_s << u"text"_s << int(key) << QString();
        QTest::addRow("%s in the table", name)
            << u"Pfaendungstabelle"_s << u"table"_s << int(key) << QString();
        QTest::addRow("%s on Kopieren", name)
            << u"Rechenweg"_s << u"copyButton"_s << int(key) << u"copyButton"_s;
        QTest::addRow("%s on CSV", name)
            << u"Pfaendungstabelle"_s << u"csvButton"_s << int(key) << u"csvButton"_s;
    }
}

// No button of a side window is pressed by a Return that the user meant for no button: Kopieren
// would overwrite the clipboard, Drucken bring up the print dialog. Return on a button that has
// the focus presses that one.
void TestCalculationViews::returnPressesOnlyTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QString, pressed);
    choose(Table2026, 2, 0, u"2500"_s);
    QTest::keyClick(QApplication::focusWidget(),
                    window == u"Rechenweg"_s ? Qt::Key_F3 : Qt::Key_F4);
    auto *view = m_form->findChild<SideDialog *>(window);
    QApplication::setActiveWindow(view);
    QTRY_VERIFY(view->isActiveWindow());
    QStringList clicked;
    for (QPushButton *button : view->findChildren<QPushButton *>()) {
        connect(button, &QPushButton::clicked, this,
                [&clicked, button] { clicked << button->objectName(); });
    }
    // A dialog that a pressed button brings up writes into the test's folder.
    CloseWhenUp closer(CloseWhenUp::ModalBoxes, [this](QWidget *up) {
        if (auto *dialog = qobject_cast<QFileDialog *>(up))
            dialog->selectFile(m_dir->filePath(u"Tabelle.csv"_s));
        if (auto *dialog = qobject_cast<QPrintDialog *>(up))
            dialog->printer()->setOutputFileName(m_dir->filePath(u"Druck.pdf"_s));
    });
    auto *target = control<QWidget>(view, qPrintable(focused));
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(clicked, pressed.isEmpty() ? QStringList() : QStringList(pressed));
    QVERIFY(view->isVisible());
}

void TestCalculationViews::hiddenViewTakesNoteAndWorksWhenShown_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("minimised");
    for (bool minimised : {false, true}) {
        const char *how = minimised ? "minimised" : "hidden";
        QTest::addRow("calculation, %s", how) << int(Qt::Key_F3) << "Rechenweg" << minimised;
        QTest::addRow("table, %s", how) << int(Qt::Key_F4) << "Pfaendungstabelle" << minimised;
    }
}

// Hidden or minimised, a window keeps the newest selection and works nothing out: what it shows
// is made when it is shown again.
void TestCalculationViews::hiddenViewTakesNoteAndWorksWhenShown()
{
    QFETCH(int, key);
    QFETCH(QString, window);
    QFETCH(bool, minimised);
    choose(Table2026, 2, 0, u"2500"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    auto *view = m_form->findChild<SideDialog *>(window);
    QVERIFY(view);
    const QString before = shownWords(view);
    if (minimised)
        view->showMinimized();
    else
        view->hide();
    QApplication::setActiveWindow(m_form.get());
    choose(Table2026, 1, 3, u"800"_s);
    const Selection newest{Table2026, 3, 1, 800};
    QCOMPARE(view->findChild<SelectionFollower *>()->selection(), newest);
    QCOMPARE(shownWords(view), before);

    // The key brings it back, restored where it was minimised.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(view->isVisible());
    QVERIFY(!view->isMinimized());
    const Separators separators = Separators::regional();
    QCOMPARE(shownWords(view), window == u"Rechenweg"_s
                                   ? calculationLines(Table2026, 3, 1, 800, separators).join(u'\n')
                                   : AnnexTable(Table2026, 1, separators).title());
}

#ifndef _WIN32
void TestCalculationViews::pdfPrintsRowsHeadersPagesAndTheCapSentence()
{
    choose(Table2026, 2, 0, u"2000"_s);
    AnnexWindow *view = openAnnex();
    const QString path = m_dir->filePath(u"Tabelle.pdf"_s);
    QVERIFY(view->savePdf(path));
    const int pages = pdfPageCount(path);
    QVERIFY2(pages > 1, qPrintable(QString::number(pages)));

    const AnnexTable annex(Table2026, 2, Separators::regional());
    // A row as the 2026 annex prints it, on exactly one page.
    const QString printedRow = u"1.590,00 +1.599,99 +1,82 +"_s;
    int pagesWithRow = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(path, page);
        // Title, announcement, both header rows and the page number on every page.
        QVERIFY2(text.contains(annex.title()), qPrintable(text.left(400)));
        QVERIFY2(text.contains(annex.source()), qPrintable(text.left(400)));
        QVERIFY(text.contains(u"Nettolohn monatlich"_s));
        QVERIFY(text.contains(u"5 und mehr"_s));
        QVERIFY(text.contains(u"Seite %1 von %2"_s.arg(page).arg(pages)));
        pagesWithRow += text.contains(QRegularExpression(printedRow));
        // The cap sentence below the last row, on the last page only.
        QCOMPARE(text.contains(annex.capSentence()), page == pages);
    }
    QCOMPARE(pagesWithRow, 1);
    // Every row is printed once, whole.
    const QString all = pdfText(path);
    for (int row = 0; row < annex.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < AnnexTable::ColumnCount; ++column)
            if (!annex.cellText(row, column).isEmpty()) // the first row has no "von"
                cells << QRegularExpression::escape(annex.cellText(row, column));
        QVERIFY2(all.count(QRegularExpression(cells.join(u" +"_s))) == 1,
                 qPrintable(cells.join(u" +"_s)));
    }
}
#endif

void TestCalculationViews::csvIsTheReportsCsv()
{
    choose(Table2026, 1, 3, u"700"_s);
    AnnexWindow *view = openAnnex();
    const QString path = m_dir->filePath(u"Tabelle.csv"_s);
    QVERIFY(view->saveCsv(path));
    QCOMPARE(readBytes(path), AnnexTable(Table2026, 1, Separators::regional()).csv());
}

#ifndef _WIN32
void TestCalculationViews::saveDialogsWriteTheChosenFile_data()
{
    QTest::addColumn<Output>("output");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("suggestedName");
    const QString name = u"Pfändungstabelle gültig 1.7.2026-30.6.2027 Nettolohn monatlich"_s;
    QTest::newRow("PDF") << Output::Pdf << u"Als PDF speichern"_s
                         << QStringList(u"PDF-Dateien (*.pdf)"_s) << name + u".pdf"_s;
    QTest::newRow("CSV") << Output::Csv << u"Als CSV speichern"_s
                         << QStringList(u"CSV-Dateien (*.csv)"_s) << name + u".csv"_s;
}

void TestCalculationViews::saveDialogsWriteTheChosenFile()
{
    QFETCH(Output, output);
    QFETCH(QString, caption);
    QFETCH(QStringList, filters);
    QFETCH(QString, suggestedName);
    choose(Table2026, 2, 0, u"2500"_s);
    AnnexWindow *view = openAnnex();
    const QString path =
        m_dir->filePath(output == Output::Pdf ? u"gewählt.pdf"_s : u"gewählt.csv"_s);
    QString suggested;
    QString shownCaption;
    QStringList shownFilters;
    CloseWhenUp closer(CloseWhenUp::ModalBoxes, [&](QWidget *up) {
        if (auto *dialog = qobject_cast<QFileDialog *>(up)) {
            suggested = dialog->selectedFiles().value(0);
            shownCaption = dialog->windowTitle();
            shownFilters = dialog->nameFilters();
            dialog->selectFile(path);
        }
    });
    QTest::mouseClick(output == Output::Pdf ? control<QPushButton>(view, "pdfButton")
                                            : control<QPushButton>(view, "csvButton"),
                      Qt::LeftButton);
    QCOMPARE(closer.boxes().size(), 1);
    QVERIFY2(
        QFileInfo(suggested).fileName().startsWith(u"Pfändungstabelle gültig 1.7.2026-30.6.2027"_s),
        qPrintable(suggested));
    QCOMPARE(QFileInfo(suggested).fileName(), suggestedName);
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownFilters, filters);
    if (output == Output::Pdf)
        QVERIFY(pdfText(path).contains(u"Seite 1 von"_s));
    else
        QCOMPARE(readBytes(path), AnnexTable(Table2026, 2, Separators::regional()).csv());
}

void TestCalculationViews::failedSaveShowsTheErrorBoxAndLeavesNoFile_data()
{
    QTest::addColumn<Output>("output");
    QTest::addColumn<Fault>("fault");
    for (auto [output, name] : {std::pair(Output::Pdf, "PDF"), std::pair(Output::Csv, "CSV")}) {
        QTest::addRow("%s, folder is a file", name) << output << Fault::FolderIsAFile;
        QTest::addRow("%s, read-only folder", name) << output << Fault::ReadOnlyFolder;
        QTest::addRow("%s, full disk", name) << output << Fault::FullDisk;
    }
}

void TestCalculationViews::failedSaveShowsTheErrorBoxAndLeavesNoFile()
{
    QFETCH(Output, output);
    QFETCH(Fault, fault);
    choose(Table2026, 2, 0, u"2500"_s);
    AnnexWindow *view = openAnnex();
    const QString folder = m_dir->filePath(u"Ablage"_s);
    const QString path = folder + (output == Output::Pdf ? u"/Tabelle.pdf"_s : u"/Tabelle.csv"_s);
    const QByteArray before = "alt\n";
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto restore = qScopeGuard([&, handler = std::signal(SIGXFSZ, SIG_IGN)] {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    switch (fault) {
    case Fault::FolderIsAFile:
        writeBytes(folder, before);
        break;
    case Fault::ReadOnlyFolder:
        if (::geteuid() == 0)
            QSKIP("Root writes into read-only folders; tst_wholefile tests them as another user.");
        QVERIFY(QDir().mkpath(folder));
        writeBytes(path, before);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        break;
    case Fault::FullDisk: {
        QVERIFY(QDir().mkpath(folder));
        writeBytes(path, before);
        // A file size limit below what either file needs stands for a full disk.
        const rlimit full{rlim_t(200), saved.rlim_max};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
        break;
    }
    }

    CloseWhenUp boxes;
    QVERIFY(!(output == Output::Pdf ? view->savePdf(path) : view->saveCsv(path)));
    // The box names the file; its causes are tst_wholefile's.
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY2(boxes.texts()[0].startsWith(u"In %1 kann nicht geschrieben werden"_s.arg(path)),
             qPrintable(boxes.texts()[0]));
    QCOMPARE(boxes.boxes()[0].icon, QMessageBox::Critical);
    if (fault == Fault::FolderIsAFile) {
        QCOMPARE(readBytes(folder), before);
        return;
    }
    QCOMPARE(readBytes(path), before);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList(QFileInfo(path).fileName()));
}

// Accepts the print dialog once it is up, printing to a PDF file: the test machine need have
// no printer. Gives the page layout the dialog started from.
QPageLayout TestCalculationViews::printThroughTheDialog(const std::function<void()> &open,
                                                        const QString &path)
{
    QPageLayout layout;
    CloseWhenUp closer(CloseWhenUp::ModalBoxes, [&](QWidget *up) {
        auto *dialog = qobject_cast<QPrintDialog *>(up);
        if (!dialog)
            return;
        layout = dialog->printer()->pageLayout();
        if (auto *fileName = dialog->findChild<QLineEdit *>(u"filename"_s))
            fileName->setText(path);
        dialog->printer()->setOutputFileName(path);
    });
    open();
    [&] { QCOMPARE(closer.boxes().size(), 1); }();
    return layout;
}

void TestCalculationViews::ctrlPPrintsTheTableOnA4Portrait()
{
    choose(Table2026, 2, 0, u"2500"_s);
    AnnexWindow *view = openAnnex();
    QApplication::setActiveWindow(view);
    QTRY_VERIFY(view->isActiveWindow());
    const QString path = m_dir->filePath(u"Druck.pdf"_s);
    const QPageLayout layout = printThroughTheDialog(
        [view] {
            QTest::keyClick(control<QTableView>(view, "table"), Qt::Key_P, Qt::ControlModifier);
        },
        path);
    QCOMPARE(layout.pageSize().id(), QPageSize::A4);
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
    const QString printed = pdfText(path, 1);
    QVERIFY2(printed.contains(AnnexTable(Table2026, 2, Separators::regional()).title()),
             qPrintable(printed.left(300)));
    QVERIFY(printed.contains(u"Seite 1 von"_s));
}

void TestCalculationViews::calculationPrintsItsText()
{
    choose(Table2026, 2, 2, u"4000"_s);
    CalculationWindow *view = openCalculation();
    const QString path = m_dir->filePath(u"Rechenweg.pdf"_s);
    const QPageLayout layout = printThroughTheDialog(
        [view] { QTest::mouseClick(control<QPushButton>(view, "printButton"), Qt::LeftButton); },
        path);
    QCOMPARE(layout.pageSize().id(), QPageSize::A4);
    // Compatibility form: the PDF's text may hold ligatures ("ﬂ") for letter pairs.
    const QString printed = pdfText(path).normalized(QString::NormalizationForm_KC).simplified();
    // A sheet in a file says what it is.
    QVERIFY2(printed.startsWith(u"Berechnung des pfändbaren Betrags"_s), qPrintable(printed));
    for (const QString &line : control<QPlainTextEdit>(view, "text")->toPlainText().split(u'\n'))
        QVERIFY2(printed.contains(line.simplified()), qPrintable(line));
}
#endif

void TestCalculationViews::controlsHaveAccessibleNames()
{
    for (SideDialog *view :
         {static_cast<SideDialog *>(openCalculation()), static_cast<SideDialog *>(openAnnex())}) {
        // The window's own controls and those of its report pane, not the parts of one (a
        // table's header, a scroll bar).
        const auto *contents = control<QWidget>(view, "contents");
        QList<QWidget *> controls;
        for (QWidget *control : view->findChildren<QWidget *>())
            if (control->focusPolicy() != Qt::NoFocus &&
                (control->parentWidget() == contents ||
                 qobject_cast<ReportPane *>(control->parentWidget())))
                controls << control;
        QVERIFY(!controls.isEmpty());
        for (QWidget *control : std::as_const(controls)) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            const QString name = accessible->text(QAccessible::Name);
            QVERIFY2(
                !name.isEmpty() && !name.contains(u'&') && !name.contains(u'…'),
                qPrintable(view->objectName() + u'/' + control->objectName() + u": "_s + name));
        }
    }
}

QTEST_MAIN(TestCalculationViews)
#include "tst_calculationviews.moc"
