#pragma once
// A buried PE pipe under wheel loads taken as concentrated point loads at
// the ground surface (Boussinesq), either two equal wheels of an axle with
// the pipe midway between them (over the pipe), or one wheel beside the
// pipe, plus the earth load of its cover: the earth and live pressures on
// the crown, the soil support factor, the ring deflection by the Modified
// Iowa formula and the ring compressive stress.  Standard C++ only.

#include "calc/buried_pe/buried_pe_load_math.hpp"

namespace quarvel::buried_pe {

struct MultipleWheelInputs {
  SoilPipeInputs soil;
  double wheel_load;     // W [lb]
  double x_distance;     // X, horizontal distance to the point of load [ft]
  double impact_factor;  // I_f
};

struct MultipleWheelResults {
  CommonResults common;
  double distance;  // R, point of load to the pipe [ft]
};

// In US customary units:
//   R    over the pipe √(H² + X²); beside it √(X² + (H + Do/24)²) − Do/24
//   P_1  = H³·(I_f·3·W) / (R⁵·6.2831853); P_L = 2·P_1 over the pipe, P_1 beside it
//   then the common steps of pipeResponse, the deflection divided by 144.
// A division by zero (Bd, Ku', Do or E' of
// 0, DR of 1, R of 0, a zero denominator) or any result that is not finite
// raises DomainError.
MultipleWheelResults multipleWheelLoads(Placement placement, EarthLoadMethod method, const MultipleWheelInputs& in);

}  // namespace quarvel::buried_pe
