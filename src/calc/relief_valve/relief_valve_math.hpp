#pragma once
// Sizing of pressure relief valves in liquid service after API RP 520 part I:
// chapter 4.5 (valves requiring liquid capacity certification) and chapter
// 4.6 (valves not requiring it).  The correction factors Kv, Kp and Kw are
// curve fits of the standard's charts.  US customary units: US gpm, psig,
// in2, centipoise or SSU.  Standard C++ only.

#include <array>
#include <string_view>

#include "common/shared_routines_math.hpp"

namespace quarvel::relief_valve {

// A standard effective orifice: its designation (an API letter or a nominal
// size in inches) and its effective area [in2].
struct StandardOrifice {
  std::string_view designation;
  double area_in2;
};

// The standard orifices, largest area first: the order of the search.
// Orifice Q is taken as 11.45 in2.
inline constexpr std::array<StandardOrifice, 20> StandardOrifices{{
    {"7-1/2\"", 44.178}, {"7\"", 38.484}, {"6\"", 28.27}, {"R", 16.0},        {"4\"", 12.566},
    {"Q", 11.45},        {"3\"", 7.068},  {"P", 6.38},    {"N", 4.34},        {"M", 3.6},
    {"2\"", 3.141},      {"L", 2.853},    {"K", 1.838},   {"1-1/2\"", 1.767}, {"J", 1.287},
    {"H", 0.785},        {"G", 0.503},    {"F", 0.307},   {"E", 0.196},       {"D", 0.11},
}};

// Raised when a variable back pressure lies above 50 % of the set pressure:
// beyond that the fit of the back pressure correction Kw leaves the chart and
// climbs above 1, which would size the valve too small.
class BackPressureOutOfRange : public DomainError {
 public:
  BackPressureOutOfRange()
      : DomainError(
            "Variable back pressure above 50 % of set pressure is outside the range of the back "
            "pressure correction.") {}
};

// Viscosity correction factor Kv from the Reynolds number, piecewise:
//   Re <= 200:          0.0082601409 + 0.01033186434 Re - 0.00005529788 Re^2 + 1.1091e-7 Re^3
//   200 < Re < 13000:   0.04668300311 ln(Re) + 0.551470674
//   13000 <= Re < 20000: 0.98;  20000 <= Re < 40000: 0.99;  Re >= 40000: 1
// Not rounded; the pieces do not join.
double Kvf(double re);

// Overpressure correction factor Kp (chapter 4.6) from the percent
// overpressure: 1 at exactly 25 %, else a fifth-degree fit, rounded to two
// decimals, an exact half to the even neighbour.
double Kpf(double overpressure_pct);

// Back pressure correction factor Kw for balanced bellows valves: 1 for the
// kind "Constant" (the text of the back pressure list) and for a variable
// back pressure of 15 % of set pressure or less, else a fifth-degree fit
// rounded to two decimals as Kp is.  A variable back pressure above 50 %
// throws BackPressureOutOfRange.
double Kwf(std::string_view back_pressure_kind, double back_pressure_pct);

// Reynolds number of a flow q [US gpm] through an orifice of area a [in2]:
//   "SUS" (viscosity U in SSU):            Re = 12700 q / (U sqrt(a))
//   any other unit text (mu in centipoise): Re = 2800 sg q / (mu sqrt(a))
// Throws DomainError when Re has no finite value (a viscosity of 0).
double OrificeReynolds(double q_gpm, double sg, double viscosity, std::string_view viscosity_unit,
                       double orifice_area_in2);

// Index into StandardOrifices of the orifice with the smallest area strictly
// greater than area_in2 (an area equal to a standard area gives the next
// larger one); -1 when even the largest does not exceed it.
int NextLargerOrifice(double area_in2);

// --- Checks of the windows, each answered by its own message ---------------

// 0 <= sg <= 1, tested right after the specific gravity is read.
bool reliefGravityWithinLimits(double sg);

// The overpressure limit of the chapter 4.6 flow window: OP <= 50 %.
bool reliefOverpressureWithinLimit(double overpressure_pct);

// 0.5 Ps > Pb, on the set and back pressures in psig.
bool reliefBackPressureBelowHalfSet(double set_pressure_psig, double back_pressure_psig);

// --- The calculations of the four windows ----------------------------------

// The inputs of a window, in US customary units.
struct ReliefValveInputs {
  double given;         // required flow [gpm] (orifice windows) or
                        // effective area [in2] (flow windows)
  double set_pressure;  // [psig]
  double specific_gravity;
  double viscosity;                 // in the unit of viscosity_unit
  std::string_view viscosity_unit;  // text of the viscosity unit list, "Centipoise" or "SUS"
  double kd;                        // coefficient of discharge
  double overpressure_pct;
  double back_pressure;                 // total back pressure [psig]
  std::string_view back_pressure_kind;  // text of the back pressure list, "Constant" or "Variable"
};

// A standard orifice chosen: its index, designation and area [in2].
struct OrificeChoice {
  int index;
  std::string_view designation;
  double area;
};

// Every result the windows show, in US customary units.
struct ReliefValveResults {
  double kp;                 // overpressure correction (chapter 4.6 windows; 0 in chapter 4.5)
  double back_pressure_pct;  // 100 Pb / Ps
  double kw;
  double relieving_pressure;  // P1 = Ps (1 + OP/100) [psig]
  double preliminary;         // with Kv = 1: required area [in2] or flow [gpm]
  OrificeChoice orifice_1;    // next larger standard orifice of the preliminary sizing
  double reynolds;            // through orifice_1
  double kv;
  double final_;            // corrected for viscosity: area or flow, as preliminary
  OrificeChoice orifice_2;  // next larger standard orifice of the final sizing
};

// Required effective discharge area for a required flow:
//   chapter 4.5: A = Q / (38 Kd Kw Kv) sqrt(G / (P1 - Pb))
//   chapter 4.6: A = Q / (38 Kd Kw Kv Kp) sqrt(G / (1.25 Ps - Pb))
// first with Kv = 1, then with Kv from the Reynolds number through the
// orifice found (A2 = A / Kv).  When no standard orifice exceeds the area, the preliminary choice is the
// largest orifice and the final choice repeats the preliminary one.
// Called after the window's checks; throws BackPressureOutOfRange (chapter
// 4.6, variable back pressure above 50 %) and DomainError for a result
// without a finite value (1.25 Ps - Pb of zero or below, a Kd or a viscosity
// of 0).
ReliefValveResults calcReliefValveLiquidOrifice(const ReliefValveInputs& in);   // 4.5
ReliefValveResults calcReliefValveLiquidOrifice2(const ReliefValveInputs& in);  // 4.6

// Discharge flow through a given effective area, the same sizing solved for
// the flow:
//   chapter 4.5: Q = 38 Kd Kv Kw A / sqrt(G / (P1 - Pb))
//   chapter 4.6: Q = 38 Kd Kw Kv Kp A / sqrt(G / (1.25 Ps - Pb))
// the final orifice for A / Kv.  Called after the window's checks; throws DomainError for a result without
// a finite value (a specific gravity or a viscosity of 0).
ReliefValveResults calcReliefValveLiquidFlow(const ReliefValveInputs& in);   // 4.5
ReliefValveResults calcReliefValveLiquidFlow2(const ReliefValveInputs& in);  // 4.6

}  // namespace quarvel::relief_valve
