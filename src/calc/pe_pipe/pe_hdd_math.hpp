#pragma once
// Polyethylene pipe installed by horizontal directional drilling: the
// allowable tensile load during pull-in (ASTM F 1804), the post-installation
// earth pressure, deflections and unconstrained collapse (ASTM F 1962), and
// the pull force, installation stresses and collapse check during pull-back
// (ASTM F 1962, PPI Handbook of Polyethylene Pipe).
//
// The formulas take and give US customary values (the windows' boxes bring
// Metric values to them and back), but for the collapse window's live
// load, taken as typed.  A zero divisor, a root of a negative number or any
// result that is not finite raises DomainError.  Standard C++ only.

#include <array>

#include "common/units_math.hpp"

namespace quarvel::pe_pipe {

// pi as the HDD calculations take it.
inline constexpr double kPi = 3.14159265358979;

// A value rounded to `decimals` decimals, an exact tie going to the even
// last digit.
double roundHalfEven(double value, int decimals);

// Ovality compensation factor f0 of an ovality in percent (ASTM F 1962): a
// polynomial of degree 15 fitted to the factor's curve, rounded to two
// decimals.  Outside 0 to 11 % it leaves the range of the factor; it is
// returned as computed.
double Fun_f0(double ovality_pct);

// --- Allowable tensile load during pull-in (ASTM F 1804) ---------------

// ATL = (1/DR - 1/DR^2) fy ft Ty pi D^2 [lbf], with D [in], Ty [psi].
double allowableTensileLoad(double od, double dr, double fy, double ft, double ty);

// The pipe must pass the borehole: false when D >= B, both in inches.
bool pipeFitsBorehole(double pipe_od, double borehole_d);

// --- Post-installation loads, deflection and collapse (ASTM F 1962) ----

struct CollapseInputs {
  double borehole_d;       // B [in]
  double depth;            // H [ft]
  double fluid_weight;     // unit weight of the borehole fluid [lb/ft3]
  double soil_weight;      // [lb/ft3]
  double friction_angle;   // [degree]; 0 is taken as 0.00001
  double pipe_od;          // D [in]
  double sdr;
  double ovality_pct;
  double modulus;          // apparent modulus of elasticity [psi]
  double poisson;
  double radius;           // radius of curvature of the bore path [ft]
  double live_load;        // as typed [lb/ft2 | kPa] (liveLoadLbFt2)
};

struct CollapseResults {
  double earth_pressure_coefficient;  // K
  double arching_factor;              // kappa
  double earth_pressure;              // PE [psi]
  double net_pressure;                // PN [psi]
  double pressure_deflection_pct;     // external pressure deflection
  double buoyant_deflection_pct;
  double reissner_deflection_pct;     // deflection due to the Reissner effect
  double ovality_factor;              // f0
  double collapse_pressure;           // PC, no safety factor [psi]
  double safety_factor;               // PC / PN
};

// K = tan^2(45 - phi/2); kappa = (1 - e^(-2a)) / (2a), a = H K / B tan(phi/2);
// PE = kappa gs H / 144; PN = (kappa gs H + LL) / 144;
// dE = 0.0125 PN / (E / (12 (SDR-1)^3));  t = D/SDR to 0.001 in, I = t^3/12;
// dB = (D/2)^4 (0.1169 gw) / (E I);  psi = 1.5 (D-t)^4 (1-v^2) / (16 R^2 t^2),
// dR = psi^2 71/135 + 2/3 psi;  PC = 2E/(1-v^2) (1/(SDR-1))^3 f0;  SF = PC/PN.
CollapseResults postInstallationCollapse(Units units, const CollapseInputs& in);

// The live load in lb/ft² of a live load typed in lb/ft², or under Metric in
// kPa: brought to psi by 6.894757 kPa/psi and then to lb/ft² by 144, not by
// the kPa per lb/ft² of a pressure.
double liveLoadLbFt2(Units units, double typed);

// --- Pull force and installation stresses during pull-back -------------

struct PullForceInputs {
  double pipe_od;            // D [in]
  double wall;               // minimum wall thickness t [in]
  double dr;                 // standard dimension ratio
  double pipe_sg;            // specific gravity of the pipe material
  double poisson;
  double modulus_24h;        // 24 hr apparent modulus of elasticity E [psi]
  double safe_pull_stress;   // allowable tensile stress S [psi]
  double ovality_pct;
  double depth;              // H [ft]
  double entry_angle;        // alpha, pipe entry (HDD exit) [degree]
  double exit_angle;         // beta, pipe exit (HDD entry) [degree]
  double surface_drag;       // L1 [ft]
  double crossing_length;    // [ft]
  double borehole_d;         // backreamed borehole diameter Dh [in]
  double water_weight;       // unit weight of water [lb/ft3]
  double mud_sg;             // specific gravity of the mud slurry
  double surface_friction;   // va
  double borehole_friction;  // vb
  double hydrokinetic_p;     // dP [psi]
};

// Every shown result, in the order of the window's result boxes, and the
// four stress verdicts (true: the axial stress at the point reaches the
// allowable stress, FAIL).
struct PullForceResults {
  double entry_radius, exit_radius;      // [ft]
  double l2, l4, l3;                     // [ft]
  double bending_strain;                 // [in/in]
  double bending_stress;                 // [psi]
  double empty_weight, buoyant_force;    // [lbf/ft]
  std::array<double, 4> pull_force;      // points A to D [lbf]
  double allowable_stress;               // [psi]
  std::array<double, 4> axial_stress;    // points A to D [psi]
  double breakaway_link;                 // [lbf]
  double static_head, max_pressure;      // [psi]
  double ovality_factor, tensile_reduction;
  double collapse_pressure;              // [psi]
  double safety_factor;
  std::array<bool, 4> fails;
};

// ASTM F 1962 pulling loads, with gi = 0.0005787037037 gw and angles in
// radians by 0.01745329251:
//   R_en = 2H/a^2, R_ex = 2H/b^2, L2 = 2H/a, L4 = 2H/b, L3 = Lc - L2 - L4;
//   strain = D / (24 R) with R the smaller radius, stress = strain E;
//   wa = 1.06 pi D^2 (DR-1)/DR^2 gi SGp 12, wb = pi/4 D^2 gi SGm 12 - wa;
//   TA = ea va wa (L1+L2+L3+L4), TB = eb (TA + vb|wb|L2 + wb H - va wa L2 ea),
//   TC = TB + vb|wb|L3 - eb va wa L3 ea,
//   TD = ec (TC + vb|wb|L4 - wb H - eb va wa L4 ea), ea = e^(va a),
//   eb = e^(vb a), ec = e^(vb b);  dT = (Dh^2 - D^2) pi/8 dP;
//   sX = (TX + dT) DR^2 / (pi D^2 (DR-1));  Fbl = pi/4 (D^2 - (D-2t)^2) S;
//   Ps = 0.0069444 gw SGm H, Pmax = dP + Ps;  r = sD / (2S),
//   fR = sqrt(5.57 - (r+1.09)^2) - 1.09;  Pcr = 2E/(1-v^2) (1/(DR-1))^3 f0 fR;
//   SF = Pcr / Pmax.
PullForceResults pullForce(const PullForceInputs& in);

}  // namespace quarvel::pe_pipe
