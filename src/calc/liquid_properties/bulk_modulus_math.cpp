#include "calc/liquid_properties/bulk_modulus_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::liquid_properties {

namespace {
}

double BulkModulus(double p_psig, double t_F, double sg) {
  const double t_R = t_F + 460.0;
  if (t_R < 0.0) throw DomainError();
  const double api = apiFromSpecificGravity(sg);
  return finite(1.286e6 + 13.55 * p_psig - 41220.0 * std::sqrt(t_R) - 4530.0 * api -
                10.59 * api * api + 3.228 * t_R * api);
}

BulkModulusCurve bulkModulusCurve(double p_psig, double sg) {
  BulkModulusCurve curve;
  for (int i = 0; i < kBulkModulusPoints; ++i) {
    curve.t_F[i] = i;
    curve.k_psi[i] = BulkModulus(p_psig, curve.t_F[i], sg);
  }
  return curve;
}

BulkModulusChart bulkModulusChart(Units units, const BulkModulusCurve& curve) {
  const bool metric = units == Units::Metric;
  BulkModulusChart chart;
  for (int i = 0; i < kBulkModulusPoints; ++i) {
    const double x = metric ? (curve.t_F[i] - 32.0) * 5.0 / 9.0 : curve.t_F[i];
    const double y = metric ? curve.k_psi[i] * kMPaPerPsi : curve.k_psi[i];
    chart.x[i] = static_cast<float>(x);
    chart.y[i] = static_cast<float>(y);
  }
  return chart;
}

BulkModulusChart bulkModulusChart(Units units, double p_psig, double sg) {
  return bulkModulusChart(units, bulkModulusCurve(p_psig, sg));
}

}  // namespace quarvel::liquid_properties
