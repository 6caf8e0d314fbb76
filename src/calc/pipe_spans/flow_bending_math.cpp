#include "calc/pipe_spans/flow_bending_math.hpp"

#include "common/shared_routines_math.hpp"

namespace quarvel::pipe_spans {

namespace {
constexpr double kMmPerInch = 25.4;
constexpr double kMPerFoot = 0.3048;
constexpr double kMpaPerPsi = 0.006894757;
constexpr double kKnM3PerLbFt3 = 0.157087;
}  // namespace

double flowBendingStress_psi(double w_lb_ft3, double od_in, double id_in, double v_ft_s, double l_ft) {
  // Evaluated in this order: D^2 w, times V^2, times L^2, over (D^4 - d^4) 58.4.
  const double load = l_ft * l_ft * (v_ft_s * v_ft_s * (od_in * od_in * w_lb_ft3));
  const double section = (od_in * od_in * od_in * od_in - id_in * id_in * id_in * id_in) * 58.4;
  return finite(load / section);
}

double flowBendingStress(Units units, double w, double od, double id, double v, double l) {
  if (units == Units::English) return flowBendingStress_psi(w, od, id, v, l);
  return finite(flowBendingStress_psi(w / kKnM3PerLbFt3, od / kMmPerInch, id / kMmPerInch, v / kMPerFoot,
                                      l / kMPerFoot) *
                kMpaPerPsi);
}

}  // namespace quarvel::pipe_spans
