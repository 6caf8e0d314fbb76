/*
 * Carries a crossing check from entered values to stresses and verdicts. Values are first
 * converted to US working units, some of them rounded, and can then be tested against the admitted
 * ranges and wall limits. hoopAndEarthLoad must run before effectiveAndFatigue on the same
 * CrossingResults, because the second reads the earth-load stress she_psi that the first stores.
 * Intermediate results are rounded on purpose-chosen steps and reused in rounded form, so moving a
 * rounding changes later figures and may flip a verdict.
 */
#include "calc/api1102/crossing_math.hpp"

#include <cmath>

#include "calc/api1102/api1102_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::api1102 {

namespace {
constexpr double kKnPerKip = kKNPerLbf * 1000;

double fahrenheit(double c) { return c * 9.0 / 5.0 + 32.0; }

bool between(double v, double lo, double hi) { return v >= lo && v <= hi; }

double whole(double v) { return roundHalfEven(v, 0); }

}  // namespace

// nearbyint follows the current rounding mode; the default sends ties to the even neighbour, so
// 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

// English values pass unchanged, without the rounding that metric ones get. A resilient modulus of
// 69 MPa becomes 10.0 ksi and so falls exactly on a curve of the stiffness figures.
double crossingWorkingValue(Crossing crossing, Units units, CrossingQuantity q, double v) {
  if (units == Units::English) return v;
  using Q = CrossingQuantity;
  switch (q) {
    case Q::Es: return v / kMPaPerKsi;
    case Q::AlphaT: return v / kFPerC;
    // A highway pressure loses its fraction and a railroad pressure keeps it: 6.9 MPa is about
    // 1000.8 psi and becomes 1000 on a highway.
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

// Not an exact inverse of crossingWorkingValue, since rounded digits are gone: 6.9 MPa on a
// highway comes back as about 6.895.
double crossingShownValue(Units units, CrossingQuantity q, double v) {
  if (units == Units::English) return v;
  using Q = CrossingQuantity;
  switch (q) {
    case Q::Es:
    case Q::Ep:
    case Q::Er: return v * kMPaPerKsi;
    case Q::AlphaT: return v * kFPerC;
    case Q::P:
    case Q::W:
    case Q::Smys: return crossingShownStress(units, v);
    case Q::T2:
    case Q::T1: return (v - 32.0) / kFPerC;
    case Q::D:
    case Q::Tw:
    case Q::Bd: return v * kMmPerIn;
    case Q::Gamma: return v * kKNm3PerLbFt3;
    case Q::H: return v * kMPerFt;
    case Q::Ps:
    case Q::Pt: return v * kKnPerKip;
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

double crossingShownStress(Units units, double psi) { return units == Units::Metric ? psi * kMPaPerPsi : psi; }

// Takes v in US working units, with both bounds included. d_in matters for the trench width alone:
// a 12.75 in pipe admits 12.75 to 18.75 in. Quantities without a case pass.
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

// Diameters between 6.25 and 14 in meet neither test and are Within for any wall. A wall of
// exactly 0.083 or 1.562 in also passes.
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

// The hoop stress formula solved for the wall: 12.75 in, 1000 psi, SMYS 52000, f 0.72 and e 1 need
// about 0.170 in.
double minimumWall_in(double d_in, double p_psi, double smys_psi, double f, double e) {
  return finite(d_in * p_psi / (2.0 * smys_psi * f * e));
}

// The names must match exactly; other text does not become "ERW", so SFL_Endurance uses its lower
// column.
std::string weldClassOf(std::string_view pipeClass) {
  return pipeClass == "Seamless" || pipeClass == "Electric Resistance Welded and Flash Welded" ? "ERW" : "";
}

void hoopAndEarthLoad(const CrossingInputs& in, CrossingResults& r) {
  const double d = in.d_in;
  const double tw = in.tw_in;
  // For 12.75 in, 0.25 in wall and 1000 psi this is 25500 psi. The comparison below is strict, so
  // a stress equal to the allowable fails.
  r.sh_psi = finite(whole(d * in.p_psi / (2.0 * tw)));
  r.shAllowable_psi = finite(in.f * in.e * in.smys_psi);
  r.hoopPass = r.shAllowable_psi > r.sh_psi;

  r.khe = finite(whole(KHe_Factor(in.ep_ksi, tw / d, in.es_ksi)));
  r.depthRatio = finite(12.0 * in.h_ft / in.bd_in);
  r.be = finite(roundHalfEven(Be_Factor(marstonCoefficient(in.soilClass), r.depthRatio), 2));
  r.widthRatio = finite(in.bd_in / d);
  r.ee = finite(roundHalfEven(Ee_Factor(r.widthRatio), 2));
  // 1728 cubic inches make a cubic foot; 120 lb/ft3 becomes 0.069 lb/in3 after rounding, and
  // she_psi is built on that rounded weight.
  const double gamma_pci = roundHalfEven(in.gamma_pcf / 1728.0, 3);
  r.she_psi = finite(whole(r.khe * r.be * r.ee * gamma_pci * d));
}

void effectiveAndFatigue(const CrossingInputs& in, double dsh_psi, double dsl_psi, SafetyFactors sf,
                         CrossingResults& r) {
  const double d = in.d_in;
  const double tw = in.tw_in;
  const double p = in.p_psi;
  r.shi_psi = finite(whole((d - tw) * p / (2.0 * tw)));
  r.s1_psi = finite(whole(r.she_psi + dsh_psi + r.shi_psi));
  // A t2 above t1 lowers the longitudinal stress: 30000 ksi, 6.5e-6 per degree and a rise of 50
  // degrees take off 9750 psi. The last term adds the Poisson share of the earth-load and internal
  // pressure stresses.
  r.s2_psi = finite(whole(dsl_psi - in.es_ksi * 1000.0 * in.alpha_perF * (in.t2_F - in.t1_F) +
                          in.nu * (r.she_psi + r.shi_psi)));
  r.s3_psi = finite(whole(-p));
  const double d12 = r.s1_psi - r.s2_psi;
  const double d23 = r.s2_psi - r.s3_psi;
  const double d31 = r.s3_psi - r.s1_psi;
  // The von Mises stress of the three principal stresses: 30000, 10000 and -1000 psi give 27221.
  // Signs matter, so s3 must stay negative for a positive pressure.
  r.seff_psi = finite(whole(std::sqrt(0.5 * (d12 * d12 + d23 * d23 + d31 * d31))));
  r.seffAllowable_psi = finite(whole(in.smys_psi * sf.effective));
  r.effectivePass = r.seff_psi < r.seffAllowable_psi;

  r.girthAllowable_psi = finite(whole(kGirthEndurance_psi * sf.girth));
  // The girth weld is checked against the longitudinal cyclic stress dsl_psi, while the
  // longitudinal weld below is checked against the circumferential dsh_psi; the two must not be
  // swapped.
  r.girthPass = r.girthAllowable_psi > dsl_psi;
  r.sfl_psi = SFL_Endurance(in.smys_psi, in.weldClass);
  r.longAllowable_psi = finite(whole(r.sfl_psi * sf.longitudinal));
  r.longPass = r.longAllowable_psi > dsh_psi;
}

}  // namespace quarvel::api1102
