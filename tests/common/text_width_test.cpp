#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

#include "common/text_width.hpp"

using namespace quarvel;

// A remembered width is the one the font measures now: the same text in
// another size, weight or family, asked for in any order and again, takes
// that font's own width.
TEST(TextWidth, IsTheFontsOwnWidthWhateverWasMeasuredBefore) {
  QFont plain = QApplication::font();
  QFont bold = plain;
  bold.setBold(true);
  QFont large = plain;
  large.setPointSizeF(plain.pointSizeF() * 2);
  QFont mono(QStringLiteral("Monospace"));
  mono.setStyleHint(QFont::Monospace);
  const QString texts[] = {QStringLiteral("6 5/8"), QStringLiteral("X52"), QStringLiteral("Wall Thickness [in.]"),
                           QStringLiteral(" 1/8"), QStringLiteral("iiii"), QStringLiteral("WWWW"), QString()};
  for (int pass = 0; pass < 2; ++pass)
    for (const QFont& font : {plain, bold, large, mono, plain})
      for (const QString& text : texts)
        EXPECT_EQ(textWidth(font, text), QFontMetrics(font).horizontalAdvance(text))
            << "pass " << pass << " font " << font.toString().toStdString() << " text '" << text.toStdString() << "'";
  EXPECT_GT(textWidth(large, texts[2]), textWidth(plain, texts[2]));
}
