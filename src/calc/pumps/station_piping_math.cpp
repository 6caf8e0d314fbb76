/*
 * Solves one velocity relation in both directions, so for positive input each function undoes the
 * other: 10000 bbl/day in 4 in gives 120 / 16 = 7.5 ft/sec, and sqrt(120 / 7.5) gives 4 in.
 */
#include "calc/pumps/station_piping_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::pumps {

namespace {

constexpr double kVelocityCoefficient = 0.012;  // ft/sec from bbl/day over in2

}  // namespace

double stationPipingVelocity(double flow_rate_bbl_day, double internal_diameter_in) {
  const double d_in = internal_diameter_in;
  return finite((flow_rate_bbl_day * kVelocityCoefficient) / (d_in * d_in));
}

double stationPipingDiameter(double flow_rate_bbl_day, double velocity_ft_s) {
  return finite(std::sqrt((flow_rate_bbl_day * kVelocityCoefficient) / velocity_ft_s));
}

}  // namespace quarvel::pumps
