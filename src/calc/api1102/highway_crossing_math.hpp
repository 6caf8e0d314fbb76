#pragma once
// The API RP 1102 check of an uncased steel pipeline in liquid service that
// crosses under a highway: hoop (Barlow) stress, circumferential stress from
// earth load, cyclic circumferential and longitudinal stresses from the
// highway wheel load, principal and total effective stresses, and the
// fatigue check of girth and longitudinal welds.  Most intermediate values
// are rounded as soon as they are computed, and the rounded value is used
// further.  Working units whatever the unit system: in, ft, psi, ksi,
// lb/ft^3, degF, kips.  Standard C++ only.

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

// The circumferential stress from earth load (API RP 1102 4.7.2.1) with
// its factors: the stiffness factor with the entered Es, the burial factor
// of the soil class and the excavation factor; each rounded as the checks
// show it.
struct EarthLoad {
  double khe, be, ee, she_psi;
  double depthRatio, widthRatio;  // H/Bd (H in in), Bd/D
};
EarthLoad earthLoad(double es_ksi, double ep_ksi, double d_in, double tw_in, double h_ft, double bd_in,
                    double gamma_pcf, std::string_view soilClass);

// The principal stresses and the total effective stress (API RP 1102
// 4.8.1) from the earth load and the cyclic stresses, each rounded to a
// whole psi; shi_psi is the hoop stress on the mean diameter.
struct PrincipalStresses {
  double shi_psi, s1_psi, s2_psi, s3_psi, seff_psi;
};
struct StressTerms {
  double d_in, tw_in, p_psi, es_ksi, nu, alpha_perF, t2_F, t1_F;
  double she_psi, dsh_psi, dsl_psi;  // earth load, cyclic circumferential, cyclic longitudinal
};
PrincipalStresses principalStresses(const StressTerms& t);

// Fatigue endurance limit of girth welds, API RP 1102 4.8.1.
inline constexpr double kGirthEndurance_psi = 12000.0;

enum class Pavement { Flexible, Rigid, None };

struct HighwayInputs {
  double es_ksi, nu, alpha_perF;
  double p_psi, t2_F, d_in, tw_in, smys_psi, f, e;
  double ep_ksi, er_ksi, gamma_pcf;
  double h_ft, bd_in, t1_F, ps_kips, pt_kips;
  double fe, fg, fl;
  Pavement pavement = Pavement::Flexible;
  bool userImpact = false;  // the user's impact factor, else API RP 1102 figure 7
  double userFi = 0.0;
  std::string weldClass;  // "ERW" or another class
  std::string soilClass;  // "A" or another class
};

struct HighwayResults {
  double sh_psi, shAllowable_psi;           // hoop stress, F E SMYS
  double khe, be, ee, she_psi;              // earth load
  double fi;                                // impact factor
  bool singleAxle;                          // the governing axle configuration
  double r, l, w_psi;                       // pavement and axle factors, surface pressure
  double khh, ghh, dshh_psi;                // cyclic circumferential stress
  double klh, glh, dslh_psi;                // cyclic longitudinal stress
  double shi_psi;                           // hoop stress for the effective stress
  double s1_psi, s2_psi, s3_psi, seff_psi;  // principal and effective stresses
  double seffAllowable_psi;                 // SMYS FE
  double girthAllowable_psi;                // 12,000 FG
  double sfl_psi, longAllowable_psi;        // endurance limit, SFL FL
  bool hoopPass, effectivePass, girthPass, longPass;
  double depthRatio, widthRatio;            // H/Bd, Bd/D
};

// The stresses of the crossing (inputs already checked).  A result that is
// not a finite number raises DomainError.
HighwayResults highwayCrossing(const HighwayInputs& in);

}  // namespace quarvel::api1102
