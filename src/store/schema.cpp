/*
 * Builds the tables of the case file from numbered lists of SQL statements and keeps in the one
 * row of schemaversion how far the file has come. migrate reads that number first, turns away a
 * file whose number can't be read or lies beyond the end of the list, then runs the entries above
 * it in list order. Tables and number are committed together, so after a failure the number still
 * matches the tables that are there. The connection has to be open and outside a transaction,
 * because migrate begins and ends its own.
 */
#include "schema.h"

#include "sqlitesetup.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace trevalo {

// Amounts are BIGINT cents, days ISO text (JJJJ-MM-TT), moments of change ISO text in UTC, truth
// values SMALLINT 0 or 1; "%KEY%" stands for the backend's generated key. Rows of a case go with
// it (ON DELETE CASCADE): an erasure is one DELETE of the case.
const std::vector<Migration> &migrations()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Versions have to ascend: migrate runs the entries as they stand and
    // currentSchemaVersion takes the last. A file that has reached a version skips its entry from
    // then on, so an edit to an entry never reaches that file, while an entry appended with the
    // next number does. Within an entry, a table comes before those that refer to it. The row with
    // version 0 is needed because migrate only updates the number and never inserts it.
    static const std::vector<Migration> list{
        {1,
         {
             QStringLiteral("CREATE TABLE schemaversion (version INTEGER NOT NULL)"),
             QStringLiteral("INSERT INTO schemaversion (version) VALUES (0)"),
             QStringLiteral("CREATE TABLE cases (id %KEY%, debtor TEXT NOT NULL, "
                            "staffnumber TEXT NOT NULL UNIQUE, persons INTEGER NOT NULL, "
                            "payperiod INTEGER NOT NULL, notes TEXT NOT NULL, "
                            "createdat TEXT NOT NULL, createdby TEXT NOT NULL, "
                            "changedat TEXT NOT NULL, changedby TEXT NOT NULL)"),
             QStringLiteral(
                 "CREATE TABLE claims (id %KEY%, "
                 "caseid BIGINT NOT NULL REFERENCES cases (id) ON DELETE CASCADE, "
                 "position INTEGER NOT NULL, number INTEGER NOT NULL, kind INTEGER NOT NULL, "
                 "creditor TEXT NOT NULL, filereference TEXT NOT NULL, "
                 "servedday TEXT, servedminute INTEGER, "
                 "preliminaryday TEXT, preliminaryminute INTEGER, "
                 "agreed TEXT, knownsince TEXT, "
                 "costs BIGINT NOT NULL, interest BIGINT NOT NULL, interestuntil TEXT, "
                 "principal BIGINT NOT NULL, consumerloan SMALLINT NOT NULL, secures BIGINT, "
                 "maintenancerank INTEGER NOT NULL, currentmaintenance BIGINT NOT NULL, "
                 "privilegedarrears BIGINT NOT NULL, ordinaryarrears BIGINT NOT NULL, "
                 "exemptamount BIGINT NOT NULL, excessnumerator INTEGER NOT NULL, "
                 "excessdenominator INTEGER NOT NULL, monthlylimit BIGINT, "
                 "personsform INTEGER, personscount INTEGER, personspercent INTEGER, "
                 "personsamount BIGINT, addedincomefromthispay SMALLINT, "
                 "extraexempt BIGINT NOT NULL, "
                 "changedat TEXT NOT NULL, changedby TEXT NOT NULL)"),
             QStringLiteral(
                 "CREATE TABLE months (id %KEY%, "
                 "caseid BIGINT NOT NULL REFERENCES cases (id) ON DELETE CASCADE, "
                 "periodfirst TEXT NOT NULL, periodlength INTEGER NOT NULL, "
                 "netincome BIGINT NOT NULL, christmasbonus BIGINT NOT NULL, "
                 "overtime BIGINT NOT NULL, holidaypay BIGINT NOT NULL, "
                 "otherexempt BIGINT NOT NULL, inkind BIGINT NOT NULL, "
                 "payslip SMALLINT NOT NULL, slipgross BIGINT, slipovertime BIGINT, "
                 "slipholidayandloyalty BIGINT, slipallowances BIGINT, slipchristmasbonus BIGINT, "
                 "slipfullyexempt BIGINT, slipdeductions BIGINT, slipprivateinsurance BIGINT, "
                 "slipbenefitsinkind BIGINT, "
                 "due TEXT NOT NULL, paid TEXT NOT NULL, persons INTEGER, "
                 "otherincome BIGINT NOT NULL, "
                 "changedat TEXT NOT NULL, changedby TEXT NOT NULL, "
                 "UNIQUE (caseid, periodfirst, periodlength))"),
             QStringLiteral("CREATE TABLE backpays (id %KEY%, "
                            "monthid BIGINT NOT NULL REFERENCES months (id) ON DELETE CASCADE, "
                            "position INTEGER NOT NULL, periodfirst TEXT NOT NULL, "
                            "periodlength INTEGER NOT NULL, amount BIGINT NOT NULL)"),
             // A booking is what a month's split gave when it was booked; a reversal is a booking
             // row of its own that names the one it reverses and why. Neither is ever updated.
             QStringLiteral("CREATE TABLE bookings (id %KEY%, "
                            "caseid BIGINT NOT NULL REFERENCES cases (id) ON DELETE CASCADE, "
                            "monthid BIGINT NOT NULL REFERENCES months (id) ON DELETE CASCADE, "
                            "reverses BIGINT REFERENCES bookings (id) ON DELETE CASCADE, "
                            "reason TEXT NOT NULL, "
                            "tableindex INTEGER NOT NULL, persons INTEGER NOT NULL, "
                            "netincome BIGINT NOT NULL, paidout BIGINT NOT NULL, "
                            "debtorkeeps BIGINT NOT NULL, debtorreceives BIGINT NOT NULL, "
                            "bookedat TEXT NOT NULL, bookedby TEXT NOT NULL)"),
             // A claim's line of a booking: origin 0 is its share of the month's pay, 1 an amount
             // kept back under a Vorpfändung and paid on, 2 back pay, both from the period
             // fromperiod.
             QStringLiteral("CREATE TABLE bookinglines (id %KEY%, "
                            "bookingid BIGINT NOT NULL REFERENCES bookings (id) ON DELETE CASCADE, "
                            "claimid BIGINT NOT NULL REFERENCES claims (id) ON DELETE CASCADE, "
                            "origin INTEGER NOT NULL, fromperiod TEXT, fromlength INTEGER, "
                            "status INTEGER NOT NULL, rankplace INTEGER NOT NULL, "
                            "fromtable BIGINT NOT NULL, fromprivileged BIGINT NOT NULL, "
                            "keptback BIGINT NOT NULL, "
                            "bookedcosts BIGINT NOT NULL, bookedinterest BIGINT NOT NULL, "
                            "bookedprincipal BIGINT NOT NULL, bookedcurrent BIGINT NOT NULL, "
                            "bookedordinaryarrears BIGINT NOT NULL, balance BIGINT NOT NULL)"),
             // Who changed what and when, kept with the case and erased with it.
             QStringLiteral(
                 "CREATE TABLE changes (id %KEY%, "
                 "caseid BIGINT NOT NULL REFERENCES cases (id) ON DELETE CASCADE, "
                 "changedat TEXT NOT NULL, changedby TEXT NOT NULL, what TEXT NOT NULL)"),
             QStringLiteral("CREATE INDEX claimsofcase ON claims (caseid)"),
             QStringLiteral("CREATE INDEX monthsofcase ON months (caseid)"),
             QStringLiteral("CREATE INDEX backpaysofmonth ON backpays (monthid)"),
             QStringLiteral("CREATE INDEX bookingsofcase ON bookings (caseid)"),
             QStringLiteral("CREATE INDEX bookingsofmonth ON bookings (monthid)"),
             QStringLiteral("CREATE INDEX reversalsofbooking ON bookings (reverses)"),
             QStringLiteral("CREATE INDEX linesofbooking ON bookinglines (bookingid)"),
             QStringLiteral("CREATE INDEX linesofclaim ON bookinglines (claimid)"),
             QStringLiteral("CREATE INDEX changesofcase ON changes (caseid)"),
         }},
    };
    return list;
}

int currentSchemaVersion()
{
    // The list must not be empty, as back() has no defined result then.
    return migrations().back().version;
}

// Zero is a valid answer and nullopt means failure. Only a failure writes to error, without
// testing the pointer, so it must not be null.
std::optional<int> schemaVersion(QSqlDatabase &db, QString *error)
{
    // A new file has no such table, and the SELECT below would fail on it as if the file were
    // unreadable.
    if (!db.tables().contains(QStringLiteral("schemaversion"), Qt::CaseInsensitive))
        return 0;
    QSqlQuery query(db);
    // A table without a row counts as a failure too, because next() then finds nothing to read.
    if (!query.exec(QStringLiteral("SELECT version FROM schemaversion")) || !query.next()) {
        *error = describeSqlError(query.lastError());
        return std::nullopt;
    }
    return query.value(0).toInt();
}

// Returns nothing on success, also when there was nothing to do. Each migration is committed by
// itself, so a failure keeps the earlier ones: with a file at 1 and entries up to 3, a failure in
// 3 leaves the file at 2, and the next call starts with 3. An upTo below the file's version
// changes nothing, since there is no way back down.
std::optional<StoreError> migrate(QSqlDatabase &db, const QString &path, int upTo)
{
    QString reason;
    // Tested below for being set, not for its value: a new file gives 0, which has to pass.
    const std::optional<int> found = schemaVersion(db, &reason);
    if (!found)
        return StoreError{
            QStringLiteral("Die Falldatei '%1' lässt sich nicht lesen: %2.").arg(path, reason)};
    if (*found > currentSchemaVersion())
        return StoreError{
            // Measured against the end of the list, not against upTo, and before any transaction
            // begins, so the refused file stays as it was.
            QStringLiteral("Die Falldatei '%1' stammt von einer neueren Trevalo-Version (Stand %2; "
                           "diese Version kennt bis Stand %3). Öffnen Sie sie mit der neueren "
                           "Version; diese hier ändert sie nicht.")
                .arg(path)
                .arg(*found)
                .arg(currentSchemaVersion())};
    for (const Migration &migration : migrations()) {
        // For a file at 0 and upTo 1, version 1 runs; for a file already at 1 it is skipped.
        if (migration.version <= *found || migration.version > upTo)
            continue;
        // The error is fetched by the caller before the rollback runs, so the rollback can't
        // replace the cause that the message gives. If the transaction never began, there is
        // nothing to undo and the rollback's result doesn't matter.
        auto fail = [&](const QSqlError &error) {
            db.rollback();
            return StoreError{
                QStringLiteral("Die Falldatei '%1' lässt sich nicht auf Stand %2 bringen: %3.")
                    .arg(path)
                    .arg(migration.version)
                    .arg(describeSqlError(error))};
        };
        // SQLite and PostgreSQL both undo CREATE TABLE on a rollback, so a migration that breaks
        // off halfway leaves none of its tables behind.
        if (!db.transaction())
            return fail(db.lastError());
        QSqlQuery query(db);
        // Taken as a copy, because replace works in place and the shared list is const.
        for (QString statement : migration.statements) {
            // The key's type is part of the SQL text and can't be bound as a value, so it goes in
            // before the statement runs. Statements without the placeholder stay unchanged.
            statement.replace(QStringLiteral("%KEY%"), generatedKeyType(db));
            if (!query.exec(statement))
                return fail(query.lastError());
        }
        // Comes after the statements because the first migration creates this table itself. No
        // WHERE is needed for a single row.
        if (!query.prepare(QStringLiteral("UPDATE schemaversion SET version = ?")))
            return fail(query.lastError());
        query.addBindValue(migration.version);
        if (!query.exec())
            return fail(query.lastError());
        // Until this succeeds the file still has its old version. A failed commit is rolled back
        // as well, so that the connection isn't left inside a transaction.
        if (!db.commit())
            return fail(db.lastError());
    }
    return std::nullopt;
}

} // namespace trevalo
