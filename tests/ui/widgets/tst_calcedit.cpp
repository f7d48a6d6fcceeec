// The amount field: its two faces, the checks on typing and pasting, leaving with a text that
// cannot be read, the read-only result field and the hand-over from the calculator.
#include "report/amountformat.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/calculatorpopup.h"

#include "closewhenup.h"
#include "numericlocale.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <limits>
#include <memory>

using namespace trevalo;
using namespace trevalo::test;

namespace {

const QByteArray German("de_DE.UTF-8");
const QByteArray English("en_US.UTF-8");
const QByteArray Swiss("de_CH.UTF-8"); // "." decimal, "’" grouping

enum class Paste { CtrlV, ShiftInsert, ContextMenu };
enum class Close { Enter, Button, Escape, ClickElsewhere };
enum class Input { Typing, Pasting, Calculator };

} // namespace

Q_DECLARE_METATYPE(Paste)
Q_DECLARE_METATYPE(Close)
Q_DECLARE_METATYPE(Input)

class TestCalcEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void faces_data();
    void faces();
    void valueIsDrawnRightAlignedBesideTheButton_data();
    void valueIsDrawnRightAlignedBesideTheButton();
    void setValueNotifiesOnlyWhenTheTextChanges();
    void enteringAndLeavingReformatWithoutNotification();
    void leavingRoundsTheValueAsShown_data();
    void leavingRoundsTheValueAsShown();

    void typing_data();
    void typing();
    void escapePutsBackThePlainText_data();
    void escapePutsBackThePlainText();
    void escapeWithNothingToPutBackClosesTheDialog();
    void paste_data();
    void paste();
    void valueIsShownWhole_data();
    void valueIsShownWhole();
    void leavingAnUnreadableTextKeepsTheFocus();
    void amountsBeyondTheBoundAreRefused_data();
    void amountsBeyondTheBoundAreRefused();
    void leavingATextThatIsNoIncomeKeepsTheFocus_data();
    void leavingATextThatIsNoIncomeKeepsTheFocus();

    void readOnlyRefusesEdits_data();
    void readOnlyRefusesEdits();
    void readOnlyCopies();
    void readOnlyShowsNoValueBeyondTheDoubleRange_data();
    void readOnlyShowsNoValueBeyondTheDoubleRange();

    void calculatorOpens_data();
    void calculatorOpens();
    void calculatorStartsFromTheText_data();
    void calculatorStartsFromTheText();
    void calculatorHandsItsResultOver_data();
    void calculatorHandsItsResultOver();
    void calculatorHandsOnlyAnIncomeOver_data();
    void calculatorHandsOnlyAnIncomeOver();

private:
    void enter();
    void leave();
    QToolButton *button() const;
    void clickWhileTheCalculatorIsOpen(QPoint at);

    std::unique_ptr<QWidget> m_window;
    CalcEdit *m_edit = nullptr;
    QLineEdit *m_other = nullptr;
    // Closes every error box as soon as it shows and keeps its text, so that a box no test
    // expects fails the test instead of blocking it.
    std::unique_ptr<CloseWhenUp> m_boxes;
};

void TestCalcEdit::init()
{
    SET_NUMERIC_LOCALE(German);
    m_boxes = std::make_unique<CloseWhenUp>();
    QGuiApplication::clipboard()->clear();
    m_window = std::make_unique<QWidget>();
    m_window->setGeometry(100, 100, 200, 80);
    m_edit = new CalcEdit(m_window.get());
    m_edit->setGeometry(10, 10, 140, 25);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    m_edit->setFont(font);
    m_other = new QLineEdit(m_window.get());
    m_other->setGeometry(10, 45, 140, 25);
    m_other->setFocus();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(m_other->hasFocus());
}

void TestCalcEdit::cleanup()
{
    const QStringList unexpected = m_boxes->texts();
    m_boxes.reset();
    QCOMPARE(unexpected, QStringList());
    m_window.reset();
}

void TestCalcEdit::enter()
{
    m_edit->setFocus(Qt::TabFocusReason);
    QVERIFY(m_edit->hasFocus());
}

void TestCalcEdit::leave()
{
    m_other->setFocus(Qt::TabFocusReason);
    QVERIFY(m_other->hasFocus());
}

QToolButton *TestCalcEdit::button() const
{
    return m_edit->findChild<QToolButton *>(QStringLiteral("calculatorButton"));
}

// A click at a point of the window while the calculator is open: Qt hands a pop-up every press,
// also those outside it.
void TestCalcEdit::clickWhileTheCalculatorIsOpen(QPoint at)
{
    CalculatorPopup *calculator = m_edit->calculator();
    QTest::mouseClick(calculator, Qt::LeftButton, {},
                      calculator->mapFromGlobal(m_window->mapToGlobal(at)));
}

void TestCalcEdit::faces_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<long double>("value");
    QTest::addColumn<QString>("unfocused");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("readOnly"); // a result field, which shows what it is given

    auto de = [](const char *tag, long double value, const char *unfocused, const char *focused,
                 bool readOnly = false) {
        QTest::newRow(tag) << German << value << QString::fromUtf8(unfocused)
                           << QString::fromUtf8(focused) << readOnly;
    };
    de("zero is empty while focused", 0.0L, "0,00 €", "");
    de("grouped", 2840.17L, "2.840,17 €", "2840,17");
    de("cents rounded on both faces", 1.2345L, "1,23 €", "1,23");
    // No income is negative: only a result field holds such a value.
    de("negative, a result", -1234.5L, "-1.234,50 €", "-1234,5", true);
    QTest::newRow("en_US separators") << English << 2840.17L << QString::fromUtf8("2,840.17 €")
                                      << QStringLiteral("2840.17") << false;
}

void TestCalcEdit::faces()
{
    QFETCH(QByteArray, locale);
    QFETCH(long double, value);
    QFETCH(QString, unfocused);
    QFETCH(QString, focused);
    QFETCH(bool, readOnly);
    SET_NUMERIC_LOCALE(locale);

    m_edit->setReadOnly(readOnly);
    m_edit->setValue(value);
    QCOMPARE(m_edit->shownText(), unfocused);
    QCOMPARE(m_edit->text(), focused);
    // The text shows cents; the value keeps every digit for the calculation.
    QCOMPARE(static_cast<double>(m_edit->value()), static_cast<double>(value));
    enter();
    QCOMPARE(m_edit->shownText(), focused);
    leave();
    QCOMPARE(m_edit->shownText(), unfocused);
}

void TestCalcEdit::valueIsDrawnRightAlignedBesideTheButton_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("unfocused: the value, right-aligned") << false;
    QTest::newRow("focused: the text, left-aligned") << true;
}

void TestCalcEdit::valueIsDrawnRightAlignedBesideTheButton()
{
    QFETCH(bool, focused);
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    // Entering selects the text: its highlight dark as well, whatever colour the style gives it.
    palette.setColor(QPalette::Highlight, Qt::black);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    m_edit->setPalette(palette);
    m_edit->setValue(2500);
    if (focused)
        enter();
    QToolButton *calculatorButton = button();
    QVERIFY(calculatorButton);
    const int buttonLeft = calculatorButton->x();
    calculatorButton->hide(); // to see what the field itself paints there

    // Columns with ink across the middle of the field, inside its frame.
    const QImage image = m_edit->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    int firstInk = -1;
    int lastInk = -1;
    for (int x = 3; x < m_edit->width() - 3; ++x) {
        for (int y = m_edit->height() / 2 - 4; y <= m_edit->height() / 2 + 4; ++y) {
            if (qGray(image.pixel(QPoint(x, y) * ratio)) < 128) {
                if (firstInk < 0)
                    firstInk = x;
                lastInk = x;
                break;
            }
        }
    }
    QVERIFY(firstInk >= 0);
    if (focused) {
        QVERIFY2(firstInk < 10, qPrintable(QString::number(firstInk)));
    } else {
        QVERIFY2(lastInk < buttonLeft && lastInk > buttonLeft - 10,
                 qPrintable(QStringLiteral("%1 / %2").arg(lastInk).arg(buttonLeft)));
        QVERIFY2(firstInk > 20, qPrintable(QString::number(firstInk)));
    }
}

void TestCalcEdit::setValueNotifiesOnlyWhenTheTextChanges()
{
    QSignalSpy changed(m_edit, &CalcEdit::changed);
    m_edit->setValue(5);
    QCOMPARE(m_edit->text(), QStringLiteral("5"));
    QCOMPARE(changed.count(), 1);
    m_edit->setValue(5.001L); // the same text
    QCOMPARE(changed.count(), 1);
    QCOMPARE(static_cast<double>(m_edit->value()), 5.001);
    m_edit->setValue(0);
    QCOMPARE(m_edit->text(), QString());
    QCOMPARE(changed.count(), 2);
    m_edit->setText(QStringLiteral("2.500"));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(static_cast<double>(m_edit->value()), 2500.0);
}

void TestCalcEdit::enteringAndLeavingReformatWithoutNotification()
{
    m_edit->setText(QStringLiteral("2.500,5"));
    QSignalSpy changed(m_edit, &CalcEdit::changed);
    QStringList textsOnEntering;
    connect(m_edit, &CalcEdit::entered, this, [&] { textsOnEntering << m_edit->text(); });

    enter();
    QCOMPARE(textsOnEntering, QStringList{QStringLiteral("2500,5")});
    QCOMPARE(changed.count(), 0);

    m_edit->setText(QStringLiteral("1.234,5"));
    QCOMPARE(changed.count(), 1);
    leave();
    QCOMPARE(m_edit->text(), QStringLiteral("1234,5"));
    QCOMPARE(changed.count(), 1);

    enter();
    QCOMPARE(textsOnEntering.size(), 2);
    QCOMPARE(changed.count(), 1);
}

void TestCalcEdit::leavingRoundsTheValueAsShown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");

    auto row = [](const char *tag, const char *text, const char *left, const char *shown,
                  double value) {
        QTest::newRow(tag) << QString::fromUtf8(text) << QString::fromUtf8(left)
                           << QString::fromUtf8(shown) << value;
    };
    row("two decimals stay", "2500,55", "2500,55", "2.500,55 €", 2500.55);
    row("an exponent is no change", "1,5e3", "1500", "1.500,00 €", 1500);
    row("four decimals", "1,2345", "1,23", "1,23 €", 1.23);
    row("rounded up to the euro", "989,996", "990", "990,00 €", 990);
    row("the calculator's fifteen digits", "1989,99583333333", "1990", "1.990,00 €", 1990);
    row("half a cent rounds up", "2,675", "2,68", "2,68 €", 2.68);
    row("below a cent", "0,004", "", "0,00 €", 0);
}

// The value is the cent the field shows from the moment the text is set, so that what is
// reckoned from it belongs to the amount on the screen; leaving shows that cent and notifies
// nothing more.
void TestCalcEdit::leavingRoundsTheValueAsShown()
{
    QFETCH(QString, text);
    QFETCH(QString, left);
    QFETCH(QString, shown);
    QFETCH(double, value);
    enter();
    QSignalSpy changed(m_edit, &CalcEdit::changed);
    QList<double> valuesNotified;
    connect(m_edit, &CalcEdit::changed, this,
            [&] { valuesNotified << static_cast<double>(m_edit->value()); });
    m_edit->setText(text);
    QCOMPARE(valuesNotified, QList<double>{value}); // the notified value is already the cent
    leave();
    QCOMPARE(m_edit->text(), left);
    QCOMPARE(m_edit->shownText(), shown);
    QCOMPARE(static_cast<double>(m_edit->value()), value);
    QCOMPARE(changed.count(), 1);

    enter(); // entering changes nothing more
    QCOMPARE(m_edit->text(), left);
    QCOMPARE(changed.count(), 1);
}

void TestCalcEdit::typing_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor"); // -1: the whole text selected
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("refused");
    QTest::addColumn<double>("value");

    auto de = [](const char *tag, const char *start, int cursor, const char *keys,
                 const char *expected, int refused, double value) {
        QTest::newRow(tag) << German << QString::fromUtf8(start) << cursor
                           << QString::fromUtf8(keys) << QString::fromUtf8(expected) << refused
                           << value;
    };
    de("digits", "", 0, "2500", "2500", 0, 2500);
    de("decimal comma", "", 0, "2500,5", "2500,5", 0, 2500.5);
    de("third decimal refused", "", 0, "2500,555", "2500,55", 1, 2500.55);
    de("point groups thousands and stays", "", 0, "2.500", "2.500", 0, 2500);
    de("letter refused", "", 0, "12a", "12", 1, 12);
    de("separator alone refused", "", 0, ",", "", 1, 0);
    de("second separator refused", "", 0, "1,2,3", "1,23", 1, 1.23);
    de("minus refused", "", 0, "-5", "5", 1, 5);
    de("above the bound refused", "", 0, "1000000000", "100000000", 1, 100000000);
    // Thousands separators go only where the region puts them; a group being typed may be short,
    // and reads as no income until it is whole.
    de("a group being typed", "", 0, "2.50", "2.50", 0, 0);
    de("groups of one digit refused", "", 0, "2.5.0.0", "2.500", 2, 2500);
    de("another region's grouping refused", "", 0, "2,500.00", "2,50", 4, 2.5);
    de("plus alone refused", "", 0, "+5", "5", 1, 5);
    de("unfinished exponent refused", "", 0, "1e", "1", 1, 1);
    de("typing replaces the selection", "2500,55", -1, "7", "7", 0, 7);
    de("digits before the separator are free", "1,55", 1, "2", "12,55", 0, 12.55);
    de("a digit inserted behind the separator counts", "1,55", 2, "0", "1,55", 1, 1.55);
    de("decimals counted up to the exponent letter", "1e3", 1, ",55", "1,5e3", 1, 1500);
    QTest::newRow("en_US: point is decimal, comma groups")
        << English << QString() << 0 << QStringLiteral("2,500.55") << QStringLiteral("2,500.55")
        << 0 << 2500.55;
    QTest::newRow("en_US: German grouping refused")
        << English << QString() << 0 << QStringLiteral("2.500,00") << QStringLiteral("2.50") << 4
        << 2.5;
    QTest::newRow("en_US: second point refused")
        << English << QString() << 0 << QStringLiteral("1.2.3") << QStringLiteral("1.23") << 1
        << 1.23;
    QTest::newRow("de_CH: comma typed as the decimal point")
        << Swiss << QString() << 0 << QStringLiteral("2,5") << QStringLiteral("2.5") << 0 << 2.5;
}

void TestCalcEdit::typing()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(int, refused);
    QFETCH(double, value);
    SET_NUMERIC_LOCALE(locale);

    enter();
    m_edit->setText(start);
    if (cursor < 0)
        m_edit->selectAll();
    else
        m_edit->setCursorPosition(cursor);
    QSignalSpy changed(m_edit, &CalcEdit::changed);
    QSignalSpy rejected(m_edit, &QLineEdit::inputRejected);
    QTest::keyClicks(m_edit, keys);
    QCOMPARE(m_edit->text(), expected);
    QCOMPARE(rejected.count(), refused);
    QCOMPARE(changed.count(), keys.size() - refused); // every taken key recalculates
    QCOMPARE(static_cast<double>(m_edit->value()), value);
}

void TestCalcEdit::escapePutsBackThePlainText_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("plain");
    QTest::newRow("grouped") << QStringLiteral("2.500,5") << QStringLiteral("2500,5");
    QTest::newRow("more than two decimals") << QStringLiteral("1,2345") << QStringLiteral("1,23");
    QTest::newRow("unreadable") << QStringLiteral(",") << QString();
}

void TestCalcEdit::escapePutsBackThePlainText()
{
    QFETCH(QString, start);
    QFETCH(QString, plain);
    enter();
    m_edit->setText(start);
    QSignalSpy changed(m_edit, &CalcEdit::changed);
    QTest::keyClick(m_edit, Qt::Key_Escape);
    QCOMPARE(m_edit->text(), plain);
    QCOMPARE(m_edit->selectedText(), plain);
    QCOMPARE(changed.count(), 1);
}

// In a dialog, a field that holds its plain text already leaves Escape to the dialog.
void TestCalcEdit::escapeWithNothingToPutBackClosesTheDialog()
{
    QDialog dialog;
    auto *field = new CalcEdit(&dialog);
    dialog.show();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("2.500"));
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QCOMPARE(field->text(), QStringLiteral("2500"));
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestCalcEdit::paste_data()
{
    QTest::addColumn<Paste>("how");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor"); // -1: the whole text selected
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("value");

    // Shown as the cent it is rounded to: 1589,996 read as the income below the step that every
    // text showed as 1.590,00 €.
    QTest::newRow("Ctrl+V: three decimals, shown rounded")
        << Paste::CtrlV << QString() << 0 << "1589,996"
        << "1590" << true << 1590.0;
    QTest::newRow("Shift+Insert: grouped") << Paste::ShiftInsert << "1" << 1 << ".500"
                                           << "1.500" << true << 1500.0;
    QTest::newRow("menu: replaces the selection") << Paste::ContextMenu << "12" << -1 << "7,5"
                                                  << "7,5" << true << 7.5;
    QTest::newRow("Ctrl+V: unreadable") << Paste::CtrlV << "12" << 2 << "abc"
                                        << "12" << false << 12.0;
    QTest::newRow("Shift+Insert: unreadable together") << Paste::ShiftInsert << "12" << 2 << "e"
                                                       << "12" << false << 12.0;
    QTest::newRow("menu: unreadable") << Paste::ContextMenu << "12" << 0 << "x"
                                      << "12" << false << 12.0;
    QTest::newRow("Ctrl+V: another region's grouping") << Paste::CtrlV << "12" << -1 << "2,500.00"
                                                       << "12" << false << 12.0;
    QTest::newRow("Ctrl+V: groups of one digit") << Paste::CtrlV << "12" << -1 << "2.5.0.0"
                                                 << "12" << false << 12.0;
    QTest::newRow("Ctrl+V: negative") << Paste::CtrlV << "12" << -1 << "-5"
                                      << "12" << false << 12.0;
    // As the program shows and copies amounts (the calculation window's text, its Kopieren).
    QTest::newRow("Ctrl+V: an amount as shown, with its euro sign")
        << Paste::CtrlV << QString() << 0 << QString::fromUtf8("2.500,00 €") << "2500" << true
        << 2500.0;
    QTest::newRow("Ctrl+V: a euro sign alone")
        << Paste::CtrlV << QString() << 0 << QString::fromUtf8("€") << "" << false << 0.0;
}

void TestCalcEdit::valueIsShownWhole_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("the bound, in a field too narrow for it") << double(MaxIncome) << true;
    QTest::newRow("an amount that fits, in the field's own font") << 2500.0 << false;
}

// An amount shown cut would be shown wrong: the field shows it whole, in a smaller size of its
// font only where it does not fit.
void TestCalcEdit::valueIsShownWhole()
{
    QFETCH(double, value);
    QFETCH(bool, smaller);
    QFont font = m_edit->font();
    font.setPointSizeF(14);
    m_edit->setFont(font);
    m_edit->setValue(static_cast<long double>(value));
    QVERIFY(!m_edit->isEditing());
    const QFont shown = m_edit->shownFont();
    QCOMPARE(shown.pointSizeF() < font.pointSizeF(), smaller);
    if (!smaller)
        QCOMPARE(shown, font);
    const qreal room = m_edit->width() - m_edit->height();
    QVERIFY2(QFontMetricsF(shown).horizontalAdvance(m_edit->shownText()) <= room,
             qPrintable(m_edit->shownText()));
}

void TestCalcEdit::paste()
{
    QFETCH(Paste, how);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QFETCH(bool, taken);
    QFETCH(double, value);

    enter();
    m_edit->setText(start);
    if (cursor < 0)
        m_edit->selectAll();
    else
        m_edit->setCursorPosition(cursor);
    QGuiApplication::clipboard()->setText(clipboard);
    QSignalSpy changed(m_edit, &CalcEdit::changed);
    QSignalSpy rejected(m_edit, &QLineEdit::inputRejected);

    switch (how) {
    case Paste::CtrlV:
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Paste::ShiftInsert:
        QTest::keyClick(m_edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Paste::ContextMenu: {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                m_edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(m_edit, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *pasteAction = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(QLatin1String("&Paste")))
                pasteAction = action;
        }
        QVERIFY(pasteAction);
        pasteAction->trigger();
        menu->close();
        break;
    }
    }

    QCOMPARE(m_edit->text(), expected);
    QCOMPARE(changed.count(), taken ? 1 : 0);
    QCOMPARE(rejected.count(), taken ? 0 : 1);
    QCOMPARE(static_cast<double>(m_edit->value()), value);
    QVERIFY(m_edit->hasFocus());
    if (!taken)
        QCOMPARE(m_edit->selectedText(), start);
}

void TestCalcEdit::leavingAnUnreadableTextKeepsTheFocus()
{
    enter();
    QTest::keyClicks(m_edit, QStringLiteral("1,5"));
    // Deleting is not checked: the digits can go and leave the separator alone.
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    QTest::keyClick(m_edit, Qt::Key_Home);
    QTest::keyClick(m_edit, Qt::Key_Delete);
    QCOMPARE(m_edit->text(), QStringLiteral(","));
    QCOMPARE(static_cast<double>(m_edit->value()), 0.0);

    QSignalSpy changed(m_edit, &CalcEdit::changed);
    m_other->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_boxes->texts(),
             QStringList{QStringLiteral("',' ist kein gültiger Gleitkommawert.")});
    // The window manager hands the window back its activation when the box has gone.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(m_edit->hasFocus());
    QCOMPARE(m_edit->text(), QStringLiteral(","));
    QCOMPARE(m_edit->selectedText(), QStringLiteral(","));
    QCOMPARE(m_edit->shownText(), QStringLiteral(","));
    QCOMPARE(changed.count(), 0);
    // The window manager may take the keyboard away once more and give it back, and under X11
    // the selection is gone by then: until the user acts, the correction still replaces it.
    const auto keyboardGoesAndComesBack = [this] {
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(m_edit, &out);
        m_edit->deselect();
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(m_edit, &in);
    };
    for (int round = 1; round <= 2; ++round) {
        keyboardGoesAndComesBack();
        QCOMPARE(m_edit->selectedText(), QStringLiteral(","));
    }
    QTest::keyClick(m_edit, Qt::Key_End);
    keyboardGoesAndComesBack();
    QVERIFY(!m_edit->hasSelectedText());
    QTest::keyClick(m_edit, Qt::Key_Home);
    QTest::keyClick(m_edit, Qt::Key_Delete);

    // Put right, the field can be left; without another box.
    m_boxes->clear();
    QTest::keyClick(m_edit, Qt::Key_5);
    leave();
    QCOMPARE(m_edit->text(), QStringLiteral("5"));
    QCOMPARE(m_edit->shownText(), QString::fromUtf8("5,00 €"));
}

void TestCalcEdit::amountsBeyondTheBoundAreRefused_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("given"); // keys typed, the clipboard, or the calculator's keys
    QTest::addColumn<QString>("expected");
    QTest::addColumn<double>("value");

    const QString longOne = QLatin1Char('1') + QString(4931, QLatin1Char('0'));
    const QString largest = QStringLiteral("1,7976931348623157e308");
    // Typing goes in at the cursor, which stands at the "|"; a paste replaces the whole text.
    QTest::newRow("typing: 1e309 by its letter") << Input::Typing << "1|309"
                                                 << "e"
                                                 << "1309" << 1309.0;
    QTest::newRow("typing: beyond the bound by an exponent digit") << Input::Typing << "1e8|"
                                                                   << "1"
                                                                   << "1e8" << 1e8;
    QTest::newRow("typing: -1e8 by its minus") << Input::Typing << "|1e8"
                                               << "-"
                                               << "1e8" << 1e8;
    QTest::newRow("pasting: a one and 4931 zeros")
        << Input::Pasting << "12" << longOne << "12" << 12.0;
    QTest::newRow("pasting: 1e309") << Input::Pasting << "12"
                                    << "1e309"
                                    << "12" << 12.0;
    QTest::newRow("pasting: the largest double")
        << Input::Pasting << "12" << largest << "12" << 12.0;
    QTest::newRow("pasting: the bound is taken") << Input::Pasting << ""
                                                 << "100.000.000,00"
                                                 << "100.000.000,00" << 1e8;
    QTest::newRow("pasting: a cent above the bound") << Input::Pasting << "12"
                                                     << "100000000,01"
                                                     << "12" << 12.0;
    QTest::newRow("calculator: multiplied beyond")
        << Input::Calculator << "100000000" << QStringLiteral("*999999999999999").repeated(21)
        << "100000000" << 1e8;
    QTest::newRow("calculator: squared up") << Input::Calculator << "5"
                                            << "999999999999999*=*=*=*=*="
                                            << "5" << 5.0;
}

// An amount beyond the bound (and so any that is no finite double) is refused like any text that
// cannot be read: typing beeps, a paste puts the text back, and the calculator shows its error
// and keeps its result.
void TestCalcEdit::amountsBeyondTheBoundAreRefused()
{
    QFETCH(Input, input);
    QFETCH(QString, start);
    QFETCH(QString, given);
    QFETCH(QString, expected);
    QFETCH(double, value);

    enter();
    const qsizetype cursor = start.indexOf(QLatin1Char('|'));
    m_edit->setText(QString(start).remove(QLatin1Char('|')));
    m_edit->setCursorPosition(int(cursor));
    QSignalSpy changed(m_edit, &CalcEdit::changed);
    QSignalSpy rejected(m_edit, &QLineEdit::inputRejected);
    switch (input) {
    case Input::Typing:
        QTest::keyClicks(m_edit, given);
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(changed.count(), 0);
        break;
    case Input::Pasting:
        QGuiApplication::clipboard()->setText(given);
        m_edit->selectAll();
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(rejected.count(), expected == given ? 0 : 1);
        break;
    case Input::Calculator: {
        QTest::keyClick(m_edit, Qt::Key_Down, Qt::AltModifier);
        CalculatorPopup *calculator = m_edit->calculator();
        QTest::keyClicks(calculator, given);
        QTest::keyClick(calculator, Qt::Key_Enter);
        QVERIFY(calculator->isVisible()); // Enter refused
        QCOMPARE(calculator->displayText(), QStringLiteral("Fehler"));
        QTest::keyClick(calculator, Qt::Key_Escape);
        QVERIFY(!calculator->isVisible());
        QCOMPARE(changed.count(), 0);
        break;
    }
    }
    QCOMPARE(m_edit->text(), expected);
    QCOMPARE(static_cast<double>(m_edit->value()), value);
    QVERIFY(!m_edit->text().contains(QLatin1String("inf"), Qt::CaseInsensitive));
}

void TestCalcEdit::leavingATextThatIsNoIncomeKeepsTheFocus_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("beyond the double range") << "1e309";
    QTest::newRow("a cent above the bound") << "100000000,01";
    QTest::newRow("negative") << "-5";
    QTest::newRow("a group left short") << "2.5";
    QTest::newRow("another region's grouping") << "2,500.00";
}

// Set by the program, or left half typed, such a text reads as 0 and cannot be left; the box
// names it as it stands.
void TestCalcEdit::leavingATextThatIsNoIncomeKeepsTheFocus()
{
    QFETCH(QString, text);
    enter();
    m_edit->setText(text);
    QCOMPARE(static_cast<double>(m_edit->value()), 0.0);
    m_other->setFocus(Qt::TabFocusReason);
    QCOMPARE(m_boxes->texts(),
             QStringList{QStringLiteral("'%1' ist kein gültiger Gleitkommawert.").arg(text)});
    m_boxes->clear();
    QVERIFY(m_edit->isEditing());
    QCOMPARE(m_edit->text(), text);
}

void TestCalcEdit::readOnlyRefusesEdits_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("typing") << int(Qt::Key_5) << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert)
                                  << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers();
    QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers();
}

void TestCalcEdit::readOnlyRefusesEdits()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    m_edit->setReadOnly(true);
    m_edit->setValue(2840.17L);
    enter();
    m_edit->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    QSignalSpy changed(m_edit, &CalcEdit::changed);
    QTest::keyClick(m_edit, Qt::Key(key), modifiers);
    QCOMPARE(m_edit->text(), QStringLiteral("2840,17"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
}

void TestCalcEdit::readOnlyCopies()
{
    m_edit->setReadOnly(true);
    m_edit->setValue(2840.17L);
    enter();
    m_edit->setSelection(0, 4);
    QTest::keyClick(m_edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2840"));
}

void TestCalcEdit::readOnlyShowsNoValueBeyondTheDoubleRange_data()
{
    QTest::addColumn<long double>("value");
    QTest::newRow("infinity") << std::numeric_limits<long double>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<long double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<long double>::quiet_NaN();
    QTest::newRow("1e309") << 1e309L;
}

// Whatever the result field is given, it never shows "INF" or "NAN", and going through it keeps
// the value it was given, without an error.
void TestCalcEdit::readOnlyShowsNoValueBeyondTheDoubleRange()
{
    QFETCH(long double, value);
    m_edit->setReadOnly(true);
    m_edit->setValue(2840.17L);
    m_edit->setValue(value);
    QCOMPARE(m_edit->shownText(), QString());
    enter();
    QCOMPARE(m_edit->text(), QString());
    leave();
    QCOMPARE(m_edit->shownText(), QString());
    QVERIFY(!isFiniteAmount(m_edit->value()));
    enter();
    leave();
    QCOMPARE(m_boxes->texts(), QStringList());
}

void TestCalcEdit::calculatorOpens_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("byButton"); // else by Alt+Down
    QTest::addColumn<bool>("opens");
    QTest::newRow("button") << false << true << true;
    QTest::newRow("Alt+Down") << false << false << true;
    QTest::newRow("read-only: button") << true << true << false;
    QTest::newRow("read-only: Alt+Down") << true << false << false;
}

void TestCalcEdit::calculatorOpens()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, byButton);
    QFETCH(bool, opens);
    m_edit->setReadOnly(readOnly);
    enter();
    if (byButton)
        QTest::mouseClick(button(), Qt::LeftButton);
    else
        QTest::keyClick(m_edit, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(m_edit->calculator()->isVisible(), opens);
    QCOMPARE(QApplication::activePopupWidget() == m_edit->calculator(), opens);
}

void TestCalcEdit::calculatorStartsFromTheText_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("display");
    QTest::newRow("grouped") << German << "2.500"
                             << "2500";
    QTest::newRow("decimals") << German << "1,5"
                              << "1,5";
    QTest::newRow("negative, no income") << German << "-3"
                                         << "0";
    QTest::newRow("empty") << German << ""
                           << "0";
    QTest::newRow("unreadable") << German << ","
                                << "0";
    QTest::newRow("en_US") << English << "2,500.5"
                           << "2500.5";
}

void TestCalcEdit::calculatorStartsFromTheText()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    QFETCH(QString, display);
    SET_NUMERIC_LOCALE(locale);
    enter();
    m_edit->setText(text);
    QTest::keyClick(m_edit, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(m_edit->calculator()->displayText(), display);
}

void TestCalcEdit::calculatorHandsItsResultOver_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Close>("close");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("notifications");

    QTest::newRow("Enter takes the result") << German << "10"
                                            << "+5" << Close::Enter << "15" << 1;
    QTest::newRow("Enter finishes the sum") << German << "7"
                                            << "/2" << Close::Enter << "3,5" << 1;
    QTest::newRow("the button once more takes the result") << German << "10"
                                                           << "*3" << Close::Button << "30" << 1;
    QTest::newRow("the same number changes nothing") << German << "15"
                                                     << "" << Close::Enter << "15" << 0;
    QTest::newRow("Escape cancels") << German << "2.500"
                                    << "+5" << Close::Escape << "2.500" << 0;
    QTest::newRow("a click elsewhere cancels") << German << "10"
                                               << "+5" << Close::ClickElsewhere << "10" << 0;
    QTest::newRow("en_US decimal point") << English << ""
                                         << "12.5" << Close::Enter << "12.5" << 1;
    // Shown as the cent everything reckons with, not the digits below it.
    QTest::newRow("three decimals, rounded") << German << ""
                                             << "1589,996" << Close::Enter << "1590" << 1;
}

void TestCalcEdit::calculatorHandsItsResultOver()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(Close, close);
    QFETCH(QString, expected);
    QFETCH(int, notifications);
    SET_NUMERIC_LOCALE(locale);

    enter();
    m_edit->setText(start);
    QSignalSpy changed(m_edit, &CalcEdit::changed);
    QSignalSpy entered(m_edit, &CalcEdit::entered);
    QTest::mouseClick(button(), Qt::LeftButton);
    CalculatorPopup *calculator = m_edit->calculator();
    QVERIFY(calculator->isVisible());
    QTest::keyClicks(calculator, keys);

    switch (close) {
    case Close::Enter:
        QTest::keyClick(calculator, Qt::Key_Enter);
        break;
    case Close::Button:
        clickWhileTheCalculatorIsOpen(button()->mapTo(m_window.get(), button()->rect().center()));
        break;
    case Close::Escape:
        QTest::keyClick(calculator, Qt::Key_Escape);
        break;
    case Close::ClickElsewhere:
        clickWhileTheCalculatorIsOpen(QPoint(190, 5));
        break;
    }

    QVERIFY(!calculator->isVisible());
    QCOMPARE(m_edit->text(), expected);
    QCOMPARE(changed.count(), notifications);
    // Opening and closing the calculator neither leaves nor enters the field.
    QVERIFY(m_edit->hasFocus());
    QCOMPARE(entered.count(), 0);
}

void TestCalcEdit::calculatorHandsOnlyAnIncomeOver_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::newRow("negative") << ""
                              << "0-5"
                              << "-5";
    QTest::newRow("a cent above the bound") << "100000000"
                                            << "+0,01"
                                            << "100000000,01";
}

// Enter refuses a result that is no income, as often as it is pressed: the calculator stays open
// with the result to be put right, and the field keeps its text.
void TestCalcEdit::calculatorHandsOnlyAnIncomeOver()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, display);
    enter();
    m_edit->setText(start);
    QSignalSpy changed(m_edit, &CalcEdit::changed);
    QTest::keyClick(m_edit, Qt::Key_Down, Qt::AltModifier);
    CalculatorPopup *calculator = m_edit->calculator();
    QTest::keyClicks(calculator, keys);
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(calculator, Qt::Key_Enter);
        QVERIFY(calculator->isVisible());
        QCOMPARE(calculator->displayText(), display);
    }
    QTest::keyClick(calculator, Qt::Key_Escape);
    QCOMPARE(m_edit->text(), start);
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(TestCalcEdit)
#include "tst_calcedit.moc"
