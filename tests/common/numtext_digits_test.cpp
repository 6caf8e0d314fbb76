#include <gtest/gtest.h>

#include <QChar>
#include <QString>
#include <string>

#include "common/numtext_math.hpp"

// A decimal digit of any script but ASCII's, alone, is a number written
// otherwise; no other character alone is, whether it stands next to a run of
// digits or is a numeral of another kind (a superscript, a Roman numeral).
// Qt's character data judges every character it knows; a character newer
// than its Unicode version is left out.
TEST(NumberDigits, EveryDecimalDigitOfAnotherScriptIsANumberWrittenOtherwise) {
  std::string told, missed;
  int digits = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (c >= '0' && c <= '9') continue;
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Other_NotAssigned) continue;
    const bool digit = category == QChar::Number_DecimalDigit;
    digits += digit ? 1 : 0;
    const QString text = QString::fromUcs4(&c, 1);
    if (quarvel::readNumberText(text.toStdString()).otherNotation != digit)
      (digit ? missed : told) += ' ' + QString::number(c, 16).toStdString();
  }
  EXPECT_EQ(missed, "") << "decimal digits not told";
  EXPECT_EQ(told, "") << "characters told as digits";
  EXPECT_GE(digits, 650);  // Unicode 14 has 660, ASCII's ten among them
}
