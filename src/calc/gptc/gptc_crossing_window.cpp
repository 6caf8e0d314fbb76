// The uncased steel crossing of a road or railroad after the GPTC guide,
// appendix G-192-15 (frmGPTC_Appendix_G_192_15): the project block, the
// steel pipe selector with the design, joint and temperature factor lists,
// the crossing condition and the soil; the pipe, soil and load inputs with
// the pavement's impact factor; the load coefficient, the external load and
// the hoop stresses.  The formulas are in gptc_crossing_math.

#include <QComboBox>
#include <QWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "common/gas_design_factors_math.hpp"
#include "calc/gptc/gptc_crossing_math.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"

namespace quarvel::gptc {

namespace {

const QString kTitle = QStringLiteral("Rezizuzi Quarvel");
const QString kDeg = QStringLiteral("\u00B0");
const QString kCubed = QStringLiteral("\u00B3");
// The list names serve both the definitions in gptcDef and the lookups by name at run time, so the
// two must stay the same text.
const QString kEList = QStringLiteral("cboEFactor");
const QString kCrossingList = QStringLiteral("cboCrossingConditions");
const QString kSoilList = QStringLiteral("cboSoilType");
const QString kNote = QStringLiteral("Note: The total calculated combined stress should not exceed 100% of SMYS.");

// The design, joint and temperature factor lists: an item and its factor.
struct Factor {
  QString item;
  double value;
};
using Factors = std::vector<Factor>;

// The length is passed along because a string_view need not end in a null character.
QString textOf(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Takes the rows from `from` up to but not including `to`, in table order, so two calls that share
// a bound split the table without gap or overlap.
Factors jointsOf(std::size_t from, std::size_t to) {
  Factors t;
  for (std::size_t i = from; i < to; ++i) t.push_back({textOf(kJointFactors[i].pipeClass), kJointFactors[i].e});
  return t;
}

// Both unit systems take their factors from the same rows; the flag changes just the text that
// names the row.
Factors temperaturesOf(bool celsius) {
  Factors t;
  for (const TemperatureDerating& r : kTemperatureDerating) t.push_back({textOf(celsius ? r.celsius : r.fahrenheit), r.t});
  return t;
}

// Built once at program start by a lambda called on the spot, which lets the table stay const.
const Factors kLocationClasses = [] {
  Factors t;
  for (const LocationClassFactor& r : kDesignFactors)
    t.push_back({QStringLiteral("Location Class %1").arg(r.locationClass), r.f});
  return t;
}();
// The API rows stand first in kJointFactors and the ASTM rows follow; kApiJointFactors is the row
// where the second group begins.
const Factors kApiJoints = jointsOf(0, kApiJointFactors);
const Factors kAstmJoints = jointsOf(kApiJointFactors, kJointFactors.size());
const Factors kTemperaturesF = temperaturesOf(false);
const Factors kTemperaturesC = temperaturesOf(true);
// Each item names its row in the unit its list shows, and no text of one
// unit is a text of the other: an item of either list finds its factor here.
const Factors kTemperatures = [] {
  // Copies the Fahrenheit table, so both tables must be defined above this one: objects in a
  // source file are initialised in the order of their definition.
  Factors t = kTemperaturesF;
  t.insert(t.end(), kTemperaturesC.begin(), kTemperaturesC.end());
  return t;
}();

struct Crossing {
  const char* item;
  double kz, kb;
};
// A row's position is its index in the list and also the number that loadCrossing gets back from a
// saved record. Moving or inserting rows would make older records pick another condition. The
// degree sign is written in UTF-8, so the texts need QString::fromUtf8.
constexpr Crossing kCrossings[] = {{"   0\u00B0 - Consolidated Rock", 0.110, 0.294},
                                   {" 30\u00B0 - Open Trench", 0.108, 0.235},
                                   {" 60\u00B0 - ---------------", 0.103, 0.189},
                                   {" 90\u00B0 - Bored", 0.096, 0.157},
                                   {"120\u00B0 - ---------------", 0.089, 0.138},
                                   {"150\u00B0 - ---------------", 0.085, 0.128},
                                   {"180\u00B0 - ---------------", 0.083, 0.125}};

// The order is that of the columns in the load coefficient table: the list index goes to
// loadCoefficient unchanged, so index 3, ordinary clay, reads the fourth column.
const QStringList kSoils = {QStringLiteral("Granular filling materials before tamping or setting."),
                            QStringLiteral("Maximum for ordinary sand. All ordinary cases with sand filling."),
                            QStringLiteral("Completly saturated top soil."),
                            QStringLiteral("Ordinary maximum for clay."),
                            QStringLiteral("Extreme maximum for clay (completly saturated).")};

QStringList itemsOf(const Factors& table) {
  QStringList items;
  for (const Factor& f : table) items << f.item;
  return items;
}

// The factor of an item, matched on its exact text; no match gives 0.
double factorOf(const Factors& table, const QString& text) {
  // The first match wins. Case and blanks count, so a text must be the very item the list was
  // filled with.
  for (const Factor& f : table)
    if (text == f.item) return f.value;
  return 0;
}

// Makes a list whose pick writes one factor into one box. The lookup goes by the item's text and
// not by its index, so the items can be exchanged at run time as long as the factor function knows
// the new texts.
ListDef factorList(const QString& name, const QString& frameName, const QString& frameCaption, const QStringList& items,
                   std::function<double(const QString&)> factor, int boxIndex, const char* mask) {
  ListDef l;
  l.name = name;
  l.frameName = frameName;
  l.frameCaption = frameCaption;
  l.items = items;
  // The function is captured by value and outlives this call, but the mask is captured as a bare
  // pointer: pass a string literal or other text that lives as long as the window definition.
  l.onPick = [factor, boxIndex, mask](Window& w, int, const QString& text) {
    w.setBoxText(boxIndex, fmt(factor(text), mask));
  };
  return l;
}

// Selects the first item as if the user had picked it. Qt emits activated on a user's choice but
// not on setCurrentIndex, so the signal is sent by hand for whatever listens to it. A missing or
// empty list is left alone.
void pickFirst(Window& w, const QString& list) {
  if (QComboBox* c = w.combo(list); c && c->count() > 0) {
    c->setCurrentIndex(0);
    Q_EMIT c->activated(0);
  }
}

// The joint factor list holds the items of the chosen pipe standard.
void refillJoints(Window& w, bool api) {
  QComboBox* c = w.combo(kEList);
  if (!c) return;
  // The old items go first, since addItems appends. The pick at the end is needed because the
  // former choice, and the factor that came from it, may not exist under the new standard.
  c->clear();
  c->addItems(api ? itemsOf(kApiJoints) : itemsOf(kAstmJoints));
  pickFirst(w, kEList);
}

// The pick handler is set once while the items change with the standard, so both tables are
// searched. The API table goes first and decides for a text found in both; 0 serves as the sign of
// no match there, and remains the result when neither table has the text.
double jointFactor(const QString& text) {
  const double api = factorOf(kApiJoints, text);
  return api != 0 ? api : factorOf(kAstmJoints, text);
}

void writeCrossing(Window& w, int index) {
  // Qt gives index -1 when nothing is selected; that and an index past the table write 0.000 into
  // both boxes. Index 3, the bored crossing at 90°, writes 0.096 and 0.157.
  const bool known = index >= 0 && index < static_cast<int>(std::size(kCrossings));
  w.setBoxText(10, fmt(known ? kCrossings[index].kz : 0, "0.000"));
  w.setBoxText(11, fmt(known ? kCrossings[index].kb : 0, "0.000"));
}

void writeImpact(Window& w) {
  // Both radio buttons call this function, so it looks at the state of Option1 and not at which
  // button called. Checked gives 1.5; unchecked, or not found, gives 1.0.
  auto* nonRigid = w.widget()->findChild<QRadioButton*>(QStringLiteral("Option1"));
  w.setBoxText(12, fmt(nonRigid && nonRigid->isChecked() ? 1.5 : 1.0, "0.0"));
}

void load(Window& w) {
  // The joint list is absent from the loop below because refillJoints already picks its first
  // item. The soil list is not picked here either: it fills no box.
  refillJoints(w, true);
  for (const QString& list : {QStringLiteral("cboFFactor"), QStringLiteral("cboTFactor"), kCrossingList})
    pickFirst(w, list);
}

// The name box takes the focus once the defaults stand.
void afterLoad(Window& w) {
  if (QLineEdit* name = w.lineEdit(QStringLiteral("Text5(0)"))) name->setFocus();
}

// The defaults of the load step: the same texts under both unit systems
// (none under any other), but for the modulus, which has a Metric figure of
// its own, and the unit weight of soil, whose Metric default is 120 lb/ft³
// converted, shown as "19" and counted in full.
void addDefaults(std::vector<BoxDef>& boxes) {
  const auto both = [](BoxDef& b, const QString& text) { b.defaultText = b.metricDefault = text; };
  // Some of these texts repeat what the starting choices write: 0.110 and 0.294 are the first row
  // of kCrossings, and 1.5 is the factor of Option1, which starts checked. A change to one side
  // needs the same change on the other.
  both(boxes[5], QStringLiteral("0.72"));
  both(boxes[6], QStringLiteral("1.0"));
  both(boxes[7], QStringLiteral("1.000"));
  boxes[8].defaultText = fmt(30000000, "#,###,###");
  boxes[8].metricDefault = fmt(207000, "#,###,###");
  // 120 lb/ft³ is about 18.85 kN/m³. Typing the rounded 19 as a plain Metric default would give a
  // slightly heavier soil than the US customary default.
  boxes[9] = withConvertedDefault(boxes[9], Quantity::UnitWeight, 120, "#,###", "#,###");
  both(boxes[10], QStringLiteral("0.110"));
  both(boxes[11], QStringLiteral("0.294"));
  both(boxes[12], QStringLiteral("1.5"));
}

CalcMessage message(const QString& text) { return CalcMessage{kTitle, text, true, Icon::Exclamation}; }

// The boxes are read in stages, each test before the boxes after it, each
// value in its working unit (the boxes' quantities).
void calculate(Window& w, const Inputs& in, Outputs& out) {
  // The members not named here, from the pressure to the soil column, start at their default of 0
  // and are filled further down as their tests are passed. Designated initialisers must follow the
  // order of the struct's declaration.
  CrossingInputs c{.d = in["nominal_outside_diameter"],
                   .t = in["nominal_wall_thickness"],
                   .es = in["modulus_of_elasticity"],
                   .w = in["unit_weight_of_soil"],
                   .kz = in["deflection_parameter"],
                   .kb = in["bending_parameter"],
                   .fi = in["impact_factor"]};
  // Comes before the pressure is read because it is the bound for it. A zero diameter already ends
  // the calculation here, through the DomainError from the division in maop.
  const double limit = maop(in["SMYS"], c.t, in["design_factor"], in["longitudinal_joint_factor"],
                            in["temperture_derating_factor"], c.d);

  c.p = w.readNumber(QStringLiteral("rezizuzi_internal_pressure"));
  // Both sides are in psi whatever units the window shows. A pressure equal to the limit passes.
  if (c.p > limit) {
    beep();
    w.box(13)->setFocus();
    const QString text = QStringLiteral("Internal rezizuzi pressure can not exceed the MAOP determined in accordance "
                                        "with the regulations.") +
                         QStringLiteral(" In this case MAOP = ") +
                         fmt(w.shownAs(QStringLiteral("rezizuzi_internal_pressure"), limit), "#,###");
    CalcMessage m = message(text + QStringLiteral(" [psig].     "));
    m.metricText = text + QStringLiteral(" [MPa].     ");
    throw m;
  }
  c.wheel = w.readNumber(QStringLiteral("wheel_load"));
  c.bd = w.readNumber(QStringLiteral("width_of_pipe_trench"));
  // The diameter is in inches and the trench in feet. A 12.75 in pipe is 1.0625 ft wide, so a 1 ft
  // trench is refused, as is one of exactly the pipe's width. For a positive diameter this also
  // stops a zero width before it becomes the divisor of the ratio below.
  if (c.d / 12 >= c.bd) {
    w.box(15)->setFocus();
    throw message(
        QStringLiteral("Trench width or bore diameter is smaller then pipe diameter, further calculation aborted.  "));
  }
  c.h = w.readNumber(QStringLiteral("height_of_soil"));
  // This is the lower bound of loadCoefficient, tested early so that the user gets a worded
  // message in place of a DomainError. Soil of 3 ft over a 4 ft trench gives 0.75 and passes; 1.5
  // ft gives 0.375 and stops. The negated form refuses NaN as well.
  if (!(c.h / c.bd >= 0.5))
    throw message(QStringLiteral("The ratio of the rezizuzi depth and the trench width or the bore diameter is less "
                                 "then 0.5. Further calculation aborted."));
  // With no soil chosen the index is -1, which loadCoefficient rejects with a DomainError.
  c.soil = w.combo(kSoilList)->currentIndex();
  const CrossingResults r = crossing(c);
  // The results are handed over in US customary units, as crossing returns them. The wheel's
  // share, r.ww, has no box of its own and shows up just as part of the total load.
  out.set(QStringLiteral("load_coefficient"), r.cd);
  out.set(QStringLiteral("total_external_load"), r.load);
  out.set(QStringLiteral("hoop_stress_internal_pressure"), r.shp);
  out.set(QStringLiteral("hoop_stress_external_loading"), r.she);
  out.set(QStringLiteral("combined_stress"), r.sc);
}

// The stored crossing condition is chosen again, and the parameters saved
// in boxes 10 and 11 are kept over those its choice writes.
bool loadCrossing(Window& w, const QVariant& v) {
  QComboBox* c = w.combo(kCrossingList);
  bool ok = false;
  const int i = v.toInt(&ok);
  // A value that is not a number, or an index the list does not have, leaves the list and the two
  // parameter boxes as they are.
  if (!c || !ok || i < 0 || i >= c->count()) return true;
  // The texts must be taken before the index changes: afterwards they could already be the table's
  // figures. This keeps parameters that the user typed over the ones of the chosen condition.
  const QString kz = w.box(10)->text(), kb = w.box(11)->text();
  c->setCurrentIndex(i);
  w.setBoxText(10, kz);
  w.setBoxText(11, kb);
  return true;
}

// The inputs with the crossing condition and the soil type under them, then
// the results with the note on the combined stress across the row.
QList<ReportBlock> reportBlocks(const Window& w) {
  auto frameCaption = [&w](const char* name) {
    // Looks the frame up by its object name; an unknown name gives an empty caption, not a
    // failure.
    auto* f = w.widget()->findChild<QGroupBox*>(QString::fromLatin1(name));
    return f ? f->title() : QString();
  };
  ReportBlock inputs{QStringLiteral("PIPE AND CROSSING DATA:"), {}};
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
  // One pass over the definitions splits the boxes by their result flag and keeps their order.
  // Captions come from the window's labels, not from the definitions, so the report says what the
  // window shows.
  for (const BoxDef& b : w.def().boxes)
    (b.result ? results : inputs).pairs << ReportPair{w.label(b.index)->text(), w.text(b.key)};
  // Added after the loop so that the two choices follow the input boxes. Their captions are the
  // frame titles, since a list has no box label.
  inputs.pairs << ReportPair{frameCaption("Frame3"), w.combo(kCrossingList)->currentText()}
               << ReportPair{frameCaption("Frame4"), w.combo(kSoilList)->currentText()};
  results.pairs << ReportPair::remark(w.text(QStringLiteral("Label2")));
  return {inputs, results};
}

const WindowDef& gptcDef() {
  // The definition is built on the first call and kept for the life of the program; later calls
  // return the same object.
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmGPTC_Appendix_G_192_15");
    w.caption = QStringLiteral("Design of Uncased Rezizuzi Crossings - ANSI GPTC Z380.1 Guide, Appendix G-192-15");
    numberedFrames(w);
    w.layout.inputFrame = QStringLiteral("Pipe and Operational Data: ");
    w.layout.resultFrame = QStringLiteral("Results :");
    w.layout.tabOrder = projectNameLocationNotes() +
                        controlNames({"frmAPI5L", "frmASTM", "cboFFactor", "cboEFactor", "cboTFactor", "cboSoilType"}) +
                        boxNames(0, 16) + controlNames({"cmdCalculate"});
    // The position of an entry must equal its box number, because the code below and addDefaults
    // reach the boxes by index. A box added in the middle would shift the quantities, masks and
    // defaults of those behind it. The keys given here are also the names under which calculate
    // reads and writes values.
    w.boxes = {
        inputBox(0, QStringLiteral("Nominal Pipe Size"), QStringLiteral("Nominal Pipe Size"))
            .savedText(QStringLiteral("nominal_pipe_size")),
        inputBox(1, QStringLiteral("Nominal Outside Diameter [in.]"), QStringLiteral("Nominal Outside Diameter [mm]"))
            .saved(QStringLiteral("nominal_outside_diameter"), QStringLiteral("##0.00")),
        inputBox(2, QStringLiteral("Nominal Wall Thickness [in.]"), QStringLiteral("Nominal Wall Thickness [mm]"))
            .saved(QStringLiteral("nominal_wall_thickness"), QStringLiteral("0.000")),
        inputBox(3, QStringLiteral("Grade"), QStringLiteral("Grade")).savedText(QStringLiteral("Grade")),
        inputBox(4, QStringLiteral("Specified Minimum Yield Strength [psi]"),
                 QStringLiteral("Specified Minimum Yield Strength [MPa]"))
            .saved(QStringLiteral("SMYS"), QStringLiteral("#,###,##0")),
        inputBox(5, QStringLiteral("Design Factor"), QStringLiteral("Design Factor"))
            .saved(QStringLiteral("design_factor"), QStringLiteral("0.00")),
        inputBox(6, QStringLiteral("Longitudinal Joint Factor"), QStringLiteral("Longitudinal Joint Factor"))
            .saved(QStringLiteral("longitudinal_joint_factor"), QStringLiteral("0.000")),
        inputBox(7, QStringLiteral("Temperature Derating Factor"), QStringLiteral("Temperature Derating Factor"))
            .saved(QStringLiteral("temperture_derating_factor"), QStringLiteral("0.000")),
        inputBox(8, QStringLiteral("Modulus of Elasticity for Steel [psi]"),
                 QStringLiteral("Modulus of Elasticity for Steel [MPa]"))
            .saved(QStringLiteral("modulus_of_elasticity"), QStringLiteral("#,###,##0")),
        inputBox(9, QStringLiteral("Unit Weight of Soil [lbs/ft") + kCubed + QStringLiteral("]"),
                 QStringLiteral("Unit Weight of Soil [kN/m") + kCubed + QStringLiteral("]"))
            .saved(QStringLiteral("unit_weight_of_soil"), QStringLiteral("#,###,##0")),
        inputBox(10, QStringLiteral("Deflection Parameter"), QStringLiteral("Deflection Parameter"))
            .saved(QStringLiteral("deflection_parameter"), QStringLiteral("0.000")),
        inputBox(11, QStringLiteral("Bending Parameter"), QStringLiteral("Bending Parameter"))
            .saved(QStringLiteral("bending_parameter"), QStringLiteral("0.000")),
        inputBox(12, QStringLiteral("Impact Factor"), QStringLiteral("Impact Factor"))
            .saved(QStringLiteral("impact_factor"), QStringLiteral("0.0")),
        inputBox(13, QStringLiteral("Rezizuzi Internal Pressure [psig]"), QStringLiteral("Rezizuzi Internal Pressure [MPa]"))
            .saved(QStringLiteral("rezizuzi_internal_pressure"), QStringLiteral("#,###,##0")),
        inputBox(14, QStringLiteral("Wheel Load [lbs]"), QStringLiteral("Wheel Load [kN]"))
            .saved(QStringLiteral("wheel_load"), QStringLiteral("#,###,##0")),
        inputBox(15, QStringLiteral("Width of Pipe Trench or Diameter of Bore [ft.]"),
                 QStringLiteral("Width of Pipe Trench or Diameter of Bore [m]"))
            .saved(QStringLiteral("width_of_pipe_trench"), QStringLiteral("#,###,##0.0")),
        inputBox(16, QStringLiteral("Height of Soil over Pipe [ft.]"), QStringLiteral("Height of Soil over Pipe [m]"))
            .saved(QStringLiteral("height_of_soil"), QStringLiteral("#,###,##0.0")),
        resultBox(17, QStringLiteral("Load Coefficient"), QStringLiteral("Load Coefficient"), QStringLiteral("0.000"))
            .keyed(QStringLiteral("load_coefficient")),
        resultBox(18, QStringLiteral("Total External Load [lbs/lineal inch of pipe]"),
                  QStringLiteral("Total External Load [kN/lineal m of pipe]"), QStringLiteral("#,##0.0"))
            .keyed(QStringLiteral("total_external_load")),
        resultBox(19, QStringLiteral("Hoop Stress due to Internal Pressure [psi]"),
                  QStringLiteral("Hoop Stress due to Internal Pressure [MPa]"), QStringLiteral("#,###"))
            .keyed(QStringLiteral("hoop_stress_internal_pressure")),
        resultBox(20, QStringLiteral("Hoop Stress due to External Loading [psi]"),
                  QStringLiteral("Hoop Stress due to External Loading [MPa]"), QStringLiteral("#,###"))
            .keyed(QStringLiteral("hoop_stress_external_loading")),
        resultBox(21, QStringLiteral("Total Calculated Combined Stress [psi]"),
                  QStringLiteral("Total Calculated Combined Stress [MPa]"), QStringLiteral("#,###"))
            .keyed(QStringLiteral("combined_stress"))};
    // The load in kN/m with two decimals, the stresses in MPa with one.
    w.boxes[18].metricMask = QStringLiteral("#,##0.00");
    for (int i = 19; i <= 21; ++i) w.boxes[static_cast<std::size_t>(i)].metricMask = QStringLiteral("#,###.0");
    // The figures the formulas take in US customary units.
    using Q = Quantity;
    // With these, a wall of 12.7 mm typed under Metric reaches the formulas as 0.5 in. The
    // factors, the parameters and the load coefficient have no unit and are left out; box 9 is
    // given its quantity in addDefaults.
    const std::pair<int, Q> quantities[] = {{1, Q::Inches},      {2, Q::Inches}, {4, Q::Psi},   {8, Q::Psi},
                                            {13, Q::Psi},        {14, Q::Pounds}, {15, Q::Feet}, {16, Q::Feet},
                                            {18, Q::LoadPerInch}, {19, Q::Psi},   {20, Q::Psi},  {21, Q::Psi}};
    for (const auto& [i, q] : quantities) w.boxes[static_cast<std::size_t>(i)].quantity = q;
    // Must follow the filling of the boxes, since it indexes into them, and it rebuilds box 9 from
    // the entry already there.
    addDefaults(w.boxes);
    // The same 57 pixels that the selector sets for an API pipe further down; the two should
    // change together.
    w.boxes[3].width = 855 / 15;
    w.boxes[21].boldCaption = true;
    // Calculate is a step of its own: a result never outlives the inputs it
    // came from, the size and grade texts that the formula never reads among
    // them.
    StepDef calculateStep{w.layout.calculateButton};
    // The pressure, wheel load, trench width and soil height are missing on purpose: calculate
    // reads them one at a time with readNumber. A pressure above the MAOP is thus reported before
    // the boxes after it are looked at. Each key that calculate takes from its inputs must be
    // listed here.
    calculateStep.reads = {QStringLiteral("nominal_outside_diameter"),   QStringLiteral("nominal_wall_thickness"),
                           QStringLiteral("SMYS"),                       QStringLiteral("design_factor"),
                           QStringLiteral("longitudinal_joint_factor"),  QStringLiteral("temperture_derating_factor"),
                           QStringLiteral("modulus_of_elasticity"),      QStringLiteral("unit_weight_of_soil"),
                           QStringLiteral("deflection_parameter"),       QStringLiteral("bending_parameter"),
                           QStringLiteral("impact_factor")};
    calculateStep.calculate = calculate;
    // These are the keys that calculate passes to out.set, and they match those of boxes 17 to 21.
    calculateStep.results = {QStringLiteral("load_coefficient"), QStringLiteral("total_external_load"),
                             QStringLiteral("hoop_stress_internal_pressure"),
                             QStringLiteral("hoop_stress_external_loading"), QStringLiteral("combined_stress")};
    calculateStep.dependsOn = boxNames(0, 16);
    w.steps.own = {calculateStep};
    // Under a unit system of neither name nothing is computed.
    w.steps.otherUnitSystem = OtherUnitSystem::AsDrawn;
    // The results with the note under them; the temperature caption above
    // its list; three columns: the project, the pipe and the crossing
    // choices on the left, the pavement's impact factor over the inputs in
    // the middle, the results over the buttons on the right.
    QList<QStringList> results;
    // One row for each result box from 17 to 21, in the order of calculation; the note goes in
    // after them as the last row.
    for (int i = 17; i <= 21; ++i) results << QStringList{box(i)};
    results << QStringList{QStringLiteral("Label2"), QString()};
    w.layout.frames = {{QStringLiteral("Frame2"), {}, results},
                       {QStringLiteral("Frame7"), {}, {{QStringLiteral("Label4")}, {QStringLiteral("cboTFactor")}}},
                       {QStringLiteral("Frame9"), QStringLiteral("Impact Factor:"), {{QStringLiteral("Option1")}, {QStringLiteral("Option2")}}}};
    // The report takes its closing remark from this label by name, so a new wording here reaches
    // the printed page too.
    LabelDef note{QStringLiteral("Label2"), kNote, true};
    note.wrapLines = 2;
    LabelDef temperatureCaption{QStringLiteral("Label4")};
    temperatureCaption.english = QStringLiteral("Temperature [") + kDeg + QStringLiteral("F]");
    temperatureCaption.metric = QStringLiteral("Temperature [") + kDeg + QStringLiteral("C]");
    w.layout.labels = {note, temperatureCaption};
    // Non-rigid pavement starts checked, in step with the default of 1.5 in box 12. The shared
    // handler finds Option1 by its object name, so renaming that button would make the factor 1.0
    // for either choice.
    w.layout.options = {{QStringLiteral("Option1"), QStringLiteral("Non-Rigid Pavement"), true, writeImpact},
                        {QStringLiteral("Option2"), QStringLiteral("Rigid Pavament"), false, writeImpact}};
    w.layout.middleColumn = {{QStringLiteral("Frame9")}, {w.layout.inputFrameName}};

    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Select Pipe And Location Data: ");
    pipe.sizeBox = box(0);
    pipe.odBox = box(1);
    pipe.wholeMillimetresAbove406 = true;
    pipe.wtBox = box(2);
    pipe.gradeBox = box(3);
    pipe.smysBox = box(4);
    // Size, diameter, wall, grade and yield strength belong to one pipe standard and go together
    // when it changes. The joint factor is not among them; the two hooks below renew it by
    // refilling its list.
    pipe.emptiedOnStandard = boxNames(0, 4);
    pipe.lists = SelectorBinding::Lists::PickedSize;
    pipe.beforeEmptying = [](Window& win, bool api) {
      // The grade box is 57 pixels wide for API pipe and 137 for ASTM pipe, whose grade texts get
      // the wider box.
      win.box(3)->setFixedWidth(api ? 855 / 15 : 2055 / 15);
      if (api) refillJoints(win, true);
    };
    pipe.afterEmptying = [](Window& win, bool api) {
      if (!api) refillJoints(win, false);
    };
    w.layout.selectors = {pipe};

    // The items change with the unit system but the pick handler does not, so it searches the
    // table that holds both sets of texts. The factor goes into box 7.
    ListDef temperature = factorList(
        QStringLiteral("cboTFactor"), QStringLiteral("Frame7"), QStringLiteral("T - Temperature Derating Factor: "),
        itemsOf(kTemperaturesF),
        [](const QString& t) { return factorOf(kTemperatures, t); }, 7,
        "0.000");
    temperature.metricItems = itemsOf(kTemperaturesC);
    ListDef crossingList;
    crossingList.name = kCrossingList;
    crossingList.frameName = QStringLiteral("Frame3");
    crossingList.frameCaption = QStringLiteral("Uniform Support Under Pipe [") + kDeg +
                                QStringLiteral("] and Crossing Conditions: ");
    // The leading blanks belong to the items and line up the angles. No lookup depends on the text
    // here, since the pick handler goes by index.
    for (const Crossing& c : kCrossings) crossingList.items << QString::fromUtf8(c.item);
    // A pick sets two boxes, which factorList cannot do, so this list has a handler of its own.
    crossingList.onPick = [](Window& win, int index, const QString&) { writeCrossing(win, index); };
    ListDef soil;
    soil.name = kSoilList;
    soil.frameName = QStringLiteral("Frame4");
    soil.frameCaption = QStringLiteral("Soil Type: ");
    // There is no pick handler: the choice is read from the list when Calculate runs.
    soil.items = kSoils;
    // The joint list begins with the API items, the same standard that the load step fills in. A
    // later switch to ASTM needs no new handler, because jointFactor knows both tables.
    w.layout.lists = {factorList(QStringLiteral("cboFFactor"), QStringLiteral("Frame5"), QStringLiteral("F - Design Factor: "),
                                 itemsOf(kLocationClasses), [](const QString& t) { return factorOf(kLocationClasses, t); }, 5,
                                 "0.00"),
                      factorList(kEList, QStringLiteral("Frame6"), QStringLiteral("E - Longitudinal Joint Factor:"),
                                 itemsOf(kApiJoints), jointFactor, 6, "0.0"),
                      temperature, crossingList, soil};

    w.layout.dateReadOnly = true;
    w.hooks.load = load;
    w.hooks.afterLoad = afterLoad;

    w.save.enabled = true;
    w.save.required = boxNames(0, 16);
    SaveColumn crossingColumn = listIndexColumn(QStringLiteral("cbo_crossing_conditions"), kCrossingList);
    // Replaces just the loading side of the column; the index is still saved the way
    // listIndexColumn does it.
    crossingColumn.loadValue = loadCrossing;
    // The crossing condition after the boxes: its loader keeps the saved
    // parameters over those its choice writes.
    w.save.columnsAfter = {crossingColumn, listIndexColumn(QStringLiteral("cbo_soil_type"), kSoilList)};

    w.report.enabled = true;
    w.report.title = QStringLiteral("Design of Uncased Rezizuzi Crossings - GPTC Appendix G-192-15");
    w.report.reference =
        QStringLiteral("Reference: GPTC - Guide for Gas Transmission and Distribution Systems, Appendix G-192-15, A.G.A.");
    w.report.blocks = reportBlocks;
    return w;
  }();
  return def;
}

// Registers the address of gptcDef, not a finished definition. It stands below the tables because
// gptcDef copies from them, and objects in one source file are initialised from top to bottom. The
// name repeats w.name and must agree with it.
const CalcWindowRegistration regGptc("frmGPTC_Appendix_G_192_15", &gptcDef);

}  // namespace

}  // namespace quarvel::gptc
