#include "calc/testing/hydrotest_math.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

using quarvel::DomainError;
using quarvel::formatMask;
using quarvel::Units;
namespace ht = quarvel::testing;

namespace {

// The texts of the result boxes, in box order 6 to 15.
struct Shown {
  std::string Fwp, Fpp, Fpt, Fwt, Fpwt, fill, required, incremental, c, dpdt;
};

Shown shown(Units units, const ht::HydrotestResults& r) {
  const char* volume = units == Units::Metric ? "#,###,##0.00" : "#,###,##0";
  return {formatMask(r.Fwp, "0.0000000"),
          formatMask(r.Fpp, "0.0000000"),
          formatMask(r.Fpt, "0.0000000"),
          formatMask(r.Fwt, "0.0000000"),
          formatMask(r.Fpwt, "0.0000000"),
          formatMask(r.fill_volume, volume),
          formatMask(r.required_volume, volume),
          formatMask(r.incremental_volume, volume),
          formatMask(r.water_compressibility_e6, "#,##0.00"),
          formatMask(r.pressure_change, "#,###,##0.0")};
}

// The pipe and the pressure as the window hands them to the formula: typed
// in mm and MPa under Metric, brought to inches and psig.
ht::HydrotestInputs working(Units units, ht::HydrotestInputs in) {
  const quarvel::QuantityTable table;
  in.od = table.workingValue(units, quarvel::Quantity::Inches, in.od);
  in.wt = table.workingValue(units, quarvel::Quantity::Inches, in.wt);
  in.p = table.workingValue(units, quarvel::Quantity::Psi, in.p);
  return in;
}

}  // namespace

// A 12.75 x 0.375 in. line of one mile at 1000 psig and 60 degF, in both
// unit systems, with a water factor of 1.0; then the Metric line with the
// factor that the table holds for 59 degF.
TEST(Hydrotest, WorkedExamplesAsShown) {
  struct Case {
    Units units;
    ht::HydrotestInputs in;
    double fwt;
    Shown expected;
  };
  const Case cases[] = {
      {Units::English,
       {12.75, 0.375, 1000, 60, 1, 5280},
       1.0,
       {"1.0030644", "1.0010313", "1.0000000", "1.0000000", "1.0000000", "31,021", "31,148", "127", "3.20", "18.8"}},
      {Units::Metric,
       {323.85, 9.525, 6.894757, 15, 1.609344, 3280.839895},
       1.0,
       {"1.0030644", "1.0010277", "0.9999818", "1.0000000", "0.9999818", "117.43", "117.91", "0.48", "3.21", "217.8"}},
      {Units::Metric,
       {323.85, 9.525, 6.894757, 15, 1.609344, 3280.839895},
       0.9999143,
       {"1.0030644", "1.0010277", "0.9999818", "0.9999143", "1.0000675", "117.43", "117.92", "0.49", "3.21", "217.8"}},
  };
  for (const Case& c : cases) {
    const Shown s = shown(c.units, ht::hydrotest(c.units, working(c.units, c.in), c.fwt));
    const Shown& e = c.expected;
    EXPECT_EQ(s.Fwp, e.Fwp);
    EXPECT_EQ(s.Fpp, e.Fpp);
    EXPECT_EQ(s.Fpt, e.Fpt);
    EXPECT_EQ(s.Fwt, e.Fwt);
    EXPECT_EQ(s.Fpwt, e.Fpwt);
    EXPECT_EQ(s.fill, e.fill);
    EXPECT_EQ(s.required, e.required);
    EXPECT_EQ(s.incremental, e.incremental);
    EXPECT_EQ(s.c, e.c);
    EXPECT_EQ(s.dpdt, e.dpdt);
  }
}

// The compressibility C is shown before its scaling by 10^-6, and the bore
// is D - 2t: the internal-diameter box enters no formula.
TEST(Hydrotest, CompressibilityShownUnscaledAndBoreFromWall) {
  const ht::HydrotestResults r = ht::hydrotest(Units::English, {12.75, 0.375, 1000, 60, 1, 5280}, 1.0);
  EXPECT_NEAR(r.water_compressibility_e6, 3.1991, 1e-4);
  EXPECT_DOUBLE_EQ(r.fill_volume, 12.0 * 12.0 * 0.0408 * 5280);
  // 150 degF uses the temperature itself in every formula but the key.
  const ht::HydrotestResults hot = ht::hydrotest(Units::English, {12.75, 0.375, 1000, 150, 1, 5280}, 1.0);
  EXPECT_NEAR(hot.Fpt, 1 + 90 * 18.2e-6, 1e-12);
}

TEST(Hydrotest, WaterFactorKey) {
  const std::pair<double, int> cases[] = {{60, 60},   {60.5, 60}, {61.5, 62},   {34.5, 35}, {104.6, 104},
                                          {150, 104}, {-20, 35},  {104.4, 104}, {35, 35},   {1e300, 104}};
  for (const auto& [t_F, key] : cases) EXPECT_EQ(ht::waterFactorKey(t_F), key) << t_F;
  EXPECT_EQ(ht::waterFactorKey(ht::testTemperature_F(Units::Metric, 15)), 59);
}

TEST(Hydrotest, LengthUnits) {
  const std::pair<const char*, double> cases[] = {{"miles", 5280},    {"feet", 1}, {"km", 3280.839895},
                                                  {"m", 3.280839895}, {"", 0},     {"Miles", 0}};
  for (const auto& [unit, ft] : cases) EXPECT_EQ(ht::feetPerLengthUnit(unit), ft) << unit;
  // No unit chosen: the length counts as 0 and so do the volumes.
  const ht::HydrotestResults r = ht::hydrotest(Units::English, {12.75, 0.375, 1000, 60, 1, 0}, 1.0);
  EXPECT_EQ(r.fill_volume, 0);
  EXPECT_EQ(r.incremental_volume, 0);
}

// Inputs without a finite result: no wall, no pipe at all, 0 degF (the
// ratio Tc / T), an overflowing length; and no water factor row (0).
TEST(Hydrotest, NoFiniteResultIsADomainError) {
  const ht::HydrotestInputs cases[] = {{12.75, 0, 1000, 60, 1, 5280},
                                       {0, 0, 1000, 60, 1, 5280},
                                       {12.75, 0.375, 1000, 0, 1, 5280},
                                       {12.75, 0.375, 1000, 60, 1e306, 5280}};
  for (const ht::HydrotestInputs& in : cases)
    EXPECT_THROW(ht::hydrotest(Units::English, in, 1.0), DomainError) << in.od << " " << in.wt << " " << in.t;
  EXPECT_THROW(ht::hydrotest(Units::English, {12.75, 0.375, 1000, 60, 1, 5280}, 0.0), DomainError);
}
