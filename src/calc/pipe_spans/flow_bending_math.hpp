#pragma once
// Bending stress in a pipe from fluid flowing around it, after the DOT
// Office of Rezizuzi Safety handbook:
//   S = L^2 V^2 D^2 w / ((D^4 - d^4) 58.4)
// with w the unit weight of the fluid [lb/ft^3], D and d the outside and
// inside diameters [in], V the velocity of the fluid [ft/sec] and L the
// length of pipe [ft]; S in psi.  Standard C++ only.

namespace quarvel::pipe_spans {

// A result that is not a finite number (D = d, overflow) raises DomainError.
double flowBendingStress_psi(double w_lb_ft3, double od_in, double id_in, double v_ft_s, double l_ft);

}  // namespace quarvel::pipe_spans
