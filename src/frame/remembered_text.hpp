#pragma once
// Which text a reopened box shows: the rule by which a text the window
// showed at Save comes back into a box that no column of the row keeps,
// over what the row's loaders, the load step or the lists put back wrote
// into it since.

#include <QString>
#include <optional>

namespace quarvel {

// What a box is to the row being reopened.
enum class ReopenedRole {
  // An input that no column keeps and no loader of the row writes: the
  // user may have typed over the program's figure (a default, a pick's
  // diameter), and Calculate took what was typed.
  Input,
  // A box of a column, or one a loader of the row writes (a summary copy of
  // a column's box): what the row writes stands.
  RowsOwn,
  // A result: what the row brings stands.
  Result,
};

// A box's text and the number it holds behind it (none: a text that is no
// number, the empty text included).
struct BoxShown {
  QString text;
  std::optional<double> number;
};

// Whether `text` may show in a box for `value`: it holds no control or
// format character, and it is the text the box's mask writes for the value
// (also "" or "." for a computed 0) or reads as the value to the decimals
// it writes ("8.63" for 8.625).
bool textShowsValue(const QString& text, double value, const QString& mask);

// Whether the text a box showed at Save (`then`) comes back over what it
// shows now: not where it shows it already; an input's always, a box of
// the row's own or a result's only where it holds the number it held; and
// only a text that shows its number, or that is no number where it held
// none.
bool rememberedTextComesBack(ReopenedRole role, const BoxShown& then, const BoxShown& now, const QString& mask);

}  // namespace quarvel
