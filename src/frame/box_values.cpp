#include "frame/box_values.hpp"

#include "common/numtext_math.hpp"

namespace quarvel {

void BoxValues::hold(const QString& box, double value, const QString& shown) { held_.insert(box, Held{value, shown}); }

void BoxValues::forget(const QString& box) { held_.remove(box); }

std::optional<double> BoxValues::number(const QString& box, const QString& text) const {
  if (const auto it = held_.constFind(box); it != held_.constEnd() && it->text == text) return it->value;
  return parseNumber(text.toStdString());
}

}  // namespace quarvel
