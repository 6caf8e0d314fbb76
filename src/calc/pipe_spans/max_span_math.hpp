#pragma once
// Maximum allowable span of a steel pipe between supports.  The operating
// pressure is checked against the MAOP of 49 CFR 192.105, a declared
// hydrotest against the test-pressure factors of 49 CFR 192.619; the
// bending stress the pipe may carry beside its hoop stress follows from the
// allowable combined stress, and the span of a simply supported beam under
// a uniform load (Roark's Formulas for Stress and Strain) is limited once by
// that bending stress and once by a deflection of span / n.  The smaller
// span governs.  US customary units inside.  Standard C++ only.

#include <string>

#include "common/units_math.hpp"

namespace quarvel::pipe_spans {

// The factors the window's lists stand for; a text the table does not know
// gives 0.
double designFactorOfClass(const std::string& locationClass);  // 49 CFR 192.111: "1" 0.72 ... "4" 0.40
double jointFactorOf(const std::string& pipeClass);             // 49 CFR 192.113
double temperatureDeratingOf(const std::string& temperature);   // 49 CFR 192.115: "250 or less" 1.000 ...
double deflectionDivisorOf(const std::string& limit);           // "L/360" 360, "L/240" 240

// The test-pressure factor of 49 CFR 192.619 and the location class of a
// class text: "1" 1.1, "2" 1.25, "3" and "4" 1.5 for pipe installed after
// Nov 11, 1970, else 1.4; any other text 0 and class 0.
struct TestFactor {
  double f;
  int locationClass;
};
TestFactor testFactorOf(const std::string& locationClass, bool installedAfter1970);

struct MaxSpanInputs {
  double ey_psi;        // Young's modulus of steel
  double gamma_lb_ft3;  // unit weight of steel
  double p_psi;         // operating pressure
  double d_in, t_in;    // outside diameter, wall thickness
  double smys_psi;
  double f, e, t;    // design, longitudinal joint and temperature derating factors
  double wa_lb_ft;   // additional uniform load on the pipe
  double n;          // deflection limited to span / n
  bool hydrotested;  // the line is hydrotested (the contents are water)
  double pt_psi;     // maximum test pressure, 0 when not hydrotested
  double p_pct;      // maximum allowable percent of SMYS for testing, 0 when not hydrotested
  std::string locationClass;
  bool installedAfter1970;
};

// Young's modulus in psi from its box: under English the box's ksi times
// 1000; under Metric the box's MPa as the window read it, in psi already.
double youngsModulusPsi(Units units, double read);

enum class SpanStop {
  None,
  PressureAboveMaop,  // P above the MAOP
  TestPressureLow,    // Pt below the least test pressure P f (less 0.01 %)
  PercentSmysLow,     // the test pressure reaches more than the allowed percent of SMYS
  Overstressed,       // the hoop stress above the allowable combined stress: Sb below 0
};

struct MaxSpan {
  SpanStop stop;
  double maop_psi;      // 2 S t F E T / D
  double pf_psi;        // P f, the least test pressure the message names
  double testPct;       // Pt D / (2 t) / S 100, the percent of SMYS at the test pressure
  double sh_psi;        // hoop stress under Pt (hydrotested) or P
  double sb_psi;        // maximum allowable bending stress
  double i_in4;         // moment of inertia
  double z_in3;         // section modulus
  double m_lb_ft;       // bending moment |Sb| Z / 12
  double lb_ft;         // span due to bending
  double deltaB_in;     // deflection at that span
  double ld_ft;         // span due to deflection
  double deltaD_in;     // deflection at that span
  double l_ft;          // maximum allowable span, the smaller of the two
};

// Stops at the first check that fails (the values after it stay 0).  A
// result that is not a finite number (a zero diameter, wall, SMYS, weight,
// divisor or modulus; a hoop stress above 2/sqrt(3) of the allowable
// combined stress) raises DomainError.
MaxSpan maxPipeSpan(const MaxSpanInputs& in);

// The section's results as the window shows them, under Metric by the
// window's own figures: the moment of inertia in cm^4 (x 41.623143), the
// section modulus in cm^3 (x 16.387064) and the bending moment in kNm
// (x 0.00135582); else as they are.
double inertiaShown(Units units, double in4);
double sectionModulusShown(Units units, double in3);
double momentShown(Units units, double lb_ft);

}  // namespace quarvel::pipe_spans
