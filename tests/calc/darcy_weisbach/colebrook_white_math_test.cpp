// The Colebrook-White line solvers (diameter, upstream and downstream
// pressure, flow) solve the same Darcy-Weisbach balances with the same
// friction factor as the Darcy-Weisbach family; these are their worked
// cases through the shared line calculations.
#include <gtest/gtest.h>

#include <string>

#include "calc/darcy_weisbach/darcy_weisbach_math.hpp"
#include "calc/darcy_weisbach/flow_rate_math.hpp"
#include "calc/darcy_weisbach/hydraulics_math.hpp"
#include "as_the_window_reads.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

namespace dw = quarvel::darcy_weisbach;
using quarvel::DomainError;
using quarvel::formatMask;
using quarvel::Units;

namespace {

// The unit names must be those the inputs are written in, so callers take the flow unit from the
// line itself instead of repeating it.
dw::UnitFactors factorsFor(Units units, std::string_view flow_unit, std::string_view length_unit,
                           std::string_view viscosity_unit) {
  dw::UnitFactors factors;
  factors.setForCalculate(units, flow_unit, length_unit, viscosity_unit);
  return factors;
}

// The five results of a window through its masks (Text1(13) by window).
struct Shown {
  std::string friction, head, loss, solved, velocity;
};
// The mask of the solved value is passed in because its precision changes with the quantity:
// diameters and pressures in MPa have two decimals, psi and flows have one.
Shown shown(double f, double head, double loss, double solved, const char* solved_mask, double velocity) {
  return {formatMask(f, "0.00000"), formatMask(head, "#,##0.0"), formatMask(loss, "#,##0.0"),
          formatMask(solved, solved_mask), formatMask(velocity, "#,##0.0")};
}
// A mismatch is reported at these lines and not at the caller, so the loops that call this set
// SCOPED_TRACE with the case name first.
void expectShown(const Shown& s, const char* f, const char* head, const char* loss, const char* solved,
                 const char* velocity) {
  EXPECT_EQ(s.friction, f);
  EXPECT_EQ(s.head, head);
  EXPECT_EQ(s.loss, loss);
  EXPECT_EQ(s.solved, solved);
  EXPECT_EQ(s.velocity, velocity);
}

}  // namespace

TEST(ColebrookWhiteFriction, WorkedValues) {
  struct Case {
    double e, d, re, f, tolerance;
  };
  // Below 2100 the factor is 64 / Re, 0.03048 at 2099.999, and at 2100 it jumps to 0.04886, so the
  // two neighbouring cases pin which side owns the limit.
  const Case cases[] = {
      {0.0018, 12, 1e5, 0.018776012, 5e-10},  // the iterate before the last, not 0.018776720
      {0.0018, 12, 1e6, 0.014110, 5e-7},
      {0.0018, 12, 2100, 0.04886, 5e-6},      // 2100 takes the Colebrook branch
      {0.0018, 12, 2099.999, 64 / 2099.999, 1e-15},
      {0.0018 / 12, 1, 1e5, 0.018776012, 5e-10},  // only e/D enters
  };
  // The tolerance follows the digits of each expected value. At 5e-10 the first case can tell the
  // two iterates apart, as they differ by about 7e-7.
  for (const Case& c : cases) EXPECT_NEAR(dw::f(c.e, c.d, c.re), c.f, c.tolerance) << c.re;
}

TEST(ColebrookWhiteDiameter, WorkedCases) {
  struct Case {
    const char* name;
    Units units;
    dw::DiameterInputs in;
    const char* length_unit;
    const char* viscosity_unit;
    const char* f;
    const char* head;
    const char* loss;
    const char* diameter;
    const char* velocity;
  };
  // Loss is the pressure difference spread over the length: (1425 - 164.7) / 90 = 14.0 psi per
  // mile here, and 8.7 MPa / 145 km = 60.0 kPa per km in the Metric case. The head of 3,530.2 ft
  // includes the 130 ft fall from 1,050 to 920.
  const dw::DiameterInputs english{
      .line = {.gravity = 0.855, .flow = 49999.2, .flow_unit = "bbl (US,petrol)/day", .roughness = 0.0018,
               .length = 90, .viscosity = 0.00072, .upstream_elevation = 1050, .downstream_elevation = 920},
      .upstream_pressure = 1425,
      .downstream_pressure = 164.7};
  const dw::DiameterInputs metric{
      .line = {.gravity = 0.855, .flow = 330, .flow_unit = "m³/h", .roughness = 0.045, .length = 145,
               .viscosity = 20, .upstream_elevation = 320, .downstream_elevation = 280},
      .upstream_pressure = 9.8,
      .downstream_pressure = 1.1};
  const Case cases[] = {
      {"English", Units::English, english, "miles", "ft2/sec", "0.03671", "3,530.2", "14.0", "12.65", "3.7"},
      {"Metric", Units::Metric, metric, "km", "cSt", "0.02643", "1,077.6", "60.0", "300.91", "1.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const dw::DiameterResult r = dw::as_shown::internalDiameter(
        c.units, factorsFor(c.units, c.in.line.flow_unit, c.length_unit, c.viscosity_unit), c.in);
    ASSERT_EQ(r.status, dw::DiameterStatus::Solved);
    expectShown(shown(r.friction_factor, r.head_loss, r.pressure_loss, r.internal_diameter, "#,##0.00",
                      r.velocity),
                c.f, c.head, c.loss, c.diameter, c.velocity);
    // The last trial diameter, 12.68 in., is a separate result from the 12.65 shown. Together with
    // the pass count it pins the path of the search, which the rounded texts alone would not.
    if (c.units == Units::English) {
      EXPECT_EQ(r.passes, 1259);
      EXPECT_NEAR(r.trial_diameter_in, 12.68, 1e-9);
    }
  }
}

TEST(ColebrookWhiteDiameter, EqualPressuresRunOnTheFallAndNoHeadIsRefused) {
  dw::DiameterInputs in{.line = {.gravity = 0.855, .flow = 49999.2, .flow_unit = "bbl (US,petrol)/day",
                                 .roughness = 0.0018, .length = 90, .viscosity = 0.00072,
                                 .upstream_elevation = 1050, .downstream_elevation = 920},
                        .upstream_pressure = 500,
                        .downstream_pressure = 500};
  const dw::UnitFactors factors = factorsFor(Units::English, in.line.flow_unit, "miles", "ft2/sec");
  const dw::DiameterResult r = dw::as_shown::internalDiameter(Units::English, factors, in);
  ASSERT_EQ(r.status, dw::DiameterStatus::Solved);
  // Equal pressures add nothing, which leaves the fall of 1,050 - 920 = 130 ft as the whole head.
  EXPECT_NEAR(r.head_loss, 130, 1e-9);
  // The downstream end above what the pressures lift: no diameter is shown.
  in.line.downstream_elevation = 1200;
  // Now the head is 1,050 - 1,200 = -150 ft. This refusal arrives as an exception, so checking the
  // status is not enough for a caller.
  EXPECT_THROW(dw::as_shown::internalDiameter(Units::English, factors, in), DomainError);
}

TEST(ColebrookWhitePressure, WorkedCases) {
  struct Case {
    const char* name;
    Units units;
    bool upstream;  // frmCWP1, else frmCWP2
    // given_pressure belongs to the end that is not solved: downstream for the upstream cases,
    // where 50 psi plus 10 miles at 9.6 psi gives 146.0, and upstream otherwise, where 1,000 less
    // 138.8 gives 861.2.
    dw::PressureInputs in;
    const char* length_unit;
    const char* viscosity_unit;
    const char* f;
    const char* head;
    const char* loss;
    const char* pressure;
    const char* velocity;
  };
  const dw::PressureInputs cwp1{
      .line = {.gravity = 0.85, .flow = 1000, .flow_unit = "gpm (US,liquid)", .roughness = 0.0018,
               .length = 10, .viscosity = 1},
      .given_pressure = 50,
      .internal_diameter = 10.02};
  dw::PressureInputs cwp1Rising = cwp1;
  // Rising 150 ft leaves the friction head at 260.4 ft but adds 55.2 psi to the answer, 201.2
  // against 146.0. Over 10 miles that lifts the loss from 9.6 to 15.1, so the loss counts
  // elevation too.
  cwp1Rising.line.upstream_elevation = 100;
  cwp1Rising.line.downstream_elevation = 250;
  const dw::PressureInputs cwp1Metric{
      .line = {.gravity = 0.85, .flow = 200, .flow_unit = "m³/h", .roughness = 0.0457, .length = 15,
               .viscosity = 1},
      .given_pressure = 0.35,
      .internal_diameter = 254.5};
  const dw::PressureInputs cwp2{
      .line = {.gravity = 0.85, .flow = 50000, .flow_unit = "bbl (US,petrol)/day", .roughness = 0.0018,
               .length = 10, .viscosity = 5, .downstream_elevation = 100},
      .given_pressure = 1000,
      .internal_diameter = 12};
  dw::PressureInputs cwp2Feet = cwp2;
  // 10 miles x 5,280 ft, so the results must equal those in miles. The loss stays 13.9 as well: it
  // is given per mile even when the length is in feet.
  cwp2Feet.line.length = 52800;
  const dw::PressureInputs cwp2Metric{
      .line = {.gravity = 0.85, .flow = 8000, .flow_unit = "m³/day", .roughness = 0.05, .length = 16,
               .viscosity = 5, .downstream_elevation = 30},
      .given_pressure = 7,
      .internal_diameter = 300};
  dw::PressureInputs cwp2SquareMetres = cwp2Metric;
  // 5 cSt written in m²/sec, as 1 cSt is 0.000001 m²/sec; the expected texts are the same as for
  // cSt.
  cwp2SquareMetres.line.viscosity = 0.000005;
  const Case cases[] = {
      {"upstream, English", Units::English, true, cwp1, "miles", "cSt", "0.01601", "260.4", "9.6", "146.0", "4.1"},
      {"upstream, rising 150 ft", Units::English, true, cwp1Rising, "miles", "cSt", "0.01601", "260.4", "15.1",
       "201.2", "4.1"},
      {"upstream, Metric", Units::Metric, true, cwp1Metric, "km", "cSt", "0.01625", "58.3", "32.4", "0.84", "1.1"},
      {"downstream, English", Units::English, false, cwp2, "miles", "cSt", "0.01970", "276.7", "13.9", "861.2",
       "4.1"},
      {"downstream, 52,800 feet", Units::English, false, cwp2Feet, "feet", "cSt", "0.01970", "276.7", "13.9",
       "861.2", "4.1"},
      {"downstream, Metric", Units::Metric, false, cwp2Metric, "km", "cSt", "0.01969", "91.9", "63.5", "5.98",
       "1.3"},
      {"downstream, Metric in m2/sec", Units::Metric, false, cwp2SquareMetres, "km", "m2/sec", "0.01969", "91.9",
       "63.5", "5.98", "1.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const dw::UnitFactors factors = factorsFor(c.units, c.in.line.flow_unit, c.length_unit, c.viscosity_unit);
    const dw::PressureResult r = c.upstream ? dw::as_shown::upstreamPressure(c.units, factors, c.in)
                                            : dw::as_shown::downstreamPressure(c.units, factors, c.in);
    ASSERT_EQ(r.status, dw::PressureStatus::Solved);
    expectShown(shown(r.friction_factor, r.head_loss, r.pressure_loss, r.pressure,
                      c.units == Units::Metric ? "#,##0.00" : "#,##0.0", r.velocity),
                c.f, c.head, c.loss, c.pressure, c.velocity);
  }
}

TEST(ColebrookWhitePressure, ANegativeDownstreamPressureIsRefused) {
  // Against the English downstream case the flow is doubled and the line is five times as long, so
  // the head loss grows from 276.7 ft by roughly 2² x 5 = 20 times, a little less as the friction
  // factor falls. 1,000 psi lifts this liquid about 2,700 ft, which cannot cover it.
  const dw::PressureInputs in{
      .line = {.gravity = 0.85, .flow = 100000, .flow_unit = "bbl (US,petrol)/day", .roughness = 0.0018,
               .length = 50, .viscosity = 5, .downstream_elevation = 100},
      .given_pressure = 1000,
      .internal_diameter = 12};
  const dw::UnitFactors factors = factorsFor(Units::English, in.line.flow_unit, "miles", "cSt");
  EXPECT_EQ(dw::as_shown::downstreamPressure(Units::English, factors, in).status,
            dw::PressureStatus::NegativeDownstreamPressure);
}

TEST(ColebrookWhiteFlow, WorkedCases) {
  struct Case {
    const char* name;
    Units units;
    dw::FlowInputs in;
    const char* length_unit;
    const char* f;  // "" not checked
    const char* head;
    const char* loss;
    const char* flow;
    const char* velocity;
  };
  // The English downstream case run backwards: its 861.2 psi, taken to two decimals, has to give
  // back the 50,000 bbl/day, and the rounding of the pressure leaves 50,000.1.
  const dw::FlowInputs english{
      .line = {.gravity = 0.85, .flow_unit = "bbl (US,petrol)/day", .roughness = 0.0018, .length = 10,
               .viscosity = 5, .downstream_elevation = 100},
      .upstream_pressure = 1000,
      .downstream_pressure = 861.19,
      .internal_diameter = 12};
  const dw::FlowInputs metric{
      .line = {.gravity = 0.85, .flow_unit = "m³/day", .roughness = 0.05, .length = 16, .viscosity = 5,
               .downstream_elevation = 30},
      .upstream_pressure = 7,
      .downstream_pressure = 5.984071,
      .internal_diameter = 300};
  // The search stops at 0.93204 ft³/s (Re 2,205): the next step, turbulent,
  // would fall to 0.7496.
  const dw::FlowInputs transition{
      .line = {.gravity = 1.0, .flow_unit = "cfs", .roughness = 0.0018, .length = 5280, .viscosity = 100},
      .upstream_pressure = 50,
      .downstream_pressure = 0,
      .internal_diameter = 6};
  const Case cases[] = {
      {"English", Units::English, english, "miles", "0.01970", "276.7", "13.9", "50,000.1", "4.1"},
      {"Metric", Units::Metric, metric, "km", "", "", "", "8,000.0", ""},
      {"laminar to turbulent", Units::English, transition, "feet", "0.04822", "", "", "0.9", "4.7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const dw::FlowResult r =
        dw::as_shown::flowRate(c.units, factorsFor(c.units, c.in.line.flow_unit, c.length_unit, "cSt"), c.in);
    ASSERT_EQ(r.status, dw::FlowStatus::Solved);
    const Shown s = shown(r.friction_factor, r.head_loss, r.pressure_loss, r.flow, "#,##0.0", r.velocity);
    const std::pair<const char*, std::string> checks[] = {
        {c.f, s.friction}, {c.head, s.head}, {c.loss, s.loss}, {c.flow, s.solved}, {c.velocity, s.velocity}};
    for (const auto& [expected, text] : checks) {
      // Tests the first character, so an empty expectation is skipped; the Metric case checks the
      // flow alone.
      if (*expected) {
        EXPECT_EQ(text, expected);
      }
    }
    if (c.in.line.flow_unit == std::string_view("cfs")) {
      // The mask shows 0.9 for flows from about 0.85 to 0.95, too coarse to fix where the search
      // stopped, so the unrounded flow is checked to half a unit in the fifth decimal.
      EXPECT_NEAR(r.flow_ft3_s, 0.93204, 5e-6);
    }
  }
}

TEST(ColebrookWhiteFlow, AFirstStepBelowTheStartKeepsTheStartFlow) {
  // One psi over 10 miles of 2 in. pipe at 1,000 cSt drives about 0.000003 ft³/s in laminar flow,
  // far below the 0.0001 ft³/s the search starts from, so the first step already points down and
  // the search ends after one pass.
  const dw::FlowInputs in{
      .line = {.gravity = 0.85, .flow_unit = "cfs", .roughness = 0.0018, .length = 10, .viscosity = 1000},
      .upstream_pressure = 100,
      .downstream_pressure = 99,
      .internal_diameter = 2};
  const dw::UnitFactors factors = factorsFor(Units::English, in.line.flow_unit, "miles", "cSt");
  const dw::FlowResult r = dw::as_shown::flowRate(Units::English, factors, in);
  ASSERT_EQ(r.status, dw::FlowStatus::Solved);
  EXPECT_EQ(r.passes, 1);
  EXPECT_EQ(formatMask(r.flow, "#,##0.0"), "0.0");
  // The factor belongs to the start flow: 0.0001 ft³/s gives a Re of about 0.071 and 64 / Re of
  // about 900. The factor 0.0000107639 turns cSt into ft²/sec.
  EXPECT_DOUBLE_EQ(r.friction_factor, 64 / dw::Re(2, 0.0001, 1000 * 0.0000107639));
}
