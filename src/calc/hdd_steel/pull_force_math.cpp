/*
 * Works out the force needed to pull a pipe through a drilled path of five sections, and the
 * stresses that force causes. pullForce derives the submerged weight, then chains straight and
 * curved sections, each starting from the load at the end of the one before. Straight sections are
 * solved directly, while curves repeat with a better assumed tension until it settles.
 * installationStresses takes five loads from its caller and checks tension, bending, hoop and
 * combined stress at the section ends. Zero divisors and results that are not finite end in
 * DomainError.
 */
#include "calc/hdd_steel/pull_force_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::hdd_steel {

namespace {

double radians(double deg) { return deg * kPi / 180.0; }

double Tanh(double x) { return (std::exp(x) - std::exp(-x)) / (std::exp(x) + std::exp(-x)); }
double Cosh(double x) { return (std::exp(x) + std::exp(-x)) / 2.0; }

// Tests the divisor first, so a zero raises DomainError before any division; finite then catches
// an overflowing quotient.
double divide(double numerator, double denominator) {
  if (denominator == 0.0) throw DomainError();
  return finite(numerator / denominator);
}

enum class Slope { Down, Up };

StraightForces straight(const HddInputs& in, double ws, double l_ft, double theta_deg, Slope slope, double t_in) {
  StraightForces s{};
  s.friction_lb = finite(Friction(ws, l_ft, theta_deg, in.soil_friction));
  s.drag_lb = finite(FDRAG(in.od_in, l_ft, in.mud_drag_psi));
  const double fs = finite(FSLOPE(ws, l_ft, theta_deg));
  // Friction opposes the pull whichever way the pipe presses, hence the absolute value. The slope
  // term keeps its sign: at -50 lb/ft over 100 ft at 10 degrees it is about -868 lb, so a downward
  // section adds 868 lb.
  s.tension_lb = finite(std::fabs(s.friction_lb) + s.drag_lb + (slope == Slope::Down ? -fs : fs));
  s.load_lb = finite(t_in + s.tension_lb);
  return s;
}

// Friction depends on the tension in the curve, which depends on friction, so the load is found by
// repetition from assumed_lb.
CurveForces curve(const HddInputs& in, double ws, double l_ft, double beta_deg, double r_ft, Slope slope,
                  double t_in, double assumed_lb) {
  const double h_ft = r_ft * (1.0 - std::cos(radians(beta_deg)));
  // Thin-wall form of the moment of inertia: 24 in by 0.5 in gives about 2548 in4.
  const double inertia_in4 = kPi * std::pow(in.od_in - in.wt_in, 3) * in.wt_in / 8.0;
  const double drag = finite(FDRAG(in.od_in, l_ft, in.mud_drag_psi));
  const double fs = finite(FSLOPE(ws, l_ft, beta_deg));
  CurveForces c{};
  double t = assumed_lb;
  for (int step = 1; step <= kMaxCurveSteps; ++step) {
    const double ei_over_t = divide(in.e_psi * inertia_in4, t);
    if (ei_over_t < 0.0) throw DomainError();
    const double j = std::sqrt(ei_over_t);
    const double u = divide(12.0 * l_ft, j);
    const double x = finite(3.0 * l_ft - (j / 2.0) * Tanh(u / 2.0));
    const double y = finite(18.0 * l_ft * l_ft - (1.0 - 1.0 / Cosh(u / 2.0)) * j * j);
    c.normal_lb = divide(12.0 * t * h_ft - (ws / 12.0) * std::cos(radians(beta_deg)) * y, x);
    c.friction_lb = finite(in.soil_friction * c.normal_lb);
    c.drag_lb = drag;
    c.tension_lb = finite(2.0 * std::fabs(c.friction_lb) + drag + (slope == Slope::Down ? -fs : fs));
    c.load_lb = finite(t_in + c.tension_lb);
    // Keeps the tension this load was computed with, not the new average; pullForce starts the
    // second curve from it.
    c.assumed_lb = t;
    c.steps = step;
    const double average = (t_in + c.load_lb) / 2.0;
    const double change_pct = divide(average - t, t) * 100.0;
    // Only an average more than 10 % above the assumed tension causes another pass: from 1000 lb,
    // 1080 is accepted and 1300 becomes the next assumption.
    if (!(change_pct > 10.0)) return c;
    t = average;
  }
  throw DomainError();
}

}  // namespace

// 30000 ksi becomes 30,000,000 psi; the Metric value arrives in psi already.
double youngsModulusPsi(Units units, double read) { return units == Units::English ? read * 1000.0 : read; }

double Friction(double ws_lb_ft, double l_ft, double theta_deg, double soil_friction) {
  return ws_lb_ft * l_ft * std::cos(radians(theta_deg)) * soil_friction;
}

// The factor is 12 pi, turning diameter in inches and length in feet into outer surface in square
// inches.
double FDRAG(double od_in, double l_ft, double mud_drag_psi) { return od_in * 37.69911184307748 * l_ft * mud_drag_psi; }

double FSLOPE(double ws_lb_ft, double l_ft, double theta_deg) { return ws_lb_ft * l_ft * std::sin(radians(theta_deg)); }

PullForce pullForce(const HddInputs& in) {
  PullForce r{};
  const double d = in.od_in, t = in.wt_in;
  r.wa_lb_ft = finite(10.68 * t * (d - t));
  r.ae_ft3_ft = finite(kPi * std::pow(d / 24.0, 2));
  r.ai_ft3_ft = finite(kPi * std::pow((d - 2.0 * t) / 24.0, 2));
  r.ww_lb_ft = in.filled ? finite(in.water_lb_ft3 * r.ai_ft3_ft) : 0.0;
  r.wm_lb_ft = finite(in.mud_lb_ft3 * r.ae_ft3_ft);
  // Negative when the displaced mud outweighs the pipe and its water, so the pipe presses upwards.
  r.ws_lb_ft = finite(r.ww_lb_ft + r.wa_lb_ft - r.wm_lb_ft);
  const double ws = r.ws_lb_ft;

  r.ab = straight(in, ws, in.l_ab_ft, in.theta_ab_deg, Slope::Down, 0.0);
  r.bc = curve(in, ws, in.l_bc_ft, in.beta_bc_deg, in.r_bc_ft, Slope::Down, r.ab.load_lb, 1000.0);
  r.cd = straight(in, ws, in.l_cd_ft, 0.0, Slope::Down, r.bc.load_lb);
  r.de = curve(in, ws, in.l_de_ft, in.beta_de_deg, in.r_de_ft, Slope::Up, r.cd.load_lb, r.bc.assumed_lb);
  r.ef = straight(in, ws, in.l_ef_ft, in.theta_ef_deg, Slope::Up, r.de.load_lb);
  // Equals the load at the end of the last section, because the first starts from 0.
  r.total_lb = finite(r.ab.tension_lb + r.bc.tension_lb + r.cd.tension_lb + r.de.tension_lb + r.ef.tension_lb);
  return r;
}

InstallationStresses installationStresses(const HddInputs& in, const std::array<double, 5>& loads_lb) {
  const double d = in.od_in, t = in.wt_in, smys = in.smys_psi, e = in.e_psi;
  if (smys == 0.0 || d == 0.0 || t == 0.0 || e == 0.0) throw DomainError();
  InstallationStresses s{};
  s.ft_allow_psi = 0.9 * smys;

  const double r = d / t;
  double fb = 0.0;
  // The bands exclude one another. For 50,000 psi the limits are 30 and 60, so a d / t of 48 takes
  // the middle one.
  if (1500000.0 / smys >= r) fb = 0.75 * smys;
  if (1500000.0 / smys < r && 3000000.0 / smys >= r) fb = smys * (0.84 - 1.74 * smys * d / (e * t));
  if (3000000.0 / smys < r && r <= 300000.0) fb = smys * (0.72 - 0.58 * smys * d / (e * t));
  // Beyond the last band the guide gives no bending allowable; the unity
  // check would divide by it.
  if (fb == 0.0) throw DomainError();
  s.fb_allow_psi = finite(fb);

  const double fhe = finite(0.88 * e * (t / d) * (t / d));
  double fhc = 0.0;
  if (0.55 * smys >= fhe) fhc = fhe;
  if (0.55 * smys < fhe && 1.6 * smys >= fhe) fhc = 0.45 * smys + 0.18 * fhe;
  if (1.6 * smys < fhe && 6.2 * smys >= fhe) fhc = 1.31 * smys / (1.15 + smys / fhe);
  if (6.2 * smys < fhe) fhc = smys;
  if (fhc == 0.0) throw DomainError();
  s.fhc_psi = finite(fhc);
  s.hoop_allow_psi = s.fhc_psi / 1.5;

  const double h_b = in.l_ab_ft * std::sin(radians(in.theta_ab_deg));
  // The angle is doubled because beta is half the angle the curve turns through.
  const double h_c = h_b + in.r_bc_ft * (1.0 - std::cos(radians(2.0 * in.beta_bc_deg)));
  const double h_e = h_c - in.r_de_ft * (1.0 - std::cos(radians(2.0 * in.beta_de_deg)));
  const std::array<double, 5> radius_ft = {0.0, in.r_bc_ft, 0.0, in.r_de_ft, 0.0};
  const std::array<double, 5> depth_ft = {h_b, h_c, h_c, h_e, 0.0};

  const double area_in2 = kPi / 4.0 * (d * d - (d - 2.0 * t) * (d - 2.0 * t));
  for (std::size_t k = 0; k < 5; ++k) {
    PointStresses& p = s.points[k];
    const double ft = divide(loads_lb[k], area_in2);
    // Tension equal to the allowable fails, whereas a unity value of exactly 1 passes below.
    p.tensile = {ft, !(ft >= s.ft_allow_psi)};
    const double fb_pt = radius_ft[k] != 0.0 ? finite(e * d / (24.0 * radius_ft[k])) : 0.0;
    p.bending = {fb_pt, !(fb_pt >= s.fb_allow_psi)};
    const double mud_psi = k == 4 ? 0.0 : in.mud_lb_ft3 * 0.1336806 * depth_ft[k] / 19.25;
    const double fh = finite(d * mud_psi / (2.0 * t));
    p.hoop = {fh, s.hoop_allow_psi > fh};
    const double u1 = finite(ft / (0.9 * smys) + fb_pt / s.fb_allow_psi);
    p.unity_tb = {u1, !(u1 > 1.0)};
    const double ua = (ft + fb_pt - 0.5 * fh) * 1.25 / smys;
    const double ub = 1.5 * fh / s.fhc_psi;
    const double u2 = finite(ua * ua + ub * ub + 2.0 * in.poisson * std::fabs(ua) * ub);
    p.unity_tbh = {u2, !(u2 > 1.0)};
  }
  return s;
}

}  // namespace quarvel::hdd_steel
