#include "calc/liquid_properties/compressibility_factor_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::liquid_properties {

namespace {

// Int(v) × step: v rounded half up to a whole number, then scaled.
double roundedHalfUp(double v, double step) { return finite(std::floor(v + 0.5) * step); }

}  // namespace

double Round(double x) {
  const double n = std::trunc(x);
  if (!(n >= -32768.0 && n <= 32767.0)) throw DomainError();
  const double r = x - n;
  const double s = r >= 0.0 ? 1.0 : -1.0;
  const double magnitude = std::fabs(r);
  if (magnitude < 0.25) return n;
  if (magnitude < 0.75) return n + 0.5 * s;
  return n + s;
}

CompressibilityTerms compressibilityTerms(double gravity, GravityInput basis, double t_F) {
  CompressibilityTerms k{};
  k.api = basis == GravityInput::Api ? gravity : apiFromSpecificGravity(gravity);
  k.t_F = Round(t_F);
  k.api = Round(k.api);
  k.rho = roundedHalfUp(finite(141.36 / (k.api + 131.5)) * 100000.0, 0.00001);
  k.rho2 = roundedHalfUp(k.rho * k.rho * 100000.0, 0.00001);
  k.b = std::round(13.427 * k.t_F) * 0.00001;
  k.c = roundedHalfUp(finite(79392.0 / k.rho2), 0.00001);
  k.d = roundedHalfUp(finite(232.6 * k.t_F / k.rho2), 0.00001);
  k.f5 = roundedHalfUp(finite(std::exp(k.b - 1.9947 + k.c + k.d)) * 1000.0, 0.001);
  k.f_per_psi = k.f5 / 100000.0;
  return k;
}

double volumeAtEquilibrium(double vm, double p_psi, double pe_psi, double f_per_psi) {
  return finite(vm / (1.0 - (p_psi - pe_psi) * f_per_psi));
}

CompressibilityOutcome apiCompressibility(Units units, CompressibilityMode mode,
                                          GravityInput basis,
                                          const std::array<std::optional<double>, 5>& boxes) {
  const bool metric = units == Units::Metric;
  const bool volume_mode = mode == CompressibilityMode::Volume;
  const auto stop = [](CompressibilityStop why, int box) {
    return CompressibilityOutcome{why, box, 0, std::nullopt};
  };

  // Box by box: each is read and, in the volume mode, range-tested before
  // the next one is looked at.
  if (!boxes[0]) return stop(CompressibilityStop::NotNumeric, 0);
  const double gravity = *boxes[0];
  if (volume_mode && !(gravity >= 0.0 && gravity <= 90.0))
    return stop(CompressibilityStop::GravityRange, 0);

  if (!boxes[1]) return stop(CompressibilityStop::NotNumeric, 1);
  const double t_F = temperatureBox_F(units, *boxes[1]);
  if (volume_mode && !(t_F >= -20.0 && t_F <= 200.0))
    return stop(CompressibilityStop::TemperatureRange, 1);

  if (!volume_mode)
    return {CompressibilityStop::None, -1, compressibilityTerms(gravity, basis, t_F).f_per_psi,
            std::nullopt};

  if (!boxes[2]) return stop(CompressibilityStop::NotNumeric, 2);
  const double p_psi = metric ? *boxes[2] / kMPaPerPsi : *boxes[2];
  if (!(p_psi >= 0.0 && p_psi <= 1500.0)) return stop(CompressibilityStop::PressureRange, 2);

  if (!boxes[3]) return stop(CompressibilityStop::NotNumeric, 3);
  const double vm_bbl = metric ? *boxes[3] / kM3PerBbl : *boxes[3];
  if (!boxes[4]) return stop(CompressibilityStop::NotNumeric, 4);
  const double pe_psi = metric ? *boxes[4] / kMPaPerPsi : *boxes[4];

  const double f_per_psi = compressibilityTerms(gravity, basis, t_F).f_per_psi;
  const double ve_bbl = volumeAtEquilibrium(vm_bbl, p_psi, pe_psi, f_per_psi);
  return {CompressibilityStop::None, -1, f_per_psi, metric ? ve_bbl * kM3PerBbl : ve_bbl};
}

}  // namespace quarvel::liquid_properties
