#pragma once
// Negative buoyancy of a steel pipe with a corrosion coating under a
// concrete weight coating (A.G.A. GEOP, Rezizuzis Planning and Economics,
// Book T-1): the concrete thickness, raised in steps of 0.1 in, at which
// the weight of the empty coated pipe in air reaches the design specific
// gravity ratio times the weight of the water it displaces.  US customary
// units inside (in, ft, lb/ft3); Metric inputs are converted on entry and
// the results on display.  Standard C++ only.

#include "common/units_math.hpp"

namespace quarvel::buoyancy {

// The window's inputs as typed, English | Metric: outside diameter and wall
// thickness [in | mm], design specific gravity ratio, corrosion coating
// thickness [mil | mm], pipe length per joint [ft | m], and the densities
// of water, concrete and corrosion coating [lb/ft3 | kN/m3].
struct CoatingBoxes {
  double od, wt, sg_ratio, coating, joint_length;
  double water, concrete, coating_density;
};

// Results as shown, English | Metric: pipe weight [lb/ft | kN/m], total,
// corrosion coating and concrete volumes per foot of pipe [ft3 | m3, cm3,
// m3], concrete thickness [in | mm], weights in air, of the water displaced
// and submerged [lb/ft | kN/m], weight per joint [lb | kN].
struct CoatingResults {
  double pipe_weight, total_volume, coating_volume, concrete_thickness, concrete_volume;
  double weight_in_air, water_displaced, submerged_weight, joint_weight;
};

// With pi = 3.14159265358979, D, t, c in inches and T the running sum of
// 0.1 in steps, from T = 0.1 on:
//   Wp = (D - t) 10.68 t                     steel weight [lb/ft]
//   Vp = pi D^2 / 576                        volume of the bare pipe [ft3/ft]
//   Vt = pi (D + 2 (c + T))^2 / 576,  Vk = pi (D + 2 c)^2 / 576 - Vp,  Vc = Vt - Vk - Vp
//   Wa = Vk rho_k + Wp + rho_c Vc,  Fb = rho_w Vt,  Ws = Wa - Fb
// until Wa / Fb >= S; then Wj = Wa L.
// Metric: mm / 25.4, m / 0.3048, kN/m3 / 0.157087; weights per foot
// x 0.01459, volumes x 0.0283168 (the coating's x 28316.85), thickness
// x 25.4, weight per joint x 0.0044482216.
// A ratio no step reaches within 10,000 in of concrete, or a water density
// of 0, raises DomainError.
CoatingResults concreteCoating(Units units, const CoatingBoxes& boxes);

// The density of an entry of the coating list (0 "Thin Film", 1 "X-Tru
// Coat", 2 "Asphalt", 3 "Somastic") [lb/ft3 | kN/m3]; 0 for another index.
double coatingListDensity(Units units, int index);

}  // namespace quarvel::buoyancy
