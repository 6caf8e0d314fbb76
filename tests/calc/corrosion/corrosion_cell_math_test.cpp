#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/corrosion/corrosion_cell_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::corrosion;

// The worked cases of the five windows, through each window's result mask.
TEST(CorrosionCell, WorkedCasesThroughTheWindowMasks) {
  struct Case {
    double value;
    const char* mask;
    const char* shown;
  } cases[] = {
      // Conductor: rho = 0.5, L = 100, A = 2 (the window's order is L, A, rho).
      {resistance_ohm(0.5, 100, 2), "#######.00", "25.00"},
      {resistance_ohm(2, 1, 4), "#######.00", ".50"},
      {resistance_ohm(5, 0, 1), "#######.00", ".00"},
      {resistance_ohm(2, -1, 4), "#######.00", "-.50"},
      {resistance_ohm(123.4567, 1000, 0.01), "#######.00", "12345670.00"},
      // Resistance and resistivity of an electrolyte path.
      {resistance_ohm(1000, 100, 50), "#,###,##0.00", "2,000.00"},
      {resistance_ohm(2, 1, 4), "#,###,##0.00", "0.50"},
      {resistance_ohm(1000, 12345.6, 10), "#,###,##0.00", "1,234,560.00"},
      // Electrolyte resistance from an electrode.
      {electrolyteResistance_ohm(1000, 100, 0.01), "#,###,##0.00", "366.72"},
      {electrolyteResistance_ohm(100, 1000, 0.5), "#,###,##0.00", "47.71"},
      {electrolyteResistance_ohm(1000, 1000, 1), "#,###,##0.00", "0.00"},
      {electrolyteResistance_ohm(5000, 500, 1), "#,###,##0.00", "-1,833.60"},
      {electrolyteResistance_ohm(-1000, 100, -0.01), "#,###,##0.00", "-366.72"},
      // Ohm's law: exchanging the geometry factors changes the sign.
      {*corrosionCurrent_a(-0.25, -0.75, 10, 20, 1000), "#,###,##0.00", "50.00"},
      {*corrosionCurrent_a(-0.25, -0.75, 20, 10, 1000), "#,###,##0.00", "-50.00"},
      {*corrosionCurrent_a(1000, 0, 0, 1, 1234.5), "#,###,##0.00", "1,234,500.00"},
      {*corrosionCurrent_a(-0.5, -0.5, 10, 20, 1000), "#,###,##0.00", "0.00"},
      {*corrosionCurrent_a(-0.9, -1.5, 10, 20, 1000), "#,###,##0.00", "60.00"},
      // Rate of current: anode minus cathode, the other order from Ohm's law.
      {cellCurrent_a(-0.25, -0.75, 2), "#,###,##0.00", "-0.25"},
      {cellCurrent_a(-0.75, -0.25, 2), "#,###,##0.00", "0.25"},
      {cellCurrent_a(0, 5000, 2), "#,###,##0.00", "2,500.00"},
      {cellCurrent_a(-0.87, -1.53, 2.35), "#,###,##0.00", "-0.28"},
      {cellCurrent_a(-0.25, -0.75, -2), "#,###,##0.00", "0.25"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatMask(c.value, c.mask), c.shown);
}

TEST(CorrosionCell, EqualGeometryFactorsHaveNoCurrent) {
  EXPECT_FALSE(corrosionCurrent_a(-0.25, -0.75, 5, 5.0, 1000).has_value());
  EXPECT_FALSE(corrosionCurrent_a(-0.25, -0.75, 0, -0.0, 1000).has_value());
}

// Zero divisors, logarithms of numbers that are not positive and overflow
// are all out of range: the windows never show a stale or infinite result.
TEST(CorrosionCell, ZeroDivisorsLogarithmsAndOverflowAreOutOfRange) {
  const double big = std::numeric_limits<double>::max();
  EXPECT_THROW(resistance_ohm(0.5, 100, 0), DomainError);
  EXPECT_THROW(resistance_ohm(0, 0, 0), DomainError);
  EXPECT_THROW(resistance_ohm(big, 10, 0.1), DomainError);
  EXPECT_THROW(electrolyteResistance_ohm(1000, 0, 0.01), DomainError);     // log of 0
  EXPECT_THROW(electrolyteResistance_ohm(1000, -100, 0.01), DomainError);  // log of a negative
  EXPECT_THROW(electrolyteResistance_ohm(1000, 100, 0), DomainError);      // r / 0
  EXPECT_THROW(electrolyteResistance_ohm(0, 100, 1), DomainError);
  EXPECT_THROW(electrolyteResistance_ohm(0, 0, 1), DomainError);           // 0 / 0
  EXPECT_THROW(corrosionCurrent_a(big, -big, 1, 2, 10), DomainError);
  EXPECT_THROW(cellCurrent_a(-0.25, -0.75, 0), DomainError);
  EXPECT_THROW(cellCurrent_a(-0.25, -0.25, 0), DomainError);
}
