#include "frame/remembered_text.hpp"

#include <gtest/gtest.h>

#include <optional>

using namespace quarvel;

// A reopened box shows the text it showed at Save where that text may stand
// for what the box holds now: an input's text of then always (the user may
// have typed over the figure the load step or a list wrote since), a text
// of a box the row writes itself or of a result only over the number it
// held then; never a text that does not show its number.
TEST(RememberedText, ComesBackWhereItMayStandForWhatTheBoxHolds) {
  using R = ReopenedRole;
  const std::optional<double> none;
  struct Case {
    const char* what;
    ReopenedRole role;
    BoxShown then, now;
    const char* mask;
    bool comesBack;
  };
  const Case cases[] = {
      {"an input no column keeps, typed over a pick's figure", R::Input, {"12.368", 12.368}, {"12.75", 12.75}, "", true},
      {"an input the load step wrote its default into since", R::Input, {"0.698", 0.698}, {"0.72", 0.72}, "", true},
      {"an input that shows its text of then already", R::Input, {"0.72", 0.72}, {"0.72", 0.72}, "", false},
      {"an input with the program's figure behind a rounded text", R::Input, {"5.56", 5.563}, {"5.56", 5.56}, "", true},
      {"a box a column keeps, the loader's mask writing it otherwise", R::RowsOwn, {"1.00", 1}, {"1.000", 1}, "", true},
      {"a summary copy the loader wrote with the number it held", R::RowsOwn, {"35,000", 35000}, {"35000", 35000}, "",
       true},
      {"a summary copy the loader wrote with another number", R::RowsOwn, {"241.32", 241.32}, {"241.3", 241.3}, "",
       false},
      {"a hidden box kept as 0 while it showed a figure", R::RowsOwn, {"5", 5}, {"0.00", 0}, "", false},
      {"a result the row brought, shown by another mask", R::Result, {"0.211", 0.2108}, {"0.2108", 0.2108}, "0.000",
       true},
      {"a result the row does not bring", R::Result, {"1.274", 1.274}, {"", none}, "#,##0.000", false},
      {"a result shown as nothing for its computed 0", R::Result, {"", 0}, {"0", 0}, "###,###", true},
      {"an emptied input the load step fills", R::Input, {"", none}, {"0.72", 0.72}, "", true},
      {"an empty result, empty again", R::Result, {"", none}, {"", none}, "", false},
      {"an input that held a text that is no number", R::Input, {"rod", none}, {"", none}, "", true},
      {"an input that held a text that is no number, a figure there now", R::Input, {"rod", none}, {"1.5", 1.5}, "",
       true},
      {"a box of the row's own that held a text that is no number", R::RowsOwn, {"abc", none}, {"1", 1}, "", false},
      {"a text that reads as another number than it held", R::Input, {"12.5", 12.368}, {"12.75", 12.75}, "", false},
      {"a text that reads as a number it did not hold", R::Input, {"12", none}, {"", none}, "", false},
      {"a text with a control character", R::Input, {"1\a", none}, {"", none}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rememberedTextComesBack(c.role, c.then, c.now, QString::fromLatin1(c.mask)), c.comesBack);
  }
}

// A text shows a number where the box's mask writes it for the number, or
// where it reads as the number rounded to as many decimals as it writes.
TEST(RememberedText, ATextShowsTheNumberItsMaskOrItsDecimalsRoundTo) {
  struct Case {
    const char* text;
    double value;
    const char* mask;
    bool shows;
  };
  const Case cases[] = {
      {"8.625", 8.625, "", true},         {"8.63", 8.625, "", true},   {"8.62", 8.625, "", false},
      {"1,440", 1440.2, "", true},        {"3.", 3.02, "#,##0.#", true}, {"", 0, "###,###", true},
      {"", 0.6, "###,###", false},        {"0.51", 0.513, "", true},   {"0.52", 0.513, "", false},
      {"1.5e3", 1500, "", true},          {"1.6e3", 1500.2, "", false}, {"abc", 1, "", false},
      {"1\u200b", 1, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(textShowsValue(QString::fromUtf8(c.text), c.value, QString::fromLatin1(c.mask)), c.shows);
  }
}
