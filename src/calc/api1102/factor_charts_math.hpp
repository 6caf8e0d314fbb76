#pragma once
// The curves and the design lines of the API RP 1102 factor charts: each
// chart draws its factor's family of curves from the factor routines and
// marks the current design point with a horizontal line at the factor's
// design value and a vertical line at the design abscissa.  All values in
// US customary units.  Standard C++ only.

#include <string>
#include <vector>

#include "calc/api1102/api1102_math.hpp"

namespace quarvel::api1102 {

enum class FactorChart { KHe, Be, Ee, Fih, Fir, KHh, GHh, KLh, GLh, NH, KHr, GHr, NL, KLr, GLr };

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kRed{255, 0, 0};
// The colour of the design lines, which no curve of any chart has (the
// E' = 2.0 curve of the KHe chart is red).
inline constexpr Rgb kMagenta{255, 0, 255};

// One curve: its legend label, its colour and its points, held in single
// precision.
struct ChartCurve {
  std::string label;
  Rgb colour;
  std::vector<float> x, y;
};

// The design lines: a horizontal line at y and a vertical line at x.
struct DesignLines {
  double y = 0.0;
  double x = 0.0;
  Rgb horizontalColour = kMagenta;
  Rgb verticalColour = kMagenta;
};

struct ChartData {
  std::vector<ChartCurve> curves;
  DesignLines lines;
  // The record holds a crossing's calculation (a diameter above 0: a
  // crossing window's load and its emptied results reset it to 0) and both
  // lines stand at numbers: they cross at the design point.
  bool calculated = false;
  // The design point as a print names it: the family parameter, the
  // abscissa and the factor the lines cross at ("Design point: Er =
  // 10.0 ksi, tw/D = 0.0294, KHh = 10.717"), or "Design point: none
  // calculated".
  std::string designPoint;
};

// The curves of a chart and its lines at the design point.
ChartData factorChart(FactorChart chart, const DesignPointRecord& point);

// The railroad double-track factor for the cyclic circumferential stress as
// the NH chart draws it: (0.2 / 42) D + (0.0375 H + 0.825).
double NH_Chart(double h_ft, double d_in);

}  // namespace quarvel::api1102
