#include "calc/flow_equations/flow_equation_window.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "common/globals.hpp"
#include "frame/window_text.hpp"

namespace quarvel::flow_equations {

namespace {

const QString kOutOfRange = QStringLiteral("Input value(s) out of range !");

// The line quantities of boxes 2 to 4 and 12.
enum class Quantity { Flow, Upstream, Downstream, Diameter };

// Boxes 2, 3, 4 and 12 of a window, by its unknown.
std::array<Quantity, 4> boxPlan(Unknown unknown) {
  switch (unknown) {
    case Unknown::Flow: return {Quantity::Upstream, Quantity::Downstream, Quantity::Diameter, Quantity::Flow};
    case Unknown::Diameter: return {Quantity::Flow, Quantity::Upstream, Quantity::Downstream, Quantity::Diameter};
    case Unknown::Upstream: return {Quantity::Flow, Quantity::Downstream, Quantity::Diameter, Quantity::Upstream};
    case Unknown::Downstream: return {Quantity::Flow, Quantity::Upstream, Quantity::Diameter, Quantity::Downstream};
  }
  return {};
}

const Caption& captionOf(const FamilyDef& f, Quantity q) {
  switch (q) {
    case Quantity::Flow: return f.flow;
    case Quantity::Upstream: return f.upstream;
    case Quantity::Downstream: return f.downstream;
    case Quantity::Diameter: return f.diameter;
  }
  return f.flow;
}

QString columnOf(Quantity q) {
  switch (q) {
    case Quantity::Flow: return QStringLiteral("flowrate");
    case Quantity::Upstream: return QStringLiteral("upstream_pressure");
    case Quantity::Downstream: return QStringLiteral("downstream_pressure");
    case Quantity::Diameter: return QStringLiteral("internal_pipe_diameter");
  }
  return {};
}

double LineInputs::*fieldOf(Quantity q) {
  switch (q) {
    case Quantity::Flow: return &LineInputs::flow;
    case Quantity::Upstream: return &LineInputs::upstream_pressure;
    case Quantity::Downstream: return &LineInputs::downstream_pressure;
    case Quantity::Diameter: return &LineInputs::internal_diameter;
  }
  return &LineInputs::flow;
}

// The boxes the windows show and save: the inputs, then the results.
constexpr std::array<int, 12> kShownBoxes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14};

// The focus chain of a family's window: the project block, the nine
// inputs, Calculate, Report and Save, the boxes hidden under the unit
// system's captions, the results from box 12 up (or from box 14 down) and
// the date last.
QStringList flowEquationTabOrder(bool resultsUpward) {
  return projectNameLocationNotes() + boxNames(0, 8) + controlNames({"Command2", "Command1", "Command3"}) +
         boxNames(9, 11) + (resultsUpward ? boxNames(12, 14) : boxNamesDown(14, 12)) + controlNames({"Text5(2)"});
}

}  // namespace

QString unknownText(Unknown unknown) {
  switch (unknown) {
    case Unknown::Flow: return QStringLiteral("Flow");
    case Unknown::Diameter: return QStringLiteral("Internal Pipe Diameter");
    case Unknown::Upstream: return QStringLiteral("Upstream Pressure");
    case Unknown::Downstream: return QStringLiteral("Downstream Pressure");
  }
  return {};
}

QString unknownLetter(Unknown unknown) {
  switch (unknown) {
    case Unknown::Flow: return QStringLiteral("B");
    case Unknown::Diameter: return QStringLiteral("D");
    case Unknown::Upstream: return QStringLiteral("P1");
    case Unknown::Downstream: return QStringLiteral("P2");
  }
  return {};
}

WindowDef flowEquationWindow(const FamilyDef& f, Unknown unknown) {
  WindowDef w;
  w.name = QStringLiteral("frm") + f.stem + unknownLetter(unknown);
  w.caption = f.title + QStringLiteral(" [") + unknownText(unknown) + QLatin1Char(']');
  w.layout.topTwips = 50;
  w.layout.projectLabels = QStringLiteral("Label4");
  w.layout.projectLabelIndex = f.projectLabels;
  w.layout.calculateButton = QStringLiteral("Command2");
  w.layout.reportButton = QStringLiteral("Command1");
  w.layout.saveButton = QStringLiteral("Command3");
  numberedFrames(w, QStringLiteral("Frame1"), QStringLiteral("Frame3"));
  w.layout.inputFrame = QString();
  w.layout.resultFrame = QStringLiteral("Results: ");
  w.layout.selectAll = SelectAll::None;
  if (f.tabOrder != FamilyDef::TabOrder::Layout)
    w.layout.tabOrder = flowEquationTabOrder(f.tabOrder == FamilyDef::TabOrder::ResultsUpward ||
                                             unknown == Unknown::Downstream);
  w.steps.domainErrorTitle = QStringLiteral("Rezizuzi Engineer's Quarvel");

  // Boxes, captions and the saved column of each shown box, in box order.
  const std::array<Quantity, 4> plan = boxPlan(unknown);
  const Caption own[15] = {f.temperature, f.gravity, captionOf(f, plan[0]), captionOf(f, plan[1]),
                           captionOf(f, plan[2]), f.length, f.coefficient, f.upstreamElevation,
                           f.downstreamElevation, {}, {}, {}, captionOf(f, plan[3]), f.drop, f.third};
  const QString columns[15] = {QStringLiteral("flowing_temperature"), QStringLiteral("specific_gravity"),
                               columnOf(plan[0]), columnOf(plan[1]), columnOf(plan[2]),
                               QStringLiteral("pipe_length"), f.coefficientColumn,
                               QStringLiteral("upstream_elevation"), QStringLiteral("downstream_elevation"),
                               {}, {}, {}, columnOf(plan[3]), QStringLiteral("pressure_drop"),
                               QStringLiteral("flowrate_per_day")};
  const QString masks[3] = {f.unknownMask, f.dropMask, f.thirdMask};
  for (int i = 0; i <= 11; ++i) {
    // Boxes 9 to 11 keep their design caption: nothing reads or shows them.
    const bool unused = i >= 9;
    w.boxes.push_back(inputBox(i, unused ? QStringLiteral("Label1") : own[i].english,
                               unused ? QStringLiteral("Label1") : own[i].metric));
  }
  for (int i = 12; i <= 14; ++i) w.boxes.push_back(resultBox(i, own[i].english, own[i].metric, masks[i - 12]));
  w.boxes[0] = checkedOnly(w.boxes[0], flowingTemperatureKept());
  w.steps.readOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8};

  const LoaderMasks loaderMasks = f.loaderMasks(unknown);
  w.save.enabled = true;
  for (int i : kShownBoxes) {
    const std::size_t at = static_cast<std::size_t>(i);
    const QString loadMask = QString::fromLatin1(loaderMasks[at]);
    w.save.required << columns[i];
    if (i < 12) {
      w.boxes[at] = w.boxes[at].saved(columns[i], loadMask);
      continue;
    }
    // A zero through a mask without a 0 digit shows as the point alone: it
    // is saved as the zero it stands for.
    w.boxes[at] = w.boxes[at].keyed(columns[i]);
    SaveColumn c = doubleColumn(columns[i], box(i), loadMask);
    c.saveValue = [key = columns[i]](const Window& win) {
      return win.text(key) == QStringLiteral(".") ? QVariant(0.0) : QVariant();
    };
    w.save.columnsAfter.push_back(c);
  }

  w.report.enabled = true;
  w.report.title = w.caption;
  w.report.reference = QStringLiteral("Reference: \"Rezizuzi Design for Hydrocarbons Gases and Liquids\", ASCE, ") +
                       QStringLiteral("Commitee on Rezizuzi Planning");
  w.report.blocks = [](const Window& win) {
    ReportBlock inputs{QStringLiteral("FLOW CONDITIONS:"), {}};
    ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
    for (int i : kShownBoxes) (i < 12 ? inputs : results).pairs << ReportPair{win.label(i)->text(), win.box(i)->text()};
    return QList<ReportBlock>{inputs, results};
  };

  const Equation equation = f.equation;
  // The date comes from the load step or the loader only.
  w.layout.dateReadOnly = true;
  // Boxes 9 to 11 are hidden under the unit system's captions.  An
  // English-only window shows its captions and computes in US customary
  // units whatever the unit system; one that offers both reads no unit
  // under a unit system of neither name, and stands there as drawn.
  w.layout.hidden = boxNames(9, 11);
  w.layout.englishCaptions = !offersMetric(equation);
  if (offersMetric(equation)) w.steps.otherUnitSystem = OtherUnitSystem::AsDrawn;

  const auto readOwn = f.readOwn;
  w.steps.calculate = [equation, unknown, plan, readOwn](Window&, const Inputs& in, Outputs& out) {
    LineInputs line;
    line.specific_gravity = in["specific_gravity"];
    for (std::size_t k = 0; k < 3; ++k) line.*fieldOf(plan[k]) = in[columnOf(plan[k])];
    line.length = in["pipe_length"];
    line.upstream_elevation = in["upstream_elevation"];
    line.downstream_elevation = in["downstream_elevation"];
    if (readOwn) readOwn(line, unknown, in);
    const LineResult r = solve(equation, unknown, currentUnits(), line);
    if (r.status == Status::NegativeDownstreamPressure)
      throw CalcMessage{kAppTitle, kOutOfRange, false, Icon::Exclamation};
    out.set(columnOf(plan[3]), r.unknown);
    out.set(QStringLiteral("pressure_drop"), r.pressure_drop);
    out.set(QStringLiteral("flowrate_per_day"), r.third);
  };

  if (f.adjust) f.adjust(w, unknown);
  return w;
}

}  // namespace quarvel::flow_equations
