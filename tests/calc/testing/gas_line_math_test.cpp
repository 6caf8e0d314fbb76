#include "calc/testing/gas_line_math.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

using quarvel::DomainError;
using quarvel::formatMask;
using quarvel::Quantity;
using quarvel::QuantityTable;
using quarvel::Units;
namespace ht = quarvel::testing;

TEST(LinePack, WorkedExamplesAsShown) {
  struct Case {
    ht::LinePackInputs in;
    const char* pavg;
    const char* z;
    const char* pack;
  };
  const Case cases[] = {
      // The mean of the two absolute pressures; the same length in feet.
      {{60, 14.71, 1000, 800, 12, 10, 5280, 0.6}, "914.71", "0.8072", "2,856"},
      {{60, 14.71, 1000, 800, 12, 52800, 1, 0.6}, "914.71", "0.8072", "2,856"},
      // Two thirds of the sum less the product over the sum.
      {{60, 14.71, 1000, 500, 12, 10, 5280, 0.6}, "791.95", "0.8297", "2,406"},
      // P2a exactly 0.8 P1a takes the two-thirds formula.
      {{60, 20, 980, 780, 12, 10, 5280, 0.6}, "903.70", "0.8092", "2,068"},
      // Equal pressures: Pb plus the gauge pressure rounded, halves to even.
      {{60, 14.71, 500.5, 500.5, 12, 10, 5280, 0.6}, "514.71", "0.8840", "1,467"},
      {{60, 14.71, 501.5, 501.5, 12, 10, 5280, 0.6}, "516.71", "0.8836", "1,474"},
      // The compressibility rule changes at 100 psia.
      {{60, 15, 85, 85, 12, 10, 5280, 0.6}, "100.00", "0.9757", "253"},
      {{60, 15, 84, 84, 12, 10, 5280, 0.6}, "99.00", "0.9806", "249"},
      // Below half an MSCF the pack shows nothing.
      {{60, 14.71, 50, 40, 2, 100, 1, 0.6}, "59.71", "0.9882", ""},
  };
  for (const Case& c : cases) {
    const ht::LinePackResult r = ht::linePack(c.in);
    ASSERT_EQ(r.status, ht::LinePackStatus::Ok);
    EXPECT_EQ(formatMask(r.pavg_psia, "#,###.00"), c.pavg) << c.in.p1_psig << " " << c.in.p2_psig;
    EXPECT_EQ(formatMask(r.z, "0.0000"), c.z) << c.in.p1_psig;
    EXPECT_EQ(formatMask(r.pack_mscf, "#,###,###"), c.pack) << c.in.p1_psig;
  }
}

TEST(LinePack, DownstreamAboveUpstreamComputesNothing) {
  EXPECT_EQ(ht::linePack({60, 14.71, 800, 800.001, 12, 10, 5280, 0.6}).status,
            ht::LinePackStatus::DownstreamAboveUpstream);
  EXPECT_EQ(ht::linePack({60, 14.71, 800, 800, 12, 10, 5280, 0.6}).status, ht::LinePackStatus::Ok);
}

// No base pressure, an absolute temperature of zero, equal pressures beyond
// the 16-bit rounding, a gravity whose power overflows.
TEST(LinePack, NoFiniteResultIsADomainError) {
  const ht::LinePackInputs cases[] = {{60, 0, 1000, 800, 12, 10, 5280, 0.6},
                                      {-520, 14.71, 1000, 800, 12, 10, 5280, 0.6},
                                      {60, 14.71, 32767.5, 32767.5, 12, 10, 5280, 0.6},
                                      {60, 14.71, -32769, -32769, 12, 10, 5280, 0.6},
                                      {60, 14.71, 1000, 800, 12, 10, 5280, 1e6}};
  for (const ht::LinePackInputs& in : cases) EXPECT_THROW(ht::linePack(in), DomainError) << in.t_F;
  EXPECT_NO_THROW(ht::linePack({60, 14.71, 32767.4, 32767.4, 12, 10, 5280, 0.6}));
}

namespace {

// The blowdown boxes as the window hands them to the formula: the pressure
// typed in MPa and the diameters in mm under Metric, in psig and inches.
ht::BlowdownInputs working(Units units, ht::BlowdownInputs in) {
  const QuantityTable table;
  in.p = table.workingValue(units, Quantity::Psi, in.p);
  in.d_pipe = table.workingValue(units, Quantity::Inches, in.d_pipe);
  in.d_stack = table.workingValue(units, Quantity::Inches, in.d_stack);
  return in;
}

}  // namespace

TEST(Blowdown, WorkedExamplesAsShown) {
  struct Case {
    Units units;
    ht::BlowdownInputs in;
    const char* time;
    const char* volume;
  };
  const Case cases[] = {
      {Units::English, {1000, 0.6, 12, 6, 10, "miles", 1, 1.0}, "18", "3,239"},
      {Units::English, {1000, 0.6, 12, 6, 52800, "feet", 1, 1.0}, "18", "3,239"},
      {Units::English, {1000, 0.6, 12, 6, 10, "miles", 2, 1.6}, "15", "3,239"},
      {Units::English, {50, 0.6, 12, 6, 10, "miles", 1, 1.0}, "7", "165"},
      // Pa just below and at 100 psia.
      {Units::English, {85.28, 0.6, 12, 6, 10, "miles", 1, 1.0}, "8", "257"},
      {Units::English, {85.29, 0.6, 12, 6, 10, "miles", 1, 1.0}, "8", "258"},
      // No pressure: no time (an empty box) while the line still holds gas.
      {Units::English, {0, 0.6, 12, 6, 10, "miles", 1, 1.0}, "", "37"},
      {Units::Metric, {6.894757, 0.6, 304.8, 152.4, 16.09344, "km", 1, 1.0}, "18", "91,743.4"},
      {Units::Metric, {6.894757, 0.6, 304.8, 152.4, 16093.44, "m", 1, 1.0}, "18", "91,743.4"},
  };
  for (const Case& c : cases) {
    const ht::BlowdownResult r = ht::blowdown(c.units, working(c.units, c.in));
    ASSERT_EQ(r.status, ht::BlowdownStatus::Ok);
    EXPECT_EQ(formatMask(r.time_min, "##,##,###"), c.time) << c.in.p;
    const double volume = QuantityTable().shownValue(c.units, Quantity::GasVolume, r.volume);
    EXPECT_EQ(formatMask(volume, c.units == Units::Metric ? "#,###,###.0" : "#,###,###"), c.volume) << c.in.p;
  }
}

TEST(Blowdown, StackNotSmallerThanThePipeComputesNothing) {
  const std::pair<Units, ht::BlowdownInputs> cases[] = {{Units::English, {1000, 0.6, 12, 12, 10, "miles", 1, 1.0}},
                                                        {Units::English, {1000, 0.6, 12, 13, 10, "miles", 1, 1.0}},
                                                        {Units::Metric, {6.9, 0.6, 304.8, 304.8, 10, "km", 1, 1.0}}};
  for (const auto& [units, in] : cases)
    EXPECT_EQ(ht::blowdown(units, working(units, in)).status, ht::BlowdownStatus::StackNotSmallerThanPipe);
}

// A negative gravity or pressure, no stacks, a zero stack, an overflowing F.
TEST(Blowdown, NoFiniteResultIsADomainError) {
  const ht::BlowdownInputs cases[] = {{1000, -0.6, 12, 6, 10, "miles", 1, 1.0},
                                      {-100, 0.6, 12, 6, 10, "miles", 1, 1.0},
                                      {1000, 0.6, 12, 6, 10, "miles", 0, 1.0},
                                      {1000, 0.6, 12, 0, 10, "miles", 1, 1.0},
                                      {1000, 1e6, 12, 6, 10, "miles", 1, 1.0}};
  for (const ht::BlowdownInputs& in : cases) EXPECT_THROW(ht::blowdown(Units::English, in), DomainError) << in.p;
}

TEST(SectionLength, UnitsOfTheLists) {
  EXPECT_DOUBLE_EQ(ht::sectionLength_mi(Units::English, 2640, "feet"), 0.5);
  EXPECT_DOUBLE_EQ(ht::sectionLength_mi(Units::English, 2, "miles"), 2);
  EXPECT_DOUBLE_EQ(ht::sectionLength_mi(Units::Metric, 1000, "m"), 0.621371);
  EXPECT_DOUBLE_EQ(ht::sectionLength_mi(Units::Metric, 1, "km"), 0.621371);
}
