#pragma once
// The small texts that window code writes again and again: a number through
// a display mask, the name of a control of an indexed array, and the
// description of a box.

#include <QString>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "frame/control_names.hpp"
#include "frame/window_def.hpp"

namespace quarvel {

// A number as its display mask shows it; a value that is not finite gives
// an empty text.
inline QString fmt(double v, const char* mask) { return QString::fromStdString(formatMask(v, mask)); }
inline QString fmt(double v, const QString& mask) { return fmt(v, mask.toStdString().c_str()); }

// A result that must be a finite number, through its mask: a value that is
// not finite raises DomainError (the window's out-of-range message).
inline QString shown(double v, const char* mask) { return fmt(finite(v), mask); }

// The name of a box of the Text1 array: box(3) is "Text1(3)".
inline QString box(int i) { return indexed(QStringLiteral("Text1"), i); }

// The shorthand of a description's boxes of the box array: an input with
// its captions under "English" and "Metric" (an empty Metric caption
// repeats the English one) and its default text; a result with its
// captions and display mask.
inline BoxDef input(int index, const QString& english, const QString& metric = {}, const QString& defaultText = {}) {
  return inputBox(index, english, metric.isEmpty() ? english : metric, defaultText);
}
inline BoxDef result(int index, const QString& english, const QString& metric = {}, const QString& mask = {}) {
  return resultBox(index, english, metric.isEmpty() ? english : metric, mask);
}

// A box with its defaults of both unit systems, each shown through its mask
// and counted in full behind its text (89.76 lb/ft³ shows as 89.8; a Metric
// conversion, 323.85 mm, as 323.9).
inline BoxDef withDefaults(BoxDef b, double english, const char* mask, double metric, const char* metricMask) {
  b.defaultText = fmt(english, mask);
  b.defaultValue = english;
  b.metricDefault = fmt(metric, metricMask);
  b.metricDefaultValue = metric;
  return b;
}

// A box of a quantity whose Metric default is its English one converted by
// the window's factors (120 lb/ft³ shows as 19 kN/m³, counted in full).
inline BoxDef withConvertedDefault(BoxDef b, Quantity q, double english, const char* mask, const char* metricMask,
                                   const QuantityTable& table = {}) {
  b.quantity = q;
  return withDefaults(b, english, mask, table.shownValue(Units::Metric, q, english), metricMask);
}

}  // namespace quarvel
