#include "calc/liquid_properties/wave_speed_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::liquid_properties {

namespace {

constexpr double kSteelModulus_psi = 30000000.0;

}  // namespace

double WaveSpeed(double k_psi, double od_in, double wt_in, double sg) {
  const double a0_ft_s = finite(std::sqrt(finite(144 * k_psi / (1.938 * sg))));
  const double c = 1 + finite(od_in / wt_in) * (k_psi / kSteelModulus_psi);
  return finite(a0_ft_s / finite(std::sqrt(c)));
}

WaveSpeedResults calcWaveSpeed(Units units, double od, double wt, double sg, double temperature,
                               double pressure) {
  double od_in = od;
  double wt_in = wt;
  double t_F = temperature;
  double p_psig = pressure;
  if (units == Units::Metric) {
    od_in = od / kMmPerIn;
    wt_in = wt / kMmPerIn;
    t_F = (9.0 / 5.0) * temperature + 32;
    p_psig = pressure / kMPaPerPsi;
  }
  const double k_psi = BulkModulus(p_psig, t_F, sg);
  const double a_ft_s = WaveSpeed(k_psi, od_in, wt_in, sg);
  if (units == Units::Metric) return {k_psi * kMPaPerPsi, a_ft_s * kMPerFt};
  return {k_psi, a_ft_s};
}

}  // namespace quarvel::liquid_properties
