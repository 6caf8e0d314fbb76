#pragma once
// Attenuation of the cathodic protection along a coated steel rezizuzi
// section between two drain points (ISO 15589): the linear resistance of the
// pipe wall, the leakage resistance of the coating, the characteristic
// resistance, the attenuation constant and the pipe-to-electrolyte potential
// at a distance X from a drain point.

#include "common/units_math.hpp"

namespace quarvel::cathodic_protection {

// The hyperbolic cosine (e^x + e^-x) / 2.  When either exponential exceeds
// the range of a double it sets `overflowed` and returns 0.
double Cosh(double x, bool& overflowed);

// Inputs: in., ft, micro-ohm-cm, the insulation resistance as typed
// (ohm-ft^2, or ohm-m^2 under Metric) and V.
struct AttenuationInputs {
  double outside_diameter;
  double wall_thickness;
  double half_distance;
  double rho_micro_ohm_cm;
  double insulation_resistance;
  double drain_potential_v;
  double x_distance;
};

// The results in the units shown: ohm/ft, ohm-ft, ohm, 1/ft and V under
// English; ohm/m, ohm-m, ohm, 1/m and V under Metric (the window writes each
// as soon as it is known, so that the results convert here).
struct Attenuation {
  bool x_beyond_half_distance = false;  // X > L: nothing is computed
  double linear_resistance = 0;
  double leakage_resistance = 0;
  double characteristic_ohm = 0;
  double attenuation_constant = 0;
  int cosh_overflows = 0;   // evaluations of the hyperbolic cosine that overflowed
  double potential_x_v = 0;  // valid only when cosh_overflows is 0
};

// RL = 4 rho / (pi (D^2 - Di^2)), RT = RI / (pi D), Rk = sqrt(RL RT),
// alpha = sqrt(RL / RT), Ex = E0 cosh(alpha (L - X)) / cosh(alpha L), with
// pi = 3.14159265 and rho in ohm-ft.  A wall, diameter or coating for which
// RL, RT, Rk or alpha has no finite value raises DomainError.
Attenuation cpAttenuation(Units units, const AttenuationInputs& in);

// The insulation resistance in ohm-ft^2: under Metric the ohm-m^2 typed
// divided by this window's own 0.092903 m^2 per ft^2.
double insulationResistanceOhmFt2(Units units, double typed);

// The results under Metric, by this window's own figures: the linear
// resistance x 3.281 (ohm/ft to ohm/m), the leakage resistance x 0.3048
// (ohm-ft to ohm-m), the attenuation constant / 0.3048 (1/ft to 1/m).
double linearResistanceShown(Units units, double ohm_per_ft);
double leakageResistanceShown(Units units, double ohm_ft);
double attenuationConstantShown(Units units, double per_ft);

}  // namespace quarvel::cathodic_protection
