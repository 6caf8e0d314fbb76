/*
 * Pins the required duration of a pressure test and the pressure loss allowed during it, both
 * compared as masked text, along with inputs that raise DomainError. The time cases go straight to
 * the function. The loss cases pass through QuantityTable on the way in and out, so they check the
 * formula together with the Metric conversion.
 */
#include "calc/testing/pressure_test_math.hpp"

#include <gtest/gtest.h>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

using quarvel::DomainError;
using quarvel::formatMask;
using quarvel::Quantity;
using quarvel::QuantityTable;
using quarvel::Units;
namespace ht = quarvel::testing;

TEST(RequiredTestTime, Cases) {
  struct Case {
    double p, length;
    const char* unit;
    double d;
    const char* shown;
  };
  // The figures fit 3 * d^2 * miles / p: 3 * 144 * 10 / 1000 = 4.32 hours, and 52800 feet count as
  // the same 10 miles. A negative pressure keeps its sign in the result.
  const Case cases[] = {{1000, 10, "miles", 12, "4.32"},  {1000, 52800, "feet", 12, "4.32"},
                        {1000, 5280, "feet", 12, "0.43"}, {135, 10, "miles", 6, "8.00"},
                        {134, 10, "miles", 6, "8.06"},    {10, 100, "miles", 36, "38,880.00"},
                        {-1000, 10, "miles", 12, "-4.32"}};
  for (const Case& c : cases)
    EXPECT_EQ(formatMask(ht::requiredTestTime_hr(c.p, c.length, c.unit, c.d), "#,###,##0.00"), c.shown) << c.p;
  // Exactly 8 hours is within the limit.
  EXPECT_FALSE(ht::requiredTestTime_hr(135, 10, "miles", 6) > ht::kMaxTestTime_hr);
  EXPECT_TRUE(ht::requiredTestTime_hr(134, 10, "miles", 6) > ht::kMaxTestTime_hr);
  EXPECT_THROW(ht::requiredTestTime_hr(0, 10, "miles", 12), DomainError);
}

TEST(MaxPressureDrop, Cases) {
  struct Case {
    Units units;
    double p, t, d;
    const char* shown;
  };
  // The English figures fit p * t / (949 * d): 1000 * 24 / (949 * 12) = 2.107 psi. The first
  // Metric row is the same pipe, so its loss is 2.107 * 6.894757 = 14.53 kPa.
  const Case cases[] = {{Units::English, 1000, 24, 12, "2.11"},
                        {Units::Metric, 6.894757, 24, 304.8, "14.53"},
                        {Units::Metric, 10, 24, 600, "10.71"},
                        {Units::English, 1000000, 24, 12, "2,107.48"},
                        {Units::English, -1000, 24, 12, "-2.11"}};
  // The window's boxes: the pressure in MPa and the diameter in mm under
  // Metric, the loss shown in kPa.
  const QuantityTable table;
  for (const Case& c : cases) {
    const double dp = ht::maxPressureDrop(table.workingValue(c.units, Quantity::Psi, c.p), c.t,
                                          table.workingValue(c.units, Quantity::Inches, c.d));
    EXPECT_EQ(formatMask(table.shownValue(c.units, Quantity::DragPsi, dp), "#,###,##0.00"), c.shown) << c.p;
  }
  EXPECT_THROW(ht::maxPressureDrop(1000, 24, 0), DomainError);
  EXPECT_THROW(ht::maxPressureDrop(table.workingValue(Units::Metric, Quantity::Psi, 10), 24, 0), DomainError);
}
