#include "calc/testing/pressure_test_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::testing {

double requiredTestTime_hr(double p_psig, double length, std::string_view length_unit, double d_in) {
  const double l_mi = length_unit == "feet" ? length / kFtPerMile : length;
  return finite(std::pow(d_in, 2) * (3 * l_mi) / p_psig);
}

double maxPressureDrop(Units units, double p, double t_hr, double d) {
  const bool metric = units == Units::Metric;
  const double p_psig = metric ? p / kMPaPerPsi : p;
  const double d_in = metric ? d / kMmPerIn : d;
  const double dp_psi = finite((t_hr * p_psig) / (d_in * 949));
  return metric ? finite(dp_psi * kKPaPerPsi) : dp_psi;
}

}  // namespace quarvel::testing
