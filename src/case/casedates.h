// The calendar rules a case needs: which days exist, weekdays and the nationwide holidays, the
// month of § 845 Abs. 2 ZPO, and the order of moments of service.
#pragma once

#include "casemodel.h"

namespace trevalo {

bool isValidDay(CalendarDate day);
int daysInMonth(int year, int month);
// 0 Monday .. 6 Sunday.
int weekday(CalendarDate day);
// The holidays of every German state (Neujahr, Karfreitag, Ostermontag, 1. Mai, Christi
// Himmelfahrt, Pfingstmontag, 3. Oktober, both days of Christmas). A state's own holidays are not
// known to the case: that is one of its stated rules.
bool isNationwideHoliday(CalendarDate day);
CalendarDate nextDay(CalendarDate day);
// The last day of a pay period: the month's last day, the week's seventh, the day itself.
CalendarDate lastDayOf(const PeriodKey &period);

// The last day of the month of § 845 Abs. 2 ZPO in which the garnishment must follow a
// Vorpfändung served on served: § 222 Abs. 1 ZPO with § 187 Abs. 1 and § 188 Abs. 2, 3 BGB (the
// day of the same number in the next month, or that month's last day), moved by § 222 Abs. 2 ZPO
// past a Saturday, Sunday or holiday to the next working day.
CalendarDate preliminaryDeadline(CalendarDate served);

// Days from one day to another, negative where to is before from.
long daysBetween(CalendarDate from, CalendarDate to);

// The last day for the declaration of § 840 Abs. 1 ZPO ("binnen zwei Wochen, von der Zustellung
// des Pfändungsbeschlusses an gerechnet"): § 222 Abs. 1 ZPO with § 187 Abs. 1 BGB (the day of
// service is not counted) and § 188 Abs. 2 BGB (the day of the second week named as the day of
// service), moved by § 222 Abs. 2 ZPO past a Saturday, Sunday or nationwide holiday to the next
// working day. A state's own holidays are not known, as for preliminaryDeadline. ZPO as announced
// 5.12.2005 (BGBl. I S. 3202), BGB as announced 2.1.2002 (BGBl. I S. 42).
CalendarDate declarationDeadline(CalendarDate served);

// Within this many days before the deadline the declaration is near: time to post it so that it
// reaches the creditor in time (it must have reached them, not only been sent). A rule of the
// program, no source gives a number.
inline constexpr int DeclarationNearDays = 3;

struct DeclarationDue {
    CalendarDate deadline{};
    long daysLeft = 0; // from today to the deadline; negative once it has passed
    bool soon = false; // 0 to DeclarationNearDays days left ("near" is a macro of windows.h)
    bool passed = false;
};
DeclarationDue declarationDue(CalendarDate served, CalendarDate today);

// How two moments of service stand: earlier, later, the same (same day and minute, or the same
// day where neither states a minute), or unknown (same day, only one of them with a minute).
enum class MomentOrder { Earlier, Same, Later, Unknown };
MomentOrder compareMoments(const Moment &a, const Moment &b);

} // namespace trevalo
