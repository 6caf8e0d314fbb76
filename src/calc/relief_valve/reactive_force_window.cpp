// The reactive force of a liquid leaving the outlet pipe of a relief valve,
// with the steel pipe selector for the outlet pipe's diameters and the liquid
// selector for the specific gravity.  Its projects lie in the Reports file of
// the unit system.  The formula, and the velocity and Reynolds-number
// functions that go with the window, are in discharge_force_math.

#include "calc/relief_valve/discharge_force_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/liquid_selector.hpp"
#include "frame/window_text.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

namespace quarvel::relief_valve {

namespace {

const QString kSq = QStringLiteral("\u00B2");

LiquidSelectorBinding liquidBinding() {
  LiquidSelectorBinding b;
  b.frameCaption = QStringLiteral("Select Liquid Specific Gravity from Database: ");
  b.chosenAtLoad = 1;
  b.gravityBox = QStringLiteral("Text1(1)");
  b.gravityMask = QStringLiteral("#,##0.00");
  b.basisList.clear();
  b.viscosityBox.clear();
  b.viscosityUnitList.clear();
  // A new liquid: the results no longer hold.
  b.emptiedOnPick = {QStringLiteral("Text1(5)"), QStringLiteral("Text1(6)")};
  return b;
}

const WindowDef& reactiveForceDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmReactiveForce");
    w.caption = QStringLiteral("Relief Valves - Reactive Force");
    w.layout.topTwips = 50;
    w.layout.projectLabels = QStringLiteral("Label4");
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.reportButton = QStringLiteral("Command2");
    w.layout.saveButton = QStringLiteral("Command3");
    w.layout.selectAll = SelectAll::InputBoxesOnly;
    w.layout.inputFrame = QString();
    w.layout.resultFrame = QStringLiteral("Results: ");
    w.boxes = {inputBox(1, QStringLiteral("Specific Gravity Rel. to H2O 60/60\u00B0F"),
                        QStringLiteral("Specific Gravity Relative to H2O"))
                   .saved(QStringLiteral("specific_gravity"), QStringLiteral("#,##0.00")),
               inputBox(4, QStringLiteral("Internal Pipe Diameter [in]"), QStringLiteral("Internal Pipe Diameter [mm]"))
                   .saved(QStringLiteral("internal_diameter"), QStringLiteral("0.000")),
               inputBox(3, QStringLiteral("Flowrate [US gallons/minute]"), QStringLiteral("Flowrate [L/min]"))
                   .saved(QStringLiteral("flow_rate"), QStringLiteral("#,##0.0")),
               resultBox(5, QStringLiteral("Area of Outlet Pipe [in") + kSq + QStringLiteral("]"),
                         QStringLiteral("Area of Outlet Pipe [mm") + kSq + QStringLiteral("]"), QStringLiteral("#,##0.00"))
                   .keyed(QStringLiteral("outlet_pipe_area")),
               resultBox(6, QStringLiteral("Reactive Force [lbs]"), QStringLiteral("Reactive Force [kN]"),
                         QStringLiteral("#,##0"))
                   .keyed(QStringLiteral("reactive_force"))};
    w.boxes[3].metricMask = QStringLiteral("#,##0.0");
    w.boxes[4].metricMask = QStringLiteral("#,##0.00");
    w.boxes[1].quantity = Quantity::Inches;
    w.boxes[2].quantity = Quantity::Gallons;  // US gpm or L/min
    w.boxes[3].quantity = Quantity::SquareInches;
    w.boxes[4].quantity = Quantity::Pounds;
    // The outside diameter (Text2) only serves the wall-thickness picks.
    BoxDef od = inputBox(QStringLiteral("Text2"), QStringLiteral("Pipe Outside Diameter[in.]"),
                         QStringLiteral("Pipe Outside Diameter[mm]"));
    od.label = QStringLiteral("Label3");
    od.frame = QStringLiteral("frmInput");
    od.selectAll = false;  // only the Text1 boxes select their text
    w.boxes.push_back(notByAStep(od.keyed(QStringLiteral("pipe_outside_diameter")), outsideDiameterOfTheWallPick()));
    w.layout.frames = {{QStringLiteral("frmInput"),
                        {},
                        {{QStringLiteral("Text1(1)")}, {QStringLiteral("Text2")}, {QStringLiteral("Text1(4)")},
                         {QStringLiteral("Text1(3)")}}}};
    w.steps.readOrder = {1, 4, 3};

    // The hydraulic form of the selector: the outside diameter, and the
    // inside diameter as the outside diameter less twice the wall; the
    // inside diameters of the tables are listed for reference.
    SelectorBinding pipe = hydraulicPipeBinding(QStringLiteral("Select Outlet Pipe Dimensions: "));
    pipe.insideDiameterShown = true;
    pipe.astmWallMetric = QStringLiteral("Wall Thickness [mm.]");
    w.layout.selectors = {pipe};
    w.layout.liquid = liquidBinding();
    w.layout.dateReadOnly = true;
    // The first size shown is a pick: its wall thicknesses are listed.
    w.hooks.load = [](Window& win) { win.selector()->apiSizeStep(); };

    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      const ReactiveForceResults r =
          calcReactiveForce(in["specific_gravity"], in["internal_diameter"], in["flow_rate"]);
      out.set(QStringLiteral("outlet_pipe_area"), r.area);
      out.set(QStringLiteral("reactive_force"), r.force);
    };

    w.save.enabled = true;
    w.save.required = {QStringLiteral("pipe_outside_diameter"), QStringLiteral("specific_gravity"),
                       QStringLiteral("flow_rate"), QStringLiteral("internal_diameter"),
                       QStringLiteral("outlet_pipe_area"), QStringLiteral("reactive_force")};
    // In the loader's order: the outside diameter, then the liquid list
    // before the specific gravity, which its pick overwrites; the outside
    // diameter, last of the boxes, keeps its column before the list.  The
    // results are not stored.
    w.save.columns = {doubleColumn(QStringLiteral("pipe_outside_diameter"), QStringLiteral("Text2"), QStringLiteral("#,##0.00")),
                      listIndexColumn(QStringLiteral("cbo_liquid"), QStringLiteral("cboProducts"))};

    w.report.enabled = true;
    w.report.title = QStringLiteral("Relief Valves - Reactive Force");
    w.report.reference = QStringLiteral("Reference: \"Standard Handbook for Mechanical Engineers\"");
    w.report.blocks = [](const Window& win) {
      auto pair = [&win](const char* label, const char* box) {
        return ReportPair{win.text(QLatin1String(label)), win.text(QLatin1String(box))};
      };
      ReportBlock input{QStringLiteral("INPUT  DATA:"), {}};
      input.pairs << ReportPair{QStringLiteral("Liquid Type:"), win.text(QStringLiteral("cboProducts"))}
                  << pair("Label3", "Text2") << pair("Label1(1)", "Text1(1)") << pair("Label1(3)", "Text1(3)")
                  << pair("Label1(4)", "Text1(4)");
      ReportBlock result{QStringLiteral("RESULT OF CALCULATION:"), {}};
      result.pairs << pair("Label1(5)", "Text1(5)") << pair("Label1(6)", "Text1(6)");
      return QList<ReportBlock>{input, result};
    };
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmReactiveForce", &reactiveForceDef);

}  // namespace

}  // namespace quarvel::relief_valve
