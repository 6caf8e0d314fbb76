/*
 * Checks what factorChart returns for a DesignPointRecord: the curves, the two lines that cross at
 * the design point, and the text a print shows. The tests start from a record as a crossing load
 * resets it or from one filled with calculated values, pass it in with a chart kind and inspect
 * the returned ChartData. Many expected values come from calling the factor functions directly, so
 * those cases prove which record fields and family parameter a chart uses, not the factor formula
 * itself.
 */
#include "calc/api1102/factor_charts_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/numtext_math.hpp"

using namespace quarvel::api1102;
using quarvel::formatMask;

namespace {

// Starts from a default record and lets the reset fill it. The line tests below rely on its
// leaving a wall ratio of 1e-8 rather than 0, and a depth and diameter that put the lines at 0.
DesignPointRecord resetPoint() {
  DesignPointRecord p;
  resetDesignPointForCrossingLoad(p);
  return p;
}

// A design point of a crossing's calculation: a 36 in. pipe 8 ft deep.
DesignPointRecord calculatedPoint() {
  DesignPointRecord p = resetPoint();
  p.Depth = 8;
  p.Diameter = 36;
  // The ratios are set by hand and do not follow from Depth and Diameter above: 0.0294118 is 0.375
  // / 12.75, 4.8814 is 72 / 14.75 and 1.15686 is 14.75 / 12.75. Changing the diameter here leaves
  // them as they are.
  p.WallRatio = 0.0294118;
  p.SoilModulus = 0.5;
  p.ResilientModulus = 10;
  p.DepthRatio = 4.8814;
  p.WidthRatio = 1.15686;
  p.SoilClass = "B";
  p.Tracks = 2;
  return p;
}

// Point counts and end values together pin the step: 40 KHe points from 0.0075 to 0.0855 fit 39
// steps of 0.002. The 15 GHh points end at 41.9994 and not 42 because 14 steps of 2.8571 fall just
// short.
TEST(FactorChartsTest, CurvesSpanTheirRanges) {
  struct Case {
    FactorChart chart;
    std::size_t curves, points;
    float firstX, lastX;
    const char* firstLabel;
  } cases[] = {
      {FactorChart::KHe, 4, 40, 0.0075f, 0.0855f, "E' = 0.2 [ksi]"},
      {FactorChart::Be, 2, 32, 0.5f, 31.5f, "Soil Type - A"},
      {FactorChart::Ee, 1, 68, 1.0f, 1.3015f, ""},
      {FactorChart::KHh, 3, 15, 0.01f, 0.08f, "Er = 5 [ksi]"},
      {FactorChart::KLr, 3, 15, 0.01f, 0.08f, "Er = 5 [ksi]"},
      {FactorChart::GHh, 4, 15, 2.0f, 41.9994f, "H = 3 to 4 [ft]"},
      {FactorChart::GLh, 4, 81, 2.0f, 42.0f, "H = 3 to 4 [ft]"},
      {FactorChart::GHr, 3, 15, 2.0f, 41.9994f, "H = 6 [ft]"},
      {FactorChart::GLr, 3, 81, 2.0f, 42.0f, "H = 6 [ft]"},
      {FactorChart::NH, 3, 43, 0.0f, 42.0f, "H = 6 [ft]"},
      {FactorChart::NL, 3, 41, 2.0f, 42.0f, "H = 6 [ft]"},
  };
  const DesignPointRecord p = resetPoint();
  for (const Case& c : cases) {
    const ChartData d = factorChart(c.chart, p);
    ASSERT_EQ(d.curves.size(), c.curves) << c.firstLabel;
    const ChartCurve& first = d.curves.front();
    EXPECT_EQ(first.label, c.firstLabel);
    ASSERT_EQ(first.x.size(), c.points) << c.firstLabel;
    EXPECT_NEAR(first.x.front(), c.firstX, 1e-5) << c.firstLabel;
    EXPECT_NEAR(first.x.back(), c.lastX, 1e-4) << c.firstLabel;
  }
  // The later NH curves start at D = 2.
  EXPECT_EQ(factorChart(FactorChart::NH, p).curves[1].x.front(), 2.0f);
  // Starting at 2 instead of 0, 43 points in steps of 1 end at 44.
  EXPECT_EQ(factorChart(FactorChart::NH, p).curves[2].x.back(), 44.0f);
}

TEST(FactorChartsTest, TheShallowGeometryCurveIsTheFourFootCurve) {
  const ChartData d = factorChart(FactorChart::GHh, resetPoint());
  // Curves hold floats, so the expected factor is narrowed the same way before the exact
  // comparison; left as a double it would differ in the last digits.
  for (std::size_t k = 0; k < d.curves[0].x.size(); ++k)
    EXPECT_EQ(d.curves[0].y[k], static_cast<float>(GHh_Factor(4, d.curves[0].x[k]))) << k;
}

TEST(FactorChartsTest, ImpactChartsRunDownwardFromTheSurface) {
  for (FactorChart chart : {FactorChart::Fih, FactorChart::Fir}) {
    const ChartData d = factorChart(chart, resetPoint());
    ASSERT_EQ(d.curves.size(), 2u);
    const ChartCurve& highways = d.curves[0];
    const ChartCurve& railroads = d.curves[1];
    ASSERT_EQ(highways.x.size(), 32u);
    EXPECT_EQ(highways.x[0], 1.5f);
    EXPECT_EQ(highways.y[0], 0.001f);
    EXPECT_EQ(railroads.x[0], 1.75f);
    EXPECT_EQ(highways.y[11], -10.0f);
    EXPECT_EQ(highways.x[11], 1.35f);
    EXPECT_EQ(railroads.x[31], 1.0f);
    EXPECT_EQ(railroads.y[31], -30.0f);
  }
}

// With nothing calculated, KHh and KHe still evaluate their factor at the default moduli of 5 and
// 0.2 ksi, and NH takes its value from NH_Chart, while the other charts listed put the horizontal
// line at 0.
TEST(FactorChartsTest, LinesAtTheResetDesignPoint) {
  struct Case {
    FactorChart chart;
    double y, x;
    Rgb horizontal;
  } cases[] = {
      {FactorChart::KHr, 0.0, 1e-8, kMagenta},
      {FactorChart::KLh, 0.0, 1e-8, kMagenta},
      {FactorChart::KHh, KHh_Factor(5, 1e-8), 1e-8, kMagenta},
      {FactorChart::KHe, KHe_Factor(0.2, 1e-8), 1e-8, kMagenta},
      {FactorChart::GHh, 0.0, 0.0, kMagenta},
      {FactorChart::GHr, 0.0, 0.0, kMagenta},
      {FactorChart::NL, 0.0, 0.0, kMagenta},
      {FactorChart::Fih, 0.0, 0.0, kBlack},
      {FactorChart::Fir, 0.0, 0.0, kBlack},
      {FactorChart::NH, NH_Chart(0, 0), 0.0, kBlack},
      {FactorChart::Ee, 0.0, 0.0, kMagenta},
  };
  const DesignPointRecord p = resetPoint();
  for (const Case& c : cases) {
    const DesignLines l = factorChart(c.chart, p).lines;
    EXPECT_DOUBLE_EQ(l.y, c.y) << static_cast<int>(c.chart);
    EXPECT_DOUBLE_EQ(l.x, c.x) << static_cast<int>(c.chart);
    EXPECT_EQ(l.horizontalColour, c.horizontal) << static_cast<int>(c.chart);
    EXPECT_EQ(l.verticalColour, kMagenta) << static_cast<int>(c.chart);
  }
}

// Soil class B reaches Be as 0.192. For NH, 0.2 / 42 * 36 is 0.1714 and 0.0375 * 8 + 0.825 is
// 1.125, together 1.2964, which the print test below shows as 1.296.
TEST(FactorChartsTest, LinesAtACalculatedDesignPoint) {
  DesignPointRecord p = calculatedPoint();
  struct Case {
    FactorChart chart;
    double y, x;
  } cases[] = {
      {FactorChart::KHe, KHe_Factor(0.5, 0.0294118), 0.0294118},
      {FactorChart::Be, Be_Factor(0.192, 4.8814), 4.8814},
      {FactorChart::Ee, Ee_Factor(1.15686), 1.15686},
      {FactorChart::Fih, -8, 1.41},
      {FactorChart::Fir, -8, 1.66},
      {FactorChart::KHr, KHr_Factor(10, 0.0294118), 0.0294118},
      {FactorChart::GLh, GLh_Factor(8, 36), 36},
      {FactorChart::NH, (0.2 / 42) * 36 + (0.0375 * 8 + 0.825), 36},
      {FactorChart::NL, NL_Factor(8, 36), 36},
  };
  for (const Case& c : cases) {
    const DesignLines l = factorChart(c.chart, p).lines;
    EXPECT_NEAR(l.y, c.y, 1e-12) << static_cast<int>(c.chart);
    EXPECT_NEAR(l.x, c.x, 1e-12) << static_cast<int>(c.chart);
  }
  // One track: the double-track factors mark no increase.
  p.Tracks = 1;
  EXPECT_EQ(factorChart(FactorChart::NH, p).lines.y, 1.0);
  EXPECT_EQ(factorChart(FactorChart::NL, p).lines.y, 1.0001);
  // A zero diameter wins over the single-track value: the line drops to 0 although Tracks is still
  // 1.
  p.Diameter = 0;
  EXPECT_EQ(factorChart(FactorChart::NL, p).lines.y, 0.0);
}

// A print names the design point the lines cross at, with the family
// parameter that picks its curve; a record without a crossing's
// calculation names none.
TEST(FactorChartsTest, TheDesignPointAsAPrintNamesIt) {
  DesignPointRecord p = resetPoint();
  for (FactorChart chart : {FactorChart::KHe, FactorChart::Fih, FactorChart::GHh, FactorChart::NL}) {
    const ChartData d = factorChart(chart, p);
    EXPECT_FALSE(d.calculated) << static_cast<int>(chart);
    EXPECT_EQ(d.designPoint, "Design point: none calculated") << static_cast<int>(chart);
  }
  p = calculatedPoint();
  struct Case {
    FactorChart chart;
    std::string text;
  } cases[] = {
      {FactorChart::KHe, "E' = 0.5 ksi, tw/D = 0.0294, KHe = " + formatMask(KHe_Factor(0.5, 0.0294118), "#,##0.000")},
      {FactorChart::Be, "Soil Type - B, H/Bd = 4.88, Be = " + formatMask(Be_Factor(0.192, 4.8814), "#,##0.000")},
      {FactorChart::Ee, "Bd/D = 1.157, Ee = " + formatMask(Ee_Factor(1.15686), "#,##0.000")},
      {FactorChart::Fir, "H = 8.0 ft, Fi = 1.660"},
      {FactorChart::KLr, "Er = 10.0 ksi, tw/D = 0.0294, KLr = " + formatMask(KLr_Factor(10, 0.0294118), "#,##0.000")},
      {FactorChart::GLh, "H = 8.0 ft, D = 36.00 in., GLh = " + formatMask(GLh_Factor(8, 36), "#,##0.000")},
      {FactorChart::NH, "H = 8.0 ft, D = 36.00 in., 2 tracks, NH = 1.296"},
  };
  for (const Case& c : cases) {
    const ChartData d = factorChart(c.chart, p);
    EXPECT_TRUE(d.calculated) << c.text;
    EXPECT_EQ(d.designPoint, "Design point: " + c.text);
  }
  // The 1.0001 of a single track prints as 1.000 at three decimals, and the word track loses its
  // plural.
  p.Tracks = 1;
  EXPECT_EQ(factorChart(FactorChart::NL, p).designPoint, "Design point: H = 8.0 ft, D = 36.00 in., 1 track, NL = 1.000");
}

}  // namespace
