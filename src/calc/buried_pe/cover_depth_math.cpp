#include "calc/buried_pe/cover_depth_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::pe_live_loads {

namespace {

double divide(double numerator, double denominator) {
  if (denominator == 0.0) throw DomainError();
  return finite(numerator / denominator);
}

}  // namespace

CoverDepthResults coverDepthLoads(Units units, CoverLoad load, EarthLoadMethod method, const CoverDepthInputs& in) {
  const bool si = units == Units::Metric;
  const double w_lb_ft3 = si ? in.soil_weight / kKNm3PerLbFt3 : in.soil_weight;
  const double h_ft = si ? in.cover / kMPerFt : in.cover;
  const double bd_ft = si ? in.trench_width / kMPerFt : in.trench_width;
  const double e_soil_psi = si ? in.soil_modulus / kKPaPerPsi : in.soil_modulus;
  const double e_native_psi = si ? in.native_modulus / kKPaPerPsi : in.native_modulus;
  const double do_in = si ? in.outside_diameter / kMmPerIn : in.outside_diameter;
  const double e_pipe_psi = si ? in.pipe_modulus / kMPaPerPsi : in.pipe_modulus;

  CoverDepthResults r{};
  const EarthLoads earth = EarthLoadPressures(w_lb_ft3, h_ft, bd_ft, in.ku);
  const double pe_psf = method == EarthLoadMethod::Prism     ? earth.prism_psf
                        : method == EarthLoadMethod::Marston ? earth.marston_psf
                                                             : earth.combined_psf;

  LiveLoad live{};
  switch (load) {
    case CoverLoad::Aircraft:
      live = AircraftLiveLoad(h_ft);
      live.pressure *= 144.0;  // lb/in² to lb/ft²
      break;
    case CoverLoad::CooperE80: live = CooperE80LiveLoad(h_ft); break;
    case CoverLoad::H20NoPavement:
      live = H20LiveLoadNoPavement(h_ft);
      live.pressure *= in.impact_factor;
      break;
    case CoverLoad::H20ThickPavement: live = H20LiveLoadThickPavement(h_ft); break;
  }
  const double pl_psf = finite(live.pressure);
  r.warning = live.warning;
  r.earth_pressure = si ? pe_psf * kKPaPerPsf : pe_psf;
  if (!r.complete()) return r;

  r.bd_do = roundHalfEven(divide(bd_ft, do_in / 12.0), 2);
  r.en_e = roundHalfEven(divide(e_native_psi, e_soil_psi), 2);
  r.fs = roundHalfEven(SoilSupportFactor(r.bd_do, r.en_e), 2);

  // Modified Iowa formula, pressures in lb/ft² turned into psi by the 144.
  const double ring = std::pow(divide(1.0, in.dr - 1.0), 3);
  const double denominator = finite((2.0 * e_pipe_psi / 3.0) * ring + 0.061 * r.fs * e_soil_psi);
  r.deflection_pct = divide(in.bedding_factor * in.lag_factor * pe_psf + in.bedding_factor * pl_psf, denominator) /
                     144.0 * 100.0;
  const double stress_psi = finite((pe_psf + pl_psf) * in.dr / 288.0);

  r.live_pressure = si ? pl_psf * kKPaPerPsf : pl_psf;
  r.stress = si ? stress_psi * kKPaPerPsi : stress_psi;
  return r;
}

}  // namespace quarvel::pe_live_loads
