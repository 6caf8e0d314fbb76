#include "common/numtext_math.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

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

// The first digit, 0, of each run of ten decimal digits 0 to 9 of another
// script than ASCII's: every run of Unicode's decimal digits (its category
// Nd, as of Unicode 17), in order.
constexpr char32_t kOtherZeros[] = {
    0x660, 0x6F0, 0x7C0, 0x966, 0x9E6, 0xA66, 0xAE6, 0xB66, 0xBE6, 0xC66, 0xCE6, 0xD66, 0xDE6, 0xE50, 0xED0,
    0xF20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50,
    0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10, 0x104A0, 0x10D30, 0x10D40, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x116D0, 0x116DA, 0x11730,
    0x118E0, 0x11950, 0x11BF0, 0x11C50, 0x11D50, 0x11DA0, 0x11DE0, 0x11F50, 0x16130, 0x16A60, 0x16AC0,
    0x16B50, 0x16D70, 0x1CCF0, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E4F0,
    0x1E5F1, 0x1E950, 0x1FBF0,
};

// The value of a decimal digit of another script, -1 for any other
// character.
int otherDigit(char32_t c) {
  const char32_t* const after = std::upper_bound(std::begin(kOtherZeros), std::end(kOtherZeros), c);
  if (after == std::begin(kOtherZeros)) return -1;
  const char32_t offset = c - after[-1];
  return offset < 10 ? static_cast<int>(offset) : -1;
}

// The character of UTF-8 that `s` starts with, and its length; a length of
// 0 where `s` starts with no character of UTF-8.
struct Decoded {
  char32_t c = 0;
  std::size_t length = 0;
};

Decoded decodeAt(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  std::size_t length = 0;
  if (lead < 0x80) length = 1;
  else if (lead >= 0xC2 && lead < 0xE0) length = 2;
  else if (lead >= 0xE0 && lead < 0xF0) length = 3;
  else if (lead >= 0xF0 && lead < 0xF5) length = 4;
  if (length == 0 || length > s.size()) return {};
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(s[k]);
    if ((b & 0xC0) != 0x80) return {};
    c = (c << 6) | (b & 0x3F);
  }
  return {c, length};
}

// A mark for an apostrophe while a text is put into the program's
// convention: it groups thousands only where it stands after a digit and
// before exactly three.
constexpr char kApostrophe = '\'';

// Whether a text without blanks around it, which is no number, is one
// written in another convention.  It is put into the program's: the digits
// of other scripts (full-width, Arabic-Indic, Devanagari, Thai, ... any
// Unicode decimal digit) as 0 to 9; full-width marks as ASCII's; the Arabic
// decimal separator, the Arabic comma and the middle dot ("12\u00B75") as
// the point; the Arabic thousands separator, each run of blanks between its
// characters and an apostrophe (' or \u2019) between groups of three
// digits ("1'234.5") as the comma; the Unicode minus as the sign.  It is
// one written otherwise where it then reads as a number or is no number
// only for a comma out of place, or where it has points and, with its
// points and commas exchanged, reads as a number: points grouping
// thousands ("1.234.567", "1.234.567,5").  A point that does not stand between groups of three
// ("12.7.5", a date "12.07.2023") and an apostrophe elsewhere ("5'", "12'75")
// are of no convention.
bool writtenOtherwise(std::string_view text) {
  std::string ours;
  ours.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t k = blankAt(text.substr(i))) {
      if (ours.empty() || ours.back() != kGroupSeparator) ours.push_back(kGroupSeparator);
      i += k;
      continue;
    }
    const Decoded d = decodeAt(text.substr(i));
    if (d.length == 0) return false;
    i += d.length;
    if (d.c == '\'' || d.c == 0x2019) {
      ours.push_back(kApostrophe);
    } else if (d.c < 0x80) {
      ours.push_back(static_cast<char>(d.c));
    } else if (const int digit = otherDigit(d.c); digit >= 0) {
      ours.push_back(static_cast<char>('0' + digit));
    } else if (d.c >= 0xFF01 && d.c <= 0xFF5E) {  // the full-width forms of ASCII's '!' to '~'
      ours.push_back(static_cast<char>(d.c - 0xFF01 + '!'));
    } else if (d.c == 0x066B || d.c == 0x060C || d.c == 0x00B7) {
      ours.push_back(kDecimalSeparator);
    } else if (d.c == 0x066C) {
      ours.push_back(kGroupSeparator);
    } else if (d.c == 0x2212) {
      ours.push_back('-');
    } else {
      return false;
    }
  }
  for (std::size_t k = 0; k < ours.size(); ++k) {
    if (ours[k] != kApostrophe) continue;
    const auto digitAt = [&ours](std::size_t j) { return j < ours.size() && isDigit(ours[j]); };
    if (k == 0 || !digitAt(k - 1) || !digitAt(k + 1) || !digitAt(k + 2) || !digitAt(k + 3) || digitAt(k + 4))
      return false;
    ours[k] = kGroupSeparator;
  }
  const Reading r = scanNumber(ours);
  if (r.value || r.commaOutOfPlace) return true;
  if (ours.find(kDecimalSeparator) == std::string::npos) return false;  // no point to group thousands
  for (char& c : ours) {
    if (c == kDecimalSeparator) c = kGroupSeparator;
    else if (c == kGroupSeparator) c = kDecimalSeparator;
  }
  return scanNumber(ours).value.has_value();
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
