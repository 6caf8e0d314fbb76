#pragma once
// Reciprocating piston and plunger pumps: displacement and actual capacity
// and acceleration head after the GPSA Engineering Data Book (Volume 1, tenth
// edition), and the piston rod load after "The Reciprocating Pump; Theory,
// Design and Use".  US customary units only.  Standard C++ only; a zero
// divisor or an overflow throws DomainError.

namespace quarvel::pumps {

// Load on the piston rod:  F = 0.7854 D^2 P  [lbf]
// with D the piston diameter [in] and P the maximum allowable pressure
// [psi].
double pistonRodLoad(double piston_diameter_in, double max_pressure_psi);

// Displacement (theoretical capacity) and actual capacity [US gpm].
struct Displacement {
  double displacement;
  double actual_capacity;
};

// Single-acting:  PD = 0.0034 D^2 L N n
// double-acting:  PD = 0.0034 (2 D^2 - d^2) L N n
// and Q = PD ev, with D the piston or plunger diameter and d the rod
// diameter [in], L the stroke [in], N the speed [rpm], n the number of
// pistons or plungers and ev the volumetric efficiency.  A single-acting
// pump ignores the rod diameter.
struct DisplacementInputs {
  bool double_acting = false;
  double piston_diameter = 0;  // in
  double stroke = 0;           // in
  double n_rpm = 0;
  double pistons = 0;
  double volumetric_efficiency = 0;
  double rod_diameter = 0;  // in
};
Displacement rpDisplacement(const DisplacementInputs& in);

// Acceleration head of the suction line:
//   ha = L V N C / (K g),  g = 32.2 ft/s2  [ft]
// with L the suction line length [ft], V the average liquid velocity
// [ft/sec], N the pump speed [rpm], C the constant of the pump type and K the
// factor of the liquid's compressibility.
struct AccelerationHeadInputs {
  double c = 0;  // constant of the pump type
  double k = 0;  // factor of the liquid's compressibility
  double line_length = 0;  // ft
  double velocity = 0;     // ft/sec
  double n_rpm = 0;
};
double accelerationHead(const AccelerationHeadInputs& in);

}  // namespace quarvel::pumps
