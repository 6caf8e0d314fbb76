#pragma once
// What it takes to lift or shift an unpressured steel pipe (DOT Alert
// Notice 1/7/1992): the exposed pipe is a cantilever whose free end is
// deflected; the stress allowed at its held end fixes the length to expose,
// the load at the end and the moment.  US customary units.  Standard C++
// only.

namespace quarvel::pipe_movement {

struct MovePipeInputs {
  double deflection_in;  // maximum deflection d at the pipe end
  double od_in;          // nominal outside diameter D
  double wt_in;          // nominal wall thickness t
  double smys_psi;       // specified minimum yield strength
  double percent;        // percentage p of SMYS allowed
  double e_psi;          // Young's modulus of elasticity E
};

struct MovePipeResults {
  double stress_psi;            // maximum stress allowed S
  double exposed_ft;            // total exposed pipe required L
  double end_load_lb;           // maximum load at the pipe end P
  double section_modulus_in3;   // Z
  double moment_of_inertia_in4; // I
  double moment_lbft;           // M
};

// With pi = 3.14159265358979, the deflection d, D and t in inches, SMYS in
// psi, p in percent and E in psi:
//   S = p / 100 SMYS,  Di = D - 2 t
//   Z = (D^4 - Di^4) (pi / 32) / D,  I = (D^4 - Di^4) (pi / 64)
//   Lin = (d 3 E I / (S Z))^0.5  the cantilever length [in],  L = Lin / 12
//   P = S Z / Lin,  M = P L
// A result that is not finite (a stress, diameter, deflection or modulus of
// 0, a negative root) raises DomainError.
MovePipeResults movePipe(const MovePipeInputs& in);

}  // namespace quarvel::pipe_movement
