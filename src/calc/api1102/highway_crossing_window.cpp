// The API RP 1102 check of a liquid pipeline crossing a highway
// (frmLiquid_Highway), a crossing window (crossing_window) with its own
// design wheel loads, pavement type and impact factor method, and the
// cyclic stresses of the highway load.  The check is in
// highway_crossing_math.

#include <QLabel>
#include <QWidget>
#include <QLineEdit>
#include <QRadioButton>

#include "calc/api1102/crossing_window.hpp"
#include "calc/api1102/highway_crossing_math.hpp"
#include "common/services.hpp"
#include "frame/window_text.hpp"

namespace quarvel::api1102 {

namespace {

const QString kTitle = QStringLiteral("API 1102 - Liquid Rezizuzi Crossing Highway");
// The titles some of the window's messages carry.
const QString kGasTitle = QStringLiteral("API 1102 - Gas Rezizuzi Crossing Highway");
const QString kGasTitleTwice = QStringLiteral("API 1102 - Gas Rezizuzi Crossing Crossing Highway");
const QString kSteelTitle = QStringLiteral("API 1102 - Steel Rezizuzi Crossing Highway");
const QString kImpactBox = QStringLiteral("Text4");
// What the user's impact factor box holds, and its save column.
const QString kImpactFactor = QStringLiteral("impact_factor");

bool chosen(const Window& w, int option) {
  return w.widget()->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(option))->isChecked();
}

// The box of the user's impact factor stands only beside its "User
// Defined" method, and takes the focus when it comes; a method chosen again
// changes nothing.
void showImpactBox(Window& w, bool shown) {
  QLineEdit* box = w.lineEdit(kImpactBox);
  // isHidden tells whether the box itself was hidden, where isVisible would also be false while
  // its page or window is not on screen. A box already in the wanted state ends the step here, so
  // choosing Option5 again does not pull the focus back.
  if (box->isHidden() != shown) return;
  w.widget()->findChild<QLabel*>(QStringLiteral("Label4"))->setVisible(shown);
  box->setVisible(shown);
  if (shown) box->setFocus();
}

// The pavement and the impact factor of the check, the user's impact factor
// read here (a value outside 1.0 to 2.5 is told and its box emptied); the
// results of the own group and the governing axle case beside the impact
// factor.
CrossingOutcome check(Window& w, const CrossingInputs& shared, const WorkingValues& v) {
  HighwayInputs in{};
  // Assigning through the base copies only the shared inputs and leaves the highway fields to be
  // filled below.
  static_cast<CrossingInputs&>(in) = shared;
  in.ps_kips = v.value(QStringLiteral("design_single_axle"));
  in.pt_kips = v.value(QStringLiteral("design_tandem_axle"));
  in.fe = v.value(QStringLiteral("sf_1"));
  in.fg = v.value(QStringLiteral("sf_2"));
  in.fl = v.value(QStringLiteral("sf_3"));
  // Flexible is what remains when neither Option2 nor Option3 is on, so Option1 is not asked.
  in.pavement = chosen(w, 2) ? Pavement::Rigid : chosen(w, 3) ? Pavement::None : Pavement::Flexible;
  in.userImpact = chosen(w, 5);
  if (in.userImpact) {
    // The box is declared with read = false in c.inputs, so its number is taken from the window
    // here and not from the working values. With Option4 on it is not read at all, and
    // highwayCrossing takes Fi_Highway instead.
    const std::optional<double> fi = w.number(kImpactFactor);
    // The test for a missing number must come first, since the range test dereferences fi.
    if (!fi || !crossingWithinRange(Crossing::Highway, CrossingQuantity::UserFi, *fi, in.d_in)) {
      showMessage(kSteelTitle, QStringLiteral("Invalid value for impact factor!     "), Icon::Exclamation);
      beep();
      mendBox(w, 1, kImpactFactor);
    }
    // Reads fi without a further test, so the refusal above relies on mendBox not returning.
    in.userFi = *fi;
  }
  const HighwayResults r = highwayCrossing(in);
  // With no pavement, H below 4 ft, D up to 12 in and the default loads, the single axle gives
  // 0.80 x 1.20 x 12 = 11.52 against 1.00 x 1.10 x 10 = 11 for the tandem axles, so the label
  // reads Single Axle with w = 12000 / 144 = 83.3. On flexible pavement 0.75 x 12 = 9 loses to 10,
  // and it reads Tandem Axles with w = 69.4.
  const QString axles = r.singleAxle ? QStringLiteral("Single Axle") : QStringLiteral("Tandem Axles");
  // The six figures are matched to their boxes by position: they stand in the order of c.cyclic,
  // from Text9(7) for khh to Text9(12) for dslh_psi. Reorder both lists together.
  return {r,
          {r.khh, r.ghh, r.dshh_psi, r.klh, r.glh, r.dslh_psi},
          {{QStringLiteral("Label8"), "Critical Case: " + axles + " w = " + fmt(r.w_psi, "#,###.0")}}};
}

// Describes the window as data from which crossingWindow makes the definition. Controls are tied
// together by name across inputs, frames, options, columns and site, so a renamed control must be
// changed in each. The lambdas run later and get their window as an argument, so they capture
// nothing.
CrossingDef highway() {
  CrossingDef c;
  c.crossing = Crossing::Highway;
  c.name = QStringLiteral("frmLiquid_Highway");
  c.title = kTitle;
  c.revision = QStringLiteral(" (Revision: 13.0.1)");
  c.previewCaption = QStringLiteral("Liquid Rezizuzi Crossing Highway");
  // Filled by position, so exchanging two entries changes which message carries which title.
  c.titles = {kTitle, kTitle, kTitle, kTitle, kAppTitle, kGasTitle, kGasTitleTwice, kGasTitle, kTitle};
  c.depthEnglish = QStringLiteral("Numerical value for pipe depth should be between 3 - 10 [ft].  ");
  // 3 ft is 0.9144 m and 10 ft is 3.048 m, so the range told in metres lies just inside the one
  // told in feet.
  c.depthMetric = QStringLiteral("Numerical value for pipe depth should be between 0.92 - 3.04 [m].  ");
  c.boreMetric = QStringLiteral("Numerical value for bored diameter should be between D and D + 152 [mm] .  ");
  c.pipeFrameCaption = QStringLiteral("Pipe and Operational Data:");
  c.wording = {{.box = "Text8", .mask = "#,###.0", .loadMask = "#,##0.0"},
               {.box = "Text2(2)", .mask = "0.000000000"},
               {.box = "Text9(0)", .english = "Hoop (Barlow) Stress [psi]", .metric = "Hoop (Barlow) Stress [MPa]"},
               {.box = "Text9(2)",
                .english = "Stiffnes Factor for Earth Load Circumferential Stress",
                .metric = "Stiffnes Factor for Earth Load Circumferential Stress"},
               {.box = "Text9(13)", .metric = "Maximum Circumferential Stress [Mpa]"}};
  c.tabsKeepFocus = true;

  using Q = CrossingQuantity;
  // Each load's two defaults are the same load at 4.4482216 kN to the kip, 12 kips being
  // 53.3786592 kN, so they change together. The impact factor is neither read nor saved through
  // this list: check reads it, and the impact column below saves it.
  c.inputs = {{"Text3(3)", "design_single_axle", "Label3(3)", "Design Wheel Load from Single Axle [kips]",
               "Design Wheel Load from Single Axle [kN]", 12, 53.3786592, "#,###.00", "#,##0.00", "Frame6", Q::Ps},
              {"Text3(4)", "design_tandem_axle", "Label3(4)", "Design Wheel Load from Tandem Axles [kips]",
               "Design Wheel Load from Tandem Axles [kN]", 10, 44.482216, "#,###.00", "#,##0.00", "Frame6", Q::Pt},
              {.box = "Text4", .key = "impact_factor", .label = "Label4", .english = "Impact Factor Value",
               .metric = "Impact Factor Value", .frame = "Frame8", .read = false, .saved = false}};
  c.installationRow = {QStringLiteral("Frame7"), QStringLiteral("Frame8")};
  c.frames = {{QStringLiteral("Frame7"), QStringLiteral("Pavement Type:"),
               {{QStringLiteral("Option1")}, {QStringLiteral("Option2")}, {QStringLiteral("Option3")}}},
              {QStringLiteral("Frame8"), QStringLiteral("Impact Factor Method:"),
               {{QStringLiteral("Option4")}, {QStringLiteral("Option5")}, {kImpactBox}}}};
  // The longest caption check is expected to write. A pressure of 9,999.9 psi would take a wheel
  // load of about 1,440 kips.
  c.labels = {{.name = QStringLiteral("Label8"), .widest = QStringLiteral("Critical Case: Tandem Axles w = 9,999.9")}};
  // Only the two method options carry a step, because the impact box follows them; the pavement is
  // simply read when the check runs.
  c.options = {{QStringLiteral("Option1"), QStringLiteral("Flexible"), true},
               {QStringLiteral("Option2"), QStringLiteral("Rigid")},
               {QStringLiteral("Option3"), QStringLiteral("None")},
               {QStringLiteral("Option4"), QStringLiteral("ASCE - Highway"), true,
                [](Window& w) { showImpactBox(w, false); }},
               {QStringLiteral("Option5"), QStringLiteral("User Defined"), false,
                [](Window& w) { showImpactBox(w, true); }}};
  // The flag after the mask marks the two stresses, whose labels change between psi and MPa. The
  // four factors have no unit and name their chart instead.
  c.cyclic = {{"Text9(7)", "cyclic_circumferential_stiffness_factor", "Label7(7)", "Highway Stiffness Factor for Cyclic Circumferential Stress ",
               "Highway Stiffness Factor for Cyclic Circumferential Stress ", "#,##0.00", false, "frmKHh_Factor"},
              {"Text9(8)", "cyclic_circumferential_geometry_factor", "Label7(8)", "Highway Geometry Factor for Cyclic Circumferential Stress",
               "Highway Geometry Factor for Cyclic Circumferential Stress", "#,##0.00", false, "frmGHh_Factor"},
              {"Text9(9)", "cyclic_circumferential_stress", "Label7(9)", "Cyclic Circumferential Stress [psi]", "Cyclic Circumferential Stress [MPa]",
               "#,###", true},
              {"Text9(10)", "cyclic_longitudinal_stiffness_factor", "Label7(10)", "Highway Stiffness Factor for Cyclic Longitudinal Stress ",
               "Highway Stiffness Factor for Cyclic Longitudinal Stress ", "#,##0.00", false, "frmKLh_Factor"},
              {"Text9(11)", "cyclic_longitudinal_geometry_factor", "Label7(11)", "Highway Geometry Factor for Cyclic Longitudinal Stress",
               "Highway Geometry Factor for Cyclic Longitudinal Stress", "#,##0.00", false, "frmGLh_Factor"},
              {"Text9(12)", "cyclic_longitudinal_stress", "Label7(12)", "Cyclic Lonigtudinal Stress [psi]", "Cyclic Lonigtudinal Stress [MPa]",
               "#,###", true}};
  c.impactChart = "frmFih_Factor";
  c.impactLabel = "Label8";

  SaveColumn pavement{QStringLiteral("Pavement_type"), {}, SaveKind::OptionFlag, {}, {}};
  // Saved records hold these numbers, so renumbering the options would change the pavement of
  // records already stored.
  pavement.options = {{QStringLiteral("Option1"), 1}, {QStringLiteral("Option2"), 2}, {QStringLiteral("Option3"), 3}};
  SaveColumn method{QStringLiteral("impact_factor_method"), {}, SaveKind::OptionFlag, {}, {}};
  method.options = {{QStringLiteral("Option4"), 1}, {QStringLiteral("Option5"), 2}};
  method.loadValue = [](Window& w, const QVariant& v) {
    // Stored 1 is Option4 and stored 2 is Option5, hence option - 3. Any other value, a null one
    // included since it converts to 0, leaves the buttons as they are.
    for (int option : {4, 5})
      if (v.toInt() == option - 3) w.widget()->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(option))->setChecked(true);
    // Called whatever was stored, so the box agrees with the button that is on even when the loop
    // changed nothing.
    showImpactBox(w, chosen(w, 5));
    return true;
  };
  // The user's impact factor is stored and shown again only with its method.
  SaveColumn impact = doubleColumn(kImpactFactor, kImpactBox, QStringLiteral("0.00"));
  impact.savedWhen = [](const Window& w) { return chosen(w, 5); };
  impact.loadValue = [](Window& w, const QVariant&) { return !chosen(w, 5); };
  // The impact column must stay behind the method: its loadValue asks whether Option5 is on, which
  // the method's loadValue settles.
  c.columns = {pavement, method, impact};
  // Worked out at each call because the method can change; with Option4 on, the hidden impact box
  // must not be demanded.
  c.required = [](const Window& w) {
    QStringList boxes{QStringLiteral("Text3(3)"), QStringLiteral("Text3(4)")};
    if (chosen(w, 5)) boxes << kImpactBox;
    return boxes;
  };
  // These captions are written separately from those in c.options, so a new wording has to be made
  // in both places.
  c.site = {{.caption = QStringLiteral("Pavement Type:"),
             .options = {{QStringLiteral("Option1"), QStringLiteral("Flexible")},
                         {QStringLiteral("Option2"), QStringLiteral("Rigid")},
                         {QStringLiteral("Option3"), QStringLiteral("None")}}},
            {.caption = QStringLiteral("Impact Factor Method:"),
             .options = {{QStringLiteral("Option4"), QStringLiteral("ASCE - Highway")},
                         {QStringLiteral("Option5"), QStringLiteral("User Defined")}}}};
  c.check = check;
  // Hides label and box directly, without the early return of showImpactBox, so the label goes
  // even if the box is already hidden.
  c.afterLoad = [](Window& w) {
    w.widget()->findChild<QLabel*>(QStringLiteral("Label4"))->setVisible(false);
    w.lineEdit(kImpactBox)->setVisible(false);
  };
  return c;
}

// Both statics are built once, on the first call, crossing before the def made from it, and they
// last until the program ends, so the returned reference stays valid.
const WindowDef& highwayDef() {
  static const CrossingDef crossing = highway();
  static const WindowDef def = crossingWindow(crossing);
  return def;
}

// Constructed at program start under the same name as c.name. The function is passed uncalled, so
// this line does not itself build the definition.
const CalcWindowRegistration reg("frmLiquid_Highway", &highwayDef);

}  // namespace

}  // namespace quarvel::api1102
