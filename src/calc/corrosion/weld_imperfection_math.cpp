/*
 * Searches for the longest acceptable flaw at each flaw height in a girth weld, and turns the rows
 * found into grid rows and graph points. WeldImperfectionLimits derives the material constants
 * once, then calls evaluate for one height and a growing half length until it reports a stop. The
 * half length is carried over from row to row, so the rows must be worked in order of falling
 * height. Results pass through finite() before they are compared or stored.
 */
#include "calc/corrosion/weld_imperfection_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::corrosion {

namespace {

constexpr int kMaxStepsPerRow = 1000;  // a row makes at most 1001 evaluations
constexpr double kStep_in = 0.01;

struct Material {
  double m;       // CTOD factor of the elastic J
  double lrMax;   // Lr cut-off
};

// The material law of Option 2 from the yield strength [ksi]:
//   Y/T = 1 / (1 + 2 (21.75 / sigma_y)^2.25)
//   sigma_f = (1/(Y/T) + 1) sigma_y / 2,   eps_u = 0.22 - 0.00175 sigma_y
//   n = ln(eps_u / 0.005) / ln(1/(Y/T)),   m = 3.69 / n^2 - 3.19 / n + 0.882
Material materialOf(double sy_ksi) {
  // For sigma_y = 65 ksi this gives Y/T = 0.854, a flow stress of 70.5 ksi, eps_u = 0.106, n =
  // 19.4, m = 0.728 and an Lr cut-off of 1.085.
  const double yt = 1.0 / (1.0 + 2.0 * std::pow(21.75 / sy_ksi, 2.25));
  const double flow_ksi = (1.0 / yt + 1.0) * sy_ksi / 2.0;
  const double eu = 0.22 - 0.00175 * sy_ksi;
  // Keeps ln(eps_u / 0.005) above zero, so that 1 / n is defined; the negated test also catches
  // NaN.
  if (!(eu > 0.005)) throw DomainError();
  const double n = std::log(eu / 0.005) / std::log(1.0 / yt);
  const double inv = 1.0 / n;
  return {finite(3.69 * inv * inv - 3.19 * inv + 0.882), finite(flow_ksi / sy_ksi)};
}

struct Evaluation {
  double beta, aOverT, lr, kr;
  bool stops;
};

Evaluation evaluate(const WeldInputs& in, const Material& mat, double a, double c) {
  const double pi = kPi1104;
  const double beta = 2.0 * c / (pi * in.od_in);
  double r = a / in.wall_in;
  const double dt = in.od_in / in.wall_in;
  const double p1 = -0.00985 - 0.163 * r - 0.345 * r * r;
  const double p2 = -0.00416 - 2.18 * r + 0.155 * r * r;
  // Equals 80 a / (pi D), so a flaw longer than 2c = 80 a enters f as if it were 80 a long.
  const double betaCap = (r / dt) * (80.0 / pi);
  double b;
  if (r >= 0.1) {
    b = betaCap >= beta ? beta : betaCap;
  } else {
    // A shallower flaw is assessed at a/t = 0.1 with the cap of that height, so f no longer
    // depends on c; the collapse stress still does.
    r = 0.1;
    b = (0.1 / dt) * (80.0 / pi);
  }
  // Geometry factor, stress intensity K [ksi sqrt(in.)], elastic J and the
  // applied CTOD; the height in K is the true height.
  const double f = 1.09 + 2.31 * std::pow(r, 0.983) * std::pow(b, 0.906) * std::pow(dt, 0.791) + p1 / (b * dt) +
                   p2 * b * std::pow(dt, 0.806);
  const double k = in.stress_ksi * f * std::sqrt(pi * a);
  const double j = k * k * (1.0 - in.poisson * in.poisson) / in.modulus_ksi;
  const double delta = mat.m * j / in.smys_ksi;
  const double kr = roundHalfEven(finite(std::sqrt(delta / in.ctod_in)), 3);
  // Plastic collapse stress of the flawed section.
  const double x = beta * r;
  const double bracket = std::cos(pi * x / 2.0) - r * std::sin(pi * beta) / 2.0;
  // The added term fades to zero at x = 0.05, where the two branches meet; at x = 0 it lifts the
  // factor from 0.785 to about 1.0006.
  const double collapse_ksi = x < 0.05 ? (385.0 * std::pow(0.05 - x, 2.5) + pi / 4.0) * bracket * in.smys_ksi
                                       : (pi / 4.0) * bracket * in.smys_ksi;
  const double lr = finite(in.stress_ksi / collapse_ksi);
  const double krFad = roundHalfEven(finite(optionTwoCurveKr(lr)), 3);
  // Both ratios are already rounded, so 0.8996 against a curve value of 0.9004 stops. For D = 24
  // in. the length limit is 9.425 in., first met at c = 4.72.
  const bool stops = kr >= krFad || pi * in.od_in / 8.0 <= 2.0 * c;
  return {roundHalfEven(finite(beta), 5), roundHalfEven(r, 5), lr, kr, stops};
}

}  // namespace

WeldChartPoints weldChartPoints(const WeldImperfectionResult& r) {
  WeldChartPoints p;
  // The first and last rows are read below, so an empty search must leave here.
  if (r.count == 0) return p;
  const auto pt = [](double x, double y) { return std::pair<float, float>{static_cast<float>(x), static_cast<float>(y)}; };
  p.notCorrected.push_back(pt(-0.000001, 0));
  p.corrected.push_back(pt(r.rows[0].beta / 1.5, 0));
  p.assessment.push_back(pt(0, -0.0001));
  for (int i = 0; i < r.count; ++i) {
    const ImperfectionLimitRow& row = r.rows[static_cast<std::size_t>(i)];
    p.notCorrected.push_back(pt(row.beta, row.aOverT));
    p.corrected.push_back(pt(row.beta / 1.5, row.aOverT));
    p.assessment.push_back(pt(row.lr, row.kr));
  }
  p.assessment.push_back(pt(r.rows[static_cast<std::size_t>(r.count - 1)].lr, r.lrMax));
  return p;
}

double optionTwoCurveKr(double lr) { return (1.0 - 0.14 * lr * lr) * (0.3 + 0.7 * std::exp(-0.65 * std::pow(lr, 6.0))); }

double roundHalfEven(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // 0.125 to 2 decimals becomes 12.5, then 12, then 0.12; the tie rule is that of the
  // floating-point rounding mode, to even by default.
  return std::nearbyint(v * scale) / scale;
}

WeldInputs weldInputsFromBoxes(const WeldBoxes& b) {
  return {.poisson = b.poisson,
          .modulus_ksi = b.modulus / 1000.0,
          .od_in = b.od,
          .wall_in = b.wall,
          .smys_ksi = b.smys / 1000.0,
          .ctod_in = b.ctod,
          .stress_ksi = b.stress / 1000.0};
}

ImperfectionGridRow gridRowOf(const ImperfectionLimitRow& row) {
  return {.a = row.a_in, .c = row.c_in, .cCorrected = row.c_in / 1.5};
}

void WeldImperfectionLimits(const WeldInputs& in, WeldImperfectionResult& out) {
  // Cleared before any check can throw, so refused inputs leave no old rows in the count.
  out.count = 0;
  if (!(in.od_in > 0.0 && in.wall_in > 0.0 && in.modulus_ksi > 0.0 && in.smys_ksi > 0.0 && in.ctod_in > 0.0 &&
        std::fabs(in.poisson) < 1.0))
    throw DomainError();
  const Material mat = materialOf(in.smys_ksi);
  out.lrMax = mat.lrMax;
  double a = 0.5 * in.wall_in;
  double c = 0.1;
  for (;;) {
    Evaluation e{};
    for (int step = 0; step <= kMaxStepsPerRow; ++step) {
      e = evaluate(in, mat, a, c);
      if (e.stops) break;
      c += kStep_in;
    }
    out.rows[static_cast<std::size_t>(out.count)] = {a, c, e.beta, e.aOverT, e.lr, e.kr};
    ++out.count;
    // The row that passes the cut-off is kept as the last one.
    if (e.lr > out.lrMax || out.count == kMaxImperfectionRows) return;
    a -= 0.05 * in.wall_in;
    if (a < 0.0) return;
  }
}

}  // namespace quarvel::corrosion
