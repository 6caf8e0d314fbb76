#include "common/text_width.hpp"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QString>
#include <algorithm>
#include <vector>

namespace quarvel {

namespace {

// The widths measured in one font at one screen resolution.
struct FontWidths {
  QFont font;
  qreal dpi = 0;
  QHash<QString, int> widths;
};

// The fonts last met, the latest first.
std::vector<FontWidths>& known() {
  static std::vector<FontWidths> fonts;
  return fonts;
}

QHash<QString, int>& widthsIn(const QFont& font) {
  // A font without a paint device is measured at the primary screen's resolution.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal dpi = screen ? screen->logicalDotsPerInchY() : 0;
  std::vector<FontWidths>& fonts = known();
  auto it = std::find_if(fonts.begin(), fonts.end(),
                         [&](const FontWidths& f) { return f.dpi == dpi && f.font == font; });
  if (it == fonts.end()) {
    constexpr std::size_t kMostFonts = 16;
    if (fonts.size() >= kMostFonts) fonts.pop_back();
    fonts.insert(fonts.begin(), FontWidths{font, dpi, {}});
    it = fonts.begin();
  } else if (it != fonts.begin()) {
    std::rotate(fonts.begin(), it, it + 1);
    it = fonts.begin();
  }
  return it->widths;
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
