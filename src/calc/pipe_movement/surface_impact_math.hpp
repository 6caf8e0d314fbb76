#pragma once
// An object falling onto the ground above a buried rezizuzi (Guidelines for
// the Design of Buried Steel Pipe, American Lifelines Alliance): the soil
// shear modulus, the maximum load at the soil surface, the impact velocity
// and pressure, the weight per unit of impact area and the depth to which
// the object penetrates.  US customary units (lb, ft, in, s).  Standard C++
// only.

namespace quarvel::pipe_movement {

// The window's inputs: weight of the object [lb], drop height and impact
// area diameter [ft], unit weight of the soil [lb/ft3], Poisson's ratio of
// the soil, shear-wave velocity [in/s], coefficient of penetration K.
struct ImpactBoxes {
  double weight, drop_height, diameter, soil_weight, poisson, shear_velocity, k;
};

// Results: soil shear modulus [psi], maximum load [lb], impact velocity
// [ft/s], impact pressure and weight per unit of impact area [psi],
// penetration depth [ft].
struct ImpactResults {
  double shear_modulus, max_load, velocity, pressure, weight_per_area, depth;
};

// With r = D / 2 12 [in], the handbook's pi written 3.14:
//   G    = (gamma / 1728 / 386.4) Vs^2 / 10
//   Pmax = sqrt(32 W (12 h) G r / ((1 - nu) 3.14^2)),  V = sqrt(64.4 h)
//   p    = Pmax / (3.14 r^2),  w = W / (3.14 r^2)
//   d    = K (W / A) log10(1 + V^2 / 215000),  A = 3.14 (r / 12)^2 [ft2]
// A result that is not finite (nu of 1 or more, a diameter of 0, a negative
// weight or height) raises DomainError.
ImpactResults surfaceImpact(const ImpactBoxes& boxes);

// The coefficient of an entry of the soil list (0 "Sandy Soil" 0.0367,
// 1 "Soil with Vegetation" 0.0482, 2 "Soft Soil" 0.0732); 0 for another.
double penetrationCoefficient(int index);

}  // namespace quarvel::pipe_movement
