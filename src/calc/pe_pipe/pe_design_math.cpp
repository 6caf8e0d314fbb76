#include "calc/pe_pipe/pe_design_math.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

namespace quarvel::pe_pipe {

namespace {
double divide(double numerator, double denominator) {
  if (denominator == 0.0) throw DomainError();
  return finite(numerator / denominator);
}
}  // namespace

double peDesignPressure(double od, double wt, double hdb, double f) {
  return divide(2.0 * hdb * f * wt, od - wt);
}

double peMinimumWallThickness(double od, double p, double hdb, double f) {
  return divide(od * p, p + 2.0 * hdb * f);
}

std::optional<int> hdbTemperature_F(Units units, std::string_view item) {
  if (units == Units::English) {
    const std::optional<double> t = parseNumber(item);
    if (!t || std::fabs(*t) > 1e6 || *t != std::trunc(*t)) return std::nullopt;
    return static_cast<int>(*t);
  }
  static constexpr std::array<std::pair<std::string_view, int>, 4> kCelsius{
      {{"23", 73}, {"38", 100}, {"49", 120}, {"60", 140}}};
  for (const auto& [c, f] : kCelsius)
    if (item == c) return f;
  return std::nullopt;
}

double shownLength(Units units, double in) { return units == Units::Metric ? in * kMmPerIn : in; }

double shownHdb(Units units, double psi) { return units == Units::Metric ? psi * kKPaPerPsi : psi; }

}  // namespace quarvel::pe_pipe
