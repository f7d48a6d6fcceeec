// German for the texts Qt supplies, whatever the system language, and the separators taken from
// the environment's numeric locale at start.
#include "app/localization.h"
#include "numericlocale.h"
#include "report/amountformat.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/sidewindows/erl.h"
#include "ui/widgets/calcedit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using namespace trevalo;

class TestLocalization : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

#ifndef _WIN32
    // Windows keeps the separators in the regional settings, not in the environment.
    void numericLocaleComesFromTheEnvironment_data();
    void numericLocaleComesFromTheEnvironment();
#endif
    void contextMenusAreGerman_data();
    void contextMenusAreGerman();

private:
    std::unique_ptr<THauptForm> m_form;
};

void TestLocalization::initTestCase()
{
    // The test runs under LANG=C.UTF-8: the German texts must not depend on the system language.
    QVERIFY(localize());
    m_form = std::make_unique<THauptForm>();
    m_form->show();
#ifndef _WIN32
    // Windows exposes no window that stands wholly off the screen, as this one does at its
    // design place.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
#endif
}

void TestLocalization::cleanup()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    if (TErl *erl = m_form->sideWindows().erl())
        erl->hide();
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        qunsetenv(variable);
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    std::setlocale(LC_NUMERIC, "C.UTF-8");
}

#ifndef _WIN32
void TestLocalization::numericLocaleComesFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("allCategories"); // LC_ALL
    QTest::addColumn<QByteArray>("numeric");       // LC_NUMERIC
    QTest::addColumn<QByteArray>("language");      // LANG
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("group");

    const QChar comma(QLatin1Char(','));
    const QChar point(QLatin1Char('.'));
    QTest::newRow("LC_ALL=de_AT") << QByteArray("de_AT.UTF-8") << QByteArray() << QByteArray()
                                  << comma << point;
    QTest::newRow("LC_ALL over LC_NUMERIC")
        << QByteArray("de_AT.UTF-8") << QByteArray("en_US.UTF-8") << QByteArray() << comma << point;
    QTest::newRow("LC_NUMERIC over LANG")
        << QByteArray() << QByteArray("de_AT.UTF-8") << QByteArray("en_US.UTF-8") << comma << point;
    QTest::newRow("LANG=en_US") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8")
                                << point << comma;
    QTest::newRow("C: no grouping")
        << QByteArray("C.UTF-8") << QByteArray() << QByteArray() << point << QChar();
}

void TestLocalization::numericLocaleComesFromTheEnvironment()
{
    QFETCH(QByteArray, allCategories);
    QFETCH(QByteArray, numeric);
    QFETCH(QByteArray, language);
    QFETCH(QChar, decimal);
    QFETCH(QChar, group);
    for (const QByteArray &name : {allCategories, numeric, language}) {
        if (!name.isEmpty())
            SET_NUMERIC_LOCALE(name);
    }
    std::setlocale(LC_NUMERIC, "C");
    qunsetenv("LC_ALL");
    qunsetenv("LANG");
    if (!allCategories.isEmpty())
        qputenv("LC_ALL", allCategories);
    if (!numeric.isEmpty())
        qputenv("LC_NUMERIC", numeric);
    if (!language.isEmpty())
        qputenv("LANG", language);

    QVERIFY(localize());
    const Separators separators = Separators::regional();
    QCOMPARE(separators.decimal, decimal);
    QCOMPARE(separators.group, group);
}
#endif

// The menus the program's text fields open on a right click, as the user sees them.
void TestLocalization::contextMenusAreGerman_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("items");

    // Which keys redo depends on the platform's key scheme (Ctrl+Y here, Ctrl+Shift+Z on some
    // desktops); only their names are German.
    const QString redoKeys = QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText);
    QVERIFY2(redoKeys.startsWith(QLatin1String("Strg+")), qPrintable(redoKeys));
    const QStringList editable{
        QStringLiteral("&Rückgängig\tStrg+Z"),    QStringLiteral("Wieder&herstellen\t") + redoKeys,
        QStringLiteral("&Ausschneiden\tStrg+X"),  QStringLiteral("&Kopieren\tStrg+C"),
        QStringLiteral("Einf&ügen\tStrg+V"),      QStringLiteral("Löschen"),
        QStringLiteral("Alles auswählen\tStrg+A")};
    QTest::newRow("income field") << "Edit1" << editable;
    QTest::newRow("result field") << "Edit4"
                                  << QStringList{QStringLiteral("&Kopieren\tStrg+C"),
                                                 QStringLiteral("Alles auswählen\tStrg+A")};
    QTest::newRow("explanations text") << "Memo1" << editable;
}

void TestLocalization::contextMenusAreGerman()
{
    QFETCH(QString, field);
    QFETCH(QStringList, items);
    if (field == QLatin1String("Memo1")) {
        m_form->controls().Erluterungen1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(m_form->sideWindows().erl()));
    }
    auto *widget = m_form->findChild<QWidget *>(field);
    QVERIFY(widget);
    QWidget *receiver = field == QLatin1String("Memo1")
                            ? static_cast<QPlainTextEdit *>(widget)->viewport()
                            : widget;

    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            receiver->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(receiver, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList shown;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible())
            shown << action->text();
    }
    QCOMPARE(shown, items);
}

QTEST_MAIN(TestLocalization)
#include "tst_localization.moc"
