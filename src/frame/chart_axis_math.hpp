#pragma once
// The scale of a chart axis: a range that holds every value drawn on it and
// ticks at round steps (1, 2, 2.5 or 5 times a power of ten), labelled with
// the decimals the step needs.  Standard C++ only.

#include <string>
#include <vector>

namespace quarvel {

struct AxisScale {
  double min = 0.0;  // the axis runs from min to max
  double max = 1.0;
  double step = 0.5;
  std::vector<double> ticks;  // the round values from min to max, each a whole multiple of step
  int decimals = 0;           // of every tick's label
};

// The scale over the values from lo to hi: ticks at a round step, at most
// `mostIntervals` steps apart from the first to the last.  The axis ends at
// the ticks around the values, so that its labels show that it holds every
// value, except where a value is nudged off the origin by a twentieth of a
// step or less (a point drawn just before time 0, just above the ground):
// there the axis ends at the value, with no tick beyond 0.  An empty or
// undefined span gets a range around its value.
AxisScale axisScale(double lo, double hi, int mostIntervals = 7);

// A tick's label: `decimals` places, never "-0", thousands grouped with ","
// ("12,000", as the display masks group them).
std::string tickLabel(double value, int decimals);

}  // namespace quarvel
