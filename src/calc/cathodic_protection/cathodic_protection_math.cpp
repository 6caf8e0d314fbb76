/*
 * Evaluates closed-form cathodic-protection formulas as free functions that share no state, so
 * they can be called in any order. Two private helpers guard the arithmetic: ln() refuses
 * arguments outside its domain and quotient() refuses a zero divisor, while finite() checks
 * products and final results. A bad input therefore ends in DomainError instead of an infinity or
 * NaN reaching the caller.
 */
#include "calc/cathodic_protection/cathodic_protection_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::cathodic_protection {

namespace {

double ln(double x) {
  // The test is negated so that NaN fails it too; x <= 0 would let NaN through.
  if (!(x > 0)) throw DomainError();
  return std::log(x);
}

double quotient(double numerator, double denominator) {
  if (denominator == 0) throw DomainError();
  return finite(numerator / denominator);
}

}  // namespace

double singleVerticalAnodeOhm(double rho_ohm_cm, double length_ft, double diameter_ft) {
  // With rho 1000, L 10 and d 0.5, t is 160, g is 5.075 and a is 0.521, which gives 2.12 ohm.
  const double t = quotient(length_ft * 8, diameter_ft);
  const double g = ln(t);
  const double a = quotient(rho_ohm_cm * 0.00521, length_ft);
  return finite(a * (g - 1));
}

double singleHorizontalAnodeOhm(double rho_ohm_cm, double length_ft, double diameter_ft, double depth_ft) {
  const double s_ft = depth_ft + depth_ft;
  const double q_ft = std::sqrt(finite(s_ft * s_ft + length_ft * length_ft));
  // A depth of zero makes S zero and is refused here.
  const double x = quotient(4 * length_ft * q_ft + 4 * length_ft * length_ft, diameter_ft * s_ft);
  const double l = ln(x);
  // The plain division by length_ft needs no guard of its own, because quotient() in the same
  // expression already refuses a zero length.
  const double bracket = ((quotient(s_ft, length_ft) + l) - q_ft / length_ft) - 1;
  return finite(bracket * quotient(rho_ohm_cm * 0.00521, length_ft));
}

double multipleVerticalAnodesOhm(double rho_ohm_cm, double length_ft, double diameter_ft, double anodes,
                                 double spacing_ft) {
  const double x = quotient(length_ft * 8, diameter_ft);
  const double l1 = ln(x);
  const double l2 = ln(anodes * 0.655);
  const double bracket = quotient(length_ft + length_ft, spacing_ft) * l2 + (l1 - 1);
  return finite(bracket * quotient(rho_ohm_cm * 0.00521, anodes * length_ft));
}

double rudenbergPotentialV(double current_a, double rho_ohm_cm, double length_ft, double distance_ft) {
  // X equal to 10 L still takes the logarithmic form. The two forms differ by about one percent
  // there, so the potential has a small step at the boundary.
  if (10 * length_ft >= distance_ft) {
    const double x2 = distance_ft * distance_ft;
    const double s_ft = std::sqrt(finite(length_ft * length_ft + x2));
    // 3.14, not pi, as the handbook prints the formula.
    const double k = quotient(current_a * 0.0381 * rho_ohm_cm, length_ft * 3.14);
    const double q = quotient(s_ft + length_ft, distance_ft);
    return finite(Log10(q) * k);
  }
  return quotient(current_a * 0.0052 * rho_ohm_cm, distance_ft);
}

double impressedGroundBedOhm(double one_anode_ohm_cm, double rho_ohm_cm, double grouping_factor, double anodes) {
  const double r1 = one_anode_ohm_cm * 1000;
  const double rho = rho_ohm_cm * 1000;
  return quotient(finite(rho * r1 * grouping_factor), anodes);
}

double magnesiumAnodeWeight(double life_years, double pipe_potential_v, double anode_potential_v, double rho_ohm_cm) {
  const double d_v = pipe_potential_v - anode_potential_v;
  const double r = rho_ohm_cm * 0.00545;
  // The absolute value makes the order of the two potentials irrelevant. For -0.85 V and -1.55 V,
  // rho 1000 and 10 years, q is 0.1284 and the weight 22.5 lb.
  const double q = std::fabs(quotient(d_v, r));
  return finite(finite(q * life_years) / 0.0571);
}

double requiredAnodes(double driving_v, double anode_ohm, double total_current_a) {
  // A zero driving voltage passes this line as 0 A per anode and is refused by the next division.
  const double one_anode_a = quotient(driving_v, anode_ohm);
  return quotient(total_current_a, one_anode_a);
}

RectifierMonth rectifierMonth(double output_v, double output_a, double rate_per_kwh) {
  // For example, 40 V and 10 A give 600 kWh, and a rate of 0.10 then gives a bill of 60.
  const double e_kwh = finite(output_v * 1.5 * output_a);
  return {e_kwh, finite(e_kwh * rate_per_kwh)};
}

}  // namespace quarvel::cathodic_protection
