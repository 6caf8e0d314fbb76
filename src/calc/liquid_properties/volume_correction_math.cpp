#include "calc/liquid_properties/volume_correction_math.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace quarvel::liquid_properties {

namespace {

constexpr double kWaterDensity_kg_m3 = 999.012;
constexpr double kHydrometer1_per_F = 0.00001278;
constexpr double kHydrometer2_per_F2 = 0.0000000062;
constexpr double kExponentFactor = 0.8;
constexpr double kStopTolerance_kg_m3 = 0.005;

constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};

// Rounds v to `decimals` places, halves away from zero, the half judged on v
// written with 15 significant digits: what formatting v with that many
// decimals and reading the text back gives.  No allocation.
double roundDecimals(double v, int decimals) {
  if (!std::isfinite(v)) throw DomainError();
  char buf[32];
  char* const end = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::scientific, 14).ptr;
  *end = '\0';  // d.dddddddddddddde+XX
  const char* e = std::strchr(buf, 'e');
  const int exponent = std::atoi(e + 1);
  char digits[15];
  digits[0] = buf[0];
  std::memcpy(digits + 1, buf + 2, 14);
  // digits[k] weighs 10^(exponent - k); keep those of weight 10^-decimals or more.
  const int kept = exponent + 1 + decimals;
  if (kept >= 15) {
    double r = 0;
    std::from_chars(buf, end, r);  // already exact at that many decimals
    return v < 0 ? -r : r;
  }
  if (kept < 0) return 0.0;
  std::int64_t m = 0;
  for (int k = 0; k < kept; ++k) m = m * 10 + (digits[k] - '0');
  if (digits[kept] >= '5') ++m;
  // m and 10^decimals are exact doubles, so the quotient is the double
  // nearest to the decimal m x 10^-decimals.
  const double r = static_cast<double>(m) / kPow10[decimals];
  return v < 0 ? -r : r;
}

}  // namespace

const Api2540LiquidType* findApi2540LiquidType(std::string_view name) {
  for (const Api2540LiquidType& t : Api2540LiquidTypes)
    if (t.name == name) return &t;
  return nullptr;
}

bool api2540GravityInRange(const Api2540LiquidType& type, double sg) {
  return sg >= type.sg_min && sg <= type.sg_max;
}

Api2540Result Api2540Correction(double sg, double t_liquid_F, double t_ref_F, double k0, double k1,
                                bool hydrometer) {
  Api2540Result r{};
  const double dt_F = finite(t_liquid_F - t_ref_F);

  r.hyc = 1.0;
  if (hydrometer) {
    const double a = roundDecimals(dt_F * kHydrometer1_per_F, 9);
    const double b = roundDecimals(dt_F * dt_F * kHydrometer2_per_F2, 9);
    r.hyc = roundDecimals(1.0 - a - b, 9);
  }
  r.rho_obs_kg_m3 = roundDecimals(sg * kWaterDensity_kg_m3, 2);
  r.rho0_kg_m3 = roundDecimals(r.rho_obs_kg_m3 * r.hyc, 2);

  double rho_kg_m3 = r.rho0_kg_m3;
  for (int pass = 1; pass <= kApi2540MaxPasses; ++pass) {
    const double p = roundDecimals(k0 / rho_kg_m3, 8);
    const double q = roundDecimals(p / rho_kg_m3, 10);
    const double s = roundDecimals(k1 / rho_kg_m3, 10);
    const double alpha_per_F = roundDecimals(q + s, 7);
    const double x = roundDecimals(dt_F * alpha_per_F, 8);
    const double y = roundDecimals(kExponentFactor * x, 8);
    const double z = roundDecimals(y * x, 8);
    const double vcf = roundDecimals(std::exp(-x - z), 6);
    if (vcf == 0.0) throw VolumeCorrectionOutOfRange();
    const double rho_new_kg_m3 = roundDecimals(r.rho0_kg_m3 / vcf, 3);
    if (!(std::fabs(rho_new_kg_m3 - rho_kg_m3) > kStopTolerance_kg_m3)) {
      r.rho_kg_m3 = rho_kg_m3;
      r.alpha_per_F = alpha_per_F;
      r.vcf = vcf;
      r.corrected_sg = rho_kg_m3 / kWaterDensity_kg_m3;
      r.passes = pass;
      return r;
    }
    rho_kg_m3 = rho_new_kg_m3;
  }
  throw VolumeCorrectionOutOfRange();
}

double api2540Temperature_F(Units units, double typed) {
  return units == Units::Metric ? typed * 9 / 5 + 32 : typed;
}

Api2540Result calcVolumeCorrectionFactors(Units units, const VolumeCorrectionInputs& in) {
  return Api2540Correction(in.sg, api2540Temperature_F(units, in.t_liquid), api2540Temperature_F(units, in.t_ref),
                           in.k0, in.k1, in.hydrometer);
}

}  // namespace quarvel::liquid_properties
