/*
 * Checks the purging calculation by the texts its results give, its refusal of a valve wider than
 * the pipe, the coefficient looked up for a valve size, and the inputs that raise DomainError.
 * Typed inputs go through working() into purging(), and the result goes through shown() into an
 * array compared as a whole. The unit system is needed at all three steps, and the same one must
 * be passed to each.
 */
#include "calc/testing/purging_math.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

using quarvel::DomainError;
using quarvel::formatMask;
using quarvel::Units;
namespace ht = quarvel::testing;

namespace {

using Q = quarvel::Quantity;

// The inputs as the window hands them to the formula: the pressure typed in
// kPa and the diameter in mm under Metric, in psig and inches.
ht::PurgingInputs working(Units units, ht::PurgingInputs in) {
  // Pressure and diameter are converted here and nothing else: the length travels with its own
  // unit name, and the valve size is in inches under Metric too.
  const quarvel::QuantityTable table;
  in.p = table.workingValue(units, Q::DragPsi, in.p);
  in.d = table.workingValue(units, Q::Inches, in.d);
  return in;
}

// The eleven results as the boxes Text1(4) to Text1(14) show them, in the
// boxes' units: gas in standard m³ and the pressure in kPa under Metric.
std::array<std::string, 11> shown(Units units, const ht::PurgingResult& r) {
  // The order is the box order and must match the expected arrays. There must be as many entries
  // as s has elements, since the loop below indexes v by the size of s. The section volume and the
  // times carry Q::None because purging() already gives them in the unit system's own measure.
  const std::pair<Q, double> v[] = {{Q::GasVolume, r.flow},
                                    {Q::DragPsi, r.injection_pressure},
                                    {Q::None, r.section_volume},
                                    {Q::None, r.min_time_a},
                                    {Q::None, r.recommended_time_a},
                                    {Q::GasVolume, r.lost_min_a},
                                    {Q::GasVolume, r.lost_recommended_a},
                                    {Q::None, r.min_time_b},
                                    {Q::None, r.recommended_time_b},
                                    {Q::GasVolume, r.lost_min_b},
                                    {Q::GasVolume, r.lost_recommended_b}};
  std::array<std::string, 11> s;
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = formatMask(quarvel::QuantityTable().shownValue(units, v[i].first, v[i].second), "#,###,##0.0");
  return s;
}

}  // namespace

TEST(Purging, WorkedExamplesAsShown) {
  using S = std::array<std::string, 11>;
  struct Case {
    Units units;
    ht::PurgingInputs in;
    S expected;
  };
  // The flow fits k * (p + 14.73): 0.75 * 32.73 = 24.5, and 0.8 * 32.73 = 26.2 in the last case,
  // where the higher flow shortens the time from 22.5 to 21.1. The first two cases are one length
  // in two units, and half that length halves volume, times and losses.
  const Case cases[] = {
      {Units::English,
       {18, 0.75, 12, 1, "miles", 1},
       S{"24.5", "32.7", "4.1", "22.5", "44.9", "5.0", "14.2", "22.5", "44.9", "5.0", "14.2"}},
      {Units::English,
       {18, 0.75, 12, 5280, "feet", 1},
       S{"24.5", "32.7", "4.1", "22.5", "44.9", "5.0", "14.2", "22.5", "44.9", "5.0", "14.2"}},
      {Units::English,
       {18, 0.75, 12, 2640, "feet", 1},
       S{"24.5", "32.7", "2.1", "11.2", "22.5", "2.5", "7.1", "11.2", "22.5", "2.5", "7.1"}},
      // The recommended time is doubled before rounding: 3.9 beside 2.0.
      {Units::English,
       {20, 13.5, 6, 2, "miles", 4},
       S{"468.9", "158.4", "2.1", "2.0", "3.9", "13.3", "28.7", "2.0", "4.0", "13.4", "28.9"}},
      {Units::Metric,
       {125, 0.75, 304.8, 1, "km", 1},
       S{"698.1", "226.6", "73.0", "14.0", "27.9", "89.4", "251.9", "14.0", "27.9", "89.4", "251.9"}},
      // A coefficient typed over the valve's: 0.8 instead of 0.75.
      {Units::English,
       {18, 0.8, 12, 1, "miles", 1},
       S{"26.2", "32.7", "4.1", "21.1", "42.1", "5.0", "14.2", "21.1", "42.1", "5.0", "14.2"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shown(c.units, ht::purging(c.units, working(c.units, c.in))), c.expected) << c.in.p << " " << c.in.k;
}

TEST(Purging, ValveBiggerThanThePipeComputesNothing) {
  struct Case {
    Units units;
    double valve_in, d;
    ht::PurgingStatus status;
  };
  // Equal sizes pass, so the comparison is strict. Under Metric it is made after conversion: 50 mm
  // is 1.97 in. and too small for a 2 in. valve, while 50.8 mm is exactly 2 in. A diameter of 0 is
  // reported by status and not by an exception.
  const Case cases[] = {{Units::English, 4, 4, ht::PurgingStatus::Ok},
                        {Units::English, 6, 5.99, ht::PurgingStatus::ValveBiggerThanPipe},
                        {Units::Metric, 2, 50, ht::PurgingStatus::ValveBiggerThanPipe},
                        {Units::Metric, 2, 50.8, ht::PurgingStatus::Ok},
                        {Units::English, 1, 0, ht::PurgingStatus::ValveBiggerThanPipe}};
  for (const Case& c : cases)
    EXPECT_EQ(ht::purging(c.units, working(c.units, {18, 0.75, c.d, 1, "miles", c.valve_in})).status, c.status)
        << c.d;
}

TEST(Purging, BlowOffCoefficientsOfTheStandardSizes) {
  // A size outside the list, such as "5", gives 0, and a coefficient of 0 makes purging() raise
  // DomainError.
  const std::pair<const char*, double> cases[] = {{"1", 0.75}, {"2", 3},  {"3", 6},   {"4", 13.5},
                                                  {"6", 24},   {"8", 47}, {"10", 72}, {"5", 0}};
  for (const auto& [size, k] : cases) EXPECT_EQ(ht::blowOffCoefficient(size), k) << size;
}

// No length, a negative length, no coefficient, a pressure of -14.73 psig.
TEST(Purging, NoFiniteResultIsADomainError) {
  // With k at 0, or with p + 14.73 at 0, the flow k * (p + 14.73) vanishes and no finite time is
  // left. The values are already psig and inches, so working() is not needed.
  const ht::PurgingInputs cases[] = {{18, 0.75, 12, 0, "miles", 1},
                                     {18, 0.75, 12, -1, "miles", 1},
                                     {18, 0, 12, 1, "miles", 1},
                                     {-14.73, 0.75, 12, 1, "miles", 1}};
  for (const ht::PurgingInputs& in : cases) EXPECT_THROW(ht::purging(Units::English, in), DomainError) << in.length;
}
