/*
 * Computes the bulk modulus first, then feeds it to the wave speed formula, where finite guards
 * the roots and ratios.
 */
#include "calc/liquid_properties/wave_speed_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::liquid_properties {

namespace {

constexpr double kSteelModulus_psi = 30000000.0;

}  // namespace

double WaveSpeed(double k_psi, double od_in, double wt_in, double sg) {
  const double a0_ft_s = finite(std::sqrt(finite(144 * k_psi / (1.938 * sg))));
  // For od 12, wt 0.25 and 200,000 psi, c is 1 + 48 / 150 = 1.32.
  const double c = 1 + finite(od_in / wt_in) * (k_psi / kSteelModulus_psi);
  return finite(a0_ft_s / finite(std::sqrt(c)));
}

WaveSpeedResults calcWaveSpeed(Units units, const WaveSpeedInputs& in) {
  const double k_psi = BulkModulus(in.pressure, temperatureBox_F(units, in.temperature), in.sg);
  return {k_psi, WaveSpeed(k_psi, in.od, in.wt, in.sg)};
}

}  // namespace quarvel::liquid_properties
