#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

#include "calc/liquid_properties/viscosity_temperature_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

namespace lp = quarvel::liquid_properties;
using quarvel::Units;
using quarvel::DomainError;

TEST(AstmD341, LineThroughTwoPairsWithAbsoluteTemperatureOf273) {
  const lp::AstmD341Line line = lp::astmD341Line(100, 10, 40, 100);
  EXPECT_NEAR(line.B, 3.79586, 5e-6);
  EXPECT_NEAR(line.A, 9.77443, 5e-6);
  struct Case {
    double t_C;
    double nu_cSt;
    double tolerance;
  } cases[] = {
      {10, 862.69, 5e-3},  // 862.54 with 273.15
      {20, 373.92, 5e-3},
      {40, 100, 1e-9},
      {60, 37.614, 5e-4},
      {100, 10, 1e-9},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(lp::Vis_Temp(100, 10, 40, 100, c.t_C), c.nu_cSt, c.tolerance) << c.t_C;
}

TEST(AstmD341, UndefinedInputsAreDomainErrors) {
  EXPECT_THROW(lp::Vis_Temp(100, 10, 40, 40, 20), DomainError);    // equal temperatures
  EXPECT_THROW(lp::Vis_Temp(100, 0.3, 40, 100, 20), DomainError);  // log10(0.3 + 0.7) = 0
  EXPECT_THROW(lp::Vis_Temp(0.2, 0.1, 40, 100, 20), DomainError);
  EXPECT_THROW(lp::Vis_Temp(100, 10, 40, 100, -273), DomainError);
  EXPECT_THROW(lp::Vis_Temp(100, 10, -300, 100, 20), DomainError);
  // A line so steep that its value at 0 °C lies beyond double range.
  EXPECT_THROW(lp::Vis_Temp(1e7, 0.31, 99, 100, 0), DomainError);
}

TEST(ViscosityTemperatureChart, DrawnFrom0To100CelsiusInEitherUnitSystem) {
  // 104 °F / 100 cSt and 212 °F / 10 cSt are the Metric pairs 40 °C and 100 °C.
  const lp::ViscosityTemperatureLine line = lp::viscosityTemperatureLine(104, 100, 212, 10);
  EXPECT_NEAR(line.t1_C, 40, 1e-12);
  EXPECT_NEAR(line.t2_C, 100, 1e-12);
  const lp::ViscosityChart english = lp::viscosityChart(Units::English, line);
  const lp::ViscosityChart metric = lp::viscosityChart(Units::Metric, line);
  struct Case {
    int point;
    float x_F;
    float nu_cSt;
  } cases[] = {
      {0, 32, 0}, {10, 50, 862.69f}, {20, 68, 373.92f}, {40, 104, 100}, {60, 140, 37.614f}, {100, 212, 10},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(english.x[c.point], c.x_F) << c.point;
    EXPECT_NEAR(metric.x[c.point], c.point, 1e-5) << c.point;
    EXPECT_EQ(english.y[c.point], metric.y[c.point]) << c.point;
    if (c.nu_cSt > 0) {
      EXPECT_NEAR(english.y[c.point], c.nu_cSt, 5e-3) << c.point;
    }
  }
}

// 60 °F / 123 cSt and 36 °F / 12 cSt: a line that rises with temperature so
// steeply that it passes the single-precision range inside the chart's span
// (and the double range soon after).  The chart holds the points up to
// there and none beyond; a line with no such point at all is a domain error.
TEST(ViscosityTemperatureChart, TheCurveEndsWhereTheRelationHasNoValue) {
  const lp::ViscosityTemperatureLine line = lp::viscosityTemperatureLine(60, 123, 36, 12);
  ASSERT_FALSE(std::isfinite(static_cast<float>(line.nu_cSt[100])));
  for (const Units units : {Units::English, Units::Metric}) {
    const lp::ViscosityChart chart = lp::viscosityChart(units, line);
    ASSERT_GT(chart.count, 1);
    ASSERT_LT(chart.count, lp::kLinePoints);
    for (int i = 0; i < chart.count; ++i) {
      EXPECT_TRUE(std::isfinite(chart.x[i]) && std::isfinite(chart.y[i])) << i;
      EXPECT_EQ(chart.y[i], static_cast<float>(line.nu_cSt[i])) << i;
    }
    // The first point the chart leaves out has no single-precision value.
    EXPECT_FALSE(std::isfinite(static_cast<float>(line.nu_cSt[chart.count])));
  }
  // 0.31 cSt at 0 °F and 20,000,000 cSt at 1 °F: every point from 32 °F on
  // is beyond range, and the typed pairs give the domain error.
  EXPECT_THROW(lp::viscosityTemperatureLine(0, 0.31, 1, 20000000), DomainError);
  EXPECT_THROW(lp::determineLine(Units::English, {0.0, 0.31, 1.0, 20000000.0}), DomainError);
}

TEST(ViscosityTemperatureChart, DetermineReadsAndChecksBoxByBox) {
  using Boxes = std::array<std::optional<double>, 4>;
  struct Case {
    const char* name;
    Boxes boxes;
    lp::DetermineStop stop;
    int box;
  } cases[] = {
      {"abc in t2 after a valid pair 1", {104, 100, std::nullopt, 10}, lp::DetermineStop::NotNumeric, 2},
      {"empty t1", {std::nullopt, -1, 212, 10}, lp::DetermineStop::NotNumeric, 0},
      {"viscosity 0", {104, 0, 212, 10}, lp::DetermineStop::ViscosityRange, 1},
      {"viscosity -1", {104, -1, 212, 10}, lp::DetermineStop::ViscosityRange, 1},
      {"above 20,000,000", {104, 100, 212, 20000000.5}, lp::DetermineStop::ViscosityRange, 3},
      {"range before a later box", {104, 0, std::nullopt, 10}, lp::DetermineStop::ViscosityRange, 1},
      {"20,000,000 accepted", {104, 20000000, 212, 10}, lp::DetermineStop::None, -1},
  };
  for (const Case& c : cases) {
    const lp::DetermineOutcome r = lp::determineLine(Units::English, c.boxes);
    EXPECT_EQ(r.stop, c.stop) << c.name;
    EXPECT_EQ(r.box, c.box) << c.name;
  }
  // Under Metric the temperatures are typed in °C.
  const lp::DetermineOutcome metric = lp::determineLine(Units::Metric, {40, 100, 100, 10});
  ASSERT_EQ(metric.stop, lp::DetermineStop::None);
  EXPECT_NEAR(metric.line.nu_cSt[10], 862.69, 5e-3);
}

TEST(ViscosityTemperatureChart, StoredLiquidLineAndItsBoxes) {
  EXPECT_FALSE(lp::storedLiquidLine(60, 5.3, 100, 0).has_value());
  EXPECT_FALSE(lp::storedLiquidLine(60, 0, 100, 3.1).has_value());
  const auto line = lp::storedLiquidLine(100, 100, 212, 10);
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(quarvel::formatMask(lp::pairTemperatureShown(Units::Metric, line->t1_C), "#,##0"), "38");
  EXPECT_EQ(quarvel::formatMask(lp::pairTemperatureShown(Units::English, line->t1_C), "#,##0"), "100");
  EXPECT_EQ(quarvel::formatMask(lp::pairTemperatureShown(Units::Metric, line->t2_C), "#,##0"), "100");
}
