/*
 * Rates corroded pipe in two independent, stateless calculations: the pressure a corroded area can
 * carry, and the length of corrosion that a given depth allows. Both classify the depth against
 * the wall first and report a case outside the formulas through an enum in the result, not through
 * an exception. Numeric failures take the other path: root and finite turn them into DomainError.
 */
#include "calc/corrosion/b31g_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::corrosion {

namespace {
double root(double x) {
  if (x < 0.0) throw DomainError();
  return std::sqrt(x);
}
}  // namespace

SafePressure b31gSafePressure(const CorrodedPipe& p) {
  const auto& [d_in, l_in, od_in, t_in, smys_psi, f, t_factor, e, mop_psi] = p;
  SafePressure r;
  // The negated range test also rejects NaN, and passing it proves t_in positive before the
  // division below.
  if (!(d_in >= 0.04 && d_in < t_in)) {
    r.check = SafePressureCheck::DepthUnrealistic;
    return r;
  }
  const double ratio_pct = 100.0 * d_in / t_in;
  if (!(ratio_pct > 10.0 && ratio_pct < 80.0)) {
    r.check = SafePressureCheck::OutOfScope;
    return r;
  }
  r.a = finite(0.893 * l_in / root(od_in * t_in));
  r.design_psi = finite(2.0 * smys_psi * t_in * f * e * t_factor / od_in);
  const double p_psi = r.design_psi < mop_psi ? mop_psi : r.design_psi;
  const double twoThirds = 2.0 / 3.0;
  if (r.a <= 4.0)
    r.safe_psi = 1.1 * p_psi * (1.0 - twoThirds * d_in / t_in) /
                 (1.0 - twoThirds * d_in / (t_in * std::sqrt(r.a * r.a + 1.0)));
  else
    r.safe_psi = 1.1 * p_psi * (1.0 - d_in / t_in);
  finite(r.safe_psi);
  return r;
}

AllowableLength b31gAllowableLength(double d_in, double od_in, double t_in) {
  AllowableLength r;
  const double p = finite(d_in * 100.0 / t_in);
  r.depth_pct = p;
  if (p < 0.0) {
    r.depthClass = DepthClass::Negative;
  } else if (p <= 10.0) {
    r.depthClass = DepthClass::Shallow;
  } else if (p <= 17.5) {
    r.depthClass = DepthClass::BIsFour;
    r.l_in = finite(1.12 * 4.0 * root(od_in * t_in));
  } else if (p <= 80.0) {
    r.depthClass = DepthClass::Intermediate;
    const double ratio = d_in / t_in;
    // For d/t = 0.4, q = 0.4 / 0.29 = 1.379 and B = 0.95. Just above 17.5 % B is about 3.99, close
    // to the fixed 4.0.
    const double q = ratio / (1.1 * ratio - 0.15);
    const double b = root(q * q - 1.0);
    r.l_in = finite(1.12 * b * root(od_in * t_in));
  } else {
    r.depthClass = p <= 100.0 ? DepthClass::Repair : DepthClass::Through;
  }
  return r;
}

}  // namespace quarvel::corrosion
