// The pressure drop per mile of a liquid line (frmDWPressureDrop): the
// pressure drop per mile (per kilometre under Metric) of a line that
// delivers a flow at zero gauge pressure, with the friction factor by the
// Colebrook relation.  The formula is in pressure_drop_math; the unit lists,
// the pipe selector and the liquid selector are those of the line solvers.

#include <QLabel>
#include <QLineEdit>
#include <string>

#include "calc/darcy_weisbach/line_windows.hpp"
#include "calc/darcy_weisbach/pressure_drop_math.hpp"
#include "frame/calc_window.hpp"
#include "common/globals.hpp"
#include "frame/liquid_selector.hpp"

namespace quarvel::darcy_weisbach {

namespace {

void calculateDrop(CalcWindow& w, const Inputs& in, Outputs& out) {
  const Units units = currentUnits();
  UnitFactors& factors = factorsOf(w);
  const std::string flowUnit = w.text(QStringLiteral("cboFlow")).toStdString();
  factors.setForCalculate(units, flowUnit, w.text(QStringLiteral("cboLength")).toStdString(),
                          w.text(QStringLiteral("cboViscosity")).toStdString());
  const PressureDropInputs drop{.line = liquidLine(w, in, flowUnit, true), .internal_diameter = in["Text1(4)"]};
  const PressureDropResult r = pressureDropPerLength(units, factors, drop);
  out.set(QStringLiteral("Text1(10)"), r.friction_factor);
  out.set(QStringLiteral("Text1(11)"), r.head_loss);
  out.set(QStringLiteral("Text1(12)"), r.pressure_drop);
  out.set(QStringLiteral("Text1(13)"), r.velocity);
}

// The pairs of the report: the outside diameter and the inputs (not the
// hidden downstream pressure) under "FLOW CONDITIONS:", the results under
// "RESULTS OF CALCULATION:"; a box whose unit stands in a list carries it.
QList<ReportBlock> dropReport(const CalcWindow& w) {
  auto caption = [&w](int i) {
    const char* list = i == 1 ? "cboSG" : i == 3 ? "cboFlow" : i == 6 ? "cboLength" : i == 7 ? "cboViscosity" : nullptr;
    return list ? captionWithUnit(w, i, QString::fromLatin1(list)) : w.label(i)->text();
  };
  ReportBlock inputs{QStringLiteral("FLOW CONDITIONS:"), {}};
  inputs.pairs << ReportPair{w.text(QStringLiteral("Label3")), w.text(QStringLiteral("Text2"))};
  for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9}) inputs.pairs << ReportPair{caption(i), w.box(i)->text()};
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
  for (int i = 10; i <= 13; ++i) results.pairs << ReportPair{caption(i), w.box(i)->text()};
  return {inputs, results};
}

// The pressure drop: psi per mile to two decimals, kPa per km to three.
BoxDef dropBox() {
  BoxDef b = resultBox(12, QStringLiteral("Pressure Drop [psi/mile]"), QStringLiteral("Pressure Drop [kPa/km]"),
                       QStringLiteral("#,##0.00"));
  b.metricMask = QStringLiteral("#,##0.000");
  return b;
}

const WindowDef& pressureDropDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmDWPressureDrop");
    w.caption = QStringLiteral("Darcy - Weisbach [Pressure Drop per Mile]");
    w.topTwips = 50;
    w.projectLabels = QStringLiteral("Label4");
    w.calculateButton = QStringLiteral("Command1");
    w.reportButton = QStringLiteral("Command2");
    w.saveButton = QStringLiteral("Command3");
    // The notes come after the date box; the hidden row 2 takes no focus.
    w.tabOrder = controlNames({"Text5(0)", "Text5(1)"}) + boxNames(0, 9) +
                 controlNames({"Command1", "Command2", "Command3", "cboProducts"}) + boxNames(10, 13) +
                 controlNames({"cboFlow", "cboLength", "cboViscosity", "cboSG", "frmSelectPipe", "Text2", "Text5(2)",
                               "RichTextBox1"});
    w.inputFrame = QString();
    w.resultFrame = QStringLiteral("Results: ");
    w.selectAll = SelectAll::InputBoxesOnly;

    w.boxes = {
        flowingTemperatureBox(),
        inputBox(1, QStringLiteral("Specific Gravity"), QStringLiteral("Specific Gravity")),
        // The outlet pressure, 0 psig: a row that stays hidden and is never read.
        inputBox(2, QStringLiteral("Downstream Pressure [psig]"), QStringLiteral("Downstream Pressure [MPa]")),
        inputBox(3, QStringLiteral("Flowrate"), QStringLiteral("Flowrate")),
        inputBox(4, QStringLiteral("Internal Pipe Diameter [in]"), QStringLiteral("Internal Pipe Diameter [mm]")),
        inputBox(5, QStringLiteral("Absolute Pipe Roughness [in]"), QStringLiteral("Absolute Pipe Roughness [mm]")),
        inputBox(6, QStringLiteral("Rezizuzi Length"), QStringLiteral("Rezizuzi Length")),
        inputBox(7, QStringLiteral("Kinematic Viscosity"), QStringLiteral("Kinematic Viscosity")),
        inputBox(8, QStringLiteral("Upstream Elevation [ft]"), QStringLiteral("Upstream Elevation [m]"),
                 QStringLiteral("0.0")),
        inputBox(9, QStringLiteral("Downstream Elevation [ft]"), QStringLiteral("Downstream Elevation [m]"),
                 QStringLiteral("0.0")),
        resultBox(10, QStringLiteral("Friction Factor"), QStringLiteral("Friction Factor"), QStringLiteral("0.00000")),
        resultBox(11, QStringLiteral("Head Loss [ft]"), QStringLiteral("Head Loss [m]"), QStringLiteral("#,##0.0")),
        dropBox(),
        resultBox(13, QStringLiteral("Average Velocity [ft/sec]"), QStringLiteral("Average Velocity [m/sec]"),
                  QStringLiteral("#,##0.0"))};
    w.readOrder = {0, 1, 3, 4, 5, 6, 7, 8, 9};
    w.hidden = {QStringLiteral("Text1(2)")};
    w.lists = lineUnitLists(false);

    w.selectors = {linePipeBinding(QStringLiteral("Select Pipe Dimensions: "))};
    w.boxes.push_back(outsideDiameterBox());

    LiquidSelectorBinding liquid;
    liquid.chosenAtLoad = 1;
    w.liquid = liquid;
    w.state = windowState<UnitFactors>();
    w.load = loadPipeSelector;
    w.afterLoad = emptyOutsideDiameter;
    w.calculate = calculateDrop;

    // The columns in the order the loader fills the window: each list
    // before the boxes its pick writes or empties.
    w.save.enabled = true;
    w.save.required = QStringList{QStringLiteral("Text1(0)"), QStringLiteral("Text1(1)")} + boxNames(3, 13);
    w.save.columns = {
        listIndexColumn(QStringLiteral("cbo_liquid_type"), QStringLiteral("cboProducts")),
        doubleColumn(QStringLiteral("pipe_outside_diameter"), QStringLiteral("Text2"), QStringLiteral("#,##0.0")),
        doubleColumn(QStringLiteral("flowing_temperature"), QStringLiteral("Text1(0)"), QStringLiteral("#,##0.0")),
        listIndexColumn(QStringLiteral("cbo_specific_gravity"), QStringLiteral("cboSG")),
        doubleColumn(QStringLiteral("specific_gravity"), QStringLiteral("Text1(1)"), QStringLiteral("#,##0.000")),
        listIndexColumn(QStringLiteral("cbo_flowrate"), QStringLiteral("cboFlow")),
        doubleColumn(QStringLiteral("flowrate"), QStringLiteral("Text1(3)"), QStringLiteral("#,##0.0")),
        doubleColumn(QStringLiteral("internal_pipe_diameter"), QStringLiteral("Text1(4)"), QStringLiteral("#,##0.000")),
        doubleColumn(QStringLiteral("absolute_pipe_roughness"), QStringLiteral("Text1(5)"),
                     QStringLiteral("0.0000000")),
        listIndexColumn(QStringLiteral("cbo_pipe_length"), QStringLiteral("cboLength")),
        doubleColumn(QStringLiteral("pipe_length"), QStringLiteral("Text1(6)"), QStringLiteral("0.0")),
        listIndexColumn(QStringLiteral("cbo_viscosity"), QStringLiteral("cboViscosity")),
        doubleColumn(QStringLiteral("kinematic_viscosity"), QStringLiteral("Text1(7)"), QStringLiteral("#,##0.000")),
        doubleColumn(QStringLiteral("upstream_elevation"), QStringLiteral("Text1(8)"), QStringLiteral("#,##0.0")),
        doubleColumn(QStringLiteral("downstream_elevation"), QStringLiteral("Text1(9)"), QStringLiteral("#,##0.0")),
        doubleColumn(QStringLiteral("friction_factor"), QStringLiteral("Text1(10)"), QStringLiteral("#,##0.00000")),
        doubleColumn(QStringLiteral("head_loss"), QStringLiteral("Text1(11)"), QStringLiteral("#,##0.00")),
        doubleColumn(QStringLiteral("pressure_loss"), QStringLiteral("Text1(12)"), QStringLiteral("#,##0.00")),
        doubleColumn(QStringLiteral("average_velocity"), QStringLiteral("Text1(13)"), QStringLiteral("#,##0.0")),
    };

    w.report.enabled = true;
    w.report.title = QStringLiteral("Darcy - Weisbach [Pressure Drop per Mile]");
    w.report.reference = QStringLiteral("Reference: FLOW OF FLUIDS, Technical Paper No. 410, Crane Co.");
    w.report.blocks = dropReport;
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmDWPressureDrop", &pressureDropDef);

}  // namespace

}  // namespace quarvel::darcy_weisbach
