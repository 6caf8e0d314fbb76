#pragma once
// What the API RP 1102 checks of an uncased steel pipeline in liquid
// service share, whether it crosses under a highway or a railroad: how a
// box's value becomes a working value and the ranges of the method, the
// wall checks, and the stresses every check starts and ends with (the hoop
// stress and the earth load; the principal and effective stresses and the
// fatigue of the welds).  Most values are rounded as soon as they are
// computed (halves to even) and the rounded value is used further.
// Working units whatever the unit system: in, ft, psi, ksi, lb/ft^3, degF.
// Standard C++ only.

#include <string>
#include <string_view>

#include "common/units_math.hpp"

namespace quarvel::api1102 {

// The two API RP 1102 crossings; they differ in the depth range and in how
// a Metric pressure is read.
enum class Crossing { Highway, Railroad };

// The inputs of the checks, in the order the highway check reads them, then
// the railroad's own.
enum class CrossingQuantity {
  Es,      // Young's modulus of steel [ksi; MPa]
  Nu,      // Poisson's ratio
  AlphaT,  // coefficient of thermal expansion [per degF; per degC]
  P,       // operating pressure [psi; MPa]
  T2,      // operating temperature [degF; degC]
  D,       // outside diameter [in; mm]
  Tw,      // wall thickness [in; mm]
  Smys,    // specified minimum yield stress [psi; MPa]
  F,       // design factor
  E,       // weld joint factor
  Ep,      // modulus of soil reaction E' [ksi; MPa]
  Er,      // resilient modulus [ksi; MPa]
  Gamma,   // unit weight of soil [lb/ft^3; kN/m^3]
  H,       // depth of cover [ft; m]
  Bd,      // bored diameter [in; mm]
  T1,      // installation temperature [degF; degC]
  Ps,      // design wheel load, single axle [kips; kN]
  Pt,      // design wheel load, tandem axles [kips; kN]
  Fe,      // safety factor, effective stress
  Fg,      // safety factor, girth welds
  Fl,      // safety factor, longitudinal welds
  UserFi,  // user-defined impact factor
  W,       // applied design surface pressure of the rail load [psi; MPa]
};

// A value rounded to n decimals, an exact half going to the even neighbour
// (0.125 to 2 decimals is 0.12).
double roundHalfEven(double value, int decimals);

// The value of a box in the working unit.  Metric values are converted by
// the fixed factors (6.894757 MPa per ksi, 0.006894757 MPa per psi, 25.4 mm
// per in, 0.3048 m per ft, 4.4482216 kN per kip, 0.157087 kN/m^3 per
// lb/ft^3, 1.8 degF per degC for the expansion coefficient); the SMYS and
// the unit weight are rounded to whole units, E' and Er to 0.1 ksi.  On a
// highway the pressure is truncated to a whole psi; on a railroad it is
// taken as converted.
double crossingWorkingValue(Crossing crossing, Units units, CrossingQuantity q, double shown);

// A working value as the unit system shows it: under Metric converted by the
// same factors (degC = (degF - 32) / 1.8), without rounding; a quantity
// without a unit as it is.
double crossingShownValue(Units units, CrossingQuantity q, double working);

// A stress in psi as the unit system shows it: MPa (x 0.006894757) under Metric.
double crossingShownStress(Units units, double psi);

// The range of the method for the quantities that have one (P 0 to 5000
// psi, temperatures -20 to 450 degF, D 2 to 42 in, SMYS 24,000 to 80,000
// psi, H 3 to 10 ft on a highway and 6 to 14 ft on a railroad, Bd from D
// to D + 6 in, a user impact factor 1.0 to 2.5); every other quantity is
// any number.
bool crossingWithinRange(Crossing crossing, CrossingQuantity q, double working, double d_in);

// tw/D from 0.01 to 0.08, both included.
bool wallRatioWithinLimits(double tw_in, double d_in);

// The wall limits of the method: no wall below 0.083 in for D up to 6.25 in,
// none above 1.562 in for D of 14 in and more.
enum class WallLimit { Within, BelowMinimum, AboveMaximum };
WallLimit wallLimitOf(double d_in, double tw_in);

// The message of a wall limit, naming the limits wallLimitOf applies in the
// units of the unit system (in, or mm); empty for Within.
std::string wallLimitMessage(WallLimit limit, Units units);

// Minimum wall thickness of 49 CFR 195.106: t = D P / (2 SMYS F E); a
// design or weld joint factor of 0 has none (DomainError).
double minimumWall_in(double d_in, double p_psi, double smys_psi, double f, double e);

// The weld class of the endurance limit: "ERW" for seamless and electric
// resistance welded pipe, else empty.
std::string weldClassOf(std::string_view pipeClass);

// Fatigue endurance limit of girth welds, API RP 1102 4.8.1.
inline constexpr double kGirthEndurance_psi = 12000.0;

// The inputs both checks read.
struct CrossingInputs {
  double es_ksi, nu, alpha_perF;
  double p_psi, t2_F, d_in, tw_in, smys_psi, f, e;
  double ep_ksi, er_ksi, gamma_pcf;
  double h_ft, bd_in, t1_F;
  std::string weldClass;  // "ERW" or another class
  std::string soilClass;  // "A" or another class
};

// The results both checks show.
struct CrossingResults {
  double sh_psi, shAllowable_psi;           // Barlow hoop stress, F E SMYS
  double khe, be, ee, she_psi;              // earth load
  double fi;                                // impact factor
  double shi_psi;                           // hoop stress on the mean diameter
  double s1_psi, s2_psi, s3_psi, seff_psi;  // principal and effective stresses
  double seffAllowable_psi;                 // SMYS x the effective stress factor
  double girthAllowable_psi;                // 12,000 x the girth weld factor
  double sfl_psi, longAllowable_psi;        // endurance limit, SFL x the longitudinal weld factor
  bool hoopPass, effectivePass, girthPass, longPass;
  double depthRatio, widthRatio;            // H/Bd (H in in), Bd/D
};

// The first stresses of a check: the hoop (Barlow) stress R0(D P / 2 tw)
// and its allowable F E SMYS (passing when the allowable is greater), and
// the circumferential stress from earth load (API RP 1102 4.7.2.1) with its
// factors: KHe with the entered Es, rounded to a whole number; Be of the
// soil class's Ku' at H/Bd and Ee at Bd/D, both to 2 decimals; the unit
// weight in lb/in^3 to 3 decimals; SHe to a whole psi.  A result that is not
// a finite number raises DomainError.
void hoopAndEarthLoad(const CrossingInputs& in, CrossingResults& r);

// The safety factors of the effective stress and of the girth and
// longitudinal welds.
struct SafetyFactors {
  double effective, girth, longitudinal;
};

// The last stresses of a check, from its cyclic circumferential and
// longitudinal stresses (API RP 1102 4.8): the principal stresses and the
// total effective stress, each to a whole psi, with its allowable SMYS x
// factor (passing below it); the fatigue resistance of girth welds, 12,000 x
// factor (passing above the cyclic longitudinal stress), and of longitudinal
// welds, SFL of the weld class x factor (passing above the cyclic
// circumferential stress).  A result that is not a finite number raises
// DomainError.
void effectiveAndFatigue(const CrossingInputs& in, double dsh_psi, double dsl_psi, SafetyFactors sf,
                         CrossingResults& r);

}  // namespace quarvel::api1102
