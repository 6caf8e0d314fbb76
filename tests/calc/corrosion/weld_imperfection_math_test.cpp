#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/corrosion/weld_imperfection_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

using namespace quarvel;
using namespace quarvel::corrosion;

namespace {

// The result grid's text of a run: a, c and c/1.5 of each row under "0.000".
std::vector<std::string> gridOf(const WeldImperfectionResult& r) {
  std::vector<std::string> rows;
  for (int i = 0; i < r.count; ++i) {
    const ImperfectionGridRow row = gridRowOf(r.rows[static_cast<std::size_t>(i)]);
    rows.push_back(formatMask(row.a, "0.000") + " " + formatMask(row.c, "0.000") + " " +
                   formatMask(row.cCorrected, "0.000"));
  }
  return rows;
}

WeldImperfectionResult run(const WeldInputs& in) {
  WeldImperfectionResult r;
  WeldImperfectionLimits(in, r);
  return r;
}

}  // namespace

// 12 3/4 x 0.375 X52, CTOD 0.005 in., 50 ksi applied: every row stops at
// the curve; the third row's Lr (1.147) passes the cut-off and ends the table.
TEST(WeldImperfectionLimits, SmallPipeStopsAtTheCutOff) {
  const WeldImperfectionResult r = run({0.30, 30070, 12.75, 0.375, 52, 0.005, 50});
  EXPECT_EQ(gridOf(r), (std::vector<std::string>{"0.188 0.620 0.413", "0.169 0.710 0.473", "0.150 0.850 0.567"}));
  EXPECT_EQ(formatMask(r.lrMax, "#,##0.000"), "1.141");
  EXPECT_EQ(formatMask(r.rows[2].lr, "0.000"), "1.147");
}

// 36 x 0.75 X65, CTOD 0.002 in., 58.5 ksi: the first row meets the curve at
// once (Kr 0.797 against 0.694); rows 6 and 8 stop on a tie after rounding
// to 3 decimals; rows 9 to 11 end at one eighth of the circumference.
TEST(WeldImperfectionLimits, LargePipeRunsToTheCircumferenceLimit) {
  const WeldImperfectionResult r = run({0.30, 30070, 36, 0.75, 65, 0.002, 58.5});
  EXPECT_EQ(gridOf(r), (std::vector<std::string>{"0.375 0.100 0.067", "0.338 0.490 0.327", "0.300 0.500 0.333",
                                                  "0.263 0.550 0.367", "0.225 0.660 0.440", "0.188 0.950 0.633",
                                                  "0.150 1.760 1.173", "0.113 3.800 2.533", "0.075 7.070 4.713",
                                                  "0.038 7.070 4.713", "0.000 7.070 4.713"}));
  EXPECT_EQ(formatMask(r.lrMax, "#,##0.000"), "1.085");
  EXPECT_DOUBLE_EQ(r.rows[0].kr, 0.797);
  // Below 0.1 t the height ratio is held at 0.1 while a keeps its true value.
  EXPECT_DOUBLE_EQ(r.rows[9].aOverT, 0.1);
  EXPECT_DOUBLE_EQ(r.rows[10].aOverT, 0.1);
}

// The same pipe in millimetres and MPa, brought to psi and inches as the
// window's boxes are, gives the same rows.
TEST(WeldImperfectionLimits, MetricBoxesConvertToTheSameSearch) {
  const QuantityTable table;
  const auto psi = [&table](double mpa) { return table.workingValue(Units::Metric, Quantity::Psi, mpa); };
  const auto in = [&table](double mm) { return table.workingValue(Units::Metric, Quantity::Inches, mm); };
  const WeldInputs si = weldInputsFromBoxes({.poisson = 0.30,
                                             .modulus = psi(30070000 * 0.006894757),
                                             .od = in(12.75 * 25.4),
                                             .wall = in(0.375 * 25.4),
                                             .smys = psi(52000 * 0.006894757),
                                             .ctod = in(0.005 * 25.4),
                                             .stress = psi(50000 * 0.006894757)});
  const WeldInputs en = weldInputsFromBoxes({.poisson = 0.30,
                                             .modulus = 30070000,
                                             .od = 12.75,
                                             .wall = 0.375,
                                             .smys = 52000,
                                             .ctod = 0.005,
                                             .stress = 50000});
  EXPECT_EQ(gridOf(run(si)), gridOf(run(en)));
  EXPECT_NEAR(si.modulus_ksi, 30070, 1e-9);
  EXPECT_NEAR(si.od_in, 12.75, 1e-12);
}

// Without applied stress no row meets the curve: each runs to the
// circumference limit, and the table ends at the last height not below zero.
// A grid row in inches, shown in millimetres under Metric by the grid's
// quantities; the corrected half length is c / 1.5.
TEST(WeldImperfectionLimits, GridRowsInEachUnitSystem) {
  const ImperfectionLimitRow row{.a_in = 0.375, .c_in = 0.9, .beta = 0, .aOverT = 0, .lr = 0, .kr = 0};
  struct Case {
    Units units;
    double a, c, corrected;
  } cases[] = {{Units::English, 0.375, 0.9, 0.6}, {Units::Metric, 9.525, 22.86, 15.24}};
  for (const Case& k : cases) {
    const ImperfectionGridRow held = gridRowOf(row);
    const auto shown = [&k](double inches) { return QuantityTable().shownValue(k.units, Quantity::Inches, inches); };
    EXPECT_NEAR(shown(held.a), k.a, 1e-12);
    EXPECT_NEAR(shown(held.c), k.c, 1e-12);
    EXPECT_NEAR(shown(held.cCorrected), k.corrected, 1e-12);
  }
}

TEST(WeldImperfectionLimits, ZeroStressRunsEveryRowToTheCircumference) {
  const WeldImperfectionResult r = run({0.30, 30070, 12.75, 0.375, 52, 0.005, 0});
  EXPECT_EQ(r.count, 11);
  const double limit_in = kPi1104 * 12.75 / 16;  // 2c = pi D / 8
  for (int i = 0; i < r.count; ++i) {
    EXPECT_GE(r.rows[static_cast<std::size_t>(i)].c_in, limit_in);
    EXPECT_LT(r.rows[static_cast<std::size_t>(i)].c_in, limit_in + 0.01);
    EXPECT_EQ(r.rows[static_cast<std::size_t>(i)].kr, 0);
  }
  EXPECT_EQ(formatMask(r.rows[10].a_in, "0.000"), "0.000");
}

TEST(WeldImperfectionLimits, UndefinedInputsAreOutOfRange) {
  struct Case {
    const char* what;
    WeldInputs in;
  } cases[] = {
      {"zero wall", {0.3, 30070, 12.75, 0, 52, 0.005, 50}},
      {"zero diameter", {0.3, 30070, 0, 0.375, 52, 0.005, 50}},
      {"negative toughness", {0.3, 30070, 12.75, 0.375, 52, -0.005, 50}},
      {"zero modulus", {0.3, 0, 12.75, 0.375, 52, 0.005, 50}},
      {"zero yield strength", {0.3, 30070, 12.75, 0.375, 0, 0.005, 50}},
      {"Poisson's ratio of 1", {1, 30070, 12.75, 0.375, 52, 0.005, 50}},
      {"uniform strain of 0.005", {0.3, 30070, 12.75, 0.375, 122.857142857143, 0.005, 50}},
      {"yield strength beyond the strain law", {0.3, 30070, 12.75, 0.375, 130, 0.005, 50}},
  };
  for (const Case& c : cases) {
    WeldImperfectionResult r;
    EXPECT_THROW(WeldImperfectionLimits(c.in, r), DomainError) << c.what;
  }
}

TEST(WeldImperfectionLimits, RoundingGoesHalfToEven) {
  EXPECT_DOUBLE_EQ(roundHalfEven(0.125, 2), 0.12);
  EXPECT_DOUBLE_EQ(roundHalfEven(0.375, 2), 0.38);
  EXPECT_DOUBLE_EQ(roundHalfEven(2.5, 0), 2);
  EXPECT_DOUBLE_EQ(roundHalfEven(0.646838, 3), 0.647);
}

// The assessment curve against its closed form at the origin, on the
// plateau, at Lr = 1 and near the cut-off of the small-pipe case.
TEST(WeldImperfectionLimits, OptionTwoCurve) {
  struct Case {
    double lr, kr;
  } cases[] = {
      {0.0, 1.0},
      {0.5, (1 - 0.14 * 0.25) * (0.3 + 0.7 * 0.98989515)},  // e^(-0.65/64)
      {1.0, 0.86 * (0.3 + 0.7 * 0.52204578)},                // e^(-0.65)
      {1.5, 0.685 * (0.3 + 0.7 * 0.00060887)},               // e^(-0.65 * 11.390625)
  };
  for (const Case& c : cases) EXPECT_NEAR(optionTwoCurveKr(c.lr), c.kr, 1e-8) << c.lr;
  // The curve falls from 1 towards the cut-off.
  EXPECT_GT(optionTwoCurveKr(0.8), optionTwoCurveKr(1.141));
}

// The graphs of the small-pipe case: n + 1 points per envelope starting on
// the x axis, n + 2 assessment points closed at the cut-off.
TEST(WeldImperfectionLimits, GraphPoints) {
  const WeldImperfectionResult r = run({0.30, 30070, 12.75, 0.375, 52, 0.005, 50});
  const WeldChartPoints p = weldChartPoints(r);
  ASSERT_EQ(p.notCorrected.size(), 4u);
  ASSERT_EQ(p.corrected.size(), 4u);
  ASSERT_EQ(p.assessment.size(), 5u);
  EXPECT_FLOAT_EQ(p.notCorrected[0].first, -0.000001f);
  EXPECT_FLOAT_EQ(p.corrected[0].first, static_cast<float>(r.rows[0].beta / 1.5));
  EXPECT_FLOAT_EQ(p.corrected[0].second, 0.0f);
  EXPECT_FLOAT_EQ(p.notCorrected[3].second, 0.4f);  // a/t of the third row, 0.150 / 0.375
  EXPECT_FLOAT_EQ(p.assessment[0].second, -0.0001f);
  EXPECT_FLOAT_EQ(p.assessment[4].first, static_cast<float>(r.rows[2].lr));
  EXPECT_FLOAT_EQ(p.assessment[4].second, static_cast<float>(r.lrMax));
  EXPECT_TRUE(weldChartPoints(WeldImperfectionResult{}).assessment.empty());
}
