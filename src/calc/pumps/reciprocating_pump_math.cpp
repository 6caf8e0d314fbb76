#include "calc/pumps/reciprocating_pump_math.hpp"

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::pumps {

namespace {
constexpr double kGravity_ft_s2 = 32.2;

}  // namespace

double pistonRodLoad(Units units, double piston_diameter, double max_pressure) {
  double d_in = piston_diameter;
  double p_psi = max_pressure;
  if (units == Units::Metric) {
    d_in = piston_diameter / kMmPerIn;
    p_psi = max_pressure / kMPaPerPsi;
  }
  // 0.7854, not pi/4.
  const double f_lbf = finite(d_in * (d_in * 0.7854) * p_psi);
  return units == Units::Metric ? finite(f_lbf * kKNPerLbf) : f_lbf;
}

Displacement rpDisplacement(Units units, const DisplacementInputs& in) {
  const bool double_acting = in.double_acting;
  const double n_rpm = in.n_rpm;
  const double pistons = in.pistons;
  double d_in = in.piston_diameter;
  double l_in = in.stroke;
  double rod_in = double_acting ? in.rod_diameter : 0.0;
  if (units == Units::Metric) {
    d_in /= kMmPerIn;
    l_in /= kMmPerIn;
    rod_in /= kMmPerIn;
  }
  const double pd_gpm = finite(double_acting ? (2 * d_in * d_in - rod_in * rod_in) * 0.0034 * l_in * n_rpm * pistons
                                             : d_in * 0.0034 * d_in * l_in * n_rpm * pistons);
  const double q_gpm = finite(pd_gpm * in.volumetric_efficiency);
  if (units == Units::Metric) return {pd_gpm * kM3PerGal, q_gpm * kM3PerGal};
  return {pd_gpm, q_gpm};
}

double accelerationHead(Units units, const AccelerationHeadInputs& in) {
  double l_ft = in.line_length;
  double v_ft_s = in.velocity;
  if (units == Units::Metric) {
    l_ft = in.line_length / kMPerFt;
    v_ft_s = in.velocity / kMPerFt;
  }
  const double ha_ft = finite((v_ft_s * l_ft * in.n_rpm * in.c) / (in.k * kGravity_ft_s2));
  return units == Units::Metric ? ha_ft * kMPerFt : ha_ft;
}

}  // namespace quarvel::pumps
