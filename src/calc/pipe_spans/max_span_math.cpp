#include "calc/pipe_spans/max_span_math.hpp"

#include <cmath>
#include <utility>

#include "common/gas_design_factors_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::pipe_spans {

namespace {
constexpr double kCm4PerIn4 = 41.623143;
constexpr double kCm3PerIn3 = 16.387064;
constexpr double kKnmPerLbFt = 0.00135582;

template <std::size_t N>
double lookUp(const std::pair<const char*, double> (&table)[N], const std::string& text) {
  for (const auto& [name, value] : table)
    if (text == name) return value;
  return 0.0;
}
}  // namespace

// The list factors of the gas design tables.
double designFactorOfClass(const std::string& locationClass) {
  for (const LocationClassFactor& r : kDesignFactors)
    if (locationClass == std::to_string(r.locationClass)) return r.f;
  return 0.0;
}

double jointFactorOf(const std::string& pipeClass) {
  for (const JointFactor& r : kJointFactors)
    if (pipeClass == r.pipeClass) return r.e;
  return 0.0;
}

double temperatureDeratingOf(const std::string& temperature) {
  for (const TemperatureDerating& r : kTemperatureDerating)
    if (temperature == r.fahrenheit) return r.t;
  return 0.0;
}

double deflectionDivisorOf(const std::string& limit) {
  static constexpr std::pair<const char*, double> t[] = {{"L/360", 360}, {"L/240", 240}};
  return lookUp(t, limit);
}

TestFactor testFactorOf(const std::string& locationClass, bool installedAfter1970) {
  if (locationClass == "1") return {1.1, 1};
  if (locationClass == "2") return {1.25, 2};
  if (locationClass == "3" || locationClass == "4")
    return {installedAfter1970 ? 1.5 : 1.4, locationClass == "3" ? 3 : 4};
  return {0.0, 0};
}

double youngsModulusPsi(Units units, double read) { return units == Units::English ? read * 1000.0 : read; }

MaxSpan maxPipeSpan(const MaxSpanInputs& in) {
  MaxSpan r{};
  const TestFactor tf = testFactorOf(in.locationClass, in.installedAfter1970);
  const double s = in.smys_psi, d = in.d_in, t = in.t_in;

  // 49 CFR 192.105 design formula; P equal to the MAOP passes.
  r.maop_psi = finite((s + s) * t * in.f * in.e * in.t / d);
  if (in.p_psi > r.maop_psi) {
    r.stop = SpanStop::PressureAboveMaop;
    return r;
  }
  // 49 CFR 192.619: the test pressure at least P f; 0.9999 lets a test
  // pressure a hair below P f pass.
  r.pf_psi = in.p_psi * tf.f;
  if (in.hydrotested) {
    if (in.pt_psi < r.pf_psi * 0.9999) {
      r.stop = SpanStop::TestPressureLow;
      return r;
    }
    r.testPct = finite(in.pt_psi * d / (2.0 * t) / s * 100.0);
    if (in.p_pct < r.testPct) {
      r.stop = SpanStop::PercentSmysLow;
      return r;
    }
  }
  r.sh_psi = finite((in.hydrotested ? in.pt_psi : in.p_psi) * d / (2.0 * t));

  // The allowable combined stress k S: the percent of SMYS allowed for the
  // test, else by location class.  Sb is the larger root of
  // Sb^2 + SH Sb + SH^2 - (k S)^2 = 0.
  double k = 0.0;
  if (in.hydrotested) k = in.p_pct / 100.0;
  else if (tf.locationClass == 1) k = 0.80;
  else if (tf.locationClass == 2) k = 0.72;
  else if (tf.locationClass == 3) k = 0.62;
  else if (tf.locationClass == 4) k = 0.52;
  if (in.hydrotested || tf.locationClass != 0) {
    const double ks = k * s;
    const double discriminant = r.sh_psi * r.sh_psi - 4.0 * (r.sh_psi * r.sh_psi - ks * ks);
    if (!(discriminant >= 0.0)) throw DomainError();
    r.sb_psi = finite((-r.sh_psi + std::sqrt(discriminant)) / 2.0);
  }
  // A hoop stress above the allowable combined stress leaves no bending
  // stress for the span.
  if (r.sb_psi < 0.0) {
    r.stop = SpanStop::Overstressed;
    return r;
  }

  // Weight per foot: the steel, the test water of 62.4 lb/ft^3 when
  // hydrotested (196.035216 = 3.14159 x 62.4), and the added load.
  const double ro = d / 2.0, ri = d / 2.0 - t;
  double w_lb_ft = 3.14159 * (ro * ro - ri * ri) / 144.0 * in.gamma_lb_ft3;
  if (in.hydrotested) w_lb_ft += (d - 2.0 * t) * (d - 2.0 * t) * 196.035216 / 576.0;
  w_lb_ft = finite(w_lb_ft + in.wa_lb_ft);

  // 0.785 is 3.14 / 4, as the handbook rounds it.
  r.i_in4 = finite(0.785 * (ro * ro * ro * ro - ri * ri * ri * ri));
  r.z_in3 = finite(2.0 * r.i_in4 / d);
  r.m_lb_ft = finite(std::fabs(r.sb_psi) * r.z_in3 / 12.0);
  // Simply supported beam under a uniform load: M = w L^2 / 8, and the
  // deflection 5 w L^4 / (384 E I), L in feet (12^3 to inches).
  r.lb_ft = finite(std::sqrt(8.0 * r.m_lb_ft / w_lb_ft));
  const double stiffness = 384.0 * in.ey_psi * r.i_in4;
  const double lb2 = r.lb_ft * r.lb_ft;
  r.deltaB_in = finite(5.0 * w_lb_ft * lb2 * lb2 * 1728.0 / stiffness);
  // The span at a deflection of L / n: 5 w L^4 12^3 / (384 E I) = 12 L / n,
  // with the modulus of the Young's modulus box.
  r.ld_ft = finite(std::pow(r.i_in4 * 384.0 * in.ey_psi / (in.n * 144.0 * 5.0 * w_lb_ft), 1.0 / 3.0));
  const double ld2 = r.ld_ft * r.ld_ft;
  r.deltaD_in = finite(5.0 * w_lb_ft * ld2 * ld2 * 1728.0 / stiffness);
  r.l_ft = r.lb_ft < r.ld_ft ? r.lb_ft : r.ld_ft;
  r.stop = SpanStop::None;
  return r;
}

double inertiaShown(Units units, double in4) { return units == Units::Metric ? in4 * kCm4PerIn4 : in4; }
double sectionModulusShown(Units units, double in3) { return units == Units::Metric ? in3 * kCm3PerIn3 : in3; }
double momentShown(Units units, double lb_ft) { return units == Units::Metric ? lb_ft * kKnmPerLbFt : lb_ft; }

}  // namespace quarvel::pipe_spans
