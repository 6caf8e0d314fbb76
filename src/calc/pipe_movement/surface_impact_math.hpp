#pragma once
// An object falling onto the ground above a buried rezizuzi (Guidelines for
// the Design of Buried Steel Pipe, American Lifelines Alliance): the soil
// shear modulus, the maximum load at the soil surface, the impact velocity
// and pressure, the weight per unit of impact area and the depth to which
// the object penetrates.  US customary units inside (lb, ft, in, s); Metric
// inputs are converted on entry and the results on display.  Standard C++
// only.

#include "common/units_math.hpp"

namespace quarvel::pipe_movement {

// The window's inputs as typed, English | Metric: weight of the object
// [lb | kN], drop height and impact area diameter [ft | m], unit weight of
// the soil [lb/ft3 | kN/m3], Poisson's ratio of the soil, shear-wave
// velocity [in/s | mm/s], coefficient of penetration K.
struct ImpactBoxes {
  double weight, drop_height, diameter, soil_weight, poisson, shear_velocity, k;
};

// Results as shown, English | Metric: soil shear modulus [psi | MPa],
// maximum load [lb | kN], impact velocity [ft/s | m/s], impact pressure and
// weight per unit of impact area [psi | MPa], penetration depth [ft | m].
struct ImpactResults {
  double shear_modulus, max_load, velocity, pressure, weight_per_area, depth;
};

// With r = D / 2 12 [in], the handbook's pi written 3.14:
//   G    = (gamma / 1728 / 386.4) Vs^2 / 10
//   Pmax = sqrt(32 W (12 h) G r / ((1 - nu) 3.14^2)),  V = sqrt(64.4 h)
//   p    = Pmax / (3.14 r^2),  w = W / (3.14 r^2)
//   d    = K (W / A) log10(1 + V^2 / 215000),  A = 3.14 (r / 12)^2 [ft2]
// Metric: kN / 0.0044482216, m / 0.3048, kN/m3 / 0.157087, mm/s / 25.4;
// results x 0.006894757, 0.0044482216, 0.3048.  A result that is not finite
// (nu of 1 or more, a diameter of 0, a negative weight or height) raises
// DomainError.
ImpactResults surfaceImpact(Units units, const ImpactBoxes& boxes);

// The coefficient of an entry of the soil list (0 "Sandy Soil" 0.0367,
// 1 "Soil with Vegetation" 0.0482, 2 "Soft Soil" 0.0732); 0 for another.
double penetrationCoefficient(int index);

}  // namespace quarvel::pipe_movement
