// The adiabatic bulk modulus of a hydrocarbon liquid from 0 °F to 100 °F
// (frmAdiabaticBulkModulus), drawn as one curve.  The correlation is in
// bulk_modulus_math; the liquid list is the common liquid selector, which
// here fills the specific gravity only and redraws the curve.

#include <QChartView>
#include <QWidget>

#include "calc/liquid_properties/bulk_modulus_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "common/globals.hpp"
#include "frame/liquid_selector.hpp"
#include "frame/property_chart.hpp"
#include "common/shared_routines_math.hpp"
#include "common/window_registry.hpp"

namespace quarvel::liquid_properties {

namespace {

const QString kName = QStringLiteral("frmAdiabaticBulkModulus");
const QString kLoadTitle = QStringLiteral(" Adiabatic Bulk Modulus for Hydrocarbons");

QChartView* chartOf(const Window& w) { return w.widget()->findChild<QChartView*>(QStringLiteral("Graph1")); }

// The curve of a pressure (psig) and a specific gravity.  A gravity the
// correlation cannot take leaves no curve standing.
void drawCurve(Window& w, double pressure, double sg) {
  try {
    const BulkModulusChart c = bulkModulusChart(currentUnits(), pressure, sg);
    setChartPoints(chartOf(w), c.x, c.y);
  } catch (const DomainError&) {
    resetChartPoints(chartOf(w));
    setChartTitle(chartOf(w), kLoadTitle);
    throw;
  }
}

LiquidSelectorBinding liquidBinding() {
  LiquidSelectorBinding b;
  b.frameCaption = QStringLiteral("Select Specific Gravity from Database: ");
  b.chosenAtLoad = 1;
  b.gravityMask = QStringLiteral("0.000");
  b.basisList.clear();
  b.viscosityBox.clear();
  b.viscosityUnitList.clear();
  // The pressure is tested and read first: without it nothing is drawn and
  // the gravity box keeps its text.
  b.beforePick = [](Window& w) {
    try {
      w.readNumber(QStringLiteral("pressure"));
      return true;
    } catch (const CalcStop&) {
      return false;
    }
  };
  // The curve of the stored gravity at full precision; the title stays.
  b.afterPick = [](Window& w, double sg, double) {
    try {
      drawCurve(w, w.readNumber(QStringLiteral("pressure")), sg);
    } catch (const DomainError&) {
      showMessage(kAppTitle, QStringLiteral("Input value(s) out of range !"), Icon::Critical);
    } catch (const CalcStop&) {
    }
  };
  return b;
}

const WindowDef& bulkModulusDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = kName;
    w.caption = QStringLiteral("Adiabatic Bulk Modulus for Hydrocarbons");
    w.layout.topTwips = 100;
    w.layout.projectBlock = false;
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.tabOrder = boxNames(0, 1) + controlNames({"cboProducts", "Graph1", "Command1", "Command2", "Command3"});
    w.layout.inputFrame = QStringLiteral("Input: ");
    w.layout.selectAll = SelectAll::InputBoxesOnly;
    w.boxes = {inputBox(0, QStringLiteral("Pressure [psig]"), QStringLiteral("Pressure [MPa]"), QStringLiteral("0.0"))
                   .keyed(QStringLiteral("pressure")),
               inputBox(1, QStringLiteral("Specific Gravity"), QStringLiteral("Specific Gravity"))
                   .keyed(QStringLiteral("specific_gravity"))};
    w.boxes[0].quantity = Quantity::Psi;  // MPa under Metric
    const LiquidSelectorBinding liquid = liquidBinding();
    w.layout.liquid = liquid;
    w.layout.parts = {{QStringLiteral("Graph1"), [](Window& win) {
                  QChartView* chart = makePropertyChart(win.widget(), QStringLiteral("Graph1"), QStringLiteral("Bulk Modulus"));
                  chart->setToolTip(QStringLiteral("Place cursor on the curve and click to read the graph."));
                  return chart;
                }}};
    w.layout.leftColumn = {{liquid.frameName}, {QStringLiteral("Graph1")}};
    w.layout.buttons = {{QStringLiteral("Command2"), QStringLiteral("Cancel"), [](Window&) { closeWindow(kName); }},
                        {QStringLiteral("Command3"), QStringLiteral("Print"),
                         [](Window& win) { win.printChart(QStringLiteral("Graph1")); }}};
    w.layout.buttonRow = {QStringLiteral("Command2"), QStringLiteral("Command3")};
    w.layout.focus = QStringLiteral("Text1(0)");
    // The pressure box's text at design, which the liquid's pick at load
    // reads before the load step empties the box.
    w.hooks.build = [](Window& win) { win.setBoxText(0, QStringLiteral("0")); };
    w.layout.unitTexts = {
        {QStringLiteral("Graph1"), kLoadTitle, kLoadTitle, UnitText::Of::ChartTitle},
        {QStringLiteral("Graph1"), QStringLiteral("Temperature [°F]"), QStringLiteral("Temperature [°C]"),
         UnitText::Of::HorizontalAxis},
        {QStringLiteral("Graph1"), QStringLiteral("Bulk Modulus [psi]"), QStringLiteral("Bulk Modulus [MPa]"),
         UnitText::Of::VerticalAxis}};
    w.hooks.load = [](Window& win) {
      resetChartPoints(chartOf(win));
    };
    w.steps.calculate = [](Window& win, const Inputs& in, Outputs&) {
      drawCurve(win, in["pressure"], in["specific_gravity"]);
    };
    // The drawn curve's title names the pressure and the gravity as typed.
    const QString head = QStringLiteral(" Adiabatic Bulk Modulus for Liquid under Pressure = {pressure}");
    const QString tail = QStringLiteral(" and Specific Gravity = {specific_gravity} ");
    w.steps.calculateUnitTexts = {{QStringLiteral("Graph1"), head + QStringLiteral(" [psig]") + tail,
                                   head + QStringLiteral(" [MPa]") + tail, UnitText::Of::ChartTitle}};
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmAdiabaticBulkModulus", &bulkModulusDef);

}  // namespace

}  // namespace quarvel::liquid_properties
