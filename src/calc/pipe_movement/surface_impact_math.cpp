/*
 * Computes all six results in one forward pass: the shear modulus feeds the load, the load feeds
 * the pressure, and the velocity feeds the depth. Nothing is kept between calls, and the order of
 * the statements follows these dependencies.
 */
#include "calc/pipe_movement/surface_impact_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::pipe_movement {

namespace {

constexpr double kPi = 3.14;  // as the handbook's formulas write it

}  // namespace

ImpactResults surfaceImpact(const ImpactBoxes& b) {
  const double w_lb = b.weight;
  const double h_ft = b.drop_height;
  const double d_ft = b.diameter;
  const double gamma_lbft3 = b.soil_weight;
  const double vs_in_s = b.shear_velocity;
  const double nu = b.poisson;

  const double r_in = d_ft / 2 * 12;
  // 1728 in3 per ft3 and 386.4 in/s2 turn weight per ft3 into mass per in3: 110 lb/ft3 at 10000
  // in/s gives about 1647 psi.
  const double g_psi = finite((gamma_lbft3 / 1728 / 386.4) * vs_in_s * vs_in_s / 10);
  const double hi_in = h_ft * 12;
  const double pmax_lb = finite(std::sqrt(32 * w_lb * hi_in * g_psi * r_in / ((1 - nu) * kPi * kPi)));
  const double v_ft_s = finite(std::sqrt(64.4 * h_ft));
  const double p_psi = finite(pmax_lb / (r_in * r_in * kPi));
  const double w_psi = finite(w_lb / (r_in * r_in * kPi));
  const double area_ft2 = kPi * (r_in / 12) * (r_in / 12);
  // The load here is per square foot, unlike w_psi: 840000 lb on a 6 ft circle dropped 15 ft with
  // K 0.0367 gives about 2.12 ft.
  const double depth_ft = finite(b.k * (w_lb / area_ft2) * Log10(1 + v_ft_s * v_ft_s / 215000));
  return {g_psi, pmax_lb, v_ft_s, p_psi, w_psi, depth_ft};
}

double penetrationCoefficient(int index) {
  constexpr double k[] = {0.0367, 0.0482, 0.0732};
  return index >= 0 && index < 3 ? k[index] : 0;
}

}  // namespace quarvel::pipe_movement
