/*
 * Follows a surge calculation from the typed boxes to the text of the sheet cells. Unit factors
 * are set first, because surgeLine needs them to turn flow, length and viscosity into feet and
 * seconds. The line then yields a friction factor, a bulk modulus and a wave speed, these make the
 * grid, and simulateSurge fills a history of heads and flows by time level and node. The history
 * is metric inside whatever the unit system, so results are converted only when shown. Most
 * results are compared as masked text, while limits, exact zeros and refused input are checked on
 * the raw values.
 */
#include "calc/surge_release/surge_analysis_math.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using quarvel::DomainError;
using quarvel::formatMask;
using quarvel::Quantity;
using quarvel::QuantityTable;
using quarvel::Units;
using namespace quarvel::surge_release;

namespace {

// Returns a std::string, so EXPECT_EQ against a const char* compares the text and not two
// addresses.
std::string shown(double v, const char* mask) { return formatMask(v, mask); }

// The boxes as typed, read as the window reads them: MPa and millimetres in
// psig and inches under Metric.
SurgeBoxes read(Units u, SurgeBoxes typed) {
  // Only pressure, diameter and roughness are converted here: 300 mm becomes 300 / 25.4 = 11.811
  // in. Temperature, flow and length stay as typed, because surgeLine converts them itself from
  // the unit system and the factors; converting them here as well would apply the change twice.
  const QuantityTable t;
  typed.pressure = t.workingValue(u, Quantity::Psi, typed.pressure);
  typed.diameter = t.workingValue(u, Quantity::Inches, typed.diameter);
  typed.roughness = t.workingValue(u, Quantity::Inches, typed.roughness);
  return typed;
}

// The nodes of one row of a sheet as the window writes them.
std::vector<std::string> pressureRow(const SurgeHistory& h, int row, Units units, double sg) {
  std::vector<std::string> cells;
  // Nodes count from 1 at the reservoir to kNodes at the valve, while rows count from 0, the
  // steady state.
  for (int node = 1; node <= kNodes; ++node) cells.push_back(shown(pressureShown(units, h.head(row, node), sg), "##0.00"));
  return cells;
}
std::vector<std::string> flowRow(const SurgeHistory& h, int row, double flow_factor) {
  std::vector<std::string> cells;
  // Takes the same flow factor that read the box, so a typed flow returns in its own unit.
  for (int node = 1; node <= kNodes; ++node) cells.push_back(shown(flowShown(h.flow(row, node), flow_factor), "##0.000"));
  return cells;
}

}  // namespace

TEST(ClosureCurves, EndPointsAndShape) {
  struct Case {
    const char* name;
    ClosureCurve p;
  };
  const Case curves[] = {{"TAU_8", TAU_8},   {"TAU_10", TAU_10}, {"TAU_12", TAU_12},    {"TAU_16", TAU_16},
                         {"TAU_20", TAU_20}, {"TAU_24", TAU_24}, {"TAU_Cone", TAU_Cone}};
  for (const Case& c : curves) {
    SCOPED_TRACE(c.name);
    // The curves are fits that miss 0 and 1 slightly, hence a tolerance here and the exact end
    // values of three of them below.
    EXPECT_NEAR(c.p(0), 0, 1e-4);
    EXPECT_NEAR(c.p(1), 1, 1e-4);
  }
  EXPECT_NEAR(TAU_8(1), 1.0000151, 1e-7);
  EXPECT_NEAR(TAU_Cone(1), 1.0000970, 1e-7);
  EXPECT_NEAR(TAU_20(1), 0.9999989, 1e-7);
  // Not monotonic at small x, and not clamped beyond 1.
  EXPECT_NEAR(TAU_8(0.1), 0.0022, 1e-4);
  // Smaller than the value at 0.1, which is the dip that makes the curve not monotonic.
  EXPECT_NEAR(TAU_8(0.2), 0.0006, 1e-4);
  // Past x = 1 the curve is off by more than 1, so a caller must stop using it once the closing
  // time has passed.
  EXPECT_GT(std::fabs(TAU_8(1.5) - 1), 1);
  // Exact equality, also outside 0 to 1: TAU_24 gives the same numbers as TAU_10 at each of these
  // points.
  for (double x : {-0.5, 0.0, 0.3, 0.77, 1.0, 2.0}) EXPECT_EQ(TAU_24(x), TAU_10(x)) << x;
}

TEST(ClosureCurves, SizeClassOfTheDiameterBoundsBelongToTheSmallerClass) {
  struct Case {
    double d_in;
    ClosureCurve expected;
  };
  // The limits are 9, 11, 13, 18 and 22 in., each still in the smaller class. A 300 mm line is
  // 11.811 in., above 11, and so takes TAU_12.
  const Case cases[] = {{2, TAU_8},        {9, TAU_8},       {9.001, TAU_10}, {11, TAU_10},
                        {300 / 25.4, TAU_12}, {13, TAU_12}, {13.5, TAU_16},  {18, TAU_16},
                        {22, TAU_20},      {22.01, TAU_24},  {48, TAU_24}};
  for (const Case& c : cases) EXPECT_EQ(closureCurveFor(c.d_in), c.expected) << c.d_in;
}

TEST(LineProperties, ValuesOfTheMethods) {
  EXPECT_NEAR(ff(0.0018, 12, 100000), 0.018776, 1e-6);
  // Laminar just below 2100, Colebrook from 2100 on.
  EXPECT_DOUBLE_EQ(ff(0.0018, 12, 2099.9), 64 / 2099.9);
  // The factor jumps at the limit, from 64 / 2099.9 = 0.0305 to 0.0489, so the side on which 2100
  // itself falls matters.
  EXPECT_NEAR(ff(0.0018, 12, 2100), 0.048858, 1e-6);
  EXPECT_NEAR(BulkModulus(0, 60, 1), 316466, 1);
  EXPECT_NEAR(BulkModulus(100, 60, 0.85), 234727, 1);
  // Takes the modulus found in the line before as its first argument, as the calculation does.
  EXPECT_NEAR(WaveSpeed(234727, 12, 0.25, 0.85), 3862, 1);
  // A roughness of 0 (logarithm of 0) and a flow of 0 (Reynolds number 0).
  EXPECT_THROW(ff(0, 12, 100000), DomainError);
  EXPECT_THROW(ff(0.0018, 12, 0), DomainError);
}

TEST(UnitFactors, CalculateSetsEveryFactorFromTheListsOfItsUnitSystem) {
  struct Case {
    Units units;
    const char *flow, *length, *viscosity;
    double flow_factor, length_factor, viscosity_factor;
  };
  // Start values 1, 2, 3 show which factors a text leaves alone.
  const Case cases[] = {
      {Units::English, "bbl (US,petrol)/h", "miles", "cSt", 0.00155960555, 5280, 0.0000107639},
      {Units::English, "bbl (US,liquid)/day", "feet", "ft2/sec", 0.0000487377, 1, 1},
      {Units::English, "cfs", "km", "m2/sec", 1, 2, 3},
      {Units::English, "m³/h", "m", "cSt", 1, 2, 0.0000107639},
      {Units::Metric, "m³/h", "km", "cSt", 1 / 101.94048, 3280.839895, 0.0000107639},
      {Units::Metric, "m³/day", "m", "m2/sec", 1 / 2446.57152, 3.280839895, 10.7639104},
      {Units::Metric, "L/h", "miles", "ft2/sec", 1 / 101940.6456, 5280, 1},
      {Units::Metric, "L/sec", "feet", "x", 1 / 28.316846, 1, 3},
      {Units::Metric, "gpm (US,liquid)", "x", "x", 1, 2, 3},
  };
  // A factor multiplies a typed number into feet, ft³/s or ft²/s, so 10 miles become 52,800 ft. A
  // text missing from the list of the unit system leaves its factor as it was: "km" under English
  // keeps the 2, while under Metric it sets 3280.839895.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flow) + " " + c.length + " " + c.viscosity);
    UnitFactors f;
    f.FlowFactor = 1;
    f.LengthFactor = 2;
    f.ViscosityFactor = 3;
    setFactorsForCalculate(f, c.units, c.flow, c.length, c.viscosity);
    EXPECT_DOUBLE_EQ(f.FlowFactor, c.flow_factor);
    EXPECT_DOUBLE_EQ(f.LengthFactor, c.length_factor);
    EXPECT_DOUBLE_EQ(f.ViscosityFactor, c.viscosity_factor);
  }
}

TEST(SurgeLine, MetricBoxesAreConvertedOnReading) {
  UnitFactors f;
  setFactorsForCalculate(f, Units::Metric, "m³/h", "km", "cSt");
  // The boxes are filled by position: temperature, gravity, pressure, flow, diameter, roughness,
  // length, viscosity, closing time, simulated time. Two swapped numbers would still compile.
  const SurgeLine line =
      surgeLine(Units::Metric, read(Units::Metric, {18, 0.85, 3.5, 300, 300, 0.0457, 15, 9.7, 10, 200}), f);
  // 18 °C × 1.8 + 32 = 64.4 °F.
  EXPECT_DOUBLE_EQ(line.t_F, 64.4);
  EXPECT_DOUBLE_EQ(line.p_psig, 3.5 / 0.006894757);
  EXPECT_DOUBLE_EQ(line.d_in, 300 / 25.4);
  EXPECT_DOUBLE_EQ(line.e_in, 0.0457 / 25.4);
  EXPECT_DOUBLE_EQ(line.q_ft3_s, 300 / 101.94048);
  EXPECT_DOUBLE_EQ(line.l_ft, 15 * 3280.839895);
  EXPECT_EQ(closureCurveFor(line.d_in), TAU_12);
  // The wall is not among the boxes and has a conversion of its own: 9.5 mm is 0.374 in.
  EXPECT_DOUBLE_EQ(wallThickness_in(Units::Metric, 9.5), 9.5 / 25.4);
  EXPECT_DOUBLE_EQ(wallThickness_in(Units::English, 0.375), 0.375);
}

// A 12 in. line of 10 miles, 2,000 bbl/h of a 0.85 liquid at 500 psig, the
// valve closing in 10 s, 200 s simulated; and a Metric line of 300 mm, 15 km,
// 300 m³/h at 3.5 MPa.  The cells are those of the sheets.
TEST(Surge, WorkedCasesAsTheSheetsShowThem) {
  struct Case {
    Units units;
    SurgeBoxes boxes;
    const char *flow_unit, *length_unit;
    double wall;
    const char *f, *k, *a;
    // Number of time steps; the history holds one level more, for time 0.
    int steps;
    std::vector<std::string> p_row0, p_row2, p_last, q_row2, q_last;
    const char* last_time;
    const char* pmax;
  };
  // In row 0 the English pressure falls evenly by about 10.81 psi per reach, from 500 to 391.88
  // over ten reaches. By row 2 the closing valve has changed only nodes 9 to 11. A typed 2000
  // shows as 2000.011 because the conversions in and out do not cancel exactly. A step lasts two
  // travel times of a reach, about 2 × 5280 / 4088 = 2.583 s, and 78 of them are the first to pass
  // 200 s.
  const Case cases[] = {
      {Units::English,
       {60, 0.85, 500, 2000, 12.0, 0.0018, 10, 9.7, 10, 200},
       "bbl (US,petrol)/h", "miles", 0.375,
       "0.0227", "240,146.9", "4,088.0", 78,
       {"500.00", "489.19", "478.38", "467.56", "456.75", "445.94", "435.13", "424.32", "413.51", "402.69", "391.88"},
       {"500.00", "489.19", "478.38", "467.56", "456.75", "445.94", "435.13", "424.32", "415.24", "404.52", "409.03"},
       {"500.00", "494.78", "467.02", "467.09", "465.40", "466.76", "465.04", "466.62", "464.90", "466.50", "464.86"},
       {"2000.011", "2000.011", "2000.011", "2000.011", "2000.011", "2000.011", "2000.011", "2000.011", "1982.398",
        "1981.377", "1827.452"},
       {"-362.313", "-423.029", "-122.609", "-122.304", "-103.675", "-89.248", "-70.482", "-53.580", "-34.992",
        "-17.696", "0.000"},
       "201.487", "663.41"},
      {Units::Metric,
       {18, 0.85, 3.5, 300, 300, 0.0457, 15, 9.7, 10, 200},
       "m³/h", "km", 9.5,
       "0.0229", "1,632.5", "1,240.7", 83,
       {"3.50", "3.43", "3.36", "3.30", "3.23", "3.16", "3.09", "3.03", "2.96", "2.89", "2.82"},
       {"3.50", "3.43", "3.36", "3.30", "3.23", "3.16", "3.09", "3.03", "2.97", "2.90", "2.92"},
       {"3.50", "3.49", "3.48", "3.46", "3.45", "3.44", "3.43", "3.39", "3.38", "3.22", "3.24"},
       {"300.002", "300.002", "300.002", "300.002", "300.002", "300.002", "300.002", "300.002", "297.772", "297.651",
        "278.767"},
       {"57.643", "55.313", "57.526", "55.178", "57.339", "55.030", "56.893", "46.592", "46.701", "6.270", "0.000"},
       "200.697", "4.59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flow_unit);
    UnitFactors factors;
    setFactorsForCalculate(factors, c.units, c.flow_unit, c.length_unit, "cSt");
    const SurgeLine line = surgeLine(c.units, read(c.units, c.boxes), factors);
    const double f = frictionFactor(line);
    // Stays in psi, and the wave speed in ft/s, under both unit systems. The shown values are made
    // only for the comparison and must not be fed back into the grid.
    const double k = bulkModulus_psi(line);
    const double a = waveSpeed_ft_s(line, k, wallThickness_in(c.units, c.wall));
    EXPECT_EQ(shown(f, "0.0000"), c.f);
    EXPECT_EQ(shown(bulkModulusShown(c.units, k), "#,###,##0.0"), c.k);
    EXPECT_EQ(shown(waveSpeedShown(c.units, a), "#,###,##0.0"), c.a);
    const SurgeGrid grid = surgeGrid(line, f, a);
    ASSERT_TRUE(steadyStateRealistic(grid));
    EXPECT_EQ(grid.steps, c.steps);
    SurgeHistory h;
    simulateSurge(grid, line.tc_s, line.d_in, h);
    // An assertion that stops the test, since the rows up to c.steps are read next.
    ASSERT_EQ(h.t_s.size(), static_cast<std::size_t>(c.steps) + 1);
    EXPECT_EQ(h.t_s[0], 0);
    EXPECT_EQ(pressureRow(h, 0, c.units, line.sg), c.p_row0);
    EXPECT_EQ(pressureRow(h, 2, c.units, line.sg), c.p_row2);
    EXPECT_EQ(pressureRow(h, c.steps, c.units, line.sg), c.p_last);
    EXPECT_EQ(flowRow(h, 2, factors.FlowFactor), c.q_row2);
    EXPECT_EQ(flowRow(h, c.steps, factors.FlowFactor), c.q_last);
    EXPECT_EQ(shown(h.t_s[static_cast<std::size_t>(c.steps)], "##0.000"), c.last_time);
    EXPECT_EQ(shown(pressureShown(c.units, h.hmax_m, line.sg), "##0.00"), c.pmax);
  }
}

// A valve shut at once: the first head rise at the valve, less the friction
// loss of the last reach that no longer flows, is Joukowsky's a ΔV / g; the
// valve passes nothing from then on, and the highest head is never below the
// reservoir's.
TEST(Surge, InstantClosureRaisesTheValveHeadByJoukowskysRise) {
  UnitFactors factors;
  setFactorsForCalculate(factors, Units::English, "cfs", "feet", "cSt");
  // With a closing time of 0 the valve is shut by the first step, and the tiny roughness keeps
  // friction small.
  const SurgeLine line = surgeLine(Units::English, {60, 1.0, 300, 2, 12, 0.000001, 5000, 1, 0, 60}, factors);
  const double a = waveSpeed_ft_s(line, bulkModulus_psi(line), 0.375);
  const SurgeGrid grid = surgeGrid(line, frictionFactor(line), a);
  SurgeHistory h;
  simulateSurge(grid, line.tc_s, line.d_in, h);
  // The rounded 0.7854 matters: π/4 differs from it by about two parts in a million, far more than
  // the tolerance of 1e-9 of the reservoir head.
  const double v0_m_s = grid.q_m3_s / (0.7854 * grid.d_m * grid.d_m);
  const double lastReachLoss_m = (grid.hr_m - grid.hn_m) / kReaches;
  EXPECT_NEAR(h.head(1, 11) - h.head(0, 11) - lastReachLoss_m, grid.a_m_s * v0_m_s / 9.806, 1e-9 * grid.hr_m);
  // Starts at row 1, because row 0 still holds the steady flow.
  for (int row = 1; row <= h.steps; ++row) EXPECT_EQ(h.flow(row, 11), 0) << row;
  EXPECT_GE(h.hmax_m, grid.hr_m);
}

// A long line of 36 in. (100 miles, 18,000 bbl/h, closed in 2 s): after the
// sixth step node 2 stands above every odd node, and the maximum is the
// highest head of the whole grid.
TEST(Surge, MaximumIsTakenOverEveryNode) {
  UnitFactors factors;
  setFactorsForCalculate(factors, Units::English, "bbl (US,petrol)/h", "miles", "cSt");
  const SurgeLine line = surgeLine(Units::English, {60, 0.85, 900, 18000, 36, 0.0018, 100, 30, 2, 200}, factors);
  const double f = frictionFactor(line);
  const SurgeGrid grid = surgeGrid(line, f, waveSpeed_ft_s(line, bulkModulus_psi(line), 0.25));
  ASSERT_TRUE(steadyStateRealistic(grid));
  SurgeHistory h;
  simulateSurge(grid, line.tc_s, line.d_in, h);
  double highest = -1e300, highestOdd = -1e300;
  for (int row = 0; row <= h.steps; ++row)
    for (int node = 1; node <= kNodes; ++node) {
      highest = std::max(highest, h.head(row, node));
      if (node % 2 == 1) highestOdd = std::max(highestOdd, h.head(row, node));
    }
  // Exact equality holds because the maximum is one of the stored heads, not a recomputed value.
  EXPECT_EQ(h.hmax_m, highest);
  // Fails if the maximum is searched over the odd nodes alone.
  EXPECT_GT(h.hmax_m, highestOdd);
  EXPECT_EQ(shown(pressureShown(Units::English, h.head(6, 2), line.sg), "##0.00"), "906.12");
  EXPECT_EQ(shown(pressureShown(Units::English, h.hmax_m, line.sg), "##0.00"), "906.12");
}

// A grid built by hand so that the step times are whole seconds.
TEST(Surge, OpeningAtTheClosingTimeIsOneLessTheCurveAndShutAfterwards) {
  // The braces set the remaining fields to zero. The diameter that chooses the curve is passed to
  // simulateSurge separately, as 8 in.
  SurgeGrid g{};
  g.hr_m = 300;
  g.q_m3_s = 0.2;
  g.r = 100;
  g.b = 500;
  g.dt_s = 0.5;
  g.steps = 5;
  // Must agree with r and the flow for row 0 to be a steady state: 100 × 0.2² = 4 m per reach, so
  // 300 − 40 = 260 m at the valve.
  g.hn_m = g.hr_m - kReaches * g.r * g.q_m3_s * g.q_m3_s;
  ASSERT_TRUE(steadyStateRealistic(g));
  SurgeHistory h;
  simulateSurge(g, 3.0, 8.0, h);  // TAU_8: 1 − p(1) is about −1.5e-5, not 0
  // Levels lie two dt_s apart, so level 3 is at 3 × 2 × 0.5 = 3 s, exactly the closing time. A
  // trace still flows there; from level 4, at 4 s, the flow is exactly 0.
  EXPECT_EQ(h.t_s[3], 3.0);
  EXPECT_GT(h.flow(3, 11), 0);
  EXPECT_LT(h.flow(3, 11), 1e-3);
  EXPECT_EQ(h.flow(4, 11), 0);
  EXPECT_EQ(h.flow(5, 11), 0);
  // Node 1 keeps the reservoir's head at every level.
  for (int row = 0; row <= 5; ++row) EXPECT_EQ(h.head(row, 1), 300) << row;
}

TEST(SurgeGrid, StepCountsAndTheUnrealisticSteadyState) {
  UnitFactors factors;
  setFactorsForCalculate(factors, Units::English, "cfs", "feet", "cSt");
  auto gridOf = [&](double p_psig, double q_cfs, double tmax_s) {
    const SurgeLine line = surgeLine(Units::English, {60, 0.85, p_psig, q_cfs, 12, 0.0018, 52800, 9.7, 0, tmax_s}, factors);
    const double f = frictionFactor(line);
    return surgeGrid(line, f, waveSpeed_ft_s(line, bulkModulus_psi(line), 0.375));
  };
  // A simulation time of 0 runs one step.
  EXPECT_EQ(gridOf(500, 3, 0).steps, 1);
  // Beyond the history's capacity: the run is refused.
  const SurgeGrid tooLong = gridOf(500, 3, 1e9);
  // The grid does not report the hundreds of millions of steps this time would need. It stops at
  // one above the limit, which simulateSurge then refuses.
  EXPECT_EQ(tooLong.steps, kMaxSteps + 1);
  SurgeHistory h;
  EXPECT_THROW(simulateSurge(tooLong, 0, 12, h), DomainError);
  // A negative time already throws while the grid is made.
  EXPECT_THROW(gridOf(500, 3, -1e6), DomainError);
  // A flow whose friction loss leaves less than 14.7 m at the valve.
  EXPECT_TRUE(steadyStateRealistic(gridOf(500, 3, 200)));
  // Friction loss grows nearly with the square of the flow, so four times the flow loses about
  // sixteen times the pressure, more than the 500 psig available.
  EXPECT_FALSE(steadyStateRealistic(gridOf(500, 12, 200)));
  // A low upstream pressure fails even with a small flow.
  EXPECT_FALSE(steadyStateRealistic(gridOf(10, 0.5, 200)));
}

TEST(SurgeGrid, FaultsOfTheInputsAreDomainErrors) {
  UnitFactors factors;
  setFactorsForCalculate(factors, Units::English, "cfs", "feet", "cSt");
  // Runs the whole chain, so the error may come from whichever step meets the bad value first.
  auto run = [&](SurgeBoxes b, double wall) {
    const SurgeLine line = surgeLine(Units::English, b, factors);
    const double f = frictionFactor(line);
    const SurgeGrid g = surgeGrid(line, f, waveSpeed_ft_s(line, bulkModulus_psi(line), wall));
    SurgeHistory h;
    if (steadyStateRealistic(g)) simulateSurge(g, line.tc_s, line.d_in, h);
  };
  // Must run without error, so that a throw below can be put down to the one value changed.
  const SurgeBoxes good{60, 0.85, 500, 3, 12, 0.0018, 52800, 9.7, 0, 200};
  EXPECT_NO_THROW(run(good, 0.375));
  struct Case {
    const char* what;
    SurgeBoxes boxes;
    double wall;
  };
  // Each case differs from the good boxes in a single value, or in the wall alone.
  const Case cases[] = {
      {"roughness 0", {60, 0.85, 500, 3, 12, 0, 52800, 9.7, 0, 200}, 0.375},
      {"flow 0", {60, 0.85, 500, 0, 12, 0.0018, 52800, 9.7, 0, 200}, 0.375},
      {"diameter 0", {60, 0.85, 500, 3, 0, 0.0018, 52800, 9.7, 0, 200}, 0.375},
      {"viscosity 0", {60, 0.85, 500, 3, 12, 0.0018, 52800, 0, 0, 200}, 0.375},
      {"gravity 0", {60, 0, 500, 3, 12, 0.0018, 52800, 9.7, 0, 200}, 0.375},
      {"length 0", {60, 0.85, 500, 3, 12, 0.0018, 0, 9.7, 0, 200}, 0.375},
      {"wall 0", good, 0},
      {"temperature below absolute zero", {-500, 0.85, 500, 3, 12, 0.0018, 52800, 9.7, 0, 200}, 0.375},
  };
  for (const Case& c : cases) EXPECT_THROW(run(c.boxes, c.wall), DomainError) << c.what;
}

TEST(Sheets, ColumnOfTheNodeAListShows) {
  struct Case {
    const char* text;
    int column;
  };
  // Column 1 holds the time, so node n stands in column n + 1. A text that is not exactly a node
  // number, such as "12", an empty one or " 3" with its blank, gives column 11, that of node 10.
  const Case cases[] = {{"1", 2}, {"3", 4}, {"9", 10}, {"10", 11}, {"11", 12}, {"12", 11}, {"", 11}, {" 3", 11}};
  for (const Case& c : cases) EXPECT_EQ(nodeColumn(c.text), c.column) << c.text;
}
