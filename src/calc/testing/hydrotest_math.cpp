/*
 * Computes the water volumes and the pressure change per degree for a hydrostatic test. The caller
 * turns the temperature into a table key, looks up the water factor and passes it to hydrotest,
 * which works in US units throughout and converts only the figures it returns. A figure without a
 * finite value stops the calculation with DomainError, so no partly filled result is returned.
 */
#include "calc/testing/hydrotest_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::testing {

namespace {
constexpr double kM3_per_gal = 0.00378542;  // this window's own figure, shorter than kM3PerGal

constexpr double kE_psi = 30000000;    // modulus of elasticity of the pipe steel
constexpr double kNu = 0.3;            // Poisson's ratio of the steel
constexpr double kAlpha = 0.00001116;  // thermal expansion of the steel

}  // namespace

double feetPerLengthUnit(std::string_view unit) {
  if (unit == "miles") return kFtPerMile;
  if (unit == "feet") return 1;
  if (unit == "km") return 3280.839895;
  if (unit == "m") return 3.280839895;
  return 0;
}

double testTemperature_F(Units units, double t) { return units == Units::Metric ? 9.0 / 5.0 * t + 32 : t; }

int waterFactorKey(double t_F) {
  double k = std::nearbyint(t_F);  // the default rounding: halves to even
  // The negated test also sends a temperature that is not a number to 35, so the cast below always
  // gets a value in range.
  if (!(k >= 35)) k = 35;
  if (t_F > 104) k = 104;
  return static_cast<int>(k);
}

HydrotestResults hydrotest(Units units, const HydrotestInputs& in, double fwt) {
  const double od_in = in.od;
  const double wt_in = in.wt;
  const double p_psig = in.p;
  const double t_F = testTemperature_F(units, in.t);
  const double l_ft = in.length * in.feet_per_unit;

  HydrotestResults r{};
  // For 12.75 in by 0.25 in the bore is 12.25 in, which gives 6.12 gallons per foot.
  const double fill_gal = std::pow(od_in - 2 * wt_in, 2) * 0.0408 * l_ft;
  r.Fwp = finite(1 / (1 - (p_psig / 14.73) * 0.000045));
  // The modulus of kE_psi is written out here again; a change has to reach both.
  r.Fpp = finite((0.91 * p_psig / 30000000) * (od_in / wt_in) + (t_F - 60) * 0.00000368 + 1);
  r.Fpt = (t_F - 60) * 18.2 * 0.000001 + 1;
  r.Fwt = fwt;
  r.Fpwt = finite(r.Fpt / fwt);
  // This check covers fill_gal too, as an infinite fill volume cannot give a finite product.
  const double required_gal = finite(fill_gal * r.Fwp * r.Fpp * r.Fpwt);
  const double incremental_gal = required_gal - fill_gal;

  const double tc = (t_F + 40) * 5 / 9 - 40;
  const double beta = ((17.0105 * tc - 64.268) - 0.20369 * std::pow(tc, 2) + 0.0016048 * std::pow(tc, 3)) / 1000000;
  const double c_e6 = 3.35 - 0.13277180607 * tc + 0.01878315855 * std::pow(tc, 2) - 0.00087298621 * std::pow(tc, 3) +
                      0.000011311479 * std::pow(tc, 4) - 0.0000000076 * std::pow(tc, 5);
  const double c = c_e6 * 0.000001;
  const double ratio = finite((beta - 2 * kAlpha) / ((1 - std::pow(kNu, 2)) * od_in / (kE_psi * wt_in + c)));
  const double dpdt_psi_F = finite(ratio * (tc / t_F) / 1.8);

  r.water_compressibility_e6 = finite(c_e6);
  r.fill_volume = finite(volumeShown(units, fill_gal));
  r.required_volume = volumeShown(units, required_gal);
  r.incremental_volume = finite(volumeShown(units, incremental_gal));
  r.pressure_change = finite(pressureChangeShown(units, dpdt_psi_F));
  return r;
}

double volumeShown(Units units, double gal) { return units == Units::Metric ? gal * kM3_per_gal : gal; }

double pressureChangeShown(Units units, double psi_per_F) {
  // A Celsius degree spans 1.8 Fahrenheit degrees, so 10 psi/degF becomes about 124.1 kPa/degC.
  return units == Units::Metric ? psi_per_F * kKPaPerPsi * 1.8 : psi_per_F;
}

}  // namespace quarvel::testing
