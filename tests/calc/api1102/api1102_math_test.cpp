/*
 * Pins the API 1102 crossing factors, their interpolation helpers, the endurance limits and the
 * design-point reset to worked numbers. Factor tests pass rows to a shared checker that evaluates
 * and compares them, while the depth, double-track and endurance tests loop over local tables of
 * inputs and results. The cases sit on, between and beyond the fitted curves, so a changed
 * coefficient, node or clamp shows up as a named row. The tests share no state and can run in any
 * order.
 */
#include "calc/api1102/api1102_math.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace quarvel::api1102;

namespace {

// The value is a deferred call, so the factor is computed inside expectAll and a mismatch is
// reported with its row's name.
struct FactorCase {
  const char* name;
  std::function<double()> value;
  double expected;
  // Follows the precision of the expected number: 1e-4 for four decimals, 0.01 for two, 1e-12
  // where the result should be exact but for rounding, and 0.0 where two calls must agree to the
  // last bit.
  double tolerance;
};

void expectAll(const std::vector<FactorCase>& cases) {
  // EXPECT_NEAR does not stop the test, so one bad row leaves the later ones still checked.
  for (const FactorCase& c : cases) EXPECT_NEAR(c.value(), c.expected, c.tolerance) << c.name;
}

TEST(Api1102CurvesTest, StiffnessFactorsOnAndBetweenTheCurves) {
  expectAll({
      {"KHh at Er 5", [] { return KHh_Factor(5, 0.02); }, 19.1077, 1e-4},
      {"KHh at Er 10", [] { return KHh_Factor(10, 0.02); }, 14.2143, 1e-4},
      {"KHh at Er 20", [] { return KHh_Factor(20, 0.02); }, 9.6918, 1e-4},
      {"KHh between curves", [] { return KHh_Factor(7.5, 0.03); }, 11.7206, 1e-4},
      {"KHh below Er 5, extrapolated", [] { return KHh_Factor(2.5, 0.02); }, 22.2124, 1e-4},
      {"KHh at tw/D 0 is c0", [] { return KHh_Factor(10, 0); }, -15.8769, 1e-12},
      {"KHh diverges beyond the fit", [] { return KHh_Factor(10, 0.1); }, -40.26, 0.01},
      {"KLh at Er 5", [] { return KLh_Factor(5, 0.02); }, 14.3110, 1e-4},
      {"KLh at Er 20", [] { return KLh_Factor(20, 0.02); }, 6.4961, 1e-4},
      {"KHr at Er 10", [] { return KHr_Factor(10, 0.02); }, 330.4703, 1e-4},
      {"KLr at Er 5", [] { return KLr_Factor(5, 0.02); }, 456.6218, 1e-4},
  });
}

// Shallow depths differ by crossing: GHh holds its 4 ft curve at 3 ft, while GHr at 5 ft
// extrapolates above its 6 ft value.
TEST(Api1102CurvesTest, GeometryFactorsWithTheShallowHighwayCurve) {
  expectAll({
      {"GHh at 4 ft", [] { return GHh_Factor(4, 12); }, 1.2488, 1e-4},
      {"GHh at 3 ft takes the 4 ft curve", [] { return GHh_Factor(3, 12) - GHh_Factor(4, 12); }, 0.0, 0.0},
      {"GHh between curves", [] { return GHh_Factor(5, 24); }, 0.9643, 1e-4},
      {"GHh at 10 ft", [] { return GHh_Factor(10, 12); }, 0.6646, 1e-4},
      {"GHh above 10 ft, extrapolated", [] { return GHh_Factor(12, 12); }, 0.5104, 1e-4},
      {"GLh small pipe", [] { return GLh_Factor(4, 2); }, 2.6002, 1e-4},
      {"GLh large pipe", [] { return GLh_Factor(4, 42); }, 0.7861, 1e-4},
      {"GLh at 10 ft", [] { return GLh_Factor(10, 36); }, 0.5386, 1e-4},
      {"GHr at 6 ft", [] { return GHr_Factor(6, 12); }, 0.9966, 1e-4},
      {"GHr between curves", [] { return GHr_Factor(8, 30); }, 0.5999, 1e-4},
      {"GHr below 6 ft, extrapolated", [] { return GHr_Factor(5, 12); }, 1.0940, 1e-4},
      {"GLr at 14 ft", [] { return GLr_Factor(14, 36); }, 0.2851, 1e-4},
  });
}

// Exact equality holds because at a node its own weight is 1 and the others are 0; rearranging the
// formula could bring in rounding and fail here.
TEST(Api1102CurvesTest, LagrangeReturnsTheNodeValuesExactly) {
  const double y[] = {0.1, 7.3, -2.9, 4.4};
  EXPECT_EQ(Lagrange3(5, 5, 10, 20, y[0], y[1], y[2]), y[0]);
  EXPECT_EQ(Lagrange3(10, 5, 10, 20, y[0], y[1], y[2]), y[1]);
  EXPECT_EQ(Lagrange3(20, 5, 10, 20, y[0], y[1], y[2]), y[2]);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Lagrange4(4 + 2 * i, 4, 6, 8, 10, y[0], y[1], y[2], y[3]), y[i]) << i;
  // Outside the nodes the same polynomial extrapolates: a line stays a line.
  EXPECT_NEAR(Lagrange3(30, 5, 10, 20, 5, 10, 20), 30, 1e-12);
  EXPECT_NEAR(Lagrange4(0, 4, 6, 8, 10, 4, 6, 8, 10), 0, 1e-12);
}

// The Be rows fit (1 - exp(-2kh)) / 2k divided by its value at k 0.165, h 4, which makes that
// trench exactly 1. Ee is the square of its argument over 1.1: (1.5 / 1.1)^2 = 1.8595.
TEST(Api1102FactorsTest, EarthLoadFactors) {
  expectAll({
      {"KHe soft soil thin wall", [] { return KHe_Factor(0.2, 0.02); }, 3195.89, 0.01},
      {"KHe", [] { return KHe_Factor(1.0, 0.05); }, 533.66, 0.01},
      {"KHe stiff soil", [] { return KHe_Factor(2.0, 0.01); }, 3432.77, 0.01},
      {"Be reference trench", [] { return Be_Factor(0.165, 4); }, 1.0, 1e-12},
      {"Be soil class B", [] { return Be_Factor(0.192, 4); }, 0.9202, 1e-4},
      {"Be deep", [] { return Be_Factor(0.165, 10); }, 1.3142, 1e-4},
      {"Be shallow", [] { return Be_Factor(0.165, 0.5); }, 0.2076, 1e-4},
      {"Ee reference trench", [] { return Ee_Factor(1.1); }, 1.0, 1e-12},
      {"Ee", [] { return Ee_Factor(1.5); }, 1.8595, 1e-4},
  });
  // The reset wall ratio of the design point stays finite, far above the curves.
  EXPECT_NEAR(KHe_Factor(0.2, kResetWallRatio) / 1e15, 1.8, 0.05);
}

// Both factors are flat down to 5 ft, then lose 0.03 per foot until they reach 1. At 21 ft the
// highway factor is 1.5 - 16 * 0.03 = 1.02; at 29 ft the slope would give 0.78, so the floor holds
// it at 1.
TEST(Api1102FactorsTest, ImpactFactorsByDepth) {
  struct Case {
    double h_ft, highway, railroad;
  } cases[] = {{3, 1.5, 1.75},   {5, 1.5, 1.75},   {10, 1.35, 1.6},
               {21, 1.02, 1.27}, {29, 1.0, 1.03},  {30, 1.0, 1.0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Fi_Highway(c.h_ft), c.highway, 1e-12) << c.h_ft;
    EXPECT_NEAR(Fi_Railroad(c.h_ft), c.railroad, 1e-12) << c.h_ft;
  }
}

// Diameters fall below 14 in, between 14 and 24 in, and above 24 in, so each piece of the curves
// is exercised.
TEST(Api1102FactorsTest, DoubleTrackFactor) {
  struct Case {
    double h_ft, d_in, nl;
  } cases[] = {{6, 12, 1.0},     {10, 12, 1.0454}, {14, 12, 1.2667}, {14, 20, 1.3},
               {10, 30, 1.2166}, {6, 36, 1.2},     {8, 36, 1.2708},
               {8, 2, 1.0}};  // the interpolation gives about 0.9875, raised to 1
  for (const Case& c : cases) EXPECT_NEAR(NL_Factor(c.h_ft, c.d_in), c.nl, 1e-4) << c.h_ft << " ft, " << c.d_in << " in";
  // The curves are continuous where their pieces meet.
  for (double h : {6.0, 10.0, 14.0})
    for (double d : {14.0, 24.0}) EXPECT_NEAR(NL_Factor(h, d - 1e-9), NL_Factor(h, d), 1e-3) << h << " ft, " << d;
}

// A band includes its lower bound: 55999 still gives 21000, 56000 gives 23000. The weld type is
// matched by case, so "erw" gets 13000 at 70000 where "ERW" gets 25000.
TEST(Api1102FactorsTest, EnduranceLimitsByWeldTypeAndSmysBand) {
  struct Case {
    const char* weld;
    double smys, sfl;
  } cases[] = {{"ERW", 55999, 21000}, {"ERW", 56000, 23000}, {"ERW", 70000, 25000}, {"ERW", 80000, 27000},
               {"", 65000, 12000},     {"", 90000, 14000},     {"", 70000, 13000},   {"erw", 70000, 13000}};
  for (const Case& c : cases) EXPECT_EQ(SFL_Endurance(c.smys, c.weld), c.sfl) << '"' << c.weld << "\" " << c.smys;
}

TEST(Api1102DesignPointTest, ACrossingLoadResetsItsColumnOnly) {
  DesignPointRecord p;
  // These starting values differ from the reset ones, so a field left alone can be told from a
  // field written.
  p.SoilClass = "B";
  p.DepthRatio = 4.8814;
  p.Tracks = 2;
  p.WallRatio = 0.03;
  p.Depth = 6;
  resetDesignPointForCrossingLoad(p);
  EXPECT_EQ(p.SoilClass, "A");
  EXPECT_EQ(p.SoilModulus, 0.2);
  EXPECT_EQ(p.ResilientModulus, 5.0);
  EXPECT_EQ(p.WallRatio, 1e-8);
  EXPECT_EQ(p.WidthRatio, 0.0);
  EXPECT_EQ(p.Depth, 0.0);
  EXPECT_EQ(p.Diameter, 0.0);
  // The depth ratio and the track count must survive the reset with the values set above.
  EXPECT_EQ(p.DepthRatio, 4.8814);
  EXPECT_EQ(p.Tracks, 2);
}

// The match is exact, so a lowercase "a" takes the larger coefficient, as class B does.
TEST(Api1102DesignPointTest, OnlyClassAHasTheSmallerMarstonCoefficient) {
  EXPECT_EQ(marstonCoefficient("A"), 0.165);
  EXPECT_EQ(marstonCoefficient("B"), 0.192);
  EXPECT_EQ(marstonCoefficient(""), 0.192);
  EXPECT_EQ(marstonCoefficient("a"), 0.192);
}

}  // namespace
