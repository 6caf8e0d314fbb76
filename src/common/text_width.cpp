#include "common/text_width.hpp"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QString>

#include "common/recently_used.hpp"

namespace quarvel {

namespace {

// A font at one screen resolution.
struct FontAt {
  QFont font;
  qreal dpi = 0;
  bool operator==(const FontAt&) const = default;
};

// The widths measured in each font met lately.
QHash<QString, int>& widthsIn(const QFont& font) {
  static RecentlyUsed<FontAt, QHash<QString, int>, 16> fonts;
  // A font without a paint device is measured at the primary screen's resolution.
  const QScreen* screen = QGuiApplication::primaryScreen();
  return fonts[FontAt{font, screen ? screen->logicalDotsPerInchY() : 0}];
}

}  // namespace

int textWidth(const QFont& font, const QString& text) {
  QHash<QString, int>& widths = widthsIn(font);
  if (auto it = widths.constFind(text); it != widths.constEnd()) return *it;
  constexpr qsizetype kMostRemembered = 20000;
  if (widths.size() >= kMostRemembered) widths.clear();
  const int width = QFontMetrics(font).horizontalAdvance(text);
  widths.insert(text, width);
  return width;
}

}  // namespace quarvel
