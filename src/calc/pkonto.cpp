#include "pkonto.h"

#include "monthlyamounts.h"

namespace trevalo {

PKontoAmount calcPKonto(std::int16_t table, const PKontoHousehold &household)
{
    PKontoAmount result;
    const TablePeriod *known = findTablePeriod(table);
    if (known == nullptr)
        return result;
    // The P-Konto in its present form (§§ 899 ff. ZPO, PKoFoG, BGBl. I 2020 S. 2466) applies
    // from 1.12.2021. A period that ends before it knew only § 850k ZPO a. F., which this
    // program does not compute. The period 1.7.2021-30.6.2022 is computed: its amounts are those
    // of the new rules for the calendar months from December 2021, which ValidFrom states.
    if (known->days.last < PKontoReformDay) {
        result.status = PKontoStatus::NotApplicable;
        return result;
    }
    if (household.persons < 0 || household.persons > 5) {
        result.status = PKontoStatus::PersonsOutOfRange;
        return result;
    }
    struct Paid {
        PKontoLine line;
        std::int64_t cents;
        const char *paragraph;
    };
    const Paid paid[] = {
        {PKontoLine::OneOffSocialBenefits, household.oneOffSocialBenefitsCents,
         "§ 902 S. 1 Nr. 2 ZPO"},
        {PKontoLine::MotherAndChild, household.motherAndChildCents, "§ 902 S. 1 Nr. 3 ZPO"},
        {PKontoLine::OwnSocialBenefits, household.ownSocialBenefitsCents, "§ 902 S. 1 Nr. 4 ZPO"},
        {PKontoLine::ChildBenefit, household.childBenefitCents, "§ 902 S. 1 Nr. 5 ZPO"},
        {PKontoLine::OtherExemptBenefits, household.otherExemptBenefitsCents,
         "§ 902 S. 1 Nr. 6 ZPO"},
    };
    for (const Paid &item : paid) {
        if (item.cents < 0 || item.cents > MaxPKontoCents) {
            result.status = PKontoStatus::AmountOutOfRange;
            return result;
        }
    }

    const MonthlyExemptCents amounts = *monthlyAmountsOf(table);
    std::vector<PKontoStep> way;
    way.push_back({PKontoLine::MonthlyBasic, amounts.basic, 1, "§ 850c Abs. 1, 4 ZPO"});
    // § 899 Abs. 1 S. 1 ZPO: the monthly exempt amount of § 850c Abs. 1 with Abs. 4, rounded up
    // to the next full 10 euros.
    const std::int64_t basic = roundUpToTenEurosCents(amounts.basic);
    way.push_back({PKontoLine::Basic, basic, 1, "§ 899 Abs. 1 S. 1 ZPO"});
    std::int64_t total = basic;
    // § 902 S. 1 Nr. 1 ZPO: "die pfändungsfreien Beträge nach § 850c Absatz 2 in Verbindung mit
    // Absatz 4", as announced; unlike § 899 it rounds nothing.
    if (household.persons >= 1) {
        way.push_back({PKontoLine::FirstPerson, amounts.firstPerson, 1,
                       "§ 902 S. 1 Nr. 1, § 850c Abs. 2 S. 1 ZPO"});
        total += amounts.firstPerson;
    }
    if (household.persons >= 2) {
        const int further = household.persons - 1;
        const std::int64_t cents = further * amounts.furtherPerson;
        way.push_back({PKontoLine::FurtherPersons, cents, further,
                       "§ 902 S. 1 Nr. 1, § 850c Abs. 2 S. 2 ZPO"});
        total += cents;
    }
    // § 902 S. 1 Nr. 2-6 ZPO: protected as paid.
    for (const Paid &item : paid) {
        if (item.cents > 0) {
            way.push_back({item.line, item.cents, 1, item.paragraph});
            total += item.cents;
        }
    }
    way.push_back({PKontoLine::Total, total, 1, "§§ 899, 902 ZPO"});

    result.status = PKontoStatus::Ok;
    result.totalCents = total;
    result.basicCents = basic;
    result.validFrom = known->days.first < PKontoReformDay ? PKontoReformDay : known->days.first;
    result.way = std::move(way);
    return result;
}

} // namespace trevalo
