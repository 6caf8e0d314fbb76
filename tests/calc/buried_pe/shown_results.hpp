#pragma once
// The results every buried-PE load window shows, through the windows'
// display masks, for the tests of the family's formulas: the earth and load
// pressures, Bd/Do, E'n/E', Fs, the deflection and the compressive stress;
// and the conversions of the windows' boxes under Metric.

#include <string>
#include <vector>

#include "calc/buried_pe/buried_pe_load_math.hpp"
#include "common/numtext_math.hpp"

namespace quarvel::buried_pe {

// A value typed under the unit system in its working unit, and a working
// value as it shows, through the windows' table of quantities.
inline double typedAs(Units units, Quantity q, double typed) { return QuantityTable().workingValue(units, q, typed); }
inline double shownAs(Units units, Quantity q, double working) { return QuantityTable().shownValue(units, q, working); }

// The soil and pipe boxes as typed, brought to the formula's units as the
// windows' boxes bring them.
inline SoilPipeInputs workingSoil(Units units, SoilPipeInputs s) {
  s.soil_weight = typedAs(units, Quantity::UnitWeight, s.soil_weight);
  s.cover = typedAs(units, Quantity::Feet, s.cover);
  s.trench_width = typedAs(units, Quantity::Feet, s.trench_width);
  s.soil_modulus = typedAs(units, Quantity::DragPsi, s.soil_modulus);
  s.native_modulus = typedAs(units, Quantity::DragPsi, s.native_modulus);
  s.outside_diameter = typedAs(units, Quantity::Inches, s.outside_diameter);
  s.pipe_modulus = typedAs(units, Quantity::Psi, s.pipe_modulus);
  return s;
}

inline std::vector<std::string> shownCommon(Units units, const CommonResults& r) {
  const bool si = units == Units::Metric;
  return {formatMask(shownAs(units, Quantity::Psf, r.earth_pressure), si ? "#,##0.0" : "#,##0.00"),
          formatMask(shownAs(units, Quantity::Psf, r.live_pressure), si ? "#,##0.0" : "#,##0.00"),
          formatMask(r.bd_do, "#,##0.00"),
          formatMask(r.en_e, "#,##0.00"),
          formatMask(r.fs, "#,##0.00"),
          formatMask(r.deflection_pct, "0.00"),
          formatMask(shownAs(units, Quantity::DragPsi, r.stress), si ? "#,###.0" : "#,###")};
}

}  // namespace quarvel::buried_pe
