#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include "common/globals.hpp"
#include "frame/calc_window.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// What a description says in place of a build hook: page hooks that may
// refuse a change, where Calculate's refusal leaves the tab, the Metric mask
// and default of a box, the conversion of a box of a quantity, what a window
// does under a unit system of neither name, the texts per unit system of a
// choice, a Calculate and a message, the window's
// own state, replaced Save and Report steps, the read-only date box, the help
// topic, per-box select-all, the tab order and a step's first part.

namespace {

QStringList hookLog;

// Three pages, each hook logging itself.  Page 1 refuses to be left while
// Text1(1) says "stay"; page 2 sends the user back to page 0 while Text1(0)
// is empty.  The step on page 2 reads Text1(0) of page 0.
WindowDef pagedHost(RefusalView refusal) {
  WindowDef w;
  w.name = QStringLiteral("frmHooksHost");
  w.layout.projectBlock = false;
  BoxDef a = inputBox(0, QStringLiteral("A"), QStringLiteral("A"));
  a.frame = QStringLiteral("Frame1");
  BoxDef b = inputBox(1, QStringLiteral("B"), QStringLiteral("B"));
  b.frame = QStringLiteral("Frame2");
  BoxDef r = resultBox(2, QStringLiteral("R"), QStringLiteral("R"), QStringLiteral("0.0"));
  r.frame = QStringLiteral("Frame3");
  w.boxes = {a, b, r};
  w.layout.frames = {{QStringLiteral("Frame1")}, {QStringLiteral("Frame2")}, {QStringLiteral("Frame3")}};
  for (int k = 0; k < 3; ++k) {
    PageDef p;
    p.caption = QStringLiteral("Page %1").arg(k);
    p.columns = {{QStringLiteral("Frame%1").arg(k + 1)}};
    p.onLeave = [k](Window& win, int to) {
      hookLog << QStringLiteral("leave %1 to %2").arg(k).arg(to);
      return !(k == 1 && win.text(QStringLiteral("Text1(1)")) == QLatin1String("stay"));
    };
    p.onShow = [k](Window& win, int from) {
      hookLog << QStringLiteral("show %1 from %2").arg(k).arg(from);
      if (k == 2 && win.text(QStringLiteral("Text1(0)")).isEmpty()) {
        win.tabs()->setCurrentIndex(0);
        return false;
      }
      return true;
    };
    w.layout.pages.push_back(p);
  }
  w.layout.pages[2].buttons = {QStringLiteral("Command1")};
  StepDef step{QStringLiteral("Command1")};
  step.reads = {QStringLiteral("Text1(0)")};
  step.calculate = [](Window&, const Inputs& in, Outputs& out) { out.set(2, in[0]); };
  step.results = {QStringLiteral("Text1(2)")};
  w.steps.own = {step};
  w.steps.calculateRefusal = refusal;
  return w;
}

struct HooksTest : ::testing::Test {
  test::ProgramFolder folder;
  void SetUp() override {
    UnitSystem = QStringLiteral("English");
    test::services().log.clear();
    test::services().reportLines.clear();
    hookLog.clear();
  }
  void TearDown() override { UnitSystem = QStringLiteral("English"); }
};

TEST_F(HooksTest, PageHooksRunOnEachChangeAndMayRefuseOrRedirectIt) {
  const WindowDef d = pagedHost(RefusalView::InPlace);
  CalcWindow w(d);
  QTabWidget* tabs = w.tabs();
  EXPECT_TRUE(hookLog.isEmpty()) << "building and loading change no page";
  w.setText(QStringLiteral("Text1(0)"), QStringLiteral("1"));
  tabs->setCurrentIndex(1);
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(hookLog, (QStringList{QStringLiteral("leave 0 to 1"), QStringLiteral("show 1 from 0")}));
  // A refused leave: the page stays, and the way back runs no hook.
  hookLog.clear();
  w.setText(QStringLiteral("Text1(1)"), QStringLiteral("stay"));
  tabs->setCurrentIndex(2);
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(hookLog, QStringList{QStringLiteral("leave 1 to 2")});
  // A page that sends the user elsewhere itself: that page stands, and the
  // next change starts from it.
  hookLog.clear();
  w.setText(QStringLiteral("Text1(1)"), QString());
  w.setText(QStringLiteral("Text1(0)"), QString());
  tabs->setCurrentIndex(2);
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(hookLog, (QStringList{QStringLiteral("leave 1 to 2"), QStringLiteral("show 2 from 1")}));
  hookLog.clear();
  tabs->setCurrentIndex(1);
  EXPECT_EQ(hookLog, (QStringList{QStringLiteral("leave 0 to 1"), QStringLiteral("show 1 from 0")}));
}

TEST_F(HooksTest, CalculateRefusalPointsOutTheBoxAsTheDescriptionSays) {
  const struct {
    RefusalView view;
    int pageAfter;
    bool boxFocused;
  } cases[] = {{RefusalView::PageOfBox, 0, true}, {RefusalView::InPlace, 2, true}, {RefusalView::Stays, 2, false}};
  for (const auto& c : cases) {
    const WindowDef d = pagedHost(c.view);
    CalcWindow w(d);
    w.show();
    w.setText(QStringLiteral("Text1(0)"), QStringLiteral("1"));
    w.tabs()->setCurrentIndex(2);
    w.setText(QStringLiteral("Text1(0)"), QStringLiteral("x"));
    auto* calculate = w.findChild<QPushButton*>(QStringLiteral("Command1"));
    calculate->setFocus();
    test::services().log.clear();
    calculate->click();
    const int view = static_cast<int>(c.view);
    EXPECT_EQ(test::services().log, QStringList{QStringLiteral("beep")}) << view;
    EXPECT_EQ(w.text(QStringLiteral("Text1(0)")), QString()) << view;
    EXPECT_EQ(w.tabs()->currentIndex(), c.pageAfter) << view;
    EXPECT_EQ(w.focusWidget() == w.lineEdit(QStringLiteral("Text1(0)")), c.boxFocused) << view;
  }
}

// An OD box with a default per unit system, a ratio with one default for
// all, a result with a Metric mask, a label, a grid's row caption and its
// column header with a text per unit system.
WindowDef unitHost(bool englishCaptions) {
  WindowDef w;
  w.name = QStringLiteral("frmUnitHost");
  w.layout.projectBlock = false;
  BoxDef od = inputBox(0, QStringLiteral("OD [in.]"), QStringLiteral("OD [mm]"), QStringLiteral("12.75"));
  od.metricDefault = QStringLiteral("323.9");
  BoxDef ratio = inputBox(1, QStringLiteral("Ratio"), QStringLiteral("Ratio"), QStringLiteral("0.30"));
  BoxDef r = resultBox(2, QStringLiteral("R [in.]"), QStringLiteral("R [mm]"), QStringLiteral("#,##0.00"));
  r.metricMask = QStringLiteral("#,##0.000");
  BoxDef s = r;
  s.index = 3;
  w.boxes = {od, ratio, r, s};
  w.layout.labels = {{.name = QStringLiteral("Label9"),
                      .caption = QStringLiteral("Temperature"),
                      .english = QStringLiteral("Temperature [°F]"),
                      .metric = QStringLiteral("Temperature [°C]")}};
  GridDef g;
  g.name = QStringLiteral("F1Book1");
  g.rows = 1;
  g.columns = 2;
  g.cells = {{1, 1, QStringLiteral("Stress")}};
  g.columnCaptions = {QStringLiteral("a [in.]"), QStringLiteral("n")};
  g.metricColumnCaptions = {QStringLiteral("a [mm]"), QStringLiteral("n")};
  g.englishCells = {{1, 1, QStringLiteral("Stress [psi]")}};
  g.metricCells = {{1, 1, QStringLiteral("Stress [MPa]")}};
  w.layout.grids = {g};
  ListDef ref;
  ref.name = QStringLiteral("cboRef");
  ref.frameName = QStringLiteral("Frame7");
  ref.frameCaption = QStringLiteral("Ref");
  ref.englishFrameCaption = QStringLiteral("Ref [psi]");
  ref.metricFrameCaption = QStringLiteral("Ref [MPa]");
  ref.items = {QStringLiteral("a"), QStringLiteral("b")};
  ref.values = {QStringLiteral("1 psi"), QStringLiteral("2 psi")};
  ref.metricValues = {QStringLiteral("1 MPa"), QStringLiteral("2 MPa")};
  ref.valueBox = QStringLiteral("Label8");
  w.layout.lists = {ref};
  ChartDef chart;
  chart.name = QStringLiteral("Chart1");
  chart.yTitle = QStringLiteral("Load");
  chart.series = {QStringLiteral("Load")};
  w.layout.charts = {chart};
  w.layout.unitTexts = {
      {QStringLiteral("Chart1"), QStringLiteral("Load [psi]"), QStringLiteral("Load [MPa]"), UnitText::Of::VerticalAxis}};
  w.layout.labels.push_back({.name = QStringLiteral("Label8")});
  w.layout.englishCaptions = englishCaptions;
  w.steps.calculate = [](Window& win, const Inputs&, Outputs& out) {
    out.set(2, 1234.5678);
    win.setResult(QStringLiteral("Text1(3)"), 1234.5678);
  };
  return w;
}

TEST_F(HooksTest, DefaultsMasksAndCaptionsFollowTheUnitSystem) {
  const struct {
    const char* units;
    bool englishCaptions;
    const char *od, *ratio, *result, *caption, *label, *row, *header, *frame, *picked, *axis;
  } cases[] = {
      {"English", false, "12.75", "0.30", "1,234.57", "OD [in.]", "Temperature [°F]", "Stress [psi]", "a [in.]",
       "Ref [psi]", "2 psi", "Load [psi]"},
      {"Metric", false, "323.9", "0.30", "1,234.568", "OD [mm]", "Temperature [°C]", "Stress [MPa]", "a [mm]",
       "Ref [MPa]", "2 MPa", "Load [MPa]"},
      // Any other value: no default of a unit system, the design caption,
      // no figure of a pick.
      {"SI", false, "", "0.30", "1,234.57", "Label1", "Temperature", "Stress", "a [in.]", "Ref", "", "Load"},
      // The English captions, the figures of the unit system.
      {"Metric", true, "323.9", "0.30", "1,234.568", "OD [in.]", "Temperature [°F]", "Stress [psi]", "a [in.]",
       "Ref [psi]", "2 MPa", "Load [psi]"},
      {"SI", true, "", "0.30", "1,234.57", "OD [in.]", "Temperature [°F]", "Stress [psi]", "a [in.]", "Ref [psi]", "",
       "Load [psi]"},
  };
  for (const auto& c : cases) {
    UnitSystem = QLatin1String(c.units);
    const WindowDef d = unitHost(c.englishCaptions);
    CalcWindow w(d);
    const std::string what = std::string(c.units) + (c.englishCaptions ? " english captions" : "");
    EXPECT_EQ(w.text(QStringLiteral("Text1(0)")), QLatin1String(c.od)) << what;
    EXPECT_EQ(w.text(QStringLiteral("Text1(1)")), QLatin1String(c.ratio)) << what;
    EXPECT_EQ(w.text(QStringLiteral("Label1(0)")), QLatin1String(c.caption)) << what;
    EXPECT_EQ(w.text(QStringLiteral("Label9")), QString::fromUtf8(c.label)) << what;
    EXPECT_EQ(w.cell(QStringLiteral("F1Book1"), 1, 1), QString::fromUtf8(c.row)) << what;
    EXPECT_EQ(w.grid(QStringLiteral("F1Book1"))->horizontalHeaderItem(0)->text(), QLatin1String(c.header)) << what;
    EXPECT_EQ(w.findChild<QGroupBox*>(QStringLiteral("Frame7"))->title(), QLatin1String(c.frame)) << what;
    EXPECT_EQ(w.chart(QStringLiteral("Chart1"))->chart()->axes(Qt::Vertical).front()->titleText(),
              QLatin1String(c.axis))
        << what;
    Q_EMIT w.combo(QStringLiteral("cboRef"))->activated(1);
    EXPECT_EQ(w.text(QStringLiteral("Label8")), QLatin1String(c.picked)) << what;
    w.setText(QStringLiteral("Text1(0)"), QStringLiteral("1"));
    w.calculate();
    EXPECT_EQ(w.text(QStringLiteral("Text1(2)")), QLatin1String(c.result)) << what;
    EXPECT_EQ(w.text(QStringLiteral("Text1(3)")), QLatin1String(c.result)) << what;
  }
}

// Two inputs of a quantity, one read in the read order and one by
// readNumber, the second by the window's own factor for lb/ft² (0.04788, not
// the common 0.04788026); a result of a quantity and one of none, both
// given the sum of the working values; a grid whose second column holds
// psi, with a Metric mask of its own for one cell.
WindowDef quantityHost() {
  WindowDef w;
  w.name = QStringLiteral("frmQuantityHost");
  w.layout.projectBlock = false;
  w.steps.quantities = QuantityTable(Quantity::Psf, 0.04788);
  BoxDef length = inputBox(0, QStringLiteral("L [in.]"), QStringLiteral("L [mm]"));
  length.quantity = Quantity::Inches;
  BoxDef load = inputBox(1, QStringLiteral("q [psf]"), QStringLiteral("q [kPa]"));
  load.quantity = Quantity::Psf;
  BoxDef stress = resultBox(2, QStringLiteral("S [psi]"), QStringLiteral("S [MPa]"), QStringLiteral("0.000000000"));
  stress.quantity = Quantity::Psi;
  const BoxDef ratio = resultBox(3, QStringLiteral("R"), QStringLiteral("R"), QStringLiteral("0.000000000"));
  w.boxes = {length, load, stress, ratio};
  GridDef g;
  g.name = QStringLiteral("F1Book1");
  g.rows = 2;
  g.columns = 2;
  g.quantities = {Quantity::None, Quantity::Psi};
  g.masks = {QStringLiteral("0.00"), QStringLiteral("0.00")};
  g.metricMasks = {QStringLiteral("0.00"), QStringLiteral("0.000")};
  g.metricCellMasks = {{2, 2, QStringLiteral("#.000")}};
  w.layout.grids = {g};
  w.steps.readOrder = {0};
  w.steps.calculate = [](Window& win, const Inputs& in, Outputs& out) {
    const double sum = in[0] + win.readNumber(QStringLiteral("Text1(1)"));
    out.set(2, sum);
    out.set(QStringLiteral("Text1(3)"), sum);
    out.set(QStringLiteral("F1Book1(1,1)"), 2.5);
    out.set(QStringLiteral("F1Book1(1,2)"), 100);
    out.set(QStringLiteral("F1Book1(2,2)"), 100);
  };
  return w;
}

TEST_F(HooksTest, BoxesOfAQuantityAreConvertedOnReadAndOnWriteUnderMetric) {
  const struct {
    const char* units;
    const char *stress, *ratio;
    double psfShown;
    QStringList cells;  // (1,1), (1,2), (2,2)
  } cases[] = {
      {"English", "25.447880000", "25.447880000", 1.0, {"2.50", "100.00", "100.00"}},
      {"Metric", "0.013789514", "2.000000000", 0.04788, {"2.50", "0.689", ".689"}},
      // Any other value: as typed, as under English.
      {"SI", "25.447880000", "25.447880000", 1.0, {"2.50", "100.00", "100.00"}},
  };
  for (const auto& c : cases) {
    UnitSystem = QLatin1String(c.units);
    const WindowDef d = quantityHost();
    CalcWindow w(d);
    w.setText(QStringLiteral("Text1(0)"), QStringLiteral("25.4"));
    w.setText(QStringLiteral("Text1(1)"), QStringLiteral("0.04788"));
    w.calculate();
    EXPECT_EQ(w.text(QStringLiteral("Text1(2)")), QLatin1String(c.stress)) << c.units;
    EXPECT_EQ(w.text(QStringLiteral("Text1(3)")), QLatin1String(c.ratio)) << c.units;
    EXPECT_DOUBLE_EQ(w.shownAs(QStringLiteral("Text1(1)"), 1.0), c.psfShown) << c.units;
    EXPECT_DOUBLE_EQ(w.shownAs(QStringLiteral("Text1(3)"), 1.0), 1.0) << c.units;
    EXPECT_EQ((QStringList{w.cell(QStringLiteral("F1Book1"), 1, 1), w.cell(QStringLiteral("F1Book1"), 1, 2),
                           w.cell(QStringLiteral("F1Book1"), 2, 2)}),
              c.cells)
        << c.units;
  }
}

// A result that is finite in its working unit but overflows in the unit its
// box shows is out of range as a result that overflows in the formula is.
TEST_F(HooksTest, AResultThatOverflowsInTheUnitItIsShownInIsOutOfRange) {
  for (const char* units : {"English", "Metric"}) {
    UnitSystem = QLatin1String(units);
    WindowDef d;
    d.name = QStringLiteral("frmOverflowHost");
    d.layout.projectBlock = false;
    BoxDef length = resultBox(1, QStringLiteral("L [in.]"), QStringLiteral("L [mm]"), QStringLiteral("0"))
                        .keyed(QStringLiteral("length"));
    length.quantity = Quantity::Inches;
    d.boxes = {inputBox(0, QStringLiteral("x"), QStringLiteral("x")), length};
    d.steps.calculate = [](Window&, const Inputs& in, Outputs& out) { out.set(QStringLiteral("length"), in[0]); };
    CalcWindow w(d);
    w.setText(QStringLiteral("Text1(0)"), QStringLiteral("1e308"));
    test::services().log.clear();
    w.calculate();
    const bool metric = QLatin1String(units) == QLatin1String("Metric");
    EXPECT_EQ(w.text(QStringLiteral("Text1(1)")).isEmpty(), metric) << units;
    EXPECT_EQ(test::services().log.join(QLatin1Char(' ')).contains(QStringLiteral("out of range")), metric) << units;
  }
}

// A result, a verdict written as a text, a box hidden until shown and a
// formula that counts its runs, under each rule for a unit system of neither
// name.
int formulaRuns = 0;
WindowDef otherUnitsHost(OtherUnitSystem rule) {
  WindowDef w;
  w.name = QStringLiteral("frmOtherUnitsHost");
  w.layout.projectBlock = false;
  w.boxes = {inputBox(0, QStringLiteral("L [in.]"), QStringLiteral("L [mm]")),
             resultBox(1, QStringLiteral("R [in.]"), QStringLiteral("R [mm]"), QStringLiteral("0.0")),
             inputBox(2, QStringLiteral("Spare"), QStringLiteral("Spare"))};
  w.layout.labels = {{QStringLiteral("Label9")}};
  w.layout.hidden = {QStringLiteral("Text1(2)")};
  w.steps.readOrder = {0};
  w.steps.otherUnitSystem = rule;
  w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
    ++formulaRuns;
    out.set(1, in[0] * 2);
    out.setText(QStringLiteral("Label9"), QStringLiteral("Pass"));
  };
  return w;
}

TEST_F(HooksTest, UnderAUnitSystemOfNeitherNameTheWindowComputesWritesTextsAloneOrStandsAsDrawn) {
  using R = OtherUnitSystem;
  const struct {
    R rule;
    const char* units;
    const char *picked, *result, *verdict;
    bool spareShown;
    int runs;
  } cases[] = {
      // English and Metric compute and write whatever the rule.
      {R::WritesNoFigures, "English", "4.0", "6.0", "Pass", false, 1},
      {R::AsDrawn, "Metric", "4.0", "6.0", "Pass", false, 1},
      {R::Computes, "SI", "4.0", "6.0", "Pass", false, 1},
      {R::WritesNoFigures, "SI", "", "", "Pass", false, 1},
      {R::AsDrawn, "SI", "4.0", "", "", true, 0},
  };
  for (const auto& c : cases) {
    UnitSystem = QLatin1String(c.units);
    formulaRuns = 0;
    const WindowDef d = otherUnitsHost(c.rule);
    CalcWindow w(d);
    const std::string what = std::string(c.units) + " rule " + std::to_string(static_cast<int>(c.rule));
    EXPECT_EQ(!w.box(2)->isHidden(), c.spareShown) << what;
    // A figure a pick writes.
    w.setNumber(QStringLiteral("Text1(1)"), 4);
    EXPECT_EQ(w.text(QStringLiteral("Text1(1)")), QLatin1String(c.picked)) << what;
    w.setText(QStringLiteral("Text1(1)"), QString());
    // The box is read, and refused, under every rule.
    w.setText(QStringLiteral("Text1(0)"), QStringLiteral("x"));
    w.calculate();
    EXPECT_EQ(w.text(QStringLiteral("Text1(0)")), QString()) << what;
    w.setText(QStringLiteral("Text1(0)"), QStringLiteral("3"));
    w.calculate();
    EXPECT_EQ(w.text(QStringLiteral("Text1(1)")), QLatin1String(c.result)) << what;
    EXPECT_EQ(w.text(QStringLiteral("Label9")), QLatin1String(c.verdict)) << what;
    EXPECT_EQ(formulaRuns, c.runs) << what;
  }
}

// Two methods, the second renaming the box that its choice changes; a
// Calculate that names the typed pressure in the chart's title, and stops at
// a negative one with a message naming the limit in the unit of the system.
WindowDef choiceHost() {
  WindowDef w;
  w.name = QStringLiteral("frmChoiceHost");
  w.layout.projectBlock = false;
  w.boxes = {inputBox(0, QStringLiteral("Total Head [ft]"), QStringLiteral("Total Head [m]"))
                 .keyed(QStringLiteral("head_or_pressure"))};
  OptionDef head{QStringLiteral("Option1"), QStringLiteral("Head"), true};
  head.unitTexts = {{QStringLiteral("head_or_pressure"), QStringLiteral("Total Head [ft]"),
                     QStringLiteral("Total Head [m]"), UnitText::Of::Caption}};
  OptionDef pressure{QStringLiteral("Option2"), QStringLiteral("Pressure")};
  pressure.unitTexts = {{QStringLiteral("head_or_pressure"), QStringLiteral("Pressure [psi]"),
                         QStringLiteral("Pressure [MPa]"), UnitText::Of::Caption}};
  w.layout.options = {head, pressure};
  w.layout.frames = {{QStringLiteral("Frame3"), QStringLiteral("Method"),
                      {{QStringLiteral("Option1")}, {QStringLiteral("Option2")}}}};
  ChartDef chart;
  chart.name = QStringLiteral("Chart1");
  chart.title = QStringLiteral("Design");
  chart.series = {QStringLiteral("Curve")};
  w.layout.charts = {chart};
  w.steps.calculate = [](Window&, const Inputs& in, Outputs&) {
    if (in["head_or_pressure"] < 0)
      throw CalcMessage{.title = QStringLiteral("Limit"),
                        .text = QStringLiteral("At least 0 [psi]"),
                        .metricTitle = QStringLiteral("Metric limit"),
                        .metricText = QStringLiteral("At least 0 [MPa]")};
  };
  w.steps.calculateUnitTexts = {{QStringLiteral("Chart1"), QStringLiteral("At {head_or_pressure} [psi]!"),
                                 QStringLiteral("At {head_or_pressure} [MPa]!"), UnitText::Of::ChartTitle}};
  return w;
}

TEST_F(HooksTest, AChoiceACalculateAndAStopWriteTheirTextsOfTheUnitSystem) {
  const struct {
    const char* units;
    const char *pressure, *head, *title, *stop;
  } cases[] = {
      {"English", "Pressure [psi]", "Total Head [ft]", "At 5.0 [psi]!", "message Limit | At least 0 [psi]"},
      {"Metric", "Pressure [MPa]", "Total Head [m]", "At 5.0 [MPa]!", "message Metric limit | At least 0 [MPa]"},
      // Any other value keeps what the controls show; a message is the English one.
      {"SI", "Label1", "Label1", "Design", "message Limit | At least 0 [psi]"},
  };
  for (const auto& c : cases) {
    UnitSystem = QLatin1String(c.units);
    const WindowDef d = choiceHost();
    CalcWindow w(d);
    auto option = [&w](const char* name) { return w.findChild<QRadioButton*>(QLatin1String(name)); };
    option("Option2")->setChecked(true);
    EXPECT_EQ(w.text(QStringLiteral("Label1(0)")), QLatin1String(c.pressure)) << c.units;
    w.setText(QStringLiteral("Text1(0)"), QStringLiteral("5.0"));
    w.calculate();
    EXPECT_EQ(w.chart(QStringLiteral("Chart1"))->chart()->title(), QLatin1String(c.title)) << c.units;
    // A Calculate that stops leaves the title of the last one.
    w.setText(QStringLiteral("Text1(0)"), QStringLiteral("-1"));
    test::services().log.clear();
    w.calculate();
    EXPECT_EQ(w.chart(QStringLiteral("Chart1"))->chart()->title(), QLatin1String(c.title)) << c.units;
    EXPECT_EQ(test::services().log, QStringList{QLatin1String(c.stop)}) << c.units;
    option("Option1")->setChecked(true);
    EXPECT_EQ(w.text(QStringLiteral("Label1(0)")), QLatin1String(c.head)) << c.units;
  }
}

struct Runs {
  int count = 0;
};
QStringList ownSteps;

// Save and Report replaced, a state counting Calculates, the date box kept
// for the load step, a help topic, select-all on every box but Text1(1) and
// the notes, a tab order, and a step that names its case first.
const WindowDef& declaredHost() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmDeclaredHost");
    BoxDef a = inputBox(0, QStringLiteral("A"), QStringLiteral("A"));
    BoxDef b = inputBox(1, QStringLiteral("B"), QStringLiteral("B"));
    b.selectAll = false;
    w.boxes = {a, b, resultBox(2, QStringLiteral("R"), QStringLiteral("R"), QStringLiteral("0"))};
    w.layout.labels = {{QStringLiteral("Label9")}};
    w.layout.selectAll = SelectAll::AllButNotes;
    w.layout.dateReadOnly = true;
    w.helpTopic = 1690;
    w.layout.tabOrder = {QStringLiteral("Text1(1)"), QStringLiteral("Text5(2)"), QStringLiteral("Text1(0)")};
    w.steps.state = windowState<Runs>();
    w.steps.calculateFirst = [](Window& win) {
      win.setText(QStringLiteral("Label9"), QStringLiteral("Case ") + win.text(QStringLiteral("Text1(1)")));
    };
    w.steps.calculate = [](Window& win, const Inputs& in, Outputs& out) {
      out.set(2, in[0] + in[1] + ++win.state<Runs>().count);
    };
    w.save.enabled = true;
    w.save.step = [](Window& win) {
      ownSteps << QStringLiteral("save");
      win.save();
    };
    w.report.enabled = true;
    w.report.step = [](Window&) { ownSteps << QStringLiteral("report"); };
    return w;
  }();
  return def;
}

TEST_F(HooksTest, DeclaredStateStepsDateAndHelpTakeThePlaceOfHooks) {
  ownSteps.clear();
  CalcWindow w(declaredHost());
  CalcWindow other(declaredHost());
  w.setText(QStringLiteral("Text1(0)"), QStringLiteral("10"));
  w.setText(QStringLiteral("Text1(1)"), QStringLiteral("5"));
  w.calculate();
  w.calculate();
  EXPECT_EQ(w.text(QStringLiteral("Text1(2)")), QStringLiteral("17")) << "the second run of this window";
  EXPECT_EQ(other.state<Runs>().count, 0) << "each window has its own state";
  // The first part counts among the results: a changed input empties it.
  EXPECT_EQ(w.text(QStringLiteral("Label9")), QStringLiteral("Case 5"));
  w.setText(QStringLiteral("Text1(1)"), QStringLiteral("6"));
  EXPECT_EQ(w.text(QStringLiteral("Label9")), QString());

  // The buttons run the description's steps; its Save runs the frame's.
  w.setText(QStringLiteral("Text5(0)"), QString());
  w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  w.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
  EXPECT_EQ(ownSteps, (QStringList{QStringLiteral("save"), QStringLiteral("report")}));
  EXPECT_EQ(test::services().log.filter(QStringLiteral("message")).size(), 1) << "the frame's refusal";
  EXPECT_TRUE(test::services().reportLines.isEmpty()) << "no report of the frame's";

  EXPECT_TRUE(w.lineEdit(QStringLiteral("Text5(2)"))->isReadOnly());
  EXPECT_FALSE(w.lineEdit(QStringLiteral("Text5(1)"))->isReadOnly());
  EXPECT_EQ(w.lineEdit(QStringLiteral("Text1(1)"))->nextInFocusChain(), w.lineEdit(QStringLiteral("Text5(2)")));
  EXPECT_EQ(w.lineEdit(QStringLiteral("Text5(2)"))->nextInFocusChain(), w.lineEdit(QStringLiteral("Text1(0)")));

  QList<int> shown;
  setHelpViewer([&shown](int topic) { shown << topic; });
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &f1);
  setHelpViewer({});
  EXPECT_EQ(shown, QList<int>{1690});
}

TEST_F(HooksTest, EachBoxSelectsItsTextOnFocusAsItsDescriptionSays) {
  CalcWindow w(declaredHost());
  w.setText(QStringLiteral("RichTextBox1"), QStringLiteral("notes"));
  auto focusIn = [](QWidget* box) {
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(box, &in);
    QCoreApplication::processEvents();
  };
  const struct {
    const char* box;
    bool selects;
  } cases[] = {{"Text1(0)", true}, {"Text1(1)", false}, {"Text1(2)", true}, {"Text5(0)", true}};
  for (const auto& c : cases) {
    QLineEdit* e = w.lineEdit(QLatin1String(c.box));
    e->setText(QStringLiteral("123"));
    e->deselect();
    focusIn(e);
    EXPECT_EQ(e->hasSelectedText(), c.selects) << c.box;
  }
  focusIn(w.notes());
  EXPECT_FALSE(w.notes()->textCursor().hasSelection()) << "the notes keep their caret";
}

// A part of the window's own making on a page that fills, and the
// window's buttons in a row inside the tab control, under the page's parts.
TEST_F(HooksTest, PartsStandOnTheirPagesAndTheButtonRowAtThePagesFoot) {
  WindowDef d;
  d.name = QStringLiteral("frmPartsHost");
  d.layout.projectBlock = false;
  d.layout.parts = {
      {QStringLiteral("Sheet1"), [](Window& win) -> QWidget* { return new QLabel(QStringLiteral("own"), win.widget()); }}};
  d.layout.buttons = {{QStringLiteral("Command9"), QStringLiteral("Print"), {}}};
  PageDef first;
  first.caption = QStringLiteral("Sheet");
  first.columns = {{QStringLiteral("Sheet1")}};
  first.fill = true;
  d.layout.pages = {first};
  d.steps.own = {StepDef{QStringLiteral("Command1")}};
  d.steps.own[0].calculate = [](Window&, const Inputs&, Outputs&) {};
  d.layout.buttonRow = {QStringLiteral("Command9"), QStringLiteral("Command1")};
  CalcWindow w(d);
  w.show();
  QWidget* part = w.control(QStringLiteral("Sheet1"));
  ASSERT_NE(part, nullptr);
  EXPECT_TRUE(w.page(0)->isAncestorOf(part));
  EXPECT_TRUE(part->isVisibleTo(&w));
  const QRect partOnTabs(part->mapTo(w.tabs(), QPoint(0, 0)), part->size());
  for (const char* name : {"Command9", "Command1"}) {
    QWidget* b = w.control(QLatin1String(name));
    EXPECT_TRUE(w.tabs()->isAncestorOf(b)) << name;
    EXPECT_FALSE(w.page(0)->isAncestorOf(b)) << "one row serves every page: " << name;
    EXPECT_TRUE(b->isVisibleTo(&w)) << name;
    const QRect onTabs(b->mapTo(w.tabs(), QPoint(0, 0)), b->size());
    EXPECT_TRUE(w.tabs()->rect().contains(onTabs)) << name;
    EXPECT_GT(onTabs.top(), partOnTabs.bottom()) << name;
  }
  EXPECT_LT(w.control(QStringLiteral("Command9"))->x(), w.control(QStringLiteral("Command1"))->x());
}

// What a build hook adds to a part already placed on a page counts in the
// size the window asks for when it opens.
TEST_F(HooksTest, WhatTheBuildHookAddsCountsInTheWindowsSize) {
  WindowDef d = pagedHost(RefusalView::InPlace);
  d.hooks.build = [](Window& win) {
    auto* tall = new QLabel(QStringLiteral("tall"), win.widget());
    tall->setFixedHeight(400);
    win.control(QStringLiteral("Frame1"))->layout()->addWidget(tall);
  };
  EXPECT_GT(CalcWindow(d).sizeHint().height(), 400);
}

}  // namespace
