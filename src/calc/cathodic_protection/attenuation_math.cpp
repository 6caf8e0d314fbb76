/*
 * Calculates in feet and ohms: cpAttenuation converts the inputs, derives the resistances of wall
 * and coating, from them the characteristic resistance and the attenuation constant, and last the
 * potential at X. The Shown functions bring results to the user's units without feeding back into
 * the calculation. Bad divisors and radicands raise DomainError, whereas an overflow in Cosh only
 * sets a flag, so the results before it survive.
 */
#include "calc/cathodic_protection/attenuation_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::cathodic_protection {

namespace {

constexpr double kPi = 3.14159265;
constexpr double kM2PerFt2 = 0.092903;
constexpr double kFeetPerMetre = 3.280839895013;  // micro-ohm-cm to ohm-ft
constexpr double kShownFeetPerMetre = 3.281;       // ohm/ft to ohm/m on display

double quotient(double numerator, double denominator) {
  if (denominator == 0) throw DomainError();
  return finite(numerator / denominator);
}

double root(double x) {
  // Written as a negated test so that NaN fails too; x < 0 would let it through.
  if (!(x >= 0)) throw DomainError();
  return finite(std::sqrt(x));
}

}  // namespace

double Cosh(double x, bool& overflowed) {
  const double up = std::exp(x);
  const double down = std::exp(-x);
  // Either exponential overflows once its exponent passes about 709.78, so testing both covers
  // either sign of x. The flag is never cleared here: the caller must start it at false.
  if (std::isinf(up) || std::isinf(down)) {
    overflowed = true;
    return 0;
  }
  return (up + down) / 2;
}

Attenuation cpAttenuation(Units units, const AttenuationInputs& in) {
  const double d_in = in.outside_diameter;
  const double t_in = in.wall_thickness;
  const double l_ft = in.half_distance;
  const double ri_ohm_ft2 = insulationResistanceOhmFt2(units, in.insulation_resistance);
  const double x_ft = in.x_distance;

  Attenuation r;
  // X equal to L is allowed: the upper cosine is then cosh(0), which is 1.
  if (x_ft > l_ft) {
    r.x_beyond_half_distance = true;
    return r;
  }
  const double d_ft = d_in / 12;
  const double t_ft = t_in / 12;
  // Micro-ohm-cm to ohm-cm, to ohm-m, to ohm-ft: 18.8 becomes 1.88e-7 ohm-m and then about
  // 6.168e-7 ohm-ft.
  const double rho_ohm_ft = in.rho_micro_ohm_cm / 1000000 / 100 * kFeetPerMetre;
  const double di_ft = d_ft - 2 * t_ft;

  // A wall thickness of 0 makes both diameters equal and this divisor 0, so quotient raises
  // DomainError.
  const double rl_ohm_per_ft = quotient(4 * rho_ohm_ft, kPi * (d_ft * d_ft - di_ft * di_ft));
  const double rt_ohm_ft = quotient(ri_ohm_ft2, kPi * d_ft);
  const double rk_ohm = root(rl_ohm_per_ft * rt_ohm_ft);
  const double alpha_per_ft = root(quotient(rl_ohm_per_ft, rt_ohm_ft));
  r.linear_resistance = linearResistanceShown(units, rl_ohm_per_ft);
  r.leakage_resistance = leakageResistanceShown(units, rt_ohm_ft);
  r.characteristic_ohm = rk_ohm;
  r.attenuation_constant = attenuationConstantShown(units, alpha_per_ft);

  bool overflow_x = false;
  bool overflow_l = false;
  const double c1 = Cosh(alpha_per_ft * (l_ft - x_ft), overflow_x);
  const double c2 = Cosh(alpha_per_ft * l_ft, overflow_l);
  r.cosh_overflows = (overflow_x ? 1 : 0) + (overflow_l ? 1 : 0);
  // c2 is a cosine that did not overflow and so is at least 1, which is why a plain division will
  // do.
  if (r.cosh_overflows == 0) r.potential_x_v = finite(in.drain_potential_v * c1 / c2);
  return r;
}

double insulationResistanceOhmFt2(Units units, double typed) {
  return units == Units::Metric ? typed / kM2PerFt2 : typed;
}

double linearResistanceShown(Units units, double ohm_per_ft) {
  return units == Units::Metric ? ohm_per_ft * kShownFeetPerMetre : ohm_per_ft;
}

double leakageResistanceShown(Units units, double ohm_ft) { return units == Units::Metric ? ohm_ft * kMPerFt : ohm_ft; }

double attenuationConstantShown(Units units, double per_ft) {
  return units == Units::Metric ? per_ft / kMPerFt : per_ft;
}

}  // namespace quarvel::cathodic_protection
