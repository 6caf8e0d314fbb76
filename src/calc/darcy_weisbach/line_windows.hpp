#pragma once
// The liquid line solvers built from one description: a window that solves
// a liquid line for its internal diameter, its upstream or downstream
// pressure or its flow rate, with the Darcy-Weisbach head loss and the
// Colebrook friction factor.  The Darcy-Weisbach windows (frmDWD, frmDWP1,
// frmDWP2, frmDWQ) and the Colebrook-White windows (frmCWD, frmCWP1,
// frmCWP2, frmCWQ) are the same line solvers under their own names,
// captions and loader masks; the pressure-drop window uses the same
// building blocks.

#include <QString>
#include <string_view>
#include <vector>

#include "calc/darcy_weisbach/darcy_weisbach_math.hpp"
#include "calc/darcy_weisbach/hydraulics_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"

namespace quarvel::darcy_weisbach {

enum class LineUnknown { Diameter, Upstream, Downstream, Flow };

// The display masks in which a loader shows the saved numbers.
struct LineLoadMasks {
  QString outsideDiameter = QStringLiteral("#,##0.0");
  QString temperature = QStringLiteral("#,##0.0");
  QString gravity = QStringLiteral("#,##0.00");
  QString upstream = QStringLiteral("#,##0.0");
  QString downstream = QStringLiteral("#,##0.0");
  QString flow = QStringLiteral("#,##0.0");
  QString diameter = QStringLiteral("#,##0.000");
  QString roughness = QStringLiteral("0.00000");
  QString length = QStringLiteral("0.0");
  QString viscosity = QStringLiteral("#,##0.000");
  QString elevation = QStringLiteral("#,##0.0");
  QString friction = QStringLiteral("#,##0.00000");
  QString head = QStringLiteral("#,##0.0");
  QString loss = QStringLiteral("#,##0.0");
  QString velocity = QStringLiteral("#,##0.0");
};

struct LineWindowDef {
  LineUnknown unknown = LineUnknown::Diameter;
  QString name;         // "frmDWQ"
  QString caption;      // the caption at design
  QString reportTitle;  // LabelTitle of the report
  QString resultFrame = QStringLiteral("Results: ");
  QString pipeFrame;  // caption of frmSelectPipe; the diameter windows have no pipe selector
  int liquidAtLoad = 1;  // the liquid chosen when the window loads
  QString liquidFrame = QStringLiteral("fraProducts");  // the name of the liquid list's frame
  QString reference = QStringLiteral("Reference: \"Hydraulics of Rezizuzi Systems\"");
  LineLoadMasks masks;
};

// The description of a line solver.
WindowDef lineWindow(const LineWindowDef& spec);

// --- Building blocks of the family's windows ----------------------------------

// The factors of the unit lists of an open window: its state (a window of
// the family declares w.steps.state = windowState<UnitFactors>()).
UnitFactors& factorsOf(Window& window);

// cboFlow, cboLength and cboViscosity.  The flow list stands in the row of
// Text1(3) and its pick sets FlowFactor; where the flow is the result, it
// stands apart under Label2 and its pick empties Text1(13) and names the
// unit in Label1(13).
std::vector<ListDef> lineUnitLists(bool flowIsResult);

// The outside-diameter box Text2 (caption Label3) in a row at the bottom of
// the pipe frame: shown, saved (pipe_outside_diameter, shown back through
// loadMask) and reported; Calculate does not read it.
BoxDef outsideDiameterBox(const QString& loadMask);
// The family's pipe selector (hydraulicPipeBinding) with that row.
SelectorBinding linePipeBinding(const QString& caption);
// Load work of a window with a pipe selector: the first API size chosen
// (its pick fills the wall thicknesses).
void loadPipeSelector(Window& window);
// Text1(0), the flowing temperature: "60.0" °F, or "18.0" °C under Metric;
// saved as flowing_temperature and shown back through loadMask.
BoxDef flowingTemperatureBox(const QString& loadMask);
// What the boxes of the family hold, by key: the pressures in psi, the
// internal diameter and the roughness in in., the elevations, the head loss
// and the velocity in ft (ft/s); the flow, length and viscosity convert by
// their lists and the pressure loss per length is worked out in its unit.
void declareLineQuantities(WindowDef& w);

// Load work after the defaults are written: an empty outside diameter.
void emptyOutsideDiameter(Window& window);

// The line the boxes describe: the gravity of the liquid selector from
// specific_gravity, the flowrate where it is an input (0 otherwise), the
// absolute_pipe_roughness, pipe_length, kinematic_viscosity and the
// upstream_ and downstream_elevation.
LiquidLine liquidLine(Window& window, const Inputs& in, std::string_view flowUnit, bool flowIsInput);

// The caption of a box whose unit stands in a list, with the list's text in
// brackets: "Rezizuzi Length [miles]".
QString captionWithUnit(const Window& window, int box, const QString& list);

}  // namespace quarvel::darcy_weisbach
