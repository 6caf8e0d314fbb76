// The four liquid relief valve windows of API RP 520: the required effective
// discharge area and the discharge flow through a given area, each for
// valves requiring liquid capacity certification (chapter 4.5) and for
// valves not requiring it (chapter 4.6).  The two windows of a kind share
// their project table; a project reopens in the window that saved it first.
// The sizing is in relief_valve_math.

#include <QComboBox>
#include <QWidget>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "calc/relief_valve/relief_valve_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

namespace quarvel::relief_valve {

namespace {

const QString kSq = QStringLiteral("\u00B2");
const QString kFlow_en = QStringLiteral("Required Discharge Flow Rate [U.S. g.p.m]");
const QString kFlow_si = QStringLiteral("Required Discharge Flow Rate [L/min]");
const QString kArea_en = QStringLiteral("Required Effective Discharge Area [in") + kSq + QStringLiteral("]");
const QString kArea_si = QStringLiteral("Required Effective Discharge Area [mm") + kSq + QStringLiteral("]");
const QString kOrificeArea_en = QStringLiteral("Orifice Area [in") + kSq + QStringLiteral("]");
const QString kOrificeArea_si = QStringLiteral("Orifice Area [mm") + kSq + QStringLiteral("]");
const QString kDesignation = QStringLiteral("Designation: ");

// The four windows: what they are given, and which chapter they follow.
struct Variant {
  const char* name;
  const char* caption;
  bool flow;       // a flow window (given the area), else an orifice window (given the flow)
  bool chapter46;  // chapter 4.6: no capacity certification, with Kp
};

const Variant kOrifice{"frmReliefValveLiquidOrifice",
                       "API RP 520 - Relief Valves Requiring Liquid Capacity Certification: Orifice Area Sizing", false,
                       false};
const Variant kFlow{"frmReliefValveLiquidFlow",
                    "API RP 520 - Relief Valves Requiring Liquid Capacity Certification: Discharge Flow Sizing", true,
                    false};
const Variant kOrifice2{"frmReliefValveLiquidOrifice2",
                        "API RP 520 - Relief Valves Not  Requiring Liquid Capacity Certification: Orifice Area Sizing",
                        false, true};
const Variant kFlow2{"frmReliefValveLiquidFlow2",
                     "API RP 520 - Relief Valves Not  Requiring Liquid Capacity Certification: Discharge Flow Sizing",
                     true, true};

// The keys of the boxes whose column a window names by what it is given
// and what it finds: the flow windows are given the area and find the flow,
// the orifice windows the other way round.
QString givenKey(const Variant& v) { return v.flow ? QStringLiteral("discharge_area") : QStringLiteral("flowrate"); }
QString preliminaryKey(const Variant& v) {
  return v.flow ? QStringLiteral("flowrate_1") : QStringLiteral("discharge_area_1");
}
QString finalKey(const Variant& v) {
  return v.flow ? QStringLiteral("flowrate_2") : QStringLiteral("discharge_area_2");
}
// A flow in US gpm or L/min, an area in in² or mm².
Quantity givenQuantity(const Variant& v) { return v.flow ? Quantity::SquareInches : Quantity::Gallons; }
Quantity foundQuantity(const Variant& v) { return v.flow ? Quantity::Gallons : Quantity::SquareInches; }

// Display masks of the results, by window and unit system, for the boxes'
// descriptions.
struct Masks {
  const char* pct;       // Text1(7), percent of gauge back pressure
  const char* p1;        // Text1(9), relieving pressure
  const char* first;     // Text1(10), preliminary area or flow
  const char* orifice1;  // Text1(11)
  const char* second;    // Text2(1), final area or flow
  const char* orifice2;  // Text2(2)
};

Masks masksOf(const Variant& v, bool metric) {
  if (v.flow) return {.pct = v.chapter46 ? "#,##0.00" : "#,##0.0",
                      .p1 = "#,##0",
                      .first = "#,##0.0",
                      .orifice1 = "#,##0.000",
                      .second = "#,##.0",
                      .orifice2 = "#,##.000"};
  if (v.chapter46) return {.pct = "#,##0.0",
                           .p1 = "#,##0",
                           .first = "#,##0.000",
                           .orifice1 = "#,##0.000",
                           .second = "#,##.000",
                           .orifice2 = "#,##.000"};
  if (metric) return {.pct = "#,##0.00",
                      .p1 = "#,##0.0",
                      .first = "#,##0.0",
                      .orifice1 = "#,##0.0",
                      .second = "#,##.0",
                      .orifice2 = "#,##.0"};
  return {.pct = "#,##0.00",
          .p1 = "#,##0.00",
          .first = "#,##0.000",
          .orifice1 = "#,##0.000",
          .second = "#,##.000",
          .orifice2 = "#,##.000"};
}

QString designationOf(const OrificeChoice& o) {
  return QString::fromUtf8(o.designation.data(), static_cast<qsizetype>(o.designation.size()));
}

const QStringList& kdItems() {
  static const QStringList items = {
      QStringLiteral("0.75"), QStringLiteral("0.74"), QStringLiteral("0.73"), QStringLiteral("0.72"),
      QStringLiteral("0.71"), QStringLiteral("0.70"), QStringLiteral("0.69"), QStringLiteral("0.68"),
      QStringLiteral("0.67"), QStringLiteral("0.66"), QStringLiteral("0.65"), QStringLiteral("0.64"),
      QStringLiteral("0.63"), QStringLiteral("0.62"), QStringLiteral("0.61"), QStringLiteral("0.60")};
  return items;
}

// The three display labels of the results: the orifice designations and the
// Reynolds number, hidden until a Calculate or a reopened project sets them.
const char* const kDisplayLabels[] = {"Label3", "Label7", "Label6"};

void showDisplayLabels(Window& win) {
  for (const char* name : kDisplayLabels)
    if (auto* l = win.widget()->findChild<QLabel*>(QLatin1String(name))) l->setVisible(true);
}

// The results outside the Text1 array, emptied with the others when a
// calculation is out of range.
void emptyFinalSizing(const Variant& v, Window& win) {
  for (const QString& key : {QStringLiteral("kv_factor"), finalKey(v), QStringLiteral("orifice_2")})
    win.setText(key, QString());
  for (const char* name : kDisplayLabels) win.setText(QLatin1String(name), QString());
}

// A refusal of the calculation with its own message, after a beep; the
// results of the previous calculation stay.
[[noreturn]] void refuse(const QString& text) {
  beep();
  throw CalcMessage{kAppTitle, text, false, Icon::Exclamation};
}

// A refusal that points at the back pressure box, emptied for a new value.
[[noreturn]] void refuseBackPressure(Window& win, const QString& text) {
  win.box(6)->clear();
  win.box(6)->setFocus();
  refuse(text);
}

void calculate(const Variant& v, Window& win, const Inputs& in, Outputs& out) {
  try {
    // The specific gravity is checked as soon as it is read.
    if (!reliefGravityWithinLimits(in["specific_gravity"])) {
      win.box(2)->setFocus();
      refuse(QStringLiteral("Value for liquid specific gravity is out of allowable limits!"));
    }
    const double viscosity = win.readNumber(QStringLiteral("viscosity"));
    const double kd = win.readNumber(QStringLiteral("kd_factor"));
    const double op_pct = win.readNumber(QStringLiteral("overpressure_percent"));
    if (v.flow && v.chapter46 && !reliefOverpressureWithinLimit(op_pct))
      refuse(QStringLiteral("Maximum allowble percent of overpressure is 50 %. "));
    const double back_pressure = win.readNumber(QStringLiteral("back_pressure"));
    // The chapter 4.6 flow window shows Kp before it checks the back pressure.
    if (v.flow && v.chapter46) win.setResult(QStringLiteral("kp_factor"), finite(Kpf(op_pct)));
    if ((v.flow || !v.chapter46) && !reliefBackPressureBelowHalfSet(in["set_pressure"], back_pressure))
      refuseBackPressure(win, QStringLiteral("Total back pressure to high, for further calculation! "));

    const std::string viscosityUnit = win.text(QStringLiteral("cboVis")).toStdString();
    const std::string backPressureKind = win.text(QStringLiteral("cboBackPressure")).toStdString();
    const ReliefValveInputs inputs{.given = in[givenKey(v)],
                                   .set_pressure = in["set_pressure"],
                                   .specific_gravity = in["specific_gravity"],
                                   .viscosity = viscosity,
                                   .viscosity_unit = viscosityUnit,
                                   .kd = kd,
                                   .overpressure_pct = op_pct,
                                   .back_pressure = back_pressure,
                                   .back_pressure_kind = backPressureKind};
    ReliefValveResults r{};
    try {
      if (v.flow) r = v.chapter46 ? calcReliefValveLiquidFlow2(inputs) : calcReliefValveLiquidFlow(inputs);
      else r = v.chapter46 ? calcReliefValveLiquidOrifice2(inputs) : calcReliefValveLiquidOrifice(inputs);
    } catch (const BackPressureOutOfRange&) {
      // Beyond half the set pressure the fit of Kw leaves the chart of
      // API RP 520 and would size the valve too small.
      refuseBackPressure(win, QStringLiteral("Maximum allowable percent of variable back pressure is 50 %. "));
    }

    // Through the boxes' masks; a value without a finite number in the unit
    // shown is the out-of-range case.
    auto result = [&win, &out](const QString& key, double value) {
      finite(win.shownAs(key, value));
      out.set(key, value);
    };
    if (v.chapter46) result(QStringLiteral("kp_factor"), r.kp);
    result(QStringLiteral("percent_of_back_pressure"), r.back_pressure_pct);
    result(QStringLiteral("kw_factor"), r.kw);
    result(QStringLiteral("relieving_pressure"), r.relieving_pressure);
    result(preliminaryKey(v), r.preliminary);
    out.setText(QStringLiteral("Label3"), designationOf(r.orifice_1));
    result(QStringLiteral("orifice_1"), r.orifice_1.area);
    out.setText(QStringLiteral("Label7"), QStringLiteral("Re = ") + shown(r.reynolds, "#,###,###"));
    result(QStringLiteral("kv_factor"), r.kv);
    result(finalKey(v), r.final_);
    out.setText(QStringLiteral("Label6"), designationOf(r.orifice_2));
    result(QStringLiteral("orifice_2"), r.orifice_2.area);
    showDisplayLabels(win);
  } catch (const DomainError&) {
    emptyFinalSizing(v, win);
    throw;
  }
}

// The results frame: the preliminary sizing above the final sizing, each
// ending in the frame of its next larger standard orifice; the input frame
// beside the project block.
void addResultFrames(const Variant& v, WindowDef& w) {
  auto finalBox = [](int i, const QString& key, const QString& english, const QString& metric, const char* frame) {
    BoxDef b = resultBox(indexed("Text2", i), english, metric, {}).keyed(key);
    b.label = indexed("Label4", i + 1);
    b.frame = QLatin1String(frame);
    b.selectAll = false;  // only the Text1 boxes select their text
    return b;
  };
  const Masks english = masksOf(v, false);
  const Masks metric = masksOf(v, true);
  const QString kv = QStringLiteral("Kv - Viscosity Correction Factor");
  BoxDef kvBox = finalBox(0, QStringLiteral("kv_factor"), kv, kv, "fraFinal");
  kvBox.mask = QStringLiteral("#,##0.00");
  w.boxes.push_back(kvBox);
  BoxDef second = finalBox(1, finalKey(v), v.flow ? kFlow_en : kArea_en, v.flow ? kFlow_si : kArea_si, "fraFinal");
  second.mask = QLatin1String(english.second);
  second.metricMask = QLatin1String(metric.second);
  second.quantity = foundQuantity(v);
  w.boxes.push_back(second);
  BoxDef area = finalBox(2, QStringLiteral("orifice_2"), kOrificeArea_en, kOrificeArea_si, "fraOrifice2");
  area.label = QStringLiteral("Label4(4)");
  area.mask = QLatin1String(english.orifice2);
  area.metricMask = QLatin1String(metric.orifice2);
  area.quantity = Quantity::SquareInches;
  w.boxes.push_back(area);

  QList<QStringList> preliminary;
  if (v.chapter46) preliminary << QStringList{QStringLiteral("Text1(12)")};
  for (int i = 7; i <= 10; ++i) preliminary << QStringList{box(i)};
  preliminary << QStringList{QStringLiteral("fraOrifice1")};
  w.layout.frames = {{QStringLiteral("frmResults"), {}, {{QStringLiteral("fraPreliminary")}, {QStringLiteral("fraFinal")}}},
                     {QStringLiteral("fraPreliminary"), QStringLiteral("Preliminary Sizing - Nonviscous Application: "),
                      preliminary},
                     {QStringLiteral("fraOrifice1"), QStringLiteral("Next Larger Standard Orifice Size: "),
                      {{QStringLiteral("Label1(11)"), QStringLiteral("Label3")}, {QStringLiteral("Text1(11)")}}},
                     {QStringLiteral("fraFinal"), QStringLiteral("Final Sizing - Viscous Application"),
                      {{QStringLiteral("Label4(0)"), QStringLiteral("Label7")},
                       {QStringLiteral("Text2(0)")},
                       {QStringLiteral("Text2(1)")},
                       {QStringLiteral("fraOrifice2")}}},
                     {QStringLiteral("fraOrifice2"), QStringLiteral("Next Larger Standard Orifice Size:"),
                      {{QStringLiteral("Label4(3)"), QStringLiteral("Label6")}, {QStringLiteral("Text2(2)")}}}};
  w.layout.labels = {{QStringLiteral("Label3"), {}, true},
                     {QStringLiteral("Label6"), {}, true},
                     {QStringLiteral("Label7")},
                     {QStringLiteral("Label1(11)"), kDesignation},
                     {QStringLiteral("Label4(0)"), QStringLiteral("Calculated Reynolds Number ")},
                     {QStringLiteral("Label4(3)"), kDesignation}};
  w.layout.hidden = {QStringLiteral("Label3"), QStringLiteral("Label6"), QStringLiteral("Label7")};
  w.layout.leftColumn = {{w.layout.projectFrameName}, {w.layout.inputFrameName}};
}

ReportPair pairOf(const Window& win, const QString& label, const QString& box) {
  return ReportPair{win.text(label), win.text(box)};
}

ReportPair labelRow(const QString& text) { return ReportPair::labelAlone(text); }

// Every input and result as the window shows it, under the layout's own
// headings; the choices of the two lists join their rows' captions.
QList<ReportBlock> reportBlocks(const Variant& v, const Window& win) {
  const QString l1 = QStringLiteral("Label1(%1)");
  const QString t1 = QStringLiteral("Text1(%1)");
  ReportBlock conditions{QStringLiteral("SIZING CONDITIONS:"), {}};
  for (int i = 0; i <= 6; ++i) {
    ReportPair p = pairOf(win, l1.arg(i), t1.arg(i));
    if (i == 3) p.label += QStringLiteral(" [") + win.text(QStringLiteral("cboVis")) + QStringLiteral("]");
    if (i == 6) p.label += QStringLiteral(" - ") + win.text(QStringLiteral("cboBackPressure"));
    conditions.pairs << p;
  }
  ReportBlock preliminary{QStringLiteral("Preliminary Sizing - Nonviscous Application:"), {}};
  if (v.chapter46) preliminary.pairs << pairOf(win, l1.arg(13), t1.arg(12));
  for (int i = 7; i <= 10; ++i) preliminary.pairs << pairOf(win, l1.arg(i), t1.arg(i));
  ReportBlock orifice1{QStringLiteral("Next Larger Standard Orifice Size:"), {}};
  orifice1.pairs << labelRow(win.text(l1.arg(11)) + QLatin1Char(' ') + win.text(QStringLiteral("Label3")))
                 << pairOf(win, l1.arg(12), t1.arg(11));
  ReportBlock final{QStringLiteral("Final Sizing -  Viscous Application:"), {}};
  final.pairs << labelRow(win.text(QStringLiteral("Label4(0)")) + QStringLiteral("  ") + win.text(QStringLiteral("Label7")))
              << pairOf(win, QStringLiteral("Label4(1)"), QStringLiteral("Text2(0)"))
              << pairOf(win, QStringLiteral("Label4(2)"), QStringLiteral("Text2(1)"));
  ReportBlock orifice2{QStringLiteral("Next Larger Standard Orifice Size:"), {}};
  orifice2.pairs << labelRow(win.text(QStringLiteral("Label4(3)")) + QLatin1Char(' ') + win.text(QStringLiteral("Label6")))
                 << pairOf(win, QStringLiteral("Label4(4)"), QStringLiteral("Text2(2)"));
  return {conditions, ReportBlock{QStringLiteral("RESULTS OF CALCULATION:"), {}}, preliminary, orifice1, final, orifice2};
}

// A display label's saved caption: the label is shown with it.
SaveColumn captionColumn(const QString& column, const QString& label) {
  SaveColumn c = textColumn(column, label);
  c.loadValue = [label](Window& win, const QVariant& value) {
    if (auto* l = win.widget()->findChild<QLabel*>(label)) {
      l->setVisible(true);
      l->setText(value.toString());
    }
    return true;
  };
  return c;
}

// The columns after the specific gravity's, in table order: the two lists
// stand between the boxes (a pick of the back pressure list empties that
// box), so the boxes after the first list keep columns of their own.
std::vector<SaveColumn> columnsAfterGravity(const Variant& v) {
  auto d = [](const char* column, const QString& control, const char* mask) {
    return doubleColumn(QLatin1String(column), control, QLatin1String(mask));
  };
  const QString t1 = QStringLiteral("Text1(%1)");
  SaveColumn kp = d("kp_factor", t1.arg(12), "0.00");
  if (!v.chapter46) {
    // Chapter 4.5 has no Kp: the column holds 0, and its loader reads nothing.
    kp.saveValue = [](const Window&) { return QVariant(0); };
    kp.loadValue = [](Window&, const QVariant&) { return true; };
  }
  return {listIndexColumn(QStringLiteral("cbo_viscosity"), QStringLiteral("cboVis")),
          d("viscosity", t1.arg(3), "#,##0.0"),
          d("kd_factor", t1.arg(4), "#,##0.00"),
          d("overpressure_percent", t1.arg(5), "0.00"),
          // Before the back pressure: a pick of the list empties that box.
          listIndexColumn(QStringLiteral("cbo_back_pressure"), QStringLiteral("cboBackPressure")),
          d("back_pressure", t1.arg(6), "0.0"),
          kp,
          d("percent_of_back_pressure", t1.arg(7), "0.00"),
          d("kw_factor", t1.arg(8), "0.00"),
          d("relieving_pressure", t1.arg(9), "0.0"),
          d(v.flow ? "flowrate_1" : "discharge_area_1", t1.arg(10), v.flow ? "#,##0.0" : "0.000"),
          captionColumn(QStringLiteral("designation_1"), QStringLiteral("Label3")),
          d("orifice_1", t1.arg(11), "0.000"),
          captionColumn(QStringLiteral("reynolds_number"), QStringLiteral("Label7")),
          d("kv_factor", QStringLiteral("Text2(0)"), "0.00"),
          d(v.flow ? "flowrate_2" : "discharge_area_2", QStringLiteral("Text2(1)"), v.flow ? "#,##0.0" : "0.000"),
          captionColumn(QStringLiteral("designation_2"), QStringLiteral("Label6")),
          d("orifice_2", QStringLiteral("Text2(2)"), "0.000")};
}

WindowDef reliefValveDef(const Variant& v) {
  WindowDef w;
  w.name = QLatin1String(v.name);
  w.caption = QLatin1String(v.caption);
  w.revision.clear();
  w.layout.topTwips = 100;
  w.layout.projectLabelIndex = {1, 2, 3, 4};
  w.layout.calculateButton = QStringLiteral("Command1");
  w.layout.reportButton = QStringLiteral("Command2");
  w.layout.saveButton = QStringLiteral("Command3");
  // The greyed Kp box of the certified valves takes no focus.
  w.layout.tabOrder = projectNameLocationNotes() + boxNames(0, 6) +
                      controlNames({"Command1", "Command2", "Command3", "Text5(2)", "cboVis", "cboBackPressure", "cboKd",
                                    "Text1(7)", "Text1(8)", "Text1(11)", "Text1(9)", "Text1(10)", "Text2(0)", "Text2(2)",
                                    "Text2(1)"});
  if (v.chapter46) w.layout.tabOrder << QStringLiteral("Text1(12)");
  w.layout.selectAll = SelectAll::InputBoxesOnly;
  w.layout.inputFrame = QStringLiteral("Sizing Requirements: ");
  w.layout.resultFrame = QStringLiteral("Results:");

  const QString given_en = v.flow ? kArea_en : kFlow_en;
  const QString given_si = v.flow ? kArea_si : kFlow_si;
  const QString found_en = v.flow ? kFlow_en : kArea_en;
  const QString found_si = v.flow ? kFlow_si : kArea_si;
  const QString viscosity = QStringLiteral("Liquid Viscosity");
  const QString kd = QStringLiteral("Kd - Coefficient of Discharge");
  const QString op = QStringLiteral("Overpressure [%]");
  const QString pct = QStringLiteral("Percent of Gauge Back Pressure [%]");
  const QString kw = QStringLiteral("Kw - Back Pressure Correction Factor");
  const QString sg = QStringLiteral("Specific Gravity of the Liquid");
  const Masks english = masksOf(v, false);
  const Masks metric = masksOf(v, true);
  auto masked = [](BoxDef b, const char* mask, const char* metricMask) {
    b.mask = QLatin1String(mask);
    b.metricMask = QLatin1String(metricMask);
    return b;
  };
  w.boxes = {inputBox(0, given_en, given_si).saved(givenKey(v), v.flow ? QStringLiteral("#,##0.000") : QStringLiteral("#,##0.0")),
             inputBox(1, QStringLiteral("Relief Valve Set Pressure [psig]"), QStringLiteral("Relief Valve Set Pressure [kPa]"))
                 .saved(QStringLiteral("set_pressure"), QStringLiteral("#,##0.0")),
             inputBox(2, sg, sg).saved(QStringLiteral("specific_gravity"), QStringLiteral("#,##0.000")),
             inputBox(3, viscosity, viscosity).keyed(QStringLiteral("viscosity")),
             inputBox(4, kd, kd, v.chapter46 ? QStringLiteral("0.62") : QStringLiteral("0.65"))
                 .keyed(QStringLiteral("kd_factor")),
             inputBox(5, op, op, v.chapter46 ? QStringLiteral("25") : QStringLiteral("10"))
                 .keyed(QStringLiteral("overpressure_percent")),
             inputBox(6, QStringLiteral("Total Back Pressure [psig]"), QStringLiteral("Total Back Pressure [kPa]"),
                      QStringLiteral("0"))
                 .keyed(QStringLiteral("back_pressure")),
             masked(resultBox(7, pct, pct, {}), english.pct, metric.pct).keyed(QStringLiteral("percent_of_back_pressure")),
             resultBox(8, kw, kw, QStringLiteral("0.00")).keyed(QStringLiteral("kw_factor")),
             masked(resultBox(9, QStringLiteral("Relieving Pressure [psig]"), QStringLiteral("Relieving Pressure [kPa]"), {}),
                    english.p1, metric.p1)
                 .keyed(QStringLiteral("relieving_pressure")),
             masked(resultBox(10, found_en, found_si, {}), english.first, metric.first).keyed(preliminaryKey(v))};
  BoxDef orificeArea = masked(resultBox(11, kOrificeArea_en, kOrificeArea_si, {}), english.orifice1, metric.orifice1)
                           .keyed(QStringLiteral("orifice_1"));
  orificeArea.labelIndex = 12;  // Label1(11) is "Designation: "
  orificeArea.quantity = Quantity::SquareInches;
  w.boxes.push_back(orificeArea);
  w.boxes[0].quantity = givenQuantity(v);
  w.boxes[10].quantity = foundQuantity(v);
  // The set, back and relieving pressures in psig or kPa.
  for (const int i : {1, 6, 9}) w.boxes[static_cast<std::size_t>(i)].quantity = Quantity::DragPsi;
  if (v.chapter46) {
    const QString kp = QStringLiteral("Kp - Correction Factror due to Overpressure");
    BoxDef kpBox = resultBox(12, kp, kp, QStringLiteral("0.00")).keyed(QStringLiteral("kp_factor"));
    kpBox.labelIndex = 13;
    w.boxes.push_back(kpBox);
  }
  // The specific gravity is checked before the later boxes are read.
  w.steps.readOrder = {0, 1, 2};

  ListDef vis;
  vis.name = QStringLiteral("cboVis");
  vis.items = {QStringLiteral("Centipoise"), QStringLiteral("SUS")};
  vis.besideBox = QStringLiteral("Text1(3)");
  ListDef kdList;
  kdList.name = QStringLiteral("cboKd");
  kdList.items = kdItems();
  kdList.besideBox = QStringLiteral("Text1(4)");
  kdList.onPick = [](Window& win, int, const QString& text) {
    win.setBoxText(4, fmt(parseNumber(text.toStdString()).value_or(0.0), "0.00"));
  };
  ListDef backPressure;
  backPressure.name = QStringLiteral("cboBackPressure");
  backPressure.items = {QStringLiteral("Constant"), QStringLiteral("Variable")};
  backPressure.besideBox = QStringLiteral("Text1(6)");
  // A new kind of back pressure asks for its back pressure again.
  backPressure.onPick = [](Window& win, int, const QString&) { win.setBoxText(6, QString()); };
  w.layout.lists = {vis, kdList, backPressure};

  // The project block above the sizing requirements; the results beside them.
  addResultFrames(v, w);
  // The 4.5 windows keep the overpressure of the certified capacity.
  w.boxes[5].disabled = !v.chapter46;
  w.layout.dateReadOnly = true;
  w.helpTopic = v.chapter46 ? 1190 : 1180;
  w.hooks.load = [v](Window& win) { win.combo(QStringLiteral("cboKd"))->setCurrentIndex(v.chapter46 ? 13 : 10); };
  w.steps.calculate = [v](Window& win, const Inputs& in, Outputs& out) { calculate(v, win, in, out); };

  w.save.enabled = true;
  // The results outside Text1(0) to Text1(11) are required as well, so that
  // nothing is stored half empty.
  w.save.required = boxNames(0, 11);
  if (v.chapter46) w.save.required << QStringLiteral("kp_factor");
  w.save.required << boxNames(0, 2, QStringLiteral("Text2"));
  w.save.columnsAfter = columnsAfterGravity(v);

  w.report.enabled = true;
  w.report.title = w.caption;  // the window's caption, which carries no revision
  w.report.reference = QStringLiteral("Reference: API RP 520 and ASME Section VIII, Division 1");
  w.report.blocks = [v](const Window& win) { return reportBlocks(v, win); };
  return w;
}

const WindowDef& orificeDef() {
  static const WindowDef def = reliefValveDef(kOrifice);
  return def;
}
const WindowDef& flowDef() {
  static const WindowDef def = reliefValveDef(kFlow);
  return def;
}
const WindowDef& orifice2Def() {
  static const WindowDef def = reliefValveDef(kOrifice2);
  return def;
}
const WindowDef& flow2Def() {
  static const WindowDef def = reliefValveDef(kFlow2);
  return def;
}

const CalcWindowRegistration regOrifice("frmReliefValveLiquidOrifice", &orificeDef);
const CalcWindowRegistration regFlow("frmReliefValveLiquidFlow", &flowDef);
const CalcWindowRegistration regOrifice2("frmReliefValveLiquidOrifice2", &orifice2Def);
const CalcWindowRegistration regFlow2("frmReliefValveLiquidFlow2", &flow2Def);

}  // namespace

}  // namespace quarvel::relief_valve
