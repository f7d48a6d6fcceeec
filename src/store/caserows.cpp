#include "caserows.h"

#include "case/casedates.h"

#include <QVariant>

namespace trevalo {

namespace {

QVariant nullOf(QMetaType type)
{
    return QVariant(type);
}

QVariant cents(Money amount)
{
    return QVariant::fromValue(qlonglong(amount.cents()));
}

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
    RowReader(const QSqlQuery &query, int first) : m_query(query), m_column(first) {}
    QVariant next() { return m_query.value(m_column++); }
    int integer() { return next().toInt(); }
    bool truth() { return next().toInt() != 0; }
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
    std::optional<CalendarDate> optionalDay()
    {
        const QVariant value = next();
        return value.isNull() ? std::nullopt : dayFromIso(value.toString());
    }
    CalendarDate day() { return dayFromIso(text()).value_or(CalendarDate{}); }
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

void addMoment(QVariantList &values, const std::optional<Moment> &moment)
{
    values << optionalDay(moment ? std::optional(moment->Day) : std::nullopt)
           << optionalInt(moment ? moment->Minute : std::nullopt);
}

} // namespace

QVariant textOf(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

QVariant textOf(const std::string &text)
{
    return textOf(QString::fromStdString(text));
}

QString isoDay(CalendarDate day)
{
    return QStringLiteral("%1-%2-%3")
        .arg(day.Year, 4, 10, QLatin1Char('0'))
        .arg(day.Month, 2, 10, QLatin1Char('0'))
        .arg(day.Day, 2, 10, QLatin1Char('0'));
}

std::optional<CalendarDate> dayFromIso(const QString &text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    bool year = false, month = false, day = false;
    const CalendarDate date{text.left(4).toInt(&year), text.mid(5, 2).toInt(&month),
                            text.mid(8, 2).toInt(&day)};
    if (!year || !month || !day || !isValidDay(date))
        return std::nullopt;
    return date;
}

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
    values << claim.Number << int(claim.Kind) << textOf(claim.Creditor)
           << textOf(claim.FileReference);
    addMoment(values, claim.Served);
    addMoment(values, claim.PreliminaryServed);
    values << optionalDay(claim.Agreed) << optionalDay(claim.KnownSince) << cents(claim.Costs)
           << cents(claim.Interest) << optionalDay(claim.InterestUntil) << cents(claim.Principal)
           << flag(claim.ConsumerLoan) << optionalCents(claim.Secures) << claim.MaintenanceRank
           << cents(claim.CurrentMaintenance) << cents(claim.PrivilegedArrears)
           << cents(claim.OrdinaryArrears) << cents(claim.ExemptAmount)
           << claim.ExcessExemptNumerator << claim.ExcessExemptDenominator
           << optionalCents(claim.MonthlyLimit);
    const auto &persons = claim.Persons;
    values << optionalInt(persons ? std::optional(int(persons->Kind)) : std::nullopt)
           << optionalInt(persons ? std::optional(persons->Persons) : std::nullopt)
           << optionalInt(persons ? std::optional(persons->Percent) : std::nullopt)
           << optionalCents(persons ? std::optional(persons->Amount) : std::nullopt);
    values << (claim.AddedIncome ? flag(claim.AddedIncome->ExemptFromThisPay)
                                 : nullOf(QMetaType::fromType<int>()))
           << cents(claim.ExtraExempt);
    return values;
}

Claim claimFromQuery(const QSqlQuery &query, int first)
{
    RowReader row(query, first);
    Claim claim;
    claim.Number = row.integer();
    claim.Kind = ClaimKind(row.integer());
    claim.Creditor = row.string();
    claim.FileReference = row.string();
    claim.Served = row.moment();
    claim.PreliminaryServed = row.moment();
    claim.Agreed = row.optionalDay();
    claim.KnownSince = row.optionalDay();
    claim.Costs = row.money();
    claim.Interest = row.money();
    claim.InterestUntil = row.optionalDay();
    claim.Principal = row.money();
    claim.ConsumerLoan = row.truth();
    claim.Secures = row.optionalMoney();
    claim.MaintenanceRank = row.integer();
    claim.CurrentMaintenance = row.money();
    claim.PrivilegedArrears = row.money();
    claim.OrdinaryArrears = row.money();
    claim.ExemptAmount = row.money();
    claim.ExcessExemptNumerator = row.integer();
    claim.ExcessExemptDenominator = row.integer();
    claim.MonthlyLimit = row.optionalMoney();
    const std::optional<int> form = row.optionalInteger();
    const std::optional<int> persons = row.optionalInteger();
    const std::optional<int> percent = row.optionalInteger();
    const std::optional<Money> amount = row.optionalMoney();
    if (form)
        claim.Persons = PersonOrder{PersonOrder::Form(*form), persons.value_or(1),
                                    percent.value_or(0), amount.value_or(Money())};
    if (const std::optional<int> fromThisPay = row.optionalInteger())
        claim.AddedIncome = AddedIncomeOrder{*fromThisPay != 0};
    claim.ExtraExempt = row.money();
    return claim;
}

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
    values << isoDay(month.Period.First) << int(month.Period.Length) << cents(month.NetIncome)
           << cents(month.ChristmasBonus) << cents(month.Overtime) << cents(month.HolidayPay)
           << cents(month.OtherExempt) << cents(month.InKind) << flag(month.Payslip.has_value());
    const auto &slip = month.Payslip;
    auto slipCents = [&](Money PayslipFigures::*field) {
        return slip ? cents((*slip).*field) : nullOf(QMetaType::fromType<qlonglong>());
    };
    values << slipCents(&PayslipFigures::Gross) << slipCents(&PayslipFigures::Overtime)
           << slipCents(&PayslipFigures::HolidayAndLoyalty)
           << slipCents(&PayslipFigures::Allowances) << slipCents(&PayslipFigures::ChristmasBonus)
           << slipCents(&PayslipFigures::FullyExempt) << slipCents(&PayslipFigures::Deductions)
           << slipCents(&PayslipFigures::PrivateInsurance)
           << slipCents(&PayslipFigures::BenefitsInKind);
    values << isoDay(month.Due) << isoDay(month.Paid) << optionalInt(month.Persons)
           << cents(month.OtherIncome);
    return values;
}

CaseMonth monthFromQuery(const QSqlQuery &query, int first)
{
    RowReader row(query, first);
    CaseMonth month;
    month.Period.First = row.day();
    month.Period.Length = PayPeriod(row.integer());
    month.NetIncome = row.money();
    month.ChristmasBonus = row.money();
    month.Overtime = row.money();
    month.HolidayPay = row.money();
    month.OtherExempt = row.money();
    month.InKind = row.money();
    const bool payslip = row.truth();
    PayslipFigures slip;
    for (Money PayslipFigures::*field :
         {&PayslipFigures::Gross, &PayslipFigures::Overtime, &PayslipFigures::HolidayAndLoyalty,
          &PayslipFigures::Allowances, &PayslipFigures::ChristmasBonus,
          &PayslipFigures::FullyExempt, &PayslipFigures::Deductions,
          &PayslipFigures::PrivateInsurance, &PayslipFigures::BenefitsInKind})
        slip.*field = row.optionalMoney().value_or(Money());
    if (payslip)
        month.Payslip = slip;
    month.Due = row.day();
    month.Paid = row.day();
    month.Persons = row.optionalInteger();
    month.OtherIncome = row.money();
    return month;
}

QString columnList(const QStringList &columns)
{
    return columns.join(QStringLiteral(", "));
}

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

QString assignments(const QStringList &columns)
{
    QStringList parts;
    for (const QString &column : columns)
        parts << column + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(", "));
}

} // namespace trevalo
