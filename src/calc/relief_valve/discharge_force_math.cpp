#include "calc/relief_valve/discharge_force_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::relief_valve {

namespace {

constexpr double kPi = 3.141592653;

}  // namespace

double ThrustAtBlowOff(double q_mcfh, double p_psig, double d_in, double sg) {
  return finite((std::pow(q_mcfh, 2) * (sg * 0.5042)) / (std::pow(d_in, 2) * p_psig));
}

ReactiveForceResults calcReactiveForce(Units units, double sg, double id, double q) {
  const bool metric = units == Units::Metric;
  const double id_in = metric ? id / kMmPerIn : id;
  const double q_gpm = metric ? q / kLPerGal : q;
  const double a_in2 = kPi * std::pow(id_in, 2) / 4;
  const double f_lbf = finite(std::pow(q_gpm, 2) * sg / (722 * a_in2));
  if (metric) return {a_in2 * kMm2PerIn2, f_lbf * kKNPerLbf};
  return {a_in2, f_lbf};
}

}  // namespace quarvel::relief_valve
