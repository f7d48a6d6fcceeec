// The case file as a file: its place and modes, the schema's migrations, a second program on
// the same file, and kills of a booking at its file events.
#include "filebytes.h"
#include "filecallkill.h"
#include "storefixture.h"

#include "store/casedatabase.h"
#include "store/schema.h"
#include "store/sqlitesetup.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A connection of the test's own beside the store's, for what the store does not offer.
class RawConnection
{
public:
    explicit RawConnection(const QString &path)
    {
        m_db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"raw"_s);
        m_db.setDatabaseName(path);
        m_db.open();
    }
    ~RawConnection()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"raw"_s);
    }
    QVariant value(const QString &sql)
    {
        QSqlQuery query(m_db);
        return query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }
    bool exec(const QString &sql) { return QSqlQuery(m_db).exec(sql); }

private:
    QSqlDatabase m_db;
};

QString integrityOf(CaseStore &store)
{
    QSqlQuery query(store.database().connection());
    return query.exec(u"PRAGMA integrity_check"_s) && query.next() ? query.value(0).toString()
                                                                   : query.lastError().text();
}

qint64 countOf(CaseStore &store, const QString &sql)
{
    QSqlQuery query(store.database().connection());
    return query.exec(sql) && query.next() ? query.value(0).toLongLong() : -1;
}

} // namespace

Q_DECLARE_METATYPE(std::function<std::optional<StoreError>(CaseStore &)>)

class TestCaseFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultPlaceIsTheDataFolder();
    void migratesFromEveryEarlierVersion_data();
    void migratesFromEveryEarlierVersion();
    void refusesFileOfNewerProgram();
    void refusesFileThatIsNoCaseFile();
#ifndef _WIN32
    void filesAreOwnerOnly_data();
    void filesAreOwnerOnly();
    void folderThatCannotBeWrittenIsNamed_data();
    void folderThatCannotBeWrittenIsNamed();
    void fullDiskKeepsWhatWasBooked();
    void secondProgramWaitsThenRefuses_data();
    void secondProgramWaitsThenRefuses();
    void killedBookingLeavesMonthWholeOrNot_data();
    void killedBookingLeavesMonthWholeOrNot();
#endif

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

void TestCaseFile::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_path = m_folder->filePath(u"Valdorin-Software/trevalo/faelle.sqlite"_s);
}

void TestCaseFile::cleanup()
{
    m_folder.reset();
}

void TestCaseFile::defaultPlaceIsTheDataFolder()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        QSKIP("XDG_DATA_HOME is set by CTest");
    QCOMPARE(CaseDatabase::defaultPath(),
             QDir::cleanPath(dataHome) + u"/Valdorin-Software/trevalo/faelle.sqlite"_s);
}

void TestCaseFile::migratesFromEveryEarlierVersion_data()
{
    QTest::addColumn<int>("from");
    for (int version = 0; version < currentSchemaVersion(); ++version)
        QTest::addRow("from version %d", version) << version;
}

// A file left at each earlier version is brought up to this one's and takes a booked case; the
// cases it held stay.
void TestCaseFile::migratesFromEveryEarlierVersion()
{
    QFETCH(int, from);
    {
        auto old = CaseDatabase::openAtVersion(m_path, from);
        QVERIFY(std::holds_alternative<std::unique_ptr<CaseDatabase>>(old));
        QString error;
        QCOMPARE(schemaVersion(std::get<0>(old)->connection(), &error), std::optional(from));
        if (from > 0) {
            CaseStore oldStore(std::get<std::unique_ptr<CaseDatabase>>(std::move(old)));
            Case earlier = sampleCase();
            earlier.staffNumber = "alt";
            STORE_VALUE(oldStore.importCaseText(QByteArray::fromStdString(writeCaseText(earlier)),
                                                u"alt.txt"_s));
        }
    }
    auto store = openedStore(m_path);
    QVERIFY(store);
    QString error;
    QCOMPARE(schemaVersion(store->database().connection(), &error),
             std::optional(currentSchemaVersion()));
    const qint64 caseId = STORE_VALUE(store->importCaseText(SampleCaseText, u"fall.txt"_s));
    QVERIFY(STORE_VALUE(store->loadCase(caseId)).months.back().booked());
    QCOMPARE(STORE_VALUE(store->listCases()).size(), from > 0 ? 2u : 1u);
}

// A file of a newer program is refused, in German, and left as it is.
void TestCaseFile::refusesFileOfNewerProgram()
{
    {
        auto store = openedStore(m_path);
        QVERIFY(store);
        STORE_VALUE(store->importCaseText(SampleCaseText, u"fall.txt"_s));
    }
    {
        RawConnection raw(m_path);
        QVERIFY(
            raw.exec(u"UPDATE schemaversion SET version = %1"_s.arg(currentSchemaVersion() + 1)));
    }
    const QByteArray before = readBytes(m_path);
    auto opened = CaseStore::open(m_path, fixedSource());
    QVERIFY(std::holds_alternative<StoreError>(opened));
    QCOMPARE(std::get<StoreError>(opened).message,
             u"Die Falldatei '%1' stammt von einer neueren Trevalo-Version (Stand %2; diese "
             "Version kennt bis Stand %3). Öffnen Sie sie mit der neueren Version; diese hier "
             "ändert sie nicht."_s.arg(m_path)
                 .arg(currentSchemaVersion() + 1)
                 .arg(currentSchemaVersion()));
    QCOMPARE(readBytes(m_path), before);
}

// Something else at the file's place (a text saved there by mistake) is refused and left as it is.
void TestCaseFile::refusesFileThatIsNoCaseFile()
{
    QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    const QByteArray text = QByteArray("[Fall]\nSchuldner=Nicht hier\n").repeated(200);
    writeBytes(m_path, text);
    auto opened = CaseStore::open(m_path, fixedSource());
    QVERIFY(std::holds_alternative<StoreError>(opened));
    const QString message = std::get<StoreError>(opened).message;
    QVERIFY2(message.startsWith(u"Die Falldatei '%1' lässt sich nicht einrichten: Die Datei ist "
                                "keine Falldatei (keine SQLite-Datenbank)"_s.arg(m_path)),
             qPrintable(message));
    QCOMPARE(readBytes(m_path), text);
}

#ifndef _WIN32
void TestCaseFile::filesAreOwnerOnly_data()
{
    QTest::addColumn<int>("existingMode"); // -1: no file yet
    QTest::newRow("new file") << -1;
    QTest::newRow("file readable by all") << 0644;
}

// The cases are personal data: the folder 0700, the file and its log 0600, also where the
// user's umask would let others read.
void TestCaseFile::filesAreOwnerOnly()
{
    QFETCH(int, existingMode);
    const mode_t umaskBefore = ::umask(022);
    const auto restore = qScopeGuard([&] { ::umask(umaskBefore); });
    if (existingMode >= 0) {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
        {
            auto store = openedStore(m_path);
            QVERIFY(store);
        }
        QVERIFY(::chmod(QFile::encodeName(m_path).constData(), mode_t(existingMode)) == 0);
        QVERIFY(::chmod(QFile::encodeName(QFileInfo(m_path).absolutePath()).constData(), 0755) ==
                0);
    }
    auto store = openedStore(m_path);
    QVERIFY(store);
    STORE_VALUE(store->importCaseText(SampleCaseText, u"fall.txt"_s));
    QCOMPARE(modeOf(QFileInfo(m_path).absolutePath()), 0700);
    QCOMPARE(modeOf(m_path), 0600);
    QVERIFY(QFile::exists(m_path + u"-wal"_s)); // while open, the log holds the booking
    QCOMPARE(modeOf(m_path + u"-wal"_s), 0600);
    // The log's index is kept in memory while the file is held exclusively: no -shm file.
    QVERIFY(!QFile::exists(m_path + u"-shm"_s));
}

void TestCaseFile::folderThatCannotBeWrittenIsNamed_data()
{
    QTest::addColumn<QString>("place"); // below the read-only folder of another user
    QTest::addColumn<QString>("named"); // what the message names, below that folder
    QTest::addColumn<QString>("message");
    QTest::newRow("file in the folder")
        << u"faelle.sqlite"_s << QString()
        << u"Der Ordner '%1' lässt sich nicht vor anderen Benutzern schützen"_s;
    QTest::newRow("folder below it")
        << u"trevalo/faelle.sqlite"_s << u"/trevalo"_s
        << u"Der Ordner '%1' für die Pfändungsfälle lässt sich nicht anlegen."_s;
}

// A read-only folder of another user: the open is refused with the folder named, and nothing
// is left behind. Run as another user where the test runs as root, who may write anywhere.
void TestCaseFile::folderThatCannotBeWrittenIsNamed()
{
    QFETCH(QString, place);
    QFETCH(QString, named);
    QFETCH(QString, message);
    const QString readOnly = m_folder->filePath(u"schreibgeschuetzt"_s);
    QVERIFY(QDir().mkpath(readOnly));
    QVERIFY(::chmod(QFile::encodeName(m_folder->path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(readOnly).constData(), 0555) == 0);
    const QString path = readOnly + u"/"_s + place;
    const QString expected = message.arg(readOnly + named);
    int refused[2];
    QVERIFY(::pipe(refused) == 0);
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(2);
        auto opened = CaseStore::open(path, fixedSource());
        const QByteArray said = std::holds_alternative<StoreError>(opened)
                                    ? std::get<StoreError>(opened).message.toUtf8()
                                    : QByteArray("opened");
        ::_exit(::write(refused[1], said.constData(), size_t(said.size())) == said.size() ? 0 : 3);
    }
    QVERIFY(child > 0);
    ::close(refused[1]);
    int status = 0;
    QVERIFY(::waitpid(child, &status, 0) == child && WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QByteArray said(4096, '\0');
    const ssize_t length = ::read(refused[0], said.data(), size_t(said.size()));
    ::close(refused[0]);
    said.truncate(length < 0 ? 0 : qsizetype(length));
    QVERIFY2(QString::fromUtf8(said).startsWith(expected), said.constData());
    QCOMPARE(QDir(readOnly).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// A disk that fills up (a file size limit, as a full disk refuses a write): the case that no
// longer fits is refused with the cause named, and the file keeps every case stored before it.
void TestCaseFile::fullDiskKeepsWhatWasBooked()
{
    {
        auto store = openedStore(m_path);
        QVERIFY(store);
    }
    int told[2];
    QVERIFY(::pipe(told) == 0);
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{256 * 1024, 256 * 1024};
        auto store = ::setrlimit(RLIMIT_FSIZE, &fileSize) == 0 ? openedStore(m_path) : nullptr;
        if (!store)
            ::_exit(2);
        QByteArray said;
        for (int number = 0; number < 100000; ++number) {
            Case theCase = sampleCase();
            theCase.staffNumber = std::to_string(number);
            auto added = store->importCaseText(QByteArray::fromStdString(writeCaseText(theCase)),
                                               u"fall.txt"_s);
            if (const auto *error = std::get_if<StoreError>(&added)) {
                said = QByteArray::number(number) + ' ' + error->message.toUtf8();
                break;
            }
        }
        ::_exit(::write(told[1], said.constData(), size_t(said.size())) == said.size() ? 0 : 3);
    }
    QVERIFY(child > 0);
    ::close(told[1]);
    int status = 0;
    QVERIFY(::waitpid(child, &status, 0) == child && WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QByteArray said(4096, '\0');
    const ssize_t length = ::read(told[0], said.data(), size_t(said.size()));
    ::close(told[0]);
    said.truncate(length < 0 ? 0 : qsizetype(length));
    const qsizetype blank = said.indexOf(' ');
    QVERIFY2(blank > 0, said.constData());
    const int stored = said.left(blank).toInt();
    const QString message = QString::fromUtf8(said.mid(blank + 1));
    // Where the limit falls, the write of the log or its commit fails.
    QVERIFY2((message.startsWith(u"Das Einlesen des Falls ist nicht gelungen: "_s) ||
              message.startsWith(u"Die Falldatei '%1' meldet einen Fehler: "_s.arg(m_path))) &&
                 (message.contains(u"ist der Datenträger voll?"_s) ||
                  message.contains(u"Der Datenträger ist voll"_s)),
             qPrintable(message));
    QVERIFY(stored > 0);

    auto store = openedStore(m_path);
    QVERIFY(store);
    QCOMPARE(integrityOf(*store), u"ok"_s);
    const auto cases = STORE_VALUE(store->listCases());
    QCOMPARE(int(cases.size()), stored);
    for (const CaseSummary &summary : cases)
        QCOMPARE(summary.bookedMonths, 3);
}

void TestCaseFile::secondProgramWaitsThenRefuses_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("first program ends") << false;
    QTest::newRow("first program killed") << true;
}

// A second program on the same file waits, then says plainly that the cases are open elsewhere
// and writes nothing; once the first has ended (or been killed) the file opens whole, with what
// the first booked.
void TestCaseFile::secondProgramWaitsThenRefuses()
{
    QFETCH(bool, killed);
    {
        auto store = openedStore(m_path);
        QVERIFY(store);
        STORE_VALUE(store->addCase(sampleCase()));
    }
    int opened[2];
    int go[2];
    QVERIFY(::pipe(opened) == 0 && ::pipe(go) == 0);
    const pid_t first = ::fork();
    if (first == 0) {
        auto store = openedStore(m_path);
        char byte = store ? '1' : '0';
        if (::write(opened[1], &byte, 1) != 1 || !store || ::read(go[0], &byte, 1) != 1)
            ::_exit(2);
        const qint64 caseId = *std::get<std::optional<qint64>>(store->findCase(u"4711"_s));
        ::_exit(store->bookMonth(caseId, month(2026, 7)) ? 1 : 0);
    }
    QVERIFY(first > 0);
    char byte = 0;
    QVERIFY(::read(opened[0], &byte, 1) == 1 && byte == '1');
    const QByteArray before = readBytes(m_path);

    auto second = CaseStore::open(m_path, fixedSource());
    QVERIFY(std::holds_alternative<StoreError>(second));
    QCOMPARE(std::get<StoreError>(second).message, openElsewhereMessage(m_path));
    QCOMPARE(readBytes(m_path), before);

    int status = 0;
    if (killed)
        QVERIFY(::kill(first, SIGKILL) == 0);
    else
        QVERIFY(::write(go[1], "g", 1) == 1);
    QVERIFY(::waitpid(first, &status, 0) == first);
    for (int end : {opened[0], opened[1], go[0], go[1]})
        ::close(end);
    QVERIFY(killed ? WIFSIGNALED(status) : WIFEXITED(status) && WEXITSTATUS(status) == 0);

    auto store = openedStore(m_path);
    QVERIFY(store);
    QCOMPARE(integrityOf(*store), u"ok"_s);
    const StoredCase stored =
        STORE_VALUE(store->loadCase(*STORE_VALUE(store->findCase(u"4711"_s))));
    QCOMPARE(stored.months[0].booked(), !killed);
}

void TestCaseFile::killedBookingLeavesMonthWholeOrNot_data()
{
    using Action = std::function<std::optional<StoreError>(CaseStore &)>;
    QTest::addColumn<bool>("withoutMonths"); // the cases of the file have no months yet
    QTest::addColumn<Action>("booking");
    auto caseOf = [](CaseStore &store, const char *staffNumber) {
        return *std::get<std::optional<qint64>>(store.findCase(QString::fromLatin1(staffNumber)));
    };
    QTest::newRow("Buchen of a month") << false << Action([=](CaseStore &store) {
        return store.bookMonth(caseOf(store, "4711"), month(2026, 7));
    });
    QTest::newRow("a payroll run's --buchen") << true << Action([=](CaseStore &store) {
        const CaseMonth july = sampleCase().months[0];
        return store.bookAll({{caseOf(store, "4711"), july}, {caseOf(store, "0815"), july}});
    });
}

// A booking killed at each of its file calls in turn (opening the file included): after each
// kill the file opens, its integrity check passes, and the file holds the state before the
// booking or the state after it, every row of it (months, bookings, their lines, the records
// of the change); booking again from the state before gives the state after.
void TestCaseFile::killedBookingLeavesMonthWholeOrNot()
{
    using Action = std::function<std::optional<StoreError>(CaseStore &)>;
    QFETCH(bool, withoutMonths);
    QFETCH(Action, booking);
    auto stateOf = [](CaseStore &store) {
        QStringList counts;
        for (const char *table : {"months", "bookings", "bookinglines", "changes"})
            counts << QString::number(
                countOf(store, u"SELECT COUNT(*) FROM %1"_s.arg(QLatin1String(table))));
        return counts.join(u' ');
    };
    const QString templatePath = m_folder->filePath(u"vorlage.sqlite"_s);
    QString before, after;
    {
        auto store = openedStore(templatePath);
        QVERIFY(store);
        for (const char *staffNumber : {"4711", "0815"}) {
            Case theCase = sampleCase();
            theCase.staffNumber = staffNumber;
            if (withoutMonths)
                theCase.months.clear();
            STORE_VALUE(store->addCase(theCase));
        }
        before = stateOf(*store);
    }
    {
        const QString reference = m_folder->filePath(u"ungestoert.sqlite"_s);
        QVERIFY(QFile::copy(templatePath, reference));
        auto store = openedStore(reference);
        QVERIFY(store);
        STORE_OK(booking(*store));
        after = stateOf(*store);
        QVERIFY(after != before);
    }
    const QString folder = QFileInfo(m_path).absolutePath();
    int kills = 0;
    int bookedAfterKill = 0;
    for (int at = 0;; ++at) {
        QVERIFY2(at < 5000, "the booking never ended");
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(templatePath, m_path));
        const Ending ending = killedAtFileCall(at, [&] {
            auto store = openedStore(m_path);
            return store && !booking(*store);
        });
        QVERIFY2(ending != Ending::Failed, qPrintable(u"file call %1"_s.arg(at)));
        auto store = openedStore(m_path);
        QVERIFY2(store, qPrintable(u"killed at file call %1"_s.arg(at)));
        QCOMPARE(integrityOf(*store), u"ok"_s);
        const QString state = stateOf(*store);
        QVERIFY2(state == before || state == after,
                 qPrintable(u"killed at file call %1: %2 (before %3, after %4)"_s.arg(at).arg(
                     state, before, after)));
        if (ending == Ending::Finished) {
            QCOMPARE(state, after);
            break;
        }
        ++kills;
        bookedAfterKill += state == after ? 1 : 0;
        if (state == before)
            STORE_OK(booking(*store));
        QCOMPARE(stateOf(*store), after);
    }
    qInfo("%d kills, %d of them after the commit", kills, bookedAfterKill);
    // Fewer would mean the kills no longer reach into the booking's writes.
    QVERIFY(kills >= 30);
    QVERIFY(bookedAfterKill > 0);
}
#endif

QTEST_GUILESS_MAIN(TestCaseFile)
#include "tst_casefile.moc"
