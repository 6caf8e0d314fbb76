#pragma once
// Gas pressure test of a rezizuzi section (Petroleum Fluid Flow Systems):
// the minimum time the test pressure is held and the largest pressure loss
// acceptable over a shut-in period.  US customary units inside (psig, miles,
// inches, hours).  Standard C++ only.

#include <string_view>

namespace quarvel::testing {

// The longest test time the operator's policy asks for [h].
inline constexpr double kMaxTestTime_hr = 8;

// Minimum test time [h] of a section of length L (in "feet" or "miles", the
// unit of its list) and internal diameter d [in] at the initial test
// pressure P [psig]:  T = d^2 (3 L) / P, L in miles.  Always US customary
// units.  Throws DomainError when T has no finite value (P = 0).
double requiredTestTime_hr(double p_psig, double length, std::string_view length_unit, double d_in);

// Acceptable pressure loss over a shut-in time t [h]:
//   dP = t P / (949 d)  [psi], P [psig], d [in]
// Throws DomainError when dP has no finite value (d = 0).
double maxPressureDrop(double p_psig, double t_hr, double d_in);

}  // namespace quarvel::testing
