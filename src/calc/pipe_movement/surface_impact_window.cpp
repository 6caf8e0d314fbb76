// Maximum impact load and penetration depth of an object falling onto the
// ground above a buried line (frmSurfaceImpactLoad).  The coefficient of
// penetration, Text1(6), stands with the soil list in a frame of its own;
// the results Text1(7) to Text1(12) are captioned by Label1(6) to
// Label1(11).  The formulas are in surface_impact_math.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "calc/pipe_movement/surface_impact_math.hpp"
#include "common/numtext_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/single_formula_window.hpp"
#include "frame/window_text.hpp"

namespace quarvel::pipe_movement {

namespace {

// A result box with its masks, and the result it shows.
struct ImpactResult {
  // The member pointer ties the box to one field of ImpactResults, so the calculation can fill the
  // boxes in a loop instead of naming each field again.
  BoxDef box;
  double ImpactResults::*value;
};

ImpactResult impactResult(int index, const char* key, const char* english, const char* englishMask, const char* metric,
                          const char* metricMask, Quantity quantity, double ImpactResults::*value) {
  // The key given here is the name under which the calculate step later sets the result, so each
  // row needs a key of its own.
  BoxDef b = resultBox(index, QString::fromUtf8(english), QString::fromUtf8(metric), QLatin1String(englishMask))
                 .keyed(QLatin1String(key));
  b.metricMask = QLatin1String(metricMask);
  // The quantity describes the US value the formula returns; the metric caption and mask must suit
  // the unit it converts to.
  b.quantity = quantity;
  // Captions run one behind the boxes because input box 6 has no caption of its own: box 7 takes
  // label 6 and box 12 takes label 11.
  b.labelIndex = index - 1;
  return {b, value};
}

// One table serves both the window definition, which takes the boxes, and the calculate step,
// which takes the keys and field pointers. The rows must stay in index order from 7, since they
// are appended after inputs 0 to 6 and later code finds a box by its position. The list is built
// on the first call and shared afterwards.
const std::vector<ImpactResult>& impactResults() {
  using R = ImpactResults;
  using Q = Quantity;
  static const std::vector<ImpactResult> results = {
      impactResult(7, "soil_shear_modulus", "Soil Shear Modulus [psi]", "#,###", "Soil Shear Modulus [MPa]",
                   "#,###.00", Q::Psi, &R::shear_modulus),
      impactResult(8, "maximum_surface_load", "Maximum Load at the Soil Surface [lbs]", "#,###",
                   "Maximum Load at the Soil Surface [kN]", "#,###.0", Q::Pounds, &R::max_load),
      impactResult(9, "impact_velocity", "Impact Velocity [ft/sec]", "#,###.00", "Impact Velocity [m/sec]", "#,###.00",
                   Q::Feet, &R::velocity),
      impactResult(10, "impact_pressure", "Impact Pressure [psi]", "#,###", "Impact Pressure [MPa]", "#,###.00",
                   Q::Psi, &R::pressure),
      impactResult(11, "weight_per_impact_area", "Weight per Unit of Impact Area [psi]", "#,###",
                   "Weight per Unit of Impact Area [MPa]", "#,###.00", Q::Psi, &R::weight_per_area),
      impactResult(12, "penetration_depth", "Penetration Depth [ft.]", "#,##0.00", "Penetration Depth [m]", "#,##0.00",
                   Q::Feet, &R::depth),
  };
  return results;
}

// The coefficient goes into the box as text with four decimals, and the calculation reads it back
// from there. An index outside the soil list, such as -1 for no selection, writes a zero
// coefficient.
void writeCoefficient(Window& w, int index) { w.setBoxText(6, fmt(penetrationCoefficient(index), "0.0000")); }

// Builds the window's description once, on the first call, and returns the same object from then
// on. The order inside matters: the input boxes come first, then their quantities and the frame of
// box 6, and only then the result boxes. The hooks capture nothing and work on the window passed
// to them.
const WindowDef& surfaceImpactDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmSurfaceImpactLoad");
    w.caption = QStringLiteral("Maximum Impact Load & Penetration Depth");
    w.layout.topTwips = 200;
    w.layout.projectLabels = QStringLiteral("Label5");
    w.layout.projectLabelIndex = {0, 2, 3, 4};
    // Button numbers belong to each window: Command1 calculates here, while in frmBendingStress2
    // it is the report button.
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.reportButton = QStringLiteral("Command2");
    w.layout.saveButton = QStringLiteral("Command3");
    w.layout.clearButton = QStringLiteral("Command4");
    w.layout.inputFrame = QStringLiteral("Input Parameters: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    // Each input carries a default for both unit systems, and the pairs describe the same case: 15
    // ft is 4.572 m and 10000 in/s is 254000 mm/s. A change to one default needs the matching
    // change to the other. The saved keys are also the names the calculate step reads.
    w.boxes = {withDefaults(inputBox(0, QStringLiteral("Weight of Falling Object [lbs]"),
                                     QStringLiteral("Weight of Falling Object [kN]")),
                            840000, "#,###,###", 3736.506144, "#,###,###.00")
                   .saved(QStringLiteral("weight_of_falling_object"), QStringLiteral("#,###,###")),
               withDefaults(inputBox(1, QStringLiteral("Drop Height [ft.]"), QStringLiteral("Drop Height [m]")),
                            15, "#,###", 4.572, "#,###.0")
                   .saved(QStringLiteral("drop_height"), QStringLiteral("#,###,###.0")),
               withDefaults(inputBox(2, QStringLiteral("Impact Area Diameter [ft.]"),
                                     QStringLiteral("Impact Area Diameter [m]")),
                            6, "#,###", 1.8288, "#,###.0")
                   .saved(QStringLiteral("impact_area_diameter"), QStringLiteral("#,###,###.0")),
               withDefaults(inputBox(3, QStringLiteral("Unit Weight of Soil [lbs/ft\u00B3]"),
                                     QStringLiteral("Unit Weight of Soil [kN/m\u00B3]")),
                            110, "#,###", 17.27957, "#,###.0")
                   .saved(QStringLiteral("unit_weight_of_soil"), QStringLiteral("#,###,###.0")),
               withDefaults(inputBox(4, QStringLiteral("Poisson's Ratio for Soil"),
                                     QStringLiteral("Poisson's Ratio for Soil")),
                            0.37, "0.00", 0.37, "0.00")
                   .saved(QStringLiteral("poissons_ratio_for_soil"), QStringLiteral("0.00")),
               withDefaults(inputBox(5, QStringLiteral("Shear Wave Velocity of Near Surface Soil [in./sec]"),
                                     QStringLiteral("Shear Wave Velocity of Near Surface Soil [mm/sec]")),
                            10000, "#,###,###", 254000, "#,###,###")
                   .saved(QStringLiteral("shear_wave_velocity"), QStringLiteral("#,###,###.0")),
               withDefaults(inputBox(6, {}, {}), 0.0367, "0.0000", 0.0367, "0.0000")
                   .saved(QStringLiteral("coefficient_of_penetration"), QStringLiteral("0.0000"))};
    // The formula works in lb, ft, lb/ft³ and in/s; under Metric the boxes
    // hold kN, m, kN/m³ and mm/s.
    using Q = Quantity;
    // Boxes 4 and 6 are left out because Poisson's ratio and the coefficient read the same in both
    // systems. The shear wave velocity converts as a length, inches to millimetres.
    const std::pair<int, Q> quantities[] = {
        {0, Q::Pounds}, {1, Q::Feet}, {2, Q::Feet}, {3, Q::UnitWeight}, {5, Q::Inches}};
    // The number is used as a position in the vector, which works because the inputs are listed in
    // index order without gaps.
    for (const auto& [i, q] : quantities) w.boxes[static_cast<std::size_t>(i)].quantity = q;
    // The coefficient box joins the soil list in its frame, without a caption.
    w.boxes.back().label = QStringLiteral("-");
    // back() is box 6 only until the results are appended below; moved after that loop, these
    // lines would change the penetration depth box instead.
    w.boxes.back().frame = QStringLiteral("Frame2");
    for (const ImpactResult& r : impactResults()) w.boxes.push_back(r.box);
    ListDef soil;
    soil.name = QStringLiteral("cboPenetration");
    soil.frameName = QStringLiteral("Frame2");
    soil.frameCaption = QStringLiteral("Empirical Coefficient of Penetration: ");
    // The order must match the table in penetrationCoefficient, which is looked up by position:
    // entry 2, "Soft Soil", gives 0.0732.
    soil.items = {QStringLiteral("Sandy Soil"), QStringLiteral("Soil with Vegetation"), QStringLiteral("Soft Soil")};
    // A pick replaces whatever the coefficient box holds, including a typed value.
    soil.onPick = [](Window& win, int index, const QString&) { writeCoefficient(win, index); };
    w.layout.lists = {soil};
    // The inner list is a single row, so the soil list and box 6 stand side by side.
    w.layout.frames = {{QStringLiteral("Frame2"), {}, {{QStringLiteral("cboPenetration"), box(6)}}}};
    // Position 12 exists only after the results are appended, and equals the box index because
    // inputs and results together run from 0 to 12 without gaps.
    w.boxes[12].boldCaption = true;  // the penetration depth
    // Poisson's ratio (4) and the coefficient (6) are left as they are, so the coefficient still
    // agrees with the soil shown in the list. The focus goes to the first input for the next
    // entry.
    w.hooks.onClear = [](Window& win) {
      for (int i : {0, 1, 2, 3, 5}) win.setBoxText(i, QString());
      win.box(0)->setFocus();
    };
    // The values passed on must be in US units, as surfaceImpact converts nothing between systems.
    // It finishes before the first result is set, so an input that raises DomainError sets none of
    // them. The designated initializers must keep the order in which ImpactBoxes declares its
    // fields.
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      const ImpactResults r = surfaceImpact({.weight = in["weight_of_falling_object"],
                                             .drop_height = in["drop_height"],
                                             .diameter = in["impact_area_diameter"],
                                             .soil_weight = in["unit_weight_of_soil"],
                                             .poisson = in["poissons_ratio_for_soil"],
                                             .shear_velocity = in["shear_wave_velocity"],
                                             .k = in["coefficient_of_penetration"]});
      // The member access binds first, so this reads the field of r that c.value points to.
      for (const ImpactResult& c : impactResults()) out.set(c.box.key, r.*c.value);
    };
    w.save.enabled = true;
    // Only the seven inputs are required, since the results are not part of the record.
    w.save.required = boxNames(0, 6);
    // The soil is restored before its coefficient, so that a typed
    // coefficient reopens as it was saved.
    w.save.columns = {listIndexColumn(QStringLiteral("cbo_penetration_list_index"), QStringLiteral("cboPenetration"))};
    // The record holds no results: a reopened project shows none.
    w.save.columns.front().loadValue = [](Window& win, const QVariant&) {
      // The stored value is not used here; the range covers both ends, boxes 7 to 12.
      win.emptyBoxes(7, 12);
      return false;
    };
    w.report.enabled = true;
    w.report.title = QStringLiteral("Maximum Impact Load & Penetration Depth");
    w.report.reference =
        QStringLiteral("Reference: Guidelines for Design of Buried Steel Pipe, American Lifelines Alliance");
    w.report.blocks = [](const Window& win) {
      ReportBlock inputs{win.def().report.inputHeading, {}};
      for (int i = 0; i < 6; ++i) inputs.pairs << ReportPair{win.label(i)->text(), win.box(i)->text()};
      // Box 6 is added apart from the loop because its label is only a dash; the soil name
      // completes the caption, and the figure comes from the box, so a typed coefficient is the
      // one printed.
      inputs.pairs << ReportPair{QStringLiteral("Penetration Coefficient: ") +
                                     win.combo(QStringLiteral("cboPenetration"))->currentText(),
                                 win.box(6)->text()};
      ReportBlock results{win.def().report.resultsHeading, {}};
      // The label is one below the box, the same shift that impactResult sets.
      for (int i = 7; i <= 12; ++i) results.pairs << ReportPair{win.label(i - 1)->text(), win.box(i)->text()};
      return QList<ReportBlock>{inputs, results};
    };
    return w;
  }();
  return def;
}

// The name repeats w.name and the two must be kept alike. Passing the function instead of its
// result means that this line does not itself build the definition.
const CalcWindowRegistration regSurfaceImpact("frmSurfaceImpactLoad", &surfaceImpactDef);

}  // namespace

}  // namespace quarvel::pipe_movement
