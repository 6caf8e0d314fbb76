#include "calc/hdd_steel/operating_stress_math.hpp"

#include "calc/hdd_steel/pull_force_math.hpp"
#include "common/shared_routines_math.hpp"

namespace quarvel::hdd_steel {

namespace {
// Head of fresh water: 0.4333 psi per foot.
constexpr double kWaterHead_psiPerFt = 0.4333;

}  // namespace

double temperatureF(Units units, double typed) { return units == Units::Metric ? typed * 9.0 / 5.0 + 32.0 : typed; }

OperatingInputs operatingInputs(Units units, const OperatingBoxes& b) {
  return {.p_psi = b.p,
          .d_in = b.d,
          .t_in = b.t,
          .smys_psi = b.smys,
          .ti_F = temperatureF(units, b.ti),
          .to_F = temperatureF(units, b.to),
          .h_ft = b.h,
          .hw_ft = b.hw,
          .r_ft = b.r,
          .e_psi = youngsModulusPsi(units, b.modulus),
          .nu = b.nu,
          .alpha_perF = b.alpha};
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

}  // namespace quarvel::hdd_steel
