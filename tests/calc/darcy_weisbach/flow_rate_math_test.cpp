#include <gtest/gtest.h>

#include <string>

#include "calc/darcy_weisbach/flow_rate_math.hpp"
#include "as_the_window_reads.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

namespace dw = quarvel::darcy_weisbach;
using quarvel::DomainError;
using quarvel::formatMask;
using quarvel::Units;

namespace {

dw::FlowResult flow(Units units, const dw::FlowInputs& in, const char* length_unit = nullptr,
                    const char* viscosity_unit = "cSt") {
  dw::UnitFactors factors;
  factors.setForCalculate(units, in.line.flow_unit,
                          length_unit ? length_unit : (units == Units::English ? "miles" : "km"),
                          viscosity_unit);
  return dw::as_shown::flowRate(units, factors, in);
}

// Water in 6 in pipe, one mile, 50 psi between the ends.
dw::FlowInputs waterLine() {
  return {.line = {.gravity = 1.0, .flow_unit = "bbl (US,petrol)/day", .roughness = 0.0018,
                   .length = 1, .viscosity = 1},
          .upstream_pressure = 100,
          .downstream_pressure = 50,
          .internal_diameter = 6.065};
}

}  // namespace

TEST(DarcyWeisbachFlow, WorkedCasesThroughTheWindowMasks) {
  struct Case {
    const char* name;
    Units units;
    dw::FlowInputs in;
    const char* friction;  // Text1(10) to Text1(14)
    const char* head;
    const char* loss;
    const char* flow;
    const char* velocity;
  };
  dw::FlowInputs falling{.line = {.gravity = 0.85, .flow_unit = "bbl (US,petrol)/day", .roughness = 0.0018,
                                  .length = 1, .viscosity = 10},
                         .upstream_pressure = 100,
                         .downstream_pressure = 92,
                         .internal_diameter = 4.026};
  dw::FlowInputs metric{.line = {.gravity = 0.85, .flow_unit = "m³/day", .roughness = 0.05, .length = 20,
                                 .viscosity = 5, .upstream_elevation = 10, .downstream_elevation = 40},
                        .upstream_pressure = 5,
                        .downstream_pressure = 3,
                        .internal_diameter = 300};
  const Case cases[] = {
      {"English, water", Units::English, waterLine(), "0.01694", "115.3", "50.0", "19,994.7", "6.5"},
      // The fifth step falls from 0.136300 to 0.134494 ft³/s: the search keeps 0.136300.
      {"English, a search ending on a falling step", Units::English, falling, "0.03835", "21.7", "8.0",
       "2,097.4", "1.5"},
      {"Metric", Units::Metric, metric, "0.01857", "209.9", "100.0", "11,139.3", "1.8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const dw::FlowResult r = flow(c.units, c.in);
    ASSERT_EQ(r.status, dw::FlowStatus::Solved);
    EXPECT_EQ(formatMask(r.friction_factor, "0.00000"), c.friction);
    EXPECT_EQ(formatMask(r.head_loss, "#,##0.0"), c.head);
    EXPECT_EQ(formatMask(r.pressure_loss, "#,##0.0"), c.loss);
    EXPECT_EQ(formatMask(r.flow, "#,##0.0"), c.flow);
    EXPECT_EQ(formatMask(r.velocity, "#,##0.0"), c.velocity);
  }
}

TEST(DarcyWeisbachFlow, KeepsTheFlowBeforeTheStepThatEndsTheSearch) {
  dw::FlowInputs in = waterLine();
  in.line.gravity = 0.85;
  in.downstream_pressure = 92;
  in.internal_diameter = 4.026;
  in.line.viscosity = 10;
  const dw::FlowResult r = flow(Units::English, in);
  EXPECT_EQ(r.passes, 4);
  EXPECT_NEAR(r.flow_ft3_s, 0.136300, 5e-7);

  // A head so small that the first step gains no more than 0.0001 ft³/s:
  // the start value is the result, 1.5 bbl (US,petrol)/day.
  dw::FlowInputs tiny = waterLine();
  tiny.downstream_pressure = 100 - 1e-7;
  const dw::FlowResult t = flow(Units::English, tiny);
  EXPECT_EQ(t.passes, 1);
  EXPECT_DOUBLE_EQ(t.flow_ft3_s, 0.0001);
  EXPECT_EQ(formatMask(t.flow, "#,##0.0"), "1.5");
}

TEST(DarcyWeisbachFlow, ThePressureOrderAndTheAvailableHead) {
  struct Case {
    const char* name;
    double p1, p2, z1, z2;
    dw::FlowStatus status;
  };
  const Case cases[] = {
      {"downstream above upstream", 50, 50.001, 0, 0, dw::FlowStatus::DownstreamAboveUpstream},
      {"above, even with a large fall", 50, 60, 5000, 0, dw::FlowStatus::DownstreamAboveUpstream},
      {"equal pressures, level line", 50, 50, 0, 0, dw::FlowStatus::NoHead},
      {"a rise the pressure cannot lift", 100, 50, 0, 200, dw::FlowStatus::NoHead},
      {"equal pressures, a 100 ft fall", 50, 50, 100, 0, dw::FlowStatus::Solved},
  };
  for (const Case& c : cases) {
    dw::FlowInputs in = waterLine();
    in.upstream_pressure = c.p1;
    in.downstream_pressure = c.p2;
    in.line.upstream_elevation = c.z1;
    in.line.downstream_elevation = c.z2;
    const dw::FlowResult r = flow(Units::English, in);
    EXPECT_EQ(r.status, c.status) << c.name;
    if (c.status == dw::FlowStatus::Solved) {
      EXPECT_DOUBLE_EQ(r.head_loss, 100) << c.name;
      EXPECT_DOUBLE_EQ(r.pressure_loss, 0) << c.name;
      EXPECT_GT(r.flow_ft3_s, 0.0001) << c.name;
    }
  }
}

TEST(DarcyWeisbachFlow, TheFlowIsShownInTheUnitOfTheList) {
  struct Case {
    Units units;
    const char* unit;
    double shown;  // of 1 ft³/s
  };
  const Case cases[] = {
      {Units::English, "bbl (US,petrol)/day", 1 / 0.0000649836},
      {Units::English, "gpm (US,liquid)", 1 / 0.00222801},
      {Units::English, "cfm", 1 / 0.0166667},
      {Units::English, "cfs", 1},
      {Units::Metric, "m³/day", 0.0283168 * 24 * 60 * 60},
      {Units::Metric, "m³/h", 0.0283168 * 60 * 60},
      {Units::Metric, "L/h", 28.316846 * 60 * 60},
      {Units::Metric, "L/sec", 28.316846},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(dw::flowInUnit(c.units, 1, c.unit), c.shown) << c.unit;
  EXPECT_THROW(dw::flowInUnit(Units::English, 1, "m³/day"), DomainError);
  EXPECT_THROW(dw::flowInUnit(Units::Metric, 1, "cfs"), DomainError);
}

TEST(DarcyWeisbachFlow, InputsWithoutAFlowAreDomainErrors) {
  struct Case {
    const char* name;
    void (*change)(dw::FlowInputs&);
  };
  const Case cases[] = {
      {"specific gravity 0", [](dw::FlowInputs& in) { in.line.gravity = 0; }},
      {"API gravity -131.5",
       [](dw::FlowInputs& in) {
         in.line.gravity = -131.5;
         in.line.gravity_basis = dw::GravityBasis::Api;
       }},
      {"zero diameter", [](dw::FlowInputs& in) { in.internal_diameter = 0; }},
      {"negative diameter", [](dw::FlowInputs& in) { in.internal_diameter = -6; }},
      {"zero length", [](dw::FlowInputs& in) { in.line.length = 0; }},
      {"negative length", [](dw::FlowInputs& in) { in.line.length = -1; }},
      {"zero viscosity", [](dw::FlowInputs& in) { in.line.viscosity = 0; }},
      {"negative viscosity", [](dw::FlowInputs& in) { in.line.viscosity = -1; }},
      {"smooth pipe in turbulent flow", [](dw::FlowInputs& in) { in.line.roughness = 0; }},
      {"an overflowing pressure", [](dw::FlowInputs& in) { in.upstream_pressure = 1e308; }},
  };
  for (const Case& c : cases) {
    dw::FlowInputs in = waterLine();
    c.change(in);
    EXPECT_THROW(flow(Units::English, in), DomainError) << c.name;
  }
}
