#pragma once
// Reciprocating piston and plunger pumps: displacement and actual capacity
// and acceleration head after the GPSA Engineering Data Book (Volume 1, tenth
// edition), and the piston rod load after "The Reciprocating Pump; Theory,
// Design and Use".  The formulas work in US customary units; Metric values
// are converted on entry and on display.  Standard C++ only; a zero divisor
// or an overflow throws DomainError.

#include "common/units_math.hpp"

namespace quarvel::pumps {

// Load on the piston rod:  F = 0.7854 D^2 P  [lbf]
// with D the piston diameter [in] and P the maximum allowable pressure
// [psi].  Metric: D in mm (25.4 mm/in), P in MPa (0.006894757 MPa/psi), F
// shown in kN (0.0044482216 kN/lbf).
double pistonRodLoad(Units units, double piston_diameter, double max_pressure);

// Displacement (theoretical capacity) and actual capacity as shown: US gpm
// under English, m3/min (0.003785412 m3/US gal) under Metric.
struct Displacement {
  double displacement;
  double actual_capacity;
};

// Single-acting:  PD = 0.0034 D^2 L N n
// double-acting:  PD = 0.0034 (2 D^2 - d^2) L N n
// and Q = PD ev, with D the piston or plunger diameter and d the rod
// diameter [in], L the stroke [in], N the speed [rpm], n the number of
// pistons or plungers and ev the volumetric efficiency.  Metric lengths are
// in mm.  A single-acting pump ignores the rod diameter.
struct DisplacementInputs {
  bool double_acting = false;
  double piston_diameter = 0;
  double stroke = 0;
  double n_rpm = 0;
  double pistons = 0;
  double volumetric_efficiency = 0;
  double rod_diameter = 0;
};
Displacement rpDisplacement(Units units, const DisplacementInputs& in);

// Acceleration head of the suction line:
//   ha = L V N C / (K g),  g = 32.2 ft/s2  [ft]
// with L the suction line length [ft], V the average liquid velocity
// [ft/sec], N the pump speed [rpm], C the constant of the pump type and K the
// factor of the liquid's compressibility.  Metric: L in m, V in m/sec,
// ha shown in m (0.3048 m/ft).
struct AccelerationHeadInputs {
  double c = 0;  // constant of the pump type
  double k = 0;  // factor of the liquid's compressibility
  double line_length = 0;
  double velocity = 0;
  double n_rpm = 0;
};
double accelerationHead(Units units, const AccelerationHeadInputs& in);

}  // namespace quarvel::pumps
