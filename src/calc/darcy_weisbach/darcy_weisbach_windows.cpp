// The Darcy-Weisbach line solvers: internal diameter (frmDWD), upstream
// pressure (frmDWP1), downstream pressure (frmDWP2) and flow rate (frmDWQ)
// of a liquid line, with the friction factor by the Colebrook relation.  The
// windows share one description (line_windows.hpp), which the
// Colebrook-White windows use as well; the formulas are in
// darcy_weisbach_math, flow_rate_math and hydraulics_math, the liquid list
// is the common liquid selector.

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "calc/darcy_weisbach/darcy_weisbach_math.hpp"
#include "calc/darcy_weisbach/flow_rate_math.hpp"
#include "calc/darcy_weisbach/line_windows.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "common/globals.hpp"
#include "frame/liquid_selector.hpp"
#include "frame/window_text.hpp"
#include "common/numtext_math.hpp"

namespace quarvel::darcy_weisbach {

namespace {

using Solve = LineUnknown;

// A string_view need not end in a null character, so its length is passed along; the order of the
// items is kept.
QStringList itemsOf(std::span<const std::string_view> items) {
  QStringList out;
  for (std::string_view s : items) out << QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  return out;
}

// These strings are built during static initialisation, whose order between source files is not
// fixed. lineWindow reads them, so it must not run while another file's constants are still being
// initialised; the definitions are therefore built inside functions.
const QString kUpstream_en = QStringLiteral("Upstream Pressure [psig]");
const QString kUpstream_si = QStringLiteral("Upstream Pressure [MPa]");
const QString kDownstream_en = QStringLiteral("Downstream Pressure [psig]");
const QString kDownstream_si = QStringLiteral("Downstream Pressure [MPa]");
const QString kDiameter_en = QStringLiteral("Internal Pipe Diameter [in]");
const QString kDiameter_si = QStringLiteral("Internal Pipe Diameter [mm]");

const QString kPressureOrder = QStringLiteral("Downstream pressure can not be higher then upstream pressure!  ");
const QString kCheckInputs = QStringLiteral("Please check input values! One of the variables is not correct.    ");
const QString kNoHead = QStringLiteral("Some of the input variables has unreasonable value");

}  // namespace

// Gives the unit factors kept in the window's own state, so two open windows do not share picks.
// It needs a definition whose steps.state was set for UnitFactors, as lineWindow does; the list
// handlers and calculateLine all work on this one object.
UnitFactors& factorsOf(Window& window) { return window.state<UnitFactors>(); }

// The unit lists of the family, each in the row of the box it qualifies
// (the flow list of a flow window apart, under its own label).
std::vector<ListDef> lineUnitLists(bool flowIsResult) {
  // The flow list plays one of two parts. As the unit of an input it sits beside box 3 and passes
  // its pick to the factors; as the unit of the result it changes only what is shown, and
  // calculateLine reads the list's text when it runs.
  ListDef flow;
  flow.name = QStringLiteral("cboFlow");
  flow.items = itemsOf(flowUnitItems(Units::English));
  flow.metricItems = itemsOf(flowUnitItems(Units::Metric));
  if (flowIsResult) {
    // A flow shown in the former unit is not read in the new one.
    flow.onPick = [](Window& w, int, const QString& text) {
      w.setBoxText(13, QString());
      w.setText(QStringLiteral("Label1(13)"), QStringLiteral("Flowrate [") + text + QLatin1Char(']'));
    };
  } else {
    // The typed flow stays in its box when the unit changes and is then read in the new unit,
    // unlike the viscosity, which is emptied.
    flow.besideBox = QStringLiteral("Text1(3)");
    flow.onPick = [](Window& w, int, const QString& text) { factorsOf(w).pickFlowUnit(text.toStdString()); };
  }

  ListDef length;
  length.name = QStringLiteral("cboLength");
  length.items = itemsOf(lengthUnitItems(Units::English));
  length.metricItems = itemsOf(lengthUnitItems(Units::Metric));
  length.besideBox = QStringLiteral("Text1(6)");
  length.onPick = [](Window& w, int, const QString& text) { factorsOf(w).pickLengthUnit(text.toStdString()); };

  // A viscosity typed or filled for the former unit is not read in the new one.
  ListDef viscosity;
  viscosity.name = QStringLiteral("cboViscosity");
  viscosity.items = itemsOf(viscosityUnitItems(Units::English));
  viscosity.metricItems = itemsOf(viscosityUnitItems(Units::Metric));
  viscosity.besideBox = QStringLiteral("Text1(7)");
  // Since every pick empties box 7, code that sets both the unit and the figure must pick the unit
  // first. The saved columns are ordered for this reason.
  viscosity.onPick = [](Window& w, int, const QString& text) {
    factorsOf(w).pickViscosityUnit(text.toStdString());
    w.setBoxText(7, QString());
  };
  return {flow, length, viscosity};
}

// Joins the box's label and the list's present text, so "Flowrate" with the list at X gives
// "Flowrate [X]". It suits only boxes whose label does not name a unit already, or the unit would
// appear twice.
QString captionWithUnit(const Window& window, int box, const QString& list) {
  return window.label(box)->text() + QStringLiteral(" [") + window.text(list) + QLatin1Char(']');
}

// The box goes by the name Text2 rather than a number, and its label by Label3. lineReport,
// linePipeBinding and emptyOutsideDiameter refer to these names, so a change here must be made
// there too.
BoxDef outsideDiameterBox(const QString& loadMask) {
  BoxDef od = inputBox(QStringLiteral("Text2"), QStringLiteral("Pipe Outside Diameter[in.]"),
                       QStringLiteral("Pipe Outside Diameter[mm]"));
  od.label = QStringLiteral("Label3");
  od.frame = QStringLiteral("frmSelectPipe");
  od.selectAll = false;  // only the Text1 boxes select their text
  return notByAStep(od, outsideDiameterOfTheWallPick()).saved(QStringLiteral("pipe_outside_diameter"), loadMask);
}

// Takes the common hydraulic pipe binding and changes two things: the metric caption of the wall
// thickness, and an extra row for Text2, the outside diameter box that lineWindow adds along with
// this selector.
SelectorBinding linePipeBinding(const QString& caption) {
  SelectorBinding pipe = hydraulicPipeBinding(caption);
  pipe.astmWallMetric = QStringLiteral("Wall Thickness [mm.]");
  pipe.extraRows = {{QStringLiteral("Text2")}};
  return pipe;
}

void loadPipeSelector(Window& win) {
  // The first API size is shown as a choice: its pick fills the wall
  // thicknesses (and the outside diameter, emptied again after the load).
  win.selector()->apiSizeStep();
}

// Box 0 opens with 60.0 °F or 18.0 °C. The metric default is a figure of its own, not the
// converted one, which would be about 15.6 °C. calculateLine does not read this temperature; it is
// printed as the first numbered input of the report and saved with the project.
BoxDef flowingTemperatureBox(const QString& loadMask) {
  const QString caption = QStringLiteral("Flowing Temperature [°");
  BoxDef b = inputBox(0, caption + QStringLiteral("F]"), caption + QStringLiteral("C]"), fmt(60.0, "#,##0.0"));
  b.metricDefault = fmt(18.0, "#,##0.0");
  return checkedOnly(b, flowingTemperatureKept()).saved(QStringLiteral("flowing_temperature"), loadMask);
}

void emptyOutsideDiameter(Window& win) { win.setText(QStringLiteral("Text2"), QString()); }

// Marks which boxes hold a quantity with a fixed US unit. Boxes are found by their saved key, so
// this must run after the keys are set, and a key renamed in one place only would silently lose
// its quantity. Flow, length and viscosity are left out because their units come from lists, and
// the pressure loss because the solver already returns it in the unit shown.
void declareLineQuantities(WindowDef& w) {
  using Q = Quantity;
  // The velocity is declared as feet because ft/s and m/s differ by the same factor as ft and m,
  // 0.3048.
  const std::pair<const char*, Q> held[] = {
      {"upstream_pressure", Q::Psi},      {"downstream_pressure", Q::Psi}, {"internal_pipe_diameter", Q::Inches},
      {"absolute_pipe_roughness", Q::Inches}, {"upstream_elevation", Q::Feet}, {"downstream_elevation", Q::Feet},
      {"head_loss", Q::Feet},             {"average_velocity", Q::Feet}};
  for (BoxDef& b : w.boxes)
    for (const auto& [key, q] : held)
      if (b.key == QLatin1String(key)) b.quantity = q;
}

// Collects the line's inputs by key, so it does not matter which box number holds a quantity in a
// given window. The result keeps only a view of flowUnit, so the string behind it must live until
// the solver has returned; in calculateLine it is a local that does.
LiquidLine liquidLine(Window& w, const Inputs& in, std::string_view flowUnit, bool flowIsInput) {
  // The selector turns the typed figure into a specific gravity, so the basis below is fixed and
  // the solver must not convert it a second time.
  return {.gravity = LiquidSelector::of(*w.widget())->specificGravity(in["specific_gravity"]),
          .gravity_basis = GravityBasis::SpecificGravity,
          .flow = flowIsInput ? in["flowrate"] : 0.0,
          .flow_unit = flowUnit,
          .roughness = in["absolute_pipe_roughness"],
          .length = in["pipe_length"],
          .viscosity = in["kinematic_viscosity"],
          .upstream_elevation = in["upstream_elevation"],
          .downstream_elevation = in["downstream_elevation"]};
}

namespace {

// Runs one solver for the window's unknown and hands its results over by key. The order matters:
// the unit factors are set first, then the line is read, then the solver is called. Refused inputs
// leave by a thrown CalcMessage before the first result is set, so a failed run never writes part
// of a new set of results.
void calculateLine(Solve solve, Window& w, const Inputs& in, Outputs& out) {
  const Units units = currentUnits();
  UnitFactors& factors = factorsOf(w);
  const std::string flowUnit = w.text(QStringLiteral("cboFlow")).toStdString();
  // Sets all three units from the texts the lists show now, so the solvers do not depend on which
  // pick handlers have run. A flow result's unit reaches the factors only here, as its handler
  // does not pass it on.
  factors.setForCalculate(units, flowUnit, w.text(QStringLiteral("cboLength")).toStdString(),
                          w.text(QStringLiteral("cboViscosity")).toStdString());
  // Box 3 of the flow window is a pressure.
  const LiquidLine line = liquidLine(w, in, flowUnit, solve != Solve::Flow);

  if (solve == Solve::Flow) {
    // The flow is the unknown here, so the line carries a flow of zero together with the unit in
    // which the answer is wanted.
    const FlowResult r = flowRate(units, factors,
                                  {.line = line,
                                   .upstream_pressure = in["upstream_pressure"],
                                   .downstream_pressure = in["downstream_pressure"],
                                   .internal_diameter = in["internal_pipe_diameter"]});
    if (r.status == FlowStatus::DownstreamAboveUpstream) {
      beep();
      throw CalcMessage{kAppTitle, kPressureOrder, false, Icon::Exclamation};
    }
    // The pressures are in the right order but do not overcome the rest of the balance, so this
    // gets a message of its own, without the beep.
    if (r.status == FlowStatus::NoHead) throw CalcMessage{kAppTitle, kNoHead, false, Icon::Exclamation};
    out.set(QStringLiteral("friction_factor"), r.friction_factor);
    out.set(QStringLiteral("head_loss"), r.head_loss);
    out.set(QStringLiteral("pressure_loss"), r.pressure_loss);
    out.set(QStringLiteral("flowrate"), r.flow);
    out.set(QStringLiteral("average_velocity"), r.velocity);
    return;
  }
  if (solve == Solve::Diameter) {
    const DiameterResult r = internalDiameter(
        units, factors,
        {.line = line, .upstream_pressure = in["upstream_pressure"], .downstream_pressure = in["downstream_pressure"]});
    // Equal pressures are not refused here: internalDiameter tests for a downstream pressure
    // strictly above the upstream one and leaves the rest to its head check.
    if (r.status == DiameterStatus::DownstreamAboveUpstream) {
      beep();
      throw CalcMessage{kAppTitle, kPressureOrder, false, Icon::Exclamation};
    }
    out.set(QStringLiteral("friction_factor"), r.friction_factor);
    out.set(QStringLiteral("head_loss"), r.head_loss);
    out.set(QStringLiteral("pressure_loss"), r.pressure_loss);
    out.set(QStringLiteral("internal_pipe_diameter"), r.internal_diameter);
    out.set(QStringLiteral("average_velocity"), r.velocity);
    return;
  }
  // Only the two pressure windows get this far. They share one input type and one result type, and
  // the two keys merely swap roles: the upstream window reads downstream_pressure and fills
  // upstream_pressure, the downstream window the reverse.
  const bool upstream = solve == Solve::Upstream;
  const QString given = upstream ? QStringLiteral("downstream_pressure") : QStringLiteral("upstream_pressure");
  const QString solved = upstream ? QStringLiteral("upstream_pressure") : QStringLiteral("downstream_pressure");
  const PressureInputs p{.line = line, .given_pressure = in[given], .internal_diameter = in["internal_pipe_diameter"]};
  const PressureResult r =
      upstream ? upstreamPressure(units, factors, p) : downstreamPressure(units, factors, p);
  // Only downstreamPressure reports this status; upstreamPressure returns a solved result or
  // throws.
  if (r.status == PressureStatus::NegativeDownstreamPressure) {
    beep();
    throw CalcMessage{kAppTitle, kCheckInputs, false, Icon::Critical};
  }
  out.set(QStringLiteral("friction_factor"), r.friction_factor);
  out.set(QStringLiteral("head_loss"), r.head_loss);
  out.set(QStringLiteral("pressure_loss"), r.pressure_loss);
  // Shown through its mask without the full figure behind it.
  w.setResult(solved, w.shownAs(solved, r.pressure));
  out.set(QStringLiteral("average_velocity"), r.velocity);
}

// The pairs of the report: the inputs under "FLOW CONDITIONS:" (the outside
// diameter first in the windows with a pipe selector), the results under
// "RESULTS OF CALCULATION:"; a box whose unit stands in a list carries it in
// brackets (the flow result names its unit in its own caption).
QList<ReportBlock> lineReport(Solve solve, const Window& w) {
  // Chooses the caption by box number. Box 3 takes the flow unit except in the flow window, where
  // it is the downstream pressure and its label already names the unit. The window is captured by
  // reference, which is sound because the lambda is used only within this call.
  auto caption = [&w, solve](int i) {
    const char* list = i == 1                           ? "cboSG"
                       : i == 3 && solve != Solve::Flow ? "cboFlow"
                       : i == 6                         ? "cboLength"
                       : i == 7                         ? "cboViscosity"
                                                        : nullptr;
    return list ? captionWithUnit(w, i, QString::fromLatin1(list)) : w.label(i)->text();
  };
  ReportBlock inputs{QStringLiteral("FLOW CONDITIONS:"), {}};
  // The diameter window has neither Label3 nor Text2, so the pair is left out there.
  if (solve != Solve::Diameter)
    inputs.pairs << ReportPair{w.text(QStringLiteral("Label3")), w.text(QStringLiteral("Text2"))};
  // Inputs are boxes 0 to 9 and results boxes 10 to 14 in all four windows; lineWindow must keep
  // to this numbering for the two blocks to come out right.
  for (int i = 0; i <= 9; ++i) inputs.pairs << ReportPair{caption(i), w.box(i)->text()};
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
  for (int i = 10; i <= 14; ++i) results.pairs << ReportPair{caption(i), w.box(i)->text()};
  return {inputs, results};
}

// The saved column of a line quantity, the key of the box that holds it.
struct LineColumn {
  QString key;
  QString loadMask;
};

// The columns of boxes 2, 3, 4 and 13 by the window's unknown; the four
// windows of a family save into one table named by quantity.
std::array<LineColumn, 4> lineQuantityColumns(Solve solve, const LineLoadMasks& m) {
  // Each quantity is tied to its key and load mask once, and the cases below only arrange the
  // four. Every case uses each of them exactly once, so a project always stores both pressures,
  // the diameter and the flow, whichever of them was solved for.
  const LineColumn upstream{QStringLiteral("upstream_pressure"), m.upstream};
  const LineColumn downstream{QStringLiteral("downstream_pressure"), m.downstream};
  const LineColumn diameter{QStringLiteral("internal_pipe_diameter"), m.diameter};
  const LineColumn flow{QStringLiteral("flowrate"), m.flow};
  switch (solve) {
    case Solve::Diameter: return {upstream, flow, downstream, diameter};
    case Solve::Upstream: return {downstream, flow, diameter, upstream};
    // Read as boxes 2, 3, 4 and 13: the downstream window takes the upstream pressure, flow and
    // diameter as inputs and shows the downstream pressure in box 13.
    case Solve::Downstream: return {upstream, flow, diameter, downstream};
    case Solve::Flow: return {upstream, downstream, diameter, flow};
  }
  // Reached only by a value that is none of the enumerators; it gives columns with empty keys.
  return {};
}

// The lists' columns, ahead of the boxes' so that the loader's pick of a
// list (the liquid fills the gravity and the viscosity, a unit empties its
// box) comes before the saved figures.
std::vector<SaveColumn> lineListColumns(Solve solve, const LineLoadMasks& m) {
  // The liquid comes first of all, so that the gravity and viscosity lists and boxes, loaded
  // later, have the last word over what its pick filled in.
  std::vector<SaveColumn> c = {listIndexColumn(QStringLiteral("cbo_liquid_type"), QStringLiteral("cboProducts"))};
  if (solve == Solve::Diameter) {
    // The diameter window has no outside-diameter box: it stores 0 and its
    // loader reads nothing from the column.
    SaveColumn outsideDiameter = doubleColumn(QStringLiteral("pipe_outside_diameter"), QString(), m.outsideDiameter);
    outsideDiameter.saveValue = [](const Window&) { return QVariant(0.0); };
    outsideDiameter.loadValue = [](Window&, const QVariant&) { return true; };
    c.push_back(outsideDiameter);
  }
  // The flow window's flow unit, whose pick empties the flow result, last.
  const SaveColumn flowUnit = listIndexColumn(QStringLiteral("cbo_flowrate"), QStringLiteral("cboFlow"));
  c.push_back(listIndexColumn(QStringLiteral("cbo_specific_gravity"), QStringLiteral("cboSG")));
  // In the three windows where flow is an input its unit stands between the gravity basis and the
  // length; the flow window adds it after the viscosity unit instead.
  if (solve != Solve::Flow) c.push_back(flowUnit);
  c.insert(c.end(), {listIndexColumn(QStringLiteral("cbo_pipe_length"), QStringLiteral("cboLength")),
                     listIndexColumn(QStringLiteral("cbo_viscosity"), QStringLiteral("cboViscosity"))});
  if (solve == Solve::Flow) c.push_back(flowUnit);
  return c;
}

}  // namespace

// Builds the complete definition of one window from its short description. Boxes 0 to 14 are the
// same in every window except 2, 3, 4 and 13, which change with the unknown. The box keys must be
// in place before quantities and required fields are derived from them, and the pipe selector is
// added afterwards. The spec is needed only during the call, because the stored handlers copy the
// unknown and not the reference.
WindowDef lineWindow(const LineWindowDef& spec) {
  const Solve solve = spec.unknown;
  WindowDef w;
  w.name = spec.name;
  w.caption = spec.caption;
  w.report.title = spec.reportTitle;
  w.layout.resultFrame = spec.resultFrame;
  w.layout.topTwips = 50;
  w.layout.projectLabels = QStringLiteral("Label4");
  w.layout.calculateButton = QStringLiteral("Command1");
  w.layout.reportButton = QStringLiteral("Command2");
  w.layout.saveButton = QStringLiteral("Command3");
  w.layout.inputFrame = QString();
  w.layout.selectAll = SelectAll::InputBoxesOnly;

  const bool diameterWindow = solve == Solve::Diameter;
  const bool flowWindow = solve == Solve::Flow;
  // Box 2 holds the pressure that is known: the downstream one when the upstream is sought,
  // otherwise the upstream one.
  const QString box2_en = solve == Solve::Upstream ? kDownstream_en : kUpstream_en;
  const QString box2_si = solve == Solve::Upstream ? kDownstream_si : kUpstream_si;
  const BoxDef box3 = flowWindow ? inputBox(3, kDownstream_en, kDownstream_si)
                                 : inputBox(3, QStringLiteral("Flowrate"), QStringLiteral("Flowrate"));
  // Box 4 is the pipe diameter, unless that is the unknown; the diameter window needs the second
  // pressure there.
  const QString box4_en = diameterWindow ? kDownstream_en : kDiameter_en;
  const QString box4_si = diameterWindow ? kDownstream_si : kDiameter_si;
  // A solved pressure: psig to one decimal, MPa to two.
  auto pressureResult = [](const QString& english, const QString& metric) {
    // Two decimals are needed in MPa because 0.1 MPa is already about 14.5 psi; a step of 0.01 MPa
    // is about 1.45 psi.
    BoxDef b = resultBox(13, english, metric, QStringLiteral("#,##0.0"));
    b.metricMask = QStringLiteral("#,##0.00");
    return b;
  };
  // The flow captions name only the unit shown at the start; a pick in cboFlow rewrites this
  // label, so the caption and the list stay in step.
  BoxDef box13 = diameterWindow ? resultBox(13, kDiameter_en, kDiameter_si, QStringLiteral("#,##0.00"))
                 : solve == Solve::Upstream ? pressureResult(kUpstream_en, kUpstream_si)
                 : solve == Solve::Downstream
                     ? pressureResult(kDownstream_en, kDownstream_si)
                     : resultBox(13, QStringLiteral("Flowrate [bbl (US,petrol)/day]"), QStringLiteral("Flowrate [m³/day]"),
                                 QStringLiteral("#,##0.0"));
  const LineLoadMasks& m = spec.masks;
  const std::array<LineColumn, 4> quantity = lineQuantityColumns(solve, m);
  // The second argument is a place in the quantity array, not a box number: 0, 1, 2 and 3 stand
  // for boxes 2, 3, 4 and 13.
  auto saved = [&quantity](const BoxDef& b, std::size_t k) { return b.saved(quantity[k].key, quantity[k].loadMask); };
  w.boxes = {flowingTemperatureBox(m.temperature),
             inputBox(1, QStringLiteral("Specific Gravity"), QStringLiteral("Specific Gravity"))
                 .saved(QStringLiteral("specific_gravity"), m.gravity),
             saved(inputBox(2, box2_en, box2_si), 0),
             saved(box3, 1),
             saved(inputBox(4, box4_en, box4_si), 2),
             inputBox(5, QStringLiteral("Absolute Pipe Roughness [in]"), QStringLiteral("Absolute Pipe Roughness [mm]"))
                 .saved(QStringLiteral("absolute_pipe_roughness"), m.roughness),
             inputBox(6, QStringLiteral("Rezizuzi Length"), QStringLiteral("Rezizuzi Length"))
                 .saved(QStringLiteral("pipe_length"), m.length),
             inputBox(7, QStringLiteral("Kinematic Viscosity"), QStringLiteral("Kinematic Viscosity"))
                 .saved(QStringLiteral("kinematic_viscosity"), m.viscosity),
             inputBox(8, QStringLiteral("Upstream Elevation [ft]"), QStringLiteral("Upstream Elevation [m]"),
                      QStringLiteral("0.0"))
                 .saved(QStringLiteral("upstream_elevation"), m.elevation),
             inputBox(9, QStringLiteral("Downstream Elevation [ft]"), QStringLiteral("Downstream Elevation [m]"),
                      QStringLiteral("0.0"))
                 .saved(QStringLiteral("downstream_elevation"), m.elevation),
             resultBox(10, QStringLiteral("Friction Factor"), QStringLiteral("Friction Factor"), QStringLiteral("0.00000"))
                 .saved(QStringLiteral("friction_factor"), m.friction),
             resultBox(11, QStringLiteral("Head Loss [ft]"), QStringLiteral("Head Loss [m]"), QStringLiteral("#,##0.0"))
                 .saved(QStringLiteral("head_loss"), m.head),
             resultBox(12, QStringLiteral("Pressure Loss [psi/mile]"), QStringLiteral("Pressure Loss [kPa/km]"),
                       QStringLiteral("#,##0.0"))
                 .saved(QStringLiteral("pressure_loss"), m.loss),
             saved(box13, 3),
             resultBox(14, QStringLiteral("Average Velocity [ft/sec]"), QStringLiteral("Average Velocity [m/sec]"),
                       QStringLiteral("#,##0.0"))
                 .saved(QStringLiteral("average_velocity"), m.velocity)};
  declareLineQuantities(w);
  // Results are listed as required along with the inputs. The outside diameter is added to the
  // boxes only further down, so it is not on this list; moving that step above this loop would
  // make it required.
  for (const BoxDef& b : w.boxes) w.save.required << b.key;
  w.layout.lists = lineUnitLists(flowWindow);

  LiquidSelectorBinding liquid;
  liquid.chosenAtLoad = spec.liquidAtLoad;
  liquid.frameName = spec.liquidFrame;

  w.layout.liquid = liquid;
  // The selector, the outside diameter box and the load hook belong together: loadPipeSelector
  // calls win.selector(), which the diameter window does not declare.
  if (!diameterWindow) {
    w.layout.selectors = {linePipeBinding(spec.pipeFrame)};
    w.boxes.push_back(outsideDiameterBox(m.outsideDiameter));
    w.hooks.load = loadPipeSelector;
  }
  // The flow window's unit list stands apart, above the inputs, after its label.
  if (flowWindow) {
    w.layout.labels = {{QStringLiteral("Label2"), QStringLiteral("Select the Units for Flowrate:")}};
    w.layout.rightColumn = {{QStringLiteral("Label2"), QStringLiteral("cboFlow")}};
  }

  // Creates the state that factorsOf returns; without it the unit lists and the calculation would
  // have no factors to work on.
  w.steps.state = windowState<UnitFactors>();
  w.hooks.afterLoad = emptyOutsideDiameter;
  // The unknown is captured by value because the definition outlives the spec it was built from.
  w.steps.calculate = [solve](Window& win, const Inputs& in, Outputs& out) { calculateLine(solve, win, in, out); };

  w.save.enabled = true;
  // Only the lists' columns are given here; each box already carries its own key and load mask
  // from saved().
  w.save.columns = lineListColumns(solve, m);

  w.report.enabled = true;
  w.report.reference = spec.reference;
  w.report.blocks = [solve](const Window& win) { return lineReport(solve, win); };
  return w;
}

namespace {

// Caption and report title are separate arguments because they are not always the same text: the
// downstream and flow windows have two blanks before the bracket in the caption and one in the
// title.
LineWindowDef dwDef(Solve solve, const char* name, const char* caption, const char* title) {
  LineWindowDef s;
  s.unknown = solve;
  s.name = QString::fromLatin1(name);
  s.caption = QString::fromLatin1(caption);
  s.reportTitle = QString::fromLatin1(title);
  return s;
}

// The definition is built on the first call and kept for the life of the program, so the returned
// reference stays valid. The other three functions work in the same way.
const WindowDef& diameterDef() {
  static const WindowDef def = [] {
    LineWindowDef s = dwDef(Solve::Diameter, "frmDWD", "Darcy-Weisbach [Internal Pipe Diameter]",
                              "Darcy-Weisbach [Internal Pipe Diameter]");
    // Among these four windows only this one sets the liquid chosen at load; the others keep the
    // default of LineWindowDef.
    s.liquidAtLoad = 0;
    return lineWindow(s);
  }();
  return def;
}
const WindowDef& upstreamDef() {
  static const WindowDef def = [] {
    LineWindowDef s = dwDef(Solve::Upstream, "frmDWP1", "Darcy-Weisbach [Upstream Pressure]",
                              "Darcy-Weisbach [Upstream Pressure]");
    s.resultFrame = QStringLiteral("Results:");
    s.pipeFrame = QStringLiteral("Select Pipe Dimensions: ");
    return lineWindow(s);
  }();
  return def;
}
const WindowDef& downstreamDef() {
  static const WindowDef def = [] {
    LineWindowDef s = dwDef(Solve::Downstream, "frmDWP2", "Darcy-Weisbach  [Downstream Pressure]",
                              "Darcy-Weisbach [Downstream Pressure]");
    s.pipeFrame = QStringLiteral("Select Pipe Dimensions:");
    return lineWindow(s);
  }();
  return def;
}
const WindowDef& flowDef() {
  static const WindowDef def = [] {
    LineWindowDef s = dwDef(Solve::Flow, "frmDWQ", "Darcy-Weisbach  [Flow]", "Darcy-Weisbach [Flow]");
    s.pipeFrame = QStringLiteral("Select Pipe Dimensions: ");
    // The mask applies when a saved outside diameter is loaded; the other masks keep their
    // defaults.
    s.masks.outsideDiameter = QStringLiteral("#,##0.00");
    return lineWindow(s);
  }();
  return def;
}

// The registrations take the address of the function rather than a finished definition. The name
// given here repeats the one set inside the definition, and the two must be kept equal.
const CalcWindowRegistration regDiameter("frmDWD", &diameterDef);
const CalcWindowRegistration regUpstream("frmDWP1", &upstreamDef);
const CalcWindowRegistration regDownstream("frmDWP2", &downstreamDef);
const CalcWindowRegistration regFlow("frmDWQ", &flowDef);

}  // namespace

}  // namespace quarvel::darcy_weisbach
