/*
 * Evaluates two independent closed-form force formulas; each quotient passes through finite, so a
 * zero diameter or pressure ends in DomainError rather than an infinite force.
 */
#include "calc/relief_valve/discharge_force_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::relief_valve {

namespace {

constexpr double kPi = 3.141592653;

}  // namespace

double ThrustAtBlowOff(double q_mcfh, double p_psig, double d_in, double sg) {
  return finite((std::pow(q_mcfh, 2) * (sg * 0.5042)) / (std::pow(d_in, 2) * p_psig));
}

ReactiveForceResults calcReactiveForce(double sg, double id_in, double q_gpm) {
  const double a_in2 = kPi * std::pow(id_in, 2) / 4;
  return {a_in2, finite(std::pow(q_gpm, 2) * sg / (722 * a_in2))};
}

}  // namespace quarvel::relief_valve
