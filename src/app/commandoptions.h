// The command line's options declared once, as rows of a table: each option with its value name
// and help text, the report it asks for if it is one, and the reports that take it. The parser
// reads the arguments against the table and refuses what the table does not allow.
#pragma once

#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>
#include <variant>
#include <vector>

namespace trevalo {

// The names of the options, for the reports that read them; those of the payslip's and the
// household's figures come from their fields.
namespace OptionNames {
inline constexpr QLatin1String Help("help");
inline constexpr QLatin1String Version("version");
inline constexpr QLatin1String Calculation("rechenweg");
inline constexpr QLatin1String Annex("pfaendungstabelle");
inline constexpr QLatin1String NetIncome("nettoeinkommen");
inline constexpr QLatin1String PKonto("pkonto");
inline constexpr QLatin1String Persons("personen");
inline constexpr QLatin1String Period("zeitraum");
inline constexpr QLatin1String Table("tabelle");
inline constexpr QLatin1String Csv("csv");
inline constexpr QLatin1String CaseFile("fall");
inline constexpr QLatin1String PrintTableFile("tabelle-ausgeben");
inline constexpr QLatin1String AddTableFile("tabelle-hinzufuegen");
inline constexpr QLatin1String BonusDay("weihnachtsgeld-am");
inline constexpr QLatin1String MonthlyIncome("monatseinkommen");
inline constexpr QLatin1String ImportCase("fall-importieren");
inline constexpr QLatin1String ExportCase("fall-exportieren");
inline constexpr QLatin1String PayrollRun("faelle-abrechnen");
inline constexpr QLatin1String NetIncomes("netto");
inline constexpr QLatin1String Book("buchen");
inline constexpr QLatin1String Transfers("ueberweisungen");
inline constexpr QLatin1String Cases("faelle");
} // namespace OptionNames

// What the program prints instead of opening its window, one at a time.
enum class Report {
    Calculation,
    Annex,
    NetIncome,
    PKonto,
    PrintTableFile,
    AddTableFile,
    ImportCase,
    ExportCase,
    PayrollRun,
};

struct OptionRow {
    QCommandLineOption option;
    std::optional<Report> asks;  // the report this option asks for
    std::vector<Report> takenBy; // the reports it belongs to; none: it stands on its own
};

// The rows in the order of the help text.
std::vector<OptionRow> optionTable();

// The arguments read against the option table.
class CommandLine
{
public:
    CommandLine();

    // Reads the arguments (the program's path first, Qt's options taken out). The message for
    // an unknown option, a positional argument or an option given twice; empty if none.
    QString parse(const QStringList &arguments);

    // The report asked for, once the others are refused: two reports at once, or an option
    // given without a report that takes it, give the message. None: the window is to open.
    std::variant<std::optional<Report>, QString> report() const;

    const QCommandLineParser &parser() const { return m_parser; }
    const QCommandLineOption &option(const QString &name) const;
    bool isSet(const QString &name) const { return m_parser.isSet(name); }
    QString value(const QString &name) const { return m_parser.value(name); }

    // The message with the program's name and the usage, for standard error.
    CommandLineAnswer usageError(const QString &message) const;
    // The message alone: a bad value, a case the law does not allow.
    static CommandLineAnswer refused(const QString &message);
    // An option as a message names it: '--personen'.
    static QString quoted(const QString &name);

private:
    QString givenTwice() const;
    std::variant<const OptionRow *, QString> askedFor() const;
    QString givenAlone(const OptionRow *chosen) const;
    const OptionRow &askingFor(Report report) const;

    std::vector<OptionRow> m_rows;
    QCommandLineParser m_parser;
};

} // namespace trevalo
