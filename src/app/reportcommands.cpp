#include "reportcommands.h"

#include "storecommands.h"

#include "calc/money.h"
#include "calc/netincome.h"
#include "calc/pkonto.h"
#include "commandvalues.h"
#include "report/casereports.h"
#include "report/reports.h"
#include "tablecommands.h"
#include "tablefiles/tablefolders.h"

#include <algorithm>
#include <array>

namespace trevalo {

namespace {

// The table a report uses. One chosen by today's date is one for pay falling due today, and
// today then decides the numbering of § 850c ZPO where the period holds both; a table named
// says no day.
struct TableChoice {
    std::int16_t table = 0;
    std::optional<CalendarDate> dueDay;
};

struct CalculationRequest {
    double income = 0;
    std::int16_t persons = 0;
    std::int16_t period = DefaultPeriod;
    TableChoice table;
};

struct AnnexRequest {
    std::int16_t period = DefaultPeriod;
    TableChoice table;
    bool csv = false;
};

struct NetIncomeRequest {
    Payslip payslip;
    std::int16_t period = DefaultPeriod;
    TableChoice table;
    std::optional<std::int16_t> persons; // given: the attachable amount too
};

struct PKontoRequest {
    PKontoHousehold household;
    TableChoice table;
};

// Reads each value as given, else leaves its default; the first bad value is named.
class ValueReader
{
public:
    ValueReader(const CommandLine &line, const Separators &separators)
        : m_line(line), m_separators(separators)
    {}

    template <typename Value, typename Read> void take(const QString &name, Read read, Value &value)
    {
        if (!m_fault.isEmpty() || !m_line.isSet(name))
            return;
        const auto checked = read(m_line.value(name));
        if (const QString *message = std::get_if<QString>(&checked))
            m_fault = *message;
        else
            value = std::get<0>(checked);
    }

    void takeCents(const QString &name, std::int64_t &cents)
    {
        take(
            name, [&](const QString &text) { return readCentsArgument(name, text, m_separators); },
            cents);
    }

    // Month, no persons, the table in force today, unless given.
    void takeTable(TableChoice &choice, CalendarDate today)
    {
        choice.table = static_cast<std::int16_t>(tableInForceOn(today));
        take(OptionNames::Table, readTable, choice.table);
        if (!m_line.isSet(OptionNames::Table))
            choice.dueDay = today;
    }

    const QString &fault() const { return m_fault; }

private:
    const CommandLine &m_line;
    const Separators &m_separators;
    QString m_fault;
};

template <typename Request> using Read = std::variant<Request, QString>;

template <typename Request> Read<Request> readOrFault(const ValueReader &reader, Request request)
{
    if (!reader.fault().isEmpty())
        return reader.fault();
    return request;
}

QString textOf(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

CommandLineAnswer printed(const QStringList &lines)
{
    return {0, textOf(lines).toUtf8(), {}};
}

Read<CalculationRequest> readCalculation(const CommandLine &line, CalendarDate today,
                                         const Separators &separators)
{
    ValueReader reader(line, separators);
    CalculationRequest request;
    reader.take(
        OptionNames::Calculation,
        [&](const QString &text) { return readIncomeArgument(text, separators); }, request.income);
    reader.take(OptionNames::Persons, readPersons, request.persons);
    reader.take(OptionNames::Period, readPeriod, request.period);
    reader.takeTable(request.table, today);
    return readOrFault(reader, request);
}

CommandLineAnswer answerCalculation(const CommandLine &line, CalendarDate today,
                                    const Separators &separators)
{
    const auto read = readCalculation(line, today, separators);
    if (const QString *fault = std::get_if<QString>(&read))
        return CommandLine::refused(*fault);
    const auto &request = std::get<CalculationRequest>(read);
    return printed(calculationLines(request.table.table, request.persons, request.period,
                                    request.income, separators, request.table.dueDay));
}

Read<AnnexRequest> readAnnex(const CommandLine &line, CalendarDate today,
                             const Separators &separators)
{
    ValueReader reader(line, separators);
    AnnexRequest request;
    reader.take(OptionNames::Period, readPeriod, request.period);
    reader.takeTable(request.table, today);
    request.csv = line.isSet(OptionNames::Csv);
    return readOrFault(reader, request);
}

CommandLineAnswer answerAnnex(const CommandLine &line, CalendarDate today,
                              const Separators &separators)
{
    const auto read = readAnnex(line, today, separators);
    if (const QString *fault = std::get_if<QString>(&read))
        return CommandLine::refused(*fault);
    const auto &request = std::get<AnnexRequest>(read);
    const AnnexTable annexTable(request.table.table, request.period, separators);
    return {0, request.csv ? annexTable.csv() : annexTable.text().toUtf8(), {}};
}

using OptionNames::BonusDay;
using OptionNames::MonthlyIncome;

Read<NetIncomeRequest> readNetIncome(const CommandLine &line, CalendarDate today,
                                     const Separators &separators)
{
    ValueReader reader(line, separators);
    NetIncomeRequest request;
    std::int16_t persons = 0;
    reader.take(OptionNames::Persons, readPersons, persons);
    if (line.isSet(OptionNames::Persons))
        request.persons = persons;
    reader.take(OptionNames::Period, readPeriod, request.period);
    reader.takeTable(request.table, today);
    for (const CaseField<Payslip> &field : PayslipFields)
        reader.takeCents(QString::fromLatin1(field.option), request.payslip.*field.cents);
    if (line.isSet(MonthlyIncome)) {
        std::int64_t cents = 0;
        reader.takeCents(MonthlyIncome, cents);
        request.payslip.monthlyIncomeCents = cents;
    }
    if (line.isSet(BonusDay)) {
        CalendarDate day{};
        reader.take(
            BonusDay, [&](const QString &text) { return readDay(BonusDay, text); }, day);
        request.payslip.christmasBonusPaidOn = day;
    }
    return readOrFault(reader, request);
}

// What applies only to some Christmas bonuses is refused for the others, as the net income
// window offers it only for them; a monthly income of 0 is none, as there.
QString bonusFault(const CommandLine &line, const NetIncomeRequest &request)
{
    const auto bonusField =
        std::find_if(PayslipFields.begin(), PayslipFields.end(), [](const auto &field) {
            return field.cents == &Payslip::christmasBonusCents;
        });
    const QString bonus = CommandLine::quoted(QString::fromLatin1(bonusField->option));
    const Payslip &payslip = request.payslip;
    if (line.isSet(BonusDay) && payslip.christmasBonusCents == 0)
        return QStringLiteral("%1 gilt nur mit %2: Ohne Weihnachtsvergütung gibt es keinen Tag "
                              "ihrer Auszahlung.")
            .arg(CommandLine::quoted(BonusDay), bonus);
    if (!line.isSet(MonthlyIncome))
        return {};
    const QString monthlyIncome = CommandLine::quoted(MonthlyIncome);
    if (payslip.christmasBonusCents == 0)
        return QStringLiteral("%1 gilt nur mit %2: Das monatliche Arbeitseinkommen begrenzt nur "
                              "die Weihnachtsvergütung.")
            .arg(monthlyIncome, bonus);
    if (request.period == Month)
        return QStringLiteral("%1 gilt nur für Tag oder Woche: Im Monat begrenzt das "
                              "Bruttoarbeitsentgelt ohne die Weihnachtsvergütung "
                              "(§ 850a Nr. 4 ZPO a. F.).")
            .arg(monthlyIncome);
    if (!formerChristmasBoundMayApply(request.table.table, payslip.christmasBonusPaidOn))
        return QStringLiteral("%1 gilt nur für eine Weihnachtsvergütung, die vor dem 1.1.2022 "
                              "gezahlt wird: Seitdem begrenzt § 850a Nr. 4 ZPO sie ohne Blick auf "
                              "das Einkommen.")
            .arg(monthlyIncome);
    if (payslip.monthlyIncomeCents == 0)
        return QStringLiteral("%1 braucht ein monatliches Arbeitseinkommen über 0.")
            .arg(monthlyIncome);
    return {};
}

CommandLineAnswer answerNetIncome(const CommandLine &line, CalendarDate today,
                                  const Separators &separators)
{
    const QString gross = QString::fromLatin1(PayslipFields.front().option);
    if (!line.isSet(gross))
        return line.usageError(
            QStringLiteral("%1 braucht %2.")
                .arg(CommandLine::quoted(OptionNames::NetIncome), CommandLine::quoted(gross)));
    const auto read = readNetIncome(line, today, separators);
    if (const QString *fault = std::get_if<QString>(&read))
        return CommandLine::refused(*fault);
    const auto &request = std::get<NetIncomeRequest>(read);
    if (const QString fault = bonusFault(line, request); !fault.isEmpty())
        return CommandLine::refused(fault);

    const std::int16_t table = request.table.table;
    const NetIncome net = calcNetIncome(table, request.period, request.payslip);
    if (net.status != NetIncomeStatus::Ok)
        return CommandLine::refused(netIncomeProblem(net.status));
    QStringList lines{netIncomeHeading(table, request.period)};
    lines << netIncomeLines(net, separators);
    if (!request.persons)
        return printed(lines);
    // The table reads the net income as the income field would; above its bound it computes
    // nothing.
    const std::optional<long double> tableIncome =
        incomeFromValue(Money::fromCents(net.netCents).euros());
    if (!tableIncome)
        return CommandLine::refused(QStringLiteral("Das pfändbare Nettoeinkommen ist höher als "
                                                   "%1: dafür rechnet die Tabelle nicht.")
                                        .arg(displayAmountText(MaxIncome, separators)));
    const std::int16_t persons = *request.persons;
    lines << QString()
          << calculationLines(table, persons, request.period, static_cast<double>(*tableIncome),
                              separators, request.table.dueDay)
          << payslipAttachableLines(net, calcPayslipAttachable(table, persons, request.period, net),
                                    persons, separators);
    return printed(lines);
}

Read<PKontoRequest> readPKonto(const CommandLine &line, CalendarDate today,
                               const Separators &separators)
{
    ValueReader reader(line, separators);
    PKontoRequest request;
    reader.take(OptionNames::Persons, readPersons, request.household.persons);
    reader.takeTable(request.table, today);
    for (const CaseField<PKontoHousehold> &field : HouseholdFields)
        reader.takeCents(QString::fromLatin1(field.option), request.household.*field.cents);
    return readOrFault(reader, request);
}

CommandLineAnswer answerPKonto(const CommandLine &line, CalendarDate today,
                               const Separators &separators)
{
    const auto read = readPKonto(line, today, separators);
    if (const QString *fault = std::get_if<QString>(&read))
        return CommandLine::refused(*fault);
    const auto &request = std::get<PKontoRequest>(read);
    const PKontoAmount amount = calcPKonto(request.table.table, request.household);
    if (amount.status != PKontoStatus::Ok)
        return CommandLine::refused(pkontoProblem(amount.status));
    QStringList lines{pkontoHeading(request.table.table, request.household.persons)};
    lines << pkontoLines(amount, separators);
    return printed(lines);
}

CommandLineAnswer answerPrintTableFile(const CommandLine &line, CalendarDate, const Separators &)
{
    return printTableFile(line.value(OptionNames::PrintTableFile));
}

CommandLineAnswer answerAddTableFile(const CommandLine &line, CalendarDate, const Separators &)
{
    return addTableFileCommand(line.value(OptionNames::AddTableFile), userTableFolder());
}

using Answer = CommandLineAnswer (*)(const CommandLine &, CalendarDate, const Separators &);

// A new report adds its row to optionTable() and its function here, in the order of Report.
constexpr std::array<Answer, 9> Answers = {
    answerCalculation,  answerAnnex,      answerNetIncome,  answerPKonto,    answerPrintTableFile,
    answerAddTableFile, answerImportCase, answerExportCase, answerPayrollRun};

} // namespace

CommandLineAnswer answerReport(Report report, const CommandLine &line, CalendarDate today,
                               const Separators &separators)
{
    return Answers.at(static_cast<std::size_t>(report))(line, today, separators);
}

} // namespace trevalo
