// What the calculation tests share: amounts in whole cents and a walk over every persons row.
#pragma once

#include "calc/tables.h"

#include <cmath>
#include <cstdint>

namespace trevalo::test {

inline std::int64_t toCents(double euros)
{
    return std::llround(euros * 100);
}

// Walks every row: (table, period, persons) with its parameter block.
template <typename Visit> void forEachRow(Visit visit)
{
    for (std::int16_t table = 0; table < TableCount; ++table)
        for (std::int16_t period = 0; period < PayPeriodCount; ++period)
            for (std::int16_t persons = 0; persons < PersonsCount; ++persons)
                visit(table, period, persons, *findTableParams(table, period));
}

} // namespace trevalo::test
