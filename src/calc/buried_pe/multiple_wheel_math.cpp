#include "calc/buried_pe/multiple_wheel_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::buried_pe {

MultipleWheelResults multipleWheelLoads(Placement placement, EarthLoadMethod method, const MultipleWheelInputs& in) {
  const SoilPipeInputs& e = in.soil;
  const double w_lb = in.wheel_load;
  const double x_ft = in.x_distance;
  const double h_ft = e.cover;
  const double pe_psf = earthPressure(method, e);

  // Over the pipe the load stands at X from the crown point under the axle's
  // midpoint; beside it R runs towards the pipe axis (at H + Do/24) and ends
  // at the pipe wall.
  const double radius_ft = e.outside_diameter / 24.0;
  const double r_ft = placement == Placement::OverPipe
                          ? finite(std::sqrt(h_ft * h_ft + x_ft * x_ft))
                          : finite(std::sqrt(x_ft * x_ft + (h_ft + radius_ft) * (h_ft + radius_ft)) - radius_ft);

  // Boussinesq's point load, with 2π written to eight digits.
  const double one_wheel =
      divide(h_ft * h_ft * h_ft * (in.impact_factor * 3.0 * w_lb), std::pow(r_ft, 5) * 6.2831853);
  const double pl_psf = placement == Placement::OverPipe ? finite(2.0 * one_wheel) : one_wheel;

  MultipleWheelResults r{};
  r.distance = r_ft;
  r.common = commonResults(pe_psf, pl_psf, pipeResponse(e, pe_psf, pl_psf, PerSquareInch::DivideBy144));
  return r;
}

}  // namespace quarvel::buried_pe
