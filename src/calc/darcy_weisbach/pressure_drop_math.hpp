#pragma once
// Pressure drop per mile of a liquid line that delivers a given flow at
// zero gauge pressure (frmDWPressureDrop): Darcy-Weisbach head loss with the
// Colebrook friction factor of the hydraulics core, heads and pressures
// converted with 2.31 ft of water per psi.  Takes the window's boxes as it
// reads them (as darcy_weisbach_math) and returns the results in US
// customary units, but for the pressure drop in the unit the window shows.
// Standard C++ only.

#include "calc/darcy_weisbach/darcy_weisbach_math.hpp"
#include "calc/darcy_weisbach/hydraulics_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::darcy_weisbach {

// Feet of water per psi of this window; the other windows of the family
// use 0.433514 psi per foot (2.3067 ft per psi).

struct PressureDropInputs {
  LiquidLine line;               // line.flow in the unit of line.flow_unit
  double internal_diameter = 0;  // Text1(4), in
};

struct PressureDropResult {
  double friction_factor = 0;  // Text1(10)
  double head_loss = 0;        // Text1(11), ft
  double pressure_drop = 0;    // Text1(12), psi/mile | kPa/km
  double velocity = 0;         // Text1(13), ft/s
  double upstream_psig = 0;    // P1, not shown
};

// Crane TP-410, Darcy-Weisbach with the outlet at P2 = 0 psig:
//   hL = (V² / 64.348) ((L / (D/12)) f)
//   H1 = z2 + 2.31 P2 / SG + hL − z1,  P1 = H1 SG / 2.31
//   English P1 / (L / 5280) psi/mile; Metric P1 / (L / 3280.8398) × 6.894757 kPa/km
// The window's unit step must have set `factors` before the call.  A
// diameter, flow, viscosity or length of zero or below, a zero gravity, a
// smooth pipe in turbulent flow and any non-finite value raise DomainError.
PressureDropResult pressureDropPerLength(Units units, const UnitFactors& factors,
                                         const PressureDropInputs& in);

// The pressure drop P1 over the line's length as the window shows it: psi
// per mile, or under Metric, a formula of its own, kPa per km
// (P1 / (L / 3280.8398) x 6.894757).  Not a finite number: DomainError.
double pressureDropOverLength(Units units, double p1_psig, double l_ft);

}  // namespace quarvel::darcy_weisbach
