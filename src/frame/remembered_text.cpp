#include "frame/remembered_text.hpp"

#include <string>

#include "common/numtext_math.hpp"

namespace quarvel {

namespace {

bool plainText(const QString& text) {
  for (const QChar ch : text)
    if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format) return false;
  return true;
}

}  // namespace

bool textShowsValue(const QString& text, double value, const QString& mask) {
  if (!plainText(text)) return false;
  // The text the box's mask writes for the value: also one that reads as no
  // number, as a computed 0 shown as nothing or as the point alone.
  if (!mask.isEmpty() && text == QString::fromStdString(formatMask(value, mask.toStdString()))) return true;
  const std::optional<double> read = parseNumber(text.toStdString());
  if (!read) return false;
  if (*read == value) return true;
  // A rounded text ("8.63" for 8.625, "1,440" for 1440.2): the value at as
  // many decimals as the text writes, as a mask rounds it, reads as the text.
  const QString t = text.trimmed();
  if (t.contains(QLatin1Char('e'), Qt::CaseInsensitive)) return false;
  int decimals = 0;
  if (const qsizetype point = t.indexOf(QLatin1Char('.')); point >= 0)
    while (point + 1 + decimals < t.size() && t.at(point + 1 + decimals) >= QLatin1Char('0') &&
           t.at(point + 1 + decimals) <= QLatin1Char('9'))
      ++decimals;
  const std::string rounding = decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
  return MaskedNumber(rounding)(value) == read;
}

bool rememberedTextComesBack(ReopenedRole role, const BoxShown& then, const BoxShown& now, const QString& mask) {
  if (now.text == then.text && now.number == then.number) return false;
  if (role != ReopenedRole::Input && now.number != then.number) return false;
  if (then.number) return textShowsValue(then.text, *then.number, mask);
  return plainText(then.text) && !parseNumber(then.text.toStdString());
}

}  // namespace quarvel
