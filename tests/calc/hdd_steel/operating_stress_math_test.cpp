#include "calc/hdd_steel/operating_stress_math.hpp"

#include "calc/hdd_steel/hdd_units_math.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::hdd_steel;

namespace {

// 16 x 0.5 X52 pipe at 1,000 psi, 50 ft deep under a water table 10 ft
// down, bent to 1,600 ft, installed at 60 and operated at 120 degF.
OperatingBoxes englishCase() { return {1000, 16, 0.5, 52000, 60, 120, 50, 10, 1600, 30000, 0.3, 0.0000065}; }

// The boxes as the window reads them: each typed value through the
// windows' factors (under Metric MPa, mm, m, the modulus in MPa and the
// coefficient per degC), the temperatures as typed.
OperatingBoxes read(Units units, OperatingBoxes b) {
  using Q = Quantity;
  auto in = [units](Q q, double& typed) { typed = kHddUnits.workingValue(units, q, typed); };
  for (double* v : {&b.p, &b.smys, &b.modulus}) in(Q::Psi, *v);
  for (double* v : {&b.d, &b.t}) in(Q::Inches, *v);
  for (double* v : {&b.h, &b.hw, &b.r}) in(Q::Feet, *v);
  in(Q::PerDegree, b.alpha);
  return b;
}

// The six results as the window shows them, through the masks of the unit system.
std::vector<std::string> shown(Units units, const OperatingStresses& s) {
  const char* mask = units == Units::Metric ? "#,###,##0.00" : "#,###,##0";
  std::vector<std::string> out;
  for (double x : {s.bending_psi, s.hoop_psi, s.thermal_psi, s.longitudinal_psi, s.shear_psi, s.allowable_psi})
    out.push_back(formatMask(kHddUnits.shownValue(units, Quantity::Psi, x), mask));
  return out;
}

TEST(HddOperatingStressTest, WorkedCases) {
  struct Case {
    const char* what;
    Units units;
    OperatingBoxes boxes;
    std::vector<std::string> results;
    bool acceptable;
  } cases[] = {
      {"English", Units::English, englishCase(), {"12,500", "15,723", "-11,700", "-19,483", "17,603", "23,400"}, true},
      {"English, another expansion coefficient", Units::English,
       [] {
         OperatingBoxes b = englishCase();
         b.alpha = 0.0000060;
         return b;
       }(),
       {"12,500", "15,723", "-10,800", "-18,583", "17,153", "23,400"}, true},
      {"Metric", Units::Metric, {6.9, 406.4, 12.7, 358, 15, 50, 15, 3, 500, 207000, 0.3, 0.0000117},
       {"84.12", "108.52", "-84.77", "-136.34", "122.43", "161.10"}, true},
      // The typed Metric coefficient is used, per degC: 9e-6 is 5e-6 per degF.
      {"Metric, another coefficient", Units::Metric, {6.9, 406.4, 12.7, 358, 15, 50, 15, 3, 500, 207000, 0.3, 0.0000090},
       {"84.12", "108.52", "-65.21", "-116.77", "112.65", "161.10"}, true},
  };
  for (const Case& c : cases) {
    const OperatingStresses s = operatingStresses(operatingInputs(c.units, read(c.units, c.boxes)));
    EXPECT_EQ(shown(c.units, s), c.results) << c.what;
    EXPECT_EQ(s.acceptable, c.acceptable) << c.what;
  }
}

TEST(HddOperatingStressTest, AShearEqualToTheAllowableIsNotAcceptable) {
  OperatingInputs in = operatingInputs(Units::English, englishCase());
  const OperatingStresses first = operatingStresses(in);
  in.smys_psi = first.shear_psi / 0.45;
  const OperatingStresses tie = operatingStresses(in);
  ASSERT_EQ(tie.allowable_psi, tie.shear_psi);
  EXPECT_FALSE(tie.acceptable);
}

TEST(HddOperatingStressTest, AWaterTableBelowThePipeRaisesTheHoopStress) {
  OperatingBoxes b = englishCase();
  b.h = 10;
  b.hw = 50;
  EXPECT_GT(operatingStresses(operatingInputs(Units::English, b)).hoop_psi, 16 * 1000 / (2 * 0.5));
}

TEST(HddOperatingStressTest, AZeroWallOrRadiusIsOutOfRange) {
  for (int which : {0, 1}) {
    OperatingBoxes b = englishCase();
    (which == 0 ? b.t : b.r) = 0;
    EXPECT_THROW(operatingStresses(operatingInputs(Units::English, b)), DomainError) << which;
  }
}

}  // namespace
