/*
 * Adds a surcharge to the earth load on a pipe: staticSurcharge forms the ratios to H, takes an
 * influence value for each of two rectangles, combines them by placement and hands both pressures
 * to the pipe's response.
 */
#include "calc/buried_pe/static_surcharge_math.hpp"

#include "common/shared_routines_math.hpp"

namespace quarvel::buried_pe {

SurchargeResults staticSurcharge(Placement placement, EarthLoadMethod method, const SurchargeInputs& in) {
  const SoilPipeInputs& e = in.soil;
  const double p = in.pressure;
  const double n = in.n;
  const double m = in.m;
  const double m1 = in.m1;
  const double pe = earthPressure(method, e);
  const bool over = placement == Placement::OverPipe;
  SurchargeResults r{};
  // The rounded ratios, not the full ones, go into Ic: N 10 over H 3 enters as 3.33.
  r.a = roundHalfEven(divide(n, e.cover), 2);
  r.b = roundHalfEven(divide(over ? m : m + m1, e.cover), 2);
  r.c = roundHalfEven(divide(m1, e.cover), 2);
  r.i1 = roundHalfEven(InfluenceFactorIc(r.a, r.b), 3);
  r.i2 = roundHalfEven(InfluenceFactorIc(r.a, r.c), 3);
  // With p 100, I1 0.2 and I2 0.05 this gives 50 over the pipe and 30 beside it.
  const double pl = finite(over ? 2.0 * p * r.i1 + 2.0 * p * r.i2 : 2.0 * p * r.i1 - 2.0 * p * r.i2);
  r.common = commonResults(pe, pl, pipeResponse(e, pe, pl));
  return r;
}

}  // namespace quarvel::buried_pe
