#include "calc/pipe_spans/flow_bending_math.hpp"

#include "common/shared_routines_math.hpp"

namespace quarvel::pipe_spans {

double flowBendingStress_psi(double w_lb_ft3, double od_in, double id_in, double v_ft_s, double l_ft) {
  // Evaluated in this order: D^2 w, times V^2, times L^2, over (D^4 - d^4) 58.4.
  const double load = l_ft * l_ft * (v_ft_s * v_ft_s * (od_in * od_in * w_lb_ft3));
  const double section = (od_in * od_in * od_in * od_in - id_in * id_in * id_in * id_in) * 58.4;
  return finite(load / section);
}

}  // namespace quarvel::pipe_spans
