#include "calc/liquid_properties/volume_correction_math.hpp"

#include <gtest/gtest.h>

#include "common/numtext_math.hpp"

using quarvel::formatMask;
using quarvel::Units;
using namespace quarvel::liquid_properties;

namespace {

constexpr double kCrudeK0 = 341.0957;

}  // namespace

// The three results through the window's masks.
TEST(VolumeCorrection, WorkedExamplesAsShown) {
  struct Case {
    const char* what;
    double k0, t_ref, sg, t_liquid;
    bool hydrometer;
    Units units;
    const char *alpha, *vcf, *corrected;
  } cases[] = {
      {"crude, hydrometer", kCrudeK0, 60, 0.85, 100, true, Units::English, "0.0004563", "0.981652",
       "0.8654"},
      {"crude, no hydrometer", kCrudeK0, 60, 0.85, 100, false, Units::English, "0.0004559",
       "0.981668", "0.8659"},
      {"crude, Metric", kCrudeK0, 15.56, 0.85, 37.78, true, Units::Metric, "0.0004563", "0.981654",
       "0.8654"},
      {"jet fuel", 330.301, 60, 0.80, 80, true, Units::English, "0.0005069", "0.989832", "0.8080"},
      {"at the reference", kCrudeK0, 60, 0.85, 60, true, Units::English, "0.0004730", "1.000000",
       "0.8500"},
  };
  for (const Case& c : cases) {
    const auto r =
        calcVolumeCorrectionFactors(c.units, {.k0 = c.k0, .k1 = 0, .t_ref = c.t_ref, .sg = c.sg,
                                              .t_liquid = c.t_liquid, .hydrometer = c.hydrometer});
    EXPECT_EQ(formatMask(r.alpha_per_F, "0.0000000"), c.alpha) << c.what;
    EXPECT_EQ(formatMask(r.vcf, "0.000000"), c.vcf) << c.what;
    EXPECT_EQ(formatMask(r.corrected_sg, "0.0000"), c.corrected) << c.what;
  }
}

// The roundings inside the iteration decide the intermediate values exactly.
TEST(VolumeCorrection, CrudeOilIterationWithItsRoundings) {
  const auto r = Api2540Correction(0.85, 100, 60, kCrudeK0, 0, true);
  EXPECT_DOUBLE_EQ(r.hyc, 0.99947888);
  EXPECT_DOUBLE_EQ(r.rho_obs_kg_m3, 849.16);
  EXPECT_DOUBLE_EQ(r.rho0_kg_m3, 848.72);
  // 848.72, 865.196, 864.562, 864.583: the fourth pass changes nothing.
  EXPECT_DOUBLE_EQ(r.rho_kg_m3, 864.583);
  EXPECT_EQ(r.passes, 4);
  EXPECT_DOUBLE_EQ(r.alpha_per_F, 0.0004563);
  EXPECT_DOUBLE_EQ(r.vcf, 0.981652);
}

// The iteration stops at a difference of 0.005 or less, and the corrected
// gravity comes from the estimate the last pass began with, not from its
// new density (807.204, not 807.208).
TEST(VolumeCorrection, CorrectedGravityFromTheLastPassesEstimate) {
  const auto r = Api2540Correction(0.80, 80, 60, 330.301, 0, true);
  EXPECT_EQ(r.passes, 3);
  EXPECT_DOUBLE_EQ(r.rho_kg_m3, 807.204);
  EXPECT_DOUBLE_EQ(r.corrected_sg, 807.204 / 999.012);
}

// Cases where leaving out one of the roundings (of K0/rho^2, of K1/rho, of
// 0.8 x, of y x, of the corrected observed density) changes a shown result.
TEST(VolumeCorrection, RoundingsInsideTheIterationShowInTheResults) {
  struct Case {
    const char* type;
    double sg, t_liquid;
    const char *alpha, *vcf, *corrected;
  } cases[] = {
      {"Gasolines and Naphthenes", 0.6817, 83.9, "0.0004072", "0.990240", "0.6882"},
      {"Diesels and Fuel Oils", 0.9089, -6.4, "0.0004390", "1.028879", "0.8841"},
      {"Diesels and Fuel Oils", 0.8421, 113.3, "0.0004534", "0.975667", "0.8625"},
      {"Diesels and Fuel Oils", 1.011, 10.7, "0.0003777", "1.018513", "0.9932"},
      {"Crude Oils", 0.6809, -4.8, "0.0008142", "1.051832", "0.6479"},
  };
  for (const Case& c : cases) {
    const auto* t = findApi2540LiquidType(c.type);
    ASSERT_NE(t, nullptr) << c.type;
    const auto r = Api2540Correction(c.sg, c.t_liquid, 60, t->k0, t->k1, true);
    EXPECT_EQ(formatMask(r.alpha_per_F, "0.0000000"), c.alpha) << c.type << ' ' << c.sg;
    EXPECT_EQ(formatMask(r.vcf, "0.000000"), c.vcf) << c.type << ' ' << c.sg;
    EXPECT_EQ(formatMask(r.corrected_sg, "0.0000"), c.corrected) << c.type << ' ' << c.sg;
  }
}

TEST(VolumeCorrection, K1EntersTheExpansionCoefficient) {
  const auto* diesel = findApi2540LiquidType("Diesels and Fuel Oils");
  ASSERT_NE(diesel, nullptr);
  const auto with_k1 = Api2540Correction(0.9, 100, 60, diesel->k0, diesel->k1, true);
  const auto without = Api2540Correction(0.9, 100, 60, diesel->k0, 0, true);
  EXPECT_GT(with_k1.alpha_per_F, without.alpha_per_F);
  EXPECT_LT(with_k1.vcf, without.vcf);
}

TEST(VolumeCorrection, GravityRangeOfEachTypeIncludesItsLimits) {
  struct Case {
    const char* type;
    double below, min, max, above;
  } cases[] = {
      {"Crude Oils", 0.6109, 0.611, 1.076, 1.0761},
      {"Diesels and Fuel Oils", 0.8399, 0.84, 1.075, 1.0751},
      {"Jet Fuels and Kerosenes", 0.7889, 0.789, 0.8395, 0.8396},
      {"Gasolines and Naphthenes", 0.6529, 0.653, 0.7705, 0.7706},
  };
  for (const Case& c : cases) {
    const auto* t = findApi2540LiquidType(c.type);
    ASSERT_NE(t, nullptr) << c.type;
    EXPECT_FALSE(api2540GravityInRange(*t, c.below)) << c.type;
    EXPECT_TRUE(api2540GravityInRange(*t, c.min)) << c.type;
    EXPECT_TRUE(api2540GravityInRange(*t, c.max)) << c.type;
    EXPECT_FALSE(api2540GravityInRange(*t, c.above)) << c.type;
  }
  EXPECT_EQ(findApi2540LiquidType("crude oils"), nullptr);
}

TEST(VolumeCorrection, RefusesWhatHasNoResult) {
  // A light crude at 300 degF: the rounded estimates alternate between two
  // values 0.021 apart for ever.
  EXPECT_THROW(Api2540Correction(0.611, 300, 60, kCrudeK0, 0, true), VolumeCorrectionOutOfRange);
  // Thousands of degrees: the rounded volume correction factor is 0.
  EXPECT_THROW(Api2540Correction(0.85, 6000, 60, kCrudeK0, 0, true), VolumeCorrectionOutOfRange);
  // The distinct error is still a domain error for the windows' common trap.
  EXPECT_THROW(Api2540Correction(0.611, 300, 60, kCrudeK0, 0, true), quarvel::DomainError);
  // A gravity of 0 gives a density of 0.
  EXPECT_THROW(Api2540Correction(0.0, 100, 60, kCrudeK0, 0, true), quarvel::DomainError);
}
