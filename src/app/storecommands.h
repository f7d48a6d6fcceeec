// The command line's verbs on the case file: --fall-importieren DATEI puts a case text in (its
// months booked as they stand), --fall-exportieren PERSONALNUMMER writes one to standard output,
// --faelle-abrechnen JJJJ-MM --netto DATEI.csv [--buchen] [--ueberweisungen DATEI.csv] computes
// the month of every case, prints a summary, writes the transfer list and, with --buchen, books
// them all in one transaction.
#pragma once

#include "commandoptions.h"

namespace trevalo {

struct StoreCommands {
    OptionRow importCase, exportCase, payrollRun, netIncomes, book, transfers;
};
StoreCommands storeCommands();

CommandLineAnswer answerImportCase(const CommandLine &line, CalendarDate, const Separators &);
CommandLineAnswer answerExportCase(const CommandLine &line, CalendarDate, const Separators &);
CommandLineAnswer answerPayrollRun(const CommandLine &line, CalendarDate,
                                   const Separators &separators);

} // namespace trevalo
