#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/buried_pe/multiple_wheel_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "shown_results.hpp"

using namespace quarvel;
using namespace quarvel::buried_pe;

namespace {

// The eight results through the windows' display masks: R after the earth
// pressure.  The inputs as typed under the unit system.
std::vector<std::string> shown(Units units, Placement placement, EarthLoadMethod method,
                               const MultipleWheelInputs& in) {
  const MultipleWheelResults r =
      multipleWheelLoads(placement, method,
                         {workingSoil(units, in.soil), typedAs(units, Quantity::Pounds, in.wheel_load),
                          typedAs(units, Quantity::Feet, in.x_distance), in.impact_factor});
  std::vector<std::string> s = shownCommon(units, r.common);
  s.insert(s.begin() + 1, formatMask(shownAs(units, Quantity::Feet, r.distance), "#,##0.00"));
  return s;
}

using S = std::vector<std::string>;

// w, H, Bd, Ku', E', E'n, DL, K, Do, DR, E, W, X, I_f.
const MultipleWheelInputs kEnglish{{120, 4, 3, 0.110, 1000, 1000, 1.0, 0.1, 12, 11, 110000}, 16000, 3, 1.0};
// The same inputs typed after conversion by the entry factors.
const MultipleWheelInputs kMetric{{18.85044, 1.2192, 0.9144, 0.110, 6894.757, 6894.757, 1.0, 0.1, 304.8, 11, 758.42327},
                                  71.1715456, 0.9144, 1.0};

struct Case {
  const char* what;
  Units units;
  Placement placement;
  EarthLoadMethod method;
  S expected;
};

TEST(MultipleWheelLoads, ShowsTheResultsOfEachPlacementMethodAndUnitSystem) {
  using U = Units;
  using P = Placement;
  using M = EarthLoadMethod;
  const Case cases[] = {
      {"over, prism", U::English, P::OverPipe, M::Prism,
       {"480.00", "5.00", "312.91", "3.00", "1.00", "1.00", "0.41", "30"}},
      {"over, Marston", U::English, P::OverPipe, M::Marston,
       {"416.01", "5.00", "312.91", "3.00", "1.00", "1.00", "0.38", "28"}},
      {"over, combined", U::English, P::OverPipe, M::Combined,
       {"441.60", "5.00", "312.91", "3.00", "1.00", "1.00", "0.39", "29"}},
      {"not over, prism", U::English, P::NotOverPipe, M::Prism,
       {"480.00", "4.91", "171.62", "3.00", "1.00", "1.00", "0.34", "25"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shown(c.units, c.placement, c.method, kEnglish), c.expected) << c.what;
  const S metric = shown(U::Metric, P::OverPipe, M::Prism, kMetric);
  EXPECT_EQ(metric[0], "23.0");
  EXPECT_EQ(metric[1], "1.52");
  EXPECT_EQ(metric[2], "15.0");
  EXPECT_EQ(S(metric.begin() + 3, metric.begin() + 7), S({"3.00", "1.00", "1.00", "0.41"}));
  EXPECT_EQ(metric[7], "208.8");
}

TEST(MultipleWheelLoads, RatiosRoundAnExactHalfToEvenAndNoLoadShowsNoStress) {
  MultipleWheelInputs in = kEnglish;
  in.soil.trench_width = 2.125;
  const MultipleWheelResults r = multipleWheelLoads(Placement::OverPipe, EarthLoadMethod::Prism, in);
  EXPECT_DOUBLE_EQ(r.common.bd_do, 2.12);

  in = kEnglish;
  in.soil.soil_weight = 0;
  in.wheel_load = 0;
  const S s = shown(Units::English, Placement::NotOverPipe, EarthLoadMethod::Prism, in);
  EXPECT_EQ(s[0], "0.00");
  EXPECT_EQ(s[2], "0.00");
  EXPECT_EQ(s[6], "0.00");
  EXPECT_EQ(s[7], "");
}

// Every input that would divide by zero gives the domain error in both
// placements, never an infinite or undefined result.
TEST(MultipleWheelLoads, DivisionsByZeroGiveTheDomainError) {
  struct Bad {
    const char* what;
    double SoilPipeInputs::*field;
    double value;
  };
  const Bad bad[] = {{"Bd 0", &SoilPipeInputs::trench_width, 0},
                     {"Ku' 0", &SoilPipeInputs::ku, 0},
                     {"Do 0", &SoilPipeInputs::outside_diameter, 0},
                     {"E' 0", &SoilPipeInputs::soil_modulus, 0},
                     {"DR 1", &SoilPipeInputs::dr, 1}};
  for (Placement p : {Placement::OverPipe, Placement::NotOverPipe}) {
    for (const Bad& b : bad) {
      MultipleWheelInputs in = kEnglish;
      in.soil.*b.field = b.value;
      EXPECT_THROW(multipleWheelLoads(p, EarthLoadMethod::Prism, in), DomainError) << b.what;
    }
    MultipleWheelInputs in = kEnglish;
    in.soil.cover = 0;
    in.x_distance = 0;
    // Over the pipe H = X = 0 puts the load on the crown; beside it the
    // pipe's radius would still keep R from 0, so Do is 0 there too.
    if (p == Placement::NotOverPipe) in.soil.outside_diameter = 0;
    EXPECT_THROW(multipleWheelLoads(p, EarthLoadMethod::Prism, in), DomainError) << "H = X = 0";
  }
  // A deflection that overflows: no pipe stiffness and a vanishing soil
  // support.
  MultipleWheelInputs in = kEnglish;
  in.soil.pipe_modulus = 0;
  in.soil.native_modulus = 0;
  in.soil.soil_modulus = 1e-308;
  EXPECT_THROW(multipleWheelLoads(Placement::OverPipe, EarthLoadMethod::Prism, in), DomainError);
}

}  // namespace
