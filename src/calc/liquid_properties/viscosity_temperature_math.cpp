/*
 * Fits the ASTM D 341 line through two pairs and samples it for the chart. Typed pairs enter
 * through determineLine and stored ones through storedLiquidLine; both end in
 * viscosityTemperatureLine, which gets A and B from astmD341Line and evaluates them at each whole
 * degree. Points without a usable value stay in that line and are dropped only by viscosityChart.
 */
#include "calc/liquid_properties/viscosity_temperature_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::liquid_properties {

namespace {

constexpr double kAbsoluteZeroOffset_C = 273.0;

// The value of the line at t; beyond double range where the relation has
// no value (infinite, or not a number below absolute zero).
double viscosityOnLine(const AstmD341Line& line, double t_C) {
  // The chart's 0 to 100 °C become 273 to 373 here, so the logarithm always has a positive
  // argument for the drawn points.
  const double t_abs = t_C + kAbsoluteZeroOffset_C;
  return std::pow(10.0, std::pow(10.0, line.A - line.B * Log10(t_abs))) - 0.7;
}

// Whether a point of the line can stand on the chart, which holds single
// precision: the double exists and does not overflow a float.
bool chartable(double nu_cSt) { return std::isfinite(static_cast<float>(nu_cSt)); }

// Both scales read -40 at the same temperature, so shifting by 40 leaves only the ratio: 212 °F
// gives 252 · 5/9 - 40 = 100 °C.
double celsiusFromFahrenheit(double t_F) { return (t_F + 40.0) * 5.0 / 9.0 - 40.0; }
double fahrenheitFromCelsius(double t_C) { return (t_C + 40.0) * 9.0 / 5.0 - 40.0; }

bool inTypedRange(double nu_cSt) { return nu_cSt > 0.0 && nu_cSt <= kMaxViscosity_cSt; }

}  // namespace

// Takes both viscosities first, then both temperatures, unlike viscosityTemperatureLine, which
// takes pair by pair. All are doubles, so a mix-up would compile.
AstmD341Line astmD341Line(double nu1_cSt, double nu2_cSt, double t1_C, double t2_C) {
  const double t1_abs = t1_C + kAbsoluteZeroOffset_C;
  const double t2_abs = t2_C + kAbsoluteZeroOffset_C;
  const double l1 = Log10(nu1_cSt + 0.7);
  const double l2 = Log10(nu2_cSt + 0.7);
  // The double logarithm needs log10(ν + 0.7) > 0, that is ν > 0.3 cSt.
  if (!(l1 > 0.0) || !(l2 > 0.0)) throw DomainError();
  // Equal temperatures make the divisor zero and B infinite or undefined.
  const double b = finite(Log10(l1 / l2) / Log10(t2_abs / t1_abs));
  // A is chosen so that the line meets pair 1, and the slope B then takes it through pair 2. Equal
  // viscosities at different temperatures give B = 0, a level line.
  const double a = finite(Log10(l1) + b * Log10(t1_abs));
  return {a, b};
}

double Vis_Temp(double nu1_cSt, double nu2_cSt, double t1_C, double t2_C, double t_C) {
  return finite(viscosityOnLine(astmD341Line(nu1_cSt, nu2_cSt, t1_C, t2_C), t_C));
}

ViscosityTemperatureLine viscosityTemperatureLine(double t1_F, double nu1_cSt, double t2_F,
                                                  double nu2_cSt) {
  ViscosityTemperatureLine out;
  out.t1_C = celsiusFromFahrenheit(t1_F);
  out.t2_C = celsiusFromFahrenheit(t2_F);
  const AstmD341Line line = astmD341Line(nu1_cSt, nu2_cSt, out.t1_C, out.t2_C);
  bool anyValue = false;
  for (int i = 0; i < kLinePoints; ++i) {
    const double t_C = i;
    out.t_F[i] = fahrenheitFromCelsius(t_C);
    out.nu_cSt[i] = viscosityOnLine(line, t_C);
    anyValue = anyValue || chartable(out.nu_cSt[i]);
  }
  if (!anyValue) throw DomainError();
  return out;
}

ViscosityChart viscosityChart(Units units, const ViscosityTemperatureLine& line) {
  const bool metric = units == Units::Metric;
  ViscosityChart chart;
  for (int i = 0; i < kLinePoints; ++i) {
    // Skipped points leave no gap: count advances only for kept ones, so x and y stay paired and
    // packed from index 0.
    if (!chartable(line.nu_cSt[i])) continue;
    const double x = metric ? (line.t_F[i] - 32.0) * 5.0 / 9.0 : line.t_F[i];
    chart.x[static_cast<std::size_t>(chart.count)] = static_cast<float>(x);
    chart.y[static_cast<std::size_t>(chart.count)] = static_cast<float>(line.nu_cSt[i]);
    ++chart.count;
  }
  return chart;
}

double pairTemperatureShown(Units units, double t_C) {
  return units == Units::Metric ? t_C : fahrenheitFromCelsius(t_C);
}

DetermineOutcome determineLine(Units units, const std::array<std::optional<double>, 4>& boxes) {
  double values[4] = {};
  for (int box = 0; box < 4; ++box) {
    if (!boxes[box]) return {DetermineStop::NotNumeric, box, {}};
    // Even boxes hold temperatures and odd ones viscosities.
    const bool temperature = box % 2 == 0;
    double value = *boxes[box];
    if (temperature) value = temperatureBox_F(units, value);
    // A typed 0.2 cSt passes here, but astmD341Line then raises DomainError for it.
    if (!temperature && !inTypedRange(value)) return {DetermineStop::ViscosityRange, box, {}};
    values[box] = value;
  }
  return {DetermineStop::None, -1, viscosityTemperatureLine(values[0], values[1], values[2], values[3])};
}

std::optional<ViscosityTemperatureLine> storedLiquidLine(double t1_F, double cst1, double t2_F,
                                                         double cst2) {
  // Written as a negated test so that a NaN also gives no value.
  if (!(cst1 > 0.0 && cst2 > 0.0)) return std::nullopt;
  return viscosityTemperatureLine(t1_F, cst1, t2_F, cst2);
}

}  // namespace quarvel::liquid_properties
