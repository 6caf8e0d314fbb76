#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "calc/buoyancy/concrete_coating_math.hpp"
#include "calc/buoyancy/concrete_weights_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using quarvel::DomainError;
using quarvel::formatMask;
using quarvel::Quantity;
using quarvel::QuantityTable;
using quarvel::Units;
namespace bu = quarvel::buoyancy;

namespace {

using Nine = std::array<std::string, 9>;

// A typed value in its working unit, as the buoyancy windows read it.
double working(Units units, Quantity q, double typed) { return QuantityTable().workingValue(units, q, typed); }

// The coating window's boxes as typed, read as the window reads them.
bu::CoatingBoxes coatingRead(Units u, const bu::CoatingBoxes& typed) {
  using Q = Quantity;
  return {working(u, Q::Inches, typed.od),         working(u, Q::Inches, typed.wt),
          typed.sg_ratio,                          typed.coating,
          working(u, Q::Feet, typed.joint_length), working(u, Q::UnitWeight, typed.water),
          working(u, Q::UnitWeight, typed.concrete), working(u, Q::UnitWeight, typed.coating_density)};
}

// The nine coating results as the boxes Text1(5) to Text1(13) show them.
Nine shown(Units units, const bu::CoatingResults& r) {
  const bool metric = units == Units::Metric;
  using Q = Quantity;
  const auto box = [units](Quantity q, double v) { return QuantityTable().shownValue(units, q, v); };
  const double v[] = {box(Q::WeightPerFoot, r.pipe_weight),     r.total_volume,
                      r.coating_volume,                          box(Q::Inches, r.concrete_thickness),
                      r.concrete_volume,                         box(Q::WeightPerFoot, r.weight_in_air),
                      box(Q::WeightPerFoot, r.water_displaced),  box(Q::WeightPerFoot, r.submerged_weight),
                      box(Q::Pounds, r.joint_weight)};
  const char* english[] = {"###,###.00", "###,###.##", "###,##0.00", "###,##0.00", "###,##0.00",
                           "###,###.00", "###,###.00", "###,###.00", "###,###.00"};
  const char* si[] = {"###,###.000", "###,###0.000", "###,##0.000", "###,##0.00", "###,##0.000",
                      "###,##0.000", "###,##0.000",  "###,##0.000", "###,##0.000"};
  Nine s;
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = formatMask(v[i], metric ? si[i] : english[i]);
  return s;
}

}  // namespace

TEST(ConcreteCoating, WorkedExamplesAsShown) {
  struct Case {
    Units units;
    bu::CoatingBoxes in;
    Nine expected;
  };
  const Case cases[] = {
      // The quotient is 1.1493 at 0.7 in and 1.1795 at 0.8 in.
      {Units::English,
       {12.75, 0.375, 1.15, 12, 40, 62.42, 140, 71.8},
       {"49.56", "1.13", "0.00", "0.80", "0.24", "82.97", "70.34", "12.63", "3,318.77"}},
      // Under Metric the volumes stay per foot of pipe; .721 has no leading zero.
      {Units::Metric,
       {323.9, 9.5, 1.15, 0.3, 12, 9.81, 21.99, 11.27},
       {".721", "0.032", "93.132", "20.32", "0.007", "1.209", "1.027", "0.182", "14.509"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shown(c.units, bu::concreteCoating(c.units, coatingRead(c.units, c.in))), c.expected);
}

// The thickness is a running sum of 0.1 in steps, tested after each step.
TEST(ConcreteCoating, ThicknessSteps) {
  struct Case {
    bu::CoatingBoxes in;
    const char* thickness;
  };
  const Case cases[] = {
      {{12.75, 0.375, 1.15, 500, 40, 62.42, 140, 135}, "0.30"},  // Somastic, 500 mils
      // A pipe heavy enough on its own still gets the first step.
      {{4.5, 0.237, 1.15, 12, 40, 62.42, 140, 71.8}, "0.10"},
      // Just below the limit rho_c / rho_w = 2.243: 1,320 steps, but reached.
      {{12.75, 0.375, 2.24, 12, 40, 62.42, 140, 71.8}, "132.00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formatMask(bu::concreteCoating(Units::English, c.in).concrete_thickness, "###,##0.00"), c.thickness)
        << c.in.sg_ratio;
}

TEST(ConcreteCoating, RatiosNoThicknessReachesAreRefused) {
  const bu::CoatingBoxes cases[] = {
      {12.75, 0.375, 2.3, 12, 40, 62.42, 140, 71.8},  // beyond rho_c / rho_w
      {12.75, 0.375, 1.15, 12, 40, 0, 140, 71.8},     // no water displaced
  };
  for (const bu::CoatingBoxes& in : cases) EXPECT_THROW(bu::concreteCoating(Units::English, in), DomainError);
}

TEST(ConcreteWeights, WorkedExamplesAsShown) {
  using Eight = std::array<std::string, 8>;
  struct Case {
    Units units;
    bu::WeightsBoxes in;
    Eight expected;
  };
  const Case cases[] = {
      {Units::English,
       {24, 0.375, 14, 0, 10, 1.15, 62.42, 140, 89.9},
       {"196.56", "94.62", "0.66", "0.00", "95.28", "116.47", "775.80", "6.66"}},
      // Product heavier than the buoyancy: a negative force and no spacing.
      {Units::English,
       {24, 0.375, 14, 53, 10, 1.15, 62.42, 140, 89.9},
       {"196.56", "94.62", "0.66", "156.26", "251.54", "-63.23", "775.80", ""}},
      {Units::English,
       {48, 0.5, 16, 0, 40, 1.15, 62.42, 140, 89.9},
       {"785.44", "253.65", "1.51", "0.00", "255.16", "609.82", "3,103.20", "5.09"}},
      {Units::English,
       {24, 0.375, 0, 0, 10, 1.15, 62.42, 140, 89.9},
       {"196.10", "94.62", "0.00", "0.00", "94.62", "116.70", "775.80", "6.65"}},
      // The boxes in millimetres and kN/m3 hold SI values under Metric, read
      // in inches and lb/ft3.
      {Units::Metric,
       {609.6, 9.525, 14, 0, 10, 1.15, 62.42 * 0.157087, 140 * 0.157087, 89.9 * 0.157087},
       {"196.56", "94.62", "0.66", "0.00", "95.28", "116.47", "775.80", "6.66"}},
  };
  for (const Case& c : cases) {
    using Q = Quantity;
    bu::WeightsBoxes in = c.in;
    for (double* v : {&in.od, &in.wt}) *v = working(c.units, Q::Inches, *v);
    for (double* v : {&in.water, &in.concrete, &in.coating}) *v = working(c.units, Q::UnitWeight, *v);
    const bu::WeightsResults r = bu::concreteWeights(in);
    const double v[] = {r.buoyant_force,  r.pipe_weight, r.coating_weight, r.product_weight,
                        r.downward_force, r.net_force,   r.weight_force};
    Eight s;
    for (std::size_t i = 0; i < 7; ++i) s[i] = formatMask(v[i], "###,##0.00");
    if (r.spacing) s[7] = formatMask(*r.spacing, "###,##0.00");
    EXPECT_EQ(s, c.expected) << c.in.od << " " << c.in.product;
  }
}

TEST(ConcreteWeights, SpacingsWithoutAValueAreRefused) {
  const bu::WeightsBoxes cases[] = {
      {24, 0.375, 14, 0, 10, 0, 62.42, 140, 89.9},    // no net controlling force
      {24, 0.375, 14, 0, 10, 1.15, 62.42, 60, 89.9},  // concrete lighter than water
  };
  for (const bu::WeightsBoxes& in : cases) EXPECT_THROW(bu::concreteWeights(in), DomainError);
}

TEST(ConcreteWeights, CoatingListUnitWeights) {
  struct Case {
    int index;
    std::optional<double> english, metric;
  };
  const Case cases[] = {{0, 89.9, std::nullopt},   {1, 59.3, std::nullopt}, {2, 71.8, 11.27}, {3, 71.8, 11.27},
                        {4, 115.7, 18.17},        {5, 135, 21.2},          {6, std::nullopt, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(bu::coatingUnitWeight(Units::English, c.index), c.english) << c.index;
    EXPECT_EQ(bu::coatingUnitWeight(Units::Metric, c.index), c.metric) << c.index;
  }
}
