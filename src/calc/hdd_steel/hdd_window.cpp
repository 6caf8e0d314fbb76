// Pull force and installation stresses of a steel pipeline installed by
// horizontal directional drilling (frmHDD), after the PRCI design guide
// "Installation of Rezizuzis by Horizontal Directional Drilling": the pipe,
// mud and soil on the first tab, the five sections of the bore path on the
// second, the weights and section forces on the third, the stress checks at
// the points B to F on the fourth.  The formulas are in pull_force_math.

#include <QComboBox>
#include <QWidget>
#include <QFont>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <array>
#include <cmath>
#include <type_traits>
#include <vector>

#include "calc/hdd_steel/pull_force_math.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/services.hpp"
#include "common/shared_routines_math.hpp"
#include "common/window_registry.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"

namespace quarvel::hdd_steel {

namespace {

const QString kTitle = QStringLiteral("HDD - Pull Force and Installation Stress Analysis");
const QString kReference = QStringLiteral(
    "Reference: \"Installation of Rezizuzis by Horizontal Directional Drilling\", PRCI Report PR-227-9424");
const QString kDeg = QStringLiteral("\u00B0");
const QString kCubed = QStringLiteral("\u00B3");

QString grid(int n) { return QStringLiteral("F1Book1(%1)").arg(n); }

// --- The inputs ---------------------------------------------------------------

// The twenty inputs: their captions, quantities, defaults and save columns.
// A Metric default is the English one converted, but for Young's modulus and
// the water, which have figures of their own.
std::vector<BoxDef> inputBoxes() {
  using Q = Quantity;
  const auto converted = [](int i, const QString& english, const QString& metric, double value, const char* mask,
                            Q q, const char* metricMask) {
    return withConvertedDefault(inputBox(i, english, metric), q, value, mask, metricMask, kHddUnits);
  };
  const auto own = [](BoxDef b, Q q, double english, const char* mask, double metric, const char* metricMask) {
    b.quantity = q;
    return withDefaults(b, english, mask, metric, metricMask);
  };
  const QString length_ft = QStringLiteral("Measured Length [ft]");
  const QString length_m = QStringLiteral("Measured Length [m]");
  const QString angle = QStringLiteral("Angle of Inclination [") + kDeg + QLatin1Char(']');
  const QString half = QStringLiteral("Half of the Angle of Inclination [") + kDeg + QLatin1Char(']');
  const QString radius_ft = QStringLiteral("Radius of Curvature [ft]");
  const QString radius_m = QStringLiteral("Radius of Curvature [m]");
  return {
      converted(0, "Pipe Outside Diameter [in.]", "Pipe Outside Diameter [mm]", 12.75, "0.00", Q::Inches, "0.0")
          .saved(QStringLiteral("pipe_outside_diameter"), QStringLiteral("##0.00")),
      converted(1, "Pipe Wall Thickness [in.]", "Pipe Wall Thickness [mm]", 0.25, "0.000", Q::Inches, "0.000")
          .saved(QStringLiteral("pipe_wall_thickness"), QStringLiteral("##0.000")),
      converted(2, "Specified Minimum Yield Strength [psi]", "Specified Minimum Yield Strength [MPa]", 35000,
                "#,###,##0", Q::Psi, "#,###,##0.0")
          .saved(QStringLiteral("pipe_smys"), QStringLiteral("#,###,##0")),
      own(inputBox(3, "Young's Modulus for Steel [ksi]", "Young's Modulus for Steel [Mpa]"), Q::Psi, 30000,
          "#,###,##0", 207000, "#,###,##0")
          .saved(QStringLiteral("modulus_of_elasticity"), QStringLiteral("#,###,##0")),
      converted(4, "Poisson's Ratio for Steel", "Poisson's Ratio for Steel", 0.3, "0.00", Q::None, "0.00")
          .saved(QStringLiteral("poissons_ratio"), QStringLiteral("#,##0.00")),
      converted(5, QStringLiteral("Mud Weight [lbs/ft") + kCubed + QLatin1Char(']'),
                QStringLiteral("Mud Weight [kN/m") + kCubed + QLatin1Char(']'), 89.76, "0.0", Q::UnitWeight, "0.0")
          .saved(QStringLiteral("mud_weight"), QStringLiteral("#,##0.00")),
      converted(6, "Soil Friction Coefficient", "Soil Friction Coefficient", 0.3, "0.00", Q::None, "0.00")
          .saved(QStringLiteral("soil_friction_coefficient"), QStringLiteral("0.00")),
      converted(7, "Fluid Drag Coefficient [psi]", "Fluid Drag Coefficient [kPa]", 0.05, "0.00", Q::DragPsi, "0.00")
          .saved(QStringLiteral("fluid_drag_coefficient"), QStringLiteral("0.00")),
      own(inputBox(8, QStringLiteral("Water Density [lbs/ft") + kCubed + QLatin1Char(']'),
                   QStringLiteral("Water Weight [kN/m") + kCubed + QLatin1Char(']')),
          Q::UnitWeight, 62.4, "0.00", 9.81, "0.00")
          .saved(QStringLiteral("water_density"), QStringLiteral("#,##0.00")),
      converted(9, length_ft, length_m, 116.1, "0.0", Q::Feet, "0.0")
          .saved(QStringLiteral("m_length_a_b"), QStringLiteral("#,##0.0")),
      converted(10, angle, angle, 20, "0.0", Q::None, "0.0")
          .saved(QStringLiteral("inclination_a_b"), QStringLiteral("#,##0.0")),
      converted(11, length_ft, length_m, 349.1, "0.0", Q::Feet, "0.0")
          .saved(QStringLiteral("m_length_b_c"), QStringLiteral("#,##0.0")),
      converted(12, half, half, 10, "0.0", Q::None, "0.0")
          .saved(QStringLiteral("inclination_b_c"), QStringLiteral("#,##0.0")),
      converted(13, radius_ft, radius_m, 1000, "0.0", Q::Feet, "0.0")
          .saved(QStringLiteral("radius_1"), QStringLiteral("#,##0.0")),
      converted(14, length_ft, length_m, 500.3, "0.0", Q::Feet, "0.0")
          .saved(QStringLiteral("m_length_c_d"), QStringLiteral("#,##0.0")),
      converted(15, length_ft, length_m, 293.2, "0.0", Q::Feet, "0.0")
          .saved(QStringLiteral("m_length_d_e"), QStringLiteral("#,##0.0")),
      converted(16, half, half, 7, "0.0", Q::None, "0.0")
          .saved(QStringLiteral("inclination_d_e"), QStringLiteral("#,##0.0")),
      converted(17, radius_ft, radius_m, 1200, "0.0", Q::Feet, "0.0")
          .saved(QStringLiteral("radius_2"), QStringLiteral("#,##0.0")),
      converted(18, length_ft, length_m, 266.2, "0.0", Q::Feet, "0.0")
          .saved(QStringLiteral("m_length_e_f"), QStringLiteral("#,##0.0")),
      converted(19, angle, angle, 14, "0.0", Q::None, "0.0")
          .saved(QStringLiteral("inclination_e_f"), QStringLiteral("#,##0.0")),
  };
}

// The five sections: their frames on the input and result tabs, their
// input boxes and their result boxes.
struct Section {
  const char* inputFrame;
  const char* resultFrame;
  QString caption;
  int firstInput, lastInput, firstResult, lastResult;
  const char* path;  // the section's points in its result boxes' keys ("friction_a_b")
};

const std::array<Section, 5>& sections() {
  static const std::array<Section, 5> s = {{
      {"Frame2", "Frame9", QStringLiteral("Straight Section \"A - B\" Downslope: "), 9, 10, 26, 29, "a_b"},
      {"Frame4", "Frame10", QStringLiteral("Curved Section \"B - C\" Downslope: "), 11, 13, 30, 34, "b_c"},
      {"Frame5", "Frame11", QStringLiteral("Straight Section \"C - D\": "), 14, 14, 35, 38, "c_d"},
      {"Frame6", "Frame12", QStringLiteral("Curved Section \"D - E\" Upslope: "), 15, 17, 39, 43, "d_e"},
      {"Frame7", "Frame13", QStringLiteral("Straight Section \"E - F\" Upslope: "), 18, 19, 44, 47, "e_f"},
  }};
  return s;
}

// --- The result grids ---------------------------------------------------------

const char* const kPoints[] = {"B", "C", "D", "E", "F"};

// The row labels as designed: grid 0 keeps a trailing blank after its
// bending row, grids 2 and 3 after their hoop row.
QString rowLabel(int n, int row) {
  switch (row) {
    case 2: return QStringLiteral("Tensile Stress");
    case 3: return n == 0 ? QStringLiteral("Bending Stress ") : QStringLiteral("Bending Stress");
    case 4: return n == 2 || n == 3 ? QStringLiteral("External Hoop Stress ") : QStringLiteral("External Hoop Stress");
    case 5: return QStringLiteral("Unity Check: Tensile & Bending Stress");
    default: return QStringLiteral("Unity Check: Tensile,Bending & Hoop Stress");
  }
}

QString cellName(int n, int row, int column) { return grid(n) + QStringLiteral("(%1,%2)").arg(row).arg(column); }

GridDef gridDef(int n) {
  GridDef g;
  g.name = grid(n);
  g.rows = 6;
  g.columns = 4;
  g.numberedRows = false;
  g.widths = {36, 11, 8, 10};
  g.cells = {{1, 1, QStringLiteral("Point: \"%1\"").arg(QLatin1String(kPoints[n]))},
             {1, 2, QStringLiteral("This Project")},
             {1, 3, QStringLiteral("Allowable")},
             {1, 4, QStringLiteral("PASS/FAIL")}};
  for (int r = 2; r <= 6; ++r) g.cells.push_back({r, 1, rowLabel(n, r)});
  // The stress rows name their unit.
  for (int r = 2; r <= 4; ++r) {
    g.englishCells.push_back({r, 1, rowLabel(n, r) + QStringLiteral(" [psi]")});
    g.metricCells.push_back({r, 1, rowLabel(n, r) + QStringLiteral(" [MPa]")});
  }
  // The stresses and their allowables in psi, in MPa under Metric, where the
  // point D grid shows its hoop allowable without a leading zero; the rows
  // of the unity checks are written as texts.
  g.quantities = {Quantity::None, Quantity::Psi, Quantity::Psi, Quantity::None};
  g.masks = {QString(), QStringLiteral("#,##0"), QStringLiteral("#,##0"), QString()};
  g.metricMasks = {QString(), QStringLiteral("#,##0.0"), QStringLiteral("#,##0.0"), QString()};
  if (n == 2) g.metricCellMasks = {{4, 3, QStringLiteral("#,##.0")}};
  return g;
}

void emptyGrids(Window& w) {
  for (int n = 0; n < 5; ++n)
    for (int r = 2; r <= 6; ++r)
      for (int c = 2; c <= 4; ++c) w.setCell(grid(n), r, c, QString());
}

// --- Building the window ------------------------------------------------------

// What the description cannot say: the grids' cells in the stress tables'
// font, the headings' first cell bold, and the API grade list, which offers
// its items only.
void build(Window& w) {
  const QFont regular(QStringLiteral("Arial"), 8);
  QFont bold = regular;
  bold.setBold(true);
  for (int n = 0; n < 5; ++n) {
    QTableWidget* t = w.grid(grid(n));
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 4; ++c) {
        t->item(r, c)->setFont(r == 0 && c == 0 ? bold : regular);
        t->item(r, c)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      }
  }
  w.combo(QStringLiteral("APICombo4"))->setEditable(false);
}

// --- Calculate ----------------------------------------------------------------

// The key of a section's result box: what it holds and the section's points.
QString sectionKey(const char* what, const char* path) {
  return QLatin1String(what) + QLatin1Char('_') + QLatin1String(path);
}

// A result box, by its key, and its value in its working unit.
struct Result {
  QString key;
  double value;
};

// The force results of one section: the normal force of a curve, the
// friction as its magnitude, the drag, the tension and the cumulative load.
template <typename Forces>
void addSection(std::vector<Result>& results, const Forces& f, const Section& s) {
  if constexpr (std::is_same_v<Forces, CurveForces>) results.push_back({sectionKey("normal_force", s.path), f.normal_lb});
  results.push_back({sectionKey("friction", s.path), std::fabs(f.friction_lb)});
  results.push_back({sectionKey("drag", s.path), f.drag_lb});
  results.push_back({sectionKey("tension", s.path), f.tension_lb});
  results.push_back({sectionKey("pull_load", s.path), f.load_lb});
}

// The weights, the forces of the five sections and the total pull force.
std::vector<Result> resultsOf(const PullForce& r) {
  std::vector<Result> results = {{QStringLiteral("pipe_weight_in_air"), r.wa_lb_ft},
                                 {QStringLiteral("pipe_exterior_volume"), r.ae_ft3_ft},
                                 {QStringLiteral("pipe_interior_volume"), r.ai_ft3_ft},
                                 {QStringLiteral("weight_of_water"), r.ww_lb_ft},
                                 {QStringLiteral("displaced_mud_weight"), r.wm_lb_ft},
                                 {QStringLiteral("effective_pipe_weight"), r.ws_lb_ft}};
  addSection(results, r.ab, sections()[0]);
  addSection(results, r.bc, sections()[1]);
  addSection(results, r.cd, sections()[2]);
  addSection(results, r.de, sections()[3]);
  addSection(results, r.ef, sections()[4]);
  results.push_back({QStringLiteral("total_pull_force"), r.total_lb});
  return results;
}

QString verdict(const StressCheck& c) { return c.pass ? QStringLiteral("Pass") : QStringLiteral("Fail"); }

// The stresses in psi under English, in MPa under Metric (the grids'
// columns convert and mask them); the interaction values and the verdicts
// as texts, which stand under any unit system.
void showStresses(Outputs& out, const InstallationStresses& s) {
  for (int n = 0; n < 5; ++n) {
    const PointStresses& p = s.points[static_cast<std::size_t>(n)];
    const std::array<std::pair<const StressCheck*, double>, 3> stresses = {
        {{&p.tensile, s.ft_allow_psi}, {&p.bending, s.fb_allow_psi}, {&p.hoop, s.hoop_allow_psi}}};
    for (int k = 0; k < 3; ++k) {
      const int row = k + 2;
      const auto& [check, allowable] = stresses[static_cast<std::size_t>(k)];
      out.set(cellName(n, row, 2), check->value);
      out.set(cellName(n, row, 3), allowable);
      out.setText(cellName(n, row, 4), verdict(*check));
    }
    for (const auto& [row, check] : {std::pair{5, &p.unity_tb}, std::pair{6, &p.unity_tbh}}) {
      out.setText(cellName(n, row, 2), fmt(check->value, "0.00"));
      out.setText(cellName(n, row, 3), fmt(1, "0.00"));
      out.setText(cellName(n, row, 4), verdict(*check));
    }
  }
}

// Both stages of one press: the pull force, then the stresses at B to F on
// its unrounded loads.  A press that fails leaves no result of either.
void calculate(Window& w, const Inputs& in, Outputs& out) {
  const bool filled = w.widget()->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked();
  const Units units = currentUnits();
  const HddInputs hdd = {.od_in = in["pipe_outside_diameter"],
                         .wt_in = in["pipe_wall_thickness"],
                         .smys_psi = in["pipe_smys"],
                         .e_psi = youngsModulusPsi(units, in["modulus_of_elasticity"]),
                         .poisson = in["poissons_ratio"],
                         .mud_lb_ft3 = in["mud_weight"],
                         .soil_friction = in["soil_friction_coefficient"],
                         .mud_drag_psi = in["fluid_drag_coefficient"],
                         .water_lb_ft3 = in["water_density"],
                         .filled = filled,
                         .l_ab_ft = in["m_length_a_b"],
                         .theta_ab_deg = in["inclination_a_b"],
                         .l_bc_ft = in["m_length_b_c"],
                         .beta_bc_deg = in["inclination_b_c"],
                         .r_bc_ft = in["radius_1"],
                         .l_cd_ft = in["m_length_c_d"],
                         .l_de_ft = in["m_length_d_e"],
                         .beta_de_deg = in["inclination_d_e"],
                         .r_de_ft = in["radius_2"],
                         .l_ef_ft = in["m_length_e_f"],
                         .theta_ef_deg = in["inclination_e_f"]};
  PullForce r;
  InstallationStresses s;
  try {
    r = pullForce(hdd);
    s = installationStresses(hdd, {r.ab.load_lb, r.bc.load_lb, r.cd.load_lb, r.de.load_lb, r.ef.load_lb});
  } catch (const DomainError&) {
    emptyGrids(w);
    throw;
  }
  for (const Result& result : resultsOf(r)) out.set(result.key, result.value);
  showStresses(out, s);
  // The stress tab opens with the pull-force tab, which the step brings forward.
  w.tabs()->setTabEnabled(3, true);
}

// --- Save -----------------------------------------------------------------------

// The water option after the boxes' columns: 1 for a pipe filled with water.
SaveColumn waterColumn() {
  SaveColumn water{QStringLiteral("option_water"), QString(), SaveKind::OptionFlag, {}, {}};
  water.saveValue = [](const Window& w) {
    return QVariant(w.widget()->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked() ? 1 : 0);
  };
  // 1 restores "Yes", any other value (none included) "No".
  water.loadValue = [](Window& w, const QVariant& v) {
    bool ok = false;
    const bool filled = v.toInt(&ok) == 1 && ok;
    w.widget()->findChild<QRadioButton*>(filled ? QStringLiteral("Option1") : QStringLiteral("Option2"))->setChecked(true);
    return true;
  };
  return water;
}

// --- Reports --------------------------------------------------------------------

// The pull force: the pipe, the mud and the bore path section by section,
// then the weights and the total pull force.
ReportDef pullForceReport() {
  ReportDef r;
  r.enabled = true;
  r.previewCaption = kTitle;
  r.title = kTitle;
  r.reference = kReference;
  ReportFrames data{QStringLiteral("PIPE AND PROFILE DATA:"), {QStringLiteral("Frame1"), QStringLiteral("Frame3")}};
  for (const Section& s : sections()) data.frames << QLatin1String(s.inputFrame);
  r.frames = {data, {QStringLiteral("RESULTS OF CALCULATION:"), {QStringLiteral("Frame8"), QStringLiteral("Frame14")}}};
  return r;
}

// The stress checks: the five grids as the window shows them, cell by cell.
ReportDef stressReport() {
  ReportDef r;
  r.enabled = true;
  r.button = QStringLiteral("Command10");
  r.previewCaption = kAppTitle + QStringLiteral(" - HDD Installation Stress Analysis");
  r.title = QStringLiteral("HDD - Installation Stress Analysis");
  r.reference = kReference;
  r.pairs = false;
  for (int n = 0; n < 5; ++n) r.grids << grid(n);
  return r;
}

// --- The description ------------------------------------------------------------

QStringList boxRow(int i) { return {box(i)}; }

QList<QStringList> boxRows(int from, int to) {
  QList<QStringList> rows;
  for (int i = from; i <= to; ++i) rows << boxRow(i);
  return rows;
}

const WindowDef& hddDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmHDD");
    w.caption = QStringLiteral("Installation of Steel Rezizuzis by HDD - Pull Force and Installation Stress Analysis");
    w.layout.topTwips = 0;
    // Select-all on every box; the notes keep their caret.
    w.layout.selectAll = SelectAll::AllButNotes;
    w.layout.calculateButton = QStringLiteral("Command2");
    w.layout.saveButton = QStringLiteral("Command3");
    w.boxes = inputBoxes();
    w.steps.quantities = kHddUnits;
    // Under a unit system of neither name the result boxes stay as they
    // were, and the stress grids gain their verdicts alone.
    w.steps.otherUnitSystem = OtherUnitSystem::WritesNoFigures;
    const auto result = [&w](int i, const QString& key, const char* english, const char* metric, Quantity q,
                             const char* mask, const char* metricMask) {
      BoxDef b = resultBox(i, QString::fromUtf8(english), QString::fromUtf8(metric), QLatin1String(mask)).keyed(key);
      b.metricMask = QLatin1String(metricMask);
      b.quantity = q;
      w.boxes.push_back(b);
    };
    using Q = Quantity;
    result(20, QStringLiteral("pipe_weight_in_air"), "Pipe Weight in Air [lbs/ft]", "Pipe Weight in Air [kN/m]",
           Q::WeightPerFoot, "#,##0.00", "#,##0.000");
    result(21, QStringLiteral("pipe_exterior_volume"), "Pipe Exterior Volume [ft³/ft]", "Pipe Exterior Volume [cm³/cm]",
           Q::VolumePerFoot, "#,##0.00", "#,##0.00");
    result(22, QStringLiteral("pipe_interior_volume"), "Pipe Interior Volume [ft³/ft]", "Pipe Interior Volume [cm³/cm]",
           Q::VolumePerFoot, "#,##0.00", "#,##0.00");
    result(23, QStringLiteral("weight_of_water"), "Weight of Water [lbs/ft]", "Weight of Water [kN/m]", Q::WeightPerFoot,
           "#,##0.00", "#,##0.00");
    result(24, QStringLiteral("displaced_mud_weight"), "Displaced Mud Weight [lbs/ft]", "Displaced Mud Weight [kN/m]",
           Q::WeightPerFoot, "#,##0.00", "#,##0.000");
    result(25, QStringLiteral("effective_pipe_weight"), "Effective Weight of Pipe [lbs/ft]",
           "Effective Weight of Pipe [kN/m]", Q::WeightPerFoot, "#,##0.000", "#,##0.000");
    // The forces: pounds in whole numbers, kilonewtons with one decimal.
    const auto force = [&result](int i, const QString& key, const char* english, const char* metric) {
      result(i, key, english, metric, Q::Pounds, "#,###", "#,###.0");
    };
    for (const Section& s : sections()) {
      int i = s.firstResult;
      if (s.lastResult - s.firstResult == 4)
        force(i++, sectionKey("normal_force", s.path), "Normal Force [lbs]", "Normal Force [kN]");
      force(i++, sectionKey("friction", s.path), "Friction from Soil [lbs]", "Friction from Soil [kN]");
      force(i++, sectionKey("drag", s.path), "Drag Forces from Mud [lbs]", "Drag Forces from Mud [kN]");
      force(i++, sectionKey("tension", s.path), "Tension on Section [lbs]", "Tension on Section [kN]");
      force(i, sectionKey("pull_load", s.path), "Cumulative Pull Load [lbs]", "Cumulative Pull Load [kN]");
    }
    force(48, QStringLiteral("total_pull_force"), "Total Pull Force [lbs]", "Total Pull Force [kN]");
    for (int i = 0; i <= 19; ++i) w.steps.readOrder.push_back(i);
    w.steps.calculateOpensPage = 2;
    // The first box that is not numeric comes to the front on its page.
    w.steps.calculateRefusal = RefusalView::PageOfBox;

    // The pipe and mud on the first page, the bore path on the second, the
    // forces on the third, the stress checks on the fourth (open once a
    // Calculate has passed).
    w.layout.pages = {
        {QStringLiteral("Pipe and Operational Characteristics"),
         {{QStringLiteral("frmProject"), QStringLiteral("frmSelectPipe")},
          {QStringLiteral("Frame1"), QStringLiteral("Frame3")}},
         {QStringLiteral("Command9"), QStringLiteral("Command5"), QStringLiteral("Command1")}},
        {QStringLiteral("Installation and Site Characteristics "),
         {{QStringLiteral("Frame2"), QStringLiteral("Frame4"), QStringLiteral("Frame5")},
          {QStringLiteral("Frame6"), QStringLiteral("Frame7")}},
         {QStringLiteral("Command8"), QStringLiteral("Command6"), QStringLiteral("Command2")}},
        {QStringLiteral(" Results: Pull Force Analysis    "),
         {{QStringLiteral("Frame8"), QStringLiteral("Frame9"), QStringLiteral("Frame10")},
          {QStringLiteral("Frame11"), QStringLiteral("Frame12"), QStringLiteral("Frame13"), QStringLiteral("Frame14")}},
         {QStringLiteral("Command4"), QStringLiteral("Command7")}},
        {QStringLiteral("Results: Stress Analysis     "),
         {{grid(0), grid(1), grid(2)}, {grid(3), grid(4)}},
         {QStringLiteral("Command10"), QStringLiteral("Command3")},
         false},
    };
    QList<QStringList> fluid = boxRows(5, 8);
    fluid << QStringList{QStringLiteral("Label2"), QStringLiteral("Option1"), QStringLiteral("Option2")};
    w.layout.frames = {{QStringLiteral("Frame1"), {}, boxRows(0, 4)},
                       {QStringLiteral("Frame3"), {}, fluid},
                       {QStringLiteral("Frame8"), {}, boxRows(20, 25)},
                       {QStringLiteral("Frame14"), {}, boxRows(48, 48)}};
    for (const Section& s : sections()) {
      w.layout.frames.push_back({QLatin1String(s.inputFrame), s.caption, boxRows(s.firstInput, s.lastInput)});
      w.layout.frames.push_back({QLatin1String(s.resultFrame), s.caption, boxRows(s.firstResult, s.lastResult)});
    }
    w.layout.labels = {{QStringLiteral("Label2"), QStringLiteral("Pipe Filled with Water: ")}};
    w.layout.options = {{QStringLiteral("Option1"), QStringLiteral("Yes")}, {QStringLiteral("Option2"), QStringLiteral("No"), true}};
    for (int n = 0; n < 5; ++n) w.layout.grids.push_back(gridDef(n));

    const auto button = [&w](const char* name, const char* caption, std::function<void(Window&)> onClick) {
      w.layout.buttons.push_back({QLatin1String(name), QString::fromLatin1(caption), std::move(onClick)});
    };
    button("Command1", "Next  ->", [](Window& win) { win.openPage(1); });
    button("Command5", "Clear", [](Window& win) {
      for (int i : {0, 1, 2, 5}) win.setBoxText(i, QString());
      win.box(0)->setFocus();
    });
    button("Command9", "PRCI - Design Guide", [](Window&) {
      if (!shellSucceeded(Services::get().shellOpen(programFile(QStringLiteral("\\hdd.pdf")))))
        showMessage(kAppTitle,
                    QStringLiteral("Error loading PRCI HDD Report. In order to view document a PDF reader should be "
                                   "installled"),
                    Icon::Critical);
    });
    button("Command8", "Schematics", [](Window&) {
      if (QWidget* s = showWindow(QStringLiteral("frmHDDSchematics"))) s->setFocus();
    });
    button("Command6", "Clear", [](Window& win) {
      for (int i = 9; i <= 19; ++i) win.setBoxText(i, QString());
      win.box(9)->setFocus();
    });
    // The stress page stays as it is until a Calculate has opened it.
    button("Command7", "Next  ->", [](Window& win) { win.tabs()->setCurrentIndex(3); });

    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Pipe Properties:");
    pipe.odBox = box(0);
    pipe.wholeMillimetresAbove406 = true;
    pipe.wtBox = box(1);
    pipe.smysBox = box(2);
    pipe.emptiedOnStandard = boxNames(0, 2);
    pipe.lists = SelectorBinding::Lists::PickedSizeAndWall;
    // A size pick goes on to pick the first grade, as the grade list's own
    // pick does.
    pipe.grades = SelectorBinding::Grades::FollowSize;
    w.layout.selectors = {pipe};

    w.hooks.build = build;
    w.layout.dateReadOnly = true;
    w.steps.calculate = calculate;
    w.save.enabled = true;
    w.save.calculationRefusal = RefusalView::Stays;
    w.save.required = boxNames(0, 19);
    w.save.columnsAfter = {waterColumn()};
    w.report = pullForceReport();
    w.moreReports = {stressReport()};
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmHDD", &hddDef);

}  // namespace

}  // namespace quarvel::hdd_steel
