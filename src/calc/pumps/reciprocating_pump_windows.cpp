// The reciprocating pump windows: piston rod load (frmPistonRodLoad),
// displacement and actual capacity of a single- or double-acting pump
// (frmRPDisplacement) and acceleration head of the suction line
// (frmRPAccelerationHead).  Descriptions on the pump frame; the formulas are
// in reciprocating_pump_math.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <iterator>

#include "calc/pumps/pump_frame.hpp"
#include "calc/pumps/reciprocating_pump_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"

namespace quarvel::pumps {

namespace {

const QString kMetricCapacityUnit = QStringLiteral("[m\u00B3/min]");

// The description is a function-local static: it is built on the first call, and later calls
// return a reference to the same object, which lives until the program ends. The other two
// description functions of these windows work the same way.
const WindowDef& pistonRodLoadDef() {
  static const WindowDef def = [] {
    PumpWindow p;
    p.name = QStringLiteral("frmPistonRodLoad");
    p.caption = QStringLiteral("Reciprocating Pump - Piston Rod Load");
    p.reportTitle = QStringLiteral("Reciprocating Pump - Piston Rod Load");
    p.reference = QStringLiteral(
        "Reference: The Reciprocating Pump; Theory, Design and Use; Second Edition; Krieger Publishing Company");
    p.boxes = {inputBox(0, QStringLiteral("Piston Diameter [in]"), QStringLiteral("Piston Diameter [mm]"))
                   .saved(QStringLiteral("piston_diameter"), QStringLiteral("#,##0.0")),
               inputBox(1, QStringLiteral("Maximum Allowable Pressure [psi]"), QStringLiteral("Maximum Allowable Pressure [MPa]"))
                   .saved(QStringLiteral("max_pressure"), QStringLiteral("#,##0.0")),
               resultBox(2, QStringLiteral("Piston Rod Load [lbf]"), QStringLiteral("Piston Rod Load [kN]"),
                         QStringLiteral("#,##0.0"))
                   .keyed(QStringLiteral("piston_rod_load"))};
    // The quantities are set by position in the list above, so a box inserted there moves them to
    // the wrong row unless these indexes follow. They must be set before pumpWindow(), which
    // copies the boxes.
    p.boxes[0].quantity = Quantity::Inches;
    p.boxes[1].quantity = Quantity::Psi;
    p.boxes[2].quantity = Quantity::Pounds;
    WindowDef w = pumpWindow(p);
    // Inputs are found by the keys given to saved() and the result by the key given to keyed(), so
    // a renamed key has to change in both places. The formula takes inches and psi and gives lbf,
    // matching the quantities above: 4 in at 1000 psi gives 4 * (4 * 0.7854) * 1000 = 12,566.4
    // lbf.
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("piston_rod_load"),
              pistonRodLoad(in["piston_diameter"], in["max_pressure"]));
    };
    return w;
  }();
  return def;
}

// --- Displacement and actual capacity -------------------------------------

const QString kPumpType = QStringLiteral("cboPumpType");

// Every test is for the double-acting item; anything else is single-acting.
bool doubleActing(const Window& win) {
  // Index 1 is the second entry of type.items in displacementDef(), so reordering those items
  // would swap the two formulas. A null list or an index of -1 (nothing selected) also counts as
  // single-acting.
  const QComboBox* c = win.combo(kPumpType);
  return c && c->currentIndex() == 1;
}

// The rod-diameter row belongs to a double-acting pump only.
void showRodRow(Window& win, bool show) {
  // Only the visibility changes. A rod diameter already typed stays in box 5, which is why the
  // calculation, the report and Save ask doubleActing() before they use it.
  win.label(5)->setVisible(show);
  win.box(5)->setVisible(show);
}

void calculateDisplacement(Window& win, const Inputs& in, Outputs& out) {
  const bool twoSided = doubleActing(win);
  // The rod diameter is not in readOrder, so it does not come with the common inputs and is read
  // here, only while its row is in use. Whatever the hidden box still holds is not even parsed for
  // a single-acting pump.
  const double rod = twoSided ? win.readNumber(QStringLiteral("rod_diameter")) : 0.0;
  const Displacement r = rpDisplacement({.double_acting = twoSided,
                                         .piston_diameter = in["piston_diameter"],
                                         .stroke = in["stroke"],
                                         .n_rpm = in["speed"],
                                         .pistons = in["number_of_pistons"],
                                         .volumetric_efficiency = in["volumetric_efficiency"],
                                         .rod_diameter = rod});
  out.set(QStringLiteral("displacement"), r.displacement);
  out.set(QStringLiteral("actual_capacity"), r.actual_capacity);
}

// The report takes the captions and values as they stand on screen and calculates nothing, so it
// shows the same units and rounding as the window. Boxes 0 to 4 are the common inputs, 5 the rod
// diameter, 6 and 7 the results; a renumbered box must be followed here.
QList<ReportBlock> displacementReport(const Window& win) {
  auto pair = [&win](int i) { return ReportPair{win.label(i)->text(), win.box(i)->text()}; };
  ReportBlock input{QStringLiteral("INPUT  DATA:"), {}};
  input.pairs << ReportPair::labelAlone(QStringLiteral("Pump Type: ") + win.text(kPumpType));
  for (int i = 0; i <= 4; ++i) input.pairs << pair(i);
  if (doubleActing(win)) input.pairs << pair(5);
  return {input, ReportBlock{kResultsHeading, {pair(6), pair(7)}}};
}

const WindowDef& displacementDef() {
  static const WindowDef def = [] {
    PumpWindow p;
    p.name = QStringLiteral("frmRPDisplacement");
    p.caption = QStringLiteral("Reciprocating Pump - Displacement and Actual Capacity");
    p.revision = false;
    p.resultFrame = kResultsFrame;
    p.reportTitle = QStringLiteral("Reciprocating Pump - Displacement and Actual Capacity");
    p.resultsHeading = kResultsHeading;
    const QString speed = QStringLiteral("Rotational Speed [rpm]");
    const QString pistons = QStringLiteral("Number of Pistons/Plungers");
    const QString efficiency = QStringLiteral("Volumetric Efficiency (Fraction)");
    // The capacities: gpm to one decimal, m³/min to three.
    BoxDef displacement = resultBox(6, QStringLiteral("Pump Displacement/Theoretical Capacity [gpm]"),
                                    QStringLiteral("Pump Displacement/Theoretical Capacity ") + kMetricCapacityUnit,
                                    QStringLiteral("#,##0.0"))
                              .keyed(QStringLiteral("displacement"));
    BoxDef capacity =
        resultBox(7, QStringLiteral("Pump Actual Capacity [gpm]"),
                  QStringLiteral("Pump Actual Capacity ") + kMetricCapacityUnit, QStringLiteral("#,##0.0"))
            .keyed(QStringLiteral("actual_capacity"));
    // Capacities in m³/min are small numbers: 171.36 gpm is about 0.649 m³/min, which the
    // one-decimal mask would cut to 0.6.
    displacement.metricMask = capacity.metricMask = QStringLiteral("#,##0.000");
    displacement.readOnly = true;
    capacity.readOnly = true;
    displacement.quantity = capacity.quantity = Quantity::Gallons;
    // The rod diameter has a key but no saved() mask, unlike the other inputs, because its column
    // depends on the pump type and is added separately below.
    p.boxes = {inputBox(0, QStringLiteral("Piston/Plunger Diameter [in]"), QStringLiteral("Piston/Plunger Diameter [mm]"))
                   .saved(QStringLiteral("piston_diameter"), QStringLiteral("#,##0.00")),
               inputBox(1, QStringLiteral("Stroke Length [in]"), QStringLiteral("Stroke Length [mm]"))
                   .saved(QStringLiteral("stroke"), QStringLiteral("#,##0.0")),
               inputBox(2, speed, speed).saved(QStringLiteral("speed"), QStringLiteral("#,##0")),
               inputBox(3, pistons, pistons).saved(QStringLiteral("number_of_pistons"), QStringLiteral("#,##0")),
               inputBox(4, efficiency, efficiency).saved(QStringLiteral("volumetric_efficiency"), QStringLiteral("#,##0.00")),
               inputBox(5, QStringLiteral("Rod Diameter [in] "), QStringLiteral("Rod Diameter [mm]"))
                   .keyed(QStringLiteral("rod_diameter")),
               displacement,
               capacity};
    // These are positions in p.boxes, which here equal the box indexes because the list is in
    // index order. Speed, piston count and efficiency have the same caption in both unit systems
    // and get no quantity.
    for (const int i : {0, 1, 5}) p.boxes[static_cast<std::size_t>(i)].quantity = Quantity::Inches;
    // The pump type first: its pick empties the results and shows or hides
    // the rod row before the boxes are filled.
    p.columns = {listIndexColumn(QStringLiteral("cbo_pump_type"), kPumpType)};
    // The boxes and columns are copied here, so they must be complete by now. The rod diameter is
    // an input box and therefore lands on the fixed required list too; requiredNow below gives the
    // list that fits the current pump type.
    WindowDef w = pumpWindow(p);
    // The capacities per minute in m³ (0.003785412 m³/US gal), not in L.
    w.steps.quantities = QuantityTable(Quantity::Gallons, kM3PerGal);
    // The rod diameter last, stored only for a double-acting pump; a
    // single-acting save keeps the row's earlier rod diameter, and its
    // loader leaves the box as it is.
    SaveColumn rod = doubleColumn(QStringLiteral("rod_diameter"), QStringLiteral("Text1(5)"), QStringLiteral("#,##0.00"));
    // Both conditions look at the pump type list, not at the stored row. When loading, the type
    // must therefore be set before this column is reached, which is why the type stands in
    // p.columns and the rod in columnsAfter.
    rod.savedWhen = doubleActing;
    rod.loadValue = [](Window& win, const QVariant&) { return !doubleActing(win); };
    w.save.columnsAfter = {rod};
    w.steps.readOrder = {0, 1, 2, 3, 4};
    // The list is worked out at the time of saving. An empty rod diameter must not stop the saving
    // of a single-acting pump, whose rod row the user cannot see.
    w.save.requiredNow = [](const Window& win) {
      QStringList required = boxNames(0, 4);
      if (doubleActing(win)) required << QStringLiteral("rod_diameter");
      return required;
    };

    ListDef type;
    type.name = kPumpType;
    type.items = {QStringLiteral("Single-Acting Pump"), QStringLiteral("Double-Acting Pump")};
    // A new pump type: no result on screen belongs to another type.
    type.onPick = [](Window& win, int index, const QString&) {
      // Only the two results are emptied; the inputs stay, since both pump types share them.
      win.emptyBoxes(6, 7);
      showRodRow(win, index == 1);
    };
    w.layout.lists = {type};
    // The type list heads the input frame; the rod row shows for a
    // double-acting pump only.
    w.layout.labels = {{QStringLiteral("Label2"), QStringLiteral("Select Type: ")}};
    // The rod row has its place in the frame even while it is hidden, so showRodRow() needs to
    // change nothing but visibility.
    QList<QStringList> rows{{QStringLiteral("Label2"), kPumpType}};
    for (int i = 0; i <= 5; ++i) rows << QStringList{box(i)};
    w.layout.frames = {{w.layout.inputFrameName, {}, rows}};
    // The rod box starts hidden, and a pick of index 1 brings it up through showRodRow().
    w.layout.hidden = {QStringLiteral("Text1(5)")};
    w.steps.calculate = calculateDisplacement;
    w.report.blocks = displacementReport;
    return w;
  }();
  return def;
}

// --- Acceleration head ----------------------------------------------------

const QString kCList = QStringLiteral("cboCFactor");
const QString kKList = QStringLiteral("cboKFactor");

// The constants the lists write, by list index.
const char* const kCFactors[] = {"0.200", "0.200", "0.115", "0.066", "0.040", "0.028"};
// Both tables run parallel to the items of their lists in accelerationHeadDef(), so an item added
// or moved there needs the same change here. They hold text because the strings go into the boxes
// as written: item 3 of the C list, the triplex pump, writes "0.066".
const char* const kKFactors[] = {"2.0", "1.4", "1.5", "2.5"};

// The pump type line is the current text of the C list, while C and K are printed from boxes 0 and
// 1. A value typed or loaded over the list's constant is thus the one reported. The liquid chosen
// for K is not named, only its factor.
QList<ReportBlock> accelerationHeadReport(const Window& win) {
  auto pair = [&win](int i) { return ReportPair{win.label(i)->text(), win.box(i)->text()}; };
  ReportBlock input{QStringLiteral("INPUT  DATA:"), {}};
  input.pairs << ReportPair::labelAlone(QStringLiteral("Pump Type: ") + win.text(kCList));
  for (int i = 0; i <= 4; ++i) input.pairs << pair(i);
  return {input, ReportBlock{kResultHeading, {pair(5)}}};
}

const WindowDef& accelerationHeadDef() {
  static const WindowDef def = [] {
    PumpWindow p;
    p.name = QStringLiteral("frmRPAccelerationHead");
    p.caption = QStringLiteral("Reciprocating Pump - Acceleration Head");
    p.revision = false;
    p.reportTitle = QStringLiteral("Reciprocating Pump - Acceleration Head");
    const QString c = QStringLiteral("C - Empirical Constant for Type of Pump");
    const QString k = QStringLiteral("K - Factor Related to Liquid Compressibility");
    const QString speed = QStringLiteral("Pump Speed [rpm]");
    // Boxes 0 and 1 take entry 0 of the constant tables instead of a repeated literal, so a change
    // in the tables carries over here.
    p.boxes = {inputBox(0, c, c, QString::fromLatin1(kCFactors[0])).saved(QStringLiteral("c_factor"), QStringLiteral("0.000")),
               inputBox(1, k, k, QString::fromLatin1(kKFactors[0])).saved(QStringLiteral("k_factor"), QStringLiteral("0.00")),
               inputBox(2, QStringLiteral("Length of Suction Line [ft]"), QStringLiteral("Length of Suction Line [m]"))
                   .saved(QStringLiteral("line_length"), QStringLiteral("#,##0.0")),
               inputBox(3, QStringLiteral("Average Liquid Velocity [ft/sec]"), QStringLiteral("Average Liquid Velocity [m/sec]"))
                   .saved(QStringLiteral("liquid_velocity"), QStringLiteral("#,##0.0")),
               inputBox(4, speed, speed).saved(QStringLiteral("pump_speed"), QStringLiteral("#,##0")),
               resultBox(5, QStringLiteral("Acceleration Head [ft]"), QStringLiteral("Acceleration Head [m]"),
                         QStringLiteral("#,##0.0"))
                   .keyed(QStringLiteral("acceleration_head"))};
    // The line in ft or m, the velocity in ft/sec or m/sec.
    for (const int i : {2, 3, 5}) p.boxes[static_cast<std::size_t>(i)].quantity = Quantity::Feet;
    // The lists before the boxes their picks write: the stored C and K win.
    p.columns = {listIndexColumn(QStringLiteral("cbo_c_factor"), kCList),
                 listIndexColumn(QStringLiteral("cbo_k_factor"), kKList)};
    // The required list made here fits as it is, because this window uses all five inputs whatever
    // is picked; no requiredNow is needed.
    WindowDef w = pumpWindow(p);

    ListDef cList;
    cList.name = kCList;
    cList.frameName = QStringLiteral("fraCFactor");
    cList.frameCaption = QStringLiteral("Select Pump Type for C Factor: ");
    cList.items = {QStringLiteral("Simplex Double Acting"), QStringLiteral("Duplex Single Acting"),
                   QStringLiteral("Duplex Double Acting"), QStringLiteral("Triplex Single or Double Acting"),
                   QStringLiteral("Qintuplex Single or Double Acting"), QStringLiteral("Septuplex Single or Double Acting")};
    // The index check keeps a cleared selection (-1) or an item without a constant from reading
    // outside the table; the box then keeps its text. A valid pick replaces whatever C the user
    // had typed.
    cList.onPick = [](Window& win, int index, const QString&) {
      if (index >= 0 && index < static_cast<int>(std::size(kCFactors)))
        win.setBoxText(0, QString::fromLatin1(kCFactors[index]));
    };
    ListDef kList;
    kList.name = kKList;
    kList.frameName = QStringLiteral("fraKFactor");
    kList.frameCaption = QStringLiteral("Select Liquid for K Factor: ");
    kList.items = {QStringLiteral("Most Hydrocarbons"),
                   QStringLiteral("Liquid with Almost No Compressibility (Deareated Water)"),
                   QStringLiteral("Amine, Glycol, Water"),
                   QStringLiteral("Relatively Compressible Liquids (Hot Oil or Ethane)")};
    // This works as for C but writes box 1: index 3, the relatively compressible liquids, gives
    // "2.5". K is the divisor of the formula, so a larger factor lowers the acceleration head.
    kList.onPick = [](Window& win, int index, const QString&) {
      if (index >= 0 && index < static_cast<int>(std::size(kKFactors)))
        win.setBoxText(1, QString::fromLatin1(kKFactors[index]));
    };
    w.layout.lists = {cList, kList};
    // The two list frames stand in the input frame, above the boxes.
    QList<QStringList> rows{{QStringLiteral("fraCFactor")}, {QStringLiteral("fraKFactor")}};
    // The loop stops at 4 because box 5 is the result in this window, whereas in the displacement
    // window box 5 is still an input.
    for (int i = 0; i <= 4; ++i) rows << QStringList{box(i)};
    w.layout.frames = {{w.layout.inputFrameName, {}, rows}};
    // C and K are read from their boxes, not from the lists, so a typed value counts. With C 0.2,
    // K 2, a 20 ft line, 5 ft/sec and 100 rpm the head is 2000 / 64.4, shown as 31.1 ft.
    w.steps.calculate = [](Window&, const Inputs& in, Outputs& out) {
      out.set(QStringLiteral("acceleration_head"), accelerationHead({.c = in["c_factor"],
                                                                     .k = in["k_factor"],
                                                                     .line_length = in["line_length"],
                                                                     .velocity = in["liquid_velocity"],
                                                                     .n_rpm = in["pump_speed"]}));
    };
    w.report.blocks = accelerationHeadReport;
    return w;
  }();
  return def;
}

// The description functions are passed by address, not called. They read strings such as
// kResultsFrame that are defined in pump_frame.cpp, and the language does not fix the order in
// which statics of different source files are constructed, so building a description this early
// could meet strings that do not exist yet. Each name given here is the same as the p.name of its
// description.
const CalcWindowRegistration regPistonRodLoad("frmPistonRodLoad", &pistonRodLoadDef);
const CalcWindowRegistration regDisplacement("frmRPDisplacement", &displacementDef);
const CalcWindowRegistration regAccelerationHead("frmRPAccelerationHead", &accelerationHeadDef);

}  // namespace

}  // namespace quarvel::pumps
