// The two buoyancy windows: the concrete coating that gives a coated steel
// pipe its design specific gravity ratio (frmBuoyancyAndConcreteCoating),
// and the spacing of concrete weights that holds a submerged line down with
// a safety factor (frmBuoyancyAndConcreteWeights).  The unit weights of
// water, concrete and corrosion coating stand beside the pipe selector,
// outside the box array, and are neither saved nor reported.  The formulas
// are in concrete_coating_math and concrete_weights_math.

#include <utility>
#include <vector>

#include "calc/buoyancy/concrete_coating_math.hpp"
#include "calc/buoyancy/concrete_weights_math.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/single_formula_window.hpp"
#include "frame/window_text.hpp"

namespace quarvel::buoyancy {

namespace {

const QString kCube = QStringLiteral("\u00B3]");

// A unit weight beside the selector, with its defaults of each unit system
// (a Metric default counts in full behind its text): lb/ft3, or kN/m3 under
// Metric.
BoxDef unitWeightBox(const char* name, const QString& key, const QString& label, const QString& english,
                     const QString& metric, const QString& englishDefault, double metricDefault,
                     const char* metricMask) {
  BoxDef b = inputBox(QLatin1String(name), english, metric, englishDefault).keyed(key);
  b.label = label;
  b.frame = QStringLiteral("frmSelectPipe");
  b.metricDefault = fmt(metricDefault, metricMask);
  b.metricDefaultValue = metricDefault;
  b.quantity = Quantity::UnitWeight;
  b.selectAll = false;  // only the Text1 boxes select their text
  b.reported = false;
  return b;
}

// The unit-weight boxes beside the selector: Text2 with Label4, Text3 with
// Label5(1), and under them the frame Frame3 of the coating list Combo1
// with Text4, which the list's pick writes.
void addUnitWeightBoxes(WindowDef& w, const QString& water, const QString& concrete) {
  w.boxes.push_back(unitWeightBox("Text2", QStringLiteral("water_unit_weight"), QStringLiteral("Label4"),
                                  water + kCube, QStringLiteral("Water Specific Weight [kN/m") + kCube,
                                  fmt(62.42, "0.00"), 9.807, "0.00"));
  w.boxes.push_back(unitWeightBox("Text3", QStringLiteral("concrete_unit_weight"), QStringLiteral("Label5(1)"),
                                  concrete + kCube, QStringLiteral("Concrete Specific Weight [kN/m") + kCube,
                                  fmt(140, "0"), 21.99, "0.00"));
  BoxDef coating = inputBox(QStringLiteral("Text4"), {}, {}).keyed(QStringLiteral("coating_unit_weight"));
  coating.label = QStringLiteral("-");
  coating.quantity = Quantity::UnitWeight;
  // A pick of the coating list writes its unit weight through these masks.
  coating.mask = QStringLiteral("0.0");
  coating.metricMask = QStringLiteral("0.00");
  coating.frame = QStringLiteral("Frame3");
  coating.selectAll = false;
  coating.reported = false;
  w.boxes.push_back(coating);
  w.layout.frames = {{QStringLiteral("Frame3"), {}, {{QStringLiteral("Combo1")}, {QStringLiteral("Text4")}}}};
  w.layout.selectors.front().extraRows = {{QStringLiteral("Text2")}, {QStringLiteral("Text3")}, {QStringLiteral("Frame3")}};
}

// The selector binding of both windows: outside diameter and wall
// thickness; every list offers its items only, so that a size pick writes
// the first wall thickness of the size too.  A choice of standard empties
// the box array and writes the ratio or safety factor 1.15 again.
SelectorBinding pipeBinding(int lastBox, int factorBox) {
  SelectorBinding pipe;
  pipe.caption = QStringLiteral("Pipe and Operational Data:");
  pipe.odBox = QStringLiteral("Text1(0)");
  pipe.wholeMillimetresAbove406 = true;
  pipe.wtBox = QStringLiteral("Text1(1)");
  pipe.emptiedOnStandard = boxNames(0, lastBox);
  pipe.lists = SelectorBinding::Lists::PickedAll;
  pipe.grades = SelectorBinding::Grades::Ignored;
  pipe.astmWallEnglish = QStringLiteral("Wall Thickness [in]");
  pipe.afterEmptying = [factorBox](Window& w, bool) { w.setBoxText(factorBox, fmt(1.15, "0.00")); };
  return pipe;
}

// ---- Concrete coating ----------------------------------------------------

// A result box of the coating window with its masks and its column, and the
// result it shows.
struct CoatingResult {
  BoxDef box;
  double CoatingResults::*value;
};

CoatingResult coatingResult(int index, const char* english, const char* englishMask, const char* metric,
                            const char* metricMask, const char* column, const char* loadMask,
                            double CoatingResults::*value, Quantity quantity = Quantity::None) {
  BoxDef b = resultBox(index, QString::fromUtf8(english), QString::fromUtf8(metric), QLatin1String(englishMask))
                 .saved(QLatin1String(column), QLatin1String(loadMask));
  b.metricMask = QLatin1String(metricMask);
  b.quantity = quantity;
  return {b, value};
}

const std::vector<CoatingResult>& coatingResults() {
  using R = CoatingResults;
  using Q = Quantity;
  // The volumes come from the calculation as shown; the other results in
  // US customary units.
  static const std::vector<CoatingResult> results = {
      coatingResult(5, "Pipe Weight [lbs/ft.]", "###,###.00", "Pipe Weight [kN/m]", "###,###.000", "pipe_weight",
                    "#,##0.00", &R::pipe_weight, Q::WeightPerFoot),
      coatingResult(6, "Total Volume [ft\u00B3]", "###,###.##", "Total Volume [m\u00B3]", "###,###0.000",
                    "total_volume", "#,##0.00", &R::total_volume),
      coatingResult(7, "Corrosion Coating Volume [ft\u00B3]", "###,##0.00", "Corrosion Coating Volume [cm\u00B3]",
                    "###,##0.000", "corrosion_coating_volume", "#,##0.00", &R::coating_volume),
      coatingResult(8, "Concrete Coating Thickness [in.]", "###,##0.00", "Concrete Coating Thickness [mm]",
                    "###,##0.00", "concrete_coating_thickness", "#,##0.00", &R::concrete_thickness, Q::Inches),
      coatingResult(9, "Concrete Coating Volume [ft\u00B3]", "###,##0.00", "Concrete Coating Volume [m\u00B3]",
                    "###,##0.000", "concrete_coating_volume", "#,##0.00", &R::concrete_volume),
      coatingResult(10, "Weight of Pipe in Air [lbs/ft]", "###,###.00", "Weight of Pipe in Air [kN/m]", "###,##0.000",
                    "weight_of_pipe_in_air", "#,##0.00", &R::weight_in_air, Q::WeightPerFoot),
      coatingResult(11, "Weight of Water Displaced [lbs/ft]", "###,###.00", "Weight of Water Displaced [kN/m]",
                    "###,##0.000", "weight_of_water_displaced", "#,##0.00", &R::water_displaced, Q::WeightPerFoot),
      coatingResult(12, "Weight of Submerged Pipe[lbs/ft]", "###,###.00", "Weight of Submerged Pipe[kN/m]",
                    "###,##0.000", "weight_of_submerged_pipe", "#,##0.00", &R::submerged_weight, Q::WeightPerFoot),
      coatingResult(13, "Weight per Joint [lbs/Joint]", "###,###.00", "Weight per Joint [kN/Joint]", "###,##0.000",
                    "weight_per_joint", "#,##0.00", &R::joint_weight, Q::Pounds),
  };
  return results;
}

void pickCoatingDensity(Window& w, int index) {
  const double v = coatingListDensity(currentUnits(), index);
  w.setNumber(QStringLiteral("coating_unit_weight"), v);
}

const WindowDef& coatingDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmBuoyancyAndConcreteCoating");
    w.caption = QStringLiteral("Buoyancy Analysis & Concrete Coating Requirements");
    w.layout.topTwips = 10;
    w.layout.projectLabels = QStringLiteral("Label5");
    w.layout.projectLabelIndex = {0, 2, 3, 4};
    w.layout.saveButton = QStringLiteral("Command2");
    w.layout.reportButton = QStringLiteral("Command1");
    w.layout.inputFrame = QStringLiteral("Input and Selected Data: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    w.boxes = {inputBox(0, QStringLiteral("Nominal Outside Diameter [in.]"), QStringLiteral("Nominal Outside Diameter [mm]"))
                   .saved(QStringLiteral("nominal_outside_diameter"), QStringLiteral("#,##0.00")),
               inputBox(1, QStringLiteral("Nominal Wall Thickness [in.]"), QStringLiteral("Nominal Wall Thickness [mm]"))
                   .saved(QStringLiteral("nominal_wall_thickness"), QStringLiteral("#,##0.000")),
               inputBox(2, QStringLiteral("Design Specific Gravity Ratio"), QStringLiteral("Design Specific Gravity Ratio"),
                        fmt(1.15, "0.00"))
                   .saved(QStringLiteral("design_specific_gravity_ratio"), QStringLiteral("0.00")),
               inputBox(3, QStringLiteral("Corrosion Coating Thickness [MIL.]"),
                        QStringLiteral("Corrosion Coating Thickness [mm]"))
                   .saved(QStringLiteral("corrosion_coating_thickness"), QStringLiteral("#,##0")),
               inputBox(4, QStringLiteral("Pipe Length [ft./Joint]"), QStringLiteral("Pipe Length [m/Joint]"))
                   .saved(QStringLiteral("pipe_length"), QStringLiteral("#,##0.0"))};
    // Millimetres and metres under Metric; the corrosion coating's mils or
    // millimetres go to the calculation as typed.
    for (int i : {0, 1}) w.boxes[static_cast<std::size_t>(i)].quantity = Quantity::Inches;
    w.boxes[4].quantity = Quantity::Feet;
    for (const CoatingResult& r : coatingResults()) w.boxes.push_back(r.box);
    w.layout.selectors = {pipeBinding(13, 2)};
    ListDef coating;
    coating.name = QStringLiteral("Combo1");
    coating.frameName = QStringLiteral("Frame3");
    coating.items = {QStringLiteral("Thin Film"), QStringLiteral("X-Tru Coat"), QStringLiteral("Asphalt"),
                     QStringLiteral("Somastic")};
    coating.englishFrameCaption = QStringLiteral("Corrosion Coating Density [lbs/ft") + kCube;
    coating.metricFrameCaption = QStringLiteral("Corrosion Coating Specific Weight [kN/m") + kCube;
    coating.onPick = [](Window& win, int index, const QString&) { pickCoatingDensity(win, index); };
    w.layout.lists = {coating};
    addUnitWeightBoxes(w, QStringLiteral("Water Density [lbs/ft"), QStringLiteral("Concrete Coating Density [lbs/ft"));
    w.hooks.afterLoad = [](Window& win) { pickCoatingDensity(win, 0); };
    w.steps.calculate = [](Window& win, const Inputs& in, Outputs& out) {
      // The unit weights are read after the box array, in this order.
      const CoatingBoxes b{.od = in["nominal_outside_diameter"],
                           .wt = in["nominal_wall_thickness"],
                           .sg_ratio = in["design_specific_gravity_ratio"],
                           .coating = in["corrosion_coating_thickness"],
                           .joint_length = in["pipe_length"],
                           .water = win.readNumber(QStringLiteral("water_unit_weight")),
                           .concrete = win.readNumber(QStringLiteral("concrete_unit_weight")),
                           .coating_density = win.readNumber(QStringLiteral("coating_unit_weight"))};
      const CoatingResults r = concreteCoating(currentUnits(), b);
      for (const CoatingResult& c : coatingResults()) out.set(c.box.key, r.*c.value);
    };
    w.save.enabled = true;
    w.save.required = boxNames(0, 13);
    w.report.enabled = true;
    w.report.title = QStringLiteral("Buoyancy Analysis and Concrete Coating Requirements");
    w.report.reference = QStringLiteral("Reference: A.G.A GEOP Rezizuzis Planning and Economics, Book T-1");
    return w;
  }();
  return def;
}

// ---- Concrete weights ----------------------------------------------------

const QString kNoWeightsNeeded =
    QStringLiteral("The pipe with its contents sinks without concrete weights: no concrete weights are needed.");

void pickCoatingUnitWeight(Window& w, int index) {
  // Under Metric the FBE and PE coatings have no unit weight: the box keeps its text.
  if (const std::optional<double> v = coatingUnitWeight(currentUnits(), index))
    w.setNumber(QStringLiteral("coating_unit_weight"), *v);
}

const WindowDef& weightsDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmBuoyancyAndConcreteWeights");
    w.caption = QStringLiteral("Buoyancy Analysis & Spacing of Concrete Weights");
    w.revision = QStringLiteral(" (Revision: 14.0.0)");
    w.layout.topTwips = 200;
    w.layout.projectLabels = QStringLiteral("Label5");
    w.layout.projectLabelIndex = {0, 2, 3, 4};
    w.layout.saveButton = QStringLiteral("Command2");
    w.layout.reportButton = QStringLiteral("Command1");
    numberedFrames(w);
    w.layout.inputFrame = QStringLiteral("Input and Selected Data: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    // Under Metric the boxes in millimetres and kN/m3 are converted; the
    // others keep their US customary units, as do the results.
    // The outside diameter's column is written out below: its loader empties
    // the results first.
    w.boxes = {inputBox(0, QStringLiteral("Nominal Pipe Outside Diameter [in.]"), QStringLiteral("Nominal Outside Diameter [mm]"))
                   .keyed(QStringLiteral("nominal_outside_diameter")),
               inputBox(1, QStringLiteral("Nominal Pipe Wall Thickness [in.]"), QStringLiteral("Nominal Wall Thickness [mm]"))
                   .saved(QStringLiteral("nominal_wall_thickness"), QStringLiteral("#,##0.000")),
               input(2, "Corrosion Coating Thickness [MIL.]")
                   .saved(QStringLiteral("corrosion_coating_thickness"), QStringLiteral("#,##0")),
               input(3, "Unit Weight of Product in the Pipe [lbs/ft\u00B3]")
                   .saved(QStringLiteral("unit_weight_of_product"), QStringLiteral("#,##0.0")),
               input(4, "Volume of Concrete Weight [ft\u00B3]")
                   .saved(QStringLiteral("volume_of_concrete_weight"), QStringLiteral("#,##0.00")),
               inputBox(5, QStringLiteral("Safety Factor"), QStringLiteral("Safety Factor"), fmt(1.15, "0.00"))
                   .saved(QStringLiteral("safety_factor"), QStringLiteral("#,##0.00"))};
    const char* results[][2] = {{"Buoyant Force [lbf/ft]", "buoyant_force"},
                                {"Weight of Pipe in the Air [lbf/ft]", "pipe_weight_in_air"},
                                {"Weight of Coating in the Air [lbf/ft]", "coating_weight_in_air"},
                                {"Weight of Product in the Pipe [lbf/ft]", "product_weight"},
                                {"Downward Force of the Pipe [lbf/ft]", "pipe_downward_force"},
                                {"Net Controlling Force [lbf/ft]", "net_controlling_force"},
                                {"Downward Force of the Concrete Weight [lbf]", "concrete_weight_force"},
                                {"Concrete Weight Spacing [ft]", "concrete_weight_spacing"}};
    for (int i = 0; i < 8; ++i)
      w.boxes.push_back(resultBox(6 + i, QLatin1String(results[i][0]), QLatin1String(results[i][0]),
                                  QStringLiteral("###,##0.00"))
                            .keyed(QLatin1String(results[i][1])));
    for (int i : {0, 1}) w.boxes[static_cast<std::size_t>(i)].quantity = Quantity::Inches;
    w.layout.selectors = {pipeBinding(13, 5)};
    ListDef coating;
    coating.name = QStringLiteral("Combo1");
    coating.frameName = QStringLiteral("Frame3");
    coating.items = {QStringLiteral("FBE Coating"), QStringLiteral("PE Coating"), QStringLiteral("Thin Film"),
                     QStringLiteral("X-Tru Coat"),  QStringLiteral("Asphalt"),    QStringLiteral("Somastic")};
    coating.englishFrameCaption = QStringLiteral("Unit Weight of Corrosion Coating [lbs/ft") + kCube;
    coating.metricFrameCaption = QStringLiteral("Corrosion Coating Specific Weight [kN/m") + kCube;
    coating.onPick = [](Window& win, int index, const QString&) { pickCoatingUnitWeight(win, index); };
    w.layout.lists = {coating};
    addUnitWeightBoxes(w, QStringLiteral("Unit Weight of Water [lbs/ft"), QStringLiteral("Unit Weight of Concrete[lbs/ft"));
    w.hooks.afterLoad = [](Window& win) { pickCoatingUnitWeight(win, 0); };
    w.steps.calculate = [](Window& win, const Inputs& in, Outputs& out) {
      // The unit weights are read after the box array, in this order.
      const WeightsBoxes b{.od = in["nominal_outside_diameter"],
                           .wt = in["nominal_wall_thickness"],
                           .coating_mil = in["corrosion_coating_thickness"],
                           .product = in["unit_weight_of_product"],
                           .weight_volume_ft3 = in["volume_of_concrete_weight"],
                           .safety_factor = in["safety_factor"],
                           .water = win.readNumber(QStringLiteral("water_unit_weight")),
                           .concrete = win.readNumber(QStringLiteral("concrete_unit_weight")),
                           .coating = win.readNumber(QStringLiteral("coating_unit_weight"))};
      const WeightsResults r = concreteWeights(b);
      using R = WeightsResults;
      const std::pair<const char*, double R::*> forces[] = {{"buoyant_force", &R::buoyant_force},
                                                            {"pipe_weight_in_air", &R::pipe_weight},
                                                            {"coating_weight_in_air", &R::coating_weight},
                                                            {"product_weight", &R::product_weight},
                                                            {"pipe_downward_force", &R::downward_force},
                                                            {"net_controlling_force", &R::net_force},
                                                            {"concrete_weight_force", &R::weight_force}};
      if (r.spacing) {
        for (const auto& [key, value] : forces) out.set(QLatin1String(key), r.*value);
        out.set(QStringLiteral("concrete_weight_spacing"), *r.spacing);
        return;
      }
      // A pipe that sinks on its own: the forces as computed, no spacing, and a word why.
      for (const auto& [key, value] : forces) win.setResult(QLatin1String(key), r.*value);
      win.setBoxText(13, QString());
      throw CalcMessage{QStringLiteral("Rezizuzi Quarvel"), kNoWeightsNeeded, false, Icon::Information};
    };
    w.save.enabled = true;
    w.save.required = boxNames(0, 5);
    // The record holds no results: a reopened project shows none, never
    // those of an earlier calculation beside the loaded inputs.
    SaveColumn od = doubleColumn(QStringLiteral("nominal_outside_diameter"), QStringLiteral("Text1(0)"),
                                 QStringLiteral("#,##0.00"));
    od.loadValue = [](Window& win, const QVariant&) {
      win.emptyBoxes(6, 13);
      return false;
    };
    w.save.columns = {od};
    w.report.enabled = true;
    w.report.title = QStringLiteral("Buoyancy Analysis & Spacing of Concrete Weights");
    w.report.reference =
        QStringLiteral("Reference: Rezizuzi Geo-Enviromental Design and Geohazard Management, ASME Presss 2008");
    w.report.revisionLabel = QStringLiteral("Revision: 14.0.0");
    return w;
  }();
  return def;
}

const CalcWindowRegistration regCoating("frmBuoyancyAndConcreteCoating", &coatingDef);
const CalcWindowRegistration regWeights("frmBuoyancyAndConcreteWeights", &weightsDef);

}  // namespace

}  // namespace quarvel::buoyancy
