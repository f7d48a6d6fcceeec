#include "commandoptions.h"

#include "appinfo.h"
#include "casecommand.h"
#include "commandvalues.h"
#include "report/casereports.h"
#include "storecommands.h"
#include "tablecommands.h"

#include <algorithm>

namespace trevalo {

namespace {

QCommandLineOption option(const QStringList &names, const QString &description,
                          const QString &valueName = {})
{
    return QCommandLineOption(names, description, valueName);
}

QCommandLineOption option(const QString &name, const QString &description,
                          const QString &valueName = {})
{
    return QCommandLineOption(name, description, valueName);
}

// "Mit --nettoeinkommen: darin: Vergütung … (§ 850a Nr. 1 ZPO)."
template <typename Figures>
OptionRow centsRow(const CaseField<Figures> &field, const QString &command, Report report)
{
    QString description =
        QStringLiteral("Mit --%1: %2").arg(command, QString::fromUtf8(field.label));
    if (field.customary)
        description += QStringLiteral(", ") + customaryNote();
    else
        description += QLatin1Char('.');
    if (field.hint)
        description += QLatin1Char(' ') + QString::fromUtf8(field.hint);
    return {option(QString::fromLatin1(field.option), description, QStringLiteral("Betrag")),
            std::nullopt,
            {report}};
}

// The options that ask for a report or stand on their own, then those that qualify a report.
std::vector<OptionRow> reportRows()
{
    using enum Report;
    const TableCommands tableFiles = tableCommands();
    const StoreCommands cases = storeCommands();
    return {
        // Our own rather than addHelpOption(), which would add --help-all with Qt's options.
        {option({QStringLiteral("h"), OptionNames::Help},
                QStringLiteral("Zeigt diese Hilfe und endet.")),
         std::nullopt,
         {}},
        {option({QStringLiteral("v"), OptionNames::Version},
                QStringLiteral("Zeigt die Version und endet.")),
         std::nullopt,
         {}},
        // Opens a window, so it stands with no report.
        {option(OptionNames::Cases,
                QStringLiteral("Öffnet das Fenster der Pfändungsfälle statt des Rechners.")),
         std::nullopt,
         {}},
        {option(OptionNames::Calculation,
                QStringLiteral("Zeigt den Rechenweg zum pfändbaren Betrag des Nettolohns <Betrag>, "
                               "geschrieben mit den Trennzeichen der Ländereinstellung "
                               "(2.500,00 oder 2500), und endet."),
                QStringLiteral("Betrag")),
         Calculation,
         {}},
        {option(OptionNames::Annex, QStringLiteral("Zeigt die ganze Pfändungstabelle und endet.")),
         Annex,
         {}},
        {option(OptionNames::NetIncome,
                QStringLiteral("Zeigt den Weg von der Lohnabrechnung zum pfändbaren "
                               "Nettoeinkommen (§ 850e Nr. 1 ZPO) und endet; mit --personen auch "
                               "den pfändbaren Betrag.")),
         NetIncome,
         {}},
        {option(OptionNames::PKonto,
                QStringLiteral("Zeigt den monatlich auf einem Pfändungsschutzkonto geschützten "
                               "Betrag (§§ 899, 902 ZPO) mit seinem Weg und endet.")),
         PKonto,
         {}},
        {option(OptionNames::Persons,
                QStringLiteral("Mit --rechenweg, --nettoeinkommen oder --pkonto: Unterhaltspflicht "
                               "für 0 bis 5 Personen (5 für 5 und mehr); mit --pkonto auch "
                               "Personen, für die der Schuldner Leistungen nach SGB II, SGB XII "
                               "oder AsylbLG entgegennimmt (§ 902 S. 1 Nr. 1 ZPO). Ohne Angabe 0."),
                QStringLiteral("Anzahl")),
         std::nullopt,
         {Calculation, NetIncome, PKonto}},
        {option(OptionNames::Period,
                QStringLiteral("Der Nettolohn gilt für %1: %2. Ohne Angabe %3.")
                    .arg(periodList(&PeriodWords::accusative, QStringLiteral("oder")),
                         periodList(&PeriodWords::argument, QStringLiteral("oder")),
                         QString::fromUtf8(PayPeriodWords[DefaultPeriod].argument)),
                QStringLiteral("Zeitraum")),
         std::nullopt,
         {Calculation, Annex, NetIncome}},
        {option(OptionNames::Table,
                QStringLiteral("Die Pfändungstabelle, wie das Fenster sie nennt, etwa %1. Ohne "
                               "Angabe die heute geltende, nach dem Ende der neuesten die neueste.")
                    .arg(QString::fromStdString(newestTablePeriod().itemCaption)),
                QStringLiteral("Tabelle")),
         std::nullopt,
         {Calculation, Annex, NetIncome, PKonto}},
        {option(OptionNames::Csv,
                QStringLiteral("Mit --pfaendungstabelle: die Tabelle als CSV für "
                               "Tabellenkalkulationen (Semikolon, Dezimalkomma, UTF-8).")),
         std::nullopt,
         {Annex}},
        // --fall takes --csv and --rechenweg in a meaning of its own and refuses the rest.
        {caseFileOption(), std::nullopt, {}},
        {tableFiles.print, PrintTableFile, {}},
        {tableFiles.add, AddTableFile, {}},
        cases.importCase,
        cases.exportCase,
        cases.payrollRun,
        cases.netIncomes,
        cases.book,
        cases.transfers,
    };
}

} // namespace

std::vector<OptionRow> optionTable()
{
    using enum Report;
    std::vector<OptionRow> rows = reportRows();
    for (const CaseField<Payslip> &field : PayslipFields)
        rows.push_back(centsRow(field, OptionNames::NetIncome, NetIncome));
    rows.push_back(
        {option(OptionNames::BonusDay,
                QStringLiteral("Mit --nettoeinkommen und --weihnachtsgeld: der Tag, an dem die "
                               "Weihnachtsvergütung gezahlt wird; nur in der Tabelle 7.21-6.22 "
                               "nötig, weil § 850a Nr. 4 ZPO sich am 1.1.2022 geändert hat."),
                QStringLiteral("TT.MM.JJJJ")),
         std::nullopt,
         {NetIncome}});
    rows.push_back(
        {option(OptionNames::MonthlyIncome,
                QStringLiteral("Mit --nettoeinkommen und --weihnachtsgeld, für Tag oder Woche: das "
                               "monatliche Arbeitseinkommen, das die vor dem 1.1.2022 gezahlte "
                               "Weihnachtsvergütung begrenzt (§ 850a Nr. 4 ZPO a. F.); im Monat "
                               "gilt das Bruttoarbeitsentgelt ohne die Weihnachtsvergütung."),
                QStringLiteral("Betrag")),
         std::nullopt,
         {NetIncome}});
    for (const CaseField<PKontoHousehold> &field : HouseholdFields)
        rows.push_back(centsRow(field, OptionNames::PKonto, PKonto));
    return rows;
}

CommandLine::CommandLine() : m_rows(optionTable())
{
    // Qt's options are words after one dash (-reverse); so is a mistyped one (-bogus).
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(QStringLiteral(
        "Trevalo zeigt, welcher Teil eines Nettoeinkommens nach den Pfändungstabellen\n"
        "des § 850c ZPO pfändbar ist. Die Einstellungen stehen in\n"
        "$XDG_CONFIG_HOME/Valdorin-Software/trevalo/trevalo.ini."));
    for (const OptionRow &row : m_rows)
        m_parser.addOption(row.option);
}

QString CommandLine::parse(const QStringList &arguments)
{
    if (!m_parser.parse(arguments))
        return m_parser.errorText();
    if (!m_parser.positionalArguments().isEmpty())
        return QStringLiteral("Unerwartetes Argument '%1'.")
            .arg(m_parser.positionalArguments().constFirst());
    return givenTwice();
}

// Each option once: a script that gives one twice has made a mistake that a silent choice of
// the last value would hide.
QString CommandLine::givenTwice() const
{
    const QStringList given = m_parser.optionNames();
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QStringList names = option(given.at(i)).names();
        for (qsizetype j = i + 1; j < given.size(); ++j) {
            if (names.contains(given.at(j)))
                return QStringLiteral("'--%1' ist mehrfach angegeben: Jede Option gilt nur einmal.")
                    .arg(names.constLast());
        }
    }
    return {};
}

const QCommandLineOption &CommandLine::option(const QString &name) const
{
    const auto row = std::find_if(m_rows.begin(), m_rows.end(), [&](const OptionRow &candidate) {
        return candidate.option.names().contains(name);
    });
    Q_ASSERT(row != m_rows.end());
    return row->option;
}

const OptionRow &CommandLine::askingFor(Report report) const
{
    return *std::find_if(m_rows.begin(), m_rows.end(),
                         [&](const OptionRow &row) { return row.asks == report; });
}

// One report at a time: the row of the one asked for, or the message for two.
std::variant<const OptionRow *, QString> CommandLine::askedFor() const
{
    const OptionRow *chosen = nullptr;
    for (const OptionRow &row : m_rows) {
        if (!row.asks || !m_parser.isSet(row.option))
            continue;
        if (chosen)
            return QStringLiteral("%1 und %2 gehen nicht zusammen.")
                .arg(quoted(chosen->option.names().constLast()),
                     quoted(row.option.names().constLast()));
        chosen = &row;
    }
    return chosen;
}

// Every other option belongs to some of the reports: the message for one given without them.
QString CommandLine::givenAlone(const OptionRow *chosen) const
{
    for (const OptionRow &row : m_rows) {
        if (row.takenBy.empty() || !m_parser.isSet(row.option) ||
            (chosen && std::ranges::find(row.takenBy, *chosen->asks) != row.takenBy.end()))
            continue;
        QStringList owners;
        for (const Report owner : row.takenBy)
            owners << quoted(askingFor(owner).option.names().constLast());
        const QString last = owners.takeLast();
        return QStringLiteral("%1 gilt nur mit %2.")
            .arg(quoted(row.option.names().constLast()),
                 owners.isEmpty()
                     ? last
                     : owners.join(QStringLiteral(", ")) + QStringLiteral(" oder ") + last);
    }
    return {};
}

std::variant<std::optional<Report>, QString> CommandLine::report() const
{
    const std::variant<const OptionRow *, QString> asked = askedFor();
    if (const QString *error = std::get_if<QString>(&asked))
        return *error;
    const OptionRow *chosen = std::get<const OptionRow *>(asked);
    if (const QString error = givenAlone(chosen); !error.isEmpty())
        return error;
    return chosen ? chosen->asks : std::nullopt;
}

CommandLineAnswer CommandLine::usageError(const QString &message) const
{
    return {UsageErrorStatus,
            {},
            QStringLiteral("%1: %2\n\n%3")
                .arg(QString::fromUtf8(InternalName), message, m_parser.helpText())};
}

CommandLineAnswer CommandLine::refused(const QString &message)
{
    return {UsageErrorStatus,
            {},
            QStringLiteral("%1: %2\n").arg(QString::fromUtf8(InternalName), message)};
}

QString CommandLine::quoted(const QString &name)
{
    return QStringLiteral("'--%1'").arg(name);
}

} // namespace trevalo
