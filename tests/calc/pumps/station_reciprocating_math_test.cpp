#include <gtest/gtest.h>

#include "calc/pumps/reciprocating_pump_math.hpp"
#include "calc/pumps/station_piping_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

using quarvel::DomainError;
using quarvel::formatMask;
using quarvel::kM3PerGal;
using quarvel::Quantity;
using quarvel::QuantityTable;
using quarvel::Units;
using namespace quarvel::pumps;

namespace {

std::string shown(double v, const char* mask = "#,##0.0") { return formatMask(v, mask); }

// A value typed under a unit system in the formulas' unit, and a result as
// that unit system shows it, by the windows' quantity tables.
double typedIn(Units units, Quantity q, double typed, const QuantityTable& table = {}) {
  return table.workingValue(units, q, typed);
}
double shownIn(Units units, Quantity q, double working, const QuantityTable& table = {}) {
  return table.shownValue(units, q, working);
}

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
  // Velocity: flow in bbl/day or m³/day, diameter in in or mm, the velocity
  // shown in ft/sec or m/sec; the diameter window the other way round.
  auto velocity = [](Units u, double q, double d) {
    return shownIn(u, Quantity::Feet,
                   stationPipingVelocity(typedIn(u, Quantity::Barrels, q), typedIn(u, Quantity::Inches, d)));
  };
  auto diameter = [](Units u, double q, double v) {
    return shownIn(u, Quantity::Inches,
                   stationPipingDiameter(typedIn(u, Quantity::Barrels, q), typedIn(u, Quantity::Feet, v)));
  };
  for (const Case& c : cases) {
    const double r = c.velocity ? velocity(c.units, c.q, c.given) : diameter(c.units, c.q, c.given);
    EXPECT_EQ(shown(r), c.result) << c.q << " " << c.given;
  }
  EXPECT_NEAR(velocity(Units::Metric, 158.9873, 50.8), 0.9144, 1e-12);
}

TEST(StationPiping, ZeroDivisorOrRootOfANegativeIsADomainError) {
  EXPECT_THROW(stationPipingVelocity(10000, 0), DomainError);
  EXPECT_THROW(stationPipingDiameter(10000, 0), DomainError);
  EXPECT_THROW(stationPipingDiameter(-10000, 3), DomainError);
  EXPECT_THROW(stationPipingDiameter(0, 0), DomainError);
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
  // The diameter in in or mm, the pressure in psi or MPa, the load in lbf or kN.
  for (const Case& c : cases) {
    const double load = pistonRodLoad(typedIn(c.units, Quantity::Inches, c.d), typedIn(c.units, Quantity::Psi, c.p));
    EXPECT_EQ(shown(shownIn(c.units, Quantity::Pounds, load)), c.load) << c.d << " " << c.p;
  }
  // 0.7854, not pi/4.
  EXPECT_DOUBLE_EQ(pistonRodLoad(1, 1), 0.7854);
  EXPECT_THROW(pistonRodLoad(1e200, 1e200), DomainError);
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
  // Lengths in in or mm; the capacities shown in gpm or m³/min, the
  // window's own figure for US gallons.
  const QuantityTable table(Quantity::Gallons, kM3PerGal);
  for (const Case& c : cases) {
    const Displacement r = rpDisplacement({.double_acting = c.double_acting,
                                           .piston_diameter = typedIn(c.units, Quantity::Inches, c.d),
                                           .stroke = typedIn(c.units, Quantity::Inches, c.l),
                                           .n_rpm = 300,
                                           .pistons = 3,
                                           .volumetric_efficiency = 0.95,
                                           .rod_diameter = typedIn(c.units, Quantity::Inches, c.rod)});
    EXPECT_EQ(shown(shownIn(c.units, Quantity::Gallons, r.displacement, table), c.mask), c.displacement)
        << c.d << " " << c.rod;
    EXPECT_EQ(shown(shownIn(c.units, Quantity::Gallons, r.actual_capacity, table), c.mask), c.actual)
        << c.d << " " << c.rod;
  }
  EXPECT_THROW(rpDisplacement({.double_acting = false,
                                               .piston_diameter = 1e200,
                                               .stroke = 1e200,
                                               .n_rpm = 300,
                                               .pistons = 3,
                                               .volumetric_efficiency = 0.95,
                                               .rod_diameter = 0}),
               DomainError);
}

TEST(AccelerationHead, WorkedExamplesAsShown) {
  // The line length in ft or m, the velocity in ft/sec or m/sec, the head
  // shown in ft or m.
  auto head = [](Units u, double c, double k, double l, double v) {
    return shownIn(u, Quantity::Feet,
                   accelerationHead({c, k, typedIn(u, Quantity::Feet, l), typedIn(u, Quantity::Feet, v), 300}));
  };
  EXPECT_NEAR(head(Units::English, 0.2, 2.0, 100, 3), 279.503, 5e-4);
  EXPECT_EQ(shown(head(Units::English, 0.2, 2.0, 100, 3)), "279.5");
  EXPECT_NEAR(head(Units::Metric, 0.2, 2.0, 30.48, 0.9144), 85.19, 5e-3);
  EXPECT_EQ(shown(head(Units::Metric, 0.2, 2.0, 30.48, 0.9144)), "85.2");
  EXPECT_EQ(shown(head(Units::English, 0.028, 1.4, 100, 3)), "55.9");
  EXPECT_THROW(head(Units::English, 0.2, 0, 100, 3), DomainError);
  EXPECT_THROW(head(Units::Metric, 0.2, 0, 0, 3), DomainError);
}
