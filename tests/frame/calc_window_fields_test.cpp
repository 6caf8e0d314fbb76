#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// What the fields that took the place of the windows' build hooks do in the
// windows that use them: the columns and the row of buttons, the liquid
// selector, the rows under a pipe selector's lists, a frame laid out anew,
// what stands hidden, the focus proxy, an option's step once it is set, the
// greyed and bold boxes, and the charts' pens and legend.

namespace {

struct FieldsTest : test::MainWindowTest {
  // The main window shown at a size that lays every window out whole.
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    main.resize(1600, 1000);
    main.show();
  }

  // The window, shown and laid out.
  CalcWindow* open(const char* name) {
    auto* w = dynamic_cast<CalcWindow*>(showWindow(QString::fromLatin1(name)));
    QCoreApplication::processEvents();
    return w;
  }
};

QWidget* child(const CalcWindow* w, const QString& name) { return w->findChild<QWidget*>(name); }

// Where a control stands in its window.
QRect place(const CalcWindow* w, const QString& name) {
  const QWidget* c = child(w, name);
  if (!c) return {};
  return QRect(c->mapTo(w, QPoint(0, 0)), c->size());
}

// Whether the control shows while its window does.
bool shown(const CalcWindow* w, const QString& name) {
  const QWidget* c = child(w, name);
  return c && c->isVisibleTo(w);
}

TEST_F(FieldsTest, TheColumnsStartWithTheirRowsAndTheButtonRowWithItsButtons) {
  struct Case {
    const char* window;
    std::vector<std::vector<const char*>> left;   // top to bottom, side by side
    std::vector<std::vector<const char*>> right;
    std::vector<const char*> buttons;  // left to right
  };
  const Case cases[] = {
      {"frmViscosityTemperature", {{"Frame1"}, {"Frame2"}, {"Graph1"}}, {{"frmInput"}, {"frmPair2"}},
       {"Command1", "Command2"}},
      {"frmAdiabaticBulkModulus", {{"fraProducts"}, {"Graph1"}}, {}, {"Command2", "Command3", "Command1"}},
      {"frmAPICompressibilityFactor", {{"Frame8"}, {"Frame3"}}, {}, {}},
      {"frmDWQ", {}, {{"Label2", "cboFlow"}}, {}},
      {"frmPurgingCalculations", {}, {}, {"Command4", "Command2", "Command1", "Command3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    CalcWindow* w = open(c.window);
    ASSERT_NE(w, nullptr);
    // The top of what stands in the column on its own (not in a row of several).
    auto columnTop = [w](QVBoxLayout* column) {
      int top = INT_MAX;
      for (int i = 0; i < column->count(); ++i)
        if (QWidget* x = column->itemAt(i)->widget(); x && x->isVisibleTo(w))
          top = std::min(top, place(w, x->objectName()).top());
      return top;
    };
    auto check = [&](const std::vector<std::vector<const char*>>& rows, QVBoxLayout* column) {
      int above = INT_MIN;
      for (const auto& row : rows) {
        const QRect first = place(w, QLatin1String(row.front()));
        if (above == INT_MIN) EXPECT_LE(first.top(), columnTop(column)) << row.front() << " stands at the top";
        else EXPECT_GT(first.top(), above) << row.front() << " stands below the row before it";
        int right = -1;
        for (const char* name : row) {
          const QRect r = place(w, QLatin1String(name));
          EXPECT_TRUE(shown(w, QLatin1String(name))) << name;
          EXPECT_GT(r.left(), right) << name << " stands right of the one before it";
          EXPECT_LT(std::abs(r.center().y() - first.center().y()), r.height()) << name << " stands in the row";
          right = r.right();
        }
        above = first.top();
      }
    };
    check(c.left, w->leftColumn());
    check(c.right, w->rightColumn());
    if (!c.left.empty() && !c.right.empty()) {
      EXPECT_LT(place(w, QLatin1String(c.left.front().front())).right(),
                place(w, QLatin1String(c.right.front().front())).left());
    }
    int right = -1;
    for (const char* name : c.buttons) {
      const QRect r = place(w, QLatin1String(name));
      EXPECT_TRUE(shown(w, QLatin1String(name))) << name;
      EXPECT_GT(r.left(), right) << name;
      EXPECT_EQ(r.top(), place(w, QLatin1String(c.buttons.front())).top()) << name << " stands in the row";
      right = r.right();
    }
  }
}

// The viscosity window's Calculate is a step captioned "Determine".
TEST_F(FieldsTest, ACalculateStepOfItsOwnCaption) {
  CalcWindow* w = open("frmViscosityTemperature");
  ASSERT_NE(w, nullptr);
  auto* determine = w->findChild<QPushButton*>(QStringLiteral("Command1"));
  ASSERT_NE(determine, nullptr);
  EXPECT_EQ(determine->text(), QStringLiteral("Determine"));
  EXPECT_EQ(w->findChildren<QPushButton*>().size(), 2) << "Determine and Print only";
}

// The liquid frame stands under the project block (or at the top, where a
// column names it), the basis list in the row of the gravity box before the
// box; the window
// opens with the liquid of its binding shown and the boxes empty.
TEST_F(FieldsTest, TheLiquidSelectorStandsUnderTheProjectBlockWithItsBasisBesideTheGravity) {
  struct Case {
    const char* window;
    const char* above;    // what stands right above the liquid frame; "" none
    const char* gravity;  // the box beside the basis list; "" no basis list
    const char* liquid;   // shown at load
  };
  const Case cases[] = {
      {"frmDWPressureDrop", "frmProject", "Text1(1)", "Crude Oil 40 API"},
      {"frmDWP1", "frmProject", "Text1(1)", "Crude Oil 40 API"},
      {"frmReactiveForce", "frmProject", "", "Crude Oil 40 API"},
      {"frmAdiabaticBulkModulus", "", "", "Crude Oil 40 API"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    CalcWindow* w = open(c.window);
    ASSERT_NE(w, nullptr);
    const QRect frame = place(w, QStringLiteral("fraProducts"));
    ASSERT_TRUE(shown(w, QStringLiteral("fraProducts")));
    EXPECT_TRUE(child(w, QStringLiteral("fraProducts"))->isAncestorOf(w->combo(QStringLiteral("cboProducts"))));
    if (*c.above) {
      const QRect above = place(w, QLatin1String(c.above));
      EXPECT_EQ(frame.left(), above.left());
      EXPECT_GT(frame.top(), above.bottom());
      EXPECT_LT(frame.top(), above.bottom() + 20);
    }
    if (*c.gravity) {
      const QRect box = place(w, QLatin1String(c.gravity));
      const QRect basis = place(w, QStringLiteral("cboSG"));
      EXPECT_TRUE(shown(w, QStringLiteral("cboSG")));
      EXPECT_LE(basis.right(), box.left());
      EXPECT_LT(std::abs(basis.center().y() - box.center().y()), box.height());
    } else {
      EXPECT_EQ(w->combo(QStringLiteral("cboSG")), nullptr);
    }
    EXPECT_EQ(w->combo(QStringLiteral("cboProducts"))->currentText(), QLatin1String(c.liquid));
    EXPECT_EQ(w->box(1)->text(), QString());
  }
}

// The selector's rows under its lists, inside its frame; the inside-diameter
// list where the binding shows it.
TEST_F(FieldsTest, RowsUnderThePipeListsAndTheInsideDiameterList) {
  struct Case {
    const char* window;
    std::vector<const char*> rows;  // top to bottom, under the lists
    bool insideDiameter;
  };
  const Case cases[] = {
      {"frmDWP1", {"Text2"}, false},
      {"frmSurgeAnalysis", {"Text2", "Text3"}, false},
      {"frmRestrainedLiquidRezizuzi", {"Frame3", "fraMaterials"}, false},
      {"frmBuoyancyAndConcreteCoating", {"Text2", "Text3", "Frame3"}, false},
      {"frmWaveSpeed", {}, true},
      {"frmReactiveForce", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    CalcWindow* w = open(c.window);
    ASSERT_NE(w, nullptr);
    QWidget* pipe = child(w, QStringLiteral("frmSelectPipe"));
    ASSERT_NE(pipe, nullptr);
    int below = place(w, QStringLiteral("frmAPI5L")).bottom();
    for (const char* name : c.rows) {
      QWidget* row = child(w, QLatin1String(name));
      ASSERT_NE(row, nullptr) << name;
      EXPECT_TRUE(pipe->isAncestorOf(row)) << name;
      EXPECT_TRUE(shown(w, QLatin1String(name))) << name;
      EXPECT_GT(place(w, QLatin1String(name)).top(), below) << name;
      below = place(w, QLatin1String(name)).top();
    }
    EXPECT_EQ(shown(w, QStringLiteral("APICombo3")), c.insideDiameter);
    EXPECT_EQ(shown(w, QStringLiteral("lblAPIID")), c.insideDiameter);
  }
}

// What stands hidden from the start: a box with its caption, a frame.
TEST_F(FieldsTest, WhatTheDescriptionHidesStandsHiddenAtOpen) {
  CalcWindow* drop = open("frmDWPressureDrop");
  ASSERT_NE(drop, nullptr);
  EXPECT_FALSE(shown(drop, QStringLiteral("Text1(2)")));
  EXPECT_FALSE(drop->label(2)->isVisibleTo(drop));
  EXPECT_TRUE(shown(drop, QStringLiteral("Text1(3)")));
  EXPECT_TRUE(drop->label(3)->isVisibleTo(drop));

  CalcWindow* wall = open("frmWallThicknessPE");
  ASSERT_NE(wall, nullptr);
  EXPECT_FALSE(shown(wall, QStringLiteral("Frame6")));
  EXPECT_TRUE(child(wall, QStringLiteral("Frame6"))->isAncestorOf(child(wall, QStringLiteral("cboWT"))));
}

TEST_F(FieldsTest, TheFocusProxyTakesTheWindowsFocus) {
  for (const char* name : {"frmAdiabaticBulkModulus", "frmViscosityTemperature"}) {
    CalcWindow* w = open(name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->focusProxy(), w->box(0)) << name;
  }
}

// An option's step runs whenever the option becomes set, by the user or by
// the program, and not for the setting it is built with.
TEST_F(FieldsTest, AnOptionsStepRunsOnceTheOptionIsSet) {
  CalcWindow* w = open("frmAPICompressibilityFactor");
  ASSERT_NE(w, nullptr);
  auto* volume = w->findChild<QRadioButton*>(QStringLiteral("Option1"));
  auto* factor = w->findChild<QRadioButton*>(QStringLiteral("Option2"));
  EXPECT_TRUE(volume->isChecked());
  EXPECT_TRUE(w->box(2)->isVisibleTo(w));
  w->box(5)->setText(QStringLiteral("0.0000051"));
  w->box(6)->setText(QStringLiteral("100"));
  factor->setChecked(true);
  for (int i : {2, 3, 4, 6}) {
    EXPECT_FALSE(w->box(i)->isVisibleTo(w)) << i;
    EXPECT_FALSE(w->label(i)->isVisibleTo(w)) << i;
  }
  EXPECT_EQ(w->box(5)->text(), QString());
  volume->setChecked(true);
  EXPECT_TRUE(w->box(2)->isVisibleTo(w));
  EXPECT_EQ(w->box(6)->text(), QString());

  // The straight-pipe question of the unrestrained window stands in the
  // input frame between the axial force and the intensification factor.
  CalcWindow* u = open("frmUnrestrainedLiquidRezizuzi");
  ASSERT_NE(u, nullptr);
  const QRect question = place(u, QStringLiteral("Label2"));
  EXPECT_GT(question.top(), place(u, QStringLiteral("Text1(7)")).top());
  EXPECT_LT(question.top(), place(u, QStringLiteral("Text1(8)")).top());
  EXPECT_TRUE(child(u, u->def().layout.inputFrameName)->isAncestorOf(child(u, QStringLiteral("Option2"))));
  u->findChild<QRadioButton*>(QStringLiteral("Option2"))->setChecked(true);
  EXPECT_EQ(u->box(8)->text(), QString());
  u->findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
  EXPECT_EQ(u->box(8)->text(), QStringLiteral("1.0"));
}

TEST_F(FieldsTest, GreyedBoxesAndBoldCaptions) {
  struct Case {
    const char* window;
    int box;
    bool enabled;
    int label;  // the caption's label index; -1: the caption is not looked at
    bool bold;
  };
  const Case cases[] = {
      {"frmVolumeCorrectionFactors", 4, false, -1, false},  {"frmVolumeCorrectionFactors", 3, true, -1, false},
      {"frmReliefValveLiquidOrifice", 5, false, -1, false}, {"frmReliefValveLiquidOrifice2", 5, true, -1, false},
      {"frmCPAttenuation", 11, true, 11, true},             {"frmCPAttenuation", 10, true, 10, false},
      {"frmGPTC_Appendix_G_192_15", 21, true, 21, true},     {"frmGPTC_Appendix_G_192_15", 20, true, 20, false},
      {"frmSurfaceImpactLoad", 12, true, 11, true},          {"frmSurfaceImpactLoad", 11, true, 10, false},
  };
  for (const Case& c : cases) {
    CalcWindow* w = open(c.window);
    ASSERT_NE(w, nullptr) << c.window;
    EXPECT_EQ(w->box(c.box)->isEnabled(), c.enabled) << c.window << " box " << c.box;
    if (c.label < 0) continue;
    const QLabel* caption = w->label(c.label);
    ASSERT_NE(caption, nullptr) << c.window << " label " << c.label;
    EXPECT_EQ(caption->font().bold(), c.bold) << c.window << " box " << c.box;
  }
}

TEST_F(FieldsTest, ChartsDrawInTheirPensWithOrWithoutALegend) {
  CalcWindow* w = open("frmAPI_1104");
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* chart;
    std::vector<QColor> colours;
    bool legend;
  };
  const Case cases[] = {{"Graph1", {QColor(255, 0, 0), QColor(0, 0, 255)}, true}, {"Graph2", {QColor(0, 0, 0)}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chart);
    QChartView* view = w->chart(QLatin1String(c.chart));
    ASSERT_NE(view, nullptr);
    const QList<QAbstractSeries*> series = view->chart()->series();
    ASSERT_GE(series.size(), static_cast<qsizetype>(c.colours.size()));
    for (std::size_t i = 0; i < c.colours.size(); ++i) {
      const QPen pen = static_cast<QLineSeries*>(series[static_cast<qsizetype>(i)])->pen();
      EXPECT_EQ(pen.color(), c.colours[i]) << i;
      EXPECT_EQ(pen.width(), 2) << i;
    }
    EXPECT_EQ(view->chart()->legend()->isVisible(), c.legend);
  }
}

}  // namespace
