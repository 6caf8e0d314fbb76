#include "calc/buried_pe/multiple_wheel_math.hpp"

#include <cmath>

#include "calc/buried_pe/pe_pipes_calculations_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::pe_multiple_wheels {

namespace {

double divide(double numerator, double denominator) {
  if (denominator == 0.0) throw DomainError();
  return finite(numerator / denominator);
}

}  // namespace

MultipleWheelResults multipleWheelLoads(Units units, WheelPlacement placement, EarthLoadMethod method,
                                        const MultipleWheelInputs& in) {
  using namespace pe_live_loads;
  const bool si = units == Units::Metric;
  const double w_lb_ft3 = si ? in.soil_weight / kKNm3PerLbFt3 : in.soil_weight;
  const double h_ft = si ? in.cover / kMPerFt : in.cover;
  const double bd_ft = si ? in.trench_width / kMPerFt : in.trench_width;
  const double e_soil_psi = si ? in.soil_modulus / kKPaPerPsi : in.soil_modulus;
  const double e_native_psi = si ? in.native_modulus / kKPaPerPsi : in.native_modulus;
  const double do_in = si ? in.outside_diameter / kMmPerIn : in.outside_diameter;
  const double e_pipe_psi = si ? in.pipe_modulus / kMPaPerPsi : in.pipe_modulus;
  const double w_lb = si ? in.wheel_load / kKNPerLbf : in.wheel_load;
  const double x_ft = si ? in.x_distance / kMPerFt : in.x_distance;

  MultipleWheelResults r{};
  const EarthLoads earth = EarthLoadPressures(w_lb_ft3, h_ft, bd_ft, in.ku);
  const double pe_psf = method == EarthLoadMethod::Prism     ? earth.prism_psf
                        : method == EarthLoadMethod::Marston ? earth.marston_psf
                                                             : earth.combined_psf;
  r.earth_pressure = si ? pe_psf * kKPaPerPsf : pe_psf;

  // Over the pipe the load stands at X from the crown point under the axle's
  // midpoint; beside it R runs towards the pipe axis (at H + Do/24) and ends
  // at the pipe wall.
  const double radius_ft = do_in / 24.0;
  const double r_ft = placement == WheelPlacement::OverPipe
                          ? finite(std::sqrt(h_ft * h_ft + x_ft * x_ft))
                          : finite(std::sqrt(x_ft * x_ft + (h_ft + radius_ft) * (h_ft + radius_ft)) - radius_ft);
  r.distance = si ? r_ft * kMPerFt : r_ft;

  // Boussinesq's point load, with 2π written to eight digits.
  const double one_wheel =
      divide(h_ft * h_ft * h_ft * (in.impact_factor * 3.0 * w_lb), std::pow(r_ft, 5) * 6.2831853);
  const double pl_psf = placement == WheelPlacement::OverPipe ? finite(2.0 * one_wheel) : one_wheel;
  r.live_pressure = si ? pl_psf * kKPaPerPsf : pl_psf;

  r.bd_do = roundHalfEven(divide(bd_ft, do_in / 12.0), 2);
  r.en_e = roundHalfEven(divide(e_native_psi, e_soil_psi), 2);
  // The look-up may move the ratios it is given; the shown ones stay.
  double bd_do = r.bd_do;
  double en_e = r.en_e;
  r.fs = roundHalfEven(SoilSupportFactor(bd_do, en_e), 2);

  // Modified Iowa formula, pressures in lb/ft² turned into psi by the 144.
  const double ring = std::pow(divide(1.0, in.dr - 1.0), 3);
  const double denominator = finite((2.0 * e_pipe_psi / 3.0) * ring + 0.061 * r.fs * e_soil_psi);
  r.deflection_pct = divide(in.bedding_factor * in.lag_factor * pe_psf + in.bedding_factor * pl_psf, denominator) /
                     144.0 * 100.0;
  const double stress_psi = finite((pe_psf + pl_psf) * in.dr / 288.0);
  r.stress = si ? stress_psi * kKPaPerPsi : stress_psi;
  return r;
}

}  // namespace quarvel::pe_multiple_wheels
