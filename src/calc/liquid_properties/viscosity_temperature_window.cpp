// The ASTM D 341 viscosity-temperature line of a hydrocarbon liquid through
// two (temperature, viscosity) pairs, typed or stored with a liquid of the
// reference database, drawn from 0 °C to 100 °C (frmViscosityTemperature).
// The relation is in viscosity_temperature_math.

#include <QChartView>
#include <QWidget>
#include <QComboBox>
#include <QLineEdit>
#include <array>
#include <optional>
#include <span>

#include "calc/liquid_properties/viscosity_temperature_math.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/property_chart.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "refdata/reference_lookups.hpp"

namespace quarvel::liquid_properties {

namespace {

const QString kOutOfRange = QStringLiteral("Input value(s) out of range !");

QChartView* chartOf(const Window& w) { return w.widget()->findChild<QChartView*>(QStringLiteral("Graph1")); }
QComboBox* liquidsOf(const Window& w) { return w.combo(QStringLiteral("cboProducts")); }

void drawLine(Window& w, const ViscosityTemperatureLine& line) {
  const ViscosityChart c = viscosityChart(currentUnits(), line);
  const auto n = static_cast<std::size_t>(c.count);
  setChartPoints(chartOf(w), std::span(c.x).first(n), std::span(c.y).first(n));
}

// The empty chart, as the window opens and as the typed-pairs mode starts
// (the load step writes its titles).
void resetChart(Window& w) {
  resetChartPoints(chartOf(w));
}

// The line of the liquid the list shows, from its two stored pairs.
void drawLiquid(Window& w) {
  const QString name = liquidsOf(w)->currentText();
  const std::optional<refdata::LiquidViscosityPairs> stored = refdata::liquidViscosityPairs(name);
  // The file could not be read (the look-up said so): the chart and the
  // boxes keep what they showed.
  if (refdata::lastLookupFailed()) return;
  const refdata::LiquidViscosityPairs p = stored.value_or(refdata::LiquidViscosityPairs{});
  std::optional<ViscosityTemperatureLine> line;
  try {
    line = storedLiquidLine(p.t1_F, p.cst1, p.t2_F, p.cst2);
  } catch (const DomainError&) {
    // Pairs outside the relation's domain (a viscosity of 0.3 cSt or less,
    // equal temperatures): no line of this liquid can be drawn.
    showMessage(kAppTitle, kOutOfRange, Icon::Critical);
    w.emptyBoxes(0, 3);
    resetChartPoints(chartOf(w));
    return;
  }
  if (!line) {
    beep();
    showMessage(kAppTitle,
                QStringLiteral("Value for kinematic viscosity out of range. Please, go to Liquid Database module and "
                               "edit/correct viscosity data for selected liquid : ") +
                    name + QStringLiteral(" !  "),
                Icon::Critical);
    w.emptyBoxes(0, 3);
    return;
  }
  drawLine(w, *line);
  const Units units = currentUnits();
  w.setBoxText(0, fmt(pairTemperatureShown(units, line->t1_C), "#,##0"));
  w.setBoxText(1, fmt(p.cst1, "#,##0.0"));
  w.setBoxText(2, fmt(pairTemperatureShown(units, line->t2_C), "#,##0"));
  w.setBoxText(3, fmt(p.cst2, "#,##0.0"));
}

// The boxes after the first temperature, in the order the math takes and
// tests them.
const QString kLaterInputs[] = {QStringLiteral("pair1_viscosity"), QStringLiteral("pair2_temperature"),
                                QStringLiteral("pair2_viscosity")};

void determine(Window& w, const Inputs& in, Outputs&) {
  std::array<std::optional<double>, 4> boxes;
  boxes[0] = in["pair1_temperature"];
  for (std::size_t i = 0; i < std::size(kLaterInputs); ++i) boxes[i + 1] = w.number(kLaterInputs[i]);
  DetermineOutcome r;
  try {
    r = determineLine(currentUnits(), boxes);
  } catch (const DomainError&) {
    resetChartPoints(chartOf(w));
    throw;
  }
  switch (r.stop) {
    case DetermineStop::None: break;
    case DetermineStop::NotNumeric:
      w.refuse(w.box(r.box)->objectName());
      throw CalcStop{};
    case DetermineStop::ViscosityRange:
      beep();
      w.box(r.box)->setFocus();
      throw CalcMessage{kAppTitle, QStringLiteral("Value for viscosity is out of the allowable range required by ASTM D 341!"),
                        false, Icon::Critical};
  }
  drawLine(w, r.line);
}

// The typed pairs: Determine draws their line; the liquid list waits.
void typedPairs(Window& w) {
  w.control(QStringLiteral("Command1"))->setVisible(true);
  liquidsOf(w)->setEnabled(false);
  resetChart(w);
  w.emptyBoxes(0, 3);
}

// The pairs of a stored liquid: the list's liquid is drawn at once.
void storedPairs(Window& w) {
  liquidsOf(w)->setEnabled(true);
  w.control(QStringLiteral("Command1"))->setVisible(false);
  drawLiquid(w);
}

void load(Window& w) {
  QComboBox* liquids = liquidsOf(w);
  liquids->clear();
  liquids->addItems(refdata::liquidNames());
  liquids->setEnabled(false);
  liquids->setCurrentIndex(liquids->count() > 1 ? 1 : -1);
  resetChart(w);
}

const WindowDef& viscosityTemperatureDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmViscosityTemperature");
    w.caption = QStringLiteral("ASTM D 341  Viscosity - Temperature Relations for Hydrocarbons");
    w.revision = QString();
    w.layout.topTwips = 100;
    w.layout.projectBlock = false;
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.tabOrder = boxNames(0, 3) + controlNames({"cboProducts", "Graph1", "Option1", "Option2", "Command1", "Command2"});
    w.layout.inputFrame = QStringLiteral("( cSt-t ) Pair 1");
    w.layout.selectAll = SelectAll::InputBoxesOnly;
    w.boxes = {inputBox(0, QStringLiteral("At t1 - Temperature [°F]"), QStringLiteral("At t1 - Temperature [°C]"))
                   .keyed(QStringLiteral("pair1_temperature")),
               inputBox(1, QStringLiteral("Viscosity 1 [cSt]"), QStringLiteral("Viscosity 1 [cSt]"))
                   .keyed(QStringLiteral("pair1_viscosity")),
               inputBox(2, QStringLiteral("At t2 - Temperature [°F]"), QStringLiteral("At t2 - Temperature [°C]"))
                   .keyed(QStringLiteral("pair2_temperature")),
               inputBox(3, QStringLiteral("Viscosity 2 [cSt]"), QStringLiteral("Viscosity 2 [cSt]"))
                   .keyed(QStringLiteral("pair2_viscosity"))};
    // Determine reads the first temperature; the math reads the other boxes
    // in turn, each viscosity range-tested before the next box.
    StepDef determineStep{w.layout.calculateButton, QStringLiteral("Determine"), {QStringLiteral("pair1_temperature")},
                           determine};
    w.steps.own = {determineStep};
    // The method and the liquid list over the chart at the left; the second
    // pair in a frame of its own beside the first; Print after Determine.
    OptionDef typed{QStringLiteral("Option1"), QStringLiteral("User Supply Viscosity-Temperature Pairs"), true};
    typed.onSet = typedPairs;
    OptionDef stored{QStringLiteral("Option2"), QStringLiteral("Viscosity-Temperature Pairs from Database")};
    stored.onSet = storedPairs;
    w.layout.options = {typed, stored};
    ListDef liquids;
    liquids.name = QStringLiteral("cboProducts");
    liquids.frameName = QStringLiteral("Frame2");
    liquids.frameCaption = QStringLiteral("Database:");
    liquids.onPick = [](Window& win, int, const QString&) { drawLiquid(win); };
    w.layout.lists = {liquids};
    w.layout.parts = {{QStringLiteral("Graph1"), [](Window& win) {
                  return static_cast<QWidget*>(makePropertyChart(win.widget(), QStringLiteral("Graph1"), QStringLiteral("Viscosity")));
                }}};
    const QString title = QStringLiteral("ASTM D 341 Viscosity Temperature Relations for Hydrocarbons");
    w.layout.unitTexts = {
        {QStringLiteral("Graph1"), title, title, UnitText::Of::ChartTitle},
        {QStringLiteral("Graph1"), QStringLiteral("Temperature [°F]"), QStringLiteral("Temperature [°C]"),
         UnitText::Of::HorizontalAxis},
        {QStringLiteral("Graph1"), QStringLiteral("Viscosity [cSt]"), QStringLiteral("Viscosity [cSt]"),
         UnitText::Of::VerticalAxis}};
    for (int i : {2, 3}) w.boxes[static_cast<std::size_t>(i)].frame = QStringLiteral("frmPair2");
    w.layout.frames = {{QStringLiteral("Frame1"), QStringLiteral("Select Mathod: "),
                        {{QStringLiteral("Option1")}, {QStringLiteral("Option2")}}},
                       {QStringLiteral("frmPair2"), QStringLiteral("( cSt-t ) Pair 2")}};
    w.layout.leftColumn = {{QStringLiteral("Frame1")}, {QStringLiteral("Frame2")}, {QStringLiteral("Graph1")}};
    w.layout.rightColumn = {{QStringLiteral("frmInput")}, {QStringLiteral("frmPair2")}};
    w.layout.buttons = {{QStringLiteral("Command2"), QStringLiteral("Print"),
                         [](Window& win) { win.printChart(QStringLiteral("Graph1")); }}};
    w.layout.buttonRow = {QStringLiteral("Command1"), QStringLiteral("Command2")};
    w.layout.focus = QStringLiteral("Text1(0)");
    w.hooks.load = load;
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmViscosityTemperature", &viscosityTemperatureDef);

}  // namespace

}  // namespace quarvel::liquid_properties
