// The API RP 1102 check of a liquid pipeline crossing a highway
// (frmLiquid_Highway): pipe and operating data on the first tab, soil,
// installation and safety factors on the second, the stresses, the factor
// charts and the PASS/FAIL table on the third.  The check is in
// highway_crossing_math, the factors in api1102_math.

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <optional>

#include "calc/api1102/api1102_math.hpp"
#include "calc/api1102/crossing_window_parts.hpp"
#include "calc/api1102/highway_crossing_math.hpp"
#include "frame/calc_window.hpp"
#include "frame/factor_lists.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "frame/report_builder.hpp"
#include "common/shared_routines_math.hpp"
#include "common/window_registry.hpp"

namespace quarvel::api1102 {

namespace {

const QString kTitle = QStringLiteral("API 1102 - Liquid Rezizuzi Crossing Highway");
// The titles some of the window's messages carry.
const QString kGasTitle = QStringLiteral("API 1102 - Gas Rezizuzi Crossing Highway");
const QString kGasTitleTwice = QStringLiteral("API 1102 - Gas Rezizuzi Crossing Crossing Highway");
const QString kSteelTitle = QStringLiteral("API 1102 - Steel Rezizuzi Crossing Highway");
const std::vector<InputBox>& pipeBoxes() {
  static const std::vector<InputBox> b = {
      {"Text1(0)", "Label1(8)", "Operating Pressure [psi]", "Operating Pressure [MPa]", 1000, 6.894757, "#,###.00"},
      {"Text8", "Label1(9)", "Operating Temperature [" + kDeg + "F]", "Operating Temperature [" + kDeg + "C]", 60,
       (60 - 32) / 1.8, "#,###.0"},
      {"Text1(1)", "Label1(10)", "Pipe Outside Diameter [in]", "Pipe Outside Diameter [mm]", 12.75, 323.85, "##0.00"},
      {"Text1(2)", "Label1(11)", "Pipe Wall Thickness [in]", "Pipe Wall Thickness [mm]", 0.25, 6.35, "0.000"},
      {"Text1(3)", "Label1(12)", "Pipe Grade:", "Pipe Grade:", 0, 0, nullptr},
      {"Text1(4)", "Label1(13)", "Specified Minimum Yield Stress [psi]", "Specified Minimum Yield Stress [MPa]", 42000,
       289.579794, "#,###.0"},
      {"Text1(5)", "Label1(14)", "Design Factor", "Design Factor", 0.72, 0.72, "0.00"},
      {"Text1(6)", "Label1(15)", "Weld Joint Factor", "Weld Joint Factor", 1, 1, "0.0"},
  };
  return b;
}

const std::vector<InputBox>& steelBoxes() {
  static const std::vector<InputBox> b = {
      {"Text2(0)", "Label1(1)", "Young's Modulus for Steel [ksi]", "Young's Modulus for Steel [MPa]", 30000, 207000,
       "#,###"},
      {"Text2(1)", "Label1(2)", "Poisson's Ratio for Steel", "Poisson's Ratio for Steel", 0.3, 0.3, "0.00"},
      {"Text2(2)", "Label1(3)", "Coefficient of Thermal Expansion [per" + kDeg + "F]",
       "Coefficient of Thermal Expansion [per" + kDeg + "C]", 0.0000065, 0.0000117, "0.000000000"},
  };
  return b;
}

const std::vector<InputBox>& installationBoxes() {
  static const std::vector<InputBox> b = {
      {"Text3(0)", "Label3(0)", "Pipe Depth [ft]", "Pipe Depth [m]", 6, 1.8288, "#,##0.00"},
      {"Text3(1)", "Label3(1)", "Bored Diameter [in]", "Bored Diameter [mm]", 14.8, 375.92, "#,###0.0"},
      {"Text3(2)", "Label3(2)", "InstallationTemperature [" + kDeg + "F]", "InstallationTemperature [" + kDeg + "C]",
       60, (60 - 32) / 1.8, "#,###.00"},
      {"Text3(3)", "Label3(3)", "Design Wheel Load from Single Axle [kips]", "Design Wheel Load from Single Axle [kN]",
       12, 53.3786592, "#,###.00"},
      {"Text3(4)", "Label3(4)", "Design Wheel Load from Tandem Axles [kips]",
       "Design Wheel Load from Tandem Axles [kN]", 10, 44.482216, "#,###.00"},
  };
  return b;
}

// A result box: its captions and how it shows its value.
struct ResultBox {
  QString english, metric;
  const char* mask;  // English mask; a stress shows MPa under Metric with "#,###.00"
  bool stress;
};

const std::vector<ResultBox>& resultBoxes() {
  static const std::vector<ResultBox> r = {
      {"Hoop (Barlow) Stress [psi]", "Hoop (Barlow) Stress [MPa]", "#,###", true},
      {"Allowable Hoop Stress [psi]", "Allowable Hoop Stress [MPa]", "#,###", true},
      {"Stiffnes Factor for Earth Load Circumferential Stress", "Stiffnes Factor for Earth Load Circumferential Stress",
       "#,###", false},
      {"Burial Factor for Earth Load Circumferential Stress", "Burial Factor for Earth Load Circumferential Stress",
       "#,##0.00", false},
      {"Excavation Factor for Earth Load Circumferential Stress",
       "Excavation Factor for Earth Load Circumferential Stress", "#,##0.00", false},
      {"Circumferential Stress from Earth Load [psi]", "Circumferential Stress from Earth Load [MPa]", "#,###", true},
      {"Impact Factor", "Impact Factor", "#,###.00", false},
      {"Highway Stiffness Factor for Cyclic Circumferential Stress ",
       "Highway Stiffness Factor for Cyclic Circumferential Stress ", "#,##0.00", false},
      {"Highway Geometry Factor for Cyclic Circumferential Stress",
       "Highway Geometry Factor for Cyclic Circumferential Stress", "#,##0.00", false},
      {"Cyclic Circumferential Stress [psi]", "Cyclic Circumferential Stress [MPa]", "#,###", true},
      {"Highway Stiffness Factor for Cyclic Longitudinal Stress ",
       "Highway Stiffness Factor for Cyclic Longitudinal Stress ", "#,##0.00", false},
      {"Highway Geometry Factor for Cyclic Longitudinal Stress",
       "Highway Geometry Factor for Cyclic Longitudinal Stress", "#,##0.00", false},
      {"Cyclic Lonigtudinal Stress [psi]", "Cyclic Lonigtudinal Stress [MPa]", "#,###", true},
      {"Maximum Circumferential Stress [psi]", "Maximum Circumferential Stress [Mpa]", "#,###", true},
      {"Maximum Longitudinal Stress [psi]", "Maximum Longitudinal Stress [MPa]", "#,###", true},
      {"Maximum Radial Stress [psi]", "Maximum Radial Stress [MPa]", "#,###", true},
      {"Total Effective Stress [psi]", "Total Effective Stress [MPa]", "#,###", true},
      {"Allowable Effective Stress [psi]", "Allowable Effective Stress [MPa]", "#,###", true},
      {"Fatigue Resistance of Girth Welds  [psi]", "Fatigue Resistance of Girth Welds  [MPa]", "#,###", true},
      {"Fatigue Resistance of Longitudinal Welds[psi]", "Fatigue Resistance of Longitudinal Welds[MPa]", "#,###", true},
  };
  return r;
}

// The "Graph" buttons: the result box each stands beside and its chart.
struct GraphButton {
  int box;
  const char* chart;
};
constexpr GraphButton kGraphs[] = {{2, "frmKHe_Factor"}, {3, "frmBe_Factor"},  {4, "frmEe_Factor"},
                                   {6, "frmFih_Factor"}, {7, "frmKHh_Factor"}, {8, "frmGHh_Factor"},
                                   {10, "frmKLh_Factor"}, {11, "frmGLh_Factor"}};

// The result groups of the results tab: boxes from, to.
constexpr int kGroups[][2] = {{0, 1}, {2, 5}, {6, 6}, {7, 12}, {13, 17}, {18, 19}};

const QString kPipeClassList = QStringLiteral("cboWJF");
const QString kSoilList = QStringLiteral("cboSoil");

QRadioButton* option(const CalcWindow& w, int i) {
  return w.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(i));
}

// --- The window's own steps ----------------------------------------------------

void reportCrossing(CalcWindow& w);

// The impact factor box stands only beside its "User Defined" method, also
// when a reopened project sets the method.
void build(CalcWindow& w) {
  w.setFocusProxy(w.tabs());
  w.lineEdit(QStringLiteral("Text1(3)"))->setFixedWidth(855 / 15);

  QLabel* label4 = w.findChild<QLabel*>(QStringLiteral("Label4"));
  QLineEdit* text4 = w.lineEdit(QStringLiteral("Text4"));
  QObject::connect(option(w, 4), &QRadioButton::toggled, &w, [label4, text4](bool on) {
    if (!on) return;
    label4->setVisible(false);
    text4->setVisible(false);
  });
  QObject::connect(option(w, 5), &QRadioButton::toggled, &w, [label4, text4](bool on) {
    if (!on) return;
    label4->setVisible(true);
    text4->setVisible(true);
    text4->setFocus();
  });
}

void calculate(CalcWindow& w, const Inputs&, Outputs&);

// The three pages: pipe and operating data; soil, installation with the
// pavement and impact factor options, and safety factors with Calculate;
// the results with the charts, the check table, Save and Report.
void describePages(WindowDef& w) {
  addCrossingBoxes(w, steelBoxes(), QStringLiteral("Frame3"));
  addCrossingBoxes(w, pipeBoxes(), QStringLiteral("Frame1"));
  addCrossingBoxes(w, crossingSoilBoxes(), QStringLiteral("Frame5"));
  addCrossingBoxes(w, installationBoxes(), QStringLiteral("Frame6"));
  addCrossingBoxes(w, crossingSafetyBoxes(), QStringLiteral("fraSF"));
  const QString impact = QStringLiteral("Impact Factor Value");
  w.boxes.push_back(crossingBox(QStringLiteral("Text4"), QStringLiteral("Label4"), impact, impact,
                                QStringLiteral("Frame8")));
  for (int g = 0; g < 6; ++g) {
    const QString frame = QStringLiteral("Frame%1").arg(10 + g);
    QList<QStringList> rows;
    for (int i = kGroups[g][0]; i <= kGroups[g][1]; ++i) {
      const ResultBox& r = resultBoxes()[static_cast<std::size_t>(i)];
      BoxDef b = crossingBox(indexed("Text9", i), indexed("Label7", i), r.english, r.metric, frame);
      b.result = true;
      b.readOnly = true;
      w.boxes.push_back(b);
      // The critical case beside the impact factor, a chart button at the right.
      QStringList row{indexed("Text9", i), i == 6 ? QStringLiteral("Label8") : QString()};
      for (int k = 0; k < 8; ++k)
        if (kGraphs[k].box == i) row << indexed("Command7", k);
      if (row.size() == 2) row.removeLast();
      rows << row;
    }
    w.frames.push_back({frame, {}, rows});
  }

  QList<QStringList> steel{{QStringLiteral("Label1(0)"), kPipeClassList}};
  steel += boxRows(steelBoxes());
  QList<QStringList> installation = boxRows(installationBoxes());
  installation << QStringList{QStringLiteral("Frame7"), QStringLiteral("Frame8")};
  QList<QStringList> soil{{kSoilList}};
  soil += boxRows(crossingSoilBoxes());
  w.frames.push_back({QStringLiteral("Frame3"), {}, steel});
  w.frames.push_back({QStringLiteral("Frame1"), QStringLiteral("Pipe and Operational Data:"), boxRows(pipeBoxes())});
  w.frames.push_back({QStringLiteral("Frame5"), QStringLiteral("Soil Characteristics:"), soil});
  w.frames.push_back({QStringLiteral("Frame6"), QStringLiteral("Installation Characteristics:"), installation});
  w.frames.push_back({QStringLiteral("Frame7"), QStringLiteral("Pavement Type:"),
                      oneARow({QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Option3")})});
  w.frames.push_back({QStringLiteral("Frame8"), QStringLiteral("Impact Factor Method:"),
                      oneARow({QStringLiteral("Option4"), QStringLiteral("Option5"), QStringLiteral("Text4")})});
  w.frames.push_back({QStringLiteral("fraSF"), QStringLiteral("GRI/Cornell Recommended Safety Factors:"),
                      boxRows(crossingSafetyBoxes())});
  w.labels = {{QStringLiteral("Label1(0)"), QStringLiteral("Pipe Class:")}, {QStringLiteral("Label8"), {}}};
  w.options = {{QStringLiteral("Option1"), QStringLiteral("Flexible"), true},
               {QStringLiteral("Option2"), QStringLiteral("Rigid")},
               {QStringLiteral("Option3"), QStringLiteral("None")},
               {QStringLiteral("Option4"), QStringLiteral("ASCE - Highway"), true},
               {QStringLiteral("Option5"), QStringLiteral("User Defined")}};

  w.buttons = crossingPageButtons(pipeBoxes());
  for (int k = 0; k < 8; ++k) w.buttons.push_back(chartButton(k, QString::fromLatin1(kGraphs[k].chart)));
  w.grids = {crossingCheckTable()};
  w.steps = {crossingCheckStep(calculate)};
  // The tab control keeps the focus when a page is shown.
  w.pages = crossingPages();
  for (PageDef& page : w.pages) page.focus = QStringLiteral("SSTab1");
}

// --- Load ---------------------------------------------------------------------

const std::vector<InputBox>* const kAllInputs[] = {&pipeBoxes(), &steelBoxes(), &crossingSoilBoxes(), &installationBoxes(),
                                                   &crossingSafetyBoxes()};

void load(CalcWindow& w) {
  resetDesignPointForCrossingLoad();
  option(w, 1)->setChecked(true);
  option(w, 4)->setChecked(true);
  if (isEnglish()) setCell(w, 1, 1, QStringLiteral("Stress [psi]"));
  if (isMetric()) setCell(w, 1, 1, QStringLiteral("Stress [MPa]"));
}

void afterLoad(CalcWindow& w) {
  for (bool metric : {false, true}) {
    if (metric ? !isMetric() : !isEnglish()) continue;
    for (const auto* boxes : kAllInputs) writeDefaults(w, *boxes, metric);
    w.setText(QStringLiteral("Text1(3)"), QStringLiteral("X42"));
  }
  w.findChild<QLabel*>(QStringLiteral("Label4"))->setVisible(false);
  w.lineEdit(QStringLiteral("Text4"))->setVisible(false);
}

// --- Calculate ----------------------------------------------------------------

// The messages of the inputs that have a range.
const std::vector<RangeMessage>& rangeMessages() {
  static const std::vector<RangeMessage> m = crossingRangeMessages(
      kTitle, kTitle, kAppTitle, QStringLiteral("Numerical value for pipe depth should be between 3 - 10 [ft].  "),
      QStringLiteral("Numerical value for pipe depth should be between 0.92 - 3.04 [m].  "),
      QStringLiteral("Numerical value for bored diameter should be between D and D + 152 [mm] .  "));
  return m;
}

double readInput(CalcWindow& w, const CrossingRead& r, double d_in) {
  return readCrossingInput(w, Crossing::Highway, rangeMessages(), r, d_in);
}

void emptyResults(CalcWindow& w) {
  for (std::size_t i = 0; i < resultBoxes().size(); ++i) w.setText(indexed("Text9", static_cast<int>(i)), QString());
  w.setText(QStringLiteral("Label8"), QString());
  emptyCheckTable(w);
}

void showResults(CalcWindow& w, const HighwayResults& r) {
  const double values[] = {r.sh_psi,   r.shAllowable_psi, r.khe,      r.be,     r.ee,       r.she_psi,
                           r.fi,       r.khh,             r.ghh,      r.dshh_psi, r.klh,    r.glh,
                           r.dslh_psi, r.s1_psi,          r.s2_psi,   r.s3_psi, r.seff_psi, r.seffAllowable_psi,
                           r.girthAllowable_psi, r.longAllowable_psi};
  QString shown[20];
  for (int i = 0; i < 20; ++i) {
    const ResultBox& b = resultBoxes()[static_cast<std::size_t>(i)];
    shown[i] = b.stress ? stressText(values[i]) : fmt(values[i], b.mask);
    w.setText(indexed("Text9", i), shown[i]);
  }
  w.setText(QStringLiteral("Label8"), QStringLiteral("Critical Case: ") +
                                          (r.singleAxle ? QStringLiteral("Single Axle") : QStringLiteral("Tandem Axles")) +
                                          QStringLiteral(" w = ") + fmt(r.w_psi, "#,###.0"));
  writeCheckRow(w, 2, shown[0], shown[1], r.hoopPass);
  writeCheckRow(w, 3, shown[16], shown[17], r.effectivePass);
  writeCheckRow(w, 4, shown[12], shown[18], r.girthPass);
  writeCheckRow(w, 5, shown[9], shown[19], r.longPass);
}

HighwayInputs readInputs(CalcWindow& w) {
  using Q = CrossingQuantity;
  HighwayInputs in{};
  in.es_ksi = readInput(w, {"Text2(0)", Q::Es, 0}, 0);
  in.nu = readInput(w, {"Text2(1)", Q::Nu, 0}, 0);
  in.alpha_perF = readInput(w, {"Text2(2)", Q::AlphaT, 0}, 0);
  in.p_psi = readInput(w, {"Text1(0)", Q::P, 0}, 0);
  in.t2_F = readInput(w, {"Text8", Q::T2, 0}, 0);
  in.d_in = readInput(w, {"Text1(1)", Q::D, 0}, 0);
  in.tw_in = readInput(w, {"Text1(2)", Q::Tw, 0}, 0);
  checkWall(w, in.d_in, in.tw_in, kGasTitle, kGasTitleTwice, kGasTitle);
  in.smys_psi = readInput(w, {"Text1(4)", Q::Smys, 0}, in.d_in);
  in.f = readInput(w, {"Text1(5)", Q::F, 0}, in.d_in);
  in.e = readInput(w, {"Text1(6)", Q::E, 0}, in.d_in);
  in.ep_ksi = readInput(w, {"Text2(3)", Q::Ep, 1}, in.d_in);
  in.er_ksi = readInput(w, {"Text2(4)", Q::Er, 1}, in.d_in);
  in.gamma_pcf = readInput(w, {"Text2(5)", Q::Gamma, 1}, in.d_in);
  in.h_ft = readInput(w, {"Text3(0)", Q::H, 1}, in.d_in);
  in.bd_in = readInput(w, {"Text3(1)", Q::Bd, 1}, in.d_in);
  in.t1_F = readInput(w, {"Text3(2)", Q::T1, 1}, in.d_in);
  in.ps_kips = readInput(w, {"Text3(3)", Q::Ps, 1}, in.d_in);
  in.pt_kips = readInput(w, {"Text3(4)", Q::Pt, 1}, in.d_in);
  in.fe = readInput(w, {"Text6(0)", Q::Fe, 1}, in.d_in);
  in.fg = readInput(w, {"Text6(1)", Q::Fg, 1}, in.d_in);
  in.fl = readInput(w, {"Text6(2)", Q::Fl, 1}, in.d_in);
  checkMinimumWall(w, in.d_in, in.p_psi, in.smys_psi, in.f, in.e, in.tw_in, kTitle);
  in.weldClass = weldClassOf(w.text(kPipeClassList).toStdString());
  in.pavement = option(w, 2)->isChecked()   ? Pavement::Rigid
                : option(w, 3)->isChecked() ? Pavement::None
                                            : Pavement::Flexible;
  in.userImpact = option(w, 5)->isChecked();
  if (in.userImpact) {
    QLineEdit* box = w.lineEdit(QStringLiteral("Text4"));
    const std::optional<double> fi = w.number(QStringLiteral("Text4"));
    if (!fi || !crossingWithinRange(Crossing::Highway, Q::UserFi, *fi, in.d_in)) {
      showMessage(kSteelTitle, QStringLiteral("Invalid value for impact factor!     "), Icon::Exclamation);
      beep();
      showTab(w, 1);
      box->clear();
      box->setFocus();
      throw CalcStop{};
    }
    in.userFi = *fi;
  }
  in.soilClass = DesignPoint.SoilClass;
  return in;
}

// A calculation that stops empties the check table, so that no report
// prints the verdicts of other inputs beside the new inputs; arithmetic
// that fails (a design or joint factor of 0, Es and E' both 0) empties
// every result.
void calculate(CalcWindow& w, const Inputs&, Outputs&) {
  try {
    const HighwayInputs in = readInputs(w);
    const HighwayResults r = highwayCrossing(in);
    showResults(w, r);
    DesignPoint.Depth = in.h_ft;
    DesignPoint.ResilientModulus = in.er_ksi;
    DesignPoint.Diameter = in.d_in;
    DesignPoint.WallRatio = in.tw_in / in.d_in;
    DesignPoint.SoilModulus = in.ep_ksi;
    DesignPoint.DepthRatio = r.depthRatio;
    DesignPoint.WidthRatio = r.widthRatio;
  } catch (const CalcStop&) {
    emptyCheckTable(w);
    throw;
  } catch (const DomainError&) {
    emptyResults(w);
    throw;
  }
}

// --- Report ---------------------------------------------------------------------

void reportCrossing(CalcWindow& w) {
  ReportContent c;
  c.previewCaption = QStringLiteral("Liquid Rezizuzi Crossing Highway");
  c.title = kTitle;
  c.projectName = w.text(QStringLiteral("Text5(0)"));
  c.location = w.text(QStringLiteral("Text5(1)"));
  c.date = w.text(QStringLiteral("Text5(2)"));
  c.notes = w.notes()->toPlainText();
  c.reference = kCrossingReference;
  c.revisionLabel = QStringLiteral("Revision: 13.0.1");

  const ReportBlock pipe = pipeReportBlock(w, pipeBoxes(), steelBoxes());

  ReportBlock site{QStringLiteral("SITE AND INSTALLATION DATA:"), {}};
  site.pairs << ReportPair{QStringLiteral("Soil Type:"), w.text(kSoilList)};
  for (const InputBox& b : crossingSoilBoxes()) site.pairs << pairOf(w, b.label, b.box);
  for (const InputBox& b : installationBoxes()) site.pairs << pairOf(w, b.label, b.box);
  const QString pavement = option(w, 1)->isChecked()   ? QStringLiteral("Flexible")
                           : option(w, 2)->isChecked() ? QStringLiteral("Rigid")
                           : option(w, 3)->isChecked() ? QStringLiteral("None")
                                                       : QString();
  site.pairs << ReportPair{QStringLiteral("Pavement Type:"), pavement};
  site.pairs << ReportPair{QStringLiteral("Impact Factor Method:"),
                           option(w, 4)->isChecked() ? QStringLiteral("ASCE - Highway") : QStringLiteral("User Defined")};

  ReportBlock results{QStringLiteral("RESULTS:"), {}};
  for (int i = 0; i <= 17; ++i) results.pairs << pairOf(w, indexed("Label7", i), indexed("Text9", i));

  c.blocks << pipe << site << results << checkTableRuled(w);
  showReport(c);
}

// --- Project row --------------------------------------------------------------

std::vector<SaveColumn> columns() {
  const auto number = [](const char* column, const char* box, const char* mask) {
    return doubleColumn(QLatin1String(column), QLatin1String(box), QLatin1String(mask));
  };
  const PipeClassColumns pipe = pipeClassColumns();
  SaveColumn pavement{QStringLiteral("Pavement_type"), {}, SaveKind::OptionFlag, {}, {}};
  pavement.options = {{QStringLiteral("Option1"), 1}, {QStringLiteral("Option2"), 2}, {QStringLiteral("Option3"), 3}};
  SaveColumn method{QStringLiteral("impact_factor_method"), {}, SaveKind::OptionFlag, {}, {}};
  method.options = {{QStringLiteral("Option4"), 1}, {QStringLiteral("Option5"), 2}};
  // The user's impact factor is stored and shown again only with its method.
  SaveColumn impact = number("impact_factor", "Text4", "0.00");
  impact.savedWhen = [](const CalcWindow& w) { return option(w, 5)->isChecked(); };
  impact.loadValue = [](CalcWindow& w, const QVariant&) { return !option(w, 5)->isChecked(); };
  return {pipe.pipeClass,
          number("modulus_of_elasticity", "Text2(0)", "#,###,##0"),
          number("poissons_ratio", "Text2(1)", "0.0"),
          number("coefficient_of_thermal_expansion", "Text2(2)", "0.0000000"),
          number("operating_pressure", "Text1(0)", "#,##0.00"),
          number("operating_temperature", "Text8", "#,##0.0"),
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
          number("installation_temperature", "Text3(2)", "#,##0.00"),
          number("design_single_axle", "Text3(3)", "#,##0.00"),
          number("design_tandem_axle", "Text3(4)", "#,##0.00"),
          pavement,
          method,
          impact,
          number("sf_1", "Text6(0)", "0.00"),
          number("sf_2", "Text6(1)", "0.00"),
          number("sf_3", "Text6(2)", "0.00")};
}

// --- The description ----------------------------------------------------------

const WindowDef& highwayDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmLiquid_Highway");
    w.caption = kTitle;
    w.revision = QStringLiteral(" (Revision: 13.0.1)");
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
    ListDef pipeClass = weldJointFactorList(QString(), QStringLiteral("Text1(6)"), kTitle, 0, kPipeClassList);
    w.lists = {pipeClass, soilList(false)};
    describePages(w);
    w.build = build;
    w.load = load;
    w.afterLoad = afterLoad;
    w.domainErrorTitle = kTitle;
    w.save.enabled = true;
    w.save.calculationRefusal = RefusalView::Stays;
    w.save.messageTitle = kTitle;
    w.save.requiredNow = [](const CalcWindow& win) {
      QStringList boxes = boxNames(0, 5, QStringLiteral("Text2")) + boxNames(0, 6) +
                          boxNames(0, 4, QStringLiteral("Text3")) + QStringList{QStringLiteral("Text8")};
      if (option(win, 5)->isChecked()) boxes << QStringLiteral("Text4");
      return boxes;
    };
    w.save.columns = columns();
    w.report.enabled = true;
    w.report.step = reportCrossing;
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmLiquid_Highway", &highwayDef);

}  // namespace

}  // namespace quarvel::api1102
