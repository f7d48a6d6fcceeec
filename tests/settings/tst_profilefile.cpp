// The INI file on disk: which files are read, when a write refuses, and that a failed or
// concurrent write loses nothing. What the text means is tested in tst_profiletext.
#include "childprocess.h"
#include "filebytes.h"
#include "filecallkill.h"
#include "settings/profilefile.h"
#include "settings/profiletext.h"
#include "underwine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <set>

#ifdef _WIN32
#include <QRegularExpression>
#include <QThread>

#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

namespace {

bool write(const QString &file, const QString &trustedFrom, const QString &value = u"5"_s)
{
    return writeProfileStrings(file, trustedFrom, {{u"Tab"_s, u"Zeitraum"_s, value}});
}

// What a killed write finds and what it replaces it with.
const QByteArray OldRecord = "; Trevalo\r\n[Tab]\r\nZeitraum=0\r\nGeltung=8\r\nPersonen=1\r\n"
                             "[Lage]\r\nlinks=10\r\noben=20\r\n";

#ifndef _WIN32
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

bool setOwner(const QString &path, uid_t owner, gid_t group = gid_t(-1))
{
    return ::lchown(QFile::encodeName(path).constData(), owner, group) == 0;
}

bool isRoot()
{
    return ::geteuid() == 0;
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

// In the child: mounts of the child's own, so that nothing outside the child sees them.
bool withOwnMounts()
{
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// In the child: the account database replaced by the files passwd and group.
bool withAccounts(const QString &passwd, const QString &group)
{
    return withOwnMounts() &&
           ::mount(QFile::encodeName(passwd).constData(), "/etc/passwd", nullptr, MS_BIND,
                   nullptr) == 0 &&
           ::mount(QFile::encodeName(group).constData(), "/etc/group", nullptr, MS_BIND, nullptr) ==
               0;
}

// In the child: a file system at folder that holds at most size bytes.
bool withTmpfs(const QString &folder, const char *size)
{
    return withOwnMounts() &&
           ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, size) == 0;
}

#endif

#ifdef _WIN32
DWORD attributesOf(const QString &path)
{
    return GetFileAttributesW(
        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()));
}

bool setAttributes(const QString &path, DWORD attributes)
{
    return SetFileAttributesW(
        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), attributes);
}

// Wine's ReplaceFileW (unlike Windows', which swaps the files in one step) moves the old file to
// a file of its own, "rf" and up to four hex digits and ".tmp" (GetTempFileNameW), deletes that
// and only then moves the new file in: a write that fails or is killed in between leaves it.
QStringList withoutWinesTemporaries(QStringList names)
{
    static const QRegularExpression wines(u"^rf[0-9a-f]{1,4}\\.tmp$"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    if (underWine())
        names.removeIf([](const QString &name) { return wines.match(name).hasMatch(); });
    return names;
}

// The text a close of value makes of before.
QByteArray closedWith(QByteArray before, const QString &value)
{
    for (const ProfileEntry &entry : closeRecord(value))
        before = withProfileValue(before, entry.section, entry.key, entry.value);
    return before;
}
#endif

} // namespace

class TestProfileFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
#ifdef _WIN32
    void readsOnlyFilesOnADisk_data();
    void readsOnlyFilesOnADisk();
    void refusedWritesOnWindows_data();
    void refusedWritesOnWindows();
    void keepsAttributes();
    void killedProcessLeavesOneWholeRecord_data();
    void killedProcessLeavesOneWholeRecord();
    void twoProcessesWritingAtOnceKeepEveryKey();
    void waitsForAnotherProcessOnlyAWhile();
#else
    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();
    void refusedWrites_data();
    void refusedWrites();
    void foreignFoldersAndFiles_data();
    void foreignFoldersAndFiles();
    void linkWithinOwnFilesIsWrittenThrough();
    void linkedFoldersAreCheckedWhereTheyLead_data();
    void linkedFoldersAreCheckedWhereTheyLead();
    void keepsPermissions_data();
    void keepsPermissions();
    void createsMissingFoldersForTheOwnerOnly();
    void groupWritableFolders_data();
    void groupWritableFolders();
    void fullDiskKeepsTheOldFile();
    void fullTmpfsKeepsTheOldFile();
    void readOnlyFolderKeepsTheOldFile();
    void killedWriteLeavesOneWholeRecord_data();
    void killedWriteLeavesOneWholeRecord();
    void twoCopiesWritingAtOnceKeepEveryKey();
    void waitsForTheLockOnlyAWhile();
#endif
    void removesOnlyOurTemporaries();
    void largeFiles_data();
    void largeFiles();
    void charactersBeyondTheFilesText_data();
    void charactersBeyondTheFilesText();

private:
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
    return folderEntries(m_folder);
}

#ifndef _WIN32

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
// through a link; a file others may write is not ours alone. A group that may write is another
// user's group here (the user's own private group is tested in groupWritableFolders).
void TestProfileFile::foreignFoldersAndFiles_data()
{
    QTest::addColumn<QString>("changed");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("foreignOwner");
    QTest::addColumn<int>("refusal"); // a WriteFailure::Cause, -1 when written
    const int written = -1;
    QTest::newRow("configuration folder writable by others")
        << "" << 0777 << false << int(WriteFailure::SharedFolder);
    QTest::newRow("configuration folder writable by the group")
        << "" << 0770 << false << int(WriteFailure::SharedFolder);
    QTest::newRow("configuration folder sticky") << "" << 01777 << false << written;
    QTest::newRow("program folder writable by others")
        << "program" << 0757 << false << int(WriteFailure::SharedFolder);
    QTest::newRow("program folder sticky") << "program" << 01777 << false << written;
    QTest::newRow("program folder of another user")
        << "program" << 0700 << true << int(WriteFailure::ForeignFolder);
    QTest::newRow("file writable by the group")
        << "file" << 0660 << false << int(WriteFailure::SharedFile);
    QTest::newRow("file writable by others")
        << "file" << 0646 << false << int(WriteFailure::SharedFile);
    QTest::newRow("file of another user")
        << "file" << 0600 << true << int(WriteFailure::ForeignFile);
    QTest::newRow("file readable by all") << "file" << 0644 << false << written;
}

void TestProfileFile::foreignFoldersAndFiles()
{
    QFETCH(QString, changed);
    QFETCH(int, mode);
    QFETCH(bool, foreignOwner);
    QFETCH(int, refusal);
    // Where others may write, the group does not matter.
    const bool otherGroup = (mode & (S_IWGRP | S_IWOTH)) == S_IWGRP;
    if ((foreignOwner || otherGroup) && !isRoot())
        QSKIP("only root can give a file to another user or group");
    const QString program = m_folder + u"/Valdorin-Software/trevalo"_s;
    const QString file = program + u"/trevalo.ini"_s;
    const QString victim = m_dir->filePath(u"profile"_s);
    const QByteArray content = "[Tab]\nZeitraum=0\n";
    QVERIFY(QDir().mkpath(program));
    writeBytes(victim, content);
    writeBytes(file, content);
    const QString path = changed.isEmpty() ? m_folder : changed == u"program" ? program : file;
    auto change = [&](const QString &changedPath) {
        return setMode(changedPath, mode) &&
               setOwner(changedPath, foreignOwner ? Nobody : uid_t(-1),
                        otherGroup ? Nobody : gid_t(-1));
    };
    QVERIFY(change(path));
    const bool written = refusal < 0;

    WriteFailure failure;
    QCOMPARE(writeProfileStrings(file, m_folder, {{u"Tab"_s, u"Zeitraum"_s, u"5"_s}}, &failure),
             written);
    QCOMPARE(readBytes(file), written ? QByteArray("[Tab]\nZeitraum=5\n") : content);
    if (!written) {
        QCOMPARE(int(failure.cause), refusal);
        QCOMPARE(failure.path, path);
    }

    // The same place with the file replaced by a link to another file of ours.
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::link(victim, file));
    if (changed == u"file")
        QVERIFY(change(victim));
    QCOMPARE(writeProfileStrings(file, m_folder, {{u"Tab"_s, u"Zeitraum"_s, u"5"_s}}, &failure),
             written);
    QCOMPARE(readBytes(victim), written ? QByteArray("[Tab]\nZeitraum=5\n") : content);
    if (!written)
        QCOMPARE(failure.path, changed == u"file" ? victim : path);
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

void TestProfileFile::linkedFoldersAreCheckedWhereTheyLead_data()
{
    QTest::addColumn<QString>("linked");   // the folder below the configuration made a link
    QTest::addColumn<QString>("linkText"); // what it says; "elsewhere" is a folder of ours
    QTest::addColumn<QString>("hop");      // a second link, in "shared", and where it leads
    QTest::addColumn<int>("sharedMode");   // of "shared"
    QTest::addColumn<int>("refusal");      // a WriteFailure::Cause, -1 when written
    const int written = -1;
    const int refused = WriteFailure::SharedFolder;
    const QString program = u"Valdorin-Software/trevalo"_s;
    const QString company = u"Valdorin-Software"_s;
    QTest::newRow("program folder in a folder others may write")
        << program << u"../../shared/trevalo"_s << QString() << 0777 << refused;
    QTest::newRow("program folder in a folder others may write, absolute link")
        << program << u"$/shared/trevalo"_s << QString() << 0757 << refused;
    QTest::newRow("company folder in a folder others may write")
        << company << u"../shared/Valdorin-Software"_s << QString() << 0777 << refused;
    QTest::newRow("through a link in a folder others may write, back to our own")
        << program << u"../../shared/hop"_s << u"../elsewhere/trevalo"_s << 0777 << refused;
    QTest::newRow("program folder in a sticky folder")
        << program << u"../../shared/trevalo"_s << QString() << 01777 << written;
    QTest::newRow("program folder in a folder of our own")
        << program << u"../../shared/trevalo"_s << QString() << 0700 << written;
    QTest::newRow("through a link in a folder of our own")
        << program << u"../../shared/hop"_s << u"../elsewhere/trevalo"_s << 0700 << written;
}

// A settings folder, or a folder above it, that is a link: the folders the link leads through are
// checked as the settings folder is, for whoever may write one of them could swap the folder
// below it for one of their own between the check and the write.
void TestProfileFile::linkedFoldersAreCheckedWhereTheyLead()
{
    QFETCH(QString, linked);
    QFETCH(QString, linkText);
    QFETCH(QString, hop);
    QFETCH(int, sharedMode);
    QFETCH(int, refusal);
    const QString config = m_dir->filePath(u"config"_s);
    const QString shared = m_dir->filePath(u"shared"_s);
    const QString elsewhere = m_dir->filePath(u"elsewhere"_s);
    for (const QString &folder :
         {config + u"/Valdorin-Software"_s, shared + u"/trevalo"_s,
          shared + u"/Valdorin-Software/trevalo"_s, elsewhere + u"/trevalo"_s})
        QVERIFY(QDir().mkpath(folder));
    QVERIFY(setMode(shared, sharedMode));
    const QString link = config + u'/' + linked;
    QVERIFY(QDir(link).removeRecursively());
    QVERIFY(QFile::link(QString(linkText).replace(u"$"_s, m_dir->path()), link));
    if (!hop.isEmpty())
        QVERIFY(QFile::link(hop, shared + u"/hop"_s));
    const QString file = config + u"/Valdorin-Software/trevalo/trevalo.ini"_s;

    WriteFailure failure;
    const bool written = refusal < 0;
    QCOMPARE(writeProfileStrings(file, config, {{u"Tab"_s, u"Zeitraum"_s, u"5"_s}}, &failure),
             written);
    QCOMPARE(QFileInfo::exists(file), written);
    if (!written) {
        QCOMPARE(int(failure.cause), refusal);
        QCOMPARE(failure.path, shared);
    }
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

void TestProfileFile::groupWritableFolders_data()
{
    QTest::addColumn<QByteArray>("otherAccounts"); // passwd lines beside the user's own
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("refusal"); // a WriteFailure::Cause, -1 when written
    const int written = -1;
    const int sharedFolder = WriteFailure::SharedFolder;
    const QByteArray none;
    const QByteArray anna = "anna:x:4243:4243::/home/anna:/bin/sh\n";
    const QByteArray privateGroup = "clerk:x:4242:\nanna:x:4243:\nstaff:x:50:clerk,anna\n";

    // Where every user has a private group, umask 002 makes folders 0775 and files 0664.
    QTest::newRow("private group") << anna << privateGroup << 4242 << 0775 << 0664 << written;
    QTest::newRow("private group that lists the user")
        << anna << QByteArray("clerk:x:4242:clerk\n") << 4242 << 0775 << 0664 << written;
    QTest::newRow("the private group does not let others write")
        << anna << privateGroup << 4242 << 0777 << 0664 << sharedFolder;
    QTest::newRow("a group with another member")
        << anna << QByteArray("clerk:x:4242:clerk,anna\n") << 4242 << 0775 << 0644 << sharedFolder;
    QTest::newRow("another account's primary group")
        << QByteArray("anna:x:4243:4242::/home/anna:/bin/sh\n") << QByteArray("clerk:x:4242:\n")
        << 4242 << 0775 << 0644 << sharedFolder;
    QTest::newRow("a group the user is in but not the primary")
        << anna << privateGroup << 50 << 0775 << 0644 << sharedFolder;
    QTest::newRow("a file of a shared group")
        << anna << privateGroup << 50 << 0755 << 0664 << int(WriteFailure::SharedFile);
    QTest::newRow("a group without an entry")
        << none << none << 4242 << 0775 << 0644 << sharedFolder;
}

// The user "clerk" (4242, primary group 4242) in an account database of the test's own.
void TestProfileFile::groupWritableFolders()
{
    QFETCH(QByteArray, otherAccounts);
    QFETCH(QByteArray, groups);
    QFETCH(int, group);
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    QFETCH(int, refusal);
    if (!isRoot())
        QSKIP("only root can set up an account database of its own");
    constexpr uid_t Clerk = 4242;
    QTemporaryDir accounts;
    QVERIFY(accounts.isValid());
    const QString passwd = accounts.filePath(u"passwd"_s);
    const QString groupFile = accounts.filePath(u"group"_s);
    writeBytes(passwd, "root:x:0:0::/root:/bin/sh\nclerk:x:4242:4242::/home/clerk:/bin/sh\n" +
                           otherAccounts);
    writeBytes(groupFile, "root:x:0:\n" + groups);
    QVERIFY(setMode(passwd, 0644) && setMode(groupFile, 0644));
    const QByteArray content = "[Tab]\nZeitraum=0\n";
    writeBytes(m_file, content);
    QVERIFY(setOwner(m_folder, Clerk, gid_t(group)) && setMode(m_folder, folderMode));
    QVERIFY(setOwner(m_file, Clerk, gid_t(group)) && setMode(m_file, fileMode));

    const int exitCode = inChild([&] {
        WriteFailure failure;
        if (!withAccounts(passwd, groupFile) || ::setgroups(0, nullptr) != 0 ||
            ::setgid(Clerk) != 0 || ::setuid(Clerk) != 0)
            ::_exit(100);
        ::umask(002);
        if (writeProfileStrings(m_file, m_folder, {{u"Tab"_s, u"Zeitraum"_s, u"5"_s}}, &failure))
            return true;
        ::_exit(10 + failure.cause);
    });
    QCOMPARE(exitCode, refusal < 0 ? 0 : 10 + refusal);
    QCOMPARE(readBytes(m_file), refusal < 0 ? QByteArray("[Tab]\nZeitraum=5\n") : content);
    QCOMPARE(modeOf(m_file), fileMode);
}

void TestProfileFile::fullDiskKeepsTheOldFile()
{
    // The new text is longer than the limit, the old one fits.
    const QByteArray content = "[Tab]\nZeitraum=0\n";
    writeBytes(m_file, content);
    // The child writes as an ordinary user: as root, the folder and file become that user's.
    if (isRoot())
        QVERIFY(setOwner(m_folder, Nobody) && setOwner(m_file, Nobody));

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

// A real full file system: a tmpfs of two pages, one for the old file and one taken by another.
void TestProfileFile::fullTmpfsKeepsTheOldFile()
{
    if (!isRoot())
        QSKIP("only root can mount a file system");
    const QByteArray content = "[Tab]\r\nZeitraum=0\r\nGeltung=8\r\n";
    const QList<ProfileEntry> record{{u"Tab"_s, u"Zeitraum"_s, u"1"_s},
                                     {u"Tab"_s, u"Geltung"_s, u"12"_s}};
    QCOMPARE(inChild([&] {
                 if (!withTmpfs(m_folder, "size=8k"))
                     return false;
                 QFile filler(m_dir->filePath(u"filler"_s));
                 writeBytes(m_file, content);
                 if (!filler.open(QIODevice::WriteOnly))
                     return false;
                 while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
                 }
                 filler.close();
                 const bool failed = !writeProfileStrings(m_file, m_folder, record);
                 const bool oldFileWhole = readBytes(m_file) == content;
                 const bool nothingLeft = entries() == QStringList({u"filler"_s, u"trevalo.ini"_s});
                 // With room again the same write goes through.
                 return failed && oldFileWhole && nothingLeft && filler.remove() &&
                        writeProfileStrings(m_file, m_folder, record) &&
                        readBytes(m_file) == "[Tab]\r\nZeitraum=1\r\nGeltung=12\r\n";
             }),
             0);
}

// No file can be made beside it, and writing in place could leave a mixed text after a kill.
void TestProfileFile::readOnlyFolderKeepsTheOldFile()
{
    const QByteArray content = "[Tab]\nZeitraum=0\nPersonen=1234567890\n";
    writeBytes(m_file, content);
    QVERIFY(setMode(m_folder, 0555));
    if (isRoot())
        QVERIFY(setOwner(m_folder, Nobody) && setOwner(m_file, Nobody));
    const auto restore = qScopeGuard([this] { setMode(m_folder, 0700); });

    QCOMPARE(inChild([&] { return asOrdinaryUser() && write(m_file, m_folder); }), 1);
    QCOMPARE(readBytes(m_file), content);
    QCOMPARE(entries(), QStringList{u"trevalo.ini"_s});
}

void TestProfileFile::killedWriteLeavesOneWholeRecord_data()
{
    QTest::addColumn<QByteArray>("before"); // empty: neither the file nor its folders exist
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("existing file")
        << OldRecord
        << QByteArray("; Trevalo\r\n[Tab]\r\nZeitraum=2\r\nGeltung=12\r\nPersonen=3\r\n[Lage]\r\n"
                      "links=100\r\noben=200\r\n");
    QTest::newRow("first close") << QByteArray()
                                 << QByteArray("[Tab]\r\nZeitraum=2\r\nGeltung=12\r\nPersonen=3\r\n"
                                               "[Lage]\r\nlinks=100\r\noben=200\r\n");
}

// A write killed at every one of its file calls in turn: the file holds the old record or the
// new one, and the next write removes what the killed one left.
void TestProfileFile::killedWriteLeavesOneWholeRecord()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString company = m_folder + u"/Valdorin-Software"_s;
    const QString program = company + u"/trevalo"_s;
    const QString file = program + u"/trevalo.ini"_s;
    const QList<ProfileEntry> record{{u"Tab"_s, u"Zeitraum"_s, u"2"_s},
                                     {u"Tab"_s, u"Geltung"_s, u"12"_s},
                                     {u"Tab"_s, u"Personen"_s, u"3"_s},
                                     {u"Lage"_s, u"links"_s, u"100"_s},
                                     {u"Lage"_s, u"oben"_s, u"200"_s}};
    auto programEntries = [&] { return folderEntries(program); };
    bool leftTemporary = false;
    bool keptOld = false;
    for (int at = 0;; ++at) {
        QVERIFY2(at < 1000, "the write never ended");
        QVERIFY(QDir(company).removeRecursively());
        if (!before.isEmpty()) {
            QVERIFY(QDir().mkpath(program));
            writeBytes(file, before);
        }
        const Ending ending =
            killedAtFileCall(at, [&] { return writeProfileStrings(file, m_folder, record); });
        QVERIFY(ending != Ending::Failed);
        const QByteArray bytes = readBytes(file);
        QVERIFY2(bytes == before || bytes == after,
                 qPrintable(u"killed at file call %1"_s.arg(at)));
        if (ending == Ending::Finished) {
            QCOMPARE(bytes, after);
            break;
        }
        keptOld |= bytes == before;
        leftTemporary |= !programEntries().filter(u".trevalo.ini."_s).isEmpty();
        QVERIFY(writeProfileStrings(file, m_folder, record));
        QCOMPARE(readBytes(file), after);
        QCOMPARE(programEntries(), QStringList{u"trevalo.ini"_s});
    }
    // Otherwise the kills came too early or too late to show anything.
    QVERIFY(keptOld);
    QVERIFY(leftTemporary);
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

// Another copy holding the lock (here a child process) makes a close wait only a while.
void TestProfileFile::waitsForTheLockOnlyAWhile()
{
    const QByteArray content = "[Tab]\nZeitraum=0\n";
    writeBytes(m_file, content);
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const int lock = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY);
        if (lock < 0 || ::flock(lock, LOCK_EX) != 0 || ::write(ready[1], "x", 1) != 1)
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool locked = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    WriteFailure failure;
    const bool written =
        writeProfileStrings(m_file, m_folder, {{u"Tab"_s, u"Zeitraum"_s, u"5"_s}}, &failure);
    ::kill(holder, SIGKILL);
    QCOMPARE(::waitpid(holder, nullptr, 0), holder);
    QVERIFY(locked);
    QVERIFY(!written);
    QCOMPARE(failure.cause, WriteFailure::Busy);
    QCOMPARE(readBytes(m_file), content);
    // The holder has ended, and with it its lock.
    QVERIFY(write(m_file, m_folder));
    QCOMPARE(readBytes(m_file), QByteArray("[Tab]\nZeitraum=5\n"));
}

#endif

#ifdef _WIN32
void TestProfileFile::readsOnlyFilesOnADisk_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a file") << "trevalo.ini"
                            << "7";
    QTest::newRow("a missing file") << "missing.ini"
                                    << "d";
    QTest::newRow("a folder") << "folder.ini"
                              << "d";
    // Reading the console would wait for the keyboard.
    QTest::newRow("the console") << "CON"
                                 << "d";
}

void TestProfileFile::readsOnlyFilesOnADisk()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    writeBytes(m_file, "[Tab]\nZeitraum=7\n");
    QVERIFY(QDir().mkdir(m_dir->filePath(u"folder.ini"_s)));
    QCOMPARE(readProfileString(m_dir->filePath(name), u"Tab"_s, u"Zeitraum"_s, u"d"_s), expected);
}

void TestProfileFile::refusedWritesOnWindows_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("cause");
    const int failed = WriteFailure::Failed;
    QTest::newRow("read-only attribute") << "trevalo.ini"
                                         << "read-only" << failed;
    QTest::newRow("folder below a regular file") << "trevalo.ini/trevalo/trevalo.ini"
                                                 << "" << failed;
    QTest::newRow("a folder where the file should be") << "."
                                                       << "" << failed;
    // A program that opened the file without letting others delete it keeps it from being
    // replaced.
    QTest::newRow("open in another program that forbids deleting")
        << "trevalo.ini"
        << "held" << int(WriteFailure::Busy);
}

void TestProfileFile::refusedWritesOnWindows()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, fault);
    QFETCH(int, cause);
    const QByteArray content = "[Tab]\nZeitraum=0\n";
    writeBytes(m_file, content);
    if (fault == u"read-only")
        QVERIFY(setAttributes(m_file, FILE_ATTRIBUTE_READONLY));
    const auto writable = qScopeGuard([this] { setAttributes(m_file, FILE_ATTRIBUTE_NORMAL); });
    HANDLE held = INVALID_HANDLE_VALUE;
    if (fault == u"held")
        held =
            CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(m_file).utf16()),
                        GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
    const auto close = qScopeGuard([held] {
        if (held != INVALID_HANDLE_VALUE)
            CloseHandle(held);
    });
    QVERIFY(fault != u"held" || held != INVALID_HANDLE_VALUE);
    const DWORD attributes = attributesOf(m_file);
    const QStringList before = entries();

    WriteFailure failure;
    QVERIFY(!writeProfileStrings(m_dir->filePath(relativePath), m_folder,
                                 {{u"Tab"_s, u"Zeitraum"_s, u"5"_s}}, &failure));
    QCOMPARE(int(failure.cause), cause);
    QCOMPARE(readBytes(m_file), content);
    QCOMPARE(attributesOf(m_file), attributes);
    QCOMPARE(withoutWinesTemporaries(entries()), before);
}

// ReplaceFileW hands the old file's attributes on to the new one, as the POSIX write keeps the
// mode.
void TestProfileFile::keepsAttributes()
{
    writeBytes(m_file, "[Tab]\nZeitraum=0\n");
    QVERIFY(setAttributes(m_file, FILE_ATTRIBUTE_HIDDEN));
    QCOMPARE(attributesOf(m_file) & FILE_ATTRIBUTE_HIDDEN, DWORD(FILE_ATTRIBUTE_HIDDEN));
    QVERIFY(write(m_file, m_folder));
    QCOMPARE(readBytes(m_file), QByteArray("[Tab]\nZeitraum=5\n"));
    if (underWine())
        QSKIP("Wine's ReplaceFileW moves the new file in as it is, without the old one's "
              "attributes, which Windows' ReplaceFile keeps");
    QCOMPARE(attributesOf(m_file) & FILE_ATTRIBUTE_HIDDEN, DWORD(FILE_ATTRIBUTE_HIDDEN));
}

void TestProfileFile::killedProcessLeavesOneWholeRecord_data()
{
    QTest::addColumn<QByteArray>("before"); // empty: neither the file nor its folders exist
    QTest::newRow("existing file") << OldRecord;
    QTest::newRow("first close") << QByteArray();
}

// Another process that writes close after close is killed (TerminateProcess) at ever later
// moments: the file holds the old record or one of the new ones, and the next write removes
// what the killed one left.
void TestProfileFile::killedProcessLeavesOneWholeRecord()
{
    QFETCH(QByteArray, before);
    const QString company = m_folder + u"/Valdorin-Software"_s;
    const QString program = company + u"/trevalo"_s;
    const QString file = program + u"/trevalo.ini"_s;
    const QList<QByteArray> whole{before, closedWith(before, u"1"_s), closedWith(before, u"2"_s)};
    int keptOld = 0;
    int leftTemporary = 0;
    int inWinesGap = 0;
    for (int delay = 0; delay <= 100; delay += 5) {
        QVERIFY(QDir(company).removeRecursively());
        if (!before.isEmpty()) {
            QVERIFY(QDir().mkpath(program));
            writeBytes(file, before);
        }
        ChildProcess writer;
        QVERIFY(writer.start({u"write-on"_s, file, m_folder}, "ready"));
        writer.go();
        QThread::msleep(delay);
        QVERIFY(writer.kill());
        const QByteArray bytes = readBytes(file);
        // The old file moved away and the new one not yet in its place: a state that Windows'
        // ReplaceFile never shows, and from which no write of ours can bring the record back.
        if (underWine() && !QFileInfo::exists(file) && !before.isEmpty()) {
            ++inWinesGap;
            continue;
        }
        QVERIFY2(whole.contains(bytes), qPrintable(u"killed after %1 ms"_s.arg(delay)));
        keptOld += bytes == before;
        leftTemporary += !folderEntries(program).filter(u".trevalo.ini."_s).isEmpty();
        QVERIFY(writeProfileStrings(file, m_folder, closeRecord(u"3"_s)));
        QCOMPARE(readBytes(file), closedWith(before, u"3"_s));
        QCOMPARE(withoutWinesTemporaries(folderEntries(program)), QStringList{u"trevalo.ini"_s});
    }
    // Where the kills fell depends on the machine: said, not asserted.
    qInfo("%d kills kept the old record, %d left a temporary file, %d fell between the two moves "
          "of Wine's ReplaceFileW",
          keptOld, leftTemporary, inWinesGap);
}

// Two processes writing keys of their own at the same time: the lock keeps each from replacing
// the file between the other's read and replace, so no key is lost.
void TestProfileFile::twoProcessesWritingAtOnceKeepEveryKey()
{
    if (underWine())
        QSKIP("Between the two moves of Wine's ReplaceFileW no file is at the path, so the other "
              "writer makes a new one there and locks that; Windows' ReplaceFile swaps the files "
              "in one step");
    constexpr int Count = 30;
    ChildProcess other;
    QVERIFY(
        other.start({u"write-keys"_s, m_file, m_folder, u"a"_s, QString::number(Count)}, "ready"));
    other.go();
    for (int i = 0; i < Count; ++i) {
        const QString key = u"b"_s + QString::number(i);
        WriteFailure failure;
        QVERIFY2(writeProfileStrings(m_file, m_folder, {{u"Tab"_s, key, key}}, &failure),
                 qPrintable(u"write %1 failed with cause %2"_s.arg(i).arg(failure.cause)));
    }
    QCOMPARE(other.exitCode(), 0);
    for (const QString &name : {u"a"_s, u"b"_s}) {
        for (int i = 0; i < Count; ++i) {
            const QString key = name + QString::number(i);
            QCOMPARE(readProfileString(m_file, u"Tab"_s, key, u"missing"_s), key);
        }
    }
}

// Another process holding the lock makes a close wait only a while.
void TestProfileFile::waitsForAnotherProcessOnlyAWhile()
{
    const QByteArray content = "[Tab]\nZeitraum=0\n";
    writeBytes(m_file, content);
    {
        ChildProcess holder;
        QVERIFY(holder.start({u"hold-lock"_s, m_file}, "locked"));
        WriteFailure failure;
        QVERIFY(
            !writeProfileStrings(m_file, m_folder, {{u"Tab"_s, u"Zeitraum"_s, u"5"_s}}, &failure));
        QCOMPARE(failure.cause, WriteFailure::Busy);
        QCOMPARE(readBytes(m_file), content);
        QVERIFY(holder.kill());
    }
    // The holder has ended, and with it its lock.
    QVERIFY(write(m_file, m_folder));
    QCOMPARE(readBytes(m_file), QByteArray("[Tab]\nZeitraum=5\n"));
}
#endif
void TestProfileFile::removesOnlyOurTemporaries()
{
    const QByteArray content = "[Tab]\nZeitraum=0\n";
    writeBytes(m_file, content);
    const QStringList ours{u".trevalo.ini.a1B2c3"_s, u".trevalo.ini.ZZZZZZ"_s};
    QStringList others{u".trevalo.ini.a1B2c"_s,  u".trevalo.ini.a1B2c3d"_s,
                       u".trevalo.ini.a1-2c3"_s, u"trevalo.ini.a1B2c3"_s,
                       u".other.ini.a1B2c3"_s,   u".trevalo.ini.folder"_s};
#ifndef _WIN32
    others += {u".trevalo.ini.link01"_s, u".trevalo.ini.fifo01"_s, u".trevalo.ini.nobody"_s};
#endif
    for (const QString &name : ours + others) {
        const QString path = m_dir->filePath(name);
        if (name.endsWith(u"folder"))
            QVERIFY(QDir().mkdir(path));
#ifndef _WIN32
        else if (name.endsWith(u"link01"))
            QVERIFY(QFile::link(u"trevalo.ini"_s, path));
        else if (name.endsWith(u"fifo01"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        else
            writeBytes(path, "half a record");
    }
#ifndef _WIN32
    if (isRoot())
        QVERIFY(setOwner(m_dir->filePath(u".trevalo.ini.nobody"_s), Nobody));
#endif

    QVERIFY(write(m_file, m_folder));
    QStringList expected = others;
#ifndef _WIN32
    if (!isRoot())
        expected.removeOne(u".trevalo.ini.nobody"_s); // then it is ours
#endif
    expected.append(u"trevalo.ini"_s);
    QStringList left = entries();
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
    QCOMPARE(readBytes(m_file), QByteArray("[Tab]\nZeitraum=5\n"));
}

void TestProfileFile::largeFiles_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("taken");
    QTest::newRow("the largest file") << MaxProfileFileSize << true;
    QTest::newRow("one byte more") << MaxProfileFileSize + 1 << false;
}

// A file too large is no settings file: its values read as missing and a close leaves it alone.
void TestProfileFile::largeFiles()
{
    QFETCH(qint64, size);
    QFETCH(bool, taken);
    QByteArray content = "[Tab]\nZeitraum=0\n;";
    content += QByteArray(size - content.size() - 1, 'x') + '\n';
    writeBytes(m_file, content);

    QCOMPARE(readProfileString(m_file, u"Tab"_s, u"Zeitraum"_s, u"d"_s), taken ? u"0"_s : u"d"_s);
    WriteFailure failure;
    QCOMPARE(writeProfileStrings(m_file, m_folder, {{u"Tab"_s, u"Zeitraum"_s, u"5"_s}}, &failure),
             taken);
    if (!taken) {
        QCOMPARE(failure.cause, WriteFailure::TooLarge);
        QCOMPARE(QFileInfo(m_file).size(), size);
        QVERIFY(readBytes(m_file) == content);
    } else {
        QCOMPARE(readProfileString(m_file, u"Tab"_s, u"Zeitraum"_s, u"d"_s), u"5"_s);
    }
    QCOMPARE(entries(), QStringList{u"trevalo.ini"_s});
}

void TestProfileFile::charactersBeyondTheFilesText_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("written");
    const QByteArray ansi = "[Arbeitgeber]\r\nName=Alt\r\n";
    const QByteArray utf8 = "\xEF\xBB\xBF" + ansi;
    QTest::newRow("no file, Latin-1 only") << QByteArray() << u"Müller & Söhne GmbH"_s << true;
    QTest::newRow("no file, beyond Latin-1") << QByteArray() << u"Łódź Logistik"_s << false;
    QTest::newRow("code page file, beyond Latin-1") << ansi << u"Dvořák KG"_s << false;
    QTest::newRow("code page file, euro sign") << ansi << u"Preis 5 €"_s << false;
    QTest::newRow("UTF-8 file, beyond Latin-1") << utf8 << u"Łódź Logistik"_s << true;
}

// A value the file's text cannot hold is refused whole, the file as it was, instead of coming
// back with "?" in its place: an employer's name printed on the papers would be another.
void TestProfileFile::charactersBeyondTheFilesText()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, value);
    QFETCH(bool, written);
    if (!content.isEmpty())
        writeBytes(m_file, content);
    WriteFailure failure;
    QCOMPARE(writeProfileStrings(
                 m_file, m_folder,
                 {{u"Arbeitgeber"_s, u"Ort"_s, u"Köln"_s}, {u"Arbeitgeber"_s, u"Name"_s, value}},
                 &failure),
             written);
    if (written) {
        QCOMPARE(readProfileString(m_file, u"Arbeitgeber"_s, u"Name"_s, QString()), value);
        return;
    }
    QCOMPARE(failure.cause, WriteFailure::Unheld);
    QVERIFY(value.contains(failure.character));
    QCOMPARE(QFileInfo::exists(m_file), !content.isEmpty());
    if (!content.isEmpty())
        QCOMPARE(readBytes(m_file), content);
}

int main(int argc, char *argv[])
{
#ifdef _WIN32
    if (isChildCall(argc, argv))
        return runChild(argc, argv);
#endif
    QCoreApplication application(argc, argv);
    TestProfileFile test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_profilefile.moc"
