// The tables of the case file and how a file of an earlier version becomes one of this version:
// an ordered list of migrations, each run in one transaction with the version it reaches.
#pragma once

#include "storeerror.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace trevalo {

struct Migration {
    int version; // the schema version the file has after it
    QStringList statements;
};

// Every migration in order; the last one's version is this program's.
const std::vector<Migration> &migrations();
int currentSchemaVersion();

// The file's schema version: 0 for a file without tables.
std::optional<int> schemaVersion(QSqlDatabase &db, QString *error);

// Brings the file up to version upTo (this program's by default), one transaction a migration;
// refuses a file of a newer program. path names the file in the messages.
std::optional<StoreError> migrate(QSqlDatabase &db, const QString &path,
                                  int upTo = currentSchemaVersion());

} // namespace trevalo
