/*
 * Computes one railroad crossing in a single pass over one result record. hoopAndEarthLoad starts
 * the record, the impact, track and cyclic factors are rounded as they are stored, and the cyclic
 * stresses are products of those rounded factors. effectiveAndFatigue comes last because it takes
 * both cyclic stresses.
 */
#include "calc/api1102/railroad_crossing_math.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/api1102/api1102_math.hpp"
#include "calc/api1102/factor_charts_math.hpp"
#include "common/shared_routines_math.hpp"

namespace quarvel::api1102 {

namespace {

double whole(double v) { return roundHalfEven(v, 0); }

}  // namespace

std::optional<int> tracksOf(double shown) {
  const double n = std::nearbyint(shown);
  // The negated range test also catches NaN, for which both comparisons are false, so the cast
  // below only meets numbers an int can hold.
  if (!(n >= std::numeric_limits<std::int16_t>::min() && n <= std::numeric_limits<std::int16_t>::max()))
    return std::nullopt;
  return static_cast<int>(n);
}

double NH_Railroad(int tracks, double h_ft, double d_in) { return tracks == 2 ? NH_Chart(h_ft, d_in) : 1.0; }

RailroadCrossingResults railroadCrossing(const RailroadCrossingInputs& in) {
  RailroadCrossingResults r{};
  const double d = in.d_in;
  const double h = in.h_ft;
  const double t = in.tw_in / d;
  hoopAndEarthLoad(in, r);

  // Impact factor for railroads (figure 7) and the double-track factors
  // (figures 12 and 13).
  r.fi = finite(roundHalfEven(Fi_Railroad(h), 2));
  // One track gives exactly 1 here and in nl, leaving the stresses unchanged.
  r.nh = finite(roundHalfEven(NH_Railroad(in.tracks, h, d), 2));
  r.nl = finite(roundHalfEven(in.tracks == 2 ? NL_Factor(h, d) : 1.0, 2));

  // Cyclic stresses from the rail load (4.7.3.2 and 4.7.3.3).
  r.khr = finite(whole(KHr_Factor(in.er_ksi, t)));
  r.ghr = finite(roundHalfEven(GHr_Factor(h, d), 2));
  r.dshr_psi = finite(whole(r.ghr * r.khr * r.nh * r.fi * in.w_psi));
  r.klr = finite(whole(KLr_Factor(in.er_ksi, t)));
  r.glr = finite(roundHalfEven(GLr_Factor(h, d), 2));
  r.dslr_psi = finite(whole(r.klr * r.glr * r.nl * r.fi * in.w_psi));

  effectiveAndFatigue(in, r.dshr_psi, r.dslr_psi, {in.sf1, in.sf2, in.sf3}, r);
  return r;
}

}  // namespace quarvel::api1102
