// The error box: its text rule, caption, icon and modality.
#include "ui/widgets/errorbox.h"

#include "closewhenup.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

using namespace trevalo;
using namespace trevalo::test;

class TestErrorBox : public QObject
{
    Q_OBJECT

private slots:
    void fullStopRule_data();
    void fullStopRule();
    void showsAModalBoxForTheWholeProgram();
};

// The rows expect a full stop after a last character whose code is above that of the full stop
// itself, such as letters and digits. An apostrophe and an exclamation mark have lower codes and
// stay as they are, and so does an empty message, which has no last character.
void TestErrorBox::fullStopRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "In /x kann nicht geschrieben werden"
                            << "In /x kann nicht geschrieben werden.";
    QTest::newRow("quote") << "'7a' ist kein gültiger Integerwert"
                           << "'7a' ist kein gültiger Integerwert.";
    QTest::newRow("closing quote sorts before the full stop") << "'x'"
                                                              << "'x'";
    QTest::newRow("full stop") << "Fertig."
                               << "Fertig.";
    QTest::newRow("exclamation mark") << "Achtung!"
                                      << "Achtung!";
    QTest::newRow("digit") << "Fehler 7"
                           << "Fehler 7.";
    QTest::newRow("empty") << ""
                           << "";
}

void TestErrorBox::fullStopRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorBoxText(message), shown);
}

void TestErrorBox::showsAModalBoxForTheWholeProgram()
{
    // The program names itself at start; the box takes the name from there.
    QCoreApplication::setApplicationName(QStringLiteral("Trevalo"));
    // The closer must exist before the box comes up, because what it saw is read only after
    // showErrorBox() has returned.
    CloseWhenUp closer;
    showErrorBox(QStringLiteral("In /tmp/x.ini kann nicht geschrieben werden"));
    // A failed QCOMPARE leaves the function, so first() below is not reached with an empty list.
    QCOMPARE(closer.boxes().size(), 1);
    const SeenBox &box = closer.boxes().first();
    QCOMPARE(box.caption, QStringLiteral("Trevalo"));
    // The message was passed without a full stop, so this also shows that the box applies the text
    // rule.
    QCOMPARE(box.text, QStringLiteral("In /tmp/x.ini kann nicht geschrieben werden."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    // Application modality blocks input to the program's other windows, not just to one parent.
    QCOMPARE(box.modality, Qt::ApplicationModal);
    // The message may quote the settings file: markup in it stays text.
    QCOMPARE(box.format, Qt::PlainText);
}

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
