#include <gtest/gtest.h>

#include <QComboBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <optional>
#include <string>

#include "frame/calc_window.hpp"
#include "common/globals.hpp"
#include "frame/steel_pipe_selector.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

// A window holding nothing but a selector bound to its boxes: outside
// diameter, wall, SMYS, size and inside diameter; `wholeMillimetres` adds the
// size step of the windows that take a large Metric diameter in whole
// millimetres.
WindowDef selectorHostDef(const char* name, bool wholeMillimetres) {
  WindowDef w;
  w.name = QString::fromLatin1(name);
  w.layout.projectBlock = false;
  w.boxes = {inputBox(0, {}, {}), inputBox(1, {}, {}), inputBox(2, {}, {}), inputBox(3, {}, {}), inputBox(4, {}, {})};
  SelectorBinding b;
  b.sizeBox = QStringLiteral("Text1(3)");
  b.odBox = QStringLiteral("Text1(0)");
  b.wtBox = QStringLiteral("Text1(1)");
  b.smysBox = QStringLiteral("Text1(2)");
  b.idBox = QStringLiteral("Text1(4)");
  b.wholeMillimetresAbove406 = wholeMillimetres;
  w.layout.selectors = {b};
  w.steps.calculate = [](Window&, const Inputs&, Outputs&) {};
  return w;
}
const WindowDef& selectorHost() {
  static const WindowDef def = selectorHostDef("frmSelectorHost", false);
  return def;
}
const WindowDef& wholeMillimetreHost() {
  static const WindowDef def = selectorHostDef("frmWholeMillimetreHost", true);
  return def;
}

// A box's text and the number Calculate and Save take from it.
void expectBox(const CalcWindow& w, int box, const char* text, double value, const std::string& what) {
  EXPECT_EQ(w.box(box)->text(), QString::fromLatin1(text)) << what;
  const std::optional<double> held = w.number(QStringLiteral("Text1(%1)").arg(box));
  ASSERT_TRUE(held.has_value()) << what;
  EXPECT_NEAR(*held, value, 1e-9 * std::max(1.0, value)) << what;
}

class SteelPipeSelectorTest : public ::testing::TestWithParam<const char*> {
 protected:
  test::ProgramFolder folder;
  void SetUp() override { UnitSystem = QString::fromLatin1(GetParam()); }
  void TearDown() override { UnitSystem = QStringLiteral("English"); }
  bool metric() const { return UnitSystem == QLatin1String("Metric"); }
};

// The outside diameter shows as its format writes it and counts as the
// tables hold it; the whole-millimetre step of some windows makes a Metric
// line-pipe diameter above 406.4 mm whole, in its text and its value.
TEST_P(SteelPipeSelectorTest, OutsideDiametersAndTheA25Rule) {
  struct Case {
    const char* size;
    const char* en;
    double en_in;
    const char* si;
    double si_mm;
    const char* siWhole;  // with the whole-millimetre step
    double siWhole_mm;
    const char* firstGrade;
  } api[] = {
      {" 1/8", "0.41", 0.405, "10.3", 10.287, "10.3", 10.287, "A25"},
      {" 2 3/8", "2.38", 2.375, "60.3", 60.325, "60.3", 60.325, "A25"},
      {" 5 9/16", "5.56", 5.563, "141.3", 141.3002, "141.3", 141.3002, "A25"},
      {" 6 5/8", "6.63", 6.625, "168.3", 168.275, "168.3", 168.275, "A"},
      {" 16", "16.00", 16, "406.4", 406.4, "406.4", 406.4, "A"},
      {" 18", "18.00", 18, "457.2", 457.2, "457.0", 457, "A"},
      {" 24", "24.00", 24, "609.6", 609.6, "610.0", 610, "A"},
      {" 42", "42.00", 42, "1066.8", 1066.8, "1067.0", 1067, "A"},
      {" 80", "80.00", 80, "2032.0", 2032, "2032.0", 2032, "A"},
  };
  CalcWindow plain(selectorHost());
  CalcWindow whole(wholeMillimetreHost());
  for (const Case& c : api) {
    test::pick(&plain, QStringLiteral("APICombo1"), QString::fromLatin1(c.size));
    test::pick(&whole, QStringLiteral("APICombo1"), QString::fromLatin1(c.size));
    if (metric()) {
      expectBox(plain, 0, c.si, c.si_mm, c.size);
      expectBox(whole, 0, c.siWhole, c.siWhole_mm, std::string(c.size) + " whole");
    } else {
      expectBox(plain, 0, c.en, c.en_in, c.size);
      expectBox(whole, 0, c.en, c.en_in, std::string(c.size) + " whole");
    }
    EXPECT_EQ(plain.box(3)->text(), QString::fromLatin1(c.size));
    EXPECT_EQ(plain.combo(QStringLiteral("APICombo4"))->itemText(0), QString::fromLatin1(c.firstGrade)) << c.size;
    EXPECT_GT(plain.combo(QStringLiteral("APICombo2"))->count(), 0) << c.size;
  }
  struct AstmCase {
    const char* nps;
    const char* en;
    double en_in;
    const char* si;
    double si_mm;
  } astm[] = {{"1/8", "0.405", 0.405, "10.3", 10.287},   {"6", "6.625", 6.625, "168.3", 168.275},
              {"16", "16.000", 16, "406.4", 406.4},      {"18", "18.000", 18, "457.2", 457.2},
              {"24", "24.000", 24, "609.6", 609.6},      {"48", "48.000", 48, "1219.2", 1219.2}};
  for (CalcWindow* w : {&plain, &whole}) {
    w->findChild<QWidget*>(QStringLiteral("OptionASTM"))->setProperty("checked", true);
    for (const AstmCase& c : astm) {
      test::pick(w, QStringLiteral("Combo1ASTM"), QString::fromLatin1(c.nps));
      if (metric()) expectBox(*w, 0, c.si, c.si_mm, c.nps);
      else expectBox(*w, 0, c.en, c.en_in, c.nps);
      EXPECT_EQ(w->box(3)->text(), QString::fromLatin1(c.nps));
    }
  }
}

TEST_P(SteelPipeSelectorTest, GradesWriteTheirSmys) {
  CalcWindow w(selectorHost());
  struct Case {
    const char* list;
    const char* grade;
    const char* en;
    const char* si;
    double psi;
  } cases[] = {{"APICombo4", "X52", "52,000", "358.5", 52000},
               {"APICombo4", "A", "30,000", "206.8", 30000},
               {"Combo3ASTM", "ASTM A333 Grade 8", "75,000", "517.1", 75000},
               {"Combo3ASTM", "ASTM A53 Type F", "25,000", "172.4", 25000}};
  for (const Case& c : cases) {
    test::pick(&w, QString::fromLatin1(c.list), QString::fromLatin1(c.grade));
    if (metric()) expectBox(w, 2, c.si, c.psi * 0.006894757, c.grade);
    else expectBox(w, 2, c.en, c.psi, c.grade);
  }
}

// A picked wall counts as the tables hold it, in inches or millimetres, and
// the inside diameter is the full outside diameter less twice that wall; a
// wall typed into the list is taken as typed.  The user's edit of a box
// replaces the figure behind it, even with the text the box showed.
TEST_P(SteelPipeSelectorTest, WallsAndInsideDiametersKeepTheTablesFigures) {
  CalcWindow w(selectorHost());
  test::pick(&w, QStringLiteral("APICombo1"), QStringLiteral(" 12 3/4"));
  QComboBox* walls = w.combo(QStringLiteral("APICombo2"));
  test::pick(&w, QStringLiteral("APICombo2"), metric() ? QStringLiteral("9.5") : QStringLiteral("0.375"));
  if (metric()) {
    expectBox(w, 1, "9.5", 9.525, "API wall");
    expectBox(w, 4, "304.8", 304.8, "API inside diameter");
  } else {
    expectBox(w, 1, "0.375", 0.375, "API wall");
    expectBox(w, 4, "12.000", 12.0, "API inside diameter");
  }
  walls->setEditText(metric() ? QStringLiteral("9.46") : QStringLiteral("0.3726"));
  Q_EMIT walls->activated(walls->currentIndex());
  if (metric()) expectBox(w, 1, "9.5", 9.46, "typed wall");
  else expectBox(w, 1, "0.373", 0.3726, "typed wall");

  w.findChild<QWidget*>(QStringLiteral("OptionASTM"))->setProperty("checked", true);
  test::pick(&w, QStringLiteral("Combo1ASTM"), QStringLiteral("1/8"));
  test::pick(&w, QStringLiteral("Combo2ASTM"), metric() ? QStringLiteral("2.4") : QStringLiteral("0.095"));
  if (metric()) {
    expectBox(w, 1, "2.4", 2.413, "ASTM wall");
    expectBox(w, 4, "5.5", 10.287 - 2 * 2.413, "ASTM inside diameter");
  } else {
    expectBox(w, 1, "0.095", 0.095, "ASTM wall");
    expectBox(w, 4, "0.215", 0.215, "ASTM inside diameter");
  }

  QLineEdit* wall = w.box(1);
  const QString shown = wall->text();
  wall->setText(QStringLiteral("1"));
  Q_EMIT wall->textEdited(QStringLiteral("1"));
  wall->setText(shown);
  Q_EMIT wall->textEdited(shown);
  expectBox(w, 1, shown.toLatin1().constData(), shown.toDouble(), "typed over");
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

// A text typed into a list stands as typed, even where it begins one of
// the list's items ("8" is not taken for 8.625).
TEST_P(SteelPipeSelectorTest, ATypedTextStandsAsTyped) {
  CalcWindow w(selectorHost());
  w.show();
  QApplication::setActiveWindow(&w);
  int tried = 0;
  for (QComboBox* c : w.findChildren<QComboBox*>()) {
    if (!c->isEditable() || !c->isVisible() || c->count() == 0 || c->itemText(0).size() < 2) continue;
    SCOPED_TRACE(c->objectName().toStdString());
    ++tried;
    c->setFocus();
    c->lineEdit()->clear();
    const QString typed = c->itemText(0).left(1);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
    QApplication::sendEvent(c, &press);
    EXPECT_EQ(c->currentText().toStdString(), typed.toStdString()) << "the first item is " << c->itemText(0).toStdString();
    c->clearFocus();
  }
  EXPECT_GE(tried, 2);
}

// The window's own rows stand in the selector's frame: the leading rows
// above the options, the extra rows under the lists; a box of width -1 is
// as wide as its row leaves it, the others keep the window's box width.
TEST(SteelPipeSelectorRows, LeadingRowsAboveTheOptionsExtraRowsUnderTheLists) {
  test::ProgramFolder folder;
  static const WindowDef def = [] {
    WindowDef w = selectorHostDef("frmSelectorRowsHost", false);
    w.layout.boxWidth = 40;
    for (const char* name : {"Text2", "Text3"}) {
      BoxDef b = inputBox(QString::fromLatin1(name), QStringLiteral("A caption wider than the box"), {});
      b.frame = QStringLiteral("frmSelectPipe");
      w.boxes.push_back(b);
    }
    w.boxes.back().width = -1;
    w.layout.selectors.front().leadingRows = {{QStringLiteral("Text3")}};
    w.layout.selectors.front().extraRows = {{QStringLiteral("Text2")}};
    return w;
  }();
  CalcWindow w(def);
  w.show();
  QWidget* frame = w.findChild<QWidget*>(QStringLiteral("frmSelectPipe"));
  auto top = [frame](const QWidget* c) { return c->mapTo(frame, QPoint()).y(); };
  QWidget* leading = w.lineEdit(QStringLiteral("Text3"));
  QWidget* extra = w.lineEdit(QStringLiteral("Text2"));
  ASSERT_TRUE(frame && leading && extra);
  EXPECT_TRUE(frame->isAncestorOf(leading) && frame->isAncestorOf(extra));
  EXPECT_LT(top(leading), top(w.findChild<QWidget*>(QStringLiteral("OptionAPI"))));
  EXPECT_GT(top(extra), top(w.findChild<QWidget*>(QStringLiteral("APICombo4"))));
  EXPECT_EQ(extra->width(), 40);
  EXPECT_GT(leading->width(), 40);
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, SteelPipeSelectorTest, ::testing::Values("English", "Metric"));

// A window's own walls join the ASTM list as the API list shows a wall, each
// holding its inch figure; under a unit system of neither name none joins.
TEST(SteelPipeSelectorWalls, AWindowsOwnWallsShowAsTheListedOnesInTheUnitSystem) {
  const test::ProgramFolder folder;
  const struct {
    const char* units;
    const char* shown;  // "" : none added
  } cases[] = {{"English", "0.068"}, {"Metric", "1.7"}, {"SI", ""}};
  for (const auto& c : cases) {
    UnitSystem = QLatin1String(c.units);
    CalcWindow w(selectorHost());
    QComboBox* walls = w.combo(QStringLiteral("Combo2ASTM"));
    const int before = walls->count();
    w.selector()->addAstmWalls({0.068});
    if (*c.shown == 0) {
      EXPECT_EQ(walls->count(), before) << c.units;
      continue;
    }
    ASSERT_EQ(walls->count(), before + 1) << c.units;
    EXPECT_EQ(walls->itemText(before), QLatin1String(c.shown)) << c.units;
    EXPECT_EQ(walls->itemData(before).toDouble(), 0.068) << c.units;
    EXPECT_EQ(w.selector()->listedWall(0.068), QLatin1String(c.shown)) << c.units;
  }
  UnitSystem = QStringLiteral("English");
}

}  // namespace
