#pragma once
// Bending stress and deflection of a straight steel pipe span under its own
// weight (the steel alone, contents left out), after the DOT Office of
// Rezizuzi Safety handbook: the fixed-end values of a uniformly loaded beam
// and their fixed multiples for a simply supported span and a cantilever.
// US customary units.  Standard C++ only.

#include "common/units_math.hpp"

namespace quarvel::pipe_spans {

// The span with both ends fixed, in US customary units.
struct FixedEndSpan {
  double w_lb_ft;   // weight of the steel per foot, 10.68 (D - t) t
  double s_psi;     // maximum bending stress, 10.2 w D L^2 / (D^4 - d^4)
  double delta_ft;  // maximum deflection, 7.6 w L^4 / ((D^4 - d^4) E)
};

// d = D - 2t.  A result that is not a finite number (D^4 = d^4, E = 0,
// overflow) raises DomainError.
FixedEndSpan fixedEndSpan(double d_in, double t_in, double l_ft, double e_psi);

// The fixed-end stress shown at most: a larger one is out of range.
inline constexpr double kSpanStressLimit_psi = 80000.0;
inline bool withinSpanStressLimit(double s_psi) { return !(s_psi > kSpanStressLimit_psi); }

// The six results: fixed ends S and d, simple support 1.5 S and 5 d,
// cantilever 6 S and 48 d.
struct SpanBending {
  bool withinLimit;  // the fixed-end stress is at most 80,000 psi
  double fixedStress_psi, fixedDeflection_ft;
  double simpleStress_psi, simpleDeflection_ft;
  double cantileverStress_psi, cantileverDeflection_ft;
};

// D and t in in., L in ft, E in psi.
SpanBending spanBending(double d_in, double t_in, double l_ft, double e_psi);

// A deflection as the window shows it: under Metric in mm (ft x 304.8, the
// window's own figure: its length is in m), else in ft.
double deflectionShown(Units units, double ft);

}  // namespace quarvel::pipe_spans
