// The command line: help and version answered on standard output, everything else refused with
// the usage on standard error, no arguments at all (or Qt's own options only) opens the window.
// All of it German, and decided before the program needs a display.
#include "app/appinfo.h"
#include "app/commandline.h"
#include "app/localization.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using namespace trevalo;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void programAnswersWithoutDisplay_data();
    void programAnswersWithoutDisplay();
};

namespace {

QString versionLine()
{
    return QStringLiteral("Trevalo %1\n").arg(QString::fromUtf8(ProductVersion));
}

// The usage, in German, names both options and what the program is for.
void verifyUsage(const QString &usage)
{
    QVERIFY2(usage.contains(QStringLiteral("Aufruf: ")), qPrintable(usage));
    QVERIFY(usage.contains(QStringLiteral("Optionen:")));
    QVERIFY(usage.contains(QStringLiteral("-h, --help")));
    QVERIFY(usage.contains(QStringLiteral("-v, --version")));
    QVERIFY(usage.contains(QStringLiteral("Zeigt diese Hilfe und endet.")));
    QVERIFY(usage.contains(QStringLiteral("§ 850c ZPO pfändbar")));
}

} // namespace

void TestCommandLine::initTestCase()
{
    nameApplication();
    // The program installs Qt's German texts before it reads the command line; the test runs
    // under LANG=C.UTF-8.
    QVERIFY(localize());
}

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus"); // -1: no answer, the window opens
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error"); // the first line on standard error
    const QString version = versionLine();
    QTest::newRow("nothing") << QStringList() << -1 << QString() << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "help" << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "help" << QString();
    QTest::newRow("help wins over version")
        << QStringList{"--version", "--help"} << 0 << "help" << QString();
    QTest::newRow("unknown long option")
        << QStringList{"--bogus"} << 2 << QString() << "trevalo: Unbekannte Option 'bogus'.";
    QTest::newRow("unknown single-dash word")
        << QStringList{"-bogus"} << 2 << QString() << "trevalo: Unbekannte Option 'bogus'.";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 2 << QString() << "trevalo: Unbekannte Option 'x'.";
    QTest::newRow("unknown beside a known one")
        << QStringList{"--version", "--bogus"} << 2 << QString()
        << "trevalo: Unbekannte Option 'bogus'.";
    QTest::newRow("a file name") << QStringList{"trevalo.ini"} << 2 << QString()
                                 << "trevalo: Unerwartetes Argument 'trevalo.ini'.";
    QTest::newRow("after --") << QStringList{"--", "--help"} << 2 << QString()
                              << "trevalo: Unerwartetes Argument '--help'.";
    QTest::newRow("a Qt option after --") << QStringList{"--", "-reverse"} << 2 << QString()
                                          << "trevalo: Unerwartetes Argument '-reverse'.";
    QTest::newRow("a value to a flag") << QStringList{"--version=1"} << 2 << QString()
                                       << "trevalo: Wert unerwartet nach '--version'.";

    // Qt's own options are QApplication's to take, with their values.
    QTest::newRow("Qt's options") << QStringList{"-platform",
                                                 "xcb",
                                                 "--style",
                                                 "Fusion",
                                                 "-reverse",
                                                 "-qwindowtitle",
                                                 "T",
                                                 "-display",
                                                 ":0",
                                                 "-nograb",
                                                 "-session",
                                                 "s1",
                                                 "-stylesheet=a.qss",
                                                 "--qmljsdebugger=port:1"}
                                  << -1 << QString() << QString();
    QTest::newRow("Qt's options beside --version")
        << QStringList{"-platform", "offscreen", "--version", "-style=Fusion"} << 0 << version
        << QString();
    QTest::newRow("the value of a Qt option is not an argument")
        << QStringList{"-qwindowtitle", "--help"} << -1 << QString() << QString();
    QTest::newRow("a Qt option without its value")
        << QStringList{"--version", "-platform"} << 2 << QString()
        << "trevalo: Nach '-platform' fehlt der Wert.";
    QTest::newRow("= where Qt takes none") << QStringList{"-platform=xcb"} << 2 << QString()
                                           << "trevalo: Unbekannte Option 'platform'.";
    QTest::newRow("a Qt flag with a value")
        << QStringList{"-reverse=1"} << 2 << QString() << "trevalo: Unbekannte Option 'reverse'.";
    QTest::newRow("Qt's flag after a word")
        << QStringList{"-reverse", "x"} << 2 << QString() << "trevalo: Unerwartetes Argument 'x'.";
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, error);
    arguments.prepend(QStringLiteral("/usr/bin/trevalo"));
    const std::optional<CommandLineAnswer> answer = readCommandLine(arguments);
    QCOMPARE(answer.has_value(), exitStatus >= 0);
    if (!answer)
        return;
    QCOMPARE(answer->exitStatus, exitStatus);
    // The usage, on standard output when asked for, else with the error.
    if (output == "help")
        verifyUsage(answer->output);
    else
        QCOMPARE(answer->output, output);
    if (!error.isEmpty())
        verifyUsage(answer->errors);
    QCOMPARE(answer->errors.section(QLatin1Char('\n'), 0, 0), error);
}

// The program itself, as a user starts it from a terminal with no display: it answers and ends
// before it would need one.
void TestCommandLine::programAnswersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error"); // the first line on standard error

    QTest::newRow("--version") << QStringList{"--version"} << 0 << versionLine() << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "help" << QString();
    QTest::newRow("Qt's options beside --version")
        << QStringList{"-platform", "xcb", "-reverse", "--version"} << 0 << versionLine()
        << QString();
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << 2 << QString() << "trevalo: Unbekannte Option 'bogus'.";
    QTest::newRow("an argument") << QStringList{"trevalo.ini"} << 2 << QString()
                                 << "trevalo: Unerwartetes Argument 'trevalo.ini'.";
    QTest::newRow("a Qt option without its value")
        << QStringList{"-style"} << 2 << QString() << "trevalo: Nach '-style' fehlt der Wert.";
}

void TestCommandLine::programAnswersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, error);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QString::fromUtf8(TREVALO_PROGRAM), arguments);
    QVERIFY2(program.waitForFinished(30000), qPrintable(program.errorString()));
    const QString shown = QString::fromUtf8(program.readAllStandardOutput());
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitStatus);
    if (output == "help")
        verifyUsage(shown);
    else
        QCOMPARE(shown, output);
    if (!error.isEmpty())
        verifyUsage(errors);
    QCOMPARE(errors.section(QLatin1Char('\n'), 0, 0), error);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
