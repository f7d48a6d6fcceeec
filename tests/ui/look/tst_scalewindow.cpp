// Scaling a window by a factor: places and sizes by their edges, fonts of their own, the window's
// client size and position, and the parts that composite widgets and layouts place themselves.
#include "ui/look/fonts.h"
#include "ui/look/scalewindow.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/widgets/pagecontrol.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <memory>

using namespace trevalo;

namespace {

QRect doubled(const QRect &rect)
{
    return QRect(2 * rect.x(), 2 * rect.y(), 2 * rect.width(), 2 * rect.height());
}

QFont pixelFont(int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    return font;
}

template <typename Widget> Widget *placed(Widget *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// A composite that keeps its one part in its top right corner, at a fixed size.
class CornerBox : public QWidget
{
public:
    explicit CornerBox(QWidget *parent) : QWidget(parent), m_mark(new QLabel(this))
    {
        m_mark->setObjectName(QStringLiteral("CornerMark"));
    }

protected:
    void resizeEvent(QResizeEvent *) override { m_mark->setGeometry(width() - 10, 0, 10, 10); }

private:
    QLabel *m_mark;
};

// A window of odd sizes: nested plain containers, a hidden button, fonts of their own in pixels
// and in points, one that sets only the weight, a container whose layout holds some children,
// a composite and a child window.
std::unique_ptr<QWidget> makeFixture()
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("Fixture"));
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setPointSize(9);
    window->setFont(windowFont);
    window->resize(301, 151);
    window->move(37, 41);

    auto *panel = placed(new QFrame(window.get()), "Panel", {10, 20, 101, 61});
    auto *box = placed(new QGroupBox(panel), "Box", {3, 5, 5, 7});
    QFont boxFont(QStringLiteral("Arial"));
    boxFont.setPointSize(7);
    box->setFont(boxFont);
    placed(new QLabel(box), "Inner", {-3, -1, 8, 4});
    placed(new QLabel(panel), "Inherits", {20, 30, 40, 10});

    placed(new QPushButton(window.get()), "Hidden", {7, 9, 11, 13})->hide();
    placed(new QLabel(window.get()), "OwnFont", {40, 0, 30, 10})->setFont(pixelFont(11));
    QFont boldOnly;
    boldOnly.setBold(true);
    placed(new QLabel(window.get()), "BoldOnly", {40, 12, 30, 10})->setFont(boldOnly);

    auto *laid = placed(new QWidget(window.get()), "Laid", {120, 10, 61, 81});
    auto *column = new QVBoxLayout(laid);
    column->setContentsMargins(3, 3, 3, 3);
    auto *inLayout = new QLabel(QStringLiteral("a"), laid);
    inLayout->setObjectName(QStringLiteral("InLayout"));
    column->addWidget(inLayout);
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    auto *inInnerLayout = new QLabel(QStringLiteral("b"), laid);
    inInnerLayout->setObjectName(QStringLiteral("InInnerLayout"));
    row->addWidget(inInnerLayout);
    placed(new QLabel(laid), "Free", {5, 50, 9, 9});

    placed(new CornerBox(window.get()), "Corner", {200, 100, 30, 20});

    auto *menu = new QMenu(window.get());
    menu->setObjectName(QStringLiteral("Menu"));
    menu->setFont(pixelFont(10));
    return window;
}

std::unique_ptr<QWidget> shownFixture()
{
    auto window = makeFixture();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

std::unique_ptr<THauptForm> shownMainWindow()
{
    auto form = std::make_unique<THauptForm>();
    form->move(60, 50);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

// Each control the window places, with the place it has: on the window and on the panel's pages.
// The parts that composites place themselves follow in compositePartsFollowTheirParent.
using Places = QList<std::pair<QString, QRect>>;

Places placedControls(THauptForm &form)
{
    QList<const QWidget *> containers{&form};
    for (int page = 0; page < form.controls().PageControl1->count(); ++page)
        containers << form.controls().PageControl1->widget(page);
    Places places;
    for (const QWidget *container : containers) {
        for (const QWidget *control :
             container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow())
                places.append({control->objectName(), control->geometry()});
        }
    }
    return places;
}

Places doubled(Places places)
{
    for (auto &[name, place] : places)
        place = doubled(place);
    return places;
}

} // namespace

class TestScaleWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fixtureControlsScaleByTheirEdges_data();
    void fixtureControlsScaleByTheirEdges();
    void fixtureFonts_data();
    void fixtureFonts();
    void fixtureWindowSizeAndPlace_data();
    void fixtureWindowSizeAndPlace();
    void layoutKeepsItsChildren();
    void childWindowsAreLeftAlone();
    void fractionalPointSizeComesBack();
    void factorsThatAreNotPositiveChangeNothing_data();
    void factorsThatAreNotPositiveChangeNothing();

    void mainWindowControlsDoubleAndReturn();
    void mainWindowFontsDoubleAndReturn_data();
    void mainWindowFontsDoubleAndReturn();
    void mainWindowClientSizeAndPosition();
    void compositePartsFollowTheirParent_data();
    void compositePartsFollowTheirParent();
};

void TestScaleWindow::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    installFontSubstitutes();
}

void TestScaleWindow::fixtureControlsScaleByTheirEdges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QRect>("geometry");
    // Edges, not widths, are rounded; halves go away from zero, also below zero.
    QTest::newRow("panel, half") << "Panel" << 0.5 << QRect(5, 10, 51, 31);
    QTest::newRow("box in panel, half") << "Box" << 0.5 << QRect(2, 3, 2, 3);
    QTest::newRow("label in box, half") << "Inner" << 0.5 << QRect(-2, -1, 5, 3);
    QTest::newRow("hidden button, half") << "Hidden" << 0.5 << QRect(4, 5, 5, 6);
    QTest::newRow("free child of a laid-out container, half")
        << "Free" << 0.5 << QRect(3, 25, 4, 5);
    QTest::newRow("label in box, double") << "Inner" << 2.0 << QRect(-6, -2, 16, 8);
    QTest::newRow("hidden button, double") << "Hidden" << 2.0 << QRect(14, 18, 22, 26);
    QTest::newRow("laid-out container, double") << "Laid" << 2.0 << QRect(240, 20, 122, 162);
    // Left where the composite puts it, not scaled on top.
    QTest::newRow("part of a composite, half") << "CornerMark" << 0.5 << QRect(5, 0, 10, 10);
    QTest::newRow("part of a composite, double") << "CornerMark" << 2.0 << QRect(50, 0, 10, 10);
}

void TestScaleWindow::fixtureControlsScaleByTheirEdges()
{
    QFETCH(QString, name);
    QFETCH(qreal, factor);
    QFETCH(QRect, geometry);
    const auto window = shownFixture();
    QVERIFY(window);
    scaleWindow(window.get(), factor);
    auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
}

void TestScaleWindow::fixtureFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("points");
    QTest::newRow("window, half") << "Fixture" << 0.5 << -1 << 5;
    QTest::newRow("window, double") << "Fixture" << 2.0 << -1 << 18;
    QTest::newRow("own pixels, half") << "OwnFont" << 0.5 << 6 << -1;
    QTest::newRow("own pixels, double") << "OwnFont" << 2.0 << 22 << -1;
    QTest::newRow("own points, half") << "Box" << 0.5 << -1 << 4;
    QTest::newRow("own points, double") << "Box" << 2.0 << -1 << 14;
    // Taken from the nearest parent with a font of its own, scaled once.
    QTest::newRow("inherits the window's") << "Inherits" << 2.0 << -1 << 18;
    QTest::newRow("inherits the box's") << "Inner" << 2.0 << -1 << 14;
    QTest::newRow("own weight, the window's size") << "BoldOnly" << 2.0 << -1 << 18;
}

void TestScaleWindow::fixtureFonts()
{
    QFETCH(QString, name);
    QFETCH(qreal, factor);
    QFETCH(int, pixels);
    QFETCH(int, points);
    const auto window = shownFixture();
    QVERIFY(window);
    auto *control =
        window->objectName() == name ? window.get() : window->findChild<QWidget *>(name);
    QVERIFY(control);
    const QFont before = control->font();
    scaleWindow(window.get(), factor);
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().pointSize(), points);
    QCOMPARE(control->font().family(), before.family());
    QCOMPARE(control->font().bold(), before.bold());
}

void TestScaleWindow::fixtureWindowSizeAndPlace_data()
{
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QSize>("size");
    QTest::newRow("half") << 0.5 << QSize(151, 76);
    QTest::newRow("double") << 2.0 << QSize(602, 302);
}

void TestScaleWindow::fixtureWindowSizeAndPlace()
{
    QFETCH(qreal, factor);
    QFETCH(QSize, size);
    const auto window = shownFixture();
    QVERIFY(window);
    const QPoint place = window->pos();
    scaleWindow(window.get(), factor);
    QCOMPARE(window->size(), size);
    QCOMPARE(window->pos(), place);
    // Not fixed before, not fixed after.
    QVERIFY(window->minimumSize() != window->maximumSize());
}

void TestScaleWindow::layoutKeepsItsChildren()
{
    const auto window = shownFixture();
    QVERIFY(window);
    scaleWindow(window.get(), 2);
    // Where the routine leaves them is where the layout itself puts them in the doubled parent.
    const QStringList names{QStringLiteral("InLayout"), QStringLiteral("InInnerLayout")};
    QList<QRect> left;
    for (const QString &name : names)
        left << window->findChild<QWidget *>(name)->geometry();
    QLayout *layout = window->findChild<QWidget *>(QStringLiteral("Laid"))->layout();
    layout->invalidate();
    layout->activate();
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(window->findChild<QWidget *>(names.at(i))->geometry(), left.at(i));
    QCOMPARE(left.first().topLeft(), QPoint(3, 3));
}

void TestScaleWindow::childWindowsAreLeftAlone()
{
    const auto window = shownFixture();
    QVERIFY(window);
    auto *menu = window->findChild<QMenu *>(QStringLiteral("Menu"));
    const QRect geometry = menu->geometry();
    scaleWindow(window.get(), 2);
    QCOMPARE(menu->geometry(), geometry);
    QCOMPARE(menu->font().pixelSize(), 10);
}

// Windows' dialog font is 8.25 points: double size and back must give that font again, not 9.
void TestScaleWindow::fractionalPointSizeComesBack()
{
    QWidget window;
    QFont font = window.font();
    font.setPointSizeF(8.25);
    window.setFont(font);
    scaleWindow(&window, 2);
    QCOMPARE(window.font().pointSizeF(), 16.5);
    scaleWindow(&window, 0.5);
    QCOMPARE(window.font().pointSizeF(), 8.25);
}

void TestScaleWindow::factorsThatAreNotPositiveChangeNothing_data()
{
    QTest::addColumn<qreal>("factor");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -2.0;
    QTest::newRow("not a number") << std::numeric_limits<qreal>::quiet_NaN();
}

void TestScaleWindow::factorsThatAreNotPositiveChangeNothing()
{
    QFETCH(qreal, factor);
    const auto window = shownFixture();
    QVERIFY(window);
    auto *inner = window->findChild<QWidget *>(QStringLiteral("Inner"));
    scaleWindow(window.get(), factor);
    QCOMPARE(window->size(), QSize(301, 151));
    QCOMPARE(window->font().pointSize(), 9);
    QCOMPARE(inner->geometry(), QRect(-3, -1, 8, 4));
}

void TestScaleWindow::mainWindowControlsDoubleAndReturn()
{
    const auto form = shownMainWindow();
    QVERIFY(form);
    const Places design = placedControls(*form);
    // The window's own controls and those of its pages.
    const auto named = [&design](const char *name) {
        return std::count_if(design.cbegin(), design.cend(), [name](const auto &control) {
            return control.first == QLatin1String(name);
        });
    };
    QCOMPARE(named("Edit1"), 1);
    QCOMPARE(named("Label8"), 1);
    scaleWindow(form.get(), 2);
    QCOMPARE(placedControls(*form), doubled(design));
    scaleWindow(form.get(), 0.5);
    QCOMPARE(placedControls(*form), design);
}

void TestScaleWindow::mainWindowFontsDoubleAndReturn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::newRow("HauptForm") << "HauptForm" << 13;
    QTest::newRow("Label2") << "Label2" << 12;
    QTest::newRow("Edit1") << "Edit1" << 15;
    QTest::newRow("RadioGroup1") << "RadioGroup1" << 12;
    QTest::newRow("SpeedButton2") << "SpeedButton2" << 13;
    QTest::newRow("PageControl1") << "PageControl1" << 11;
    QTest::newRow("Tabart") << "Tabart" << 11;
    QTest::newRow("Label8") << "Label8" << 11;
    // Items take their group's font and follow it.
    QTest::newRow("RadioGroup1_item5") << "RadioGroup1_item5" << 12;
}

void TestScaleWindow::mainWindowFontsDoubleAndReturn()
{
    QFETCH(QString, name);
    QFETCH(int, pixels);
    const auto form = shownMainWindow();
    QVERIFY(form);
    QTest::mouseClick(form->controls().SpeedButton1, Qt::LeftButton); // makes the panel's controls
    auto *control = name == form->objectName() ? form.get() : form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->font().pixelSize(), pixels);
    scaleWindow(form.get(), 2);
    QCOMPARE(control->font().pixelSize(), 2 * pixels);
    scaleWindow(form.get(), 0.5);
    QCOMPARE(control->font().pixelSize(), pixels);
}

void TestScaleWindow::mainWindowClientSizeAndPosition()
{
    const auto form = shownMainWindow();
    QVERIFY(form);
    const QPoint place = form->pos();
    QCOMPARE(form->size(), QSize(207, 131));

    scaleWindow(form.get(), 2);
    QCOMPARE(form->size(), QSize(414, 262));
    QCOMPARE(form->minimumSize(), QSize(414, 262));
    QCOMPARE(form->maximumSize(), QSize(414, 262));
    QCOMPARE(form->pos(), place);

    scaleWindow(form.get(), 0.5);
    QCOMPARE(form->size(), QSize(207, 131));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->pos(), place);
}

void TestScaleWindow::compositePartsFollowTheirParent_data()
{
    QTest::addColumn<QString>("composite");
    QTest::addColumn<QString>("part");
    QTest::addColumn<bool>("scaledClosed"); // the panel closed while the window is scaled
    QTest::newRow("last table item") << "Tabart"
                                     << "Tabart_item8" << false;
    QTest::newRow("first table item") << "Tabart"
                                      << "Tabart_item0" << false;
    QTest::newRow("last persons item") << "RadioGroup1"
                                       << "RadioGroup1_item5" << false;
    QTest::newRow("calculator button") << "Edit1"
                                       << "calculatorButton" << false;
    QTest::newRow("current page") << "PageControl1"
                                  << "TabSheet1" << false;
    QTest::newRow("current page, scaled in the closed panel") << "PageControl1"
                                                              << "TabSheet1" << true;
    QTest::newRow("table item, scaled in the closed panel") << "Tabart"
                                                            << "Tabart_item8" << true;
}

void TestScaleWindow::compositePartsFollowTheirParent()
{
    QFETCH(QString, composite);
    QFETCH(QString, part);
    QFETCH(bool, scaledClosed);
    const auto form = shownMainWindow();
    QVERIFY(form);
    // The panel's parts are laid out when it opens; the closed panel is hidden.
    const auto panel = [&form] {
        QTest::mouseClick(form->controls().SpeedButton1, Qt::LeftButton);
    };
    const auto scale = [&](qreal factor) {
        if (scaledClosed)
            panel();
        scaleWindow(form.get(), factor);
        if (scaledClosed)
            panel();
    };
    panel();
    auto *whole = form->findChild<QWidget *>(composite);
    QVERIFY(whole);
    auto *piece = whole->findChild<QWidget *>(part);
    QVERIFY(piece);
    const auto within = [whole, piece] {
        return QRect(piece->mapTo(whole, QPoint(0, 0)), piece->size());
    };
    const QRect design = within();
    QVERIFY(whole->rect().contains(design));

    scale(2);
    // Grown with the doubled parent, and not doubled once more on top.
    QVERIFY2(whole->rect().contains(within()), qPrintable(QDebug::toString(within())));
    QVERIFY(piece->width() > design.width() && piece->height() > design.height());
    QVERIFY(within().right() > design.right());

    scale(0.5);
    QCOMPARE(within(), design);
}

QTEST_MAIN(TestScaleWindow)
#include "tst_scalewindow.moc"
