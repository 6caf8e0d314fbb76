#include "frame/chart_axis_math.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quarvel {

AxisScale axisScale(double lo, double hi, int mostIntervals) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) lo = 0.0, hi = 1.0;
  if (hi < lo) std::swap(lo, hi);
  if (hi - lo <= 1e-12 * std::max(std::fabs(lo), std::fabs(hi))) {
    const double d = lo == 0.0 ? 1.0 : std::fabs(lo) * 0.1;
    lo -= d;
    hi += d;
  }
  mostIntervals = std::max(mostIntervals, 2);
  const double span = hi - lo;
  const double tolerance = 0.05;
  constexpr double kRounding = 1e-9;
  // The smallest round step whose ticks around the values are at most
  // mostIntervals apart.
  const int exponent = static_cast<int>(std::floor(std::log10(span / mostIntervals)));
  static constexpr double kMantissas[] = {1.0, 2.0, 2.5, 5.0, 10.0, 20.0};
  AxisScale s;
  for (int e = exponent;; ++e) {
    bool found = false;
    for (double m : kMantissas) {
      const double step = m * std::pow(10.0, e);
      // The ticks around the values (a value on a tick within rounding
      // ends the axis there); a value nudged off the origin by no more than
      // the tolerance adds no tick beyond 0.
      double first = std::floor(lo / step + kRounding);
      double last = std::ceil(hi / step - kRounding);
      if (first == -1.0 && lo / step >= -tolerance) first = 0.0;
      if (last == 1.0 && hi / step <= tolerance) last = 0.0;
      if (last - first > mostIntervals) continue;
      s.step = step;
      s.ticks.clear();
      for (double k = first; k <= last; k += 1.0) s.ticks.push_back(k == 0.0 ? 0.0 : k * step);
      s.min = std::min(lo, first * step);
      s.max = std::max(hi, last * step);
      const int power = m == 10.0 ? e + 1 : m == 20.0 ? e + 1 : e;
      s.decimals = std::max(0, -power) + (m == 2.5 && e <= 0 ? 1 : 0);
      found = true;
      break;
    }
    if (found) break;
  }
  return s;
}

std::string tickLabel(double value, int decimals) {
  // Fixed decimals with a point, whatever the desktop's number format.
  char buffer[400];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (r.ec != std::errc()) return {};
  std::string s(buffer, r.ptr);
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  const std::size_t sign = s.front() == '-' ? 1 : 0;
  const std::size_t point = std::min(s.find('.'), s.size());
  const std::size_t digits = point - sign;
  if (digits < 4) return s;
  std::string grouped = s.substr(0, sign);
  for (std::size_t i = 0; i < digits; ++i) {
    if (i > 0 && (digits - i) % 3 == 0) grouped += ',';
    grouped += s[sign + i];
  }
  return grouped + s.substr(point);
}

}  // namespace quarvel
