// Everything the store says to SQLite alone, in one place: the connection's settings, the type of
// a generated key, the error that means another program holds the file, and the wiping of freed
// pages after an erasure. All other SQL of the store is standard and runs on PostgreSQL too.
#pragma once

#include "storeerror.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <optional>

namespace trevalo {

// How long a second program waits for the file before it gives up.
inline constexpr int LockWaitMilliseconds = 2000;

// Options to set before the connection opens (the busy timeout).
QString connectOptions(const QSqlDatabase &db);

// Right after opening: write-ahead log, full sync, foreign keys, deleted content zeroed, and the
// file held exclusively for the connection's life, so that a second program waits and then
// refuses instead of writing beside this one. path names the file in the messages.
std::optional<StoreError> setUpConnection(QSqlDatabase &db, const QString &path);

// The column type of a key the database assigns on INSERT (read back with RETURNING).
QString generatedKeyType(const QSqlDatabase &db);

// Whether error says that another connection holds the file.
bool isLockedElsewhere(const QSqlError &error);

// The cause of a failed statement as a message gives it: in German where SQLite's code says what
// it was (the disk full, the file read-only, damaged or no database), with the driver's own text.
QString describeSqlError(const QSqlError &error);

// The message for that, naming the file.
QString openElsewhereMessage(const QString &path);

// After an erasure: the write-ahead log folded in and truncated, the freed pages given back, so
// that nothing of the erased rows stays in the bytes of the file or its log.
std::optional<StoreError> wipeFreedContent(QSqlDatabase &db);

} // namespace trevalo
