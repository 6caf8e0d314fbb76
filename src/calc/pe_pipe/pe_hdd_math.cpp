/*
 * Computes the allowable pull-in load, the loads and collapse of a pipe after installation, and
 * the forces, stresses and collapse check during pull-back. The two larger calculations run
 * straight down: each step uses values found above it and fills a result struct that is returned
 * whole. No state is kept between calls. Divisions by entered or computed values go through
 * divide, and other results that may overflow through finite, so bad input ends the call with
 * DomainError instead of a partly filled result. Both collapse checks take the rounded ovality
 * factor from Fun_f0.
 */
#include "calc/pe_pipe/pe_hdd_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::pe_pipe {

namespace {

// Floating-point division by zero throws nothing by itself, so zero is tested first; finite then
// catches a quotient that overflows on a tiny denominator.
double divide(double numerator, double denominator) {
  if (denominator == 0.0) throw DomainError();
  return finite(numerator / denominator);
}

double squareRoot(double v) {
  if (v < 0.0) throw DomainError();
  return std::sqrt(v);
}

double cube(double v) { return v * v * v; }

// Coefficients c0 to c15 of the ovality compensation polynomial.
constexpr double kF0[16] = {1.00000035193058,      -0.221844119555663,    0.387988529375872,
                            -0.373876780731041,    0.177166643823954,     -0.0450296312555035,
                            0.00584789353248557,   -0.000232078656879386, -2.50480251305486e-05,
                            1.01062836125993e-06,  4.67506345480665e-07,  -5.01770775318667e-08,
                            -8.52787732112938e-10, 4.78930196145392e-10,  -3.37361433875463e-11,
                            8.14764652041936e-13};

}  // namespace

double roundHalfEven(double value, int decimals) {
  // The value is scaled up, rounded to a whole number and scaled back: 0.125 to two decimals
  // becomes 12.5, then 12, then 0.12.
  const double scale = std::pow(10.0, decimals);
  // nearbyint rounds to nearest in the default mode, ties to even.
  return finite(std::nearbyint(finite(value * scale)) / scale);
}

// At x = 0 only c0 remains and the result is 1.00; at x = 1 the terms add up to about 0.929997,
// returned as 0.93. Adding them in another order could change the last bits, and with them a
// rounding near a tie.
double Fun_f0(double x) {
  double s = kF0[2] * (x * x) + (kF0[1] * x + kF0[0]);
  for (int k = 3; k <= 15; ++k) s = std::pow(x, k) * kF0[k] + s;
  return roundHalfEven(finite(s), 2);
}

double allowableTensileLoad(double od, double dr, double fy, double ft, double ty) {
  // This share times pi D^2 is the cross-section of the wall; for DR 11 it is 1/11 - 1/121 =
  // 0.0826.
  const double ratio = divide(1.0, dr) - divide(1.0, dr * dr);
  return finite(ratio * fy * ft * ty * kPi * od * od);
}

bool pipeFitsBorehole(double pipe_od, double borehole_d) { return pipe_od < borehole_d; }

double liveLoadLbFt2(Units units, double typed) {
  return units == Units::Metric ? typed / kKPaPerPsi * 144.0 : typed;
}

CollapseResults postInstallationCollapse(Units units, const CollapseInputs& in) {
  const double b_in = in.borehole_d;
  const double h_ft = in.depth;
  const double gw_lb_in3 = in.fluid_weight / 1728.0;
  const double gs_lb_ft3 = in.soil_weight;
  // A zero angle would make tanHalf zero and the division for kappa fail; the tiny angle gives a
  // kappa close to 1 instead.
  const double phi_deg = in.friction_angle == 0.0 ? 0.00001 : in.friction_angle;
  const double d_in = in.pipe_od;
  const double sdr = in.sdr;
  const double e_psi = in.modulus;
  const double nu = in.poisson;
  const double r_in = in.radius * 12.0;
  const double ll_lb_ft2 = liveLoadLbFt2(units, in.live_load);

  CollapseResults r{};
  const double phi_rad = phi_deg * kPi / 180.0;
  const double tanK = std::tan(45.0 * kPi / 180.0 - phi_rad / 2.0);
  const double k = finite(tanK * tanK);
  r.earth_pressure_coefficient = k;

  // Arching over the borehole (Terzaghi, as ASTM F 1962 applies it).
  const double bf_ft = b_in / 12.0;
  const double hk_b = divide(h_ft * k, bf_ft);
  const double tanHalf = std::tan(phi_rad / 2.0);
  // With a = 1 this gives (1 - e^-2) / 2 = 0.432. A depth of zero makes the divisor zero and
  // raises DomainError.
  const double kappa = divide(1.0 - std::exp(finite(hk_b * -2.0 * tanHalf)), hk_b * 2.0 * tanHalf);
  r.arching_factor = kappa;

  const double pe_psi = finite(kappa * gs_lb_ft3 * h_ft / 144.0);
  // The live load is added after arching, so kappa reduces only the soil's share.
  const double pn_psi = finite((kappa * gs_lb_ft3 * h_ft + ll_lb_ft2) / 144.0);
  r.earth_pressure = pe_psi;
  r.net_pressure = pn_psi;

  r.pressure_deflection_pct = 100.0 * 0.0125 * divide(pn_psi, divide(e_psi, 12.0 * cube(sdr - 1.0)));

  // The rounded wall enters both deflections below: 8.625 / 11 = 0.78409 becomes 0.784.
  const double t_in = roundHalfEven(divide(d_in, sdr), 3);
  const double i_in3 = cube(t_in) / 12.0;
  const double half_d = d_in / 2.0;
  r.buoyant_deflection_pct =
      100.0 * divide(divide(finite(half_d * half_d * half_d * half_d * (gw_lb_in3 * 0.1169)), e_psi), i_in3);

  const double dt = d_in - t_in;
  const double psi = divide(finite(dt * dt * dt * dt * (1.0 - nu * nu) * 1.5), r_in * r_in * 16.0 * t_in * t_in);
  r.reissner_deflection_pct = finite(100.0 * (psi * psi * 71.0 / 135.0 + (2.0 / 3.0) * psi));

  r.ovality_factor = Fun_f0(in.ovality_pct);
  const double pc_psi =
      finite(cube(divide(1.0, sdr - 1.0)) * divide(2.0 * e_psi, 1.0 - nu * nu) * r.ovality_factor);
  r.collapse_pressure = pc_psi;
  r.safety_factor = divide(pc_psi, pn_psi);
  return r;
}

PullForceResults pullForce(const PullForceInputs& in) {
  const double d_in = in.pipe_od;
  const double t_in = in.wall;
  const double dr = in.dr;
  const double e_psi = in.modulus_24h;
  const double s_psi = in.safe_pull_stress;
  const double h_ft = in.depth;
  const double l1_ft = in.surface_drag;
  const double lc_ft = in.crossing_length;
  const double dh_in = in.borehole_d;
  const double gw_lb_ft3 = in.water_weight;
  const double dp_psi = in.hydrokinetic_p;
  const double va = in.surface_friction;
  const double vb = in.borehole_friction;

  const double gi_lb_in3 = gw_lb_ft3 * 0.0005787037037;
  const double alpha = in.entry_angle * 0.01745329251;
  const double beta = in.exit_angle * 0.01745329251;

  PullForceResults r{};

  // Bore-path geometry.
  const double ren_ft = divide(2.0 * h_ft, alpha * alpha);
  const double rex_ft = divide(2.0 * h_ft, beta * beta);
  const double l2_ft = divide(2.0 * h_ft, alpha);
  const double l4_ft = divide(2.0 * h_ft, beta);
  const double l3_ft = finite(lc_ft - l2_ft - l4_ft);
  r.entry_radius = ren_ft;
  r.exit_radius = rex_ft;
  r.l2 = l2_ft;
  r.l4 = l4_ft;
  r.l3 = l3_ft;

  // Bending on the governing (smaller) radius.
  const double radius_ft = ren_ft <= rex_ft ? ren_ft : rex_ft;
  const double strain = divide(d_in, 2.0 * 12.0 * radius_ft);
  r.bending_strain = strain;
  r.bending_stress = finite(strain * e_psi);

  // Weight and buoyancy of the empty pipe per foot.
  const double d2 = d_in * d_in;
  const double wa = finite(divide(kPi * d2 * (dr - 1.0), dr * dr) * gi_lb_in3 * in.pipe_sg * 12.0 * 1.06);
  // Weight of the displaced mud less the pipe's own weight. It is negative when the pipe is
  // heavier, hence the absolute value for friction and the signed one for lift below.
  const double wb = finite((kPi / 4.0) * d2 * gi_lb_in3 * in.mud_sg * 12.0 - wa);
  r.empty_weight = wa;
  r.buoyant_force = wb;

  // Pulling loads at A, B, C and D with the capstan factors.
  const double ea = finite(std::exp(va * alpha));
  const double eb = finite(std::exp(vb * alpha));
  const double ec = finite(std::exp(vb * beta));
  const double awb = std::fabs(wb);
  std::array<double, 4> t_lbf{};
  // Each force builds on the one before, so the order A to D is fixed. The four lengths add up to
  // L1 plus the crossing length, as L3 is the remainder.
  t_lbf[0] = finite(ea * va * wa * (l1_ft + l2_ft + l3_ft + l4_ft));
  t_lbf[1] = finite(eb * (t_lbf[0] + vb * awb * l2_ft + wb * h_ft - va * wa * l2_ft * ea));
  t_lbf[2] = finite(t_lbf[1] + vb * awb * l3_ft - eb * (va * wa * l3_ft * ea));
  t_lbf[3] = finite(ec * (t_lbf[2] + vb * awb * l4_ft - wb * h_ft - eb * (va * wa * l4_ft * ea)));
  r.pull_force = t_lbf;

  const double dt_lbf = finite((dh_in * dh_in - d2) * (kPi / 8.0) * dp_psi);
  r.allowable_stress = s_psi;

  std::array<double, 4> sigma_psi{};
  for (std::size_t i = 0; i < 4; ++i) {
    // Force over wall area, with the area written by DR: 8.625 in and DR 11 give 19.3 in2, so
    // 10,000 lbf makes about 518 psi.
    sigma_psi[i] = divide((t_lbf[i] + dt_lbf) * dr * dr, kPi * d2 * (dr - 1.0));
    r.axial_stress[i] = sigma_psi[i];
    r.fails[i] = sigma_psi[i] >= s_psi;
  }

  const double inner = d_in - 2.0 * t_in;
  r.breakaway_link = finite((kPi / 4.0) * (d2 - inner * inner) * s_psi);

  const double ps_psi = finite(gw_lb_ft3 * in.mud_sg * h_ft * 0.0069444);
  const double pmax_psi = finite(dp_psi + ps_psi);
  r.static_head = ps_psi;
  r.max_pressure = pmax_psi;

  r.ovality_factor = Fun_f0(in.ovality_pct);
  const double ratio = divide(sigma_psi[3], 2.0 * s_psi);
  // With no stress at D the factor is about 1.003, at a ratio of 0.5 about 0.654. Beyond a ratio
  // of about 1.27 the value under the root turns negative and DomainError ends the call.
  r.tensile_reduction = finite(squareRoot(5.57 - (ratio + 1.09) * (ratio + 1.09)) - 1.09);

  const double pcr_psi = finite(divide(2.0 * e_psi, 1.0 - in.poisson * in.poisson) * cube(divide(1.0, dr - 1.0)) *
                                r.ovality_factor * r.tensile_reduction);
  r.collapse_pressure = pcr_psi;
  r.safety_factor = divide(pcr_psi, pmax_psi);
  return r;
}

}  // namespace quarvel::pe_pipe
