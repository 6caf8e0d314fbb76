#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>

#include "calc/api1102/crossing_window_fixture.hpp"
#include "common/window_registry.hpp"

using namespace quarvel;

// What the railroad crossing window leaves where the driver cannot look:
// the design point a factor chart is handed and the saved row.

namespace {

struct RailroadWindowTest : test::CrossingWindowTest {
  RailroadWindowTest() : CrossingWindowTest("frmLiquid_Railroad") {}
};

TEST_F(RailroadWindowTest, ACheckSetsTheDesignPointAndTheNextLoadResetsIt) {
  type("Text3(4)", "2");
  type("Text3(0)", "8");
  test::pick(w, QStringLiteral("cboSoil"), QStringLiteral("Stiff to very stiff clays and silts"));
  click("Command2");
  ASSERT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
  api1102::DesignPointRecord point = test::chartPoint(w, true);
  EXPECT_EQ(point.SoilClass, "B");
  EXPECT_EQ(point.Depth, 8.0);
  EXPECT_EQ(point.Tracks, 2);
  EXPECT_EQ(point.ResilientModulus, 10.0);
  EXPECT_EQ(point.Diameter, 12.75);
  EXPECT_DOUBLE_EQ(point.WallRatio, 0.25 / 12.75);
  EXPECT_EQ(point.SoilModulus, 1.0);
  EXPECT_DOUBLE_EQ(point.DepthRatio, 96.0 / 14.8);
  EXPECT_DOUBLE_EQ(point.WidthRatio, 14.8 / 12.75);

  // A check that stops empties the results, and their point goes with them.
  type("Text3(0)", "15");
  click("Command2");
  EXPECT_EQ(test::chartPoint(w, true).Depth, 0.0);
  type("Text3(0)", "8");
  click("Command2");
  EXPECT_EQ(test::chartPoint(w, true).Depth, 8.0);

  // The next load: soil class A, E' 0.2, Er 5, tw/D 1e-8, Bd/D, H and D 0;
  // H/Bd and the tracks keep what the check left.
  closeWindow(QStringLiteral("frmLiquid_Railroad"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w = showWindow(QStringLiteral("frmLiquid_Railroad"));
  point = test::chartPoint(w, false);
  EXPECT_EQ(point.SoilClass, "A");
  EXPECT_EQ(point.SoilModulus, 0.2);
  EXPECT_EQ(point.ResilientModulus, 5.0);
  EXPECT_EQ(point.WallRatio, 1e-8);
  EXPECT_EQ(point.WidthRatio, 0.0);
  EXPECT_EQ(point.Depth, 0.0);
  EXPECT_EQ(point.Diameter, 0.0);
  EXPECT_DOUBLE_EQ(point.DepthRatio, 96.0 / 14.8);
  EXPECT_EQ(point.Tracks, 2);
}

TEST_F(RailroadWindowTest, TheRowHoldsTheInputsAndAPipeClassOutsideTheListIsSkipped) {
  type("Text5(0)", "Crossing R");
  type("Text5(1)", "Tulsa");
  type("Text3(4)", "2");
  click("Option2");
  test::pick(w, QStringLiteral("cboSoil"), QStringLiteral("Loose sands and gravels"));
  click("Command2");
  click("Command3");
  const QString sql = QStringLiteral(
      "SELECT cbo_pipe_class, cbo_soil, number_of_tracks, Rail_Loading, pipe_smys, operating_temperature, "
      "applied_design_pressure FROM api_1102_liquid_railroad");
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), sql), QStringList{QStringLiteral("0|2|2|2|42000|60|13.9")});
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"),
                         QStringLiteral("SELECT project_name, table_name, form_id FROM projects_liquid")),
            QStringList{QStringLiteral("Crossing R|api_1102_liquid_railroad|frmLiquid_Railroad")});

  // A stored pipe class beyond both lists and a soil index beyond its list
  // are skipped; the stored joint factor and moduli are shown.
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("UPDATE api_1102_liquid_railroad SET cbo_pipe_class = 9, cbo_soil = 12, "
                              "weld_joint_factor = 0.95"));
  closeWindow(QStringLiteral("frmLiquid_Railroad"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QString error;
  ASSERT_TRUE(openProjectNamed(QStringLiteral("Crossing R"), &error)) << error.toStdString();
  w = findWindow(QStringLiteral("frmLiquid_Railroad"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("cboWJF"))->currentText(), QStringLiteral("Seamless"));
  EXPECT_EQ(text("Text1(6)"), QStringLiteral("0.950"));
  EXPECT_EQ(text("Text2(3)"), QStringLiteral("0.5"));
  // The row changed since its Save: the number typed as "2" shows as the
  // loader writes a row without the texts of its Save.
  EXPECT_EQ(text("Text3(4)"), QStringLiteral("2.0"));
  EXPECT_TRUE(w->findChild<QAbstractButton*>(QStringLiteral("Option2"))->isChecked());
}

// The second "Clear" has no action: pressing it leaves every box as it was.
TEST_F(RailroadWindowTest, TheSecondClearLeavesTheBoxes) {
  type("Text2(3)", "0.7");
  type("Text1(0)", "900");
  EXPECT_NO_THROW(click("Command6"));
  EXPECT_EQ(text("Text2(3)"), QStringLiteral("0.7"));
  EXPECT_EQ(text("Text1(0)"), QStringLiteral("900"));
  EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
