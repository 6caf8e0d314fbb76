#include <gtest/gtest.h>

#include "calc/pumps/reciprocating_pump_math.hpp"
#include "calc/pumps/station_piping_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using quarvel::DomainError;
using quarvel::formatMask;
using quarvel::Units;
using namespace quarvel::pumps;

namespace {

std::string shown(double v, const char* mask = "#,##0.0") { return formatMask(v, mask); }

}  // namespace

TEST(StationPiping, WorkedExamplesAsShown) {
  struct Case {
    Units units;
    bool velocity;  // else the diameter
    double q, given;
    const char* result;
  };
  const Case cases[] = {
      {Units::English, true, 10000, 6.065, "3.3"},
      {Units::Metric, true, 158.9873, 50.8, "0.9"},
      {Units::English, true, 1000000, 1, "12,000.0"},
      {Units::English, true, -10000, 6.065, "-3.3"},
      {Units::English, false, 10000, 3, "6.3"},
      {Units::Metric, false, 158.9873, 0.9144, "50.8"},
      {Units::English, false, 0, 3, "0.0"},
  };
  for (const Case& c : cases) {
    const double r = c.velocity ? stationPipingVelocity(c.units, c.q, c.given) : stationPipingDiameter(c.units, c.q, c.given);
    EXPECT_EQ(shown(r), c.result) << c.q << " " << c.given;
  }
  EXPECT_NEAR(stationPipingVelocity(Units::Metric, 158.9873, 50.8), 0.9144, 1e-12);
}

TEST(StationPiping, ZeroDivisorOrRootOfANegativeIsADomainError) {
  for (Units u : {Units::English, Units::Metric}) {
    EXPECT_THROW(stationPipingVelocity(u, 10000, 0), DomainError);
    EXPECT_THROW(stationPipingDiameter(u, 10000, 0), DomainError);
    EXPECT_THROW(stationPipingDiameter(u, -10000, 3), DomainError);
    EXPECT_THROW(stationPipingDiameter(u, 0, 0), DomainError);
  }
}

TEST(PistonRodLoad, WorkedExamplesAsShown) {
  struct Case {
    Units units;
    double d, p;
    const char* load;
  };
  const Case cases[] = {
      {Units::English, 4, 1000, "12,566.4"}, {Units::Metric, 101.6, 6.894757, "55.9"},
      {Units::Metric, 100, 10, "78.5"},      {Units::Metric, 100, 0.24, "1.9"},
      {Units::Metric, 100, 0.2, "1.6"},      {Units::English, 4, 0, "0.0"},
      {Units::English, -4, 1000, "12,566.4"}, {Units::English, 4, -1000, "-12,566.4"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(pistonRodLoad(c.units, c.d, c.p)), c.load) << c.d << " " << c.p;
  // 0.7854, not pi/4.
  EXPECT_DOUBLE_EQ(pistonRodLoad(Units::English, 1, 1), 0.7854);
  EXPECT_THROW(pistonRodLoad(Units::English, 1e200, 1e200), DomainError);
}

TEST(RpDisplacement, WorkedExamplesAsShown) {
  struct Case {
    Units units;
    bool double_acting;
    double d, l, rod;
    const char* mask;
    const char *displacement, *actual;
  };
  const Case cases[] = {
      {Units::English, false, 2, 3, 0, "#,##0.0", "36.7", "34.9"},
      {Units::English, true, 2, 3, 1, "#,##0.0", "64.3", "61.0"},
      {Units::Metric, false, 50.8, 76.2, 0, "#,##0.000", "0.139", "0.132"},
      {Units::Metric, true, 50.8, 76.2, 25.4, "#,##0.000", "0.243", "0.231"},
      // A single-acting pump ignores the rod; a rod above D sqrt(2) gives a
      // negative displacement.
      {Units::English, false, 2, 3, 5, "#,##0.0", "36.7", "34.9"},
      {Units::English, true, 2, 3, 3, "#,##0.0", "-9.2", "-8.7"},
  };
  for (const Case& c : cases) {
    const Displacement r = rpDisplacement(c.units, {.double_acting = c.double_acting,
                                                    .piston_diameter = c.d,
                                                    .stroke = c.l,
                                                    .n_rpm = 300,
                                                    .pistons = 3,
                                                    .volumetric_efficiency = 0.95,
                                                    .rod_diameter = c.rod});
    EXPECT_EQ(shown(r.displacement, c.mask), c.displacement) << c.d << " " << c.rod;
    EXPECT_EQ(shown(r.actual_capacity, c.mask), c.actual) << c.d << " " << c.rod;
  }
  EXPECT_THROW(rpDisplacement(Units::English, {.double_acting = false,
                                               .piston_diameter = 1e200,
                                               .stroke = 1e200,
                                               .n_rpm = 300,
                                               .pistons = 3,
                                               .volumetric_efficiency = 0.95,
                                               .rod_diameter = 0}),
               DomainError);
}

TEST(AccelerationHead, WorkedExamplesAsShown) {
  EXPECT_NEAR(accelerationHead(Units::English, {0.2, 2.0, 100, 3, 300}), 279.503, 5e-4);
  EXPECT_EQ(shown(accelerationHead(Units::English, {0.2, 2.0, 100, 3, 300})), "279.5");
  EXPECT_NEAR(accelerationHead(Units::Metric, {0.2, 2.0, 30.48, 0.9144, 300}), 85.19, 5e-3);
  EXPECT_EQ(shown(accelerationHead(Units::Metric, {0.2, 2.0, 30.48, 0.9144, 300})), "85.2");
  EXPECT_EQ(shown(accelerationHead(Units::English, {0.028, 1.4, 100, 3, 300})), "55.9");
  EXPECT_THROW(accelerationHead(Units::English, {0.2, 0, 100, 3, 300}), DomainError);
  EXPECT_THROW(accelerationHead(Units::Metric, {0.2, 0, 0, 3, 300}), DomainError);
}
