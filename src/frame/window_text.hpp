#pragma once
// The small texts that window code writes again and again: a number through
// a display mask, the name of a control of an indexed array, and the
// description of a box captioned alike under both unit systems.

#include <QString>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "frame/calc_window.hpp"

namespace quarvel {

// A number as its display mask shows it; a value that is not finite gives
// an empty text.
inline QString fmt(double v, const char* mask) { return QString::fromStdString(formatMask(v, mask)); }
inline QString fmt(double v, const QString& mask) { return fmt(v, mask.toStdString().c_str()); }

// A result that must be a finite number, through its mask: a value that is
// not finite raises DomainError (the window's out-of-range message).
inline QString shown(double v, const char* mask) { return fmt(finite(v), mask); }

// The name of a control of an indexed array: indexed("Label1", 3) is "Label1(3)".
inline QString indexed(const QString& array, int i) { return QStringLiteral("%1(%2)").arg(array).arg(i); }

// The name of a box of the Text1 array: box(3) is "Text1(3)".
inline QString box(int i) { return indexed(QStringLiteral("Text1"), i); }

// A box of the window's box array with the same caption under both unit
// systems; a result shown through `mask`.
inline BoxDef sameInput(int index, const QString& caption, const QString& defaultText = {}) {
  return inputBox(index, caption, caption, defaultText);
}
inline BoxDef sameResult(int index, const QString& caption, const QString& mask = {}) {
  return resultBox(index, caption, caption, mask);
}

}  // namespace quarvel
