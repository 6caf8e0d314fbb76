#pragma once
// ASTM D 341 viscosity-temperature relation of frmViscosityTemperature: the
// line through two (temperature, kinematic viscosity) pairs, drawn from 0 °C
// to 100 °C in 101 points.  Standard C++ only.

#include <array>
#include <optional>

#include "calc/liquid_properties/liquid_conversion_math.hpp"

namespace quarvel::liquid_properties {

// ASTM D 341: log10(log10(ν + 0.7)) = A − B log10(T), T = t + 273 (273, not
// 273.15), ν in cSt, t in °C:
//   B = log10(L1 / L2) / log10(T2 / T1),  A = log10(L1) + B log10(T1),
//   L = log10(ν + 0.7)
// Equal temperatures and a viscosity of 0.3 cSt or less raise DomainError;
// Vis_Temp raises it too for a result beyond double range.
struct AstmD341Line {
  double A;
  double B;
};
AstmD341Line astmD341Line(double nu1_cSt, double nu2_cSt, double t1_C, double t2_C);

// The viscosity at t: ν = 10^(10^(A − B log10(T))) − 0.7.
double Vis_Temp(double nu1_cSt, double nu2_cSt, double t1_C, double t2_C, double t_C);

inline constexpr int kLinePoints = 101;

// The drawn line: point i at i °C, held in °F and cSt, and the pair
// temperatures in °C as the relation took them.  Where the relation has no
// value (10^(10^x) beyond range) a point's viscosity is not finite.
struct ViscosityTemperatureLine {
  double t1_C = 0;
  double t2_C = 0;
  std::array<double, kLinePoints> t_F{};
  std::array<double, kLinePoints> nu_cSt{};
};

// Draws the line through (t1, ν1) and (t2, ν2), temperatures in °F; they are
// turned into °C by (t + 40)·5/9 − 40 and each point back by (t + 40)·9/5 − 40.
// A line without a single point the chart can hold raises DomainError.
ViscosityTemperatureLine viscosityTemperatureLine(double t1_F, double nu1_cSt, double t2_F,
                                                  double nu2_cSt);

// The points as the chart receives them, in single precision: x in °F, or
// under Metric (°F − 32)·5/9 in °C; y in cSt.  Only the points where the line
// has a value finite in single precision, in order: the relation is monotonic
// in temperature, so the curve ends (or begins) where it stops having one.
struct ViscosityChart {
  std::array<float, kLinePoints> x{};
  std::array<float, kLinePoints> y{};
  int count = 0;  // the points in use, from the start of x and y
};
ViscosityChart viscosityChart(Units units, const ViscosityTemperatureLine& line);

// A pair temperature as its box shows it after a liquid is drawn ("#,##0"):
// the °C value under Metric, converted back by (t + 40)·9/5 − 40 under English.
double pairTemperatureShown(Units units, double t_C);

// --- "Determine": the typed pairs --------------------------------------------

// Typed viscosities must lie in 0 < ν ≤ 20,000,000 cSt.
inline constexpr double kMaxViscosity_cSt = 20000000.0;

enum class DetermineStop {
  None,
  NotNumeric,      // beep, the box is emptied and focused
  ViscosityRange,  // beep and the ASTM D 341 range message; the box keeps its text, focused
};

struct DetermineOutcome {
  DetermineStop stop = DetermineStop::None;
  int box = -1;  // Text1 index of the box that stopped it
  ViscosityTemperatureLine line;
};

// "Determine" on the four boxes as read (no value when a box does not hold a
// number), in order t1, ν1, t2, ν2; temperatures in °F under English and in
// °C under Metric, where each is turned into °F by 9/5·t + 32 as it is read.
DetermineOutcome determineLine(Units units, const std::array<std::optional<double>, 4>& boxes);

// The line of a liquid from the reference table (T1F, cSt1_Avg, T2F,
// cSt2_Avg); no value when either stored viscosity is not above 0, which the
// window answers with its kinematic-viscosity message.
std::optional<ViscosityTemperatureLine> storedLiquidLine(double t1_F, double cst1, double t2_F,
                                                         double cst2);

}  // namespace quarvel::liquid_properties
