// The API RP 1102 check of a liquid pipeline crossing a railroad
// (frmLiquid_Railroad): pipe and operating data on the first tab, soil,
// installation, rail loading and safety factors on the second, the stresses,
// the factor charts and the PASS/FAIL table on the third.  The check is in
// railroad_crossing_math, the factors in api1102_math.

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <optional>

#include "calc/api1102/api1102_math.hpp"
#include "calc/api1102/crossing_window_parts.hpp"
#include "calc/api1102/railroad_crossing_math.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "frame/factor_lists.hpp"
#include "frame/report_builder.hpp"
#include "frame/window_text.hpp"

namespace quarvel::api1102 {

namespace {

const QString kTitle = QStringLiteral("API 1102 - Liquid Rezizuzi Crossing Railroad");
const QString kTracksTitle = QStringLiteral("API 1102 Steel Rezizuzi Crossing Railroads");
const QString kPipeClassList = QStringLiteral("cboWJF");
const QString kSoilList = QStringLiteral("cboSoil");

const std::vector<InputBox>& pipeBoxes() {
  static const std::vector<InputBox> b = {
      {"Text1(0)", "Label1(8)", "Operating Pressure [psi]", "Operating Pressure [MPa]", 1000, 6.894757, "#,###.00"},
      {"Text8", "Label1(9)", "Operating Temperature [" + kDeg + "F]", "Operating Temperature [" + kDeg + "C]", 60,
       28 / 1.8, "#,###.00"},
      {"Text1(1)", "Label1(10)", "Pipe Outside Diameter [in]", "Pipe Outside Diameter [mm]", 12.75, 323.85, "##0.00"},
      {"Text1(2)", "Label1(11)", "Pipe Wall Thickness [in]", "Pipe Wall Thickness [mm]", 0.25, 6.35, "0.000"},
      {"Text1(3)", "Label1(12)", "Pipe Grade:", "Pipe Grade:", 0, 0, nullptr},
      {"Text1(4)", "Label1(13)", "Specified Minimum Yield Stress [psi]", "Specified Minimum Yield Stress [Mpa]", 42000,
       289.579794, "#,###.0"},
      {"Text1(5)", "Label1(14)", "Design Factor", "Design Factor", 0.72, 0.72, "0.00"},
      {"Text1(6)", "Label1(15)", "Longitudinal Joint Factor", "Longitudinal Joint Factor", 1, 1, "0.0"},
  };
  return b;
}

const std::vector<InputBox>& steelBoxes() {
  static const std::vector<InputBox> b = {
      {"Text2(0)", "Label1(1)", "Young's Modulus for Steel [ksi]", "Young's Modulus for Steel [MPa]", 30000, 207000,
       "#,###"},
      {"Text2(1)", "Label1(2)", "Poisson's Ratio for Steel", "Poisson's Ratio for Steel", 0.3, 0.3, "0.00"},
      {"Text2(2)", "Label1(3)", "Coefficient of Thermal Expansion [per" + kDeg + "F]",
       "Coefficient of Thermal Expansion [per" + kDeg + "C]", 0.0000065, 0.0000117, "0.0000000"},
  };
  return b;
}

const std::vector<InputBox>& installationBoxes() {
  static const std::vector<InputBox> b = {
      {"Text3(0)", "Label3(0)", "Pipe Depth [ft]", "Pipe Depth [m]", 6, 1.8288, "#,##0.00"},
      {"Text3(1)", "Label3(1)", "Bored Diameter [in]", "Bored Diameter [mm]", 14.8, 375.92, "#,###0.0"},
      {"Text3(2)", "Label3(2)", "InstallationTemperature [" + kDeg + "F]", "InstallationTemperature [" + kDeg + "C]",
       60, 28 / 1.8, "#,###.00"},
      {"Text3(3)", "Label3(3)", "Distance of Girth Weld from Track Centerline [ft]",
       "Distance of Girth Weld from Track Centerline [m]", 0, 0, "#,##0.0"},
      {"Text3(4)", "Label3(4)", "Number of Tracks (1 or 2)", "Number of Tracks (1 or 2)", 1, 1, "#,###"},
  };
  return b;
}

// The rail load box, in the frame of the rail loading options.
const std::vector<InputBox>& railBoxes() {
  static const std::vector<InputBox> b = {
      {"Text3(5)", "Label3(5)", "Applied Design Surface Pressure [psi]", "Applied Design Surface Pressure [MPa]", 13.9,
       0.0958371223, "#,##0.000"},
  };
  return b;
}

const std::vector<InputBox>* const kAllInputs[] = {&pipeBoxes(),         &steelBoxes(), &crossingSoilBoxes(),
                                                   &installationBoxes(), &railBoxes(),  &crossingSafetyBoxes()};

// A result box: its name, caption label, captions, English mask, and
// whether it is a stress (shown in MPa under Metric).
struct ResultBox {
  QString box, label, english, metric;
  const char* mask;
  bool stress;
};

// The six result groups of the results tab, in screen order.
const std::vector<std::vector<ResultBox>>& resultGroups() {
  const auto text9 = [](int i, const QString& english, const QString& metric, const char* mask, bool stress) {
    return ResultBox{indexed("Text9", i), indexed("Label7", i), english, metric, mask, stress};
  };
  const auto factor = [&text9](int i, const QString& caption, const char* mask) {
    return text9(i, caption, caption, mask, false);
  };
  const auto stress = [&text9](int i, const QString& english, const QString& metric) {
    return text9(i, english, metric, "#,###", true);
  };
  const auto track = [](int i, const QString& caption) {
    return ResultBox{indexed("Text4", i), indexed("Label4", i), caption, caption, "##0.00", false};
  };
  static const std::vector<std::vector<ResultBox>> g = {
      {stress(0, "Hoop Stress [psi]", "Hoop Stress [MPa]"),
       stress(1, "Allowable Hoop Stress [psi]", "Allowable Hoop Stress [MPa]")},
      {factor(2, "Stiffness Factor for Earth Load Circumferential Stress", "#,###"),
       factor(3, "Burial Factor for Earth Load Circumferential Stress", "#,##0.00"),
       factor(4, "Excavation Factor for Earth Load Circumferential Stress", "#,##0.00"),
       stress(5, "Circumferential Stress from Earth Load [psi]", "Circumferential Stress from Earth Load [MPa]")},
      {factor(6, "Impact Factor", "#,###.00")},
      {track(0, "Railroad Double Track Factor for Circumferential Stress"),
       factor(7, "Railroad Stiffness Factor for Cyclic Circumferential Stress ", "#,###"),
       factor(8, "Railroad Geometry Factor for Cyclic Circumferential Stress", "#,##0.00"),
       stress(9, "Railroad Cyclic Circumferential Stress [psi]", "Railroad Cyclic Circumferential Stress [MPa]"),
       track(1, "Railroad Double Track Factor for Longitudinal Stress"),
       factor(10, "Railroad Stiffness Factor for Cyclic Longitudinal Stress ", "#,###"),
       factor(11, "Railroad Geometry Factor for Cyclic Longitudinal Stress", "#,##0.00"),
       stress(12, "Railroad Cyclic Longitudinal Stress [psi]", "Railroad Cyclic Longitudinal Stress [MPa]")},
      {stress(13, "Maximum Circumferential Stress [psi]", "Maximum Circumferential Stress [MPa]"),
       stress(14, "Maximum Longitudinal Stress [psi]", "Maximum Longitudinal Stress [MPa]"),
       stress(15, "Maximum Radial Stress [psi]", "Maximum Radial Stress [MPa]"),
       stress(16, "Total Effective Stress [psi]", "Total Effective Stress [MPa]"),
       stress(17, "Allowable Effective Stress [psi]", "Allowable Effective Stress [MPa]")},
      {stress(18, "Fatigue Resistance of Girth Welds  [psi]", "Fatigue Resistance of Girth Welds  [MPa]"),
       stress(19, "Fatigue Resistance of Longitudinal Welds[psi]", "Fatigue Resistance of Longitudinal Welds[MPa]")},
  };
  return g;
}

// The "Graph" buttons: the result box each stands beside and its chart.
struct GraphButton {
  const char* box;
  const char* chart;
};
constexpr GraphButton kGraphs[] = {{"Text9(2)", "frmKHe_Factor"},  {"Text9(3)", "frmBe_Factor"},
                                   {"Text9(4)", "frmEe_Factor"},   {"Text9(6)", "frmFir_Factor"},
                                   {"Text4(0)", "frmNH_Factor"},   {"Text9(7)", "frmKHr_Factor"},
                                   {"Text9(8)", "frmGHr_Factor"},  {"Text4(1)", "frmNL_Factor"},
                                   {"Text9(10)", "frmKLr_Factor"}, {"Text9(11)", "frmGLr_Factor"}};

QRadioButton* railOption(const CalcWindow& w, int i) {
  return w.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(i));
}
QPushButton* graphButton(const CalcWindow& w, int i) { return w.findChild<QPushButton*>(indexed("Command7", i)); }

// --- The window's own steps ----------------------------------------------------

void reportCrossing(CalcWindow& w);
void calculate(CalcWindow& w, const Inputs&, Outputs&);

// Save, and a refusal for want of project details shows the first tab.
void saveCrossing(CalcWindow& w) {
  w.save();
  for (int i = 0; i < 3; ++i)
    if (w.text(indexed("Text5", i)).isEmpty()) return showTab(w, 0);
}

// The three pages: pipe and operating data; soil, installation and safety
// factors with Calculate; the results with the charts, the check table,
// Save and Report.
void describePages(WindowDef& w) {
  addCrossingBoxes(w, steelBoxes(), QStringLiteral("Frame3"));
  addCrossingBoxes(w, pipeBoxes(), QStringLiteral("Frame1"));
  addCrossingBoxes(w, crossingSoilBoxes(), QStringLiteral("Frame5"));
  addCrossingBoxes(w, installationBoxes(), QStringLiteral("Frame6"));
  addCrossingBoxes(w, railBoxes(), QStringLiteral("Frame7"));
  addCrossingBoxes(w, crossingSafetyBoxes(), QStringLiteral("fraSF"));
  int group = 0;
  for (const std::vector<ResultBox>& boxes : resultGroups()) {
    const QString frame = QStringLiteral("Frame%1").arg(10 + group++);
    QList<QStringList> rows;
    for (const ResultBox& r : boxes) {
      BoxDef b = crossingBox(r.box, r.label, r.english, r.metric, frame);
      b.result = true;
      b.readOnly = true;
      // The two factor boxes keep their caret on focus.
      if (r.box.startsWith(QLatin1String("Text4"))) b.selectAll = false;
      w.boxes.push_back(b);
      QStringList row{r.box};
      for (int k = 0; k < 10; ++k)
        if (r.box == QLatin1String(kGraphs[k].box)) row << indexed("Command7", k);
      rows << row;
    }
    w.frames.push_back({frame, {}, rows});
  }

  QList<QStringList> steel{{QStringLiteral("Label1(0)"), kPipeClassList}};
  steel += boxRows(steelBoxes());
  QList<QStringList> installation = boxRows(installationBoxes());
  installation << QStringList{QStringLiteral("Frame7")};
  QList<QStringList> rail{{QStringLiteral("Option1")}, {QStringLiteral("Option2")}};
  rail += boxRows(railBoxes());
  QList<QStringList> soil{{kSoilList}};
  soil += boxRows(crossingSoilBoxes());
  w.frames.push_back({QStringLiteral("Frame3"), {}, steel});
  w.frames.push_back({QStringLiteral("Frame1"), QStringLiteral("Pipe and Operational Data"),
                      boxRows(pipeBoxes())});
  w.frames.push_back({QStringLiteral("Frame5"), QStringLiteral("Soil Characteristics:"), soil});
  w.frames.push_back({QStringLiteral("Frame6"), QStringLiteral("Installation Characteristics:"), installation});
  w.frames.push_back({QStringLiteral("Frame7"), QStringLiteral("Rail Loading:"), rail});
  w.frames.push_back({QStringLiteral("fraSF"), QStringLiteral("GRI/Cornell Recommended Safety Factors:"),
                      boxRows(crossingSafetyBoxes())});
  w.labels = {{QStringLiteral("Label1(0)"), QStringLiteral("Pipe Class:")}};
  w.options = {{QStringLiteral("Option1"), QStringLiteral("Cooper E- 80"), true},
               {QStringLiteral("Option2"), QStringLiteral("Other")}};

  w.buttons = crossingPageButtons(pipeBoxes());
  for (int k = 0; k < 10; ++k) w.buttons.push_back(chartButton(k, QString::fromLatin1(kGraphs[k].chart)));
  w.grids = {crossingCheckTable()};
  w.steps = {crossingCheckStep(calculate)};
  w.pages = crossingPages();
}

// --- Load ---------------------------------------------------------------------

void load(CalcWindow& w) {
  resetDesignPointForCrossingLoad();
  railOption(w, 1)->setChecked(true);
  w.setText(QStringLiteral("Label1(0)"), QStringLiteral("Pipe Class:"));
  for (bool metric : {false, true}) {
    if (metric ? !isMetric() : !isEnglish()) continue;
    for (const auto* boxes : kAllInputs) setCaptions(w, *boxes, metric);
    for (const auto& boxes : resultGroups())
      for (const ResultBox& b : boxes) w.setText(b.label, metric ? b.metric : b.english);
    setCell(w, 1, 1, metric ? QStringLiteral("Stress [MPa]") : QStringLiteral("Stress [psi]"));
  }
}

// Picks an item of a list as the user would, running its step.
void pick(QComboBox* list, int index) {
  if (!list || index < 0 || index >= list->count()) return;
  list->setCurrentIndex(index);
  Q_EMIT list->activated(index);
}

void afterLoad(CalcWindow& w) {
  // The wall-thickness lists as the load leaves them: the API list shows
  // 0.068 (1.7 mm), the ASTM list takes two more walls and shows its first.
  pick(w.combo(QStringLiteral("APICombo2")),
       w.combo(QStringLiteral("APICombo2"))->findText(isMetric() ? fmt(1.7, "0.0") : fmt(0.068, "0.000")));
  QComboBox* astmWalls = w.combo(QStringLiteral("Combo2ASTM"));
  // Each with the inch figure it stands for, as the selector's own items.
  for (const double wall_in : {0.068, 0.095}) {
    if (isEnglish()) astmWalls->addItem(fmt(wall_in, "0.000"), wall_in);
    if (isMetric()) astmWalls->addItem(fmt(wall_in * 25.4, "0.0"), wall_in);
  }
  pick(astmWalls, 0);

  for (const auto* boxes : kAllInputs) emptyBoxes(w, *boxes);
  for (const auto& boxes : resultGroups())
    for (const ResultBox& b : boxes) w.setText(b.box, QString());
  for (bool metric : {false, true}) {
    if (metric ? !isMetric() : !isEnglish()) continue;
    for (const auto* boxes : kAllInputs) writeDefaults(w, *boxes, metric);
    w.setText(QStringLiteral("Text1(3)"), QStringLiteral("X42"));
  }
  w.tabs()->setTabEnabled(2, false);
  w.tabs()->setCurrentIndex(0);
}

// --- Calculate ----------------------------------------------------------------

// The messages of the inputs that have a range, all titled "Rezizuzi
// Quarvel".  The Metric bored-diameter message names the limit the check
// applies, D + 6 in being D + 152.4 mm.
const std::vector<RangeMessage>& rangeMessages() {
  static const std::vector<RangeMessage> m = crossingRangeMessages(
      kAppTitle, kAppTitle, kAppTitle, QStringLiteral("Numerical value for pipe depth should be between 6 - 14 [ft].  "),
      QStringLiteral("Numerical value for pipe depth should be between 1.8 - 4.3 [m].  "),
      QStringLiteral("Numerical value for bored diameter should be between D and D + 152.4 [mm] .  "));
  return m;
}

double readInput(CalcWindow& w, const CrossingRead& r, double d_in) {
  return readCrossingInput(w, Crossing::Railroad, rangeMessages(), r, d_in);
}

// A box's text read as a date, in the forms the date box is written in.
bool holdsDate(const QString& text) {
  for (const char* form : {"M/d/yyyy", "M/d/yy", "yyyy-MM-dd", "d.M.yyyy"})
    if (QDate::fromString(text.trimmed(), QLatin1String(form)).isValid()) return true;
  return false;
}

// The number of tracks, 1 or 2: a box that is not a number is emptied and
// focused with a beep; any other number is told, and the box emptied.
int readTracks(CalcWindow& w) {
  QLineEdit* e = w.lineEdit(QStringLiteral("Text3(4)"));
  const std::optional<double> shown = w.number(QStringLiteral("Text3(4)"));
  if (!shown) beep();
  const std::optional<int> n = shown ? tracksOf(*shown) : std::nullopt;
  if (shown && n != 1 && n != 2)
    showMessage(kTracksTitle, QStringLiteral("Number of tracks can be 1 or 2!   "), Icon::Exclamation);
  if (n == 1 || n == 2) return *n;
  showTab(w, 1);
  e->clear();
  e->setFocus();
  throw CalcStop{};
}

RailroadCrossingInputs readInputs(CalcWindow& w) {
  using Q = CrossingQuantity;
  QLineEdit* date = w.lineEdit(QStringLiteral("Text5(2)"));
  if (!holdsDate(date->text())) {
    beep();
    showTab(w, 0);
    date->clear();
    date->setFocus();
    throw CalcStop{};
  }
  RailroadCrossingInputs in{};
  in.es_ksi = readInput(w, {"Text2(0)", Q::Es, 0}, 0);
  in.nu = readInput(w, {"Text2(1)", Q::Nu, 0}, 0);
  in.alpha_perF = readInput(w, {"Text2(2)", Q::AlphaT, 0}, 0);
  in.p_psi = readInput(w, {"Text1(0)", Q::P, 0}, 0);
  in.t2_F = readInput(w, {"Text8", Q::T2, 0}, 0);
  in.d_in = readInput(w, {"Text1(1)", Q::D, 0}, 0);
  in.tw_in = readInput(w, {"Text1(2)", Q::Tw, 0}, 0);
  checkWall(w, in.d_in, in.tw_in, kTitle, kTitle, kTitle);
  in.smys_psi = readInput(w, {"Text1(4)", Q::Smys, 0}, in.d_in);
  in.f = readInput(w, {"Text1(5)", Q::F, 0}, in.d_in);
  in.e = readInput(w, {"Text1(6)", Q::E, 0}, in.d_in);
  in.ep_ksi = readInput(w, {"Text2(3)", Q::Ep, 1}, in.d_in);
  in.er_ksi = readInput(w, {"Text2(4)", Q::Er, 1}, in.d_in);
  in.gamma_pcf = readInput(w, {"Text2(5)", Q::Gamma, 1}, in.d_in);
  in.h_ft = readInput(w, {"Text3(0)", Q::H, 1}, in.d_in);
  in.bd_in = readInput(w, {"Text3(1)", Q::Bd, 1}, in.d_in);
  in.t1_F = readInput(w, {"Text3(2)", Q::T1, 1}, in.d_in);
  readInput(w, {"Text3(3)", Q::Nu, 1}, in.d_in);  // must be a number; enters no formula
  in.tracks = readTracks(w);
  in.w_psi = readInput(w, {"Text3(5)", Q::W, 1}, in.d_in);
  in.sf1 = readInput(w, {"Text6(0)", Q::Fe, 1}, in.d_in);
  in.sf2 = readInput(w, {"Text6(1)", Q::Fg, 1}, in.d_in);
  in.sf3 = readInput(w, {"Text6(2)", Q::Fl, 1}, in.d_in);
  checkMinimumWall(w, in.d_in, in.p_psi, in.smys_psi, in.f, in.e, in.tw_in, kTitle);
  in.weldClass = weldClassOf(w.text(kPipeClassList).toStdString());
  in.soilClass = DesignPoint.SoilClass;
  return in;
}

void emptyResults(CalcWindow& w) {
  for (const auto& boxes : resultGroups())
    for (const ResultBox& b : boxes) w.setText(b.box, QString());
  emptyCheckTable(w);
}

void showResults(CalcWindow& w, const RailroadCrossingResults& r) {
  const double values[] = {r.sh_psi,   r.shAllowable_psi, r.khe,    r.be,      r.ee,     r.she_psi,  r.fi,
                           r.nh,       r.khr,             r.ghr,    r.dshr_psi, r.nl,    r.klr,      r.glr,
                           r.dslr_psi, r.s1_psi,          r.s2_psi, r.s3_psi,  r.seff_psi, r.seffAllowable_psi,
                           r.girthAllowable_psi, r.longAllowable_psi};
  int k = 0;
  for (const auto& boxes : resultGroups())
    for (const ResultBox& b : boxes) {
      const double v = values[k++];
      w.setText(b.box, b.stress ? stressText(v) : fmt(v, b.mask));
    }
  writeCheckRow(w, 2, w.text(QStringLiteral("Text9(0)")), w.text(QStringLiteral("Text9(1)")), r.hoopPass);
  writeCheckRow(w, 3, w.text(QStringLiteral("Text9(16)")), w.text(QStringLiteral("Text9(17)")), r.effectivePass);
  writeCheckRow(w, 4, w.text(QStringLiteral("Text9(12)")), w.text(QStringLiteral("Text9(18)")), r.girthPass);
  writeCheckRow(w, 5, w.text(QStringLiteral("Text9(9)")), w.text(QStringLiteral("Text9(19)")), r.longPass);
}

// A stop leaves the results of the last calculation; arithmetic that fails
// (a design or joint factor of 0, Es and E' both 0, an overflow) empties
// every result and the check table.
void calculate(CalcWindow& w, const Inputs&, Outputs&) {
  RailroadCrossingInputs in{};
  RailroadCrossingResults r{};
  try {
    in = readInputs(w);
    r = railroadCrossing(in);
  } catch (const DomainError&) {
    emptyResults(w);
    throw;
  }
  DesignPoint.Depth = in.h_ft;
  DesignPoint.Tracks = static_cast<std::int16_t>(in.tracks);
  DesignPoint.ResilientModulus = in.er_ksi;
  DesignPoint.Diameter = in.d_in;
  DesignPoint.WallRatio = in.tw_in / in.d_in;
  DesignPoint.SoilModulus = in.ep_ksi;
  DesignPoint.DepthRatio = r.depthRatio;
  DesignPoint.WidthRatio = r.widthRatio;
  graphButton(w, 4)->setVisible(in.tracks == 2);
  graphButton(w, 7)->setVisible(in.tracks == 2);
  showResults(w, r);
}

// --- Report ---------------------------------------------------------------------

void reportCrossing(CalcWindow& w) {
  ReportContent c;
  c.previewCaption = QStringLiteral("Liquid Rezizuzi Crossing Railroad");
  c.title = kTitle;
  c.projectName = w.text(QStringLiteral("Text5(0)"));
  c.location = w.text(QStringLiteral("Text5(1)"));
  c.date = w.text(QStringLiteral("Text5(2)"));
  c.notes = w.notes()->toPlainText();
  c.reference = kCrossingReference;
  c.revisionLabel = QStringLiteral("Revision: 10.0.0");

  const ReportBlock pipe = pipeReportBlock(w, pipeBoxes(), steelBoxes());

  ReportBlock site{QStringLiteral("SITE AND INSTALLATION DATA:"), {}};
  site.pairs << ReportPair{QStringLiteral("Soil Type:"), w.text(kSoilList)};
  for (const InputBox& b : crossingSoilBoxes()) site.pairs << pairOf(w, b.label, b.box);
  for (const InputBox& b : installationBoxes()) site.pairs << pairOf(w, b.label, b.box);
  QString loading;
  if (railOption(w, 1)->isChecked()) loading = QStringLiteral("Cooper E - 80");
  if (railOption(w, 2)->isChecked()) loading = QStringLiteral("Other");
  site.pairs << ReportPair{QStringLiteral("Rail Loading:"), loading};
  for (const InputBox& b : railBoxes()) site.pairs << pairOf(w, b.label, b.box);

  // The results without the fatigue resistances, which the check table shows.
  ReportBlock results{QStringLiteral("RESULTS:"), {}};
  for (const auto& boxes : resultGroups())
    for (const ResultBox& b : boxes)
      if (b.box != QLatin1String("Text9(18)") && b.box != QLatin1String("Text9(19)"))
        results.pairs << pairOf(w, b.label, b.box);
  c.blocks << pipe << site << results << checkTableRuled(w);
  showReport(c);
}

// --- Project row --------------------------------------------------------------

std::vector<SaveColumn> columns() {
  const auto number = [](const char* column, const char* box, const char* mask) {
    return doubleColumn(QLatin1String(column), QLatin1String(box), QLatin1String(mask));
  };
  const PipeClassColumns pipe = pipeClassColumns();
  SaveColumn loading{QStringLiteral("Rail_Loading"), {}, SaveKind::OptionFlag, {}, {}};
  loading.options = {{QStringLiteral("Option1"), 1}, {QStringLiteral("Option2"), 2}};
  return {pipe.pipeClass,
          number("modulus_of_elasticity", "Text2(0)", "#,###,##0"),
          number("poissons_ratio", "Text2(1)", "0.0"),
          number("coefficient_of_thermal_expansion", "Text2(2)", "0.0000000"),
          number("operating_pressure", "Text1(0)", "#,##0.00"),
          number("operating_temperature", "Text8", "#,###.00"),
          number("pipe_outside_diameter", "Text1(1)", "##0.00"),
          number("pipe_wall_thickness", "Text1(2)", "0.000"),
          pipe.grade,
          number("pipe_smys", "Text1(4)", "#,###,##0"),
          number("design_factor", "Text1(5)", "0.00"),
          number("weld_joint_factor", "Text1(6)", "0.000"),
          listIndexColumn(QStringLiteral("cbo_soil"), kSoilList),
          number("modulus_of_soil_reaction", "Text2(3)", "0.0"),
          number("resilient_modulus", "Text2(4)", "#,##0.0"),
          number("unit_weight_of_soil", "Text2(5)", "#,##0.0"),
          number("pipe_depth", "Text3(0)", "#,##0.00"),
          number("bored_diameter", "Text3(1)", "#,##0.00"),
          number("installation_temperature", "Text3(2)", "#,##0.0"),
          number("distance_of_girth_weld", "Text3(3)", "#,##0.0"),
          number("number_of_tracks", "Text3(4)", "#,##0.0"),
          loading,
          number("applied_design_pressure", "Text3(5)", "#,##0.000"),
          number("sf_1", "Text6(0)", "0.00"),
          number("sf_2", "Text6(1)", "0.00"),
          number("sf_3", "Text6(2)", "0.00")};
}

// --- The description ----------------------------------------------------------

const WindowDef& railroadDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmLiquid_Railroad");
    w.caption = kTitle;
    w.topTwips = 50;
    w.calculateButton = QStringLiteral("Command2");
    w.saveButton = QStringLiteral("Command3");
    w.reportButton = QStringLiteral("Command4");
    // Select-all on every box but the notes.
    w.selectAll = SelectAll::AllButNotes;
    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Pipe Properties:");
    pipe.odBox = QStringLiteral("Text1(1)");
    pipe.afterSize = wholeMillimetresAbove406(pipe.odBox);
    pipe.wtBox = QStringLiteral("Text1(2)");
    pipe.gradeBox = QStringLiteral("Text1(3)");
    pipe.smysBox = QStringLiteral("Text1(4)");
    pipe.lists = SelectorBinding::Lists::PickedAll;
    pipe.beforeEmptying = chooseCrossingStandard;
    w.selectors = {pipe};
    w.lists = {weldJointFactorList(QString(), QStringLiteral("Text1(6)"), kAppTitle, 0, kPipeClassList),
               soilList(true)};
    describePages(w);
    w.load = load;
    w.afterLoad = afterLoad;
    w.domainErrorTitle = kTitle;
    w.save.enabled = true;
    w.save.step = saveCrossing;
    w.save.calculationRefusal = RefusalView::Stays;
    w.save.required = boxNames(0, 5, QStringLiteral("Text2")) + boxNames(0, 6) +
                      boxNames(0, 5, QStringLiteral("Text3")) + QStringList{QStringLiteral("Text8")};
    w.save.columns = columns();
    w.report.enabled = true;
    w.report.step = reportCrossing;
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmLiquid_Railroad", &railroadDef);

}  // namespace

}  // namespace quarvel::api1102
