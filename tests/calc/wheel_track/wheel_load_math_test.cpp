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
WheelLoadBoxes englishCase() {
  return {12.75, 0.375, 52000, 72, 80, 0.192, 100, 1.5, 15000, 15000, 0.35, 0.35, 0.294, 0.11, 1000, 16000,
          false, 0, 0, 4, 0, 3};
}

// The results as the window shows them: loads in kN/m and stresses in MPa
// with one more decimal under Metric.
std::vector<std::string> shown(Units units, const WheelLoadResults& r) {
  const bool metric = units == Units::Metric;
  const double load = metric ? 0.175127 : 1.0;
  const double stress = metric ? 0.006894757 : 1.0;
  const char* stressMask = metric ? "###,##0.0" : "###,##0";
  std::vector<std::string> out{formatMask(r.Cd, "##0.000")};
  for (double v : {r.We_lb_in, r.Wv_lb_in, r.W_lb_in}) out.push_back(formatMask(v * load, "###,##0.00"));
  for (double v : {r.Sl_psi, r.Sc_psi, r.Sh_psi, r.Stc_psi, r.S_psi}) out.push_back(formatMask(v * stress, stressMask));
  out.push_back(formatMask(r.pct_smys, "##0.00"));
  return out;
}

TEST(WheelLoadTest, WorkedCases) {
  struct Case {
    const char* what;
    Units units;
    WheelLoadBoxes boxes;
    std::vector<std::string> results;
    bool safe;
  } cases[] = {
      {"no pavement, no bending", Units::English, englishCase(),
       {"1.044", "78.23", "63.31", "141.54", "0", "7,821", "17,000", "24,821", "24,821", "47.73"}, true},
      {"a 6 in top layer of 300,000 psi, bending over 10 ft by 0.5 in", Units::English,
       [] {
         WheelLoadBoxes b = englishCase();
         b.E1 = 300000;
         b.nu1 = 0.2;
         b.tp = 6;
         b.bending = true;
         b.X = 10;
         b.Y = 0.5;
         return b;
       }(),
       {"1.044", "78.23", "46.34", "124.58", "38,516", "6,883", "17,000", "23,883", "54,532", "104.87"}, false},
      // The same pipe in round Metric figures.
      {"Metric", Units::Metric,
       {323.85, 9.525, 358.5, 72, 80, 0.192, 15.7, 1.5, 103.4, 103.4, 0.35, 0.35, 0.294, 0.11, 6.9, 71.2, false, 0, 0,
        1.2, 0, 0.9},
       {"1.044", "13.26", "11.45", "24.71", "0.0", "53.8", "117.3", "171.1", "171.1", "47.71"}, true},
  };
  for (const Case& c : cases) {
    const WheelLoadResults r = wheelLoad(wheelLoadInputs(c.units, c.boxes)).value();
    EXPECT_EQ(shown(c.units, r), c.results) << c.what;
    EXPECT_EQ(r.safe, c.safe) << c.what;
  }
}

TEST(WheelLoadTest, TheSamePhysicalInputsGiveTheSamePercentInBothUnitSystems) {
  const WheelLoadBoxes e = englishCase();
  WheelLoadBoxes m = e;
  m.D = e.D * 25.4;
  m.t = e.t * 25.4;
  m.smys = e.smys * 0.006894757;
  m.w = e.w * 0.157087;
  m.E1 = e.E1 * 0.006894757;
  m.E2 = e.E2 * 0.006894757;
  m.p = e.p * 0.006894757;
  m.P = e.P * 0.0044482216;
  m.H = e.H * 0.3048;
  m.B = e.B * 0.3048;
  EXPECT_NEAR(wheelLoad(wheelLoadInputs(Units::Metric, m)).value().pct_smys,
              wheelLoad(wheelLoadInputs(Units::English, e)).value().pct_smys, 1e-9);
}

TEST(WheelLoadTest, APercentEqualToTheAllowableIsSafe) {
  WheelLoadInputs in = wheelLoadInputs(Units::English, englishCase());
  in.combined_pct = wheelLoad(in).value().pct_smys;
  EXPECT_TRUE(wheelLoad(in).value().safe);
  in.combined_pct = std::nextafter(in.combined_pct, 0.0);
  EXPECT_FALSE(wheelLoad(in).value().safe);
}

// Without bending X and Y count for nothing; with bending an X of 0 makes
// no check at all (no result, no domain error), in both unit systems.
TEST(WheelLoadTest, TheDeflectionCountsOnlyWithBending) {
  WheelLoadBoxes b = englishCase();
  b.X = 0;
  b.Y = 5;
  EXPECT_EQ(wheelLoad(wheelLoadInputs(Units::English, b)).value().Sl_psi, 0.0);
  b.bending = true;
  for (Units u : {Units::English, Units::Metric}) EXPECT_FALSE(wheelLoad(wheelLoadInputs(u, b)).has_value());
  b.X = 1e-9;  // any other distance is a check
  EXPECT_TRUE(wheelLoad(wheelLoadInputs(Units::English, b)).has_value());
}

TEST(WheelLoadTest, FaultyInputs) {
  struct Case {
    const char* what;
    std::function<void(WheelLoadBoxes&)> change;
  } cases[] = {
      {"B 0", [](WheelLoadBoxes& b) { b.B = 0; }},
      {"K 0", [](WheelLoadBoxes& b) { b.K = 0; }},
      {"H 0", [](WheelLoadBoxes& b) { b.H = 0; }},
      {"pavement as thick as the cover", [](WheelLoadBoxes& b) { b.tp = 48; }},
      {"pavement thicker than the cover", [](WheelLoadBoxes& b) { b.tp = 60; }},
      {"soil cover without stiffness", [](WheelLoadBoxes& b) { b.E2 = 0; }},
      {"a negative stiffness ratio under a pavement",
       [](WheelLoadBoxes& b) {
         b.nu1 = -0.35;
         b.tp = 6;
       }},
      {"t 0", [](WheelLoadBoxes& b) { b.t = 0; }},
      {"SMYS 0", [](WheelLoadBoxes& b) { b.smys = 0; }},
  };
  for (const Case& c : cases) {
    WheelLoadBoxes b = englishCase();
    c.change(b);
    EXPECT_THROW(wheelLoad(wheelLoadInputs(Units::English, b)), DomainError) << c.what;
  }
  // A Metric load so large that its conversion overflows.
  WheelLoadBoxes b = englishCase();
  b.P = 1e308;
  EXPECT_THROW(wheelLoadInputs(Units::Metric, b), DomainError);
}

}  // namespace
