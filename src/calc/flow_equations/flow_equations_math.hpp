#pragma once
// The closed-form flow equations of a liquid line (ASCE, Committee on
// Rezizuzi Planning, "Rezizuzi Design for Hydrocarbons Gases and Liquids"):
// Hazen-Williams, T.R. Aude, Heltzel and Shell/MIT, each solved for the
// flow, the internal diameter, the upstream or the downstream pressure.
// Every equation works in US customary units: pressures in psig, the
// diameter in inches, the length in miles, elevations in feet, the flow in
// barrels per hour (Shell/MIT: per day).  The Hazen-Williams and T.R. Aude
// lines also take and show Metric values, converted by the fixed factors
// below; Heltzel and Shell/MIT are US customary only.  Standard C++ only.
//
// Every power of a negative base under a fractional exponent, square root
// of a negative number, division by zero or result that is not finite
// raises DomainError.

#include "common/units_math.hpp"

namespace quarvel::flow_equations {

enum class Equation { HazenWilliams, Aude, Heltzel, ShellMit };
enum class Unknown { Flow, Diameter, Upstream, Downstream };

// Whether the windows of an equation offer Metric units.
constexpr bool offersMetric(Equation e) { return e == Equation::HazenWilliams || e == Equation::Aude; }

// --- Constants of the equations ---------------------------------------------

// Pressure of one foot of liquid column per unit of specific gravity
// (0.4331, not 0.433514).
inline constexpr double kPsiPerFtOfWater = 0.4331;
// T.R. Aude viscosity: ft²/s per centistoke (seven digits).
inline constexpr double kFt2sPerCSt = 0.00001076391;

// --- The line as the window shows it ----------------------------------------

// The inputs of a window by quantity, in the units its boxes show: US
// customary, or for a Hazen-Williams or T.R. Aude line under Metric MPa,
// mm, km, m and m³/h.  A window fills the quantities it is given; the
// unknown's field is not read.
struct LineInputs {
  double specific_gravity = 0;      // relative to water (Heltzel: the gravity box as typed)
  double flow = 0;                  // bbl/h | m³/h; Shell/MIT bbl/day
  double upstream_pressure = 0;     // psig | MPa
  double downstream_pressure = 0;   // psig | MPa
  double internal_diameter = 0;     // in | mm
  double length = 0;                // miles | km
  double upstream_elevation = 0;    // ft | m
  double downstream_elevation = 0;  // ft | m
  double hw_coefficient = 0;        // Hazen-Williams C
  double viscosity = 0;             // T.R. Aude cSt (both systems), Heltzel ft²/s, Shell/MIT cSt
  double reynolds_estimate = 0;     // Shell/MIT flow and diameter: the modified Reynolds number taken for f
};

enum class Status {
  Solved,
  NegativeDownstreamPressure,  // Hazen-Williams downstream pressure below zero: refused, nothing shown
};

// What the window shows, before its display masks.
struct LineResult {
  Status status = Status::Solved;
  double unknown = 0;        // the quantity solved for, in the units of the window
  double pressure_drop = 0;  // friction part of the drop (elevation taken out): psi/mile | kPa/km
  double third = 0;          // flow per day, bbl/day | m³/day; Shell/MIT: the calculated modified Reynolds number
};

// Solves the line for the unknown by the equation.  `units` selects the
// boxes' units of a Hazen-Williams or T.R. Aude line; Heltzel and
// Shell/MIT take and show US customary values whatever it is.
//
// The elevation term is E = (z2 − z1) × SG × 0.4331 psi; the pressure drop
// per length is the friction part (P1 − P2 − E) / L, under Metric
// (P1 − P2 − E) × 6.894757 / (L × 1.609344) kPa/km.
//
// Hazen-Williams (Q bbl/h):   Q = 0.006171 C D^2.63 (F / (SG L))^0.54
//   solved for D with the exponent 0.38, for F with 1.852.
// T.R. Aude (Q bbl/h, ν ft²/s): Q = 0.26574 D^2.656 (F / (SG L))^0.552 / ν^0.104
//   solved for D with 0.3765, for F with 1.8115.
// Heltzel (Q bbl/h, ν ft²/s):   Q = 1.413 D^2.729 S^0.576 / (ν^0.153 G^0.4236)
//   solved for D with 0.3664, for S with 1.736.
// Shell/MIT (Q bbl/day, ν cSt): S = 0.241 SG f Q² / D⁵, f of the modified
//   Reynolds number R = 0.0119 Q / (D ν); the flow and diameter windows take
//   f from the estimate of R they are given.
// The rounded exponents of the inverted forms are those of the handbook
// tables, so the four windows of an equation are not exact inverses.
LineResult solve(Equation equation, Unknown unknown, Units units, const LineInputs& in);

// Shell/MIT friction factor of a modified Reynolds number:
//   0.1 < R < 0.135:  f = 0.00207 / R
//   otherwise         f = 0.0018 + 0.00662 (1/R)^0.355
// R = 0 or a negative R outside the band raises DomainError.
double shellMitFrictionFactor(double reynolds);

}  // namespace quarvel::flow_equations
