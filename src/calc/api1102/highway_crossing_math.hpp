#pragma once
// The API RP 1102 check of an uncased steel pipeline in liquid service that
// crosses under a highway: the stresses every crossing check has
// (crossing_math) with the impact factor, the governing axle configuration
// and the cyclic circumferential and longitudinal stresses from the highway
// wheel load.  Working units whatever the unit system: in, ft, psi, ksi,
// lb/ft^3, degF, kips.  Standard C++ only.

#include "calc/api1102/crossing_math.hpp"

namespace quarvel::api1102 {

enum class Pavement { Flexible, Rigid, None };

struct HighwayInputs : CrossingInputs {
  double ps_kips, pt_kips;  // design wheel loads, single axle and tandem axles
  double fe, fg, fl;        // safety factors: effective stress, girth welds, longitudinal welds
  Pavement pavement = Pavement::Flexible;
  bool userImpact = false;  // the user's impact factor, else API RP 1102 figure 7
  double userFi = 0.0;
};

struct HighwayResults : CrossingResults {
  bool singleAxle;            // the governing axle configuration
  double r, l, w_psi;         // pavement and axle factors, surface pressure
  double khh, ghh, dshh_psi;  // cyclic circumferential stress
  double klh, glh, dslh_psi;  // cyclic longitudinal stress
};

// The stresses of the crossing (inputs already checked).  A result that is
// not a finite number raises DomainError.
HighwayResults highwayCrossing(const HighwayInputs& in);

}  // namespace quarvel::api1102
