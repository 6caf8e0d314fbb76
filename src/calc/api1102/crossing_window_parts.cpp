/*
 * Supplies the parts a crossing window is put together from: definitions of its pages, boxes,
 * lists, check table and buttons, and the steps that run on the open window. Inputs are read one
 * at a time, and a refused input or wall brings its page to the front and throws CalcStop, so a
 * caller goes on only with accepted values. The check table is shared state: writeCheckRow stores
 * finished texts in it, and checkTableRuled reads those cells back for the report. A saved pipe
 * class waits in a window property until the grade is loaded, so the class column has to load
 * before the grade column.
 */
#include "calc/api1102/crossing_window_parts.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <optional>

#include "calc/api1102/api1102_math.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/services.hpp"
#include "frame/factor_lists.hpp"
#include "common/window_registry.hpp"

namespace quarvel::api1102 {

namespace {

// The pipe class is restored in the list it was chosen from: the ASTM list
// for an ASTM grade or for the fifth weld type, which only that list has.
// The grade list of that standard shows the saved grade where it has it, so
// that the weld type is checked against the grade it was saved with.
void restorePipeClass(CalcWindow& w, int index) {
  SteelPipeSelector* s = w.selector();
  const QString grade = w.text(QStringLiteral("Text1(3)"));
  const bool astm = index == 4 || grade.startsWith(QLatin1String("ASTM"));
  // Equal means the selector stands on the other standard: ASTM wanted while API is chosen, or API
  // wanted while it is not. This comes before the lists are touched, because the weld list is
  // filled by standard and an index means something only in the right one.
  if (astm == s->apiChosen())
    w.findChild<QRadioButton*>(astm ? QStringLiteral("OptionASTM") : QStringLiteral("OptionAPI"))->setChecked(true);
  if (QComboBox* grades = w.combo(astm ? QStringLiteral("Combo3ASTM") : QStringLiteral("APICombo4"))) {
    const int at = grades->findText(grade);
    // A grade the list does not have gives -1 and leaves the list as it stands.
    if (at >= 0) {
      grades->setCurrentIndex(at);
      // Qt emits activated only for a user's pick, not for setCurrentIndex, so it is emitted by
      // hand to run whatever is connected to the list.
      Q_EMIT grades->activated(at);
    }
  }
  QComboBox* list = w.combo(QStringLiteral("cboWJF"));
  // An index of -1 (no class saved) or one past the end of the list leaves the weld type alone.
  if (index < 0 || index >= list->count()) return;
  list->setCurrentIndex(index);
  Q_EMIT list->activated(index);
}

// The callers use the result unchecked, so the window must hold a table named F1Book1.
QTableWidget* checkTableOf(const CalcWindow& w) { return w.findChild<QTableWidget*>(QStringLiteral("F1Book1")); }

}  // namespace

// Only the captions change with the units; the numbers in the boxes are not converted here.
void setCaptions(CalcWindow& w, const std::vector<InputBox>& boxes, bool metric) {
  for (const InputBox& b : boxes) w.setText(b.label, metric ? b.metric : b.english);
}

// Each default shown through its mask and counted in full.
void writeDefaults(CalcWindow& w, const std::vector<InputBox>& boxes, bool metric) {
  for (const InputBox& b : boxes)
    if (b.mask) {
      // The full number goes along with its shown text: a Metric default of 1.3789514 under the
      // mask "0.0" shows as 1.4 but is handed over unrounded. A box without a mask is not written
      // at all.
      const double v = metric ? b.metricDefault : b.englishDefault;
      w.setValue(b.box, v, fmt(v, b.mask));
    }
}

void emptyBoxes(CalcWindow& w, const std::vector<InputBox>& boxes) {
  for (const InputBox& b : boxes) w.setText(b.box, QString());
}


// Tabs count from 0 in the order of crossingPages(). The focus ends on the tab control, so a
// caller that wants it in a box must set it after this call.
void showTab(CalcWindow& w, int tab) {
  w.tabs()->setCurrentIndex(tab);
  w.tabs()->setFocus();
}

BoxDef crossingBox(const QString& name, const QString& label, const QString& english, const QString& metric,
                   const QString& frame) {
  BoxDef b;
  // Splits a control array name into array and index: in "Text2(3)" the parenthesis is at 5, so
  // the array is "Text2" and the one character from position 6 gives index 3. A name without a
  // parenthesis is kept whole and gets index -1.
  const int open = name.indexOf(QLatin1Char('('));
  const QString array = open < 0 ? name : name.left(open);
  b.index = open < 0 ? -1 : name.mid(open + 1, name.size() - open - 2).toInt();
  // For "Text1" the array name BoxDef starts with is left in place.
  if (array != QLatin1String("Text1")) b.array = array;
  b.label = label;
  b.english = english;
  b.metric = metric;
  b.frame = frame;
  return b;
}

void addCrossingBoxes(WindowDef& w, const std::vector<InputBox>& boxes, const QString& frame) {
  for (const InputBox& b : boxes) w.boxes.push_back(crossingBox(b.box, b.label, b.english, b.metric, frame));
}

QList<QStringList> oneARow(const QStringList& names) {
  QList<QStringList> rows;
  for (const QString& n : names) rows << QStringList{n};
  return rows;
}

QList<QStringList> boxRows(const std::vector<InputBox>& boxes) {
  QStringList names;
  for (const InputBox& b : boxes) names << b.box;
  return oneARow(names);
}

// The order of the pages fixes the tab numbers used elsewhere: the wall checks return to 0, Next
// opens 1 and the check step opens 2. A page added or moved means changing those numbers too.
std::vector<PageDef> crossingPages() {
  return {{QStringLiteral("Pipe and Operational Characteristics") + QString(3, QLatin1Char(' ')),
           {{QStringLiteral("frmProject"), QStringLiteral("frmSelectPipe"), QStringLiteral("Frame3")},
            {QStringLiteral("Frame1")}},
           {QStringLiteral("Command5"), QStringLiteral("Command1")}},
          {QStringLiteral("Installation and Site Characteristics") + QString(7, QLatin1Char(' ')),
           {{QStringLiteral("Frame5"), QStringLiteral("Frame6")}, {QStringLiteral("fraSF")}},
           {QStringLiteral("Command6"), QStringLiteral("Command2")}},
          {QString(34, QLatin1Char(' ')) + QStringLiteral("Results") + QString(39, QLatin1Char(' ')),
           {{QStringLiteral("Frame10"), QStringLiteral("Frame11"), QStringLiteral("Frame12"), QStringLiteral("Frame13")},
            {QStringLiteral("Frame14"), QStringLiteral("Frame15"), QStringLiteral("F1Book1")}},
           {QStringLiteral("Command3"), QStringLiteral("Command4")},
           false}};
}

std::vector<ButtonDef> crossingPageButtons(const std::vector<InputBox>& pipe) {
  // The Clear step holds the box list by reference, so the list passed in must outlive the
  // buttons, as a function's static list does; a temporary would not.
  return {{QStringLiteral("Command5"), QStringLiteral("Clear"),
           [&pipe](CalcWindow& w) {
             emptyBoxes(w, pipe);
             w.lineEdit(QStringLiteral("Text1(0)"))->setFocus();
           }},
          {QStringLiteral("Command1"), QStringLiteral("Next  ->"), [](CalcWindow& w) { showTab(w, 1); }},
          {QStringLiteral("Command6"), QStringLiteral("Clear"), [](CalcWindow&) {}}};
}

ButtonDef chartButton(int k, const QString& chart) {
  // The chart name is captured by value, so the step does not depend on the caller's string.
  return {indexed("Command7", k), QStringLiteral("Graph"), [chart](CalcWindow&) { showWindow(chart); }};
}

GridDef crossingCheckTable() {
  GridDef table;
  table.name = QStringLiteral("F1Book1");
  table.rows = 5;
  table.columns = 4;
  table.numberedRows = false;
  table.widths = {14, 10, 10, 10};
  const char* const heading[] = {"", "Calculated", "Allowable", "PASS/FAIL"};
  // Cells count from 1. Row 1 holds the headings and column 1 the names of the checks, which
  // leaves rows 2 to 5 and columns 2 to 4 for results; the loops that empty and report the table
  // rely on this layout. Column 2 takes heading[1], "Calculated".
  for (int c = 2; c <= 4; ++c) table.cells.push_back({1, c, QLatin1String(heading[c - 1])});
  const char* const checks[] = {"Hoop Stress", "Effective Stress", "Girth Welds", "Long. Welds"};
  for (int r = 2; r <= 5; ++r) table.cells.push_back({r, 1, QLatin1String(checks[r - 2])});
  return table;
}

StepDef crossingCheckStep(std::function<void(CalcWindow&, const Inputs&, Outputs&)> calculate) {
  StepDef check;
  check.button = QStringLiteral("Command2");
  check.calculate = std::move(calculate);
  // Counted from 0, this is the results page.
  check.opensPage = 2;
  return check;
}

const std::vector<InputBox>& crossingSoilBoxes() {
  // Each default is given twice, and the two must stay the same quantity: 0.2 ksi times 6.894757
  // is 1.3789514 MPa, and 5 ksi is 34.473785 MPa. The first two boxes are the ones the soil list
  // overwrites. The list is built once and lives on, so references to it stay valid.
  static const std::vector<InputBox> b = {
      {"Text2(3)", "Label1(5)", "E' - Modulus of Soil Reaction [ksi]", "E' - Modulus of Soil Reaction [MPa]", 0.2,
       1.3789514, "0.0"},
      {"Text2(4)", "Label1(6)", "Er - Resilient Modulus [ksi]", "Er - Resilient Modulus [MPa]", 5, 34.473785, "0.0"},
      {"Text2(5)", "Label1(7)", "Average Unit Weight of Soil [lb/ft" + kCubed + "]",
       "Average Unit Weight of Soil [kN/m" + kCubed + "]", 120, 18.85044, "#,###"},
  };
  return b;
}

const std::vector<InputBox>& crossingSafetyBoxes() {
  // The factors have no unit, so captions and defaults are alike in both systems.
  static const std::vector<InputBox> b = {
      {"Text6(0)", "Label2(0)", "Safety Factor for Effective Stress", "Safety Factor for Effective Stress", 0.72, 0.72,
       "0.00"},
      {"Text6(1)", "Label2(1)", "Safety Factor for Girth Welds", "Safety Factor for Girth Welds", 0.72, 0.72, "0.00"},
      {"Text6(2)", "Label2(2)", "Safety Factor for Longitudinal", "Safety Factor for Longitudinal", 0.72, 0.72,
       "0.00"},
  };
  return b;
}

void chooseCrossingStandard(CalcWindow& w, bool api) {
  // Whole-number division gives the grade box a width of 57 for API and 137 for ASTM.
  w.lineEdit(QStringLiteral("Text1(3)"))->setFixedWidth(api ? 855 / 15 : 2055 / 15);
  refillWeldTypes(w, api, QStringLiteral("cboWJF"));
  // Announces the first weld type as if it had been picked, since refilling a list in code emits
  // no activated. A saved weld type must therefore be set after this, or it is replaced by the
  // first.
  Q_EMIT w.combo(QStringLiteral("cboWJF"))->activated(0);
}

std::vector<RangeMessage> crossingRangeMessages(const QString& pipeTitle, const QString& siteTitleEnglish,
                                                const QString& siteTitleMetric, const QString& depthEnglish,
                                                const QString& depthMetric, const QString& boreMetric) {
  using Q = CrossingQuantity;
  const QString t_en = "Numerical value for operating temperature should be between -20 and 450 [" + kDeg + "F] . ";
  const QString t_si = "Numerical value for operating temperature should be between -29 and 232 [" + kDeg + "C] . ";
  const QString& p = pipeTitle;
  const QString& se = siteTitleEnglish;
  const QString& sm = siteTitleMetric;
  // These are texts only; crossingWithinRange decides what is refused, so a changed limit has to
  // be changed in both places. Pipe quantities use one title in both unit systems, site quantities
  // one for each. Operating and installation temperature share their wording.
  return {
      {Q::P, "Numerical value for operating pressure should be between 0 - 5000 [psi].    ",
       "Numerical value for operating pressure should be between 0 - 34.47 [MPa].    ", p, p},
      {Q::T2, t_en, t_si, p, p},
      {Q::D, "Numerical value for outside pipe diameter should be between 2 - 42 [in].  ",
       "Numerical value for outside pipe diameter should be between 2 - 42 [in].  ", p, p},
      {Q::Smys, "Numerical value for SMYS should be between 24,000 - 80,000 [psi].  ",
       "Numerical value for SMYS should be between 165.5 - 551.6 [MPa].  ", p, p},
      {Q::H, depthEnglish, depthMetric, se, sm},
      {Q::Bd, "Numerical value for bored diameter should be between D and D + 6 [in] .  ", boreMetric, se, sm},
      {Q::T1, t_en, t_si, se, sm},
  };
}

ListDef soilList(bool zeroWithoutChoice) {
  ListDef soil;
  soil.name = QStringLiteral("cboSoil");
  // The items follow the order of soilTypes(), which lets onPick use the list index directly as an
  // index into that table.
  for (const SoilType& s : soilTypes()) soil.items << QString::fromLatin1(s.name);
  soil.onPick = [zeroWithoutChoice](CalcWindow& w, int index, const QString&) {
    const QString ep = QStringLiteral("Text2(3)");
    const QString er = QStringLiteral("Text2(4)");
    // Looked up at each pick, so the mask and the factor below follow the units in force at that
    // moment.
    const char* mask = isMetric() ? "0.00" : "0.0";
    if (index < 0 || index >= static_cast<int>(soilTypes().size())) {
      if (!zeroWithoutChoice) return;
      w.setText(ep, fmt(0.0, mask));
      w.setText(er, fmt(0.0, mask));
      return;
    }
    const SoilType& s = soilTypes()[static_cast<std::size_t>(index)];
    // A soil without a class has no moduli to offer: both boxes are emptied for the user to type
    // in, and the design point's class is not touched.
    if (!s.soilClass) {
      w.setText(ep, QString());
      w.setText(er, QString());
      w.lineEdit(ep)->setFocus();
      return;
    }
    // Shown through the mask, counted in full (0.2 ksi shows as 1.38 MPa).
    const double factor = isMetric() ? kMPaPerKsi : 1.0;
    w.setValue(ep, s.ep_ksi * factor, fmt(s.ep_ksi * factor, mask));
    w.setValue(er, s.er_ksi * factor, fmt(s.er_ksi * factor, mask));
    DesignPoint.SoilClass = s.soilClass;
  };
  return soil;
}

// Returns the box's number in working units or throws CalcStop. d_in matters where a range depends
// on the pipe, as the bored diameter's does (D to D + 6 in), so the outside diameter has to be
// read before such a box.
double readCrossingInput(CalcWindow& w, Crossing crossing, const std::vector<RangeMessage>& messages,
                         const CrossingRead& r, double d_in) {
  QLineEdit* e = w.lineEdit(QLatin1String(r.box));
  const std::optional<double> shown = w.number(QLatin1String(r.box));
  if (!shown) {
    refused(e);
    // The page comes first because showTab takes the focus for the tabs; the box claims it
    // afterwards.
    showTab(w, r.tab);
    e->clear();
    e->setFocus();
    throw CalcStop{};
  }
  // Converting before the range check lets one set of limits serve both unit systems.
  const double v = crossingWorkingValue(crossing, currentUnits(), r.q, *shown);
  if (!crossingWithinRange(crossing, r.q, v, d_in)) {
    // A quantity without an entry in the list stops with the beep alone. The text stays in the
    // box, unlike an unreadable one, so the user can correct it.
    for (const RangeMessage& m : messages) {
      if (m.q != r.q) continue;
      const bool metric = isMetric();
      showMessage(metric ? m.metricTitle : m.englishTitle, metric ? m.metric : m.english, Icon::Exclamation);
    }
    beep();
    showTab(w, r.tab);
    e->setFocus();
    throw CalcStop{};
  }
  return v;
}

// Does not return: the wall checks below rely on the throw to end Calculate.
void stopAtWall(CalcWindow& w, bool withBeep, const QString& title, const QString& text) {
  if (withBeep) beep();
  showMessage(title, text, Icon::Critical);
  showTab(w, 0);
  throw CalcStop{};
}

void checkWall(CalcWindow& w, double d_in, double tw_in, const QString& ratioTitle, const QString& minimumTitle,
               const QString& maximumTitle) {
  // The ratio is tested before the absolute limits, so a wall that fails both reports the ratio.
  // By the limits in the message, 0.25 in on a 12 in pipe gives 0.021 and passes, while 0.2 in on
  // a 2 in pipe gives 0.1 and stops.
  if (!wallRatioWithinLimits(tw_in, d_in))
    stopAtWall(w, true, ratioTitle,
               QStringLiteral("Numerical value for pipe wall thickness/outside pipe diameter ratio (tw/D)  "
                              "should be between 0.01 and 0.08!  "));
  const WallLimit limit = wallLimitOf(d_in, tw_in);
  if (limit != WallLimit::Within)
    stopAtWall(w, false, limit == WallLimit::BelowMinimum ? minimumTitle : maximumTitle,
               QString::fromStdString(wallLimitMessage(limit, currentUnits())));
}

void checkMinimumWall(CalcWindow& w, double d_in, double p_psi, double smys_psi, double f, double e, double tw_in,
                      const QString& title) {
  const double tmin_in = minimumWall_in(d_in, p_psi, smys_psi, f, e);
  // A wall equal to the minimum passes. The comparison uses full values and the message three
  // decimals, so 0.2503 against 0.2500 stops although both print as 0.250. The message gives
  // inches in either unit system.
  if (tmin_in > tw_in)
    stopAtWall(w, true, title,
               QStringLiteral("Insufficent pipe wall thickness for given operating conditions. In accordance with "
                              "CFR 195 minimum required wall thickness should be ") +
                   fmt(tmin_in, "0.000") + QStringLiteral(" [in.]. Currently wall thickness is ") +
                   fmt(tw_in, "0.000") + QStringLiteral(" [in.]."));
}

QString cell(const CalcWindow& w, int row, int column) {
  // Callers count rows and columns from 1, Qt from 0. A cell that holds no item reads as empty
  // text.
  const QTableWidgetItem* item = checkTableOf(w)->item(row - 1, column - 1);
  return item ? item->text() : QString();
}

void setCell(CalcWindow& w, int row, int column, const QString& text) {
  // The item must already exist; none is created here.
  checkTableOf(w)->item(row - 1, column - 1)->setText(text);
}

void emptyCheckTable(CalcWindow& w) {
  // Headings and check names in row 1 and column 1 stay.
  for (int r = 2; r <= 5; ++r)
    for (int c = 2; c <= 4; ++c) setCell(w, r, c, QString());
}

// Takes psi in either system and converts only for display: 20000 psi becomes 137.90 in MPa.
QString stressText(double psi) { return isMetric() ? fmt(psi * kMPaPerPsi, "#,###.00") : fmt(psi, "#,###"); }

// The caller formats both stresses and decides the verdict; nothing is compared here. Rows run
// from 2 (hoop) to 5 (longitudinal welds).
void writeCheckRow(CalcWindow& w, int row, const QString& calculated, const QString& allowable, bool pass) {
  setCell(w, row, 2, calculated);
  setCell(w, row, 3, allowable);
  setCell(w, row, 4, pass ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
}

ReportBlock pipeReportBlock(const CalcWindow& w, const std::vector<InputBox>& pipe,
                            const std::vector<InputBox>& steel) {
  ReportBlock block{QStringLiteral("PIPE AND OPERATIONAL DATA:"), {}};
  for (const InputBox& b : pipe) block.pairs << pairOf(w, b.label, b.box);
  // The weld type stands between the pipe boxes and the steel boxes in the report.
  block.pairs << pairOf(w, QStringLiteral("Label1(0)"), QStringLiteral("cboWJF"));
  for (const InputBox& b : steel) block.pairs << pairOf(w, b.label, b.box);
  return block;
}

ReportBlock checkTableRuled(const CalcWindow& w) {
  ReportBlock table{QString(), {}};
  // Only this heading looks at the units; the cells are copied as the check wrote them, so the
  // table and the report must belong to the same unit system.
  table.table << QStringList{isMetric() ? QStringLiteral("Stress [MPa]") : QStringLiteral("Stress [psi]"),
                             QStringLiteral("Calculated"), QStringLiteral("Allowable"), QStringLiteral("PASS/FAIL")};
  const char* const rows[] = {"Hoop", "Effective", "Girth Welds", "Long. Welds"};
  for (int r = 2; r <= 5; ++r)
    table.table << QStringList{QString::fromLatin1(rows[r - 2]), cell(w, r, 2), cell(w, r, 3), cell(w, r, 4)};
  return table;
}

ReportPair pairOf(const CalcWindow& w, const QString& label, const QString& field) {
  // Takes the texts as displayed, so the report shows the rounded figures and the captions of the
  // current units.
  return {w.text(label), w.text(field)};
}

PipeClassColumns pipeClassColumns() {
  PipeClassColumns c{listIndexColumn(QStringLiteral("cbo_pipe_class"), QStringLiteral("cboWJF")),
                     textColumn(QStringLiteral("pipe_grade"), QStringLiteral("Text1(3)"))};
  // Held until the grade is back, which tells the list it belongs to.
  c.pipeClass.loadValue = [](CalcWindow& w, const QVariant& v) {
    // A null class becomes -1, which restorePipeClass takes as no weld type to restore.
    w.setProperty("savedPipeClass", v.isNull() ? QVariant(-1) : v);
    return true;
  };
  c.grade.loadValue = [](CalcWindow& w, const QVariant& v) {
    // The grade box is written first because restorePipeClass reads the grade from it. The
    // property must be set by then: an unset one converts to 0 and would choose the first weld
    // type.
    w.setText(QStringLiteral("Text1(3)"), v.toString());
    restorePipeClass(w, w.property("savedPipeClass").toInt());
    return true;
  };
  return c;
}

}  // namespace quarvel::api1102
