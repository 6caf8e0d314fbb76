/*
 * Checks the load and stress formulas for wheels and tracks one call at a time. The first test
 * compares each result with a known figure or with the formula written out again beside it. The
 * second feeds the formulas inputs that break their arithmetic and expects a DomainError from
 * each. The tests share no state, and no row depends on another.
 */
#include "calc/wheel_track/vehicle_load_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::wheel_track;

namespace {

// For B 4, H 6 and K 0.192 the exponent is 2 * 0.192 * 6 / 4 = 0.576 and the divisor 2 * 0.192 =
// 0.384. The track pressure row gives 25000 / 20 * 0.229 = 286.25, the pressure that the track
// load row takes as its input.
TEST(VehicleLoadTest, Values) {
  // Without a pavement the vehicular load is the spread point load alone:
  // 16,000 lb on a 12.75 in pipe 4 ft deep with impact 1.5.
  const double A = 16000 * 0.0104 * 12.75 * 1.5 / (4 * 3.14159 * 4);
  // The values are computed while this table is built, so a formula that throws here ends the test
  // before any row is compared.
  struct Case {
    const char* what;
    // A tolerance of 0 asks for the exact value, which suits results without rounding such as 24 /
    // 12 / 2 / 4 = 0.25; 1e-5 goes with the coefficient given to five decimals.
    double value, expected, tolerance;
  } cases[] = {
      {"Marston coefficient, B 4 H 6 K 0.192", TrenchLoadCoefficient(4, 6, 0.192), (1 - std::exp(-0.576)) / 0.384,
       1e-12},
      {"Marston coefficient, about", TrenchLoadCoefficient(4, 6, 0.192), 1.14025, 1e-5},
      {"no cover, no coefficient", TrenchLoadCoefficient(3, 0, 0.192), 0, 0},
      {"no cover, no earth load", OverburdenLoad(3, 0, 100, 0.192), 0, 0},
      {"earth load, B 3 H 4", OverburdenLoad(3, 4, 100, 0.192), TrenchLoadCoefficient(3, 4, 0.192) * 100 * 9 * 0.0833,
       1e-12},
      {"no pavement: the top layer does not count", VehicularLoad(12.75, 300000, 15000, 0.2, 0.35, 4, 0, 4, 1.5, 16000),
       A, 1e-12},
      // tp / (12 He) = 6 / 42, R = 60000 / 5250.
      {"a stiffer top layer carries part of the load",
       VehicularLoad(12.75, 300000, 15000, 0.2, 0.35, 4, 6, 3.5, 1.5, 16000),
       std::pow(60000.0 / 5250.0, -0.5 * std::pow(6.0 / 42.0, 0.7)) * A, 1e-12},
      {"Spangler without pressure is 3 Kb D W / t^2", SpanglerStress(12.75, 29e6, 0.294, 0.11, 0, 0.375, 60, 40),
       3 * 0.294 * 12.75 * 100 / (0.375 * 0.375), 1e-9},
      {"Barlow", BarlowHoopStress(1000, 12.75, 0.375), 17000, 1e-9},
      {"added", AddStresses(17000, 7821), 24821, 0},
      {"bending, X 10 ft Y 0.5 in", LongBendingStress(29e6, 12.75, 10, 0.5), 38515.625, 1e-9},
      {"combined, the middle term added", CombinedStress(100, 100), std::sqrt(30000.0), 1e-9},
      {"combined without bending is the magnitude", CombinedStress(-250, 0), 250, 0},
      {"m is half the shoe over the depth", InfluenceM(24, 4), 0.25, 0},
      {"n is half the track over the depth", InfluenceN(10, 4), 1.25, 0},
      {"track pressure, half the weight on one track", TrackPressure(50000, 24, 10, 0.229), 25000.0 / 20 * 0.229,
       1e-9},
      {"track load per inch", TrackLoadPerInch(1.5, 286.25, 12.75), 1.5 * 286.25 / 12 * 12.75 / 12, 1e-12},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.what;
}

// Dividing a double by zero yields an infinity or NaN and raises no C++ exception, so the formulas
// must turn such results into a DomainError. In the combination 1e200 squared is already past the
// largest double; a 12 in pavement under 1 ft of cover leaves a depth of 1 - 12 / 12 = 0.
TEST(VehicleLoadTest, FaultsOfTheArithmetic) {
  struct Case {
    const char* what;
    // Holds the call back until EXPECT_THROW runs it; called while the table is built, the first
    // fault would escape the check.
    std::function<double()> formula;
  } cases[] = {
      {"K 0 is 0/0, not the limit H/B", [] { return TrenchLoadCoefficient(3, 4, 0); }},
      {"K 0 in the earth load", [] { return OverburdenLoad(3, 4, 100, 0); }},
      {"B 0 divides by zero although e^-inf is 0", [] { return TrenchLoadCoefficient(0, 4, 0.192); }},
      {"B 0 in the earth load", [] { return OverburdenLoad(0, 4, 100, 0.192); }},
      {"a negative K overflows e^x", [] { return TrenchLoadCoefficient(1e-300, 4, -0.192); }},
      {"nu2 E2 of 0 faults even without pavement",
       [] { return VehicularLoad(12.75, 15000, 0, 0.35, 0.35, 4, 0, 4, 1.5, 16000); }},
      {"H 0", [] { return VehicularLoad(12.75, 15000, 15000, 0.35, 0.35, 0, 0, 0, 1.5, 16000); }},
      {"pavement as thick as the cover", [] { return VehicularLoad(12.75, 15000, 15000, 0.35, 0.35, 1, 12, 0, 1.5, 16000); }},
      {"pavement thicker than the cover",
       [] { return VehicularLoad(12.75, 15000, 15000, 0.35, 0.35, 1, 18, -0.5, 1.5, 16000); }},
      {"a negative stiffness ratio to a fractional power",
       [] { return VehicularLoad(12.75, -15000, 15000, 0.35, 0.35, 4, 6, 3.5, 1.5, 16000); }},
      {"no wall and no pressure", [] { return SpanglerStress(12.75, 29e6, 0.294, 0.11, 0, 0, 60, 40); }},
      {"no wall in Barlow", [] { return BarlowHoopStress(1000, 12.75, 0); }},
      {"X 0", [] { return LongBendingStress(29e6, 12.75, 0, 0.5); }},
      {"m at H 0", [] { return InfluenceM(24, 0); }},
      {"n at H 0", [] { return InfluenceN(10, 0); }},
      {"no shoe", [] { return TrackPressure(50000, 0, 10, 0.229); }},
      {"no track length", [] { return TrackPressure(50000, 24, 0, 0.229); }},
      {"an overflowing combination", [] { return CombinedStress(1e200, 1e200); }},
  };
  for (const Case& c : cases) EXPECT_THROW(c.formula(), DomainError) << c.what;
}

}  // namespace
