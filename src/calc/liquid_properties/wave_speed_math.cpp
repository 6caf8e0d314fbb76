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

WaveSpeedResults calcWaveSpeed(Units units, const WaveSpeedInputs& in) {
  double od_in = in.od;
  double wt_in = in.wt;
  double t_F = in.temperature;
  double p_psig = in.pressure;
  if (units == Units::Metric) {
    od_in = in.od / kMmPerIn;
    wt_in = in.wt / kMmPerIn;
    t_F = (9.0 / 5.0) * in.temperature + 32;
    p_psig = in.pressure / kMPaPerPsi;
  }
  const double k_psi = BulkModulus(p_psig, t_F, in.sg);
  const double a_ft_s = WaveSpeed(k_psi, od_in, wt_in, in.sg);
  if (units == Units::Metric) return {k_psi * kMPaPerPsi, a_ft_s * kMPerFt};
  return {k_psi, a_ft_s};
}

}  // namespace quarvel::liquid_properties
