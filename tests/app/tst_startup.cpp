// Start-up and activation: the settings put back in force whenever the main window gets the
// focus back from another window of the program, and stored at close.
#include "app/activationrecord.h"
#include "app/appinfo.h"
#include "calc/calc.h"
#include "calc/tables.h"
#include "closewhenup.h"
#include "filebytes.h"
#include "numericlocale.h"
#include "report/periodtext.h"
#include "report/selectionfeed.h"
#include "settings/settings.h"
#include "ui/look/handcursor.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/mainwindow/state.h"
#include "ui/sidewindows/calculationwindow.h"
#include "ui/sidewindows/sidedialog.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/radiogroup.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

using namespace trevalo;
using namespace trevalo::test;

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void activationRule_data();
    void activationRule();

    void firstStartWithoutFile();
    void tableInForceToday_data();
    void tableInForceToday();
    void tableLeftOpenOverTheEndOfJuneIsFlagged();
    void storedValuesAreConverted_data();
    void storedValuesAreConverted();
    void storedIndexesAreTakenAsTheSelectorsShowThem_data();
    void storedIndexesAreTakenAsTheSelectorsShowThem();
    void closedPanelHoldsTheStoredIndexes_data();
    void closedPanelHoldsTheStoredIndexes();
    void closedPanelHoldsAnAddedPeriod();
    void storedNewestTablePeriodIsInForce();
    void badValueIsReportedAndTheActivationGoesOn_data();
    void badValueIsReportedAndTheActivationGoesOn();
    void badValueIsReportedAtEveryActivation();
    void positionIsBroughtOntoTheScreen_data();
    void positionIsBroughtOntoTheScreen();
    void returningFromAnotherWindowOfTheProgramRestoresTheStoredState();
    void unreadableIncomeEndsTheSequence();
    void boxesAndOtherProgramsKeepTheCurrentState();

    void closeStoresTheSettings();
    void closeBeforeTheFirstActivationKeepsTheFile_data();
    void closeBeforeTheFirstActivationKeepsTheFile();
    void closeCreatesTheMissingFolder();
    void closeKeepsForeignLines();
    void closeIntoAReadOnlyFileKeepsTheWindowOpen();
#ifndef _WIN32
    void closeOnAFullDiskKeepsTheWindowAndTheOldFile();
#endif
    void markupInTheFileIsShownAsText();

    void applicationMetadata();

private:
    void writeSettings(const QByteArray &content);
    void create();
    void start();
    void activate(QWidget *window);
    void returnFromAnotherWindow();
    void verifyShownChoices(int table, int period, int persons);
    SettingsRecord storedSettings() const;

    std::unique_ptr<QTemporaryDir> m_config;
    QString m_file;
    std::unique_ptr<THauptForm> m_form;
    std::unique_ptr<ActivationRecord> m_record;
    int m_activations = 0;
    QDate m_today;
};

void TestStartup::init()
{
    SET_NUMERIC_LOCALE("de_DE.UTF-8");
#ifdef _WIN32
    // The user's application-data folder, in the test's own Wine prefix: emptied of ours.
    m_file = SettingsFile();
    QCOMPARE(m_file, QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA")) +
                         QStringLiteral("/Valdorin-Software/trevalo/trevalo.ini"));
    QDir(QDir::cleanPath(QFileInfo(m_file).path() + QStringLiteral("/.."))).removeRecursively();
#else
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    m_file = SettingsFile();
    QVERIFY(m_file.startsWith(m_config->path()));
    QVERIFY(m_file.endsWith(QStringLiteral("/Valdorin-Software/trevalo/trevalo.ini")));
#endif
    CurrentPeriod = 0;
    CurrentPersons = 0;
    m_activations = 0;
    m_today = QDate(2026, 12, 14);
}

void TestStartup::cleanup()
{
    m_record.reset();
    m_form.reset();
    m_config.reset();
}

void TestStartup::writeSettings(const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// As the program starts: the window is created hidden at its design place with the record of
// its activations.
void TestStartup::create()
{
    m_form = std::make_unique<THauptForm>();
    m_form->setToday([this] { return m_today; });
    QCOMPARE(m_form->pos(), QPoint(5000, 316));
    m_record = std::make_unique<ActivationRecord>(m_form.get(), [this] {
        ++m_activations;
        m_form->FormActivate();
    });
}

// Then shown, which gives it the focus and so runs the first activation.
void TestStartup::start()
{
    create();
    m_form->show();
    activate(m_form.get());
}

// The offscreen platform does not move the focus between windows by itself; this is what the
// window system's activation change does, as Qt reports it.
void TestStartup::activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
}

// As after working in the explanations window: the next activation of the main window.
void TestStartup::returnFromAnotherWindow()
{
    QDialog other(m_form.get());
    other.show();
    activate(&other);
    other.hide();
    activate(m_form.get());
}

SettingsRecord TestStartup::storedSettings() const
{
    SettingsRecord stored{};
    QString error;
    // -1 as the table's default: a "Geltung" missing from the file would show as no item.
    [&] { QVERIFY2(ReadSettings(GetSpecialFolderPath(), -1, stored, error), qPrintable(error)); }();
    return stored;
}

// The selectors, the state, the texts and the amount all say the same.
void TestStartup::verifyShownChoices(int table, int period, int persons)
{
    QCOMPARE(m_form->controls().Tabart->ItemIndex(), table);
    QCOMPARE(m_form->CurrentTable(), table);
    QCOMPARE(m_form->controls().Label4->text(), QString::fromUtf8(TablePeriods[table].validity));
    QCOMPARE(m_form->controls().Zeitrahmen->ItemIndex(), period);
    QCOMPARE(CurrentPeriod, period);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Trevalo (%1)").arg(PeriodText(period, 1)));
    QCOMPARE(m_form->controls().Label2->text(),
             QStringLiteral("Das Nettoeinkommen %1\r\nbeträgt:").arg(PeriodText(period, 0)));
    QCOMPARE(m_form->controls().RadioGroup1->ItemIndex(), persons);
    QCOMPARE(CurrentPersons, persons);
    m_form->controls().Edit1->setText(QStringLiteral("3000"));
    QCOMPARE(static_cast<double>(m_form->controls().Edit4->value()),
             CalcAttachable(table, persons, period, 3000.0));
}

void TestStartup::activationRule_data()
{
    // Each step names the window that gets the focus: m main, e another window of the program,
    // h a hidden window of the program (a late activation), b a message box, p a menu, o another
    // program (no window of ours), c the calculation window, d a modal dialog (a file dialog over
    // it). Then whether the sequence runs.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("runs");
    QTest::newRow("first showing") << "m"
                                   << "1";
    QTest::newRow("message box closes") << "mbm"
                                        << "100";
    QTest::newRow("menu closes") << "mpm"
                                 << "100";
    QTest::newRow("back from another program") << "mom"
                                               << "100";
    QTest::newRow("back from the other window") << "mem"
                                                << "101";
    QTest::newRow("other window, other program, then main") << "meom"
                                                            << "1001";
    QTest::newRow("box over the other window") << "mebm"
                                               << "1001";
    QTest::newRow("main twice") << "mm"
                                << "10";
    QTest::newRow("late activation of a hidden window") << "mhm"
                                                        << "100";
    QTest::newRow("back from the calculation window") << "mcm"
                                                      << "100";
    QTest::newRow("a file dialog over the calculation window") << "mcdcm"
                                                               << "10000";
    QTest::newRow("other window, calculation window, main") << "mecm"
                                                            << "1001";
}

void TestStartup::activationRule()
{
    QFETCH(QString, steps);
    QFETCH(QString, runs);
    QWidget main;
    QDialog other(&main);
    QDialog hidden(&main);
    QMessageBox box(&main);
    QMenu menu(&main);
    const SelectionFeed selections;
    CalculationWindow calculation(&main, selections);
    QDialog fileDialog(&calculation);
    fileDialog.setModal(true);
    main.show();
    other.show();
    calculation.show();
    fileDialog.show();
    int count = 0;
    ActivationRecord record(&main, [&] { ++count; });
    QString seen;
    for (QChar step : steps) {
        const int before = count;
        switch (step.toLatin1()) {
        case 'm':
            record.windowActivated(&main);
            break;
        case 'e':
            record.windowActivated(&other);
            break;
        case 'h':
            record.windowActivated(&hidden);
            break;
        case 'b':
            record.windowActivated(&box);
            break;
        case 'p':
            record.windowActivated(&menu);
            break;
        case 'o':
            record.windowActivated(nullptr);
            break;
        case 'c':
            record.windowActivated(&calculation);
            break;
        case 'd':
            record.windowActivated(&fileDialog);
            break;
        }
        seen += QString::number(count - before);
    }
    QCOMPARE(seen, runs);
}

void TestStartup::firstStartWithoutFile()
{
    start();
    QCOMPARE(m_activations, 1);
    QCOMPARE(m_form->pos(), QPoint(290, 180));
    QCOMPARE(m_form->size(), QSize(207, 131));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Trevalo (Monat)"));
    // The table period in force on 14.12.2026.
    QCOMPARE(m_form->controls().Tabart->ItemIndex(), 12);
    QCOMPARE(m_form->CurrentTable(), 12);
    QCOMPARE(m_form->controls().Label4->text(), QStringLiteral("1.7.2026-30.6.2027"));
    QVERIFY(!m_form->controls().Label4->font().strikeOut());
    QCOMPARE(m_form->controls().Zeitrahmen->ItemIndex(), 2);
    QCOMPARE(m_form->controls().RadioGroup1->ItemIndex(), 0);
    QCOMPARE(CurrentPeriod, 2);
    QCOMPARE(CurrentPersons, 0);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("RadioGroup1_item0"));
    for (QWidget *control : {static_cast<QWidget *>(m_form->controls().SpeedButton1),
                             static_cast<QWidget *>(m_form->controls().SpeedButton2),
                             static_cast<QWidget *>(m_form->controls().Label8)})
        QCOMPARE(control->cursor().hotSpot(), QPoint(7, 0));
    QVERIFY(!QFile::exists(m_file)); // reading creates nothing
    // The side windows are made when first opened.
    QVERIFY(m_form->findChildren<SideDialog *>().isEmpty());
}

void TestStartup::tableInForceToday_data()
{
    const QString notToday = QStringLiteral("Diese Tabelle gilt nicht für heute, den %1.");
    const QString newestEnded = QStringLiteral(
        "Die neueste Tabelle dieses Programms gilt bis 30.6.2027; für die Zeit danach tragen Sie "
        "die neue Tabelle aus ihrer Bekanntmachung mit „Neue Tabelle eintragen …“ im Kontextmenü "
        "ein, oder eine neue Version bringt sie.");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("note"); // empty: the table applies today
    // Without a stored table: the one in force that day.
    QTest::newRow("first start, last day of 7.25-6.26")
        << QByteArray() << QDate(2026, 6, 30) << 11 << QString();
    QTest::newRow("first start, first day of 7.26-6.27")
        << QByteArray() << QDate(2026, 7, 1) << 12 << QString();
    QTest::newRow("first start after the newest period")
        << QByteArray() << QDate(2027, 7, 1) << 12 << newestEnded;
    QTest::newRow("first start with a clock far behind")
        << QByteArray() << QDate(2001, 12, 31) << 0 << notToday.arg("31.12.2001");
    QTest::newRow("no Geltung key")
        << QByteArray("[Tab]\nPersonen=1\n") << QDate(2024, 3, 1) << 9 << QString();
    // A stored table always wins, and says when it does not apply.
    QTest::newRow("stored 7.05-6.11") << QByteArray("[Tab]\nGeltung=1\n") << QDate(2026, 12, 14)
                                      << 1 << notToday.arg("14.12.2026");
    QTest::newRow("stored 7.26-6.27")
        << QByteArray("[Tab]\nGeltung=12\n") << QDate(2026, 12, 14) << 12 << QString();
    QTest::newRow("stored older one after the newest period")
        << QByteArray("[Tab]\nGeltung=3\n") << QDate(2030, 1, 1) << 3 << newestEnded;
}

void TestStartup::tableInForceToday()
{
    QFETCH(QByteArray, settings);
    QFETCH(QDate, today);
    QFETCH(int, table);
    QFETCH(QString, note);
    if (!settings.isEmpty())
        writeSettings(settings);
    m_today = today;
    CloseWhenUp boxes;
    start();
    QCOMPARE(m_form->controls().Tabart->ItemIndex(), table);
    QCOMPARE(m_form->CurrentTable(), table);
    QCOMPARE(m_form->controls().Label4->text(), QString::fromUtf8(TablePeriods[table].validity));
    QCOMPARE(m_form->controls().Label4->font().strikeOut(), !note.isEmpty());
    QCOMPARE(m_form->controls().Label4->toolTip(), note);
    QVERIFY(m_form->controls().Label4->accessibleDescription().endsWith(note));
    QVERIFY(boxes.texts().isEmpty()); // said in the window, not in a box
    QVERIFY(m_form->close());
    QCOMPARE(storedSettings().table, table);
}

// The date is read afresh at each activation and at each choice of a table.
void TestStartup::tableLeftOpenOverTheEndOfJuneIsFlagged()
{
    writeSettings("[Tab]\nGeltung=11\n");
    m_today = QDate(2026, 6, 30);
    start();
    QVERIFY(m_form->controls().Label4->toolTip().isEmpty());
    m_today = QDate(2026, 7, 1);
    returnFromAnotherWindow();
    QCOMPARE(m_activations, 2);
    QCOMPARE(m_form->controls().Tabart->ItemIndex(), 11);
    QVERIFY(m_form->controls().Label4->font().strikeOut());
    QCOMPARE(m_form->controls().Label4->toolTip(),
             QStringLiteral("Diese Tabelle gilt nicht für heute, den 1.7.2026."));
    m_form->controls().Tabart->setItemIndex(12);
    QVERIFY(!m_form->controls().Label4->font().strikeOut());
    QVERIFY(m_form->controls().Label4->toolTip().isEmpty());
    QCOMPARE(m_form->controls().Label4->accessibleDescription(),
             QStringLiteral("Gültigkeit der Pfändungstabelle"));
}

void TestStartup::storedValuesAreConverted_data()
{
    QTest::addColumn<QByteArray>("geltung");
    QTest::addColumn<int>("table");
    QTest::newRow("leading blank") << QByteArray(" 7") << 7;
    QTest::newRow("plus") << QByteArray("+7") << 7;
    QTest::newRow("dollar hex") << QByteArray("$7") << 7;
    QTest::newRow("0x hex") << QByteArray("0x7") << 7;
    QTest::newRow("beyond 16 bits") << QByteArray("65543") << 7;
    QTest::newRow("newest") << QByteArray("12") << 12;
}

void TestStartup::storedValuesAreConverted()
{
    QFETCH(QByteArray, geltung);
    QFETCH(int, table);
    writeSettings("[Tab]\nGeltung=" + geltung + "\nZeitraum=1\nPersonen=3\n");
    start();
    verifyShownChoices(table, 1, 3);
}

void TestStartup::storedIndexesAreTakenAsTheSelectorsShowThem_data()
{
    // On 1.3.2024 a missing "Geltung" means 7.23-6.24 (9), so that it differs from the last item.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("persons");
    // Beyond the last item: the last item, as a newer version's fourteenth period would be.
    QTest::newRow("Geltung=13") << QByteArray("Geltung=13") << 12 << 2 << 0;
    QTest::newRow("Zeitraum=5") << QByteArray("Zeitraum=5") << 9 << 2 << 0;
    QTest::newRow("Personen=9") << QByteArray("Personen=9") << 9 << 2 << 5;
    // Below 0 (an old close wrote -1 for a selector without an item): as if missing.
    QTest::newRow("Geltung=-1") << QByteArray("Geltung=-1\nPersonen=2") << 9 << 2 << 2;
    QTest::newRow("Geltung=-5") << QByteArray("Geltung=-5") << 9 << 2 << 0;
    QTest::newRow("Zeitraum=-1") << QByteArray("Zeitraum=-1\nGeltung=4") << 4 << 2 << 0;
    QTest::newRow("Zeitraum=-5") << QByteArray("Zeitraum=-5") << 9 << 2 << 0;
    QTest::newRow("Personen=-1") << QByteArray("Personen=-1\nZeitraum=1") << 9 << 1 << 0;
    QTest::newRow("Personen=-5") << QByteArray("Personen=-5\nZeitraum=0") << 9 << 0 << 0;
    QTest::newRow("Personen=65535 is -1") << QByteArray("Personen=65535") << 9 << 2 << 0;
}

// What the selectors show is what the window computes from, names and stores.
void TestStartup::storedIndexesAreTakenAsTheSelectorsShowThem()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(int, persons);
    writeSettings("[Tab]\n" + settings + "\n");
    m_today = QDate(2024, 3, 1);
    start();
    verifyShownChoices(table, period, persons);
    // The file keeps its value until a close writes the shown one.
    QVERIFY(readBytes(m_file).contains(settings));
    QVERIFY(m_form->close());
    const SettingsRecord written = storedSettings();
    QCOMPARE(written.table, table);
    QCOMPARE(written.period, period);
    QCOMPARE(written.persons, persons);
}

// A period added from a table file follows the built-in ones; a closed panel takes its stored
// index as the selector would, and the window a period added while it is open.
void TestStartup::closedPanelHoldsAnAddedPeriod()
{
    const auto removeAdded = qScopeGuard([] { removeAddedTablePeriods(); });
    TablePeriod added = *findTablePeriod(TableCount - 1);
    added.days = {{2027, 7, 1}, {2028, 6, 30}};
    added.name = "Pfändungsfreigrenzenbekanntmachung 2027";
    added.gazette = "BGBl. 2027 I Nr. 99";
    QCOMPARE(addTablePeriod(added), TableCount);
    writeSettings("[Tab]\nGeltung=" + QByteArray::number(TableCount) + "\n");
    m_today = QDate(2027, 8, 1);
    start();
    QVERIFY(!m_form->findChild<QWidget *>(QStringLiteral("PageControl1")));
    QCOMPARE(m_form->CurrentTable(), TableCount);
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("Label4"))->text(),
             QStringLiteral("1.7.2027-30.6.2028"));
    // Told of a period added while the panel is still closed, the window keeps its choice.
    m_form->tablePeriodsChanged();
    QCOMPARE(m_form->CurrentTable(), TableCount);
    QVERIFY(m_form->close());
    QCOMPARE(storedSettings().table, TableCount);
}

void TestStartup::storedNewestTablePeriodIsInForce()
{
    writeSettings("[Tab]\nGeltung=12\nZeitraum=2\nPersonen=0\n");
    start();
    QCOMPARE(m_form->controls().Tabart->ItemIndex(), 12);
    QCOMPARE(m_form->controls().Tabart->items().at(12), QStringLiteral("7.26-6.27"));
    QCOMPARE(m_form->controls().Label4->text(), QStringLiteral("1.7.2026-30.6.2027"));
    m_form->controls().Edit1->setText(QStringLiteral("2000"));
    QCOMPARE(m_form->controls().Edit4->shownText(), QStringLiteral("288,82 €"));
    m_form->controls().Edit1->setText(QStringLiteral("3000"));
    QCOMPARE(m_form->controls().Edit4->shownText(), QStringLiteral("988,82 €"));
}

void TestStartup::badValueIsReportedAndTheActivationGoesOn_data()
{
    // Around the bad value: Zeitraum 2, Geltung 12, Personen 3, links 40, oben 30.
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("persons");
    QTest::addColumn<QPoint>("place");
    // A bad value takes its key's default, Geltung the table period in force (9 on 1.3.2024).
    QTest::newRow("oben") << QByteArray("oben") << QByteArray("abc") << 12 << 2 << 3
                          << QPoint(40, 180);
    QTest::newRow("links") << QByteArray("links") << QByteArray("1,5") << 12 << 2 << 3
                           << QPoint(290, 30);
    QTest::newRow("Geltung") << QByteArray("Geltung") << QByteArray("7a") << 9 << 2 << 3
                             << QPoint(40, 30);
    QTest::newRow("Zeitraum") << QByteArray("Zeitraum") << QByteArray("Monat") << 12 << 2 << 3
                              << QPoint(40, 30);
    QTest::newRow("Personen, empty")
        << QByteArray("Personen") << QByteArray() << 12 << 2 << 0 << QPoint(40, 30);
}

// The box says what is wrong; the window then shows, computes from and stores nothing but what
// its selectors show, keeps the user's valid values and stands on the screen.
void TestStartup::badValueIsReportedAndTheActivationGoesOn()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(int, persons);
    QFETCH(QPoint, place);
    QByteArray settings = "[Tab]\nZeitraum=2\nGeltung=12\nPersonen=3\n[Lage]\nlinks=40\noben=30\n";
    const qsizetype at = settings.indexOf("\n" + key + "=") + 1;
    settings.replace(at, settings.indexOf('\n', at) - at, key + "=" + value);
    writeSettings(settings);
    m_today = QDate(2024, 3, 1);
    nameApplication(); // as the program does before anything else
    CloseWhenUp boxes;
    start();
    QTRY_COMPARE(boxes.texts().size(), 1);
    QCOMPARE(boxes.texts()[0],
             QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(QString::fromUtf8(value)));
    QCOMPARE(boxes.boxes()[0].caption, QStringLiteral("Trevalo"));
    QCOMPARE(m_form->pos(), place);
    QCOMPARE(m_form->controls().SpeedButton1->cursor().hotSpot(), QPoint(7, 0));
    verifyShownChoices(table, period, persons);
    QCOMPARE(m_activations, 1); // the box's closing is no activation

    QVERIFY(m_form->close());
    QCOMPARE(readBytes(m_file), QByteArray("[Tab]\nZeitraum=" + QByteArray::number(period) +
                                           "\nGeltung=" + QByteArray::number(table) +
                                           "\nPersonen=" + QByteArray::number(persons) +
                                           "\n[Lage]\nlinks=" + QByteArray::number(place.x()) +
                                           "\noben=" + QByteArray::number(place.y()) + "\n"));
}

void TestStartup::badValueIsReportedAtEveryActivation()
{
    writeSettings("[Tab]\nGeltung=3\nZeitraum=1\nPersonen=7a\n");
    CloseWhenUp boxes;
    start();
    QTRY_COMPARE(boxes.texts().size(), 1);
    QCOMPARE(boxes.texts()[0], QStringLiteral("'7a' ist kein gültiger Integerwert."));
    // The window system gives the focus back to the main window when the box closes: that is no
    // activation. Coming back from another window of ours is, and reports the value again.
    activate(m_form.get());
    QCOMPARE(m_activations, 1);
    returnFromAnotherWindow();
    QCOMPARE(m_activations, 2);
    QTRY_COMPARE(boxes.texts().size(), 2);
    verifyShownChoices(3, 1, 0);
}

void TestStartup::positionIsBroughtOntoTheScreen_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("expectedLeft"); // "room" = screen width - window width
    QTest::addColumn<QString>("expectedTop");
    QTest::newRow("negative left") << -5 << 10 << "0"
                                   << "10";
    QTest::newRow("left from 32768 on counts as negative") << 40000 << 10 << "0"
                                                           << "10";
    QTest::newRow("left modulo 65536") << 65536 + 12 << 10 << "12"
                                       << "10";
    QTest::newRow("flush right stays") << 0x7fff0000 << 0 << "room"
                                       << "0";
    QTest::newRow("one beyond the right") << 0x7fff0001 << 0 << "room-20"
                                          << "0";
    QTest::newRow("flush bottom stays") << 0 << 0x7fff0000 << "0"
                                        << "room";
    QTest::newRow("one beyond the bottom") << 0 << 0x7fff0001 << "0"
                                           << "room-20";
}

void TestStartup::positionIsBroughtOntoTheScreen()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(QString, expectedLeft);
    QFETCH(QString, expectedTop);
    start();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize frame = m_form->frameGeometry().size();
    const int roomX = screen.width() - frame.width();
    const int roomY = screen.height() - frame.height();
    // The markers 0x7fff0000/+1 stand for "exactly the room" and "one more".
    auto stored = [](int value, int room) {
        return value >= 0x7fff0000 ? room + (value - 0x7fff0000) : value;
    };
    auto expected = [](const QString &text, int room) {
        return text == "room" ? room : text == "room-20" ? room - 20 : text.toInt();
    };
    writeSettings("[Lage]\nlinks=" + QByteArray::number(stored(left, roomX)) +
                  "\noben=" + QByteArray::number(stored(top, roomY)) + "\n");
    QDialog other(m_form.get());
    other.show();
    activate(&other);
    activate(m_form.get());
    QCOMPARE(m_form->pos(), QPoint(expected(expectedLeft, roomX), expected(expectedTop, roomY)));
}

void TestStartup::returningFromAnotherWindowOfTheProgramRestoresTheStoredState()
{
    writeSettings("[Tab]\nGeltung=8\nZeitraum=2\nPersonen=0\n[Lage]\nlinks=100\noben=50\n");
    start();
    m_form->controls().Edit1->setText(QStringLiteral("5000"));
    m_form->controls().RadioGroup1->setItemIndex(3);
    m_form->move(300, 200);
    QCOMPARE(CurrentPersons, 3);

    QDialog other(m_form.get()); // stands in for the explanations window
    other.show();
    activate(&other);
    QCOMPARE(m_activations, 1);
    other.hide();
    activate(m_form.get());
    QCOMPARE(m_activations, 2);
    QCOMPARE(m_form->controls().RadioGroup1->ItemIndex(), 0);
    QCOMPARE(CurrentPersons, 0);
    QCOMPARE(m_form->pos(), QPoint(100, 50));
    QCOMPARE(m_form->controls().Edit1->text(), QStringLiteral("5000")); // the income is not touched
    QCOMPARE(m_form->controls().Edit4->text(), QStringLiteral("2840,17"));
}

// Moving the focus away from an income that cannot be read fails with the conversion error; the
// sequence ends there and does not recalculate.
void TestStartup::unreadableIncomeEndsTheSequence()
{
    start();
    m_form->controls().Edit1->setFocus();
    m_form->controls().Edit1->setText(QStringLiteral(","));
    m_form->controls().Edit4->setValue(12345); // any recalculation would overwrite it
    // The stored choices are those in force, so no selector's handler recalculates on the way.
    writeSettings("[Tab]\nGeltung=12\nZeitraum=2\nPersonen=0\n[Lage]\nlinks=50\noben=60\n");
    CloseWhenUp boxes;
    m_form->FormActivate(); // with the focus in the field, the window active
    QTRY_COMPARE(boxes.texts().size(), 1);
    QCOMPARE(boxes.texts()[0], QStringLiteral("',' ist kein gültiger Gleitkommawert."));
    QCOMPARE(m_form->pos(), QPoint(50, 60)); // the steps before the failure took effect
    QCOMPARE(m_form->focusWidget(), m_form->controls().Edit1);
    QCOMPARE(m_form->controls().Edit4->value(), 12345.0L);
}

void TestStartup::boxesAndOtherProgramsKeepTheCurrentState()
{
    start();
    m_form->controls().RadioGroup1->setItemIndex(3);

    CloseWhenUp boxes;
    QMessageBox::information(m_form.get(), QStringLiteral("Informationen"), QStringLiteral("x"));
    activate(m_form.get());
    QCOMPARE(boxes.texts().size(), 1);
    QCOMPARE(m_activations, 1);
    QCOMPARE(m_form->controls().RadioGroup1->ItemIndex(), 3);

    // Another program takes the focus (no window of ours is active), then the user returns.
    activate(nullptr);
    activate(m_form.get());
    QCOMPARE(m_activations, 1);
    QCOMPARE(CurrentPersons, 3);
}

void TestStartup::closedPanelHoldsTheStoredIndexes_data()
{
    storedIndexesAreTakenAsTheSelectorsShowThem_data();
}

// The compact window makes its panel when first needed: until then the window holds what the
// selectors would show, computes and stores it, and hands it to them once they are made.
void TestStartup::closedPanelHoldsTheStoredIndexes()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(int, persons);
    writeSettings("[Tab]\n" + settings + "\n");
    m_today = QDate(2024, 3, 1);
    start();
    // Looked up by name: controls() would make it.
    QVERIFY(!m_form->findChild<QWidget *>(QStringLiteral("PageControl1")));
    QCOMPARE(m_form->CurrentTable(), table);
    QCOMPARE(CurrentPeriod, period);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Trevalo (%1)").arg(PeriodText(period, 1)));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("Label4"))->text(),
             QString::fromUtf8(TablePeriods[table].validity));
    QVERIFY(m_form->close());
    const SettingsRecord written = storedSettings();
    QCOMPARE(written.table, table);
    QCOMPARE(written.period, period);
    QCOMPARE(written.persons, persons);
    QVERIFY(!m_form->findChild<QWidget *>(QStringLiteral("PageControl1")));
    verifyShownChoices(table, period, persons);
}

void TestStartup::closeStoresTheSettings()
{
    start();
    m_form->controls().Zeitrahmen->setItemIndex(1);
    m_form->controls().Tabart->setItemIndex(5);
    m_form->controls().RadioGroup1->setItemIndex(4);
    m_form->move(123, 45);
    QVERIFY(m_form->close());
    const QByteArray expected = "[Tab]\r\nZeitraum=1\r\nGeltung=5\r\nPersonen=4\r\n[Lage]\r\n"
                                "links=123\r\noben=45\r\n";
    QCOMPARE(readBytes(m_file), expected);
}

// A window closed before its first activation never showed the stored choices: its selectors
// still hold the design's state, which must not replace the user's.
void TestStartup::closeBeforeTheFirstActivationKeepsTheFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("allWindows");

    const QByteArray choices = "[Tab]\r\nZeitraum=0\r\nGeltung=11\r\nPersonen=3\r\n[Lage]\r\n"
                               "links=123\r\noben=45\r\n";
    QTest::newRow("closed before it shows") << choices << false << false;
    QTest::newRow("closed while it waits for the focus") << choices << true << false;
    // What quitting the application does to its windows.
    QTest::newRow("application closes its windows") << choices << true << true;
    QTest::newRow("no file yet") << QByteArray() << true << false;
}

void TestStartup::closeBeforeTheFirstActivationKeepsTheFile()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, shown);
    QFETCH(bool, allWindows);
    if (!before.isEmpty())
        writeSettings(before);
    create();
    if (shown)
        m_form->show();
    if (allWindows) {
        QApplication::closeAllWindows();
        QVERIFY(!m_form->isVisible());
    } else {
        QVERIFY(m_form->close());
    }
    QCOMPARE(m_activations, 0);
    if (before.isEmpty())
        QVERIFY(!QFile::exists(m_file));
    else
        QCOMPARE(readBytes(m_file), before);
}

void TestStartup::closeCreatesTheMissingFolder()
{
    start();
    QVERIFY(!QFileInfo::exists(QFileInfo(m_file).path()));
    QVERIFY(m_form->close());
    QCOMPARE(readBytes(m_file), QByteArray("[Tab]\r\nZeitraum=2\r\nGeltung=12\r\nPersonen=0\r\n"
                                           "[Lage]\r\nlinks=290\r\noben=180\r\n"));
#ifndef _WIN32
    // Windows folders take their access from the profile's folder above them.
    for (const QString &folder : {QFileInfo(m_file).path(), QFileInfo(m_file).path() + "/.."}) {
        const QFile::Permissions permissions = QFileInfo(folder).permissions();
        QCOMPARE(permissions & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
                 QFile::Permissions());
    }
#endif
}

void TestStartup::closeKeepsForeignLines()
{
    const QByteArray before = "; kept\r\n[Andere]\r\nschluessel=wert\r\n[Tab]\r\nGeltung=8\r\n"
                              "Extra= 1 \r\n[Lage]\r\nlinks=10\r\noben=20\r\n";
    writeSettings(before);
    start();
    QVERIFY(m_form->close());
    QCOMPARE(readBytes(m_file), QByteArray("; kept\r\n[Andere]\r\nschluessel=wert\r\n[Tab]\r\n"
                                           "Geltung=8\r\nExtra= 1 \r\nZeitraum=2\r\nPersonen=0\r\n"
                                           "[Lage]\r\nlinks=10\r\noben=20\r\n"));
}

void TestStartup::closeIntoAReadOnlyFileKeepsTheWindowOpen()
{
    writeSettings("[Tab]\nGeltung=8\n");
    QFile::setPermissions(m_file, QFile::ReadOwner | QFile::ReadGroup);
    start();
    CloseWhenUp boxes;
    QVERIFY(!m_form->close());
    QCOMPARE(boxes.texts(), QStringList(QStringLiteral("In %1 kann nicht geschrieben werden.")
                                            .arg(QDir::toNativeSeparators(m_file))));
    QVERIFY(m_form->isVisible());
    QCOMPARE(readBytes(m_file), QByteArray("[Tab]\nGeltung=8\n"));
}

#ifndef _WIN32
// A full disk, as a file size limit makes it: the write fails, and the old file stays whole.
void TestStartup::closeOnAFullDiskKeepsTheWindowAndTheOldFile()
{
    const QByteArray before = "[Tab]\nGeltung=8\n";
    writeSettings(before);
    start();
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto restore = qScopeGuard([saved, handler = std::signal(SIGXFSZ, SIG_IGN)] {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
    });
    const rlimit full{rlim_t(before.size()), saved.rlim_max};
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);

    CloseWhenUp boxes;
    QVERIFY(!m_form->close());
    QCOMPARE(boxes.texts(),
             QStringList(QStringLiteral("In %1 kann nicht geschrieben werden.").arg(m_file)));
    QVERIFY(m_form->isVisible());
    QCOMPARE(readBytes(m_file), before);
    QCOMPARE(QDir(QFileInfo(m_file).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("trevalo.ini")));
}
#endif

void TestStartup::markupInTheFileIsShownAsText()
{
    writeSettings("[Tab]\nGeltung=<b>x</b><img src=\"/dev/zero\">\n");
    CloseWhenUp boxes;
    start();
    QTRY_COMPARE(boxes.texts().size(), 1);
    QCOMPARE(boxes.texts()[0],
             QStringLiteral("'<b>x</b><img src=\"/dev/zero\">' ist kein gültiger Integerwert."));
    QCOMPARE(boxes.boxes()[0].format, Qt::PlainText);
}

void TestStartup::applicationMetadata()
{
    describeApplication();
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Trevalo"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral(TREVALO_PRODUCT_VERSION));
    QCOMPARE(QString::fromUtf8(FileVersion), QStringLiteral(TREVALO_FILE_VERSION));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("de.valdorin.Trevalo"));
    // Every size of the installed icon theme, rendered from the one drawing.
    QList<QSize> sizes;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        sizes << QSize(size, size);
    QList<QSize> available = QApplication::windowIcon().availableSizes();
    std::sort(available.begin(), available.end(),
              [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(available, sizes);
    QCOMPARE(QString::fromUtf8(FileDescription), QStringLiteral("Pfändungstabellen"));
    QCOMPARE(QString::fromUtf8(InternalName), QStringLiteral("trevalo"));
    const QCursor &hand = handCursor();
    QCOMPARE(&hand, &handCursor()); // built once
    QCOMPARE(hand.hotSpot(), QPoint(7, 0));
    const QImage image = hand.pixmap().toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    // The tip of the finger is the black outline; everything right of and below the drawing
    // is transparent.
    QCOMPARE(image.pixelColor(7, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(7, 1), QColor(Qt::white));
    for (int y = 0; y < 32; ++y)
        for (int x = (y < 16 ? 15 : 0); x < 32; ++x)
            QCOMPARE(image.pixelColor(x, y).alpha(), 0);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
