// The command line: help and version answered on standard output, everything else refused with
// the usage on standard error, no arguments at all opens the window.
#include "app/appinfo.h"
#include "app/commandline.h"

#include <QCoreApplication>
#include <QTest>

using namespace trevalo;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
};

void TestCommandLine::initTestCase()
{
    nameApplication();
}

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus"); // -1: no answer, the window opens
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error"); // the first line on standard error
    const QString version = QStringLiteral("Trevalo %1\n").arg(QString::fromUtf8(ProductVersion));
    QTest::newRow("nothing") << QStringList() << -1 << QString() << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "help" << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "help" << QString();
    QTest::newRow("help wins over version")
        << QStringList{"--version", "--help"} << 0 << "help" << QString();
    QTest::newRow("unknown long option")
        << QStringList{"--bogus"} << 2 << QString() << "trevalo: Unknown option 'bogus'.";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 2 << QString() << "trevalo: Unknown option 'x'.";
    QTest::newRow("unknown beside a known one") << QStringList{"--version", "--bogus"} << 2
                                                << QString() << "trevalo: Unknown option 'bogus'.";
    QTest::newRow("a file name") << QStringList{"trevalo.ini"} << 2 << QString()
                                 << "trevalo: Unexpected argument 'trevalo.ini'.";
    QTest::newRow("after --") << QStringList{"--", "--help"} << 2 << QString()
                              << "trevalo: Unexpected argument '--help'.";
    QTest::newRow("a value to a flag") << QStringList{"--version=1"} << 2 << QString()
                                       << "trevalo: Unexpected value after '--version'.";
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
    // The usage names both options, on standard output when asked for, else with the error.
    const QString usage = output == "help" ? answer->output : answer->errors;
    if (output == "help" || !error.isEmpty()) {
        QVERIFY2(usage.contains(QStringLiteral("Usage: ")), qPrintable(usage));
        QVERIFY(usage.contains(QStringLiteral("-h, --help")));
        QVERIFY(usage.contains(QStringLiteral("-v, --version")));
        QVERIFY(usage.contains(QStringLiteral("§ 850c ZPO")));
    }
    if (output != "help")
        QCOMPARE(answer->output, output);
    QCOMPARE(answer->errors.section(QLatin1Char('\n'), 0, 0), error);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
