#pragma once
// Pull force and installation stresses of a steel pipeline installed by
// horizontal directional drilling, after the PRCI design guide
// "Installation of Rezizuzis by Horizontal Directional Drilling" (PRCI
// Report PR-227-9424).  The bore path runs through the points A to F: A-B a
// straight downslope, B-C a downslope curve, C-D a straight, D-E an upslope
// curve, E-F a straight upslope.  Standard C++ only; every quantity is in US
// customary units.

#include <array>

#include "calc/hdd_steel/hdd_units_math.hpp"

namespace quarvel::hdd_steel {

// The decimal value of pi that the guide's worked method uses.
inline constexpr double kPi = 3.14159265358979;

struct HddInputs {
  double od_in;               // D, pipe outside diameter
  double wt_in;               // t, wall thickness
  double smys_psi;            // specified minimum yield strength
  double e_psi;               // Young's modulus of steel
  double poisson;             // Poisson's ratio of steel
  double mud_lb_ft3;          // unit weight of the drilling mud
  double soil_friction;       // soil friction coefficient
  double mud_drag_psi;        // fluid drag coefficient
  double water_lb_ft3;        // unit weight of the water filling
  bool filled;                // pipe filled with water during the pull
  double l_ab_ft, theta_ab_deg;               // A-B length, angle of inclination
  double l_bc_ft, beta_bc_deg, r_bc_ft;       // B-C length, half angle, radius
  double l_cd_ft;                             // C-D length
  double l_de_ft, beta_de_deg, r_de_ft;       // D-E length, half angle, radius
  double l_ef_ft, theta_ef_deg;               // E-F length, angle of inclination
};

// Under Metric the window brings each box to the units above by its
// quantity (D and t mm / 25.4, SMYS and E MPa / 0.006894757, the mud and
// the water kN/m³ / 0.157087, the drag coefficient kPa / 6.894757, lengths
// and radii m / 0.3048); the angles, Poisson's ratio and the friction
// coefficient have no unit.  Young's modulus in psi from its box: under
// English the box's ksi times 1000; under Metric the box's MPa as the
// window read it, in psi already.
double youngsModulusPsi(Units units, double read);

// The forces of a straight section [lb]: friction signed, the tension the
// section adds and the cumulative pull load at its end.
struct StraightForces {
  double friction_lb, drag_lb, tension_lb, load_lb;
};

// The forces of a curve [lb] as its iteration left them, with the assumed
// average tension of its last step and the number of steps.
struct CurveForces {
  double normal_lb, friction_lb, drag_lb, tension_lb, load_lb;
  double assumed_lb;
  int steps;
};

struct PullForce {
  double wa_lb_ft;   // pipe weight in air, 10.68·t·(D − t)
  double ae_ft3_ft;  // exterior volume per foot, π·(D/24)²
  double ai_ft3_ft;  // interior volume per foot, π·((D − 2t)/24)²
  double ww_lb_ft;   // water inside, γw·Ai when filled
  double wm_lb_ft;   // displaced mud, γm·Ae
  double ws_lb_ft;   // effective weight, Ww + Wa − Wm
  StraightForces ab;
  CurveForces bc;
  StraightForces cd;
  CurveForces de;
  StraightForces ef;
  double total_lb;   // ΔT_AB + ΔT_BC + ΔT_CD + ΔT_DE + ΔT_EF
};

// Soil friction Ws·L·cos θ·μs [lb], signed.
double Friction(double ws_lb_ft, double l_ft, double theta_deg, double soil_friction);
// Mud drag D·12π·L·μm [lb] (12π written 37.69911184307748).
double FDRAG(double od_in, double l_ft, double mud_drag_psi);
// Weight component along the slope Ws·L·sin θ [lb], signed.
double FSLOPE(double ws_lb_ft, double l_ft, double theta_deg);

// At most this many steps of a curve's iteration on its average tension.
inline constexpr int kMaxCurveSteps = 1000;

// Straights: ΔT = |F_f| + F_d ∓ F_s (minus downslope A-B and on C-D at 0°,
// plus upslope E-F).  Curves, from the load T_in at their start, iterate on
// the assumed average tension T (1000 lb for B-C, for D-E the T with which
// B-C ended):
//   h = R·(1 − cos β), I = π·(D − t)³·t/8, j = √(E·I/T), U = 12·L/j,
//   X = 3L − (j/2)·tanh(U/2), Y = 18L² − (1 − 1/cosh(U/2))·j²,
//   N = (12·T·h − (Ws/12)·cos β·Y)/X, F_f = μs·N,
//   ΔT = 2|F_f| + F_d ∓ F_s (minus downslope B-C, plus upslope D-E),
//   T_avg = T_in + ΔT/2; repeat with T = T_avg while T_avg exceeds T by more
//   than 10 percent.
// A curve that has not settled after kMaxCurveSteps steps, and any value
// that is not finite (a curve of no length, an overflow), raise DomainError.
PullForce pullForce(const HddInputs& in);

struct StressCheck {
  double value;  // the project's stress [psi] or interaction value
  bool pass;
};

// The five checks at one point of the path.
struct PointStresses {
  StressCheck tensile, bending, hoop, unity_tb, unity_tbh;
};

struct InstallationStresses {
  double ft_allow_psi;   // F_t = 0.9·SMYS
  double fb_allow_psi;   // F_b by the D/t band
  double fhc_psi;        // critical hoop buckling stress
  double hoop_allow_psi; // F_hc/1.5
  std::array<PointStresses, 5> points;  // B, C, D, E, F
};

// The installation stresses at B to F from the cumulative pull loads T_B to
// T_F [lb]:
//   F_b: 0.75·SMYS for D/t ≤ 1.5e6/SMYS; SMYS·(0.84 − 1.74·SMYS·D/(E·t)) up
//        to 3e6/SMYS; SMYS·(0.72 − 0.58·SMYS·D/(E·t)) up to the bare 300,000
//   F_he = 0.88·E·(t/D)²; F_hc = F_he up to 0.55·SMYS, 0.45·SMYS + 0.18·F_he
//        up to 1.6·SMYS, 1.31·SMYS/(1.15 + SMYS/F_he) up to 6.2·SMYS, else SMYS
//   f_t = T/A, f_b = E·D/(24·R) at C and E (0 for R = 0 and elsewhere),
//   p = γm·0.1336806·h/19.25 with the depth h of the point (0 at F),
//   f_h = D·p/(2t), U1 = f_t/(0.9·SMYS) + f_b/F_b,
//   U2 = Ua² + Ub² + 2ν·|Ua|·Ub with Ua = (f_t + f_b − 0.5·f_h)·1.25/SMYS and
//        Ub = 1.5·f_h/F_hc.
// A stress equal to its allowable fails; an interaction value of 1 passes.
// A D/t above 300,000 (no bending allowable), zero SMYS, D, t or E, and any
// value that is not finite raise DomainError.
InstallationStresses installationStresses(const HddInputs& in, const std::array<double, 5>& loads_lb);

}  // namespace quarvel::hdd_steel
