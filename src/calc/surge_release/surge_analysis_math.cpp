/*
 * Turns the boxes of the surge window into a grid of heads and flows and steps it through the
 * closing of the valve. The order of calls matters: the unit factors are set first, surgeLine
 * converts the boxes with them, and the friction factor and wave speed found from that line go
 * into surgeGrid. The caller checks the steady head of the grid before handing it to
 * simulateSurge. Nothing is remembered between calls, as the factors and the history belong to the
 * caller. Numbers that stop being finite end the run with a DomainError.
 */
#include "calc/surge_release/surge_analysis_math.hpp"

#include <array>
#include <cmath>

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::surge_release {

namespace {

using Coefficients = std::array<double, 9>;

// Entry k multiplies x to the power k, so the order within each table matters. The large terms
// nearly cancel: at x = 1 this table sums to about 1.000015, so shortening the digits would shift
// the end of the curve.
constexpr Coefficients kTau8{-1.91882460036097e-05, 0.956665418604052, -20.6818212290988,
                             167.757714951962,      -677.675609384932, 1515.5120802253,
                             -1892.23091195508,     1234.51451445213,  -327.152598208797};
constexpr Coefficients kTau10{3.07895852903056e-07, 0.118598776911691, -2.4127320857364,
                              20.4917380536074,     -83.031430410082,  193.508161528398,
                              -251.153915984419,    169.930480173899,  -46.4509006019344};
constexpr Coefficients kTau12{3.94772157987291e-07, 0.0257006783990222, -0.598203350407404,
                              6.95639349567005,     -33.7429007747891,  98.1741662521843,
                              -153.350080761236,    121.151582067694,   -37.6166583121927};
constexpr Coefficients kTau16{1.03037552114695e-06, 0.0172746962367311, -0.391202993458674,
                              5.09667180053081,     -24.1271691192009,  69.1141728555371,
                              -104.163352169622,    78.9565713132192,   -23.502968223084};
constexpr Coefficients kTau20{1.41098007534618e-06, 0.0886373909320733, -1.82175953941911,
                              16.1772068220774,     -67.4420211357141,  163.110150148123,
                              -218.538414180436,    151.910345481171,   -42.4841475060364};
constexpr Coefficients kTauCone{-7.90979573088883e-05, 0.24016454408591,  -4.86468181623357,
                                41.2101673137137,      -158.492605786473, 332.882070271399,
                                -388.85663817098,      241.407318281719,  -62.5256185784261};

// c0 + c1 x + c2 x² + ... + c8 x⁸ in ascending powers, each by the general
// power function.
double polynomial(const Coefficients& c, double x) {
  double p = 0.0;
  // pow(0, 0) is 1, so at x = 0 the sum is the constant term alone.
  for (std::size_t k = 0; k < c.size(); ++k) p += c[k] * std::pow(x, static_cast<double>(k));
  return p;
}

struct FlowUnit {
  std::string_view text;
  double factor;  // ft³/s per unit
};

// Each factor is the reciprocal of the units in one ft³/s: 101.94048 m³/h times its factor gives
// 1. The texts are compared byte by byte with the UTF-8 text of the list, the ³ included.
constexpr std::array<FlowUnit, 4> kMetricFlow{{
    {"m³/day", 1.0 / 2446.57152},
    {"m³/h", 1.0 / 101.94048},
    {"L/h", 1.0 / 101940.6456},
    {"L/sec", 1.0 / 28.316846},
}};

// The transient's own figure for m³/s per ft³/s.
constexpr double kM3s_per_ft3s = 0.028317;
// Lies far below the heads of a realistic run, so the first steady head replaces it.
constexpr double kStartHmax_m = -1000000.0;

}  // namespace

double TAU_8(double x) { return polynomial(kTau8, x); }
double TAU_10(double x) { return polynomial(kTau10, x); }
double TAU_12(double x) { return polynomial(kTau12, x); }
double TAU_16(double x) { return polynomial(kTau16, x); }
double TAU_20(double x) { return polynomial(kTau20, x); }
double TAU_24(double x) { return polynomial(kTau10, x); }
double TAU_Cone(double x) { return polynomial(kTauCone, x); }

// The bounds must be tested in ascending order, since the first match wins: 12 in passes 9 and 11
// and stops at 13. A NaN fails every comparison and ends at TAU_24.
ClosureCurve closureCurveFor(double d_in) {
  if (d_in <= 9) return TAU_8;
  if (d_in <= 11) return TAU_10;
  if (d_in <= 13) return TAU_12;
  if (d_in <= 18) return TAU_16;
  if (d_in <= 22) return TAU_20;
  return TAU_24;
}

void setFactorsForCalculate(UnitFactors& factors, Units units, std::string_view flow_text,
                            std::string_view length_text, std::string_view viscosity_text) {
  // The English items of every list, under English; the length and
  // viscosity items that both systems share under either.
  if (units == Units::English) {
    factors.pickFlowUnit(flow_text);
  } else {
    for (const FlowUnit& u : kMetricFlow)
      if (u.text == flow_text) factors.FlowFactor = u.factor;
  }
  // Runs under Metric too, for the items both systems share. An item it does not know, such as
  // "km", is then set by the Metric block below.
  factors.pickLengthUnit(length_text);
  factors.pickViscosityUnit(viscosity_text);
  if (units == Units::Metric) {
    if (length_text == "km") factors.LengthFactor = 3280.839895;
    if (length_text == "m") factors.LengthFactor = 3.280839895;
    if (viscosity_text == "m2/sec") factors.ViscosityFactor = 10.7639104;
  }
}

// Only temperature, flow, length and viscosity are converted here. Pressure, diameter and
// roughness are copied, so they must arrive in psig and inches. A Metric temperature of 18 °C
// becomes 64.4 °F.
SurgeLine surgeLine(Units units, const SurgeBoxes& b, const UnitFactors& factors) {
  SurgeLine line{};
  line.sg = b.specific_gravity;
  line.q_ft3_s = b.flow * factors.FlowFactor;
  line.l_ft = b.length * factors.LengthFactor;
  line.nu_ft2_s = b.viscosity * factors.ViscosityFactor;
  line.tc_s = b.closing_time_s;
  line.tmax_s = b.simulation_time_s;
  line.t_F = liquid_properties::temperatureBox_F(units, b.temperature);
  line.p_psig = b.pressure;
  line.d_in = b.diameter;
  line.e_in = b.roughness;
  return line;
}

// Kept apart from surgeLine because the window reads the wall only after showing the friction
// factor and bulk modulus. Under Metric 9.525 mm gives 0.375 in.
double wallThickness_in(Units units, double wall) { return units == Units::Metric ? wall / kMmPerIn : wall; }

double frictionFactor(const SurgeLine& line) {
  return ff(line.e_in, line.d_in, Re(line.d_in, line.q_ft3_s, line.nu_ft2_s));
}

double bulkModulus_psi(const SurgeLine& line) { return BulkModulus(line.p_psig, line.t_F, line.sg); }

double waveSpeed_ft_s(const SurgeLine& line, double k_psi, double wall_in) {
  return WaveSpeed(k_psi, line.d_in, wall_in, line.sg);
}

double bulkModulusShown(Units units, double k_psi) { return units == Units::Metric ? k_psi * kMPaPerPsi : k_psi; }

double waveSpeedShown(Units units, double a_ft_s) { return units == Units::Metric ? a_ft_s * kMPerFt : a_ft_s; }

SurgeGrid surgeGrid(const SurgeLine& line, double f, double a_ft_s) {
  SurgeGrid g{};
  g.a_m_s = kMPerFt * a_ft_s;
  g.l_m = kMPerFt * line.l_ft;
  g.d_m = kMPerIn * line.d_in;
  // Example: 1000 psig at a gravity of 0.85 is 1000 × 2.31 / 0.85 × 0.3048, about 828 m of liquid.
  g.hr_m = finite(line.p_psig * kFtOfWaterPerPsi / line.sg * kMPerFt);
  g.q_m3_s = kM3s_per_ft3s * line.q_ft3_s;
  g.r = finite(f * g.l_m / (0.7854 * 0.7854 * 19.612 * std::pow(g.d_m, 5) * kReaches));
  g.b = finite(g.a_m_s / (7.7016324 * g.d_m * g.d_m));
  g.dt_s = finite(g.l_m / (kReaches * g.a_m_s));
  // The added step carries the run past the simulation time. With tmax = 200 s and dt = 1.609 s
  // the quotient is 62.1, so 63 steps are made and the last one stands at about 202.8 s.
  const double steps = std::floor(finite(line.tmax_s * 0.5 / g.dt_s)) + 1.0;
  if (steps < 0.0) throw DomainError();
  // The limit is tested on the double, because converting a value too large for an int is
  // undefined behaviour.
  g.steps = steps > kMaxSteps ? kMaxSteps + 1 : static_cast<int>(steps);
  g.hn_m = finite(g.hr_m - kReaches * g.r * (g.q_m3_s * g.q_m3_s));
  return g;
}

// Expects a grid that passed steadyStateRealistic, since HN is a divisor below. After a
// DomainError the history may be partly written and hmax_m is not updated, so the caller must not
// show it.
void simulateSurge(const SurgeGrid& g, double tc_s, double d_in, SurgeHistory& out) {
  if (g.steps > kMaxSteps) throw DomainError();
  const int steps = g.steps;
  const std::size_t rows = static_cast<std::size_t>(steps) + 1;
  out.steps = steps;
  out.t_s.resize(rows);
  out.h_m.resize(rows * kNodes);
  out.q_m3_s.resize(rows * kNodes);

  // Node i in slot i, as the method numbers them (slots 0 and 12.. unused).
  std::array<double, 22> H{};
  std::array<double, 22> Q{};
  const double HR = g.hr_m;
  const double R = g.r;
  const double B = g.b;
  const double Qm = g.q_m3_s;
  const double HN = g.hn_m;

  // Checks and stores one row, shifting node 1 to offset 0: row 2, node 11 lands at 2 × 11 + 10 =
  // 32, where SurgeHistory::head looks for it.
  auto record = [&](std::size_t row) {
    double* h = &out.h_m[row * kNodes];
    double* q = &out.q_m3_s[row * kNodes];
    for (int i = 1; i <= kNodes; ++i) {
      if (!std::isfinite(H[i]) || !std::isfinite(Q[i])) throw DomainError();
      h[i - 1] = H[i];
      q[i - 1] = Q[i];
    }
  };

  // Steady state through the fully open valve (τ₀ = 1).
  constexpr double tau0 = 1.0;
  // With HN = HR − N R Qm² the denominator comes back to HR, so Q0 equals the size of Qm. For HR =
  // 100, R = 50 and Qm = 0.2 the friction loss is 20, HN is 80 and Q0 = √(100 × 0.04 / 100) = 0.2.
  const double Q0 = finite(std::sqrt(HR * (Qm * Qm) * (tau0 * tau0) / (kReaches * R * (Qm * Qm) * (tau0 * tau0) + HN)));
  double hmax = kStartHmax_m;
  for (int i = 1; i <= kNodes; ++i) {
    H[i] = HR - (i - 1) * R * (Q0 * Q0);
    Q[i] = Q0;
    if (H[i] > hmax) hmax = H[i];
  }
  // Valve constant: (Q₀ τ₀)² / (2 H₀) with the head loss across the open
  // valve H₀ = HN.
  const double CVP = finite((Qm * Qm) / (2.0 * HN));
  out.t_s[0] = 0.0;
  record(0);

  const ClosureCurve closed = closureCurveFor(d_in);
  // Solves the two characteristics H = CP − BP Q from the node upstream and H = CM + BM Q from the
  // node downstream. Friction uses Q|Q| in effect, so it opposes the flow in either direction.
  auto interior = [&](int i) {
    const double CP = H[i - 1] + B * Q[i - 1];
    const double CM = H[i + 1] - B * Q[i + 1];
    const double BP = B + R * std::fabs(Q[i - 1]);
    const double BM = B + R * std::fabs(Q[i + 1]);
    H[i] = (CP * BM + CM * BP) / (BP + BM);
    Q[i] = (H[i] - CM) / BM;
  };

  for (int k = 1; k <= steps; ++k) {
    // Starts at k = 1, so with a closing time of 0 and a positive dt, T exceeds tc at once and the
    // division by tc is not reached.
    const double T = 2.0 * g.dt_s * k;
    // The arrays are updated in place, so the order counts: the odd nodes and both ends need the
    // even neighbours just computed.
    for (int i = 2; i <= kReaches; i += 2) interior(i);
    for (int i = 3; i < kReaches; i += 2) interior(i);
    // The reservoir holds its head.
    H[1] = HR;
    // The characteristic from node 2, solved for Q at the fixed head HR.
    Q[1] = (HR - H[2] + B * Q[2]) / (B + R * std::fabs(Q[2]));
    // The valve closes along its curve and stays shut after tc.
    const double tau = T > tc_s ? 0.0 : 1.0 - closed(T / tc_s);
    // Squaring removes the sign of a slightly negative opening, as when a curve ends just above 1.
    const double CV = tau * tau * CVP;
    const double CP = H[10] + B * Q[10];
    const double BP = B + R * std::fabs(Q[10]);
    // The positive root of Q² + 2 CV BP Q − 2 CV CP = 0, which joins Q² = 2 CV H to the
    // characteristic from node 10. A shut valve has CV = 0, giving Q = 0 and H = CP. A negative
    // radicand yields NaN, which record turns into a DomainError.
    Q[11] = -CV * BP + std::sqrt((CV * BP) * (CV * BP) + 2.0 * CV * CP);
    H[11] = CP - BP * Q[11];
    // Every node of the grid: an even node can stand higher than all odd ones.
    for (int i = 1; i <= kNodes; ++i)
      if (H[i] > hmax) hmax = H[i];
    out.t_s[static_cast<std::size_t>(k)] = T;
    record(static_cast<std::size_t>(k));
  }
  out.hmax_m = hmax;
}

// Node n stands in column n + 1, so "3" gives 4. The text must match exactly: "03" is not found
// and falls to column 11, which is node 10.
int nodeColumn(std::string_view node_text) {
  static constexpr std::array<std::string_view, kNodes> kNodeTexts{"1", "2", "3", "4", "5", "6",
                                                                   "7", "8", "9", "10", "11"};
  for (int node = 1; node <= kNodes; ++node)
    if (kNodeTexts[static_cast<std::size_t>(node - 1)] == node_text) return node + 1;
  return kReaches + 1;
}

}  // namespace quarvel::surge_release
