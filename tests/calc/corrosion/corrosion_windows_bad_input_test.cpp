/*
 * Drives the calculator windows through their real widgets. windows() gives each one a working set
 * of values, its Calculate button and the boxes to disturb; the test then spoils one box at a
 * time, clicks, and hands the window to nonFiniteText(), which reads back the line edits and grid
 * cells. A window stays open through all its rounds, so whatever one click leaves behind is still
 * there at the next. Nothing here judges whether a result is right, just that it is finite.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// Every input box of the corrosion, B31G, API 1104 and cathodic protection
// windows, given texts and numbers at the edges of the double range beside
// sound values in the other boxes: Calculate never shows "inf" or "nan" in
// a box or a grid cell, whatever message it gives.

namespace {

struct Window {
  const char* name;
  const char* calculate;
  // Each name must be the object name of a line edit in that window, since findChild gives null
  // for a name it cannot match. A box missing from the list is not set by the test.
  std::vector<std::pair<const char*, const char*>> inputs;  // box and a sound value
};

const std::vector<Window>& windows() {
  // Built once, on the first call, and kept for the run, so the returned reference stays valid.
  static const std::vector<Window> w = {
      {"frmElectricalResistanceOfConductor", "Command2", {{"Text1(0)", "100"}, {"Text1(1)", "2"}, {"Text1(2)", "0.5"}}},
      {"frmRelationshipRR", "Command2", {{"Text1(0)", "1000"}, {"Text1(1)", "100"}, {"Text1(2)", "50"}}},
      {"frmElectrolyteResistance", "Command2", {{"Text1(0)", "1000"}, {"Text1(1)", "100"}, {"Text1(2)", "0.01"}}},
      {"frmOhmsLaw",
       "Command2",
       {{"Text1(0)", "-0.25"}, {"Text1(1)", "-0.75"}, {"Text1(2)", "10"}, {"Text1(3)", "20"}, {"Text1(4)", "1000"}}},
      {"frmRateOfElectricalCurrent", "Command2", {{"Text1(0)", "-0.25"}, {"Text1(1)", "-0.75"}, {"Text1(2)", "2"}}},
      {"frmSingleVerticalAnode", "Command2", {{"Text1(0)", "5000"}, {"Text1(1)", "5"}, {"Text1(2)", "0.25"}}},
      {"frmSingleHorizontalAnode",
       "Command2",
       {{"Text1(0)", "5000"}, {"Text1(1)", "5"}, {"Text1(2)", "0.25"}, {"Text1(3)", "6"}}},
      {"frmMultipleVerticalAnode",
       "Command2",
       {{"Text1(0)", "5000"}, {"Text1(1)", "7"}, {"Text1(2)", "0.5"}, {"Text1(3)", "4"}, {"Text1(4)", "10"}}},
      {"frmRudenberg", "Command2", {{"Text1(0)", "10"}, {"Text1(1)", "1000"}, {"Text1(2)", "10"}, {"Text1(3)", "50"}}},
      {"frmImpressedAnode", "Command2", {{"Text1(0)", "1"}, {"Text1(1)", "1000"}, {"Text1(2)", "1"}, {"Text1(3)", "10"}}},
      {"frmEstimatedLife",
       "Command2",
       {{"Text1(0)", "12"}, {"Text1(1)", "0.5"}, {"Text1(2)", "-0.87"}, {"Text1(3)", "-1.55"}, {"Text1(4)", "1000"}}},
      {"frmReqNrAnodes", "Command2", {{"Text1(0)", "1.5"}, {"Text1(1)", "2.5"}, {"Text1(2)", "4"}}},
      {"frmPowerConsumption", "Command2", {{"Text1(0)", "12"}, {"Text1(1)", "5"}, {"Text1(2)", "0.1"}}},
      {"frmCPAttenuation",
       "Command1",
       {{"Text1(0)", "12.75"},
        {"Text1(1)", "0.375"},
        {"Text1(2)", "5000"},
        {"Text1(3)", "18.8"},
        {"Text1(4)", "10000"},
        {"Text1(5)", "-1.5"},
        {"Text1(6)", "2500"}}},
      {"frmB31GP",
       "cmdCalculate",
       {{"Text1(0)", "0.1"},
        {"Text1(1)", "5"},
        {"Text1(2)", "12.75"},
        {"Text1(3)", "0.375"},
        {"Text1(4)", "52000"},
        {"Text1(5)", "0.72"},
        {"Text1(6)", "1"},
        {"Text1(7)", "1"},
        {"Text1(8)", "1000"}}},
      {"frmB31GC", "Command2", {{"Text1(0)", "0.15"}, {"Text1(1)", "12.75"}, {"Text1(2)", "0.375"}}},
      {"frmAPI_1104",
       "Command3",
       {{"Text2", "0.30"},
        {"Text3", "30070000"},
        {"Text1(1)", "12.75"},
        {"Text1(2)", "0.375"},
        {"Text1(4)", "52000"},
        {"Text1(5)", "0.005"},
        {"Text1(6)", "50000"}}},
  };
  return w;
}

struct CorrosionWindowsTest : test::MainWindowTest {};

// The first box or cell of the window whose text reads as a number that is
// not finite, or "" when there is none.
QString nonFiniteText(QWidget* window) {
  // Each text is kept as name=text so that a failure names the widget as well as what it shows.
  // item() is null for a cell that was never filled, and such cells are skipped.
  QStringList texts;
  for (QLineEdit* e : window->findChildren<QLineEdit*>()) texts << e->objectName() + QLatin1Char('=') + e->text();
  for (QTableWidget* t : window->findChildren<QTableWidget*>())
    for (int r = 0; r < t->rowCount(); ++r)
      for (int c = 0; c < t->columnCount(); ++c)
        if (const QTableWidgetItem* item = t->item(r, c)) texts << t->objectName() + QLatin1Char('=') + item->text();
  for (const QString& t : texts) {
    // Takes what follows the first =, so an object name that holds inf or nan cannot match; lower
    // case lets INF and NaN match too.
    const QString value = t.section(QLatin1Char('='), 1).toLower();
    if (value.contains(QLatin1String("inf")) || value.contains(QLatin1String("nan"))) return t;
  }
  return {};
}

}  // namespace

TEST_F(CorrosionWindowsTest, NoInputShowsANonFiniteNumber) {
  // 1E+200 is an ordinary double whose square overflows, since 1E+400 is above the limit of about
  // 1.8E+308; dividing 1000 by 1E-308 overflows as well.
  const char* const edges[] = {"abc", "", "0", "-0", "1E+308", "-1E+308", "1E-308", "-1E-308", "1E+200"};
  for (const Window& def : windows()) {
    QWidget* w = showWindow(QString::fromLatin1(def.name));
    ASSERT_NE(w, nullptr) << def.name;
    for (std::size_t bad = 0; bad < def.inputs.size(); ++bad) {
      for (const char* edge : edges) {
        // Every box is written again each round, which puts back the sound value in the box
        // spoiled before. Three boxes and nine edges make 27 clicks for the first window.
        for (std::size_t i = 0; i < def.inputs.size(); ++i)
          w->findChild<QLineEdit*>(QString::fromLatin1(def.inputs[i].first))
              ->setText(QString::fromLatin1(i == bad ? edge : def.inputs[i].second));
        w->findChild<QAbstractButton*>(QString::fromLatin1(def.calculate))->click();
        // A null QString compares equal to an empty one, so the empty return passes.
        EXPECT_EQ(nonFiniteText(w), QString())
            << def.name << " with " << def.inputs[bad].first << " = \"" << edge << "\"";
      }
    }
    closeWindow(w->objectName());
  }
}
