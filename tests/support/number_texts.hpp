#pragma once
// Texts as a copy from a web page, a document or another desktop's number
// format brings them, with what reading them gives: a number, or the reason
// of their refusal and whether it says how numbers are written.  Read by the
// number reading's test, and again through boxes and a sheet cell.

namespace quarvel::test {

struct NumberText {
  const char* text;  // UTF-8
  double value;      // where read
  const char* reason;  // nullptr: read as `value`; else "Empty" or "Not a number"
  bool tip;            // the refusal says how numbers are written
};

inline constexpr NumberText kNumberTexts[] = {
    // Unicode spaces before or after a number are blanks, as ASCII ones.
    {"\u00A012.5", 12.5, nullptr, false},
    {"12.5\u00A0", 12.5, nullptr, false},
    {"\u202F12.5\u202F", 12.5, nullptr, false},
    {"\u2009\u00A0 12.5\u3000", 12.5, nullptr, false},
    {"\t12.5\u0085", 12.5, nullptr, false},
    {"\u16801,234.5\u205F", 1234.5, nullptr, false},
    {"\u2007-0.75\u2028\u2029", -0.75, nullptr, false},
    {"\u200A2e-3\u2000", 0.002, nullptr, false},
    {"\uFEFF12.5\u200B", 12.5, nullptr, false},
    {"\u00A0\u202F", 0, "Empty", false},
    // Blanks between groups, another decimal separator, other digits: no
    // number, told how numbers are written.
    {"1\u00A0234.5", 0, "Not a number", true},
    {"1\u00A0234,5", 0, "Not a number", true},
    {"1\u202F234,5\u202F", 0, "Not a number", true},
    {"1 234.5", 0, "Not a number", true},
    {"12,75", 0, "Not a number", true},
    {"12\u066B75", 0, "Not a number", true},
    {"\u0661\u0662\u066B\u0667\u0665", 0, "Not a number", true},
    {"\u06F1\u06F2.\u06F7\u06F5", 0, "Not a number", true},
    {"\uFF11\uFF12.\uFF17\uFF15", 0, "Not a number", true},
    {"\uFF11\uFF12\uFF0E\uFF17\uFF15", 0, "Not a number", true},
    // The digits of other scripts: Devanagari, Thai, Bengali, Myanmar, the
    // mathematical bold ones beyond the first plane.
    {"\u0967\u0968.\u096D\u096B", 0, "Not a number", true},
    {"\u0E51\u0E52.\u0E57\u0E55", 0, "Not a number", true},
    {"\u09E7\u09E8.\u09ED\u09EB", 0, "Not a number", true},
    {"\u1041\u1042", 0, "Not a number", true},
    {"\U0001D7CF\U0001D7D0.\U0001D7D5\U0001D7D3", 0, "Not a number", true},
    // Apostrophes or points grouping thousands, the Unicode minus, the
    // middle dot and the Arabic comma for decimals.
    {"1'234.5", 0, "Not a number", true},
    {"1\u2019234.5", 0, "Not a number", true},
    {"-1'234'567", 0, "Not a number", true},
    {"1.234.567", 0, "Not a number", true},
    {"1.234.567,5", 0, "Not a number", true},
    {"\u221212.75", 0, "Not a number", true},
    {"12\u00B75", 0, "Not a number", true},
    {"12\u060C5", 0, "Not a number", true},
    // Not numbers in any notation.
    {"12.5\u00A0in", 0, "Not a number", false},
    {"\uFF11\uFF12a", 0, "Not a number", false},
    {"\u00A0-\u00A0", 0, "Not a number", false},
    // Points that group no thousands: a version, a date.
    {"12.7.5", 0, "Not a number", false},
    {"12.07.2023", 0, "Not a number", false},
    // Feet and inches, an apostrophe between no groups of three.
    {"5'", 0, "Not a number", false},
    {"5'6\"", 0, "Not a number", false},
    {"12'75", 0, "Not a number", false},
    {"1'2345", 0, "Not a number", false},
    {"\u2212", 0, "Not a number", false},
    // Numerals that are no decimal digits: a superscript, circled digits.
    {"12\u00B2", 0, "Not a number", false},
    {"\u2460\u2461", 0, "Not a number", false},
};

}  // namespace quarvel::test
