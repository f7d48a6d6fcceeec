/*
 * Opens the SQLite file that holds the cases and runs statements on it. Opening checks the driver,
 * prepares folder and file, registers a connection, opens it, sets it up and migrates the schema,
 * and the first step that fails ends it with a StoreError. After that inTransaction brackets the
 * work of a user action: run and insert throw a StoreFailure inside it, which it turns into a
 * rollback and a StoreError. Each object owns one named connection and removes it when destroyed.
 */
#include "casedatabase.h"

#include "schema.h"
#include "sqlitesetup.h"
#include "storesystem.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

namespace trevalo {

namespace {

// The execute bit is what lets the owner enter the folder; the file does without it.
constexpr auto OwnerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto OwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;

// Qt keeps connections in one table by name, and adding a name again replaces the earlier
// connection. The counter gives each database object its own, "trevalo-cases-0", then
// "trevalo-cases-1". Relaxed order is enough, as the numbers need only differ.
QString newConnectionName()
{
    static QAtomicInteger<int> count;
    return QStringLiteral("trevalo-cases-%1").arg(count.fetchAndAddRelaxed(1));
}

// The folder and the file exist and nobody but the user may read them. The file is made here,
// empty, as SQLite would make it readable by all (0644); its log takes the file's mode.
std::optional<StoreError> prepareFile(const QString &path)
{
    if (path.isEmpty())
        return StoreError{QStringLiteral(
            "Für die Pfändungsfälle ist kein Datenordner bekannt: weder XDG_DATA_HOME noch HOME "
            "nennt einen.")};
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        return StoreError{
            QStringLiteral("Der Ordner '%1' für die Pfändungsfälle lässt sich nicht anlegen.")
                .arg(folder)};
    // Applies to an existing folder too, so wider rights are taken back at each opening.
    if (!QFile::setPermissions(folder, OwnerOnlyFolder))
        return StoreError{
            QStringLiteral("Der Ordner '%1' lässt sich nicht vor anderen Benutzern schützen: er "
                           "gehört einem anderen Benutzer oder ist schreibgeschützt.")
                .arg(folder)};
    QFile file(path);
    // NewOnly refuses a file that appeared since the exists() check instead of emptying it, and
    // the permissions are given with the creation, not after it.
    if (!file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnlyFile))
        return StoreError{QStringLiteral("Die Falldatei '%1' lässt sich nicht anlegen: %2.")
                              .arg(path, file.errorString())};
    file.close();
    // A file from an earlier run was not created above, so its rights are set here.
    if (!QFile::setPermissions(path, OwnerOnlyFile))
        return StoreError{
            QStringLiteral("Die Falldatei '%1' lässt sich nicht vor anderen Benutzern schützen.")
                .arg(path)};
    return std::nullopt;
}

} // namespace

QString CaseDatabase::defaultPath()
{
    // An empty path is passed on as it is; prepareFile answers it with a message of its own.
    const QString folder = programDataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/faelle.sqlite");
}

// An empty user or clock is replaced once, here, so now() and user() need no check for a missing
// source.
CaseDatabase::CaseDatabase(const QString &path, const QSqlDatabase &db, ChangeSource source)
    : m_path(path), m_db(db), m_user(source.user.isEmpty() ? systemUserName() : source.user),
      m_clock(source.clock ? std::move(source.clock)
                           : [] { return QDateTime::currentDateTimeUtc(); })
{}

// The name is read first because the default handle that replaces m_db has none. Qt expects no
// handle of a connection in use when it is removed, hence the replacement before removeDatabase.
// Queries obtained from run must be gone by then as well.
CaseDatabase::~CaseDatabase()
{
    const QString name = m_db.connectionName();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

StoreResult<std::unique_ptr<CaseDatabase>> CaseDatabase::open(const QString &path,
                                                              ChangeSource source)
{
    return openFile(path, std::move(source), currentSchemaVersion());
}

StoreResult<std::unique_ptr<CaseDatabase>> CaseDatabase::openAtVersion(const QString &path,
                                                                       int upTo)
{
    return openFile(path, {}, upTo);
}

StoreResult<std::unique_ptr<CaseDatabase>> CaseDatabase::openFile(const QString &path,
                                                                  ChangeSource source, int upTo)
{
    // Asked before prepareFile, so that a missing driver leaves no empty file behind.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return StoreError{QStringLiteral(
            "Qt kann keine SQLite-Dateien öffnen: der Treiber QSQLITE fehlt (unter Debian im "
            "Paket libqt6sql6-sqlite).")};
    if (auto error = prepareFile(path))
        return *error;
    // Owned from here, so that every way out closes and removes the connection; no other copy
    // of the handle stays, or the removal would find the connection still in use.
    std::unique_ptr<CaseDatabase> opened;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), newConnectionName());
        db.setDatabaseName(path);
        // Connect options take effect only when set before the connection is opened.
        db.setConnectOptions(connectOptions(db));
        // Plain new, since std::make_unique cannot reach the private constructor.
        opened.reset(new CaseDatabase(path, db, std::move(source)));
    }
    if (!opened->m_db.open())
        return StoreError{QStringLiteral("Die Falldatei '%1' lässt sich nicht öffnen: %2.")
                              .arg(path, describeSqlError(opened->m_db.lastError()))};
    if (auto error = setUpConnection(opened->m_db, path))
        return *error;
    if (auto error = migrate(opened->m_db, path, upTo))
        return *error;
    return opened;
}

std::optional<StoreError> CaseDatabase::inTransaction(const QString &action,
                                                      const std::function<void()> &work)
{
    // The statements themselves rather than QSqlDatabase::commit(), whose error lacks the
    // database's code (a full disk would be told as a bare "disk I/O error").
    QSqlQuery control(m_db);
    // SQLite does not nest transactions: a call from within work fails at this BEGIN and returns
    // its error without running the inner work.
    if (!control.exec(QStringLiteral("BEGIN")))
        return StoreError{QStringLiteral("%1 ist nicht gelungen: %2.")
                              .arg(action, describeSqlError(control.lastError()))};
    try {
        work();
        // Thrown inside the try, so that a failed commit takes the same way through the rollback
        // as a failed statement.
        if (!control.exec(QStringLiteral("COMMIT")))
            throw StoreFailure{QStringLiteral("%1 ist nicht gelungen: %2.")
                                   .arg(action, describeSqlError(control.lastError()))};
    } catch (const StoreFailure &failure) {
        // Where the failed commit has already ended the transaction, this finds none.
        control.exec(QStringLiteral("ROLLBACK"));
        return StoreError{failure.message};
    }
    return std::nullopt;
}

// Values go to the "?" marks by position, so their order and number must match the statement. The
// returned query stands before its first row, and the caller steps forwards with next().
QSqlQuery CaseDatabase::run(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw StoreFailure{QStringLiteral("Die Falldatei '%1' meldet einen Fehler: %2.")
                               .arg(m_path, describeSqlError(query.lastError()))};
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw StoreFailure{QStringLiteral("Die Falldatei '%1' meldet einen Fehler: %2.")
                               .arg(m_path, describeSqlError(query.lastError()))};
    return query;
}

// The caller passes the INSERT without a RETURNING clause, for a table with an id column. A
// statement that inserts no row ends in the exception below. The query ends with this function, so
// it leaves no unfinished INSERT to hinder the commit.
qint64 CaseDatabase::insert(const QString &sql, const QVariantList &values)
{
    QSqlQuery query = run(sql + QStringLiteral(" RETURNING id"), values);
    if (!query.next())
        throw StoreFailure{
            QStringLiteral("Die Falldatei '%1' gab keinen Schlüssel zurück.").arg(m_path)};
    return query.value(0).toLongLong();
}

// A clock that gives 14:30 at UTC+2 is recorded as T12:30:00Z. The text has whole seconds and one
// fixed form, so comparing two of them as text compares their times.
QString CaseDatabase::now() const
{
    return m_clock().toUTC().toString(Qt::ISODate);
}

} // namespace trevalo
