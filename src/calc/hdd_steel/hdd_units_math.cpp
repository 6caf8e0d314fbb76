/*
 * Converts in both directions through the one table kHddUnits, so they share its factors.
 */
#include "calc/hdd_steel/hdd_units_math.hpp"

namespace quarvel::hdd_steel {

// Under Metric, 25.4 typed as Inches becomes 1.
double workingValue(Units units, Quantity q, double typed) { return kHddUnits.workingValue(units, q, typed); }

double shownValue(Units units, Quantity q, double working) { return kHddUnits.shownValue(units, q, working); }

}  // namespace quarvel::hdd_steel
