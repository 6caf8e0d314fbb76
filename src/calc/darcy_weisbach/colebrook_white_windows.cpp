// The Colebrook-White line solvers: internal diameter (frmCWD), upstream
// pressure (frmCWP1), downstream pressure (frmCWP2) and flow rate (frmCWQ)
// of a liquid line, by the Darcy-Weisbach head loss with the friction factor
// of the Colebrook-White equation.  They are the line solvers of the
// Darcy-Weisbach family (line_windows.hpp) under their own names and their
// loaders' own masks, and keep their projects in the table cw_liquid.

#include "calc/darcy_weisbach/line_windows.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"

namespace quarvel::colebrook_white {

namespace {

using darcy_weisbach::LineUnknown;
using darcy_weisbach::LineWindowDef;

LineWindowDef cwDef(LineUnknown unknown, const char* name, const char* title) {
  LineWindowDef s;
  s.unknown = unknown;
  s.name = QString::fromLatin1(name);
  s.caption = QString::fromLatin1(title);
  s.reportTitle = s.caption;
  return s;
}

// The start of the four windows' focus chain: the project block, the ten
// inputs, Calculate, Report and Save.
QStringList inputsThenButtons() {
  return projectNameLocationNotes() + boxNames(0, 9) + controlNames({"Command1", "Command2", "Command3"});
}

// The upstream-pressure, downstream-pressure and flow windows call their
// frames by the names of the window: the project block Frame8, the liquid
// frame Frame1(1), the inputs Frame1(0) and the results Frame2.
WindowDef withNamedFrames(LineWindowDef s) {
  s.liquidFrame = QStringLiteral("Frame1(1)");
  WindowDef w = darcy_weisbach::lineWindow(s);
  numberedFrames(w, QStringLiteral("Frame1(0)"));
  return w;
}

const WindowDef& diameterDef() {
  static const WindowDef def = [] {
    LineWindowDef s = cwDef(LineUnknown::Diameter, "frmCWD", "Colebrook-White [Internal Pipe Diameter]");
    s.liquidAtLoad = 0;
    s.masks.roughness = QStringLiteral("0.000000");
    s.masks.viscosity = QStringLiteral("#,##0.0000000");
    WindowDef w = darcy_weisbach::lineWindow(s);
    w.layout.tabOrder = inputsThenButtons() +
                        controlNames({"cboProducts", "cboSG", "cboViscosity", "cboLength", "cboFlow"}) + boxNamesDown(14, 10) +
                        controlNames({"Text5(2)"});
    return w;
  }();
  return def;
}

const WindowDef& upstreamDef() {
  static const WindowDef def = [] {
    LineWindowDef s = cwDef(LineUnknown::Upstream, "frmCWP1", "Colebrook-White [Upstream Pressure]");
    s.pipeFrame = QStringLiteral("Select Pipe Dimensions: ");
    s.masks.upstream = QStringLiteral("#,##0.00");
    s.masks.downstream = QStringLiteral("#,##0.00");
    s.masks.viscosity = QStringLiteral("#,##0.00000000");
    s.masks.head = QStringLiteral("#,##0.00");
    s.masks.loss = QStringLiteral("#,##0.00");
    WindowDef w = withNamedFrames(s);
    w.layout.tabOrder = inputsThenButtons() + boxNames(10, 14) +
                        controlNames({"cboSG", "cboFlow", "cboLength", "cboViscosity", "cboProducts", "frmSelectPipe", "Text2",
                                      "Text5(2)"});
    return w;
  }();
  return def;
}

const WindowDef& downstreamDef() {
  static const WindowDef def = [] {
    LineWindowDef s = cwDef(LineUnknown::Downstream, "frmCWP2", "Colebrook-White [Downstream Pressure]");
    s.pipeFrame = QStringLiteral("Select Pipe Dimensions:");
    s.masks.upstream = QStringLiteral("#,##0.00");
    s.masks.downstream = QStringLiteral("#,##0.00");
    s.masks.viscosity = QStringLiteral("#,##0.0000000");
    s.masks.loss = QStringLiteral("#,##0.00");
    WindowDef w = withNamedFrames(s);
    w.layout.tabOrder = inputsThenButtons() +
                        controlNames({"cboProducts", "frmSelectPipe", "cboSG", "cboFlow", "cboLength", "cboViscosity"}) +
                        boxNamesDown(14, 10) + controlNames({"Text5(2)"});
    return w;
  }();
  return def;
}

const WindowDef& flowDef() {
  static const WindowDef def = [] {
    LineWindowDef s = cwDef(LineUnknown::Flow, "frmCWQ", "Colebrook-White [Flow]");
    s.pipeFrame = QStringLiteral("Select Pipe Dimensions: ");
    s.masks.outsideDiameter = QStringLiteral("#,##0.00");
    s.masks.upstream = QStringLiteral("#,##0.00");
    s.masks.downstream = QStringLiteral("#,##0.00");
    s.masks.viscosity = QStringLiteral("#,##0.000000");
    s.masks.loss = QStringLiteral("#,##0.00");
    WindowDef w = withNamedFrames(s);
    // The flow's unit list comes last, after the date.
    w.layout.tabOrder = inputsThenButtons() +
                        controlNames({"cboProducts", "frmSelectPipe", "cboSG", "cboLength", "cboViscosity"}) +
                        boxNamesDown(14, 10) + controlNames({"Text5(2)", "cboFlow"});
    return w;
  }();
  return def;
}

const CalcWindowRegistration regDiameter("frmCWD", &diameterDef);
const CalcWindowRegistration regUpstream("frmCWP1", &upstreamDef);
const CalcWindowRegistration regDownstream("frmCWP2", &downstreamDef);
const CalcWindowRegistration regFlow("frmCWQ", &flowDef);

}  // namespace

}  // namespace quarvel::colebrook_white
