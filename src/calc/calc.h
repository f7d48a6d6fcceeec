// The garnishment rule: which part of a net income may be attached for one pay period.
#pragma once

#include "tables.h"

#include <cstdint>

namespace trevalo {

// Attachable amount in euros for one pay period.
// table: 0..12 (table period), persons: 0..5 (5 means "5+"), period: 0 day, 1 week, 2 month.
// Never negative, not rounded to cents. Arguments outside their ranges and an income that is
// not a number yield 0: no table holds parameters for them, so nothing is attachable.
double CalcAttachable(std::int16_t table, std::int16_t persons, std::int16_t period, double income);

// The same rule on one block of parameters, such as those of a table period not yet added.
double calcAttachableIn(const TableParams &block, std::int16_t persons, double income);

} // namespace trevalo
