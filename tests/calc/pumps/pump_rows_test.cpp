#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// What the pump windows write into the Reports files where the row holds
// more, or less, than the boxes show.

namespace {

struct PumpRowsTest : test::MainWindowTest {};

void type(QWidget* window, const QString& box, const QString& text) {
  window->findChild<QLineEdit*>(box)->setText(text);
}
void click(QWidget* window, const char* control) {
  window->findChild<QAbstractButton*>(QString::fromLatin1(control))->click();
}
void typeProject(QWidget* window, const char* name) {
  type(window, QStringLiteral("Text5(0)"), QString::fromLatin1(name));
  type(window, QStringLiteral("Text5(1)"), QStringLiteral("Station 4"));
}
QString log() { return test::services().log.join(QLatin1Char('\n')); }

// The rod diameter belongs to a double-acting pump: a single-acting row
// holds none, and a single-acting save over a double-acting row keeps it.
TEST_F(PumpRowsTest, TheRodDiameterIsStoredForADoubleActingPumpOnly) {
  QWidget* w = showWindow(QStringLiteral("frmRPDisplacement"));
  ASSERT_NE(w, nullptr);
  typeProject(w, "P-1");
  const char* inputs[] = {"2", "3", "300", "3", "0.95", "1"};
  for (int i = 0; i < 6; ++i) type(w, QStringLiteral("Text1(%1)").arg(i), QString::fromLatin1(inputs[i]));
  click(w, "Command3");
  const QString sql = QStringLiteral(
      "SELECT cbo_pump_type, number_of_pistons, typeof(rod_diameter), rod_diameter FROM rp_displacement "
      "WHERE project_name_form = '%1'");
  EXPECT_EQ(test::rowsOf(QStringLiteral("Reports"), sql.arg(QStringLiteral("P-1"))), QStringList{QStringLiteral("0|3|null|")});

  test::pick(w, QStringLiteral("cboPumpType"), QStringLiteral("Double-Acting Pump"));
  typeProject(w, "P-2");
  click(w, "Command3");
  test::pick(w, QStringLiteral("cboPumpType"), QStringLiteral("Single-Acting Pump"));
  type(w, QStringLiteral("Text1(5)"), QStringLiteral("1.5"));
  test::services().answers.push_back(Answer::Yes);
  click(w, "Command3");
  EXPECT_EQ(test::rowsOf(QStringLiteral("Reports"), sql.arg(QStringLiteral("P-2"))), QStringList{QStringLiteral("0|3|real|1")});
  EXPECT_EQ(log(), QStringLiteral("message Rezizuzi Quarvel | Project with same name already exists in the database. "
                                  "Would you like to save changes? "));
}

// The method's two flags, the liquid's list index, and under the pressure
// method the pressures in the gravity and head columns.
TEST_F(PumpRowsTest, TheHorsepowerRowHoldsTheMethodAndTheLiquid) {
  QWidget* w = showWindow(QStringLiteral("frmPumpHorsepower"));
  ASSERT_NE(w, nullptr);
  typeProject(w, "H-1");
  const char* inputs[] = {"0.85", "1000", "500", "0.75"};
  for (int i = 0; i < 4; ++i) type(w, QStringLiteral("Text1(%1)").arg(i), QString::fromLatin1(inputs[i]));
  click(w, "Command3");
  click(w, "Option2");
  typeProject(w, "H-2");
  const char* pressures[] = {"50", "1,000", "500", "0.75"};
  for (int i = 0; i < 4; ++i) type(w, QStringLiteral("Text1(%1)").arg(i), QString::fromLatin1(pressures[i]));
  click(w, "Command3");
  EXPECT_EQ(log(), QString());
  EXPECT_EQ(test::rowsOf(QStringLiteral("Reports"),
                         QStringLiteral("SELECT project_name_form, option_method_1, option_method_2, cboLiquid, "
                                        "liquid_specific_gravity, total_head FROM pump_horsepower ORDER BY id")),
            (QStringList{QStringLiteral("H-1|1|0|1|0.85|1000"), QStringLiteral("H-2|0|1|1|50|1000")}));
  EXPECT_EQ(test::rowsOf(QStringLiteral("Reports"),
                         QStringLiteral("SELECT project_name, table_name, form_id FROM projects_liquid ORDER BY rowid")),
            (QStringList{QStringLiteral("H-1|pump_horsepower|frmPumpHorsepower"),
                         QStringLiteral("H-2|pump_horsepower|frmPumpHorsepower")}));
}

// Under Metric a pump window saves into MReports, in the units shown.
TEST_F(PumpRowsTest, AMetricProjectLivesInTheMetricReportsFile) {
  UnitSystem = QStringLiteral("Metric");
  QWidget* w = showWindow(QStringLiteral("frmAffinityLawsDiameterSpeed"));
  ASSERT_NE(w, nullptr);
  typeProject(w, "A-1");
  const char* inputs[] = {"2", "100", "45", "300", "280", "1,450", "1750.4"};
  for (int i = 0; i < 7; ++i) type(w, QStringLiteral("Text1(%1)").arg(i), QString::fromLatin1(inputs[i]));
  click(w, "Command3");
  EXPECT_EQ(log(), QString());
  const QString sql = QStringLiteral("SELECT Q1, D2, N1, N2 FROM affinity_laws_diameter_speed");
  EXPECT_EQ(test::rowsOf(QStringLiteral("MReports"), sql), QStringList{QStringLiteral("2|280|1450|1750.4")});
  EXPECT_EQ(test::rowsOf(QStringLiteral("Reports"), sql), QStringList());
}

}  // namespace
