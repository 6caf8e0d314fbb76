/*
 * Solves a liquid line for its diameter or for the pressure at one end by balancing pressure head,
 * elevation and friction head. Each solver first brings the boxes to feet, seconds and inches
 * through toInternal, which relies on unit factors already set by the caller. The two pressure
 * solvers know the diameter and get the friction head directly from frictionHead. The diameter
 * solver knows the head instead and tries diameters in rising order until the demanded one no
 * longer exceeds the trial.
 */
#include "calc/darcy_weisbach/darcy_weisbach_math.hpp"

#include "common/shared_routines_math.hpp"

namespace quarvel::darcy_weisbach {

namespace {

// The line in internal units.
struct Line {
  double sg;
  double q_ft3_s;
  double e_in;
  double l_ft;
  double nu_ft2_s;
  double z_up_ft;
  double z_down_ft;
};

Line toInternal(Units units, const UnitFactors& factors, const LiquidLine& in) {
  return Line{
      .sg = specificGravity(in.gravity, in.gravity_basis),
      .q_ft3_s = factors.flow_ft3_s(units, in.flow, in.flow_unit),
      .e_in = in.roughness,
      .l_ft = factors.length_ft(in.length),
      .nu_ft2_s = factors.viscosity_ft2_s(in.viscosity),
      .z_up_ft = in.upstream_elevation,
      .z_down_ft = in.downstream_elevation,
  };
}

// Around (diameter − 0.1 in) / 0.01 in passes end the march; 100,000 passes
// reach a diameter of 1,000 in, far beyond any line pipe.
constexpr int kMaxDiameterPasses = 100000;

// Friction head, upstream and downstream end alike.
struct Friction {
  double f;
  double v_ft_s;
  double hf_ft;
};

Friction frictionHead(const Line& line, double d_in) {
  const double re = Re(d_in, line.q_ft3_s, line.nu_ft2_s);
  const double friction = f(line.e_in, d_in, re);
  const double v_ft_s = V(d_in, line.q_ft3_s);
  const double hf_ft = finite((v_ft_s * v_ft_s / kTwoG_ft_s2) * (line.l_ft / (d_in / 12.0)) * friction);
  return {friction, v_ft_s, hf_ft};
}

PressureResult pressureResult(Units units, const Line& line, const Friction& fr,
                                   double p1_psi, double p2_psi, double p_solved_psi) {
  // The loss per length comes from the whole pressure difference, so it includes the elevation
  // change as well as friction.
  const double dp_psi = p1_psi - p2_psi;
  PressureResult r;
  r.friction_factor = fr.f;
  r.head_loss = fr.hf_ft;
  r.pressure_loss = pressureLossPerLength(units, dp_psi, line.l_ft);
  r.pressure = p_solved_psi;
  r.velocity = fr.v_ft_s;
  return r;
}

}  // namespace

DiameterResult internalDiameter(Units units, const UnitFactors& factors,
                                const DiameterInputs& in) {
  const Line line = toInternal(units, factors, in.line);
  const double p1_psi = in.upstream_pressure;
  const double p2_psi = in.downstream_pressure;
  // Equal pressures pass, since a fall in elevation alone can supply the head.
  if (p2_psi > p1_psi) return DiameterResult{.status = DiameterStatus::DownstreamAboveUpstream};

  const double w_psi_ft = line.sg * kPsiPerFtOfWater;
  const double h1_ft = p1_psi / w_psi_ft;
  const double h2_ft = p2_psi / w_psi_ft;
  const double dp_psi = p1_psi - p2_psi;
  const double head_ft = finite(h1_ft + line.z_up_ft - h2_ft - line.z_down_ft);
  // No diameter carries the flow against a head of zero or below.
  if (!(head_ft > 0.0)) throw DomainError();

  double d_in = 0.1;
  // Pass n tries 0.1 + 0.01 (n - 1) in., so pass 591 tries about 6 in.
  for (int pass = 1; pass <= kMaxDiameterPasses; ++pass) {
    const double re = Re(d_in, line.q_ft3_s, line.nu_ft2_s);
    const double friction = f(line.e_in, d_in, re);
    const double v_ft_s = V(d_in, line.q_ft3_s);
    const double dc_in = (line.l_ft / head_ft) * (friction * 12.0) * (v_ft_s * v_ft_s / kTwoG_ft_s2);
    const double difference_in = dc_in - d_in;
    // A small trial means high velocity and a demanded diameter far above it; the march ends at
    // the first trial that is large enough, within 0.001 in.
    if (difference_in > 0.001) {
      d_in += 0.01;
      continue;
    }
    // A NaN fails the comparison above and so arrives here too, where the negated test refuses it.
    if (!(dc_in > 0.0)) throw DomainError();
    // The diameter returned is the demanded one, while friction factor and velocity belong to the
    // trial, which can differ slightly from it.
    return DiameterResult{
        .status = DiameterStatus::Solved,
        .friction_factor = friction,
        .head_loss = head_ft,
        .pressure_loss = pressureLossPerLength(units, dp_psi, line.l_ft),
        .internal_diameter = dc_in,
        .velocity = v_ft_s,
        .passes = pass,
        .trial_diameter_in = d_in,
    };
  }
  throw DomainError();
}

PressureResult upstreamPressure(Units units, const UnitFactors& factors,
                                const PressureInputs& in) {
  const Line line = toInternal(units, factors, in.line);
  const double p2_psi = in.given_pressure;
  const double d_in = in.internal_diameter;
  const Friction fr = frictionHead(line, d_in);
  const double w_psi_ft = line.sg * kPsiPerFtOfWater;
  // With SG 1, P2 = 50 psig, z1 = 0, z2 = 20 ft and hf = 100 ft the head is 235.3 ft, which makes
  // P1 about 102.0 psig.
  const double head_ft = p2_psi / w_psi_ft - line.z_up_ft + fr.hf_ft + line.z_down_ft;
  const double p1_psi = finite(w_psi_ft * head_ft);
  return pressureResult(units, line, fr, p1_psi, p2_psi, p1_psi);
}

PressureResult downstreamPressure(Units units, const UnitFactors& factors,
                                  const PressureInputs& in) {
  const Line line = toInternal(units, factors, in.line);
  const double p1_psi = in.given_pressure;
  const double d_in = in.internal_diameter;
  const Friction fr = frictionHead(line, d_in);
  const double w_psi_ft = line.sg * kPsiPerFtOfWater;
  const double head_ft = p1_psi / w_psi_ft + line.z_up_ft - fr.hf_ft - line.z_down_ft;
  const double p2_psi = finite(w_psi_ft * head_ft);
  // Exactly zero is accepted. The refused result carries only its status, the other fields staying
  // zero, so callers must test the status first.
  if (p2_psi < 0.0) return PressureResult{.status = PressureStatus::NegativeDownstreamPressure};
  return pressureResult(units, line, fr, p1_psi, p2_psi, p2_psi);
}

}  // namespace quarvel::darcy_weisbach
