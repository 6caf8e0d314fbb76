// The formula tests run with the C library set to a desktop that writes
// decimals with a comma (German), as the program's users' desktops often
// are: a conversion of a number that follows the C library's locale
// (strtod, printf and the like) reads or writes "1,5" there and fails the
// tests of its routine, on any machine, whatever its own locale.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kCommaLocale = "de_DE.UTF-8";

class CommaLocale : public ::testing::Environment {
 public:
  void SetUp() override {
    // The build makes the locale in a folder of its own.
    setenv("LOCPATH", QUARVEL_TEST_LOCALES, 1);
    if (!std::setlocale(LC_ALL, kCommaLocale))
      FAIL() << "the locale " << kCommaLocale << " is not in " << QUARVEL_TEST_LOCALES << " (rebuild the tests)";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

[[maybe_unused]] ::testing::Environment* const kCommaLocaleSet =
    ::testing::AddGlobalTestEnvironment(new CommaLocale);

}  // namespace

// The tests of the number routines are only worth as much as this locale is
// in force while they run.
TEST(CommaLocale, TheCLibraryWritesAndReadsDecimalsWithAComma) {
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 1.5);
  EXPECT_EQ(std::string(text), "1,5");
  EXPECT_EQ(std::strtod("0.5", nullptr), 0.0);
}
