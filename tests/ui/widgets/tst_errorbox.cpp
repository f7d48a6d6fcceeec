// The error box: its text rule, caption, icon and modality.
#include "ui/widgets/errorbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace trevalo;

class TestErrorBox : public QObject
{
    Q_OBJECT

private slots:
    void fullStopRule_data();
    void fullStopRule();
    void showsAModalBoxForTheWholeProgram();
};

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
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        modality = box->windowModality();
        format = box->textFormat();
        box->accept();
    });
    showErrorBox(QStringLiteral("In /tmp/x.ini kann nicht geschrieben werden"));
    QCOMPARE(caption, QStringLiteral("Trevalo"));
    QCOMPARE(text, QStringLiteral("In /tmp/x.ini kann nicht geschrieben werden."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(modality, Qt::ApplicationModal);
    // The message may quote the settings file: markup in it stays text.
    QCOMPARE(format, Qt::PlainText);
}

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
