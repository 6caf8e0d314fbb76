#pragma once
// The room a text takes in a font, as QFontMetrics measures it on the
// screen.  Windows measure the same list items, captions and chart titles
// each time they open and again at each change of their items; each
// measure of a text is worked out once per font and remembered.

class QFont;
class QRect;
class QString;

namespace quarvel {

// The width of a text on one line: QFontMetrics::horizontalAdvance.
int textWidth(const QFont& font, const QString& text);

// The rectangle its glyphs cover on one line: QFontMetrics::boundingRect(text).
QRect textBounds(const QFont& font, const QString& text);

// The rectangle a text takes laid out with these flags in a box of this size
// at the origin: QFontMetrics::boundingRect(QRect(0, 0, width, height), flags, text).
QRect textBounds(const QFont& font, int width, int height, int flags, const QString& text);

}  // namespace quarvel
