/*
 * Checks the flume design arithmetic from channel geometry to lining depth, largely by comparing
 * results as the text a display mask makes of them, so rounding and dropped zeros are tested along
 * with the value. The worked numbers run on from test to test: the 28 ft² section gives the
 * full-bank flow of 191.29, the runoff example gives 31.8 ft³/s, and these two are weighed against
 * each other before 31.8 becomes the flow to be lined. Input without a finite, real result must
 * raise DomainError instead of passing on an infinity or NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "calc/flume_design/flume_design_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::flume_design;

namespace {

std::string shown(double v, const char* mask) { return formatMask(v, mask); }

}  // namespace

TEST(TrapezoidSection, AreaAndWettedPerimeterAsShown) {
  // Side slopes are rise over run, so a bank reaches out y / z. In the second case the right side
  // runs 3 / 0.5 = 6 ft, which adds 3 x 6 / 2 = 9 ft² and a wetted length of sqrt(9 + 36) = 6.708
  // ft.
  struct Case {
    double b, zLeft, zRight, y;
    double area, perimeter;
    const char* areaText;
    const char* perimeterText;
  } cases[] = {
      {10, 0.5, 0.5, 2, 28, 18.94427191, "28.", "18.9"},
      // Unequal sides: 4.5 + 9 + 12, and 4 + 4.243 + 6.708.
      {4, 1, 0.5, 3, 25.5, 14.95084, "25.5", "15."},
      // A small section shows without its leading zero, or as a lone point.
      {1, 1, 1, 0.4, 0.56, 2.13137, ".6", "2.1"},
      {0.1, 1, 1, 0.1, 0.02, 0.38284, ".", ".4"},
      // Near-vertical walls: the formula has no rectangular case.
      {3, 1000, 1000, 2, 6.004, 7.000002, "6.", "7."},
  };
  for (const Case& c : cases) {
    const ChannelSection s = trapezoidSection(c.b, c.zLeft, c.zRight, c.y);
    EXPECT_NEAR(s.area_ft2, c.area, 1e-4) << c.b << " " << c.y;
    EXPECT_NEAR(s.perimeter_ft, c.perimeter, 1e-4) << c.b << " " << c.y;
    EXPECT_EQ(shown(s.area_ft2, "###,###.#"), c.areaText);
    EXPECT_EQ(shown(s.perimeter_ft, "###,###.#"), c.perimeterText);
  }
}

// Depth is divided by each side slope separately, so a single zero leaves the section without a
// finite width even when the other side is valid.
TEST(TrapezoidSection, AZeroSideSlopeHasNoSection) {
  EXPECT_THROW(trapezoidSection(10, 0, 0.5, 2), DomainError);
  EXPECT_THROW(trapezoidSection(10, 0.5, 0, 2), DomainError);
}

TEST(Roughness, MeanderClassesAndTheirBounds) {
  struct Case {
    double ns, straight, meandering;
    Meander degree;
    const char* ratioText;
    const char* nText;
  } cases[] = {
      {0.02, 1000, 1100, Meander::Minor, "1.100", "0.020"},
      {0.04, 1000, 1250, Meander::Appreciable, "1.250", "0.046"},
      {0.04, 1000, 1200, Meander::Appreciable, "1.200", "0.046"},
      {0.04, 1000, 1500, Meander::Appreciable, "1.500", "0.046"},
      {0.04, 1000, 1600, Meander::Severe, "1.600", "0.052"},
      // A ratio below 1 counts as minor.
      {0.03, 1000, 800, Meander::Minor, "0.800", "0.030"},
  };
  for (const Case& c : cases) {
    const Roughness r = meanderedRoughness(c.ns, c.straight, c.meandering);
    EXPECT_EQ(r.degree, c.degree) << c.meandering;
    EXPECT_EQ(shown(r.ratio, "0.000"), c.ratioText);
    EXPECT_EQ(shown(r.n, "0.000"), c.nText) << c.meandering;
  }
  EXPECT_THROW(meanderedRoughness(0.02, 0, 1100), DomainError);
}

TEST(Roughness, SubtotalIsTheSumOfBaseAndModifiers) {
  EXPECT_EQ(shown(straightChannelSubtotal(0.02, 0, 0, 0, 0), "0.000"), "0.020");
  EXPECT_EQ(shown(straightChannelSubtotal(0.024, 0.005, 0.012, 0.010, 0.025), "0.000"), "0.076");
}

TEST(RationalMethod, WorkedWatershed) {
  // Two sub-areas: C 0.35 on 10 acres, C 0.9 on 2 acres.
  EXPECT_EQ(formatGeneral(runoffProduct(0.35f, 10.0f), 7), "3.5");
  // 0.9f is not exactly 0.9, so the product is compared as text of limited precision instead of
  // for equality with a double.
  EXPECT_EQ(formatGeneral(runoffProduct(0.9f, 2.0f), 7), "1.8");
  EXPECT_EQ(formatGeneral(runoffProduct(0.35f, 2.5f), 7), "0.875");
  // The 5.3 is the sum of the products 3.5 and 1.8 over 12 acres. The weighted C is 5.3 / 12 =
  // 0.442, and the flows are 5.3 x 4 = 21.2 and 5.3 x 6 = 31.8. Total area is a divisor, hence the
  // throw at zero.
  const PeakRunoff q = rationalRunoff(12, 5.3, 4, 6);
  EXPECT_EQ(shown(q.c, "##0.###"), "0.442");
  EXPECT_EQ(shown(q.q2_ft3_s, "#,##0.#"), "21.2");
  EXPECT_EQ(shown(q.q10_ft3_s, "#,##0.#"), "31.8");
  EXPECT_THROW(rationalRunoff(0, 5.3, 4, 6), DomainError);
}

TEST(LiningDesign, FullBankFlowAndTheDesignBasis) {
  // Manning with 1.489 and the exponent 0.667 of the flume method.
  EXPECT_EQ(shown(fullBankFlow(28, 18.94427191, 0.005, 0.02), "#,##0.##"), "191.29");
  // Each refusal has its own cause: n is a divisor, a negative slope has no real square root, and
  // a negative area makes the hydraulic radius negative, which has no real power of 0.667.
  EXPECT_THROW(fullBankFlow(28, 18.9, 0.005, 0), DomainError);
  EXPECT_THROW(fullBankFlow(28, 18.9, -0.005, 0.02), DomainError);
  EXPECT_THROW(fullBankFlow(-28, 18.9, 0.005, 0.02), DomainError);
  struct Case {
    double fullBank, storm;
    DesignBasis basis;
  } cases[] = {{191.29, 31.8, DesignBasis::StormFlow},
               {31.8, 191.29, DesignBasis::FullBankFlow},
               {31.8, 31.8, DesignBasis::FullBankFlow}};
  // The smaller flow governs the design, and a tie goes to full-bank flow, so storm flow needs to
  // be strictly less to be chosen.
  for (const Case& c : cases) EXPECT_EQ(designBasis(c.fullBank, c.storm), c.basis) << c.fullBank;
}

// The search accepts the first depth whose velocity is at least the assumed one less 0.02 ft/s. In
// the first case 0.81 ft gives about 4.977, just short of 4.98, so it goes on to 0.82 ft and 5.01.
// The pipe area is the flow over the velocity reached, not the assumed one: 31.8 / 5.01 = 6.35.
TEST(LiningDesign, DepthSearchStepsUpFromTheTrialDepth) {
  struct Case {
    double va, b, z, y0, n, s;
    const char* depth;
    const char* area;
    const char* perimeter;
    const char* radius;
    const char* velocity;
    const char* pipeArea;
  } cases[] = {
      {5, 4, 0.5, 0.5, 0.015, 0.005, "0.82", "4.62", "7.67", "0.6", "5.01", "6.35"},
      // Steps of exactly 0.01 ft from the trial depth: 0.333 + 48 x 0.01.
      {5, 4, 0.5, 0.333, 0.015, 0.005, "0.81", "4.57", "7.64", "0.6", "4.99", "6.38"},
      // A trial depth that already passes is returned unchanged.
      {5, 4, 0.5, 2, 0.015, 0.005, "2.", "16.", "12.94", "1.24", "8.09", "3.93"},
      // An assumed velocity of 0.02 ft/s or less ends the search at once.
      {0.02, 4, 0.5, 0.1, 0.015, 0.005, "0.1", "0.42", "4.45", "0.09", "1.45", "21.86"},
  };
  for (const Case& c : cases) {
    const LiningDesign d = designLining({.q_ft3_s = 31.8,
                                         .assumedVelocity_ft_s = c.va,
                                         .b_ft = c.b,
                                         .zLeft = c.z,
                                         .zRight = c.z,
                                         .y0_ft = c.y0,
                                         .nLining = c.n,
                                         .slope_ft_ft = c.s});
    EXPECT_EQ(shown(d.depth_ft, "#,##0.##"), c.depth) << c.y0;
    EXPECT_EQ(shown(d.area_ft2, "#,##0.##"), c.area) << c.y0;
    EXPECT_EQ(shown(d.perimeter_ft, "#,##0.##"), c.perimeter) << c.y0;
    EXPECT_EQ(shown(d.radius_ft, "#,##0.##"), c.radius) << c.y0;
    EXPECT_EQ(shown(d.velocity_ft_s, "#,##0.##"), c.velocity) << c.y0;
    EXPECT_EQ(shown(d.pipeArea_ft2, "#,##0.##"), c.pipeArea) << c.y0;
    EXPECT_GE(d.velocity_ft_s, c.va - 0.02);
    // The depth must lie a whole number of 0.01 ft steps above the trial depth. Adding 1e-9 keeps
    // a sum that falls a hair short of a multiple from leaving a remainder close to 0.01 instead
    // of 0.
    EXPECT_NEAR(std::fmod(d.depth_ft - c.y0 + 1e-9, 0.01), 0, 1e-6);
  }
}

TEST(LiningDesign, NoDesignWithoutAFiniteVelocityOrWithinTheBound) {
  // 31.8 ft³/s at an assumed 5 ft/s in a 4 ft lined section of 1:2 sides.
  const LinedSection base{.q_ft3_s = 31.8,
                          .assumedVelocity_ft_s = 5,
                          .b_ft = 4,
                          .zLeft = 0.5,
                          .zRight = 0.5,
                          .y0_ft = 0.5,
                          .nLining = 0.015,
                          .slope_ft_ft = 0.005};
  struct Case {
    const char* what;
    std::function<void(LinedSection&)> change;
  } cases[] = {
      // A level channel never reaches the velocity: the bound ends the search.
      {"level channel", [](LinedSection& s) { s.assumedVelocity_ft_s = 3, s.slope_ft_ft = 0; }},
      // With a level channel and a tiny assumed velocity the design velocity is 0.
      {"level channel, tiny velocity", [](LinedSection& s) { s.assumedVelocity_ft_s = 0.01, s.slope_ft_ft = 0; }},
      {"no roughness", [](LinedSection& s) { s.nLining = 0; }},
      {"upright left side", [](LinedSection& s) { s.zLeft = 0; }},
      {"rising channel", [](LinedSection& s) { s.slope_ft_ft = -0.005; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one change from carrying over into the next, so every throw
    // comes from its own fault alone.
    LinedSection section = base;
    c.change(section);
    EXPECT_THROW(designLining(section), DomainError) << c.what;
  }
  // A velocity of zero has no continuity area. This is what stops the tiny-velocity case above:
  // 0.01 - 0.02 is negative, so a velocity of 0 passes the search and fails only here.
  EXPECT_THROW(continuityArea(31.8, 0), DomainError);
}

// With water at 62.4 lb/ft³, the first case is 62.4 x 1.5 x 0.005 = 0.468, shown as .47 because
// the mask drops the leading zero.
TEST(TractiveForce, UnitWeightOfWaterTimesDepthAndSlope) {
  EXPECT_EQ(shown(tractiveShearStress(1.5, 0.005), "#,###.##"), ".47");
  EXPECT_EQ(shown(tractiveShearStress(2, 0.05), "#,###.##"), "6.24");
}
