#include "ui/mainwindow/tablevalidity.h"

#include "calc/tables.h"

#include <QLabel>

namespace trevalo {

using namespace Qt::Literals::StringLiterals;

namespace {

CalendarDate calendarDate(QDate day)
{
    return {day.year(), day.month(), day.day()};
}

// As the validity texts write their days: "1.7.2026".
QString dayText(QDate day)
{
    return day.toString(u"d.M.yyyy"_s);
}

} // namespace

QStringList tablePeriodCaptions()
{
    QStringList captions;
    for (int table = 0; table < tablePeriodCount(); ++table)
        captions << QString::fromStdString(findTablePeriod(table)->itemCaption);
    return captions;
}

int tableInForceOn(QDate day)
{
    return tableInForceOn(calendarDate(day));
}

QString tableNotInForceNote(int table, QDate today)
{
    if (tableCoversDay(table, calendarDate(today)))
        return {};
    const CalendarDate newestEnd = newestTablePeriod().days.last;
    // No choice of table helps then: only the next period, added or with a new version.
    if (calendarDate(today) > newestEnd)
        return u"Die neueste Tabelle dieses Programms gilt bis %1; für die Zeit danach tragen Sie "
               u"die neue Tabelle aus ihrer Bekanntmachung mit „%2“ im Kontextmenü ein, oder eine "
               u"neue Version bringt sie."_s.arg(
                   dayText(QDate(newestEnd.year, newestEnd.month, newestEnd.day)),
                   QString::fromUtf8(NewTableCommand));
    return u"Diese Tabelle gilt nicht für heute, den %1."_s.arg(dayText(today));
}

QString newAmountsComingNote(int table, QDate today)
{
    const TablePeriod &newest = newestTablePeriod();
    const CalendarDate end = newest.days.last;
    if (table != tablePeriodCount() - 1 || !tableCoversDay(table, calendarDate(today)) ||
        calendarDate(today) < CalendarDate{end.year, 6, 1})
        return {};
    // § 850c Abs. 4 S. 1 ZPO: the amounts change "jeweils zum 1. Juli eines Jahres"; a garnishment
    // follows them for pay falling due after the change (§ 20 Abs. 1 S. 1, Abs. 3 EGZPO).
    const QDate next = QDate(end.year, end.month, end.day).addDays(1);
    return u"Ab dem %1 gelten neue Beträge (§ 850c Abs. 4 ZPO) für den Lohn, der danach fällig "
           u"wird: Tragen Sie die neue Tabelle aus ihrer Bekanntmachung mit „%2“ im Kontextmenü "
           u"ein."_s.arg(dayText(next), QString::fromUtf8(NewTableCommand));
}

void markTableNotInForce(QLabel *label, const QString &note)
{
    QFont font = label->font(); // keeps the size double size gave it
    font.setStrikeOut(!note.isEmpty());
    label->setFont(font);
    label->setToolTip(note);
}

} // namespace trevalo
