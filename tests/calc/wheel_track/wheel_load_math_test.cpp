/*
 * Runs the whole wheel load calculation, from a set of inputs to the loads, stresses, percent of
 * SMYS and safe verdict. The tests start from one English case, either changed in a few fields or
 * replaced by figures typed in Metric and converted to the working units. Results are compared as
 * the formatted text a user reads, or as raw numbers where rounding would hide a difference. Three
 * outcomes are kept apart: a result, no result when bending has an X of 0, and a DomainError when
 * the arithmetic breaks down.
 */
#include <cmath>
#include "calc/wheel_track/wheel_load_math.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::wheel_track;

namespace {

// 12.75 x 0.375 X52 at 1,000 psi, 4 ft of granular cover in a 3 ft trench,
// no pavement, a 16,000 lb wheel with impact 1.5, open cut in rock.
WheelLoadInputs englishCase() {
  // Bending, X and Y are not named and keep their defaults, and the tests rely on bending being
  // off here. Designated initializers must follow the order in which the members are declared.
  return {.common = {.D_in = 12.75, .t_in = 0.375, .smys_psi = 52000, .combined_pct = 80, .K = 0.192,
                     .w_lb_ft3 = 100, .Fi = 1.5, .Kb = 0.294, .Kz = 0.11, .p_psi = 1000, .H_ft = 4, .B_ft = 3},
          .E1_psi = 15000,
          .E2_psi = 15000,
          .nu1 = 0.35,
          .nu2 = 0.35,
          .P_lb = 16000,
          .tp_in = 0};
}

// Inputs typed under Metric, each read as the window reads it.
struct Typed {
  // The suffix of each field is the unit typed, not the working unit: metricCase turns mm into
  // inches, m into feet, MPa into psi and kN into pounds.
  double D_mm, t_mm, smys_MPa, w_kN_m3, E1_MPa, E2_MPa, p_MPa, P_kN, H_m, B_m;
};
WheelLoadInputs metricCase(const Typed& t) {
  auto in = [](Quantity q, double typed) { return kCrossingLoadUnits.workingValue(Units::Metric, q, typed); };
  // Starting from the English case keeps what is not converted: K, Fi, Kb, Kz, both nu, the
  // allowable percent and a pavement of 0. A Metric case with a pavement would need tp_in
  // converted as well.
  WheelLoadInputs m = englishCase();
  m.common.D_in = in(Quantity::Inches, t.D_mm);
  m.common.t_in = in(Quantity::Inches, t.t_mm);
  m.common.smys_psi = in(Quantity::Psi, t.smys_MPa);
  m.common.w_lb_ft3 = in(Quantity::UnitWeight, t.w_kN_m3);
  m.common.p_psi = in(Quantity::Psi, t.p_MPa);
  m.common.H_ft = in(Quantity::Feet, t.H_m);
  m.common.B_ft = in(Quantity::Feet, t.B_m);
  m.E1_psi = in(Quantity::Psi, t.E1_MPa);
  m.E2_psi = in(Quantity::Psi, t.E2_MPa);
  m.P_lb = in(Quantity::Pounds, t.P_kN);
  return m;
}

// The results as the window shows them: loads in kN/m and stresses in MPa
// with one more decimal under Metric.
std::vector<std::string> shown(Units units, const WheelLoadResults& r) {
  const char* stressMask = units == Units::Metric ? "###,##0.0" : "###,##0";
  const CrossingLoadResults& c = r.common;
  // The order here is the order of the expected strings in WorkedCases: coefficient, three loads,
  // five stresses, percent. A value added or moved shifts every row of that table.
  std::vector<std::string> out{formatMask(c.Cd, "##0.000")};
  for (double v : {c.We_lb_in, r.Wv_lb_in, c.W_lb_in})
    out.push_back(formatMask(kCrossingLoadUnits.shownValue(units, Quantity::LoadPerInch, v), "###,##0.00"));
  for (double v : {c.Sl_psi, c.Sc_psi, c.Sh_psi, c.Stc_psi, c.S_psi})
    out.push_back(formatMask(kCrossingLoadUnits.shownValue(units, Quantity::Psi, v), stressMask));
  out.push_back(formatMask(c.pct_smys, "##0.00"));
  return out;
}

TEST(WheelLoadTest, WorkedCases) {
  struct Case {
    const char* what;
    Units units;
    WheelLoadInputs in;
    // Each figure is rounded by itself from the full value, so shown parts need not add up: 78.23
    // + 46.34 is 124.57, but the load shown is 124.58.
    std::vector<std::string> results;
    bool safe;
  } cases[] = {
      {"no pavement, no bending", Units::English, englishCase(),
       {"1.044", "78.23", "63.31", "141.54", "0", "7,821", "17,000", "24,821", "24,821", "47.73"}, true},
      {"a 6 in top layer of 300,000 psi, bending over 10 ft by 0.5 in", Units::English,
       [] {
         WheelLoadInputs in = englishCase();
         in.E1_psi = 300000;
         in.nu1 = 0.2;
         // 6 in of pavement leaves 4 - 6 / 12 = 3.5 ft below it. The stiffer layer lowers the
         // wheel load from 63.31 to 46.34, yet bending raises the combined stress to 54,532 psi,
         // which is 104.87 % of 52,000 and over the allowable 80.
         in.tp_in = 6;
         in.common.bending = true;
         in.common.X_ft = 10;
         in.common.Y_in = 0.5;
         return in;
       }(),
       {"1.044", "78.23", "46.34", "124.58", "38,516", "6,883", "17,000", "23,883", "54,532", "104.87"}, false},
      // The same pipe in round Metric figures.
      {"Metric", Units::Metric, metricCase({.D_mm = 323.85, .t_mm = 9.525, .smys_MPa = 358.5, .w_kN_m3 = 15.7,
                                          .E1_MPa = 103.4, .E2_MPa = 103.4, .p_MPa = 6.9, .P_kN = 71.2,
                                          .H_m = 1.2, .B_m = 0.9}),
       {"1.044", "13.26", "11.45", "24.71", "0.0", "53.8", "117.3", "171.1", "171.1", "47.71"}, true},
  };
  for (const Case& c : cases) {
    const WheelLoadResults r = wheelLoad(c.in).value();
    EXPECT_EQ(shown(c.units, r), c.results) << c.what;
    EXPECT_EQ(r.common.safe, c.safe) << c.what;
  }
}

// The English case typed in the Metric figures of the same quantities.
TEST(WheelLoadTest, TheSamePhysicalInputsGiveTheSamePercentInBothUnitSystems) {
  const WheelLoadInputs m = metricCase({.D_mm = 12.75 * 25.4,
                                        .t_mm = 0.375 * 25.4,
                                        .smys_MPa = 52000 * 0.006894757,
                                        .w_kN_m3 = 100 * 0.157087,
                                        .E1_MPa = 15000 * 0.006894757,
                                        .E2_MPa = 15000 * 0.006894757,
                                        .p_MPa = 1000 * 0.006894757,
                                        .P_kN = 16000 * 0.0044482216,
                                        .H_m = 4 * 0.3048,
                                        .B_m = 3 * 0.3048});
  // So tight a tolerance needs the unrounded conversion factors above; the round Metric figures in
  // WorkedCases give 47.71 against 47.73.
  EXPECT_NEAR(wheelLoad(m).value().common.pct_smys, wheelLoad(englishCase()).value().common.pct_smys, 1e-9);
}

TEST(WheelLoadTest, APercentEqualToTheAllowableIsSafe) {
  WheelLoadInputs in = englishCase();
  // The percent does not depend on the allowable, so the result of one run can serve as the limit
  // of the next.
  in.common.combined_pct = wheelLoad(in).value().common.pct_smys;
  EXPECT_TRUE(wheelLoad(in).value().common.safe);
  // The next double below the percent is the smallest possible step under it, so the verdict must
  // come from the unrounded percent.
  in.common.combined_pct = std::nextafter(in.common.combined_pct, 0.0);
  EXPECT_FALSE(wheelLoad(in).value().common.safe);
}

// Without bending X and Y count for nothing; with bending an X of 0 makes
// no check at all (no result, no domain error), also where the check would
// fault.
TEST(WheelLoadTest, TheDeflectionCountsOnlyWithBending) {
  // One set of inputs is changed step by step, so each check depends on the lines before it.
  WheelLoadInputs in = englishCase();
  in.common.X_ft = 0;
  in.common.Y_in = 5;
  EXPECT_EQ(wheelLoad(in).value().common.Sl_psi, 0.0);
  in.common.bending = true;
  EXPECT_FALSE(wheelLoad(in).has_value());
  // A trench width of 0 would raise a DomainError in the earth load; getting no result instead
  // shows that X is tested before any load is computed.
  in.common.B_ft = 0;
  EXPECT_FALSE(wheelLoad(in).has_value());
  // Restored because the next call does run the calculation and would throw with a width of 0.
  in.common.B_ft = 3;
  in.common.X_ft = 1e-9;  // any other distance is a check
  EXPECT_TRUE(wheelLoad(in).has_value());
}

TEST(WheelLoadTest, FaultyInputs) {
  struct Case {
    const char* what;
    std::function<void(WheelLoadInputs&)> change;
  } cases[] = {
      {"B 0", [](WheelLoadInputs& in) { in.common.B_ft = 0; }},
      {"K 0", [](WheelLoadInputs& in) { in.common.K = 0; }},
      {"H 0", [](WheelLoadInputs& in) { in.common.H_ft = 0; }},
      {"pavement as thick as the cover", [](WheelLoadInputs& in) { in.tp_in = 48; }},
      {"pavement thicker than the cover", [](WheelLoadInputs& in) { in.tp_in = 60; }},
      {"soil cover without stiffness", [](WheelLoadInputs& in) { in.E2_psi = 0; }},
      {"a negative stiffness ratio under a pavement",
       [](WheelLoadInputs& in) {
         // The stiffness ratio becomes -0.35 * 15000 / (0.35 * 15000) = -1, which has no real
         // fractional power. The pavement is needed too, since without one the exponent is 0.
         in.nu1 = -0.35;
         in.tp_in = 6;
       }},
      {"t 0", [](WheelLoadInputs& in) { in.common.t_in = 0; }},
      {"SMYS 0", [](WheelLoadInputs& in) { in.common.smys_psi = 0; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each row, so that a fault comes from that row's change alone.
    WheelLoadInputs in = englishCase();
    c.change(in);
    EXPECT_THROW(wheelLoad(in), DomainError) << c.what;
  }
}

}  // namespace
