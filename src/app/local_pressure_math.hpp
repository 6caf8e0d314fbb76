#pragma once
// Local atmospheric pressure at an elevation above sea level.  Standard C++
// only.

#include "common/units_math.hpp"

namespace quarvel {

// AGA Report No. 3 (A.G.A. Catalog No. XQ9210):
//   P = 14.54 (55096 - x) / (55096 + x),  x = h - 361,
// with h the elevation in feet and P in psia.  At x = -55096 (h = -54735 ft)
// the relation has no value: DomainError.
double localAtmosphericPressure_psia(double elevation_ft);

// The metric windows' conversions of the elevation and the pressure.
inline double feetFromMetres(double elevation_m) { return elevation_m / kMPerFt; }
inline double kPaFromPsi(double p_psi) { return p_psi * kKPaPerPsi; }

}  // namespace quarvel
