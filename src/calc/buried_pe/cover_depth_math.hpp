#pragma once
// A buried PE pipe under the earth load of its cover plus one live load that
// depends on the depth of cover (aircraft, Cooper E-80 railroad, AASHTO H-20
// on an unpaved road, AASHTO H-20 under a 12-inch pavement): the earth and
// live pressures on the crown, the soil support factor, the ring deflection
// by the Modified Iowa formula and the ring compressive stress.  Standard
// C++ only.

#include <optional>

#include "calc/buried_pe/buried_pe_load_math.hpp"

namespace quarvel::buried_pe {

enum class CoverLoad { Aircraft, CooperE80, H20NoPavement, H20ThickPavement };

// The inputs, in US customary units.
struct CoverDepthInputs {
  SoilPipeInputs soil;
  double impact_factor = 1.0;  // IF, applied to the H-20 unpaved-road load only
};

// The results, in US customary units.
struct CoverDepthResults {
  CommonResults common;
  // The live-load curve's message when the cover lies outside its range.
  // Past the deep end the live pressure is 0 and the other results are
  // computed with it; at the shallow end (warning not negligible) only the
  // earth pressure is computed and the window shows no results.
  std::optional<CoverWarning> warning;
  bool complete() const { return !warning || warning->negligible; }
};

// In US customary units:
//   P_E  the earth load of the method; P_L the live load of the curve
//        (aircraft psi × 144; H-20 unpaved × IF)
//   then the common steps of pipeResponse, the deflection divided by 144.
// A division by zero (Bd, Ku', Do or E' of 0, DR of 1, a zero denominator)
// or any result that is not finite raises DomainError.
CoverDepthResults coverDepthLoads(CoverLoad load, EarthLoadMethod method, const CoverDepthInputs& in);

}  // namespace quarvel::buried_pe
