/*
 * Balances the lift on one foot of pipe against the weight of steel, coating and contents, then
 * spaces the concrete weights by dividing what one weight holds down by the net lift. The sign of
 * the net force decides the outcome, so the finiteness checks come before it is tested.
 */
#include "calc/buoyancy/concrete_weights_math.hpp"

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::buoyancy {

namespace {

constexpr double kPi = 3.14159265358979;

}  // namespace

WeightsResults concreteWeights(const WeightsBoxes& b) {
  const double d_in = b.od, t_in = b.wt;
  const double gw = b.water, gc = b.concrete, gk = b.coating;
  const double gp = b.product;
  const double c_in = b.coating_mil / 1000;

  const double do_ft = (d_in + 2 * c_in) / 12;
  WeightsResults r;
  r.buoyant_force = do_ft * do_ft * (kPi / 4) * gw;
  r.pipe_weight = (d_in - t_in) * (t_in * 10.6802);
  r.coating_weight = (do_ft * do_ft * (kPi / 4) - (d_in / 12) * (d_in / 12) * (kPi / 4)) * gk;
  const double bore_ft = (d_in - 2 * t_in) / 12;
  r.product_weight = bore_ft * bore_ft * (kPi / 4) * gp;
  r.downward_force = r.coating_weight + r.pipe_weight + r.product_weight;
  r.net_force = (r.buoyant_force - r.downward_force) * b.safety_factor;
  r.weight_force = (gc - gw) * b.weight_volume_ft3;
  for (double v : {r.buoyant_force, r.pipe_weight, r.coating_weight, r.product_weight, r.downward_force,
                   r.net_force, r.weight_force})
    finite(v);
  if (r.net_force == 0) throw DomainError();
  if (r.net_force > 0) {
    if (r.weight_force <= 0) throw DomainError();
    // A weight of 1000 lbf against a net lift of 50 lbf/ft gives 20 ft; when the net force is
    // negative this is skipped and the spacing stays empty.
    r.spacing = finite(r.weight_force / r.net_force);
  }
  return r;
}

std::optional<double> coatingUnitWeight(Units units, int index) {
  constexpr double english[] = {89.9, 59.3, 71.8, 71.8, 115.7, 135};
  if (index < 0 || index > 5) return std::nullopt;
  if (units == Units::English) return english[index];
  constexpr double metric[] = {11.27, 11.27, 18.17, 21.2};
  if (index < 2) return std::nullopt;
  // The Metric table starts at list entry 2, so index 4 reads metric[2], 18.17.
  return metric[index - 2];
}

}  // namespace quarvel::buoyancy
