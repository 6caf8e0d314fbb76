#include <gtest/gtest.h>

#include <string>

#include "calc/corrosion/b31g_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::corrosion;

namespace {

std::string shown(double v) { return formatMask(v, "#######.##"); }

}  // namespace

// 12 3/4 x 0.375 X52 pipe, class 1 location: Pd = 2,202.35 psi.  The results
// in the window's mask "#######.##".
TEST(B31gSafePressure, AssessedCasesThroughTheWindowMask) {
  struct Case {
    double d, l, od, t, smys, f, tf, e, mop;
    const char *safe, *design, *a;
  } cases[] = {
      // A <= 4: the parabolic area; P from Pd, which is above the MOP.
      {0.1, 5, 12.75, 0.375, 52000, 0.72, 1, 1, 1000, "2160.86", "2202.35", "2.04"},
      // A > 4: the rectangular area, 1.1 P (1 - d/t).
      {0.1, 20, 12.75, 0.375, 52000, 0.72, 1, 1, 1000, "1776.56", "2202.35", "8.17"},
      // MOP above Pd: Pd is shown, P' comes from the MOP and is not capped.
      {0.1, 5, 12.75, 0.375, 52000, 0.72, 1, 1, 3000, "2943.48", "2202.35", "2.04"},
      // A exactly 4 takes the A <= 4 formula (the other would give 481.25).
      {0.05, 8 / 0.893, 16, 0.25, 35000, 0.5, 1, 1, 100, "538.78", "546.88", "4."},
      // d = 0.25 with t = 1.25 (20 %) is assessed; a value below 1 has no
      // digit before the point.
      {0.25, 0.1, 12.75, 1.25, 1, 0.72, 1, 1, 0.5, ".55", ".14", ".02"},
      // A negative length gives a negative A and the A <= 4 formula.
      {0.1, -5, 12.75, 0.375, 52000, 0.72, 1, 1, 1000, "2160.86", "2202.35", "-2.04"},
  };
  for (const Case& c : cases) {
    const SafePressure r = b31gSafePressure({.d_in = c.d,
                                             .l_in = c.l,
                                             .od_in = c.od,
                                             .t_in = c.t,
                                             .smys_psi = c.smys,
                                             .f = c.f,
                                             .t_factor = c.tf,
                                             .e = c.e,
                                             .mop_psi = c.mop});
    ASSERT_EQ(r.check, SafePressureCheck::Assessed) << c.safe;
    EXPECT_EQ(shown(r.safe_psi), c.safe);
    EXPECT_EQ(shown(r.design_psi), c.design) << c.safe;
    EXPECT_EQ(shown(r.a), c.a) << c.safe;
  }
}

namespace {

// A 5 in. long corrosion of X52 pipe, F = 0.72, T = E = 1, MOP 1,000 psi.
CorrodedPipe corroded(double d, double t, double od = 12.75) {
  return {.d_in = d, .l_in = 5, .od_in = od, .t_in = t, .smys_psi = 52000, .f = 0.72, .t_factor = 1, .e = 1,
          .mop_psi = 1000};
}

}  // namespace

TEST(B31gSafePressure, DepthAndScopeChecksComeBeforeTheFormula) {
  struct Case {
    double d, t;
    SafePressureCheck check;
  } cases[] = {
      {0.5, 0.5, SafePressureCheck::DepthUnrealistic},   // equal to the wall
      {0.6, 0.5, SafePressureCheck::DepthUnrealistic},
      {0.03, 0.5, SafePressureCheck::DepthUnrealistic},
      {0.04, 0.3, SafePressureCheck::Assessed},          // 0.04 in. itself is accepted (13.3 %)
      {0.125, 1.25, SafePressureCheck::OutOfScope},      // 10 % refused
      {1.0, 1.25, SafePressureCheck::OutOfScope},        // 80 % refused
      {0.25, 1.25, SafePressureCheck::Assessed},
  };
  for (const Case& c : cases) EXPECT_EQ(b31gSafePressure(corroded(c.d, c.t)).check, c.check) << c.d << " " << c.t;
  // The scope check runs before the formula: D = 0 is never reached.
  EXPECT_EQ(b31gSafePressure(corroded(0.03, 0.5, 0)).check, SafePressureCheck::DepthUnrealistic);
}

TEST(B31gSafePressure, ADiameterThatIsZeroOrNegativeIsOutOfRange) {
  EXPECT_THROW(b31gSafePressure(corroded(0.1, 0.375, 0)), DomainError);
  EXPECT_THROW(b31gSafePressure(corroded(0.1, 0.375, -12.75)), DomainError);
  CorrodedPipe overflowing = corroded(0.1, 0.375);
  overflowing.smys_psi = 1e308;
  overflowing.f = 1e10;
  EXPECT_THROW(b31gSafePressure(overflowing), DomainError);
}

// The worked cases of the allowable length, in the window's mask "#######.00".
TEST(B31gAllowableLength, DepthClassesAndLengths) {
  struct Case {
    double d, od, t;
    DepthClass cls;
    const char* shownLength;
  } cases[] = {
      {0.05, 12.75, 0.375, DepthClass::BIsFour, "9.80"},         // p = 13.33
      {0.065625, 12.75, 0.375, DepthClass::BIsFour, "9.80"},     // p = 17.5 exactly
      {0.15, 12.75, 0.375, DepthClass::Intermediate, "2.33"},    // p = 40, B = 0.95
      {0.3, 12.75, 0.375, DepthClass::Intermediate, "1.10"},     // p = 80 exactly
      {0.1, 24, 0.5, DepthClass::Intermediate, "10.38"},         // p = 20, B = 2.6764
      {0.0402, 1, 0.4, DepthClass::BIsFour, "2.83"},             // p = 10.05: 4.48 sqrt(0.4)
      {0.07, 1, 0.1, DepthClass::Intermediate, ".19"},           // 0.1856
      {0.34, 12.75, 0.375, DepthClass::Repair, ".00"},           // p = 90.67
      {0.38, 12.75, 0.375, DepthClass::Through, ".00"},          // p = 101.3
  };
  for (const Case& c : cases) {
    const AllowableLength r = b31gAllowableLength(c.d, c.od, c.t);
    EXPECT_EQ(r.depthClass, c.cls) << c.d;
    EXPECT_EQ(formatMask(r.l_in, "#######.00"), c.shownLength) << c.d;
  }
  // Just above 17.5 % B is 3.994: L falls by only 0.014 in at the class edge.
  EXPECT_NEAR(b31gAllowableLength(0.0656251, 12.75, 0.375).l_in, b31gAllowableLength(0.065625, 12.75, 0.375).l_in,
              0.02);
}

TEST(B31gAllowableLength, ShallowAndNegativeDepthsHaveNoLength) {
  struct Case {
    double d, t;
    DepthClass cls;
    const char* p;  // as the message writes it
  } cases[] = {
      {0.03, 0.375, DepthClass::Shallow, "8"},
      {0.0375, 0.375, DepthClass::Shallow, "10"},
      {0.025, 0.375, DepthClass::Shallow, "6.66666666666667"},
      {0, 0.375, DepthClass::Shallow, "0"},
      {-0.1, 0.375, DepthClass::Negative, "-26.6666666666667"},
  };
  for (const Case& c : cases) {
    const AllowableLength r = b31gAllowableLength(c.d, 12.75, c.t);
    EXPECT_EQ(r.depthClass, c.cls) << c.d;
    EXPECT_EQ(formatGeneral(r.depth_pct, 15), c.p);
  }
}

TEST(B31gAllowableLength, AZeroWallOrANegativeProductIsOutOfRange) {
  EXPECT_THROW(b31gAllowableLength(0.05, 12.75, 0), DomainError);
  EXPECT_THROW(b31gAllowableLength(0, 12.75, 0), DomainError);
  EXPECT_THROW(b31gAllowableLength(0.05, -12.75, 0.375), DomainError);
  EXPECT_THROW(b31gAllowableLength(0.15, -12.75, 0.375), DomainError);
  // Classes without a length need no root.
  EXPECT_EQ(b31gAllowableLength(0.34, -12.75, 0.375).depthClass, DepthClass::Repair);
}
