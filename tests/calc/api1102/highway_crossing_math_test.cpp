/*
 * Checks the highway crossing calculation from inputs in working units to stresses, allowables and
 * verdicts, along with the conversions and range checks that inputs pass on the way in. Most
 * calculation tests take the example() case, change the few fields under study and call
 * highwayCrossing. The remaining tests call the wall, unit, range and rounding helpers directly.
 * Expected figures are rounded as the calculation rounds them, which is why many comparisons are
 * exact.
 */
#include "calc/api1102/highway_crossing_math.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::api1102;

namespace {

// The complete English case of the check: 12 3/4 x 0.375 X52 seamless pipe
// at 1,000 psi, 6 ft deep in a 14.75 in bore through loose soil of class A.
HighwayInputs example() {
  // The braces zero the fields not set below, so userImpact stays false and the impact factor is
  // computed from the depth.
  HighwayInputs in{};
  in.es_ksi = 30000;
  in.nu = 0.3;
  in.alpha_perF = 6.5e-6;
  in.p_psi = 1000;
  in.t2_F = 120;
  in.d_in = 12.75;
  in.tw_in = 0.375;
  in.smys_psi = 52000;
  in.f = 0.72;
  in.e = 1.0;
  in.ep_ksi = 0.5;
  in.er_ksi = 10;
  in.gamma_pcf = 120;
  in.h_ft = 6;
  in.bd_in = 14.75;
  in.t1_F = 60;
  in.ps_kips = 12;
  in.pt_kips = 10;
  in.fe = 0.72;
  in.fg = 0.5;
  in.fl = 0.5;
  in.pavement = Pavement::Flexible;
  in.weldClass = weldClassOf("Seamless");
  in.soilClass = "A";
  return in;
}

std::string shown(double v, const char* mask) { return formatMask(v, mask); }

// The boxes can be followed by hand. Hoop stress is 1,000 * 12.75 / (2 * 0.375) = 17,000, and its
// allowable 0.72 * 1.0 * 52,000 = 37,440. The first principal stress is 1,593 + 1,081 + 16,500 =
// 19,174, and the three principal stresses combine to an effective 22,694. The last two allowables
// are half of 12,000 and of 21,000.
TEST(HighwayCrossingTest, TheCompleteEnglishCase) {
  const HighwayResults r = highwayCrossing(example());
  struct Shown {
    const char* box;
    double value;
    const char* mask;
    const char* text;
  } boxes[] = {
      {"Text9(0)", r.sh_psi, "#,###", "17,000"},          {"Text9(1)", r.shAllowable_psi, "#,###", "37,440"},
      {"Text9(2)", r.khe, "#,###", "1,497"},              {"Text9(3)", r.be, "#,##0.00", "1.09"},
      {"Text9(4)", r.ee, "#,##0.00", "1.11"},             {"Text9(5)", r.she_psi, "#,###", "1,593"},
      {"Text9(6)", r.fi, "#,###.00", "1.47"},             {"Text9(7)", r.khh, "#,##0.00", "10.70"},
      {"Text9(8)", r.ghh, "#,##0.00", "0.99"},            {"Text9(9)", r.dshh_psi, "#,###", "1,081"},
      {"Text9(10)", r.klh, "#,##0.00", "8.50"},           {"Text9(11)", r.glh, "#,##0.00", "1.01"},
      {"Text9(12)", r.dslh_psi, "#,###", "876"},          {"Text9(13)", r.s1_psi, "#,###", "19,174"},
      {"Text9(14)", r.s2_psi, "#,###", "-5,396"},         {"Text9(15)", r.s3_psi, "#,###", "-1,000"},
      {"Text9(16)", r.seff_psi, "#,###", "22,694"},       {"Text9(17)", r.seffAllowable_psi, "#,###", "37,440"},
      {"Text9(18)", r.girthAllowable_psi, "#,###", "6,000"}, {"Text9(19)", r.longAllowable_psi, "#,###", "10,500"},
  };
  for (const Shown& b : boxes) EXPECT_EQ(shown(b.value, b.mask), b.text) << b.box;
  // The 12 kip single axle loses to the 10 kip tandem: 12 * 0.65 is 7.8, less than 10. The
  // pressure is then 10,000 / 144, rounded to 69.4.
  EXPECT_FALSE(r.singleAxle);
  EXPECT_EQ(r.r, 1.0);
  EXPECT_EQ(r.l, 1.0);
  EXPECT_EQ(r.w_psi, 69.4);
  EXPECT_EQ(r.shi_psi, 16500);
  EXPECT_EQ(r.sfl_psi, 21000);
  EXPECT_TRUE(r.hoopPass && r.effectivePass && r.girthPass && r.longPass);
  EXPECT_NEAR(r.depthRatio, 4.8814, 1e-4);
  EXPECT_NEAR(r.widthRatio, 1.15686, 1e-5);
}

// In the first row 10 / 0.65 kips times 0.65 equals the tandem's 10, and the tie goes to the
// tandem axles. The rows at 12 and 12.01 in. sit on either side of the diameter at which the
// factors change, and 20,000 / 144 gives the 138.9.
TEST(HighwayCrossingTest, GoverningAxleAndItsFactors) {
  struct Case {
    const char* what;
    Pavement pavement;
    double h_ft, d_in, ps, pt;
    bool single;
    double r, l, w;
  } cases[] = {
      {"equal products take the tandem axles", Pavement::Flexible, 6, 12.75, 10 / 0.65, 10, false, 1.0, 1.0, 69.4},
      {"a heavy single axle governs", Pavement::Flexible, 6, 12.75, 20, 10, true, 1.0, 0.65, 138.9},
      {"no pavement, shallow small pipe", Pavement::None, 3.5, 12, 20, 10, true, 1.2, 0.8, 138.9},
      {"no pavement, shallow larger pipe", Pavement::None, 3.5, 12.01, 20, 10, true, 1.1, 0.65, 138.9},
      {"rigid pavement, tandem axles", Pavement::Rigid, 6, 12.75, 12, 10, false, 0.9, 1.0, 69.4},
      {"flexible pavement, shallow small pipe", Pavement::Flexible, 3.5, 12, 20, 10, true, 1.0, 0.75, 138.9},
  };
  for (const Case& c : cases) {
    HighwayInputs in = example();
    in.pavement = c.pavement;
    in.h_ft = c.h_ft;
    in.d_in = c.d_in;
    // The bore follows the pipe, so that the smaller diameters do not keep the 14.75 in. bore of
    // the example.
    in.bd_in = c.d_in + 2;
    in.ps_kips = c.ps;
    in.pt_kips = c.pt;
    const HighwayResults r = highwayCrossing(in);
    EXPECT_EQ(r.singleAxle, c.single) << c.what;
    EXPECT_EQ(r.r, c.r) << c.what;
    EXPECT_EQ(r.l, c.l) << c.what;
    EXPECT_EQ(r.w_psi, c.w) << c.what;
  }
}

// A stress must be below its allowable to pass; equal is a failure. The ties can be built from
// whole numbers because the verdicts compare stresses already rounded to whole psi.
TEST(HighwayCrossingTest, VerdictsFailOnATie) {
  HighwayInputs in = example();
  in.f = 17000.0 / 52000.0;  // F E SMYS equal to the rounded hoop stress
  EXPECT_FALSE(highwayCrossing(in).hoopPass);
  in = example();
  in.fe = 22694.0 / 52000.0;  // SMYS FE equal to the effective stress
  const HighwayResults r = highwayCrossing(in);
  // Confirms that the division and multiplication by 52,000 came back to exactly 22,694, without
  // which the failed verdict would not prove the tie rule.
  EXPECT_EQ(r.seffAllowable_psi, r.seff_psi);
  EXPECT_FALSE(r.effectivePass);
  // No pressure: no hoop stress, shown as an empty box, and a pass.
  in = example();
  in.p_psi = 0;
  const HighwayResults zero = highwayCrossing(in);
  // The mask has no compulsory digit, so zero formats as empty text.
  EXPECT_EQ(shown(zero.sh_psi, "#,###"), "");
  EXPECT_TRUE(zero.hoopPass);
}

// The user's 1.2 replaces the computed 1.47. The weld class then selects the 21,000 or 12,000 psi
// that the longitudinal weld allowable is taken from.
TEST(HighwayCrossingTest, UserImpactFactorAndWeldClasses) {
  HighwayInputs in = example();
  in.userImpact = true;
  in.userFi = 1.2;
  EXPECT_EQ(highwayCrossing(in).fi, 1.2);
  struct Case {
    const char* pipeClass;
    double sfl;
  } cases[] = {{"Seamless", 21000},
               {"Electric Resistance Welded and Flash Welded", 21000},
               {"Submerged Arc Welded", 12000},
               {"Furnace Butt Welded, Continious Welded", 12000},
               {"Electric Fusion Welded", 12000}};
  for (const Case& c : cases) {
    in.weldClass = weldClassOf(c.pipeClass);
    EXPECT_EQ(highwayCrossing(in).sfl_psi, c.sfl) << c.pipeClass;
  }
}

// Results that are not finite must surface as DomainError instead of reaching a box. Zero over
// zero gives NaN, 1e308 is so near the largest double that further multiplication overflows, and a
// zero design or joint factor would divide the wall formula by zero.
TEST(HighwayCrossingTest, UncomputableCasesAreOutOfRange) {
  HighwayInputs in = example();
  in.ep_ksi = 0;
  in.es_ksi = 0;  // 0 / 0 in the earth-load stiffness
  EXPECT_THROW(highwayCrossing(in), DomainError);
  in = example();
  in.es_ksi = 1e308;
  EXPECT_THROW(highwayCrossing(in), DomainError);
  EXPECT_THROW(minimumWall_in(12.75, 1000, 52000, 0, 1), DomainError);
  EXPECT_THROW(minimumWall_in(12.75, 1000, 52000, 0.72, 0), DomainError);
}

// The wall is 1,000 * 12.75 / (2 * 52,000 * 0.72) = 0.170 in. The ratio limits are inclusive:
// 0.1275 / 12.75 is 0.01 and 1.02 / 12.75 is 0.08, and both pass.
TEST(HighwayCrossingTest, WallChecks) {
  EXPECT_NEAR(minimumWall_in(12.75, 1000, 52000, 0.72, 1), 0.170, 5e-4);
  EXPECT_EQ(shown(minimumWall_in(12.75, 1000, 35000, 0.72, 1), "0.000"), "0.253");
  struct Ratio {
    double tw, d;
    bool ok;
  } ratios[] = {{0.1275, 12.75, true}, {1.02, 12.75, true}, {0.12, 12.75, false}, {1.03, 12.75, false}};
  for (const Ratio& c : ratios) EXPECT_EQ(wallRatioWithinLimits(c.tw, c.d), c.ok) << c.tw;
  struct Limit {
    double d, tw;
    WallLimit limit;
  } limits[] = {{4.5, 0.08, WallLimit::BelowMinimum},
                {6.25, 0.08, WallLimit::BelowMinimum},
                {6.26, 0.08, WallLimit::Within},
                {24, 1.6, WallLimit::AboveMaximum},
                {14, 1.562, WallLimit::Within},
                {13.99, 1.6, WallLimit::Within}};
  // Which limit applies depends on the diameter: a 1.6 in. wall is too thick at 24 in. but within
  // limits at 13.99 in.
  for (const Limit& c : limits) EXPECT_EQ(wallLimitOf(c.d, c.tw), c.limit) << c.d << " x " << c.tw;
}

// A working value as each unit system shows it: the window's Metric
// defaults and list figures are the English ones by the fixed factors.
TEST(HighwayCrossingTest, WorkingValuesAsEachUnitSystemShowsThem) {
  using Q = CrossingQuantity;
  struct Case {
    Q q;
    double working, metric;
  } cases[] = {
      {Q::P, 1000, 6.894757},      {Q::Smys, 42000, 289.579794}, {Q::W, 13.9, 0.0958371223},
      {Q::Ep, 0.2, 1.3789514},     {Q::Er, 5, 34.473785},        {Q::Es, 30000, 206842.71},
      {Q::Gamma, 120, 18.85044},   {Q::H, 6, 1.8288},            {Q::Bd, 14.8, 375.92},
      {Q::Tw, 0.068, 1.7272},      {Q::D, 12.75, 323.85},        {Q::Ps, 12, 53.3786592},
      {Q::T1, 60, 15.5555556},     {Q::T2, 212, 100},            {Q::AlphaT, 0.0000065, 0.0000117},
      {Q::Nu, 0.3, 0.3},           {Q::Fe, 0.72, 0.72},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(crossingShownValue(Units::English, c.q, c.working), c.working) << static_cast<int>(c.q);
    // The tolerance grows with the figure, about 0.02 for the 206,842.71 of Es, and stays at 1e-7
    // for figures below 1.
    EXPECT_NEAR(crossingShownValue(Units::Metric, c.q, c.working), c.metric, 1e-7 * std::max(1.0, c.metric))
        << static_cast<int>(c.q);
  }
  EXPECT_EQ(crossingShownStress(Units::English, 12000), 12000);
  EXPECT_NEAR(crossingShownStress(Units::Metric, 12000), 82.737084, 1e-9);
}

// Pressure is truncated but yield strength rounded, and the two must not be swapped: 358 MPa is
// 51,923.5 psi, which rounds to 51,924 and would truncate to 51,923.
TEST(HighwayCrossingTest, MetricValuesInWorkingUnitsAndTheirRanges) {
  using Q = CrossingQuantity;
  struct Case {
    Q q;
    double metric, working;
  } cases[] = {
      {Q::P, 6.9, 1000},          // 1,000.76 truncated
      {Q::P, -0.003, 0},          // truncated toward zero
      {Q::Smys, 358, 51924},      // rounded to whole psi
      {Q::Ep, 3.45, 0.5},         // rounded to 0.1 ksi
      {Q::Er, 68.94757, 10},
      {Q::Gamma, 18.85044, 120},  // rounded to whole lb/ft3
      {Q::Es, 206842.71, 30000.0000},
      {Q::AlphaT, 0.0000117, 6.5e-6},  // per degC to per degF
      {Q::AlphaT, 0.0000180, 1.0e-5},
      {Q::T2, 15.5555556, 60.0000001},
      {Q::D, 323.85, 12.75},
      {Q::H, 1.8288, 6},
      {Q::Ps, 53.3786592, 12},
      {Q::Nu, 0.3, 0.3},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(crossingWorkingValue(Crossing::Highway, Units::Metric, c.q, c.metric), c.working, 1e-6) << static_cast<int>(c.q);
  // English input is already in working units and passes unchanged, without the truncation a
  // metric pressure gets.
  EXPECT_EQ(crossingWorkingValue(Crossing::Highway, Units::English, Q::P, 999.9), 999.9);

  struct Range {
    Q q;
    double metric;
    bool ok;
  } ranges[] = {
      {Q::T2, -29, false},  // -20.2 degF although the message names -29
      {Q::T2, 232, true},   // 449.6 degF
      {Q::T1, -28.8, true},
      {Q::D, 50.8, true},   {Q::D, 50.7, false}, {Q::D, 1066.8, true}, {Q::D, 1066.9, false},
      {Q::P, 34.48, true},  {Q::P, 34.49, false},  // 5,000.9 psi truncated passes
      {Q::Smys, 165.5, true}, {Q::Smys, 165.4, false}, {Q::Smys, 551.58, true},
      {Q::Smys, 551.6, false},  // 80,003 psi although the message names 551.6
      {Q::H, 0.92, true},   {Q::H, 0.91, false}, {Q::H, 3.04, true}, {Q::H, 3.05, false},
  };
  // Limits apply to the converted working value, not to the metric number typed. So 0.92 m passes
  // as 3.02 ft and 0.91 m fails as 2.99 ft. The last argument is the pipe diameter, which the bore
  // check below needs; 0 serves for the quantities here.
  for (const Range& c : ranges)
    EXPECT_EQ(crossingWithinRange(Crossing::Highway, c.q, crossingWorkingValue(Crossing::Highway, Units::Metric, c.q, c.metric), 0), c.ok)
        << static_cast<int>(c.q) << " " << c.metric;
  // The bore lies between D and D + 6 in; a user impact factor from 1.0 to 2.5.
  EXPECT_TRUE(crossingWithinRange(Crossing::Highway, Q::Bd, 12.75, 12.75));
  EXPECT_TRUE(crossingWithinRange(Crossing::Highway, Q::Bd, 18.75, 12.75));
  EXPECT_FALSE(crossingWithinRange(Crossing::Highway, Q::Bd, 18.76, 12.75));
  EXPECT_FALSE(crossingWithinRange(Crossing::Highway, Q::Bd, 12.7, 12.75));
  for (double fi : {1.0, 2.5}) EXPECT_TRUE(crossingWithinRange(Crossing::Highway, Q::UserFi, fi, 0)) << fi;
  for (double fi : {0.99, 2.51}) EXPECT_FALSE(crossingWithinRange(Crossing::Highway, Q::UserFi, fi, 0)) << fi;
  // Quantities without a range take any number.
  EXPECT_TRUE(crossingWithinRange(Crossing::Highway, Q::Tw, -1e300, 0));
}

// The halves used are exact in binary, so they are true ties. Rounding them upward would turn
// 0.125 into 0.13 and 16,500.5 into 16,501.
TEST(HighwayCrossingTest, RoundingTakesHalvesToEven) {
  EXPECT_EQ(roundHalfEven(0.125, 2), 0.12);
  EXPECT_EQ(roundHalfEven(16500.5, 0), 16500);
  EXPECT_EQ(roundHalfEven(16501.5, 0), 16502);
  EXPECT_EQ(roundHalfEven(-0.4, 0), 0);
}

}  // namespace
