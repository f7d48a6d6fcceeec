// The INI layer: what a read finds, what a write changes and leaves alone, and when a write
// refuses.
#include "filebytes.h"
#include "settings/profilefile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace trevalo;
using namespace trevalo::test;

namespace {

// Permission bits as the system holds them; QFileInfo mixes in what the current user may do.
int modeOf(const QString &path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : -1;
}

void setMode(const QString &path, int mode)
{
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

} // namespace

class TestProfileFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void read_data();
    void read();
    void write_data();
    void write();
    void refusedWrites_data();
    void refusedWrites();
    void keepsPermissions_data();
    void keepsPermissions();
    void createsMissingFoldersForTheOwnerOnly();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void TestProfileFile::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestProfileFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_file = m_dir->filePath(QStringLiteral("trevalo.ini"));
}

void TestProfileFile::read_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, const QByteArray &content, const char *expected,
                  const char *section = "Tab", const char *key = "Zeitraum") {
        QTest::newRow(name) << true << content << section << key << QString::fromLatin1(expected);
    };
    // "d" is the default in every row.
    QTest::newRow("missing file") << false << QByteArray() << "Tab"
                                  << "Zeitraum"
                                  << "d";
    row("empty file", "", "d");
    row("missing section", "[Lage]\nZeitraum=5\n", "d");
    row("missing key", "[Tab]\nGeltung=5\n", "d");
    row("key before any section", "Zeitraum=5\n[Tab]\n", "d");
    row("key of the next section", "[Tab]\nGeltung=1\n[Lage]\nZeitraum=5\n", "d");
    row("key of the same name in another section", "[Lage]\nZeitraum=5\n[Tab]\nZeitraum=6\n", "6");
    row("empty value", "[Tab]\nZeitraum=\n", "");
    row("blank value", "[Tab]\nZeitraum= \t\n", "");
    row("names ignore case", "[tAB]\nzEITRAUM=5\n", "5");
    row("names of other sections ignore case", "[tab]\nGeltung=1\n[LAGE]\nOBEN=7\n", "7", "Lage",
        "oben");
    row("blanks around names and value", " [ Tab ] \n \tZeitraum \t= 5 \t\n", "5");
    row("blanks inside the value stay", "[Tab]\nZeitraum= 5 7 \n", "5 7");
    row("equals sign in the value", "[Tab]\nZeitraum=a=b\n", "a=b");
    row("CRLF", "[Tab]\r\nZeitraum=5\r\n", "5");
    row("no line end at the end", "[Tab]\nZeitraum=5", "5");
    row("first of two keys", "[Tab]\nZeitraum=5\nzeitraum=6\n", "5");
    row("comments", "; [Lage]\n[Tab]\n; Zeitraum=9\nZeitraum=5\n", "5");
    row("bytes are Latin-1", "[Tab]\nZeitraum=\xE4\xDF\n", "\xE4\xDF");
    QTest::newRow("value cut to 2047 characters")
        << true << "[Tab]\nZeitraum=" + QByteArray(3000, '9') + '\n'
        << "Tab"
        << "Zeitraum" << QString(2047, u'9');
}

void TestProfileFile::read()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    if (exists)
        writeBytes(m_file, content);
    QCOMPARE(readProfileString(m_file, section, key, QStringLiteral("d")), expected);
}

void TestProfileFile::write_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");

    auto row = [](const char *name, const QByteArray &before, const char *section, const char *key,
                  const QByteArray &after) {
        QTest::newRow(name) << true << before << section << key << after;
    };
    // Every row writes the value "2".
    QTest::newRow("new file") << false << QByteArray() << "Tab"
                              << "Zeitraum" << QByteArray("[Tab]\nZeitraum=2\n");
    row("empty file", "", "Tab", "Zeitraum", "[Tab]\nZeitraum=2\n");
    row("replace in place", "; Trevalo\n[Tab]\nGeltung=1\nZeitraum=0\nPersonen=3\n\n[Lage]\n",
        "Tab", "Zeitraum", "; Trevalo\n[Tab]\nGeltung=1\nZeitraum=2\nPersonen=3\n\n[Lage]\n");
    row("replace keeps the key as it stands", "[TAB]\n  zeitraum = 0 \n", "Tab", "Zeitraum",
        "[TAB]\n  zeitraum =2\n");
    row("replace in its own section", "[Lage]\nZeitraum=0\n[Tab]\nZeitraum=0\n", "Tab", "Zeitraum",
        "[Lage]\nZeitraum=0\n[Tab]\nZeitraum=2\n");
    row("append key at the end of its section", "[Tab]\nGeltung=1\n\n[Lage]\nlinks=1\n", "Tab",
        "Personen", "[Tab]\nGeltung=1\nPersonen=2\n\n[Lage]\nlinks=1\n");
    row("append key to the last section", "[Tab]\nGeltung=1\n[Lage]\nlinks=1\n", "Lage", "oben",
        "[Tab]\nGeltung=1\n[Lage]\nlinks=1\noben=2\n");
    row("append section at the end", "[Tab]\nGeltung=1\n", "Lage", "oben",
        "[Tab]\nGeltung=1\n[Lage]\noben=2\n");
    row("file without a final line end", "[Tab]\nGeltung=1", "Tab", "Zeitraum",
        "[Tab]\nGeltung=1\nZeitraum=2\n");
    row("CRLF replace", "[Tab]\r\nGeltung=1\r\n", "Tab", "Geltung", "[Tab]\r\nGeltung=2\r\n");
    row("CRLF new section", "[Tab]\r\nGeltung=1\r\n", "Lage", "links",
        "[Tab]\r\nGeltung=1\r\n[Lage]\r\nlinks=2\r\n");
    row("other lines byte for byte",
        "\xEF junk \t\n; Kommentar=1\n[Andere]\nZeitraum = 9 \r\n[Tab]\nZeitraum=0\n  \n", "Tab",
        "Zeitraum",
        "\xEF junk \t\n; Kommentar=1\n[Andere]\nZeitraum = 9 \r\n[Tab]\nZeitraum=2\n  \n");
}

void TestProfileFile::write()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    if (exists)
        writeBytes(m_file, before);
    QVERIFY(writeProfileString(m_file, section, key, QStringLiteral("2")));
    QCOMPARE(readBytes(m_file), after);
}

void TestProfileFile::refusedWrites_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("relativePath");
    // Root may write any file, so the read-only rows hold also when the tests run as root.
    QTest::newRow("read-only file") << 0444 << "trevalo.ini";
    QTest::newRow("folder below a regular file") << 0644 << "trevalo.ini/trevalo/trevalo.ini";
    QTest::newRow("a folder where the file should be") << 0644 << ".";
}

void TestProfileFile::refusedWrites()
{
    QFETCH(int, mode);
    QFETCH(QString, relativePath);
    const QByteArray content = "[Tab]\nZeitraum=0\n";
    writeBytes(m_file, content);
    setMode(m_file, mode);

    QVERIFY(!writeProfileString(m_dir->filePath(relativePath), QStringLiteral("Tab"),
                                QStringLiteral("Zeitraum"), QStringLiteral("2")));
    QCOMPARE(readBytes(m_file), content);
    QCOMPARE(modeOf(m_file), mode);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("trevalo.ini")});
}

void TestProfileFile::keepsPermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0640") << 0640;
    QTest::newRow("0600") << 0600;
    QTest::newRow("0666") << 0666;
}

void TestProfileFile::keepsPermissions()
{
    QFETCH(int, mode);
    writeBytes(m_file, "[Tab]\nZeitraum=0\n");
    setMode(m_file, mode);
    QVERIFY(writeProfileString(m_file, QStringLiteral("Tab"), QStringLiteral("Zeitraum"),
                               QStringLiteral("2")));
    QCOMPARE(readBytes(m_file), QByteArray("[Tab]\nZeitraum=2\n"));
    QCOMPARE(modeOf(m_file), mode);
}

void TestProfileFile::createsMissingFoldersForTheOwnerOnly()
{
    const QString company = m_dir->filePath(QStringLiteral("Valdorin-Software"));
    const QString program = company + QStringLiteral("/trevalo");
    const QString file = program + QStringLiteral("/trevalo.ini");
    QVERIFY(writeProfileString(file, QStringLiteral("Tab"), QStringLiteral("Zeitraum"),
                               QStringLiteral("2")));
    QCOMPARE(readBytes(file), QByteArray("[Tab]\nZeitraum=2\n"));
    QCOMPARE(modeOf(company), 0700);
    QCOMPARE(modeOf(program), 0700);
}

QTEST_GUILESS_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
