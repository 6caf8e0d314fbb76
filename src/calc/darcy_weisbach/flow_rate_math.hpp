#pragma once
// Flow rate of a liquid line between two given end pressures, by the
// Darcy-Weisbach head loss with the Colebrook friction factor of the
// hydraulics core: the Darcy-Weisbach flow window (frmDWQ) and the
// Colebrook-White flow window (frmCWQ) solve the same balance.  Takes the
// window's boxes as it reads them (as darcy_weisbach_math) and returns the
// results in US customary units, but for the flow and the pressure loss per
// length in the units the window shows.  Standard C++ only.

#include <string_view>

#include "calc/darcy_weisbach/darcy_weisbach_math.hpp"
#include "calc/darcy_weisbach/hydraulics_math.hpp"

namespace quarvel::darcy_weisbach {

struct FlowInputs {
  LiquidLine line;                 // line.flow is not read: the flow is the result
  double upstream_pressure = 0;    // Text1(2), psig
  double downstream_pressure = 0;  // Text1(3), psig
  double internal_diameter = 0;    // Text1(4), in
};

enum class FlowStatus {
  Solved,
  DownstreamAboveUpstream,  // the pressure-order message (with a beep); nothing written
  NoHead,                   // "Some of the input variables has unreasonable value"; nothing written
};

struct FlowResult {
  FlowStatus status = FlowStatus::Solved;
  double friction_factor = 0;  // Text1(10), f of the pass that ended the search
  double head_loss = 0;        // Text1(11), the available head hL: ft
  double pressure_loss = 0;    // Text1(12), psi/mile | kPa/km
  double flow = 0;             // Text1(13), in the unit of line.flow_unit
  double velocity = 0;         // Text1(14), ft/s
  double flow_ft3_s = 0;       // the flow found, ft³/s
  int passes = 0;              // passes of the search
};

// Head balance of the line, then the flow by successive substitution in
// the Darcy-Weisbach relation hL = f (L/D) V²/2g (Crane TP-410):
//   w = 0.433514 SG, hL = (P1/w + z1) − (z2 + P2/w)
//   from Q = 0.0001 ft³/s:
//     f = f(e, D, Re(D, Q, ν)),  u = √(64.348 hL / ((L / (D/12)) f)),
//     Qn = (D/12)² π/4 u,  until Qn − Q ≤ 0.0001 (signed), keeping Q
//   V = V(D, Q)
// The flow is shown divided by the English factor of the flow unit, or
// multiplied by the Metric product (m³ or L per ft³, per day or hour).
// The window's unit step must have set `factors` (length and viscosity)
// before the call.  A diameter or length of zero or below, a search that
// does not end within its bound and any non-finite value raise DomainError.
FlowResult flowRate(Units units, const UnitFactors& factors, const FlowInputs& in);

// A flow in ft³/s in the unit of a flow-list entry: English divided by the
// entry's ft³/s per unit, Metric multiplied by 0.0283168 × 24 × 60 × 60
// ("m³/day"), 0.0283168 × 60 × 60 ("m³/h"), 28.316846 × 60 × 60 ("L/h") or
// 28.316846 ("L/sec").  An entry that no table holds raises DomainError.
double flowInUnit(Units units, double q_ft3_s, std::string_view flow_text);

}  // namespace quarvel::darcy_weisbach
