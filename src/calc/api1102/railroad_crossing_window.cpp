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
#include "frame/window_text.hpp"

namespace quarvel::api1102 {

namespace {

const QString kTitle = QStringLiteral("API 1102 - Liquid Rezizuzi Crossing Railroad");
const QString kTracks = QStringLiteral("number_of_tracks");

// The project date must read as a date, in the forms the date box is
// written in, before any number is read: a beep, the box emptied and
// focused on its page, and named in the status bar.
void checkDate(Window& w) {
  const QString date = w.text(QStringLiteral("Text5(2)")).trimmed();
  for (const char* form : {"M/d/yyyy", "M/d/yy", "yyyy-MM-dd", "d.M.yyyy"})
    if (QDate::fromString(date, QLatin1String(form)).isValid()) return;
  // The crossings bring a refused box's page to the front.
  w.refuse(QStringLiteral("Text5(2)"), QStringLiteral("Not a date"));
  throw CalcStop{};
}

// The number of tracks, 1 or 2: any other number is told, and the box mended.
void checkTracks(Window& w, const QString& key, double shown) {
  if (key != kTracks) return;
  const std::optional<int> n = tracksOf(shown);
  if (n == 1 || n == 2) return;
  showMessage(QStringLiteral("API 1102 Steel Rezizuzi Crossing Railroads"),
              QStringLiteral("Number of tracks can be 1 or 2!   "), Icon::Exclamation);
  mendBox(w, 1, key);
}

// The tracks and the rail load of the check; the two double-track charts
// can be opened only for two tracks.
CrossingOutcome check(Window& w, const CrossingInputs& shared, const WorkingValues& v) {
  RailroadCrossingInputs in{};
  static_cast<CrossingInputs&>(in) = shared;
  in.tracks = *tracksOf(v.value(kTracks));
  in.w_psi = v.value(QStringLiteral("applied_design_pressure"));
  in.sf1 = v.value(QStringLiteral("sf_1"));
  in.sf2 = v.value(QStringLiteral("sf_2"));
  in.sf3 = v.value(QStringLiteral("sf_3"));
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
void loadWallLists(Window& w) {
  QComboBox* apiWalls = w.combo(QStringLiteral("APICombo2"));
  pick(apiWalls, apiWalls->findText(w.selector()->listedWall(0.068)));
  w.selector()->addAstmWalls({0.068, 0.095});
  pick(w.combo(QStringLiteral("Combo2ASTM")), 0);
}

CrossingDef railroad() {
  CrossingDef c;
  c.crossing = Crossing::Railroad;
  c.name = QStringLiteral("frmLiquid_Railroad");
  c.title = kTitle;
  c.revision = QStringLiteral(" (Revision: 10.0.0)");
  c.previewCaption = QStringLiteral("Liquid Rezizuzi Crossing Railroad");
  c.titles = {.pipeClass = kAppTitle,
              .save = kAppTitle,
              .pipeRange = kAppTitle,
              .siteRangeEnglish = kAppTitle,
              .siteRangeMetric = kAppTitle,
              .wallRatio = kTitle,
              .wallMinimum = kTitle,
              .wallMaximum = kTitle,
              .minimumWall = kTitle};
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
  c.inputs = {{.box = "Text3(3)", .key = "distance_of_girth_weld", .label = "Label3(3)",
               .english = "Distance of Girth Weld from Track Centerline [ft]",
               .metric = "Distance of Girth Weld from Track Centerline [m]", .mask = "#,##0.0", .loadMask = "#,##0.0",
               .frame = "Frame6"},
              {.box = "Text3(4)", .key = "number_of_tracks", .label = "Label3(4)", .english = "Number of Tracks (1 or 2)",
               .metric = "Number of Tracks (1 or 2)", .englishDefault = 1, .metricDefault = 1, .mask = "#,###",
               .loadMask = "#,##0.0", .frame = "Frame6"},
              {.box = "Text3(5)", .key = "applied_design_pressure", .label = "Label3(5)",
               .english = "Applied Design Surface Pressure [psi]", .metric = "Applied Design Surface Pressure [MPa]",
               .englishDefault = 13.9, .metricDefault = 0.0958371223, .mask = "#,##0.000", .loadMask = "#,##0.000",
               .frame = "Frame7", .quantity = CrossingQuantity::W}};
  c.installationRow = {QStringLiteral("Frame7")};
  c.frames = {{QStringLiteral("Frame7"), QStringLiteral("Rail Loading:"),
               {{QStringLiteral("Option1")}, {QStringLiteral("Option2")}, {QStringLiteral("Text3(5)")}}}};
  c.options = {{QStringLiteral("Option1"), QStringLiteral("Cooper E- 80"), true},
               {QStringLiteral("Option2"), QStringLiteral("Other")}};
  // The rail loading names the load for the record and the report: the
  // check always takes the surface pressure of Text3(5).
  c.notRead = {QStringLiteral("Option1"), QStringLiteral("Option2")};
  // The double-track factors keep their caret on focus.
  c.cyclic = {{.box = "Text4(0)", .key = "circumferential_double_track_factor", .label = "Label4(0)",
               .english = "Railroad Double Track Factor for Circumferential Stress",
               .metric = "Railroad Double Track Factor for Circumferential Stress", .mask = "##0.00",
               .chart = "frmNH_Factor", .selectAll = false},
              {.box = "Text9(7)", .key = "cyclic_circumferential_stiffness_factor", .label = "Label7(7)",
               .english = "Railroad Stiffness Factor for Cyclic Circumferential Stress ",
               .metric = "Railroad Stiffness Factor for Cyclic Circumferential Stress ", .mask = "#,###",
               .chart = "frmKHr_Factor"},
              {.box = "Text9(8)", .key = "cyclic_circumferential_geometry_factor", .label = "Label7(8)",
               .english = "Railroad Geometry Factor for Cyclic Circumferential Stress",
               .metric = "Railroad Geometry Factor for Cyclic Circumferential Stress", .mask = "#,##0.00",
               .chart = "frmGHr_Factor"},
              {.box = "Text9(9)", .key = "cyclic_circumferential_stress", .label = "Label7(9)", .english = "Railroad Cyclic Circumferential Stress [psi]",
               .metric = "Railroad Cyclic Circumferential Stress [MPa]", .mask = "#,###", .stress = true},
              {.box = "Text4(1)", .key = "longitudinal_double_track_factor", .label = "Label4(1)",
               .english = "Railroad Double Track Factor for Longitudinal Stress",
               .metric = "Railroad Double Track Factor for Longitudinal Stress", .mask = "##0.00",
               .chart = "frmNL_Factor", .selectAll = false},
              {.box = "Text9(10)", .key = "cyclic_longitudinal_stiffness_factor", .label = "Label7(10)",
               .english = "Railroad Stiffness Factor for Cyclic Longitudinal Stress ",
               .metric = "Railroad Stiffness Factor for Cyclic Longitudinal Stress ", .mask = "#,###",
               .chart = "frmKLr_Factor"},
              {.box = "Text9(11)", .key = "cyclic_longitudinal_geometry_factor", .label = "Label7(11)",
               .english = "Railroad Geometry Factor for Cyclic Longitudinal Stress",
               .metric = "Railroad Geometry Factor for Cyclic Longitudinal Stress", .mask = "#,##0.00",
               .chart = "frmGLr_Factor"},
              {.box = "Text9(12)", .key = "cyclic_longitudinal_stress", .label = "Label7(12)", .english = "Railroad Cyclic Longitudinal Stress [psi]",
               .metric = "Railroad Cyclic Longitudinal Stress [MPa]", .mask = "#,###", .stress = true}};
  c.impactChart = "frmFir_Factor";

  SaveColumn loading{.name = QStringLiteral("Rail_Loading"),
                     .control = {},
                     .kind = SaveKind::OptionFlag,
                     .loadMask = {},
                     .options = {}};
  loading.options = {{QStringLiteral("Option1"), 1}, {QStringLiteral("Option2"), 2}};
  c.columns = {loading};
  c.required = [](const Window&) { return boxNames(3, 5, QStringLiteral("Text3")); };
  c.site = {{.caption = QStringLiteral("Rail Loading:"),
             .options = {{QStringLiteral("Option1"), QStringLiteral("Cooper E - 80")},
                         {QStringLiteral("Option2"), QStringLiteral("Other")}}},
            {.label = "Label3(5)", .box = "Text3(5)"}};
  c.checkFirst = checkDate;
  c.checkOwn = checkTracks;
  c.check = check;
  c.load = loadWallLists;
  // Save; a refusal for want of project details shows the first tab.
  c.save = [](Window& w) {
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
