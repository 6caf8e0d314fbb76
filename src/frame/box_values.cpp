/*
 * Keeps two records by box name: the latest number with its text, replaced at each write, and,
 * while an Account stands, a growing list of such pairs. Look-ups compare the text, so a held
 * number stops counting once the box shows another.
 */
#include "frame/box_values.hpp"

#include "common/numtext_math.hpp"

namespace quarvel {

void BoxValues::hold(const QString& box, double value, const QString& shown) {
  held_.insert(box, Held{value, shown});
  if (reopening_) noteWritten(box, value, shown);
}

void BoxValues::forget(const QString& box) { held_.remove(box); }

std::optional<double> BoxValues::number(const QString& box, const QString& text) const {
  // With 1.2345 held under "1.23", the text "1.23" gives 1.2345, while a typed "1.24" matches
  // nothing and is parsed.
  if (const std::optional<double> v = held(box, text)) return v;
  return parseNumber(text.toStdString());
}

std::optional<double> BoxValues::held(const QString& box, const QString& text) const {
  if (const auto it = held_.constFind(box); it != held_.constEnd() && it->text == text) return it->value;
  return std::nullopt;
}

// Accounts must not nest: an inner one's end would empty and close the outer's.
BoxValues::Account::Account(BoxValues& values) : values_(values) {
  values_.written_.clear();
  values_.reopening_ = true;
}

BoxValues::Account::~Account() {
  values_.reopening_ = false;
  values_.written_.clear();
}

void BoxValues::noteWritten(const QString& box, double value, const QString& shown) {
  if (reopening_) written_[box].append(Held{value, shown});
}

std::optional<QString> BoxValues::writtenFor(const QString& box, double value) const {
  const QList<Held> written = written_.value(box);
  // Newest first, by exact equality: a value rounded since finds no text.
  for (auto it = written.crbegin(); it != written.crend(); ++it)
    if (it->value == value) return it->text;
  return std::nullopt;
}

std::optional<double> BoxValues::writtenWith(const QString& box, const QString& shown) const {
  const QList<Held> written = written_.value(box);
  for (auto it = written.crbegin(); it != written.crend(); ++it)
    if (it->text == shown) return it->value;
  return std::nullopt;
}

}  // namespace quarvel
