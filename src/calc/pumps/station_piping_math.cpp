#include "calc/pumps/station_piping_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::pumps {

namespace {

constexpr double kVelocityCoefficient = 0.012;  // ft/sec from bbl/day over in2

}  // namespace

double stationPipingVelocity(Units units, double flow_rate, double internal_diameter) {
  double q_bbl_day = flow_rate;
  double d_in = internal_diameter;
  if (units == Units::Metric) {
    q_bbl_day = flow_rate / kM3PerBbl;
    d_in = internal_diameter / kMmPerIn;
  }
  const double v_ft_s = finite((q_bbl_day * kVelocityCoefficient) / (d_in * d_in));
  return units == Units::Metric ? v_ft_s * kMPerFt : v_ft_s;
}

double stationPipingDiameter(Units units, double flow_rate, double velocity) {
  double q_bbl_day = flow_rate;
  double v_ft_s = velocity;
  if (units == Units::Metric) {
    q_bbl_day = flow_rate / kM3PerBbl;
    v_ft_s = velocity / kMPerFt;
  }
  const double d_in = finite(std::sqrt((q_bbl_day * kVelocityCoefficient) / v_ft_s));
  return units == Units::Metric ? d_in * kMmPerIn : d_in;
}

}  // namespace quarvel::pumps
