/*
 * Turns soil, pipe and wheel inputs into pressures on the pipe, and those into its deflection and
 * stress. Both wheel calculations follow the same path: the earth pressure, then their own live
 * pressure, then pipeResponse with the two, and commonResults to pack the outcome. Ratios are
 * rounded to two decimals before they are used further, so the rounding carries into the later
 * figures. A zero divisor passed to divide raises and ends the whole calculation.
 */
#include "calc/buried_pe/buried_pe_load_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::buried_pe {

double divide(double n, double d) {
  if (d == 0.0) throw DomainError();
  return finite(n / d);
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
  // Takes the ratios already rounded, so a Bd/Do of 2.004 enters as 2.00 and the factor agrees
  // with the ratios returned beside it.
  r.fs = roundHalfEven(SoilSupportFactor(r.bd_do, r.en_e), 2);
  // With a DR of 11 the ring term is (1 / 10)^3 = 0.001.
  const double ring = std::pow(divide(1.0, e.dr - 1.0), 3);
  const double denominator = finite(ring * (2.0 * e.pipe_modulus / 3.0) + r.fs * 0.061 * e.soil_modulus);
  const double load = divide(e.bedding_factor * e.lag_factor * pe_psf + e.bedding_factor * pl_psf, denominator);
  r.deflection_pct = finite(psi == PerSquareInch::DivideBy144 ? load / 144.0 * 100.0 : load * (1.0 / 144.0) * 100.0);
  // 288 is 2 * 144: half of DR times the total pressure, brought from lb/ft² to psi.
  r.stress_psi = finite((pe_psf + pl_psf) * e.dr / 288.0);
  return r;
}

CommonResults commonResults(double pe_psf, double pl_psf, const PipeResponse& r) {
  return {pe_psf, pl_psf, r.bd_do, r.en_e, r.fs, r.deflection_pct, r.stress_psi};
}

bool pipeLengthCapped(double pipe_length_ft) { return pipe_length_ft > kPipeLengthCapFt; }

SingleWheelResults singleWheel(EarthLoadMethod method, const SingleWheelInputs& in) {
  const SoilPipeInputs& e = in.soil;
  double l_ft = in.pipe_length;
  // The capped length feeds both the ratio for the coefficient and the loaded area, so a 20 ft
  // pipe gives the same result as a 3 ft one.
  if (pipeLengthCapped(l_ft)) l_ft = kPipeLengthCapFt;
  const double w_lb = in.wheel_load;
  const double pe = earthPressure(method, e);
  SingleWheelResults r{};
  const double do_ft = e.outside_diameter / 12.0;
  r.l_2h = roundHalfEven(divide(l_ft, 2.0 * e.cover), 2);
  r.do_2h = roundHalfEven(divide(do_ft, 2.0 * e.cover), 2);
  r.ch = WheelLoadCoefficientCh(r.l_2h, r.do_2h);
  const double pl = finite(divide(w_lb * in.impact_factor, do_ft * l_ft) * r.ch);
  r.common = commonResults(pe, pl, pipeResponse(e, pe, pl));
  return r;
}

double imprintAreaFt2(Units units, double typed) {
  return (units == Units::Metric ? typed / kCm2PerIn2 : typed) / 144.0;
}

TimoshenkoResults timoshenko(Units units, EarthLoadMethod method, const TimoshenkoInputs& in) {
  const SoilPipeInputs& e = in.soil;
  const double w_lb = in.wheel_load;
  const double a_ft2 = imprintAreaFt2(units, in.imprint_area);
  const double pe = earthPressure(method, e);
  // A negative area has no radius; a zero area spreads the wheel over nothing.
  if (!(a_ft2 > 0.0)) throw DomainError();
  const double r_ft = roundHalfEven(std::sqrt(a_ft2 / 3.14159265), 2);
  const double h = e.cover;
  // At H = 4 and r = 3 this is 64 / 125 = 0.512, leaving 0.488 of the surface pressure on the
  // pipe.
  const double spread = divide(h * h * h, std::pow(r_ft * r_ft + h * h, 1.5));
  const double pl = finite((in.impact_factor * w_lb / a_ft2) * (1.0 - spread));
  TimoshenkoResults r{};
  r.radius = r_ft;
  r.common = commonResults(pe, pl, pipeResponse(e, pe, pl));
  return r;
}

}  // namespace quarvel::buried_pe
