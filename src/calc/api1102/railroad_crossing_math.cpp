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
  if (!(n >= std::numeric_limits<std::int16_t>::min() && n <= std::numeric_limits<std::int16_t>::max()))
    return std::nullopt;
  return static_cast<int>(n);
}

double NH_Railroad(int tracks, double h_ft, double d_in) { return tracks == 2 ? NH_Chart(h_ft, d_in) : 1.0; }

RailroadCrossingResults railroadCrossing(const RailroadCrossingInputs& in) {
  RailroadCrossingResults r{};
  const double d = in.d_in;
  const double tw = in.tw_in;
  const double p = in.p_psi;
  const double h = in.h_ft;
  const double t = tw / d;

  // Hoop (Barlow) stress and its allowable F E SMYS.
  r.sh_psi = finite(whole(d * p / (2.0 * tw)));
  r.shAllowable_psi = finite(in.f * in.e * in.smys_psi);
  r.hoopPass = r.shAllowable_psi > r.sh_psi;

  const EarthLoad earth = earthLoad(in.es_ksi, in.ep_ksi, d, tw, h, in.bd_in, in.gamma_pcf, in.soilClass);
  r.khe = earth.khe;
  r.be = earth.be;
  r.ee = earth.ee;
  r.she_psi = earth.she_psi;
  r.depthRatio = earth.depthRatio;
  r.widthRatio = earth.widthRatio;

  // Impact factor for railroads (figure 7) and the double-track factors
  // (figures 12 and 13).
  r.fi = finite(roundHalfEven(Fi_Railroad(h), 2));
  r.nh = finite(roundHalfEven(NH_Railroad(in.tracks, h, d), 2));
  r.nl = finite(roundHalfEven(in.tracks == 2 ? NL_Factor(h, d) : 1.0, 2));

  // Cyclic stresses from the rail load (4.7.3.2 and 4.7.3.3).
  r.khr = finite(whole(KHr_Factor(in.er_ksi, t)));
  r.ghr = finite(roundHalfEven(GHr_Factor(h, d), 2));
  r.dshr_psi = finite(whole(r.ghr * r.khr * r.nh * r.fi * in.w_psi));
  r.klr = finite(whole(KLr_Factor(in.er_ksi, t)));
  r.glr = finite(roundHalfEven(GLr_Factor(h, d), 2));
  r.dslr_psi = finite(whole(r.klr * r.glr * r.nl * r.fi * in.w_psi));

  // Principal stresses and the total effective stress (4.8.1).
  const PrincipalStresses ps = principalStresses(
      {d, tw, p, in.es_ksi, in.nu, in.alpha_perF, in.t2_F, in.t1_F, r.she_psi, r.dshr_psi, r.dslr_psi});
  r.shi_psi = ps.shi_psi;
  r.s1_psi = ps.s1_psi;
  r.s2_psi = ps.s2_psi;
  r.s3_psi = ps.s3_psi;
  r.seff_psi = ps.seff_psi;
  r.seffAllowable_psi = finite(whole(in.smys_psi * in.sf1));
  r.effectivePass = r.seff_psi < r.seffAllowable_psi;

  // Fatigue of girth and longitudinal welds (4.8.2).
  r.girthAllowable_psi = finite(whole(kGirthEndurance_psi * in.sf2));
  r.girthPass = r.girthAllowable_psi > r.dslr_psi;
  r.longAllowable_psi = finite(whole(SFL_Endurance(in.smys_psi, in.weldClass) * in.sf3));
  r.longPass = r.longAllowable_psi > r.dshr_psi;
  return r;
}

}  // namespace quarvel::api1102
