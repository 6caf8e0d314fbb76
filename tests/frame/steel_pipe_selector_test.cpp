#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "frame/calc_window.hpp"
#include "common/globals.hpp"
#include "frame/steel_pipe_selector.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

// A window holding nothing but a selector bound to three boxes.
const WindowDef& selectorHost() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmSelectorHost");
    w.projectBlock = false;
    w.boxes = {inputBox(0, {}, {}), inputBox(1, {}, {}), inputBox(2, {}, {}), inputBox(3, {}, {})};
    SelectorBinding b;
    b.sizeBox = QStringLiteral("Text1(3)");
    b.odBox = QStringLiteral("Text1(0)");
    b.wtBox = QStringLiteral("Text1(1)");
    b.smysBox = QStringLiteral("Text1(2)");
    w.selectors = {b};
    w.calculate = [](CalcWindow&, const Inputs&, Outputs&) {};
    return w;
  }();
  return def;
}

class SteelPipeSelectorTest : public ::testing::TestWithParam<const char*> {
 protected:
  test::ProgramFolder folder;
  void SetUp() override { UnitSystem = QString::fromLatin1(GetParam()); }
  void TearDown() override { UnitSystem = QStringLiteral("English"); }
  bool metric() const { return UnitSystem == QLatin1String("Metric"); }
};

TEST_P(SteelPipeSelectorTest, OutsideDiametersAndTheA25Rule) {
  struct Case {
    const char* size;
    const char* od_en;
    const char* od_si;
    const char* firstGrade;
  } api[] = {
      {" 1/8", "0.41", "10.3", "A25"},     {" 2 3/8", "2.38", "60.3", "A25"},  {" 5 9/16", "5.56", "141.3", "A25"},
      {" 6 5/8", "6.63", "168.3", "A"},    {" 16", "16.00", "406.4", "A"},     {" 18", "18.00", "457.0", "A"},
      {" 24", "24.00", "610.0", "A"},      {" 80", "80.00", "2032.0", "A"},
  };
  CalcWindow w(selectorHost());
  for (const Case& c : api) {
    test::pick(&w, QStringLiteral("APICombo1"), QString::fromLatin1(c.size));
    EXPECT_EQ(w.box(0)->text(), QString::fromLatin1(metric() ? c.od_si : c.od_en)) << c.size;
    EXPECT_EQ(w.box(3)->text(), QString::fromLatin1(c.size));
    EXPECT_EQ(w.combo(QStringLiteral("APICombo4"))->itemText(0), QString::fromLatin1(c.firstGrade)) << c.size;
    EXPECT_GT(w.combo(QStringLiteral("APICombo2"))->count(), 0) << c.size;
  }
  struct AstmCase {
    const char* nps;
    const char* od_en;
    const char* od_si;
  } astm[] = {{"1/8", "0.405", "10.3"}, {"6", "6.625", "168.3"}, {"16", "16.000", "406.4"},
              {"18", "18.000", "457.2"}, {"24", "24.000", "609.6"}, {"48", "48.000", "1219.2"}};
  w.findChild<QWidget*>(QStringLiteral("OptionASTM"))->setProperty("checked", true);
  for (const AstmCase& c : astm) {
    test::pick(&w, QStringLiteral("Combo1ASTM"), QString::fromLatin1(c.nps));
    EXPECT_EQ(w.box(0)->text(), QString::fromLatin1(metric() ? c.od_si : c.od_en)) << c.nps;
    EXPECT_EQ(w.box(3)->text(), QString::fromLatin1(c.nps));
  }
}

TEST_P(SteelPipeSelectorTest, GradesWriteTheirSmys) {
  CalcWindow w(selectorHost());
  struct Case {
    const char* list;
    const char* grade;
    const char* en;
    const char* si;
  } cases[] = {{"APICombo4", "X52", "52,000", "358.5"},
               {"APICombo4", "B", "35,000", "241.3"},
               {"Combo3ASTM", "ASTM A333 Grade 8", "75,000", "517.1"},
               {"Combo3ASTM", "ASTM A53 Type F", "25,000", "172.4"}};
  for (const Case& c : cases) {
    test::pick(&w, QString::fromLatin1(c.list), QString::fromLatin1(c.grade));
    EXPECT_EQ(w.box(2)->text(), QString::fromLatin1(metric() ? c.si : c.en)) << c.grade;
  }
}

TEST_P(SteelPipeSelectorTest, APickedSizeTwiceGivesTheSameWallList) {
  CalcWindow w(selectorHost());
  test::pick(&w, QStringLiteral("APICombo1"), QStringLiteral(" 12 3/4"));
  QStringList first;
  for (int i = 0; i < w.combo(QStringLiteral("APICombo2"))->count(); ++i)
    first << w.combo(QStringLiteral("APICombo2"))->itemText(i);
  test::pick(&w, QStringLiteral("APICombo1"), QStringLiteral(" 12 3/4"));
  QStringList second;
  for (int i = 0; i < w.combo(QStringLiteral("APICombo2"))->count(); ++i)
    second << w.combo(QStringLiteral("APICombo2"))->itemText(i);
  EXPECT_EQ(first, second);
  EXPECT_TRUE(first.contains(metric() ? QStringLiteral("9.5") : QStringLiteral("0.375")));
  // Choosing a size writes only the outside diameter: the wall box keeps its text.
  w.box(1)->setText(QStringLiteral("typed"));
  test::pick(&w, QStringLiteral("APICombo1"), QStringLiteral(" 10 3/4"));
  EXPECT_EQ(w.box(1)->text(), QStringLiteral("typed"));
  // Every API size of the list has wall thicknesses in the reference tables.
  for (const QString& size : apiPipeSizes()) {
    test::pick(&w, QStringLiteral("APICombo1"), size);
    EXPECT_GT(w.combo(QStringLiteral("APICombo2"))->count(), 0) << size.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, SteelPipeSelectorTest, ::testing::Values("English", "Metric"));

}  // namespace
