#pragma once
// What a window showed at Save, kept with the saved row (the store's
// shown_texts, which hands them on only while the row stands exactly as it
// was written), and its text in the store.  The window that saved it; the
// text of each box or cell the row keeps, by its column, where it shows
// what the column keeps, with that, so that any window of the table's
// family shows it for that column; the text of each other box and of each
// input cell no column keeps, with the number it held; each list's item,
// in the window's order.
//
// The text is compact JSON:
//   {"window": name,
//    "columns": [[column, text, kept, number(, held)], ...],
//    "held": [[box, text, number], ...],
//    "lists": [[list, item, index], ...]}
// kept is "n" for a number (number: the one kept, exactly; held: the full
// number the box held behind its text where that differs, as a result
// rounded by its mask), "t" for a text (number: the one the box held
// behind it, or null), "0" for a Null.  A held number is null for a text
// that is no number.  Numbers are written as the shortest text that reads
// back as exactly that double, in no locale's convention.

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace quarvel {

struct ShownTexts {
  enum class Kept { Number, Text, Null };
  struct Column {
    QString text;
    Kept kept = Kept::Null;
    // The number kept (Kept::Number), or the one the box held behind its
    // text (Kept::Text).
    std::optional<double> number;
    // Kept::Number: the full number the box held behind its text, where it
    // is not the number kept.
    std::optional<double> held;
    bool operator==(const Column&) const = default;
  };
  struct Held {  // a box or an input cell the row does not keep
    QString text;
    std::optional<double> number;  // none: a text that is no number
    bool operator==(const Held&) const = default;
  };
  struct List {
    QString name, text;
    int index = -1;
    bool operator==(const List&) const = default;
  };
  QString window;
  QHash<QString, Column> columns;  // by column name
  QHash<QString, Held> held;       // by box or cell name
  std::vector<List> lists;

  bool operator==(const ShownTexts&) const = default;

  // The text Save keeps; columns and held boxes by name, lists in order.
  QString write() const;
  // The texts read back; none for an empty text or one that is not this
  // form.  An entry that does not read is left out.
  static std::optional<ShownTexts> read(const QString& kept);
};

}  // namespace quarvel
