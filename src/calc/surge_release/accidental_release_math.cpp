#include "calc/surge_release/accidental_release_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::surge_release {

namespace {

constexpr double kWaterDensity_lb_ft3 = 62.4;
constexpr double kG_ft_s2 = 32.2;
constexpr double kIn2PerFt2 = 144.0;
constexpr double kFt2PerIn2 = 0.006944444;
constexpr double kJetAngle_rad = 0.7853981634;  // 45°
constexpr double kBblPerFt3 = 0.1781077;
constexpr double kSecondsPerMinute = 60.0;

// Volume outflow in ft³/s through the hole under a pressure difference in psi.
double orificeFlow_ft3_s(double dp_psi, double rho_lb_ft3, double cd, double area_in2) {
  const double u = finite(std::sqrt(2.0 * dp_psi * rho_lb_ft3 * (kG_ft_s2 / kIn2PerFt2)));
  const double m_lb_s = cd * area_in2 * u;
  return finite(m_lb_s / rho_lb_ft3);
}

double barrelsPerMinute(double q_ft3_s) { return q_ft3_s * kBblPerFt3 * kSecondsPerMinute; }

}  // namespace

ReleaseResults accidentalRelease(const ReleaseInputs& in) {
  ReleaseResults r{};
  const double rho = kWaterDensity_lb_ft3 * in.sg;

  const double q1 = orificeFlow_ft3_s(in.p_psig - in.pa_psia, rho, in.cd, in.area_in2);
  r.velocity_ft_s = finite(q1 / (in.area_in2 * kFt2PerIn2));
  r.horizontal_ft_s = r.velocity_ft_s * std::cos(kJetAngle_rad);
  r.apex_s = r.horizontal_ft_s / kG_ft_s2;
  r.spray_ft = 2.0 * r.apex_s * r.horizontal_ft_s;
  r.peak_rate_bbl_min = barrelsPerMinute(q1);
  r.v1_bbl = r.peak_rate_bbl_min * in.t1_min;

  auto side = [&](double zs_ft, double& rate, double& volume) {
    rate = 0.0;
    volume = 0.0;
    if (in.z_ft >= zs_ft) return;
    const double head_psi = (zs_ft - in.z_ft) * in.sg / kFtOfWaterPerPsi;
    rate = barrelsPerMinute(orificeFlow_ft3_s(head_psi, rho, in.cd, in.area_in2));
    volume = rate * in.t2_min;
  };
  double rl = 0, vl = 0, rr = 0, vr = 0;
  side(in.zl_ft, rl, vl);
  side(in.zr_ft, rr, vr);
  const bool left = in.zl_ft >= in.zr_ft;
  r.gravity_rate_bbl_min = left ? rl : rr;
  r.v2_bbl = left ? vl : vr;
  r.total_bbl = finite(r.v1_bbl + r.v2_bbl);
  return r;
}

}  // namespace quarvel::surge_release
