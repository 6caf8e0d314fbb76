/*
 * Turns dimensionless ratios into table coefficients, and soil data or cover depth into pressures
 * on a buried pipe. A coefficient call rejects NaN, nudges its ratios off the grid lines and hands
 * them to lookUp, which clamps, interpolates and rounds. A live-load call passes its cover range
 * and piecewise curve to withinRange, which evaluates the curve only after outOfRange has returned
 * no warning. Bad numbers leave as DomainError, while a cover out of range comes back as an
 * ordinary LiveLoad carrying a warning.
 */
#include "calc/buried_pe/pe_pipes_calculations_math.hpp"

#include <array>
#include <cmath>
#include <cstddef>

#include "common/shared_routines_math.hpp"

namespace quarvel::buried_pe {

namespace {

// The axis of both ratios of Ic and Ch; no value between 2 and 20 is
// tabulated, so that interval interpolates linearly over its whole width.
constexpr std::array<double, 14> kIcChAxis = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.2, 1.5, 2, 20};
// Row axis of kFs. lookUp's template parameters tie the axis lengths to the table's dimensions at
// compile time, but nothing checks the ascending order that cellBelow and clampTo rely on.
constexpr std::array<double, 6> kBdDoAxis = {1.5, 2, 2.5, 3, 4, 5};
constexpr std::array<double, 10> kEnEAxis = {0.1, 0.2, 0.4, 0.6, 0.8, 1, 1.5, 2, 3, 5};

using IcChTable = std::array<std::array<double, 14>, 14>;
using FsTable = std::array<std::array<double, 10>, 6>;

// Influence factor Ic, rows n = N/H, columns m = M/H.  Symmetric but for the
// pair (0.9, 1.2) = 0.176 and (1.2, 0.9) = 0.178, as published.
constexpr IcChTable kIc = {{
    {0.005, 0.009, 0.013, 0.017, 0.020, 0.022, 0.024, 0.026, 0.027, 0.028, 0.029, 0.030, 0.031, 0.032},
    {0.009, 0.018, 0.026, 0.033, 0.039, 0.043, 0.047, 0.050, 0.053, 0.055, 0.057, 0.060, 0.061, 0.062},
    {0.013, 0.026, 0.037, 0.047, 0.056, 0.063, 0.069, 0.073, 0.077, 0.079, 0.083, 0.086, 0.089, 0.090},
    {0.017, 0.033, 0.047, 0.060, 0.071, 0.080, 0.087, 0.093, 0.098, 0.101, 0.106, 0.110, 0.113, 0.115},
    {0.020, 0.039, 0.056, 0.071, 0.084, 0.095, 0.103, 0.110, 0.116, 0.120, 0.126, 0.131, 0.135, 0.137},
    {0.022, 0.043, 0.063, 0.080, 0.095, 0.107, 0.117, 0.125, 0.131, 0.136, 0.143, 0.149, 0.153, 0.156},
    {0.024, 0.047, 0.069, 0.087, 0.103, 0.117, 0.128, 0.137, 0.144, 0.149, 0.157, 0.164, 0.169, 0.172},
    {0.026, 0.050, 0.073, 0.093, 0.110, 0.125, 0.137, 0.146, 0.154, 0.160, 0.168, 0.176, 0.181, 0.185},
    {0.027, 0.053, 0.077, 0.098, 0.116, 0.131, 0.144, 0.154, 0.162, 0.168, 0.176, 0.186, 0.192, 0.196},
    {0.028, 0.055, 0.079, 0.101, 0.120, 0.136, 0.149, 0.160, 0.168, 0.175, 0.185, 0.194, 0.200, 0.205},
    {0.029, 0.057, 0.083, 0.106, 0.126, 0.143, 0.157, 0.168, 0.178, 0.185, 0.196, 0.205, 0.209, 0.212},
    {0.030, 0.060, 0.086, 0.110, 0.131, 0.149, 0.164, 0.176, 0.186, 0.194, 0.205, 0.211, 0.216, 0.223},
    {0.031, 0.061, 0.089, 0.113, 0.135, 0.153, 0.169, 0.181, 0.192, 0.200, 0.209, 0.216, 0.232, 0.240},
    {0.032, 0.062, 0.090, 0.115, 0.137, 0.156, 0.172, 0.185, 0.196, 0.205, 0.212, 0.223, 0.240, 0.250},
}};

// Load coefficient Ch, rows L/2H, columns Do/2H.
constexpr IcChTable kCh = {{
    {0.019, 0.037, 0.053, 0.067, 0.079, 0.089, 0.097, 0.103, 0.108, 0.112, 0.117, 0.121, 0.124, 0.127},
    {0.037, 0.072, 0.103, 0.131, 0.155, 0.174, 0.189, 0.202, 0.211, 0.219, 0.229, 0.238, 0.244, 0.248},
    {0.053, 0.103, 0.149, 0.190, 0.224, 0.252, 0.274, 0.292, 0.306, 0.318, 0.333, 0.346, 0.355, 0.361},
    {0.067, 0.131, 0.190, 0.241, 0.284, 0.320, 0.349, 0.373, 0.391, 0.405, 0.425, 0.442, 0.454, 0.462},
    {0.079, 0.155, 0.224, 0.284, 0.336, 0.379, 0.414, 0.441, 0.463, 0.481, 0.505, 0.525, 0.540, 0.550},
    {0.089, 0.174, 0.252, 0.320, 0.379, 0.428, 0.467, 0.499, 0.524, 0.544, 0.572, 0.596, 0.613, 0.625},
    {0.097, 0.189, 0.274, 0.349, 0.414, 0.467, 0.511, 0.546, 0.574, 0.597, 0.628, 0.655, 0.674, 0.688},
    {0.103, 0.202, 0.292, 0.373, 0.441, 0.499, 0.546, 0.584, 0.615, 0.639, 0.674, 0.703, 0.725, 0.740},
    {0.108, 0.211, 0.306, 0.391, 0.463, 0.524, 0.574, 0.615, 0.647, 0.673, 0.711, 0.743, 0.766, 0.783},
    {0.112, 0.219, 0.318, 0.405, 0.481, 0.544, 0.597, 0.639, 0.673, 0.701, 0.740, 0.775, 0.800, 0.818},
    {0.117, 0.229, 0.333, 0.425, 0.505, 0.572, 0.628, 0.674, 0.711, 0.740, 0.783, 0.821, 0.849, 0.871},
    {0.121, 0.238, 0.346, 0.442, 0.525, 0.596, 0.655, 0.703, 0.743, 0.775, 0.821, 0.863, 0.895, 0.920},
    {0.124, 0.244, 0.355, 0.454, 0.540, 0.613, 0.674, 0.725, 0.766, 0.800, 0.849, 0.895, 0.930, 0.960},
    {0.127, 0.248, 0.361, 0.462, 0.550, 0.625, 0.688, 0.740, 0.783, 0.818, 0.871, 0.920, 0.960, 1.000},
}};

// Soil support factor Fs, rows Bd/Do, columns E'n/E'.
constexpr FsTable kFs = {{
    {0.15, 0.30, 0.50, 0.70, 0.85, 1.00, 1.30, 1.50, 1.75, 2.00},
    {0.30, 0.45, 0.60, 0.80, 0.90, 1.00, 1.15, 1.30, 1.45, 1.60},
    {0.60, 0.70, 0.80, 0.90, 0.95, 1.00, 1.10, 1.15, 1.30, 1.40},
    {0.80, 0.85, 0.90, 0.95, 0.98, 1.00, 1.05, 1.10, 1.20, 1.25},
    {0.90, 0.92, 0.95, 1.00, 1.00, 1.00, 1.00, 1.05, 1.08, 1.10},
    {1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00},
}};

constexpr double kGridOffset = 0.0001;

// The comparison is exact on purpose: a computed ratio that misses a grid value by one bit already
// lies inside a cell and needs no shift.
template <std::size_t N>
bool onAxis(const std::array<double, N>& axis, double x) {
  for (double a : axis)
    if (x == a) return true;
  return false;
}

// Exact equality suffices here because clampTo returns the axis value itself, so a clamped ratio
// is found as the first or last node.
template <std::size_t N>
int nodeIndex(const std::array<double, N>& axis, double x) {
  for (std::size_t k = 0; k < N; ++k)
    if (x == axis[k]) return static_cast<int>(k);
  return -1;
}

// The index of the largest axis value below x (x lies strictly inside the axis).
template <std::size_t N>
std::size_t cellBelow(const std::array<double, N>& axis, double x) {
  // The bound k + 2 < N stops at the last cell, so callers can read axis[k + 1] without a further
  // check. NaN fails the comparison and would yield cell 0.
  std::size_t k = 0;
  while (k + 2 < N && axis[k + 1] < x) ++k;
  return k;
}

// Infinite ratios end at an axis limit too, but NaN fails both tests and passes through, so
// callers reject it beforehand.
template <std::size_t N>
double clampTo(const std::array<double, N>& axis, double x) {
  if (x < axis.front()) return axis.front();
  if (x > axis.back()) return axis.back();
  return x;
}

// The grid look-up after the grid-line offset: clamping, the node test, the
// value at a node, along a grid line, or bilinear in the enclosing cell
// (each corner weighted by the area of the part of the cell opposite to
// it), rounded to three decimals.
template <std::size_t R, std::size_t C>
double lookUp(const std::array<double, R>& rows, const std::array<double, C>& columns,
              const std::array<std::array<double, C>, R>& table, double p, double q) {
  // Clamping comes before the node search, so that a ratio of 20 raised to 20.0001 falls back to
  // 20 and is recognised as the last node.
  p = clampTo(rows, p);
  q = clampTo(columns, q);
  const int pi = nodeIndex(rows, p);
  const int qi = nodeIndex(columns, q);
  double value = 0.0;
  // Both ratios are nodes when both were clamped, or when squareTable left an equal pair
  // unshifted: Ic(0.5, 0.5) reads 0.084 directly.
  if (pi >= 0 && qi >= 0) {
    value = table[static_cast<std::size_t>(pi)][static_cast<std::size_t>(qi)];
  } else if (pi >= 0) {
    // The row is a clamped end and the column takes its lower grid value. Ch(25, 0.25) becomes row
    // 20, column 0.2, which is 0.248.
    value = table[static_cast<std::size_t>(pi)][cellBelow(columns, q)];
  } else if (qi >= 0) {
    value = table[cellBelow(rows, p)][static_cast<std::size_t>(qi)];
  } else {
    const std::size_t i = cellBelow(rows, p);
    const std::size_t j = cellBelow(columns, q);
    const double p1 = rows[i], p2 = rows[i + 1];
    const double q1 = columns[j], q2 = columns[j + 1];
    // Fs at Bd/Do 2.25 and E'n/E' 0.5 lies midway in the cell 2 to 2.5 by 0.4 to 0.6, so its
    // corners 0.60, 0.80, 0.80 and 0.90 weigh equally and give 0.775.
    value = (table[i][j] * (p2 - p) * (q2 - q) + table[i + 1][j] * (p - p1) * (q2 - q) +
             table[i][j + 1] * (p2 - p) * (q - q1) + table[i + 1][j + 1] * (p - p1) * (q - q1)) /
            ((p2 - p1) * (q2 - q1));
  }
  return roundHalfEven(value, 3);
}

// Ic and Ch: a ratio on a grid value is raised by 0.0001, unless both
// ratios equal the same grid value (then the node is read directly).
double squareTable(const IcChTable& table, double p, double q) {
  // This test cannot be left to the final rounding: with the other ratio clamped, NaN would select
  // cell 0 and return an ordinary-looking coefficient.
  if (std::isnan(p) || std::isnan(q)) throw DomainError();
  // Each ratio is compared with the same grid value in turn, so (0.5, 0.3) has both raised, at
  // different passes, while (0.5, 0.5) has neither raised.
  for (double a : kIcChAxis) {
    if (p == a && q != a) p += kGridOffset;
    if (p != a && q == a) q += kGridOffset;
  }
  return lookUp(kIcChAxis, kIcChAxis, table, p, q);
}

// a0 + a1·H + a2·H² + … + an·Hⁿ.
template <std::size_t N>
double polynomial(const std::array<double, N>& a, double h) {
  // Coefficients must stand in ascending order of power, the constant first; the running power
  // avoids a pow call for each term.
  double sum = 0.0;
  double power = 1.0;
  for (double coefficient : a) {
    sum += coefficient * power;
    power *= h;
  }
  return sum;
}

constexpr std::string_view kNotRecommended = "Not recommended cover height!";

// The range test of a live-load curve: below the range the "not
// recommended" warning, above it the "negligible" one, each with a pressure
// of 0 (only the negligible one is an answer).
struct CoverRange {
  // Both limits belong to the range, since outOfRange compares strictly. The views point at string
  // literals, so a CoverWarning copied from them stays valid after the call.
  double low_ft, high_ft;
  std::string_view lowTitle, highTitle, highText;
};

std::optional<CoverWarning> outOfRange(const CoverRange& r, double h_ft) {
  // NaN would fail both range comparisons and be taken for a cover within the range.
  if (std::isnan(h_ft)) throw DomainError();
  if (h_ft < r.low_ft) return CoverWarning{r.lowTitle, kNotRecommended, false};
  if (h_ft > r.high_ft) return CoverWarning{r.highTitle, r.highText, true};
  return std::nullopt;
}

// The curve is a plain function pointer, so the lambdas passed here must not capture anything. It
// is never evaluated out of range, where a fitted polynomial has no meaning.
LiveLoad withinRange(const CoverRange& r, double h_ft, double (*curve)(double)) {
  if (std::optional<CoverWarning> w = outOfRange(r, h_ft)) return LiveLoad{0.0, w};
  return LiveLoad{finite(curve(h_ft)), std::nullopt};
}

// Degree 7, used from 2 ft to just under 15 ft; at 2 ft it gives about 3800 lb/ft².
constexpr std::array<double, 8> kE80Low = {5780.29096945022, -1288.32742955429, 162.27741794016, -5.26364704184,
                                           -0.71071605744,   0.01323962581,    0.00532227379,   -0.00023001872};
// At 15 ft this quadratic gives 2300 − 2300 + 600 = 600 lb/ft².
constexpr std::array<double, 3> kE80High = {2299.99999999989, -153.33333333332, 2.66666666667};

// Large terms of opposite sign cancel: at 4 ft the cubic term alone is about −1.03 million while
// the sum is about 500 lb/ft². Shortening the coefficients would therefore visibly change the
// result.
constexpr std::array<double, 9> kH20UnpavedLow = {33359.0410056919, -60539.6150749036, 45642.4322257178,
                                                  -16111.3018713005, 1825.53295830905, 470.29109682387,
                                                  -177.38519493597, 21.1167087441,    -0.88771202073};
// Meets the lower piece at 4 ft, where both give about 500 lb/ft², and falls to about 100 at 10
// ft.
constexpr std::array<double, 5> kH20UnpavedHigh = {1157.891236833, -191.31354363455, 0.43807878157, 2.07241946285,
                                                   -0.12609831415};

constexpr std::array<double, 9> kH20PavedLow = {-17826.4890094756, 57903.8482807957, -66705.4821029645,
                                                39461.8230714056,  -13486.9247671415, 2768.11114712464,
                                                -336.60262182938,  22.33965964504,   -0.6231625846};
// Serves covers above 4 ft and reaches about 100 lb/ft² at 8 ft, the end of the range.
constexpr std::array<double, 9> kH20PavedHigh = {-298.44291466403, 1100.81999395878, -377.06310425833,
                                                 39.20802801344,   -1.9506847926,    0.46193942553,
                                                 -0.0042264967,    -0.01182815869,   0.00085925952};

// Degree 17, in lb/in². Even the last coefficient counts: at 7 ft it adds about 0.54 lb/in².
constexpr std::array<double, 18> kAircraftLow = {
    4.10374749654161,      14.8580438214788,      -8.86831857446079,     2.42638362814954,
    -0.319118469729135,    0.0149533511355488,    0.000149017933353248,  -6.0649218811455E-06,
    3.41182721641381E-06,  5.45250840423464E-07,  -1.49892115357322E-07, -9.50686199450678E-10,
    -6.03723909178854E-12, 3.93338144100564E-11,  8.1772860687298E-12,   -1.36311148691378E-13,
    -6.72538487460077E-14, 2.32711248502909E-15};
constexpr std::array<double, 7> kAircraftMid = {147.80174146205, -61.87089766954, 10.84459542499, -0.95716113552,
                                                0.04403834874,   -0.00099194383,  8.50972E-06};
// Still gives about 1.05 lb/in² at 24 ft, so the pressure steps down to 0 just beyond that depth.
constexpr std::array<double, 7> kAircraftHigh = {96.21739358929, -14.34690573582, 0.23943831324, 0.07467878672,
                                                 -0.00561929284, 0.00015421224,   -1.4898E-06};

}  // namespace

// Scales, rounds to an integer and scales back; nearbyint sends ties to even only in the default
// floating-point rounding mode. With two decimals 0.125 becomes 0.12 and 0.375 becomes 0.38.
double roundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // The outer check also catches a finite value that overflows when multiplied by the scale.
  return finite(std::nearbyint(finite(value) * scale) / scale);
}

double InfluenceFactorIc(double n_ratio, double m_ratio) { return squareTable(kIc, n_ratio, m_ratio); }

double WheelLoadCoefficientCh(double l_2h_ratio, double do_2h_ratio) {
  return squareTable(kCh, l_2h_ratio, do_2h_ratio);
}

// Unlike squareTable, this raises both ratios even when they form a node, so Fs(2, 1) is
// interpolated at (2.0001, 1.0001) and rounds back to 1.00.
double SoilSupportFactor(double bd_do_ratio, double en_e_ratio) {
  if (std::isnan(bd_do_ratio) || std::isnan(en_e_ratio)) throw DomainError();
  if (onAxis(kBdDoAxis, bd_do_ratio)) bd_do_ratio += kGridOffset;
  if (onAxis(kEnEAxis, en_e_ratio)) en_e_ratio += kGridOffset;
  return lookUp(kBdDoAxis, kEnEAxis, kFs, bd_do_ratio, en_e_ratio);
}

EarthLoads EarthLoadPressures(double w_lb_ft3, double h_ft, double bd_ft, double ku) {
  // Tested explicitly because a zero width would not always show up as a non-finite result: with
  // positive H and Ku' the exponential vanishes and Marston's load would come out as 0.
  if (bd_ft == 0.0 || ku == 0.0) throw DomainError();
  EarthLoads e{};
  e.prism_psf = finite(w_lb_ft3 * h_ft);
  // For w = 120, H = 10, Bd = 3 and Ku' = 0.13 the prism load is 1200, this one about 803 and the
  // combination about 962 lb/ft².
  e.marston_psf = finite(w_lb_ft3 * bd_ft * (1.0 - std::exp(-2.0 * ku * h_ft / bd_ft)) / (2.0 * ku));
  e.combined_psf = finite(0.4 * e.prism_psf + 0.6 * e.marston_psf);
  return e;
}

// The railroad curve changes piece at 15 ft, 15 itself in the upper piece,
// whose quadratic is floored at 100 lb/ft² (it dips below 100 from about 27 ft).
LiveLoad CooperE80LiveLoad(double h_ft) {
  static constexpr CoverRange range{2.0, 30.0, "Cooper E-80 Live Load Transferred to Pipe",
                                    "Cooper E-80 Live Load Transferred to Pipe",
                                    "Cooper E-80 live load transferred to pipe is negligible!"};
  return withinRange(range, h_ft, [](double h) {
    if (h < 15.0) return polynomial(kE80Low, h);
    // The quadratic bottoms out near 95.8 at 28.75 ft and is back at 100 at 30 ft, so the floor
    // acts only between 27.5 and 30 ft.
    const double p = polynomial(kE80High, h);
    return p < 100.0 ? 100.0 : p;
  });
}

// The highway curves change piece at 4 ft, 4 itself in the lower piece.
LiveLoad H20LiveLoadNoPavement(double h_ft) {
  // At exactly 10 ft the curve still answers with about 100 lb/ft²; any deeper cover gives 0 with
  // the negligible warning.
  static constexpr CoverRange range{1.5, 10.0, "H-20 Live Load Transferred to Pipe (Unpaved or Flexible Pavament)",
                                    " H-20 Live Load Transferred to Pipe (Unpaved or Flexible Pavament)",
                                    "H-20 live load transferred to pipe is negligible!"};
  return withinRange(range, h_ft,
                     [](double h) { return h <= 4.0 ? polynomial(kH20UnpavedLow, h) : polynomial(kH20UnpavedHigh, h); });
}

LiveLoad H20LiveLoadThickPavement(double h_ft) {
  static constexpr CoverRange range{1.0, 8.0, "AASHTO H-20 Live Load Transferred to Pipe ",
                                    "AASHTO H-20 Live Load Transferred to Pipe ",
                                    "AASHTO H-20 live load transferred to pipe is negligible!"};
  return withinRange(range, h_ft,
                     [](double h) { return h <= 4.0 ? polynomial(kH20PavedLow, h) : polynomial(kH20PavedHigh, h); });
}

// The aircraft curve changes piece at 7 and 15 ft, each limit in the lower
// piece; the pieces do not join exactly and the steps are kept.
LiveLoad AircraftLiveLoad(double h_ft) {
  static constexpr CoverRange range{2.0, 24.0, "Airport: Live Load Transferred to Pipe",
                                    "Airport: Live Load Transferred to Pipe",
                                    "Live load transferred to pipe is negligible!"};
  // The tests run from shallow to deep, so each later one may assume the earlier limit is
  // exceeded.
  return withinRange(range, h_ft, [](double h) {
    if (h <= 7.0) return polynomial(kAircraftLow, h);
    if (h <= 15.0) return polynomial(kAircraftMid, h);
    return polynomial(kAircraftHigh, h);
  });
}

}  // namespace quarvel::buried_pe
