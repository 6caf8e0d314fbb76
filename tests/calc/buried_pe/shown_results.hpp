#pragma once
// The results every buried-PE load window shows, through the windows'
// display masks, for the tests of the family's formulas: the earth and load
// pressures, Bd/Do, E'n/E', Fs, the deflection and the compressive stress.

#include <string>
#include <vector>

#include "calc/buried_pe/buried_pe_load_math.hpp"
#include "common/numtext_math.hpp"

namespace quarvel::buried_pe {

inline std::vector<std::string> shownCommon(Units units, const CommonResults& r) {
  const bool si = units == Units::Metric;
  return {formatMask(r.earth_pressure, si ? "#,##0.0" : "#,##0.00"),
          formatMask(r.live_pressure, si ? "#,##0.0" : "#,##0.00"),
          formatMask(r.bd_do, "#,##0.00"),
          formatMask(r.en_e, "#,##0.00"),
          formatMask(r.fs, "#,##0.00"),
          formatMask(r.deflection_pct, "0.00"),
          formatMask(r.stress, si ? "#,###.0" : "#,###")};
}

}  // namespace quarvel::buried_pe
