#include "calc/hdd_steel/hdd_units_math.hpp"

namespace quarvel::hdd_steel {

namespace {

// The volume per foot of pipe as the windows show it: ft^3/ft times 929.
constexpr QuantityTable kUnits(Quantity::VolumePerFoot, 929);

}  // namespace

double workingValue(Units units, Quantity q, double typed) { return kUnits.workingValue(units, q, typed); }

double shownValue(Units units, Quantity q, double working) { return kUnits.shownValue(units, q, working); }

}  // namespace quarvel::hdd_steel
