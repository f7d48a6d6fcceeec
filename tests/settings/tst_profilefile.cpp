// The INI file on disk: which files are read, when a write refuses, and that a failed or
// concurrent write loses nothing. What the text means is tested in tst_profiletext.
#include "filebytes.h"
#include "settings/profilefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr uid_t Nobody = 65534;

// Permission bits as the system holds them; QFileInfo mixes in what the current user may do.
int modeOf(const QString &path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : -1;
}

bool setMode(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool setOwner(const QString &path, uid_t owner)
{
    return ::lchown(QFile::encodeName(path).constData(), owner, gid_t(-1)) == 0;
}

bool isRoot()
{
    return ::geteuid() == 0;
}

bool write(const QString &file, const QString &trustedFrom, const QString &value = u"5"_s)
{
    return writeProfileStrings(file, trustedFrom, {{u"Tab"_s, u"Zeitraum"_s, value}});
}

// Runs work in a child process and gives its exit code (1 when work returned false, -1 when the
// child did not end normally), so that limits and identities set there stay there.
int inChild(const std::function<bool()> &work)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work() ? 0 : 1);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// In the child: a file system that takes no file larger than limit bytes, as a full disk does.
// The signal is ignored so that the write fails with an error instead of ending the process.
bool limitFileSize(rlim_t limit)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{limit, limit};
    return ::setrlimit(RLIMIT_FSIZE, &fileSize) == 0;
}

// In the child: drops root to another user, since root writes into any folder.
bool asOrdinaryUser()
{
    return !isRoot() || (::setgid(Nobody) == 0 && ::setuid(Nobody) == 0);
}

} // namespace

class TestProfileFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();
    void refusedWrites_data();
    void refusedWrites();
    void foreignFoldersAndFiles_data();
    void foreignFoldersAndFiles();
    void linkWithinOwnFilesIsWrittenThrough();
    void keepsPermissions_data();
    void keepsPermissions();
    void createsMissingFoldersForTheOwnerOnly();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void readOnlyFolderIsWrittenInPlace();
    void twoCopiesWritingAtOnceKeepEveryKey();

private:
    // The folder's entries, to show that a failed write leaves no file behind.
    QStringList entries() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_file;
};

void TestProfileFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->path();
    m_file = m_dir->filePath(u"trevalo.ini"_s);
}

QStringList TestProfileFile::entries() const
{
    return QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                    QDir::System);
}

void TestProfileFile::readsOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("linkTarget");
    QTest::addColumn<QString>("expected");
    QTest::newRow("link to a regular file") << "real.ini"
                                            << "7";
    QTest::newRow("link to /dev/zero") << "/dev/zero"
                                       << "d";
    QTest::newRow("link to /dev/null") << "/dev/null"
                                       << "d";
    QTest::newRow("dangling link") << "nowhere.ini"
                                   << "d";
    QTest::newRow("FIFO") << ""
                          << "d";
}

void TestProfileFile::readsOnlyRegularFiles()
{
    QFETCH(QString, linkTarget);
    QFETCH(QString, expected);
    writeBytes(m_dir->filePath(u"real.ini"_s), "[Tab]\nZeitraum=7\n");
    if (linkTarget.isEmpty())
        QCOMPARE(::mkfifo(QFile::encodeName(m_file).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(linkTarget, m_file));
    QCOMPARE(readProfileString(m_file, u"Tab"_s, u"Zeitraum"_s, u"d"_s), expected);
}

void TestProfileFile::refusedWrites_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("linkTarget");
    // Root may write any file, so the read-only rows hold also when the tests run as root.
    QTest::newRow("read-only file") << "trevalo.ini" << 0444 << "";
    QTest::newRow("folder below a regular file") << "trevalo.ini/trevalo/trevalo.ini" << 0644 << "";
    QTest::newRow("a folder where the file should be") << "." << 0644 << "";
    QTest::newRow("link to /dev/zero") << "link.ini" << 0644 << "/dev/zero";
    QTest::newRow("link to /dev/null") << "link.ini" << 0644 << "/dev/null";
    QTest::newRow("dangling link") << "link.ini" << 0644 << "nowhere.ini";
    QTest::newRow("FIFO") << "fifo.ini" << 0644 << "";
}

void TestProfileFile::refusedWrites()
{
    QFETCH(QString, relativePath);
    QFETCH(int, mode);
    QFETCH(QString, linkTarget);
    const QByteArray content = "[Tab]\nZeitraum=0\n";
    writeBytes(m_file, content);
    QVERIFY(setMode(m_file, mode));
    const QString path = m_dir->filePath(relativePath);
    if (!linkTarget.isEmpty())
        QVERIFY(QFile::link(linkTarget, path));
    else if (relativePath == u"fifo.ini")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QStringList before = entries();

    QVERIFY(!write(path, m_folder));
    QCOMPARE(readBytes(m_file), content);
    QCOMPARE(modeOf(m_file), mode);
    QCOMPARE(entries(), before);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"nowhere.ini"_s)));
}

// Someone who may write into the settings folder could lead the write into a file of ours
// through a link; a file others may write is not ours alone.
void TestProfileFile::foreignFoldersAndFiles_data()
{
    QTest::addColumn<QString>("changed");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("foreignOwner");
    QTest::addColumn<bool>("written");
    QTest::newRow("configuration folder writable by others") << "" << 0777 << false << false;
    QTest::newRow("configuration folder writable by the group") << "" << 0770 << false << false;
    QTest::newRow("configuration folder sticky") << "" << 01777 << false << true;
    QTest::newRow("program folder writable by others") << "program" << 0757 << false << false;
    QTest::newRow("program folder sticky") << "program" << 01777 << false << true;
    QTest::newRow("program folder of another user") << "program" << 0700 << true << false;
    QTest::newRow("file writable by the group") << "file" << 0660 << false << false;
    QTest::newRow("file writable by others") << "file" << 0646 << false << false;
    QTest::newRow("file of another user") << "file" << 0600 << true << false;
    QTest::newRow("file readable by all") << "file" << 0644 << false << true;
}

void TestProfileFile::foreignFoldersAndFiles()
{
    QFETCH(QString, changed);
    QFETCH(int, mode);
    QFETCH(bool, foreignOwner);
    QFETCH(bool, written);
    if (foreignOwner && !isRoot())
        QSKIP("only root can give a file to another user");
    const QString program = m_folder + u"/Valdorin-Software/trevalo"_s;
    const QString file = program + u"/trevalo.ini"_s;
    const QString victim = m_dir->filePath(u"profile"_s);
    const QByteArray content = "[Tab]\nZeitraum=0\n";
    QVERIFY(QDir().mkpath(program));
    writeBytes(victim, content);
    writeBytes(file, content);
    const QString path = changed.isEmpty() ? m_folder : changed == u"program" ? program : file;
    QVERIFY(setMode(path, mode));
    if (foreignOwner)
        QVERIFY(setOwner(path, Nobody));

    QCOMPARE(write(file, m_folder), written);
    QCOMPARE(readBytes(file), written ? QByteArray("[Tab]\nZeitraum=5\n") : content);

    // The same place with the file replaced by a link to another file of ours.
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::link(victim, file));
    if (changed == u"file")
        QVERIFY(setMode(victim, mode) && (!foreignOwner || setOwner(victim, Nobody)));
    QCOMPARE(write(file, m_folder), written);
    QCOMPARE(readBytes(victim), written ? QByteArray("[Tab]\nZeitraum=5\n") : content);
}

void TestProfileFile::linkWithinOwnFilesIsWrittenThrough()
{
    const QString dotfiles = m_dir->filePath(u"dotfiles"_s);
    const QString target = dotfiles + u"/trevalo.ini"_s;
    QVERIFY(QDir().mkpath(dotfiles));
    writeBytes(target, "[Tab]\r\nZeitraum=0\r\n");
    QVERIFY(QFile::link(target, m_file));
    QVERIFY(write(m_file, m_folder));
    QCOMPARE(readBytes(target), QByteArray("[Tab]\r\nZeitraum=5\r\n"));
    QCOMPARE(QFileInfo(m_file).symLinkTarget(), target);
    QCOMPARE(QDir(dotfiles).entryList(QDir::Files | QDir::Hidden), QStringList{u"trevalo.ini"_s});
}

void TestProfileFile::keepsPermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0640") << 0640;
    QTest::newRow("0600") << 0600;
    QTest::newRow("0644") << 0644;
}

void TestProfileFile::keepsPermissions()
{
    QFETCH(int, mode);
    writeBytes(m_file, "[Tab]\nZeitraum=0\n");
    QVERIFY(setMode(m_file, mode));
    QVERIFY(write(m_file, m_folder));
    QCOMPARE(readBytes(m_file), QByteArray("[Tab]\nZeitraum=5\n"));
    QCOMPARE(modeOf(m_file), mode);
}

void TestProfileFile::createsMissingFoldersForTheOwnerOnly()
{
    const QString company = m_dir->filePath(u"Valdorin-Software"_s);
    const QString program = company + u"/trevalo"_s;
    const QString file = program + u"/trevalo.ini"_s;
    QVERIFY(write(file, m_folder));
    QCOMPARE(readBytes(file), QByteArray("[Tab]\r\nZeitraum=5\r\n"));
    QCOMPARE(modeOf(company), 0700);
    QCOMPARE(modeOf(program), 0700);
}

void TestProfileFile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("replacing the file") << false;
    QTest::newRow("writing in place") << true;
}

void TestProfileFile::fullDiskKeepsTheOldFile()
{
    QFETCH(bool, readOnlyFolder);
    // The new text is longer than the limit, the old one fits.
    const QByteArray content = "[Tab]\nZeitraum=0\n";
    writeBytes(m_file, content);
    // The child writes as an ordinary user: as root, the folder and file become that user's.
    if (isRoot())
        QVERIFY(setOwner(m_folder, Nobody) && setOwner(m_file, Nobody));
    if (readOnlyFolder)
        QVERIFY(setMode(m_folder, 0555));
    const auto restore = qScopeGuard([this] { setMode(m_folder, 0700); });

    QCOMPARE(inChild([&] {
                 return asOrdinaryUser() && limitFileSize(rlim_t(content.size())) &&
                        write(m_file, m_folder, u"1234567890"_s);
             }),
             1);
    QCOMPARE(readBytes(m_file), content);
    QCOMPARE(entries(), QStringList{u"trevalo.ini"_s});
    // Without the limit the same write goes through: the limit, nothing else, made it fail.
    QCOMPARE(inChild([&] { return asOrdinaryUser() && write(m_file, m_folder, u"1234567890"_s); }),
             0);
    QCOMPARE(readBytes(m_file), QByteArray("[Tab]\nZeitraum=1234567890\n"));
}

void TestProfileFile::readOnlyFolderIsWrittenInPlace()
{
    writeBytes(m_file, "[Tab]\nZeitraum=0\nPersonen=1234567890\n");
    QVERIFY(setMode(m_folder, 0555));
    if (isRoot())
        QVERIFY(setOwner(m_folder, Nobody) && setOwner(m_file, Nobody));
    const auto restore = qScopeGuard([this] { setMode(m_folder, 0700); });

    QCOMPARE(inChild([&] { return asOrdinaryUser() && write(m_file, m_folder); }), 0);
    QCOMPARE(readBytes(m_file), QByteArray("[Tab]\nZeitraum=5\nPersonen=1234567890\n"));
    QCOMPARE(entries(), QStringList{u"trevalo.ini"_s});
    // Shorter text: the rest of the old one is cut off.
    QCOMPARE(inChild([&] {
                 return asOrdinaryUser() &&
                        writeProfileStrings(m_file, m_folder, {{u"Tab"_s, u"Personen"_s, u"1"_s}});
             }),
             0);
    QCOMPARE(readBytes(m_file), QByteArray("[Tab]\nZeitraum=5\nPersonen=1\n"));
}

// Two copies of the program closing at the same moment: each writes its five values, and the
// file ends with all five of one of them, never a key lost or values of both mixed.
void TestProfileFile::twoCopiesWritingAtOnceKeepEveryKey()
{
    const QStringList keys{u"Zeitraum"_s, u"Geltung"_s, u"Personen"_s, u"links"_s, u"oben"_s};
    auto close = [&](int copy) {
        QList<ProfileEntry> values;
        for (const QString &key : keys)
            values.append({key == u"links" || key == u"oben" ? u"Lage"_s : u"Tab"_s, key,
                           QString::number(copy)});
        return writeProfileStrings(m_file, m_folder, values);
    };
    for (int trial = 0; trial < 40; ++trial) {
        QFile::remove(m_file);
        const pid_t first = ::fork();
        if (first == 0)
            ::_exit(close(1) ? 0 : 1);
        const bool secondWrote = close(2);
        int status = 0;
        QCOMPARE(::waitpid(first, &status, 0), first);
        QVERIFY(secondWrote && WIFEXITED(status) && WEXITSTATUS(status) == 0);

        QStringList values;
        for (const QString &key : keys)
            values << readProfileString(m_file,
                                        key == u"links" || key == u"oben" ? u"Lage"_s : u"Tab"_s,
                                        key, u"missing"_s);
        QVERIFY2(values == QStringList(5, values.first()) && values.first() != u"missing",
                 qPrintable(u"trial %1: %2"_s.arg(trial).arg(values.join(u' '))));
    }
}

QTEST_GUILESS_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
