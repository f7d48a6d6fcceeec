// The windows under the desktop's palette and style: the design's colours where the palette is
// light; under dark palettes every text readable, its contrast measured in the rendered window;
// the style the user named (QT_STYLE_OVERRIDE, -style) the one the program draws with.
#include "mainwindowfixture.h"
#include "ui/look/contrast.h"
#include "ui/look/fonts.h"
#include "ui/look/programstyle.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/mainwindow/sidewindows.h"
#include "ui/sidewindows/erl.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/radiogroup.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Dark palettes as desktops hand them out: Fusion's common dark one, Breeze Dark and Adwaita's
// dark GTK colours. fewRoles leaves the 3D roles (light, midlight, dark, mid, shadow) as the light
// palette has them, as the common recipe for a dark Fusion palette does.
QPalette darkPalette(QColor window, QColor text, QColor base, QColor button, bool fewRoles = false)
{
    QPalette palette = fewRoles ? QPalette() : QPalette(button, window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

// The background is the colour most of the area shows; the text's is the one that stands out
// most from it: the full ink of the strokes, as the eye reads it.
double measuredContrast(const QImage &shot, const QRegion &area)
{
    QHash<QRgb, int> counts;
    for (const QRect &rect : area.intersected(shot.rect()))
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ++counts[shot.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double contrast = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        contrast = std::max(contrast, contrastRatio(QColor(background), QColor(it.key())));
    return contrast;
}

bool shows(const QImage &shot, const QRect &area, const QColor &color)
{
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (shot.pixelColor(x, y) == color)
                return true;
    return false;
}

struct Text {
    QString name;
    QRegion area; // in the window's coordinates, where the text is not covered
};

QRect inWindow(const QWidget *widget, const QRect &area)
{
    return QRect(widget->mapTo(widget->window(), area.topLeft()), area.size());
}

// What of area, in widget's coordinates, is not covered by the controls in front of it (the
// amount fields lie over the second line of their labels).
QRegion uncovered(const QWidget *widget, const QRect &area)
{
    QRegion region(inWindow(widget, area));
    for (const QWidget *inner = widget; !inner->isWindow(); inner = inner->parentWidget()) {
        const QObjectList siblings = inner->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(inner) + 1; i < siblings.size(); ++i)
            if (const auto *front = qobject_cast<const QWidget *>(siblings[i]);
                front != nullptr && !front->isWindow() && front->isVisibleTo(widget->window()))
                region -= inWindow(front, front->rect());
    }
    return region;
}

// Where the texts of the window's labels, radio groups and items stand, as far as shown.
QList<Text> textsOf(const QWidget *window)
{
    QList<Text> texts;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisibleTo(window) && !label->text().isEmpty())
            texts.append({label->objectName(), uncovered(label, label->contentsRect())});
    for (const RadioGroup *group : window->findChildren<RadioGroup *>()) {
        if (!group->isVisibleTo(window))
            continue;
        if (!group->caption().isEmpty()) {
            const QFontMetrics metrics = group->fontMetrics();
            texts.append({group->objectName() + u" caption"_s,
                          uncovered(group, QRect(metrics.height() / 2, 0,
                                                 metrics.horizontalAdvance(group->caption()) +
                                                     metrics.height() / 3,
                                                 metrics.height()))});
        }
        for (const QRadioButton *item : group->findChildren<QRadioButton *>()) {
            QStyleOptionButton option;
            option.initFrom(item);
            option.text = item->text();
            const QRect words =
                item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
            texts.append({group->objectName() + u" "_s + item->text(), uncovered(item, words)});
        }
    }
    return texts;
}

} // namespace

class TestPalettes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theStyleTheUserNamedIsWrapped();
    void readableShadeKeepsTheHue_data();
    void readableShadeKeepsTheHue();
    void lightPaletteKeepsTheDesignColours();
    void everyTextReadableOnADarkPalette_data();
    void everyTextReadableOnADarkPalette();
    void aPaletteChangedLaterIsFollowed();
    void amountsReadableWhileAnotherWindowIsActive_data();
    void amountsReadableWhileAnotherWindowIsActive();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<THauptForm> m_form;
    bool m_styleChanged = false;
};

void TestPalettes::initTestCase()
{
    installFontSubstitutes();
}

void TestPalettes::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(u"config"_s)));
}

void TestPalettes::cleanup()
{
    m_form.reset();
    m_dir.reset();
    QApplication::setPalette(QPalette());
    if (m_styleChanged)
        QApplication::setStyle(new ProgramStyle(QStyleFactory::create(u"Fusion"_s)));
    m_styleChanged = false;
}

// main() named the Windows style as QT_STYLE_OVERRIDE; the desktop's default here is Fusion.
void TestPalettes::theStyleTheUserNamedIsWrapped()
{
    ProgramStyle *style = ProgramStyle::forApplication();
    QCOMPARE(style->baseStyle()->name(), u"windows"_s);
    QApplication::setStyle(style);
    // From here on as the desktops of the dark palettes draw.
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(u"Fusion"_s)));
}

void TestPalettes::readableShadeKeepsTheHue_data()
{
    QTest::addColumn<QColor>("design");
    QTest::addColumn<QColor>("background");
    QTest::newRow("red on Fusion's dark") << QColor(Qt::red) << QColor(53, 53, 53);
    QTest::newRow("blue on Fusion's dark") << QColor(Qt::blue) << QColor(53, 53, 53);
    QTest::newRow("blue on Breeze Dark") << QColor(Qt::blue) << QColor(0x31, 0x36, 0x3b);
    QTest::newRow("red on black") << QColor(Qt::red) << QColor(Qt::black);
    QTest::newRow("red on light grey, darkened") << QColor(Qt::red) << QColor(0xef, 0xef, 0xef);
}

void TestPalettes::readableShadeKeepsTheHue()
{
    QFETCH(QColor, design);
    QFETCH(QColor, background);
    const QColor shade = readableShade(design, {background});
    QVERIFY(shade.isValid());
    QVERIFY2(contrastRatio(shade, background) >= ReadableContrast,
             qPrintable(shade.name() + u" "_s + QString::number(contrastRatio(shade, background))));
    QCOMPARE(shade.hslHue(), design.hslHue());
    // No further from the design than needed: one level less would not do.
    const bool lighter = shade.lightness() > design.lightness();
    const QColor closer = QColor::fromHsl(shade.hslHue(), shade.hslSaturation(),
                                          shade.lightness() + (lighter ? -1 : 1));
    if (shade != design)
        QVERIFY(contrastRatio(closer, background) < ReadableContrast);
    QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
}

// Under the light palette the design's pure colours are drawn as they always were.
void TestPalettes::lightPaletteKeepsTheDesignColours()
{
    showMainWindow(m_form);
    m_form->FormActivate();
    m_form->controls().SpeedButton1->click();
    const QImage shot = m_form->grab().toImage();
    const auto area = [](const QWidget *widget) { return inWindow(widget, widget->rect()); };
    QVERIFY(shows(shot, area(m_form->controls().Label2), Qt::red));
    QVERIFY(shows(shot, area(m_form->controls().Label4), Qt::red));
    QVERIFY(shows(shot, area(m_form->controls().RadioGroup1), Qt::blue));
    QVERIFY(shows(shot, area(m_form->controls().Label1), Qt::black));
    QVERIFY(shows(shot, area(m_form->controls().Tabart), Qt::black));
}

void TestPalettes::everyTextReadableOnADarkPalette_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QPalette>("palette");
    const QString fusion = u"Fusion"_s;
    QTest::newRow("Fusion dark") << fusion
                                 << darkPalette(QColor(53, 53, 53), Qt::white, QColor(35, 35, 35),
                                                QColor(53, 53, 53));
    QTest::newRow("Breeze Dark") << fusion
                                 << darkPalette(QColor(0x2a, 0x2e, 0x32), QColor(0xfc, 0xfc, 0xfc),
                                                QColor(0x1b, 0x1e, 0x20), QColor(0x31, 0x36, 0x3b));
    QTest::newRow("Fusion dark, few roles")
        << fusion
        << darkPalette(QColor(53, 53, 53), Qt::white, QColor(35, 35, 35), QColor(53, 53, 53), true);
    QTest::newRow("Adwaita dark") << fusion
                                  << darkPalette(QColor(0x24, 0x24, 0x24), QColor(0xee, 0xee, 0xec),
                                                 QColor(0x1e, 0x1e, 0x1e),
                                                 QColor(0x30, 0x30, 0x30));
    // As -style Adwaita-Dark draws: its own panels and circles, in its own palette.
    const std::unique_ptr<QStyle> adwaitaDark(QStyleFactory::create(u"Adwaita-Dark"_s));
    QTest::newRow("Adwaita-Dark style")
        << u"Adwaita-Dark"_s << (adwaitaDark ? adwaitaDark->standardPalette() : QPalette());
}

// Each page of the panel in turn, and the explanations window.
void TestPalettes::everyTextReadableOnADarkPalette()
{
    QFETCH(QString, style);
    QFETCH(QPalette, palette);
    if (style != u"Fusion"_s) {
        QStyle *base = QStyleFactory::create(style);
        if (base == nullptr)
            QSKIP(qPrintable(u"The style %1 is not installed"_s.arg(style)));
        QApplication::setStyle(new ProgramStyle(base));
        m_styleChanged = true;
    }
    QApplication::setPalette(palette);
    showMainWindow(m_form);
    m_form->FormActivate();
    m_form->controls().SpeedButton1->click();
    QStringList unreadable;
    const auto check = [&unreadable](QWidget *window, const QString &where) {
        const QImage shot = window->grab().toImage();
        for (const Text &text : textsOf(window)) {
            const double contrast = measuredContrast(shot, text.area);
            if (contrast < ReadableContrast)
                unreadable << u"%1 %2: %3"_s.arg(where, text.name).arg(contrast, 0, 'f', 2);
        }
    };
    // The warning red and the heading and link blue keep their hue.
    const auto hue = [](const QWidget *widget) {
        return widget->palette().color(QPalette::WindowText).hslHue();
    };
    QCOMPARE(hue(m_form->controls().Label2), 0);
    QCOMPARE(hue(m_form->controls().Label4), 0);
    QCOMPARE(hue(m_form->controls().RadioGroup1), 240);
    QCOMPARE(hue(m_form->controls().Label8), 240);
    PageControl *pages = m_form->controls().PageControl1;
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        check(m_form.get(), pages->tabText(page));
    }
    const_cast<SideWindows &>(m_form->sideWindows()).showExplanations();
    TErl *erl = m_form->sideWindows().erl();
    const QImage shot = erl->grab().toImage();
    const auto *memo = erl->findChild<QPlainTextEdit *>(u"Memo1"_s);
    const double memoContrast =
        measuredContrast(shot, uncovered(memo->viewport(), memo->viewport()->rect()));
    if (memoContrast < ReadableContrast)
        unreadable << u"Memo1: %1"_s.arg(memoContrast, 0, 'f', 2);
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u"; "_s)));
}

// A desktop switched to its dark theme while the program runs. Qt 6.4 tells the windows of a new
// application palette only through the platform's window, which offscreen has none of; later
// versions send each window the event that this test sends.
void TestPalettes::aPaletteChangedLaterIsFollowed()
{
    showMainWindow(m_form);
    m_form->FormActivate();
    const auto tellTheWindow = [this] {
        QEvent changed(QEvent::ApplicationPaletteChange);
        QApplication::sendEvent(m_form.get(), &changed);
    };
    QApplication::setPalette(
        darkPalette(QColor(53, 53, 53), Qt::white, QColor(35, 35, 35), QColor(53, 53, 53)));
    tellTheWindow();
    const QImage shot = m_form->grab().toImage();
    for (const Text &text : textsOf(m_form.get()))
        QVERIFY2(measuredContrast(shot, text.area) >= ReadableContrast, qPrintable(text.name));
    QApplication::setPalette(QPalette());
    tellTheWindow();
    const QImage light = m_form->grab().toImage();
    QVERIFY(shows(light, inWindow(m_form->controls().Label2, m_form->controls().Label2->rect()),
                  Qt::red));
}

void TestPalettes::amountsReadableWhileAnotherWindowIsActive_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("changedFromDark"); // the desktop left its dark theme meanwhile
    for (const char *name : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"}) {
        const QString style = QString::fromLatin1(name);
        const std::unique_ptr<QStyle> made(QStyleFactory::create(style));
        const QPalette palette = made ? made->standardPalette() : QPalette();
        QTest::addRow("%s", name) << style << palette << false << false;
        QTest::addRow("%s, income being typed", name) << style << palette << true << false;
    }
    QTest::newRow("Fusion dark") << u"Fusion"_s
                                 << darkPalette(QColor(53, 53, 53), Qt::white, QColor(35, 35, 35),
                                                QColor(53, 53, 53))
                                 << false << false;
    const std::unique_ptr<QStyle> adwaita(QStyleFactory::create(u"Adwaita"_s));
    QTest::newRow("Adwaita, after a dark palette")
        << u"Adwaita"_s << (adwaita ? adwaita->standardPalette() : QPalette()) << false << true;
}

// With the explanations or the calculation window in front, the main window is inactive; some
// styles' palettes dim the inactive text (Adwaita's), which the amounts must not follow below
// the readable contrast.
void TestPalettes::amountsReadableWhileAnotherWindowIsActive()
{
    QFETCH(QString, style);
    QFETCH(QPalette, palette);
    QFETCH(bool, editing);
    QFETCH(bool, changedFromDark);
    QStyle *base = QStyleFactory::create(style);
    if (base == nullptr)
        QSKIP(qPrintable(u"The style %1 is not installed"_s.arg(style)));
    QApplication::setStyle(new ProgramStyle(base));
    m_styleChanged = true;
    QApplication::setPalette(changedFromDark ? darkPalette(QColor(53, 53, 53), Qt::white,
                                                           QColor(35, 35, 35), QColor(53, 53, 53))
                                             : palette);
    showMainWindow(m_form);
    m_form->FormActivate();
    if (changedFromDark) {
        // As aPaletteChangedLaterIsFollowed tells the window.
        QApplication::setPalette(palette);
        QEvent changed(QEvent::ApplicationPaletteChange);
        QApplication::sendEvent(m_form.get(), &changed);
    }
    CalcEdit *income = m_form->controls().Edit1;
    income->setText(u"3000"_s);
    if (editing) {
        income->setFocus();
        QVERIFY(income->isEditing());
        // Typed over what entering selected: the caret at the end, nothing selected, whose
        // colours are the desktop's (Windows shows a selection also in an inactive window).
        QTest::keyClicks(income, u"3000"_s);
        QVERIFY(!income->hasSelectedText());
    }
    const_cast<SideWindows &>(m_form->sideWindows()).showExplanations();
    QApplication::setActiveWindow(m_form->sideWindows().erl());
    QVERIFY(QTest::qWaitForWindowActive(m_form->sideWindows().erl()));
    QVERIFY(!m_form->isActiveWindow());
    QCOMPARE(income->isEditing(), editing);

    const QImage shot = m_form->grab().toImage();
    QStringList unreadable;
    for (const CalcEdit *field : {income, m_form->controls().Edit4}) {
        // Inside the frame, without the calculator's button.
        QRegion value(inWindow(field, field->rect().adjusted(3, 3, -3, -3)));
        for (const QWidget *button : field->findChildren<QToolButton *>())
            value -= inWindow(button, button->rect());
        const double contrast = measuredContrast(shot, value);
        if (contrast < ReadableContrast)
            unreadable << u"%1: %2"_s.arg(field->objectName()).arg(contrast, 0, 'f', 2);
    }
    // The labels keep their colours too; under a light palette they are the design's.
    const QPalette shown = QApplication::palette();
    if (relativeLuminance(shown.color(QPalette::WindowText)) >
        relativeLuminance(shown.color(QPalette::Window))) {
        for (const Text &text : textsOf(m_form.get()))
            if (const double contrast = measuredContrast(shot, text.area);
                contrast < ReadableContrast)
                unreadable << u"%1: %2"_s.arg(text.name).arg(contrast, 0, 'f', 2);
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u"; "_s)));
}

int main(int argc, char *argv[])
{
    // As a user names a style for every Qt program.
    qputenv("QT_STYLE_OVERRIDE", "windows");
    QApplication app(argc, argv);
    TestPalettes test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_palettes.moc"
