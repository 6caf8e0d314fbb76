#pragma once
// Longitudinal and thermal stress of steel rezizuzis: the anchor force and
// transition length of a buried line (Pipe Line Industry, February 1963),
// the stresses of an unrestrained and of a fully restrained line with their
// allowables to ASME B31.4, and the linear thermal expansion of a pipe
// (DOT Office of Rezizuzi Safety handbook).  Standard C++ only.

#include <string_view>

#include "common/units_math.hpp"

namespace quarvel::longitudinal_stress {

inline constexpr double kPi = 3.14159265358979;

// --- Anchor force and transition length ---------------------------------------

struct AnchorInputs {
  double p_psig;      // design pressure P
  double d_in;        // outside diameter D
  double t_in;        // wall thickness t
  double ti_F;        // installation temperature
  double to_F;        // operating temperature
  double nu;          // Poisson's ratio
  double e_psi;       // Young's modulus E
  double alpha_perF;  // thermal expansion coefficient
};

// The boxes as the window reads them: in the working units above (the frame
// converts the Metric boxes), but the temperatures as typed, in degF or degC.
struct AnchorBoxes {
  double p = 0;      // design pressure
  double d = 0;      // outside diameter
  double t = 0;      // wall thickness
  double ti = 0;     // installation temperature
  double to = 0;     // operating temperature
  double nu = 0;     // Poisson's ratio
  double e = 0;      // Young's modulus
  double alpha = 0;  // thermal expansion coefficient
};

// A temperature typed in the unit system's unit, in degF: degC 9/5 T + 32.
double temperatureF(Units u, double typed);

// The inputs with the temperatures in degF.
AnchorInputs anchorInputs(Units u, const AnchorBoxes& read);

struct AnchorResults {
  double hoop_psi;          // S_H = P (D - 2t) / (2t), on the inside diameter
  double compressive_psi;   // S_C = E alpha (To - Ti), compression positive
  double net_a_psi;         // S_LA = nu S_H - S_C, at the fully restrained section
  double net_b_psi;         // S_LB = S_H / 2, at the unrestrained point
  double strain_b;          // (S_H / E)(0.5 - nu) + alpha (To - Ti)
  double soil_lbf_ft;       // f = 80 (D / 12)^2
  double length_ft;         // L = (S_LB - S_LA) A / f, A = pi t (D - t)
  double movement_in;       // (strain_b / 2) 12 L
  double anchor_force_lbf;  // F = (S_LB - S_LA) A
};

// A result that is not a finite number (a wall, modulus or diameter of 0)
// raises DomainError.
AnchorResults anchorForce(const AnchorInputs& in);

// --- Unrestrained line, ASME B31.4 -----------------------------------------

struct UnrestrainedStresses {
  double hoop;                  // SH = P D / (2t)
  double allowable_hoop;        // 0.72 E SMYS
  double longitudinal;          // SL = P D / (4t) + i M / Z + Fa / A
  double allowable_longitudinal;  // 0.54 SMYS
};

// US customary units only.
struct UnrestrainedInputs {
  double p_psig = 0;    // internal pressure P
  double d_in = 0;      // outside diameter D
  double t_in = 0;      // wall thickness t
  double smys_psi = 0;  // SMYS
  double e = 0;         // weld joint factor E
  double m_lbin = 0;    // bending moment M
  double fa_lbf = 0;    // axial force Fa
  double i = 0;         // in-plane intensification factor
};

// Z = 0.0982 (D^4 - d^4) / D and A = pi D^2 / 4 - pi d^2 / 4 on d = D - 2t.
// A result that is not a finite number raises DomainError.
UnrestrainedStresses unrestrainedStresses(const UnrestrainedInputs& in);

// A pipe that is not straight needs 0.75 i of at least 1.0.
bool intensificationAccepted(double i);

// --- Fully restrained line, ASME B31.4 ---------------------------------------

struct RestrainedInputs {
  double p;      // internal pressure
  double d;      // outside diameter
  double t;      // wall thickness
  double s;      // SMYS
  double ew;     // weld joint factor
  double t1;     // installation temperature
  double t2;     // operating temperature
  double m;      // bending moment
  double f;      // axial force
  double nu;     // Poisson's ratio
  double e;      // Young's modulus
  double alpha;  // thermal expansion coefficient
};

struct RestrainedStresses {
  double hoop;                    // SH = D P / (2t)
  double allowable_hoop;          // 0.72 Ew S
  double thermal;                 // ST = alpha E (T1 - T2), tension positive
  double allowable_thermal;       // 0.9 S
  double net_longitudinal;        // SL = nu SH + ST + M / Z + F / A
  double allowable_longitudinal;  // 0.54 S
};

// US customary units: psig, in., psi, degF, lb-in. and lbf.  A result that
// is not a finite number raises DomainError.
RestrainedStresses restrainedStresses(const RestrainedInputs& in);

// The boxes as the window reads them (pressure, diameter, wall and SMYS in
// working units already), with the rest converted under Metric by the
// window's own figures: degC to degF, N-mm to lb-in. (/ 4.4482216 x 25.4)
// and N to lbf (/ 4.4482216).  Poisson's ratio, the modulus (psi) and the
// coefficient (per degF) are the same boxes under either unit system and
// are taken as they stand.
RestrainedInputs restrainedInputs(Units u, const RestrainedInputs& read);

// --- Linear thermal expansion ------------------------------------------------

struct ThermalExpansion {
  double elongation;  // in. (English, L in ft: 12 L alpha dT) or mm (Metric, L in m: 1000 L alpha dT)
  double stress;      // alpha dT E, in the unit of E
};

// A result that is not a finite number raises DomainError.
ThermalExpansion linearExpansion(Units u, double length, double alpha, double dT, double e);

// The coefficient of linear expansion of a material of the list, per degF
// (English) or per degC (Metric, 1.8 times); 0 for another text.
double materialCoefficient(Units u, std::string_view material);

}  // namespace quarvel::longitudinal_stress
