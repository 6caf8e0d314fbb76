#pragma once
// Negative buoyancy of a submerged steel rezizuzi held down by concrete
// weights (Rezizuzi Geo-Environmental Design and Geohazard Management, ASME
// Press 2008): per foot of pipe the buoyant force, the weights of pipe,
// corrosion coating and product, the net controlling force with its safety
// factor, the downward force of one concrete weight in water and the
// spacing of the weights.  US customary units.  Standard C++ only.

#include <optional>

#include "common/units_math.hpp"

namespace quarvel::buoyancy {

// The window's inputs in US customary units: outside diameter and wall
// thickness [in], corrosion coating thickness [mil], unit weight of the
// product [lb/ft3], volume of one concrete weight [ft3], safety factor, and
// the unit weights of water, concrete and corrosion coating [lb/ft3].  Under
// Metric the window converts the boxes captioned in millimetres and kN/m3.
struct WeightsBoxes {
  double od, wt, coating_mil, product, weight_volume_ft3, safety_factor;
  double water, concrete, coating;
};

// Results [lbf/ft], the concrete weight's force [lbf] and its spacing [ft].
// A pipe that sinks with its contents (a negative net controlling force)
// needs no weights: it has no spacing.
struct WeightsResults {
  double buoyant_force, pipe_weight, coating_weight, product_weight;
  double downward_force, net_force, weight_force;
  std::optional<double> spacing;
};

// With k = pi / 4 (pi = 3.14159265358979), D, t in inches, c in mils:
//   Do = (D + 2 c / 1000) / 12                 diameter over the coating [ft]
//   Fb = Do^2 k gw
//   Wp = (D - t) (t 10.6802)
//   Wk = (Do^2 k - (D / 12)^2 k) gk
//   Wq = ((D - 2 t) / 12)^2 k gp               product filling the bore
//   Wd = Wk + Wp + Wq,  Fn = (Fb - Wd) SF
//   Fw = (gc - gw) V,   S = Fw / Fn
// A net controlling force of 0, a weight that does not sink (gc <= gw)
// where weights are needed, or any result that is not finite raises
// DomainError.
WeightsResults concreteWeights(const WeightsBoxes& boxes);

// The unit weight of an entry of the coating list (0 "FBE Coating", 1 "PE
// Coating", 2 "Thin Film", 3 "X-Tru Coat", 4 "Asphalt", 5 "Somastic")
// [lb/ft3 | kN/m3]; none for another index and, under Metric, for the two
// coatings without a Metric value.
std::optional<double> coatingUnitWeight(Units units, int index);

}  // namespace quarvel::buoyancy
