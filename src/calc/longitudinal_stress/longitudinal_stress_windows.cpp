// The longitudinal and thermal stress windows: the anchor force and
// transition length of a buried line (frmAnchorForceAnalysis), the stresses
// of an unrestrained (frmUnrestrainedLiquidRezizuzi) and of a fully
// restrained line (frmRestrainedLiquidRezizuzi) beside their allowables, and
// the linear thermal expansion of a pipe (frmLinearTExpansion).  Each is its
// description; the formulas are in longitudinal_stress_math.

#include <QLineEdit>
#include <QWidget>
#include <QRadioButton>

#include "calc/longitudinal_stress/longitudinal_stress_math.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/factor_lists.hpp"
#include "frame/window_text.hpp"

namespace quarvel::longitudinal_stress {

namespace {

// Written as an escape so the sign does not hang on the encoding of the source file. The captions
// join it with + at run time. It stands above the registrations at the foot, and objects of one
// file are initialised in the order they are declared, so it is ready before any of them runs.
const QString kDegree = QStringLiteral("\u00B0");

// Takes the bytes as Latin-1, one character to a byte, so it suits plain names and keys. A UTF-8
// degree sign is two bytes and would come out as two characters, which is why captions with a
// degree sign are built from kDegree instead.
QString named(const char* name) { return QLatin1String(name); }

// Poisson's ratio, Young's modulus and the thermal expansion coefficient:
// three boxes outside the box array, without select-all and out of the
// default report, in a frame of their own at the foot of the pipe frame,
// under the weld joint list where the window has one.  Poisson's ratio
// keeps its design text "0.30" under every unit system.
BoxDef materialBox(const char* name, const char* key, const QString& label, const QString& english,
                   const QString& metric, const QString& englishDefault, const QString& metricDefault = {}) {
  // The box gets two identities: the name, such as "Text2", by which anchorReport fetches its
  // text, and the key, such as "poissons_ratio", by which readMaterials reads its number. A change
  // to either has to be made in both places.
  BoxDef b = inputBox(named(name), english, metric, englishDefault).keyed(named(key));
  b.label = label;
  b.frame = QStringLiteral("fraMaterials");
  // Left empty where the one default serves both unit systems, as for Poisson's ratio. The anchor
  // window passes a second text for its modulus and its coefficient.
  b.metricDefault = metricDefault;
  b.selectAll = false;
  b.reported = false;
  return b;
}

// English and Metric share one caption and one default, since the ratio has no unit. No column is
// given here: the anchor window adds one to the returned box, while the other two windows take it
// as it is.
BoxDef poissonBox() {
  const QString poisson = QStringLiteral("Poisson's Ratio");
  return materialBox("Text2", "poissons_ratio", QStringLiteral("Label4(0)"), poisson, poisson, QStringLiteral("0.30"));
}

// Call it after w.boxes has been assigned and after the selectors and lists are set. The three
// boxes go behind the numbered ones, so positions such as w.boxes[4] stay as they are, whereas a
// later assignment to w.boxes would drop them.
void addMaterialBoxes(WindowDef& w, const BoxDef& poisson, const BoxDef& modulus, const BoxDef& coefficient) {
  w.boxes.push_back(poisson);
  w.boxes.push_back(modulus);
  w.boxes.push_back(coefficient);
  w.layout.frames.push_back({QStringLiteral("fraMaterials"), {}, {}});
  // There must be at least one selector by now, as front() on an empty list is undefined. The
  // reference changes the selector inside w, not a copy of it.
  SelectorBinding& pipe = w.layout.selectors.front();
  // The order of the rows is the order down the frame. With a weld joint list the rows added are
  // its frame, "Frame3", and then "fraMaterials"; the anchor window has no list and gets
  // "fraMaterials" alone. A list added after this call would get no row.
  if (!w.layout.lists.empty()) pipe.extraRows << QStringList{w.layout.lists.front().frameName};
  pipe.extraRows << QStringList{QStringLiteral("fraMaterials")};
}

// The modulus and coefficient boxes of the unrestrained and restrained
// windows: US customary captions and defaults under every unit system, the
// coefficient's unit under "English" only.
void addEnglishMaterialBoxes(WindowDef& w) {
  // The same text goes in as the English and the Metric caption, because the modulus stays in psi
  // under both unit systems. No quantity is set on these boxes either, unlike the anchor window's
  // modulus and coefficient.
  const QString modulus = QStringLiteral("Young's Modulus of Elasticity [psi]");
  const QString coefficient = QStringLiteral("Thermal Expansion Cofficient ");
  addMaterialBoxes(w, poissonBox(),
                   materialBox("Text3", "youngs_modulus_of_elasticity", QStringLiteral("Label5(4)"), modulus, modulus,
                               QStringLiteral("29,000,000")),
                   materialBox("Text4", "thermal_expansion_coefficient", QStringLiteral("Label6"),
                               coefficient + QStringLiteral(" [1/") + kDegree + QStringLiteral("F]"), coefficient,
                               QStringLiteral("0.0000065")));
}

// Reads the three material boxes in order, as Calculate reads its inputs.
std::array<double, 3> readMaterials(Window& w) {
  // Braces evaluate from left to right, so Poisson's ratio is read first, then the modulus, then
  // the coefficient, and the first bad entry is the one met. The callers unpack the array by
  // position into nu, e and alpha. All three are doubles, so a changed order would still compile
  // and give wrong stresses.
  return {w.readNumber(QStringLiteral("poissons_ratio")), w.readNumber(QStringLiteral("youngs_modulus_of_elasticity")),
          w.readNumber(QStringLiteral("thermal_expansion_coefficient"))};
}

// The selector of the stress windows that take the grade, its SMYS and the
// weld joint factor: each choice of standard empties pressure, diameter,
// wall, grade and SMYS and gives the grade box the width of its names.
SelectorBinding gradedPipe(const QString& caption) {
  // The boxes are tied by number: Text1(1) is the diameter, (2) the wall, (3) the grade and (4)
  // the SMYS. A window that uses this selector has to lay out its first five boxes in that order,
  // the same order savePipeBoxes counts on.
  SelectorBinding pipe;
  pipe.caption = caption;
  pipe.odBox = QStringLiteral("Text1(1)");
  pipe.wholeMillimetresAbove406 = true;
  pipe.wtBox = QStringLiteral("Text1(2)");
  pipe.gradeBox = QStringLiteral("Text1(3)");
  pipe.smysBox = QStringLiteral("Text1(4)");
  // Both ends count, so this is pressure through SMYS. The weld joint factor in Text1(5) lies
  // outside the range and keeps its value when the standard changes, as do the loads after it.
  pipe.emptiedOnStandard = boxNames(0, 4);
  pipe.lists = SelectorBinding::Lists::FixedSize;
  // The widths are twips divided by 15, the twips in a pixel at 96 dots per inch: 855 gives 57
  // pixels and 2055 gives 137. Both divide evenly, so the integer division loses nothing.
  pipe.afterEmptying = [](Window& w, bool api) {
    // 855 twips for the API grades, 2055 for the ASTM grade names.
    if (QLineEdit* grade = w.box(3)) grade->setFixedWidth(api ? 855 / 15 : 2055 / 15);
  };
  return pipe;
}

// --- Anchor force ------------------------------------------------------------------

// The nine results, each its box (saved in the column of its key, shown
// back through the loader's mask, of the quantity it holds) and the result
// it shows.
struct AnchorResultBox {
  BoxDef box;
  // A pointer to a member of AnchorResults, so one loop can fetch a different field for each box
  // with results.*value and needs no list of nine assignments.
  double AnchorResults::*value;
};

// The default quantity, Psi, fits the four stresses. The other five results name their own, and
// the strain passes None because in./in. and mm/mm are the same figure. The texts go through
// Latin-1, so they have to stay plain characters.
BoxDef anchorResult(int index, const char* english, const char* metric, const char* englishMask,
                    const char* metricMask, const char* column, const char* loadMask, Quantity q = Quantity::Psi) {
  BoxDef b = resultBox(index, QLatin1String(english), QLatin1String(metric), QLatin1String(englishMask))
                 .saved(QLatin1String(column), QLatin1String(loadMask));
  b.metricMask = QLatin1String(metricMask);
  b.quantity = q;
  return b;
}

// One table serves both sides: anchorDef appends its boxes to the window and calculateAnchor
// writes through the same entries, so a box and its figure cannot drift apart. Keep the entries in
// order from 5 to 13, since they follow inputs 0 to 4 and anchorReport walks the labels by those
// numbers.
const std::vector<AnchorResultBox>& anchorResults() {
  static const std::vector<AnchorResultBox> results = {
      {anchorResult(5, "Hoop Stress [psi]", "Hoop Stress [MPa]", "###,###", "#,###.00", "hoop_stress", "#,##0"),
       &AnchorResults::hoop_psi},
      {anchorResult(6, "Compressive Stress Due to Temperature Change [psi]",
                    "Compressive Stress Due to Temperature Change [MPa]", "###,###", "###,##.00", "compressive_stress", "#,##0"),
       &AnchorResults::compressive_psi},
      {anchorResult(7, "Net Longitudinal Stress at Point A [psi]", "Net Longitudinal Stress at Point A [MPa]", "###,###",
                    "###,##.00", "net_longitudinal_stress_a", "#,##0"),
       &AnchorResults::net_a_psi},
      {anchorResult(8, "Net Longitudinal Stress at Point B [psi]", "Net Longitudinal Stress at Point B [MPa]", "###,###",
                    "###,###.00", "net_longitudinal_stress_b", "#,##0"),
       &AnchorResults::net_b_psi},
      {anchorResult(9, "Net Longitudinal Strain at Point B [in./in.]", "Net Longitudinal Strain at Point B [mm/mm]",
                    "#0.0#####", "#0.0#####", "net_longitudinal_strain_b", "#,##0.000000", Quantity::None),
       &AnchorResults::strain_b},
      {anchorResult(10, "Soil Resistance [lbf./ft.]", "Soil Resistance [kN/m]", "###,##0.0", "###,##0.00",
                    "soil_resistance", "#,##0.0", Quantity::WeightPerFoot),
       &AnchorResults::soil_lbf_ft},
      {anchorResult(11, "Length of the Transition Zone A-B [ft.]", "Length of the Transition Zone A-B [m]", "###,##0.0",
                    "###,##0.0", "length_of_transition_zone", "#,##0.0", Quantity::Feet),
       &AnchorResults::length_ft},
      {anchorResult(12, "Total Pipe Movement at Point B [in.]", "Total Pipe Movement at Point B [mm]", "###,##0.000",
                    "#,##0.0000", "total_pipe_movement", "#,##0.0000", Quantity::Inches),
       &AnchorResults::movement_in},
      {anchorResult(13, "Anchor Force [lbs.]", "Anchor Force [kN]", "###,###", "###,###.00", "anchor_force", "#,##0.0",
                    Quantity::Pounds),
       &AnchorResults::anchor_force_lbf},
  };
  return results;
}

// Written with setResult: a figure its mask shows empty (a "###,###" 0)
// still holds its value for Save.
void calculateAnchor(Window& w, const Inputs& in, Outputs&) {
  // The whole calculation runs before the first box is written, so a DomainError from anchorForce,
  // for a wall of 0 say, leaves no half-filled set of results. For 1000 psig, 20 in., a 0.5 in.
  // wall and 60 to 100 degF with the default material, hoop is 19,000 psi, compressive 7,540,
  // point A 5,700 - 7,540 = -1,840 and point B 9,500. The anchor force is then 11,340 psi on 30.63
  // sq in., about 347,000 lbf, and the transition about 1,563 ft.
  const auto [nu, e, alpha] = readMaterials(w);
  const AnchorResults results = anchorForce(anchorInputs(currentUnits(), {.p = in["design_pressure"],
                                                                          .d = in["nominal_outside_diameter"],
                                                                          .t = in["nominal_wall_thickness"],
                                                                          .ti = in["installation_temperature"],
                                                                          .to = in["operating_temperature"],
                                                                          .nu = nu,
                                                                          .e = e,
                                                                          .alpha = alpha}));
  for (const AnchorResultBox& r : anchorResults())
    w.setResult(r.box.key, w.shownAs(r.box.key, results.*r.value));
}

// The window has its own report blocks because the material boxes are marked as not reported and
// would otherwise be left out. They open the input block here, ahead of Text1(0). "Label5" is this
// window's label for the modulus; the other two windows call it "Label5(4)".
QList<ReportBlock> anchorReport(const Window& w) {
  auto pair = [&w](const QString& label, const QString& box) { return ReportPair{w.text(label), w.text(box)}; };
  ReportBlock inputs{QStringLiteral("PIPE AND OPERATIONAL DATA:"),
                     {pair(QStringLiteral("Label4(0)"), QStringLiteral("Text2")),
                      pair(QStringLiteral("Label5"), QStringLiteral("Text3")),
                      pair(QStringLiteral("Label6"), QStringLiteral("Text4"))}};
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
  // The split at 5 follows the layout: box 4, the operating temperature, is the last input and box
  // 5, the hoop stress, the first result. An input added to the window moves this limit and the
  // numbers in anchorResults together.
  for (int i = 0; i <= 13; ++i)
    (i < 5 ? inputs : results).pairs << pair(QStringLiteral("Label1(%1)").arg(i), QStringLiteral("Text1(%1)").arg(i));
  return {inputs, results};
}

// The saved pipe boxes that open the records of the unrestrained and
// restrained windows, Text1(0) to Text1(5), with the loader's masks.
void savePipeBoxes(WindowDef& w) {
  // Each box is replaced by a version of itself with a column, so w.boxes must already hold at
  // least six boxes in this order. Call it after the list is assigned, otherwise the indexing runs
  // past the end.
  w.boxes[0] = w.boxes[0].saved(QStringLiteral("internal_pressure"), QStringLiteral("#,##0.0"));
  w.boxes[1] = w.boxes[1].saved(QStringLiteral("nominal_outside_diameter"), QStringLiteral("#,##0.00"));
  w.boxes[2] = w.boxes[2].saved(QStringLiteral("nominal_wall_thickness"), QStringLiteral("#,##0.000"));
  // The grade is a name and not a number, so it is saved as text and has no number mask. For the
  // same reason both windows leave box 3 out of their readOrder.
  w.boxes[3] = w.boxes[3].savedText(QStringLiteral("Grade"));
  w.boxes[4] = w.boxes[4].saved(QStringLiteral("SMYS"), QStringLiteral("#,##0"));
  w.boxes[5] = w.boxes[5].saved(QStringLiteral("weld_joint_factor"), QStringLiteral("#,##0.00"));
}

// The definition is built by the lambda on the first call and kept for the life of the program, so
// the reference stays valid and later calls cost nothing. The steps inside depend on each other:
// the inputs are assigned first, the results appended next, then the selector is set, and the
// material boxes come last.
const WindowDef& anchorDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmAnchorForceAnalysis");
    w.caption = QStringLiteral("Pipe Anchor Force Analysis");
    w.layout.topTwips = 0;
    w.layout.projectLabels = QStringLiteral("Label7");
    w.layout.saveButton = QStringLiteral("Command2");
    w.layout.reportButton = QStringLiteral("Command1");
    w.layout.inputFrame = QStringLiteral("Pipe and Operational Data: ");
    w.layout.resultFrame = QStringLiteral("Results: ");
    w.boxes = {inputBox(0, QStringLiteral("Design Pressure [psig]"), QStringLiteral("Design Pressure [MPa]"))
                   .saved(QStringLiteral("design_pressure"), QStringLiteral("#,###,##0.0")),
               inputBox(1, QStringLiteral("Nominal Outside Diameter [in.]"), QStringLiteral("Nominal Outside Diameter [mm]"))
                   .saved(QStringLiteral("nominal_outside_diameter"), QStringLiteral("#,##0.00")),
               inputBox(2, QStringLiteral("Nominal Wall Thickness [in.]"), QStringLiteral("Nominal Wall Thickness [mm]"))
                   .saved(QStringLiteral("nominal_wall_thickness"), QStringLiteral("0.000")),
               inputBox(3, QStringLiteral("Installation Temperature [") + kDegree + QStringLiteral("F]"),
                        QStringLiteral("Installation Temperature [") + kDegree + QStringLiteral("C]"))
                   .saved(QStringLiteral("installation_temperature"), QStringLiteral("#,##0.0")),
               inputBox(4, QStringLiteral("Operating Temperature [") + kDegree + QStringLiteral("F]"),
                        QStringLiteral("Operating Temperature [") + kDegree + QStringLiteral("C]"))
                   .saved(QStringLiteral("operating_temperature"), QStringLiteral("#,##0.0"))};
    // The temperatures are read as typed (temperatureF).
    w.boxes[0].quantity = Quantity::Psi;
    // Setting a quantity is what has the frame turn a Metric entry into working units before
    // calculateAnchor sees it. Boxes 3 and 4 are left without one because anchorInputs converts
    // the temperatures, and a second conversion would spoil them.
    w.boxes[1].quantity = w.boxes[2].quantity = Quantity::Inches;
    for (const AnchorResultBox& r : anchorResults()) w.boxes.push_back(r.box);
    // A fixed size list and a fixed wall-thickness list: the load picks the
    // first size, a size pick picks its first wall; the grades feed no box.
    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Select Pipe Properties: ");
    pipe.odBox = QStringLiteral("Text1(1)");
    pipe.wholeMillimetresAbove406 = true;
    pipe.wtBox = QStringLiteral("Text1(2)");
    // A new standard empties the results along with the inputs here, so no old force stays beside
    // a new pipe. The material boxes are not part of the Text1 numbering and keep their values.
    pipe.emptiedOnStandard = boxNames(0, 13);
    pipe.lists = SelectorBinding::Lists::PickedSizeAndWall;
    pipe.grades = SelectorBinding::Grades::Ignored;
    w.layout.selectors = {pipe};
    // The two defaults describe about the same steel, as 200,000 MPa is close to 29,000,000 psi.
    // Both go through fmt, so they show with thousands separators.
    BoxDef modulus = materialBox("Text3", "youngs_modulus_of_elasticity", QStringLiteral("Label5"),
                                 QStringLiteral("Young's Modulus of Elasticity [psi]"),
                                 QStringLiteral("Young's Modulus of Elasticity [MPa]"), fmt(29000000, "#,###,###"),
                                 fmt(200000, "#,###,###"))
                         .saved(QStringLiteral("youngs_modulus_of_elasticity"), QStringLiteral("#,###,##0"));
    modulus.quantity = Quantity::Psi;
    // The Metric default is the English one times 1.8, since a degree Celsius is 1.8 degrees
    // Fahrenheit: 0.0000065 x 1.8 = 0.0000117. Seven decimals are needed to show either, and the
    // saved mask has eight.
    BoxDef coefficient =
        materialBox("Text4", "thermal_expansion_coefficient", QStringLiteral("Label6"),
                    QStringLiteral("Thermal Expansion Coefficient [in./in.") + kDegree + QStringLiteral("F]"),
                    QStringLiteral("Thermal Expansion Coefficient [mm/mm") + kDegree + QStringLiteral("C]"),
                    fmt(6.5e-6, "0.0000000"), fmt(0.0000117, "0.0000000"))
            .saved(QStringLiteral("thermal_expansion_coefficient"), QStringLiteral("0.00000000"));
    // Needed because the formulas work per degF: without it a Metric 0.0000117 would go in as it
    // stands and make the thermal stress 1.8 times too large.
    coefficient.quantity = Quantity::PerDegree;
    addMaterialBoxes(w, poissonBox().saved(QStringLiteral("poissons_ratio"), QStringLiteral("0.00")), modulus,
                     coefficient);
    w.steps.calculate = calculateAnchor;

    w.save.enabled = true;
    // The range covers the nine results as well as the five inputs, so a record calls for a
    // finished calculation. The unrestrained and restrained windows list their inputs only.
    w.save.required = boxNames(0, 13);

    w.report.enabled = true;
    w.report.title = QStringLiteral("Pipe Anchor Force Analysis");
    w.report.reference = QStringLiteral("Reference: Pipe Line Industry, February 1963 ");
    w.report.blocks = anchorReport;
    return w;
  }();
  return def;
}

// --- Unrestrained line ---------------------------------------------------------------

QRadioButton* option(const Window& w, const char* name) { return w.widget()->findChild<QRadioButton*>(named(name)); }

// The question "Is the pipe straight:" between the axial force and the
// intensification factor: "Yes" writes 1.0 into the factor box, "No"
// empties it for the user's factor.
void addStraightQuestion(WindowDef& w) {
  // The frame is listed row by row because the question has to sit between boxes 7 and 8. Rows 0
  // to 7 are a label and its box, then comes the question with its two buttons, then the factor. A
  // box added to the inputs needs a row here too.
  QList<QStringList> rows;
  for (int i = 0; i <= 7; ++i) rows << QStringList{indexed("Label1", i), QString(), box(i)};
  rows << QStringList{QStringLiteral("Label2"), QStringLiteral("Option1"), QStringLiteral("Option2")};
  rows << QStringList{QStringLiteral("Label1(8)"), QString(), box(8)};
  w.layout.frames.push_back({w.layout.inputFrameName, {}, rows});
  w.layout.labels = {{QStringLiteral("Label2"), QStringLiteral("Is the pipe straight:")}};
  OptionDef yes{QStringLiteral("Option1"), QStringLiteral("Yes"), true};
  // A factor of 1.0 leaves the bending term i M / Z at its plain value M / Z, which is what a
  // straight pipe calls for.
  yes.onSet = [](Window& win) { win.setBoxText(8, fmt(1.0, "0.0")); };
  OptionDef no{QStringLiteral("Option2"), QStringLiteral("No")};
  no.onSet = [](Window& win) {
    win.setBoxText(8, QString());
    win.box(8)->setFocus();
  };
  w.layout.options = {yes, no};
}

void calculateUnrestrained(Window& w, const Inputs& in, Outputs& out) {
  // The limit applies only when "No" is chosen. A straight pipe has i = 1.0, and 0.75 x 1.0 = 0.75
  // would be refused. For other pipe 1.2 gives 0.9 and is refused, while 1.4 gives 1.05 and
  // passes. The button is used without a null test, so the window must have been built with
  // addStraightQuestion.
  if (option(w, "Option2")->isChecked() && !intensificationAccepted(in["i_factor"])) {
    showMessage(kAppTitle, QStringLiteral("The value of 0.75i must be greater or equal to 1.0. "), Icon::Exclamation);
    beep();
    w.setBoxText(8, QString());
    w.lineEdit(QStringLiteral("i_factor"))->setFocus();
    // Ends the calculation before any result is set, with the message already shown, the factor
    // box emptied and the cursor placed in it. Box 8 and the key "i_factor" are the same box.
    throw CalcStop{};
  }
  readMaterials(w);  // tested to be numbers, their values not used
  // The factor goes in as typed; 0.75 i serves the check above and not the stress. No unit
  // conversion takes place in this window. With 1000 psig, 20 in., 0.5 in., SMYS 52,000, a joint
  // factor of 1.0 and no moment or force, hoop is 20,000 against 37,440 psi and longitudinal
  // 10,000 against 28,080 psi. Hoop is taken on the outside diameter here, so the anchor window
  // gives 19,000 for the same pipe.
  const UnrestrainedStresses s = unrestrainedStresses({.p_psig = in["internal_pressure"],
                                                       .d_in = in["nominal_outside_diameter"],
                                                       .t_in = in["nominal_wall_thickness"],
                                                       .smys_psi = in["SMYS"],
                                                       .e = in["weld_joint_factor"],
                                                       .m_lbin = in["bending_moment"],
                                                       .fa_lbf = in["axial_force"],
                                                       .i = in["i_factor"]});
  // The keys have to match those given with keyed() in unrestrainedDef, letter for letter. They
  // are plain strings, so the compiler does not notice a mismatch.
  out.set(QStringLiteral("hoop_stress"), s.hoop);
  out.set(QStringLiteral("allowable_hoop_stress"), s.allowable_hoop);
  out.set(QStringLiteral("net_longitudinal_stress"), s.longitudinal);
  out.set(QStringLiteral("allowable_net_longitudinal_stress"), s.allowable_longitudinal);
}

// The stored flag of one option button: 1 chooses it, anything else leaves it.
SaveColumn optionColumn(const char* column, const char* chosen, const char* other) {
  SaveColumn c{.name = named(column), .control = {}, .kind = SaveKind::OptionFlag, .loadMask = {}, .options = {}};
  // The two columns of the window mirror each other: a straight pipe stores 1 in option_straight
  // and 0 in option_non_straight.
  c.options = {{named(chosen), 1}, {named(other), 0}};
  // The lambda is kept in the definition and runs long after this function has returned, so it
  // holds its own copy of the name.
  const QString name = named(chosen);
  c.loadValue = [name](Window& w, const QVariant& v) {
    // Acting on 1 alone lets the two columns load in either order, since the one holding 0 does
    // not undo the other. An empty value converts to 0 and so leaves the buttons as they are. The
    // function returns true in every case, also when no button was set.
    if (v.toInt() == 1)
      if (auto* o = w.widget()->findChild<QRadioButton*>(name)) o->setChecked(true);
    return true;
  };
  return c;
}

const WindowDef& unrestrainedDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmUnrestrainedLiquidRezizuzi");
    w.caption = QStringLiteral("Unrestrained Liquid Rezizuzi - Stress Analysis");
    w.revision = QStringLiteral(" (Revision: 14.0.0)");
    w.layout.topTwips = 200;
    numberedFrames(w);
    w.layout.inputFrame = QStringLiteral("Pipe and Operational Data: ");
    w.layout.resultFrame = QStringLiteral("Results :");
    // The window works in US customary units only: one set of captions.
    auto stress = [](int i, const char* caption) { return result(i, caption, {}, QStringLiteral("###,##0.0")); };
    w.boxes = {input(0, "Pipe Internal Pressure [psig]"),
               input(1, "Nominal Outside Diameter [in.]"),
               input(2, "Nominal Wall Thickness [in.]"),
               input(3, "Grade"),
               input(4, "Specified Minimum Yield Strength [psi]"),
               input(5, "Weld Joint Factor", {}, QStringLiteral("1.00")),
               input(6, "Bending Moment [lb-in.]").saved(QStringLiteral("bending_moment"), QStringLiteral("#,##0.0")),
               input(7, "Axial Force [lbf]").saved(QStringLiteral("axial_force"), QStringLiteral("#,##0.0")),
               input(8, "i - In Plane Intensification Factor", {}, QStringLiteral("1.0"))
                   .saved(QStringLiteral("i_factor"), QStringLiteral("#,##0.00")),
               stress(9, "Hoop Stress [psi]").keyed(QStringLiteral("hoop_stress")),
               stress(10, "Allowable Hoop Stress [psi]").keyed(QStringLiteral("allowable_hoop_stress")),
               stress(11, "Net Longitudinal Stress [psi]").keyed(QStringLiteral("net_longitudinal_stress")),
               stress(12, "Allowable Net Longitudinal Stress [psi]")
                   .keyed(QStringLiteral("allowable_net_longitudinal_stress"))};
    savePipeBoxes(w);
    // Box 3 is missing because it holds the grade's name, which is no number; the calculation
    // takes the strength from box 4. The results, boxes 9 to 12, are not read either.
    w.steps.readOrder = {0, 1, 2, 4, 5, 6, 7, 8};
    w.layout.selectors = {gradedPipe(QStringLiteral("Select Pipe Data: "))};
    ListDef weld = weldJointFactorList(QStringLiteral("E - Weld Joint Factor"), QStringLiteral("Text1(5)"));
    // Set before the list is copied into the layout. addMaterialBoxes reads the name from that
    // copy to place the list's frame above the material boxes.
    weld.frameName = QStringLiteral("Frame3");
    w.layout.lists = {weld};
    // Has to follow the selector and the list, as it adds its rows to the first selector and looks
    // for the first list.
    addEnglishMaterialBoxes(w);
    addStraightQuestion(w);
    w.steps.calculate = calculateUnrestrained;

    w.save.enabled = true;
    w.save.required = boxNames(0, 8);
    // The loader sets the options before the boxes: the factor, which the
    // option's own step would overwrite, comes after them.
    w.save.columns = {optionColumn("option_straight", "Option1", "Option2"),
                      optionColumn("option_non_straight", "Option2", "Option1")};

    w.report.enabled = true;
    w.report.title = QStringLiteral("Unestrained Liquid Rezizuzi - Stress Analysis");
    w.report.reference = QStringLiteral("Reference: ASME B31.4");
    w.report.revisionLabel = QStringLiteral("Revision: 14.0.0");
    return w;
  }();
  return def;
}

// --- Restrained line -------------------------------------------------------------------

void calculateRestrained(Window& w, const Inputs& in, Outputs& out) {
  const auto [nu, e, alpha] = readMaterials(w);
  // The struct holds the figures as read, and the same type serves again for the converted ones,
  // so the compiler cannot tell them apart. Pass this one through restrainedInputs before it
  // reaches restrainedStresses.
  const RestrainedInputs read{.p = in["internal_pressure"],
                              .d = in["nominal_outside_diameter"],
                              .t = in["nominal_wall_thickness"],
                              .s = in["SMYS"],
                              .ew = in["weld_joint_factor"],
                              .t1 = in["installation_temperature"],
                              .t2 = in["operating_temperature"],
                              .m = in["bending_moment"],
                              .f = in["axial_force"],
                              .nu = nu,
                              .e = e,
                              .alpha = alpha};
  // Tension is positive here, so a pipe that warms up gets a negative thermal stress, the opposite
  // sign to the compressive stress of the anchor window. Typed as 10 and 30 degC, the temperatures
  // become 50 and 86 degF, and the default material gives 188.5 x -36 = -6,786 psi. With a hoop
  // stress of 20,000 psi and no moment or force the net stress is 6,000 - 6,786 = -786 psi.
  const RestrainedStresses s = restrainedStresses(restrainedInputs(currentUnits(), read));
  out.set(QStringLiteral("hoop_stress"), s.hoop);
  out.set(QStringLiteral("allowable_hoop_stress"), s.allowable_hoop);
  out.set(QStringLiteral("thermal_stress"), s.thermal);
  out.set(QStringLiteral("allowable_thermal_stress"), s.allowable_thermal);
  out.set(QStringLiteral("net_longitudinal_stress"), s.net_longitudinal);
  out.set(QStringLiteral("allowable_net_longitudinal_stress"), s.allowable_longitudinal);
}

const WindowDef& restrainedDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmRestrainedLiquidRezizuzi");
    w.caption = QStringLiteral("Restrained Liquid Rezizuzi - Stress Analysis");
    w.revision = QStringLiteral(" (Revision: 14.0.0)");
    w.layout.topTwips = 200;
    w.layout.inputFrame = QStringLiteral("Pipe and Operational Data: ");
    w.layout.resultFrame = QStringLiteral("Results :");
    const QString degF = QStringLiteral(" [") + kDegree + QStringLiteral("F]");
    const QString degC = QStringLiteral(" [") + kDegree + QStringLiteral("C]");
    auto stress = [](int i, const char* english, const char* metric) {
      return result(i, english, metric, QStringLiteral("###,##0.0"));
    };
    // Under Metric the inputs are in MPa, mm, degC, N-mm and N: the frame
    // converts the pressure, diameter, wall and SMYS, restrainedInputs the
    // temperatures, the moment and the force; the stresses are shown in MPa.
    w.boxes = {inputBox(0, QStringLiteral("Pipe Internal Pressure [psig]"), QStringLiteral("Pipe Internal Pressure [MPa]")),
               inputBox(1, QStringLiteral("Nominal Outside Diameter [in.]"), QStringLiteral("Nominal Outside Diameter [mm]")),
               inputBox(2, QStringLiteral("Nominal Wall Thickness [in.]"), QStringLiteral("Nominal Wall Thickness [mm]")),
               inputBox(3, QStringLiteral("Grade"), QStringLiteral("Grade")),
               inputBox(4, QStringLiteral("Specified Minimum Yield Strength [psi]"),
                        QStringLiteral("Specified Minimum Yield Strength [MPa]")),
               inputBox(5, QStringLiteral("Weld Joint Factor"), QStringLiteral("Weld Joint Factor"), QStringLiteral("1.00")),
               inputBox(6, QStringLiteral("Pipe Installation Temperature") + degF,
                        QStringLiteral("Pipe Installation Temperature") + degC)
                   .saved(QStringLiteral("installation_temperature"), QStringLiteral("#,##0.0")),
               inputBox(7, QStringLiteral("Pipe Operating Temperature") + degF,
                        QStringLiteral("Pipe Operating Temperature") + degC)
                   .saved(QStringLiteral("operating_temperature"), QStringLiteral("#,##0.0")),
               inputBox(8, QStringLiteral("Bending Moment [lb-in.]"), QStringLiteral("Bending Moment [N-mm]"))
                   .saved(QStringLiteral("bending_moment"), QStringLiteral("#,##0.0")),
               inputBox(9, QStringLiteral("Axial Force [lbf]"), QStringLiteral("Axial Force [N]"))
                   .saved(QStringLiteral("axial_force"), QStringLiteral("#,##0.0")),
               stress(10, "Hoop Stress [psi]", "Hoop Stress [MPa]").keyed(QStringLiteral("hoop_stress")),
               stress(11, "Allowable Hoop Stress [psi]", "Allowable Hoop Stress [MPa]")
                   .keyed(QStringLiteral("allowable_hoop_stress")),
               stress(12, "Longitudinal Stress due to Thermal Expansion [psi]",
                      "Longitudinal Stress due to Thermal Expansion [MPa]")
                   .keyed(QStringLiteral("thermal_stress")),
               stress(13, "Allowable Longitudinal Stress due to Thermal Expansion [psi]",
                      "Allowable Longitudinal Stress due to Thermal Expansion [MPa]")
                   .keyed(QStringLiteral("allowable_thermal_stress")),
               stress(14, "Net Longitudinal Stress [psi]", "Net Longitudinal Stress [MPa]")
                   .keyed(QStringLiteral("net_longitudinal_stress")),
               stress(15, "Alowable Net Longitudinal Stress [psi]", "Alowable Net Longitudinal Stress [MPa]")
                   .keyed(QStringLiteral("allowable_net_longitudinal_stress"))};
    savePipeBoxes(w);
    // Boxes 6 to 9 stay without a quantity on purpose: restrainedInputs converts them, and a
    // quantity would have them converted twice.
    w.boxes[0].quantity = w.boxes[4].quantity = Quantity::Psi;
    w.boxes[1].quantity = w.boxes[2].quantity = Quantity::Inches;
    // The formulas return psi whatever the unit system, and this quantity is what brings the six
    // stresses to MPa under their Metric captions.
    for (std::size_t i = 10; i <= 15; ++i) w.boxes[i].quantity = Quantity::Psi;
    w.steps.readOrder = {0, 1, 2, 4, 5, 6, 7, 8, 9};
    w.layout.selectors = {gradedPipe(QStringLiteral("Select Pipe Data: "))};
    ListDef weld = weldJointFactorList(QStringLiteral("E - Weld Joint Factor"), QStringLiteral("Text1(5)"));
    weld.frameName = QStringLiteral("Frame3");
    w.layout.lists = {weld};
    addEnglishMaterialBoxes(w);
    w.steps.calculate = calculateRestrained;

    w.save.enabled = true;
    w.save.required = boxNames(0, 9);

    w.report.enabled = true;
    w.report.title = QStringLiteral("Restrained Liquid Rezizuzi - Stress Analysis");
    w.report.reference = QStringLiteral("Reference: ASME B31.4");
    w.report.revisionLabel = QStringLiteral("Revision: 14.0.0");
    return w;
  }();
  return def;
}

// --- Linear thermal expansion ----------------------------------------------------------

void calculateExpansion(Window&, const Inputs& in, Outputs& out) {
  // The boxes have no quantity, so the figures arrive as typed and the unit system passed along
  // picks the length factor. English: 100 ft, 0.0000065 and 50 degF give 12 x 100 x 0.000325 =
  // 0.39 in. Metric: 100 m, 0.0000117 and 50 degC give 1000 x 100 x 0.000585 = 58.5 mm. The
  // temperature is a difference, so no offset of 32 comes into it.
  const ThermalExpansion x =
      linearExpansion(currentUnits(), in["pipe_length"], in["coefficient_of_expansion"], in["temperature_change"],
                      in["modulus_of_elasticity"]);
  out.set(QStringLiteral("linear_elongation"), x.elongation);
  out.set(QStringLiteral("longitudinal_stress"), x.stress);
}

const WindowDef& expansionDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmLinearTExpansion");
    w.caption = QStringLiteral("Linear Thermal Rezizuzi Expansion");
    w.layout.topTwips = 100;
    w.layout.calculateButton = QStringLiteral("Command2");
    w.layout.saveButton = QStringLiteral("Command3");
    w.layout.reportButton = QStringLiteral("Command1");
    numberedFrames(w);
    w.layout.inputFrame = QString();
    w.layout.resultFrame = QStringLiteral("Results: ");
    w.boxes = {inputBox(0, QStringLiteral("Pipe Length [ft.]"), QStringLiteral("Pipe Length [m]"))
                   .saved(QStringLiteral("pipe_length"), QStringLiteral("#,##0.0")),
               inputBox(1, QStringLiteral("Coefficient of Linear Expansion [in./in.") + kDegree + QStringLiteral("F]"),
                        QStringLiteral("Coefficient of Linear Expansion [mm/mm") + kDegree + QStringLiteral("C]"),
                        fmt(0.0000065, "0.0000000"))
                   .saved(QStringLiteral("coefficient_of_expansion"), QStringLiteral("0.0000000")),
               inputBox(2, QStringLiteral("Temperature Change [") + kDegree + QStringLiteral("F]"),
                        QStringLiteral("Temperature Change [") + kDegree + QStringLiteral("C]"))
                   .saved(QStringLiteral("temperature_change"), QStringLiteral("#,##0.0")),
               inputBox(3, QStringLiteral("Modulus of Elasticity [psi]"), QStringLiteral("Modulus of Elasticity [MPa]"))
                   .saved(QStringLiteral("modulus_of_elasticity"), QStringLiteral("#,##0.00")),
               resultBox(4, QStringLiteral("Pipe Linear Elongation [in.]"), QStringLiteral("Pipe Linear Elongation [mm]"),
                         QStringLiteral("#,###,##0.00"))
                   .saved(QStringLiteral("linear_elongation"), QStringLiteral("#,##0.00")),
               resultBox(5, QStringLiteral("Longitudinal Stress due to Temperature Change [psi]"),
                         QStringLiteral("Longitudinal Stress due to Temperature Change [MPa]"), QStringLiteral("#,###,##0"))
                   .saved(QStringLiteral("longitudinal_stress"), QStringLiteral("0.0"))};
    ListDef material;
    material.name = QStringLiteral("cboMaterial");
    // The chosen text itself is the lookup key in materialCoefficient, and a text it does not know
    // yields 0. Rename an item here and there together.
    material.items = {QStringLiteral("Steel"), QStringLiteral("Cast Iron"), QStringLiteral("Plastic"), QStringLiteral("Copper")};
    material.besideBox = QStringLiteral("Text1(1)");
    // A Metric coefficient is the table's figure per degree Fahrenheit times
    // 1.8, and counts in full behind its text: Cast Iron's 0.00001188 shows
    // as 0.0000119.
    material.onPick = [](Window& win, int, const QString& text) {
      // The unit system is asked at the moment of the pick, so the figure suits the caption then
      // on show. The index is ignored and the text decides.
      const double coefficient = materialCoefficient(currentUnits(), text.toStdString());
      win.setValue(QStringLiteral("coefficient_of_expansion"), coefficient, fmt(coefficient, "0.0000000"));
    };
    w.layout.lists = {material};
    // Set on box 1 after the list of boxes is assigned. It is the English default times 1.8, the
    // same step materialCoefficient takes for Metric.
    w.boxes[1].metricDefault = fmt(0.0000117, "0.0000000");
    w.steps.calculate = calculateExpansion;

    w.save.enabled = true;
    w.save.required = boxNames(0, 5);

    w.report.enabled = true;
    w.report.title = QStringLiteral("Linear Thermal Rezizuzi Expansion");
    w.report.reference = QStringLiteral("Reference: DOT  Office of Rezizuzi Safety, Handbook");
    return w;
  }();
  return def;
}

// These objects are constructed at program start and pass on the address of each function, not a
// finished definition. The names repeat the w.name set in the definitions, so change both
// together. Nothing else refers to the objects, so if this code is put in a static library the
// linker may leave them out, and the windows with them.
const CalcWindowRegistration regAnchor("frmAnchorForceAnalysis", &anchorDef);
const CalcWindowRegistration regUnrestrained("frmUnrestrainedLiquidRezizuzi", &unrestrainedDef);
const CalcWindowRegistration regRestrained("frmRestrainedLiquidRezizuzi", &restrainedDef);
const CalcWindowRegistration regExpansion("frmLinearTExpansion", &expansionDef);

}  // namespace

}  // namespace quarvel::longitudinal_stress
