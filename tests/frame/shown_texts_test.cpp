#include "frame/shown_texts.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace quarvel;

namespace {

using Kept = ShownTexts::Kept;

ShownTexts texts(const char* window) {
  ShownTexts t;
  t.window = QString::fromUtf8(window);
  return t;
}

}  // namespace

// What Save keeps reads back as it was written: every kind of column, a
// box's full figure behind a rounded result, boxes that held a number, a
// text that is no number or nothing, the lists' items, numbers to their
// last bit and texts in any script.
TEST(ShownTextsForm, ReadsBackAsWritten) {
  struct Case {
    const char* what;
    ShownTexts texts;
  };
  std::vector<Case> cases;
  {
    ShownTexts t = texts("frmFlumeDesign");
    t.columns.insert(QStringLiteral("depth_of_flow"), {QStringLiteral("0.51"), Kept::Number, 0.513, {}});
    t.columns.insert(QStringLiteral("peak_runoff_2"), {QStringLiteral("3."), Kept::Number, 3.0, 2.9946731});
    t.columns.insert(QStringLiteral("meander_ratio"), {QStringLiteral("Meander Ratio 1.300"), Kept::Text, {}, {}});
    t.columns.insert(QStringLiteral("Grade"), {QStringLiteral("X52"), Kept::Text, 52000, {}});
    t.columns.insert(QStringLiteral("rod_diameter"), {QString(), Kept::Null, {}, {}});
    cases.push_back({"every kind of column", t});
  }
  {
    ShownTexts t = texts("frmRPDisplacement");
    t.held.insert(QStringLiteral("Text1(5)"), {QStringLiteral("rod"), {}});
    t.held.insert(QStringLiteral("Text1(6)"), {QString(), {}});
    t.held.insert(QStringLiteral("F1Book1(10,1)"), {QStringLiteral("Drives"), {}});
    t.held.insert(QStringLiteral("Text1(2)"), {QStringLiteral("12.75"), 12.75});
    cases.push_back({"boxes and cells no column keeps", t});
  }
  {
    ShownTexts t = texts("frmLiquid_Highway");
    t.lists = {{QStringLiteral("cboSoil"), QStringLiteral("Loose sands and gravels"), 3},
               {QStringLiteral("cboWJF"), QString(), -1},
               {QStringLiteral("cboProducts"), QStringLiteral("Öl \"schwer\", 15 °C\\n"), 0}};
    cases.push_back({"lists in order, their items as they stood", t});
  }
  {
    ShownTexts t = texts("frmSurgeAnalysis");
    t.held.insert(QStringLiteral("Text1(0)"), {QStringLiteral("0.30000000000000004"), 0.1 + 0.2});
    t.held.insert(QStringLiteral("Text1(1)"), {QStringLiteral("tiny"), std::numeric_limits<double>::denorm_min()});
    t.held.insert(QStringLiteral("Text1(2)"), {QStringLiteral("-1e300"), -1e300});
    t.held.insert(QStringLiteral("Text1(3)"), {QStringLiteral("Łódź 名古屋 \t"), 2.5});
    cases.push_back({"numbers to their last bit, texts in any script", t});
  }
  cases.push_back({"a window that showed nothing", texts("frmDesignPressureLiquid")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString written = c.texts.write();
    const std::optional<ShownTexts> read = ShownTexts::read(written);
    ASSERT_TRUE(read.has_value()) << written.toStdString();
    EXPECT_EQ(*read, c.texts) << written.toStdString();
    EXPECT_EQ(read->write(), written);
  }
}

// A text that is not this form is none; an entry of the form that does not
// read is left out, and the rest stands; the form of an earlier build (no
// full figure behind a column) reads.
TEST(ShownTextsForm, ReadsOnlyWhatIsOfItsForm) {
  for (const char* text : {"", "not json", "[1, 2]", R"({"columns": []})", R"({"window": 3})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ShownTexts::read(QString::fromUtf8(text)).has_value());
  }
  const char* mixed =
      R"x({"window": "frmX",)x"
      R"x( "columns": [["a", "1.5", "n", "1.5"], ["b", "1,5", "n", "1,5"], ["c", "x", "?", null],)x"
      R"x(              ["d", "3.", "n", "3", "2.99"], ["e", "3.", "n", "3", "x"], ["f"]],)x"
      R"x( "held": [["Text1(0)", "2", "2"], ["Text1(1)", "2", "two"], ["Text1(2)", "rod", null], [1, "2", "2"]],)x"
      R"x( "lists": [["cbo", "A", 1], ["cboB", "B"], ["cboC", "C", "x"]]})x";
  const std::optional<ShownTexts> read = ShownTexts::read(QString::fromUtf8(mixed));
  ASSERT_TRUE(read.has_value());
  ShownTexts want = texts("frmX");
  want.columns.insert(QStringLiteral("a"), {QStringLiteral("1.5"), Kept::Number, 1.5, {}});
  want.columns.insert(QStringLiteral("d"), {QStringLiteral("3."), Kept::Number, 3.0, 2.99});
  want.held.insert(QStringLiteral("Text1(0)"), {QStringLiteral("2"), 2.0});
  want.held.insert(QStringLiteral("Text1(2)"), {QStringLiteral("rod"), {}});
  want.lists = {{QStringLiteral("cbo"), QStringLiteral("A"), 1}, {QStringLiteral("cboC"), QStringLiteral("C"), -1}};
  EXPECT_EQ(*read, want);
}
