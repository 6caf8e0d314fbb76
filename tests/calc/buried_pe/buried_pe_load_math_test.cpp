#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "calc/buried_pe/buried_pe_load_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "shown_results.hpp"

using namespace quarvel;
using namespace quarvel::buried_pe;

namespace {

using S = std::vector<std::string>;

// w, H, Bd, Ku', E', E'n, DL, K, Do, DR, E.
const SoilPipeInputs kSoil{120, 4, 3, 0.11, 1000, 1000, 1.0, 0.1, 12, 11, 110000};
// The same soil and pipe as typed under Metric.
const SoilPipeInputs kSoilMetric{120 * kKNm3PerLbFt3, 4 * kMPerFt, 3 * kMPerFt, 0.11, 1000 * kKPaPerPsi,
                                 1000 * kKPaPerPsi, 1.0, 0.1, 12 * kMmPerIn, 11, 110000 * kMPaPerPsi};

// The inputs as typed under the unit system.
S shownWheel(Units units, EarthLoadMethod method, const SingleWheelInputs& in) {
  const SingleWheelResults r =
      singleWheel(method, {workingSoil(units, in.soil), typedAs(units, Quantity::Pounds, in.wheel_load),
                           typedAs(units, Quantity::Feet, in.pipe_length), in.impact_factor});
  S s = {formatMask(r.l_2h, "#,##0.00"), formatMask(r.do_2h, "#,##0.00"), formatMask(r.ch, "#,##0.000")};
  for (const std::string& t : shownCommon(units, r.common)) s.push_back(t);
  return s;
}

// The inputs as typed under the unit system; the imprint area as the formula takes it.
S shownImprint(Units units, EarthLoadMethod method, const TimoshenkoInputs& in) {
  const TimoshenkoResults r =
      timoshenko(units, method,
                 {workingSoil(units, in.soil), typedAs(units, Quantity::Pounds, in.wheel_load), in.imprint_area,
                  in.impact_factor});
  S s = {formatMask(shownAs(units, Quantity::Feet, r.radius), "#,##0.00")};
  for (const std::string& t : shownCommon(units, r.common)) s.push_back(t);
  return s;
}

SoilPipeInputs withCover(SoilPipeInputs in, double h) {
  in.cover = h;
  return in;
}

}  // namespace

// Box order: L/2H, Do/2H, Ch, PE, PL, Bd/Do, E'n/E', Fs, deflection, stress.
TEST(SingleWheel, WorkedCasesInBothUnitSystems) {
  struct Case {
    Units units;
    SingleWheelInputs in;
    S expected;
  };
  for (const Case& c : {
           // 3/8 and 1/8 go to the even hundredth; Ch lies between table values.
           Case{Units::English, {kSoil, 16000, 3, 1.35},
                S{"0.38", "0.12", "0.076", "480.00", "547.20", "3.00", "1.00", "1.00", "0.53", "39"}},
           // A pipe longer than 3 ft is taken as 3 ft.
           Case{Units::English, {kSoil, 16000, 5, 1.35},
                S{"0.38", "0.12", "0.076", "480.00", "547.20", "3.00", "1.00", "1.00", "0.53", "39"}},
           // Ratios on axis values give the table value itself.
           Case{Units::English, {withCover(kSoil, 5), 16000, 3, 1.35},
                S{"0.30", "0.10", "0.053", "600.00", "381.60", "3.00", "1.00", "1.00", "0.51", "37"}},
           // 1 m is above 3 ft: the calculation uses exactly 3 ft.
           Case{Units::Metric, {kSoilMetric, 16000 * kKNPerLbf, 1.0, 1.35},
                S{"0.38", "0.12", "0.076", "23.0", "26.2", "3.00", "1.00", "1.00", "0.53", "270.5"}},
       })
    EXPECT_EQ(shownWheel(c.units, EarthLoadMethod::Prism, c.in), c.expected);
}

// The length as typed, brought to feet as its box brings it; the cap as the
// box shows it under Metric is no longer capped when read back.
TEST(SingleWheel, PipeLengthCapAboveThreeFeetOnly) {
  const auto capped = [](Units units, double typed) {
    return pipeLengthCapped(typedAs(units, Quantity::Feet, typed));
  };
  EXPECT_FALSE(capped(Units::English, 3));
  EXPECT_TRUE(capped(Units::English, 3.0001));
  EXPECT_TRUE(capped(Units::Metric, 1.0));
  EXPECT_FALSE(capped(Units::Metric, 0.9));
  EXPECT_EQ(kPipeLengthCapFt, 3.0);
  const double shownCap = shownAs(Units::Metric, Quantity::Feet, kPipeLengthCapFt);
  EXPECT_NEAR(shownCap, 0.9144, 1e-12);
  EXPECT_FALSE(capped(Units::Metric, shownCap));
}

// Box order: r, PE, PL, Bd/Do, E'n/E', Fs, deflection, stress.
TEST(Timoshenko, WorkedCasesInBothUnitSystems) {
  struct Case {
    Units units;
    TimoshenkoInputs in;
    S expected;
  };
  for (const Case& c : {
           Case{Units::English, {kSoil, 16000, 144, 2.0},
                S{"0.56", "480.00", "918.27", "3.00", "1.00", "1.00", "0.72", "53"}},
           // No cover: no earth load and the whole wheel on the imprint.
           Case{Units::English, {withCover(kSoil, 0), 16000, 144, 2.0},
                S{"0.56", "0.00", "32,000.00", "3.00", "1.00", "1.00", "16.54", "1,222"}},
           // 645.16 cm² is 100 in²: r = 0.47 ft shown in metres.
           Case{Units::Metric, {kSoilMetric, 16000 * kKNPerLbf, 645.16, 2.0},
                S{"0.14", "23.0", "44.9", "3.00", "1.00", "1.00", "0.73", "373.4"}},
       })
    EXPECT_EQ(shownImprint(c.units, EarthLoadMethod::Prism, c.in), c.expected);
}

TEST(BuriedPELoads, EarthLoadMethodChoosesThePressure) {
  const SingleWheelInputs in{kSoil, 16000, 3, 1.35};
  const double prism = singleWheel(EarthLoadMethod::Prism, in).common.earth_pressure;
  const double marston = singleWheel(EarthLoadMethod::Marston, in).common.earth_pressure;
  const double combined = singleWheel(EarthLoadMethod::Combined, in).common.earth_pressure;
  EXPECT_DOUBLE_EQ(prism, 480.0);
  EXPECT_LT(marston, prism);
  EXPECT_DOUBLE_EQ(combined, 0.4 * prism + 0.6 * marston);
}

// Every division by zero, root of a negative area and overflow is the
// domain error, never a non-finite result.
TEST(BuriedPELoads, DivisionsByZeroAreDomainErrors) {
  auto soil = [](auto change) {
    SoilPipeInputs s = kSoil;
    change(s);
    return s;
  };
  const std::vector<SoilPipeInputs> bad = {
      soil([](SoilPipeInputs& s) { s.trench_width = 0; }), soil([](SoilPipeInputs& s) { s.ku = 0; }),
      soil([](SoilPipeInputs& s) { s.outside_diameter = 0; }), soil([](SoilPipeInputs& s) { s.soil_modulus = 0; }),
      soil([](SoilPipeInputs& s) { s.dr = 1; }), soil([](SoilPipeInputs& s) { s.soil_weight = 1e308; }),
  };
  for (const SoilPipeInputs& s : bad) {
    EXPECT_THROW(singleWheel(EarthLoadMethod::Prism, {s, 16000, 3, 1.35}), DomainError);
    EXPECT_THROW(timoshenko(Units::English, EarthLoadMethod::Combined, {s, 16000, 144, 2.0}), DomainError);
  }
  EXPECT_THROW(singleWheel(EarthLoadMethod::Prism, {withCover(kSoil, 0), 16000, 3, 1.35}),
               DomainError);
  EXPECT_THROW(singleWheel(EarthLoadMethod::Prism, {kSoil, 16000, 0, 1.35}), DomainError);
  EXPECT_THROW(timoshenko(Units::English, EarthLoadMethod::Prism, {kSoil, 16000, 0, 2.0}), DomainError);
  EXPECT_THROW(timoshenko(Units::English, EarthLoadMethod::Prism, {kSoil, 16000, -144, 2.0}), DomainError);
  // A tiny imprint has r = 0.00: with no cover the spread divides by zero.
  EXPECT_THROW(timoshenko(Units::English, EarthLoadMethod::Prism, {withCover(kSoil, 0), 16000, 0.001, 2.0}),
               DomainError);
}
