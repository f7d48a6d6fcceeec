// Random valid cases, each written as text and read back to itself, and every month of each
// split within the invariants of caseinvariants.h.
#include "case/casedates.h"
#include "case/casesplit.h"
#include "case/casetext.h"
#include "caseinvariants.h"

#include <QTest>

#include <random>

using namespace trevalo;
using namespace trevalo::test;

namespace {

// Generates random cases and sends each through the writer, the reader and the split. CaseMaker
// draws its values from one engine, so with the same standard library a seed fixes the whole case
// and a failure can be repeated from the seed in its message; adding or reordering draws changes
// the cases that seeds stand for. The test counts seeds upward, passes over cases refused for
// their rank, and checks the others for a faithful round trip and for the invariants in each
// month.
class CaseMaker
{
public:
    explicit CaseMaker(unsigned seed) : m_random(seed) {}

    Case make()
    {
        Case theCase;
        theCase.debtor = "Schuldner " + std::to_string(pick(1, 999));
        theCase.persons = pick(0, 5);
        const int claims = pick(1, 10);
        for (int number = 1; number <= claims; ++number)
            theCase.claims.push_back(claim(number, theCase.persons));
        // Pay by the month mostly, by the week or the day in a fifth of the cases each.
        theCase.period = chance(60) ? Month : chance(50) ? Week : Day;
        int year = pick(2019, 2027), month = pick(1, 12);
        // The random first day serves weeks and days; a monthly case replaces the whole key in the
        // next step, though the day has been drawn all the same.
        PeriodKey period{{year, month, pick(1, 28)}, theCase.period};
        if (theCase.period == Month)
            period = monthPeriod(year, month);
        const int months = pick(1, 30);
        for (int i = 0; i < months; ++i) {
            // The argument is evaluated before the push, so periodOf sees only the months before
            // this one and back pay can refer only to those.
            theCase.months.push_back(periodOf(period, theCase.months));
            if (theCase.period == Month) {
                if (++month > 12) {
                    month = 1;
                    ++year;
                }
                period = monthPeriod(year, month);
            } else {
                // The next period, now and then with a gap of a few days.
                period.first = later(lastDayOf(period), chance(90) ? 1 : pick(2, 9));
            }
        }
        return theCase;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    Money amount(std::int64_t highestEuros)
    {
        // Both ends are included, so an amount can be zero, and it is drawn in cents: amount(800)
        // gives 0,00 to 800,00.
        return Money::fromCents(
            std::uniform_int_distribution<std::int64_t>(0, highestEuros * 100)(m_random));
    }
    // Days stop at 28 so that each drawn date exists in any month. The braces fix the order of the
    // draws as year, month, day.
    CalendarDate day() { return {pick(2019, 2028), pick(1, 12), pick(1, 28)}; }
    Moment moment() { return {day(), pick(0, 1439)}; }

    // Builds a claim whose fields fit its kind: an assignment gets contract dates, the other kinds
    // get services, and only privileged kinds get an exempt amount.
    Claim claim(int number, int persons)
    {
        Claim claim;
        claim.number = number;
        claim.kind = static_cast<ClaimKind>(pick(0, 3));
        claim.creditor = "G" + std::to_string(number);
        claim.fileReference = std::to_string(number) + " M " + std::to_string(pick(1, 999)) + "/26";
        if (claim.kind == ClaimKind::Assignment) {
            const Moment agreed = moment();
            claim.agreed = agreed.day;
            // One year later is a valid date too, because 29 February is never drawn.
            claim.knownSince =
                chance(50) ? agreed.day
                           : CalendarDate{agreed.day.year + 1, agreed.day.month, agreed.day.day};
            if (chance(30))
                claim.secures = amount(20000);
        } else {
            if (chance(80))
                claim.served = moment();
            // A claim that is not an assignment has at least one service: where the first draw
            // gave none, the preliminary one is forced.
            if (!claim.served || chance(25)) {
                claim.preliminaryServed = moment();
                // Swapping keeps the preliminary service from lying after the main one when both
                // are present.
                if (claim.served &&
                    compareMoments(*claim.served, *claim.preliminaryServed) == MomentOrder::Earlier)
                    std::swap(*claim.served, *claim.preliminaryServed);
            }
        }
        claim.costs = chance(60) ? amount(800) : Money();
        claim.interest = chance(40) ? amount(500) : Money();
        // Maintenance has no principal; its sums go into the current amount and the two kinds of
        // arrears below.
        if (claim.kind != ClaimKind::Maintenance)
            claim.principal = amount(30000);
        // An assignment that states what it secures carries no sums of its own, so those drawn
        // above are cleared again.
        if (claim.secures)
            claim.costs = claim.interest = claim.principal = Money();
        claim.consumerLoan = chance(15);
        if (chance(20))
            claim.monthlyLimit = amount(600);
        if (claim.isPrivileged()) {
            claim.exemptAmount = amount(2500);
            if (chance(50)) {
                claim.excessExemptDenominator = pick(1, 9);
                // The numerator is at most the denominator, so the fraction lies between 1/9 and
                // 1.
                claim.excessExemptNumerator = pick(1, claim.excessExemptDenominator);
            }
            if (claim.kind == ClaimKind::Maintenance) {
                claim.currentMaintenance = amount(800);
                // Rank 1 comes up in about 57 % of the draws: the fixed half plus a seventh of the
                // other half.
                claim.maintenanceRank = chance(50) ? 1 : pick(1, 7);
                claim.privilegedArrears = amount(5000);
                claim.ordinaryArrears = chance(30) ? amount(3000) : Money();
            }
        } else {
            // The test for persons has to come first: pick(1, persons) needs an upper bound of at
            // least 1.
            if (persons > 0 && chance(30)) {
                PersonOrder order;
                order.kind = static_cast<PersonOrder::Form>(pick(0, 3));
                order.persons = pick(1, persons);
                order.percent = pick(0, 100);
                order.amount = amount(400);
                // Percent belongs to the two share forms and the amount to FixedExempt alone. What
                // the form does not use goes back to zero, so that no stray value enters the
                // comparison of the case with the one read back.
                if (order.kind != PersonOrder::Form::AllowancesShare &&
                    order.kind != PersonOrder::Form::DifferenceShare)
                    order.percent = 0;
                if (order.kind != PersonOrder::Form::FixedExempt)
                    order.amount = Money();
                claim.persons = order;
            }
            if (chance(15))
                claim.addedIncome = AddedIncomeOrder{chance(50)};
        }
        if (chance(10))
            claim.extraExempt = amount(300);
        return claim;
    }

    // Steps day by day through nextDay, so month and year ends come out right; zero days give the
    // day itself.
    static CalendarDate later(CalendarDate day, int days)
    {
        for (int k = 0; k < days; ++k)
            day = nextDay(day);
        return day;
    }

    // A day of the period: its last mostly, for a month the 28th.
    CalendarDate dayIn(const PeriodKey &period)
    {
        const CalendarDate first = period.first;
        switch (period.length) {
        case Day:
            return first;
        case Week:
            return chance(80) ? lastDayOf(period) : later(first, pick(0, 6));
        case Month:
            break;
        }
        return {first.year, first.month, chance(80) ? 28 : pick(1, 28)};
    }

    CaseMonth periodOf(const PeriodKey &period, const std::vector<CaseMonth> &earlier)
    {
        // The amounts of a month, of a week a fourth, of a day a twentieth.
        const std::int64_t divisor = period.length == Month ? 1 : period.length == Week ? 4 : 20;
        // The bound is divided, not the drawn amount: scaled(7000) reaches 7000 euros for a month,
        // 1750 for a week and 350 for a day. The lower limit of 1 keeps a small bound from
        // becoming zero.
        auto scaled = [&](std::int64_t highestEuros) {
            return amount(std::max<std::int64_t>(1, highestEuros / divisor));
        };
        CaseMonth result;
        result.period = period;
        result.due = dayIn(period);
        if (chance(15)) {
            // A payslip: the reader works out the net income and the exempt parts.
            PayslipFigures slip;
            slip.gross = scaled(9000);
            // Each item is taken from what the earlier ones left, so together they cannot exceed
            // the gross. If all five take half of 3200,00, then 100,00 is left; deductions take at
            // most 50,00 of it and insurance 10,00, so the rest stays positive.
            Money left = slip.gross;
            // Before 2022 a Christmas bonus of weekly or daily pay is bounded by the monthly
            // income, which a payslip of the case does not give: the reader refuses it.
            const bool bonusBounded = period.length != Month && result.due.year < 2023;
            for (Money PayslipFigures::*item :
                 {&PayslipFigures::overtime, &PayslipFigures::holidayAndLoyalty,
                  &PayslipFigures::allowances, &PayslipFigures::christmasBonus,
                  &PayslipFigures::fullyExempt}) {
                if (chance(30) && !(bonusBounded && item == &PayslipFigures::christmasBonus)) {
                    slip.*item = Money::fromCents(left.cents() / pick(2, 6));
                    left -= slip.*item;
                }
            }
            slip.deductions = Money::fromCents(left.cents() / pick(2, 4));
            slip.privateInsurance = chance(20) ? Money::fromCents(left.cents() / 10) : Money();
            slip.benefitsInKind = chance(20) ? scaled(400) : Money();
            result.payslip = slip;
        } else {
            result.netIncome = chance(5) ? Money() : scaled(chance(10) ? 20000 : 7000);
            if (chance(10))
                result.christmasBonus = scaled(900);
            if (chance(15))
                result.overtime = scaled(600);
            if (chance(5))
                result.holidayPay = scaled(500);
        }
        // The day of payment can differ from the due day, before or after it, but stays within the
        // same period.
        result.paid = chance(80) ? result.due : dayIn(period);
        if (chance(10))
            result.persons = pick(0, 5);
        if (chance(20))
            result.otherIncome = scaled(3000);
        // The first period has no earlier one to be paid for, and the size minus one below needs a
        // list that is not empty.
        if (!earlier.empty() && chance(15)) {
            const CaseMonth &of = earlier[std::size_t(pick(0, int(earlier.size()) - 1))];
            result.backPays.push_back({of.period, scaled(2000)});
        }
        return result;
    }

    std::mt19937 m_random;
};

} // namespace

class TestCaseProperties : public QObject
{
    Q_OBJECT

private slots:
    void randomCasesKeepTheInvariantsEveryMonth();
};

void TestCaseProperties::randomCasesKeepTheInvariantsEveryMonth()
{
    int checkedCases = 0, refused = 0;
    std::size_t checkedMonths = 0;
    // Only accepted cases count towards the 3000; a refused one costs a further seed.
    for (unsigned seed = 1; checkedCases < 3000; ++seed) {
        CaseMaker maker(seed);
        const Case made = maker.make();
        const std::string text = writeCaseText(made);
        auto read = readCaseText(text);
        if (const auto *error = std::get_if<CaseTextError>(&read)) {
            // Only an undecidable rank may refuse a made case: a service without a minute (an
            // assignment's contract day) on a day with services at two different minutes.
            QVERIFY2(error->message.find("Rang") != std::string::npos,
                     (describeCaseTextError("seed " + std::to_string(seed), *error) + "\n" + text)
                         .c_str());
            ++refused;
            continue;
        }
        const Case &theCase = std::get<Case>(read);
        // Comparing the text holds for payslip cases too, whose figures in memory change when they
        // are read.
        QCOMPARE(writeCaseText(theCase), text);
        // A payslip's net income and exempt parts are the reader's; everything else is as made.
        const bool payslips =
            std::any_of(made.months.begin(), made.months.end(),
                        [](const CaseMonth &month) { return month.payslip.has_value(); });
        // With a payslip the case read back holds worked-out figures that the made one lacks, so
        // it is compared with its own second round trip instead.
        if (!payslips)
            QVERIFY2(theCase == made, text.c_str());
        else
            QVERIFY(std::get<Case>(readCaseText(writeCaseText(theCase))) == theCase);
        for (const MonthSplit &split : splitCase(theCase)) {
            const std::string broken = brokenInvariant(theCase, split);
            QVERIFY2(broken.empty(),
                     (broken + " (seed " + std::to_string(seed) + ")\n" + text).c_str());
            ++checkedMonths;
        }
        ++checkedCases;
    }
    // Bounds the refusals below 300 for 3000 checked cases, so that a change to CaseMaker that
    // makes many undecidable ranks shows up as a failure.
    QVERIFY(refused < checkedCases / 10);
    qInfo("%d cases, %zu months", checkedCases, checkedMonths);
}

QTEST_APPLESS_MAIN(TestCaseProperties)
#include "tst_caseproperties.moc"
