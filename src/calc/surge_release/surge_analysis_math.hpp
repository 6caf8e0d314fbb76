#pragma once
// Water hammer after the closing of a valve at the downstream end of a single
// liquid line fed by a reservoir of constant head, by the method of
// characteristics on ten reaches (Streeter and Wylie, "Hydraulic Transients",
// McGraw-Hill, New York, 1967).  Besides the solver: the valve closure curves
// of the valve size classes, the unit factors of the surge window, and the
// line properties it shows (friction factor, adiabatic bulk modulus, wave
// speed).  Standard C++ only.
//
// The inputs are converted to US customary units on reading (diameters,
// roughness and wall thickness in inches, flow in ft³/s, length in feet,
// kinematic viscosity in ft²/s, pressure in psig, temperature in °F); the
// transient itself runs in SI units (heads in metres of liquid, flows in
// m³/s), and the sheets show the nodes back in the window's units.

#include <cmath>
#include <string_view>
#include <vector>

#include "calc/darcy_weisbach/hydraulics_math.hpp"
#include "calc/liquid_properties/bulk_modulus_math.hpp"
#include "calc/liquid_properties/wave_speed_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::surge_release {

// --- Valve closure curves ------------------------------------------------------

// Closed fraction p(x) of a valve (0 open, 1 shut) at the relative closing
// time x = elapsed time / closing time: a polynomial of degree 8 fitted to
// the closure characteristic of the valve size class, summed in ascending
// powers.  Neither x nor p(x) is clamped.  The 24-inch class has the
// coefficients of the 10-inch class.
double TAU_8(double x);
double TAU_10(double x);
double TAU_12(double x);
double TAU_16(double x);
double TAU_20(double x);
double TAU_24(double x);
double TAU_Cone(double x);  // a cone valve; no size class selects it

using ClosureCurve = double (*)(double);
// The curve of the size class of an internal diameter in inches: up to 9 in
// TAU_8, up to 11 TAU_10, up to 13 TAU_12, up to 18 TAU_16, up to 22 TAU_20,
// above TAU_24 (each bound belongs to the smaller class).
ClosureCurve closureCurveFor(double d_in);

// --- Line properties -------------------------------------------------------------

// Mean velocity, Reynolds number and the Darcy friction factor by the
// Colebrook relation (constant 2.52, bounded iteration), as the liquid line
// solvers compute them.
using darcy_weisbach::Re;
using darcy_weisbach::V;
inline double ff(double e_in, double d_in, double re) { return darcy_weisbach::f(e_in, d_in, re); }
// Adiabatic bulk modulus of the liquid and the pressure wave speed in a
// steel pipe (wall modulus 30,000,000 psi), with the inside diameter and
// the wall thickness as the wave speed's diameter ratio.
using liquid_properties::BulkModulus;
using liquid_properties::WaveSpeed;

// --- Unit factors ------------------------------------------------------------------

// The window's factors to ft³/s, ft and ft²/s (FlowFactor, LengthFactor,
// ViscosityFactor), with their first values 0.0000649836, 5280 and
// 0.0000107639.  The pick handlers of the unit lists know the English items
// only (UnitFactors::pickFlowUnit, pickLengthUnit, pickViscosityUnit).
using darcy_weisbach::UnitFactors;

// Calculate sets every factor from the texts of the lists before it reads a
// box: the English flow units under English, the Metric flow units under
// Metric ("m³/day" 1/2446.57152, "m³/h" 1/101.94048, "L/h" 1/101940.6456,
// "L/sec" 1/28.316846); "miles" 5280 and "feet" 1 under both, "km"
// 3280.839895 and "m" 3.280839895 under Metric; "cSt" 0.0000107639 and
// "ft2/sec" 1 under both, "m2/sec" 10.7639104 under Metric.  A text that
// matches no item leaves its factor as it was.
void setFactorsForCalculate(UnitFactors& factors, Units units, std::string_view flow_text,
                            std::string_view length_text, std::string_view viscosity_text);

// --- Inputs ------------------------------------------------------------------------

// The input boxes as read; the gravity already on the specific-gravity
// basis.
struct SurgeBoxes {
  double temperature;       // °F | °C, as typed
  double specific_gravity;  // relative to water at 60/60 °F
  double pressure;          // upstream (reservoir) pressure, psig
  double flow;              // in the unit of the flow list
  double diameter;          // internal diameter, in
  double roughness;         // absolute roughness, in
  double length;            // in the unit of the length list
  double viscosity;         // in the unit of the viscosity list
  double closing_time_s;
  double simulation_time_s;
};

// The line in US customary units.
struct SurgeLine {
  double t_F;
  double sg;
  double p_psig;
  double q_ft3_s;
  double d_in;
  double e_in;
  double l_ft;
  double nu_ft2_s;
  double tc_s;
  double tmax_s;
};

// A Metric temperature is taken as °F = 9/5 °C + 32; flow, length and
// viscosity are converted by the factors.
SurgeLine surgeLine(Units units, const SurgeBoxes& boxes, const UnitFactors& factors);
// The wall-thickness box in inches (mm / 25.4 under Metric).
double wallThickness_in(Units units, double wall);

// --- Intermediate results ------------------------------------------------------------

// f = ff(e, D, Re(D, Q, ν)).
double frictionFactor(const SurgeLine& line);
// K = BulkModulus(P, t, SG) in psi.
double bulkModulus_psi(const SurgeLine& line);
// a = WaveSpeed(K, D, w, SG) in ft/s.
double waveSpeed_ft_s(const SurgeLine& line, double k_psi, double wall_in);
// As shown: psi | MPa (× 0.006894757) and ft/s | m/s (× 0.3048).
double bulkModulusShown(Units units, double k_psi);
double waveSpeedShown(Units units, double a_ft_s);

// --- The grid of the method of characteristics ---------------------------------------

inline constexpr int kReaches = 10;           // N
inline constexpr int kNodes = kReaches + 1;   // node 1 at the reservoir, node 11 at the valve
inline constexpr int kMaxSteps = 9999;        // capacity of the valve head history
inline constexpr double kMinValveHead_m = 14.7;  // lowest steady head at the valve

struct SurgeGrid {
  double a_m_s;   // wave speed, 0.3048 a
  double l_m;     // length, 0.3048 L
  double d_m;     // diameter, 0.0254 D
  double hr_m;    // reservoir head, P × 2.31 / SG × 0.3048 (m of liquid, gauge)
  double q_m3_s;  // initial flow, 0.028317 Q
  // Friction term of one reach, f Δx / (2 g D A²) with g = 9.806 m/s² and
  // A = 0.7854 D²: R = f L / (0.7854² × 19.612 × D⁵ × N).
  double r;
  // Characteristic impedance a / (g A): B = a / (7.7016324 D²).
  double b;
  double dt_s;  // travel time of one reach, L / (N a)
  // Time steps of 2 dt each: Int(tmax / 2 / dt) + 1; kMaxSteps + 1 stands
  // for any count beyond the history's capacity.
  int steps;
  double hn_m;  // head at the valve before closure, HR − N R Q²
};

// Raises DomainError for a value that is not finite or a negative step count.
SurgeGrid surgeGrid(const SurgeLine& line, double f, double a_ft_s);

// The steady state is physical only with at least 14.7 m of head at the valve.
inline bool steadyStateRealistic(const SurgeGrid& g) { return g.hn_m >= kMinValveHead_m; }

// --- The transient ------------------------------------------------------------------

// Heads and flows of the eleven nodes at every time level: row 0 the steady
// state at time 0, row k the state after step k at time 2 dt k.  In each
// step the even interior nodes are computed first, from the odd nodes of the
// step before, then the odd interior nodes from the even ones just computed,
// so the even nodes of a row hold the values of time 2 dt k − dt.
struct SurgeHistory {
  int steps = 0;
  std::vector<double> t_s;     // steps + 1 times
  std::vector<double> h_m;     // (steps + 1) × 11 heads, row by row, node 1 first
  std::vector<double> q_m3_s;  // and flows
  double hmax_m = 0;           // highest head of every node at every time level

  double head(int row, int node) const { return h_m[static_cast<std::size_t>(row * kNodes + node - 1)]; }
  double flow(int row, int node) const { return q_m3_s[static_cast<std::size_t>(row * kNodes + node - 1)]; }
};

// Runs the transient of a grid whose steady state is realistic.  The valve
// opening is τ = 1 − p(t / tc) with the closure curve of the diameter's size
// class while t ≤ tc, and 0 afterwards; the valve passes
// Q = −CV BP + √((CV BP)² + 2 CV CP) with CV = τ² Q₀² / (2 HN), the valve
// constant of the open valve scaled by the opening.  The history is sized once;
// the steps allocate nothing.  A step count beyond kMaxSteps, or a head or
// flow that is not finite (the valve's root of a negative number, an
// overflow), raises DomainError.
void simulateSurge(const SurgeGrid& grid, double tc_s, double d_in, SurgeHistory& out);

// --- The sheets ------------------------------------------------------------------------

// A node flow in the unit of the flow list: Q × 35.314666 / FlowFactor.
// Inline, as the sheets convert every node of every step with it.
inline double flowShown(double q_m3_s, double flow_factor) {
  const double q = q_m3_s * 35.314666 / flow_factor;
  if (!std::isfinite(q)) throw DomainError();
  return q;
}
// A node head as a pressure: H × 3.28084 × SG / 2.31 psig, × 0.006894757
// more in MPa under Metric.
inline double pressureShown(Units units, double h_m, double sg) {
  const double p_psig = h_m * 3.28084 * sg / kFtOfWaterPerPsi;
  const double p = units == Units::Metric ? p_psig * kMPaPerPsi : p_psig;
  if (!std::isfinite(p)) throw DomainError();
  return p;
}

// The sheet column (counted from 1) of the node a node list shows: "1" to
// "11" are nodes 1 to 11 in columns 2 to 12; any other text is column 11.
int nodeColumn(std::string_view node_text);

}  // namespace quarvel::surge_release
