/*
 * Turns the typed boxes into US customary inputs, computes the stresses, trench length, support
 * spacing and profile from them, and shapes the results as texts and graph points. Each step of
 * api1117 uses the results before it, and finite stops a value that is not finite before the next
 * step takes it in. The profile stays in feet until a text function or profileGraph converts it to
 * metres for display.
 */
#include "calc/pipe_movement/api1117_math.hpp"

#include <cmath>
#include <limits>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::pipe_movement {

namespace {
constexpr double kSteelExpansion_perF = 0.0000065;
constexpr double kStation_ft = 5;

// A whole number with halves to the even neighbour, as a 32-bit integer.
int wholeNumber(double v) {
  const double r = std::nearbyint(v);
  // Written as a negated test so that a NaN, which fails both comparisons, is refused too; casting
  // it to int would be undefined.
  if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())) throw DomainError();
  return static_cast<int>(r);
}

}  // namespace

Api1117Inputs api1117Inputs(Units units, const Api1117Boxes& b) {
  return {.d_in = b.od,
          .t_in = b.wt,
          .di_in = b.id,
          .smys_psi = smysPsi(units, b.smys),
          .e_psi = b.modulus,
          .nu = b.poisson,
          .d_ft = b.deflection,
          .p_psi = b.pressure,
          .t1_F = fahrenheitOf(units, b.t_install),
          .t2_F = fahrenheitOf(units, b.t_operate),
          .f = b.design_factor,
          .sc_psi = b.sc};
}

int smysPsi(Units units, double smys) {
  // For 358.6 MPa the inner rounding gives 359, the division 52,068.55 and the outer rounding
  // 52,069 psi.
  return units == Units::Metric ? wholeNumber(wholeNumber(smys) / kMPaPerPsi) : wholeNumber(smys);
}

double fahrenheitOf(Units units, double t) { return units == Units::Metric ? t * 9 / 5 + 32 : t; }

Api1117Results api1117(const Api1117Inputs& in) {
  Api1117Results r;
  const double d = in.d_in, di = in.di_in, dft = in.d_ft;
  const double allowable_psi = in.f * in.smys_psi;
  r.sp_psi = finite(d * in.p_psi * in.nu / (2 * in.t_in));
  r.st_psi = finite((in.t1_F - in.t2_F) * in.e_psi * kSteelExpansion_perF);
  r.se_psi = finite(r.st_psi + r.sp_psi + in.sc_psi);
  // The handbook's two factors are 2.67 E and 1.335 E for steel of
  // 29,000,000 psi; they follow the modulus of the box as Ss does.
  const double modulus_ratio = in.e_psi / 29000000;
  r.trench_ft = finite(std::sqrt((77400000 * modulus_ratio * dft * dft + 38700000 * modulus_ratio * d * dft) /
                                 (allowable_psi - r.se_psi)));
  // With dft 0 the length above is 0 and passes, so it is the 0 / 0 here that raises the error.
  r.ss_psi = finite(2.67 * in.e_psi * std::pow(dft / r.trench_ft, 2));
  r.sa_psi = finite(allowable_psi - r.se_psi - r.ss_psi);
  r.spacing_ft = finite(std::sqrt(0.0286 * r.sa_psi * (std::pow(d, 4) - std::pow(di, 4)) /
                                  (std::pow(d, 3) - 0.8724 * d * di * di)));

  // Stations 0, 5, 10 ... up to and including L; a trench longer than the
  // profile holds is refused before anything is shown.
  const double l = r.trench_ft;
  // Counts with the same steps as the filling loop, so the vectors fit exactly: L = 12 gives x =
  // 0, 5, 10 and n = 3.
  std::size_t n = 0;
  for (double x = 0; x <= l; x += kStation_ft)
    if (++n > kMaxStations) throw DomainError();
  r.x_ft.resize(n);
  r.y_ft.resize(n);
  const double l4 = std::pow(l, 4);
  double x = 0;
  for (std::size_t k = 0; k < n; ++k, x += kStation_ft) {
    r.x_ft[k] = x;
    // Zero at both ends and deepest at x = L / 2, where 16 (L / 2)^4 / L^4 is 1 and y equals dft.
    r.y_ft[k] = 16 * dft * x * x * (l - x) * (l - x) / l4;
  }
  return r;
}

std::string wallText(Units units, double wall_in) {
  return units == Units::Metric ? formatMask(wall_in * kMmPerIn, "0.0") : formatMask(wall_in, "0.000");
}

std::string stationText(Units units, double x_ft) {
  return units == Units::Metric ? formatMask(kMPerFt * x_ft, "###,##0.00") : formatMask(x_ft, "###,##0.0");
}

std::string deflectionText(Units units, double y_ft) {
  return formatMask(units == Units::Metric ? kMPerFt * y_ft : y_ft, "#,##0.00");
}

std::string trenchEndText(Units units, double trench_ft) {
  return formatGeneral(units == Units::Metric ? kMPerFt * trench_ft : trench_ft, 15);
}

void profileGraph(Units units, const Api1117Results& r, std::vector<float>& x, std::vector<float>& y) {
  const double f = units == Units::Metric ? kMPerFt : 1.0;
  const std::size_t n = r.x_ft.size();
  // One point more than the stations, for the trench end; the point at index 0 takes the place of
  // station 0.
  x.assign(n + 1, 0.0f);
  y.assign(n + 1, 0.0f);
  x[0] = -0.01f;
  y[0] = 0.01f;
  for (std::size_t k = 1; k < n; ++k) {
    x[k] = static_cast<float>(r.x_ft[k] * f);
    y[k] = static_cast<float>(-r.y_ft[k] * f);
  }
  x[n] = static_cast<float>(r.trench_ft * f);
  y[n] = 0.0f;
}

std::vector<std::string> designFactorItems() {
  std::vector<std::string> items;
  // Counting whole hundredths keeps rounding errors from building up along the list.
  for (int hundredths = 90; hundredths >= 60; --hundredths) items.push_back(formatMask(hundredths / 100.0, "0.00"));
  return items;
}

double designFactorOf(std::string_view text) {
  // The text must match the mask exactly: "0.80" gives 0.8, while "0.8" gives 0.
  for (int hundredths = 90; hundredths >= 60; --hundredths)
    if (text == formatMask(hundredths / 100.0, "0.00")) return hundredths / 100.0;
  return 0;
}

}  // namespace quarvel::pipe_movement
