#pragma once
// Operating stresses of a steel pipeline installed by horizontal
// directional drilling, after PRCI report PR-227-9424 "Installation of
// Pipelines by Horizontal Directional Drilling": bending at the shortest
// radius of the drilled path, hoop stress under the operating pressure less
// the groundwater head, thermal stress, the total longitudinal compressive
// stress and the maximum shear stress, checked against 45 % of SMYS.
// US customary units.  Standard C++ only.

#include "common/units_math.hpp"

namespace quarvel::hdd_steel {

struct OperatingInputs {
  double p_psi;       // operating pressure
  double d_in;        // outside diameter
  double t_in;        // wall thickness
  double smys_psi;    // specified minimum yield strength
  double ti_F;        // installation temperature
  double to_F;        // operating temperature
  double h_ft;        // depth of the pipe at the horizontal section
  double hw_ft;       // groundwater table below datum
  double r_ft;        // shortest radius of curvature
  double e_psi;       // Young's modulus
  double nu;          // Poisson's ratio
  double alpha_perF;  // coefficient of thermal expansion
};

struct OperatingStresses {
  double bending_psi;       // E D / (24 R), R in ft
  double hoop_psi;          // D (P - (H - Hw) 0.4333) / (2 t)
  double thermal_psi;       // (Ti - To) E alpha
  double longitudinal_psi;  // St - Sb + nu Sh
  double shear_psi;         // (Sh - SL) / 2
  double allowable_psi;     // 0.45 SMYS
  bool acceptable;          // shear below the allowable
};

// The inputs as the window reads them: in the working units above (the
// frame converts the Metric boxes), but the temperatures as typed, in degF
// or degC, and Young's modulus from its box, in ksi under English.
struct OperatingBoxes {
  double p, d, t, smys, ti, to, h, hw, r, modulus, nu, alpha;
};

// A temperature typed in the unit system's unit, in degF: degC 9/5 + 32.
double temperatureF(Units units, double typed);

// The inputs the stresses take: the temperatures in degF and Young's
// modulus in psi (youngsModulusPsi).
OperatingInputs operatingInputs(Units units, const OperatingBoxes& boxes);

// The stresses; a result that is not a finite number (a wall or radius of
// 0) raises DomainError.
OperatingStresses operatingStresses(const OperatingInputs& in);

}  // namespace quarvel::hdd_steel
