/*
 * Evaluates closed formulas for reciprocating pumps without keeping state between calls; finite()
 * checks each result before it is returned.
 */
#include "calc/pumps/reciprocating_pump_math.hpp"

#include "common/shared_routines_math.hpp"

namespace quarvel::pumps {

namespace {
constexpr double kGravity_ft_s2 = 32.2;

}  // namespace

double pistonRodLoad(double piston_diameter_in, double max_pressure_psi) {
  const double d_in = piston_diameter_in;
  // 0.7854, not pi/4.
  return finite(d_in * (d_in * 0.7854) * max_pressure_psi);
}

Displacement rpDisplacement(const DisplacementInputs& in) {
  const bool double_acting = in.double_acting;
  const double n_rpm = in.n_rpm;
  const double pistons = in.pistons;
  const double d_in = in.piston_diameter;
  const double l_in = in.stroke;
  const double rod_in = double_acting ? in.rod_diameter : 0.0;
  // A 4 in piston with a 2 in rod, 6 in stroke, 100 rpm and 3 pistons gives 28 * 0.0034 * 1800 =
  // 171.36 gpm, against 97.92 gpm single-acting.
  const double pd_gpm = finite(double_acting ? (2 * d_in * d_in - rod_in * rod_in) * 0.0034 * l_in * n_rpm * pistons
                                             : d_in * 0.0034 * d_in * l_in * n_rpm * pistons);
  return {pd_gpm, finite(pd_gpm * in.volumetric_efficiency)};
}

double accelerationHead(const AccelerationHeadInputs& in) {
  // A k of 0 ends in DomainError through finite().
  return finite((in.velocity * in.line_length * in.n_rpm * in.c) / (in.k * kGravity_ft_s2));
}

}  // namespace quarvel::pumps
