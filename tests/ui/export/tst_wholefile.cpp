// Saving a file the user asked for: all of it or nothing, on every way a write can fail.
#include "filebytes.h"
#include "ui/export/wholefile.h"

#include <QDir>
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
    const QString expected = u"In %1 kann nicht geschrieben werden"_s.arg(path);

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
        if (writeWholeFile(path, bytes, error) || error != expected)
            return 1;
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

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
