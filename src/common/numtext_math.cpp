#include "common/numtext_math.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace quarvel {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isAsciiBlank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The length of the blank of more than one byte that `s` starts with, 0
// where it starts with none: the Unicode spaces beyond ASCII's (U+0085,
// U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F,
// U+3000) and the invisible U+200B and U+FEFF, in UTF-8.
std::size_t wideBlankAt(std::string_view s) {
  if (s.size() < 2) return 0;
  const auto byte = [s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = byte(0), b = byte(1);
  if (c == 0xC2) return b == 0x85 || b == 0xA0 ? 2 : 0;
  if (s.size() < 3) return 0;
  const unsigned char d = byte(2);
  switch (c) {
    case 0xE1: return b == 0x9A && d == 0x80 ? 3 : 0;
    case 0xE2:
      if (b == 0x80) return d <= 0x8B || d == 0xA8 || d == 0xA9 || d == 0xAF ? 3 : 0;
      return b == 0x81 && d == 0x9F ? 3 : 0;
    case 0xE3: return b == 0x80 && d == 0x80 ? 3 : 0;
    case 0xEF: return b == 0xBB && d == 0xBF ? 3 : 0;
    default: return 0;
  }
}

// The length of the blank that `s` starts with, 0 where none does.
std::size_t blankAt(std::string_view s) {
  const auto c = static_cast<unsigned char>(s[0]);
  return c < 0x80 ? (isAsciiBlank(c) ? 1 : 0) : wideBlankAt(s);
}

// The text without the blanks around it.  A wide blank's first byte is
// never the continuation of another character, so the two- and three-byte
// endings are tried as they stand.  (Inline: every reading of a box starts
// here, and most texts have an ASCII character at each end.)
inline std::string_view withoutBlanks(std::string_view text) {
  const char* b = text.data();
  const char* e = b + text.size();
  while (b < e) {
    const auto c = static_cast<unsigned char>(*b);
    std::size_t k = isAsciiBlank(c) ? 1 : 0;
    if (c >= 0x80) k = wideBlankAt(std::string_view(b, static_cast<std::size_t>(e - b)));
    if (k == 0) break;
    b += k;
  }
  while (e > b) {
    const auto c = static_cast<unsigned char>(e[-1]);
    std::size_t k = isAsciiBlank(c) ? 1 : 0;
    if (c >= 0x80) {
      if (e - b >= 2 && wideBlankAt(std::string_view(e - 2, 2)) == 2) k = 2;
      else if (e - b >= 3 && wideBlankAt(std::string_view(e - 3, 3)) == 3) k = 3;
    }
    if (k == 0) break;
    e -= k;
  }
  return std::string_view(b, static_cast<std::size_t>(e - b));
}

// What reading a text found: its value, or whether only a comma out of
// place keeps it from one.
struct Reading {
  std::optional<double> value;
  bool commaOutOfPlace = false;
};

// Reads [sign] digits-with-groups [. digits] [e [sign] digits] from a text
// without blanks around it.  A group separator stands only between groups
// of three digits of the whole part, the first group one to three digits
// without a leading zero ("35,000", "1,234,567.5"); a comma anywhere else
// ("12,75", "0,375", "1,5", "12,7500", "1.5,0") makes the text not a
// number, and is told apart so that the user can be told how numbers are
// written.
Reading scanNumber(std::string_view text) {
  const std::size_t e = text.size();
  if (e == 0) return {};

  // The text without its sign and group separators, for the conversion.
  char small[64];
  std::string large;
  char* const clean = e <= sizeof small ? small : (large.resize(e), large.data());
  std::size_t n = 0;
  std::size_t i = 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  bool misplaced = false;
  // Digits of the whole part: in all, and since the last group separator.
  int wholeDigits = 0;
  int groupDigits = 0;
  bool grouped = false;
  bool leadingZero = false;
  while (i < e && (isDigit(text[i]) || text[i] == kGroupSeparator)) {
    if (text[i] == kGroupSeparator) {
      // Before it: a first group of one to three digits, not led by a zero,
      // or a group of three.
      if (wholeDigits == 0) return {};  // a group separator needs a digit before it
      if (grouped ? groupDigits != 3 : (groupDigits > 3 || leadingZero)) misplaced = true;
      grouped = true;
      groupDigits = 0;
    } else {
      if (wholeDigits == 0) leadingZero = text[i] == '0';
      clean[n++] = text[i];
      ++wholeDigits;
      ++groupDigits;
    }
    ++i;
  }
  if (grouped && groupDigits != 3) misplaced = true;
  int mantissaDigits = wholeDigits;
  if (i < e && text[i] == kDecimalSeparator) {
    clean[n++] = '.';
    ++i;
    while (i < e && (isDigit(text[i]) || text[i] == kGroupSeparator)) {
      if (text[i] == kGroupSeparator) {
        misplaced = true;  // no separator groups the decimals
      } else {
        clean[n++] = text[i];
        ++mantissaDigits;
      }
      ++i;
    }
  }
  if (mantissaDigits == 0) return {};
  if (i < e && (text[i] == 'e' || text[i] == 'E')) {
    clean[n++] = 'e';
    ++i;
    if (i < e && (text[i] == '+' || text[i] == '-')) clean[n++] = text[i++];
    int expDigits = 0;
    while (i < e && isDigit(text[i])) {
      clean[n++] = text[i++];
      ++expDigits;
    }
    if (expDigits == 0) return {};
  }
  if (i != e) return {};
  if (misplaced) return {std::nullopt, true};

  // The conversion itself follows no locale: the point is the decimal
  // point whatever the desktop's number format.
  double v = 0;
  const std::from_chars_result r = std::from_chars(clean, clean + n, v, std::chars_format::general);
  if (r.ptr != clean + n) return {};
  if (r.ec == std::errc::result_out_of_range) {
    // Too small for a double is zero; too large is no number.
    const char* const digits = clean;
    const char* const mark = std::find(digits, digits + n, 'e');
    const char* const point = std::find(digits, mark, '.');
    const char* const first = std::find_if(digits, mark, [](char c) { return c >= '1' && c <= '9'; });
    if (first == mark) return {negative ? -0.0 : 0.0};
    // The power of ten of the first significant digit.
    long order = first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
    if (mark != digits + n) {
      long exponent = 0;
      const char* p = mark + 1;
      const bool down = *p == '-';
      if (*p == '+' || *p == '-') ++p;
      for (; p != digits + n && exponent < 100000; ++p) exponent = exponent * 10 + (*p - '0');
      order += down ? -exponent : exponent;
    }
    if (order > 0) return {};
    v = 0;
  } else if (r.ec != std::errc()) {
    return {};
  }
  if (!std::isfinite(v)) return {};
  return {negative ? -v : v};
}

// Whether a text without blanks around it, which is no number, is one
// written in another convention: with the program's digits for full-width
// and Arabic-Indic ones, its marks for the full-width and Arabic ones, and
// a group separator for each run of blanks between its characters, it reads
// as a number or is no number only for a comma out of place.
bool writtenOtherwise(std::string_view text) {
  std::string ours;
  ours.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t k = blankAt(text.substr(i))) {
      if (ours.empty() || ours.back() != kGroupSeparator) ours.push_back(kGroupSeparator);
      i += k;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ours.push_back(text[i++]);
      continue;
    }
    if (i + 1 >= text.size()) return false;
    const auto b = static_cast<unsigned char>(text[i + 1]);
    if (c == 0xD9 && b >= 0xA0 && b <= 0xA9) {  // Arabic-Indic digits U+0660 to U+0669
      ours.push_back(static_cast<char>('0' + (b - 0xA0)));
    } else if (c == 0xDB && b >= 0xB0 && b <= 0xB9) {  // Eastern Arabic-Indic U+06F0 to U+06F9
      ours.push_back(static_cast<char>('0' + (b - 0xB0)));
    } else if (c == 0xD9 && (b == 0xAB || b == 0xAC)) {  // Arabic decimal and thousands separators
      ours.push_back(b == 0xAB ? kDecimalSeparator : kGroupSeparator);
    } else if (c == 0xEF && i + 2 < text.size() && (b == 0xBC || b == 0xBD)) {
      // The full-width forms U+FF01 to U+FF5E of ASCII's '!' to '~'.
      const unsigned code = (b - 0xBC) * 0x40 + (static_cast<unsigned char>(text[i + 2]) - 0x80);
      if (code < 1 || code > 0x5E) return false;
      ours.push_back(static_cast<char>(0x20 + code));
      i += 3;
      continue;
    } else {
      return false;
    }
    i += 2;
  }
  const Reading r = scanNumber(ours);
  return r.value || r.commaOutOfPlace;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) { return scanNumber(withoutBlanks(text)).value; }

NumberReading readNumberText(std::string_view text) {
  const std::string_view number = withoutBlanks(text);
  if (number.empty()) return {std::nullopt, true, false};
  const Reading r = scanNumber(number);
  if (r.value) return {r.value, false, false};
  return {std::nullopt, false, r.commaOutOfPlace || writtenOtherwise(number)};
}

namespace {

struct Mask {
  int intZeros = 0;    // digits always shown before the point
  bool grouping = false;
  bool hasPoint = false;
  int minDecimals = 0;  // decimals always shown
  int maxDecimals = 0;  // decimals shown at most
};

Mask parseMask(std::string_view mask) {
  Mask m;
  const std::size_t point = mask.find('.');
  const std::string_view intPart = mask.substr(0, point);
  for (char c : intPart) {
    if (c == '0') ++m.intZeros;
    if (c == ',') m.grouping = true;
  }
  if (point != std::string_view::npos) {
    m.hasPoint = true;
    const std::string_view decPart = mask.substr(point + 1);
    int pos = 0;
    for (char c : decPart) {
      if (c == '0' || c == '#') {
        ++pos;
        ++m.maxDecimals;
        if (c == '0') m.minDecimals = pos;
      }
    }
  }
  return m;
}

}  // namespace

std::string formatMask(double value, std::string_view maskText) {
  if (!std::isfinite(value)) return {};
  const Mask m = parseMask(maskText);

  // The value's decimal form to 15 significant digits: d.dddddddddddddde+XX.
  // (std::to_chars writes what printf's "%.14e" writes, without its locale
  // and format parsing.)
  char buf[40];
  *std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, 14).ptr = '\0';
  const char* const e = std::strchr(buf, 'e');
  const int exponent = std::atoi(e + 1);
  // The significant digits, after the zeros that put the first of them at
  // its place below the point; digits[k] has the weight 10^(pointPos - 1 - k).
  int pointPos = exponent + 1;  // number of digits before the point
  const int lead = pointPos < 0 ? -pointPos : 0;
  pointPos = std::max(pointPos, 0);
  const int needed = pointPos + m.maxDecimals;
  constexpr int kSignificant = 15;
  // One place in front for a digit that rounding carries into.
  const std::size_t room = static_cast<std::size_t>(std::max(lead + kSignificant, needed + 1) + 1);
  char small[64];
  std::string large;
  char* const places = room <= sizeof small ? small : (large.resize(room), large.data());
  char* digits = places + 1;
  std::fill(digits, digits + lead, '0');
  digits[lead] = buf[0];
  std::copy(static_cast<const char*>(buf) + 2, e, digits + lead + 1);
  std::fill(digits + lead + kSignificant, places + room, '0');

  // Round half away from zero at the last shown decimal.
  std::size_t count = static_cast<std::size_t>(needed);
  if (digits[needed] >= '5') {
    int k = needed - 1;
    while (k >= 0 && digits[k] == '9') {
      digits[k] = '0';
      --k;
    }
    if (k >= 0) {
      ++digits[k];
    } else {
      --digits;
      digits[0] = '1';
      ++pointPos;
      ++count;
    }
  }

  const std::string_view shown(digits, count);
  const bool nonZero = shown.find_first_not_of('0') != std::string_view::npos;
  std::string_view intDigits = shown.substr(0, static_cast<std::size_t>(pointPos));
  std::string_view decDigits = shown.substr(static_cast<std::size_t>(pointPos));
  const std::size_t firstSignificant = intDigits.find_first_not_of('0');
  intDigits = firstSignificant == std::string_view::npos ? std::string_view() : intDigits.substr(firstSignificant);
  const std::size_t padding =
      static_cast<std::size_t>(std::max(0, m.intZeros - static_cast<int>(intDigits.size())));
  while (static_cast<int>(decDigits.size()) > m.minDecimals && decDigits.back() == '0') decDigits.remove_suffix(1);

  // The sign, the whole digits (the mask's zeros first) in groups of three,
  // the point and the decimals.
  const std::size_t n = padding + intDigits.size();
  std::string out;
  out.reserve(2 + n + n / 3 + decDigits.size());
  if (value < 0 && nonZero) out.push_back('-');
  for (std::size_t k = 0; k < n; ++k) {
    out.push_back(k < padding ? '0' : intDigits[k - padding]);
    const std::size_t left = n - k - 1;
    if (m.grouping && left > 0 && left % 3 == 0) out.push_back(kGroupSeparator);
  }
  if (m.hasPoint) {
    out.push_back(kDecimalSeparator);
    out.append(decDigits);
  }
  return out;
}

MaskedNumber::MaskedNumber(std::string_view mask) : mask_(mask) {
  const Mask m = parseMask(mask);
  decimals_ = m.maxDecimals;
  showsZero_ = m.intZeros > 0 || m.minDecimals > 0;
  for (int i = 0; i < decimals_; ++i) scale_ *= 10;
}

std::optional<double> MaskedNumber::operator()(double value) const {
  if (!std::isfinite(value)) return std::nullopt;
  // The value in units of the last shown decimal.  Its decimal form to 15
  // significant digits, which the text rounds, differs from it by at most
  // 5e-15 of it; away from a half by more than that (and the product's own
  // error), both round alike.  Below 10^14 the 15 digits reach the rounding
  // digit, and an integer over a power of ten below 10^23 divides to the
  // double nearest the decimal, as the text's parsing gives.
  const double x = std::fabs(value) * scale_;
  if (decimals_ <= 22 && x < 1e14) {
    const double whole = std::floor(x);
    const double fraction = x - whole;
    if (std::fabs(fraction - 0.5) > 1e-14 * x + 1e-300) {
      const double n = fraction > 0.5 ? whole + 1 : whole;
      if (n == 0) return showsZero_ ? std::optional<double>(0.0) : std::nullopt;
      const double r = n / scale_;
      return value < 0 ? -r : r;
    }
  }
  return parseNumber(formatMask(value, mask_));
}

std::string formatGeneral(double value, int significantDigits) {
  if (!std::isfinite(value)) return {};
  if (value == 0) return "0";
  const int n = significantDigits < 1 ? 1 : significantDigits > 17 ? 17 : significantDigits;
  // The correctly rounded decimal form: [-]d.ddd...e[+-]XX.
  char buf[48];
  *std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific, n - 1).ptr = '\0';
  std::string digits;
  int i = 0;
  for (; buf[i] && buf[i] != 'e'; ++i)
    if (isDigit(buf[i])) digits.push_back(buf[i]);
  const int exponent = std::atoi(buf + i + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  if (value < 0) out.push_back('-');
  if (exponent < -4 || exponent >= n) {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back(kDecimalSeparator);
      out.append(digits, 1, std::string::npos);
    }
    // The exponent in at least two digits.
    const int magnitude = exponent < 0 ? -exponent : exponent;
    out += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out.push_back('0');
    char e[8];
    out.append(e, std::to_chars(e, e + sizeof e, magnitude).ptr);
  } else if (exponent < 0) {
    out.push_back('0');
    out.push_back(kDecimalSeparator);
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    const std::size_t intLength = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intLength) {
      out += digits;
      out.append(intLength - digits.size(), '0');
    } else {
      out.append(digits, 0, intLength);
      out.push_back(kDecimalSeparator);
      out.append(digits, intLength, std::string::npos);
    }
  }
  return out;
}

}  // namespace quarvel
