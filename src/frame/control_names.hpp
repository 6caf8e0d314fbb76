#pragma once
// The names of a window's controls: a control of an indexed array
// ("Label1(3)") and a cell of a grid ("F1Book1(3,2)").

#include <QString>
#include <QStringView>
#include <algorithm>
#include <optional>

namespace quarvel {

// The name of a control of an indexed array: indexed("Label1", 3) is "Label1(3)".
inline QString indexed(const QString& array, int i) { return array + u'(' + QString::number(i) + u')'; }

// "F1Book1(3,2)" or "F1Book1(2)(3,2)": the grid's name, row and column,
// counted from 1.
struct CellAddress {
  QString grid;
  int row = 0;
  int column = 0;
};
// Every write of a figure asks this of its name, so it is read by hand: the
// last parenthesis holds two numbers, and a name stands before it.
inline std::optional<CellAddress> cellAddress(const QString& name) {
  if (!name.endsWith(u')')) return std::nullopt;
  const qsizetype open = name.lastIndexOf(u'(');
  if (open <= 0) return std::nullopt;
  const QStringView inner = QStringView(name).sliced(open + 1, name.size() - open - 2);
  const qsizetype comma = inner.indexOf(u',');
  if (comma < 0) return std::nullopt;
  const QStringView row = inner.first(comma), column = inner.sliced(comma + 1);
  auto number = [](QStringView s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  };
  const QStringView grid = QStringView(name).first(open);
  if (!number(row) || !number(column) || grid.contains(u'\n')) return std::nullopt;
  return CellAddress{grid.toString(), row.toInt(), column.toInt()};
}

}  // namespace quarvel
