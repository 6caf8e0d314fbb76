#include <gtest/gtest.h>

#include "calc/darcy_weisbach/pressure_drop_math.hpp"
#include "as_the_window_reads.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

namespace dw = quarvel::darcy_weisbach;
using quarvel::DomainError;
using quarvel::formatMask;
using quarvel::Units;

namespace {

struct Units3 {
  const char* length;
  const char* viscosity;
};

dw::PressureDropResult drop(Units units, const dw::PressureDropInputs& in, Units3 u) {
  dw::UnitFactors factors;
  factors.setForCalculate(units, in.line.flow_unit, u.length, u.viscosity);
  return dw::as_shown::pressureDropPerLength(units, factors, in);
}

// 1 ft³/s of 0.85 gravity in 10 in pipe, one mile, 0.001 ft²/s: laminar.
dw::PressureDropInputs laminarLine() {
  return {.line = {.gravity = 0.85, .flow = 1, .flow_unit = "cfs", .roughness = 0.0018, .length = 1,
                   .viscosity = 0.001},
          .internal_diameter = 10};
}

dw::PressureDropInputs metricLine() {
  return {.line = {.gravity = 0.85, .flow = 100, .flow_unit = "m³/h", .roughness = 0.05, .length = 10,
                   .viscosity = 100},
          .internal_diameter = 254};
}

}  // namespace

TEST(PressureDrop, WorkedCasesThroughTheWindowMasks) {
  struct Case {
    const char* name;
    Units units;
    dw::PressureDropInputs in;
    Units3 lists;
    const char* friction;  // Text1(10) to Text1(13)
    const char* head;
    const char* drop;
    const char* velocity;
  };
  auto laminar = [](double z1, double z2, double length = 1) {
    dw::PressureDropInputs in = laminarLine();
    in.line.upstream_elevation = z1;
    in.line.downstream_elevation = z2;
    in.line.length = length;
    return in;
  };
  dw::PressureDropInputs turbulent{.line = {.gravity = 0.85, .flow = 10000, .flow_unit = "bbl (US,petrol)/day",
                                            .roughness = 0.0018, .length = 10, .viscosity = 5},
                                   .internal_diameter = 10.02};
  dw::PressureDropInputs metres = metricLine();
  metres.line.length = 10000;
  dw::PressureDropInputs perDay = metricLine();
  perDay.line.flow = 2400;
  perDay.line.flow_unit = "m³/day";
  perDay.line.viscosity = 0.0001;
  const Units3 english{"miles", "ft2/sec"};
  const Case cases[] = {
      {"laminar", Units::English, laminar(0, 0), english, "0.04189", "13.9", "5.10", "1.8"},
      {"rising 10 ft", Units::English, laminar(0, 10), english, "0.04189", "13.9", "8.78", "1.8"},
      // A fall larger than the friction head: a negative drop, no message.
      {"falling 40 ft", Units::English, laminar(40, 0), english, "0.04189", "13.9", "-9.62", "1.8"},
      {"5280 feet", Units::English, laminar(0, 0, 5280), {"feet", "ft2/sec"}, "0.04189", "13.9", "5.10", "1.8"},
      {"turbulent", Units::English, turbulent, {"miles", "cSt"}, "0.02682", "37.1", "1.37", "1.2"},
      {"Metric", Units::Metric, metricLine(), {"km", "cSt"}, "0.04596", "27.7", "23.079", "0.5"},
      {"Metric, metres", Units::Metric, metres, {"m", "cSt"}, "0.04596", "27.7", "23.079", "0.5"},
      {"Metric, m³/day and m2/sec", Units::Metric, perDay, {"km", "m2/sec"}, "0.04596", "27.7", "23.079", "0.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const dw::PressureDropResult r = drop(c.units, c.in, c.lists);
    EXPECT_EQ(formatMask(r.friction_factor, "0.00000"), c.friction);
    EXPECT_EQ(formatMask(r.head_loss, "#,##0.0"), c.head);
    EXPECT_EQ(formatMask(r.pressure_drop, c.units == Units::English ? "#,##0.00" : "#,##0.000"), c.drop);
    EXPECT_EQ(formatMask(r.velocity, "#,##0.0"), c.velocity);
  }
}

TEST(PressureDrop, HeadsAndPressuresUseTwoPointThreeOneFeetPerPsi) {
  const dw::PressureDropResult r = drop(Units::English, laminarLine(), {"miles", "ft2/sec"});
  EXPECT_DOUBLE_EQ(r.upstream_psig, r.head_loss * 0.85 / 2.31);
  EXPECT_DOUBLE_EQ(r.pressure_drop, r.upstream_psig);  // one mile

  // An API gravity of 35 is the specific gravity 141.5 / 166.5.
  dw::PressureDropInputs api = laminarLine();
  api.line.gravity = 35;
  api.line.gravity_basis = dw::GravityBasis::Api;
  dw::PressureDropInputs same = laminarLine();
  same.line.gravity = 141.5 / 166.5;
  EXPECT_DOUBLE_EQ(drop(Units::English, api, {"miles", "ft2/sec"}).pressure_drop,
                   drop(Units::English, same, {"miles", "ft2/sec"}).pressure_drop);
}

TEST(PressureDrop, InputsWithoutAPressureDropAreDomainErrors) {
  struct Case {
    const char* name;
    void (*change)(dw::PressureDropInputs&);
  };
  const Case cases[] = {
      {"specific gravity 0", [](dw::PressureDropInputs& in) { in.line.gravity = 0; }},
      {"API gravity -131.5",
       [](dw::PressureDropInputs& in) {
         in.line.gravity = -131.5;
         in.line.gravity_basis = dw::GravityBasis::Api;
       }},
      {"zero flow", [](dw::PressureDropInputs& in) { in.line.flow = 0; }},
      {"negative flow", [](dw::PressureDropInputs& in) { in.line.flow = -1; }},
      {"zero diameter", [](dw::PressureDropInputs& in) { in.internal_diameter = 0; }},
      {"zero length", [](dw::PressureDropInputs& in) { in.line.length = 0; }},
      {"negative length", [](dw::PressureDropInputs& in) { in.line.length = -1; }},
      {"zero viscosity", [](dw::PressureDropInputs& in) { in.line.viscosity = 0; }},
      {"smooth pipe in turbulent flow",
       [](dw::PressureDropInputs& in) {
         in.line.roughness = 0;
         in.line.viscosity = 0.00001;
       }},
      {"an overflowing flow", [](dw::PressureDropInputs& in) { in.line.flow = 1e300; }},
  };
  for (const Case& c : cases) {
    dw::PressureDropInputs in = laminarLine();
    c.change(in);
    EXPECT_THROW(drop(Units::English, in, {"miles", "ft2/sec"}), DomainError) << c.name;
  }
}
