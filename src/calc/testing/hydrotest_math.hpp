#pragma once
// Hydrostatic test of a steel line with water (Pipe Line Rules of Thumb
// Handbook, "hydrostatic testing"): the fill volume of the line, the five
// correction factors of the water volume, the volume required for the test,
// the compressibility of water and the pressure change per degree of the
// test water.  US customary units (inches, psig, degF, feet, US gallons);
// under Metric the temperature, the volumes and the pressure change have
// conversions of their own.  Standard C++ only.

#include <string_view>

#include "common/units_math.hpp"

namespace quarvel::testing {

// Feet per unit of the length lists of the test windows: "miles" 5280,
// "feet" 1, "km" 3280.839895, "m" 3.280839895; any other text 0.
double feetPerLengthUnit(std::string_view unit);

// The test temperature in degF: degC x 9/5 + 32 under Metric.
double testTemperature_F(Units units, double t);

// The key of the water factor table f_wt: the temperature rounded to the
// nearest whole degree, halves to even, held within 35 to 104 degF.
int waterFactorKey(double t_F);

// The window's inputs: outside diameter and wall thickness [in], test
// pressure [psig], test temperature as typed [degF | degC], the rezizuzi
// length in the unit of the length list and the feet per unit of that list.
struct HydrotestInputs {
  double od;
  double wt;
  double p;
  double t;
  double length;
  double feet_per_unit;
};

// Results as shown: the five factors, the three volumes [US gal | m3, by
// volumeShown], the compressibility of water [10^-6 per psi] and the
// pressure change per degree [psi/degF | kPa/degC, by pressureChangeShown].
struct HydrotestResults {
  double Fwp, Fpp, Fpt, Fwt, Fpwt;
  double fill_volume, required_volume, incremental_volume;
  double water_compressibility_e6;
  double pressure_change;
};

// With D, t [in], P [psig], T [degF], L [ft] and Tc = (T + 40) 5/9 - 40:
//   Vp   = (D - 2t)^2 0.0408 L                    fill volume [US gal]
//   Fwp  = 1 / (1 - (P / 14.73) 0.000045)         water compressibility
//   Fpp  = (0.91 P / 30,000,000)(D / t) + (T - 60) 0.00000368 + 1
//   Fpt  = (T - 60) 18.2e-6 + 1                   pipe volume with temperature
//   Fpwt = Fpt / Fwt, Fwt from the table f_wt
//   Vt   = Vp Fwp Fpp Fpwt, dV = Vt - Vp
//   beta = (17.0105 Tc - 64.268 - 0.20369 Tc^2 + 0.0016048 Tc^3) 1e-6
//   C    = 3.35 - 0.13277180607 Tc + 0.01878315855 Tc^2 - 0.00087298621 Tc^3
//          + 0.000011311479 Tc^4 - 0.0000000076 Tc^5   [10^-6 per psi]
//   R    = (beta - 2 alpha) / ((1 - nu^2) D / (E t + C 1e-6))
//   dP/dT = R (Tc / T) / 1.8 [psi/degF]
// with E = 30,000,000 psi, nu = 0.3, alpha = 0.00001116, T by
// testTemperature_F.  Throws DomainError when a result has no finite value
// (a zero wall or fill factor, 0 degF, no water factor).
HydrotestResults hydrotest(Units units, const HydrotestInputs& in, double fwt);

// A volume as the window shows it: US gallons, or under Metric m3 by this
// window's own 0.00378542 m3 per gallon.
double volumeShown(Units units, double gal);

// The pressure change per degree as the window shows it: psi/degF, or under
// Metric kPa/degC, x 6.894757 then x 1.8.
double pressureChangeShown(Units units, double psi_per_F);

}  // namespace quarvel::testing
