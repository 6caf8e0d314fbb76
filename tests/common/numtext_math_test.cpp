/*
 * Checks both directions between numbers and text: reading what a user typed, and writing values
 * through a mask or with a set count of significant digits. The reader either gives a value or
 * says why there is none, with a separate flag for numbers written in another notation.
 * MaskedNumber joins the two directions and is tested against them, formatting a value and reading
 * the text back. The logarithm helper is checked at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "support/number_texts.hpp"

using quarvel::formatMask;
using quarvel::parseNumber;

// The program's own convention: a decimal point, a comma grouping thousands.
TEST(ParseNumber, AcceptsTheProgramsNumberConvention) {
  // A value too small for a double is accepted as 0, as 1e-400 shows, while one too large, such as
  // 1e999 in the next test, is refused. Leading zeros are allowed only without grouping: 00012
  // reads as 12, but 035,000 is no number.
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"35,000", 35000},     {"1,234,567.5", 1234567.5}, {" 12.5 ", 12.5},  {"-0.75", -0.75},
      {"+3", 3},             {".5", 0.5},                {"5.", 5},         {"1.5E+3", 1500},
      {"2e-3", 0.002},       {"-0", 0},                  {"0.0625", 0.0625}, {"\t7\n", 7},
      {"1,234.5", 1234.5},   {"-12,345,678", -12345678}, {"999,999.999", 999999.999},
      {"0.1", 0.1},          {"2,202.35", 2202.35},      {"1e-400", 0},     {"4.9e-324", 4.9e-324},
      {"1,000e3", 1e6},      {"00012", 12},
  };
  for (const Case& c : cases) {
    const auto v = parseNumber(c.text);
    // Ends the test on a refused text, since the next line reads the value.
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
  }
}

TEST(ParseNumber, RejectsWhatIsNotANumber) {
  for (const char* text : {"", "   ", "abc", "12a", "1.2.3", "NaN", "inf", "-", ".", "1e", "1e999",
                           "-1e999", ",5", "1 000", "e5", "0x10", "--1"})
    EXPECT_FALSE(parseNumber(text).has_value()) << '"' << text << '"';
}

// A comma that cannot group thousands is no group separator: "12,75" typed
// on a desktop that writes decimals with a comma is not read as 1275, but
// refused, and told apart from other texts that are not numbers.
TEST(ParseNumber, ACommaThatCannotGroupThousandsMakesNoNumber) {
  // The flag is set only where the comma is the sole obstacle: 12,75a has a letter as well, and
  // 1,2.3.4 has two points. A comma with no digit before it, as in ,5, does not count either.
  struct Case {
    const char* text;
    bool decimalComma;  // refused only for its comma
  } cases[] = {
      {"12,75", true},     {"0,375", true},    {"1,5", true},       {"12,7500", true},  {"0,72", true},
      {"-1,5", true},      {"1,00", true},     {"1234,567", true},  {"1,23,456", true}, {"035,000", true},
      {"1,000.5,0", true}, {"1.234,5", true},  {"12,", true},       {"1,0e3", true},    {"0,000", true},
      {",5", false},       {"abc,5", false},   {"12,75a", false},   {"1,,000", true},   {"1,2.3.4", false},
      {"1,2,3", true},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(parseNumber(c.text).has_value()) << '"' << c.text << '"';
    EXPECT_EQ(quarvel::readNumberText(c.text).otherNotation, c.decimalComma) << '"' << c.text << '"';
  }
  // The flag must also stay off for texts that are read as numbers, for empty text and for plain
  // words.
  for (const char* text : {"35,000", "1,234.5", "12.75", "", "abc"})
    EXPECT_FALSE(quarvel::readNumberText(text).otherNotation) << '"' << text << '"';
}

// Unicode spaces around a number are blanks; between its digits, another
// decimal separator or other digits make it no number written otherwise.
// The reading gives the value parseNumber gives, or why there is none.
TEST(ParseNumber, UnicodeSpacesAndOtherNotations) {
  for (const quarvel::test::NumberText& c : quarvel::test::kNumberTexts) {
    SCOPED_TRACE(c.text);
    const quarvel::NumberReading r = quarvel::readNumberText(c.text);
    const std::optional<double> v = parseNumber(c.text);
    EXPECT_EQ(r.value, v);
    // A row without a reason is a number; the others name why the text is refused, and tip says
    // whether it is a number written otherwise.
    if (!c.reason) {
      ASSERT_TRUE(v.has_value());
      EXPECT_EQ(*v, c.value);
      continue;
    }
    EXPECT_FALSE(v.has_value());
    EXPECT_EQ(r.empty, std::string_view(c.reason) == "Empty");
    EXPECT_EQ(r.otherNotation, c.tip);
  }
}

TEST(FormatMask, DigitsGroupingAndDecimals) {
  struct Case {
    double value;
    const char* mask;
    const char* text;
  } cases[] = {
      {2202.3456, "#,##0.00", "2,202.35"},
      {0.308, "0.000", "0.308"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {-1234567.891, "#,##0.0", "-1,234,567.9"},
      {0.5, "###,###.00", ".50"},
      {0.5, "#,##0.00", "0.50"},
      {1872, "###,###.##", "1,872."},
      {0, "###,###.##", "."},
      {0, "#,###", ""},
      {0, "0", "0"},
      {999.5, "#,###", "1,000"},
      {20000, "###,###.0", "20,000.0"},
      {37440, "#,##0.00", "37,440.00"},
      {1.2345, "#0.0#####", "1.2345"},
      {1.0, "#0.0#####", "1.0"},
      {0.0004563, "0.0000000", "0.0004563"},
      {123.456, "0", "123"},
      {-0.001, "0.00", "0.00"},
      {-0.4, "#,###", ""},
      {1e15, "#,##0", "1,000,000,000,000,000"},
      {0.000001234, "0.00000", "0.00000"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatMask(c.value, c.mask), c.text) << c.value << " " << c.mask;
}

// Rounding happens once, on the whole decimal form: 1.4999999 becomes 1, where rounding digit by
// digit would reach 1.5 and then 2. A carry can lengthen the number, as 9.995 to 10.00, and must
// then bring grouping with it, as 99999.95 to 100,000.0.
TEST(FormatMask, RoundsHalvesAwayFromZeroOnTheDecimalForm) {
  struct Case {
    double value;
    const char* mask;
    const char* text;
  } cases[] = {
      {2.675, "0.00", "2.68"},     // binary 2.67499999... but decimal 2.675
      {-2.675, "0.00", "-2.68"},
      {0.125, "0.00", "0.13"},     {-0.125, "0.00", "-0.13"},
      {1.005, "0.00", "1.01"},     {2.5, "0", "3"},
      {-2.5, "0", "-3"},           {0.05, "0.0", "0.1"},
      {9.995, "0.00", "10.00"},    {99999.95, "#,##0.0", "100,000.0"},
      {0.0005, "0.000", "0.001"},  {1.4999999, "0", "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatMask(c.value, c.mask), c.text) << c.value << " " << c.mask;
}

// Empty text also reads back as no number, which is why MaskedNumber gives no value for these.
TEST(FormatMask, NonFiniteValuesShowNothing) {
  EXPECT_EQ(formatMask(std::numeric_limits<double>::infinity(), "0.00"), "");
  EXPECT_EQ(formatMask(std::nan(""), "#,##0.0"), "");
}

// A masked number is the number its text reads back as, ties, exact
// halves, signs, huge values and masks that show zero as nothing included.
TEST(MaskedNumber, IsWhatTheMaskedTextReadsAs) {
  // Masks such as #,### and #.## show zero as "" or ".", neither of which is a number, so there
  // the masked value must be absent and not 0.
  const char* const masks[] = {"##0.000", "##0.00", "#,##0.0", "0", "#,###", "0.0000", ".00", "#.##", "#,###,##0.0"};
  std::vector<double> values = {0,         -0.0,     2.675,    -2.675,   0.125, 1.005,     9.995, 99999.95, 0.0005,
                                1.4999999, 0.0004,   -0.004,   1e13,     3e14,  -4.5e15,   1e300, 123.4565, 0.05,
                                541.965,   -541.965, 33.6425, 1234567.85};
  // A fixed seed repeats the same engine sequence on each run, so a failure can be reproduced.
  std::mt19937_64 random(25);
  std::uniform_real_distribution<double> spread(-3000, 3000);
  for (int i = 0; i < 20000; ++i) values.push_back(spread(random));
  // Values that lie on a half of the last decimal in their decimal form.
  for (int i = 0; i < 2000; ++i) values.push_back((static_cast<double>(random() % 2000000) + 0.5) / 1000.0);
  for (const char* mask : masks) {
    const quarvel::MaskedNumber masked(mask);
    for (double v : values) {
      const std::optional<double> want = parseNumber(formatMask(v, mask));
      const std::optional<double> got = masked(v);
      // Ends the test at the first disagreement, which keeps thousands of values from reporting
      // the same fault.
      ASSERT_EQ(got.has_value(), want.has_value()) << v << " " << mask;
      if (want) {
        // Compared exactly, not within a few units in the last place: 2.675 under ##0.00 must give
        // the very double that "2.68" reads as.
        EXPECT_EQ(*got, *want) << v << " " << mask << " " << formatMask(v, mask);
      }
    }
    EXPECT_FALSE(masked(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(masked(std::nan("")).has_value());
  }
}

TEST(FormatGeneral, SignificantDigitsAndTheExponentForm) {
  struct Case {
    double value;
    int digits;
    const char* text;
  } cases[] = {
      {0.3048f, 7, "0.3048"},          {1609, 7, "1609"},
      {1.0f / 12, 7, "0.08333334"},    {9999999, 7, "9999999"},
      {1e7, 7, "1E+07"},               {9999999.6, 7, "1E+07"},
      {6.214e-07f, 7, "6.214E-07"},    {2.831684e7f, 7, "2.831684E+07"},
      {0.0001f, 7, "0.0001"},          {0.000099999999, 7, "0.0001"},
      {0.00001234, 7, "1.234E-05"},    {-17.777779f, 7, "-17.77778"},
      {12.5f, 7, "12.5"},              {0, 7, "0"},
      {-0.0, 7, "0"},                  {2.59e22f, 7, "2.59E+22"},
      {5.3, 15, "5.3"},                {12, 15, "12"},
      {0.1 + 0.2, 15, "0.3"},          {123456789012345, 15, "123456789012345"},
      {1e15, 15, "1E+15"},             {-1.5e-300, 15, "-1.5E-300"},
  };
  for (const Case& c : cases) EXPECT_EQ(quarvel::formatGeneral(c.value, c.digits), c.text) << c.value;
  EXPECT_EQ(quarvel::formatGeneral(std::numeric_limits<double>::infinity(), 7), "");
  EXPECT_EQ(quarvel::formatGeneral(std::nan(""), 15), "");
}

TEST(Log10, RatioOfNaturalLogarithms) {
  // Dividing two rounded logarithms can miss 3 by the last bit, so the comparison allows a few
  // units in the last place.
  EXPECT_DOUBLE_EQ(quarvel::Log10(1000), 3.0);
  EXPECT_DOUBLE_EQ(quarvel::Log10(1), 0.0);
  // std::log would return minus infinity for 0 and NaN for -5 without throwing; here both must
  // raise a DomainError.
  EXPECT_THROW(quarvel::Log10(0), quarvel::DomainError);
  EXPECT_THROW(quarvel::Log10(-5), quarvel::DomainError);
}
