#include "calc/longitudinal_stress/longitudinal_stress_math.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::longitudinal_stress;

namespace {

// A value typed in a box of the quantity, as the windows read it.
double typed(Units u, Quantity q, double v) { return QuantityTable().workingValue(u, q, v); }

// --- Anchor force ---------------------------------------------------------------

// The boxes as the window reads them: the frame converts all but the
// temperatures.
AnchorBoxes read(Units u, AnchorBoxes b) {
  using Q = Quantity;
  for (auto [v, q] : {std::pair{&b.p, Q::Psi}, {&b.d, Q::Inches}, {&b.t, Q::Inches}, {&b.e, Q::Psi},
                      {&b.alpha, Q::PerDegree}})
    *v = typed(u, q, *v);
  return b;
}

std::vector<std::string> anchorShownText(Units u, const AnchorResults& r) {
  static const char* const english[] = {"###,###",   "###,###",   "###,###",     "###,###", "#0.0#####",
                                        "###,##0.0", "###,##0.0", "###,##0.000", "###,###"};
  static const char* const metric[] = {"#,###.00",   "###,##.00", "###,##.00",  "###,###.00", "#0.0#####",
                                       "###,##0.00", "###,##0.0", "#,##0.0000", "###,###.00"};
  using Q = Quantity;
  const std::pair<double, Q> v[] = {{r.hoop_psi, Q::Psi},         {r.compressive_psi, Q::Psi},
                                    {r.net_a_psi, Q::Psi},        {r.net_b_psi, Q::Psi},
                                    {r.strain_b, Q::None},        {r.soil_lbf_ft, Q::WeightPerFoot},
                                    {r.length_ft, Q::Feet},       {r.movement_in, Q::Inches},
                                    {r.anchor_force_lbf, Q::Pounds}};
  std::vector<std::string> out;
  for (std::size_t i = 0; i < std::size(v); ++i)
    out.push_back(formatMask(QuantityTable().shownValue(u, v[i].second, v[i].first),
                             u == Units::Metric ? metric[i] : english[i]));
  return out;
}

TEST(AnchorForceTest, WorkedLines) {
  struct Case {
    const char* what;
    Units units;
    AnchorBoxes boxes;
    std::vector<std::string> shown;
  } cases[] = {
      {"English", Units::English, {1000, 12.75, 0.25, 60, 120, 0.30, 29000000, 0.0000065},
       {"24,500", "11,310", "-3,960", "12,250", "0.000559", "90.3", "1,762.1", "5.910", "159,141"}},
      {"Metric", Units::Metric, {6.9, 323.9, 6.4, 15, 50, 0.30, 200000, 0.0000117},
       {"167.70", "81.90", "-31.59", "83.85", "0.000577", "1.32", "559.0", "161.3156", "736.94"}},
  };
  for (const Case& c : cases) {
    const AnchorResults r = anchorForce(anchorInputs(c.units, read(c.units, c.boxes)));
    EXPECT_EQ(anchorShownText(c.units, r), c.shown) << c.what;
  }
}

TEST(AnchorForceTest, TheMetricCoefficientIsPerDegreeCelsius) {
  const AnchorBoxes metric{6.9, 323.9, 6.4, 15, 50, 0.3, 200000, 0.0000117};
  const AnchorInputs in = anchorInputs(Units::Metric, read(Units::Metric, metric));
  EXPECT_NEAR(in.alpha_perF, 0.0000065, 1e-18);
  EXPECT_DOUBLE_EQ(in.ti_F, 59);
  const AnchorResults once = anchorForce(in);
  AnchorBoxes doubled = metric;
  doubled.alpha = 0.0000234;
  const AnchorResults twice = anchorForce(anchorInputs(Units::Metric, read(Units::Metric, doubled)));
  EXPECT_DOUBLE_EQ(twice.compressive_psi, 2 * once.compressive_psi);
}

TEST(AnchorForceTest, EqualTemperaturesLeaveThePressureAlone) {
  const AnchorResults r = anchorForce(anchorInputs(Units::English, {1000, 12.75, 0.25, 60, 60, 0.3, 29000000, 6.5e-6}));
  EXPECT_EQ(r.compressive_psi, 0);
  EXPECT_DOUBLE_EQ(r.net_a_psi, 0.3 * r.hoop_psi);
  EXPECT_DOUBLE_EQ(r.strain_b, r.hoop_psi / 29000000 * 0.2);
}

TEST(AnchorForceTest, ACoolerLineGivesANegativeForce) {
  const AnchorResults r = anchorForce(anchorInputs(Units::English, {100, 12.75, 0.25, 120, 20, 0.3, 29000000, 6.5e-6}));
  EXPECT_LT(r.length_ft, 0);
  EXPECT_LT(r.anchor_force_lbf, 0);
}

TEST(AnchorForceTest, ZeroDivisorsAreOutOfRange) {
  for (int which = 0; which < 3; ++which) {
    AnchorBoxes b{1000, 12.75, 0.25, 60, 120, 0.3, 29000000, 6.5e-6};
    (which == 0 ? b.t : which == 1 ? b.e : b.d) = 0;
    EXPECT_THROW(anchorForce(anchorInputs(Units::English, b)), DomainError) << which;
  }
}

// --- Unrestrained and restrained lines ------------------------------------------

std::string shown1(double v) { return formatMask(v, "###,##0.0"); }

TEST(PipeStressTest, UnrestrainedWorkedLine) {
  const UnrestrainedStresses s = unrestrainedStresses({1000, 12.75, 0.375, 52000, 1.00, 100000, 10000, 1.0});
  EXPECT_EQ((std::vector<std::string>{shown1(s.hoop), shown1(s.allowable_hoop), shown1(s.longitudinal),
                                      shown1(s.allowable_longitudinal)}),
            (std::vector<std::string>{"17,000.0", "37,440.0", "11,467.5", "28,080.0"}));
  // A wall of half the diameter (no bore) is computed as it comes.
  EXPECT_NO_THROW(unrestrainedStresses({1000, 12, 6, 52000, 1, 0, 0, 1}));
  EXPECT_THROW(unrestrainedStresses({1000, 12.75, 0, 52000, 1, 0, 0, 1}), DomainError);
  EXPECT_THROW(unrestrainedStresses({1000, 0, 0.375, 52000, 1, 0, 0, 1}), DomainError);
}

TEST(PipeStressTest, TheIntensificationFactorOfABendNeedsThreeQuartersOfItAtLeastOne) {
  struct Case {
    double i;
    bool accepted;
  } cases[] = {{1.3333, false}, {1.3334, true}, {4.0 / 3.0, true}, {0.5, false}};
  for (const Case& c : cases) EXPECT_EQ(intensificationAccepted(c.i), c.accepted) << c.i;
}

TEST(PipeStressTest, RestrainedWorkedLines) {
  const RestrainedInputs english{1000, 12.75, 0.375, 52000, 1.00, 60, 140, 100000, 10000, 0.30, 29000000, 0.0000065};
  struct Case {
    const char* what;
    Units units;
    RestrainedInputs in;
    std::vector<std::string> shown;
  } cases[] = {
      {"English", Units::English, english,
       {"17,000.0", "37,440.0", "-15,080.0", "46,800.0", "-7,012.5", "28,080.0"}},
      {"higher pressure", Units::English,
       [&] {
         RestrainedInputs in = english;
         in.p = 2500;
         return in;
       }(),
       {"42,500.0", "37,440.0", "-15,080.0", "46,800.0", "637.5", "28,080.0"}},
      {"equal temperatures", Units::English,
       [&] {
         RestrainedInputs in = english;
         in.t2 = 60;
         return in;
       }(),
       {"17,000.0", "37,440.0", "0.0", "46,800.0", "8,067.5", "28,080.0"}},
      // Metric: MPa, mm, degC, N-mm and N, converted to psi, in., degF,
      // lb-in. and lbf; the modulus and coefficient boxes hold psi and
      // per degF under either unit system.  The stresses shown in MPa.
      {"Metric", Units::Metric,
       {6.895, 323.85, 9.525, 358.5, 1.00, 15, 60, 11298485, 44482.216, 0.30, 29000000, 0.0000065},
       {"117.2", "258.1", "-105.3", "322.7", "-49.6", "193.6"}},
  };
  for (const Case& c : cases) {
    // The frame converts the pressure, diameter, wall and SMYS and shows
    // the stresses.
    const Units u = c.units;
    RestrainedInputs in = c.in;
    for (auto [v, q] : {std::pair{&in.p, Quantity::Psi}, {&in.d, Quantity::Inches}, {&in.t, Quantity::Inches},
                        {&in.s, Quantity::Psi}})
      *v = typed(u, q, *v);
    const RestrainedStresses s = restrainedStresses(restrainedInputs(u, in));
    auto as = [u](double psi) { return shown1(QuantityTable().shownValue(u, Quantity::Psi, psi)); };
    EXPECT_EQ((std::vector<std::string>{as(s.hoop), as(s.allowable_hoop), as(s.thermal), as(s.allowable_thermal),
                                        as(s.net_longitudinal), as(s.allowable_longitudinal)}),
              c.shown)
        << c.what;
  }
  RestrainedInputs zero = english;
  zero.t = 0;
  EXPECT_THROW(restrainedStresses(zero), DomainError);
}

// --- Linear thermal expansion ------------------------------------------------------

TEST(ThermalExpansionTest, WorkedPipes) {
  struct Case {
    Units units;
    double length, alpha, dT, e;
    const char* elongation;
    const char* stress;
  } cases[] = {
      {Units::English, 1000, 0.0000065, 100, 29000000, "7.80", "18,850"},
      {Units::English, 1000, 0.0000065, -50, 29000000, "-3.90", "-9,425"},
      {Units::Metric, 100, 0.0000117, 55, 200000, "64.35", "129"},
  };
  for (const Case& c : cases) {
    const ThermalExpansion r = linearExpansion(c.units, c.length, c.alpha, c.dT, c.e);
    EXPECT_EQ(formatMask(r.elongation, "#,###,##0.00"), c.elongation) << c.dT;
    EXPECT_EQ(formatMask(r.stress, "#,###,##0"), c.stress) << c.dT;
  }
  EXPECT_THROW(linearExpansion(Units::English, 1e300, 1e300, 1e300, 1), DomainError);
}

TEST(ThermalExpansionTest, MaterialCoefficients) {
  struct Case {
    Units units;
    const char* material;
    const char* shown;
  } cases[] = {{Units::English, "Steel", "0.0000065"},  {Units::English, "Cast Iron", "0.0000066"},
               {Units::English, "Plastic", "0.0000900"}, {Units::English, "Copper", "0.0000090"},
               {Units::Metric, "Steel", "0.0000117"},    {Units::Metric, "Plastic", "0.0001620"}};
  for (const Case& c : cases)
    EXPECT_EQ(formatMask(materialCoefficient(c.units, c.material), "0.0000000"), c.shown) << c.material;
}

}  // namespace
