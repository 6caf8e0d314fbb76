#pragma once
// Remaining strength of corroded steel pipe after ASME B31G-1991: the
// maximum safe pressure of a corroded area beside the ASME B31.8 design
// pressure, and the maximum allowable longitudinal extent of corrosion.
// US customary units (in., psi) throughout.

namespace quarvel::corrosion {

enum class SafePressureCheck {
  Assessed,
  DepthUnrealistic,  // the depth is not in 0.04 in. <= d < t
  OutOfScope,        // the depth is not within 10 % < d/t < 80 % of the wall
};

struct SafePressure {
  SafePressureCheck check = SafePressureCheck::Assessed;
  double a = 0.0;             // intermediate factor A = 0.893 L / sqrt(D t)
  double design_psi = 0.0;    // Pd = 2 S t F E T / D (ASME B31.8)
  double safe_psi = 0.0;      // P' of the corroded area
};

// B31G safe pressure from the depth d and length L of the corroded area,
// the outside diameter D and wall t [in.], SMYS S [psi], the B31.8 design,
// temperature derating and joint factors F, T, E and the MOP [psi]:
//   A <= 4: P' = 1.1 P (1 - 2/3 d/t) / (1 - 2/3 d / (t sqrt(A^2 + 1)))
//   A > 4:  P' = 1.1 P (1 - d/t)
// with P the greater of Pd and MOP.  P' is not capped at P.  A result that
// is not finite (D = 0, D t < 0, overflow) raises DomainError.
struct CorrodedPipe {
  double d_in = 0;      // maximum depth of the corroded area d
  double l_in = 0;      // its longitudinal extent L
  double od_in = 0;     // outside diameter D
  double t_in = 0;      // nominal wall t
  double smys_psi = 0;  // S
  double f = 0;         // design factor F
  double t_factor = 0;  // temperature derating factor T
  double e = 0;         // longitudinal joint factor E
  double mop_psi = 0;   // maximum operating pressure
};
SafePressure b31gSafePressure(const CorrodedPipe& p);

enum class DepthClass {
  Negative,     // p < 0: no length
  Shallow,      // 0 <= p <= 10 %: no length
  BIsFour,      // 10 < p <= 17.5 %: B = 4.0
  Intermediate, // 17.5 < p <= 80 %: B from the depth
  Repair,       // 80 < p <= 100 %: pipe to be repaired or replaced, L = 0
  Through,      // p > 100 %: L = 0
};

struct AllowableLength {
  DepthClass depthClass = DepthClass::Negative;
  double depth_pct = 0.0;  // p = d * 100 / t
  double l_in = 0.0;       // L where the class has one
};

// B31G maximum allowable longitudinal extent of corrosion,
// L = 1.12 B sqrt(D t), with B = sqrt((r / (1.1 r - 0.15))^2 - 1) and r = d/t
// for 17.5 % < p <= 80 %, B = 4.0 for 10 % < p <= 17.5 %.  A depth ratio or
// length that is not finite (t = 0, D t < 0) raises DomainError.
AllowableLength b31gAllowableLength(double d_in, double od_in, double t_in);

}  // namespace quarvel::corrosion
