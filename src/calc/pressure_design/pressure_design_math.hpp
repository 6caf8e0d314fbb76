#pragma once
// Pressure design of straight steel line pipe to ASME B31.4 (Art. 403.2.1,
// 404.1) and the thin-wall stresses of a pressurised pipe.  The formulas are
// homogeneous in length and stress, so they hold in inches and psi as in
// millimetres and MPa.  A zero divisor raises DomainError.

namespace quarvel::pressure_design {

struct DesignPressureInputs {
  double d = 0;     // outside diameter D
  double t = 0;     // wall thickness t
  double smys = 0;  // specified minimum yield strength S
  double e = 0;     // weld joint factor E
  double f = 0;     // design factor F
};
// Internal design pressure P = 2 S t F E / D (ASME B31.4, 403.2.1).
double designPressure(const DesignPressureInputs& in);

struct WallThickness {
  double t;                 // required design wall thickness
  double allowableStress;   // applicable allowable stress F E S
};
struct WallThicknessInputs {
  double d = 0;     // outside diameter D
  double p = 0;     // internal design pressure P
  double smys = 0;  // specified minimum yield strength S
  double e = 0;     // weld joint factor E
  double f = 0;     // design factor F
  double a = 0;     // sum of allowances A
};
// t = D P / (2 F S E) + A (ASME B31.4, 404.1.2); allowable stress = F E S.
WallThickness wallThickness(const WallThicknessInputs& in);

struct ThinWallStresses {
  double hoop;          // P D / (2 t)
  double longitudinal;  // P D / (4 t)
};
ThinWallStresses thinWallStresses(double d, double t, double p);

// The internal pressure at which the hoop stress reaches a percentage of
// SMYS: P = 2 SMYS t (percent / 100) / D.
double pressureAtPercentSmys(double d, double t, double smys, double percent);

}  // namespace quarvel::pressure_design
