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

// Texts are shaped (letters joined and spaced) alike on every desktop: the
// shaping library takes the language of the desktop's locale (LC_CTYPE) the
// first time it shapes a text, and some fonts join or space letters
// otherwise for some languages (DejaVu Sans's "fi" under Spanish), which
// moved a window's layout by a pixel or two.  The program's texts are
// English on every desktop, so they are shaped as under the C locale.  Called
// once the application is made, before any text is measured or drawn.
void shapeTextsAlikeInEveryLanguage();

}  // namespace quarvel
