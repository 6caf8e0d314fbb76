#pragma once
// Lowering an in-service steel rezizuzi after API RP 1117 (Movement of
// In-Service Pipelines): the existing longitudinal stress of the line, the
// minimum length of trench over which it must be lowered by the desired
// deflection, the stress from the elongation of the lowered pipe, the
// stress left for bending, the maximum spacing of temporary supports, and
// the preferred trench profile, one station every 5 ft.  US customary units;
// under Metric the SMYS, the temperatures, the profile sheet and graph and
// the wall list have conversions of their own.  Standard C++ only.

#include <string>
#include <string_view>
#include <vector>

#include "common/units_math.hpp"

namespace quarvel::pipe_movement {

// The window's inputs: outside diameter, wall thickness and inside diameter
// [in], SMYS as typed [psi | MPa], modulus of elasticity [psi], Poisson's
// ratio, desired vertical deflection [ft], maximum operating pressure [psi],
// installation and operating temperatures as typed [degF | degC], design
// factor, stress from elastic curvature Sc [psi].
struct Api1117Boxes {
  double od, wt, id, smys, modulus, poisson, deflection, pressure, t_install, t_operate, design_factor, sc;
};

// The inputs in US customary units; the SMYS a whole number of psi.
struct Api1117Inputs {
  double d_in, t_in, di_in;
  int smys_psi;
  double e_psi, nu, d_ft, p_psi, t1_F, t2_F, f, sc_psi;
};

// The SMYS by smysPsi and the temperatures by fahrenheitOf of the unit
// system; the other boxes as they are.
Api1117Inputs api1117Inputs(Units units, const Api1117Boxes& boxes);

// The SMYS in whole psi: the box rounded to a whole number, halves to the
// even neighbour; under Metric the whole MPa divided by 0.006894757 and
// rounded again.  One outside the range of a 32-bit integer raises
// DomainError.
int smysPsi(Units units, double smys);

// A temperature in degF: under Metric the degC typed x 9 / 5 + 32.
double fahrenheitOf(Units units, double t);

// The most stations a profile holds: 0 to 25,000 ft.
inline constexpr int kMaxStations = 5001;

struct Api1117Results {
  double sp_psi;      // longitudinal stress due to internal pressure
  double st_psi;      // due to temperature
  double se_psi;      // existing longitudinal stress
  double trench_ft;   // minimum required trench length L
  double ss_psi;      // due to the elongation of the lowered pipe
  double sa_psi;      // available for bending
  double spacing_ft;  // maximum allowable support spacing Ls
  // The preferred profile: station k at x = 5 k ft with its deflection.
  std::vector<double> x_ft, y_ft;
};

// With the thermal expansion of steel 0.0000065 per degF:
//   Sp = D P nu / (2 t),  St = (T1 - T2) E 0.0000065,  Se = St + Sp + Sc
//   L  = sqrt((77,400,000 d^2 + 38,700,000 D d) (E / 29,000,000) / (F SMYS - Se))
//   Ss = 2.67 E (d / L)^2,  Sa = F SMYS - Se - Ss
//   Ls = sqrt(0.0286 Sa (D^4 - Di^4) / (D^3 - 0.8724 D Di^2))
// and the profile y = 16 d x^2 (L - x)^2 / L^4 at x = 0, 5, 10 ... <= L.
// A result that is not finite (F SMYS <= Se, d = 0, Sa < 0) or a trench
// longer than the profile holds raises DomainError.
Api1117Results api1117(const Api1117Inputs& in);

// A wall thickness of the standard pipe list as the list shows it: inches
// through "0.000", or millimetres through "0.0" under Metric.
std::string wallText(Units units, double wall_in);

// The cells of the profile sheet: a station and its deflection under the
// sheet's masks, and the last row's trench length as a plain number.
std::string stationText(Units units, double x_ft);
std::string deflectionText(Units units, double y_ft);
std::string trenchEndText(Units units, double trench_ft);

// The points of the profile graph: (-0.01, 0.01), the deflections drawn
// downwards from the second station on, and the end of the trench (L, 0);
// in metres under Metric, single precision.
void profileGraph(Units units, const Api1117Results& r, std::vector<float>& x, std::vector<float>& y);

// The design-factor list, "0.90" down to "0.60" by 0.01, and the factor of
// one of its texts (0 for another text).
std::vector<std::string> designFactorItems();
double designFactorOf(std::string_view text);

}  // namespace quarvel::pipe_movement
