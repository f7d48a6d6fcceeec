/*
 * Translates claims and months into lists of values to bind, and rows back into claims and months.
 * For each of the two, the column names, the values and the reading code follow one order, and
 * nothing but that order joins them: a new column needs its place in all three. Amounts travel as
 * cents, days as ISO text, truth values as 0 or 1, and an absent optional as NULL. The last three
 * functions build the matching pieces of SQL from a column list or a count.
 */
#include "caserows.h"

#include "case/casedates.h"

#include <QVariant>

namespace trevalo {

namespace {

// A QVariant made from a type alone is null and is bound as SQL NULL, yet still tells the driver
// the column's type.
QVariant nullOf(QMetaType type)
{
    return QVariant(type);
}

QVariant cents(Money amount)
{
    return QVariant::fromValue(qlonglong(amount.cents()));
}

// Keeps "no amount" (NULL) apart from an amount of zero (0); RowReader::optionalMoney reads the
// difference back.
QVariant optionalCents(const std::optional<Money> &amount)
{
    return amount ? cents(*amount) : nullOf(QMetaType::fromType<qlonglong>());
}

QVariant optionalDay(const std::optional<CalendarDate> &day)
{
    return day ? QVariant(isoDay(*day)) : nullOf(QMetaType::fromType<QString>());
}

QVariant optionalInt(const std::optional<int> &value)
{
    return value ? QVariant(*value) : nullOf(QMetaType::fromType<int>());
}

QVariant flag(bool value)
{
    return QVariant(value ? 1 : 0);
}

// Reads the columns of one row in order.
class RowReader
{
public:
    // first is the index of the first column to read, so a query may select others, such as a key,
    // ahead of them. The query is held by reference: it must outlive the reader and stay on the
    // same row.
    RowReader(const QSqlQuery &query, int first) : m_query(query), m_column(first) {}
    // Each call moves on by one column, so the calls must run in column order. Two of them as
    // arguments of one function call would have no fixed order; read them into locals first.
    QVariant next() { return m_query.value(m_column++); }
    int integer() { return next().toInt(); }
    bool truth() { return next().toInt() != 0; }
    // For columns that are written with a value in every row; a NULL would come back as zero.
    // optionalMoney is the one that keeps NULL apart.
    Money money() { return Money::fromCents(next().toLongLong()); }
    QString text() { return next().toString(); }
    std::string string() { return next().toString().toStdString(); }
    std::optional<Money> optionalMoney()
    {
        const QVariant value = next();
        return value.isNull() ? std::nullopt : std::optional(Money::fromCents(value.toLongLong()));
    }
    std::optional<int> optionalInteger()
    {
        const QVariant value = next();
        return value.isNull() ? std::nullopt : std::optional(value.toInt());
    }
    // Nothing for NULL, and also for a text that dayFromIso refuses.
    std::optional<CalendarDate> optionalDay()
    {
        const QVariant value = next();
        return value.isNull() ? std::nullopt : dayFromIso(value.toString());
    }
    // For days that must be present: a text that is no valid day gives a default CalendarDate
    // instead of an error.
    CalendarDate day() { return dayFromIso(text()).value_or(CalendarDate{}); }
    // Both columns are read before the day is tested; returning earlier would leave the minute to
    // be taken for the next field. A day without a minute is a valid moment, a minute without a
    // day is dropped.
    std::optional<Moment> moment()
    {
        const std::optional<CalendarDate> at = optionalDay();
        const std::optional<int> minute = optionalInteger();
        if (!at)
            return std::nullopt;
        return Moment{*at, minute};
    }

private:
    const QSqlQuery &m_query;
    int m_column;
};

// Adds two values even for an absent moment, the counterpart of the two columns RowReader::moment
// takes.
void addMoment(QVariantList &values, const std::optional<Moment> &moment)
{
    values << optionalDay(moment ? std::optional(moment->day) : std::nullopt)
           << optionalInt(moment ? moment->minute : std::nullopt);
}

} // namespace

// Qt binds a null QString as NULL. Replacing it with a non-null string keeps text columns free of
// NULL.
QVariant textOf(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

// The bytes are taken as UTF-8, as RowReader::string writes them on the way back.
QVariant textOf(const std::string &text)
{
    return textOf(QString::fromStdString(text));
}

// Year 987, month 3, day 5 gives "0987-03-05". The zero padding yields the ten characters
// dayFromIso insists on, and lets days be compared as text.
QString isoDay(CalendarDate day)
{
    return QStringLiteral("%1-%2-%3")
        .arg(day.year, 4, 10, QLatin1Char('0'))
        .arg(day.month, 2, 10, QLatin1Char('0'))
        .arg(day.day, 2, 10, QLatin1Char('0'));
}

// Takes exactly the form isoDay writes for a four-digit year: ten characters with "-" at positions
// 4 and 7. Other lengths or separators, parts that are no numbers and days refused by isValidDay
// all give nothing.
std::optional<CalendarDate> dayFromIso(const QString &text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    // toInt returns 0 for a text that is no number, so success is told by these flags and not by
    // the value.
    bool year = false, month = false, day = false;
    const CalendarDate date{text.left(4).toInt(&year), text.mid(5, 2).toInt(&month),
                            text.mid(8, 2).toInt(&day)};
    if (!year || !month || !day || !isValidDay(date))
        return std::nullopt;
    return date;
}

// claimValues and claimFromQuery follow this order. A moment takes two neighbouring names, day and
// then minute, and the person order takes four. The list is built on the first call and lives
// until the program ends, so the reference may be kept.
const QStringList &claimColumns()
{
    static const QStringList columns{
        QStringLiteral("number"),
        QStringLiteral("kind"),
        QStringLiteral("creditor"),
        QStringLiteral("filereference"),
        QStringLiteral("servedday"),
        QStringLiteral("servedminute"),
        QStringLiteral("preliminaryday"),
        QStringLiteral("preliminaryminute"),
        QStringLiteral("agreed"),
        QStringLiteral("knownsince"),
        QStringLiteral("costs"),
        QStringLiteral("interest"),
        QStringLiteral("interestuntil"),
        QStringLiteral("principal"),
        QStringLiteral("consumerloan"),
        QStringLiteral("secures"),
        QStringLiteral("maintenancerank"),
        QStringLiteral("currentmaintenance"),
        QStringLiteral("privilegedarrears"),
        QStringLiteral("ordinaryarrears"),
        QStringLiteral("exemptamount"),
        QStringLiteral("excessnumerator"),
        QStringLiteral("excessdenominator"),
        QStringLiteral("monthlylimit"),
        QStringLiteral("personsform"),
        QStringLiteral("personscount"),
        QStringLiteral("personspercent"),
        QStringLiteral("personsamount"),
        QStringLiteral("addedincomefromthispay"),
        QStringLiteral("extraexempt"),
    };
    return columns;
}

QVariantList claimValues(const Claim &claim)
{
    QVariantList values;
    // The kind is stored as the enumerator's number, here and for the person order and the pay
    // period. Renumbering an enumerator would change the meaning of rows already stored.
    values << claim.number << int(claim.kind) << textOf(claim.creditor)
           << textOf(claim.fileReference);
    addMoment(values, claim.served);
    addMoment(values, claim.preliminaryServed);
    values << optionalDay(claim.agreed) << optionalDay(claim.knownSince) << cents(claim.costs)
           << cents(claim.interest) << optionalDay(claim.interestUntil) << cents(claim.principal)
           << flag(claim.consumerLoan) << optionalCents(claim.secures) << claim.maintenanceRank
           << cents(claim.currentMaintenance) << cents(claim.privilegedArrears)
           << cents(claim.ordinaryArrears) << cents(claim.exemptAmount)
           << claim.excessExemptNumerator << claim.excessExemptDenominator
           << optionalCents(claim.monthlyLimit);
    // The order is spread over four columns, all NULL when there is none. On reading, the form
    // alone decides whether an order exists.
    const auto &persons = claim.persons;
    values << optionalInt(persons ? std::optional(int(persons->kind)) : std::nullopt)
           << optionalInt(persons ? std::optional(persons->persons) : std::nullopt)
           << optionalInt(persons ? std::optional(persons->percent) : std::nullopt)
           << optionalCents(persons ? std::optional(persons->amount) : std::nullopt);
    // One column holds three states: NULL for no order, otherwise 0 or 1 for the flag inside the
    // order.
    values << (claim.addedIncome ? flag(claim.addedIncome->exemptFromThisPay)
                                 : nullOf(QMetaType::fromType<int>()))
           << cents(claim.extraExempt);
    return values;
}

// The query must already stand on a row. The statements below run in the order of claimColumns,
// and moving one shifts the fields after it without any error from the compiler.
Claim claimFromQuery(const QSqlQuery &query, int first)
{
    RowReader row(query, first);
    Claim claim;
    claim.number = row.integer();
    claim.kind = ClaimKind(row.integer());
    claim.creditor = row.string();
    claim.fileReference = row.string();
    claim.served = row.moment();
    claim.preliminaryServed = row.moment();
    claim.agreed = row.optionalDay();
    claim.knownSince = row.optionalDay();
    claim.costs = row.money();
    claim.interest = row.money();
    claim.interestUntil = row.optionalDay();
    claim.principal = row.money();
    claim.consumerLoan = row.truth();
    claim.secures = row.optionalMoney();
    claim.maintenanceRank = row.integer();
    claim.currentMaintenance = row.money();
    claim.privilegedArrears = row.money();
    claim.ordinaryArrears = row.money();
    claim.exemptAmount = row.money();
    claim.excessExemptNumerator = row.integer();
    claim.excessExemptDenominator = row.integer();
    claim.monthlyLimit = row.optionalMoney();
    // All four are read before form is tested, so that the reader reaches the next column whether
    // or not there is an order. With a form present, a NULL among the others becomes 1 person, 0
    // percent or a zero amount.
    const std::optional<int> form = row.optionalInteger();
    const std::optional<int> persons = row.optionalInteger();
    const std::optional<int> percent = row.optionalInteger();
    const std::optional<Money> amount = row.optionalMoney();
    if (form)
        claim.persons = PersonOrder{PersonOrder::Form(*form), persons.value_or(1),
                                    percent.value_or(0), amount.value_or(Money())};
    // The condition itself takes the column, so the reader moves on for NULL too, and extraExempt
    // below gets its own column.
    if (const std::optional<int> fromThisPay = row.optionalInteger())
        claim.addedIncome = AddedIncomeOrder{*fromThisPay != 0};
    claim.extraExempt = row.money();
    return claim;
}

// The "payslip" flag stands ahead of the nine slip columns it governs; monthValues and
// monthFromQuery keep that order.
const QStringList &monthColumns()
{
    static const QStringList columns{
        QStringLiteral("periodfirst"),
        QStringLiteral("periodlength"),
        QStringLiteral("netincome"),
        QStringLiteral("christmasbonus"),
        QStringLiteral("overtime"),
        QStringLiteral("holidaypay"),
        QStringLiteral("otherexempt"),
        QStringLiteral("inkind"),
        QStringLiteral("payslip"),
        QStringLiteral("slipgross"),
        QStringLiteral("slipovertime"),
        QStringLiteral("slipholidayandloyalty"),
        QStringLiteral("slipallowances"),
        QStringLiteral("slipchristmasbonus"),
        QStringLiteral("slipfullyexempt"),
        QStringLiteral("slipdeductions"),
        QStringLiteral("slipprivateinsurance"),
        QStringLiteral("slipbenefitsinkind"),
        QStringLiteral("due"),
        QStringLiteral("paid"),
        QStringLiteral("persons"),
        QStringLiteral("otherincome"),
    };
    return columns;
}

QVariantList monthValues(const CaseMonth &month)
{
    QVariantList values;
    values << isoDay(month.period.first) << int(month.period.length) << cents(month.netIncome)
           << cents(month.christmasBonus) << cents(month.overtime) << cents(month.holidayPay)
           << cents(month.otherExempt) << cents(month.inKind) << flag(month.payslip.has_value());
    const auto &slip = month.payslip;
    // The member pointer picks the figure, so the test for a missing payslip stands in one place.
    // Without a payslip each figure is NULL, which tells it from a payslip showing zero.
    auto slipCents = [&](Money PayslipFigures::*field) {
        return slip ? cents((*slip).*field) : nullOf(QMetaType::fromType<qlonglong>());
    };
    values << slipCents(&PayslipFigures::gross) << slipCents(&PayslipFigures::overtime)
           << slipCents(&PayslipFigures::holidayAndLoyalty)
           << slipCents(&PayslipFigures::allowances) << slipCents(&PayslipFigures::christmasBonus)
           << slipCents(&PayslipFigures::fullyExempt) << slipCents(&PayslipFigures::deductions)
           << slipCents(&PayslipFigures::privateInsurance)
           << slipCents(&PayslipFigures::benefitsInKind);
    values << isoDay(month.due) << isoDay(month.paid) << optionalInt(month.persons)
           << cents(month.otherIncome);
    return values;
}

// Counterpart of monthValues, reading one value per column from the column numbered first on a row
// the query already stands on.
CaseMonth monthFromQuery(const QSqlQuery &query, int first)
{
    RowReader row(query, first);
    CaseMonth month;
    month.period.first = row.day();
    month.period.length = PayPeriod(row.integer());
    month.netIncome = row.money();
    month.christmasBonus = row.money();
    month.overtime = row.money();
    month.holidayPay = row.money();
    month.otherExempt = row.money();
    month.inKind = row.money();
    // Kept until the slip columns are read. This flag, not the figures, decides whether the month
    // has a payslip, so one with nothing but zeros survives.
    const bool payslip = row.truth();
    PayslipFigures slip;
    // The fields are listed in the order of the slip columns. The loop runs without a payslip as
    // well, because its nine columns must be passed before due can be read; the figures are then
    // discarded.
    for (Money PayslipFigures::*field :
         {&PayslipFigures::gross, &PayslipFigures::overtime, &PayslipFigures::holidayAndLoyalty,
          &PayslipFigures::allowances, &PayslipFigures::christmasBonus,
          &PayslipFigures::fullyExempt, &PayslipFigures::deductions,
          &PayslipFigures::privateInsurance, &PayslipFigures::benefitsInKind})
        slip.*field = row.optionalMoney().value_or(Money());
    if (payslip)
        month.payslip = slip;
    month.due = row.day();
    month.paid = row.day();
    // NULL stays an absent count, distinct from a stored 0.
    month.persons = row.optionalInteger();
    month.otherIncome = row.money();
    return month;
}

// The names go into the SQL text as they are, so they must come from lists fixed in the program,
// such as claimColumns, not from input.
QString columnList(const QStringList &columns)
{
    return columns.join(QStringLiteral(", "));
}

// A count of 3 gives "?, ?, ?", and 0 gives an empty text. The count has to equal the number of
// values bound.
QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// Columns "due" and "paid" give "due = ?, paid = ?". The values are bound in the same order, and
// one for a WHERE that follows comes after them.
QString assignments(const QStringList &columns)
{
    QStringList parts;
    for (const QString &column : columns)
        parts << column + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(", "));
}

} // namespace trevalo
