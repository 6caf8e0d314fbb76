#include "calc/wheel_track/crossing_load_math.hpp"

#include <gtest/gtest.h>

#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::wheel_track;

namespace {

// The windows' factors: one working unit shown under Metric, and read
// back; under English every value is taken and shown as it stands.
TEST(CrossingLoadTest, QuantitiesConvertByTheirFixedFactors) {
  struct Case {
    Quantity q;
    double metricPerUnit;
  } cases[] = {{Quantity::None, 1.0},          {Quantity::Inches, 25.4},       {Quantity::Feet, 0.3048},
               {Quantity::Psi, 0.006894757},   {Quantity::UnitWeight, 0.157087}, {Quantity::Pounds, 0.0044482216},
               {Quantity::LoadPerInch, 0.175127}, {Quantity::Psf, 0.04788}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(kCrossingLoadUnits.shownValue(Units::Metric, c.q, 2.0), 2.0 * c.metricPerUnit)
        << static_cast<int>(c.q);
    EXPECT_DOUBLE_EQ(kCrossingLoadUnits.workingValue(Units::Metric, c.q, 2.0 * c.metricPerUnit), 2.0)
        << static_cast<int>(c.q);
    EXPECT_EQ(kCrossingLoadUnits.shownValue(Units::English, c.q, 2.5), 2.5);
    EXPECT_EQ(kCrossingLoadUnits.workingValue(Units::English, c.q, 2.5), 2.5);
  }
}

}  // namespace
