/*
 * Converts what a window showed at Save to compact JSON and back. write puts the columns, the held
 * boxes and the lists into arrays whose entries are told apart by position and length, and read
 * checks each entry against that form, skipping those that do not fit. Numbers travel as JSON
 * strings through exactText and exactNumber, so that each finite double comes back exactly.
 */
#include "frame/shown_texts.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace quarvel {

namespace {

// No number becomes a JSON null. The shortest form of a double takes at most 24 characters, so the
// buffer suffices.
QJsonValue exactText(std::optional<double> v) {
  if (!v) return QJsonValue();
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, *v);
  return QString::fromLatin1(buf, r.ptr - buf);
}

std::optional<double> exactNumber(const QJsonValue& v) {
  if (!v.isString()) return std::nullopt;
  const QByteArray t = v.toString().toLatin1();
  double d = 0;
  const auto r = std::from_chars(t.constData(), t.constData() + t.size(), d);
  // The whole text has to be a number: "12,5" stops at the comma and gives none. from_chars also
  // accepts "inf" and "nan", which are refused here.
  if (r.ec != std::errc() || r.ptr != t.constData() + t.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

// A QHash has no fixed order; sorting the names makes equal contents give the same text.
template <typename T>
QStringList sortedKeys(const QHash<QString, T>& h) {
  QStringList keys = h.keys();
  std::sort(keys.begin(), keys.end());
  return keys;
}

// These letters must match the kinds table in read, which drops an entry with any other.
const char* kindText(ShownTexts::Kept k) {
  switch (k) {
    case ShownTexts::Kept::Number: return "n";
    case ShownTexts::Kept::Text: return "t";
    case ShownTexts::Kept::Null: return "0";
  }
  return "0";
}

}  // namespace

QString ShownTexts::write() const {
  QJsonArray cols;
  for (const QString& name : sortedKeys(columns)) {
    const Column& c = columns.value(name);
    QJsonArray entry{name, c.text, QLatin1String(kindText(c.kept)), exactText(c.number)};
    // The fifth element is written just where a held number is set: 12.345 shown and kept as 12.3
    // gives ["Length","12.3","n","12.3","12.345"]. Set held for Kept::Number alone, as read drops
    // a five-element entry of another kind.
    if (c.held) entry.append(exactText(c.held));
    cols.append(entry);
  }
  QJsonArray boxes;
  for (const QString& name : sortedKeys(held)) {
    const Held& h = held.value(name);
    boxes.append(QJsonArray{name, h.text, exactText(h.number)});
  }
  QJsonArray ls;
  for (const List& l : lists) ls.append(QJsonArray{l.name, l.text, l.index});
  return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("window"), window},
                                                     {QStringLiteral("columns"), cols},
                                                     {QStringLiteral("held"), boxes},
                                                     {QStringLiteral("lists"), ls}})
                               .toJson(QJsonDocument::Compact));
}

std::optional<ShownTexts> ShownTexts::read(const QString& kept) {
  if (kept.isEmpty()) return std::nullopt;
  const QJsonDocument doc = QJsonDocument::fromJson(kept.toUtf8());
  // The window's name is the one required part; a missing array reads as empty.
  if (!doc.isObject() || !doc.object().value(QStringLiteral("window")).isString()) return std::nullopt;
  const QJsonObject o = doc.object();
  ShownTexts shown;
  shown.window = o.value(QStringLiteral("window")).toString();
  static const QHash<QString, Kept> kinds{
      {QStringLiteral("n"), Kept::Number}, {QStringLiteral("t"), Kept::Text}, {QStringLiteral("0"), Kept::Null}};
  for (const QJsonValue& v : o.value(QStringLiteral("columns")).toArray()) {
    const QJsonArray c = v.toArray();
    if ((c.size() != 4 && c.size() != 5) || !c[0].isString() || !c[1].isString()) continue;
    const auto kind = kinds.constFind(c[2].toString());
    if (kind == kinds.constEnd()) continue;
    const std::optional<double> n = exactNumber(c[3]);
    // A number entry is worthless without its number, while a text or a Null may come without one.
    if (*kind == Kept::Number && !n) continue;
    const std::optional<double> held = c.size() == 5 && *kind == Kept::Number ? exactNumber(c[4]) : std::nullopt;
    if (c.size() == 5 && !held) continue;
    shown.columns.insert(c[0].toString(), {c[1].toString(), *kind, n, held});
  }
  for (const QJsonValue& v : o.value(QStringLiteral("held")).toArray()) {
    const QJsonArray b = v.toArray();
    if (b.size() != 3 || !b[0].isString() || !b[1].isString() || !(b[2].isString() || b[2].isNull())) continue;
    const std::optional<double> n = exactNumber(b[2]);
    // Null means the box held no number, but a string that does not parse drops the entry.
    if (b[2].isString() && !n) continue;
    shown.held.insert(b[0].toString(), {b[1].toString(), n});
  }
  for (const QJsonValue& v : o.value(QStringLiteral("lists")).toArray()) {
    const QJsonArray l = v.toArray();
    // An index that is not a whole number reads as -1, and the item's text is still kept.
    if (l.size() == 3 && l[0].isString() && l[1].isString())
      shown.lists.push_back({l[0].toString(), l[1].toString(), l[2].toInt(-1)});
  }
  return shown;
}

}  // namespace quarvel
