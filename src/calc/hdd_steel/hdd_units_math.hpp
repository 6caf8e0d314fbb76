#pragma once
// The units of the steel HDD windows: the factors by which the frame turns a
// value typed under "Metric" into the US customary value the formulas work
// in, and a US customary result into the Metric value shown.  Standard C++
// only.

#include "common/units_math.hpp"

namespace quarvel::hdd_steel {

// The factors of the windows' quantities: the common ones (25.4 mm per in,
// 0.3048 m per ft, 0.006894757 MPa and 6.894757 kPa per psi, 0.157087
// kN/m^3 per lb/ft^3, 0.01459 kN/m per lb/ft, 0.0044482216 kN per lb, 1.8
// per degC per per degF) but the windows' own 929 cm^3/cm per ft^3/ft (not
// 929.0304).
inline constexpr QuantityTable kHddUnits(Quantity::VolumePerFoot, 929);

}  // namespace quarvel::hdd_steel
