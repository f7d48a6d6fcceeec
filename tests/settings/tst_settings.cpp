// The settings file as the main window uses it: where it lies, the five values read and written
// in their order, the messages of failure, and the correction of the stored window position.
#include "filebytes.h"
#include "settings/integertext.h"
#include "settings/settings.h"

#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace trevalo;
using namespace trevalo::test;

namespace {

constexpr std::int16_t Untouched = 99;

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void settingsFileFollowsTheConfigFolder();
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
    QString m_file;
};

void TestSettings::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_file = m_dir->filePath(QStringLiteral("trevalo.ini"));
}

void TestSettings::settingsFileFollowsTheConfigFolder()
{
    const auto restore =
        qScopeGuard([saved = qgetenv("XDG_CONFIG_HOME")] { qputenv("XDG_CONFIG_HOME", saved); });
    for (const QString &folder :
         {m_dir->filePath(QStringLiteral("a")), m_dir->filePath(QStringLiteral("b"))}) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
        QCOMPARE(SettingsFile(), folder + QStringLiteral("/Valdorin-Software/trevalo/trevalo.ini"));
    }
}

void TestSettings::read_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("persons");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    QTest::newRow("no file") << false << QByteArray() << 1 << 2 << 0 << 290 << 180;
    QTest::newRow("other sections only")
        << true << QByteArray("[Andere]\nGeltung=8\nlinks=5\n") << 1 << 2 << 0 << 290 << 180;
    QTest::newRow("stored values")
        << true
        << QByteArray("[Tab]\nZeitraum=0\nGeltung=8\nPersonen=5\n[Lage]\nlinks=12\noben=34\n") << 8
        << 0 << 5 << 12 << 34;
    QTest::newRow("out of range, hex and blanks are taken as they stand")
        << true
        << QByteArray("[TAB]\ngeltung=-1\n zeitraum = $7 \nPersonen=+9\n[lage]\nLINKS=-5\n"
                      "OBEN=40000\n")
        << -1 << 7 << 9 << -5 << -25536;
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

    std::int16_t readPeriod = Untouched, readPersons = Untouched;
    StoredPlacement stored{Untouched, Untouched, Untouched};
    QString error;
    QVERIFY(ReadSettings(m_file, readPeriod, readPersons, stored, error));
    QCOMPARE(stored.table, table);
    QCOMPARE(readPeriod, period);
    QCOMPARE(readPersons, persons);
    QCOMPARE(stored.left, left);
    QCOMPARE(stored.top, top);
}

void TestSettings::readFailure_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("persons");
    QTest::addColumn<QString>("error");

    // Geltung is read first: a bad one stops before the pay period.
    QTest::newRow("empty Geltung") << QByteArray("[Tab]\nGeltung=\nZeitraum=0\n") << int(Untouched)
                                   << int(Untouched) << "'' ist kein gültiger Integerwert";
    QTest::newRow("bad Personen keeps the new pay period")
        << QByteArray("[Tab]\nZeitraum=1\nPersonen=drei\n") << 1 << int(Untouched)
        << "'drei' ist kein gültiger Integerwert";
    QTest::newRow("bad oben after all the rest")
        << QByteArray("[Tab]\nZeitraum=0\nPersonen=4\n[Lage]\noben=2147483648\n") << 0 << 4
        << "'2147483648' ist kein gültiger Integerwert";
    QTest::newRow("value shown as read, without the blanks around it")
        << QByteArray("[Lage]\nlinks=  7a \n") << 2 << 0 << "'7a' ist kein gültiger Integerwert";
}

void TestSettings::readFailure()
{
    QFETCH(QByteArray, content);
    QFETCH(int, period);
    QFETCH(int, persons);
    QFETCH(QString, error);
    writeBytes(m_file, content);

    std::int16_t readPeriod = Untouched, readPersons = Untouched;
    StoredPlacement stored{Untouched, Untouched, Untouched};
    QString readError;
    QVERIFY(!ReadSettings(m_file, readPeriod, readPersons, stored, readError));
    QCOMPARE(readError, error);
    QCOMPARE(readPeriod, period);
    QCOMPARE(readPersons, persons);
}

void TestSettings::write_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<SettingsValues>("values");
    QTest::addColumn<QByteArray>("after");

    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("first close")
        << german << QByteArray() << SettingsValues{2, 1, 0, 290, 180}
        << QByteArray("[Tab]\nZeitraum=2\nGeltung=1\nPersonen=0\n[Lage]\nlinks=290\noben=180\n");
    QTest::newRow("no group separators")
        << german << QByteArray() << SettingsValues{-1, -1, -1, 70000, -1234}
        << QByteArray("[Tab]\nZeitraum=-1\nGeltung=-1\nPersonen=-1\n[Lage]\nlinks=70000\n"
                      "oben=-1234\n");
    QTest::newRow("no group separators in another region")
        << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray()
        << SettingsValues{0, 8, 5, 1234, 5678}
        << QByteArray("[Tab]\nZeitraum=0\nGeltung=8\nPersonen=5\n[Lage]\nlinks=1234\noben=5678\n");
    QTest::newRow("existing file keeps its order and other lines")
        << german << QByteArray("[Lage]\noben=1\nlinks=2\n\n[Andere]\nx=y\n\n[Tab]\nPersonen=3\n")
        << SettingsValues{2, 1, 0, 290, 180}
        << QByteArray("[Lage]\noben=180\nlinks=290\n\n[Andere]\nx=y\n\n[Tab]\nPersonen=0\n"
                      "Zeitraum=2\nGeltung=1\n");
}

void TestSettings::write()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, before);
    QFETCH(SettingsValues, values);
    QFETCH(QByteArray, after);
    QLocale::setDefault(locale);
    if (!before.isEmpty())
        writeBytes(m_file, before);

    QString error;
    QVERIFY(WriteSettings(m_file, values, error));
    QCOMPARE(readBytes(m_file), after);
}

void TestSettings::writeFailure_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only file") << "trevalo.ini" << true;
    QTest::newRow("folder below a regular file") << "trevalo.ini/trevalo/trevalo.ini" << false;
}

void TestSettings::writeFailure()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, readOnly);
    const QByteArray content = "[Tab]\nZeitraum=0\n";
    writeBytes(m_file, content);
    if (readOnly)
        QVERIFY(QFile::setPermissions(m_file, QFile::ReadOwner | QFile::ReadGroup));

    const QString path = m_dir->filePath(relativePath);
    QString error;
    QVERIFY(!WriteSettings(path, SettingsValues{2, 1, 0, 290, 180}, error));
    QCOMPARE(error, QStringLiteral("In %1 kann nicht geschrieben werden").arg(path));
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

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
