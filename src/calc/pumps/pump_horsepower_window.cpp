// Required pump horsepower (frmPumpHorsepower): hydraulic and brake
// horsepower by total head, capacity and specific gravity, or by suction and
// discharge pressure and capacity.  The specific gravity can be taken from
// the liquids of the reference database.  The formulas are in
// centrifugal_pump_math.

#include <QComboBox>
#include <QWidget>
#include <QGroupBox>
#include <QRadioButton>

#include "calc/pumps/centrifugal_pump_math.hpp"
#include "calc/pumps/pump_frame.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "common/globals.hpp"
#include "refdata/reference_lookups.hpp"

namespace quarvel::pumps {

namespace {

const QString kHeadOption = QStringLiteral("Option1");
const QString kPressureOption = QStringLiteral("Option2");
const QString kLiquidFrame = QStringLiteral("fraGravity(1)");
const QString kGravity = QStringLiteral("Liquid Specific Gravity (Relative to Water)");
const QString kEfficiency = QStringLiteral("Pump Efficiency (Fraction)");
const QString kCapacity_en = QStringLiteral("Pump Capacity [gpm]");
const QString kCapacity_si = QStringLiteral("Pump Capacity [m\u00B3/min]");
// The keys of the first two inputs: the specific gravity and the total head,
// or under the pressure method the suction and the discharge pressure, in
// the columns named for the head method.
const QString kGravityOrSuction = QStringLiteral("liquid_specific_gravity");
const QString kHeadOrDischarge = QStringLiteral("total_head");

bool pressureMethod(const Window& win) {
  auto* o = win.widget()->findChild<QRadioButton*>(kPressureOption);
  return o && o->isChecked();
}

// A choice of method, by the user or by the loader: every box is emptied, so
// that values of one method never feed the other.
void chooseMethod(Window& win, bool pressure) {
  win.emptyBoxes(0, 5);
  win.widget()->findChild<QGroupBox*>(kLiquidFrame)->setVisible(!pressure);
}

// The liquids in stored order; the list shows the second one.
void load(Window& win) {
  QComboBox* list = win.combo(QStringLiteral("cboProducts"));
  list->addItems(refdata::liquidNames());
  list->setCurrentIndex(list->count() > 1 ? 1 : -1);
}

void calculate(Window& win, const Inputs& in, Outputs& out) {
  Horsepower hp{};
  if (pressureMethod(win)) {
    const std::optional<Horsepower> r =
        horsepowerByPressure(currentUnits(), in[kGravityOrSuction], in[kHeadOrDischarge], in["pump_capacity"],
                             in["pump_efficiency"]);
    if (!r)
      throw CalcMessage{kAppTitle, QStringLiteral("Suction pressure can not be greater then discharge Pressure!    "),
                        false, Icon::Exclamation};
    hp = *r;
  } else {
    hp = horsepowerByHead(currentUnits(), in[kGravityOrSuction], in[kHeadOrDischarge], in["pump_capacity"],
                          in["pump_efficiency"]);
  }
  out.set(QStringLiteral("hydraulic_horsepower"), hp.hydraulic);
  out.set(QStringLiteral("brake_horsepower"), hp.brake);
}

SaveColumn methodColumn(const QString& name, const QString& option, const QString& other) {
  SaveColumn c{.name = name, .control = {}, .kind = SaveKind::OptionFlag, .loadMask = {}, .options = {}};
  c.options = {{option, 1}, {other, 0}};
  return c;
}

const WindowDef& pumpHorsepowerDef() {
  static const WindowDef def = [] {
    PumpWindow p;
    p.name = QStringLiteral("frmPumpHorsepower");
    p.caption = QStringLiteral("Required Pump Horsepower");
    p.resultFrame = kResultsFrame;
    p.reportTitle = QStringLiteral("Required Pump Horsepower");
    p.resultsHeading = kResultsHeading;
    p.boxes = {inputBox(0, kGravity, kGravity).saved(kGravityOrSuction, QStringLiteral("#,##0.000")),
               inputBox(1, QStringLiteral("Total Head [ft]"), QStringLiteral("Total Head [m]"))
                   .saved(kHeadOrDischarge, QStringLiteral("#,##0.0")),
               inputBox(2, kCapacity_en, kCapacity_si).saved(QStringLiteral("pump_capacity"), QStringLiteral("#,##0.0")),
               inputBox(3, kEfficiency, kEfficiency).saved(QStringLiteral("pump_efficiency"), QStringLiteral("#,##0.00")),
               resultBox(4, QStringLiteral("Hydraulic/Water Horsepower [hp]"),
                         QStringLiteral("Hydraulic/Water Horsepower [kW]"), QStringLiteral("#,##0.0"))
                   .keyed(QStringLiteral("hydraulic_horsepower")),
               resultBox(5, QStringLiteral("Brake Horsepower [hp]"), QStringLiteral("Brake Horsepower [kW]"),
                         QStringLiteral("#,##0.0"))
                   .keyed(QStringLiteral("brake_horsepower"))};
    // The method before the liquid, the liquid before the gravity that its
    // pick writes: the stored values win.
    p.columns = {methodColumn(QStringLiteral("option_method_1"), kHeadOption, kPressureOption),
                 methodColumn(QStringLiteral("option_method_2"), kPressureOption, kHeadOption),
                 listIndexColumn(QStringLiteral("cboLiquid"), QStringLiteral("cboProducts"))};
    p.inputFrameName = QStringLiteral("Frame1(0)");
    WindowDef w = pumpWindow(p);
    w.layout.topTwips = 50;
    w.layout.projectLabels = QStringLiteral("Label4");
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.reportButton = QStringLiteral("Command2");
    w.layout.selectAll = SelectAll::InputBoxesOnly;
    w.report.inputHeading = QStringLiteral("PIPE AND OPERATIONAL DATA:");
    w.report.revisionLabel = QStringLiteral("Revision: 10.0.0");

    ListDef liquids;
    liquids.name = QStringLiteral("cboProducts");
    liquids.frameName = kLiquidFrame;
    liquids.frameCaption = QStringLiteral("Select Liquid Specific Gravity from Database: ");
    // The average specific gravity of the liquid chosen, shown with two
    // decimals and counted in full (0.825 shows as 0.83); a liquid without
    // one counts as 0.
    liquids.onPick = [](Window& win, int, const QString& name) {
      const double sg = refdata::liquidGravity(name).value_or(0.0);
      win.setValue(kGravityOrSuction, sg, fmt(sg, "#,##0.00"));
    };
    w.layout.lists = {liquids};
    // The two methods under the project block, above the liquid list.
    // Each method with the captions of the first two inputs; the capacity
    // and the efficiency keep theirs.
    OptionDef head{kHeadOption, QStringLiteral("Pump Horsepower Calculation Based on Total Head"), true};
    head.onSet = [](Window& win) { chooseMethod(win, false); };
    head.unitTexts = {{kGravityOrSuction, kGravity, kGravity, UnitText::Of::Caption},
                      {kHeadOrDischarge, QStringLiteral("Total Head [ft]"), QStringLiteral("Total Head [m]"),
                       UnitText::Of::Caption}};
    OptionDef pressure{kPressureOption, QStringLiteral("Pump Horsepower Calculation Based on Differential Pressure")};
    pressure.onSet = [](Window& win) { chooseMethod(win, true); };
    pressure.unitTexts = {{kGravityOrSuction, QStringLiteral("Suction Pressure [psi]"),
                           QStringLiteral("Suction Pressure [MPa]"), UnitText::Of::Caption},
                          {kHeadOrDischarge, QStringLiteral("Discharge Pressure [psi]"),
                           QStringLiteral("Discharge Pressure [MPa]"), UnitText::Of::Caption}};
    w.layout.options = {head, pressure};
    w.layout.frames = {{QStringLiteral("Frame3"), QStringLiteral("Select Calculation Method: "), {{kHeadOption}, {kPressureOption}}}};
    w.layout.leftColumn = {{w.layout.projectFrameName}, {QStringLiteral("Frame3")}};
    w.hooks.load = load;
    w.steps.calculate = calculate;
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmPumpHorsepower", &pumpHorsepowerDef);

}  // namespace

}  // namespace quarvel::pumps
