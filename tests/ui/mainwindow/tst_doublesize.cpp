// Double size (F12) as the user sees it: the style's radio indicators, frames and the
// calculator icons grow with the window, the side windows follow, the explanations window
// keeps its design, and normal size puts everything back.
#include "mainwindowfixture.h"
#include "namedcontrol.h"
#include "ui/look/fonts.h"
#include "ui/look/programstyle.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/mainwindow/sidewindows.h"
#include "ui/sidewindows/annexwindow.h"
#include "ui/sidewindows/calculationwindow.h"
#include "ui/sidewindows/erl.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/radiogroup.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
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

QSize indicatorSize(const QRadioButton *item)
{
    QStyleOptionButton option;
    option.initFrom(item);
    return item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item).size();
}

// The size the calculator button's icon is painted at, and whether that size was drawn for it
// rather than blown up from a smaller one.
QSize calculatorIconSize(const CalcEdit *field)
{
    const auto *button = control<QToolButton>(field, "calculatorButton");
    const QSize size = button->iconSize();
    return button->icon().actualSize(size) == size ? size : QSize();
}

} // namespace

class TestDoubleSize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void indicatorsAndIconsGrow_data();
    void indicatorsAndIconsGrow();
    void normalSizeAgainPutsEveryItemBack();
    void panelMadeAtDoubleSizeStandsAsIfMadeFirst();
    void sideWindowsFollowButNotTheExplanations();

private:
    SideWindows &sideWindows() { return const_cast<SideWindows &>(m_form->sideWindows()); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<THauptForm> m_form;
};

void TestDoubleSize::initTestCase()
{
    installFontSubstitutes();
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(u"Fusion"_s)));
}

void TestDoubleSize::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(u"config"_s)));
    showMainWindow(m_form);
    m_form->FormActivate();
}

void TestDoubleSize::cleanup()
{
    m_form.reset();
    m_dir.reset();
}

void TestDoubleSize::indicatorsAndIconsGrow_data()
{
    QTest::addColumn<QString>("group");
    QTest::newRow("persons") << u"RadioGroup1"_s;
    QTest::newRow("pay period") << u"Zeitrahmen"_s;
    QTest::newRow("table period") << u"Tabart"_s;
}

void TestDoubleSize::indicatorsAndIconsGrow()
{
    QFETCH(QString, group);
    m_form->controls().SpeedButton1->click(); // the panel's groups are made when it first opens
    const auto *item =
        control<RadioGroup>(m_form.get(), qPrintable(group))->findChild<QRadioButton *>();
    const QSize indicator = indicatorSize(item);
    const QSize icon = calculatorIconSize(m_form->controls().Edit1);
    QVERIFY(!icon.isEmpty());
    m_form->controls().gross->trigger();
    QCOMPARE(indicatorSize(item), indicator * 2);
    QCOMPARE(calculatorIconSize(m_form->controls().Edit1), icon * 2);
    QCOMPARE(calculatorIconSize(m_form->controls().Edit4), icon * 2);
    m_form->controls().gross->trigger();
    QCOMPARE(indicatorSize(item), indicator);
    QCOMPARE(calculatorIconSize(m_form->controls().Edit1), icon);
}

// The groups lay their items out from the items' sizes, which the style gives anew at each size.
void TestDoubleSize::normalSizeAgainPutsEveryItemBack()
{
    m_form->controls().SpeedButton1->click();
    const QList<QRadioButton *> items = m_form->findChildren<QRadioButton *>();
    QList<QRect> places;
    for (const QRadioButton *item : items)
        places << item->geometry();
    m_form->controls().gross->trigger();
    m_form->controls().gross->trigger();
    for (qsizetype i = 0; i < items.size(); ++i)
        QCOMPARE(items[i]->geometry(), places[i]);
}

// F12 on the compact window makes the panel at its design size and doubles it with the rest: it
// stands, opened, as one made with the window.
void TestDoubleSize::panelMadeAtDoubleSizeStandsAsIfMadeFirst()
{
    const auto placed = [](const QWidget *window) {
        const auto *panel = window->findChild<QWidget *>(u"PageControl1"_s);
        QStringList places;
        for (const QWidget *part : panel->findChildren<QWidget *>()) {
            const QRect at = part->geometry();
            places << u"%1 %2 %3,%4 %5x%6 %7px %8"_s
                          .arg(QString::fromLatin1(part->metaObject()->className()),
                               part->objectName())
                          .arg(at.x())
                          .arg(at.y())
                          .arg(at.width())
                          .arg(at.height())
                          .arg(part->font().pixelSize())
                          .arg(part->isVisible());
        }
        return places;
    };
    // Found by name: controls() would make the panel.
    m_form->findChild<QAction *>(u"gross"_s)->trigger();
    m_form->findChild<QToolButton *>(u"SpeedButton1"_s)->click();
    std::unique_ptr<THauptForm> madeFirst;
    showMainWindow(madeFirst);
    madeFirst->controls().gross->trigger();
    madeFirst->controls().SpeedButton1->click();
    QCOMPARE(m_form->size(), madeFirst->size());
    QCOMPARE(placed(m_form.get()), placed(madeFirst.get()));
}

// One window open before the command, one opened at double size: both at double size, each
// text twice as high; the explanations as designed throughout.
void TestDoubleSize::sideWindowsFollowButNotTheExplanations()
{
    sideWindows().showCalculation();
    sideWindows().showExplanations();
    CalculationWindow *calculation = m_form->sideWindows().calculationWindow();
    TErl *erl = m_form->sideWindows().erl();
    const QSize calculationSize = calculation->size();
    const int textHeight = calculation->fontMetrics().height();
    const QSize erlSize = erl->size();
    const QFont erlFont = erl->font();
    const auto *print = control<QPushButton>(calculation, "printButton");
    const int buttonHeight = print->sizeHint().height();

    m_form->controls().gross->trigger();
    sideWindows().showAnnex();
    AnnexWindow *annex = m_form->sideWindows().annexWindow();
    // Twice as large where the screen has room, else as much as it has.
    const QRect room = calculation->screen()->availableGeometry();
    if (room.contains(QRect(room.topLeft(), calculationSize * 2 + QSize(40, 60))))
        QCOMPARE(calculation->size(), calculationSize * 2);
    else
        QVERIFY2(calculation->width() > calculationSize.width() &&
                     room.contains(calculation->frameGeometry()),
                 "not grown within the screen");
    QVERIFY2(calculation->fontMetrics().height() >= 2 * textHeight - 1,
             qPrintable(QString::number(calculation->fontMetrics().height())));
    // The button's frame and margins double; its text may come out a pixel or two higher than
    // twice the normal one (hinting), and the button grows by that as well.
    const int textGrowth = calculation->fontMetrics().height() - 2 * textHeight;
    QVERIFY2(qAbs(print->sizeHint().height() - 2 * buttonHeight - textGrowth) <= 1,
             qPrintable(QStringLiteral("%1 for %2 at normal size, text %3 higher than twice")
                            .arg(print->sizeHint().height())
                            .arg(buttonHeight)
                            .arg(textGrowth)));
    QCOMPARE(annex->fontMetrics().height(), calculation->fontMetrics().height());
    QCOMPARE(erl->size(), erlSize);
    QCOMPARE(erl->font(), erlFont);

    m_form->controls().gross->trigger();
    QCOMPARE(calculation->size(), calculationSize);
    QCOMPARE(calculation->fontMetrics().height(), textHeight);
    QCOMPARE(print->sizeHint().height(), buttonHeight);
    QCOMPARE(annex->fontMetrics().height(), textHeight);
    QCOMPARE(erl->size(), erlSize);
}

QTEST_MAIN(TestDoubleSize)
#include "tst_doublesize.moc"
