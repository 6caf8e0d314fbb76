#include "calc/pipe_spans/span_bending_math.hpp"

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::pipe_spans {

namespace {
constexpr double kMmPerFoot = kMPerFt * 1000;
}  // namespace

FixedEndSpan fixedEndSpan(double d_in, double t_in, double l_ft, double e_psi) {
  const double id_in = d_in - 2.0 * t_in;
  const double w_lb_ft = 10.68 * (d_in - t_in) * t_in;
  const double polar_in4 = d_in * d_in * d_in * d_in - id_in * id_in * id_in * id_in;
  const double l2 = l_ft * l_ft;
  FixedEndSpan s{};
  s.w_lb_ft = finite(w_lb_ft);
  s.delta_ft = finite(7.6 * w_lb_ft * l2 * l2 / (polar_in4 * e_psi));
  s.s_psi = finite(10.2 * w_lb_ft * d_in * l2 / polar_in4);
  return s;
}

SpanBending spanBending(double d_in, double t_in, double l_ft, double e_psi) {
  const FixedEndSpan f = fixedEndSpan(d_in, t_in, l_ft, e_psi);
  SpanBending r{};
  r.withinLimit = withinSpanStressLimit(f.s_psi);
  r.fixedStress_psi = f.s_psi;
  r.fixedDeflection_ft = f.delta_ft;
  r.simpleStress_psi = f.s_psi * 1.5;
  r.simpleDeflection_ft = f.delta_ft * 5.0;
  r.cantileverStress_psi = f.s_psi * 6.0;
  r.cantileverDeflection_ft = f.delta_ft * 48.0;
  return r;
}

double deflectionShown(Units units, double ft) { return units == Units::Metric ? ft * kMmPerFoot : ft; }

}  // namespace quarvel::pipe_spans
