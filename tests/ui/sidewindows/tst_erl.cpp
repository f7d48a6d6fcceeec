// The explanations window: its frame and controls, the text, and showing and hiding it.
#include "ui/look/fonts.h"
#include "ui/sidewindows/erl.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

#include <memory>

using namespace trevalo;

namespace {

const char *const ExpectedLines[] = {
    "Pfändungstabelle gemäß § 850c ZPO ",
    "",
    "Zu berücksichtigen sind Unterhaltsleistungen ",
    "des Schuldners auf Grund gesetzlicher ",
    "Verpflichtung gegenüber seinem Ehegatten, ",
    "einem früheren Ehegatten, seinem ",
    "Lebenspartner, einem früheren Lebenspartner, ",
    "einem Verwandten oder nach §§ 1615l, 1615n ",
    "des Bürgerlichen Gesetzbuchs einem ",
    "Elternteil (§ 850c Abs. 2 ZPO).",
    "",
    "Bei einem Pfändungsbeschluss muss der ",
    "Arbeitgeber als Drittschuldner den pfändbaren ",
    "Teil des Nettoarbeitseinkommens ermitteln. ",
    "Er wendet dafür die Tabelle an. Einen ",
    "anderen Betrag kann nur das ",
    "Vollstreckungsgericht auf Antrag bestimmen, ",
    "etwa wenn der notwendige Lebensunterhalt ",
    "des Schuldners sonst nicht gedeckt ist ",
    "(§ 850f ZPO).",
    "",
    "Diese Tabelle gilt nicht für die Pfändung ",
    "wegen Unterhaltsansprüchen: Was dem ",
    "Schuldner dann bleibt, bestimmt das ",
    "Vollstreckungsgericht (§ 850d ZPO). Wegen ",
    "einer Forderung aus einer vorsätzlich ",
    "begangenen unerlaubten Handlung kann es auf ",
    "Antrag des Gläubigers den pfändbaren Teil ",
    "ohne die Grenzen dieser Tabelle bestimmen ",
    "(§ 850f Abs. 2 ZPO).",
    "",
    "Guthaben auf einem Bankkonto schützt nicht ",
    "diese Tabelle, sondern das ",
    "Pfändungsschutzkonto (P-Konto, §§ 899 ff. ZPO).",
    "",
    "Keine Gewähr für Richtigkeit und ",
    "Vollständigkeit der Angaben!",
    "",
    "Bitte beachten Sie den jeweiligen ",
    "zeitlichen Gültigkeitsbereich der ",
    "verschiedenen Tabellen. Seit dem 8.5.2021 ",
    "ändern sich die Beträge jedes Jahr zum ",
    "1. Juli mit dem steuerlichen Grundfreibetrag ",
    "und werden im Bundesgesetzblatt bekannt ",
    "gemacht (§ 850c Abs. 4 ZPO), zuerst zum ",
    "1.7.2021. Zuvor änderten sie sich im Abstand ",
    "von zwei Jahren (§ 850c Abs. 2a ZPO a. F.) ",
    "und blieben 2003, 2007 und 2009 unverändert. ",
    "Eine Pfändung richtet sich „hinsichtlich der ",
    "Leistungen, die nach dem 1. Juli … fällig ",
    "werden, nach den seit diesem Zeitpunkt ",
    "geltenden Vorschriften“ (§ 20 Abs. 1 S. 1, ",
    "Abs. 3 EGZPO): Der Arbeitgeber wendet die ",
    "neuen Beträge auf den Lohn an, der nach dem ",
    "30. Juni fällig wird, ohne dass es eines ",
    "neuen Beschlusses des Gerichts bedarf. ",
    "Kennt das Programm die neue Tabelle noch ",
    "nicht, nehmen Sie sie mit „Neue Tabelle ",
    "eintragen …“ im Kontextmenü aus der ",
    "Bekanntmachung auf.",
};

QStringList expectedLines()
{
    QStringList lines;
    for (const char *line : ExpectedLines)
        lines << QString::fromUtf8(line);
    return lines;
}

// The ways the user can put the window away.
enum class Dismissal { MouseOnOk, EnterOnOk, SpaceOnOk, EnterInWindow, EscapeInMemo, SystemClose };

bool isGreen(QRgb pixel)
{
    return qGreen(pixel) > 90 && qRed(pixel) < 90 && qBlue(pixel) < 90;
}

int leftmostColumn(const QImage &image, bool (*matches)(QRgb))
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (matches(image.pixel(x, y)))
                return x;
    return -1;
}

} // namespace

Q_DECLARE_METATYPE(Dismissal)

class TestErl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowFrame_data();
    void windowFrame();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void fontsAndColours_data();
    void fontsAndColours();
    void backgroundIsButtonFace();
    void okButtonGlyphAndCaption();

    void memoLines_data();
    void memoLines();
    void memoHoldsTheWholeText();
    void memoWrapsAtItsWidth();
    void everyLineFitsTheMemo();
    void okIsDefaultFirstAndFocused();
    void enterInTheMemoStartsANewLine();

    void dismissingOnlyHides_data();
    void dismissingOnlyHides();
    void escapeKeepsItOpen();
    void firstShowingIsCentred();
    void showingAgainKeepsOneWindowWhereItIs();
    void showingAgainRestoresAMinimisedWindow();
    void reappearsWhereItWasLeft_data();
    void reappearsWhereItWasLeft();
    void editsSurviveHiding();

private:
    void showActive();
    void dismiss(Dismissal how);

    std::unique_ptr<QWidget> m_main;
    TErl *m_erl = nullptr;
};

void TestErl::initTestCase()
{
    installFontSubstitutes();
    // Button face and window background differ, so the background test can tell them apart.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, QColor(0xd4, 0xd0, 0xc8));
    palette.setColor(QPalette::Window, QColor(0xf8, 0xf8, 0xf8));
    QApplication::setPalette(palette);
}

void TestErl::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_main = std::make_unique<QWidget>();
    m_main->setGeometry(20, 30, 207, 131);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    m_erl = new TErl(m_main.get());
}

void TestErl::cleanup()
{
    m_main.reset();
    m_erl = nullptr;
}

void TestErl::showActive()
{
    m_erl->showInFront();
    QVERIFY(QTest::qWaitForWindowExposed(m_erl));
    QApplication::setActiveWindow(m_erl);
}

void TestErl::dismiss(Dismissal how)
{
    switch (how) {
    case Dismissal::MouseOnOk:
        QTest::mouseClick(m_erl->OKBtn, Qt::LeftButton);
        break;
    case Dismissal::EnterOnOk:
        QTest::keyClick(m_erl->OKBtn, Qt::Key_Return);
        break;
    case Dismissal::SpaceOnOk:
        QTest::keyClick(m_erl->OKBtn, Qt::Key_Space);
        break;
    case Dismissal::EnterInWindow:
        QTest::keyClick(m_erl, Qt::Key_Enter);
        break;
    case Dismissal::EscapeInMemo:
        QTest::keyClick(m_erl->Memo1, Qt::Key_Escape);
        break;
    case Dismissal::SystemClose:
        m_erl->windowHandle()->close();
        break;
    }
}

void TestErl::windowFrame_data()
{
    QTest::addColumn<bool>("mainOnTop");
    QTest::newRow("main window normal") << false;
    QTest::newRow("main window on top") << true;
}

void TestErl::windowFrame()
{
    QFETCH(bool, mainOnTop);
    QVERIFY(m_erl->isHidden());
    m_main->setWindowFlag(Qt::WindowStaysOnTopHint, mainOnTop);
    m_main->show();
    m_erl->showInFront();

    QCOMPARE(m_erl->objectName(), QStringLiteral("Erl"));
    QCOMPARE(m_erl->windowTitle(), QStringLiteral("Über die Pfändungstabelle"));
    QCOMPARE(m_erl->windowType(), Qt::Window); // a dialog would be kept above the main window
    QCOMPARE(m_erl->parentWidget(), m_main.get());
    QVERIFY(!m_erl->isModal());
    const Qt::WindowFlags flags = m_erl->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (const Qt::WindowType absent :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint, Qt::WindowStaysOnTopHint})
        QVERIFY2(!flags.testFlag(absent), QByteArray::number(absent, 16));
    QCOMPARE(m_erl->minimumSize(), QSize(310, 251));
    QCOMPARE(m_erl->maximumSize(), QSize(310, 251));
    QCOMPARE(m_erl->size(), QSize(310, 251));
}

void TestErl::controlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Bevel1") << "Bevel1" << QRect(2, 2, 305, 219);
    QTest::newRow("Memo1") << "Memo1" << QRect(6, 6, 297, 211);
    QTest::newRow("OKBtn") << "OKBtn" << QRect(230, 224, 77, 25);
}

void TestErl::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    m_erl->showInFront();
    auto *control = m_erl->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->window(), m_erl);
    QVERIFY(control->isVisible());
    // Where the design puts it in the window: the controls lie on the window's contents, which
    // fill it unscrolled where the screen has room.
    QCOMPARE(QRect(control->mapTo(m_erl, QPoint(0, 0)), control->size()), geometry);
}

void TestErl::fontsAndColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QPalette::ColorRole>("textRole");
    const QString windowFont = QStringLiteral("MS Sans Serif");
    QTest::newRow("window") << "Erl" << windowFont << QPalette::WindowText;
    QTest::newRow("OKBtn") << "OKBtn" << windowFont << QPalette::ButtonText;
    QTest::newRow("Memo1") << "Memo1"
                           << "Arial" << QPalette::Text;
}

void TestErl::fontsAndColours()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(QPalette::ColorRole, textRole);
    QWidget *widget = name == m_erl->objectName() ? m_erl : m_erl->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->font().family(), family);
    QCOMPARE(widget->font().pixelSize(), 11);
    QVERIFY(widget->font().bold());
    QCOMPARE(widget->palette().color(textRole), QColor(Qt::black));
}

void TestErl::backgroundIsButtonFace()
{
    showActive();
    const QImage image = m_erl->grab().toImage();
    // Below the frame, left of the button: nothing but the window's own background.
    QCOMPARE(image.pixelColor(100, 238), QApplication::palette().color(QPalette::Button));
}

void TestErl::okButtonGlyphAndCaption()
{
    QCOMPARE(m_erl->OKBtn->text(), QStringLiteral("OK"));
    const QSize glyphSize = m_erl->OKBtn->iconSize();
    const QImage glyph = m_erl->OKBtn->icon().pixmap(glyphSize).toImage();
    const int glyphInk = leftmostColumn(glyph, isGreen);
    QVERIFY(glyphInk >= 0);

    m_erl->showInFront();
    const QImage button = m_erl->OKBtn->grab().toImage();
    QCOMPARE(leftmostColumn(button, isGreen), 2 + glyphInk);

    // The caption's ink, looked for right of the glyph and inside the button's frame.
    const int captionLeft = 2 + glyphSize.width();
    const QRect search(QPoint(captionLeft, 4), QPoint(button.width() - 5, button.height() - 5));
    int inkLeft = button.width();
    int inkRight = -1;
    for (int y = search.top(); y <= search.bottom(); ++y)
        for (int x = search.left(); x <= search.right(); ++x)
            if (qGray(button.pixel(x, y)) < 100) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    QVERIFY(inkRight >= inkLeft);
    const double inkCentre = (inkLeft + inkRight) / 2.0;
    const double spaceCentre = (captionLeft + button.width() - 1) / 2.0;
    QVERIFY2(
        std::abs(inkCentre - spaceCentre) <= 1.5,
        qPrintable(
            QStringLiteral("caption centre %1, space centre %2").arg(inkCentre).arg(spaceCentre)));
}

void TestErl::memoLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    int line = 0;
    for (const char *text : ExpectedLines) {
        ++line;
        QTest::addRow("line %d", line) << line << QString::fromUtf8(text);
    }
}

void TestErl::memoLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QCOMPARE(m_erl->Memo1->document()->findBlockByNumber(line - 1).text(), text);
}

void TestErl::memoHoldsTheWholeText()
{
    // No further line, no carriage returns, no line break after the last line: each would show
    // as a line of its own or as a character at a line's end.
    QCOMPARE(m_erl->Memo1->toPlainText().split(QLatin1Char('\n')), expectedLines());
}

void TestErl::memoWrapsAtItsWidth()
{
    QPlainTextEdit *memo = m_erl->Memo1;
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    showActive();
    QVERIFY(memo->verticalScrollBar()->isVisible());

    memo->setPlainText(QStringLiteral("Pfändungstabelle ").repeated(20));
    const QTextBlock block = memo->document()->firstBlock();
    memo->document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    QVERIFY(layout->lineCount() > 1);
    for (int i = 0; i < layout->lineCount(); ++i)
        QVERIFY(layout->lineAt(i).naturalTextWidth() <= memo->viewport()->width());
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
}

// The text is broken into lines by hand: a line that the memo had to wrap would leave a word
// alone on a line of its own.
void TestErl::everyLineFitsTheMemo()
{
    QPlainTextEdit *memo = m_erl->Memo1;
    showActive();
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next()) {
        memo->document()->documentLayout()->blockBoundingRect(block);
        QVERIFY2(block.layout()->lineCount() <= 1, qPrintable(block.text()));
    }
}

void TestErl::okIsDefaultFirstAndFocused()
{
    QVERIFY(m_erl->OKBtn->isDefault());
    showActive();
    QCOMPARE(QApplication::focusWidget(), m_erl->OKBtn);
    QTest::keyClick(m_erl->OKBtn, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_erl->Memo1);
    QTest::keyClick(m_erl->Memo1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_erl->OKBtn);
    QTest::keyClick(m_erl->OKBtn, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), m_erl->Memo1);
}

void TestErl::enterInTheMemoStartsANewLine()
{
    showActive();
    const QString before = m_erl->Memo1->toPlainText();
    m_erl->Memo1->setFocus();
    QTest::keyClick(m_erl->Memo1, Qt::Key_Return);
    QVERIFY(m_erl->isVisible());
    QCOMPARE(m_erl->Memo1->toPlainText(), QStringLiteral("\n") + before);
}

void TestErl::dismissingOnlyHides_data()
{
    QTest::addColumn<Dismissal>("how");
    QTest::newRow("OK clicked") << Dismissal::MouseOnOk;
    QTest::newRow("Enter on OK") << Dismissal::EnterOnOk;
    QTest::newRow("Space on OK") << Dismissal::SpaceOnOk;
    QTest::newRow("Enter in the window") << Dismissal::EnterInWindow;
    QTest::newRow("close request") << Dismissal::SystemClose;
}

void TestErl::dismissingOnlyHides()
{
    QFETCH(Dismissal, how);
    showActive();
    const QString before = m_erl->Memo1->toPlainText();
    const QPointer<TErl> erl = m_erl;
    dismiss(how);
    QVERIFY(m_erl->isHidden());
    // The window had the focus: it hands it to the main window, which no window manager need do
    // for a window that is no transient.
    QTRY_COMPARE(QApplication::activeWindow(), m_main.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(erl);
    QCOMPARE(m_erl->Memo1->toPlainText(), before);
    QVERIFY(m_main->isVisible());
}

void TestErl::escapeKeepsItOpen()
{
    showActive();
    dismiss(Dismissal::EscapeInMemo);
    QVERIFY(m_erl->isVisible());
    QTest::keyClick(m_erl->OKBtn, Qt::Key_Escape);
    QVERIFY(m_erl->isVisible());
}

void TestErl::firstShowingIsCentred()
{
    showActive();
    const QPoint screenCentre = m_main->screen()->availableGeometry().center();
    const QPoint offCentre = m_erl->frameGeometry().center() - screenCentre;
    QVERIFY2(offCentre.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
}

void TestErl::showingAgainKeepsOneWindowWhereItIs()
{
    showActive();
    m_erl->move(40, 50);
    m_erl->showInFront();
    QCOMPARE(m_erl->pos(), QPoint(40, 50));
    int shown = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<TErl *>(window) && window->isVisible())
            ++shown;
    QCOMPARE(shown, 1);
}

// A window manager may give the window a minimise button of its own; without a task-bar entry,
// F2 is then the way back.
void TestErl::showingAgainRestoresAMinimisedWindow()
{
    showActive();
    m_erl->showMinimized();
    QVERIFY(m_erl->isMinimized());
    m_erl->showInFront();
    QVERIFY(!m_erl->isMinimized());
    QVERIFY(m_erl->isVisible());
}

void TestErl::reappearsWhereItWasLeft_data()
{
    QTest::addColumn<Dismissal>("how");
    QTest::newRow("OK clicked") << Dismissal::MouseOnOk;
    QTest::newRow("close request") << Dismissal::SystemClose;
}

void TestErl::reappearsWhereItWasLeft()
{
    QFETCH(Dismissal, how);
    showActive();
    m_erl->move(40, 50);
    dismiss(how);
    QVERIFY(m_erl->isHidden());
    showActive();
    QCOMPARE(m_erl->pos(), QPoint(40, 50));
}

void TestErl::editsSurviveHiding()
{
    showActive();
    const QString before = m_erl->Memo1->toPlainText();
    m_erl->Memo1->setFocus();
    QTest::keyClick(m_erl->Memo1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(m_erl->Memo1, QStringLiteral(" Notiz"));
    dismiss(Dismissal::MouseOnOk);
    QVERIFY(m_erl->isHidden());
    showActive();
    QCOMPARE(m_erl->Memo1->toPlainText(), before + QStringLiteral(" Notiz"));
}

QTEST_MAIN(TestErl)
#include "tst_erl.moc"
