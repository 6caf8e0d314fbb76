#pragma once
// Design of an uncased steel crossing of a road or railroad after the GPTC
// guide, appendix G-192-15: the MAOP of the pipe, the earth-load coefficient
// over the ratio of cover to trench width, the external load of earth and
// wheel per inch of pipe and the hoop stresses.  US customary units
// throughout (in, ft, psi, lbf, lb/ft3); under Metric the window converts
// its values on entry and its results on display by the common factors.  A
// zero divisor or a result that is not a finite number raises DomainError.

namespace quarvel::gptc {

// MAOP [psi] = 2 S t F E T / D, rounded to a whole number, halves to even.
double maop(double smys, double t, double f, double e, double temp, double d);

// The load coefficient Cd of soil column `soil` (0 to 4) at the depth ratio
// r = H / Bd, interpolated linearly between the tabulated ratios 0.5 to 15;
// above 15 the last row.  r below 0.5, or a soil outside 0 to 4, raises
// DomainError.
double loadCoefficient(double r, int soil);

struct CrossingInputs {
  double d = 0;      // outside diameter [in]
  double t = 0;      // wall thickness [in]
  double es = 0;     // modulus of elasticity of steel [psi]
  double w = 0;      // unit weight of soil [lb/ft3]
  double kz = 0;     // deflection parameter
  double kb = 0;     // bending parameter
  double fi = 0;     // impact factor
  double p = 0;      // internal pressure [psig]
  double wheel = 0;  // wheel load [lbf]
  double bd = 0;     // trench width or bore diameter [ft]
  double h = 0;      // height of soil over the pipe [ft]
  int soil = 0;      // soil column of the load-coefficient table
};

struct CrossingResults {
  double cd;   // load coefficient
  double ww;   // wheel load on the pipe [lb/in]
  double load; // total external load W [lb/in]
  double shp;  // hoop stress due to internal pressure [psi]
  double she;  // hoop stress due to external loading [psi]
  double sc;   // total combined stress [psi]
};

// The load coefficient, the loads and the stresses (the MAOP, trench and
// ratio tests are the caller's).
CrossingResults crossing(const CrossingInputs& in);

}  // namespace quarvel::gptc
