// The API RP 1102 check of a liquid pipeline crossing a railroad
// (frmLiquid_Railroad), a crossing window (crossing_window) with its own
// girth weld distance, number of tracks and rail loading, and the
// double-track factors and cyclic stresses of the rail load.  The check is
// in railroad_crossing_math.

#include <QComboBox>
#include <QDate>

#include "calc/api1102/crossing_window.hpp"
#include "calc/api1102/railroad_crossing_math.hpp"
#include "common/globals.hpp"
#include "common/services.hpp"
#include "common/units_math.hpp"
#include "frame/window_text.hpp"

namespace quarvel::api1102 {

namespace {

const QString kTitle = QStringLiteral("API 1102 - Liquid Rezizuzi Crossing Railroad");
const QString kTracks = QStringLiteral("Text3(4)");

// The project date must read as a date, in the forms the date box is
// written in, before any number is read: a beep, the box emptied and
// focused on its page, and named in the status bar.
void checkDate(CalcWindow& w) {
  const QString date = w.text(QStringLiteral("Text5(2)")).trimmed();
  for (const char* form : {"M/d/yyyy", "M/d/yy", "yyyy-MM-dd", "d.M.yyyy"})
    if (QDate::fromString(date, QLatin1String(form)).isValid()) return;
  // The crossings bring a refused box's page to the front.
  w.refuse(QStringLiteral("Text5(2)"), QStringLiteral("Not a date"));
  throw CalcStop{};
}

// The number of tracks, 1 or 2: any other number is told, and the box mended.
void checkTracks(CalcWindow& w, const QString& box, double shown) {
  if (box != kTracks) return;
  const std::optional<int> n = tracksOf(shown);
  if (n == 1 || n == 2) return;
  showMessage(QStringLiteral("API 1102 Steel Rezizuzi Crossing Railroads"),
              QStringLiteral("Number of tracks can be 1 or 2!   "), Icon::Exclamation);
  mendBox(w, 1, box);
}

// The tracks and the rail load of the check; the two double-track charts
// can be opened only for two tracks.
CrossingOutcome check(CalcWindow& w, const CrossingInputs& shared, const WorkingValues& v) {
  RailroadCrossingInputs in{};
  static_cast<CrossingInputs&>(in) = shared;
  in.tracks = *tracksOf(v.value(kTracks));
  in.w_psi = v.value(QStringLiteral("Text3(5)"));
  in.sf1 = v.value(QStringLiteral("Text6(0)"));
  in.sf2 = v.value(QStringLiteral("Text6(1)"));
  in.sf3 = v.value(QStringLiteral("Text6(2)"));
  const RailroadCrossingResults r = railroadCrossing(in);
  for (int chart : {4, 7}) w.control(indexed("Command7", chart))->setVisible(in.tracks == 2);
  return {r, {r.nh, r.khr, r.ghr, r.dshr_psi, r.nl, r.klr, r.glr, r.dslr_psi}, {},
          static_cast<std::int16_t>(in.tracks)};
}

// Picks an item of a list as the user would, running its step.
void pick(QComboBox* list, int index) {
  if (!list || index < 0 || index >= list->count()) return;
  list->setCurrentIndex(index);
  Q_EMIT list->activated(index);
}

// The wall-thickness lists as the load leaves them: the API list shows
// 0.068 (1.7 mm), the ASTM list takes two more walls, each with the inch
// figure it stands for as the selector's own items, and shows its first.
void loadWallLists(CalcWindow& w) {
  QComboBox* apiWalls = w.combo(QStringLiteral("APICombo2"));
  pick(apiWalls, apiWalls->findText(isMetric() ? fmt(1.7, "0.0") : fmt(0.068, "0.000")));
  QComboBox* astmWalls = w.combo(QStringLiteral("Combo2ASTM"));
  for (const double wall_in : {0.068, 0.095}) {
    if (isEnglish()) astmWalls->addItem(fmt(wall_in, "0.000"), wall_in);
    if (isMetric()) astmWalls->addItem(fmt(wall_in * kMmPerIn, "0.0"), wall_in);
  }
  pick(astmWalls, 0);
}

CrossingDef railroad() {
  CrossingDef c;
  c.crossing = Crossing::Railroad;
  c.name = QStringLiteral("frmLiquid_Railroad");
  c.title = kTitle;
  c.revision = QStringLiteral(" (Revision: 10.0.0)");
  c.previewCaption = QStringLiteral("Liquid Rezizuzi Crossing Railroad");
  c.titles = {kAppTitle, kAppTitle, kAppTitle, kAppTitle, kAppTitle, kTitle, kTitle, kTitle, kTitle};
  c.depthEnglish = QStringLiteral("Numerical value for pipe depth should be between 6 - 14 [ft].  ");
  c.depthMetric = QStringLiteral("Numerical value for pipe depth should be between 1.8 - 4.3 [m].  ");
  // The limit the check applies, D + 6 in being D + 152.4 mm.
  c.boreMetric = QStringLiteral("Numerical value for bored diameter should be between D and D + 152.4 [mm] .  ");
  c.pipeFrameCaption = QStringLiteral("Pipe and Operational Data");
  c.wording = {{.box = "Text1(6)", .english = "Longitudinal Joint Factor", .metric = "Longitudinal Joint Factor"},
               {.box = "Text1(4)", .metric = "Specified Minimum Yield Stress [Mpa]"},
               {.box = "Text3(2)", .loadMask = "#,##0.0"}};
  c.soilZeroWithoutChoice = true;

  // The girth weld's distance must be a number and enters no formula.
  c.inputs = {{"Text3(3)", "Label3(3)", "Distance of Girth Weld from Track Centerline [ft]",
               "Distance of Girth Weld from Track Centerline [m]", 0, 0, "#,##0.0", "Frame6"},
              {"Text3(4)", "Label3(4)", "Number of Tracks (1 or 2)", "Number of Tracks (1 or 2)", 1, 1, "#,###",
               "Frame6"},
              {"Text3(5)", "Label3(5)", "Applied Design Surface Pressure [psi]",
               "Applied Design Surface Pressure [MPa]", 13.9, 0.0958371223, "#,##0.000", "Frame7", CrossingQuantity::W}};
  c.installationRow = {QStringLiteral("Frame7")};
  c.frames = {{QStringLiteral("Frame7"), QStringLiteral("Rail Loading:"),
               {{QStringLiteral("Option1")}, {QStringLiteral("Option2")}, {QStringLiteral("Text3(5)")}}}};
  c.options = {{QStringLiteral("Option1"), QStringLiteral("Cooper E- 80"), true},
               {QStringLiteral("Option2"), QStringLiteral("Other")}};
  // The rail loading names the load for the record and the report: the
  // check always takes the surface pressure of Text3(5).
  c.notRead = {QStringLiteral("Option1"), QStringLiteral("Option2")};
  // The double-track factors keep their caret on focus.
  c.cyclic = {{"Text4(0)", "Label4(0)", "Railroad Double Track Factor for Circumferential Stress",
               "Railroad Double Track Factor for Circumferential Stress", "##0.00", false, "frmNH_Factor", {}, false},
              {"Text9(7)", "Label7(7)", "Railroad Stiffness Factor for Cyclic Circumferential Stress ",
               "Railroad Stiffness Factor for Cyclic Circumferential Stress ", "#,###", false, "frmKHr_Factor"},
              {"Text9(8)", "Label7(8)", "Railroad Geometry Factor for Cyclic Circumferential Stress",
               "Railroad Geometry Factor for Cyclic Circumferential Stress", "#,##0.00", false, "frmGHr_Factor"},
              {"Text9(9)", "Label7(9)", "Railroad Cyclic Circumferential Stress [psi]",
               "Railroad Cyclic Circumferential Stress [MPa]", "#,###", true},
              {"Text4(1)", "Label4(1)", "Railroad Double Track Factor for Longitudinal Stress",
               "Railroad Double Track Factor for Longitudinal Stress", "##0.00", false, "frmNL_Factor", {}, false},
              {"Text9(10)", "Label7(10)", "Railroad Stiffness Factor for Cyclic Longitudinal Stress ",
               "Railroad Stiffness Factor for Cyclic Longitudinal Stress ", "#,###", false, "frmKLr_Factor"},
              {"Text9(11)", "Label7(11)", "Railroad Geometry Factor for Cyclic Longitudinal Stress",
               "Railroad Geometry Factor for Cyclic Longitudinal Stress", "#,##0.00", false, "frmGLr_Factor"},
              {"Text9(12)", "Label7(12)", "Railroad Cyclic Longitudinal Stress [psi]",
               "Railroad Cyclic Longitudinal Stress [MPa]", "#,###", true}};
  c.impactChart = "frmFir_Factor";

  SaveColumn loading{QStringLiteral("Rail_Loading"), {}, SaveKind::OptionFlag, {}, {}};
  loading.options = {{QStringLiteral("Option1"), 1}, {QStringLiteral("Option2"), 2}};
  c.columns = {
      doubleColumn(QStringLiteral("distance_of_girth_weld"), QStringLiteral("Text3(3)"), QStringLiteral("#,##0.0")),
      doubleColumn(QStringLiteral("number_of_tracks"), kTracks, QStringLiteral("#,##0.0")), loading,
      doubleColumn(QStringLiteral("applied_design_pressure"), QStringLiteral("Text3(5)"), QStringLiteral("#,##0.000"))};
  c.required = [](const CalcWindow&) { return boxNames(3, 5, QStringLiteral("Text3")); };
  c.site = {{.caption = QStringLiteral("Rail Loading:"),
             .options = {{QStringLiteral("Option1"), QStringLiteral("Cooper E - 80")},
                         {QStringLiteral("Option2"), QStringLiteral("Other")}}},
            {.label = "Label3(5)", .box = "Text3(5)"}};
  c.checkFirst = checkDate;
  c.checkOwn = checkTracks;
  c.check = check;
  c.load = loadWallLists;
  // Save; a refusal for want of project details shows the first tab.
  c.save = [](CalcWindow& w) {
    w.save();
    for (int i = 0; i < 3; ++i)
      if (w.text(indexed("Text5", i)).isEmpty()) return w.openPage(0);
  };
  return c;
}

const WindowDef& railroadDef() {
  static const CrossingDef crossing = railroad();
  static const WindowDef def = crossingWindow(crossing);
  return def;
}

const CalcWindowRegistration reg("frmLiquid_Railroad", &railroadDef);

}  // namespace

}  // namespace quarvel::api1102
