// The allowable tensile load of a polyethylene pipe pulled into a
// horizontally drilled bore (frmATL_PE_GasPipe), after ASTM F 1804 - 08.
// The formula works in US customary units: under Metric the boxes bring the
// diameter and the strength to them and the load back.  The formula is in
// pe_hdd_math.

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "calc/pe_pipe/pe_hdd_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"

namespace quarvel::pe_pipe {

namespace {

// The guidance of ASTM F 1804 on the safety factors and the tensile yield
// strength; no value of it enters the calculation.
const char* const kNote[] = {
    "1. Tensile Yield Design Safety Factor is usually 0.5 or less.",
    "If the value is not available from manufacturer, a value",
    "of 0.4 is used.",
    "",
    "2. Time Under Tension Design Safety Factor based on 5 % strain,",
    "design factors : 1.00 for times up to 1 hr, 0.95 for  times to 12 hr, and",
    "0.91 for times to 24 hr.",
    "",
    "3. For installation temperature of 100\u00baF or less tensile yield strength is:",
    "- 2600 [psi] for PE2406, PE2606, and PE2708",
    "- 3000 [psi] for PE3408, PE3608, PE3710, PE4608, and PE4710, or",
    "value from pipe manufacturer.",
    "For installation temperature above 100\u00baF pipe manufacturers\u2019 values for",
    "elevated tensile yield strength should be used.",
};

// The note in blue Arial over its lines in black.
QWidget* makeNote(Window& win) {
  auto* note = new QGroupBox(QStringLiteral("Note: Reference from ASTM F 1804 - 08 for Gas Pipe: "), win.widget());
  note->setObjectName(QStringLiteral("Frame3"));
  note->setStyleSheet(QStringLiteral("QGroupBox#Frame3 { color: blue; font-family: Arial; font-size: 9pt; }"));
  QStringList lines;
  for (const char* l : kNote) lines << QString::fromUtf8(l);
  auto* picture = new QLabel(lines.join(QLatin1Char('\n')), note);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setStyleSheet(QStringLiteral("font-family: Arial; color: black;"));
  (new QVBoxLayout(note))->addWidget(picture);
  return note;
}

const WindowDef& atlDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmATL_PE_GasPipe");
    w.caption = QStringLiteral("Allowable Tensile Load (ATL) for PE Pipe During Pull-In Installation");
    w.revision = QStringLiteral(" (Revision: 12.0.0)");
    w.layout.topTwips = 200;
    w.layout.projectLabelIndex = {0, 2, 3, 4};
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.reportButton = QStringLiteral("Command2");
    w.layout.saveButton = QStringLiteral("Command3");
    w.layout.tabOrder = controlNames({"Text5(0)", "Text5(1)", "Text5(2)", "RichTextBox1"}) + boxNames(0, 4) +
                        controlNames({"Command1", "Text1(5)", "Command2", "Command3", "Command4"});
    w.layout.clearButton = QStringLiteral("Command4");
    numberedFrames(w);
    w.layout.inputFrame = QStringLiteral("Input Variables: ");
    w.layout.resultFrame = QStringLiteral("Result: ");
    w.layout.selectAll = SelectAll::None;
    const QString dr = QStringLiteral("Pipe Dimension Ratio");
    const QString fy = QStringLiteral("Tensile Yield Design Safety Factor");
    const QString ft = QStringLiteral("Time Under Tension Design Safety Factor");
    w.boxes = {inputBox(0, QStringLiteral("Pipe Outside Diameter [in]"), QStringLiteral("Pipe Outside Diameter [mm]"))
                   .saved(QStringLiteral("pipe_od"), QStringLiteral("#,##0.000")),
               inputBox(1, dr, dr).saved(QStringLiteral("pipe_sdr"), QStringLiteral("#,##0.00")),
               inputBox(2, fy, fy).saved(QStringLiteral("yield_safety_factor"), QStringLiteral("#,##0.0")),
               inputBox(3, ft, ft).saved(QStringLiteral("time_safety_factor"), QStringLiteral("#,##0.00")),
               inputBox(4, QStringLiteral("Tensile Yield Strength [psi]"),
                        QStringLiteral("Tensile Yield Strength [MPa]"))
                   .saved(QStringLiteral("tensile_yield_strength"), QStringLiteral("#,##0")),
               resultBox(5, QStringLiteral("ATL - Allowable Tensile Load [lbf]"),
                         QStringLiteral("ATL - Allowable Tensile Load [kN]"), QStringLiteral("#,##0"))
                   .keyed(QStringLiteral("allowable_tensile_load"))};
    w.boxes.back().metricMask = QStringLiteral("#,##0.0");
    w.boxes[0].quantity = Quantity::Inches;
    w.boxes[4].quantity = Quantity::Psi;
    w.boxes[5].quantity = Quantity::Pounds;
    // The note at the left; the project block above the inputs at the right;
    // Clear first in the row of buttons.
    w.layout.parts = {{QStringLiteral("Frame3"), makeNote}};
    w.layout.leftColumn = {{QStringLiteral("Frame3")}};
    w.layout.rightColumn = {{w.layout.projectFrameName}};
    w.layout.buttonRow = {QStringLiteral("Command4")};
    w.layout.dateReadOnly = true;
    w.helpTopic = 1690;
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      if (in["pipe_sdr"] < 0)
        throw CalcMessage{QStringLiteral("HDD Quarvel - Pro Edition"),
                          QStringLiteral("Pipe dimension ratio can not be less then zero!    "), false};
      out.set(QStringLiteral("allowable_tensile_load"),
              allowableTensileLoad(in["pipe_od"], in["pipe_sdr"], in["yield_safety_factor"],
                                   in["time_safety_factor"], in["tensile_yield_strength"]));
    };
    w.steps.domainErrorTitle = QStringLiteral("HDD Quarvel");
    // Clear empties the five inputs; the load and the project stay.
    w.hooks.onClear = [](Window& win) { win.emptyBoxes(0, 4); };

    w.save.enabled = true;
    w.save.overwriteTitle = QStringLiteral("HDD Quarvel");
    w.save.checkProjectName = true;
    w.save.required = boxNames(0, 4);

    w.report.enabled = true;
    w.report.title = QStringLiteral("ATL - Allowable Tensile Load for PE Pipe During Pull-In Installation");
    w.report.reference = QStringLiteral(
        "Reference: ASTM F 1804 - 08 \"Standard Practice for Determining Allowable Tensile Load for Polyethylene "
        "(PE) Gas Pipe During Pull-In Installation\"");
    w.report.inputHeading = QStringLiteral("INPUT PARAMETERS:");
    w.report.resultsHeading = QStringLiteral("RESULT OF CALCULATION:");
    w.report.revisionLabel = QStringLiteral("Revision: 12.0.0");
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmATL_PE_GasPipe", &atlDef);

}  // namespace

}  // namespace quarvel::pe_pipe
