#pragma once
// The width a text takes on one line in a font, as QFontMetrics measures
// it on the screen.  Windows measure the same list items, captions and
// chart titles each time they open and again at each change of their
// items; a text's width is worked out once per font and remembered.

class QFont;
class QString;

namespace quarvel {

int textWidth(const QFont& font, const QString& text);

}  // namespace quarvel
