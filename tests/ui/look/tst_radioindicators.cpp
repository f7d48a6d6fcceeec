// The radio circles of every style within the room the groups were laid out for: under a style
// with large circles (Adwaita's 22 pixels) the items' and groups' captions keep the design's
// size, circle and caption stand apart, the circle is drawn whole with its mark, and at double
// size all of it doubles.
#include "mainwindowfixture.h"
#include "ui/look/fonts.h"
#include "ui/look/programstyle.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/widgets/radiogroup.h"
#include "ui/widgets/windowscale.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

namespace {

QRect itemPart(const QRadioButton *item, QStyle::SubElement part)
{
    QStyleOptionButton option;
    option.initFrom(item);
    option.text = item->text();
    return item->style()->subElementRect(part, &option, item);
}

// The groups with the pixel size of the design's font.
struct Group {
    const char *name;
    int designPixels;
};
constexpr Group Groups[] = {{"RadioGroup1", 12}, {"Zeitrahmen", 11}, {"Tabart", 11}};

// The smallest rectangle holding every pixel of image that differs from background.
QRect ink(const QImage &image, QRgb background)
{
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

} // namespace

class TestRadioIndicators : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void itemsStandInTheirRoom_data();
    void itemsStandInTheirRoom();
    void circleDrawnWholeWithItsMark_data();
    void circleDrawnWholeWithItsMark();
    void tablePageHoldsItsGroups_data();
    void tablePageHoldsItsGroups();

private:
    // The program's style around the named one; false where that is not installed.
    bool useStyle(const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<THauptForm> m_form;
};

void TestRadioIndicators::initTestCase()
{
    installFontSubstitutes();
}

void TestRadioIndicators::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(u"config"_s)));
}

void TestRadioIndicators::cleanup()
{
    m_form.reset();
    m_dir.reset();
}

bool TestRadioIndicators::useStyle(const QString &name)
{
    QStyle *base = QStyleFactory::create(name);
    if (base == nullptr)
        return false;
    QApplication::setStyle(new ProgramStyle(base));
    return true;
}

void TestRadioIndicators::itemsStandInTheirRoom_data()
{
    QTest::addColumn<QString>("style");
    for (const char *name : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// In each of the main window's groups, at normal and double size: the group's font as designed
// (none made smaller to fit beside a large circle), each item's circle and caption apart within
// the item, its caption whole, its circle no higher than its row; the circles double with F12,
// and the gap between circle and caption shows nothing of the circle.
void TestRadioIndicators::itemsStandInTheirRoom()
{
    QFETCH(QString, style);
    if (!useStyle(style))
        QSKIP(qPrintable(u"The style %1 is not installed"_s.arg(style)));
    showMainWindow(m_form);
    m_form->FormActivate();
    m_form->controls().SpeedButton1->click();
    QHash<const QRadioButton *, QSize> normalCircles;
    for (const int factor : {1, 2}) {
        if (factor == 2)
            m_form->controls().gross->trigger();
        QStringList faults;
        for (const Group &shown : Groups) {
            auto *group = m_form->findChild<RadioGroup *>(QString::fromLatin1(shown.name));
            QVERIFY(group != nullptr);
            const QString where = u"%1 at %2x"_s.arg(group->objectName()).arg(factor);
            if (group->font().pixelSize() != shown.designPixels * factor)
                faults << u"%1: font %2 px"_s.arg(where).arg(group->font().pixelSize());
            const QImage shot = group->grab().toImage();
            for (const QRadioButton *item : group->findChildren<QRadioButton *>()) {
                const QString what = where + u" item "_s + item->text();
                const QRect circle = itemPart(item, QStyle::SE_RadioButtonIndicator);
                const QRect caption = itemPart(item, QStyle::SE_RadioButtonContents);
                if (!item->rect().contains(circle) || !item->rect().contains(caption) ||
                    circle.intersects(caption))
                    faults << u"%1: circle %2,%3 %4x%5, caption from %6"_s.arg(what)
                                  .arg(circle.x())
                                  .arg(circle.y())
                                  .arg(circle.width())
                                  .arg(circle.height())
                                  .arg(caption.x());
                if (item->fontMetrics().horizontalAdvance(item->text()) > caption.width())
                    faults << what + u": caption cut"_s;
                if (circle.height() > item->height())
                    faults << u"%1: circle %2 px in a row of %3"_s.arg(what)
                                  .arg(circle.height())
                                  .arg(item->height());
                if (factor == 1)
                    normalCircles.insert(item, circle.size());
                else if (circle.size() != normalCircles.value(item) * 2)
                    faults << u"%1: circle %2 px, %3 at normal size"_s.arg(what)
                                  .arg(circle.width())
                                  .arg(normalCircles.value(item).width());
                // The focus frame runs through the gap.
                if (item->hasFocus())
                    continue;
                const QRect gap = QRect(QPoint(circle.right() + 1, circle.top()),
                                        QPoint(caption.left() - 1, circle.bottom()))
                                      .translated(item->pos());
                if (gap.width() > 0 && ink(shot.copy(gap), shot.pixel(gap.topRight())).isValid())
                    faults << what + u": the circle reaches into the caption's gap"_s;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }
}

void TestRadioIndicators::tablePageHoldsItsGroups_data()
{
    itemsStandInTheirRoom_data();
}

// A style that pads its pages more than the design's (Adwaita) would cut off the bottom of the
// table period's frame and of its last row. Its frame and every item of the page's groups lie
// within the page, at normal and double size. (The pay period's group stands a pixel above the
// page by design, so that its frame's upper edge is hidden.)
void TestRadioIndicators::tablePageHoldsItsGroups()
{
    QFETCH(QString, style);
    if (!useStyle(style))
        QSKIP(qPrintable(u"The style %1 is not installed"_s.arg(style)));
    showMainWindow(m_form);
    m_form->FormActivate();
    m_form->controls().SpeedButton1->click();
    const QWidget *page = m_form->controls().TabSheet1;
    for (const int factor : {1, 2}) {
        if (factor == 2)
            m_form->controls().gross->trigger();
        QStringList faults;
        const auto within = [&](const QWidget *part, const QString &what) {
            const QRect placed(part->mapTo(page, QPoint(0, 0)), part->size());
            if (!page->rect().contains(placed))
                faults << u"%1 at %2x: %3,%4 %5x%6 in a page of %7x%8"_s.arg(what)
                              .arg(factor)
                              .arg(placed.x())
                              .arg(placed.y())
                              .arg(placed.width())
                              .arg(placed.height())
                              .arg(page->width())
                              .arg(page->height());
        };
        within(m_form->controls().Tabart, u"Tabart"_s);
        for (const RadioGroup *group : {m_form->controls().Zeitrahmen, m_form->controls().Tabart})
            for (const QRadioButton *item : group->findChildren<QRadioButton *>())
                within(item, group->objectName() + u" "_s + item->text());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }
}

void TestRadioIndicators::circleDrawnWholeWithItsMark_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<qreal>("scale");
    for (const char *name : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"}) {
        QTest::addRow("%s, normal size", name) << QString::fromLatin1(name) << qreal(1);
        QTest::addRow("%s, double size", name) << QString::fromLatin1(name) << qreal(2);
    }
}

// The circle as the program's style paints it at the side it gives: within that square and
// filling it, and at its centre what the base style's own circle shows there (the mark, when
// checked), however much smaller the program draws it.
void TestRadioIndicators::circleDrawnWholeWithItsMark()
{
    QFETCH(QString, style);
    QFETCH(qreal, scale);
    if (!useStyle(style))
        QSKIP(qPrintable(u"The style %1 is not installed"_s.arg(style)));
    const auto *program = qobject_cast<const QProxyStyle *>(QApplication::style());
    QWidget window;
    auto *item = new QRadioButton(u"0"_s, &window);
    setWindowScale(&window, scale);
    const QColor background = window.palette().color(QPalette::Window);
    // The circle in a square of the given side, with room all round to see what spills.
    const auto paint = [&](const QStyle *painting, int side, QStyle::State state) {
        QImage image(3 * side, 3 * side, QImage::Format_ARGB32_Premultiplied);
        image.fill(background);
        QPainter painter(&image);
        QStyleOptionButton option;
        option.initFrom(item);
        option.state = state | QStyle::State_Enabled;
        option.rect = QRect(side, side, side, side);
        painting->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, nullptr);
        return image;
    };
    const int side = program->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, item);
    const int natural =
        program->baseStyle()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, nullptr);
    QVERIFY2(side <= qRound(LargestRadioIndicator * scale), qPrintable(QString::number(side)));
    const QRect square(side, side, side, side);
    for (const QStyle::State state : {QStyle::State_Off, QStyle::State_On}) {
        const QImage image = paint(program, side, state);
        const QRect drawn = ink(image, background.rgb());
        QVERIFY2(square.contains(drawn) && drawn.width() >= side * 2 / 3,
                 qPrintable(u"drawn at %1,%2 %3x%4 in a square of %5 at %6,%6"_s.arg(drawn.x())
                                .arg(drawn.y())
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(side)
                                .arg(side)));
        const QColor centre = image.pixelColor(square.center());
        const QColor own = paint(program->baseStyle(), natural, state)
                               .pixelColor(QRect(natural, natural, natural, natural).center());
        const int apart =
            std::max({std::abs(centre.red() - own.red()), std::abs(centre.green() - own.green()),
                      std::abs(centre.blue() - own.blue())});
        QVERIFY2(apart <= 40, qPrintable(u"%1 at the centre, the style's own circle %2"_s.arg(
                                  centre.name(), own.name())));
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestRadioIndicators test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_radioindicators.moc"
