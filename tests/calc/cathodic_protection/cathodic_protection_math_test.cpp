#include "calc/cathodic_protection/cathodic_protection_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "calc/cathodic_protection/attenuation_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

using quarvel::DomainError;
using quarvel::formatMask;
using quarvel::Quantity;
using quarvel::QuantityTable;
using quarvel::Units;
using namespace quarvel::cathodic_protection;

namespace {

// Results of these windows are shown with "#,###,##0.00".
std::string shown(double v) { return formatMask(v, "#,###,##0.00"); }

constexpr Units E = Units::English;
constexpr Units M = Units::Metric;

// A length as the windows hand it to the formulas: typed in ft, or in m
// under Metric and brought to feet by the common factor.
double ft(Units u, double typed) { return QuantityTable().workingValue(u, Quantity::Feet, typed); }

}  // namespace

TEST(AnodeResistance, SingleVerticalWorkedExamples) {
  struct Case {
    Units u;
    double rho, l, d;
    const char* r;
  };
  const Case cases[] = {
      {E, 5000, 5, 0.25, "21.23"},
      {M, 5000, 1.524, 0.0762, "21.23"},
      {E, 500000, 5, 0.25, "2,123.17"},
      {E, 5000, -5, -0.25, "-21.23"},  // both negative: the negative of the magnitudes' result
      {E, 1000, 0.25, 1, "-6.39"},     // 8L/d below e
      {E, 0, 5, 0.25, "0.00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shown(singleVerticalAnodeOhm(c.rho, ft(c.u, c.l), ft(c.u, c.d))), c.r) << c.rho << " " << c.l;
}

TEST(AnodeResistance, SingleHorizontalWorkedExamples) {
  struct Case {
    Units u;
    double rho, l, d, h;
    const char* r;
  };
  const Case cases[] = {
      {E, 5000, 5, 0.25, 6, "18.69"},
      {M, 5000, 1.524, 0.0762, 1.8288, "18.69"},
      {E, 0, 5, 0.25, 6, "0.00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shown(singleHorizontalAnodeOhm(c.rho, ft(c.u, c.l), ft(c.u, c.d), ft(c.u, c.h))), c.r) << c.l;
  // Any two of length, diameter and depth negative still give a value.
  EXPECT_NO_THROW(singleHorizontalAnodeOhm(5000, -5, -0.25, 6));
  EXPECT_NO_THROW(singleHorizontalAnodeOhm(5000, 5, -0.25, -6));
}

TEST(AnodeResistance, MultipleVerticalWorkedExamples) {
  struct Case {
    Units u;
    double rho, l, d, n, s;
    const char* r;
  };
  const Case cases[] = {
      {E, 5000, 7, 0.5, 4, 10, "4.71"},
      {M, 5000, 2.1336, 0.1524, 4, 3.048, "4.71"},
      {E, 5000, 7, 0.5, 1, 10, "11.63"},  // ln(0.655) < 0 is computed
      {E, 0, 7, 0.5, 4, 10, "0.00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shown(multipleVerticalAnodesOhm(c.rho, ft(c.u, c.l), ft(c.u, c.d), c.n, ft(c.u, c.s))), c.r) << c.n;
  // The factor is 0.655: N = 1 / 0.655 leaves only the single-anode term.
  EXPECT_NEAR(multipleVerticalAnodesOhm(5000, 7, 0.5, 1 / 0.655, 10),
              singleVerticalAnodeOhm(5000, 7, 0.5) * 0.655, 1e-12);
}

TEST(AnodeResistance, NoFiniteResistanceIsADomainError) {
  const std::function<double()> cases[] = {
      [] { return singleVerticalAnodeOhm(5000, 0, 0.25); },   // ln 0
      [] { return singleVerticalAnodeOhm(5000, -5, 0.25); },  // ln of a negative
      [] { return singleVerticalAnodeOhm(5000, 5, 0); },      // zero diameter
      [] { return singleVerticalAnodeOhm(5000, 0, 0); },
      [] { return singleHorizontalAnodeOhm(5000, 0, 0.25, 6); },
      [] { return singleHorizontalAnodeOhm(5000, 5, 0.25, -6); },
      [] { return singleHorizontalAnodeOhm(5000, -5, -0.25, -6); },
      [] { return singleHorizontalAnodeOhm(5000, 5, 0.25, 0); },  // zero depth
      [] { return singleHorizontalAnodeOhm(5000, 5, 0, 6); },
      [] { return multipleVerticalAnodesOhm(5000, 7, 0.5, 0, 10); },
      [] { return multipleVerticalAnodesOhm(5000, 7, 0.5, -4, 10); },
      [] { return multipleVerticalAnodesOhm(5000, 0, 0.5, 4, 10); },
      [] { return multipleVerticalAnodesOhm(5000, 7, -0.5, 4, 10); },
      [] { return multipleVerticalAnodesOhm(5000, 7, 0.5, 4, 0); },  // zero spacing
      [] { return multipleVerticalAnodesOhm(5000, 7, 0, 4, 10); },
      [] { return singleVerticalAnodeOhm(1e308, 1e-300, 1e-300); },  // overflow
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_THROW(cases[i](), DomainError) << "case " << i;
}

TEST(Rudenberg, NearAndFarFormulas) {
  struct Case {
    Units u;
    double i, rho, l, x;
    const char* v;
  };
  const Case cases[] = {
      {E, 10, 1000, 10, 50, "1.05"},           // near
      {M, 10, 1000, 3.048, 15.24, "1.05"},     // the same in metres; volts unconverted
      {E, 10, 1000, 10, 100, "0.53"},          // X = 10 L is still near
      {E, 10, 1000, 10, 100.0001, "0.52"},     // just beyond: far
      {E, 10, 1000, 5, 100, "0.52"},           // far
      {E, 10, 1000, 0, 50, "1.04"},            // no length: far
      {E, -10, 1000, 10, 50, "-1.05"},
      {E, 10, 1000, -5, 100, "0.52"},          // a negative length beyond 10 L
  };
  for (const Case& c : cases)
    EXPECT_EQ(shown(rudenbergPotentialV(c.i, c.rho, ft(c.u, c.l), ft(c.u, c.x))), c.v) << c.l << " " << c.x;
  // The near formula divides by 3.14, not by pi.
  const double s = std::sqrt(100.0 + 2500.0);
  EXPECT_DOUBLE_EQ(rudenbergPotentialV(10, 1000, 10, 50), std::log10((s + 10) / 50) * (381.0 / 31.4));
}

TEST(Rudenberg, NoFinitePotentialIsADomainError) {
  struct Case {
    double l, x;
  };
  const Case cases[] = {{10, -50}, {-10, -200}, {10, 0}, {0, 0}, {0, -5}, {-10, 0}};
  for (const Case& c : cases) EXPECT_THROW(rudenbergPotentialV(10, 1000, c.l, c.x), DomainError) << c.l << " " << c.x;
}

TEST(GroundBed, ImpressedAnodeWorkedExamples) {
  struct Case {
    double r1, rho, f, n;
    const char* r;
  };
  const Case cases[] = {
      {1, 1000, 1, 10, "100,000,000.00"},
      {2, 1500, 1.2, 4, "900,000,000.00"},
      {0.5, 2000, 1.1, 8, "137,500,000.00"},
      {-1, 1000, 1, 10, "-100,000,000.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(impressedGroundBedOhm(c.r1, c.rho, c.f, c.n)), c.r) << c.r1;
  EXPECT_THROW(impressedGroundBedOhm(1, 1000, 1, 0), DomainError);
  EXPECT_THROW(impressedGroundBedOhm(1e200, 1e200, 1, 1), DomainError);
}

TEST(MagnesiumAnode, WeightInPoundsOrKilonewtons) {
  struct Case {
    Units u;
    double y, ep, ea, rho;
    const char* w;
  };
  const Case cases[] = {
      {E, 12, -0.87, -1.55, 1000, "26.22"},
      {M, 12, -0.87, -1.55, 1000, "0.12"},
      {E, 12, -1.55, -0.87, 1000, "26.22"},  // the potentials exchanged
      {E, 12, -0.87, -0.87, 1000, "0.00"},
      {E, -12, -0.87, -1.55, 1000, "-26.22"},  // the absolute value is of the quotient only
  };
  // The weight is in pounds; under Metric the box shows it in kN.
  const auto weight = [](const Case& c) {
    return QuantityTable().shownValue(c.u, Quantity::Pounds, magnesiumAnodeWeight(c.y, c.ep, c.ea, c.rho));
  };
  for (const Case& c : cases) EXPECT_EQ(shown(weight(c)), c.w) << c.y;
  EXPECT_NEAR(weight(cases[1]), magnesiumAnodeWeight(12, -0.87, -1.55, 1000) * 0.0044482216, 1e-15);
  EXPECT_THROW(magnesiumAnodeWeight(12, -0.87, -1.55, 0), DomainError);
  EXPECT_THROW(magnesiumAnodeWeight(12, -0.87, -0.87, 0), DomainError);
}

TEST(RequiredAnodes, CountNotMadeWhole) {
  struct Case {
    double v, r, i;
    const char* n;
  };
  const Case cases[] = {{1.5, 2.5, 4, "6.67"}, {0.7, 5.45, 1.8, "14.01"}, {1, 1, 2000, "2,000.00"}, {-1, 1, 2, "-2.00"}};
  for (const Case& c : cases) EXPECT_EQ(shown(requiredAnodes(c.v, c.r, c.i)), c.n) << c.v;
  EXPECT_THROW(requiredAnodes(1.5, 0, 4), DomainError);
  EXPECT_THROW(requiredAnodes(0, 2.5, 4), DomainError);
  EXPECT_THROW(requiredAnodes(0, 0, 0), DomainError);
}

TEST(Rectifier, MonthlyEnergyAndBill) {
  struct Case {
    double v, i, c;
    const char *e, *b;
  };
  const Case cases[] = {
      {12, 5, 0.1, "90.00", "9.00"},
      {48, 25, 0.085, "1,800.00", "153.00"},
      {1, 0.004, 100, "0.01", "0.60"},  // the bill from the unrounded energy
      {-10, 5, 0.1, "-75.00", "-7.50"},
      {12, 0, 0.1, "0.00", "0.00"},
  };
  for (const Case& c : cases) {
    const RectifierMonth m = rectifierMonth(c.v, c.i, c.c);
    EXPECT_EQ(shown(m.energy_kwh), c.e) << c.v;
    EXPECT_EQ(shown(m.bill), c.b) << c.v;
  }
  EXPECT_THROW(rectifierMonth(1e200, 1e200, 0.1), DomainError);
}

namespace {

const AttenuationInputs kSection{12.75, 0.375, 5000, 18.8, 10000, -1.5, 2500};
const AttenuationInputs kSectionMetric{323.85, 9.525, 1524, 18.8, 929.03, -1.5, 762};

// The pipe and the distances as the window hands them to the formula: typed
// in mm and m under Metric, brought to inches and feet.
AttenuationInputs working(Units u, AttenuationInputs in) {
  const QuantityTable table;
  in.outside_diameter = table.workingValue(u, Quantity::Inches, in.outside_diameter);
  in.wall_thickness = table.workingValue(u, Quantity::Inches, in.wall_thickness);
  in.half_distance = ft(u, in.half_distance);
  in.x_distance = ft(u, in.x_distance);
  return in;
}

struct AttenuationShown {
  std::string rl, rt, rk, alpha, ex;
};

AttenuationShown shownOf(const Attenuation& a) {
  return {formatMask(a.linear_resistance, "#,##0.0000"), formatMask(a.leakage_resistance, "#,##0.00"),
          formatMask(a.characteristic_ohm, "#,##0.00"), formatMask(a.attenuation_constant, "0.00000000"),
          a.cosh_overflows == 0 ? formatMask(a.potential_x_v, "0.000") : std::string()};
}

}  // namespace

TEST(Attenuation, WorkedExamples) {
  struct Case {
    Units u;
    AttenuationInputs in;
    AttenuationShown want;
  };
  AttenuationInputs atHalfDistance = kSection;
  atHalfDistance.x_distance = 5000;
  AttenuationInputs atDrain = kSection;
  atDrain.x_distance = 0;
  AttenuationInputs noResistivity = kSection;
  noResistivity.rho_micro_ohm_cm = 0;
  const Case cases[] = {
      {E, kSection, {"0.0000", "2,995.86", "0.14", "0.00004510", "-1.472"}},
      {M, kSectionMetric, {"0.0000", "913.14", "0.14", "0.00014795", "-1.472"}},
      {E, atHalfDistance, {"0.0000", "2,995.86", "0.14", "0.00004510", "-1.463"}},
      {E, atDrain, {"0.0000", "2,995.86", "0.14", "0.00004510", "-1.500"}},
      {E, noResistivity, {"0.0000", "2,995.86", "0.00", "0.00000000", "-1.500"}},
  };
  for (const Case& c : cases) {
    const Attenuation a = cpAttenuation(c.u, working(c.u, c.in));
    ASSERT_FALSE(a.x_beyond_half_distance);
    EXPECT_EQ(a.cosh_overflows, 0);
    const AttenuationShown s = shownOf(a);
    EXPECT_EQ(s.rl, c.want.rl);
    EXPECT_EQ(s.rt, c.want.rt);
    EXPECT_EQ(s.rk, c.want.rk);
    EXPECT_EQ(s.alpha, c.want.alpha);
    EXPECT_EQ(s.ex, c.want.ex) << c.in.x_distance;
  }
  EXPECT_NEAR(cpAttenuation(E, kSection).linear_resistance, 6.092268e-6, 1e-12);
  // Shown per metre with 3.281, not 3.280839895013.
  EXPECT_NEAR(cpAttenuation(M, working(M, kSectionMetric)).linear_resistance, 6.092268e-6 * 3.281, 1e-11);
}

TEST(Attenuation, XBeyondTheHalfDistanceComputesNothing) {
  AttenuationInputs beyond = kSection;
  beyond.x_distance = 5000.5;
  EXPECT_TRUE(cpAttenuation(E, beyond).x_beyond_half_distance);
  AttenuationInputs negative = kSection;
  negative.x_distance = -100;
  EXPECT_FALSE(cpAttenuation(E, negative).x_beyond_half_distance);
}

TEST(Attenuation, OverflowOfTheHyperbolicCosineLeavesNoPotential) {
  AttenuationInputs longSection = kSection;
  longSection.insulation_resistance = 1;
  longSection.half_distance = 200000;
  longSection.x_distance = 100000;
  const Attenuation one = cpAttenuation(E, longSection);
  EXPECT_EQ(one.cosh_overflows, 1);
  const AttenuationShown s = shownOf(one);
  EXPECT_EQ(s.rt, "0.30");
  EXPECT_EQ(s.rk, "0.00");
  EXPECT_EQ(s.alpha, "0.00450951");
  longSection.x_distance = 0;
  EXPECT_EQ(cpAttenuation(E, longSection).cosh_overflows, 2);

  // The test is on the exponentials: e^709 is a double, e^710 is not.
  struct CoshCase {
    double x;
    bool overflows;
  };
  const CoshCase coshCases[] = {{0, false}, {709, false}, {-709, false}, {710, true}, {-710, true}};
  for (const CoshCase& c : coshCases) {
    bool overflowed = false;
    const double v = Cosh(c.x, overflowed);
    EXPECT_EQ(overflowed, c.overflows) << c.x;
    if (c.overflows) EXPECT_EQ(v, 0) << c.x;
    else EXPECT_DOUBLE_EQ(v, std::cosh(c.x)) << c.x;
  }
}

TEST(Attenuation, NoWallCoatingOrDiameterIsADomainError) {
  auto with = [](double AttenuationInputs::*field, double v) {
    AttenuationInputs in = kSection;
    in.*field = v;
    return in;
  };
  const AttenuationInputs cases[] = {
      with(&AttenuationInputs::wall_thickness, 0),
      with(&AttenuationInputs::wall_thickness, 12.75),  // a wall as thick as the diameter: no cross-section
      with(&AttenuationInputs::outside_diameter, 0),
      with(&AttenuationInputs::insulation_resistance, 0),
      with(&AttenuationInputs::insulation_resistance, -10000),  // a root of a negative
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_THROW(cpAttenuation(E, cases[i]), DomainError) << i;
}
