// The form of the net income and P-Konto windows: each label's first line stands beside its
// field's text, at the window's own size and on a screen of 320x240, where the long labels wrap.
#include "mainwindowfixture.h"
#include "numericlocale.h"
#include "ui/look/fonts.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/sidewindows/sidedialog.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

// Opens two side windows through their menu actions and measures whether each label with a buddy
// lines up with that buddy. Each data row names an action, the window it opens and a size. Qt Test
// runs init and cleanup around every row, so each row starts with a new main window and
// configuration directory.
class TestCaseForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void labelsStandBesideTheirFields_data();
    void labelsStandBesideTheirFields();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<THauptForm> m_form;
};

void TestCaseForm::initTestCase()
{
    installFontSubstitutes();
}

void TestCaseForm::init()
{
    SET_NUMERIC_LOCALE("de_DE.UTF-8");
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Set before the main window is built, so that settings looked up under this variable come
    // from the row's own directory.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(u"config"_s)));
    showMainWindow(m_form);
    m_form->FormActivate();
}

void TestCaseForm::cleanup()
{
    // The form goes first, while the directory its configuration path points into still exists.
    m_form.reset();
    m_dir.reset();
}

void TestCaseForm::labelsStandBesideTheirFields_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size"); // empty: the window's own
    for (const auto &[item, window] : {std::pair(u"netIncomeItem"_s, u"Nettoeinkommen"_s),
                                       std::pair(u"pkontoItem"_s, u"PKonto"_s)}) {
        QTest::addRow("%s, own size", qPrintable(window)) << item << window << QSize();
        QTest::addRow("%s, 320x240", qPrintable(window)) << item << window << QSize(320, 240);
    }
}

void TestCaseForm::labelsStandBesideTheirFields()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QSize, size);
    m_form->findChild<QAction *>(item)->trigger();
    auto *view = m_form->findChild<SideDialog *>(window);
    QVERIFY(view);
    // A default QSize() is -1 by -1 and so not valid, which leaves the window's own size in the
    // "own size" rows.
    if (size.isValid())
        view->resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    int checked = 0;
    for (const QLabel *caption : view->findChildren<QLabel *>()) {
        const QWidget *field = caption->buddy();
        if (field == nullptr)
            continue;
        ++checked;
        // The middle of the label's first line and of the field, on the window.
        const QRect inside = caption->contentsRect();
        // Wrapped to the label's width, so this covers all lines of the text, not just the first.
        const int textHeight =
            caption->fontMetrics()
                .boundingRect(inside, int(caption->alignment()) | Qt::TextWordWrap, caption->text())
                .height();
        // With a contents height of 60 from top 0 and a text height of 40, the text starts at 0
        // when top-aligned, at 10 when centred and at 20 when bottom-aligned; QRect::bottom() is
        // 59 there, hence the + 1.
        int textTop = inside.top();
        if (caption->alignment() & Qt::AlignVCenter)
            textTop += (inside.height() - textHeight) / 2;
        else if (caption->alignment() & Qt::AlignBottom)
            textTop = inside.bottom() + 1 - textHeight;
        const int lineMiddle =
            caption->mapTo(view, QPoint(0, textTop)).y() + caption->fontMetrics().height() / 2;
        const int fieldMiddle = field->mapTo(view, QPoint(0, field->height() / 2)).y();
        // One pixel of tolerance absorbs the integer halvings above.
        QVERIFY2(std::abs(lineMiddle - fieldMiddle) <= 1,
                 qPrintable(u"%1: line at %2, field at %3"_s.arg(caption->text())
                                .arg(lineMiddle)
                                .arg(fieldMiddle)));
    }
    // Without a minimum, a window whose labels had no buddies would pass with nothing compared.
    QVERIFY(checked >= 5);
}

QTEST_MAIN(TestCaseForm)
#include "tst_caseform.moc"
