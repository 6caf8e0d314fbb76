/*
 * Sizes liquid relief valves in two directions, area from flow and flow from area. The public calc
 * functions only pick the direction and the chapter flag. Both directions compute the corrections,
 * size with Kv = 1, take the Reynolds number through the orifice found, and correct with the
 * resulting Kv. No state is kept between calls.
 */
#include "calc/relief_valve/relief_valve_math.hpp"

#include <cmath>

namespace quarvel::relief_valve {

namespace {

// Two decimals, an exact half to the even neighbour (the default rounding
// mode of nearbyint).
double roundHalfEven2(double v) { return std::nearbyint(finite(v) * 100) / 100; }

// Replaces the search's -1, because the callers use the result directly as an array index.
int orificeOr(int index, int fallback) { return index < 0 ? fallback : index; }

OrificeChoice choice(int index) {
  const StandardOrifice& o = StandardOrifices[static_cast<std::size_t>(index)];
  return {index, o.designation, o.area_in2};
}

// The steps both kinds of window share before the sizing proper: Kp
// (chapter 4.6), the percent of gauge back pressure, Kw and the relieving
// pressure.
ReliefValveResults corrections(const ReliefValveInputs& in, bool chapter46) {
  ReliefValveResults r{};
  r.kp = chapter46 ? Kpf(in.overpressure_pct) : 0.0;
  r.back_pressure_pct = finite(100 * in.back_pressure / in.set_pressure);
  // Needs the percentage from the step above; 30 psig on a 200 psig set pressure is 15 %, still Kw
  // = 1.
  r.kw = Kwf(in.back_pressure_kind, r.back_pressure_pct);
  r.relieving_pressure = in.set_pressure * (1 + in.overpressure_pct / 100);
  return r;
}

// G / dP of the sizing equation: dP = P1 - Pb (chapter 4.5) or 1.25 Ps - Pb
// (chapter 4.6).
double gravityOverPressureDrop(const ReliefValveInputs& in, double p1_psig, bool chapter46) {
  // With Ps = 100, Pb = 20 and 10 % overpressure the drop is 110 - 20 = 90 or 125 - 20 = 105. A
  // negative drop can pass finite here; the callers' square root then gives NaN, which their own
  // finite rejects.
  const double dp_psi = chapter46 ? 1.25 * in.set_pressure - in.back_pressure : p1_psig - in.back_pressure;
  return finite(in.specific_gravity / dp_psi);
}

ReliefValveResults sizeArea(const ReliefValveInputs& in, bool chapter46) {
  const double q_gpm = in.given;
  ReliefValveResults r = corrections(in, chapter46);
  const double g_dp = gravityOverPressureDrop(in, r.relieving_pressure, chapter46);
  const double kv1 = 1.0;
  // The chapter 4.5 branch must leave out r.kp, which corrections sets to 0 there.
  const double a_in2 = chapter46 ? finite(q_gpm / (38 * in.kd * r.kw * kv1 * r.kp) * std::sqrt(g_dp))
                                 : finite(q_gpm / (38 * in.kd * r.kw * kv1) * std::sqrt(g_dp));
  const int i1 = orificeOr(NextLargerOrifice(a_in2), 0);
  r.reynolds = OrificeReynolds(q_gpm, in.specific_gravity, in.viscosity, in.viscosity_unit,
                               StandardOrifices[static_cast<std::size_t>(i1)].area_in2);
  r.kv = Kvf(r.reynolds);
  r.preliminary = a_in2;
  r.orifice_1 = choice(i1);
  // Exact comparison works because Kvf returns the literal 1.0 from Re 40000 up.
  if (r.kv != 1.0) {
    // Kv below 1 enlarges the area and may move the choice up: 3.0 in2 selects 3.141, but with Kv
    // = 0.9 it becomes 3.33 and selects M, 3.6.
    const double a2_in2 = finite(a_in2 / r.kv);
    r.final_ = a2_in2;
    r.orifice_2 = choice(orificeOr(NextLargerOrifice(a2_in2), i1));
  } else {
    r.final_ = a_in2;
    r.orifice_2 = r.orifice_1;
  }
  return r;
}

ReliefValveResults sizeFlow(const ReliefValveInputs& in, bool chapter46) {
  const double a_in2 = in.given;
  ReliefValveResults r = corrections(in, chapter46);
  const double root = std::sqrt(gravityOverPressureDrop(in, r.relieving_pressure, chapter46));
  auto flow_gpm = [&](double kv, double area_in2) {
    return chapter46 ? finite(38 * in.kd * r.kw * kv * r.kp * area_in2 / root)
                     : finite(38 * in.kd * kv * r.kw * area_in2 / root);
  };
  // The Reynolds number needs a flow and none is given, so the inviscid flow is found first.
  const double q1_gpm = flow_gpm(1.0, a_in2);
  const int i1 = orificeOr(NextLargerOrifice(a_in2), 0);
  r.reynolds = OrificeReynolds(q1_gpm, in.specific_gravity, in.viscosity, in.viscosity_unit,
                               StandardOrifices[static_cast<std::size_t>(i1)].area_in2);
  r.kv = Kvf(r.reynolds);
  r.preliminary = q1_gpm;
  r.orifice_1 = choice(i1);
  if (r.kv != 1.0) {
    const double a2_in2 = finite(a_in2 / r.kv);
    r.final_ = flow_gpm(r.kv, a2_in2);
    r.orifice_2 = choice(orificeOr(NextLargerOrifice(a2_in2), i1));
  } else {
    r.final_ = q1_gpm;
    r.orifice_2 = r.orifice_1;
  }
  return r;
}

}  // namespace

double Kvf(double re) {
  if (re <= 200)
    return 0.0082601409 + 0.01033186434 * re - 0.00005529788 * std::pow(re, 2) +
           1.1091e-7 * std::pow(re, 3);
  if (re < 13000) return 0.04668300311 * std::log(re) + 0.551470674;
  if (re < 20000) return 0.98;
  if (re < 40000) return 0.99;
  // Tested explicitly so that NaN, which fails every comparison, reaches the throw instead of
  // counting as Kv = 1.
  if (re >= 40000) return 1.0;
  throw DomainError();  // not a number
}

double Kpf(double overpressure_pct) {
  const double op = overpressure_pct;
  // The fit gives about 0.984 at 25, which would round to 0.98 instead of 1.
  if (op == 25) return 1.0;
  return roundHalfEven2(1.1140005574 - 0.20225362556 * op + 0.02465352043 * std::pow(op, 2) -
                        0.0011665743 * std::pow(op, 3) + 0.00002457419 * std::pow(op, 4) -
                        0.00000018981 * std::pow(op, 5));
}

double Kwf(std::string_view back_pressure_kind, double back_pressure_pct) {
  const double x = back_pressure_pct;
  // Returns before the range check, so a constant back pressure above 50 % does not throw. Any
  // other text is treated as variable; 30 % then gives 0.87.
  if (back_pressure_kind == "Constant") return 1.0;
  if (x > 50) throw BackPressureOutOfRange();
  if (x > 15)
    return roundHalfEven2(0.3652948162 + 0.11761847026 * x - 0.0078109591 * std::pow(x, 2) +
                          0.00023250539 * std::pow(x, 3) - 0.00000337297 * std::pow(x, 4) +
                          0.00000001912 * std::pow(x, 5));
  return 1.0;
}

double OrificeReynolds(double q_gpm, double sg, double viscosity, std::string_view viscosity_unit,
                       double orifice_area_in2) {
  // Specific gravity enters only the other formula. For 100 gpm, viscosity 100 and 16 in2, this
  // one gives 3175; the other gives 700 at sg = 1.
  if (viscosity_unit == "SUS") return finite(12700 * q_gpm / (viscosity * std::sqrt(orifice_area_in2)));
  return finite(2800 * sg * q_gpm / (viscosity * std::sqrt(orifice_area_in2)));
}

int NextLargerOrifice(double area_in2) {
  int found = -1;
  for (std::size_t i = 0; i < StandardOrifices.size(); ++i) {
    // Stopping at the first failure relies on the table's descending order. An area of 3.6 stops
    // at M and returns 8, orifice N.
    if (!(StandardOrifices[i].area_in2 > area_in2)) break;
    found = static_cast<int>(i);
  }
  return found;
}

bool reliefGravityWithinLimits(double sg) { return sg >= 0 && sg <= 1; }

bool reliefOverpressureWithinLimit(double overpressure_pct) { return overpressure_pct <= 50; }

bool reliefBackPressureBelowHalfSet(double set_pressure_psig, double back_pressure_psig) {
  // Strict: a back pressure of exactly half, 50 on 100 psig, fails.
  return 0.5 * set_pressure_psig > back_pressure_psig;
}

ReliefValveResults calcReliefValveLiquidOrifice(const ReliefValveInputs& in) { return sizeArea(in, false); }

ReliefValveResults calcReliefValveLiquidOrifice2(const ReliefValveInputs& in) { return sizeArea(in, true); }

ReliefValveResults calcReliefValveLiquidFlow(const ReliefValveInputs& in) { return sizeFlow(in, false); }

ReliefValveResults calcReliefValveLiquidFlow2(const ReliefValveInputs& in) { return sizeFlow(in, true); }

}  // namespace quarvel::relief_valve
