#pragma once
// Negative buoyancy of a steel pipe with a corrosion coating under a
// concrete weight coating (A.G.A. GEOP, Rezizuzis Planning and Economics,
// Book T-1): the concrete thickness, raised in steps of 0.1 in, at which
// the weight of the empty coated pipe in air reaches the design specific
// gravity ratio times the weight of the water it displaces.  US customary
// units inside (in, ft, lb/ft3); the window converts the Metric boxes but
// the coating thickness and the volumes, whose figures are the
// calculation's own.  Standard C++ only.

#include "common/units_math.hpp"

namespace quarvel::buoyancy {

// The window's inputs: outside diameter and wall thickness [in], design
// specific gravity ratio, corrosion coating thickness as typed [mil | mm],
// pipe length per joint [ft], and the densities of water, concrete and
// corrosion coating [lb/ft3].
struct CoatingBoxes {
  double od, wt, sg_ratio, coating, joint_length;
  double water, concrete, coating_density;
};

// Results: pipe weight [lb/ft], total, corrosion coating and concrete
// volumes per foot of pipe as shown [ft3 | m3, cm3, m3], concrete thickness
// [in], weights in air, of the water displaced and submerged [lb/ft],
// weight per joint [lb].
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
// A ratio no step reaches within 10,000 in of concrete, or a water density
// of 0, raises DomainError.
CoatingResults concreteCoating(Units units, const CoatingBoxes& boxes);

// The corrosion coating thickness box in inches: mils / 1000, or under
// Metric mm / 25.4.
double corrosionCoating_in(Units units, double typed);

// A volume per foot of pipe as shown: ft3, or under Metric x 0.0283168 m3
// (volumeShown) and, for the corrosion coating, x 28316.85 cm3.
double volumeShown(Units units, double ft3);
double coatingVolumeShown(Units units, double ft3);

// The density of an entry of the coating list (0 "Thin Film", 1 "X-Tru
// Coat", 2 "Asphalt", 3 "Somastic") [lb/ft3 | kN/m3]; 0 for another index.
double coatingListDensity(Units units, int index);

}  // namespace quarvel::buoyancy
