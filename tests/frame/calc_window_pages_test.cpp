#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>

#include "common/globals.hpp"
#include "common/shared_routines_math.hpp"
#include "frame/calc_window.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// The tabbed description: pages with their frames, a step per page with its
// own read order, pages enabled as steps pass, boxes of several arrays, a
// result grid and a chart.

namespace {

int edits = 0;  // the grid's onEdit calls

// Page 0: two inputs of the Text2 array and a step that sums them into
// Text3(0) and a grid; page 1 (enabled by the step): a chart and a step of
// its own that fails on a negative input.
const WindowDef& pagesHost() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmPagesHost");
    w.layout.projectBlock = false;
    BoxDef a = inputBox(QStringLiteral("Text2(0)"), QStringLiteral("A [ft]"), QStringLiteral("A [m]"), QStringLiteral("1"));
    a.label = QStringLiteral("Label2(0)");
    a.frame = QStringLiteral("Frame1");
    BoxDef b = inputBox(QStringLiteral("Text2(1)"), QStringLiteral("B"), QStringLiteral("B"));
    b.label = QStringLiteral("Label2(1)");
    b.frame = QStringLiteral("Frame1");
    BoxDef sum = resultBox(QStringLiteral("Text3(0)"), QStringLiteral("Sum"), QStringLiteral("Sum"), QStringLiteral("0.00"));
    sum.label = QStringLiteral("Label3(0)");
    sum.frame = QStringLiteral("Frame1");
    BoxDef n = inputBox(QStringLiteral("Text4"), {}, {});
    n.frame = QStringLiteral("Frame2");
    w.boxes = {a, b, sum, n};
    w.layout.frames = {{QStringLiteral("Frame1"), QStringLiteral("Inputs:")},
                       {QStringLiteral("Frame2"), QStringLiteral("Points:"),
                        {{QStringLiteral("Label9"), QStringLiteral("Text4")}, {QStringLiteral("Chart1")}}}};
    w.layout.labels = {{QStringLiteral("Label9"), QStringLiteral("Points")}};
    GridDef g;
    g.name = QStringLiteral("F1Book1");
    g.rows = 2;
    g.columns = 2;
    g.columnCaptions = {QStringLiteral("Case"), QStringLiteral("Value")};
    g.masks = {QString(), QStringLiteral("#,##0.0")};
    g.cells = {{1, 1, QStringLiteral("Sum")}, {2, 1, QStringLiteral("Twice")}};
    g.reportHeading = QStringLiteral("CASES:");
    g.editable = true;
    g.locked = {{1, 1}, {2, 1}};
    g.onEdit = [](Window&, int, int) { ++edits; };
    w.layout.grids = {g};
    ChartDef c;
    c.name = QStringLiteral("Chart1");
    c.title = QStringLiteral("Line");
    c.xTitle = QStringLiteral("x [ft]");
    c.yTitle = QStringLiteral("y [ft]");
    c.series = {QStringLiteral("y = a x")};
    w.layout.charts = {c};
    w.layout.pages = {{QStringLiteral("Inputs"), {{QStringLiteral("Frame1")}, {QStringLiteral("F1Book1")}},
                       {QStringLiteral("Command1")}},
                      {QStringLiteral("Chart"), {{QStringLiteral("Frame2")}}, {QStringLiteral("Command2")}, false}};
    StepDef add{QStringLiteral("Command1")};
    add.reads = {QStringLiteral("Text2(1)"), QStringLiteral("Text2(0)")};
    add.calculate = [](Window&, const Inputs& in, Outputs& out) {
      const double s = in[QStringLiteral("Text2(0)")] + in[QStringLiteral("Text2(1)")];
      out.set(QStringLiteral("Text3(0)"), s);
      out.set(QStringLiteral("F1Book1(1,2)"), s);
      out.set(QStringLiteral("F1Book1(2,2)"), 2 * s);
    };
    add.results = {QStringLiteral("Text3(0)")};
    add.opensPage = 1;
    // B is at most 100, told before A is read; A is not negative, told
    // once both are read.
    add.checkReads = [](Window&, const Inputs& read, const QString& next) {
      if (next == QLatin1String("Text2(0)") && read[QStringLiteral("Text2(1)")] > 100)
        throw CalcMessage{QStringLiteral("Pages"), QStringLiteral("B is at most 100."), false};
      if (next.isEmpty() && read[QStringLiteral("Text2(0)")] < 0)
        throw CalcMessage{QStringLiteral("Pages"), QStringLiteral("A is not negative."), false};
    };
    StepDef plot{QStringLiteral("Command2")};
    plot.reads = {QStringLiteral("Text4")};
    plot.calculate = [](Window&, const Inputs& in, Outputs& out) {
      if (in[QStringLiteral("Text4")] < 0) throw DomainError();
      QList<QPointF> points;
      for (int i = 0; i < static_cast<int>(in[QStringLiteral("Text4")]); ++i) points << QPointF(i, 3.0 * i);
      out.setSeries(QStringLiteral("Chart1"), QStringLiteral("y = a x"), points);
    };
    plot.results = {QStringLiteral("Chart1")};
    w.steps.own = {add, plot};
    w.report.enabled = true;
    w.report.title = QStringLiteral("Pages");
    w.report.grids = {QStringLiteral("F1Book1")};
    return w;
  }();
  return def;
}

struct PagesTest : ::testing::Test {
  test::ProgramFolder folder;
  void SetUp() override {
    UnitSystem = QStringLiteral("English");
    test::services().log.clear();
    edits = 0;
  }
  static void click(CalcWindow& w, const char* button) {
    w.findChild<QPushButton*>(QLatin1String(button))->click();
  }
};

TEST_F(PagesTest, PartsStandOnTheirPagesAndFrames) {
  CalcWindow w(pagesHost());
  QTabWidget* tabs = w.tabs();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->objectName(), QStringLiteral("SSTab1"));
  EXPECT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_TRUE(tabs->isTabEnabled(0));
  EXPECT_FALSE(tabs->isTabEnabled(1));
  EXPECT_EQ(w.page(1)->objectName(), QStringLiteral("SSTab1(1)"));
  // Each box with its caption label in its frame; a label the rows place
  // is not placed twice.
  auto* frame1 = w.findChild<QGroupBox*>(QStringLiteral("Frame1"));
  for (const char* name : {"Text2(0)", "Label2(0)", "Text2(1)", "Text3(0)", "Label3(0)"})
    EXPECT_EQ(w.control(QLatin1String(name))->parentWidget(), frame1) << name;
  EXPECT_TRUE(w.page(0)->isAncestorOf(frame1));
  EXPECT_TRUE(w.page(0)->isAncestorOf(w.grid(QStringLiteral("F1Book1"))));
  EXPECT_TRUE(w.page(1)->isAncestorOf(w.chart(QStringLiteral("Chart1"))));
  EXPECT_TRUE(w.page(1)->isAncestorOf(w.control(QStringLiteral("Command2"))));
  EXPECT_EQ(w.text(QStringLiteral("Label2(0)")), QStringLiteral("A [ft]"));
  EXPECT_EQ(w.text(QStringLiteral("Text2(0)")), QStringLiteral("1"));
  // The window's own frames and Calculate are not made: nothing stands there.
  EXPECT_EQ(w.findChild<QGroupBox*>(QStringLiteral("frmInput")), nullptr);
  EXPECT_EQ(w.control(QStringLiteral("cmdCalculate")), nullptr);
  // The grid: its captions and fixed cells; the fixed cells are locked.
  QTableWidget* g = w.grid(QStringLiteral("F1Book1"));
  EXPECT_EQ(g->horizontalHeaderItem(1)->text(), QStringLiteral("Value"));
  EXPECT_EQ(w.text(QStringLiteral("F1Book1(2,1)")), QStringLiteral("Twice"));
  EXPECT_FALSE(g->item(0, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(g->item(0, 1)->flags() & Qt::ItemIsEditable);
  // The chart's titles.
  QChart* c = w.chart(QStringLiteral("Chart1"))->chart();
  EXPECT_EQ(c->title(), QStringLiteral("Line"));
  EXPECT_EQ(c->axes(Qt::Horizontal).value(0)->titleText(), QStringLiteral("x [ft]"));
  EXPECT_EQ(c->axes(Qt::Vertical).value(0)->titleText(), QStringLiteral("y [ft]"));
}

TEST_F(PagesTest, AStepReadsItsOwnBoxesWritesThroughMasksAndOpensItsPage) {
  CalcWindow w(pagesHost());
  // Its read order: Text2(1) first, refused with a beep; nothing written,
  // the next page stays closed.
  w.setText(QStringLiteral("Text2(0)"), QStringLiteral("x"));
  click(w, "Command1");
  EXPECT_EQ(test::services().log, QStringList{QStringLiteral("beep")});
  EXPECT_EQ(w.text(QStringLiteral("Text2(1)")), QString());
  EXPECT_EQ(w.text(QStringLiteral("Text2(0)")), QStringLiteral("x"));
  EXPECT_FALSE(w.tabs()->isTabEnabled(1));
  w.setText(QStringLiteral("Text2(0)"), QStringLiteral("1,000.5"));
  w.setText(QStringLiteral("Text2(1)"), QStringLiteral("2"));
  click(w, "Command1");
  EXPECT_EQ(w.text(QStringLiteral("Text3(0)")), QStringLiteral("1002.50"));
  EXPECT_EQ(w.text(QStringLiteral("F1Book1(1,2)")), QStringLiteral("1,002.5"));
  EXPECT_EQ(w.text(QStringLiteral("F1Book1(2,2)")), QStringLiteral("2,005.0"));
  EXPECT_EQ(edits, 0) << "the window's writing is no edit";
  EXPECT_TRUE(w.tabs()->isTabEnabled(1));
  EXPECT_EQ(w.tabs()->currentIndex(), 1);
  // The user's typing in a cell is.
  w.grid(QStringLiteral("F1Book1"))->item(1, 1)->setText(QStringLiteral("7"));
  EXPECT_EQ(edits, 1);
  // The report prints the grid under its heading.
  w.report();
  const QStringList& lines = test::services().reportLines;
  const qsizetype at = lines.indexOf(QStringLiteral("CASES:"));
  ASSERT_GE(at, 0) << lines.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(lines.mid(at + 1, 3), (QStringList{QStringLiteral("Case | Value"), QStringLiteral("Sum | 1,002.5"),
                                               QStringLiteral("Twice | 7")}));
}

TEST_F(PagesTest, AStepChecksEachBoxAsItIsReadBeforeTheNextIsLookedAt) {
  CalcWindow w(pagesHost());
  // B out of its range stops the step before A, which is no number, is
  // looked at: the message, no beep, A left as typed.
  w.setText(QStringLiteral("Text2(1)"), QStringLiteral("500"));
  w.setText(QStringLiteral("Text2(0)"), QStringLiteral("x"));
  click(w, "Command1");
  EXPECT_EQ(test::services().log, QStringList{QStringLiteral("message Pages | B is at most 100.")});
  EXPECT_EQ(w.text(QStringLiteral("Text2(0)")), QStringLiteral("x"));
  // Within its range, A is read and refused.
  test::services().log.clear();
  w.setText(QStringLiteral("Text2(1)"), QStringLiteral("50"));
  click(w, "Command1");
  EXPECT_EQ(test::services().log, QStringList{QStringLiteral("beep")});
  // The check after the last box; nothing is computed.
  test::services().log.clear();
  w.setText(QStringLiteral("Text2(0)"), QStringLiteral("-1"));
  click(w, "Command1");
  EXPECT_EQ(test::services().log, QStringList{QStringLiteral("message Pages | A is not negative.")});
  EXPECT_EQ(w.text(QStringLiteral("Text3(0)")), QString());
  EXPECT_FALSE(w.tabs()->isTabEnabled(1));
}

TEST_F(PagesTest, AChartTakesItsSeriesAndAFailedStepEmptiesOnlyItsOwnResults) {
  CalcWindow w(pagesHost());
  w.setText(QStringLiteral("Text2(1)"), QStringLiteral("2"));
  click(w, "Command1");
  w.setText(QStringLiteral("Text4"), QStringLiteral("3"));
  click(w, "Command2");
  QChart* c = w.chart(QStringLiteral("Chart1"))->chart();
  auto* s = qobject_cast<QLineSeries*>(c->series().value(0));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name(), QStringLiteral("y = a x"));
  EXPECT_EQ(s->points(), (QList<QPointF>{{0, 0}, {1, 3}, {2, 6}}));
  auto* y = qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).value(0));
  EXPECT_DOUBLE_EQ(y->min(), 0);
  EXPECT_DOUBLE_EQ(y->max(), 6);
  // A single point still spans its axes.
  w.setText(QStringLiteral("Text4"), QStringLiteral("1"));
  click(w, "Command2");
  EXPECT_LT(y->min(), y->max());
  test::services().log.clear();
  w.setText(QStringLiteral("Text4"), QStringLiteral("-1"));
  click(w, "Command2");
  EXPECT_EQ(test::services().log,
            QStringList{QStringLiteral("message Rezizuzi Quarvel | Input value(s) out of range !")});
  EXPECT_TRUE(s->points().isEmpty());
  EXPECT_EQ(w.text(QStringLiteral("Text3(0)")), QStringLiteral("3.00")) << "the other step's result stands";
  // Printing shows the chart with its titles.
  test::services().log.clear();
  w.printChart(QStringLiteral("Chart1"));
  EXPECT_EQ(test::services().reportLines,
            (QStringList{QStringLiteral("Line"), QStringLiteral("x [ft]"), QStringLiteral("y [ft]")}));
}

}  // namespace

// What the program writes into a box counts in full while the box shows the
// text it wrote: a step reads the full value, a result keeps its own for a
// copy into a later step's box; a text written alone, or the user's edit
// (also back to the very text the program wrote), replaces it.
TEST_F(PagesTest, ABoxKeepsTheFullValueTheProgramWroteUntilItsTextIsReplaced) {
  CalcWindow w(pagesHost());
  w.setValue(QStringLiteral("Text2(0)"), 1.004, QStringLiteral("1.0"));
  w.setValue(QStringLiteral("Text2(1)"), 2.0049, QStringLiteral("2.0"));
  EXPECT_EQ(w.lineEdit(QStringLiteral("Text2(0)"))->text(), QStringLiteral("1.0"));
  EXPECT_EQ(w.number(QStringLiteral("Text2(0)")), 1.004);
  click(w, "Command1");
  EXPECT_EQ(w.text(QStringLiteral("Text3(0)")), QStringLiteral("3.01"));  // 1.0 + 2.0 would show 3.00
  EXPECT_DOUBLE_EQ(*w.number(QStringLiteral("Text3(0)")), 3.0089);
  w.copyBox(QStringLiteral("Text3(0)"), QStringLiteral("Text4"));
  EXPECT_EQ(w.text(QStringLiteral("Text4")), QStringLiteral("3.01"));
  EXPECT_DOUBLE_EQ(*w.number(QStringLiteral("Text4")), 3.0089);

  QLineEdit* a = w.lineEdit(QStringLiteral("Text2(0)"));
  for (const QString& typed : {QStringLiteral("1"), QStringLiteral("1.0")}) {
    a->setText(typed);
    Q_EMIT a->textEdited(typed);
  }
  EXPECT_EQ(w.number(QStringLiteral("Text2(0)")), 1.0);
  w.setText(QStringLiteral("Text2(1)"), QStringLiteral("2.0"));
  EXPECT_EQ(w.number(QStringLiteral("Text2(1)")), 2.0);
  click(w, "Command1");
  EXPECT_EQ(w.text(QStringLiteral("Text3(0)")), QStringLiteral("3.00"));
}
