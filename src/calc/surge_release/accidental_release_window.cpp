// The accidental release window (frmAccidentalRelease): the outflow through
// a hole in a liquid line while it is pressured, the jet and its spray
// distance, and the gravity outflow of the isolated section until the leak is
// plugged, with the volumes spilled.  The window works in US customary units
// under both unit systems (its pipe lists in inches, its length list in
// miles and feet), and its projects lie in the English Reports file.  The
// formula is in accidental_release_math.

#include <QLabel>
#include <QLineEdit>

#include "calc/surge_release/accidental_release_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/liquid_selector.hpp"
#include "frame/window_text.hpp"

namespace quarvel::surge_release {

namespace {

// releaseDef installs this as hooks.load. It makes the opening pick through the pipe selector's
// own step, so the wall list is filled by the same path as a later pick.
void load(Window& w) {
  // The first size shown is a pick: its wall thicknesses are listed.
  w.selector()->apiSizeStep();
}

// Reads the inputs by the keys that releaseDef gives the boxes with saved(), and writes the
// results by the keys given with keyed(). A key renamed in one place has to be renamed in the
// other. No value is converted here, because the captions already fix the units that the suffixes
// of ReleaseInputs name. The gravity alone takes a detour: the box may be on another basis chosen
// in cboSG, so the liquid selector turns it into a specific gravity first.
void calculateRelease(Window& w, const Inputs& in, Outputs& out) {
  // The diameter (box 4) and the section length (box 6) are read but enter
  // no formula.
  const ReleaseInputs r{.pa_psia = in["atmospheric_pressure"],
                        .sg = LiquidSelector::of(*w.widget())->specificGravity(in["specific_gravity"]),
                        .p_psig = in["line_pressure"],
                        .cd = in["cd_discharge_coefficient"],
                        .area_in2 = in["area_of_hole"],
                        .z_ft = in["elevation_at_hole"],
                        .zl_ft = in["elevation_left"],
                        .zr_ft = in["elevation_right"],
                        .t1_min = in["isolation_time"],
                        .t2_min = in["plug_time"]};
  // Every result is computed before the first one is set, so an exception raised in the formula
  // leaves out untouched by this function.
  const ReleaseResults x = accidentalRelease(r);
  // The order of these calls is free, since the key and not the position finds the box:
  // release_velocity goes to box 13, while peak_release_flowrate, set fifth, goes to box 12.
  out.set(QStringLiteral("release_velocity"), x.velocity_ft_s);
  out.set(QStringLiteral("horizontal_release_velocity"), x.horizontal_ft_s);
  out.set(QStringLiteral("time_to_apex"), x.apex_s);
  out.set(QStringLiteral("spray_distance"), x.spray_ft);
  out.set(QStringLiteral("peak_release_flowrate"), x.peak_rate_bbl_min);
  out.set(QStringLiteral("v1_volume_discharged"), x.v1_bbl);
  out.set(QStringLiteral("gravity_release_flowrate"), x.gravity_rate_bbl_min);
  out.set(QStringLiteral("v2_volume_discharged"), x.v2_bbl);
  out.set(QStringLiteral("total_volume_discharged"), x.total_bbl);
}

// Builds the report from the captions and texts standing in the window and calculates nothing
// again. The figures therefore carry the rounding of each box's mask, and a box that is empty is
// reported empty.
QList<ReportBlock> releaseReport(const Window& w) {
  // Joins a box's caption with its text. When a list is named, its current text is added as the
  // unit or basis: box 6 with "miles" picked reads "Length of Rezizuzi Section [miles]". A null
  // list leaves the caption as it stands.
  auto pair = [&w](int i, const char* list = nullptr) {
    QString caption = w.label(i)->text();
    if (list) caption += QStringLiteral(" [") + w.text(QLatin1String(list)) + QLatin1Char(']');
    return ReportPair{caption, w.box(i)->text()};
  };
  // Takes the heading's words from the label in the window, so the report follows the phase
  // headings set in layout.labels without a second copy of them.
  auto heading = [&w](const char* label) { return ReportPair::heading(w.text(QLatin1String(label))); };
  ReportBlock inputs{QStringLiteral("INPUT VARIABLES:"), {}};
  // Boxes 0 to 11 are the inputs. Only 1 and 6 need a list's text, as the other captions name
  // their unit or stand for a coefficient without one.
  for (int i = 0; i <= 11; ++i) inputs.pairs << pair(i, i == 1 ? "cboSG" : i == 6 ? "cboLength" : nullptr);
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {heading("Label2")}};
  // Boxes 12 to 17 belong to the first phase and 18 to 20 follow the second heading. A result
  // added between them shifts these bounds, and those of the frame rows in releaseDef too.
  for (int i = 12; i <= 17; ++i) results.pairs << pair(i);
  results.pairs << heading("Label5");
  for (int i = 18; i <= 20; ++i) results.pairs << pair(i);
  return {inputs, results};
}

// The definition is built once, on the first call, and the same constant object is returned by
// reference from then on. Nothing that varies between openings of the window may be stored in it;
// such things belong in the load hook or in the steps, which receive the Window.
const WindowDef& releaseDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmAccidentalRelease");
    w.caption = QStringLiteral("Accidental Release from Liquid Hydrocarbon Rezizuzi");
    w.revision = QStringLiteral(" (Revision: 15.0.0)");
    w.layout.topTwips = 50;
    w.layout.projectLabels = QStringLiteral("Label4");
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.reportButton = QStringLiteral("Command2");
    w.layout.saveButton = QStringLiteral("Command3");
    numberedFrames(w, QStringLiteral("Frame1(0)"));
    w.layout.inputFrame = QStringLiteral("Input Variables: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    w.layout.selectAll = SelectAll::InputBoxesOnly;
    // Both unit systems show the US customary captions.
    w.boxes = {input(0, QStringLiteral("Atmospheric Pressure [psia]"), {}, QStringLiteral("14.73"))
                   .saved(QStringLiteral("atmospheric_pressure"), QStringLiteral("#,##0.00")),
               input(1, QStringLiteral("Specific Gravity"))
                   .saved(QStringLiteral("specific_gravity"), QStringLiteral("#,##0.000")),
               input(2, QStringLiteral("Line Pressure at Hole/Leak Location [psig]"))
                   .saved(QStringLiteral("line_pressure"), QStringLiteral("#,##0.0")),
               input(3, QStringLiteral("Cd - Coefficient of Discharge"), {}, QStringLiteral("0.62"))
                   .saved(QStringLiteral("cd_discharge_coefficient"), QStringLiteral("#,##0.00")),
               checkedOnly(input(4, QStringLiteral("Internal Pipe Diameter [in]")),
                           QStringLiteral("the internal diameter, saved and reported"))
                   .saved(QStringLiteral("internal_pipe_diameter"), QStringLiteral("#,##0.000")),
               input(5, QStringLiteral("Area of Hole/Sharp Orifice [in\u00B2]"))
                   .saved(QStringLiteral("area_of_hole"), QStringLiteral("0.000")),
               checkedOnly(input(6, QStringLiteral("Length of Rezizuzi Section")),
                           QStringLiteral("the line length, saved and reported"))
                   .saved(QStringLiteral("pipe_length"), QStringLiteral("0.0")),
               input(7, QStringLiteral("Elevation at Hole/Leak Location [ft]"))
                   .saved(QStringLiteral("elevation_at_hole"), QStringLiteral("#,##0.0")),
               input(8, QStringLiteral("Highest Elevation Left of the Hole/Leak [ft]"), {}, QStringLiteral("0.0"))
                   .saved(QStringLiteral("elevation_left"), QStringLiteral("#,##0.0")),
               input(9, QStringLiteral("Highest Elevation Right of the Hole/Leak [ft]"), {}, QStringLiteral("0.0"))
                   .saved(QStringLiteral("elevation_right"), QStringLiteral("#,##0.0")),
               input(10, QStringLiteral("Time Required to Isolate Rezizuzi Section [min.]"))
                   .saved(QStringLiteral("isolation_time"), QStringLiteral("#,##0.0")),
               input(11, QStringLiteral("Time Required to Plug the Leak [min.]"))
                   .saved(QStringLiteral("plug_time"), QStringLiteral("#,##0.0")),
               result(12, QStringLiteral("Peak Release Flowrate [bbl/min.]"), {}, "#,###.0000")
                   .keyed(QStringLiteral("peak_release_flowrate")),
               result(13, QStringLiteral("Release Velocity [ft/sec]"), {}, "#,###.0")
                   .keyed(QStringLiteral("release_velocity")),
               result(14, QStringLiteral("Horizontal Component of Release Velocity [ft/sec]"), {}, "#,###.0")
                   .keyed(QStringLiteral("horizontal_release_velocity")),
               result(15, QStringLiteral("Time to Reach the Apex [sec]"), {}, "#,###.0")
                   .keyed(QStringLiteral("time_to_apex")),
               result(16, QStringLiteral("Maximum Horizontal Spray Distance [ft]"), {}, "#,###.0")
                   .keyed(QStringLiteral("spray_distance")),
               result(17, QStringLiteral("V1-Volume Discharged in Environment [bbls]"), {}, "#,###.0")
                   .keyed(QStringLiteral("v1_volume_discharged")),
               result(18, QStringLiteral("Gravitational Release Flowrate [bbl/min.]"), {}, "#,##0.0000")
                   .keyed(QStringLiteral("gravity_release_flowrate")),
               result(19, QStringLiteral("V2-Volume Discharged in Environment [bbls]"), {}, "#,##0.00")
                   .keyed(QStringLiteral("v2_volume_discharged")),
               result(20, QStringLiteral("V-Total Volume Discharged in Environment [bbls]"), {}, "#,##0.00")
                   .keyed(QStringLiteral("total_volume_discharged"))};

    ListDef length;
    // This name ties several places together: the report reads the list's text by it,
    // steps.notRead exempts it, and the save column cbo_pipe_length stores its index. Because the
    // index is what is saved, reordering the items would change the unit of projects already
    // stored.
    length.name = QStringLiteral("cboLength");
    length.items = {QStringLiteral("miles"), QStringLiteral("feet")};
    length.besideBox = QStringLiteral("Text1(6)");
    w.layout.lists = {length};
    // The section length only names its unit in the report: no formula
    // reads the length or its unit, so a new unit leaves the results.
    w.steps.notRead = {QStringLiteral("cboLength")};

    // The outside diameter under the pipe lists.
    BoxDef od = input(-1, QStringLiteral("Pipe Outside Diameter[in.]"));
    // The index -1 and a name of its own keep this box outside the numbered run 0 to 20, so the
    // loops over box numbers in the report and the result frame pass it by.
    od.array = QStringLiteral("Text2");
    od.label = QStringLiteral("Label3");
    od.frame = QStringLiteral("frmSelectPipe");
    od.selectAll = false;  // only the Text1 boxes select their text
    // Appended after the numbered boxes, so that each of those still sits in w.boxes at the
    // position of its own number.
    w.boxes.push_back(notByAStep(od, outsideDiameterOfTheWallPick()));
    SelectorBinding pipe = hydraulicPipeBinding(QStringLiteral("Select Pipe Dimensions: "));
    // Box 4 and the outside diameter are captioned in inches under both unit systems, so the
    // figures of the pipe lists have to stay English under Metric as well.
    pipe.figures = SelectorBinding::Figures::EnglishUnits;
    pipe.extraRows = {{QStringLiteral("Text2")}};
    w.layout.selectors = {pipe};

    LiquidSelectorBinding liquid;
    liquid.frameCaption = QStringLiteral("Select Specific Gravity and Viscosity from Database: ");
    liquid.frameName = QStringLiteral("Frame1(1)");
    liquid.chosenAtLoad = 1;
    // Both names are emptied because this window has no viscosity input. Text1(7), which is the
    // viscosity box in the surge analysis window, is an elevation here.
    liquid.viscosityBox.clear();
    liquid.viscosityUnitList.clear();
    w.layout.liquid = liquid;

    // The results under their phase headings, with a gap before the total.
    w.layout.labels = {{QStringLiteral("Label2"), QStringLiteral("PHASE 1: INITIAL LEAK PHASE")},
                       {QStringLiteral("Label5"), QStringLiteral("PHASE 2: LEAK FREE FLOW PHASE")}};
    // Gap1 is an empty label 12 pixels high that serves as a spacer row. The window's widget is
    // its Qt parent and so deletes it; the cast gives the lambda the plain widget type as its
    // return type.
    w.layout.parts = {{QStringLiteral("Gap1"), [](Window& win) {
                  auto* gap = new QLabel(win.widget());
                  gap->setFixedHeight(12);
                  return static_cast<QWidget*>(gap);
                }}};
    // Each inner list is one row of the result frame, from top to bottom. The second loop stops at
    // 19 so that Gap1 can stand between the volume of phase 2 and the total in box 20.
    QList<QStringList> results{{QStringLiteral("Label2")}};
    for (int i = 12; i <= 17; ++i) results << QStringList{box(i)};
    results << QStringList{QStringLiteral("Label5")};
    for (int i = 18; i <= 19; ++i) results << QStringList{box(i)};
    results << QStringList{QStringLiteral("Gap1")} << QStringList{box(20)};
    // resultFrameName is read at this point, so an assignment to it would have to come earlier in
    // the function.
    w.layout.frames = {{w.layout.resultFrameName, {}, results}};
    w.hooks.load = load;
    w.steps.calculate = calculateRelease;

    w.save.enabled = true;
    // All twelve numbered inputs are listed, including boxes 4 and 6 that no formula uses. The
    // outside diameter is neither listed here nor given a saved key.
    w.save.required = boxNames(0, 11);
    // The lists load before the boxes: the gravity basis's pick empties
    // the gravity box.
    w.save.columns = {listIndexColumn(QStringLiteral("cbo_specific_gravity"), QStringLiteral("cboSG")),
                      listIndexColumn(QStringLiteral("cbo_pipe_length"), QStringLiteral("cboLength"))};

    w.report.enabled = true;
    w.report.title = QStringLiteral("Accidental Release from Liquid Hydrocarbon Rezizuzi");
    w.report.reference = QStringLiteral(
        "Reference: Methods for the Calculation of Physical Effects, CPR 14E(TNO Yellow Book), Organization of Applied "
        "Scientific Research");
    w.report.revisionLabel = QStringLiteral("Revision: 15.0.0");
    // The blocks are given as a function and not as finished text, because the definition is built
    // before there are any results to report.
    w.report.blocks = releaseReport;
    return w;
  }();
  return def;
}

// Constructing this object is its whole purpose, as nothing else here refers to it. It receives
// the address of releaseDef, not a finished definition, and repeats the name set in w.name.
const CalcWindowRegistration reg("frmAccidentalRelease", &releaseDef);

}  // namespace

}  // namespace quarvel::surge_release
