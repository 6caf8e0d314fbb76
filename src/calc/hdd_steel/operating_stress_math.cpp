#include "calc/hdd_steel/operating_stress_math.hpp"

#include "common/shared_routines_math.hpp"

namespace quarvel::hdd_steel {

namespace {
// Head of fresh water: 0.4333 psi per foot.
constexpr double kWaterHead_psiPerFt = 0.4333;

double fahrenheit(double c) { return c * 9.0 / 5.0 + 32.0; }
}  // namespace

OperatingInputs operatingInputs(Units units, const OperatingBoxes& b) {
  using Q = Quantity;
  const bool metric = units == Units::Metric;
  auto in = [units](Q q, double typed) { return workingValue(units, q, typed); };
  return {.p_psi = in(Q::Psi, b.p),
          .d_in = in(Q::Inches, b.d),
          .t_in = in(Q::Inches, b.t),
          .smys_psi = in(Q::Psi, b.smys),
          .ti_F = metric ? fahrenheit(b.ti) : b.ti,
          .to_F = metric ? fahrenheit(b.to) : b.to,
          .h_ft = in(Q::Feet, b.h),
          .hw_ft = in(Q::Feet, b.hw),
          .r_ft = in(Q::Feet, b.r),
          .e_psi = metric ? in(Q::Psi, b.modulus) : b.modulus * 1000.0,
          .nu = b.nu,
          .alpha_perF = metric ? b.alpha / kFPerC : b.alpha};
}

OperatingStresses operatingStresses(const OperatingInputs& in) {
  OperatingStresses s{};
  // 24 R is twice the radius in inches.
  s.bending_psi = finite(in.e_psi * in.d_in / (24.0 * in.r_ft));
  // The groundwater head counts with its sign: a table below the pipe
  // raises the net pressure above P.
  const double pn_psi = in.p_psi - (in.h_ft - in.hw_ft) * kWaterHead_psiPerFt;
  s.hoop_psi = finite(in.d_in * pn_psi / (2.0 * in.t_in));
  s.thermal_psi = finite((in.ti_F - in.to_F) * in.e_psi * in.alpha_perF);
  s.longitudinal_psi = finite(s.thermal_psi - s.bending_psi + in.nu * s.hoop_psi);
  s.shear_psi = finite((s.hoop_psi - s.longitudinal_psi) / 2.0);
  s.allowable_psi = finite(0.45 * in.smys_psi);
  s.acceptable = s.shear_psi < s.allowable_psi;
  return s;
}

OperatingShown operatingShown(Units units, const OperatingStresses& s) {
  auto shown = [units](double psi) { return shownValue(units, Quantity::Psi, psi); };
  return {shown(s.bending_psi),      shown(s.hoop_psi),  shown(s.thermal_psi),
          shown(s.longitudinal_psi), shown(s.shear_psi), shown(s.allowable_psi)};
}

}  // namespace quarvel::hdd_steel
