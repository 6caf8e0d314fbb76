#include "calc/wheel_track/track_load_math.hpp"

#include <cmath>

#include "calc/wheel_track/vehicle_load_math.hpp"

namespace quarvel::wheel_track {

namespace {

// Influence coefficient f(m, n) of the vertical pressure at the depth H
// under the centre of a uniformly loaded rectangle of half-sides m H and
// n H (four times Newmark's corner value): rows n = 0.1 ... 1.0, 1.2, 1.5,
// 2.0, 5.0; columns m = 0.1 ... 1.0, 1.2, 1.5, 2.0.
constexpr double kInfluence[14][13] = {
    {0.019, 0.037, 0.053, 0.067, 0.079, 0.089, 0.097, 0.103, 0.108, 0.112, 0.117, 0.121, 0.124},
    {0.037, 0.072, 0.103, 0.131, 0.155, 0.174, 0.189, 0.202, 0.211, 0.219, 0.229, 0.238, 0.244},
    {0.053, 0.103, 0.149, 0.190, 0.224, 0.252, 0.274, 0.292, 0.306, 0.318, 0.333, 0.345, 0.355},
    {0.067, 0.131, 0.190, 0.241, 0.284, 0.320, 0.349, 0.373, 0.391, 0.405, 0.425, 0.440, 0.454},
    {0.079, 0.155, 0.224, 0.284, 0.336, 0.379, 0.414, 0.441, 0.463, 0.481, 0.505, 0.525, 0.540},
    {0.089, 0.174, 0.252, 0.320, 0.379, 0.428, 0.467, 0.499, 0.524, 0.544, 0.572, 0.596, 0.613},
    {0.097, 0.189, 0.274, 0.349, 0.414, 0.467, 0.511, 0.546, 0.574, 0.597, 0.628, 0.650, 0.674},
    {0.103, 0.202, 0.292, 0.373, 0.441, 0.499, 0.546, 0.584, 0.615, 0.639, 0.674, 0.703, 0.725},
    {0.108, 0.211, 0.306, 0.391, 0.463, 0.524, 0.574, 0.615, 0.647, 0.673, 0.711, 0.742, 0.766},
    {0.112, 0.219, 0.318, 0.405, 0.481, 0.544, 0.597, 0.639, 0.673, 0.701, 0.740, 0.774, 0.800},
    {0.117, 0.229, 0.333, 0.425, 0.505, 0.572, 0.628, 0.674, 0.711, 0.740, 0.783, 0.820, 0.849},
    {0.121, 0.238, 0.345, 0.440, 0.525, 0.596, 0.650, 0.703, 0.742, 0.774, 0.820, 0.861, 0.894},
    {0.124, 0.244, 0.355, 0.454, 0.540, 0.613, 0.674, 0.725, 0.766, 0.800, 0.849, 0.894, 0.930},
    {0.128, 0.248, 0.360, 0.460, 0.548, 0.624, 0.688, 0.740, 0.784, 0.816, 0.868, 0.916, 0.956},
};

// The grid point at or below a value given in tenths: 0.1 to 1.0 one by
// one, then 1.2, 1.5, 2.0 and, for n, 5.0; below 0.1 the first point.
int gridIndex(double tenths, bool withFive) {
  if (tenths < 1.0) return 0;
  if (tenths <= 10.0) return static_cast<int>(tenths) - 1;
  if (tenths < 12.0) return 9;
  if (tenths < 15.0) return 10;
  if (tenths < 20.0) return 11;
  if (!withFive || tenths < 50.0) return 12;
  return 13;
}

}  // namespace

double roundToTenth(double v) {
  const double scaled = v * 10.0;
  // From 2^52 on every double is a whole number of tenths already.
  if (!(std::fabs(scaled) < 4503599627370496.0)) return v;
  const double below = std::floor(scaled);
  const double rest = scaled - below;
  double whole = below;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) whole = below + 1.0;
  return whole / 10.0;
}

double influenceCoefficient(double m, double n) {
  const int column = gridIndex(std::round(m * 10.0), false);
  const int row = gridIndex(std::round(n * 10.0), true);
  return kInfluence[row][column];
}

std::optional<TrackLoadResults> trackLoad(const TrackLoadInputs& in) {
  const CrossingLoadInputs& c = in.common;
  if (makesNoCheck(c)) return std::nullopt;
  TrackLoadResults r{.common = earthLoadAndBending(c)};
  // The rounded factors choose the cell and are what the window shows.
  r.m = roundToTenth(InfluenceM(in.b_in, c.H_ft));
  r.n = roundToTenth(InfluenceN(in.L_ft, c.H_ft));
  r.f = influenceCoefficient(r.m, r.n);
  r.q_lb_ft2 = TrackPressure(in.W_lb, in.b_in, in.L_ft, r.f);
  r.Wt_lb_in = TrackLoadPerInch(c.Fi, r.q_lb_ft2, c.D_in);
  stressesUnder(c, r.Wt_lb_in, r.common);
  return r;
}

}  // namespace quarvel::wheel_track
