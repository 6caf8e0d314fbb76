#include "calc/buried_pe/buried_pe_load_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::buried_pe {

double divide(double n, double d) {
  if (d == 0.0) throw DomainError();
  return finite(n / d);
}

SoilPipeInputs toEnglish(Units units, const SoilPipeInputs& in) {
  if (units != Units::Metric) return in;
  SoilPipeInputs e = in;
  e.soil_weight = in.soil_weight / kKNm3PerLbFt3;
  e.cover = in.cover / kMPerFt;
  e.trench_width = in.trench_width / kMPerFt;
  e.soil_modulus = in.soil_modulus / kKPaPerPsi;
  e.native_modulus = in.native_modulus / kKPaPerPsi;
  e.outside_diameter = in.outside_diameter / kMmPerIn;
  e.pipe_modulus = in.pipe_modulus / kMPaPerPsi;
  return e;
}

double earthPressure(EarthLoadMethod method, const SoilPipeInputs& e) {
  const EarthLoads earth = EarthLoadPressures(e.soil_weight, e.cover, e.trench_width, e.ku);
  const double pe = method == EarthLoadMethod::Prism     ? earth.prism_psf
                    : method == EarthLoadMethod::Marston ? earth.marston_psf
                                                         : earth.combined_psf;
  return finite(pe);
}

PipeResponse pipeResponse(const SoilPipeInputs& e, double pe_psf, double pl_psf, PerSquareInch psi) {
  PipeResponse r{};
  const double do_ft = e.outside_diameter / 12.0;
  r.bd_do = roundHalfEven(divide(e.trench_width, do_ft), 2);
  r.en_e = roundHalfEven(divide(e.native_modulus, e.soil_modulus), 2);
  r.fs = roundHalfEven(SoilSupportFactor(r.bd_do, r.en_e), 2);
  const double ring = std::pow(divide(1.0, e.dr - 1.0), 3);
  const double denominator = finite(ring * (2.0 * e.pipe_modulus / 3.0) + r.fs * 0.061 * e.soil_modulus);
  const double load = divide(e.bedding_factor * e.lag_factor * pe_psf + e.bedding_factor * pl_psf, denominator);
  r.deflection_pct = finite(psi == PerSquareInch::DivideBy144 ? load / 144.0 * 100.0 : load * (1.0 / 144.0) * 100.0);
  r.stress_psi = finite((pe_psf + pl_psf) * e.dr / 288.0);
  return r;
}

CommonResults showIn(Units units, double pe_psf, double pl_psf, const PipeResponse& r) {
  const bool si = units == Units::Metric;
  return {si ? pe_psf * kKPaPerPsf : pe_psf, si ? pl_psf * kKPaPerPsf : pl_psf, r.bd_do, r.en_e, r.fs,
          r.deflection_pct, si ? r.stress_psi * kKPaPerPsi : r.stress_psi};
}

bool pipeLengthCapped(Units units, double pipe_length) {
  return (units == Units::Metric ? pipe_length / kMPerFt : pipe_length) > 3.0;
}

double pipeLengthCap(Units units) { return units == Units::Metric ? 3.0 * kMPerFt : 3.0; }

SingleWheelResults singleWheel(Units units, EarthLoadMethod method, const SingleWheelInputs& in) {
  const bool si = units == Units::Metric;
  const SoilPipeInputs e = toEnglish(units, in.soil);
  double l_ft = si ? in.pipe_length / kMPerFt : in.pipe_length;
  if (l_ft > 3.0) l_ft = 3.0;
  const double w_lb = si ? in.wheel_load / kKNPerLbf : in.wheel_load;
  const double pe = earthPressure(method, e);
  SingleWheelResults r{};
  const double do_ft = e.outside_diameter / 12.0;
  r.l_2h = roundHalfEven(divide(l_ft, 2.0 * e.cover), 2);
  r.do_2h = roundHalfEven(divide(do_ft, 2.0 * e.cover), 2);
  r.ch = WheelLoadCoefficientCh(r.l_2h, r.do_2h);
  const double pl = finite(divide(w_lb * in.impact_factor, do_ft * l_ft) * r.ch);
  r.common = showIn(units, pe, pl, pipeResponse(e, pe, pl));
  return r;
}

TimoshenkoResults timoshenko(Units units, EarthLoadMethod method, const TimoshenkoInputs& in) {
  const bool si = units == Units::Metric;
  const SoilPipeInputs e = toEnglish(units, in.soil);
  const double w_lb = si ? in.wheel_load / kKNPerLbf : in.wheel_load;
  const double a_ft2 = (si ? in.imprint_area / kCm2PerIn2 : in.imprint_area) / 144.0;
  const double pe = earthPressure(method, e);
  // A negative area has no radius; a zero area spreads the wheel over nothing.
  if (!(a_ft2 > 0.0)) throw DomainError();
  const double r_ft = roundHalfEven(std::sqrt(a_ft2 / 3.14159265), 2);
  const double h = e.cover;
  const double spread = divide(h * h * h, std::pow(r_ft * r_ft + h * h, 1.5));
  const double pl = finite((in.impact_factor * w_lb / a_ft2) * (1.0 - spread));
  TimoshenkoResults r{};
  r.radius = si ? r_ft * kMPerFt : r_ft;
  r.common = showIn(units, pe, pl, pipeResponse(e, pe, pl));
  return r;
}

}  // namespace quarvel::buried_pe
