#include "calc/wheel_track/wheel_load_math.hpp"

#include "calc/wheel_track/vehicle_load_math.hpp"
#include "common/shared_routines_math.hpp"

namespace quarvel::wheel_track {

std::optional<WheelLoadResults> wheelLoad(const WheelLoadInputs& in) {
  const CrossingLoadInputs& c = in.common;
  if (makesNoCheck(c)) return std::nullopt;
  WheelLoadResults r{.common = earthLoadAndBending(c)};
  // The point load spreads over the full depth H; the depth below the
  // pavement only enters the exponent of the top layer's reduction.
  const double He_ft = finite(c.H_ft - in.tp_in / 12.0);
  r.Wv_lb_in = VehicularLoad(c.D_in, in.E1_psi, in.E2_psi, in.nu1, in.nu2, c.H_ft, in.tp_in, He_ft, c.Fi, in.P_lb);
  stressesUnder(c, r.Wv_lb_in, r.common);
  return r;
}

}  // namespace quarvel::wheel_track
