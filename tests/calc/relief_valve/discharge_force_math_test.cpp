#include "calc/relief_valve/discharge_force_math.hpp"

#include <gtest/gtest.h>

#include "common/numtext_math.hpp"
#include "common/units_math.hpp"

using quarvel::formatMask;
using quarvel::Quantity;
using quarvel::QuantityTable;
using quarvel::Units;
using namespace quarvel::relief_valve;

TEST(ThrustAtBlowOff, ThrustAsShown) {
  EXPECT_NEAR(ThrustAtBlowOff(100, 100, 2, 0.6), 7.563, 1e-12);
  EXPECT_EQ(formatMask(ThrustAtBlowOff(100, 100, 2, 0.6), "########.00"), "7.56");
  EXPECT_EQ(formatMask(ThrustAtBlowOff(10, 100, 2, 0.6), "########.00"), ".08");
  // Squares of Q and d, first powers of P and SG.
  EXPECT_DOUBLE_EQ(ThrustAtBlowOff(-100, 100, -2, 0.6), 7.563);
  EXPECT_DOUBLE_EQ(ThrustAtBlowOff(100, -100, 2, 0.6), -7.563);
}

TEST(ThrustAtBlowOff, NoOpeningOrNoPressureIsADomainError) {
  EXPECT_THROW(ThrustAtBlowOff(100, 100, 0, 0.6), quarvel::DomainError);
  EXPECT_THROW(ThrustAtBlowOff(100, 0, 2, 0.6), quarvel::DomainError);
  EXPECT_THROW(ThrustAtBlowOff(0, 0, 0, 0.6), quarvel::DomainError);
}

TEST(ReactiveForce, WorkedExamplesAsShown) {
  const auto english = calcReactiveForce(0.85, 4.026, 1000);
  EXPECT_EQ(formatMask(english.area, "#,##0.00"), "12.73");
  EXPECT_EQ(formatMask(english.force, "#,##0"), "92");
  // Typed in mm and L/min, shown in mm2 and kN.
  const QuantityTable table;
  const auto metric = calcReactiveForce(0.85, table.workingValue(Units::Metric, Quantity::Inches, 102.3),
                                        table.workingValue(Units::Metric, Quantity::Gallons, 946.35));
  EXPECT_EQ(formatMask(table.shownValue(Units::Metric, Quantity::SquareInches, metric.area), "#,##0.0"), "8,219.4");
  EXPECT_EQ(formatMask(table.shownValue(Units::Metric, Quantity::Pounds, metric.force), "#,##0.00"), "0.03");
  EXPECT_DOUBLE_EQ(calcReactiveForce(0.85, 4.026, -1000).force, english.force);
  EXPECT_THROW(calcReactiveForce(0.85, 0, 1000), quarvel::DomainError);
}

// pi is taken as 3.141592653: the tenth significant digit of V shows it
// (1.2732395447 with the full constant).
TEST(ReactiveForce, VelocityAndReynoldsNumber) {
  EXPECT_NEAR(V(12, 1), 1.273239545, 1e-10);
  EXPECT_EQ(formatMask(Re(12, 1, 0.00001), "#,##0.00"), "127,323.95");
  EXPECT_LT(Re(-12, 1, 0.00001), 0);
  EXPECT_THROW(V(0, 1), quarvel::DomainError);
  EXPECT_THROW(Re(12, 1, 0), quarvel::DomainError);
}
