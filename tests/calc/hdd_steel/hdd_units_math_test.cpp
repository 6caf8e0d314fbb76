#include "calc/hdd_steel/hdd_units_math.hpp"

#include <gtest/gtest.h>

using namespace quarvel;
using namespace quarvel::hdd_steel;

namespace {

// A result as each unit system shows it: the working value under English,
// times its factor under Metric (the volumes by 929, not 929.0304), and a
// Metric value read back to its working value.
TEST(HddUnitsTest, EachQuantityShowsByItsFactor) {
  const struct {
    Quantity q;
    double metricPerUnit;
  } cases[] = {{Quantity::None, 1},           {Quantity::Inches, 25.4},         {Quantity::Feet, 0.3048},
               {Quantity::Psi, 0.006894757},  {Quantity::DragPsi, 6.894757},    {Quantity::UnitWeight, 0.157087},
               {Quantity::WeightPerFoot, 0.01459}, {Quantity::VolumePerFoot, 929}, {Quantity::Pounds, 0.0044482216},
               {Quantity::PerDegree, 1.8}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(kHddUnits.shownValue(Units::Metric, c.q, 2.0), 2.0 * c.metricPerUnit) << static_cast<int>(c.q);
    EXPECT_DOUBLE_EQ(kHddUnits.workingValue(Units::Metric, c.q, 2.0 * c.metricPerUnit), 2.0) << static_cast<int>(c.q);
    EXPECT_EQ(kHddUnits.shownValue(Units::English, c.q, 2.5), 2.5);
    EXPECT_EQ(kHddUnits.workingValue(Units::English, c.q, 2.5), 2.5);
  }
}

}  // namespace
