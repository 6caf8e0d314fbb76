// The maximum allowable span of a steel pipe between supports
// (frmMaxPipeSpan): the pipe, its operating and test conditions and the
// extra load on the span on the first tab, the MAOP, the stresses, the
// section properties and the spans limited by bending stress and by
// deflection on the second.  The calculation is in max_span_math.

#include <QComboBox>
#include <QWidget>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <utility>
#include <vector>

#include "calc/pipe_spans/max_span_math.hpp"
#include "common/gas_design_factors_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/text_routines.hpp"

namespace quarvel::pipe_spans {

namespace {

// Serves as the window caption and as the report title. The message boxes raised here carry
// kSpanTitle or kAppTitle instead, so a change of this text leaves them as they are.
const QString kTitle = QStringLiteral("Maximum Allowable Pipe Span Length");
// The title of the window's own messages.
const QString kSpanTitle = QStringLiteral("Maximum Pipe Span");
// Display text alone: no factor is multiplied in here. showHydrotest puts one of the two notes in
// lblHydroText, and the report prints whatever that label then holds.
const QString kHydroTested = QStringLiteral("Line is hydro-tested, a factor of 6.5 times is applied");
const QString kNotHydroTested =
    QStringLiteral("Line not hydro-tested, a factor of ten times is applied (i.e. deflections are ten times as large "
                   "as formula)");

// Frame1, the pipe and operational data, Text1(0) to Text1(10), each with
// the index of its Label1 caption, its save column and the loader's mask; a
// Metric default of a box of a quantity is the English one converted.
const std::vector<BoxDef>& operationalBoxes() {
  using Q = Quantity;
  // Builds one row of the table. For a row with a quantity the metricValue argument goes unused,
  // which is why those rows pass 0: the Metric default comes from the English one, so 20 in
  // becomes 508 mm. A row with Q::None has nothing to convert and takes both defaults as written.
  const auto box = [](int i, int label, const char* english, const char* metric, double value, const char* mask,
                      Q q, double metricValue, const char* metricMask, const char* column, const char* loadMask) {
    BoxDef b = inputBox(i, QString::fromUtf8(english), QString::fromUtf8(metric));
    b = q == Q::None ? withDefaults(b, value, mask, metricValue, metricMask)
                     : withConvertedDefault(b, q, value, mask, metricMask);
    // The column name is also the key by which calculate reads the box, so a renamed column has to
    // be renamed there as well.
    b = b.saved(QLatin1String(column), QLatin1String(loadMask));
    // The captions do not run in step with the boxes: Text1(7) is captioned by Label1(15), but
    // Text1(9) by Label1(7). showHydrotest relies on this pairing when it hides a caption with its
    // box, and reportBlocks when it prints one.
    b.labelIndex = label;
    b.frame = QStringLiteral("Frame1");
    return b;
  };
  // Position in this list must equal the box index, because reportBlocks takes the caption of
  // Text1(i) from element i. Insert a row in the middle and the report pairs captions with the
  // wrong values.
  static const std::vector<BoxDef> boxes = {
      box(0, 8, "Operating Pressure [psi]", "Operating Pressure [MPa]", 800, "#,###", Q::Psi, 0, "#,###.0",
          "operating_pressure", "#,##0"),
      box(1, 9, "Pipe Outside Diameter [in]", "Pipe Outside Diameter [mm]", 20, "##0.00", Q::Inches, 0, "##0.00",
          "pipe_outside_diameter", "##0.00"),
      box(2, 10, "Pipe Wall Thickness [in]", "Pipe Wall Thickness [mm]", 0.5, "0.000", Q::Inches, 0, "0.00",
          "pipe_wall_thickness", "0.000"),
      box(3, 11, "Specified Minimum Yield Stress [psi]", "Specified Minimum Yield Stress [MPa]", 52000, "#,###",
          Q::Psi, 0, "#,###.0", "pipe_smys", "#,##0"),
      box(4, 12, "Design Factor", "Design Factor", 0.72, "0.00", Q::None, 0.72, "0.00", "design_factor", "0.00"),
      box(5, 13, "Longitudinal Joint Factor", "Longitudinal Joint Factor", 1.0, "0.0", Q::None, 1.0, "0.0",
          "longitudinal_joint_factor", "0.000"),
      box(6, 14, "Temperature Derating Factor", "Temperature Derating Factor", 1.0, "0.000", Q::None, 1.0, "0.000",
          "temperature_derating_factor", "0.000"),
      box(7, 15, "Additional Uniform Load on Pipe [lb/ft]", "Additional Uniform Load on Pipe [kN/m]", 50, "#,##0.0",
          Q::WeightPerFoot, 0, "#,##0.00", "additional_load_on_pipe", "0.0"),
      box(8, 16, "Deflection Limited to  ", "Deflection Limited to  ", 360, "#,##0", Q::None, 360, "#,##0",
          "deflection_limited", "#,##0.0"),
      box(9, 7, "Maximum Test Pressure [psi]", "Maximum Test Pressure [MPa]", 1139, "#,##0", Q::Psi, 0, "#,##0.0",
          "maximum_test_pressure", "#,##0.0"),
      box(10, 17, "Maximum Allowable % of SMYS for Testing [%]", "Maximum Allowable % of SMYS for Testing [%]", 109,
          "#,##0.0", Q::None, 109, "#,##0.0", "percent_of_smys", "#,##0.0"),
  };
  return boxes;
}

// Frame3, the steel: Text2(0) to Text2(2), each with its Label1 caption,
// what it holds, its save column and the loader's mask; their Metric
// defaults are values of their own.  Young's modulus is read in psi under
// Metric (the English box holds ksi, see youngsModulusPsi).
const std::vector<BoxDef>& steelBoxes() {
  // Takes one mask for both unit systems and two independent defaults. They are round figures, not
  // conversions of each other: 490 lb/ft³ is about 76.97 kN/m³, and the Metric default is 77.
  const auto box = [](int i, const char* label, const char* english, const char* metric, double value,
                      double metricValue, const char* mask, const char* column, const char* loadMask, Quantity q) {
    BoxDef b = withDefaults(inputBox(i, QString::fromUtf8(english), QString::fromUtf8(metric)), value, mask,
                            metricValue, mask)
                   .saved(QLatin1String(column), QLatin1String(loadMask));
    // Set apart from the defaults, so that the quantity governs how a value is read without
    // replacing the Metric default given in the row.
    b.quantity = q;
    b.array = QStringLiteral("Text2");
    // The full label name is kept here, where the Text1 boxes keep a number; reportBlocks looks
    // the caption up by this name.
    b.label = QLatin1String(label);
    b.frame = QStringLiteral("Frame3");
    return b;
  };
  static const std::vector<BoxDef> boxes = {
      box(0, "Label1(1)", "Young's Modulus for Steel [ksi]", "Young's Modulus for Steel [MPa]", 29000, 200000,
          "#,##0", "youngs_modulus", "#,##0.0", Quantity::Psi),
      box(1, "Label1(2)", "Poisson's Ratio for Steel", "Poisson's Ratio for Steel", 0.3, 0.3, "0.00", "poissons_ratio",
          "0.00", Quantity::None),
      box(2, "Label1(3)", "Average Unit Weight of Steel [lb/ft\u00B3]", "Average Unit Weight of Steel [kN/m\u00B3]", 490,
          77, "#,##0", "unit_weight_of_steel", "0.00", Quantity::UnitWeight)};
  return boxes;
}

// The results, Text3(0) to Text3(10), each captioned by the Label2 of its
// index, in the groups of Frame4, with its save column and the loader's mask.
// The stresses, spans and deflections are shown by their quantities; the
// moment of inertia, the section modulus and the bending moment by the
// window's own figures (inertiaShown, sectionModulusShown, momentShown).
std::vector<BoxDef> resultBoxes() {
  const auto box = [](int i, const char* frame, const char* english, const char* metric, const char* mask,
                      const char* metricMask, const char* column, const char* loadMask) {
    BoxDef b = resultBox(i, QString::fromUtf8(english), QString::fromUtf8(metric), QLatin1String(mask))
                   .saved(QLatin1String(column), QLatin1String(loadMask));
    using Q = Quantity;
    // Indexed by the box number, so its eleven entries must stay in the order of the rows below.
    // Entries 3 to 5 are None because calculate has already put those values into the shown unit
    // with inertiaShown, sectionModulusShown and momentShown; a quantity here would ask for a
    // second conversion.
    constexpr Q kHeld[] = {Q::Psi, Q::Psi, Q::Psi, Q::None, Q::None, Q::None, Q::Feet, Q::Inches, Q::Feet, Q::Inches,
                           Q::Feet};
    b.quantity = kHeld[i];
    // resultBox is given a single mask, so the Metric one is added afterwards. Stresses get a
    // decimal under Metric because MPa figures are about 145 times smaller than psi figures.
    b.metricMask = QLatin1String(metricMask);
    b.array = QStringLiteral("Text3");
    b.label = indexed("Label2", i);
    b.frame = QLatin1String(frame);
    return b;
  };
  return {box(0, "Frame6", "MAOP - Maximum Allowable Operating Pressure [psig]",
              "MAOP - Maximum Allowable Operating Pressure [MPa]", "#,###", "#,###.0", "pipe_maop", "#,##0"),
          box(1, "Frame6", "Hoop/Barlow Stress [psi]", "Hoop/Barlow Stress [MPa]", "#,###", "#,###.0", "hoop_stress", "#,##0"),
          box(2, "Frame7", "Maximum Allowable Bending Stress [psi]", "Maximum Allowable Bending Stress [MPa]", "#,##0",
              "#,##0.0", "max_allowable_bending_stress", "#,##0"),
          box(3, "Frame7", "Moment of Inertia [in^4]", "Moment of Inertia [cm^4]", "#,##0.00", "#,##0.00", "moment_of_inertia", "0.00"),
          box(4, "Frame7", "Section Modulus [in\u00B3]", "Section Modulus [cm\u00B3]", "#,##0.00", "#,##0.00", "section_modulus", "#,##0.00"),
          box(5, "Frame7", "Bending Moment [lb-ft]", "Bending Moment [kNm]", "#,##0.0", "#,##0.0", "bending_moment", "#,##0.00"),
          box(6, "Frame5(0)", "Maximum Pipe Span Length due to Bending [ft]",
              "Maximum Pipe Span Length due to Bending [m]", "#,##0.00", "#,##0.00", "max_span_bending", "#,##0.00"),
          box(7, "Frame5(0)", "Deflection [in]", "Deflection [mm]", "#,##0.00", "#,##0.00", "deflection_bending", "#,##0.00"),
          box(8, "Frame5(1)", "Maximum Pipe Span Length due to Deflection [ft]",
              "Maximum Pipe Span Length due to Deflection [m]", "#,##0.00", "#,##0.00", "max_span_deflection", "#,##0.00"),
          box(9, "Frame5(1)", "Deflection [in]", "Deflection [mm]", "#,##0.00", "#,##0.00", "Deflection", "#,##0.00"),
          box(10, "Frame5(2)", "MAXIMUM ALLOWABLE PIPE SPAN LENGTH [ft]", "MAXIMUM ALLOWABLE PIPE SPAN LENGTH [m]",
              "#,##0.00", "#,##0.00", "max_pipe_span", "#,##0.00")};
}

// The list items of the gas design tables, as the tables hold them.
QString itemText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Copies the rows from up to but not including to; equal bounds give an empty list.
QStringList pipeClasses(std::size_t from, std::size_t to) {
  QStringList items;
  for (std::size_t i = from; i < to; ++i) items << itemText(kJointFactors[i].pipeClass);
  return items;
}

// The joint factor table is split at kApiJointFactors: the rows before it form this list, the rows
// from it to the end the ASTM list. The API list is the one the window opens with, and
// refillPipeClasses swaps them.
const QStringList kApiPipeClasses = pipeClasses(0, kApiJointFactors);
const QStringList kAstmPipeClasses = pipeClasses(kApiJointFactors, kJointFactors.size());

// The item text matters beyond display: designFactorOfClass looks it up, and calculate passes it
// on as the location class for the test-pressure factor. It must stay a bare number such as "1".
QStringList locationClasses() {
  QStringList items;
  for (const LocationClassFactor& r : kDesignFactors) items << QString::number(r.locationClass);
  return items;
}

// The items are the Fahrenheit texts of the table under both unit systems, since
// temperatureDeratingOf looks up the factor by that text.
QStringList gasTemperatures() {
  QStringList items;
  for (const TemperatureDerating& r : kTemperatureDerating) items << itemText(r.fahrenheit);
  return items;
}

// Gives null for a name the window does not have, and the callers use the pointer directly. Pass
// just the option names set up in maxSpanDef, and call after the window is built.
QRadioButton* option(const Window& w, const char* name) {
  return w.widget()->findChild<QRadioButton*>(QLatin1String(name));
}
// Option1 is the Yes button. calculate and reportBlocks both ask here, so the test pressure is
// used and printed under the same condition.
bool hydrotested(const Window& w) { return option(w, "Option1")->isChecked(); }

// Tab 0 holds the inputs and tab 1 the results, in the order of pages(). The focus goes to the tab
// widget itself, so a caller that wants it in a box has to set it afterwards.
void showTab(Window& w, int tab) {
  w.tabs()->setCurrentIndex(tab);
  w.tabs()->setFocus();
}

// The hydrotest answer shows or hides the test-pressure rows and sets the note.
void showHydrotest(Window& w, bool tested) {
  // Captions and boxes are hidden together, and the text in the boxes is kept. Switching from Yes
  // to No and back therefore brings the earlier test pressure and percentage back.
  for (const char* name : {"Label1(7)", "Label1(17)", "Text1(9)", "Text1(10)"})
    w.widget()->findChild<QWidget*>(QLatin1String(name))->setVisible(tested);
  w.setText(QStringLiteral("lblHydroText"), tested ? kHydroTested : kNotHydroTested);
}

// The boxes: the pipe and operational data in Frame1, the steel in Frame3,
// the results in the groups of Frame4, each with its caption label.
std::vector<BoxDef> boxes() {
  // Starts from a copy, since operationalBoxes returns a reference to its static list; the
  // additions below leave that list unchanged.
  std::vector<BoxDef> b = operationalBoxes();
  b.insert(b.end(), steelBoxes().begin(), steelBoxes().end());
  // Held in a local because resultBoxes returns a new vector at each call: begin() and end() taken
  // from two calls would belong to different vectors.
  const std::vector<BoxDef> results = resultBoxes();
  b.insert(b.end(), results.begin(), results.end());
  return b;
}

// Describes each frame as a list of rows, each row a list of control names placed side by side. A
// row may also name another frame: Frame4 holds no box of its own but stacks Frame6, Frame7 and
// the three Frame5 groups.
std::vector<FrameDef> frames() {
  auto frame = [](const char* name, const QString& caption, const QList<QStringList>& rows) {
    FrameDef f;
    f.name = QLatin1String(name);
    f.caption = caption;
    f.rows = rows;
    return f;
  };
  auto q = [](const char* n) { return QLatin1String(n); };
  QList<QStringList> data;
  for (int i = 0; i <= 7; ++i) data << QStringList{indexed("Text1", i)};
  // The deflection limit names its caption as a control of its own because the list cboLimit
  // stands between the caption and the box Text1(8). The rows before it name just the box.
  data << QStringList{q("Label1(16)"), q("cboLimit"), q("Text1(8)")} << QStringList{q("Text1(9)")}
       << QStringList{q("Text1(10)")} << QStringList{q("lblHydroText")};
  return {frame("Frame3", QString(),
                {{q("Label1(0)"), q("cboEFactor")}, {q("Text2(0)")}, {q("Text2(1)")}, {q("Text2(2)")},
                 {q("Label3"), q("Option3"), q("Option4")}}),
          frame("Frame2", QString(),
                {{q("Label1(4)"), q("cboFFactor")}, {q("Label1(5)"), q("cboTFactor")},
                 {q("Label1(6)"), q("Option1"), q("Option2")}}),
          frame("Frame1", QStringLiteral("Pipe and Operational Data"), data),
          frame("Frame6", QString(), {{q("Text3(0)")}, {q("Text3(1)")}}),
          frame("Frame7", QString(), {{q("Text3(2)")}, {q("Text3(3)")}, {q("Text3(4)")}, {q("Text3(5)")}}),
          frame("Frame5(0)", QString(), {{q("Text3(6)"), q("Text3(7)")}}),
          frame("Frame5(1)", QString(), {{q("Text3(8)"), q("Text3(9)")}}),
          frame("Frame5(2)", QString(), {{q("Text3(10)")}}),
          frame("Frame4", QString(),
                {{q("Frame6")}, {q("Frame7")}, {q("Frame5(0)")}, {q("Frame5(1)")}, {q("Frame5(2)")}})};
}

// The order of the two pages fixes the tab numbers used by showTab and saveSpan: 0 for the inputs,
// 1 for the results. The runs of spaces are part of the tab captions and make the tabs wider.
std::vector<PageDef> pages() {
  PageDef input;
  input.caption = QString(23, QLatin1Char(' ')) + QStringLiteral("Pipe and Operational Characteristics") +
                  QString(27, QLatin1Char(' '));
  input.columns = {{QStringLiteral("Frame8"), QStringLiteral("frmSelectPipe"), QStringLiteral("Frame3")},
                   {QStringLiteral("Frame2"), QStringLiteral("Frame1")}};
  input.buttons = {QStringLiteral("Command5"), QStringLiteral("Command1")};
  PageDef results;
  results.caption = QString(49, QLatin1Char(' ')) + QStringLiteral("Results") + QString(45, QLatin1Char(' '));
  results.columns = {{QStringLiteral("Frame4")}};
  results.buttons = {QStringLiteral("Command3"), QStringLiteral("Command2")};
  return {input, results};
}

// --- Load and Clear -------------------------------------------------------------

void clear(Window& w) {
  // Empties the operational boxes and the results. The steel properties in Text2, the lists and
  // the option buttons keep their state.
  for (int i = 0; i <= 10; ++i) w.setText(indexed("Text1", i), QString());
  for (int i = 0; i <= 10; ++i) w.setText(indexed("Text3", i), QString());
  // Must follow the loop, which empties this box too. No additional load is an ordinary case, so
  // the box starts again at 0; the pipe then carries its own weight and contents.
  w.setText(QStringLiteral("Text1(7)"), QStringLiteral("0"));
}

// A choice of standard: its pipe classes, the first one's joint factor.
void refillPipeClasses(Window& w, bool api) {
  // Runs as the selector's beforeEmptying step when the user changes the standard.
  QComboBox* list = w.combo(QStringLiteral("cboEFactor"));
  list->clear();
  list->addItems(api ? kApiPipeClasses : kAstmPipeClasses);
  list->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user. Emitting it
  // here runs the list's onPick, so the joint factor box follows the new first class; without it
  // the box would keep the factor of the other standard.
  Q_EMIT list->activated(0);
}

// --- Calculate --------------------------------------------------------------------

// A project date as the user may type it.
bool holdsDate(const QString& text) {
  // A fixed English locale makes month names such as "March" or "Mar" readable whatever the
  // language of the system.
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  // The whole trimmed text has to fit one of the formats. Slashed and dashed forms that do not
  // begin with the year read the month first, apart from d-MMM-yyyy, so 14/3 followed by a year is
  // refused: there is no month 14. An empty text fits none and gives false.
  for (const char* format : {"M/d/yyyy", "M/d/yy", "M-d-yyyy", "M-d-yy", "yyyy-M-d", "yyyy/M/d", "MMMM d, yyyy",
                             "MMM d, yyyy", "MMMM d yyyy", "MMM d yyyy", "d MMMM yyyy", "d MMM yyyy", "d-MMM-yyyy"})
    if (english.toDate(text.trimmed(), QLatin1String(format)).isValid()) return true;
  return false;
}

void emptyResults(Window& w) {
  // Goes by the result flag of the definition and not by box names, so a result box added to
  // resultBoxes is emptied as well and no input is touched.
  for (const BoxDef& b : w.def().boxes)
    if (b.result) w.setText(b.key, QString());
}

// Runs when Command1 is pressed. It reads the boxes through the window and writes the results
// there too, so the two unnamed parameters stay unused. The steps are: empty the results, check
// the date, collect the inputs, call maxPipeSpan, turn a stop into a message, and write the
// results. Each refusal leaves by an exception, so nothing is written unless all checks pass.
void calculate(Window& w, const Inputs&, Outputs&) {
  // A run that stops at any step (a date or an input refused, a check's
  // message, an arithmetic fault) shows no result at all: no result of an
  // earlier run stands beside the inputs of this one.
  emptyResults(w);
  if (!holdsDate(w.text(QStringLiteral("Text5(2)")))) {
    // The input tab comes first because Text5(2) lies on it, and showTab moves the focus to the
    // tabs; refuse then deals with the box.
    showTab(w, 0);
    w.refuse(QStringLiteral("Text5(2)"), QStringLiteral("Not a date"));
    // The user has been told by refuse, so this exception carries no text; it just ends the run
    // before any number is read.
    throw CalcStop{};
  }
  // The braces set every number to 0. Without a hydrotest pt_psi and p_pct are not assigned below
  // and must be 0, as MaxSpanInputs asks.
  MaxSpanInputs in{};
  const Units u = currentUnits();
  // The unit decides where the conversion happens. The English 29000 ksi is read as it stands and
  // multiplied by 1000 to 29,000,000 psi; the Metric 200000 MPa has already been read as about
  // 29,007,500 psi and is passed through.
  in.ey_psi = youngsModulusPsi(u, w.readNumber(QStringLiteral("youngs_modulus")));
  w.readNumber(QStringLiteral("poissons_ratio"));  // Poisson's ratio enters no formula
  in.gamma_lb_ft3 = w.readNumber(QStringLiteral("unit_weight_of_steel"));
  in.hydrotested = hydrotested(w);
  using I = MaxSpanInputs;
  // Pairs each save column with the field it fills, in the order the boxes are read. That order
  // also decides which box is met first when several hold unusable input; the steel boxes above
  // come before all of these.
  const std::pair<const char*, double I::*> operational[] = {{"operating_pressure", &I::p_psi},
                                                             {"pipe_outside_diameter", &I::d_in},
                                                             {"pipe_wall_thickness", &I::t_in},
                                                             {"pipe_smys", &I::smys_psi},
                                                             {"design_factor", &I::f},
                                                             {"longitudinal_joint_factor", &I::e},
                                                             {"temperature_derating_factor", &I::t},
                                                             {"additional_load_on_pipe", &I::wa_lb_ft},
                                                             {"deflection_limited", &I::n}};
  for (const auto& [key, field] : operational) in.*field = w.readNumber(QLatin1String(key));
  // The two test boxes are hidden when the answer is No, so they are left unread: leftover text in
  // a box the user cannot see must not stop the run.
  if (in.hydrotested) {
    in.pt_psi = w.readNumber(QStringLiteral("maximum_test_pressure"));
    in.p_pct = w.readNumber(QStringLiteral("percent_of_smys"));
  }
  // The class comes from the list, while the design factor was read from its own box. A design
  // factor typed by hand therefore leaves the test-pressure factor tied to the class chosen in the
  // list.
  in.locationClass = w.text(QStringLiteral("cboFFactor")).toStdString();
  in.installedAfter1970 = option(w, "Option3")->isChecked();

  const bool metric = u == Units::Metric;
  // With the English defaults the MAOP is 2 x 52000 x 0.5 x 0.72 / 20 = 1872 psi, well above the
  // 800 psi operating pressure. The test pressure of 1139 psi gives a hoop stress of 1139 x 20 /
  // (2 x 0.5) = 22780 psi. A DomainError is not caught here and ends the run with the results
  // still empty.
  const MaxSpan r = maxPipeSpan(in);
  const QString unit = metric ? QStringLiteral(" [MPa]") : QStringLiteral(" [psig]");
  // maxPipeSpan reports the first check that failed, and each case but None throws. Figures taken
  // from its result are in US units, so pressures and stresses pass through shownAs to match the
  // unit text beside them.
  switch (r.stop) {
    // The operating pressure is taken from its box again, already in the shown unit. The
    // dereference relies on the box having been read as a number above.
    case SpanStop::PressureAboveMaop:
      beep();
      throw CalcMessage{kSpanTitle,
                        QStringLiteral("Operating pressure ") +
                            fmt(*w.number(QStringLiteral("operating_pressure")), "#,##0.0") + unit +
                            QStringLiteral(" can not be higher than MAOP ") +
                            fmt(w.shownAs(QStringLiteral("pipe_maop"), r.maop_psi), "#,##0.0") + unit +
                            QStringLiteral(" !   "),
                        false, Icon::Critical};
    // In class 1 the factor 1.1 makes the least test pressure for 800 psi equal to 880 psi, and
    // this is the figure named. The check itself allows 0.01 % less, so 879.95 psi still passes.
    case SpanStop::TestPressureLow:
      throw CalcMessage{kAppTitle,
                        QStringLiteral("Hydotesting test pressure must be equal or higher then ") +
                            fmt(w.shownAs(QStringLiteral("maximum_test_pressure"), r.pf_psi), "#,##0.0") + unit +
                            QStringLiteral("  for this operating conditions, CFR Part 192 Paragraph 192.619. "),
                        false, Icon::Exclamation};
    // The figure named is the percentage the test pressure reaches, not the one typed in. At 1139
    // psi with the default pipe it is 22780 / 52000, or 43.81 %, so an allowed 40 % stops here and
    // the default 109 % does not. A percentage needs no unit conversion.
    case SpanStop::PercentSmysLow:
      throw CalcMessage{kAppTitle,
                        QStringLiteral("Percent of SMYS for hydrotesting must be equal or higher then ") +
                            fmt(r.testPct, "#,##0.00") + QStringLiteral(" [%].    "),
                        false, Icon::Exclamation};
    // Builds its own unit text because this is a stress, labelled psi, whereas the shared unit
    // text says psig for pressures.
    case SpanStop::Overstressed:
      beep();
      throw CalcMessage{kSpanTitle,
                        QStringLiteral("Hoop stress ") +
                            fmt(w.shownAs(QStringLiteral("hoop_stress"), r.sh_psi), metric ? "#,##0.0" : "#,##0") +
                            (metric ? QStringLiteral(" [MPa]") : QStringLiteral(" [psi]")) +
                            QStringLiteral(" leaves no allowable bending stress for the pipe span! Please check input "
                                           "data. "),
                        false, Icon::Critical};
    case SpanStop::None: break;
  }
  // A result that its mask shows as nothing (a hoop stress of 0) counts as
  // written for Save.
  const std::pair<const char*, double> results[] = {{"pipe_maop", r.maop_psi},
                                                      {"hoop_stress", r.sh_psi},
                                                      {"max_allowable_bending_stress", r.sb_psi},
                                                      {"moment_of_inertia", inertiaShown(u, r.i_in4)},
                                                      {"section_modulus", sectionModulusShown(u, r.z_in3)},
                                                      {"bending_moment", momentShown(u, r.m_lb_ft)},
                                                      {"max_span_bending", r.lb_ft},
                                                      {"deflection_bending", r.deltaB_in},
                                                      {"max_span_deflection", r.ld_ft},
                                                      {"Deflection", r.deltaD_in},
                                                      {"max_pipe_span", r.l_ft}};
  // The keys must match the column names in resultBoxes letter for letter, including the capital
  // in "Deflection". shownAs converts by the quantity of the box; the three values converted above
  // have none.
  for (const auto& [key, value] : results) w.setResult(QLatin1String(key), w.shownAs(QLatin1String(key), value));
  // Reached after all the results are written, so a run that stops earlier does not bring up the
  // results tab.
  showTab(w, 1);
}

// --- Save ---------------------------------------------------------------------------

// The common Save, with the window's own steps around it: a number column
// whose box holds no number (a steel box left empty, a hidden test box
// holding text) keeps the store as it was and is pointed out; a missing
// project detail brings the input tab back with the focus in the name box.
void saveSpan(Window& w) {
  // Both flags are gathered before anything is saved: the project flag is needed again after
  // w.save(), to decide where the focus goes.
  bool projectComplete = true;
  for (int i = 0; i < 3; ++i) projectComplete = projectComplete && !w.text(indexed("Text5", i)).isEmpty();
  bool calculationComplete = true;
  for (const QString& name : w.def().save.required) calculationComplete = calculationComplete && !w.text(name).isEmpty();
  // The number check is made just when no text is missing. With a gap in the project details or
  // the required boxes, control goes straight to w.save().
  if (projectComplete && calculationComplete) {
    for (const SaveColumn& c : saveColumnsOf(w.def())) {
      QLineEdit* box = c.control.isEmpty() ? nullptr : w.lineEdit(c.control);
      // Skips columns without a line edit, such as those with no control, and boxes whose text
      // parses as a number. The first box that fails ends the search, so one message appears even
      // when several boxes are wrong.
      if (!box || parseNumber(box->text().toStdString())) continue;
      beep();
      showMessage(kAppTitle, QStringLiteral("Please first complete calculation procedure. "), Icon::Exclamation);
      if (box->isVisibleTo(w.widget())) {
        w.tabs()->setCurrentIndex(c.control.startsWith(QLatin1String("Text3")) ? 1 : 0);
        box->setFocus();
      }
      // Leaves before w.save(), which is what keeps the store unchanged.
      return;
    }
  }
  w.save();
  // Comes after w.save() so that the focus set here is the last one set. When just a calculation
  // value is missing, the tab is left as it is.
  if (!projectComplete) {
    w.tabs()->setCurrentIndex(0);
    w.lineEdit(QStringLiteral("Text5(0)"))->setFocus();
  }
}

// The hydrotest answer, before the saved boxes: the loader's answer shows
// or hides the test boxes and writes none.
std::vector<SaveColumn> saveColumns() {
  // 1 for Yes, 0 for No; any other stored value (an empty one included) reads as No.
  SaveColumn tested{QStringLiteral("hydrotesting_applied"), {}, SaveKind::OptionFlag, {}, {}};
  // The numbers are the stored values and must agree with the test for 1 in loadValue below, or a
  // saved Yes would come back as No.
  tested.options = {{QStringLiteral("Option1"), 1}, {QStringLiteral("Option2"), 0}};
  // toInt gives 0 for an empty value or one that is no number, so these select No, as does a
  // stored 2. Checking the button is enough: its onSet shows or hides the test rows.
  tested.loadValue = [](Window& w, const QVariant& v) {
    option(w, v.toInt() == 1 ? "Option1" : "Option2")->setChecked(true);
    return true;
  };
  return {tested};
}

// --- Report ---------------------------------------------------------------------------

QList<ReportBlock> reportBlocks(const Window& w) {
  // Takes the caption from the label on the window, so the units printed are the ones the user
  // sees.
  auto pair = [&w](int label, const QString& field) { return ReportPair{w.text(indexed("Label1", label)), field}; };
  const bool tested = hydrotested(w);
  const QString na = QStringLiteral("N/A");
  ReportBlock inputs{QStringLiteral("PIPE AND OPERATIONAL DATA:"), {}};
  for (int i = 0; i <= 7; ++i) inputs.pairs << pair(operationalBoxes()[i].labelIndex, w.text(indexed("Text1", i)));
  // The box holds the divisor alone; the prefix turns 360 into "L/360". The two test values print
  // as N/A without a hydrotest, even if the hidden boxes still hold text.
  inputs.pairs << pair(16, QStringLiteral("L/") + w.text(QStringLiteral("Text1(8)")))
               << pair(7, tested ? w.text(QStringLiteral("Text1(9)")) : na)
               << pair(17, tested ? w.text(QStringLiteral("Text1(10)")) : na);
  inputs.pairs << ReportPair::labelAlone(QStringLiteral("Pipe Hydrotesting Applied: ") +
                                         (tested ? QStringLiteral(" Yes") : QStringLiteral(" No")));
  for (int i = 0; i < 3; ++i) inputs.pairs << ReportPair{w.text(steelBoxes()[i].label), w.text(indexed("Text2", i))};
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
  for (int i = 0; i < 11; ++i)
    results.pairs << ReportPair{w.text(indexed("Label2", i)), w.text(indexed("Text3", i))};
  // A block without a heading that repeats the note on the window, so the report states which of
  // the two hydrotest texts applied.
  ReportBlock hydroText{QString(), {ReportPair::remark(w.text(QStringLiteral("lblHydroText")))}};
  return {inputs, results, hydroText};
}

// --- The description --------------------------------------------------------------------

ListDef factorList(const char* name, const QStringList& items, const char* key,
                   double (*factorOf)(const std::string&), const char* mask) {
  ListDef l;
  l.name = QLatin1String(name);
  l.items = items;
  const QString target = QLatin1String(key);
  // Runs after this function has returned, so target is captured by value. The mask is captured as
  // a pointer and must be a string that lives as long as the program, as the literals passed in
  // maxSpanDef do. Picking class "1" writes 0.72 into the design factor box. "Other" in cboLimit
  // has no divisor and writes 0, which the user replaces with a divisor of their own; left at 0 it
  // ends in a DomainError.
  l.onPick = [target, factorOf, mask](Window& w, int, const QString& text) {
    w.setText(target, fmt(factorOf(text.toStdString()), mask));
  };
  return l;
}

// Built at the first call and kept for the rest of the run. The control names are plain strings,
// so each name used here has to match the one in boxes(), frames(), pages() and the functions
// above.
const WindowDef& maxSpanDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmMaxPipeSpan");
    w.layout.projectFrameName = QStringLiteral("Frame8");
    w.caption = kTitle;
    w.layout.topTwips = 0;
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.saveButton = QStringLiteral("Command3");
    w.layout.reportButton = QStringLiteral("Command2");
    w.layout.clearButton = QStringLiteral("Command5");
    // Select-all on every box, not on the notes.
    w.layout.selectAll = SelectAll::AllButNotes;
    w.boxes = boxes();
    w.layout.frames = frames();
    w.layout.labels = {LabelDef{QStringLiteral("Label1(0)"), QStringLiteral("Pipe Class:")},
                       LabelDef{QStringLiteral("Label3"), QStringLiteral("Pipe installed after Nov 11, 1970? ")},
                       LabelDef{QStringLiteral("Label1(4)"), QStringLiteral("Location Class:")},
                       LabelDef{QStringLiteral("Label1(5)"), QStringLiteral("Operating Temperature [\u00B0F]")},
                       LabelDef{QStringLiteral("Label1(6)"), QStringLiteral("Pipe Hydrotest:")},
                       LabelDef{QStringLiteral("lblHydroText"), kHydroTested, false, 1}};
    // The hydrotest answer shows or hides its rows, also where the loader sets it.
    OptionDef tested{QStringLiteral("Option1"), QStringLiteral("Yes"), true};
    // Passes the answer as a constant, not by asking the button, so each option sets the rows for
    // its own meaning.
    tested.onSet = [](Window& win) { showHydrotest(win, true); };
    OptionDef untested{QStringLiteral("Option2"), QStringLiteral("No")};
    untested.onSet = [](Window& win) { showHydrotest(win, false); };
    // The list stores copies, so onSet has to be assigned to tested and untested before this line.
    // Both questions start at Yes.
    w.layout.options = {OptionDef{QStringLiteral("Option3"), QStringLiteral("Yes"), true},
                        OptionDef{QStringLiteral("Option4"), QStringLiteral("No")}, tested, untested};
    w.layout.pages = pages();
    StepDef step;
    step.button = QStringLiteral("Command1");
    step.calculate = calculate;
    // The step's results are the eleven Text3 boxes, the same ones calculate writes by their
    // column names.
    step.results = boxNames(0, 10, QStringLiteral("Text3"));
    w.steps.own = {step};
    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Pipe Properties:");
    pipe.odBox = QStringLiteral("Text1(1)");
    pipe.wholeMillimetresAbove406 = true;
    pipe.wtBox = QStringLiteral("Text1(2)");
    pipe.smysBox = QStringLiteral("Text1(3)");
    // A change of standard empties the boxes Text1(0) to Text1(4), from the operating pressure to
    // the design factor. The joint factor in Text1(5) lies outside the range because
    // refillPipeClasses has just written it.
    pipe.emptiedOnStandard = boxNames(0, 4);
    pipe.lists = SelectorBinding::Lists::FixedSize;
    pipe.beforeEmptying = refillPipeClasses;
    w.layout.selectors = {pipe};
    // Each list writes into one box, found by its save column, with the mask that box uses for its
    // default. The box stays open to typing, and calculate reads the box and not the list.
    w.layout.lists = {factorList("cboEFactor", kApiPipeClasses, "longitudinal_joint_factor", jointFactorOf, "0.0"),
                      factorList("cboFFactor", locationClasses(), "design_factor", designFactorOfClass, "0.00"),
                      factorList("cboTFactor", gasTemperatures(), "temperature_derating_factor", temperatureDeratingOf,
                                 "0.000"),
                      factorList("cboLimit", {QStringLiteral("L/360"), QStringLiteral("L/240"), QStringLiteral("Other")},
                                 "deflection_limited", deflectionDivisorOf, "#,##0")};
    w.hooks.onClear = clear;
    w.steps.domainErrorTitle = kSpanTitle;
    w.save.enabled = true;
    w.save.step = saveSpan;
    w.save.calculationRefusal = RefusalView::Stays;
    // The steel boxes are not on this list; an empty one is caught by the number check in saveSpan
    // instead.
    w.save.required = boxNames(0, 10) + boxNames(0, 10, QStringLiteral("Text3"));
    w.save.columns = saveColumns();
    w.report.enabled = true;
    w.report.title = kTitle;
    w.report.reference =
        QStringLiteral("Reference: CFR Part 192, ASME B31.8 and Roark's Formulas for Stress and Strain");
    w.report.blocks = reportBlocks;
    return w;
  }();
  return def;
}

// Created at program start under the same name as in the definition. It is handed the function's
// address, not a finished definition, which is built when maxSpanDef is first called.
const CalcWindowRegistration reg("frmMaxPipeSpan", &maxSpanDef);

}  // namespace

}  // namespace quarvel::pipe_spans
