// The steel line-pipe pressure-design windows: design pressure and required
// wall thickness to ASME B31.4, hoop and longitudinal stress, and the
// pressure at a percent of SMYS.  Each is its description; the formulas are
// in pressure_design_math.

#include <QLineEdit>

#include "calc/pressure_design/pressure_design_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/factor_lists.hpp"
#include "common/globals.hpp"
#include "common/weld_joint_factor_math.hpp"

namespace quarvel::pressure_design {

namespace {

const QString kOd_en = QStringLiteral("Outside Pipe Diameter [in.]");
const QString kOd_si = QStringLiteral("Outside Pipe Diameter [mm]");
const QString kSmys_en = QStringLiteral("SMYS-Specified Minimum Yield Strength [psi]");
const QString kSmys_si = QStringLiteral("SMYS-Specified Minimum Yield Strength [MPa]");
const QString kE = QStringLiteral("E - Weld Joint Factor");
const QString kF = QStringLiteral("F - Design Factor");
const QString kP_en = QStringLiteral("Internal Design Pressure [psig]");
const QString kP_si = QStringLiteral("Internal Design Pressure [MPa]");

const WindowDef& designPressureDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmDesignPressureLiquid");
    w.caption = QStringLiteral("Design Pressure - Steel Pipe ASME B31.4 ");
    w.layout.topTwips = 50;
    w.layout.projectLabels = QStringLiteral("Label4");
    w.layout.projectLabelIndex = {4, 1, 2, 3};
    w.layout.selectAll = SelectAll::None;
    w.layout.inputFrame = QStringLiteral("Input: ");
    w.layout.resultFrame = QStringLiteral("Result:");
    w.boxes = {inputBox(0, kOd_en, kOd_si).saved(QStringLiteral("outside_pipe_diameter"), QStringLiteral("#,##0.00")),
               inputBox(1, QStringLiteral("Pipe Wall Thickness [in.]"), QStringLiteral("Pipe Wall Thickness [mm]"))
                   .saved(QStringLiteral("pipe_wall_thickness"), QStringLiteral("#,##0.000")),
               inputBox(2, kSmys_en, kSmys_si).saved(QStringLiteral("pipe_smys_liquid"), QStringLiteral("#,##0")),
               inputBox(3, kE, kE, QStringLiteral("1.00")).saved(QStringLiteral("weld_joint_factor"), QStringLiteral("#,##0.00")),
               inputBox(4, kF, kF, QStringLiteral("0.72")).saved(QStringLiteral("design_factor"), QStringLiteral("#,##0.00")),
               resultBox(5, kP_en, kP_si, QStringLiteral("###,###.00"))
                   .saved(QStringLiteral("internal_design_pressure"), QStringLiteral("#,##0.0"))};
    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Select Pipe Dimensions && SMYS: ");
    pipe.odBox = QStringLiteral("Text1(0)");
    pipe.wholeMillimetresAbove406 = true;
    pipe.wtBox = QStringLiteral("Text1(1)");
    pipe.smysBox = QStringLiteral("Text1(2)");
    pipe.emptiedOnStandard = boxNames(0, 5);
    pipe.lists = SelectorBinding::Lists::FixedSize;
    pipe.beforeEmptying = [](Window& win, bool api) { refillWeldTypes(win, api); };
    // A new API grade needs its weld type checked again.
    pipe.afterGrade = [](Window& win, bool api) {
      if (api) win.setBoxText(3, QString());
    };
    w.layout.selectors = {pipe};
    w.layout.lists = {weldJointFactorList(QStringLiteral("E - Weld Joint Factor"), QStringLiteral("Text1(3)")),
                      designFactorList(QStringLiteral("F - Design Factor, DOT Code, Part 195"), designFactorItemsTitleCase(),
                                       QStringLiteral("Text1(4)"))};
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("internal_design_pressure"), designPressure({.d = in["outside_pipe_diameter"],
                                                                          .t = in["pipe_wall_thickness"],
                                                                          .smys = in["pipe_smys_liquid"],
                                                                          .e = in["weld_joint_factor"],
                                                                          .f = in["design_factor"]}));
    };
    w.save.enabled = true;
    w.save.required = boxNames(0, 5);
    w.save.columns = {listIndexColumn(QStringLiteral("cbo_design"), QStringLiteral("cboDesignFactor"))};
    w.report.enabled = true;
    w.report.title = QStringLiteral("Design Pressure - Steel Pipe ASME B31.4");
    w.report.reference = QStringLiteral("Reference: CFR Part 195 and ASME B31.4");
    return w;
  }();
  return def;
}

const WindowDef& wallThicknessDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmWallThicknessLiquid");
    w.caption = QStringLiteral("Required Design Wall Thickness - Straight Steel Pipe ASME B31.4 Art. 404.1");
    w.layout.topTwips = 50;
    w.layout.projectLabels = QStringLiteral("Label4");
    w.layout.projectLabelIndex = {4, 1, 2, 3};
    w.layout.selectAll = SelectAll::None;
    w.layout.inputFrame = QStringLiteral("Input:");
    w.layout.resultFrame = QStringLiteral("Results:");
    w.boxes = {inputBox(0, kOd_en, kOd_si).saved(QStringLiteral("outside_pipe_diameter"), QStringLiteral("#,##0.00")),
               inputBox(1, kP_en, kP_si).saved(QStringLiteral("internal_design_pressure"), QStringLiteral("#,##0.0")),
               inputBox(2, kSmys_en, kSmys_si).saved(QStringLiteral("pipe_smys_liquid"), QStringLiteral("#,##0")),
               inputBox(3, kE, kE, QStringLiteral("1.00")).saved(QStringLiteral("weld_joint_factor"), QStringLiteral("#,##0.00")),
               inputBox(4, kF, kF, QStringLiteral("0.72")).saved(QStringLiteral("design_factor"), QStringLiteral("#,##0.00")),
               inputBox(5, QStringLiteral("A - Sum of Allowances [in.]"), QStringLiteral("A - Sum of Allowances [mm]"),
                        QStringLiteral("0.00"))
                   .saved(QStringLiteral("sum_of_allowances"), QStringLiteral("#,##0.0")),
               resultBox(6, QStringLiteral("Required Design Wall Thickness [in.]"),
                         QStringLiteral("Required Design Wall Thickness [mm]"), QStringLiteral("###,##0.000"))
                   .saved(QStringLiteral("wall_thickness"), QStringLiteral("#,##0.000")),
               resultBox(7, QStringLiteral("Applicable Allowable Stress [psi]"),
                         QStringLiteral("Applicable Allowable Stress [MPa]"), QStringLiteral("###,###.00"))
                   .saved(QStringLiteral("applicable_stress"), QStringLiteral("#,##0"))};
    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Select Pipe Dimensions && SMYS:");
    // No wall-thickness box: here the wall thickness is the result, and a
    // wall-thickness pick writes nothing.
    pipe.odBox = QStringLiteral("Text1(0)");
    pipe.smysBox = QStringLiteral("Text1(2)");
    pipe.emptiedOnStandard = boxNames(0, 7);
    pipe.lists = SelectorBinding::Lists::FixedSize;
    pipe.rows = SelectorBinding::Rows::SizeGradeWall;
    pipe.wholeMillimetresAbove406 = true;
    pipe.astmDiameterAsStored = true;
    pipe.beforeEmptying = [](Window& win, bool api) { refillWeldTypes(win, api); };
    pipe.afterGrade = [](Window& win, bool) { win.setBoxText(3, QString()); };
    w.layout.selectors = {pipe};
    w.layout.lists = {weldJointFactorList(QStringLiteral("E - Weld Joint Factor:"), QStringLiteral("Text1(3)")),
                      designFactorList(QStringLiteral("F - Design Factor, DOT Code, Part 195:"), designFactorItemsLowerCase(),
                                       QStringLiteral("Text1(4)"))};
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      const WallThickness r = wallThickness({.d = in["outside_pipe_diameter"],
                                             .p = in["internal_design_pressure"],
                                             .smys = in["pipe_smys_liquid"],
                                             .e = in["weld_joint_factor"],
                                             .f = in["design_factor"],
                                             .a = in["sum_of_allowances"]});
      out.set(QStringLiteral("wall_thickness"), r.t);
      out.set(QStringLiteral("applicable_stress"), r.allowableStress);
    };
    w.save.enabled = true;
    w.save.required = boxNames(0, 7);
    w.save.columns = {listIndexColumn(QStringLiteral("cbo_design"), QStringLiteral("cboDesignFactor"))};
    w.report.enabled = true;
    w.report.title = QStringLiteral("Minimum Pipe Wall Thickness - Steel Pipe ASME B31.4");
    w.report.reference = QStringLiteral("Reference: CFR Part 195 and ASME B31.4");
    w.report.resultsHeading = QStringLiteral("RESULT OF CALCULATION:");
    return w;
  }();
  return def;
}

const WindowDef& hoopLongitudinalDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmHoopLongitudinal");
    w.caption = QStringLiteral("Hoop & Longitudinal Stress");
    w.layout.topTwips = 200;
    w.layout.inputFrame = QStringLiteral("Input and Selected Data:");
    w.layout.resultFrame = QStringLiteral("Results: ");
    w.boxes = {inputBox(0, QStringLiteral("Nominal Pipe Size"), QStringLiteral("Nominal Pipe Size"))
                   .savedText(QStringLiteral("nominal_pipe_size")),
               inputBox(1, QStringLiteral("Nominal Outside Diameter [in.]"), QStringLiteral("Nominal Outside Diameter [mm]"))
                   .saved(QStringLiteral("nominal_outside_diameter"), QStringLiteral("##0.00")),
               inputBox(2, QStringLiteral("Nominal Wall Thickness [in.]"), QStringLiteral("Nominal Wall Thickness [mm]"))
                   .saved(QStringLiteral("nominal_wall_thickness"), QStringLiteral("0.000")),
               inputBox(3, QStringLiteral("Internal Pressure [psig]"), QStringLiteral("Internal Pressure [MPa]"))
                   .savedText(QStringLiteral("internal_pressure"), QStringLiteral("#,##0.0")),
               resultBox(4, QStringLiteral("Hoop Stress [psi]"), QStringLiteral("Hoop Stress [MPa]"), QStringLiteral("###,###.0"))
                   .saved(QStringLiteral("hoop_stress"), QStringLiteral("#,###,##0.0")),
               resultBox(5, QStringLiteral("Longitudinal Stress [psi]"), QStringLiteral("Longitudinal Stress [Mpa]"),
                         QStringLiteral("###,###.0"))
                   .saved(QStringLiteral("longitudinal_stress"), QStringLiteral("#,###,##0.0"))};
    w.steps.readOrder = {1, 2, 3};
    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Pipe Properties: ");
    pipe.apiOption = QStringLiteral("Option2");
    pipe.astmOption = QStringLiteral("Option1");
    pipe.sizeBox = QStringLiteral("Text1(0)");
    pipe.odBox = QStringLiteral("Text1(1)");
    pipe.wholeMillimetresAbove406 = true;
    pipe.wtBox = QStringLiteral("Text1(2)");
    pipe.emptiedOnStandard = boxNames(0, 5);
    pipe.grades = SelectorBinding::Grades::Hidden;
    pipe.apiWallDesign = QStringLiteral("Wall Thickness ");
    pipe.astmWallDesign = QStringLiteral("Wall Thickness");
    pipe.afterEmptying = [](Window& win, bool) { win.box(0)->setFocus(); };
    w.layout.selectors = {pipe};
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      const ThinWallStresses s =
          thinWallStresses(in["nominal_outside_diameter"], in["nominal_wall_thickness"], in["internal_pressure"]);
      out.set(QStringLiteral("hoop_stress"), s.hoop);
      out.set(QStringLiteral("longitudinal_stress"), s.longitudinal);
    };
    w.save.enabled = true;
    w.save.required = boxNames(0, 5);
    w.report.enabled = true;
    w.report.title = QStringLiteral("Hoop and Longitudinal Stress");
    w.report.reference = QStringLiteral("Reference: DOT Office of Rezizuzi Safety, Handbook");
    return w;
  }();
  return def;
}

const WindowDef& percentSmysDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmPercentSMYS");
    w.caption = QStringLiteral("Internal Pressure - Percent of SMYS");
    w.layout.topTwips = 400;
    w.layout.projectBlock = false;
    w.layout.selectAll = SelectAll::None;
    w.layout.inputFrame = QStringLiteral("Pipe and Operational Characteristics:");
    w.layout.resultFrame = QStringLiteral("Result: ");
    w.boxes = {inputBox(0, QStringLiteral("Nominal Pipe Size"), QStringLiteral("Nominal Pipe Size")),
               inputBox(1, QStringLiteral("Nominal Outside Diameter [in.]"), QStringLiteral("Nominal Outside Diameter [mm]"))
                   .keyed(QStringLiteral("nominal_outside_diameter")),
               inputBox(2, QStringLiteral("Nominal Wall Thickness [in.]"), QStringLiteral("Nominal Wall Thickness [mm.]"))
                   .keyed(QStringLiteral("nominal_wall_thickness")),
               inputBox(3, QStringLiteral("Grade"), QStringLiteral("Grade")),
               inputBox(4, QStringLiteral("Specified Minimum Yield Strength [psi]"),
                        QStringLiteral("Specified Minimum Yield Strength [MPa]"))
                   .keyed(QStringLiteral("smys")),
               inputBox(5, QStringLiteral("Percent of SMYS [%]"), QStringLiteral("Percent of SMYS [%]"))
                   .keyed(QStringLiteral("percent_of_smys")),
               resultBox(8, QStringLiteral("Internal Pressure [psi]"), QStringLiteral("Internal Pressure [MPa]"),
                         QStringLiteral("###,###.##"))
                   .keyed(QStringLiteral("internal_pressure"))};
    // The grade box is narrow for the API grades, as the selector opens.
    w.boxes[3].width = 855 / 15;
    w.steps.readOrder = {1, 2, 4, 5};
    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Select Pipe: ");
    pipe.sizeBox = QStringLiteral("Text1(0)");
    pipe.odBox = QStringLiteral("Text1(1)");
    pipe.wholeMillimetresAbove406 = true;
    pipe.wtBox = QStringLiteral("Text1(2)");
    pipe.gradeBox = QStringLiteral("Text1(3)");
    pipe.smysBox = QStringLiteral("Text1(4)");
    pipe.emptiedOnStandard = boxNames(0, 8);
    pipe.apiWallDesign = QStringLiteral("Wall Thickness");
    pipe.astmWallDesign = QStringLiteral("Wall Thickness");
    pipe.astmWallEnglish = QStringLiteral("Wall Thickness [in]");
    // The grade box is narrow for the API grades and wide for the ASTM grade names.
    pipe.beforeEmptying = [](Window& win, bool api) { win.box(3)->setFixedWidth(api ? 855 / 15 : 2055 / 15); };
    w.layout.selectors = {pipe};
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("internal_pressure"),
              pressureAtPercentSmys(in["nominal_outside_diameter"], in["nominal_wall_thickness"], in["smys"],
                                    in["percent_of_smys"]));
    };
    return w;
  }();
  return def;
}

const CalcWindowRegistration regDesignPressure("frmDesignPressureLiquid", &designPressureDef);
const CalcWindowRegistration regWallThickness("frmWallThicknessLiquid", &wallThicknessDef);
const CalcWindowRegistration regHoopLongitudinal("frmHoopLongitudinal", &hoopLongitudinalDef);
const CalcWindowRegistration regPercentSmys("frmPercentSMYS", &percentSmysDef);

}  // namespace

}  // namespace quarvel::pressure_design
