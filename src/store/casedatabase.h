// The case file: where it lives, opening it (owner-only, locked for this program, brought to the
// current schema) and running each user action as one transaction.
#pragma once

#include "storeerror.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

namespace trevalo {

// Who changes the cases and the clock that dates the change; the system's by default.
struct ChangeSource {
    QString user;                     // empty: the system user
    std::function<QDateTime()> clock; // empty: the system clock
};

// A refusal or a failed statement inside a transaction; it never leaves the store.
struct StoreFailure {
    QString message;
};

class CaseDatabase
{
public:
    // "faelle.sqlite" in the program's data folder (storesystem.h); empty where there is none.
    static QString defaultPath();

    // Opens or makes the file at path: its folder made owner-only (0700), the file 0600, the
    // write-ahead log on, the file held for this program until it closes, the schema brought up
    // to this version's (or up to upTo, for the tests of the migrations).
    static StoreResult<std::unique_ptr<CaseDatabase>> open(const QString &path,
                                                           ChangeSource source = {});
    static StoreResult<std::unique_ptr<CaseDatabase>> openAtVersion(const QString &path, int upTo);
    ~CaseDatabase();
    CaseDatabase(const CaseDatabase &) = delete;
    CaseDatabase &operator=(const CaseDatabase &) = delete;

    const QString &path() const { return m_path; }
    QSqlDatabase &connection() { return m_db; }

    // Runs work in one transaction: all of it is committed, or (when it throws a StoreFailure
    // or the commit fails) none of it. action names the user's action in the message.
    std::optional<StoreError> inTransaction(const QString &action,
                                            const std::function<void()> &work);

    // A statement with its values bound in order; throws a StoreFailure when it fails.
    QSqlQuery run(const QString &sql, const QVariantList &values = {});
    // The key of the row an INSERT ... RETURNING id made.
    qint64 insert(const QString &sql, const QVariantList &values);

    // Now in UTC as ISO text, and the user, as a change records them.
    QString now() const;
    const QString &user() const { return m_user; }

private:
    CaseDatabase(const QString &path, const QSqlDatabase &db, ChangeSource source);
    static StoreResult<std::unique_ptr<CaseDatabase>> openFile(const QString &path,
                                                               ChangeSource source, int upTo);

    QString m_path;
    QSqlDatabase m_db;
    QString m_user;
    std::function<QDateTime()> m_clock;
};

} // namespace trevalo
