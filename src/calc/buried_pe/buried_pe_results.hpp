#pragma once
// Shows the results common to every buried-PE load window, from the earth
// pressure's box on: the earth pressure, `between` results of the window's
// own load, then the load's pressure, Bd/Do, E'n/E', Fs, the deflection and
// the compressive stress.

#include "calc/buried_pe/buried_pe_load_math.hpp"
#include "common/globals.hpp"
#include "calc/buried_pe/pe_load_window.hpp"

namespace quarvel::buried_pe {

inline void showCommonResults(Outputs& out, int at, int between, const CommonResults& r,
                              const char* metricStressMask = "#,###.0") {
  const bool si = isMetric();
  const char* pressure = si ? "#,##0.0" : "#,##0.00";
  out.setText(box(at), fmt(r.earth_pressure, pressure));
  const int live = at + between + 1;
  out.setText(box(live), fmt(r.live_pressure, pressure));
  out.setText(box(live + 1), fmt(r.bd_do, "#,##0.00"));
  out.setText(box(live + 2), fmt(r.en_e, "#,##0.00"));
  out.setText(box(live + 3), fmt(r.fs, "#,##0.00"));
  out.setText(box(live + 4), fmt(r.deflection_pct, "0.00"));
  out.setText(box(live + 5), fmt(r.stress, si ? metricStressMask : "#,###"));
}

// The earth-load method chosen in the window.
inline EarthLoadMethod methodOf(const CalcWindow& win) {
  switch (earthLoadMethodOf(win)) {
    case 2: return EarthLoadMethod::Marston;
    case 3: return EarthLoadMethod::Combined;
    default: return EarthLoadMethod::Prism;
  }
}

inline SoilPipeInputs soilOf(const Inputs& in) {
  return {in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], in[8], in[9], in[10]};
}

}  // namespace quarvel::buried_pe
