// What it takes to move an unpressured pipe (frmMovePipe): the exposed pipe
// as a cantilever whose free end is deflected.  The window works in US
// customary units under either unit system and saves into the English
// project file.  The formula is in move_pipe_math.

#include <QLineEdit>

#include "calc/pipe_movement/move_pipe_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/steel_pipe_selector.hpp"
#include "frame/window_text.hpp"

namespace quarvel::pipe_movement {

namespace {

constexpr int kBoxWidthTwips = 975;
constexpr int kSmysBoxWidthTwips = 855;

const WindowDef& movePipeDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmMovePipe");
    w.caption = QStringLiteral("Requirements to Move Unpressured Pipe ( DOT Alert Notice 1/7/1992)");
    w.layout.topTwips = 200;
    w.layout.saveButton = QStringLiteral("Command2");
    w.layout.reportButton = QStringLiteral("Command1");
    w.layout.inputFrame = QStringLiteral("Input and Selected Data: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    w.layout.boxWidth = kBoxWidthTwips / 15;
    w.boxes = {input(0, "Maximum Deflection at the Pipe End [in.]")
                   .saved(QStringLiteral("maximum_deflection"), QStringLiteral("##0.0")),
               input(1, "Nominal Outside Diameter [in.]")
                   .saved(QStringLiteral("pipe_outside_diameter"), QStringLiteral("##0.00")),
               input(2, "Nominal Wall Thickness [in.]").saved(QStringLiteral("pipe_wall_thickness"), QStringLiteral("0.000")),
               input(3, "Specified Minimum Yield Strength [psi]")
                   .saved(QStringLiteral("pipe_smys"), QStringLiteral("#,###,##0")),
               input(4, "Percentage of SMYS [%]").saved(QStringLiteral("percent_of_smys"), QStringLiteral("#,###,##0")),
               result(5, "Maximum Stress Allowed [psi]", {}, "###,###.0")
                   .saved(QStringLiteral("maximum_stress"), QStringLiteral("#,##0.0")),
               result(6, "Total Exposed Pipe Required [ft.]", {}, "###,###.##")
                   .saved(QStringLiteral("total_exposed_pipe"), QStringLiteral("0.00")),
               result(7, "Maximum Load at the Pipe End [lbs]", {}, "###,###.0")
                   .saved(QStringLiteral("maximum_load"), QStringLiteral("0.0")),
               result(8, "Section Modulus", {}, "###,###.0")
                   .saved(QStringLiteral("section_modulus"), QStringLiteral("#,###,##0.0")),
               result(9, "Moment of Inertia", {}, "###,###.0")
                   .saved(QStringLiteral("moment_of_inertia"), QStringLiteral("#,###,##0.0")),
               result(10, "Moment [lb-ft.]", {}, "###,###.0").saved(QStringLiteral("moment"), QStringLiteral("#,###,##0.0"))};
    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Pipe Properties: ");
    pipe.odBox = QStringLiteral("Text1(1)");
    pipe.wtBox = QStringLiteral("Text1(2)");
    pipe.smysBox = QStringLiteral("Text1(3)");
    pipe.emptiedOnStandard = boxNames(0, 10);
    pipe.lists = SelectorBinding::Lists::PickedSize;
    // Plain texts: the outside diameter as the shortest text of its
    // single-precision value, the wall thickness as picked, the SMYS in psi
    // without separators.
    pipe.figures = SelectorBinding::Figures::Plain;
    // The SMYS box is narrower beside the line pipe grades.
    pipe.beforeEmptying = [](Window& win, bool api) {
      if (api) win.box(3)->setFixedWidth(kSmysBoxWidthTwips / 15);
    };
    // Young's modulus stands in the pipe frame above the selector's own
    // rows, as wide as the row leaves it; it is neither emptied by a choice
    // of standard, saved nor reported.
    BoxDef modulus = inputBox(QStringLiteral("Text2"), QStringLiteral("Young's Modulus of Elasticity [psi]"),
                              QStringLiteral("Young's Modulus of Elasticity [psi]"), QStringLiteral("30,000,000"))
                         .keyed(QStringLiteral("youngs_modulus"));
    modulus.label = QStringLiteral("Label4");
    modulus.frame = QStringLiteral("frmSelectPipe");
    modulus.width = -1;
    modulus.selectAll = false;
    modulus.reported = false;
    w.boxes.push_back(modulus);
    pipe.leadingRows = {{QStringLiteral("Text2")}};
    w.layout.selectors = {pipe};
    w.steps.calculate = [](Window& win, const Inputs& in, Outputs& out) {
      // The modulus is tested after the other inputs.
      const double e_psi = win.readNumber(QStringLiteral("youngs_modulus"));
      const MovePipeResults r = movePipe({.deflection_in = in["maximum_deflection"],
                                          .od_in = in["pipe_outside_diameter"],
                                          .wt_in = in["pipe_wall_thickness"],
                                          .smys_psi = in["pipe_smys"],
                                          .percent = in["percent_of_smys"],
                                          .e_psi = e_psi});
      out.set("maximum_stress", r.stress_psi);
      out.set("total_exposed_pipe", r.exposed_ft);
      out.set("maximum_load", r.end_load_lb);
      out.set("section_modulus", r.section_modulus_in3);
      out.set("moment_of_inertia", r.moment_of_inertia_in4);
      out.set("moment", r.moment_lbft);
    };
    w.save.enabled = true;
    w.save.required = boxNames(0, 10);
    w.report.enabled = true;
    w.report.title = QStringLiteral("Requirements to Move Unpressured Pipe ( DOT Alert Notice 1/7/1992)");
    w.report.reference = QStringLiteral("Reference:  DOT Alert Notice 1/7/1992");
    return w;
  }();
  return def;
}

const CalcWindowRegistration regMovePipe("frmMovePipe", &movePipeDef);

}  // namespace

}  // namespace quarvel::pipe_movement
