#include <gtest/gtest.h>

#include "calc/liquid_properties/bulk_modulus_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

namespace lp = quarvel::liquid_properties;
using quarvel::DomainError;
using quarvel::Quantity;
using quarvel::QuantityTable;
using quarvel::Units;

TEST(BulkModulus, WorkedExamples) {
  struct Case {
    double p_psig;
    double t_F;
    double sg;
    double k_psi;
    double tolerance;
  } cases[] = {
      {0, 60, 1.0, 316465.98, 5e-3},
      {0, 0, 1.0, 370419.29, 5e-3},
      {1000, 100, 0.85, 215954.7, 5e-2},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(lp::BulkModulus(c.p_psig, c.t_F, c.sg), c.k_psi, c.tolerance) << c.t_F;
  EXPECT_THROW(lp::BulkModulus(0, 60, 0), DomainError);
  EXPECT_THROW(lp::BulkModulus(0, -461, 0.85), DomainError);
}

TEST(BulkModulusChart, EnglishAndMetricCurves) {
  const lp::BulkModulusChart english = lp::bulkModulusChart(Units::English, 1000, 0.85);
  EXPECT_EQ(english.x[0], 0.0f);
  EXPECT_EQ(english.x[100], 100.0f);
  EXPECT_NEAR(english.y[100], 215954.7, 0.05);
  EXPECT_NEAR(english.y[60], lp::BulkModulus(1000, 60, 0.85), 0.05);

  // 6.894757 MPa in the pressure box is 1000 psig; the curve runs from
  // -17.78 °C to 37.78 °C.
  const double p_psig = QuantityTable().workingValue(Units::Metric, Quantity::Psi, 6.894757);
  const lp::BulkModulusChart metric = lp::bulkModulusChart(Units::Metric, p_psig, 0.85);
  EXPECT_EQ(quarvel::formatMask(metric.x[0], "0.00"), "-17.78");
  EXPECT_EQ(quarvel::formatMask(metric.x[100], "0.00"), "37.78");
  EXPECT_EQ(quarvel::formatMask(metric.y[100], "#,##0.00"), "1,488.96");

  // A negative pressure or a gravity above 1 is drawn; a gravity of 0 is not.
  EXPECT_GT(lp::bulkModulusChart(Units::English, -50, 1.2).y[50], 0);
  EXPECT_THROW(lp::bulkModulusChart(Units::Metric, 1, 0), DomainError);
}
