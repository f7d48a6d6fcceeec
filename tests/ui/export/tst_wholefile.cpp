// Saving a file the user asked for: all of it or nothing, on every way a write can fail.
#include "filebytes.h"
#include "ui/export/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The faults are made with POSIX means: a child process, a file size limit, a mount namespace,
// another user.
#ifndef _WIN32
#include <functional>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

#ifndef _WIN32
namespace {

constexpr uid_t Nobody = 65534;

// Exit codes of a child that could not set up its fault: the case is skipped, not failed.
constexpr int CannotSetUp = 77;

// Runs work in a child process and gives its exit code (-1 when the child did not end
// normally), so that mounts, limits and identities made there stay there.
int inChild(const std::function<int()> &work)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

enum class Fault { ReadOnlyFolder, FileSizeLimit, FullFileSystem, FolderIsAFile };

} // namespace

Q_DECLARE_METATYPE(Fault)
#endif

class TestWholeFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writesAndReplaces();
#ifndef _WIN32
    void failedWriteLeavesTheOldFileOrNone_data();
    void failedWriteLeavesTheOldFileOrNone();
    void whatIsNoRegularFileIsLeftAlone_data();
    void whatIsNoRegularFileIsLeftAlone();
    void aLinkIsWrittenThrough();
#endif

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestWholeFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestWholeFile::writesAndReplaces()
{
    const QString path = m_dir->filePath(u"Tabelle.csv"_s);
    QString error;
    QVERIFY(writeWholeFile(path, "alt\n", error));
    QVERIFY(writeWholeFile(path, QByteArray(100000, 'n'), error));
    QCOMPARE(readBytes(path), QByteArray(100000, 'n'));
    QCOMPARE(folderEntries(m_dir->path()), QStringList(u"Tabelle.csv"_s));
    QVERIFY(error.isEmpty());
}

#ifndef _WIN32
void TestWholeFile::failedWriteLeavesTheOldFileOrNone_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QByteArray>("before"); // empty: no file before
    QTest::addColumn<int>("size");
    // Writes under 16 KiB stay in Qt's buffer until the flush; larger ones go straight to the
    // file. Both are larger than the smallest file system (a page, 4 KiB).
    for (int size : {10000, 100000}) {
        for (const QByteArray &before : {QByteArray(), QByteArray("alt\n")}) {
            const char *had = before.isEmpty() ? "new" : "replacing";
            QTest::addRow("read-only folder, %s, %d bytes", had, size)
                << Fault::ReadOnlyFolder << before << size;
            QTest::addRow("file size limit, %s, %d bytes", had, size)
                << Fault::FileSizeLimit << before << size;
            QTest::addRow("full file system, %s, %d bytes", had, size)
                << Fault::FullFileSystem << before << size;
        }
        QTest::addRow("folder is a file, %d bytes", size)
            << Fault::FolderIsAFile << QByteArray() << size;
    }
}

void TestWholeFile::failedWriteLeavesTheOldFileOrNone()
{
    QFETCH(Fault, fault);
    QFETCH(QByteArray, before);
    QFETCH(int, size);
    QString folder = m_dir->path();
    if (fault == Fault::FolderIsAFile) {
        writeBytes(m_dir->filePath(u"Ordner"_s), "keine Datei\n");
        folder = m_dir->filePath(u"Ordner"_s);
    }
    const QString path = folder + u"/Tabelle.csv"_s;
    const QByteArray bytes(size, 'n');
    // The box names the cause where the file system tells it; a file size limit it does not.
    const QString cause = fault == Fault::ReadOnlyFolder
                              ? u": Der Ordner %1 ist schreibgeschützt"_s.arg(folder)
                          : fault == Fault::FullFileSystem ? u": Der Datenträger ist voll"_s
                          : fault == Fault::FolderIsAFile  ? u": %1 ist kein Ordner"_s.arg(folder)
                                                           : QString();
    const QString expected = u"In %1 kann nicht geschrieben werden"_s.arg(path) + cause;

    const int result = inChild([&] {
        switch (fault) {
        case Fault::ReadOnlyFolder:
            if (!before.isEmpty())
                writeBytes(path, before);
            // Root writes into any folder: the folder is read-only for an ordinary user.
            if (::chmod(QFile::encodeName(folder).constData(), 0755) != 0 ||
                (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)))
                return CannotSetUp;
            break;
        case Fault::FileSizeLimit: {
            if (!before.isEmpty())
                writeBytes(path, before);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(size / 2), rlim_t(size / 2)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return CannotSetUp;
            break;
        }
        case Fault::FullFileSystem: {
            // A file system of its own, too small for the new file, in a mount namespace of the
            // child's own, so that nothing is left mounted whatever happens.
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=4k") != 0)
                return CannotSetUp;
            if (!before.isEmpty())
                writeBytes(path, before);
            break;
        }
        case Fault::FolderIsAFile:
            break;
        }
        QString error;
        if (writeWholeFile(path, bytes, error) || error != expected) {
            qWarning("%s", qPrintable(error));
            return 1;
        }
        if (readBytes(path) != before)
            return 2;
        // Nothing else left behind: no temporary file.
        const QStringList left = folderEntries(folder);
        return left == (before.isEmpty() ? QStringList() : QStringList(u"Tabelle.csv"_s)) ? 0 : 3;
    });
    if (result == CannotSetUp)
        QSKIP("This system does not let the test make the fault (no root, no mount).");
    QCOMPARE(result, 0);
}
#endif

#ifndef _WIN32
void TestWholeFile::whatIsNoRegularFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("throughALink");
    for (const char *kind : {"FIFO", "device", "folder"}) {
        QTest::addRow("%s", kind) << QString::fromLatin1(kind) << false;
        QTest::addRow("link to a %s", kind) << QString::fromLatin1(kind) << true;
    }
}

// Saving over a FIFO, a device or a folder would put a regular file in its place (as root, even
// in place of a system device): it is refused, and the thing stays what it was.
void TestWholeFile::whatIsNoRegularFileIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(bool, throughALink);
    const QString thing = m_dir->filePath(u"Tabelle.csv"_s);
    const QByteArray native = QFile::encodeName(thing);
    if (kind == u"FIFO"_s) {
        QVERIFY(::mkfifo(native.constData(), 0600) == 0);
    } else if (kind == u"device"_s) {
        // A twin of /dev/null: only root may make one.
        if (::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("Only root can make a device node here.");
    } else {
        QVERIFY(QDir().mkdir(thing));
    }
    QString path = thing;
    if (throughALink) {
        path = m_dir->filePath(u"Verweis.csv"_s);
        QVERIFY(QFile::link(thing, path));
    }
    QString error;
    QVERIFY(!writeWholeFile(path, "neu\n", error));
    QCOMPARE(error, u"%1 ist keine gewöhnliche Datei und wird nicht überschrieben"_s.arg(thing));
    struct stat after {
    };
    QVERIFY(::lstat(native.constData(), &after) == 0);
    QVERIFY(kind == u"FIFO"_s     ? S_ISFIFO(after.st_mode)
            : kind == u"device"_s ? S_ISCHR(after.st_mode)
                                  : S_ISDIR(after.st_mode));
    QCOMPARE(QFileInfo(path).isSymLink(), throughALink);
}

// A link stays a link and its file gets the bytes; where the file cannot be written, the box
// names the file and its folder, not the link.
void TestWholeFile::aLinkIsWrittenThrough()
{
    const QString folder = m_dir->filePath(u"Ziel"_s);
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + u"/Tabelle.csv"_s;
    const QString link = m_dir->filePath(u"Tabelle.csv"_s);
    QVERIFY(QFile::link(file, link));
    QString error;
    QVERIFY2(writeWholeFile(link, "neu\n", error), qPrintable(error));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(file), QByteArray("neu\n"));

    const int result = inChild([&] {
        if (::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) != 0 ||
            ::chmod(QFile::encodeName(folder).constData(), 0555) != 0 ||
            (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)))
            return CannotSetUp;
        QString error;
        if (writeWholeFile(link, "neuer\n", error))
            return 1;
        const QString expected = u"In %1 kann nicht geschrieben werden: Der Ordner %2 ist "
                                 u"schreibgeschützt"_s.arg(file, folder);
        if (error != expected) {
            qWarning("%s", qPrintable(error));
            return 2;
        }
        return readBytes(file) == "neu\n" && QFileInfo(link).isSymLink() ? 0 : 3;
    });
    if (result == CannotSetUp)
        QSKIP("This system does not let the test make the folder read-only.");
    QCOMPARE(result, 0);
}
#endif

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
