#include "common/text_width.hpp"

#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QRect>
#include <QScreen>
#include <QString>
#include <clocale>

#include "common/recently_used.hpp"

namespace quarvel {

namespace {

// A font at one screen resolution.
struct FontAt {
  QFont font;
  qreal dpi = 0;
  bool operator==(const FontAt&) const = default;
};

// A text laid out in a box: its size, the flags and the text.
struct BoxedText {
  int width = 0;
  int height = 0;
  int flags = 0;
  QString text;
  bool operator==(const BoxedText&) const = default;
};

size_t qHash(const BoxedText& t, size_t seed = 0) { return qHashMulti(seed, t.width, t.height, t.flags, t.text); }

// What was measured in one font: each text's width, its one-line bounds and
// its bounds in a box.
struct Measures {
  QHash<QString, int> widths;
  QHash<QString, QRect> bounds;
  QHash<BoxedText, QRect> boxed;
};

// The measures of each font met lately.
Measures& measuresIn(const QFont& font) {
  static RecentlyUsed<FontAt, Measures, 16> fonts;
  // A font without a paint device is measured at the primary screen's resolution.
  const QScreen* screen = QGuiApplication::primaryScreen();
  return fonts[FontAt{font, screen ? screen->logicalDotsPerInchY() : 0}];
}

// The most measures of one kind remembered per font.
constexpr qsizetype kMostRemembered = 20000;

}  // namespace

int textWidth(const QFont& font, const QString& text) {
  return remembered(measuresIn(font).widths, text, kMostRemembered,
                    [&] { return QFontMetrics(font).horizontalAdvance(text); });
}

QRect textBounds(const QFont& font, const QString& text) {
  return remembered(measuresIn(font).bounds, text, kMostRemembered,
                    [&] { return QFontMetrics(font).boundingRect(text); });
}

QRect textBounds(const QFont& font, int width, int height, int flags, const QString& text) {
  return remembered(measuresIn(font).boxed, BoxedText{width, height, flags, text}, kMostRemembered,
                    [&] { return QFontMetrics(font).boundingRect(QRect(0, 0, width, height), flags, text); });
}

void shapeTextsAlikeInEveryLanguage() {
  // The first text shaped fixes the language: one shaped under the C locale,
  // the desktop's own put back at once (the rest of the program keeps it).
  const QByteArray desktop = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "C");
  QFontMetrics(QGuiApplication::font()).horizontalAdvance(QStringLiteral("fi"));
  std::setlocale(LC_CTYPE, desktop.constData());
}

}  // namespace quarvel
