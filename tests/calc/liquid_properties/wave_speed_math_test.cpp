#include "calc/liquid_properties/wave_speed_math.hpp"

#include <gtest/gtest.h>

#include "common/numtext_math.hpp"

using quarvel::formatMask;
using quarvel::Quantity;
using quarvel::QuantityTable;
using quarvel::Units;
using namespace quarvel::liquid_properties;

namespace {

// The window's boxes as typed, read as the window reads them: millimetres
// and MPa in inches and psi under Metric; the temperature as typed.
WaveSpeedInputs read(Units u, WaveSpeedInputs typed) {
  const QuantityTable t;
  return {t.workingValue(u, Quantity::Inches, typed.od), t.workingValue(u, Quantity::Inches, typed.wt), typed.sg,
          typed.temperature, t.workingValue(u, Quantity::Psi, typed.pressure)};
}

}  // namespace

// The results as their boxes show them: MPa and m/s under Metric.
TEST(WaveSpeed, WorkedExamplesAsShown) {
  struct Case {
    const char* what;
    Units units;
    WaveSpeedInputs in;
    const char *bulk_modulus, *wave_speed;
    const char* k_mask;
  } cases[] = {
      {"English", Units::English, {12.75, 0.25, 0.85, 60, 1000}, "246,921.9", "3,899.1", "###,###.0"},
      {"Metric", Units::Metric, {323.85, 6.35, 0.85, 15, 6.894757}, "1,707.92", "1,189.8", "###,###.00"},
      {"water-like", Units::English, {12.75, 0.25, 1.0, 60, 0}, "316,466.0", "3,910.1", "###,###.0"},
  };
  for (const Case& c : cases) {
    const auto r = calcWaveSpeed(c.units, read(c.units, c.in));
    const QuantityTable t;
    EXPECT_EQ(formatMask(t.shownValue(c.units, Quantity::Psi, r.bulk_modulus), c.k_mask), c.bulk_modulus) << c.what;
    EXPECT_EQ(formatMask(t.shownValue(c.units, Quantity::Feet, r.wave_speed), "###,###.0"), c.wave_speed) << c.what;
  }
}

// T = t + 460 (not 459.67) and the terms as written: the third decimal shows it.
TEST(WaveSpeed, BulkModulusAndWaveSpeedInUsUnits) {
  EXPECT_NEAR(BulkModulus(1000, 60, 0.85), 246921.889, 5e-4);
  EXPECT_NEAR(BulkModulus(1000, 59, 0.85), 247713.247, 5e-4);
  EXPECT_NEAR(BulkModulus(0, 60, 1.0), 316465.98, 5e-3);
  EXPECT_NEAR(WaveSpeed(BulkModulus(1000, 60, 0.85), 12.75, 0.25, 0.85), 3899.116, 5e-4);
}

TEST(WaveSpeed, InputsWithoutAValueAreDomainErrors) {
  EXPECT_THROW(BulkModulus(1000, 60, 0), quarvel::DomainError);       // API gravity infinite
  EXPECT_THROW(BulkModulus(1000, -461, 0.85), quarvel::DomainError);  // below absolute zero
  const double k_psi = BulkModulus(1000, 60, 0.85);
  EXPECT_THROW(WaveSpeed(k_psi, 12.75, 0, 0.85), quarvel::DomainError);      // wall of 0
  EXPECT_THROW(WaveSpeed(k_psi, 12.75, 0.25, 0), quarvel::DomainError);      // gravity of 0
  EXPECT_THROW(WaveSpeed(-k_psi, 12.75, 0.25, 0.85), quarvel::DomainError);  // root of a negative
  EXPECT_THROW(calcWaveSpeed(Units::Metric, read(Units::Metric, {323.85, 0, 0.85, 15, 6.894757})),
               quarvel::DomainError);
}
