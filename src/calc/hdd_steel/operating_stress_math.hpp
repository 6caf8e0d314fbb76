#pragma once
// Operating stresses of a steel pipeline installed by horizontal
// directional drilling, after PRCI report PR-227-9424 "Installation of
// Pipelines by Horizontal Directional Drilling": bending at the shortest
// radius of the drilled path, hoop stress under the operating pressure less
// the groundwater head, thermal stress, the total longitudinal compressive
// stress and the maximum shear stress, checked against 45 % of SMYS.
// US customary units.  Standard C++ only.

#include "calc/hdd_steel/hdd_units_math.hpp"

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

// The inputs as the boxes hold them: under English in the units above but
// Young's modulus in ksi; under Metric in MPa, mm, degC, m, the modulus in
// MPa and the expansion coefficient per degC.
struct OperatingBoxes {
  double p, d, t, smys, ti, to, h, hw, r, modulus, nu, alpha;
};

// The boxes in working units: under Metric MPa, mm, degC and m converted;
// Young's modulus from ksi (English) or MPa (Metric) to psi; the expansion
// coefficient per degC to per degF (the box's 11.7e-6 per degC is 6.5e-6
// per degF).
OperatingInputs operatingInputs(Units units, const OperatingBoxes& boxes);

// The stresses; a result that is not a finite number (a wall or radius of
// 0) raises DomainError.
OperatingStresses operatingStresses(const OperatingInputs& in);

// The six stresses as the result boxes show them: psi under English, MPa
// under Metric.
struct OperatingShown {
  double bending, hoop, thermal, longitudinal, shear, allowable;
};
OperatingShown operatingShown(Units units, const OperatingStresses& s);

}  // namespace quarvel::hdd_steel
