#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/buried_pe/cover_depth_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "shown_results.hpp"

using namespace quarvel;
using namespace quarvel::buried_pe;

namespace {

// The inputs as typed under the unit system, as the boxes bring them to the formula.
CoverDepthResults loads(Units units, CoverLoad load, EarthLoadMethod method, const CoverDepthInputs& in) {
  return coverDepthLoads(load, method, {workingSoil(units, in.soil), in.impact_factor});
}

// The seven results through the windows' display masks.
std::vector<std::string> shown(Units units, CoverLoad load, EarthLoadMethod method, const CoverDepthInputs& in) {
  return shownCommon(units, loads(units, load, method, in).common);
}

using S = std::vector<std::string>;

// w, H, Bd, Ku', E', E'n, DL, K, Do, DR, E (and IF).
const CoverDepthInputs kEnglish{{120, 10, 3.3, 0.13, 1000, 720, 1.5, 0.1, 12, 17, 28200}};
const CoverDepthInputs kMetric{{18.85, 3.0, 1.0, 0.13, 6895, 4964, 1.5, 0.1, 304.8, 17, 194.4}};

CoverDepthInputs withCover(CoverDepthInputs in, double cover, double impact = 1.0) {
  in.soil.cover = cover;
  in.impact_factor = impact;
  return in;
}

}  // namespace

TEST(CoverDepthLoads, AircraftWorkedExamples) {
  struct Case {
    Units units;
    EarthLoadMethod method;
    CoverDepthInputs in;
    S expected;
  };
  for (const Case& c : {
           Case{Units::English, EarthLoadMethod::Prism, kEnglish,
                S{"1,200.00", "876.96", "3.30", "0.72", "0.98", "2.89", "123"}},
           Case{Units::English, EarthLoadMethod::Combined, kEnglish,
                S{"978.22", "876.96", "3.30", "0.72", "0.98", "2.53", "110"}},
           Case{Units::Metric, EarthLoadMethod::Prism, kMetric,
                S{"56.6", "42.5", "3.28", "0.72", "0.98", "2.87", "841.8"}},
       })
    EXPECT_EQ(shown(c.units, CoverLoad::Aircraft, c.method, c.in), c.expected);
}

// Each window's curve at a cover inside its range; the unpaved-road load
// times the impact factor, which 0 turns into no live load without a
// warning.  The same pipe under Metric gives the same ratios and deflection.
TEST(CoverDepthLoads, LiveLoadOfEachWindow) {
  struct Case {
    Units units;
    CoverLoad load;
    EarthLoadMethod method;
    CoverDepthInputs in;
    S expected;
  };
  for (const Case& c : {
           Case{Units::English, CoverLoad::CooperE80, EarthLoadMethod::Marston, withCover(kEnglish, 5),
                S{"495.92", "2,400.00", "3.30", "0.72", "0.98", "3.39", "171"}},
           Case{Units::English, CoverLoad::H20NoPavement, EarthLoadMethod::Prism, withCover(kEnglish, 4, 1.35),
                S{"480.00", "675.00", "3.30", "0.72", "0.98", "1.50", "68"}},
           Case{Units::English, CoverLoad::H20NoPavement, EarthLoadMethod::Prism, withCover(kEnglish, 4, 0),
                S{"480.00", "0.00", "3.30", "0.72", "0.98", "0.78", "28"}},
           Case{Units::English, CoverLoad::H20ThickPavement, EarthLoadMethod::Prism, withCover(kEnglish, 6),
                S{"720.00", "200.00", "3.30", "0.72", "0.98", "1.38", "54"}},
           Case{Units::Metric, CoverLoad::H20ThickPavement, EarthLoadMethod::Prism,
                withCover(kMetric, 6 * 0.3048), S{"34.5", "9.6", "3.28", "0.72", "0.98", "1.38", "374.4"}},
       })
    EXPECT_EQ(shown(c.units, c.load, c.method, c.in), c.expected);
}

// A cover past the deep end of the curve: the message, and the results
// computed with no live load.  A cover too shallow for the curve: the
// message and no results.  Under Metric the range is tested in feet.
TEST(CoverDepthLoads, CoverOutsideTheRangeWarns) {
  const CoverDepthResults air =
      loads(Units::English, CoverLoad::Aircraft, EarthLoadMethod::Prism, withCover(kEnglish, 30));
  ASSERT_TRUE(air.warning);
  EXPECT_EQ(std::string(air.warning->text), "Live load transferred to pipe is negligible!");
  EXPECT_EQ(air.common.live_pressure, 0.0);
  EXPECT_EQ(formatMask(air.common.stress, "#,###"), "213");

  const CoverDepthResults rail =
      loads(Units::Metric, CoverLoad::CooperE80, EarthLoadMethod::Prism, withCover(kMetric, 0.6));
  ASSERT_TRUE(rail.warning);
  EXPECT_EQ(std::string(rail.warning->text), "Not recommended cover height!");
  EXPECT_FALSE(rail.complete());
  EXPECT_TRUE(air.complete());
}

// Every division by zero of the calculation, and an overflow, have no result.
TEST(CoverDepthLoads, ZeroDivisorsAndOverflowAreOutOfRange) {
  auto with = [](double SoilPipeInputs::*field, double value) {
    CoverDepthInputs in = kEnglish;
    in.soil.*field = value;
    return in;
  };
  for (const CoverDepthInputs& in :
       {with(&SoilPipeInputs::trench_width, 0), with(&SoilPipeInputs::ku, 0),
        with(&SoilPipeInputs::outside_diameter, 0), with(&SoilPipeInputs::soil_modulus, 0),
        with(&SoilPipeInputs::dr, 1), with(&SoilPipeInputs::soil_weight, 1e308)})
    EXPECT_THROW(coverDepthLoads(CoverLoad::CooperE80, EarthLoadMethod::Prism, in), DomainError);
}
