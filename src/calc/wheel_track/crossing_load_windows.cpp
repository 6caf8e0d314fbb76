// The two checks of a buried steel pipe crossed for a short time by heavy
// equipment: frmWheelLoad (a wheel load over an optional top layer) and
// frmTrackLoad (a machine on two tracks).  Both are three columns: the
// project block, the pipe selector and the pick lists of the soil, the top
// layer and the construction; the pipe and operating data; the bending
// choice and the results with the verdict.  The formulas are in
// wheel_load_math and track_load_math.

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <array>

#include "calc/wheel_track/track_load_math.hpp"
#include "calc/wheel_track/wheel_load_math.hpp"
#include "frame/calc_window.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"
#include "common/window_registry.hpp"

namespace quarvel::wheel_track {

namespace {

// Builds two window descriptions for the frame and registers them under their form names. A pick
// in a list or the pipe selector writes input boxes; Calculate receives most inputs already read,
// reads the remaining ones itself, runs the check in English units and writes masked texts back;
// Save and the report then work from the boxes. A Shape is used twice: addShape turns it into
// frames, labels and tab order while the description is made, and buildShape arranges the finished
// widgets. The track window also keeps flags that its Calculate sets, a user's edit clears and its
// Save consults.
const QString kInvalidInput = QStringLiteral("Invalid or unrealistic data input!    ");
const QString kSafe = QStringLiteral("SAFE TO CROSS REZIZUZI");
const QString kNotSafe = QStringLiteral("NOT SAFE TO CROSS REZIZUZI");
// The object names of the two radio buttons, not their captions: bendingIncluded finds the button
// by this name, and the saved flag and the tab order use it too. The captions Yes and No are given
// in addShape.
const QString kYes = QStringLiteral("Option1");
const QString kNo = QStringLiteral("Option2");
const QString kSoilList = QStringLiteral("Combo2");
const QString kPavementList = QStringLiteral("Combo3");
const QString kConstructionList = QStringLiteral("Combo4");
const QString kCubed = QStringLiteral("\u00B3");

// The pipe and backfill boxes that open both crossing windows.
std::vector<BoxDef> pipeAndBackfillBoxes() {
  // Box 6 has no default here because its figure depends on the unit system; the afterLoad
  // functions write it. It goes through inputBox because its captions are joined at run time with
  // the superscript, while the other rows pass plain literals.
  return {
      input(0, "Pipe Outside Diameter [in.]", "Pipe Outside Diameter [mm]"),
      input(1, "Pipe Wall Thickness [in.]", "Pipe Wall Thickness [mm]"),
      input(2, "Specified Minimum Yield Strength [psi]", "Specified Minimum Yield Strength [MPa]"),
      input(3, "Maximum Allowable Internal Stress [%]", "", "72"),
      input(4, "Maximum Allowable Combined Stress [%]", "", "80"),
      input(5, "Friction Force Coefficient", "", "0.192"),
      inputBox(6, QStringLiteral("Weight per Unit of Backfill [lbs/ft") + kCubed + QStringLiteral("]"),
               QStringLiteral("Weight per Unit of Backfill [kN/m") + kCubed + QStringLiteral("]")),
      input(7, "Impact Factor", "", "1.5"),
  };
}
// Applied to box 24 of the track window alone, under Metric: a pressure of 1,000 lb/ft² is shown
// as 47.88. Swapping in the longer constant could change the last digits of large pressures.
constexpr double kKpaPerLbFt2 = 0.04788;  // this window's own figure, shorter than kKPaPerPsf

// Gives the name of a label, not its wording: caption(27) is "Label1(27)". The verdict is written
// to the label of the percent box through this name.
QString caption(int i) { return QStringLiteral("Label1(%1)").arg(i); }

// A looked-up value or a Metric default, shown through its mask and counted
// in full (the friction coefficient 0.1924 shows as 0.192, 15.7087 kN/m³ as
// 15.7).
void writeFull(CalcWindow& w, int i, double value, const char* mask) { w.setValue(box(i), value, fmt(value, mask)); }

// The track window's stress boxes 28 to 31 whose mask showed a computed 0
// as empty, until the user edits the box: Save takes it as the 0 that
// Calculate gave.
struct TrackState {
  // Entry i belongs to box 28 + i, so box 30 uses entry 2. The same offset is used where Calculate
  // sets a flag, where an edit clears it and where computedZero reads it.
  std::array<bool, 4> computedZero = {};
};
// True only while the box is empty and its flag is set, so a flag left over beside a box that
// holds text has no effect. A name outside boxes 28 to 31 gives false, which lets Save ask about
// the whole range 19 to 32.
bool computedZero(const CalcWindow& w, const QString& name) {
  if (!w.text(name).isEmpty()) return false;
  for (int i = 28; i <= 31; ++i)
    if (name == box(i)) return w.state<TrackState>().computedZero[static_cast<std::size_t>(i - 28)];
  return false;
}

// Reads the button at the moment of the call. Save and the report therefore follow the present
// choice, which may differ from the one the last Calculate used. A window without the button
// counts as having no bending.
bool bendingIncluded(const CalcWindow& w) {
  auto* yes = w.findChild<QRadioButton*>(kYes);
  return yes && yes->isChecked();
}

// --- The pick lists ---------------------------------------------------------

struct Soil {
  // The name is both the list item and the key that finds the row again. K goes to box 5 as it is;
  // the weight is held in lb/ft³ and converted for box 6 only when a pick is made under Metric.
  const char* name;
  double K;
  double w_lb_ft3;
};
constexpr Soil kSoils[] = {{"Granular Materials without Cohesion", 0.1924, 100},
                           {"Sand and Gravel", 0.165, 120},
                           {"Saturated Top Soil", 0.15, 120},
                           {"Clay", 0.13, 120},
                           {"Saturated Clay", 0.110, 130}};

// A pick writes Fi to box 7, the modulus to box 8 and nu to box 10. The modulus is held in psi and
// converted when it is written under Metric.
struct TopLayer {
  const char* name;
  double Fi;
  double E_psi;
  double nu;
};
// The first row agrees with the figures the wheel window opens with: 1.5 in box 7, 15,000 psi in
// box 8 and 0.35 in box 10. Those are set separately, so a change here does not carry over to
// them.
constexpr TopLayer kTopLayers[] = {{"No Pavement", 1.5, 15000, 0.35},
                                   {"Asphalt", 1.3, 100000, 0.4},
                                   {"Timber Mats ( 2\" x 12\" Minimum )", 1.2, 1200000, 0.25},
                                   {"Concrete", 1.0, 2000000, 0.15}};

// Kb is written to box 12 and Kz to box 13. Both windows use those numbers for the two
// coefficients, which is why one list can serve both.
struct Construction {
  const char* name;
  double Kb;
  double Kz;
};
// The first row repeats the typed defaults of boxes 12 and 13, "0.294" and "0.110". The defaults
// are separate texts in each window's box list and do not follow this table.
constexpr Construction kConstructions[] = {
    {"Open Cut-Rock", 0.294, 0.110}, {"Open Cut", 0.235, 0.108}, {"Bored", 0.157, 0.096}};

// Taking the array by reference lets the compiler deduce its length, so a row added to a table
// appears in the list without a count to update. The items keep the table's order.
template <typename T, std::size_t N>
QStringList namesOf(const T (&table)[N]) {
  QStringList names;
  for (const T& t : table) names << QString::fromUtf8(t.name);
  return names;
}

// Each choice is recognised by the item's text.
template <typename T, std::size_t N>
const T* chosen(const T (&table)[N], const QString& text) {
  // The comparison is exact, including case and spaces, and the first match wins. The pointer
  // leads into a constant table and stays valid for the whole run; a text that matches no row
  // gives null, on which the pick handlers leave the boxes alone.
  for (const T& t : table)
    if (text == QString::fromUtf8(t.name)) return &t;
  return nullptr;
}

ListDef soilList() {
  ListDef l;
  l.name = kSoilList;
  l.frameName = QStringLiteral("fraSoil");
  l.frameCaption = QStringLiteral("Soil Type");
  l.items = namesOf(kSoils);
  l.onPick = [](CalcWindow& w, int, const QString& text) {
    const Soil* s = chosen(kSoils, text);
    if (!s) return;
    // K has no unit, so it is written under either system. It needs writeFull because the mask
    // keeps three decimals while the first soil has four; the other rows would lose nothing.
    writeFull(w, 5, s->K, "0.000");
    // The English weights are whole numbers, so their shown text holds the full figure and plain
    // setText is enough. The converted one is not: 120 lb/ft³ is about 18.85 kN/m³, more digits
    // than the one decimal shown, so the Metric line keeps the full value beside the text.
    if (isEnglish()) w.setText(box(6), fmt(s->w_lb_ft3, "#,###"));
    if (isMetric()) writeFull(w, 6, s->w_lb_ft3 * kKNm3PerLbFt3, "#,###.0");
  };
  return l;
}

ListDef topLayerList() {
  ListDef l;
  l.name = kPavementList;
  l.frameName = QStringLiteral("fraPavement");
  // In a Qt title a doubled ampersand shows as one; a single one would be taken as the mark of a
  // shortcut key.
  l.frameCaption = QStringLiteral("Top Layer/Pavement Type && Material");
  l.items = namesOf(kTopLayers);
  // The soil cover's own modulus and ratio (boxes 9 and 11) stay as they are.
  l.onPick = [](CalcWindow& w, int, const QString& text) {
    const TopLayer* t = chosen(kTopLayers, text);
    if (!t) return;
    // The impact factor belongs to the boxes both windows share, but only this list writes it. A
    // pick replaces whatever the user typed there. The factors in the table have one decimal, so
    // the mask drops nothing.
    w.setText(box(7), fmt(t->Fi, "0.0"));
    if (isEnglish()) w.setText(box(8), fmt(t->E_psi, "#,###,###"));
    // The converted modulus rarely fits one decimal, so the full product is kept for the
    // calculation. 15,000 psi becomes about 103.4214 MPa and shows as 103.4.
    if (isMetric()) writeFull(w, 8, t->E_psi * kMPaPerPsi, "#,###.0");
    w.setText(box(10), fmt(t->nu, "0.00"));
  };
  return l;
}

// An editable list: only a choice from the list writes the coefficients.
ListDef constructionList() {
  ListDef l;
  l.name = kConstructionList;
  l.frameName = QStringLiteral("fraConstruction");
  l.frameCaption = QStringLiteral("Crossing Construction Type");
  l.items = namesOf(kConstructions);
  l.editable = true;
  l.onPick = [](CalcWindow& w, int, const QString& text) {
    const Construction* c = chosen(kConstructions, text);
    // A text that matches no row leaves both coefficients as they stand, so figures the user typed
    // into boxes 12 and 13 are kept.
    if (!c) return;
    // The table's coefficients have at most three decimals, so the shown text is the full figure
    // and no separate value has to be kept.
    w.setText(box(12), fmt(c->Kb, "0.000"));
    w.setText(box(13), fmt(c->Kz, "0.000"));
  };
  return l;
}

// The pipe selector: outside diameter, wall thickness and SMYS; an API grade
// writes the SMYS alone; a choice of standard empties the pipe, both stress
// limits, the soil values, the impact factor and box 8.  The API size pick
// shows the first grade of the size and so picks it: the SMYS follows.  A
// Metric outside diameter is the tables' figure at every size.
SelectorBinding pipeBinding() {
  SelectorBinding pipe;
  pipe.odBox = box(0);
  pipe.wtBox = box(1);
  pipe.smysBox = box(2);
  // The range includes both ends. Box 8 is the top layer's modulus in the wheel window but the
  // operating weight in the track window, so there a choice of standard empties the weight as
  // well.
  pipe.emptiedOnStandard = boxNames(0, 8);
  pipe.lists = SelectorBinding::Lists::FixedSize;
  // Runs after a size is picked. Only an API size goes on to the grade step; for other pipe the
  // SMYS is left to the rest of the selector.
  pipe.afterSize = [](CalcWindow& w, bool api) {
    if (api) w.selector()->apiGradeStep();
  };
  return pipe;
}

// --- The shape of the windows -----------------------------------------------

// What differs between the two windows' shapes.
struct Shape {
  QString bendingCaption;
  std::vector<int> inputRows;       // the rows of the data frame, top to bottom
  std::vector<int> resultRows;      // the result rows above the percent of SMYS
  int percentBox;                   // the percent of SMYS; its caption label is the verdict
  int x, y;                         // the deflection boxes of the bending frame
  bool bendingOverResults;          // the bending frame heads the right column (else under the data)
  std::vector<std::pair<int, QString>> symbols;  // box and its symbol, first letter and subscript
  QStringList tabOrder;
};

QString symbolName(int index) { return QStringLiteral("imgSymbol(%1)").arg(index); }

// The list frames under the pipe lists; the data frame with its symbols,
// the bending choice ("No" at first, then X and Y), the results with the
// percent of SMYS beside its formula and the verdict across the foot; Close;
// the tab order.
void addShape(WindowDef& w, const Shape& s) {
  // The lists and the pipe selector must be in the description before this call: front() needs at
  // least one selector, and a list added later would get no row here. The order of the lists is
  // the order of their frames under the pipe lists.
  for (const ListDef& l : w.lists) w.selectors.front().extraRows << QStringList{l.frameName};
  // The first character stands on the line and the rest becomes the subscript: "Kb" gives
  // K<sub>b</sub>, and "S" gives S with an empty subscript. Both parts are escaped because the
  // label text is HTML.
  for (const auto& [index, text] : s.symbols)
    w.labels.push_back({symbolName(index), text.left(1).toHtmlEscaped() + QStringLiteral("<sub>") +
                                               text.mid(1).toHtmlEscaped() + QStringLiteral("</sub>")});
  // A box without a symbol still gets an empty first cell, so each row has three cells and
  // captions and boxes stay in their own columns.
  auto rowOf = [&s](int i) {
    QString symbol;
    for (const auto& [index, text] : s.symbols)
      if (index == i) symbol = symbolName(i);
    return QStringList{symbol, caption(i), box(i)};
  };
  QList<QStringList> dataRows;
  for (int i : s.inputRows) dataRows << rowOf(i);
  QList<QStringList> resultRows;
  for (int i : s.resultRows) resultRows << rowOf(i);
  // The percent box cannot use rowOf, because its caption label is taken by the verdict. The
  // formula label stands in the caption's place, and the verdict follows as a row with a single
  // cell.
  resultRows << QStringList{QString(), QStringLiteral("imgFormula"), box(s.percentBox)}
             << QStringList{caption(s.percentBox)};
  w.labels.push_back({QStringLiteral("imgFormula"), QStringLiteral("Percent of SMYS = (S / SMYS) 100")});
  // Frames, options, buttons and tab order are assigned, not appended, so whatever a window put
  // there before this call is replaced. The labels are appended and keep earlier entries.
  w.frames = {{w.inputFrameName, {}, dataRows},
              {QStringLiteral("fraBending"),
               s.bendingCaption,
               {{kYes, kNo}, {caption(s.x), box(s.x)}, {caption(s.y), box(s.y)}}},
              {w.resultFrameName, {}, resultRows}};
  // The true marks "No" as the initial choice, so a new window calculates without bending until
  // the user asks for it.
  w.options = {{kYes, QStringLiteral("Yes")}, {kNo, QStringLiteral("No"), true}};
  w.buttons = {{QStringLiteral("Command1"), QStringLiteral("Close"),
                [](CalcWindow& win) { closeWindow(win.objectName()); }}};
  w.tabOrder = s.tabOrder;
}

// What the description cannot say: the verdict's look, and the three
// columns - the data frame in the middle (with the bending frame under it in
// the track window), the results and the buttons on the right.
void buildShape(CalcWindow& w, const Shape& s) {
  // This is the label that would carry the percent box's caption; its text stays empty until
  // Calculate writes the verdict. The fixed minimum height keeps the coloured strip visible while
  // it is empty.
  QLabel* verdict = w.label(s.percentBox);
  verdict->setAlignment(Qt::AlignCenter);
  verdict->setAutoFillBackground(true);
  verdict->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(255, 255, 128); font-weight: bold; }"));
  verdict->setMinimumHeight(22);

  QWidget* data = w.control(w.def().inputFrameName);
  QWidget* bending = w.control(QStringLiteral("fraBending"));
  QWidget* results = w.control(w.def().resultFrameName);
  // Relies on the frame giving the window a horizontal top layout. The cast yields null for any
  // other kind, and the line after next uses the result, so a change of that layout in the frame
  // has to be matched here.
  auto* top = qobject_cast<QHBoxLayout*>(w.layout());
  auto* right = new QVBoxLayout;
  top->addLayout(right);
  // Both frames leave the frame's own column before they are placed again, since a widget should
  // sit in one layout at a time. removeWidget only ends the layout's hold on them; it neither
  // deletes nor hides them.
  w.rightColumn()->removeWidget(results);
  w.rightColumn()->removeWidget(bending);
  // The wheel window puts the bending frame at the head of the new column, the track window under
  // the data frame. The index of the data frame is taken after the two removals, so adding 1 gives
  // the place directly below it.
  if (s.bendingOverResults) right->addWidget(bending);
  else w.rightColumn()->insertWidget(w.rightColumn()->indexOf(data) + 1, bending);
  right->addWidget(results);
  auto* buttons = new QHBoxLayout;
  // The order of the names is the order on screen from left to right: Close, Save, report,
  // Calculate.
  for (const char* name : {"Command1", "Command2", "Command4", "cmdCalculate"}) {
    QWidget* b = w.control(QLatin1String(name));
    // The button is taken out of whichever layout holds it without having to know which one;
    // removeWidget does nothing in a layout that does not contain it.
    for (QBoxLayout* l : w.findChildren<QBoxLayout*>()) l->removeWidget(b);
    buttons->addWidget(b);
  }
  right->addLayout(buttons);
  // The stretch takes up the spare height, so the frames and buttons stay together at the top when
  // the window is taller than they need.
  right->addStretch();
}

// The load: the first API size shown picks it, which fills the wall
// thicknesses of that size (the boxes it writes are emptied again after).
void loadSelector(CalcWindow& w) { w.selector()->apiSizeStep(); }

// Any fault of the arithmetic: a beep and the window's message; the results
// and the verdict are emptied, so that no earlier result stands as if new.
[[noreturn]] void invalidInput(CalcWindow& w, int verdictLabel) {
  // The verdict is cleared before the throw because nothing here runs after it. As the function
  // never returns, the callers' code after their catch block is reached only when the check raised
  // no DomainError.
  beep();
  w.setText(caption(verdictLabel), QString());
  throw CalcMessage{kAppTitle, kInvalidInput, true, Icon::Exclamation};
}

// Takes the texts as they stand on screen: the caption in its present wording and the masked
// figure, not the full value kept behind it. A Metric backfill weight of 15.7087 is therefore
// reported as 15.7.
ReportPair pairOf(const CalcWindow& w, int i) { return ReportPair{w.label(i)->text(), w.box(i)->text()}; }

ReportPair listPair(const CalcWindow& w, const char* label, const QString& list) {
  return ReportPair{QLatin1String(label), w.text(list)};
}

ReportPair bendingPair(const CalcWindow& w) {
  return ReportPair{QStringLiteral("Longitudinal Bending Stress Included: "),
                    bendingIncluded(w) ? QStringLiteral("Yes") : QStringLiteral("No")};
}

// The wording comes from the label, where Calculate put the verdict, so the pair has no value of
// its own and is marked as label only.
ReportPair verdictPair(const CalcWindow& w, int percentBox) {
  ReportPair p{w.label(percentBox)->text(), QString()};
  p.labelOnly = true;
  return p;
}

// A stress column whose box may show a computed 0 as empty: it stores 0.
SaveColumn zeroShownEmpty(SaveColumn c) {
  // The lambda holds its own copy of the control name, because c is gone by the time Save runs. It
  // returns an invalid QVariant when there is no computed 0, which can be told apart from a real
  // 0.0.
  c.saveValue = [name = c.control](const CalcWindow& w) { return computedZero(w, name) ? QVariant(0.0) : QVariant(); };
  return c;
}

SaveColumn bendingColumn() {
  // One column is fed by two buttons: 1 when Yes is chosen, 0 when No is. The control name stays
  // empty because the value comes from the options and not from a box.
  SaveColumn c{QStringLiteral("longitudinal_bending_stress_included"), QString(), SaveKind::OptionFlag, {}, {}};
  c.options = {{kYes, 1}, {kNo, 0}};
  return c;
}

const QString kReference = QStringLiteral(
    "Reference: ASME B31.8 and \"Evaluation of Buried Pipe Encroachments\", Battelle Petroleum Technology ");

// --- Wheel load -------------------------------------------------------------

void wheelCalculate(CalcWindow& w, const Inputs& in, Outputs& out) {
  // The first sixteen values are boxes 0 to 15 in order. The false and the five zeros only fill
  // the remaining places until the lines below set the bending choice, X, Y, H, tp and B, so their
  // order must keep step with the struct.
  WheelLoadBoxes b{in[0], in[1], in[2],  in[3],  in[4],  in[5],  in[6],  in[7], in[8], in[9], in[10],
                   in[11], in[12], in[13], in[14], in[15], false, 0, 0, 0, 0, 0};
  b.bending = bendingIncluded(w);
  // Without bending, boxes 16 and 17 are not read at all, so their contents cannot affect the run,
  // and X and Y stay 0.
  if (b.bending) {
    b.X = w.readNumber(box(16));
    b.Y = w.readNumber(box(17));
  }
  b.H = w.readNumber(box(28));
  b.tp = w.readNumber(box(29));
  b.B = w.readNumber(box(30));
  std::optional<WheelLoadResults> run;
  try {
    // The unit system enters here: the box figures are converted on the way in, while the results
    // come back in lb/in and psi whatever the user works in. Only a DomainError becomes the
    // window's message; other exceptions pass through to the caller.
    run = wheelLoad(wheelLoadInputs(currentUnits(), b));
  } catch (const DomainError&) {
    invalidInput(w, 27);
  }
  // Bending over X = 0: the run ends silently and writes nothing.
  if (!run) throw CalcStop{};
  const WheelLoadResults& r = *run;
  // The verdict rests on the check's own flag, not on the rounded figures shown, and it is written
  // before the unit test below. With neither unit system in force it would be the only output.
  out.setText(caption(27), r.safe ? kSafe : kNotSafe);
  const bool metric = isMetric();
  const bool english = isEnglish();
  if (!metric && !english) return;
  // One factor serves the results in lb/in and one those in psi; under English both are 1. The
  // stresses get a decimal under Metric because the numbers are much smaller: 20,000 psi shows as
  // 20,000, but as 137.9 in MPa.
  const double load = metric ? kKNPerMPerLbPerIn : 1.0;
  const double stress = metric ? kMPaPerPsi : 1.0;
  const char* stressMask = metric ? "###,##0.0" : "###,##0";
  out.setText(box(18), fmt(r.Cd, "##0.000"));
  out.setText(box(19), fmt(r.We_lb_in * load, "###,##0.00"));
  out.setText(box(20), fmt(r.Wv_lb_in * load, "###,##0.00"));
  out.setText(box(21), fmt(r.W_lb_in * load, "###,##0.00"));
  out.setText(box(22), fmt(r.Sl_psi * stress, stressMask));
  out.setText(box(23), fmt(r.Sc_psi * stress, stressMask));
  out.setText(box(24), fmt(r.Sh_psi * stress, stressMask));
  out.setText(box(25), fmt(r.Stc_psi * stress, stressMask));
  out.setText(box(26), fmt(r.S_psi * stress, stressMask));
  out.setText(box(27), fmt(r.pct_smys, "##0.00"));
}

void wheelAfterLoad(CalcWindow& w) {
  // Sets the defaults that depend on the unit system and so cannot stand in the box list. The
  // Metric figures are the same quantities converted, 100 lb/ft³ and 15,000 psi, and are kept in
  // full so that both systems start from the same case.
  if (isEnglish()) {
    w.setText(box(6), fmt(100, "#,###"));
    w.setText(box(8), fmt(15000, "#,###,###"));
    w.setText(box(9), fmt(15000, "#,###,###"));
  }
  if (isMetric()) {
    writeFull(w, 6, 15.7087, "#,###.0");
    writeFull(w, 8, 103.421355, "#,###,###.0");
    writeFull(w, 9, 103.421355, "#,###,###.0");
  }
}

QList<ReportBlock> wheelReport(const CalcWindow& w) {
  ReportBlock in{QStringLiteral("PIPE AND OPERATIONAL DATA:"), {}};
  for (int i = 0; i <= 4; ++i) in.pairs << pairOf(w, i);
  in.pairs << listPair(w, "Soil Type:", kSoilList) << listPair(w, "Pavement Type:", kPavementList)
           << listPair(w, "Construction Type:", kConstructionList);
  // Boxes 28 to 30 are inputs although they are numbered after the results, so the report picks
  // them out by hand to print them with the other data.
  for (int i : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 28, 29, 30}) in.pairs << pairOf(w, i);
  // X and Y are printed with either choice; the bending line before them tells the reader whether
  // they took part.
  in.pairs << bendingPair(w) << pairOf(w, 16) << pairOf(w, 17);
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
  for (int i = 18; i <= 26; ++i) results.pairs << pairOf(w, i);
  // The percent needs a fixed label here: pairOf would take the text of label 27, which holds the
  // verdict.
  results.pairs << ReportPair{QStringLiteral("Percent of SMYS"), w.box(27)->text()} << verdictPair(w, 27);
  return {in, results};
}

// Built once and kept for the whole run, because the description uses it when it is made and the
// build step reads it again for each window that is opened.
const Shape& wheelShape() {
  static const Shape s = [] {
    Shape s;
    s.bendingCaption = QStringLiteral("Include Longitudinal Bending Stress in Calculation");
    s.inputRows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 28, 29, 30};
    s.resultRows = {18, 19, 20, 21, 22, 23, 24, 25, 26};
    s.percentBox = 27;
    s.x = 16;
    s.y = 17;
    s.bendingOverResults = true;
    s.symbols = {{5, QStringLiteral("K\u03BC")}, {12, QStringLiteral("Kb")}, {13, QStringLiteral("Kz")},
                 {18, QStringLiteral("Cd")},      {19, QStringLiteral("Wc")}, {20, QStringLiteral("Wv")},
                 {21, QStringLiteral("WT")},      {22, QStringLiteral("Sb")}, {23, QStringLiteral("Sc")},
                 {24, QStringLiteral("Sh")},      {25, QStringLiteral("St")}, {26, QStringLiteral("S")},
                 {29, QStringLiteral("H1")}};
    s.tabOrder = {QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 28, 29, 30}) s.tabOrder << box(i);
    // From the last data box the focus goes to Calculate, then to the deflection boxes, and only
    // after them to the third project box. The track window visits that box before its deflection
    // boxes.
    s.tabOrder << QStringLiteral("cmdCalculate") << box(16) << box(17) << QStringLiteral("Text5(2)") << kYes << kNo;
    return s;
  }();
  return s;
}

// The description is made at the first call and the same object is returned from then on. What
// varies from one window to the next must therefore be worked out in the callbacks, which receive
// the window, and not in this initializer.
const WindowDef& wheelLoadDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmWheelLoad");
    w.caption = QStringLiteral("Wheel Load Analysis");
    w.topTwips = 0;
    w.projectLabelIndex = {0, 2, 3, 4};
    w.saveButton = QStringLiteral("Command2");
    w.reportButton = QStringLiteral("Command4");
    w.inputFrame = QStringLiteral("Pipe and Operational Data: ");
    w.resultFrame = QStringLiteral("Results: ");
    const QString same;
    w.boxes = pipeAndBackfillBoxes();
    w.boxes.insert(w.boxes.end(), {
        input(8, "Modulus of Elasticity of the Top Layer [psi]", "Modulus of Elasticity of the Top Layer [MPa]"),
        input(9, "Modulus of Elasticity of the Soil Cover [psi]", "Modulus of Elasticity of the Soil Cover [Mpa]"),
        input(10, "Poisson's Ratio of the Top Layer", "", "0.35"),
        input(11, "Poisson's Ratio of the Soil Cover", "", "0.35"),
        input(12, "Bending Coefficient", "", "0.294"),
        input(13, "Deflection Coefficient", "", "0.110"),
        input(14, "Pipe Internal Pressure [psi]", "Pipe Internal Pressure [Mpa]"),
        input(15, "Concentrated Surface Load [lbs.]", "Concentrated Surface Load [kN]"),
        input(28, "H - Vertical Depth of the Soil Cover [ft.]", "H - Vertical Depth of the Soil Cover [m]"),
        input(29, "Thickness of the Pavement Layer [in.]", "Thickness of the Pavement Layer [mm]"),
        input(30, "B - Trench Width [ft.]", "B - Trench Width [m]"),
        input(16, "X - Longitudinal Distance [ft.]", "X - Longitudinal Distance [m]", "0.0"),
        input(17, "Y - Vertical Deflection [in.]", "Y - Vertical Deflection [mm]", "0.0"),
        result(18, "Load Coefficient", ""),
        result(19, "Load due to Overburden [lbs/in.]", "Load due to Overburden [kN/m]"),
        result(20, "Average Vehicular Load [lbs/in.]", "Average Vehicular Load [kN/m]"),
        result(21, "Total Load [lbs/in.]", "Total Load [kN/m]"),
        result(22, "Longitudinal Bending Stress [psi]", "Longitudinal Bending Stress [MPa]"),
        result(23, "Circumferential Stress [psi]", "Circumferential Stress [MPa]"),
        result(24, "Hoop Stress [psi]", "Hoop Stress [MPa]"),
        result(25, "Total Circumferential Stress [psi]", "Total Circumferential Stress [MPa]"),
        result(26, "Total Combined Stress [psi]", "Total Combined Stress [MPa]"),
        result(27, "", ""),
    });
    // Boxes 16 and 17 only with bending, then 28 to 30: read by the calculation.
    w.readOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    w.lists = {soilList(), topLayerList(), constructionList()};
    w.selectors = {pipeBinding()};
    addShape(w, wheelShape());
    w.build = [](CalcWindow& win) { buildShape(win, wheelShape()); };
    w.dateReadOnly = true;
    w.load = loadSelector;
    w.afterLoad = wheelAfterLoad;
    w.calculate = wheelCalculate;

    w.save.enabled = true;
    // Evaluated against the window as it stands, so X and Y are required only while Yes is chosen.
    // The range 18 to 30 covers the results 18 to 27 and the three inputs 28 to 30 in one go.
    w.save.requiredNow = [](const CalcWindow& win) {
      QStringList names = boxNames(0, 15);
      if (bendingIncluded(win)) names << box(16) << box(17);
      return names + boxNames(18, 30);
    };
    const auto number = [](const char* column, int i, const char* mask) {
      return doubleColumn(QLatin1String(column), box(i), QLatin1String(mask));
    };
    // Each entry ties a column name to a box number, so box 28 can be stored among the inputs
    // despite its number. Renumbering a box means changing it here, in the calculation, in the
    // report and in the shape together.
    w.save.columns = {number("pipe_outside_diameter", 0, "##0.00"),
                      number("pipe_wall_thickness", 1, "##0.000"),
                      number("pipe_smys", 2, "#,##0"),
                      number("max_internal_stress", 3, "#,##0"),
                      number("max_combined_stress", 4, "#,##0"),
                      number("friction_force_coefficient", 5, "0.0000"),
                      number("unit_weight_of_backfill", 6, "#,##0.0"),
                      number("impact_factor", 7, "0.00"),
                      number("modulus_top_layer", 8, "#,###,##0"),
                      number("modulus_soil_cover", 9, "#,###,##0"),
                      number("poissons_ratio_top_layer", 10, "0.00"),
                      number("poissons_ratio_soil_cover", 11, "0.00"),
                      number("bending_coefficient", 12, "#,##0.000"),
                      number("deflection_coefficient", 13, "#,##0.000"),
                      number("pipe_internal_pressure", 14, "#,##0.0"),
                      number("surface_load", 15, "#,##0"),
                      number("depth_of_soil_cover", 28, "#,##0.0"),
                      number("thickness_of_pavement_layer", 29, "#,##0.0"),
                      number("trench_width", 30, "#,##0.0"),
                      bendingColumn(),
                      number("longitudinal_distance", 16, "#,##0.0"),
                      number("vertical_deflection", 17, "#,##0.0"),
                      number("load_coefficient", 18, "#,##0.000"),
                      number("load_due_to_overburden", 19, "#,##0.00"),
                      number("average_vehicular_load", 20, "#,##0.00"),
                      number("total_load", 21, "#,##0.00"),
                      number("longitudinal_bending_stress", 22, "#,##0"),
                      number("circumferential_stress", 23, "#,##0"),
                      number("hoop_stress", 24, "#,##0"),
                      number("total_circumferential_stress", 25, "#,##0"),
                      number("total_combined_stress", 26, "#,##0"),
                      number("percent_of_smys", 27, "#,##0.00"),
                      textColumn(QStringLiteral("Status"), caption(27))};

    w.report.enabled = true;
    w.report.title = QStringLiteral("Wheel Load Analysis");
    w.report.reference = kReference + QStringLiteral("\"");
    w.report.blocks = wheelReport;
    return w;
  }();
  return def;
}

// --- Track load -------------------------------------------------------------

void trackCalculate(CalcWindow& w, const Inputs& in, Outputs& out) {
  // The inputs are indexed by box number and not by their place in readOrder. This window has no
  // box 11, so the list steps from in[10] to in[12], and in[16] is the sixteenth value.
  TrackLoadBoxes b{in[0],  in[1],  in[2],  in[3],  in[4],  in[5],  in[6], in[7], in[8], in[9],
                   in[10], in[12], in[13], in[14], in[15], in[16], false, 0,     0};
  b.bending = bendingIncluded(w);
  if (b.bending) {
    b.X = w.readNumber(box(17));
    b.Y = w.readNumber(box(18));
  }
  std::optional<TrackLoadResults> run;
  try {
    run = trackLoad(trackLoadInputs(currentUnits(), b));
  } catch (const DomainError&) {
    invalidInput(w, 32);
  }
  // Bending over X = 0: the run ends silently and writes nothing.
  if (!run) throw CalcStop{};
  const TrackLoadResults& r = *run;
  out.setText(caption(32), r.safe ? kSafe : kNotSafe);
  const bool metric = isMetric();
  const bool english = isEnglish();
  if (!metric && !english) return;
  const double load = metric ? kKNPerMPerLbPerIn : 1.0;
  const double stress = metric ? kMPaPerPsi : 1.0;
  out.setText(box(19), fmt(r.Cd, "##0.000"));
  out.setText(box(20), fmt(r.We_lb_in * load, "###,##0.00"));
  out.setText(box(21), fmt(r.m, "0.0"));
  out.setText(box(22), fmt(r.n, "0.0"));
  out.setText(box(23), fmt(r.f, "0.000"));
  out.setText(box(24), fmt(r.q_lb_ft2 * (metric ? kKpaPerLbFt2 : 1.0), "###,##0.00"));
  out.setText(box(25), fmt(r.Wt_lb_in * load, "#,##0.00"));
  out.setText(box(26), fmt(r.W_lb_in * load, "#,##0.00"));
  // This mask ends in 0, so a bending stress of 0 shows as "0". That is why box 27 needs no flag,
  // unlike the four stresses that follow.
  out.setText(box(27), fmt(r.Sl_psi * stress, metric ? "###,##0.0" : "###,##0"));
  const char* stressMask = metric ? "###,###.0" : "###,###";
  // The order is fixed by the boxes: entry 0 goes to box 28 and entry 3 to box 31, and the flags
  // use the same index. Reordering the array would put stresses under the wrong captions.
  const double stresses[] = {r.Sc_psi, r.Sh_psi, r.Stc_psi, r.Seq_psi};
  for (int i = 0; i < 4; ++i) {
    const QString shown = fmt(stresses[i] * stress, stressMask);
    // "###,###" shows a computed 0 as an empty box.
    w.state<TrackState>().computedZero[static_cast<std::size_t>(i)] = shown.isEmpty();
    out.setText(box(28 + i), shown);
  }
  out.setText(box(32), fmt(r.pct_smys, "##0.00"));
}

void trackAfterLoad(CalcWindow& w) {
  // Only the backfill weight gets a default that depends on the units. Box 8 is the operating
  // weight here and starts without one, unlike the modulus in the wheel window.
  if (isEnglish()) w.setText(box(6), fmt(100, "#,###"));
  if (isMetric()) writeFull(w, 6, 15.7087, "#,###.0");
}

QList<ReportBlock> trackReport(const CalcWindow& w) {
  ReportBlock in{QStringLiteral("PIPE AND OPERATIONAL DATA:"), {}};
  for (int i = 0; i <= 4; ++i) in.pairs << pairOf(w, i);
  in.pairs << listPair(w, "Soil Type:", kSoilList) << listPair(w, "Construction Type:", kConstructionList);
  for (int i : {5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}) in.pairs << pairOf(w, i);
  in.pairs << bendingPair(w) << pairOf(w, 17) << pairOf(w, 18);
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
  // A computed 0 that its box shows as empty is printed empty as well, since the report copies the
  // box's text; the flags matter to Save alone.
  for (int i = 19; i <= 31; ++i) results.pairs << pairOf(w, i);
  results.pairs << ReportPair{QStringLiteral("Percent of SMYS"), w.box(32)->text()} << verdictPair(w, 32);
  return {in, results};
}

// Save's checks, each pointing out the first empty box where the window does
// so, before the frame's Save writes the row.
void trackSave(CalcWindow& w) {
  // Returns true when the box is empty, after the beep and the message. Each caller returns at
  // once on true, so the user is told about one missing box at a time.
  auto missing = [&w](const QString& name, const QString& text, bool focus) {
    if (!w.text(name).isEmpty()) return false;
    beep();
    if (focus) w.control(name)->setFocus();
    showMessage(kAppTitle, text, Icon::Exclamation);
    return true;
  };
  const QString project =
      QStringLiteral("Please first complete project details. Project name and location are required.    ");
  const QString procedure = QStringLiteral("Please first complete calculation procedure. ");
  for (const QString& name : boxNames(0, 2, QStringLiteral("Text5")))
    if (missing(name, project, true)) return;
  for (const QString& name : boxNames(0, 10) + boxNames(12, 16))
    if (missing(name, procedure, true)) return;
  if (bendingIncluded(w))
    for (const QString& name : boxNames(17, 18))
      if (missing(name, procedure, false)) return;
  // The flag has to be tested first: missing() beeps and shows its message as soon as it meets an
  // empty box, so with the operands swapped a stress of 0 would stop the save.
  for (const QString& name : boxNames(19, 32))
    if (!computedZero(w, name) && missing(name, procedure, false)) return;
  w.save();
}

const Shape& trackShape() {
  static const Shape s = [] {
    Shape s;
    s.bendingCaption = QStringLiteral("Include Longitudinal Bending Stress ");
    s.inputRows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16};
    s.resultRows = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    s.percentBox = 32;
    s.x = 17;
    s.y = 18;
    s.bendingOverResults = false;
    s.symbols = {{5, QStringLiteral("K\u03BC")}, {12, QStringLiteral("Kb")}, {13, QStringLiteral("Kz")},
                 {19, QStringLiteral("Cd")},      {20, QStringLiteral("Wc")}, {23, QStringLiteral("Ic")},
                 {24, QStringLiteral("Qd")},      {25, QStringLiteral("Wt")}, {26, QStringLiteral("WT")},
                 {27, QStringLiteral("Sb")},      {28, QStringLiteral("Sc")}, {29, QStringLiteral("Sh")},
                 {30, QStringLiteral("St")},      {31, QStringLiteral("S")}};
    s.tabOrder = {QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}) s.tabOrder << box(i);
    // The third project box follows Calculate directly, ahead of the two deflection boxes; the
    // wheel window visits it after them.
    s.tabOrder << QStringLiteral("cmdCalculate") << QStringLiteral("Text5(2)") << box(17) << box(18) << kYes << kNo;
    return s;
  }();
  return s;
}

// Made once, at the first call, like the wheel window's description. The computed-zero flags are
// not kept in it but in each window's own state, so two open windows do not share them.
const WindowDef& trackLoadDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmTrackLoad");
    w.caption = QStringLiteral("Track Load Analysis");
    w.topTwips = 0;
    w.projectLabelIndex = {1, 2, 3, 4};
    w.saveButton = QStringLiteral("Command2");
    w.reportButton = QStringLiteral("Command4");
    w.inputFrame = QStringLiteral("Pipe and Operational Data");
    w.resultFrame = QStringLiteral("Results: ");
    w.boxes = pipeAndBackfillBoxes();
    w.boxes.insert(w.boxes.end(), {
        input(8, "Operating Weight (Object  with Tracks)[lbs]", "Operating Weight (Object  with Tracks)[kN]"),
        input(9, "Width of Standard Track Shoe [in.]", "Width of Standard Track Shoe [mm]"),
        input(10, "Length of the Track on the Ground [ft.]", "Length of the Track on the Ground [m]"),
        input(12, "Bending Coefficient", "", "0.294"),
        input(13, "Deflection Coefficient", "", "0.110"),
        input(14, "Pipe Internal Pressure [psi]", "Pipe Internal Pressure [MPa]"),
        input(15, "H - Vertical Depth of the Soil Cover [ft.]", "H - Vertical Depth of the Soil Cover [m]"),
        input(16, "B - Trench Width [ft.]", "B - Trench Width [m]"),
        input(17, "X - Longitudinal Distance [ft.]", "X - Longitudinal Distance [m]", "0.0"),
        input(18, "Y - Vertical Deflection [in.]", "Y - Vertical Deflection [mm]", "0.0"),
        result(19, "Load Coefficient", ""),
        result(20, "Load due to Overburden [lbs/in.]", "Load due to Overburden [kN/m]"),
        result(21, "m - Influence Factor", ""),
        result(22, "n - Influence Factor", ""),
        result(23, "Influence Coefficient f(m,n)", ""),
        resultBox(24, QStringLiteral("Max. Static Pressure [lbs/ft\u00B2]"), QStringLiteral("Max. Static Pressure [kPa]"),
                  {}),
        result(25, "Total Track Load [lbs/in.]", "Total Track Load [kN/m]"),
        result(26, "Total Load [lbs/in.]", "Total Load [kN/m]"),
        result(27, "Longitudinal Bending Stress [psi]", "Longitudinal Bending Stress [MPa]"),
        result(28, "Circumferential Stress [psi]", "Circumferential Stress [MPa]"),
        result(29, "Hoop Stress [psi]", "Hoop Stress [MPa]"),
        result(30, "Total Circumferential Stress [psi]", "Total Circumferential Stress [MPa]"),
        result(31, "Total Combined Stress [psi]", "Total Combined Stress [MPa]"),
        result(32, "", ""),
    });
    // Boxes 17 and 18 only with bending: read by the calculation.
    w.readOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16};
    w.lists = {soilList(), constructionList()};
    w.selectors = {pipeBinding()};
    w.dateReadOnly = true;
    addShape(w, trackShape());
    // Gives each track window its own TrackState. Calculate, the edit handler and computedZero
    // reach it through state<TrackState>(), so the type named here must stay the same as theirs.
    w.state = windowState<TrackState>();
    // The user's edit of a stress box ends its computed 0.
    w.build = [](CalcWindow& win) {
      buildShape(win, trackShape());
      // textEdited is sent only for the user's typing, not for setText. With textChanged,
      // Calculate writing a result could clear the flag it had just set. Passing the window as
      // context ends the connection when the window is destroyed.
      for (int i = 28; i <= 31; ++i)
        QObject::connect(win.box(i), &QLineEdit::textEdited, &win, [&win, i] {
          win.state<TrackState>().computedZero[static_cast<std::size_t>(i - 28)] = false;
        });
    };
    w.load = loadSelector;
    w.afterLoad = trackAfterLoad;
    w.calculate = trackCalculate;

    w.save.enabled = true;
    w.save.step = trackSave;
    w.save.requiredNow = [](const CalcWindow& win) {
      QStringList names = boxNames(0, 10) + boxNames(12, 16);
      if (bendingIncluded(win)) names << box(17) << box(18);
      // Leaves out the boxes that are empty because of a computed 0. This rule must agree with
      // trackSave: if such a box were required here, a row that passed the checks there could
      // still be refused.
      for (const QString& name : boxNames(19, 32))
        if (!computedZero(win, name)) names << name;
      return names;
    };
    const auto number = [](const char* column, int i, const char* mask) {
      return doubleColumn(QLatin1String(column), box(i), QLatin1String(mask));
    };
    // Boxes 28 to 31 are the ones wrapped in zeroShownEmpty, matching the flags in TrackState.
    // Some masks differ from the wheel window's for the same column name: the outside diameter has
    // three decimals here and two there, the trench width two here and one there.
    w.save.columns = {number("pipe_outside_diameter", 0, "##0.000"),
                      number("pipe_wall_thickness", 1, "##0.000"),
                      number("pipe_smys", 2, "#,##0"),
                      number("max_internal_stress", 3, "#,##0"),
                      number("max_combined_stress", 4, "#,##0"),
                      number("friction_force_coefficient", 5, "0.0000"),
                      number("unit_weight_of_backfill", 6, "#,##0.0"),
                      number("impact_factor", 7, "0.00"),
                      number("operating_weight", 8, "#,###,##0"),
                      number("width_of_track_shoe", 9, "#,###,##0"),
                      number("length_of_track", 10, "0.00"),
                      number("bending_coefficient", 12, "#,##0.000"),
                      number("deflection_coefficient", 13, "#,##0.000"),
                      number("pipe_internal_pressure", 14, "#,##0.0"),
                      number("depth_of_soil_cover", 15, "#,##0.0"),
                      number("trench_width", 16, "#,##0.00"),
                      bendingColumn(),
                      number("longitudinal_distance", 17, "#,##0.0"),
                      number("vertical_deflection", 18, "#,##0.0"),
                      number("load_coefficient", 19, "#,##0.000"),
                      number("load_due_to_overburden", 20, "#,##0.00"),
                      number("m_influence_factor", 21, "#,##0.00"),
                      number("n_influence_factor", 22, "#,##0.00"),
                      number("influence_coefficient", 23, "#,##0.000"),
                      number("max_static_pressure", 24, "#,##0.00"),
                      number("total_track_load", 25, "#,##0.000"),
                      number("total_load", 26, "#,##0.00"),
                      number("longitudinal_bending_stress", 27, "#,##0"),
                      zeroShownEmpty(number("circumferential_stress", 28, "#,##0")),
                      zeroShownEmpty(number("hoop_stress", 29, "#,##0")),
                      zeroShownEmpty(number("total_circumferential_stress", 30, "#,##0")),
                      zeroShownEmpty(number("total_combined_stress", 31, "#,##0")),
                      number("percent_of_smys", 32, "#,##0.00"),
                      textColumn(QStringLiteral("Status"), caption(32))};

    w.report.enabled = true;
    w.report.title = QStringLiteral("Track Load Analysis");
    w.report.reference = kReference;
    w.report.blocks = trackReport;
    return w;
  }();
  return def;
}

// These objects exist for what their constructors do; nothing else in the code refers to them.
// They are given the function and not its result, so a description is made when that function is
// first called.
const CalcWindowRegistration regWheel("frmWheelLoad", &wheelLoadDef);
const CalcWindowRegistration regTrack("frmTrackLoad", &trackLoadDef);

}  // namespace

}  // namespace quarvel::wheel_track
