// The settings file as the main window uses it: where it lies, the five values read and written
// in their order, the messages of failure, and the correction of the stored window position.
#include "childprocess.h"
#include "filebytes.h"
#include "settings/integertext.h"
#include "settings/profilefile.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifndef _WIN32
#include <csignal>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Untouched = 99;
// The table period a missing "Geltung" takes; the window passes the one in force today.
constexpr int DefaultTable = 10;
#ifndef _WIN32
constexpr uid_t Nobody = 65534;
#endif

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
#ifdef _WIN32
    void applicationDataFolder();
#else
    void configFolder_data();
    void configFolder();
    void homeFromTheAccountEntry_data();
    void homeFromTheAccountEntry();
    void writeThroughAMissingFolderAndDotDot();
#endif
    void read_data();
    void read();
    void readFailure_data();
    void readFailure();
    void write_data();
    void write();
    void writeFailure_data();
    void writeFailure();
    void windowPosition_data();
    void windowPosition();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_file;
};

void TestSettings::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->path();
    m_file = settingsFileIn(m_folder);
    QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
}

#ifdef _WIN32
// The roaming application-data folder, which Windows (and Wine) also name in APPDATA.
void TestSettings::applicationDataFolder()
{
    const QString appData = qEnvironmentVariable("APPDATA");
    QVERIFY(!appData.isEmpty());
    QCOMPARE(GetSpecialFolderPath(), QDir::fromNativeSeparators(appData));
    QCOMPARE(QDir::toNativeSeparators(SettingsFile()),
             appData + u"\\Valdorin-Software\\trevalo\\trevalo.ini"_s);
}
#else
void TestSettings::configFolder_data()
{
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("absolute") << "/a/b"
                              << "/a/b";
    QTest::newRow("cleaned through a missing folder") << "/a/x/../y/"
                                                      << "/a/y";
    QTest::newRow("relative is ignored") << "a/b"
                                         << "/home/u/.config";
    QTest::newRow("empty") << ""
                           << "/home/u/.config";
}

void TestSettings::configFolder()
{
    QFETCH(QString, configHome);
    QFETCH(QString, expected);
    const auto restore = qScopeGuard([home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME")] {
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
    });
    qputenv("HOME", "/home/u");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
    QCOMPARE(GetSpecialFolderPath(), expected);
    QCOMPARE(SettingsFile(), expected + u"/Valdorin-Software/trevalo/trevalo.ini"_s);
}

void TestSettings::homeFromTheAccountEntry_data()
{
    QTest::addColumn<QByteArray>("home");
    QTest::newRow("HOME unset") << QByteArray();
    QTest::newRow("HOME empty") << QByteArray("");
    QTest::newRow("HOME relative") << QByteArray("home/u");
}

// In a child process, as another user than root where the tests run as root, so that the home
// of the account entry is not the one the tests were started with.
void TestSettings::homeFromTheAccountEntry()
{
    QFETCH(QByteArray, home);
    const pid_t child = ::fork();
    if (child == 0) {
        ::unsetenv("XDG_CONFIG_HOME");
        if (home.isNull())
            ::unsetenv("HOME");
        else
            ::setenv("HOME", home.constData(), 1);
        const bool dropped = ::geteuid() != 0 || (::setgid(Nobody) == 0 && ::setuid(Nobody) == 0);
        const passwd *account = ::getpwuid(::getuid());
        ::_exit(dropped && account && *account->pw_dir == '/' &&
                        GetSpecialFolderPath() ==
                            QDir::cleanPath(QFile::decodeName(account->pw_dir) + u"/.config"_s)
                    ? 0
                    : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The folders are made and the file written at one and the same path.
void TestSettings::writeThroughAMissingFolderAndDotDot()
{
    const auto restore =
        qScopeGuard([saved = qgetenv("XDG_CONFIG_HOME")] { qputenv("XDG_CONFIG_HOME", saved); });
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder + u"/x/../y"_s));
    QString error;
    QVERIFY(writeSettings(GetSpecialFolderPath(), SettingsRecord{1, 2, 0, 290, 180}, error));
    QVERIFY(readBytes(settingsFileIn(m_folder + u"/y"_s)).startsWith("[Tab]\r\nZeitraum=2\r\n"));
}
#endif

void TestSettings::read_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("persons");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    QTest::newRow("no file") << false << QByteArray() << DefaultTable << 2 << 0 << 290 << 180;
    QTest::newRow("other sections only") << true << QByteArray("[Andere]\nGeltung=8\nlinks=5\n")
                                         << DefaultTable << 2 << 0 << 290 << 180;
    QTest::newRow("stored values")
        << true
        << QByteArray("[Tab]\nZeitraum=0\nGeltung=8\nPersonen=5\n[Lage]\nlinks=12\noben=34\n") << 8
        << 0 << 5 << 12 << 34;
    // Beyond the last item is for the selectors to take; a position is corrected when placed.
    QTest::newRow("too high, hex and blanks are taken as they stand")
        << true
        << QByteArray("[TAB]\ngeltung=13\n zeitraum = $7 \nPersonen=+9\n[lage]\nLINKS=-5\n"
                      "OBEN=40000\n")
        << 13 << 7 << 9 << -5 << -25536;
    // No selector shows a negative index (an old close wrote -1 for one without an item).
    QTest::newRow("negative indexes read as missing")
        << true << QByteArray("[Tab]\nGeltung=-1\nZeitraum=-5\nPersonen=65535\n") << DefaultTable
        << 2 << 0 << 290 << 180;
    QTest::newRow("a key without = takes its default")
        << true << QByteArray("[Tab]\nGeltung\nZeitraum=0\n") << DefaultTable << 0 << 0 << 290
        << 180;
    QTest::newRow("a key without = hides its value after it")
        << true << QByteArray("[Tab]\nGeltung\nGeltung=8\nZeitraum=0\n") << DefaultTable << 0 << 0
        << 290 << 180;
    // The limit falls inside a comment, so that only the size decides.
    const QByteArray values = "[Tab]\nZeitraum=0\nGeltung=8\n;";
    const QByteArray filled = values + QByteArray(MaxProfileFileSize - values.size() - 1, 'x');
    QTest::newRow("a file of the largest size") << true << filled + '\n'
                                                << 8 << 0 << 0 << 290 << 180;
    QTest::newRow("a larger file reads as missing") << true << filled + "x\n"
                                                    << DefaultTable << 2 << 0 << 290 << 180;
}

void TestSettings::read()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(int, persons);
    QFETCH(int, left);
    QFETCH(int, top);
    if (exists)
        writeBytes(m_file, content);

    SettingsRecord stored{Untouched, Untouched, Untouched, Untouched, Untouched};
    QString error;
    QVERIFY(ReadSettings(m_folder, DefaultTable, stored, error));
    QCOMPARE(stored.table, table);
    QCOMPARE(stored.period, period);
    QCOMPARE(stored.persons, persons);
    QCOMPARE(stored.left, left);
    QCOMPARE(stored.top, top);
}

void TestSettings::readFailure_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("persons");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("error");

    // A bad value takes its key's default; the values around it are read all the same.
    QTest::newRow("empty Geltung") << QByteArray("[Tab]\nGeltung=\nZeitraum=0\n") << DefaultTable
                                   << 0 << 0 << 290 << 180 << "'' ist kein gültiger Integerwert";
    QTest::newRow("bad Personen amid good values")
        << QByteArray("[Tab]\nZeitraum=1\nGeltung=4\nPersonen=drei\n[Lage]\nlinks=7\noben=8\n") << 4
        << 1 << 0 << 7 << 8 << "'drei' ist kein gültiger Integerwert";
    QTest::newRow("bad oben after all the rest")
        << QByteArray("[Tab]\nZeitraum=0\nPersonen=4\n[Lage]\noben=2147483648\n") << DefaultTable
        << 0 << 4 << 290 << 180 << "'2147483648' ist kein gültiger Integerwert";
    QTest::newRow("value shown as read, without the blanks around it")
        << QByteArray("[Lage]\nlinks=  7a \n") << DefaultTable << 2 << 0 << 290 << 180
        << "'7a' ist kein gültiger Integerwert";
    QTest::newRow("the first of two bad values is reported")
        << QByteArray("[Tab]\nGeltung=x\nPersonen=3\n[Lage]\noben=y\n") << DefaultTable << 2 << 3
        << 290 << 180 << "'x' ist kein gültiger Integerwert";
}

void TestSettings::readFailure()
{
    QFETCH(QByteArray, content);
    QFETCH(int, table);
    QFETCH(int, period);
    QFETCH(int, persons);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(QString, error);
    writeBytes(m_file, content);

    SettingsRecord stored{Untouched, Untouched, Untouched, Untouched, Untouched};
    QString readError;
    QVERIFY(!ReadSettings(m_folder, DefaultTable, stored, readError));
    QCOMPARE(readError, error);
    QCOMPARE(stored.table, table);
    QCOMPARE(stored.period, period);
    QCOMPARE(stored.persons, persons);
    QCOMPARE(stored.left, left);
    QCOMPARE(stored.top, top);
}

void TestSettings::write_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<SettingsRecord>("values");
    QTest::addColumn<QByteArray>("after");

    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("first close")
        << german << QByteArray() << SettingsRecord{1, 2, 0, 290, 180}
        << QByteArray("[Tab]\r\nZeitraum=2\r\nGeltung=1\r\nPersonen=0\r\n[Lage]\r\nlinks=290\r\n"
                      "oben=180\r\n");
    QTest::newRow("no group separators")
        << german << QByteArray() << SettingsRecord{-1, -1, -1, 70000, -1234}
        << QByteArray("[Tab]\r\nZeitraum=-1\r\nGeltung=-1\r\nPersonen=-1\r\n[Lage]\r\n"
                      "links=70000\r\noben=-1234\r\n");
    QTest::newRow("no group separators in another region")
        << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray()
        << SettingsRecord{8, 0, 5, 1234, 5678}
        << QByteArray("[Tab]\r\nZeitraum=0\r\nGeltung=8\r\nPersonen=5\r\n[Lage]\r\n"
                      "links=1234\r\noben=5678\r\n");
    QTest::newRow("existing file keeps its order and other lines")
        << german << QByteArray("[Lage]\noben=1\nlinks=2\n\n[Andere]\nx=y\n\n[Tab]\nPersonen=3\n")
        << SettingsRecord{1, 2, 0, 290, 180}
        << QByteArray("[Lage]\noben=180\nlinks=290\n\n[Andere]\nx=y\n\n[Tab]\nPersonen=0\n"
                      "Zeitraum=2\nGeltung=1\n");
}

void TestSettings::write()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, before);
    QFETCH(SettingsRecord, values);
    QFETCH(QByteArray, after);
    QLocale::setDefault(locale);
    if (!before.isEmpty())
        writeBytes(m_file, before);

    QString error;
    QVERIFY(writeSettings(m_folder, values, error));
    QCOMPARE(readBytes(m_file), after);
}

void TestSettings::writeFailure_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only file") << "read-only"
                                    << "";
    QTest::newRow("folder below a regular file") << "file as folder"
                                                 << "";
#ifndef _WIN32
    const QString sharedFolder = u": Den Ordner %1 dürfen auch andere Benutzer beschreiben"_s;
    QTest::newRow("full disk") << "full disk"
                               << "";
    QTest::newRow("folder others may write") << "shared folder" << sharedFolder;
    QTest::newRow("folder of a shared group") << "shared group" << sharedFolder;
    QTest::newRow("file of another user") << "foreign file"
                                          << ": Die Datei %2 gehört einem anderen Benutzer";
#endif
    QTest::newRow("file too large") << "too large"
                                    << ": Die Datei ist größer als 1 MiB";
    QTest::newRow("another program writing")
        << "locked"
        << ": Ein anderes Programm schreibt gerade in diese Datei";
}

void TestSettings::writeFailure()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    const QByteArray content =
        fault == u"too large" ? "[Tab]\r\nZeitraum=0\r\n;" + QByteArray(MaxProfileFileSize, 'x')
                              : "[Tab]\r\nZeitraum=0\r\n";
    writeBytes(m_file, content);
    QString folder = m_folder;
    if (fault == u"read-only")
        QVERIFY(QFile::setPermissions(m_file, QFile::ReadOwner | QFile::ReadGroup));
    if (fault == u"file as folder")
        folder = m_file;
    const QString expected = u"In %1 kann nicht geschrieben werden"_s.arg(
                                 QDir::toNativeSeparators(settingsFileIn(folder))) +
                             QString(reason).replace(u"%1"_s, m_folder).replace(u"%2"_s, m_file);
#ifdef _WIN32
    // Another process holds the lock for as long as the close waits.
    ChildProcess holder;
    if (fault == u"locked")
        QVERIFY(holder.start({u"hold-lock"_s, m_file}, "locked"));
    QString error;
    QVERIFY(!writeSettings(folder, SettingsRecord{1, 2, 0, 290, 180}, error));
    QCOMPARE(error, expected);
#else
    if ((fault == u"shared group" || fault == u"foreign file") && ::geteuid() != 0)
        QSKIP("only root can give a folder or file to another group or user");
    if (fault == u"shared folder")
        QCOMPARE(::chmod(QFile::encodeName(m_folder).constData(), 0777), 0);
    // Not the user's primary group, so not a group of the user alone.
    if (fault == u"shared group")
        QVERIFY(::chown(QFile::encodeName(m_folder).constData(), uid_t(-1), Nobody) == 0 &&
                ::chmod(QFile::encodeName(m_folder).constData(), 0770) == 0);
    if (fault == u"foreign file")
        QCOMPARE(::chown(QFile::encodeName(m_file).constData(), Nobody, gid_t(-1)), 0);
    auto writeFails = [&] {
        QString error;
        return !writeSettings(folder, SettingsRecord{1, 2, 0, 290, 180}, error) &&
               error == expected;
    };
    // A fault of another process or a limit of its own goes into a child process: the file size
    // limit, one byte short of the old file, stands for a full disk; the parent holds the lock
    // for as long as the child tries.
    if (fault == u"full disk" || fault == u"locked") {
        const int lock =
            ::open(QFile::encodeName(QFileInfo(m_file).path()).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(fault != u"locked" || ::flock(lock, LOCK_EX) == 0);
        const pid_t child = ::fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit fileSize{rlim_t(content.size() - 1), rlim_t(content.size() - 1)};
            ::_exit((fault == u"locked" || ::setrlimit(RLIMIT_FSIZE, &fileSize) == 0) &&
                            writeFails()
                        ? 0
                        : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        ::close(lock);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    } else {
        QString error;
        QVERIFY(!writeSettings(folder, SettingsRecord{1, 2, 0, 290, 180}, error));
        QCOMPARE(error, expected);
    }
#endif
    QCOMPARE(readBytes(m_file), content);
}

void TestSettings::windowPosition_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<QPoint>("expected");

    // Screen 1024 × 768, window 221 × 170: the last positions that keep it whole are 803 and 598.
    QTest::newRow("stored defaults") << 290 << 180 << QPoint(290, 180);
    QTest::newRow("negative becomes 0") << -5 << -1 << QPoint(0, 0);
    QTest::newRow("40000 read as its low word")
        << int(lowWord(40000)) << int(lowWord(40000)) << QPoint(0, 0);
    QTest::newRow("the last whole position stays") << 803 << 598 << QPoint(803, 598);
    QTest::newRow("one more comes back 20 inside") << 804 << 599 << QPoint(783, 578);
    QTest::newRow("far off") << 32767 << 32767 << QPoint(783, 578);
    QTest::newRow("only the left") << 900 << 10 << QPoint(783, 10);
    QTest::newRow("only the top") << 10 << 700 << QPoint(10, 578);
}

void TestSettings::windowPosition()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(QPoint, expected);
    QCOMPARE(correctedWindowPosition(std::int16_t(left), std::int16_t(top), QSize(1024, 768),
                                     QSize(221, 170)),
             expected);
}

int main(int argc, char *argv[])
{
#ifdef _WIN32
    if (isChildCall(argc, argv))
        return runChild(argc, argv);
#endif
    QCoreApplication application(argc, argv);
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settings.moc"
