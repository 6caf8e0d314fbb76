/*
 * Computes the shortest hold time and the largest acceptable pressure loss of a gas test, each by
 * one closed formula whose result passes through finite.
 */
#include "calc/testing/pressure_test_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::testing {

double requiredTestTime_hr(double p_psig, double length, std::string_view length_unit, double d_in) {
  // Only the exact text "feet" is converted; any other text is taken as miles.
  const double l_mi = length_unit == "feet" ? length / kFtPerMile : length;
  return finite(std::pow(d_in, 2) * (3 * l_mi) / p_psig);
}

double maxPressureDrop(double p_psig, double t_hr, double d_in) { return finite((t_hr * p_psig) / (d_in * 949)); }

}  // namespace quarvel::testing
