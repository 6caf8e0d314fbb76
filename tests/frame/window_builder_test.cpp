#include <gtest/gtest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <any>
#include <functional>
#include <optional>
#include <tuple>

#include "frame/control_names.hpp"
#include "frame/window.hpp"
#include "frame/window_builder.hpp"
#include "frame/window_def.hpp"

using namespace quarvel;

// The builder on a bare widget, with no calculation window around it: what
// it makes of a small description, where each control stands, and that what
// it connects reaches the window after the builder is gone.

namespace {

int gridEdits = 0;  // the grid's onEdit calls

// Two pages: the project block and the frame of two sides on the first, with
// Calculate; the result's frame and a grid on the second, with a step of its
// own.  A box that names no frame stands in the window's input frame, and a
// frame that no page names in the window's right column.
const WindowDef& twoPages() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmBuilt");
    BoxDef length = inputBox(0, QStringLiteral("Length [ft]"), QStringLiteral("Length [m]"));
    length.frame = QStringLiteral("Frame1");
    BoxDef width = inputBox(1, QStringLiteral("Width [ft]"), QStringLiteral("Width [m]"));
    width.frame = QStringLiteral("Frame1");
    BoxDef area = resultBox(2, QStringLiteral("Area [ft2]"), QStringLiteral("Area [m2]"), QStringLiteral("0.00"));
    area.frame = QStringLiteral("Frame3");
    w.boxes = {length, width, area, inputBox(3, QStringLiteral("Depth [ft]"), QStringLiteral("Depth [m]"))};
    // Frame1's rows: a box brings its caption before it; a row that names
    // the caption itself places it, here beyond an empty cell.
    w.layout.frames = {{QStringLiteral("Frame1"),
                        QStringLiteral("Sides:"),
                        {{QStringLiteral("Text1(0)")},
                         {QStringLiteral("Label1(1)"), QString(), QStringLiteral("Text1(1)")}}},
                       {QStringLiteral("Frame3"), QStringLiteral("Result:")},
                       {QStringLiteral("Frame4"), QStringLiteral("Note:"), {{QStringLiteral("Label9")}}}};
    w.layout.labels = {{QStringLiteral("Label9"), QStringLiteral("A note")}};
    GridDef g;
    g.name = QStringLiteral("F1Book1");
    g.rows = 2;
    g.columns = 2;
    g.editable = true;
    g.onEdit = [](Window&, int, int) { ++gridEdits; };
    w.layout.grids = {g};
    w.layout.pages = {{QStringLiteral("Inputs"),
                       {{QStringLiteral("frmProject"), QStringLiteral("Frame1")}},
                       {QStringLiteral("cmdCalculate")}},
                      {QStringLiteral("Results"),
                       {{QStringLiteral("Frame3")}, {QStringLiteral("F1Book1")}},
                       {QStringLiteral("Command2")}}};
    w.layout.clearButton = QStringLiteral("Command5");
    w.steps.calculate = [](Window&, const Inputs&, Outputs&) {};
    StepDef twice{QStringLiteral("Command2")};
    twice.caption = QStringLiteral("Twice");
    w.steps.own = {twice};
    w.save.enabled = true;
    w.report.enabled = true;
    return w;
  }();
  return def;
}

// A widget that is a window only as far as the builder asks: its controls
// found by name, and the actions the built buttons and tabs call written down.
class BareWindow final : public QWidget, public Window, public LayoutHost {
 public:
  explicit BareWindow(const WindowDef& def) : def_(def), steps_(def.steps.own) {}

  void build() { WindowBuilder(*this, *this, steps_, built_).build(); }
  const BuiltLayout& built() const { return built_; }
  QStringList calls;
  bool writing = false;

  QWidget* widget() override { return this; }
  const QWidget* widget() const override { return this; }
  const WindowDef& def() const override { return def_; }
  QLineEdit* box(int index) const override { return lineEdit(indexed(def_.layout.boxArray, index)); }
  QLabel* label(int index) const override { return findChild<QLabel*>(indexed(def_.layout.labelArray, index)); }
  QLineEdit* lineEdit(const QString& name) const override { return findChild<QLineEdit*>(name); }
  QComboBox* combo(const QString& name) const override { return findChild<QComboBox*>(name); }
  QWidget* control(const QString& name) const override { return name.isEmpty() ? nullptr : findChild<QWidget*>(name); }
  QTextEdit* notes() const override { return built_.notes; }
  SteelPipeSelector* selector(int i) const override { return built_.selectors.value(i); }
  QString text(const QString&) const override { return {}; }
  QString text(const QString&) override { return {}; }
  void setText(const QString& name, const QString&) override { calls << QStringLiteral("setText ") + name; }
  void setBoxText(int, const QString&) override {}
  void setNumber(const QString&, double) override {}
  void copyBox(const QString&, const QString&) override {}
  void setValue(const QString&, double, const QString&) override {}
  void showSavedNumber(const QString&, double, const QString&) override {}
  std::optional<double> number(const QString&) const override { return std::nullopt; }
  std::optional<double> number(const QString&) override { return std::nullopt; }
  void setResult(const QString&, double) override {}
  bool showsComputedZero(const QString&) const override { return false; }
  double readNumber(const QString&) override { return 0; }
  double shownAs(const QString&, double working) const override { return working; }
  void refuse(const QString&, const QString&) override {}
  void outOfRange(const QStringList&) override {}
  void message(const CalcMessage&) override {}
  void emptyBoxes(int, int) override {}
  void writeDefaults() override {}
  QTabWidget* tabs() const override { return built_.tabs; }
  QWidget* page(int k) const override { return findChild<QWidget*>(indexed(def_.layout.tabControl, k)); }
  void openPage(int) override {}
  QTableWidget* grid(const QString& name) const override { return findChild<QTableWidget*>(name); }
  QString cell(const QString&, int, int) const override { return {}; }
  void setCell(const QString&, int, int, const QString&) override {}
  void writeGrid(const QString&, int, const std::function<void(QTableWidget&)>&) override {}
  QChartView* chart(const QString&) const override { return nullptr; }
  void setSeries(const QString&, const QString&, const QList<QPointF>&) override {}
  void printChart(const QString& name) override { calls << QStringLiteral("print ") + name; }
  void arrangeRows(QWidget* frame, const QList<QList<QWidget*>>& rows) override {
    WindowBuilder::arrangeRows(this, frame, rows);
  }
  QVBoxLayout* leftColumn() const override { return built_.left; }
  QVBoxLayout* rightColumn() const override { return built_.right; }
  void calculate() override { calls << QStringLiteral("calculate"); }
  void save() override { calls << QStringLiteral("save"); }
  void report() override { calls << QStringLiteral("report"); }
  void report(const ReportDef&) override { calls << QStringLiteral("another report"); }
  void clear() override { calls << QStringLiteral("clear"); }

  const BoxDef* boxDef(const QString& name) const override {
    for (const BoxDef& b : def_.boxes)
      if (boxNameOf(def_, b) == name) return &b;
    return nullptr;
  }
  QLabel* captionOf(const BoxDef& b) const override {
    const QString name = captionNameOf(def_, b);
    return name.isEmpty() ? nullptr : findChild<QLabel*>(name);
  }
  void runStep(const StepDef& step) override { calls << QStringLiteral("step ") + step.button; }
  void pageChanged(int page) override { calls << QStringLiteral("page %1").arg(page); }
  bool writingCells() const override { return writing; }
  void writeUnitTexts(const std::vector<UnitText>&) override {}
  void rememberNames() const override {}

 private:
  std::any& workingState() override { return state_; }
  const std::any& workingState() const override { return state_; }

  const WindowDef& def_;
  std::vector<StepDef> steps_;
  BuiltLayout built_;
  std::any state_;
};

// The nearest frame around a control, and the page it stands on (-1: none).
QString frameOf(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<const QGroupBox*>(p)) return p->objectName();
  return {};
}
int pageOf(const QWidget* w, const QTabWidget* tabs) {
  for (int k = 0; tabs && k < tabs->count(); ++k)
    if (tabs->widget(k)->isAncestorOf(w)) return k;
  return -1;
}

TEST(WindowBuilderTest, PlacesEachControlInItsFrameAndOnItsPage) {
  BareWindow w(twoPages());
  w.build();
  const BuiltLayout& built = w.built();
  ASSERT_NE(built.tabs, nullptr);
  EXPECT_EQ(built.tabs->objectName(), QStringLiteral("SSTab1"));
  ASSERT_EQ(built.tabs->count(), 2);
  EXPECT_EQ(built.tabs->widget(1)->objectName(), QStringLiteral("SSTab1(1)"));
  EXPECT_EQ(built.tabs->tabText(1), QStringLiteral("Results"));
  ASSERT_NE(built.notes, nullptr);
  EXPECT_EQ(built.notes->objectName(), QStringLiteral("RichTextBox1"));
  EXPECT_EQ(frameOf(built.notes), QStringLiteral("frmProject"));

  struct Placed {
    const char* control;
    const char* frame;  // "": none
    int page;
  };
  const Placed cases[] = {
      {"Text5(0)", "frmProject", 0}, {"Text1(0)", "Frame1", 0},     {"Label1(0)", "Frame1", 0},
      {"Text1(1)", "Frame1", 0},     {"Label1(1)", "Frame1", 0},    {"cmdCalculate", "", 0},
      {"Text1(2)", "Frame3", 1},     {"Label1(2)", "Frame3", 1},    {"F1Book1", "", 1},
      {"Command2", "", 1},           {"Text1(3)", "frmInput", -1},  {"Label9", "Frame4", -1},
      {"Command1", "", -1},          {"Command4", "", -1},          {"Command5", "", -1},
  };
  for (const Placed& c : cases) {
    SCOPED_TRACE(c.control);
    const QWidget* control = w.control(QString::fromLatin1(c.control));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(frameOf(control), QString::fromLatin1(c.frame));
    EXPECT_EQ(pageOf(control, built.tabs), c.page);
  }
  // Every box of the results names a frame: the window's result frame is not made.
  EXPECT_EQ(w.control(QStringLiteral("frmResults")), nullptr);
  // What no page holds stands in the window's right column.
  for (const char* name : {"Frame4", "frmInput"})
    EXPECT_GE(built.right->indexOf(w.control(QString::fromLatin1(name))), 0) << name;

  // Frame1's grid: Length's caption before its box, which spans the row;
  // Width's caption where the row names it, an empty cell, then the box.
  auto* grid = qobject_cast<QGridLayout*>(w.control(QStringLiteral("Frame1"))->layout());
  ASSERT_NE(grid, nullptr);
  auto at = [grid, &w](const char* name) {
    int row = -1, column = -1, rows = 0, columns = 0;
    const int i = grid->indexOf(w.control(QString::fromLatin1(name)));
    if (i >= 0) grid->getItemPosition(i, &row, &column, &rows, &columns);
    return std::make_tuple(row, column, columns);
  };
  EXPECT_EQ(at("Label1(0)"), std::make_tuple(0, 0, 1));
  EXPECT_EQ(at("Text1(0)"), std::make_tuple(0, 1, 2));
  EXPECT_EQ(at("Label1(1)"), std::make_tuple(1, 0, 1));
  EXPECT_EQ(at("Text1(1)"), std::make_tuple(1, 2, 1));
}

// The builder is gone once the window stands: its buttons, tabs and grids
// reach the window itself.
TEST(WindowBuilderTest, WhatItConnectsReachesTheWindowOnceItIsGone) {
  BareWindow w(twoPages());
  w.build();
  for (const char* button : {"cmdCalculate", "Command1", "Command4", "Command5", "Command2"})
    w.findChild<QPushButton*>(QLatin1String(button))->click();
  EXPECT_EQ(w.calls, (QStringList{"calculate", "save", "report", "clear", "step Command2"}));

  w.calls.clear();
  w.built().tabs->setCurrentIndex(1);
  EXPECT_EQ(w.calls, QStringList{"page 1"});

  gridEdits = 0;
  QTableWidget* g = w.grid(QStringLiteral("F1Book1"));
  g->item(0, 1)->setText(QStringLiteral("1"));
  EXPECT_EQ(gridEdits, 1);
  // What the window writes itself runs no onEdit.
  w.writing = true;
  g->item(1, 1)->setText(QStringLiteral("2"));
  EXPECT_EQ(gridEdits, 1);
}

}  // namespace
