/*
 * Turns a chart kind and a design point into plain plot data, with no drawing of its own.
 * factorChart picks the case for the chart, has the curve builders sample the factor function over
 * fixed ranges, then evaluates the design point for the two crossing lines. The curves do not
 * depend on the design point; only the lines, their colours and the caption do. The caption is
 * made last, because it reads its numbers back from the finished lines.
 */
#include "calc/api1102/factor_charts_math.hpp"

#include <cmath>
#include <functional>

#include "common/numtext_math.hpp"

namespace quarvel::api1102 {

namespace {

// P points from x0 by step (a running sum in double precision), y = f(x).
ChartCurve curve(std::string label, Rgb colour, int points, double x0, double step,
                 const std::function<double(double)>& f) {
  ChartCurve c{std::move(label), colour, {}, {}};
  c.x.reserve(static_cast<std::size_t>(points));
  c.y.reserve(static_cast<std::size_t>(points));
  // The sum stays in double and only the stored copies are narrowed to float, so rounding to float
  // does not build up along the curve. The last point lies at x0 + (points - 1) * step: 15 points
  // from 0.01 by 0.005 end at 0.08.
  double x = x0;
  for (int k = 0; k < points; ++k) {
    c.x.push_back(static_cast<float>(x));
    c.y.push_back(static_cast<float>(f(x)));
    x += step;
  }
  return c;
}

// The two curves of both impact-factor charts: depth runs downward, so a
// point is (Fi, -depth); the first point sits just above the surface.
std::vector<ChartCurve> impactCurves() {
  std::vector<ChartCurve> curves;
  const struct {
    const char* label;
    Rgb colour;
    double base;
    double (*fi)(double);
  } kinds[] = {{"Highways", kBlack, 1.5, Fi_Highway}, {"Railroads", kBlue, 1.75, Fi_Railroad}};
  for (const auto& k : kinds) {
    // The curve is seeded with its base factor at y = 0.001, then gets 31 points for depths 0 to
    // 30 ft. The function takes the depth as a positive number and only the stored y is negated,
    // so 5 ft becomes (fi(5), -5).
    ChartCurve c{k.label, k.colour, {static_cast<float>(k.base)}, {0.001f}};
    for (int d = 0; d <= 30; ++d) {
      c.x.push_back(static_cast<float>(k.fi(d)));
      c.y.push_back(static_cast<float>(-d));
    }
    curves.push_back(std::move(c));
  }
  return curves;
}

using Factor = double (*)(double, double);

// The family value goes in as the first argument of f and the plotted ratio as the second, so a
// function passed here must take them in that order.
std::vector<ChartCurve> stiffnessCurves(Factor f) {
  std::vector<ChartCurve> curves;
  const struct {
    const char* label;
    double er;
    Rgb colour;
  } family[] = {{"Er = 5 [ksi]", 5, kBlack}, {"Er = 10 [ksi]", 10, kGreen}, {"Er = 20 [ksi]", 20, kBlue}};
  for (const auto& c : family)
    curves.push_back(curve(c.label, c.colour, 15, 0.01, 0.005, [&](double x) { return f(c.er, x); }));
  return curves;
}

// Callers choose points and step together so that both charts cover about the same diameters: 2 +
// 14 * 2.8571 = 41.9994 in. and 2 + 80 * 0.5 = 42 in. The curve labelled 3 to 4 ft is evaluated at
// 3 ft.
std::vector<ChartCurve> highwayGeometryCurves(Factor f, int points, double step) {
  std::vector<ChartCurve> curves;
  const struct {
    const char* label;
    double h;
    Rgb colour;
  } family[] = {{"H = 3 to 4 [ft]", 3, kBlack}, {"H = 6 [ft]", 6, kGreen}, {"H = 8 [ft]", 8, kBlue},
                {"H = 10 [ft]", 10, kYellow}};
  for (const auto& c : family)
    curves.push_back(curve(c.label, c.colour, points, 2.0, step, [&](double x) { return f(c.h, x); }));
  return curves;
}

// Only the H = 6 curve starts at firstX0; the others start at x0. The point count is shared, so a
// different start also shifts the end: with 43 points by 1.0, a start of 0 ends at 42 and a start
// of 2 ends at 44.
std::vector<ChartCurve> railroadCurves(const std::function<double(double, double)>& f, int points, double x0,
                                       double step, double firstX0) {
  std::vector<ChartCurve> curves;
  const struct {
    const char* label;
    double h;
    Rgb colour;
  } family[] = {{"H = 6 [ft]", 6, kBlack}, {"H = 10 [ft]", 10, kGreen}, {"H = 14 [ft]", 14, kBlue}};
  bool first = true;
  for (const auto& c : family) {
    curves.push_back(curve(c.label, c.colour, points, first ? firstX0 : x0, step, [&](double x) { return f(c.h, x); }));
    first = false;
  }
  return curves;
}

std::string shown(const char* symbol, double value, const char* mask, const char* unit = "") {
  std::string s = std::string(symbol) + " = " + formatMask(value, mask);
  if (*unit) s += std::string(" ") + unit;
  return s;
}

// The design point the lines of a chart cross at, with the family
// parameter that picks its curve.
std::string designPointText(FactorChart chart, const DesignPointRecord& p, const DesignLines& l) {
  constexpr const char* kFactor = "#,##0.000";
  // These shared pieces are built for every chart before the switch. Both wall and diameter format
  // l.x, so each is meaningful only in the cases whose x axis carries that quantity.
  const std::string wall = shown("tw/D", l.x, "0.0000");
  const std::string er = shown("Er", p.ResilientModulus, "#,##0.0", "ksi");
  const std::string depth = shown("H", p.Depth, "#,##0.0", "ft");
  const std::string diameter = shown("D", l.x, "#,##0.00", "in.");
  const std::string tracks = p.Tracks == 1 ? "1 track" : std::to_string(p.Tracks) + " tracks";
  std::vector<std::string> parts;
  switch (chart) {
    case FactorChart::KHe:
      parts = {shown("E'", p.SoilModulus, "#,##0.0", "ksi"), wall, shown("KHe", l.y, kFactor)};
      break;
    case FactorChart::Be:
      // The comparison is exact, against the same 0.165 that draws the Soil Type - A curve; any
      // other coefficient is named type B.
      parts = {marstonCoefficient(p.SoilClass) == 0.165 ? "Soil Type - A" : "Soil Type - B",
               shown("H/Bd", l.x, "#,##0.00"), shown("Be", l.y, kFactor)};
      break;
    case FactorChart::Ee: parts = {shown("Bd/D", l.x, "#,##0.000"), shown("Ee", l.y, kFactor)}; break;
    case FactorChart::Fih:
    // The impact charts hold depth as a negative y, so the sign is turned back: l.y = -6 is shown
    // as a depth of 6.
    case FactorChart::Fir: parts = {shown("H", -l.y, "#,##0.0", "ft"), shown("Fi", l.x, kFactor)}; break;
    case FactorChart::KHh: parts = {er, wall, shown("KHh", l.y, kFactor)}; break;
    case FactorChart::KLh: parts = {er, wall, shown("KLh", l.y, kFactor)}; break;
    case FactorChart::KHr: parts = {er, wall, shown("KHr", l.y, kFactor)}; break;
    case FactorChart::KLr: parts = {er, wall, shown("KLr", l.y, kFactor)}; break;
    case FactorChart::GHh: parts = {depth, diameter, shown("GHh", l.y, kFactor)}; break;
    case FactorChart::GLh: parts = {depth, diameter, shown("GLh", l.y, kFactor)}; break;
    case FactorChart::GHr: parts = {depth, diameter, shown("GHr", l.y, kFactor)}; break;
    case FactorChart::GLr: parts = {depth, diameter, shown("GLr", l.y, kFactor)}; break;
    case FactorChart::NH: parts = {depth, diameter, tracks, shown("NH", l.y, kFactor)}; break;
    case FactorChart::NL: parts = {depth, diameter, tracks, shown("NL", l.y, kFactor)}; break;
  }
  std::string text = "Design point: ";
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? ", " : "") + parts[i];
  return text;
}

}  // namespace

// Linear in depth and diameter. For 6 ft and 42 in. it gives 0.2 + (0.225 + 0.825) = 1.25.
double NH_Chart(double h_ft, double d_in) { return (0.2 / 42.0) * d_in + (0.0375 * h_ft + 0.825); }

ChartData factorChart(FactorChart chart, const DesignPointRecord& p) {
  ChartData c;
  DesignLines& l = c.lines;
  const double h = p.Depth;
  const double d = p.Diameter;
  const double t = p.WallRatio;
  const double er = p.ResilientModulus;
  switch (chart) {
    case FactorChart::KHe: {
      const struct {
        const char* label;
        double ep;
        Rgb colour;
      } family[] = {{"E' = 0.2 [ksi]", 0.2, kBlack},
                    {"E' = 0.5 [ksi]", 0.5, kGreen},
                    {"E' = 1.0 [ksi]", 1.0, kBlue},
                    {"E' = 2.0 [ksi]", 2.0, kRed}};
      // Forty points by 0.002 run from 0.0075 to 0.0855.
      for (const auto& f : family)
        c.curves.push_back(curve(f.label, f.colour, 40, 0.0075, 0.002, [&](double x) { return KHe_Factor(f.ep, x); }));
      l.y = KHe_Factor(p.SoilModulus, t);
      l.x = t;
      break;
    }
    case FactorChart::Be:
      c.curves.push_back(curve("Soil Type - A", kBlack, 32, 0.5, 1.0, [](double x) { return Be_Factor(0.165, x); }));
      c.curves.push_back(curve("Soil Type - B", kBlue, 32, 0.5, 1.0, [](double x) { return Be_Factor(0.192, x); }));
      l.y = Be_Factor(marstonCoefficient(p.SoilClass), p.DepthRatio);
      l.x = p.DepthRatio;
      break;
    case FactorChart::Ee:
      c.curves.push_back(curve("", kBlack, 68, 1.0, 0.0045, [](double x) { return Ee_Factor(x); }));
      l.y = Ee_Factor(p.WidthRatio);
      l.x = p.WidthRatio;
      break;
    case FactorChart::Fih:
    case FactorChart::Fir:
      c.curves = impactCurves();
      // Here the axes are swapped against the other charts: depth sets the horizontal line and the
      // factor the vertical one.
      l.y = -h;
      l.x = chart == FactorChart::Fih ? Fi_Highway(h) : Fi_Railroad(h);
      if (h == 0.0) {
        l.x = 0.0;
        l.horizontalColour = kBlack;
      }
      break;
    case FactorChart::KHh:
      c.curves = stiffnessCurves(KHh_Factor);
      l.y = KHh_Factor(er, t);
      l.x = t;
      break;
    case FactorChart::KLh:
      c.curves = stiffnessCurves(KLh_Factor);
      // The reset ratio is matched exactly and puts the line at 0 without calling the factor
      // function.
      l.y = t == kResetWallRatio ? 0.0 : KLh_Factor(er, t);
      l.x = t;
      break;
    case FactorChart::KHr:
      c.curves = stiffnessCurves(KHr_Factor);
      l.y = t == kResetWallRatio ? 0.0 : KHr_Factor(er, t);
      l.x = t;
      break;
    case FactorChart::KLr:
      c.curves = stiffnessCurves(KLr_Factor);
      l.y = KLr_Factor(er, t);
      l.x = t;
      break;
    case FactorChart::GHh:
      c.curves = highwayGeometryCurves(GHh_Factor, 15, 2.8571);
      // A zero depth or diameter gives 0 without evaluating the factor.
      l.y = h == 0.0 || d == 0.0 ? 0.0 : GHh_Factor(h, d);
      l.x = d;
      break;
    case FactorChart::GLh:
      c.curves = highwayGeometryCurves(GLh_Factor, 81, 0.5);
      l.y = GLh_Factor(h, d);
      l.x = d;
      break;
    case FactorChart::GHr:
      c.curves = railroadCurves(GHr_Factor, 15, 2.0, 2.8571, 2.0);
      l.y = d == 0.0 ? 0.0 : GHr_Factor(h, d);
      l.x = d;
      break;
    case FactorChart::GLr:
      c.curves = railroadCurves(GLr_Factor, 81, 2.0, 0.5, 2.0);
      l.y = GLr_Factor(h, d);
      l.x = d;
      break;
    case FactorChart::NH:
      c.curves = railroadCurves(NH_Chart, 43, 2.0, 1.0, 0.0);
      // A single track takes the factor 1 whatever the depth and diameter.
      l.y = p.Tracks == 1 ? 1.0 : NH_Chart(h, d);
      l.x = d;
      if (d == 0.0) l.horizontalColour = kBlack;
      break;
    case FactorChart::NL:
      c.curves = railroadCurves(NL_Factor, 41, 2.0, 1.0, 2.0);
      // The zero diameter is tested first, so it gives 0 even for a single track; otherwise one
      // track gives 1.0001.
      l.y = d == 0.0 ? 0.0 : p.Tracks == 1 ? 1.0001 : NL_Factor(h, d);
      l.x = d;
      break;
  }
  // The diameter must be positive even for charts whose lines do not use it. The window rings the
  // crossing only when this holds, but draws each line whose own value is finite.
  c.calculated = p.Diameter > 0.0 && std::isfinite(l.x) && std::isfinite(l.y);
  c.designPoint = c.calculated ? designPointText(chart, p, l) : "Design point: none calculated";
  return c;
}

}  // namespace quarvel::api1102
