// A case's data as the columns of its rows: each struct of the case model to the values of its
// table's columns, in the order of the column list, and back. Days are ISO text, amounts cents.
#pragma once

#include "case/casemodel.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace trevalo {

QString isoDay(CalendarDate day);
// The day of an ISO text; nothing where the text is none.
std::optional<CalendarDate> dayFromIso(const QString &text);

// A text for a NOT NULL column: the empty text, never NULL (the drivers bind a null QString so).
QVariant textOf(const QString &text);
QVariant textOf(const std::string &text);

// The columns of a claim's data in the table claims, without keys and stamps.
const QStringList &claimColumns();
QVariantList claimValues(const Claim &claim);
// The claim in the columns of query from first on, in claimColumns' order.
Claim claimFromQuery(const QSqlQuery &query, int first);

// The same for a month in the table months (its back pay has a table of its own).
const QStringList &monthColumns();
QVariantList monthValues(const CaseMonth &month);
CaseMonth monthFromQuery(const QSqlQuery &query, int first);

// "a, b, c" and "?, ?, ?" of columns, and "a = ?, b = ?" for an UPDATE.
QString columnList(const QStringList &columns);
QString placeholders(qsizetype count);
QString assignments(const QStringList &columns);

} // namespace trevalo
