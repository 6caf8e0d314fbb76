/*
 * Works out the pressure limit, earth load and hoop stresses of a buried crossing. The caller
 * takes the limit from maop, then hands the inputs to crossing, which looks up the load
 * coefficient first, since the load depends on it and the external stress on the load. Quotients
 * pass through divide, which throws DomainError on a zero divisor. Nothing is kept between calls.
 */
#include "calc/gptc/gptc_crossing_math.hpp"

#include <cmath>
#include <iterator>

#include "common/shared_routines_math.hpp"

namespace quarvel::gptc {

namespace {

constexpr double kPi = 3.14159265;

// Marston's load coefficients for the five soils (granular filling before
// tamping; ordinary sand; saturated top soil; ordinary clay; saturated
// clay) over H / Bd.  Column 3 at 14 is (1 - e^(-2 K r)) / (2 K) with
// K = 0.130, as its neighbours follow that curve.
constexpr double kRatios[] = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 6.5,
                              7.0, 7.5, 8.0, 8.5, 9.0, 9.5, 10,  11,  12,  13,  14,  15};
constexpr double kCd[][5] = {
    {0.455, 0.461, 0.464, 0.469, 0.474}, {0.830, 0.852, 0.864, 0.881, 0.898}, {1.140, 1.183, 1.208, 1.242, 1.278},
    {1.395, 1.464, 1.504, 1.560, 1.618}, {1.606, 1.702, 1.764, 1.838, 1.923}, {1.780, 1.904, 1.978, 2.083, 2.196},
    {1.923, 2.075, 2.167, 2.298, 2.441}, {2.041, 2.221, 2.329, 2.487, 2.660}, {2.136, 2.344, 2.469, 2.650, 2.856},
    {2.219, 2.448, 2.590, 2.798, 3.032}, {2.286, 2.537, 2.693, 2.926, 3.190}, {2.340, 2.612, 2.782, 3.038, 3.331},
    {2.386, 2.675, 2.859, 3.137, 3.458}, {2.423, 2.729, 2.925, 3.223, 3.571}, {2.454, 2.775, 2.982, 3.299, 3.673},
    {2.479, 2.814, 3.031, 3.366, 3.764}, {2.500, 2.847, 3.073, 3.424, 3.845}, {2.518, 2.875, 3.109, 3.476, 3.918},
    {2.532, 2.898, 3.141, 3.521, 3.983}, {2.543, 2.918, 3.167, 3.560, 4.042}, {2.561, 2.950, 3.210, 3.626, 4.141},
    {2.573, 2.972, 3.242, 3.676, 4.221}, {2.581, 2.989, 3.266, 3.715, 4.285}, {2.587, 3.000, 3.288, 3.745, 4.336},
    {2.591, 3.009, 3.296, 3.768, 4.378}};
constexpr double kAbove15[] = {2.599, 3.030, 3.333, 3.846, 4.545};

double divide(double a, double b) {
  if (b == 0) throw DomainError();
  return finite(a / b);
}

}  // namespace

double maop(double smys, double t, double f, double e, double temp, double d) {
  return std::nearbyint(divide(2 * smys * t * f * e * temp, d));
}

double loadCoefficient(double r, int soil) {
  // The negated comparison also turns away NaN, which would fail a plain r < 0.5 test unnoticed.
  if (soil < 0 || soil > 4 || !(r >= 0.5) || !std::isfinite(r)) throw DomainError();
  if (r > 15) return kAbove15[soil];
  constexpr int n = static_cast<int>(std::size(kRatios));
  if (r == kRatios[n - 1]) return kCd[n - 1][soil];
  // Finds the first tabulated ratio above r. For r = 2.25 and soil 1, i stops at 4, between 2.0
  // and 2.5, and the result is 1.702 * 0.5 + 1.464 * 0.5 = 1.583.
  int i = 1;
  while (i < n - 1 && kRatios[i] <= r) ++i;
  const double x0 = kRatios[i - 1], x1 = kRatios[i];
  const double y0 = kCd[i - 1][soil], y1 = kCd[i][soil];
  return y1 * (r - x0) / (x1 - x0) + y0 * (r - x1) / (x0 - x1);
}

CrossingResults crossing(const CrossingInputs& in) {
  CrossingResults r{};
  r.cd = loadCoefficient(divide(in.h, in.bd), in.soil);
  r.ww = divide(10.4 * in.wheel * in.d * in.fi, kPi * in.h * in.h * 1000);
  r.load = finite(r.cd * 83.3 * in.w * in.bd * in.bd / 1000 + r.ww);
  r.shp = divide(in.p * in.d, 2 * in.t);
  // Internal pressure adds to the denominator, so a higher p lowers this stress; at p = 0 it comes
  // down to 3 kb W D / t².
  r.she = divide(3 * in.kb * r.load * in.es * in.d * in.t,
                 in.es * in.t * in.t * in.t + 3 * in.kz * in.p * in.d * in.d * in.d);
  r.sc = finite(r.shp + r.she);
  return r;
}

}  // namespace quarvel::gptc
