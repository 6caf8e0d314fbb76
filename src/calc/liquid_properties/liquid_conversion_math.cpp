/*
 * Does the converters' arithmetic and leaves every reaction to the caller. convertGravity picks a
 * formula by scale and direction, and convertToSaybolt corrects the 100 °F result of cSt_To_SSU100
 * for temperature. Unusable input comes back as an outcome or stop code, while a formula without a
 * finite value raises DomainError.
 */
#include "calc/liquid_properties/liquid_conversion_math.hpp"

#include "common/shared_routines_math.hpp"

namespace quarvel::liquid_properties {

double baumeFromSpecificGravity(double sg) { return finite(140.0 / sg - 130.0); }
double specificGravityFromBaume(double baume) { return finite(140.0 / (baume + 130.0)); }

GravityConversion convertGravity(DegreeScale scale, double value, GravityScale from,
                                 GravityScale to) {
  if (from == GravityScale::SpecificGravity && value > 1.0) return {GravityOutcome::Refused, 0};
  if (from == to) return {GravityOutcome::CopyInput, 0};
  const bool api = scale == DegreeScale::Api;
  if (from == GravityScale::SpecificGravity)
    return {GravityOutcome::Converted,
            api ? apiFromSpecificGravity(value) : baumeFromSpecificGravity(value)};
  return {GravityOutcome::Converted,
          api ? specificGravityFromApi(value) : specificGravityFromBaume(value)};
}

double cSt_To_SSU100(double nu_cSt) {
  const double nu = nu_cSt;
  return finite(4.6324 * nu + (1.0 + 0.03264 * nu) /
                                  ((3930.2 + 262.7 * nu + 23.97 * nu * nu + 1.646 * nu * nu * nu) *
                                   0.00001));
}

SayboltOutcome convertToSaybolt(std::optional<double> nu_cSt, std::optional<double> t_F) {
  // Zero passes this test: 0 cSt gives 1.0 / 0.039302, about 25.44 SUS at 100 °F.
  if (!nu_cSt || *nu_cSt < 0.0) return {SayboltStop::Viscosity, {}};
  if (!t_F) return {SayboltStop::Temperature, {}};
  const double sus_100F = cSt_To_SSU100(*nu_cSt);
  // The factor is 1 at 100 °F and 1.0061 at 200 °F.
  const double sus_t = finite((1.0 + 0.000061 * (*t_F - 100.0)) * sus_100F);
  return {SayboltStop::None, {sus_100F, sus_t}};
}

}  // namespace quarvel::liquid_properties
