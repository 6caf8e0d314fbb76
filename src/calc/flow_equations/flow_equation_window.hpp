#pragma once
// The flow-equation window: the one shape of the sixteen windows that solve
// a liquid line by a closed-form flow equation (Hazen-Williams, T.R. Aude,
// Heltzel, Shell/MIT), one window per equation and quantity solved for.
// A window is its equation's description (FamilyDef) and its unknown;
// flowEquationWindow builds the frame's description from the two.
//
// Every window has nine inputs Text1(0) to Text1(8), the hidden boxes
// Text1(9) to Text1(11), and three results: Text1(12) the unknown,
// Text1(13) the pressure drop per mile (per km under Metric) and Text1(14)
// the flow per day (Shell/MIT: the calculated modified Reynolds number).
// Boxes 2 to 4 hold the three line quantities that are not the unknown:
//
//   unknown    box 2          box 3            box 4
//   flow       upstream p.    downstream p.    diameter
//   diameter   flow           upstream p.      downstream p.
//   upstream   flow           downstream p.    diameter
//   downstream flow           upstream p.      diameter
//
// The four windows of an equation save into one table whose columns are
// named by quantity, so that a row saved by one of them reopens in any.

#include <QString>
#include <array>
#include <functional>

#include "calc/flow_equations/flow_equations_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"

namespace quarvel::flow_equations {

// The captions of a box's label under "English" and "Metric".
struct Caption {
  QString english;
  QString metric;
};

// Loader masks of one window, by box (9 to 11 unused).
using LoaderMasks = std::array<const char*, 15>;

struct FamilyDef {
  Equation equation = Equation::HazenWilliams;
  QString stem;   // "HW": the windows frmHWB, frmHWD, frmHWP1, frmHWP2
  QString title;  // "Hazen - Williams": the windows' titles are "<title> [Flow]", ...

  // Captions by quantity.
  Caption temperature, gravity, flow, upstream, downstream, diameter, length, coefficient, upstreamElevation,
      downstreamElevation, drop, third;
  // The column of box 6.
  QString coefficientColumn = QStringLiteral("kinematic_viscosity");

  // Display masks of Calculate's results.
  QString unknownMask = QStringLiteral("###,###,##0.00");
  QString dropMask = QStringLiteral("#####0.00");
  QString thirdMask = QStringLiteral("##,###,##0.00");

  // Label4 indices of "Project:", "Location:", "Date:", "Notes:".
  std::array<int, 4> projectLabels = {0, 1, 2, 3};

  // The focus chain of its windows: as the layout places the controls, or
  // the family's chain (flowEquationTabOrder) with the results visited from
  // box 12 up in every window, or in the downstream-pressure window alone
  // (the others from box 14 down).
  enum class TabOrder { Layout, ResultsUpward, ResultsUpwardWhenDownstream };
  TabOrder tabOrder = TabOrder::ResultsUpwardWhenDownstream;

  // The loader's masks of each window.
  std::function<LoaderMasks(Unknown)> loaderMasks;
  // What a window of the family has beyond the shape (pick lists, boxes
  // whose roles depend on the unknown); runs last on the description.
  std::function<void(WindowDef&, Unknown)> adjust;
  // The inputs of Calculate by quantity, from the boxes read; the shape
  // fills every quantity of the box plan, this adds the equation's own.
  std::function<void(LineInputs&, Unknown, const Inputs&)> readOwn;
};

// "Flow", "Internal Pipe Diameter", "Upstream Pressure", "Downstream Pressure".
QString unknownText(Unknown unknown);
// "B", "D", "P1", "P2".
QString unknownLetter(Unknown unknown);

// The description of the family's window for the unknown.
WindowDef flowEquationWindow(const FamilyDef& family, Unknown unknown);

}  // namespace quarvel::flow_equations
