#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "calc/darcy_weisbach/darcy_weisbach_math.hpp"
#include "as_the_window_reads.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

namespace dw = quarvel::darcy_weisbach;
using quarvel::Units;
using quarvel::DomainError;
using quarvel::formatMask;

namespace {

// The factors after the window's unit step for the units of a line.
dw::UnitFactors factorsFor(Units units, const dw::LiquidLine& line,
                           std::string_view length_unit = "", std::string_view viscosity_unit = "cSt") {
  if (length_unit.empty()) length_unit = units == Units::English ? "miles" : "km";
  dw::UnitFactors factors;
  factors.setForCalculate(units, line.flow_unit, length_unit, viscosity_unit);
  return factors;
}

// The line of the worked examples: 0.85 SG, 5 cSt, level.
dw::LiquidLine englishLine() {
  return {.gravity = 0.85, .flow = 50000, .flow_unit = "bbl (US,petrol)/day", .roughness = 0.0018,
          .length = 50, .viscosity = 5};
}
dw::LiquidLine metricLine() {
  return {.gravity = 0.85, .flow = 300, .flow_unit = "m³/h", .roughness = 0.045, .length = 80,
          .viscosity = 5};
}

dw::DiameterResult diameter(Units units, const dw::DiameterInputs& in) {
  return dw::as_shown::internalDiameter(units, factorsFor(units, in.line), in);
}

dw::PressureResult upstream(Units units, const dw::PressureInputs& in) {
  return dw::as_shown::upstreamPressure(units, factorsFor(units, in.line), in);
}

dw::PressureResult downstream(Units units, const dw::PressureInputs& in) {
  return dw::as_shown::downstreamPressure(units, factorsFor(units, in.line), in);
}

}  // namespace

TEST(DarcyWeisbachDiameter, WorkedCasesThroughTheWindowMasks) {
  struct Case {
    const char* name;
    Units units;
    dw::DiameterInputs in;
    // Text1(10) to Text1(14); an empty text is not checked.
    const char* friction;
    const char* head;
    const char* loss;
    const char* diameter;
    const char* velocity;
  };
  dw::DiameterInputs raised{englishLine(), 1000, 100};
  raised.line.upstream_elevation = 100;
  raised.line.downstream_elevation = 300;
  const Case cases[] = {
      {"English", Units::English, {englishLine(), 1000, 100},
       "0.01936", "2,442.4", "18.0", "10.65", "5.2"},
      // The head falls by the 200 ft rise; the loss per mile uses the pressures only.
      {"English, rising line", Units::English, raised, "", "2,242.4", "18.0", "10.83", ""},
      {"Metric", Units::Metric, {metricLine(), 7, 0.7},
       "0.01958", "755.8", "78.7", "260.00", "1.6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const dw::DiameterResult r = diameter(c.units, c.in);
    ASSERT_EQ(r.status, dw::DiameterStatus::Solved);
    const std::pair<const char*, std::string> shown[] = {
        {c.friction, formatMask(r.friction_factor, "0.00000")},
        {c.head, formatMask(r.head_loss, "#,##0.0")},
        {c.loss, formatMask(r.pressure_loss, "#,##0.0")},
        {c.diameter, formatMask(r.internal_diameter, "#,##0.00")},
        {c.velocity, formatMask(r.velocity, "#,##0.0")},
    };
    for (const auto& [expected, text] : shown) {
      if (*expected) {
        EXPECT_EQ(text, expected);
      }
    }
  }
}

TEST(DarcyWeisbachDiameter, ShowsTheDemandedDiameterOfTheLastTrial) {
  const dw::DiameterResult r = diameter(Units::English, {englishLine(), 1000, 100});
  EXPECT_EQ(r.passes, 1059);
  EXPECT_NEAR(r.trial_diameter_in, 10.68, 1e-9);  // the running sum of 0.01 steps
  EXPECT_NEAR(r.internal_diameter, 10.647, 5e-4);  // Dc, not the trial
}

TEST(DarcyWeisbachDiameter, VerySmallFlowEndsInTheFirstPasses) {
  dw::DiameterInputs in{englishLine(), 1000, 100};
  in.line.flow = 0.001;  // a thousandth of a barrel a day
  const dw::DiameterResult r = diameter(Units::English, in);
  EXPECT_EQ(r.passes, 1);
  EXPECT_LT(r.internal_diameter, 0.1);
  EXPECT_GT(r.internal_diameter, 0);
}

TEST(DarcyWeisbachDiameter, DownstreamAboveUpstreamIsRefusedEqualPressuresPass) {
  EXPECT_EQ(diameter(Units::English, {englishLine(), 100, 100.001}).status,
            dw::DiameterStatus::DownstreamAboveUpstream);
  EXPECT_EQ(diameter(Units::Metric, {metricLine(), 0.7, 7}).status,
            dw::DiameterStatus::DownstreamAboveUpstream);
  // Equal pressures pass the check; the line then needs a fall to have a head.
  dw::DiameterInputs falling{englishLine(), 500, 500};
  falling.line.upstream_elevation = 2000;
  EXPECT_EQ(diameter(Units::English, falling).status, dw::DiameterStatus::Solved);
}

TEST(DarcyWeisbachDiameter, NoHeadOrNoSolutionIsADomainError) {
  struct Case {
    const char* name;
    dw::DiameterInputs in;
  };
  auto with = [](auto change) {
    dw::DiameterInputs in{englishLine(), 1000, 100};
    change(in);
    return in;
  };
  const Case cases[] = {
      {"equal pressures, level line: H = 0", with([](auto& in) { in.downstream_pressure = 1000; })},
      {"rise beyond the head: H < 0", with([](auto& in) { in.line.downstream_elevation = 3000; })},
      {"a head too small for any pipe", with([](auto& in) { in.downstream_pressure = 1000 - 1e-9; })},
      {"specific gravity 0", with([](auto& in) { in.line.gravity = 0; })},
      {"API gravity -131.5", with([](auto& in) {
         in.line.gravity = -131.5;
         in.line.gravity_basis = dw::GravityBasis::Api;
       })},
      {"zero flow", with([](auto& in) { in.line.flow = 0; })},
      {"zero viscosity", with([](auto& in) { in.line.viscosity = 0; })},
      {"smooth pipe in turbulent flow", with([](auto& in) { in.line.roughness = 0; })},
      {"zero length", with([](auto& in) { in.line.length = 0; })},
      {"negative length", with([](auto& in) { in.line.length = -50; })},
      {"negative flow", with([](auto& in) { in.line.flow = -50000; })},
  };
  for (const Case& c : cases)
    EXPECT_THROW(diameter(Units::English, c.in), DomainError) << c.name;
}

TEST(DarcyWeisbachPressure, FrictionHeadUsesUpTheHeadAtTheFoundDiameter) {
  // At the last trial diameter D of the march, Dc = (L/H)(12 f)(V²/2g), so the
  // friction head of the pressure windows there is hf = H Dc / D.
  const dw::DiameterResult d = diameter(Units::English, {englishLine(), 1000, 100});
  const dw::PressureResult p1 = upstream(Units::English, {englishLine(), 100, d.trial_diameter_in});
  EXPECT_DOUBLE_EQ(p1.friction_factor, d.friction_factor);
  EXPECT_DOUBLE_EQ(p1.velocity, d.velocity);
  EXPECT_NEAR(p1.head_loss, d.head_loss * d.internal_diameter / d.trial_diameter_in, 1e-9);
  EXPECT_NEAR(p1.pressure, 100 + 0.85 * 0.433514 * p1.head_loss, 1e-9);
  EXPECT_NEAR(p1.pressure_loss, (p1.pressure - 100) / 50, 1e-12);
}

TEST(DarcyWeisbachPressure, UpstreamAndDownstreamWindowsAgree) {
  struct Case {
    const char* name;
    Units units;
    dw::LiquidLine line;
    double diameter;
    double downstream_pressure;
  };
  dw::LiquidLine rising = englishLine();
  rising.upstream_elevation = 120;
  rising.downstream_elevation = 480;
  const Case cases[] = {
      {"English", Units::English, englishLine(), 10.75, 100},
      {"English, rising line", Units::English, rising, 12.25, 50},
      {"Metric", Units::Metric, metricLine(), 260, 0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const dw::PressureResult up = upstream(c.units, {c.line, c.downstream_pressure, c.diameter});
    const dw::PressureResult down = downstream(c.units, {c.line, up.pressure, c.diameter});
    ASSERT_EQ(down.status, dw::PressureStatus::Solved);
    EXPECT_NEAR(down.pressure, c.downstream_pressure, 1e-9 * up.pressure);
    EXPECT_DOUBLE_EQ(down.friction_factor, up.friction_factor);
    EXPECT_DOUBLE_EQ(down.head_loss, up.head_loss);
    EXPECT_NEAR(down.pressure_loss, up.pressure_loss, 1e-9 * up.pressure_loss);
    EXPECT_DOUBLE_EQ(down.velocity, up.velocity);
  }
}

TEST(DarcyWeisbachPressure, ThePressureLossIncludesTheChangeOfElevation) {
  dw::LiquidLine level = englishLine();
  const dw::PressureResult flat = upstream(Units::English, {level, 100, 10.75});
  const double w_psi_ft = 0.85 * 0.433514;
  EXPECT_NEAR(flat.pressure - 100, w_psi_ft * flat.head_loss, 1e-9);

  // A fall larger than the friction head: negative loss, upstream below downstream.
  dw::LiquidLine falling = englishLine();
  falling.upstream_elevation = flat.head_loss + 500;
  const dw::PressureResult fall = upstream(Units::English, {falling, 100, 10.75});
  EXPECT_LT(fall.pressure, 100);
  EXPECT_LT(fall.pressure_loss, 0);
  EXPECT_NEAR(fall.pressure - 100, w_psi_ft * (fall.head_loss - falling.upstream_elevation), 1e-9);
}

TEST(DarcyWeisbachPressure, DownstreamPressureOfZeroIsShownBelowZeroRefused) {
  // P1 = 0 with the downstream end lower by exactly the friction head gives
  // a downstream pressure of exactly 0.
  dw::LiquidLine line = englishLine();
  line.upstream_elevation = 5000;
  const dw::PressureResult level = downstream(Units::English, {line, 0, 10.75});
  ASSERT_EQ(level.status, dw::PressureStatus::Solved);
  line.downstream_elevation = 5000 - level.head_loss;
  const dw::PressureResult zero = downstream(Units::English, {line, 0, 10.75});
  ASSERT_EQ(zero.status, dw::PressureStatus::Solved);
  EXPECT_EQ(formatMask(zero.pressure, "#,##0.0"), "0.0");

  line.downstream_elevation = std::nextafter(line.downstream_elevation, 5000.0);
  EXPECT_EQ(downstream(Units::English, {line, 0, 10.75}).status,
            dw::PressureStatus::NegativeDownstreamPressure);
  // The upstream window makes no such check.
  EXPECT_EQ(upstream(Units::English, {englishLine(), -500, 10.75}).status,
            dw::PressureStatus::Solved);
}

TEST(DarcyWeisbachPressure, MetricResultsInMetricUnits) {
  // One kilometre of line, 28.316846 L/sec = 1 ft³/s, pressures in MPa.
  dw::LiquidLine line{.gravity = 0.85, .flow = 28.316846, .flow_unit = "L/sec",
                      .roughness = 0.045, .length = 1, .viscosity = 5};
  const dw::PressureResult up = upstream(Units::Metric, {line, 0.7, 260});
  dw::LiquidLine english{.gravity = 0.85, .flow = 1, .flow_unit = "cfs", .roughness = 0.045 / 25.4,
                         .length = 3280.839895, .viscosity = 5};
  dw::UnitFactors feet = factorsFor(Units::English, english, "feet");
  const dw::PressureResult same =
      dw::upstreamPressure(Units::English, feet, {english, 0.7 / 0.006894757, 260 / 25.4});

  EXPECT_NEAR(up.friction_factor, same.friction_factor, 1e-12);
  EXPECT_NEAR(up.head_loss, same.head_loss * 0.3048, 1e-9);
  EXPECT_NEAR(up.velocity, same.velocity * 0.3048, 1e-12);
  EXPECT_NEAR(up.pressure, same.pressure * 0.006894757, 1e-12);
  const double dp_psi = same.pressure - 0.7 / 0.006894757;
  EXPECT_NEAR(up.pressure_loss, dp_psi * 6.894757 * 3280.8398 / 3280.839895, 1e-9);
}

TEST(DarcyWeisbachPressure, GravityBasisAndInputsWithoutAValue) {
  dw::LiquidLine api = englishLine();
  api.gravity = 10;
  api.gravity_basis = dw::GravityBasis::Api;
  dw::LiquidLine water = englishLine();
  water.gravity = 1;
  EXPECT_DOUBLE_EQ(upstream(Units::English, {api, 100, 10.75}).pressure,
                   upstream(Units::English, {water, 100, 10.75}).pressure);

  struct Case {
    const char* name;
    dw::PressureInputs in;
  };
  auto with = [](auto change) {
    dw::PressureInputs in{englishLine(), 100, 10.75};
    change(in);
    return in;
  };
  const Case cases[] = {
      {"specific gravity 0", with([](auto& in) { in.line.gravity = 0; })},
      {"zero diameter", with([](auto& in) { in.internal_diameter = 0; })},
      {"zero flow", with([](auto& in) { in.line.flow = 0; })},
      {"zero viscosity", with([](auto& in) { in.line.viscosity = 0; })},
      {"zero length", with([](auto& in) { in.line.length = 0; })},
      {"smooth pipe in turbulent flow", with([](auto& in) { in.line.roughness = 0; })},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(upstream(Units::English, c.in), DomainError) << c.name;
    EXPECT_THROW(downstream(Units::English, c.in), DomainError) << c.name;
  }
}
