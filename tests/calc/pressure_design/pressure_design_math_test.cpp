#include <gtest/gtest.h>

#include "calc/pressure_design/pressure_design_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::pressure_design;

TEST(PressureDesign, WorkedCasesThroughTheWindowMasks) {
  // English and Metric evaluate the same homogeneous formulas on the shown values.
  EXPECT_EQ(formatMask(designPressure({12.75, 0.375, 52000, 1.0, 0.72}), "###,###.00"), "2,202.35");
  EXPECT_EQ(formatMask(designPressure({323.9, 9.5, 358.5, 1.0, 0.72}), "###,###.00"), "15.14");
  EXPECT_EQ(formatMask(designPressure({100, 0.5, 100, 1.0, 0.85}), "###,###.00"), ".85");

  const WallThickness en = wallThickness({12.75, 1440, 52000, 1.0, 0.72, 0.0625});
  EXPECT_EQ(formatMask(en.t, "###,##0.000"), "0.308");
  EXPECT_EQ(formatMask(en.allowableStress, "###,###.00"), "37,440.00");
  const WallThickness si = wallThickness({323.9, 9.93, 358.5, 1.0, 0.72, 1.6});
  EXPECT_EQ(formatMask(si.t, "###,##0.000"), "7.830");
  EXPECT_EQ(formatMask(si.allowableStress, "###,###.00"), "258.12");

  const ThinWallStresses h = thinWallStresses(20, 0.5, 1000);
  EXPECT_EQ(formatMask(h.hoop, "###,###.0"), "20,000.0");
  EXPECT_EQ(formatMask(h.longitudinal, "###,###.0"), "10,000.0");
  const ThinWallStresses hm = thinWallStresses(508, 12.7, 10);
  EXPECT_EQ(formatMask(hm.hoop, "###,###.0"), "200.0");
  EXPECT_EQ(formatMask(hm.longitudinal, "###,###.0"), "100.0");

  EXPECT_EQ(formatMask(pressureAtPercentSmys(8.625, 0.25, 35000, 50), "###,###.##"), "1,014.49");
  EXPECT_EQ(formatMask(pressureAtPercentSmys(20, 0.5, 52000, 72), "###,###.##"), "1,872.");
  EXPECT_EQ(formatMask(pressureAtPercentSmys(508, 12.7, 358.5, 72), "###,###.##"), "12.91");
}

TEST(PressureDesign, ZeroDivisorsAreOutOfRange) {
  EXPECT_THROW(designPressure({0, 0.375, 52000, 1, 0.72}), DomainError);
  EXPECT_THROW(designPressure({-0.0, 0.375, 52000, 1, 0.72}), DomainError);
  EXPECT_THROW(wallThickness({12.75, 1440, 52000, 0, 0.72, 0}), DomainError);
  EXPECT_THROW(wallThickness({12.75, 1440, 0, 1, 0.72, 0}), DomainError);
  EXPECT_THROW(thinWallStresses(20, 0, 1000), DomainError);
  EXPECT_THROW(pressureAtPercentSmys(0, 0.5, 52000, 72), DomainError);
  // Overflow is as much out of range as a zero divisor.
  EXPECT_THROW(designPressure({1e-300, 1e300, 1e300, 1, 1}), DomainError);
}
