/*
 * Checks the stresses in a buried pipe under soil and wheel load, together with the allowable
 * pressure and the load coefficient looked up for the trench. One worked example runs through the
 * tests: its ratio of cover to trench width picks the coefficient, which goes into the load, and
 * the load and the internal pressure give two stresses that are added. The same example is typed
 * in English and Metric units to show that conversion happens outside the formulas, which work in
 * one set of units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/gptc/gptc_crossing_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

using namespace quarvel;
using namespace quarvel::gptc;

namespace {

// The values are positional, so their order must follow the fields of CrossingInputs; swapping two
// of them would still compile. Cover 6 over trench width 2 gives the ratio 3 used in the lookup.
CrossingInputs example() {
  // 12.75 x 0.375 in pipe under 6 ft of ordinary clay in a 2 ft trench.
  return CrossingInputs{12.75, 0.375, 30000000, 120, 0.110, 0.294, 1.5, 1000, 16000, 2, 6, 3};
}

}  // namespace

TEST(GptcCrossing, ExampleThroughTheWindowMasks) {
  // 2 x 52000 x 0.375 x 0.72 / 12.75 is 2202.35, and the result comes back as a whole number.
  EXPECT_EQ(maop(52000, 0.375, 0.72, 1.0, 1.0, 12.75), 2202);
  const CrossingResults r = crossing(example());
  EXPECT_EQ(formatMask(r.cd, "0.000"), "2.083");
  EXPECT_NEAR(r.ww, 28.139, 0.001);
  EXPECT_EQ(formatMask(r.load, "#,##0.0"), "111.4");
  // The pressure stress is p x d / (2 x t) = 1000 x 12.75 / 0.75 = 17,000. Adding the 6,221 from
  // the external load gives the 23,221 of sc.
  EXPECT_EQ(formatMask(r.shp, "#,###"), "17,000");
  EXPECT_EQ(formatMask(r.she, "#,###"), "6,221");
  EXPECT_EQ(formatMask(r.sc, "#,###"), "23,221");
}

// The example as typed under each unit system: Metric inputs brought to the
// formulas' units on entry (mm / 25.4, MPa / 0.006894757, kN/m3 / 0.157087,
// kN / 0.0044482216, m / 0.3048), the results back on display (lb/in x
// 0.175127, psi x 0.006894757), through the masks of the unit system.
TEST(GptcCrossing, ExampleTypedUnderEachUnitSystem) {
  struct Case {
    Units units;
    double d, t, es, w, p, wheel, bd, h;
    const char* mask;
    const char* stressMask;
    std::vector<std::string> shown;
  } cases[] = {
      {Units::English, 12.75, 0.375, 30000000, 120, 1000, 16000, 2, 6, "#,##0.0", "#,###",
       {"2.083", "111.4", "17,000", "6,221", "23,221"}},
      {Units::Metric, 323.85, 9.525, 206842.71, 18.85044, 6.894757, 71.1715456, 0.6096, 1.8288, "#,##0.00", "#,###.0",
       {"2.083", "19.51", "117.2", "42.9", "160.1"}},
  };
  for (const Case& c : cases) {
    auto in = [&c](Quantity q, double typed) { return QuantityTable().workingValue(c.units, q, typed); };
    // Only quantities with units go through the conversion. The factors kz, kb and fi and the soil
    // index are the same under both systems, so converting them would change the result.
    const CrossingResults r = crossing({.d = in(Quantity::Inches, c.d),
                                        .t = in(Quantity::Inches, c.t),
                                        .es = in(Quantity::Psi, c.es),
                                        .w = in(Quantity::UnitWeight, c.w),
                                        .kz = 0.110,
                                        .kb = 0.294,
                                        .fi = 1.5,
                                        .p = in(Quantity::Psi, c.p),
                                        .wheel = in(Quantity::Pounds, c.wheel),
                                        .bd = in(Quantity::Feet, c.bd),
                                        .h = in(Quantity::Feet, c.h),
                                        .soil = 3});
    auto out = [&c](Quantity q, double working, const char* mask) {
      return formatMask(QuantityTable().shownValue(c.units, q, working), mask);
    };
    EXPECT_EQ((std::vector<std::string>{out(Quantity::None, r.cd, "0.000"), out(Quantity::LoadPerInch, r.load, c.mask),
                                        out(Quantity::Psi, r.shp, c.stressMask), out(Quantity::Psi, r.she, c.stressMask),
                                        out(Quantity::Psi, r.sc, c.stressMask)}),
              c.shown)
        << (c.units == Units::Metric ? "Metric" : "English");
  }
}

// The products are exactly 2.5 and 3.5, both free of binary error, so these are true ties.
// Rounding halves up would give 3 for the first, and truncation would give 3 for the second.
TEST(GptcCrossing, MaopRoundsHalvesToEven) {
  EXPECT_EQ(maop(1, 1.25, 1, 1, 1, 1), 2);
  EXPECT_EQ(maop(1, 1.75, 1, 1, 1, 1), 4);
}

// The soil is a zero-based index, with 4 accepted and 5 refused. The ratio is limited only at the
// low end: 0.5 is answered and 0.49 throws, while 100 still returns a value.
TEST(GptcCrossing, LoadCoefficientInterpolatesTheTable) {
  struct Case {
    double r;
    int soil;
    double cd;
  };
  for (const Case& c : {Case{0.5, 0, 0.455}, Case{1.2, 0, 0.954}, Case{3.0, 3, 2.083}, Case{13.5, 3, 3.730},
                        Case{14.0, 3, 3.745}, Case{15.0, 0, 2.591}, Case{15.5, 0, 2.599}, Case{100, 4, 4.545}}) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(formatMask(loadCoefficient(c.r, c.soil), "0.000"), formatMask(c.cd, "0.000"));
  }
  EXPECT_THROW(loadCoefficient(0.49, 0), DomainError);
  EXPECT_THROW(loadCoefficient(3, 5), DomainError);
}

TEST(GptcCrossing, ZeroDivisorsAreDomainErrors) {
  EXPECT_THROW(maop(52000, 0.375, 0.72, 1, 1, 0), DomainError);
  CrossingInputs bd = example();
  bd.bd = 0;
  EXPECT_THROW(crossing(bd), DomainError);
  CrossingInputs h = example();
  h.h = 0;
  EXPECT_THROW(crossing(h), DomainError);
  CrossingInputs t = example();
  t.t = 0;
  // With the pressure zero as well, the pressure stress becomes 0 / 0, a NaN and not an infinity,
  // so a check for infinity alone would miss it.
  t.p = 0;
  EXPECT_THROW(crossing(t), DomainError);
}

TEST(GptcCrossing, ZeroPressureLeavesTheSteelTermAlone) {
  CrossingInputs in = example();
  in.p = 0;
  const CrossingResults r = crossing(in);
  EXPECT_EQ(formatMask(r.shp, "#,###"), "");
  // Without pressure the bending stress reduces to 3 x kb x load x d / t². For a load of 111.4
  // that is about 8,908, against 6,221 at 1000 psi, so internal pressure lowers this term.
  EXPECT_NEAR(r.she, 3 * 0.294 * r.load * 12.75 / (0.375 * 0.375), 1e-9);
}
