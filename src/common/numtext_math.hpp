#pragma once
// Reading numbers from boxes and writing them through display masks.
// Standard C++ only: every Calculate of every window goes through these.

#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

// The program's own number convention, whatever the desktop's locale: a
// decimal point, and a comma grouping thousands.  Every conversion here is
// free of the C library's locale.
inline constexpr char kDecimalSeparator = '.';
inline constexpr char kGroupSeparator = ',';

// Reads a box's text (UTF-8) as a number: blanks around it, a leading
// sign, group separators between groups of three digits of the whole part
// ("35,000", "1,234,567.5"), the decimal point and an exponent ("1.5E+3")
// are accepted.  A blank is any Unicode space (the no-break U+00A0 and the
// narrow U+202F that a copy from a page or a document brings, as an ASCII
// one) and the invisible U+200B and U+FEFF.  An empty text, a text with
// anything else in it (a blank between its digits too), a comma that cannot
// group thousands ("12,75", "0,375", "1,5", "12,7500"), or a value that
// overflows double precision is not numeric and gives no value.
std::optional<double> parseNumber(std::string_view text);

// What reading a text found: the number parseNumber gives, or why there is
// none.
struct NumberReading {
  std::optional<double> value;
  bool empty = false;  // nothing but blanks
  // A number written in another convention than the program's: a comma
  // that cannot group thousands ("12,75", as many desktops write decimals),
  // digits grouped by blanks ("1 234.5"), by apostrophes ("1'234.5") or by
  // points ("1.234.567"), another decimal separator ("12٫75", "12·5",
  // "12،5"), the Unicode minus ("−12.75"), the digits of another script
  // (any Unicode decimal digit but 0 to 9: "١٢", "१२.७५", full-width ones).
  bool otherNotation = false;
};
NumberReading readNumberText(std::string_view text);

// Formats a value through a numeric display mask:
//   "0"  a digit always shown        "#"  a digit shown only when significant
//   ","  digit grouping by thousands "."  the decimal point (always shown)
// The value is rounded to the mask's decimals, halves away from zero, on its
// decimal form to 15 significant digits (2.675 under "0.00" gives "2.68").
// A mask without "0" before the point shows no leading zero (".50"), and a
// mask without any "0" shows zero as an empty text ("#,###").
// A value that is not finite gives an empty text.
std::string formatMask(double value, std::string_view mask);

// The number that a value's text under a mask reads back as: what
// parseNumber(formatMask(value, mask)) gives, computed from the value
// without the text where no rounding tie is near (almost always), so that a
// chart of 10,000 cells costs no more than its points.  No value where the
// text is not a number (a value that is not finite; zero under a mask that
// shows it as nothing).
class MaskedNumber {
 public:
  explicit MaskedNumber(std::string_view mask);
  std::optional<double> operator()(double value) const;

 private:
  std::string mask_;
  int decimals_ = 0;
  bool showsZero_ = false;
  double scale_ = 1;  // 10^decimals
};

// The general number text of a value, as a number shows without a display
// mask: rounded to `significantDigits` significant digits (7 for a
// single-precision value, 15 for a double), trailing zeros and a trailing
// point dropped, a 0 before the point below 1, no group separators.  A
// rounded magnitude below 0.0001 or from 10^significantDigits up is written
// with an exponent of at least two digits ("1E+07", "6.214E-07"); zero is
// "0".  A value that is not finite gives an empty text.
std::string formatGeneral(double value, int significantDigits);

}  // namespace quarvel
