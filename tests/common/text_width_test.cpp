#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <string>

#include "common/text_width.hpp"

using namespace quarvel;

// A remembered measure is the one the font measures now: the same text in
// another size, weight or family, or laid out in another box or with other
// flags, asked for in any order and again, takes that font's own measure.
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
      for (const QString& text : texts) {
        const QFontMetrics fm(font);
        const std::string what =
            "pass " + std::to_string(pass) + " font " + font.toString().toStdString() + " text '" + text.toStdString() + "'";
        EXPECT_EQ(textWidth(font, text), fm.horizontalAdvance(text)) << what;
        EXPECT_EQ(textBounds(font, text), fm.boundingRect(text)) << what;
        for (const int width : {2000, 40})
          for (const int flags : {int(Qt::AlignLeft), int(Qt::TextWordWrap)})
            EXPECT_EQ(textBounds(font, width, 2000, flags, text), fm.boundingRect(QRect(0, 0, width, 2000), flags, text))
                << what << " width " << width << " flags " << flags;
      }
  EXPECT_GT(textWidth(large, texts[2]), textWidth(plain, texts[2]));
  // A wrapped caption in a narrow box is taller than on one line.
  EXPECT_GT(textBounds(plain, 40, 2000, Qt::TextWordWrap, texts[2]).height(),
            textBounds(plain, 2000, 2000, Qt::TextWordWrap, texts[2]).height());
}
