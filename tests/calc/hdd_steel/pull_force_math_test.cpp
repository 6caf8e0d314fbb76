#include "calc/hdd_steel/pull_force_math.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::hdd_steel;

namespace {

// A 12.75 x 0.25 in pipe, SMYS 35,000 psi, pulled empty through mud of
// 89.76 lb/ft3 along a five-section path of 1,525 ft.
HddInputs example() {
  return {12.75, 0.25, 35000, 30000000, 0.3, 89.76, 0.3, 0.05, 62.4, false,
          116.1, 20,   349.1, 10,       1000, 500.3, 293.2, 7,  1200, 266.2, 14};
}

std::string lb(double v) { return formatMask(v, "#,###"); }

std::vector<std::string> sectionTexts(const PullForce& r) {
  return {lb(std::fabs(r.ab.friction_lb)), lb(r.ab.drag_lb),  lb(r.ab.tension_lb), lb(r.ab.load_lb),
          lb(r.bc.normal_lb),              lb(std::fabs(r.bc.friction_lb)), lb(r.bc.drag_lb), lb(r.bc.tension_lb),
          lb(r.bc.load_lb),                lb(std::fabs(r.cd.friction_lb)), lb(r.cd.drag_lb), lb(r.cd.tension_lb),
          lb(r.cd.load_lb),                lb(r.de.normal_lb), lb(std::fabs(r.de.friction_lb)), lb(r.de.drag_lb),
          lb(r.de.tension_lb),             lb(r.de.load_lb),   lb(std::fabs(r.ef.friction_lb)), lb(r.ef.drag_lb),
          lb(r.ef.tension_lb),             lb(r.ef.load_lb)};
}

TEST(HddPullForceTest, EmptyPipeSectionBySection) {
  const PullForce r = pullForce(example());
  EXPECT_NEAR(r.wa_lb_ft, 33.375, 1e-9);
  EXPECT_NEAR(r.wm_lb_ft, 79.585, 0.001);
  EXPECT_NEAR(r.ws_lb_ft, -46.210, 0.001);
  EXPECT_EQ(r.ww_lb_ft, 0.0);
  const std::vector<std::string> expected = {"1,512", "2,790", "6,138", "6,138", "13,128", "3,938", "8,390", "19,068",
                                             "25,206", "6,936", "12,024", "18,959", "44,165", "15,292", "4,588", "7,047",
                                             "14,571", "58,736", "3,581", "6,398", "7,002", "65,738"};
  EXPECT_EQ(sectionTexts(r), expected);
  EXPECT_EQ(lb(r.total_lb), "65,738");
  EXPECT_NEAR(r.total_lb, r.ef.load_lb, 1e-6);
  // Both curves settle in two steps; D-E starts from the tension B-C ended on.
  EXPECT_EQ(r.bc.steps, 2);
  EXPECT_EQ(r.de.steps, 2);
  EXPECT_NEAR(r.bc.assumed_lb, 14965, 1);
  EXPECT_NEAR(r.de.assumed_lb, 50128, 1);
}

TEST(HddPullForceTest, FilledPipeGoesOnFromANegativeNormalForce) {
  HddInputs in = example();
  in.filled = true;
  const PullForce r = pullForce(in);
  EXPECT_NEAR(r.ww_lb_ft, 51.07, 0.01);
  EXPECT_NEAR(r.ws_lb_ft, 4.862, 0.001);
  EXPECT_NEAR(r.bc.assumed_lb, 6848, 1);
  EXPECT_EQ(lb(r.total_lb), "40,825");
}

// Young's modulus as Calculate reads it: the English box in ksi, the
// Metric box already in psi (the window converts it by its quantity).
TEST(HddPullForceTest, YoungsModulusReadsAsPsi) {
  EXPECT_EQ(youngsModulusPsi(Units::English, 30000), 30000000.0);
  EXPECT_EQ(youngsModulusPsi(Units::Metric, 30000000), 30000000.0);
}

// A first step that raises the average by no more than 10 percent ends the
// curve at once, and the next curve starts from 1000 lb again.
TEST(HddPullForceTest, OneStepCurveHandsOnTheStartTension) {
  HddInputs in = example();
  in.l_ab_ft = 0;
  in.l_bc_ft = 1;
  in.beta_bc_deg = 0;
  const PullForce r = pullForce(in);
  EXPECT_EQ(r.bc.steps, 1);
  EXPECT_EQ(r.bc.assumed_lb, 1000.0);
  EXPECT_GE(r.de.assumed_lb, 1000.0);
}

// Curves of no length, curves too short for their radius (the tension runs
// away until the exponentials overflow) and a pipe without stiffness end in
// the domain error, never in a result that is not a number.
TEST(HddPullForceTest, DegenerateCurvesRaiseTheDomainError) {
  struct Case {
    const char* what;
    void (*change)(HddInputs&);
  };
  const Case cases[] = {
      {"zero-length curve", [](HddInputs& in) { in.l_bc_ft = 0; }},
      {"short curve", [](HddInputs& in) { in.l_bc_ft = 10; }},
      {"zero-length second curve", [](HddInputs& in) { in.l_de_ft = 0; }},
      {"no modulus", [](HddInputs& in) { in.e_psi = 0; }},
      {"overflow", [](HddInputs& in) { in.l_bc_ft = 1e300; }},
  };
  for (const Case& c : cases) {
    HddInputs in = example();
    c.change(in);
    EXPECT_THROW(pullForce(in), DomainError) << c.what;
  }
}

std::array<double, 5> exampleLoads() { return {6137.6, 25205.8, 44165.2, 58736.0, 65738.4}; }

std::string psi(double v) { return formatMask(v, "#,##0"); }

TEST(HddInstallationStressTest, ExampleAtTheFivePoints) {
  const InstallationStresses s = installationStresses(example(), exampleLoads());
  EXPECT_EQ(psi(s.ft_allow_psi), "31,500");
  EXPECT_NEAR(s.fb_allow_psi, 25776.45, 0.01);
  EXPECT_NEAR(s.hoop_allow_psi, 6766.63, 0.01);
  std::vector<std::string> ft, fb, fh, u1, u2;
  for (const PointStresses& p : s.points) {
    ft.push_back(psi(p.tensile.value));
    fb.push_back(psi(p.bending.value));
    fh.push_back(psi(p.hoop.value));
    u1.push_back(formatMask(p.unity_tb.value, "0.00"));
    u2.push_back(formatMask(p.unity_tbh.value, "0.00"));
    for (const StressCheck& c : {p.tensile, p.bending, p.hoop, p.unity_tb, p.unity_tbh}) EXPECT_TRUE(c.pass);
  }
  EXPECT_EQ(ft, (std::vector<std::string>{"625", "2,567", "4,499", "5,983", "6,696"}));
  EXPECT_EQ(fb, (std::vector<std::string>{"0", "15,938", "0", "13,281", "0"}));
  EXPECT_EQ(fh, (std::vector<std::string>{"631", "1,590", "1,590", "1,023", "0"}));
  EXPECT_EQ(u1, (std::vector<std::string>{"0.02", "0.70", "0.14", "0.71", "0.21"}));
  EXPECT_EQ(u2, (std::vector<std::string>{"0.01", "0.54", "0.09", "0.53", "0.06"}));
}

// The bands of the bending allowable and of the critical hoop stress, the
// thresholds belonging to the band below.
TEST(HddInstallationStressTest, AllowableBands) {
  struct Case {
    double od, wt, smys;
    double fb, hoop_allow;  // < 0: not checked
  };
  const Case cases[] = {
      {12.75, 0.5, 35000, 26250, 15372.0},  // first band; hoop between 0.55 and 1.6 SMYS
      {12.75, 1.0, 35000, -1, 22385.0},     // hoop between 1.6 and 6.2 SMYS
      {12.75, 1.25, 35000, -1, 23333.3},    // hoop above 6.2 SMYS: SMYS
      {12.75, 0.25, 70000, 45568.6, -1},    // third bending band
      {12.5, 0.25, 30000, 22500, -1},       // D/t = 50 = 1.5e6/SMYS: first band
      {25.0, 0.25, 30000, 30000 * (0.84 - 1.74 * 30000 * 100 / 30000000.0), -1},  // D/t = 100: second
  };
  for (const Case& c : cases) {
    HddInputs in = example();
    in.od_in = c.od;
    in.wt_in = c.wt;
    in.smys_psi = c.smys;
    const InstallationStresses s = installationStresses(in, exampleLoads());
    if (c.fb >= 0) {
      EXPECT_NEAR(s.fb_allow_psi, c.fb, 0.1) << c.od << " " << c.wt;
    }
    if (c.hoop_allow >= 0) {
      EXPECT_NEAR(s.hoop_allow_psi, c.hoop_allow, 0.5) << c.od << " " << c.wt;
    }
  }
}

// A stress equal to its allowable fails, an interaction value of exactly 1
// passes; a radius of 0 gives no bending at C.
TEST(HddInstallationStressTest, VerdictsAtTheLimits) {
  HddInputs in = example();
  const double area = kPi / 4.0 * (12.75 * 12.75 - 12.25 * 12.25);
  in.r_bc_ft = 0;
  in.mud_lb_ft3 = 0;  // no hoop stress, so U1 = f_t/(0.9 SMYS)
  std::array<double, 5> loads = exampleLoads();
  loads[0] = 0.9 * 35000 * area;
  const InstallationStresses s = installationStresses(in, loads);
  EXPECT_FALSE(s.points[0].tensile.pass);
  EXPECT_NEAR(s.points[0].unity_tb.value, 1.0, 1e-12);
  EXPECT_EQ(s.points[1].bending.value, 0.0);
  EXPECT_TRUE(s.points[1].bending.pass);
  // With no mud the hoop stress is 0 and below its allowable.
  EXPECT_TRUE(s.points[0].hoop.pass);
}

// No bending allowable above D/t 300,000, and zero pipe data, end in the
// domain error instead of a division by zero.
TEST(HddInstallationStressTest, DegenerateInputsRaiseTheDomainError) {
  struct Case {
    const char* what;
    void (*change)(HddInputs&);
  };
  const Case cases[] = {
      {"D/t above 300,000", [](HddInputs& in) { in.wt_in = 12.75 / 300001.0; }},
      {"no SMYS", [](HddInputs& in) { in.smys_psi = 0; }},
      {"no wall", [](HddInputs& in) { in.wt_in = 0; }},
      {"no diameter", [](HddInputs& in) { in.od_in = 0; }},
      {"no modulus", [](HddInputs& in) { in.e_psi = 0; }},
  };
  for (const Case& c : cases) {
    HddInputs in = example();
    c.change(in);
    EXPECT_THROW(installationStresses(in, exampleLoads()), DomainError) << c.what;
  }
}

}  // namespace
