#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "frame/calc_window.hpp"
#include "common/globals.hpp"
#include "frame/liquid_selector.hpp"
#include "common/shared_routines_math.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

// A window whose selector writes Text1(0) and Text1(1), with a viscosity
// unit list of every unit the selector knows.
const WindowDef& hostWithBasis() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmLiquidHost");
    w.layout.projectBlock = false;
    w.boxes = {inputBox(0, {}, {}), inputBox(1, {}, {})};
    ListDef units;
    units.name = QStringLiteral("cboViscosity");
    units.items = {QStringLiteral("cSt"), QStringLiteral("ft2/sec"), QStringLiteral("m2/sec")};
    w.layout.lists = {units};
    LiquidSelectorBinding b;
    b.gravityBox = QStringLiteral("Text1(0)");
    b.viscosityBox = QStringLiteral("Text1(1)");
    b.chosenAtLoad = 99;  // beyond the list: no liquid chosen
    w.layout.liquid = b;
    w.steps.calculate = [](Window&, const Inputs&, Outputs&) {};
    return w;
  }();
  return def;
}

// Gravity only, as the bulk modulus and reactive force windows bind it: the
// pick empties a result first and hands the full values to the window.
double seenSg = 0;
const WindowDef& hostGravityOnly() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmLiquidHostSg");
    w.layout.projectBlock = false;
    w.boxes = {inputBox(0, {}, {}), inputBox(1, {}, {}), resultBox(2, {}, {}, QStringLiteral("0.0"))};
    LiquidSelectorBinding b;
    b.gravityBox = QStringLiteral("Text1(0)");
    b.gravityMask = QStringLiteral("0.000");
    b.basisList.clear();
    b.viscosityBox.clear();
    b.viscosityUnitList.clear();
    b.emptiedOnPick = {QStringLiteral("Text1(2)")};
    b.chosenAtLoad = 1;
    // A pick goes ahead only while Text1(1) is not "stop".
    b.beforePick = [](Window& win) { return win.box(1)->text() != QLatin1String("stop"); };
    b.afterPick = [](Window&, double sg, double) { seenSg = sg; };
    w.layout.liquid = b;
    w.steps.calculate = [](Window&, const Inputs&, Outputs&) {};
    return w;
  }();
  return def;
}

struct LiquidSelectorTest : ::testing::Test {
  test::ProgramFolder folder;
  void SetUp() override { UnitSystem = QStringLiteral("English"); }
};

TEST_F(LiquidSelectorTest, APickWritesGravityInTheBasisAndViscosityInTheUnit) {
  CalcWindow w(hostWithBasis());
  EXPECT_EQ(w.combo(QStringLiteral("cboProducts"))->currentIndex(), -1);
  EXPECT_EQ(w.combo(QStringLiteral("cboProducts"))->itemText(12), QStringLiteral("Water (Fresh)"));
  // Diesel 0.85 / 3.0 cSt, Bunker C 0.97 / 250 cSt, gasoline 0.72 / 0.64 cSt.
  struct Case {
    const char* basis;
    const char* unit;
    const char* liquid;
    const char* gravity;
    const char* viscosity;
  } cases[] = {
      {"Rel. to H2O 60/60°F", "cSt", "Diesel Fuel No. 2-D", "0.85", "3.00"},
      {"°API", "cSt", "Diesel Fuel No. 2-D", "34.97", "3.00"},
      {"°API", "ft2/sec", "Fuel Oil No. 6 (Bunker C)", "14.38", "0.00269"},
      {"Rel. to H2O 60/60°F", "m2/sec", "Fuel Oil No. 6 (Bunker C)", "0.97", "0.000250"},
      {"Rel. to H2O 60/60°F", "m2/sec", "Gasoline", "0.72", "0.00000064"},
  };
  for (const Case& c : cases) {
    test::pick(&w, QStringLiteral("cboSG"), QString::fromUtf8(c.basis));
    test::pick(&w, QStringLiteral("cboViscosity"), QString::fromLatin1(c.unit));
    test::pick(&w, QStringLiteral("cboProducts"), QString::fromLatin1(c.liquid));
    EXPECT_EQ(w.box(0)->text(), QString::fromLatin1(c.gravity)) << c.liquid << " " << c.basis;
    EXPECT_EQ(w.box(1)->text(), QString::fromLatin1(c.viscosity)) << c.liquid << " " << c.unit;
  }
  // Another basis empties the gravity, never the viscosity.
  test::pick(&w, QStringLiteral("cboSG"), QStringLiteral("°API"));
  EXPECT_EQ(w.box(0)->text(), QString());
  EXPECT_EQ(w.box(1)->text(), QStringLiteral("0.00000064"));
}

TEST_F(LiquidSelectorTest, CalculateReadsTheGravityOnTheShownBasis) {
  CalcWindow w(hostWithBasis());
  const LiquidSelector* s = LiquidSelector::of(w);
  ASSERT_NE(s, nullptr);
  EXPECT_DOUBLE_EQ(s->specificGravity(0.85), 0.85);
  test::pick(&w, QStringLiteral("cboSG"), QStringLiteral("°API"));
  EXPECT_DOUBLE_EQ(s->specificGravity(10), 1.0);
  EXPECT_NEAR(s->specificGravity(34.97), 0.85, 1e-5);
  EXPECT_THROW(s->specificGravity(-131.5), DomainError);
}

TEST_F(LiquidSelectorTest, AGravityOnlyBindingWithTheWindowsOwnSteps) {
  seenSg = 0;
  CalcWindow w(hostGravityOnly());
  EXPECT_EQ(w.combo(QStringLiteral("cboProducts"))->currentText(), QStringLiteral("Crude Oil 40 API"));
  EXPECT_EQ(w.combo(QStringLiteral("cboSG")), nullptr);
  EXPECT_DOUBLE_EQ(seenSg, 0.825);  // the pick at load ran

  w.box(2)->setText(QStringLiteral("1.0"));
  test::pick(&w, QStringLiteral("cboProducts"), QStringLiteral("Sea Water"));
  EXPECT_EQ(w.box(0)->text(), QStringLiteral("1.025"));
  EXPECT_EQ(w.box(2)->text(), QString());
  EXPECT_DOUBLE_EQ(seenSg, 1.025);
  EXPECT_DOUBLE_EQ(LiquidSelector::of(w)->specificGravity(1.025), 1.025);

  // The window's own step stops the pick: nothing is written, not even the
  // emptied box (before any Calculate the window holds no results to lose).
  w.box(1)->setText(QStringLiteral("stop"));
  w.box(2)->setText(QStringLiteral("1.0"));
  test::pick(&w, QStringLiteral("cboProducts"), QStringLiteral("Methanol"));
  EXPECT_EQ(w.box(0)->text(), QStringLiteral("1.025"));
  EXPECT_EQ(w.box(2)->text(), QStringLiteral("1.0"));
  EXPECT_DOUBLE_EQ(seenSg, 1.025);
}

}  // namespace
