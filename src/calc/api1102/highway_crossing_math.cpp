#include "calc/api1102/highway_crossing_math.hpp"

#include <cmath>

#include "calc/api1102/api1102_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::api1102 {

namespace {
constexpr double kKnPerKip = 4.4482216;

double fahrenheit(double c) { return c * 9.0 / 5.0 + 32.0; }

bool between(double v, double lo, double hi) { return v >= lo && v <= hi; }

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

double roundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

double crossingWorkingValue(Crossing crossing, Units units, CrossingQuantity q, double v) {
  if (units == Units::English) return v;
  using Q = CrossingQuantity;
  switch (q) {
    case Q::Es: return v / kMPaPerKsi;
    case Q::AlphaT: return v / kFPerC;
    case Q::P: return crossing == Crossing::Highway ? std::trunc(v / kMPaPerPsi) : v / kMPaPerPsi;
    case Q::W: return v / kMPaPerPsi;
    case Q::T2:
    case Q::T1: return fahrenheit(v);
    case Q::D:
    case Q::Tw:
    case Q::Bd: return v / kMmPerIn;
    case Q::Smys: return whole(v / kMPaPerPsi);
    case Q::Ep:
    case Q::Er: return roundHalfEven(v / kMPaPerKsi, 1);
    case Q::Gamma: return whole(v / kKNm3PerLbFt3);
    case Q::H: return v / kMPerFt;
    case Q::Ps:
    case Q::Pt: return v / kKnPerKip;
    case Q::Nu:
    case Q::F:
    case Q::E:
    case Q::Fe:
    case Q::Fg:
    case Q::Fl:
    case Q::UserFi: return v;
  }
  return v;
}

bool crossingWithinRange(Crossing crossing, CrossingQuantity q, double v, double d_in) {
  using Q = CrossingQuantity;
  switch (q) {
    case Q::P: return between(v, 0.0, 5000.0);
    case Q::T2:
    case Q::T1: return between(v, -20.0, 450.0);
    case Q::D: return between(v, 2.0, 42.0);
    case Q::Smys: return between(v, 24000.0, 80000.0);
    case Q::H: return crossing == Crossing::Highway ? between(v, 3.0, 10.0) : between(v, 6.0, 14.0);
    case Q::Bd: return between(v, d_in, d_in + 6.0);
    case Q::UserFi: return between(v, 1.0, 2.5);
    default: return true;
  }
}

bool wallRatioWithinLimits(double tw_in, double d_in) { return between(tw_in / d_in, 0.01, 0.08); }

WallLimit wallLimitOf(double d_in, double tw_in) {
  if (d_in <= 6.25 && tw_in < 0.083) return WallLimit::BelowMinimum;
  if (d_in >= 14.0 && tw_in > 1.562) return WallLimit::AboveMaximum;
  return WallLimit::Within;
}

std::string wallLimitMessage(WallLimit limit, Units units) {
  const bool mm = units == Units::Metric;
  const char* unit = mm ? " [mm]" : " [in]";
  auto length = [mm](double in, const char* inMask, const char* mmMask) {
    return mm ? formatMask(in * kMmPerIn, mmMask) : formatMask(in, inMask);
  };
  switch (limit) {
    case WallLimit::BelowMinimum:
      return "Pipe wall thickness can not be less then " + length(0.083, "0.000", "0.00") + unit +
             " for pipes with outside diameter less or equal " + length(6.25, "0.00", "0.00") + unit + " ";
    case WallLimit::AboveMaximum:
      return "Maximum pipe wall thickness can not be greater then " + length(1.562, "0.000", "0.00") + unit +
             " for pipes with outside diameter equal or greater then " + length(14.0, "0", "0.0") + unit + ". ";
    case WallLimit::Within: break;
  }
  return {};
}

double minimumWall_in(double d_in, double p_psi, double smys_psi, double f, double e) {
  return finite(d_in * p_psi / (2.0 * smys_psi * f * e));
}

std::string weldClassOf(std::string_view pipeClass) {
  return pipeClass == "Seamless" || pipeClass == "Electric Resistance Welded and Flash Welded" ? "ERW" : "";
}

EarthLoad earthLoad(double es_ksi, double ep_ksi, double d_in, double tw_in, double h_ft, double bd_in,
                    double gamma_pcf, std::string_view soilClass) {
  EarthLoad r{};
  const double t = tw_in / d_in;
  const double dOverTw = d_in / tw_in;
  const double n = 0.006 * ep_ksi * 1000.0 * (dOverTw * dOverTw) + 0.507 * es_ksi * 1000.0 * t;
  const double m = es_ksi * 1000.0 * t * t * t + 0.0915 * ep_ksi * 1000.0;
  r.khe = finite(whole((n / m) * kCdRef * kBdOverDRefSquared));
  const double ku = marstonCoefficient(soilClass);
  r.depthRatio = finite(12.0 * h_ft / bd_in);
  r.be = finite(roundHalfEven(((1.0 - std::exp(-2.0 * ku * r.depthRatio)) / (2.0 * ku)) / kCdRef, 2));
  r.widthRatio = finite(bd_in / d_in);
  r.ee = finite(roundHalfEven(r.widthRatio * r.widthRatio / kBdOverDRefSquared, 2));
  const double gamma_pci = roundHalfEven(gamma_pcf / 1728.0, 3);
  r.she_psi = finite(whole(r.khe * r.be * r.ee * gamma_pci * d_in));
  return r;
}

PrincipalStresses principalStresses(const StressTerms& t) {
  PrincipalStresses r{};
  r.shi_psi = finite(whole((t.d_in - t.tw_in) * t.p_psi / (2.0 * t.tw_in)));
  r.s1_psi = finite(whole(t.she_psi + t.dsh_psi + r.shi_psi));
  r.s2_psi = finite(whole(t.dsl_psi - t.es_ksi * 1000.0 * t.alpha_perF * (t.t2_F - t.t1_F) +
                          t.nu * (t.she_psi + r.shi_psi)));
  r.s3_psi = finite(whole(-t.p_psi));
  const double d12 = r.s1_psi - r.s2_psi;
  const double d23 = r.s2_psi - r.s3_psi;
  const double d31 = r.s3_psi - r.s1_psi;
  r.seff_psi = finite(whole(std::sqrt(0.5 * (d12 * d12 + d23 * d23 + d31 * d31))));
  return r;
}

HighwayResults highwayCrossing(const HighwayInputs& in) {
  HighwayResults r{};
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

  // Principal stresses and the total effective stress (4.8.1).
  const PrincipalStresses ps = principalStresses(
      {d, tw, p, in.es_ksi, in.nu, in.alpha_perF, in.t2_F, in.t1_F, r.she_psi, r.dshh_psi, r.dslh_psi});
  r.shi_psi = ps.shi_psi;
  r.s1_psi = ps.s1_psi;
  r.s2_psi = ps.s2_psi;
  r.s3_psi = ps.s3_psi;
  r.seff_psi = ps.seff_psi;
  r.seffAllowable_psi = finite(whole(in.smys_psi * in.fe));
  r.effectivePass = r.seff_psi < r.seffAllowable_psi;

  // Fatigue of girth and longitudinal welds (4.8.2).
  r.girthAllowable_psi = finite(whole(kGirthEndurance_psi * in.fg));
  r.girthPass = r.girthAllowable_psi > r.dslh_psi;
  r.sfl_psi = SFL_Endurance(in.smys_psi, in.weldClass);
  r.longAllowable_psi = finite(whole(r.sfl_psi * in.fl));
  r.longPass = r.longAllowable_psi > r.dshh_psi;
  return r;
}

}  // namespace quarvel::api1102
