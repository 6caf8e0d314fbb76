#include "calc/pipe_movement/surface_impact_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::pipe_movement {

namespace {

constexpr double kPi = 3.14;  // as the handbook's formulas write it
constexpr double kKN_per_lb = 0.0044482216;
constexpr double kM_per_ft = 0.3048;
constexpr double kKNm3_per_lbft3 = 0.157087;
constexpr double kMm_per_in = 25.4;
constexpr double kMpa_per_psi = 0.006894757;

}  // namespace

ImpactResults surfaceImpact(Units units, const ImpactBoxes& b) {
  const bool metric = units == Units::Metric;
  const double w_lb = metric ? b.weight / kKN_per_lb : b.weight;
  const double h_ft = metric ? b.drop_height / kM_per_ft : b.drop_height;
  const double d_ft = metric ? b.diameter / kM_per_ft : b.diameter;
  const double gamma_lbft3 = metric ? b.soil_weight / kKNm3_per_lbft3 : b.soil_weight;
  const double vs_in_s = metric ? b.shear_velocity / kMm_per_in : b.shear_velocity;
  const double nu = b.poisson;

  const double r_in = d_ft / 2 * 12;
  const double g_psi = finite((gamma_lbft3 / 1728 / 386.4) * vs_in_s * vs_in_s / 10);
  const double hi_in = h_ft * 12;
  const double pmax_lb = finite(std::sqrt(32 * w_lb * hi_in * g_psi * r_in / ((1 - nu) * kPi * kPi)));
  const double v_ft_s = finite(std::sqrt(64.4 * h_ft));
  const double p_psi = finite(pmax_lb / (r_in * r_in * kPi));
  const double w_psi = finite(w_lb / (r_in * r_in * kPi));
  const double area_ft2 = kPi * (r_in / 12) * (r_in / 12);
  const double depth_ft = finite(b.k * (w_lb / area_ft2) * Log10(1 + v_ft_s * v_ft_s / 215000));

  if (metric)
    return {g_psi * kMpa_per_psi, pmax_lb * kKN_per_lb, v_ft_s * kM_per_ft,
            p_psi * kMpa_per_psi, w_psi * kMpa_per_psi, depth_ft * kM_per_ft};
  return {g_psi, pmax_lb, v_ft_s, p_psi, w_psi, depth_ft};
}

double penetrationCoefficient(int index) {
  constexpr double k[] = {0.0367, 0.0482, 0.0732};
  return index >= 0 && index < 3 ? k[index] : 0;
}

}  // namespace quarvel::pipe_movement
