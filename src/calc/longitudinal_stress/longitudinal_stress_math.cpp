#include "calc/longitudinal_stress/longitudinal_stress_math.hpp"

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::longitudinal_stress {

namespace {

constexpr double kNineFifths = 9.0 / 5.0;

// Section modulus coefficient of the ASME B31.4 stress formulas (pi / 32
// rounded up to 0.0982).
constexpr double kSectionModulus = 0.0982;

}  // namespace

double temperatureF(Units u, double typed) { return u == Units::Metric ? kNineFifths * typed + 32 : typed; }

AnchorInputs anchorInputs(Units u, const AnchorBoxes& b) {
  return {.p_psig = b.p,
          .d_in = b.d,
          .t_in = b.t,
          .ti_F = temperatureF(u, b.ti),
          .to_F = temperatureF(u, b.to),
          .nu = b.nu,
          .e_psi = b.e,
          .alpha_perF = b.alpha};
}

// Pipe Line Industry, February 1963: a buried line between a fully
// restrained section A and an unrestrained point B; the soil friction over
// the transition zone A-B takes up the difference of the longitudinal forces.
AnchorResults anchorForce(const AnchorInputs& in) {
  AnchorResults r{};
  const double dT = in.to_F - in.ti_F;
  r.hoop_psi = finite(in.p_psig * (in.d_in - 2 * in.t_in) / (2 * in.t_in));
  r.compressive_psi = finite(in.e_psi * in.alpha_perF * dT);
  r.net_a_psi = finite(in.nu * r.hoop_psi - r.compressive_psi);
  r.net_b_psi = r.hoop_psi / 2;
  r.soil_lbf_ft = finite(80 * (in.d_in / 12) * (in.d_in / 12));
  const double area_in2 = finite(kPi * in.t_in * (in.d_in - in.t_in));
  r.length_ft = finite((r.net_b_psi - r.net_a_psi) * area_in2 / r.soil_lbf_ft);
  r.strain_b = finite((r.hoop_psi / in.e_psi) * (0.5 - in.nu) + in.alpha_perF * dT);
  r.movement_in = finite((r.strain_b / 2) * 12 * r.length_ft);
  r.anchor_force_lbf = finite((r.net_b_psi - r.net_a_psi) * area_in2);
  return r;
}

// ASME B31.4: hoop stress P D / (2t) against 0.72 E SMYS; net longitudinal
// stress of an unrestrained line P D / (4t) + i M / Z + Fa / A against
// 0.54 SMYS.
UnrestrainedStresses unrestrainedStresses(const UnrestrainedInputs& in) {
  const auto [p_psig, d_in, t_in, smys_psi, e, m_lbin, fa_lbf, i] = in;
  const double id_in = d_in - 2 * t_in;
  const double area_in2 = finite(kPi * d_in * d_in / 4 - kPi * id_in * id_in / 4);
  const double z_in3 = finite(kSectionModulus * (d_in * d_in * d_in * d_in - id_in * id_in * id_in * id_in) / d_in);
  UnrestrainedStresses s{};
  s.hoop = finite(p_psig * d_in / (2 * t_in));
  s.allowable_hoop = finite(0.72 * e * smys_psi);
  s.longitudinal = finite(p_psig * d_in / (4 * t_in) + i * m_lbin / z_in3 + fa_lbf / area_in2);
  s.allowable_longitudinal = finite(0.54 * smys_psi);
  return s;
}

bool intensificationAccepted(double i) { return !(0.75 * i < 1.0); }

// ASME B31.4, fully restrained line: ST = alpha E (T1 - T2) against 0.9 S;
// SL = nu SH + ST + M / Z + F / A against 0.54 S.
RestrainedStresses restrainedStresses(const RestrainedInputs& in) {
  const double id = in.d - 2 * in.t;
  const double area = finite((in.d * in.d * kPi / 4) - (id * id * kPi / 4));
  const double z = finite(((in.d * in.d * in.d * in.d - id * id * id * id) / in.d) * kSectionModulus);
  RestrainedStresses s{};
  s.hoop = finite((in.d * in.p) / (2 * in.t));
  s.allowable_hoop = finite((in.ew * 0.72) * in.s);
  s.thermal = finite((in.alpha * in.e) * (in.t1 - in.t2));
  s.allowable_thermal = finite(in.s * 0.9);
  s.net_longitudinal = finite(((s.hoop * in.nu + s.thermal) + in.m / z) + in.f / area);
  s.allowable_longitudinal = finite(in.s * 0.54);
  return s;
}

RestrainedInputs restrainedInputs(Units u, const RestrainedInputs& read) {
  if (u != Units::Metric) return read;
  constexpr double kNPerLbf = kKNPerLbf * 1000;
  RestrainedInputs in = read;
  in.t1 = temperatureF(u, read.t1);
  in.t2 = temperatureF(u, read.t2);
  in.m = read.m / (kNPerLbf * kMmPerIn);
  in.f = read.f / kNPerLbf;
  return in;
}

// DOT Office of Rezizuzi Safety handbook: dL = L alpha dT, sigma = alpha dT E.
ThermalExpansion linearExpansion(Units u, double length, double alpha, double dT, double e) {
  const double perLength = u == Units::Metric ? 1000.0 : 12.0;  // mm per m, in. per ft
  return {finite(perLength * length * alpha * dT), finite(alpha * dT * e)};
}

double materialCoefficient(Units u, std::string_view material) {
  struct Material {
    std::string_view name;
    double perF;
  };
  static constexpr Material kMaterials[] = {
      {"Steel", 0.0000065}, {"Cast Iron", 0.0000066}, {"Plastic", 0.00009}, {"Copper", 0.000009}};
  for (const Material& m : kMaterials)
    if (m.name == material) return u == Units::Metric ? m.perF * 1.8 : m.perF;
  return 0.0;
}

}  // namespace quarvel::longitudinal_stress
