// The line pack window: the gas packed in a rezizuzi section between an
// upstream and a downstream pressure, in US customary units whatever the
// unit system; its projects always go to the English project file.  A short
// copy of the steel pipe selector fills the inside diameter.  The formula is
// in gas_line_math.

#include <QLabel>
#include <QLineEdit>

#include "calc/testing/gas_line_math.hpp"
#include "calc/testing/hydrotest_math.hpp"
#include "calc/testing/testing_windows.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"

namespace quarvel::testing {

namespace {

// The lambda runs once, on the first call, and the result stays in a function-local static, so
// callers share one definition that lives until the program ends. Nothing here may depend on the
// state of an open window; what varies is read inside the calculate and report callbacks.
const WindowDef& linePackDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmPackInRezizuzi");
    w.caption = QStringLiteral("Pack in Gas Rezizuzi");
    w.layout.topTwips = 100;
    w.layout.projectLabels = QStringLiteral("Label4");
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.reportButton = QStringLiteral("Command2");
    w.layout.saveButton = QStringLiteral("Command3");
    w.layout.selectAll = SelectAll::InputBoxesOnly;
    numberedFrames(w, QStringLiteral("Frame1(0)"));
    w.layout.inputFrame = QStringLiteral("Pipe and Operational Data: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    // The same captions under both unit systems.
    w.boxes = {input(0, QStringLiteral("Average Gas Temperature [\u00B0F]"), {}, "60")
                   .saved(QStringLiteral("gas_temperature"), QStringLiteral("##0.0")),
               input(1, QStringLiteral("Base Pressure [psia]"), {}, "14.71")
                   .saved(QStringLiteral("base_pressure"), QStringLiteral("##0.00")),
               input(2, QStringLiteral("Upstream Pressure [psig]"))
                   .saved(QStringLiteral("upstream_pressure"), QStringLiteral("#,##0.0")),
               input(3, QStringLiteral("Downstream Pressure [psig]"))
                   .saved(QStringLiteral("downstream_pressure"), QStringLiteral("#,##0.0")),
               input(4, QStringLiteral("Internal Pipe Diameter [in]"))
                   .saved(QStringLiteral("internal_pipe_diameter"), QStringLiteral("#,##0.00")),
               input(5, QStringLiteral("Rezizuzi Length")).saved(QStringLiteral("rezizuzi_length"), QStringLiteral("#,##0.0")),
               input(6, QStringLiteral("Gas Specific Gravity"), {}, "0.60")
                   .saved(QStringLiteral("gas_specific_gravity"), QStringLiteral("0.00")),
               result(7, QStringLiteral("Average Pressure [psia]"), {}, "#,###.00")
                   .saved(QStringLiteral("average_pressure"), QStringLiteral("0.0")),
               result(8, QStringLiteral("Average Compressibility Factor"), {}, "0.0000")
                   .saved(QStringLiteral("compressibility_factor"), QStringLiteral("0.0000")),
               result(9, QStringLiteral("Pack in Gas Rezizuzi [MSCF]"), {}, "#,###,###")
                   .saved(QStringLiteral("pack_in_rezizuzi"), QStringLiteral("#,###,##0.0"))};

    // The caption of box 5 carries no unit, so this list is what gives the length its meaning. The
    // picked text goes straight to feetPerLengthUnit, so a new or renamed item must be known there
    // too.
    ListDef unit;
    unit.name = QStringLiteral("cboLength");
    unit.items = {QStringLiteral("miles"), QStringLiteral("feet")};
    unit.besideBox = QStringLiteral("Text1(5)");
    w.layout.lists = {unit};

    // Starts from the shared hydraulic pipe binding and overrides only what differs in this
    // window: the figures, the mask of the inside diameter and the list of sizes.
    SelectorBinding pipe = hydraulicPipeBinding(QStringLiteral("Select Pipe: "));
    pipe.figures = SelectorBinding::Figures::Plain;
    pipe.idMask = QStringLiteral("#,###.###");
    pipe.apiSizes = testingApiSizes();
    // The selector's outside-diameter box, which nothing reads, stays hidden
    // under the lists.
    BoxDef od = input(-1, QStringLiteral("Pipe Outside Diameter[in.]"));
    // The box has index -1 and an array name of its own, which keeps it out of the Text1
    // numbering. The required boxes and the report loops, which run over 0 to 9, therefore never
    // touch it.
    od.array = QStringLiteral("Text2");
    od.label = QStringLiteral("Label3");
    od.frame = QStringLiteral("frmSelectPipe");
    od.selectAll = false;
    // Appended after the ten numbered boxes, so that the position of each of those in w.boxes
    // still equals its box number.
    w.boxes.push_back(od);
    pipe.extraRows = {{QStringLiteral("Text2")}};
    // The hidden entry, the extra selector row and od.array must all use the same name, or the box
    // would be placed but not hidden.
    w.layout.hidden = {QStringLiteral("Text2")};
    w.layout.selectors = {pipe};

    w.layout.dateReadOnly = true;

    // Inputs and outputs are addressed by the column names given to saved() above, not by box
    // number. Renaming a column means changing its key here as well.
    w.steps.calculate = [](Window& win, const Inputs& in, Outputs& out) {
      // linePack takes the length as typed together with this factor, so the box itself keeps the
      // figure in the picked unit.
      const double perUnit = feetPerLengthUnit(win.text(QStringLiteral("cboLength")).toStdString());
      const LinePackResult r = linePack({.t_F = in["gas_temperature"],
                                         .pb_psia = in["base_pressure"],
                                         .p1_psig = in["upstream_pressure"],
                                         .p2_psig = in["downstream_pressure"],
                                         .d_in = in["internal_pipe_diameter"],
                                         .length = in["rezizuzi_length"],
                                         .feet_per_unit = perUnit,
                                         .sg = in["gas_specific_gravity"]});
      // The status is tested before any output is set. The throw leaves the callback, so a refused
      // pair of pressures delivers no results from this run.
      if (r.status == LinePackStatus::DownstreamAboveUpstream) {
        beep();
        throw CalcMessage{kAppTitle, QStringLiteral("Downstream pressure can not be higher then upstream pressure!  "),
                          false, Icon::Critical};
      }
      out.set("average_pressure", r.pavg_psia);
      out.set("compressibility_factor", r.z);
      out.set("pack_in_rezizuzi", r.pack_mscf);
    };
    w.steps.domainErrorTitle = kGasDomainTitle;

    w.save.enabled = true;
    // Boxes 7 to 9 are results, so the required set covers the calculated figures as well as the
    // inputs.
    w.save.required = boxNames(0, 9);
    w.save.columns = {listIndexColumn(QStringLiteral("cbo_length"), QStringLiteral("cboLength"))};

    w.report.enabled = true;
    w.report.title = QStringLiteral("Pack in Gas Rezizuzi");
    w.report.reference = QStringLiteral("Reference: Gas Engineers Handbook, Industrial Press, 1965");
    // The report copies the text of the labels and boxes as they stand in the window and
    // recalculates nothing. Only row 5 is treated apart, because its unit is in the list and not
    // in the caption.
    w.report.blocks = [](const Window& win) {
      ReportBlock inputs{QStringLiteral("PIPE AND OPERATIONAL DATA:"), {}};
      for (int i = 0; i <= 6; ++i)
        inputs.pairs << ReportPair{i == 5 ? captionWithUnit(win, 5, QStringLiteral("cboLength")) : win.label(i)->text(),
                                   win.box(i)->text()};
      ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
      for (int i = 7; i <= 9; ++i) results.pairs << ReportPair{win.label(i)->text(), win.box(i)->text()};
      return QList<ReportBlock>{inputs, results};
    };
    return w;
  }();
  return def;
}

// Constructed during static initialisation, which is how the window becomes known without a call
// from elsewhere. It is given the address of linePackDef and not a finished definition, and its
// key repeats w.name.
const CalcWindowRegistration reg("frmPackInRezizuzi", &linePackDef);

}  // namespace

}  // namespace quarvel::testing
