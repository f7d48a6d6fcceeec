// Whether the chosen table period applies today, and how the validity label says so.
#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QLabel;

namespace trevalo {

// Today's date in the local calendar; tests put a day of their own in its place.
using TodaySource = std::function<QDate()>;

// The table period in force on day.
int tableInForceOn(QDate day);

// Why table (an index of TablePeriods) does not apply today, in words; empty while it does.
QString tableNotInForceNote(int table, QDate today);

// The validity label struck through, with the note as its hint, while there is a note; plain
// and without a hint of its own otherwise.
void markTableNotInForce(QLabel *label, const QString &note);

} // namespace trevalo
