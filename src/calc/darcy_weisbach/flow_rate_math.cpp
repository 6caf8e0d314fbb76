#include "calc/darcy_weisbach/flow_rate_math.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "common/shared_routines_math.hpp"

namespace quarvel::darcy_weisbach {

namespace {

struct ShownFlow {
  std::string_view text;
  double per_ft3_s;
};

// Metric flow shown per ft³/s, the products taken left to right.
const std::array<ShownFlow, 4> kMetricShown{{
    {"m³/day", 0.0283168 * 24 * 60 * 60},
    {"m³/h", 0.0283168 * 60 * 60},
    {"L/h", 28.316846 * 60 * 60},
    {"L/sec", 28.316846},
}};

// From 0.0001 ft³/s the substitution settles in a few tens of passes; the
// bound only stops a runaway.
constexpr int kMaxFlowPasses = 100000;
constexpr double kStartFlow_ft3_s = 0.0001;
constexpr double kFlowStep_ft3_s = 0.0001;

}  // namespace

double flowInUnit(Units units, double q_ft3_s, std::string_view flow_text) {
  if (units == Units::English) {
    UnitFactors unit;
    unit.FlowFactor = std::numeric_limits<double>::quiet_NaN();
    unit.pickFlowUnit(flow_text);
    return finite(q_ft3_s / unit.FlowFactor);
  }
  for (const ShownFlow& s : kMetricShown)
    if (s.text == flow_text) return finite(q_ft3_s * s.per_ft3_s);
  throw DomainError();
}

FlowResult flowRate(Units units, const UnitFactors& factors, const FlowInputs& in) {
  const double sg = specificGravity(in.line.gravity, in.line.gravity_basis);
  const double p1_psi = in.upstream_pressure;
  const double p2_psi = in.downstream_pressure;
  const double d_in = in.internal_diameter;
  const double e_in = in.line.roughness;
  const double l_ft = factors.length_ft(in.line.length);
  const double nu_ft2_s = factors.viscosity_ft2_s(in.line.viscosity);
  const double z1_ft = in.line.upstream_elevation;
  const double z2_ft = in.line.downstream_elevation;

  if (p2_psi > p1_psi) return FlowResult{.status = FlowStatus::DownstreamAboveUpstream};
  const double w_psi_ft = kPsiPerFtOfWater * sg;
  const double h1_ft = p1_psi / w_psi_ft;
  const double h2_ft = p2_psi / w_psi_ft;
  const double dp_psi = p1_psi - p2_psi;
  const double head_ft = finite((h1_ft + z1_ft) - (z2_ft + h2_ft));
  if (head_ft <= 0.0) return FlowResult{.status = FlowStatus::NoHead};
  // A pipe or a line of no size carries no flow the balance could find.
  if (!(d_in > 0.0) || !(l_ft > 0.0)) throw DomainError();

  const double d_ft = d_in / 12.0;
  double q_ft3_s = kStartFlow_ft3_s;
  for (int pass = 1; pass <= kMaxFlowPasses; ++pass) {
    const double friction = f(e_in, d_in, Re(d_in, q_ft3_s, nu_ft2_s));
    const double u_ft_s = finite(std::sqrt(kTwoG_ft_s2 * head_ft / ((l_ft / d_ft) * friction)));
    const double qn_ft3_s = finite(d_ft * d_ft * kPi / 4.0 * u_ft_s);
    if (qn_ft3_s - q_ft3_s > kFlowStep_ft3_s) {
      q_ft3_s = qn_ft3_s;
      continue;
    }
    return FlowResult{
        .status = FlowStatus::Solved,
        .friction_factor = friction,
        .head_loss = head_ft,
        .pressure_loss = pressureLossPerLength(units, dp_psi, l_ft),
        .flow = flowInUnit(units, q_ft3_s, in.line.flow_unit),
        .velocity = V(d_in, q_ft3_s),
        .flow_ft3_s = q_ft3_s,
        .passes = pass,
    };
  }
  throw DomainError();
}

}  // namespace quarvel::darcy_weisbach
