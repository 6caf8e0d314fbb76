/*
 * Works a liquid line backwards from an outlet at 0 psig: flow and diameter give the Reynolds
 * number, friction factor and velocity, these give the head loss, and the head balance gives the
 * upstream pressure. That pressure is then spread over the length.
 */
#include "calc/darcy_weisbach/pressure_drop_math.hpp"

#include "common/shared_routines_math.hpp"

namespace quarvel::darcy_weisbach {

double pressureDropOverLength(Units units, double p1_psig, double l_ft) {
  if (units == Units::Metric) return finite(p1_psig / (l_ft / kFtPerKmOfPressureLoss) * kKPaPerPsi);
  // With 100 psig over 10,560 ft the divisor is 2 miles, which gives 50 psi per mile.
  return finite(p1_psig / (l_ft / kFtPerMile));
}

PressureDropResult pressureDropPerLength(Units units, const UnitFactors& factors,
                                         const PressureDropInputs& in) {
  const double sg = specificGravity(in.line.gravity, in.line.gravity_basis);
  const double q_ft3_s = factors.flow_ft3_s(units, in.line.flow, in.line.flow_unit);
  const double d_in = in.internal_diameter;
  const double e_in = in.line.roughness;
  const double l_ft = factors.length_ft(in.line.length);
  const double nu_ft2_s = factors.viscosity_ft2_s(in.line.viscosity);
  const double z1_ft = in.line.upstream_elevation;
  const double z2_ft = in.line.downstream_elevation;

  // A line of no size, no flow or no viscosity has no pressure drop to show.
  if (!(d_in > 0.0) || !(l_ft > 0.0) || !(q_ft3_s > 0.0) || !(nu_ft2_s > 0.0)) throw DomainError();
  const double re = Re(d_in, q_ft3_s, nu_ft2_s);
  const double friction = f(e_in, d_in, re);
  const double v_ft_s = V(d_in, q_ft3_s);
  const double hl_ft = finite((v_ft_s * v_ft_s / kTwoG_ft_s2) * ((l_ft / (d_in / 12.0)) * friction));
  constexpr double p2_psig = 0.0;
  // With P2 at zero this head is 0 for any nonzero gravity; a zero gravity makes it 0/0, which
  // finite turns into DomainError.
  const double outlet_head_ft = finite(kFtOfWaterPerPsi * p2_psig / sg);
  // Where the line falls by more than the friction loss, this head is negative, and so is the drop
  // for a positive gravity.
  const double h1_ft = z2_ft + outlet_head_ft + hl_ft - z1_ft;
  const double p1_psig = finite(h1_ft * sg / kFtOfWaterPerPsi);

  PressureDropResult r;
  r.friction_factor = friction;
  r.upstream_psig = p1_psig;
  r.head_loss = hl_ft;
  r.pressure_drop = pressureDropOverLength(units, p1_psig, l_ft);
  r.velocity = v_ft_s;
  return r;
}

}  // namespace quarvel::darcy_weisbach
