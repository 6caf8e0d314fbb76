#pragma once
// The names of a window's controls: a control of an indexed array
// ("Label1(3)") and a cell of a grid ("F1Book1(3,2)").

#include <QRegularExpression>
#include <QString>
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
inline std::optional<CellAddress> cellAddress(const QString& name) {
  if (!name.contains(QLatin1Char(','))) return std::nullopt;
  static const QRegularExpression re(QStringLiteral("^(.+)\\((\\d+),(\\d+)\\)$"));
  const QRegularExpressionMatch m = re.match(name);
  if (!m.hasMatch()) return std::nullopt;
  return CellAddress{m.captured(1), m.captured(2).toInt(), m.captured(3).toInt()};
}

}  // namespace quarvel
