#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/buried_pe/static_surcharge_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "shown_results.hpp"

using namespace quarvel;
using namespace quarvel::buried_pe;

namespace {

using S = std::vector<std::string>;

SoilPipeInputs soilAt(double h) { return {120, h, 3, 0.11, 1000, 1000, 1.0, 0.1, 12, 11, 110000}; }

// Boxes a, b, c, I1, I2 and PL, of the inputs as typed under the unit system.
S surcharge(Units units, Placement placement, const SurchargeInputs& in) {
  const auto length = [units](double typed) { return typedAs(units, Quantity::Feet, typed); };
  const SurchargeResults r = staticSurcharge(placement, EarthLoadMethod::Prism,
                                             {workingSoil(units, in.soil), typedAs(units, Quantity::Psf, in.pressure),
                                              length(in.n), length(in.m), length(in.m1)});
  return {formatMask(r.a, "#,##0.00"),   formatMask(r.b, "#,##0.00"),   formatMask(r.c, "#,##0.00"),
          formatMask(r.i1, "#,##0.000"), formatMask(r.i2, "#,##0.000"),
          formatMask(shownAs(units, Quantity::Psf, r.common.live_pressure),
                     units == Units::Metric ? "#,##0.0" : "#,##0.00")};
}

}  // namespace

TEST(StaticSurcharge, InfluenceValuesAndPressure) {
  struct Case {
    Units units;
    Placement placement;
    SurchargeInputs in;
    S expected;
  };
  const double ft = kMPerFt;
  for (const Case& c : {
           Case{Units::English, Placement::OverPipe, {soilAt(5), 1000, 5, 4, 2},
                S{"1.00", "0.80", "0.40", "0.160", "0.101", "522.00"}},
           Case{Units::English, Placement::NotOverPipe, {soilAt(5), 1000, 5, 4, 2},
                S{"1.00", "1.20", "0.40", "0.185", "0.101", "168.00"}},
           Case{Units::English, Placement::OverPipe, {soilAt(4), 1000, 3, 5, 1},
                S{"0.75", "1.25", "0.25", "0.164", "0.060", "448.00"}},
           Case{Units::English, Placement::NotOverPipe, {soilAt(4), 1000, 3, 5, 1},
                S{"0.75", "1.50", "0.25", "0.170", "0.060", "220.00"}},
           // M1 = 0 is looked up as 0.1: I2 is not zero.
           Case{Units::English, Placement::NotOverPipe, {soilAt(4), 500, 2, 10, 0},
                S{"0.50", "2.50", "0.00", "0.135", "0.020", "115.00"}},
           // One ratio past the table's end: the other on the axis value below it.
           Case{Units::English, Placement::OverPipe, {soilAt(4), 1000, 3, 100, 100},
                S{"0.75", "25.00", "25.00", "0.172", "0.172", "688.00"}},
           Case{Units::Metric, Placement::OverPipe, {soilAt(5 * ft), 10, 5 * ft, 4 * ft, 2 * ft},
                S{"1.00", "0.80", "0.40", "0.160", "0.101", "5.2"}},
       })
    EXPECT_EQ(surcharge(c.units, c.placement, c.in), c.expected);
}

TEST(StaticSurcharge, WideRectanglesBesideThePipeCancel) {
  const SurchargeResults beside =
      staticSurcharge(Placement::NotOverPipe, EarthLoadMethod::Prism, {soilAt(1), 1000, 30, 30, 30});
  EXPECT_EQ(beside.i1, beside.i2);
  EXPECT_EQ(beside.common.live_pressure, 0.0);
  const SurchargeResults over =
      staticSurcharge(Placement::OverPipe, EarthLoadMethod::Prism, {soilAt(1), 1000, 30, 30, 30});
  EXPECT_DOUBLE_EQ(over.common.live_pressure, 1000.0);
}

TEST(StaticSurcharge, NoCoverIsADomainError) {
  for (Placement p : {Placement::OverPipe, Placement::NotOverPipe})
    EXPECT_THROW(staticSurcharge(p, EarthLoadMethod::Prism, {soilAt(0), 1000, 5, 4, 2}), DomainError);
}
