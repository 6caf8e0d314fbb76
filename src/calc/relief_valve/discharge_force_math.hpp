#pragma once
// Forces of a discharge: the thrust at a gas blow-off (DOT Office of Rezizuzi
// Safety handbook) and the reactive force, the momentum of the jet, of a
// liquid leaving the outlet pipe of a relief valve.  US customary units.
// Standard C++ only.

#include "calc/darcy_weisbach/hydraulics_math.hpp"
#include "calc/relief_valve/relief_valve_math.hpp"

namespace quarvel::relief_valve {

// Thrust [lbf] at the opening of a gas blow-off:
//   F = 0.5042 Q^2 SG / (d^2 P)
// with Q the flow [thousand ft3/h], P the discharge pressure [psig], d the
// diameter of the opening [in] and SG the gas specific gravity.  Always US
// customary units.  Throws DomainError when d or P is 0 (no finite thrust).
double ThrustAtBlowOff(double q_mcfh, double p_psig, double d_in, double sg);

// Results of the reactive force window: the flow area of the outlet pipe
// [in2] and the reactive force [lbf].
struct ReactiveForceResults {
  double area;
  double force;
};

// Reactive force on a liquid relief valve's outlet pipe:
//   A = 3.141592653 ID^2 / 4 [in2],  F = Q^2 SG / (722 A) [lbf]
// with Q in US gpm and ID in inches.  Throws DomainError for an inside
// diameter of 0.
ReactiveForceResults calcReactiveForce(double sg, double id_in, double q_gpm);

// The mean velocity V(d_in, q_ft3_s) [ft/s] and the Reynolds number
// Re(d_in, q_ft3_s, nu_ft2_s) that the reactive force window offers are those
// of the liquid line hydraulics (pi = 3.141592653 in the flow area).
using darcy_weisbach::Re;
using darcy_weisbach::V;

}  // namespace quarvel::relief_valve
