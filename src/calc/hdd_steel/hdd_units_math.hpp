#pragma once
// The units of the steel HDD windows: how a value typed under "Metric"
// becomes the US customary value the formulas work in and a US customary
// result the Metric value shown.  Standard C++ only.

#include "common/units_math.hpp"

namespace quarvel::hdd_steel {

// The factors of the windows' quantities: the common ones (25.4 mm per in,
// 0.3048 m per ft, 0.006894757 MPa and 6.894757 kPa per psi, 0.157087
// kN/m^3 per lb/ft^3, 0.01459 kN/m per lb/ft, 0.0044482216 kN per lb) but
// the windows' own 929 cm^3/cm per ft^3/ft (not 929.0304).
inline constexpr QuantityTable kHddUnits(Quantity::VolumePerFoot, 929);

// A typed value in its working unit: under Metric divided by its factor;
// else as typed.
double workingValue(Units units, Quantity q, double typed);

// A working value as the unit system shows it: under Metric multiplied by
// its factor; else as it is.
double shownValue(Units units, Quantity q, double working);

}  // namespace quarvel::hdd_steel
