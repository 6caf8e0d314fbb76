// Operating stresses of a steel pipeline installed by horizontal
// directional drilling (frmHDDOperatingStresses), after PRCI report
// PR-227-9424: the pipe from the steel pipe selector, the steel constants
// beside it, the check against 45 % of SMYS, and the design guide.  The
// stresses are in operating_stress_math.

#include <QLabel>
#include <iterator>

#include "calc/hdd_steel/hdd_units_math.hpp"
#include "calc/hdd_steel/operating_stress_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

namespace quarvel::hdd_steel {

namespace {

const QString kDeg = QStringLiteral("\u00B0");
// The verdict is a label, not a box, so it has no place in the box list. Calculating, loading,
// reporting and layout each have to handle it by this name.
const QString kVerdict = QStringLiteral("Label2");
// Whole-number mask the stress boxes start with. operatingStressDef gives them a separate mask
// with two decimals for Metric.
const QString kStress = QStringLiteral("#,###,##0");

// The steel constants beside the selector, each in a row under the pipe
// lists, with its caption label; each default shown through its mask and
// counted in full; each saved in its column, shown back through loadMask.
BoxDef steelBox(const char* name, const char* label, const QString& english, const QString& metric,
                double englishDefault, double metricDefault, const char* mask, const char* column,
                const char* loadMask, Quantity q) {
  // The default text goes through the display mask, so 30000 under "#,###,###" appears as 30,000.
  // The column name given here is also the name calculate passes to readNumber, so the two must
  // change together.
  BoxDef b = inputBox(QLatin1String(name), english, metric, fmt(englishDefault, mask))
                 .saved(QLatin1String(column), QLatin1String(loadMask));
  // Without a quantity of its own the box would not be marked for unit conversion;
  // operatingStressDef assigns quantities by position only to the numbered boxes.
  b.quantity = q;
  b.label = QLatin1String(label);
  b.frame = QStringLiteral("frmSelectPipe");
  b.defaultValue = englishDefault;
  b.metricDefault = fmt(metricDefault, mask);
  b.metricDefaultValue = metricDefault;
  b.selectAll = false;  // only the Text1 boxes select their text
  return b;
}

// Young's modulus is read in psi under Metric (the English box holds ksi,
// see youngsModulusPsi).  The column poissons_ratio holds Young's modulus and
// youngs_modulus_of_elasticity Poisson's ratio: the names of the file format.
const std::vector<BoxDef>& steelBoxes() {
  // Built on the first call and shared afterwards by the window definition and the report. The
  // order here sets both the order of the rows under the pipe lists and the order in which the
  // constants open the report.
  static const std::vector<BoxDef> b = {
      steelBox("Text2", "Label4(0)", "Young's Modulus for Steel [ksi]", "Young's Modulus for Steel [MPa]", 30000,
               207000, "#,###,###", "poissons_ratio", "#,###,##0", Quantity::Psi),
      steelBox("Text3", "Label5", "Poisson's Ratio for Steel", "Poisson's Ratio for Steel", 0.3, 0.3, "0.0",
               "youngs_modulus_of_elasticity", "0.00", Quantity::None),
      steelBox("Text4", "Label6", "Coefficient of Thermal Expansion [per" + kDeg + "F]",
               "Coefficient of Thermal Expansion [per" + kDeg + "C]", 0.0000065, 0.0000117, "0.0000000",
               "thermal_expansion_coefficient", "0.00000000", Quantity::PerDegree),
  };
  return b;
}

// Collects the typed values, has operating_stress_math convert and evaluate them, then fills the
// result boxes and the verdict. The keys are the column names given in operatingStressDef and
// steelBoxes, so renaming a column there means renaming it here.
void calculate(Window& w, const Inputs& in, Outputs& out) {
  // The steel constants are read after the boxes of the box array, in this order.
  const OperatingBoxes boxes{.p = in["operating_pressure"],
                             .d = in["pipe_outside_diameter"],
                             .t = in["pipe_wall_thickness"],
                             .smys = in["pipe_smys"],
                             .ti = in["installation_temperature"],
                             .to = in["operating_temperature"],
                             .h = in["pipe_depth"],
                             .hw = in["water_table"],
                             .r = in["radius"],
                             .modulus = w.readNumber(QStringLiteral("poissons_ratio")),
                             .nu = w.readNumber(QStringLiteral("youngs_modulus_of_elasticity")),
                             .alpha = w.readNumber(QStringLiteral("thermal_expansion_coefficient"))};
  // Declared outside the try block because the results are used after it. It is read only when the
  // assignment succeeded, since the handler rethrows.
  OperatingStresses s;
  try {
    // The unit system decides two conversions here: under English 30000 ksi becomes 30,000,000 psi
    // and a temperature passes unchanged, while under Metric the modulus passes unchanged and 15
    // degC becomes 59 degF.
    s = operatingStresses(operatingInputs(currentUnits(), boxes));
  } catch (const DomainError&) {
    // Clears the verdict of an earlier calculation, so that ACCEPTABLE does not stay beside inputs
    // that have no result, such as a wall thickness of 0.
    w.setText(kVerdict, QString());
    // Rethrown so that the caller learns of the failure; none of the result boxes below is set.
    throw;
  }
  // The stresses are handed over in psi under both unit systems. With E 30,000,000 psi, D 24 in, t
  // 0.5 in and R 2400 ft the bending stress is 12,500 psi. A net pressure of 1000 psi gives a hoop
  // stress of 24,000, and heating from 60 to 100 degF at 0.0000065 a thermal stress of -7,800. The
  // longitudinal stress is then -7,800 - 12,500 + 0.3 x 24,000 = -13,100 and the shear (24,000 +
  // 13,100) / 2 = 18,550 psi.
  out.set(QStringLiteral("bending_stress"), s.bending_psi);
  out.set(QStringLiteral("hoop_stress"), s.hoop_psi);
  out.set(QStringLiteral("thermal_stress"), s.thermal_psi);
  out.set(QStringLiteral("longitudinal_stress"), s.longitudinal_psi);
  out.set(QStringLiteral("shear_stress"), s.shear_psi);
  out.set(QStringLiteral("allowable_shear_stress"), s.allowable_psi);
  // The comparison behind this is strict, so a shear equal to the allowable is NOT ACCEPTABLE. For
  // SMYS 52,000 psi the allowable is 23,400 psi, and a shear of 18,550 psi passes.
  out.setText(kVerdict, s.acceptable ? QStringLiteral("ACCEPTABLE") : QStringLiteral("NOT ACCEPTABLE"));
  // The label is in the layout's hidden list, so setting its text alone would not show it.
  w.control(kVerdict)->setVisible(true);
}

// Builds the two report blocks from the text on the window, not from recalculated values, so the
// report repeats the masks and units on display.
QList<ReportBlock> reportBlocks(const Window& w) {
  auto pair = [&w](const QString& label, const QString& field) { return ReportPair{w.text(label), w.text(field)}; };
  ReportBlock inputs{QStringLiteral("PIPE AND OPERATIONAL DATA:"), {}};
  // The steel constants come first. The loop over all boxes below takes only those with an empty
  // array name, which keeps the constants from being listed twice.
  for (const BoxDef& b : steelBoxes()) inputs.pairs << pair(b.label, b.key);
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
  // Then the boxes of the box array in order, each with its caption label.
  for (const BoxDef& b : w.def().boxes)
    if (b.array.isEmpty()) (b.result ? results : inputs).pairs << ReportPair{w.label(b.index)->text(), w.text(b.key)};
  // Added after the loop so that the verdict closes the results, below the stresses it judges.
  results.pairs << pair(QStringLiteral("Label1(15)"), kVerdict);
  return {inputs, results};
}

// The verdict after the boxes' columns, shown again as it was saved.
SaveColumn statusColumn() {
  SaveColumn status = textColumn(QStringLiteral("Status"), kVerdict);
  // Loading does not run calculate, so this handler must both restore the text and reveal the
  // label. It does so whatever the value: an empty text leaves a visible but blank verdict.
  status.loadValue = [](Window& w, const QVariant& v) {
    w.setText(kVerdict, v.toString());
    w.control(kVerdict)->setVisible(true);
    return true;
  };
  return status;
}

// Builds the definition once, on the first call, and returns the same object afterwards. The order
// of the steps inside matters: the numbered boxes are created first, then given quantities and
// masks by position or kind, and the steel constants are appended last.
const WindowDef& operatingStressDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmHDDOperatingStresses");
    w.caption = QStringLiteral("Installation of Rezizuzi by HDD - Operating Stress Analysis");
    w.layout.topTwips = 0;
    w.layout.projectLabels = QStringLiteral("Label7");
    w.layout.saveButton = QStringLiteral("Command2");
    w.layout.reportButton = QStringLiteral("Command1");
    numberedFrames(w);
    w.layout.inputFrame = QStringLiteral("Pipe and Operational Data: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    const QString f = QStringLiteral("F]");
    const QString c = QStringLiteral("C]");
    // Each box stands at the position equal to its number, inputs at 0 to 8 and results at 9 to
    // 14. The quantity table, the selector's box names and the result rows below all rely on this,
    // so a box inserted in the middle shifts them all.
    w.boxes = {
        inputBox(0, QStringLiteral("Operating Pressure [psig]"), QStringLiteral("Operating Pressure [MPa]"))
            .saved(QStringLiteral("operating_pressure"), QStringLiteral("#,###,##0.00")),
        inputBox(1, QStringLiteral("Pipe Outside Diameter [in.]"), QStringLiteral("Pipe Outside Diameter [mm]"))
            .saved(QStringLiteral("pipe_outside_diameter"), QStringLiteral("#,##0.00")),
        inputBox(2, QStringLiteral("Pipe Wall Thickness [in.]"), QStringLiteral("Pipe Wall Thickness [mm]"))
            .saved(QStringLiteral("pipe_wall_thickness"), QStringLiteral("0.000")),
        inputBox(3, QStringLiteral("Specified Minimum Yield Strength [psi]"),
                 QStringLiteral("Specified Minimum Yield Strength [MPa]"))
            .saved(QStringLiteral("pipe_smys"), QStringLiteral("#,###,##0")),
        inputBox(4, QStringLiteral("Installation Temperature [") + kDeg + f,
                 QStringLiteral("Installation Temperature [") + kDeg + c)
            .saved(QStringLiteral("installation_temperature"), QStringLiteral("#,##0.0")),
        inputBox(5, QStringLiteral("Operating Temperature [") + kDeg + f,
                 QStringLiteral("Operating Temperature [") + kDeg + c)
            .saved(QStringLiteral("operating_temperature"), QStringLiteral("#,##0.0")),
        inputBox(6, QStringLiteral("Depth of the Pipe at Horizontal Section [ft]"),
                 QStringLiteral("Depth of the Pipe at Horizontal Section [m]"))
            .saved(QStringLiteral("pipe_depth"), QStringLiteral("#,##0")),
        inputBox(7, QStringLiteral("Groundwater Table below Datum [ft]"),
                 QStringLiteral("Groundwater Table below Datum [m]"))
            .saved(QStringLiteral("water_table"), QStringLiteral("#,##0")),
        inputBox(8, QStringLiteral("Shortest Radius of Curvature [ft]"),
                 QStringLiteral("Shortest Radius of Curvature [m]"))
            .saved(QStringLiteral("radius"), QStringLiteral("#,##0")),
        resultBox(9, QStringLiteral("Bending Stress [psi]"), QStringLiteral("Bending Stress [MPa]"), kStress)
            .saved(QStringLiteral("bending_stress"), QStringLiteral("#,##0.0")),
        resultBox(10, QStringLiteral("Hoop Stress [psi]"), QStringLiteral("Hoop Stress [MPa]"), kStress)
            .saved(QStringLiteral("hoop_stress"), QStringLiteral("#,##0.0")),
        resultBox(11, QStringLiteral("Thermal Stress [psi]"), QStringLiteral("Thermal Stress [MPa]"), kStress)
            .saved(QStringLiteral("thermal_stress"), QStringLiteral("#,##0")),
        resultBox(12, QStringLiteral("Total Longitudinal Compressive Stress [psi]"),
                  QStringLiteral("Total Longitudinal Compressive Stress [MPa]"), kStress)
            .saved(QStringLiteral("longitudinal_stress"), QStringLiteral("#,##0.0")),
        resultBox(13, QStringLiteral("Maximum Shear Stress [psi]"), QStringLiteral("Maximum Shear Stress [MPa]"), kStress)
            .saved(QStringLiteral("shear_stress"), QStringLiteral("#,##0")),
        resultBox(14, QStringLiteral("Maximum Allowable Shear Stress (45% of SMYS) [psi]"),
                  QStringLiteral("Maximum Allowable Shear Stress (45% of SMYS) [MPa]"), kStress)
            .saved(QStringLiteral("allowable_shear_stress"), QStringLiteral("#,##0.0")),
    };
    // What the boxes hold; the temperatures are read as typed (temperatureF).
    using Q = Quantity;
    // One entry for each box above, in the same order. The temperatures are None because the
    // change from degC to degF adds 32 as well as scaling, and temperatureF does it later; a
    // quantity here would convert them twice.
    const Q held[] = {Q::Psi,  Q::Inches, Q::Inches, Q::Psi, Q::None, Q::None, Q::Feet, Q::Feet,
                      Q::Feet, Q::Psi,    Q::Psi,    Q::Psi, Q::Psi,  Q::Psi,  Q::Psi};
    // The table's length drives the loop, so it must not have more entries than there are boxes,
    // or the index would run past the end of the list.
    for (std::size_t i = 0; i < std::size(held); ++i) w.boxes[i].quantity = held[i];
    w.steps.quantities = kHddUnits;
    // The stresses: psi whole, MPa to two decimals.
    for (BoxDef& b : w.boxes)
      if (b.result) b.metricMask = QStringLiteral("#,###,##0.00");
    // Ties the pipe selector to boxes 1, 2 and 3, which hold the diameter, the wall thickness and
    // the yield strength. These names must follow if the boxes are renumbered.
    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Select Pipe Properties: ");
    pipe.odBox = QStringLiteral("Text1(1)");
    pipe.wholeMillimetresAbove406 = true;
    pipe.wtBox = QStringLiteral("Text1(2)");
    pipe.smysBox = QStringLiteral("Text1(3)");
    pipe.emptiedOnStandard = boxNames(0, 14);
    pipe.lists = SelectorBinding::Lists::FixedSize;
    // The six captions are separate fields, one for each combination of standard and use, so the
    // loop goes through their addresses to give them all the same text.
    for (QString* caption : {&pipe.apiWallDesign, &pipe.astmWallDesign, &pipe.apiWallEnglish, &pipe.astmWallEnglish,
                             &pipe.apiWallMetric, &pipe.astmWallMetric})
      *caption = QStringLiteral("Wall Thickness");
    // Appended after the quantity loop, so positions 0 to 14 stay with the numbered boxes. Each
    // constant gets a selector row of its own.
    for (const BoxDef& b : steelBoxes()) {
      w.boxes.push_back(b);
      pipe.extraRows << QStringList{b.array};
    }
    // The list takes a copy of the binding, so every change to pipe has to come before this line.
    w.layout.selectors = {pipe};
    // The verdict row under the results, hidden until a Calculate.
    QList<QStringList> results;
    // One row for each stress, boxes 9 to 14, in the order in which they are calculated.
    for (int i = 9; i <= 14; ++i) results << QStringList{box(i)};
    results << QStringList{QStringLiteral("Label1(15)"), kVerdict};
    w.layout.frames = {{w.layout.resultFrameName, {}, results}};
    w.layout.labels = {{QStringLiteral("Label1(15)"), QStringLiteral("Operating Conditions:")}, {kVerdict, {}, true}};
    // Hidden at first because there is no verdict yet; calculate and the load handler in
    // statusColumn make it visible.
    w.layout.hidden = {kVerdict};
    // The design guide, first in the row of buttons.
    w.layout.buttons = {{QStringLiteral("Command9"), QStringLiteral("PRCI - Design Guide"), [](Window&) {
                    // A guide that cannot be opened only brings up a message; the values on the
                    // window are not touched.
                    if (!shellSucceeded(Services::get().shellOpen(programFile(QStringLiteral("\\hdd.pdf")))))
                      showMessage(kAppTitle,
                                  QStringLiteral("Error loading PRCI HDD Report. In order to view document") +
                                      QStringLiteral(" Adobe Acrobat Reader should be installled"),
                                  Icon::Critical);
                  }}};
    w.layout.buttonRow = {QStringLiteral("Command9")};
    // From here the frame reaches the calculation through this pointer, with the inputs and
    // outputs passed in as arguments.
    w.steps.calculate = calculate;
    w.save.enabled = true;
    w.save.required = boxNames(0, 14);
    w.save.columnsAfter = {statusColumn()};
    w.report.enabled = true;
    w.report.title = QStringLiteral("Installation of Rezizuzis by HDD - Operating Stress Analysis");
    w.report.reference = QStringLiteral(
        "Reference: \"Installation of Rezizuzis by Horizontal Directional Drilling\", PRCI Report PR-227-9424");
    w.report.blocks = reportBlocks;
    return w;
  }();
  return def;
}

// Runs during static initialisation and passes the function's address, not a finished definition.
const CalcWindowRegistration reg("frmHDDOperatingStresses", &operatingStressDef);

}  // namespace

}  // namespace quarvel::hdd_steel
