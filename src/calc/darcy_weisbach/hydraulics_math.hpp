#pragma once
// Hydraulics of a liquid line shared by the Darcy-Weisbach family of windows
// (diameter, upstream and downstream pressure, flow, pressure drop per mile)
// and the Colebrook-White windows: mean velocity, Reynolds number, the Darcy
// friction factor by the Colebrook relation, the unit lists of flow, length
// and viscosity with their factors, and the fixed Metric factors of the
// family.  Standard C++ only.
//
// All arithmetic runs in US customary units: diameters and roughness in
// inches, flow in ft³/s, lengths in feet, kinematic viscosity in ft²/s,
// velocity in ft/s, pressures in psi gauge, heads in feet.

#include <span>
#include <string_view>

#include "common/units_math.hpp"

namespace quarvel::darcy_weisbach {

// --- Constants of the family ------------------------------------------------

// π as the flow area uses it: ten digits, not full precision.
inline constexpr double kPi = 3.141592653;
// Twice the acceleration of gravity, 2 × 32.174 ft/s².
inline constexpr double kTwoG_ft_s2 = 64.348;
// Pressure of one foot of water head (multiply by the specific gravity).
inline constexpr double kPsiPerFtOfWater = 0.433514;

// Feet per kilometre in the pressure loss per length; the length list uses
// 3280.839895 instead.
inline constexpr double kFtPerKmOfPressureLoss = 3280.8398;

// --- Hydraulic methods ---------------------------------------------------------

// Mean velocity V = Q / A in ft/s, with the flow area
// A = (D/12) × π × (D/12) / 4 in ft² evaluated left to right.
// A zero diameter raises DomainError.
double V(double d_in, double q_ft3_s);

// Reynolds number Re = (D/12) × (Q/A) / ν.  A zero diameter or viscosity
// raises DomainError.
double Re(double d_in, double q_ft3_s, double nu_ft2_s);

// Darcy friction factor (Crane TP-410, Colebrook relation as the family
// writes it):
//   Re < 2100:  f = 64 / Re
//   otherwise   start f = 1 / (1.14 − 2 log10(e/D))²
//               f' = 1 / (2 log10(2.52 / (Re √f) + e / (3.7 D)))²
//               until |f' − f| < 1e-6, returning f, the value before f'.
// e and D in inches.  Zero flow (Re = 0), a roughness of zero or below in
// turbulent flow, or an iteration that does not settle within its bound
// raise DomainError.
double f(double e_in, double d_in, double re);

// --- Gravity basis of the gravity box ----------------------------------------

enum class GravityBasis { SpecificGravity, Api };

// The first item of the gravity-basis list; every other text is the API basis.
inline constexpr std::string_view kSpecificGravityBasisText = "Rel. to H2O 60/60°F";
GravityBasis gravityBasisOf(std::string_view cbo_sg_text);

// Specific gravity from the gravity box: the value itself on the specific
// gravity basis, SG = 141.5 / (°API + 131.5) on the API basis.
// An API gravity of −131.5 raises DomainError.
double specificGravity(double value, GravityBasis basis);

// --- Unit lists and factors ----------------------------------------------------

// Items of cboFlow, cboLength and cboViscosity, in list order.
std::span<const std::string_view> flowUnitItems(Units units);
std::span<const std::string_view> lengthUnitItems(Units units);
std::span<const std::string_view> viscosityUnitItems(Units units);

// The window-level factors from the unit shown in each list to ft³/s, feet
// and ft²/s.  A text that matches no entry leaves its factor as it was.
// English flow units, ft³/s per unit: "bbl (US,petrol)/day" 0.0000649836,
// "bbl (US,petrol)/h" 0.00155960555, "bbl (US,liquid)/day" 0.0000487377,
// "bbl (US,liquid)/h" 0.0011697055555 (both recognised, not offered),
// "gal (US,liquid)/day" 0.00000154723, "gph (US,liquid)" 0.0000371335,
// "gpm (US,liquid)" 0.00222801, "gps (US,liquid)" 0.133681, "cfm" 0.0166667,
// "cfs" 1.  Metric flow units are divided by unit per ft³/s: "m³/day"
// 2446.57152, "m³/h" 101.94048, "L/h" 101940.6456, "L/sec" 28.316846.
struct UnitFactors {
  double FlowFactor = 0.0000649836;       // ft³/s per unit ("bbl (US,petrol)/day")
  double LengthFactor = 5280.0;           // ft per unit ("miles")
  double ViscosityFactor = 0.0000107639;  // ft²/s per unit ("cSt")

  // Click handlers of the lists: they know the English units only, so a
  // Metric item (other than "cSt") leaves its factor unchanged.
  void pickFlowUnit(std::string_view text);
  void pickLengthUnit(std::string_view text);
  void pickViscosityUnit(std::string_view text);

  // Unit step of Calculate, before any box is read.  English sets all three
  // factors; Metric sets the length and viscosity factors from the Metric
  // entries and leaves FlowFactor alone.
  void setForCalculate(Units units, std::string_view flow_text, std::string_view length_text,
                       std::string_view viscosity_text);

  // The flow box in ft³/s: × FlowFactor under English; under Metric ÷ the
  // divisor of the unit text, or taken as ft³/s when no Metric unit matches.
  double flow_ft3_s(Units units, double flow, std::string_view flow_text) const;
  double length_ft(double length) const { return length * LengthFactor; }
  double viscosity_ft2_s(double viscosity) const { return viscosity * ViscosityFactor; }
};

// Pressure loss per length of a pressure difference dp over l_ft feet:
// English psi/mile = ΔP / (L / 5280); Metric kPa/km = ΔP × 6.894757 / (L / 3280.8398).
// A zero length raises DomainError.
double pressureLossPerLength(Units units, double dp_psi, double l_ft);

}  // namespace quarvel::darcy_weisbach
