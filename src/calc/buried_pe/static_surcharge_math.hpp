#pragma once
// A buried PE pipe under its earth load and a static surcharge p spread
// uniformly over a rectangle of ground, either directly above the pipe
// (the point above the crown inside the rectangle) or beside it.  The
// surcharge pressure at the crown comes from the influence values Ic of
// rectangles that have the point above the pipe as a corner.  Standard C++
// only.

#include "calc/buried_pe/buried_pe_load_math.hpp"

namespace quarvel::buried_pe {

struct SurchargeInputs {
  SoilPipeInputs soil;
  double pressure;  // p [lb/ft²]
  double n;         // N [ft]
  double m;         // M [ft]
  double m1;        // M1 [ft]
};

struct SurchargeResults {
  CommonResults common;  // live_pressure is the surcharge pressure
  double a, b, c;  // N/H; M/H over the pipe, (M + M1)/H beside it; M1/H (two decimals)
  double i1, i2;   // Ic(a, b), Ic(a, c)
};

// PL = 2·p·I1 + 2·p·I2 over the pipe, 2·p·I1 − 2·p·I2 beside it.  H of 0
// raises DomainError besides the faults of the common steps.
SurchargeResults staticSurcharge(Placement placement, EarthLoadMethod method, const SurchargeInputs& in);

}  // namespace quarvel::buried_pe
