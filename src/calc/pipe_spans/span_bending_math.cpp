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

SpanBending spanBending(Units units, double od, double wt, double length, double modulus) {
  const bool metric = units == Units::Metric;
  const FixedEndSpan f = metric ? fixedEndSpan(od / kMmPerIn, wt / kMmPerIn, length / kMPerFt,
                                               modulus / kMPaPerPsi)
                                : fixedEndSpan(od, wt, length, modulus);
  SpanBending r{};
  r.withinLimit = withinSpanStressLimit(f.s_psi);
  const double stress = metric ? kMPaPerPsi : 1.0;
  const double deflection = metric ? kMmPerFoot : 1.0;
  r.fixedStress = f.s_psi * stress;
  r.fixedDeflection = f.delta_ft * deflection;
  r.simpleStress = f.s_psi * 1.5 * stress;
  r.simpleDeflection = f.delta_ft * 5.0 * deflection;
  r.cantileverStress = f.s_psi * 6.0 * stress;
  r.cantileverDeflection = f.delta_ft * 48.0 * deflection;
  return r;
}

}  // namespace quarvel::pipe_spans
