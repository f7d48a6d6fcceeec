// The window that takes a new table period from its announcement: typed in with the rows of the
// printed annex it asks for, it saves the period, which the selector then offers and the
// calculation uses; a mistyped amount is caught by the rows and named, and nothing is saved.
#include "calc/calc.h"
#include "calc/tables.h"
#include "mainwindowfixture.h"
#include "namedcontrol.h"
#include "numericlocale.h"
#include "tablefiles/tablefiletext.h"
#include "tablefiles/tablefolders.h"
#include "ui/look/fonts.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/sidewindows/newtablewindow.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/radiogroup.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The announcement of the README's example: its twelve amounts, and the annex as printed.
TableDraft announced()
{
    QFile file(QStringLiteral(TREVALO_TABLEFILE_CORPUS "/pfaendungstabelle-2027.ini"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the example table file is missing");
    return readTableFileText(file.readAll()).draft;
}

QString fieldName(const char *what, int period, int index)
{
    return u"%1_%2_%3"_s.arg(QLatin1String(what), payPeriodSection(period)).arg(index);
}

} // namespace

class TestNewTableWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }
    void init();
    void cleanup();
    void aPeriodTypedInIsSavedAndChosen();
    void aMistypedAmountIsNamedAndNothingSaved_data();
    void aMistypedAmountIsNamedAndNothingSaved();

private:
    NewTableWindow *open();
    // Types the announcement's amounts, with the one of field in period changed to typo, and
    // the amounts the printed annex gives in the rows the window asks for.
    void typeIn(NewTableWindow *window, int period = -1, int field = -1, const QString &typo = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<THauptForm> m_form;
};

void TestNewTableWindow::init()
{
    SET_NUMERIC_LOCALE("de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(u"config"_s)));
    // Under Wine the folder lies in the test's prefix, which every test function shares.
    QDir(userTableFolder()).removeRecursively();
    showMainWindow(m_form);
    m_form->FormActivate();
}

void TestNewTableWindow::cleanup()
{
    m_form.reset();
    removeAddedTablePeriods();
    m_dir.reset();
}

NewTableWindow *TestNewTableWindow::open()
{
    m_form->controls().newTableItem->trigger();
    NewTableWindow *window = m_form->sideWindows().newTableWindow();
    if (window != nullptr && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void TestNewTableWindow::typeIn(NewTableWindow *window, int period, int field, const QString &typo)
{
    const TableDraft printed = announced();
    const TablePeriod printedPeriod = tablePeriodOf(printed);
    auto edit = [&](const QString &name) { return window->findChild<QLineEdit *>(name); };
    edit(u"gazetteEdit"_s)->setText(QString::fromStdString(printed.gazette));
    for (int p = 0; p < PayPeriodCount; ++p)
        for (int f = 0; f < AmountFieldCount; ++f)
            edit(fieldName("amount", p, f))
                ->setText(p == period && f == field ? typo
                                                    : tableAmountText(printed.amountCents[p][f]));
    // The user looks up the rows the window names in the printed annex.
    const TableDraft asked = window->draft();
    for (int p = 0; p < PayPeriodCount; ++p)
        for (int row = 0; row < LeastCheckRows; ++row) {
            const CheckRow &check = asked.checks[p][row];
            const double amount =
                calcAttachableIn(printedPeriod.params[p], std::int16_t(check.persons),
                                 double(check.incomeCents) / 100);
            edit(fieldName("check", p, row))->setText(tableAmountText(std::llround(amount * 100)));
        }
}

void TestNewTableWindow::aPeriodTypedInIsSavedAndChosen()
{
    NewTableWindow *window = open();
    QVERIFY(window != nullptr);
    QCOMPARE(window->findChild<QLineEdit *>(u"firstDayEdit"_s)->text(), u"1.7.2027"_s);
    QCOMPARE(window->findChild<QLineEdit *>(u"nameEdit"_s)->text(),
             u"Pfändungsfreigrenzenbekanntmachung 2027"_s);
    typeIn(window);
    QCOMPARE(window->findChild<QLabel *>(u"lastDayLabel"_s)->text(), u"30.6.2028"_s);
    // The monthly annex beside the amounts, at once: its first row with something attachable.
    const QAbstractItemModel *annex = window->findChild<QTableView *>(u"annexView"_s)->model();
    QCOMPARE(annex->index(1, 0).data().toString(), u"1.620,00 – 1.629,99"_s);
    QCOMPARE(annex->index(1, 1).data().toString(), u"0,14"_s);
    // The rows it asks for: the first for none, a middle one for two, the last for five and more.
    QCOMPARE(window->findChild<QLabel *>(fieldName("checkLabel", Month, 0))->text(),
             u"ab 1.620,00 €, 0 P.:"_s);
    QCOMPARE(window->findChild<QLabel *>(fieldName("checkLabel", Month, 2))->text(),
             u"ab 4.960,00 €, 5+ P.:"_s);

    QTest::mouseClick(window->findChild<QPushButton *>(u"saveButton"_s), Qt::LeftButton);
    // Where the program keeps the user's tables: below the test's XDG_CONFIG_HOME, under Wine in
    // the roaming application data of the test's own prefix.
    const QString stored = userTableFolder() + u"/pfaendungstabelle-2027.ini"_s;
    QVERIFY2(window->report().startsWith(u"Gespeichert: "_s + QDir::toNativeSeparators(stored)),
             qPrintable(window->report()));
    QVERIFY(QFile::exists(stored));
    QCOMPARE(tablePeriodCount(), TableCount + 1);

    // The selector offers it; chosen, the window computes with it.
    RadioGroup *tabart = m_form->controls().Tabart;
    QCOMPARE(tabart->items().size(), qsizetype(TableCount + 1));
    QCOMPARE(tabart->items().last(), u"7.27-6.28"_s);
    tabart->setItemIndex(TableCount);
    QCOMPARE(m_form->CurrentTable(), TableCount);
    QCOMPARE(m_form->controls().Label4->text(), u"1.7.2027-30.6.2028"_s);
    m_form->controls().Edit1->setValue(3760);
    m_form->controls().RadioGroup1->setItemIndex(2);
    QCOMPARE(std::llround(m_form->controls().Edit4->value() * 100), 47639LL);
}

void TestNewTableWindow::aMistypedAmountIsNamedAndNothingSaved_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typo");
    QTest::addColumn<QString>("named");
    QTest::newRow("basic amount, month")
        << int(Month) << int(AmountField::Basic) << u"1.691,80"_s
        << u"Wahrscheinlich ist der Betrag „Grundbetrag“ für Monat falsch."_s;
    QTest::newRow("first person, week")
        << int(Week) << int(AmountField::FirstPerson) << u"104,30"_s
        << u"Wahrscheinlich ist der Betrag „Erste Person“ für Woche falsch."_s;
    QTest::newRow("further person, day")
        << int(Day) << int(AmountField::FurtherPerson) << u"16,53"_s
        << u"Wahrscheinlich ist der Betrag „Weitere Person“ für Tag falsch."_s;
    QTest::newRow("an amount missing")
        << int(Week) << int(AmountField::Cap) << QString()
        << u"Der Betrag „Höchstbetrag“ für Woche fehlt oder ist kein Betrag"_s;
    QTest::newRow("three decimals")
        << int(Day) << int(AmountField::Basic) << u"74,555"_s
        << u"Der Betrag „Grundbetrag“ für Tag fehlt oder ist kein Betrag"_s;
}

void TestNewTableWindow::aMistypedAmountIsNamedAndNothingSaved()
{
    QFETCH(int, period);
    QFETCH(int, field);
    QFETCH(QString, typo);
    QFETCH(QString, named);
    NewTableWindow *window = open();
    QVERIFY(window != nullptr);
    typeIn(window, period, field, typo);
    QTest::mouseClick(window->findChild<QPushButton *>(u"saveButton"_s), Qt::LeftButton);
    QVERIFY2(window->report().startsWith(u"Nicht gespeichert:"_s), qPrintable(window->report()));
    QVERIFY2(window->report().contains(named), qPrintable(window->report()));
    QCOMPARE(tablePeriodCount(), TableCount);
    QVERIFY(!QFileInfo::exists(userTableFolder()));
    QCOMPARE(m_form->controls().Tabart->items().size(), qsizetype(TableCount));
}

QTEST_MAIN(TestNewTableWindow)
#include "tst_newtablewindow.moc"
