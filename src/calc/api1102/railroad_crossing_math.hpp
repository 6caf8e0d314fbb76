#pragma once
// The API RP 1102 check of an uncased steel pipeline in liquid service that
// crosses under a railroad: the stresses every crossing check has
// (crossing_math) with the railroad impact factor, the double-track factors
// and the cyclic circumferential and longitudinal stresses from the rail
// load.  Working units whatever the unit system: in, ft, psi, ksi, lb/ft^3,
// degF.  Standard C++ only.

#include <optional>

#include "calc/api1102/crossing_math.hpp"

namespace quarvel::api1102 {

// The tested and converted inputs of one railroad crossing check.
struct RailroadCrossingInputs : CrossingInputs {
  int tracks;            // 1 or 2
  double w_psi;          // applied design surface pressure (rail load)
  double sf1, sf2, sf3;  // safety factors: effective stress, girth welds, longitudinal welds
};

struct RailroadCrossingResults : CrossingResults {
  double nh, nl;              // double-track factors
  double khr, ghr, dshr_psi;  // cyclic circumferential stress
  double klr, glr, dslr_psi;  // cyclic longitudinal stress
};

// The number of tracks a box's number stands for: the number rounded to a
// whole number, halves to even (1.5 and 2.5 are 2); nothing for a number
// outside the 16-bit integers.
std::optional<int> tracksOf(double shown);

// The railroad double-track factor for the cyclic circumferential stress:
// (0.2 / 42) D + (0.0375 H + 0.825) for two tracks, 1 for one.
double NH_Railroad(int tracks, double h_ft, double d_in);

// The stresses of the crossing (inputs already checked).  A result that is
// not a finite number raises DomainError.
RailroadCrossingResults railroadCrossing(const RailroadCrossingInputs& in);

}  // namespace quarvel::api1102
