#include "calc/api1102/crossing_window.hpp"

#include <QComboBox>
#include <QWidget>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <memory>

#include "calc/api1102/api1102_math.hpp"
#include "calc/api1102/factor_chart_windows.hpp"
#include "common/globals.hpp"
#include "common/services.hpp"
#include "common/window_registry.hpp"
#include "frame/factor_lists.hpp"
#include "frame/report_builder.hpp"
#include "frame/window_text.hpp"

namespace quarvel::api1102 {

namespace {

// `DesignPoint`, where the design lies for the factor charts: both crossing
// windows write this one record, and it outlives them, so that a chart that
// opens marks whichever crossing loaded or calculated last.
DesignPointRecord& DesignPoint() {
  static DesignPointRecord point;
  return point;
}

// Emptied results take their design point with them: a chart opened then
// marks none, as after the window's load, and the burial chart no depth
// ratio either.  The soil class stays: the soil list set it, not a check.
void forgetDesignPoint() {
  DesignPointRecord& point = DesignPoint();
  const std::string soilClass = point.SoilClass;
  resetDesignPointForCrossingLoad(point);
  point.SoilClass = soilClass;
  point.DepthRatio = 0.0;
}

const bool chartsRegistered = (registerFactorCharts([]() -> const DesignPointRecord& { return DesignPoint(); }), true);

using Q = CrossingQuantity;
using I = CrossingInputs;
using R = CrossingResults;
const QString kCubed = QStringLiteral("\u00B3");
const QString kGrade = QStringLiteral("Text1(3)");
const QString kPipeClassList = QStringLiteral("cboWJF");
const QString kSoilList = QStringLiteral("cboSoil");
// The grade box's widths for the API grades and the ASTM grade names, in
// pixels of 15 twips.
constexpr int kApiGradeWidth = 855 / 15;
constexpr int kAstmGradeWidth = 2055 / 15;

// A box of the frames both crossings share: the input's, and the field of
// the shared inputs it fills, its saved column and the loader's mask.  The
// grade (no quantity) is a text of its own: not read, saved beside the
// pipe class.  A figure a pick writes into the box shows through `mask`,
// under Metric through metricMask where it has one.
struct SharedInput {
  const char* box = nullptr;
  const char* label = nullptr;
  QString english = {}, metric = {};
  double englishDefault = 0.0, metricDefault = 0.0;
  const char* mask = nullptr;
  const char* metricMask = nullptr;
  std::optional<CrossingQuantity> quantity = {};
  double I::*field = nullptr;
  const char* column = nullptr;
  const char* loadMask = nullptr;
};

struct SharedFrame {
  const char* frame;
  int page;
  std::vector<SharedInput> boxes;
};

// In the order Calculate reads them and Save stores them; the crossing's own
// inputs come between the installation frame and the safety factors.
const std::vector<SharedFrame>& sharedFrames() {
  static const std::vector<SharedFrame> f = {
      {"Frame3", 0,
       {{.box = "Text2(0)", .label = "Label1(1)", .english = "Young's Modulus for Steel [ksi]",
         .metric = "Young's Modulus for Steel [MPa]", .englishDefault = 30000, .metricDefault = 207000, .mask = "#,###",
         .quantity = Q::Es, .field = &I::es_ksi, .column = "modulus_of_elasticity", .loadMask = "#,###,##0"},
        {.box = "Text2(1)", .label = "Label1(2)", .english = "Poisson's Ratio for Steel",
         .metric = "Poisson's Ratio for Steel", .englishDefault = 0.3, .metricDefault = 0.3, .mask = "0.00",
         .quantity = Q::Nu, .field = &I::nu, .column = "poissons_ratio", .loadMask = "0.0"},
        {.box = "Text2(2)", .label = "Label1(3)", .english = "Coefficient of Thermal Expansion [per" + kDeg + "F]",
         .metric = "Coefficient of Thermal Expansion [per" + kDeg + "C]", .englishDefault = 0.0000065,
         .metricDefault = 0.0000117, .mask = "0.0000000", .quantity = Q::AlphaT, .field = &I::alpha_perF,
         .column = "coefficient_of_thermal_expansion", .loadMask = "0.0000000"}}},
      {"Frame1", 0,
       {{.box = "Text1(0)", .label = "Label1(8)", .english = "Operating Pressure [psi]",
         .metric = "Operating Pressure [MPa]", .englishDefault = 1000, .metricDefault = 6.894757, .mask = "#,###.00",
         .quantity = Q::P, .field = &I::p_psi, .column = "operating_pressure", .loadMask = "#,##0.00"},
        {.box = "Text8", .label = "Label1(9)", .english = "Operating Temperature [" + kDeg + "F]",
         .metric = "Operating Temperature [" + kDeg + "C]", .englishDefault = 60,
         .metricDefault = crossingShownValue(Units::Metric, Q::T2, 60),
         .mask = "#,###.00", .quantity = Q::T2, .field = &I::t2_F, .column = "operating_temperature",
         .loadMask = "#,###.00"},
        {.box = "Text1(1)", .label = "Label1(10)", .english = "Pipe Outside Diameter [in]",
         .metric = "Pipe Outside Diameter [mm]", .englishDefault = 12.75, .metricDefault = 323.85, .mask = "##0.00",
         .quantity = Q::D, .field = &I::d_in, .column = "pipe_outside_diameter", .loadMask = "##0.00"},
        {.box = "Text1(2)", .label = "Label1(11)", .english = "Pipe Wall Thickness [in]",
         .metric = "Pipe Wall Thickness [mm]", .englishDefault = 0.25, .metricDefault = 6.35, .mask = "0.000",
         .quantity = Q::Tw, .field = &I::tw_in, .column = "pipe_wall_thickness", .loadMask = "0.000"},
        {.box = "Text1(3)", .label = "Label1(12)", .english = "Pipe Grade:", .metric = "Pipe Grade:",
         .column = "pipe_grade"},
        {.box = "Text1(4)", .label = "Label1(13)", .english = "Specified Minimum Yield Stress [psi]",
         .metric = "Specified Minimum Yield Stress [MPa]", .englishDefault = 42000, .metricDefault = 289.579794,
         .mask = "#,###.0", .quantity = Q::Smys, .field = &I::smys_psi, .column = "pipe_smys", .loadMask = "#,###,##0"},
        {.box = "Text1(5)", .label = "Label1(14)", .english = "Design Factor", .metric = "Design Factor",
         .englishDefault = 0.72, .metricDefault = 0.72, .mask = "0.00", .quantity = Q::F, .field = &I::f,
         .column = "design_factor", .loadMask = "0.00"},
        {.box = "Text1(6)", .label = "Label1(15)", .english = "Weld Joint Factor", .metric = "Weld Joint Factor",
         .englishDefault = 1, .metricDefault = 1, .mask = "0.0", .quantity = Q::E, .field = &I::e,
         .column = "weld_joint_factor", .loadMask = "0.000"}}},
      {"Frame5", 1,
       {{.box = "Text2(3)", .label = "Label1(5)", .english = "E' - Modulus of Soil Reaction [ksi]",
         .metric = "E' - Modulus of Soil Reaction [MPa]", .englishDefault = 0.2, .metricDefault = 1.3789514,
         .mask = "0.0", .metricMask = "0.00", .quantity = Q::Ep, .field = &I::ep_ksi, .column = "modulus_of_soil_reaction",
         .loadMask = "0.0"},
        {.box = "Text2(4)", .label = "Label1(6)", .english = "Er - Resilient Modulus [ksi]",
         .metric = "Er - Resilient Modulus [MPa]", .englishDefault = 5, .metricDefault = 34.473785, .mask = "0.0",
         .metricMask = "0.00", .quantity = Q::Er, .field = &I::er_ksi, .column = "resilient_modulus", .loadMask = "#,##0.0"},
        {.box = "Text2(5)", .label = "Label1(7)", .english = "Average Unit Weight of Soil [lb/ft" + kCubed + "]",
         .metric = "Average Unit Weight of Soil [kN/m" + kCubed + "]", .englishDefault = 120, .metricDefault = 18.85044,
         .mask = "#,###", .quantity = Q::Gamma, .field = &I::gamma_pcf, .column = "unit_weight_of_soil",
         .loadMask = "#,##0.0"}}},
      {"Frame6", 1,
       {{.box = "Text3(0)", .label = "Label3(0)", .english = "Pipe Depth [ft]", .metric = "Pipe Depth [m]",
         .englishDefault = 6, .metricDefault = 1.8288, .mask = "#,##0.00", .quantity = Q::H, .field = &I::h_ft,
         .column = "pipe_depth", .loadMask = "#,##0.00"},
        {.box = "Text3(1)", .label = "Label3(1)", .english = "Bored Diameter [in]", .metric = "Bored Diameter [mm]",
         .englishDefault = 14.8, .metricDefault = 375.92, .mask = "#,###0.0", .quantity = Q::Bd, .field = &I::bd_in,
         .column = "bored_diameter", .loadMask = "#,##0.00"},
        {.box = "Text3(2)", .label = "Label3(2)", .english = "InstallationTemperature [" + kDeg + "F]",
         .metric = "InstallationTemperature [" + kDeg + "C]", .englishDefault = 60,
         .metricDefault = crossingShownValue(Units::Metric, Q::T1, 60),
         .mask = "#,###.00", .quantity = Q::T1, .field = &I::t1_F, .column = "installation_temperature",
         .loadMask = "#,##0.00"}}},
      {"fraSF", 1,
       {{.box = "Text6(0)", .label = "Label2(0)", .english = "Safety Factor for Effective Stress",
         .metric = "Safety Factor for Effective Stress", .englishDefault = 0.72, .metricDefault = 0.72, .mask = "0.00",
         .quantity = Q::Fe, .column = "sf_1", .loadMask = "0.00"},
        {.box = "Text6(1)", .label = "Label2(1)", .english = "Safety Factor for Girth Welds",
         .metric = "Safety Factor for Girth Welds", .englishDefault = 0.72, .metricDefault = 0.72, .mask = "0.00",
         .quantity = Q::Fg, .column = "sf_2", .loadMask = "0.00"},
        {.box = "Text6(2)", .label = "Label2(2)", .english = "Safety Factor for Longitudinal",
         .metric = "Safety Factor for Longitudinal", .englishDefault = 0.72, .metricDefault = 0.72, .mask = "0.00",
         .quantity = Q::Fl, .column = "sf_3", .loadMask = "0.00"}}},
  };
  return f;
}

// The result groups of the results page, Frame10 to Frame15; the fourth
// group is the crossing's.
std::vector<std::vector<CrossingResult>> resultGroups(const CrossingDef& c) {
  const auto stress = [](const char* box, const char* key, const char* label, const char* english,
                         const char* metric, double R::*value) {
    return CrossingResult{.box = box, .key = key, .label = label, .english = QLatin1String(english),
                          .metric = QLatin1String(metric), .mask = "#,###", .stress = true, .value = value};
  };
  const auto factor = [](const char* box, const char* key, const char* label, const char* caption, const char* mask,
                         const char* chart, double R::*value) {
    return CrossingResult{.box = box, .key = key, .label = label, .english = QLatin1String(caption),
                          .metric = QLatin1String(caption), .mask = mask, .chart = chart, .value = value};
  };
  return {
      {stress("Text9(0)", "hoop_stress", "Label7(0)", "Hoop Stress [psi]", "Hoop Stress [MPa]", &R::sh_psi),
       stress("Text9(1)", "allowable_hoop_stress", "Label7(1)", "Allowable Hoop Stress [psi]", "Allowable Hoop Stress [MPa]",
              &R::shAllowable_psi)},
      {factor("Text9(2)", "earth_load_stiffness_factor", "Label7(2)", "Stiffness Factor for Earth Load Circumferential Stress", "#,###",
              "frmKHe_Factor", &R::khe),
       factor("Text9(3)", "earth_load_burial_factor", "Label7(3)", "Burial Factor for Earth Load Circumferential Stress", "#,##0.00",
              "frmBe_Factor", &R::be),
       factor("Text9(4)", "earth_load_excavation_factor", "Label7(4)", "Excavation Factor for Earth Load Circumferential Stress", "#,##0.00",
              "frmEe_Factor", &R::ee),
       stress("Text9(5)", "earth_load_circumferential_stress", "Label7(5)", "Circumferential Stress from Earth Load [psi]",
              "Circumferential Stress from Earth Load [MPa]", &R::she_psi)},
      {{.box = "Text9(6)", .key = "design_impact_factor", .label = "Label7(6)", .english = "Impact Factor", .metric = "Impact Factor",
        .mask = "#,###.00", .chart = c.impactChart, .beside = c.impactLabel, .value = &R::fi}},
      c.cyclic,
      {stress("Text9(13)", "maximum_circumferential_stress", "Label7(13)", "Maximum Circumferential Stress [psi]", "Maximum Circumferential Stress [MPa]",
              &R::s1_psi),
       stress("Text9(14)", "maximum_longitudinal_stress", "Label7(14)", "Maximum Longitudinal Stress [psi]", "Maximum Longitudinal Stress [MPa]",
              &R::s2_psi),
       stress("Text9(15)", "maximum_radial_stress", "Label7(15)", "Maximum Radial Stress [psi]", "Maximum Radial Stress [MPa]", &R::s3_psi),
       stress("Text9(16)", "total_effective_stress", "Label7(16)", "Total Effective Stress [psi]", "Total Effective Stress [MPa]", &R::seff_psi),
       stress("Text9(17)", "allowable_effective_stress", "Label7(17)", "Allowable Effective Stress [psi]", "Allowable Effective Stress [MPa]",
              &R::seffAllowable_psi)},
      {stress("Text9(18)", "girth_weld_fatigue_resistance", "Label7(18)", "Fatigue Resistance of Girth Welds  [psi]",
              "Fatigue Resistance of Girth Welds  [MPa]", &R::girthAllowable_psi),
       stress("Text9(19)", "longitudinal_weld_fatigue_resistance", "Label7(19)", "Fatigue Resistance of Longitudinal Welds[psi]",
              "Fatigue Resistance of Longitudinal Welds[MPa]", &R::longAllowable_psi)},
  };
}

// The rows of the check table: the calculated and the allowable stress, by
// their keys, and whether the check passes.
struct CheckRow {
  const char* calculated;
  const char* allowable;
  bool R::*pass;
};
constexpr CheckRow kCheckRows[] = {
    {"hoop_stress", "allowable_hoop_stress", &R::hoopPass},
    {"total_effective_stress", "allowable_effective_stress", &R::effectivePass},
    {"cyclic_longitudinal_stress", "girth_weld_fatigue_resistance", &R::girthPass},
    {"cyclic_circumferential_stress", "longitudinal_weld_fatigue_resistance", &R::longPass}};

QString nameOf(const char* control) { return QLatin1String(control); }

// --- What the window is made of ------------------------------------------------

// Everything the builder and the window's steps need of a crossing, worked
// out once: its boxes, their order of reading with the page of each, and
// the results.
struct Plan {
  const CrossingDef& def;
  std::vector<SharedFrame> frames;  // the shared frames with the crossing's wording
  std::vector<std::vector<CrossingResult>> results;
  struct Read {
    QString box;  // the control name, as the step names the box it reads next
    QString key;
    std::optional<CrossingQuantity> quantity;
    int page;
    double I::*field;
  };
  std::vector<Read> reads;

  explicit Plan(const CrossingDef& c) : def(c), frames(sharedFrames()), results(resultGroups(c)) {
    auto reword = [&c](const char* box, QString& english, QString& metric, const char*& mask, const char** load) {
      for (const Wording& o : c.wording) {
        if (qstrcmp(o.box, box) != 0) continue;
        if (!o.english.isEmpty()) english = o.english;
        if (!o.metric.isEmpty()) metric = o.metric;
        if (o.mask) mask = o.mask;
        if (o.loadMask && load) *load = o.loadMask;
      }
    };
    for (SharedFrame& f : frames)
      for (SharedInput& b : f.boxes) reword(b.box, b.english, b.metric, b.mask, &b.loadMask);
    for (auto& group : results)
      for (CrossingResult& r : group) reword(r.box, r.english, r.metric, r.mask, nullptr);
    for (const SharedFrame& f : frames) {
      if (qstrcmp(f.frame, "fraSF") == 0)
        for (const CrossingInput& b : c.inputs)
          if (b.read) reads.push_back({nameOf(b.box), nameOf(b.key), b.quantity, 1, nullptr});
      for (const SharedInput& b : f.boxes)
        if (b.quantity) reads.push_back({nameOf(b.box), nameOf(b.column), b.quantity, f.page, b.field});
    }
  }

  const SharedFrame& frame(const char* name) const {
    for (const SharedFrame& f : frames)
      if (qstrcmp(f.frame, name) == 0) return f;
    return frames.front();
  }
  double working(CrossingQuantity q, double shown) const {
    return crossingWorkingValue(def.crossing, currentUnits(), q, shown);
  }
};

// The input boxes, each keyed by its save column and saved in it but for the
// grade, which the window saves beside the pipe class, and a crossing's box
// saved its own way; the result boxes, keyed.
std::vector<BoxDef> boxesOf(const Plan& p) {
  std::vector<BoxDef> boxes;
  auto add = [&boxes](const char* name, const char* key, const char* loadMask, const char* label,
                      const QString& english, const QString& metric, double englishDefault, double metricDefault,
                      const char* mask, const char* frame) {
    BoxDef b = inputBox(nameOf(name), english, metric);
    b = loadMask ? b.saved(nameOf(key), nameOf(loadMask)) : b.keyed(nameOf(key));
    if (b.array == QLatin1String("Text1")) b.array.clear();  // the window's own box array
    b.label = nameOf(label);
    b.frame = nameOf(frame);
    if (mask) {
      b.defaultText = fmt(englishDefault, mask);
      b.defaultValue = englishDefault;
      b.metricDefault = fmt(metricDefault, mask);
      b.metricDefaultValue = metricDefault;
    }
    boxes.push_back(b);
    return &boxes.back();
  };
  for (const SharedFrame& f : p.frames)
    for (const SharedInput& b : f.boxes) {
      BoxDef* box = add(b.box, b.column, b.quantity ? b.loadMask : nullptr, b.label, b.english, b.metric,
                        b.englishDefault, b.metricDefault, b.mask, f.frame);
      if (b.metricMask) {
        box->mask = nameOf(b.mask);
        box->metricMask = nameOf(b.metricMask);
      }
      if (nameOf(b.box) == kGrade) {
        box->defaultText = QStringLiteral("X42");
        box->width = kApiGradeWidth;
      }
    }
  for (const CrossingInput& b : p.def.inputs)
    add(b.box, b.key, b.saved ? b.loadMask : nullptr, b.label, b.english, b.metric, b.englishDefault,
        b.metricDefault, b.mask, b.frame);
  int group = 0;
  for (const auto& rows : p.results) {
    for (const CrossingResult& r : rows) {
      BoxDef b = resultBox(nameOf(r.box), r.english, r.metric, nameOf(r.mask)).keyed(nameOf(r.key));
      if (r.stress) {
        b.metricMask = QStringLiteral("#,###.00");
        b.quantity = Quantity::Psi;
      }
      b.label = nameOf(r.label);
      b.frame = QStringLiteral("Frame%1").arg(10 + group);
      b.readOnly = true;
      if (!r.selectAll) b.selectAll = false;
      boxes.push_back(b);
    }
    ++group;
  }
  return boxes;
}

QList<QStringList> rowsOf(const std::vector<SharedInput>& boxes) {
  QList<QStringList> rows;
  for (const SharedInput& b : boxes) rows << QStringList{nameOf(b.box)};
  return rows;
}

// The frames: the shared ones with the crossing's own rows, the result
// groups with each Graph button beside its box, and the crossing's own.
void describeFrames(const Plan& p, WindowDef& w) {
  const CrossingDef& c = p.def;
  QList<QStringList> steel{{QStringLiteral("Label1(0)"), kPipeClassList}};
  QList<QStringList> soil{{kSoilList}};
  QList<QStringList> installation = rowsOf(p.frame("Frame6").boxes);
  for (const CrossingInput& b : c.inputs)
    if (qstrcmp(b.frame, "Frame6") == 0) installation << QStringList{nameOf(b.box)};
  installation << c.installationRow;
  w.layout.frames = {{QStringLiteral("Frame3"), {}, steel + rowsOf(p.frame("Frame3").boxes)},
                     {QStringLiteral("Frame1"), c.pipeFrameCaption, rowsOf(p.frame("Frame1").boxes)},
                     {QStringLiteral("Frame5"), QStringLiteral("Soil Characteristics:"),
                      soil + rowsOf(p.frame("Frame5").boxes)},
                     {QStringLiteral("Frame6"), QStringLiteral("Installation Characteristics:"), installation},
                     {QStringLiteral("fraSF"), QStringLiteral("GRI/Cornell Recommended Safety Factors:"),
                      rowsOf(p.frame("fraSF").boxes)}};
  int group = 0, graph = 0;
  for (const auto& rows : p.results) {
    QList<QStringList> frameRows;
    for (const CrossingResult& r : rows) {
      QStringList row{nameOf(r.box)};
      if (r.beside) row << nameOf(r.beside);
      if (r.chart) {
        const QString chart = nameOf(r.chart);
        row << indexed("Command7", graph);
        w.layout.buttons.push_back({indexed("Command7", graph++), QStringLiteral("Graph"), [chart](Window& win) {
                               if (win.text(QStringLiteral("F1Book1(2,4)")).isEmpty()) forgetDesignPoint();
                               // A chart that opens prints this crossing's project
                               // beside its design point; one already open keeps both.
                               const bool opening = !findWindow(chart);
                               if (auto* shown = dynamic_cast<FactorChartWindow*>(showWindow(chart)); shown && opening)
                                 shown->setProject(titleBlockOf(win.widget()));
                             }});
      }
      frameRows << row;
    }
    w.layout.frames.push_back({QStringLiteral("Frame%1").arg(10 + group++), {}, frameRows});
  }
  w.layout.frames.insert(w.layout.frames.end(), c.frames.begin(), c.frames.end());
  w.layout.labels = {{QStringLiteral("Label1(0)"), QStringLiteral("Pipe Class:")}};
  w.layout.labels.insert(w.layout.labels.end(), c.labels.begin(), c.labels.end());
  w.layout.options = c.options;
}

// The three pages; "Clear" of the first empties the pipe and operating
// boxes, "Next  ->" shows the second, the second "Clear" does nothing.
void describePages(const Plan& p, WindowDef& w) {
  QStringList pipe;
  for (const SharedInput& b : p.frame("Frame1").boxes) pipe << nameOf(b.box);
  w.layout.buttons.insert(w.layout.buttons.begin(),
                   {{QStringLiteral("Command5"), QStringLiteral("Clear"),
                     [pipe](Window& win) {
                       for (const QString& b : pipe) win.setText(b, QString());
                       win.lineEdit(pipe.front())->setFocus();
                     }},
                    {QStringLiteral("Command1"), QStringLiteral("Next  ->"), [](Window& win) { win.openPage(1); }},
                    {QStringLiteral("Command6"), QStringLiteral("Clear"), [](Window&) {}}});
  w.layout.pages = {{QStringLiteral("Pipe and Operational Characteristics") + QString(3, QLatin1Char(' ')),
                     {{QStringLiteral("frmProject"), QStringLiteral("frmSelectPipe"), QStringLiteral("Frame3")},
                      {QStringLiteral("Frame1")}},
                     {QStringLiteral("Command5"), QStringLiteral("Command1")}},
                    {QStringLiteral("Installation and Site Characteristics") + QString(7, QLatin1Char(' ')),
                     {{QStringLiteral("Frame5"), QStringLiteral("Frame6")}, {QStringLiteral("fraSF")}},
                     {QStringLiteral("Command6"), QStringLiteral("Command2")}},
                    {QString(34, QLatin1Char(' ')) + QStringLiteral("Results") + QString(39, QLatin1Char(' ')),
                     {{QStringLiteral("Frame10"), QStringLiteral("Frame11"), QStringLiteral("Frame12"),
                       QStringLiteral("Frame13")},
                      {QStringLiteral("Frame14"), QStringLiteral("Frame15"), QStringLiteral("F1Book1")}},
                     {QStringLiteral("Command3"), QStringLiteral("Command4")},
                     false}};
  if (p.def.tabsKeepFocus)
    for (PageDef& page : w.layout.pages) page.focus = QStringLiteral("SSTab1");

  GridDef table;
  table.name = QStringLiteral("F1Book1");
  table.rows = 5;
  table.columns = 4;
  table.numberedRows = false;
  table.widths = {14, 10, 10, 10};
  // The calculated and allowable stresses, as their result boxes show them.
  table.masks = {QString(), QStringLiteral("#,###"), QStringLiteral("#,###"), QString()};
  table.metricMasks = {QString(), QStringLiteral("#,###.00"), QStringLiteral("#,###.00"), QString()};
  table.quantities = {Quantity::None, Quantity::Psi, Quantity::Psi, Quantity::None};
  const char* const heading[] = {"Calculated", "Allowable", "PASS/FAIL"};
  const char* const checks[] = {"Hoop Stress", "Effective Stress", "Girth Welds", "Long. Welds"};
  table.cells.push_back({1, 1, QStringLiteral("Stress [psi]")});
  table.metricCells = {{1, 1, QStringLiteral("Stress [MPa]")}};
  for (int k = 0; k < 3; ++k) table.cells.push_back({1, k + 2, QLatin1String(heading[k])});
  for (int k = 0; k < 4; ++k) table.cells.push_back({k + 2, 1, QLatin1String(checks[k])});
  w.layout.grids = {table};
}

// --- The soil and the pipe class ----------------------------------------------

// The soil list: a choice writes the two moduli and the soil class of the
// design point; "User defined" empties the moduli for the user's values; an
// index outside the list (no item chosen) writes 0 into both where the
// crossing says so, else nothing.
ListDef soilList(bool zeroWithoutChoice) {
  ListDef soil;
  soil.name = kSoilList;
  for (const SoilType& s : soilTypes()) soil.items << QString::fromLatin1(s.name);
  soil.onPick = [zeroWithoutChoice](Window& w, int index, const QString&) {
    const QString ep = QStringLiteral("modulus_of_soil_reaction");
    const QString er = QStringLiteral("resilient_modulus");
    if (index < 0 || index >= static_cast<int>(soilTypes().size())) {
      if (!zeroWithoutChoice) return;
      w.setNumber(ep, 0.0);
      w.setNumber(er, 0.0);
      return;
    }
    const SoilType& s = soilTypes()[static_cast<std::size_t>(index)];
    if (!s.soilClass) {
      w.setText(ep, QString());
      w.setText(er, QString());
      w.lineEdit(ep)->setFocus();
      return;
    }
    // Shown through the mask, counted in full (0.2 ksi shows as 1.38 MPa).
    const double ep_shown = crossingShownValue(currentUnits(), Q::Ep, s.ep_ksi);
    const double er_shown = crossingShownValue(currentUnits(), Q::Er, s.er_ksi);
    w.setNumber(ep, ep_shown);
    w.setNumber(er, er_shown);
    DesignPoint().SoilClass = s.soilClass;
  };
  return soil;
}

// A choice of standard refills the pipe classes for it and picks the
// first, "Seamless"; the grade box is narrow for the API grades and wide
// for the ASTM grade names.
void chooseStandard(Window& w, bool api) {
  w.lineEdit(kGrade)->setFixedWidth(api ? kApiGradeWidth : kAstmGradeWidth);
  refillWeldTypes(w, api, kPipeClassList);
  Q_EMIT w.combo(kPipeClassList)->activated(0);
}

// The pipe class is restored in the list it was chosen from: the ASTM list
// for an ASTM grade or for the fifth weld type, which only that list has.
// The grade list of that standard shows the saved grade where it has it, so
// that the weld type is checked against the grade it was saved with.
void restorePipeClass(Window& w, int index) {
  SteelPipeSelector* s = w.selector();
  const QString grade = w.text(kGrade);
  const bool astm = index == 4 || grade.startsWith(QLatin1String("ASTM"));
  if (astm == s->apiChosen())
    w.widget()->findChild<QRadioButton*>(astm ? QStringLiteral("OptionASTM") : QStringLiteral("OptionAPI"))->setChecked(true);
  if (QComboBox* grades = w.combo(astm ? QStringLiteral("Combo3ASTM") : QStringLiteral("APICombo4"))) {
    const int at = grades->findText(grade);
    if (at >= 0) {
      grades->setCurrentIndex(at);
      Q_EMIT grades->activated(at);
    }
  }
  QComboBox* list = w.combo(kPipeClassList);
  if (index < 0 || index >= list->count()) return;
  list->setCurrentIndex(index);
  Q_EMIT list->activated(index);
}

// --- Save ------------------------------------------------------------------------

// The loader's state: the saved pipe class (a list index) is held until the
// grade is back, which tells the list it belongs to; an index outside that
// list selects nothing.
struct Loading {
  int savedPipeClass = -1;
};

// Before the saved boxes: the pipe class, the grade, which brings the pipe
// class back and writes the SMYS and the joint factor (their saved values
// come after it), and the soil list, which writes the two moduli.
std::vector<SaveColumn> columnsOf() {
  SaveColumn pipeClass = listIndexColumn(QStringLiteral("cbo_pipe_class"), kPipeClassList);
  pipeClass.loadValue = [](Window& w, const QVariant& v) {
    w.state<Loading>().savedPipeClass = v.isNull() ? -1 : v.toInt();
    return true;
  };
  SaveColumn grade = textColumn(QStringLiteral("pipe_grade"), kGrade);
  grade.loadValue = [](Window& w, const QVariant& v) {
    w.setText(kGrade, v.toString());
    restorePipeClass(w, w.state<Loading>().savedPipeClass);
    return true;
  };
  return {pipeClass, grade, listIndexColumn(QStringLiteral("cbo_soil"), kSoilList)};
}

// --- Calculate -------------------------------------------------------------------

// The range message of a quantity: English and Metric text and title.
struct RangeMessage {
  CrossingQuantity q;
  QString english, metric;
  QString englishTitle, metricTitle;
};

std::vector<RangeMessage> rangeMessages(const CrossingDef& c) {
  const QString t_en = "Numerical value for operating temperature should be between -20 and 450 [" + kDeg + "F] . ";
  const QString t_si = "Numerical value for operating temperature should be between -29 and 232 [" + kDeg + "C] . ";
  const QString& p = c.titles.pipeRange;
  const QString& se = c.titles.siteRangeEnglish;
  const QString& sm = c.titles.siteRangeMetric;
  return {
      {.q = Q::P,
       .english = "Numerical value for operating pressure should be between 0 - 5000 [psi].    ",
       .metric = "Numerical value for operating pressure should be between 0 - 34.47 [MPa].    ",
       .englishTitle = p,
       .metricTitle = p},
      {.q = Q::T2, .english = t_en, .metric = t_si, .englishTitle = p, .metricTitle = p},
      {.q = Q::D,
       .english = "Numerical value for outside pipe diameter should be between 2 - 42 [in].  ",
       .metric = "Numerical value for outside pipe diameter should be between 2 - 42 [in].  ",
       .englishTitle = p,
       .metricTitle = p},
      {.q = Q::Smys,
       .english = "Numerical value for SMYS should be between 24,000 - 80,000 [psi].  ",
       .metric = "Numerical value for SMYS should be between 165.5 - 551.6 [MPa].  ",
       .englishTitle = p,
       .metricTitle = p},
      {.q = Q::H, .english = c.depthEnglish, .metric = c.depthMetric, .englishTitle = se, .metricTitle = sm},
      {.q = Q::Bd,
       .english = "Numerical value for bored diameter should be between D and D + 6 [in] .  ",
       .metric = c.boreMetric,
       .englishTitle = se,
       .metricTitle = sm},
      {.q = Q::T1, .english = t_en, .metric = t_si, .englishTitle = se, .metricTitle = sm},
  };
}

// A stop at a wall check: the message, then the first tab.
[[noreturn]] void stopAtWall(Window& w, bool withBeep, const QString& title, const QString& text) {
  if (withBeep) beep();
  showMessage(title, text, Icon::Critical);
  w.openPage(0);
  throw CalcStop{};
}

void checkWall(Window& w, const CrossingTitles& t, double d_in, double tw_in) {
  if (!wallRatioWithinLimits(tw_in, d_in))
    stopAtWall(w, true, t.wallRatio,
               QStringLiteral("Numerical value for pipe wall thickness/outside pipe diameter ratio (tw/D)  "
                              "should be between 0.01 and 0.08!  "));
  const WallLimit limit = wallLimitOf(d_in, tw_in);
  if (limit != WallLimit::Within)
    stopAtWall(w, false, limit == WallLimit::BelowMinimum ? t.wallMinimum : t.wallMaximum,
               QString::fromStdString(wallLimitMessage(limit, currentUnits())));
}

// Each box as soon as it is read, before the next: a value outside the
// method's range shows its message, then the beep, and its box is focused
// on its tab and named in the status bar; the wall thickness takes the wall checks; the crossing checks
// its own boxes.
void checkRead(const Plan& p, const std::vector<RangeMessage>& messages, Window& w, const Inputs& read,
               const QString& next) {
  std::size_t k = 0;
  while (k < p.reads.size() && p.reads[k].box != next) ++k;
  if (k == 0) {
    if (p.def.checkFirst) p.def.checkFirst(w);
    return;
  }
  const Plan::Read& r = p.reads[k - 1];
  const double shown = read[r.key];
  if (p.def.checkOwn) p.def.checkOwn(w, r.key, shown);
  if (!r.quantity) return;
  const double d_in = *r.quantity == Q::Bd ? p.working(Q::D, read[QStringLiteral("pipe_outside_diameter")]) : 0.0;
  if (!crossingWithinRange(p.def.crossing, *r.quantity, p.working(*r.quantity, shown), d_in)) {
    for (const RangeMessage& m : messages)
      if (m.q == *r.quantity)
        w.message({.title = m.englishTitle,
                   .text = m.english,
                   .icon = Icon::Exclamation,
                   .metricTitle = m.metricTitle,
                   .metricText = m.metric});
    w.openPage(r.page);
    w.lineEdit(r.box)->setFocus();
    refused(w.lineEdit(r.box));
    throw CalcStop{};
  }
  if (*r.quantity == Q::Tw)
    checkWall(w, p.def.titles, p.working(Q::D, read[QStringLiteral("pipe_outside_diameter")]), p.working(Q::Tw, shown));
}

// With every input read and checked: the minimum wall of 49 CFR 195.106
// (stops on page 0), the crossing's check, the design point, and the
// results through their masks with the check table.
void calculate(const Plan& p, Window& w, const Inputs& in, Outputs& out) {
  const CrossingDef& c = p.def;
  CrossingInputs x{};
  WorkingValues values;
  for (const Plan::Read& r : p.reads) {
    const double v = r.quantity ? p.working(*r.quantity, in[r.key]) : in[r.key];
    values.insert(r.key, v);
    if (r.field) x.*r.field = v;
  }
  const double tmin_in = minimumWall_in(x.d_in, x.p_psi, x.smys_psi, x.f, x.e);
  if (tmin_in > x.tw_in)
    stopAtWall(w, true, c.titles.minimumWall,
               QStringLiteral("Insufficent pipe wall thickness for given operating conditions. In accordance with "
                              "CFR 195 minimum required wall thickness should be ") +
                   fmt(tmin_in, "0.000") + QStringLiteral(" [in.]. Currently wall thickness is ") +
                   fmt(x.tw_in, "0.000") + QStringLiteral(" [in.]."));
  x.weldClass = weldClassOf(w.text(kPipeClassList).toStdString());
  x.soilClass = DesignPoint().SoilClass;
  const CrossingOutcome o = c.check(w, x, values);

  DesignPointRecord& point = DesignPoint();
  point.Depth = x.h_ft;
  if (o.tracks) point.Tracks = *o.tracks;
  point.ResilientModulus = x.er_ksi;
  point.Diameter = x.d_in;
  point.WallRatio = x.tw_in / x.d_in;
  point.SoilModulus = x.ep_ksi;
  point.DepthRatio = o.results.depthRatio;
  point.WidthRatio = o.results.widthRatio;

  // The stresses are shown in their boxes' unit, and so in the table.
  QHash<QString, double> results;
  std::size_t own = 0;
  for (const auto& rows : p.results)
    for (const CrossingResult& r : rows) {
      const double v = r.value ? o.results.*r.value : o.own.at(own++);
      out.set(nameOf(r.key), v);
      results.insert(nameOf(r.key), v);
    }
  for (const auto& [control, text] : o.texts) out.setText(control, text);
  for (int k = 0; k < 4; ++k) {
    const CheckRow& row = kCheckRows[k];
    const QString cell = QStringLiteral("F1Book1(%1,%2)").arg(k + 2);
    out.set(cell.arg(2), results.value(nameOf(row.calculated)));
    out.set(cell.arg(3), results.value(nameOf(row.allowable)));
    out.setText(cell.arg(4), o.results.*row.pass ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
  }
}

// --- Report ----------------------------------------------------------------------

ReportPair pairOf(const Window& w, const char* label, const char* box) {
  return {w.text(nameOf(label)), w.text(nameOf(box))};
}

// The pipe and operational data (the pipe boxes, the pipe class, the steel
// boxes), the site and installation data (the soil, the installation frame,
// the crossing's own pairs), the results but the fatigue resistances, which
// the check table shows, and the check table ruled.
void report(const Plan& p, Window& w) {
  const CrossingDef& c = p.def;
  ReportContent r;
  r.previewCaption = c.previewCaption;
  r.title = c.title;
  r.projectName = w.text(QStringLiteral("Text5(0)"));
  r.location = w.text(QStringLiteral("Text5(1)"));
  r.date = w.text(QStringLiteral("Text5(2)"));
  r.notes = w.notes()->toPlainText();
  r.reference = QStringLiteral("Reference: API RP 1102 \"Steel Rezizuzis Crossing Railroads and Highways\"");
  r.revisionLabel = w.def().report.revisionLabel;

  ReportBlock pipe{QStringLiteral("PIPE AND OPERATIONAL DATA:"), {}};
  for (const SharedInput& b : p.frame("Frame1").boxes) pipe.pairs << pairOf(w, b.label, b.box);
  pipe.pairs << pairOf(w, "Label1(0)", "cboWJF");
  for (const SharedInput& b : p.frame("Frame3").boxes) pipe.pairs << pairOf(w, b.label, b.box);

  ReportBlock site{QStringLiteral("SITE AND INSTALLATION DATA:"), {}};
  site.pairs << ReportPair{QStringLiteral("Soil Type:"), w.text(kSoilList)};
  for (const char* frame : {"Frame5", "Frame6"})
    for (const SharedInput& b : p.frame(frame).boxes) site.pairs << pairOf(w, b.label, b.box);
  for (const CrossingInput& b : c.inputs)
    if (qstrcmp(b.frame, "Frame6") == 0) site.pairs << pairOf(w, b.label, b.box);
  for (const SitePair& s : c.site) {
    if (s.box) {
      site.pairs << pairOf(w, s.label, s.box);
      continue;
    }
    QString chosen;
    for (const auto& [option, text] : s.options)
      if (w.widget()->findChild<QRadioButton*>(option)->isChecked()) chosen = text;
    site.pairs << ReportPair{s.caption, chosen};
  }

  ReportBlock results{QStringLiteral("RESULTS:"), {}};
  for (const auto& rows : p.results)
    for (const CrossingResult& b : rows)
      if (qstrcmp(b.box, "Text9(18)") != 0 && qstrcmp(b.box, "Text9(19)") != 0)
        results.pairs << pairOf(w, b.label, b.box);

  ReportBlock table{QString(), {}};
  const QString book = QStringLiteral("F1Book1");
  table.table << QStringList{w.cell(book, 1, 1), QStringLiteral("Calculated"), QStringLiteral("Allowable"),
                             QStringLiteral("PASS/FAIL")};
  const char* const rows[] = {"Hoop", "Effective", "Girth Welds", "Long. Welds"};
  for (int k = 0; k < 4; ++k)
    table.table << QStringList{QLatin1String(rows[k]), w.cell(book, k + 2, 2), w.cell(book, k + 2, 3),
                               w.cell(book, k + 2, 4)};
  r.blocks << pipe << site << results << table;
  showReport(r);
}

}  // namespace

void mendBox(Window& w, int page, const QString& box) {
  w.openPage(page);
  w.lineEdit(box)->clear();
  w.lineEdit(box)->setFocus();
  throw CalcStop{};
}

WindowDef crossingWindow(const CrossingDef& c) {
  const auto p = std::make_shared<const Plan>(c);
  WindowDef w;
  w.name = c.name;
  w.caption = c.title;
  w.revision = c.revision;
  w.layout.topTwips = 50;
  w.layout.calculateButton = QStringLiteral("Command2");
  w.layout.saveButton = QStringLiteral("Command3");
  w.layout.reportButton = QStringLiteral("Command4");
  w.layout.selectAll = SelectAll::AllButNotes;
  w.steps.domainErrorTitle = c.title;

  SelectorBinding pipe;
  pipe.caption = QStringLiteral("Pipe Properties:");
  pipe.odBox = QStringLiteral("Text1(1)");
  pipe.wholeMillimetresAbove406 = true;
  pipe.wtBox = QStringLiteral("Text1(2)");
  pipe.gradeBox = kGrade;
  pipe.smysBox = QStringLiteral("Text1(4)");
  pipe.lists = SelectorBinding::Lists::PickedAll;
  pipe.beforeEmptying = chooseStandard;
  w.layout.selectors = {pipe};
  w.layout.lists = {weldJointFactorList(QString(), QStringLiteral("Text1(6)"), c.titles.pipeClass, 0, kPipeClassList),
                    soilList(c.soilZeroWithoutChoice)};
  w.boxes = boxesOf(*p);
  w.steps.notRead = c.notRead;
  describeFrames(*p, w);
  describePages(*p, w);

  StepDef check{QStringLiteral("Command2")};
  for (const Plan::Read& r : p->reads) check.reads << r.key;
  check.checkReads = [p, messages = rangeMessages(c)](Window& win, const Inputs& read, const QString& next) {
    checkRead(*p, messages, win, read, next);
  };
  check.calculate = [p](Window& win, const Inputs& in, Outputs& out) { calculate(*p, win, in, out); };
  for (const auto& rows : p->results)
    for (const CrossingResult& r : rows) check.results << nameOf(r.box);
  for (const LabelDef& l : c.labels) check.results << l.name;
  for (int row = 2; row <= 5; ++row)
    for (int column = 2; column <= 4; ++column) check.results << QStringLiteral("F1Book1(%1,%2)").arg(row).arg(column);
  check.opensPage = 2;
  w.steps.own = {check};
  w.steps.calculateRefusal = RefusalView::PageOfBox;

  if (c.tabsKeepFocus) w.layout.focus = w.layout.tabControl;
  w.hooks.load = [&c](Window& win) {
    resetDesignPointForCrossingLoad(DesignPoint());
    if (c.load) c.load(win);
  };
  w.hooks.afterLoad = c.afterLoad;

  w.save.enabled = true;
  w.save.messageTitle = c.titles.save;
  w.save.calculationRefusal = RefusalView::Stays;
  w.save.requiredNow = [p](const Window& win) {
    QStringList boxes;
    for (const SharedFrame& f : p->frames)
      if (qstrcmp(f.frame, "fraSF") != 0)
        for (const SharedInput& b : f.boxes) boxes << nameOf(b.box);
    return boxes + p->def.required(win);
  };
  w.save.columns = columnsOf();
  w.save.columnsAfter = c.columns;
  w.steps.state = windowState<Loading>();
  w.save.step = c.save;
  w.report.enabled = true;
  w.report.revisionLabel = c.revision.mid(2).chopped(1);  // "Revision: 13.0.1"
  w.report.step = [p](Window& win) { report(*p, win); };
  return w;
}

}  // namespace quarvel::api1102
