#pragma once
// The check of a buried steel pipe under a wheeled crossing: the earth
// load of the trench, the average vehicular load of a concentrated wheel
// load under an optional pavement, Spangler's circumferential stress, the
// hoop stress, an optional longitudinal bending stress, the combined stress
// and its percent of SMYS against the allowable combined stress (after
// ASME B31.8 and the Battelle report "Evaluation of Buried Pipe
// Encroachments").  Standard C++ only.

#include <optional>

#include "calc/wheel_track/crossing_load_math.hpp"

namespace quarvel::wheel_track {

// The inputs in working units (in, ft, psi, lb): those both checks read,
// and the top layer, the soil cover and the wheel.
struct WheelLoadInputs {
  CrossingLoadInputs common;
  double E1_psi = 0;  // modulus of elasticity of the top layer
  double E2_psi = 0;  // modulus of elasticity of the soil cover
  double nu1 = 0;     // Poisson's ratio of the top layer
  double nu2 = 0;     // Poisson's ratio of the soil cover
  double P_lb = 0;    // concentrated surface load
  double tp_in = 0;   // thickness of the pavement layer
};

struct WheelLoadResults {
  CrossingLoadResults common;
  double Wv_lb_in = 0;  // average vehicular load
};

// The check.  With bending and X of 0 there is no check at all: nullopt,
// the run ends without a result or a message.  Any division by zero,
// overflow or invalid operation (among them B, K, H or t of 0, a pavement
// as thick as the cover, SMYS of 0) raises DomainError.
std::optional<WheelLoadResults> wheelLoad(const WheelLoadInputs& in);

}  // namespace quarvel::wheel_track
