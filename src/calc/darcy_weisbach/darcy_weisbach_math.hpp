#pragma once
// Calculations of the Darcy-Weisbach windows that solve a liquid line for
// its internal diameter (frmDWD), its upstream pressure (frmDWP1) or its
// downstream pressure (frmDWP2).  Each takes the window's boxes as the
// window reads them - the pressures, diameters, roughness and elevations in
// US customary units (the frame converts the Metric boxes), the flow, length
// and viscosity in the units their lists pick - and returns the results in
// US customary units, but for the pressure loss per length in the unit the
// window shows.  Standard C++ only.

#include <string_view>

#include "calc/darcy_weisbach/hydraulics_math.hpp"

namespace quarvel::darcy_weisbach {

// The boxes the three windows share, as read.
struct LiquidLine {
  double gravity = 0;                    // Text1(1), in the basis of cboSG
  GravityBasis gravity_basis = GravityBasis::SpecificGravity;
  double flow = 0;                       // Text1(3), in the unit of cboFlow
  std::string_view flow_unit;            // text of cboFlow
  double roughness = 0;                  // Text1(5), in
  double length = 0;                     // Text1(6), in the unit of cboLength
  double viscosity = 0;                  // Text1(7), in the unit of cboViscosity
  double upstream_elevation = 0;         // Text1(8), ft
  double downstream_elevation = 0;       // Text1(9), ft
};

// --- frmDWD: internal diameter -----------------------------------------------

struct DiameterInputs {
  LiquidLine line;
  double upstream_pressure = 0;    // Text1(2), psig
  double downstream_pressure = 0;  // Text1(4), psig
};

enum class DiameterStatus {
  Solved,
  DownstreamAboveUpstream,  // the pressure-order message; no result is written
};

struct DiameterResult {
  DiameterStatus status = DiameterStatus::Solved;
  double friction_factor = 0;    // Text1(10), f at the last trial diameter
  double head_loss = 0;          // Text1(11), the available head H: ft
  double pressure_loss = 0;      // Text1(12), psi/mile | kPa/km
  double internal_diameter = 0;  // Text1(13), the demanded diameter Dc: in
  double velocity = 0;           // Text1(14), at the last trial diameter: ft/s
  int passes = 0;                // passes of the diameter march
  double trial_diameter_in = 0;  // the trial diameter of the last pass
};

// Head balance of the line, then the diameter march (Darcy-Weisbach head
// loss hf = f (L/D) V²/2g, Crane TP-410):
//   w = 0.433514 SG, H = P1/w + z1 − P2/w − z2
//   from D = 0.1 in by steps of 0.01 in:
//     Dc = (L/H) (12 f) (V²/64.348) until Dc − D ≤ 0.001
// The window's unit step must have set `factors` before the call.  A head of
// zero or below, a march that does not end within its bound, a demanded
// diameter of zero or below (negative length, flow or viscosity) and any
// division by zero raise DomainError.
DiameterResult internalDiameter(Units units, const UnitFactors& factors,
                                const DiameterInputs& in);

// --- frmDWP1 and frmDWP2: upstream and downstream pressure ------------------

struct PressureInputs {
  LiquidLine line;
  double given_pressure = 0;     // Text1(2): downstream (frmDWP1) or upstream (frmDWP2), psig
  double internal_diameter = 0;  // Text1(4), in
};

enum class PressureStatus {
  Solved,
  NegativeDownstreamPressure,  // frmDWP2's check-input message; no result is written
};

struct PressureResult {
  PressureStatus status = PressureStatus::Solved;
  double friction_factor = 0;  // Text1(10)
  double head_loss = 0;        // Text1(11), friction head hf: ft
  double pressure_loss = 0;    // Text1(12), psi/mile | kPa/km
  double pressure = 0;         // Text1(13), the computed end pressure: psig
  double velocity = 0;         // Text1(14), ft/s
};

// Energy balance of the line with the Darcy-Weisbach friction head
// hf = (V²/64.348) (L/(D/12)) f and w = 0.433514 SG:
//   upstream:   P1 = w (P2/w − z1 + hf + z2)
//   downstream: P2 = w (P1/w + z1 − hf − z2); below zero it is refused
// The window's unit step must have set `factors` before the call.  Any
// division by zero or non-finite value raises DomainError.
PressureResult upstreamPressure(Units units, const UnitFactors& factors,
                                const PressureInputs& in);
PressureResult downstreamPressure(Units units, const UnitFactors& factors,
                                  const PressureInputs& in);

}  // namespace quarvel::darcy_weisbach
