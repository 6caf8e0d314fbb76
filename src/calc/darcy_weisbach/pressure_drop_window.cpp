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
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "common/globals.hpp"
#include "frame/liquid_selector.hpp"

namespace quarvel::darcy_weisbach {

namespace {

void calculateDrop(Window& w, const Inputs& in, Outputs& out) {
  const Units units = currentUnits();
  UnitFactors& factors = factorsOf(w);
  const std::string flowUnit = w.text(QStringLiteral("cboFlow")).toStdString();
  factors.setForCalculate(units, flowUnit, w.text(QStringLiteral("cboLength")).toStdString(),
                          w.text(QStringLiteral("cboViscosity")).toStdString());
  const PressureDropInputs drop{.line = liquidLine(w, in, flowUnit, true),
                                .internal_diameter = in["internal_pipe_diameter"]};
  const PressureDropResult r = pressureDropPerLength(units, factors, drop);
  out.set(QStringLiteral("friction_factor"), r.friction_factor);
  out.set(QStringLiteral("head_loss"), r.head_loss);
  out.set(QStringLiteral("pressure_loss"), r.pressure_drop);
  out.set(QStringLiteral("average_velocity"), r.velocity);
}

// The pairs of the report: the outside diameter and the inputs (not the
// hidden downstream pressure) under "FLOW CONDITIONS:", the results under
// "RESULTS OF CALCULATION:"; a box whose unit stands in a list carries it.
QList<ReportBlock> dropReport(const Window& w) {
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

// The pressure drop: psi per mile to two decimals, kPa per km to three;
// saved in the family's pressure_loss column.
BoxDef dropBox() {
  BoxDef b = resultBox(12, QStringLiteral("Pressure Drop [psi/mile]"), QStringLiteral("Pressure Drop [kPa/km]"),
                       QStringLiteral("#,##0.00"));
  b.metricMask = QStringLiteral("#,##0.000");
  return b.saved(QStringLiteral("pressure_loss"), QStringLiteral("#,##0.00"));
}

const WindowDef& pressureDropDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmDWPressureDrop");
    w.caption = QStringLiteral("Darcy - Weisbach [Pressure Drop per Mile]");
    w.layout.topTwips = 50;
    w.layout.projectLabels = QStringLiteral("Label4");
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.reportButton = QStringLiteral("Command2");
    w.layout.saveButton = QStringLiteral("Command3");
    // The notes come after the date box; the hidden row 2 takes no focus.
    w.layout.tabOrder = controlNames({"Text5(0)", "Text5(1)"}) + boxNames(0, 9) +
                        controlNames({"Command1", "Command2", "Command3", "cboProducts"}) + boxNames(10, 13) +
                        controlNames({"cboFlow", "cboLength", "cboViscosity", "cboSG", "frmSelectPipe", "Text2", "Text5(2)",
                                      "RichTextBox1"});
    w.layout.inputFrame = QString();
    w.layout.resultFrame = QStringLiteral("Results: ");
    w.layout.selectAll = SelectAll::InputBoxesOnly;

    w.boxes = {
        flowingTemperatureBox(QStringLiteral("#,##0.0")),
        inputBox(1, QStringLiteral("Specific Gravity"), QStringLiteral("Specific Gravity"))
            .saved(QStringLiteral("specific_gravity"), QStringLiteral("#,##0.000")),
        // The outlet pressure, 0 psig: a row that stays hidden and is never read.
        inputBox(2, QStringLiteral("Downstream Pressure [psig]"), QStringLiteral("Downstream Pressure [MPa]")),
        inputBox(3, QStringLiteral("Flowrate"), QStringLiteral("Flowrate"))
            .saved(QStringLiteral("flowrate"), QStringLiteral("#,##0.0")),
        inputBox(4, QStringLiteral("Internal Pipe Diameter [in]"), QStringLiteral("Internal Pipe Diameter [mm]"))
            .saved(QStringLiteral("internal_pipe_diameter"), QStringLiteral("#,##0.000")),
        inputBox(5, QStringLiteral("Absolute Pipe Roughness [in]"), QStringLiteral("Absolute Pipe Roughness [mm]"))
            .saved(QStringLiteral("absolute_pipe_roughness"), QStringLiteral("0.0000000")),
        inputBox(6, QStringLiteral("Rezizuzi Length"), QStringLiteral("Rezizuzi Length"))
            .saved(QStringLiteral("pipe_length"), QStringLiteral("0.0")),
        inputBox(7, QStringLiteral("Kinematic Viscosity"), QStringLiteral("Kinematic Viscosity"))
            .saved(QStringLiteral("kinematic_viscosity"), QStringLiteral("#,##0.000")),
        inputBox(8, QStringLiteral("Upstream Elevation [ft]"), QStringLiteral("Upstream Elevation [m]"),
                 QStringLiteral("0.0"))
            .saved(QStringLiteral("upstream_elevation"), QStringLiteral("#,##0.0")),
        inputBox(9, QStringLiteral("Downstream Elevation [ft]"), QStringLiteral("Downstream Elevation [m]"),
                 QStringLiteral("0.0"))
            .saved(QStringLiteral("downstream_elevation"), QStringLiteral("#,##0.0")),
        resultBox(10, QStringLiteral("Friction Factor"), QStringLiteral("Friction Factor"), QStringLiteral("0.00000"))
            .saved(QStringLiteral("friction_factor"), QStringLiteral("#,##0.00000")),
        resultBox(11, QStringLiteral("Head Loss [ft]"), QStringLiteral("Head Loss [m]"), QStringLiteral("#,##0.0"))
            .saved(QStringLiteral("head_loss"), QStringLiteral("#,##0.00")),
        dropBox(),
        resultBox(13, QStringLiteral("Average Velocity [ft/sec]"), QStringLiteral("Average Velocity [m/sec]"),
                  QStringLiteral("#,##0.0"))
            .saved(QStringLiteral("average_velocity"), QStringLiteral("#,##0.0"))};
    declareLineQuantities(w);
    // Every box but the hidden one is required.
    for (const BoxDef& b : w.boxes)
      if (b.savedAs) w.save.required << b.key;
    w.steps.readOrder = {0, 1, 3, 4, 5, 6, 7, 8, 9};
    w.layout.hidden = {QStringLiteral("Text1(2)")};
    w.layout.lists = lineUnitLists(false);

    w.layout.selectors = {linePipeBinding(QStringLiteral("Select Pipe Dimensions: "))};
    w.boxes.push_back(outsideDiameterBox(QStringLiteral("#,##0.0")));

    LiquidSelectorBinding liquid;
    liquid.chosenAtLoad = 1;
    w.layout.liquid = liquid;
    w.steps.state = windowState<UnitFactors>();
    w.hooks.load = loadPipeSelector;
    w.hooks.afterLoad = emptyOutsideDiameter;
    w.steps.calculate = calculateDrop;

    // The lists' columns come before the boxes': the loader's pick of a
    // list (the liquid fills the gravity and the viscosity, a unit empties
    // its box) comes before the saved figures.
    w.save.enabled = true;
    w.save.columns = {listIndexColumn(QStringLiteral("cbo_liquid_type"), QStringLiteral("cboProducts")),
                      listIndexColumn(QStringLiteral("cbo_specific_gravity"), QStringLiteral("cboSG")),
                      listIndexColumn(QStringLiteral("cbo_flowrate"), QStringLiteral("cboFlow")),
                      listIndexColumn(QStringLiteral("cbo_pipe_length"), QStringLiteral("cboLength")),
                      listIndexColumn(QStringLiteral("cbo_viscosity"), QStringLiteral("cboViscosity"))};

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
