#include "calc/api1102/highway_crossing_math.hpp"

#include "calc/api1102/api1102_math.hpp"
#include "common/shared_routines_math.hpp"

namespace quarvel::api1102 {

namespace {

double whole(double v) { return roundHalfEven(v, 0); }

// Pavement type factor R and axle configuration factor L (API RP 1102
// table 1): single axle at shallow depth over small pipe, single axle
// otherwise, tandem axles.
struct AxleFactors {
  double r, l;
};
AxleFactors axleFactors(Pavement p, bool single, bool shallowSmall) {
  switch (p) {
    case Pavement::Flexible: return !single ? AxleFactors{1.00, 1.00} : shallowSmall ? AxleFactors{1.00, 0.75} : AxleFactors{1.00, 0.65};
    case Pavement::Rigid: return !single ? AxleFactors{0.90, 1.00} : AxleFactors{0.90, 0.65};
    case Pavement::None: return !single ? AxleFactors{1.10, 1.00} : shallowSmall ? AxleFactors{1.20, 0.80} : AxleFactors{1.10, 0.65};
  }
  return {1.0, 1.0};
}

}  // namespace

HighwayResults highwayCrossing(const HighwayInputs& in) {
  HighwayResults r{};
  const double d = in.d_in;
  const double h = in.h_ft;
  const double t = in.tw_in / d;
  hoopAndEarthLoad(in, r);

  // Impact factor (figure 7) or the user's.
  r.fi = finite(roundHalfEven(in.userImpact ? in.userFi : Fi_Highway(h), 2));

  // Governing axle configuration: the larger of L R P; a tie takes the
  // tandem axles.
  const bool shallowSmall = h < 4.0 && d <= 12.0;
  const AxleFactors single = axleFactors(in.pavement, true, shallowSmall);
  const AxleFactors tandem = axleFactors(in.pavement, false, shallowSmall);
  r.singleAxle = single.l * single.r * in.ps_kips > tandem.l * tandem.r * in.pt_kips;
  const AxleFactors& governing = r.singleAxle ? single : tandem;
  r.r = roundHalfEven(governing.r, 2);
  r.l = roundHalfEven(governing.l, 2);
  r.w_psi = finite(roundHalfEven((r.singleAxle ? in.ps_kips : in.pt_kips) * 1000.0 / 144.0, 1));

  // Cyclic stresses from the live load (4.7.2.2 and 4.7.2.3).
  r.khh = finite(roundHalfEven(KHh_Factor(in.er_ksi, t), 1));
  r.ghh = finite(roundHalfEven(GHh_Factor(h, d), 2));
  r.dshh_psi = finite(whole(r.khh * r.ghh * r.r * r.l * r.fi * r.w_psi));
  r.klh = finite(roundHalfEven(KLh_Factor(in.er_ksi, t), 1));
  r.glh = finite(roundHalfEven(GLh_Factor(h, d), 2));
  r.dslh_psi = finite(whole(r.klh * r.glh * r.r * r.l * r.fi * r.w_psi));

  effectiveAndFatigue(in, r.dshh_psi, r.dslh_psi, {in.fe, in.fg, in.fl}, r);
  return r;
}

}  // namespace quarvel::api1102
