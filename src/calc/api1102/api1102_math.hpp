#pragma once
// The design factors of API RP 1102 "Steel Pipelines Crossing Railroads and
// Highways" for an uncased steel crossing, shared by the highway and the
// railroad crossing checks and by the factor charts, and the design point
// that a crossing check sets and the charts mark.
//
// All routines take and return US customary values (Er and E' in ksi, H in
// ft, D in in, SMYS in psi), keep no state and validate nothing: callers keep
// the arguments within the ranges the crossing checks admit (tw/D 0.01 to
// 0.08, D 2 to 42 in, H 3 to 10 ft on highways and 6 to 14 ft on railroads).
// Standard C++ only.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarvel::api1102 {

// --- Lagrange interpolation ----------------------------------------------

// The quadratic through (x1, y1), (x2, y2), (x3, y3), at x; extrapolates
// outside the nodes.
double Lagrange3(double x, double x1, double x2, double x3, double y1, double y2, double y3);
// The cubic through four points, at x.
double Lagrange4(double x, double x1, double x2, double x3, double x4, double y1, double y2, double y3, double y4);

// --- Stiffness and geometry factors of the cyclic stresses (API RP 1102
//     figures 14 to 17 for highways, 8 to 11 for railroads) ---------------
//
// Each curve of a figure is a polynomial fit; the factor interpolates the
// curves of its family by Lagrange.  Stiffness factors: curves Er = 5, 10,
// 20 ksi in tw/D, quadratic in Er (not bounded).  Highway geometry factors:
// curves H = 4, 6, 8, 10 ft in D, cubic in H with H below 4 ft taken as 4 ft.
// Railroad geometry factors: curves H = 6, 10, 14 ft in D, quadratic in H.

double KHh_Factor(double er_ksi, double tw_over_d);
double KLh_Factor(double er_ksi, double tw_over_d);
double KHr_Factor(double er_ksi, double tw_over_d);
double KLr_Factor(double er_ksi, double tw_over_d);
double GHh_Factor(double h_ft, double d_in);
double GLh_Factor(double h_ft, double d_in);
double GHr_Factor(double h_ft, double d_in);
double GLr_Factor(double h_ft, double d_in);

// --- Earth load factors (API RP 1102 figures 3 to 5) ----------------------

// Marston earth-load coefficient of the reference trench of the figures:
// Ku' = 0.165 and H/Bd = 4, Cd = (1 - e^-1.32) / 0.33.
inline const double kCdRef = (1.0 - std::exp(-1.32)) / 0.33;
// (Bd/D)^2 of the reference trench, Bd/D = 1.1, as the product 1.1 x 1.1.
inline constexpr double kBdOverDRefSquared = 1.1 * 1.1;

// Young's modulus of steel of the KHe chart's curves.
inline constexpr double kSteelModulus_ksi = 30000.0;

// Stiffness factor for the earth-load circumferential stress:
//   KHe = (0.006 E' / t^2 + 0.507 Es t) / (Es t^3 + 0.0915 E') * Cd_ref * 1.1^2,
// t = tw/D, moduli in psi.  The KHe chart draws it for steel of 30,000 ksi;
// a crossing check takes the Es entered.
double KHe_Factor(double ep_ksi, double tw_over_d, double es_ksi = kSteelModulus_ksi);
// Burial factor: Be = Cd / Cd_ref with Cd = (1 - e^(-2 Ku' H/Bd)) / (2 Ku').
double Be_Factor(double ku, double h_over_bd);
// Excavation factor: Ee = (Bd/D)^2 / 1.1^2.
double Ee_Factor(double bd_over_d);

// --- Impact factor (API RP 1102 figure 7) ---------------------------------

// 1.5 (highways) or 1.75 (railroads) down to a depth of 5 ft, then less by
// 0.03 a foot, never below 1.0.
double Fi_Highway(double h_ft);
double Fi_Railroad(double h_ft);

// --- Railroad double-track factor for the cyclic longitudinal stress
//     (API RP 1102 figure 13) --------------------------------------------

// Three piecewise-linear curves in D (H = 6, 10, 14 ft), quadratic in H,
// never below 1.0.
double NL_Factor(double h_ft, double d_in);

// --- Fatigue endurance limit of the longitudinal weld (API RP 1102
//     table 3) ---------------------------------------------------------------

// weldType: "ERW" (seamless and electric resistance welded pipe, compared
// exactly) or any other text; SMYS bands closed below, open above.
double SFL_Endurance(double smys_psi, std::string_view weldType);

// --- Soils and the design point -------------------------------------------

// The soil choices of the crossing windows: modulus of soil reaction E',
// resilient modulus Er and soil class; the last choice, "User defined",
// has no values and no class.
struct SoilType {
  const char* name;
  double ep_ksi;
  double er_ksi;
  const char* soilClass;  // "A" or "B"; nullptr for "User defined"
};
const std::array<SoilType, 7>& soilTypes();

// Marston coefficient Ku' of a soil class: 0.165 for "A" (compared
// exactly), 0.192 for any other class.
double marstonCoefficient(std::string_view soilClass);

// A design point, in US customary units, as a crossing window writes it
// and a factor chart marks it.
struct DesignPointRecord {
  double WallRatio = 0.0;         // tw/D
  double SoilModulus = 0.0;       // E' [ksi]
  std::string SoilClass;          // "A" or "B"
  double DepthRatio = 0.0;        // H/Bd, H [ft] * 12 / Bd [in]
  double WidthRatio = 0.0;        // Bd/D
  double Depth = 0.0;             // H [ft]
  double ResilientModulus = 0.0;  // Er [ksi]
  double Diameter = 0.0;          // D [in]
  std::int16_t Tracks = 0;        // railroad tracks, 1 or 2
};

// The wall ratio of a crossing window that has not calculated yet: far left
// of the plotted tw/D range, and finite in KHe_Factor.
inline constexpr double kResetWallRatio = 0.00000001;

// What the load of a crossing window writes: soil class "A", E' 0.2 ksi,
// Er 5 ksi, tw/D 1e-8, Bd/D, H and D 0; DepthRatio and Tracks keep theirs.
void resetDesignPointForCrossingLoad(DesignPointRecord& point);

}  // namespace quarvel::api1102
