#include "monthlyamounts.h"

#include "tables.h"

namespace trevalo {

std::optional<MonthlyExemptCents> monthlyAmountsOf(int table)
{
    const TablePeriod *known = findTablePeriod(table);
    if (table < FirstTableWithMonthlyAmounts || known == nullptr)
        return std::nullopt;
    const GazettedAmounts &month = known->amounts[Month];
    return MonthlyExemptCents{wholeCents(month.basic), wholeCents(month.firstPerson),
                              wholeCents(month.furtherPerson)};
}

} // namespace trevalo
