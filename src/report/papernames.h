// The file names the save dialogs propose for the papers of a case: what it is, the month and the
// case, "Monatsnachweis 2026-11 Anna Müller 4711.pdf" (by the week "Monatsnachweis Woche 2026-07-06
// …", the week's first day), valid on Windows and Linux alike.
#pragma once

#include "case/casemodel.h"

#include <QString>

namespace trevalo {

// name made a valid file name on both systems: the characters Windows refuses (/ \ : * ? " < > |)
// and control characters become "-", runs of spaces one space, no dot or space at the end, a
// device name of Windows (CON, NUL, COM1, …) as the whole stem gets a "_" before it, and the
// name is cut to 200 characters, keeping its suffix (the part after the last dot).
QString safeFileName(const QString &name);

QString monthRecordFileName(const Case &theCase, const PeriodKey &period);
// Over all cases: "Überweisungen 2026-11.csv"; suffix "csv" or "pdf".
QString transferListFileName(const PeriodKey &period, const QString &suffix);
// "Drittschuldnererklärung 2026-11 Anna Müller 4711 1 M 100-26.pdf": the month of service.
QString declarationFileName(const Case &theCase, const Claim &claim);

} // namespace trevalo
