#pragma once
// The check of a buried steel pipe under a tracked crossing: the earth load
// of the trench, the pressure of one of two tracks at the depth of the pipe
// through the influence coefficient f(m, n) of a uniformly loaded rectangle,
// the track load per inch of pipe, Spangler's circumferential stress, the
// hoop stress, an optional longitudinal bending stress, the combined stress
// and its percent of SMYS against the allowable combined stress (after
// ASME B31.8 and the Battelle report "Evaluation of Buried Pipe
// Encroachments").  Standard C++ only.

#include <optional>

#include "calc/wheel_track/crossing_load_math.hpp"

namespace quarvel::wheel_track {

// The inputs in working units (in, ft, psi, lb): those both checks read,
// and the tracked machine.
struct TrackLoadInputs {
  CrossingLoadInputs common;
  double W_lb = 0;  // operating weight of the tracked machine
  double b_in = 0;  // width of the standard track shoe
  double L_ft = 0;  // length of the track on the ground
};

// A value rounded to one decimal, a value exactly halfway to the even digit.
double roundToTenth(double v);

// The influence coefficient f(m, n) of the table of a uniformly loaded
// rectangle, m across 0.1 to 1.0, 1.2, 1.5, 2.0 and n the same and 5.0: a
// value between grid points takes the lower one, a value below the first or
// beyond the last takes the first or the last; no interpolation.
double influenceCoefficient(double m, double n);

struct TrackLoadResults {
  CrossingLoadResults common;
  double m = 0;         // influence factor m, rounded to a tenth
  double n = 0;         // influence factor n, rounded to a tenth
  double f = 0;         // influence coefficient f(m, n)
  double q_lb_ft2 = 0;  // maximum static pressure at the pipe
  double Wt_lb_in = 0;  // total track load
};

// The check.  With bending and X of 0 there is no check at all: nullopt,
// the run ends without a result or a message.  Any division by zero,
// overflow or invalid operation (among them H, B, K, b, L or t of 0, SMYS
// of 0) raises DomainError.
std::optional<TrackLoadResults> trackLoad(const TrackLoadInputs& in);

}  // namespace quarvel::wheel_track
