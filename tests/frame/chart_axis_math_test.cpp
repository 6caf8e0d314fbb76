#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "frame/chart_axis_math.hpp"

using quarvel::axisScale;
using quarvel::AxisScale;
using quarvel::tickLabel;

// The scale of a chart axis: it holds every value drawn, ends at round
// ticks around them unless a value is nudged off the origin by a twentieth
// of a step or less, and labels its ticks with the decimals the step needs.
TEST(AxisScale, FitsTheValuesOnRoundTicks) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    double lo, hi;
    double min, max, first, step;
    int ticks, decimals;
  } cases[] = {
      // The steady state drawn just before time 0 adds no tick before 0.
      {"surge run of 200 s", -0.001, 200, -0.001, 200, 0, 50, 5, 0},
      // A run's last step past a round time ends the axis at the next tick.
      {"surge run of 201 s", -0.001, 201, -0.001, 250, 0, 50, 6, 0},
      {"surge run of 601.9 s", -0.001, 601.878, -0.001, 700, 0, 100, 8, 0},
      {"value on a tick", 0.7, 1.4, 0.7, 1.4, 0.7, 0.1, 8, 1},
      {"surge run of 10.3 s", -0.001, 10.3, -0.001, 12, 0, 2, 7, 0},
      // A trench profile 2 ft deep, its first point at 0.01 ft above ground.
      {"trench profile", -1.9992, 0.01, -2, 0.01, -2, 0.5, 5, 1},
      {"trench length", -0.01, 213.02, -0.01, 250, 0, 50, 6, 0},
      {"stiffness ratio", 0.0075, 0.0855, 0, 0.1, 0, 0.02, 6, 2},
      {"impact depth", -30, 0.001, -30, 0.001, -30, 5, 7, 0},
      {"stiffness factor", 185, 11800, 0, 12000, 0, 2000, 7, 0},
      {"quarter steps", 0, 1.45, 0, 1.5, 0, 0.25, 7, 2},
      {"one value", 3, 3, 2.7, 3.3, 2.7, 0.1, 7, 1},
      {"zero line", 0, 0, -1, 1, -1, 0.5, 5, 1},
      {"no value", nan, 1, 0, 1, 0, 0.2, 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AxisScale s = axisScale(c.lo, c.hi);
    EXPECT_NEAR(s.min, c.min, 1e-9);
    EXPECT_NEAR(s.max, c.max, 1e-9);
    EXPECT_NEAR(s.step, c.step, 1e-12);
    ASSERT_EQ(static_cast<int>(s.ticks.size()), c.ticks);
    for (std::size_t k = 0; k < s.ticks.size(); ++k) {
      EXPECT_NEAR(s.ticks[k], c.first + static_cast<double>(k) * c.step, 1e-9) << k;
      EXPECT_GE(s.ticks[k], s.min - 1e-12);
      EXPECT_LE(s.ticks[k], s.max + 1e-12);
    }
    EXPECT_EQ(s.decimals, c.decimals);
  }
}

TEST(AxisScale, LabelsReadNoMinusZeroAndGroupThousands) {
  struct Case {
    double value;
    int decimals;
    const char* label;
  } cases[] = {
      {-0.0001, 2, "0.00"}, {-1e-17, 1, "0.0"}, {-0.0, 0, "0"},        {-2, 1, "-2.0"},
      {0.25, 2, "0.25"},    {999, 0, "999"},    {8000, 0, "8,000"},    {12000, 0, "12,000"},
      {-1234567.5, 1, "-1,234,567.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(tickLabel(c.value, c.decimals), c.label) << c.value;
}
