// The ASTM D 341 viscosity-temperature line of a hydrocarbon liquid through
// two (temperature, viscosity) pairs, typed or stored with a liquid of the
// reference database, drawn from 0 °C to 100 °C (frmViscosityTemperature).
// The relation is in viscosity_temperature_math.

#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <optional>
#include <span>

#include "calc/liquid_properties/viscosity_temperature_math.hpp"
#include "frame/calc_window.hpp"
#include "frame/property_chart.hpp"
#include "frame/window_text.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "refdata/reference_lookups.hpp"

namespace quarvel::liquid_properties {

namespace {

const QString kOutOfRange = QStringLiteral("Input value(s) out of range !");

QChartView* chartOf(const CalcWindow& w) { return w.findChild<QChartView*>(QStringLiteral("Graph1")); }
QComboBox* liquidsOf(const CalcWindow& w) { return w.combo(QStringLiteral("cboProducts")); }

void drawLine(CalcWindow& w, const ViscosityTemperatureLine& line) {
  const ViscosityChart c = viscosityChart(currentUnits(), line);
  const auto n = static_cast<std::size_t>(c.count);
  setChartPoints(chartOf(w), std::span(c.x).first(n), std::span(c.y).first(n));
}

// The titles and the empty chart, as the window opens and as the typed-pairs
// mode starts.
void resetChart(CalcWindow& w) {
  QChartView* chart = chartOf(w);
  const QString title = QStringLiteral("ASTM D 341 Viscosity Temperature Relations for Hydrocarbons");
  if (isEnglish()) setChartTitles(chart, title, QStringLiteral("Temperature [°F]"), QStringLiteral("Viscosity [cSt]"));
  if (isMetric()) setChartTitles(chart, title, QStringLiteral("Temperature [°C]"), QStringLiteral("Viscosity [cSt]"));
  resetChartPoints(chart);
}

// The line of the liquid the list shows, from its two stored pairs.
void drawLiquid(CalcWindow& w) {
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

void determine(CalcWindow& w, const Inputs& in, Outputs&) {
  std::array<std::optional<double>, 4> boxes;
  boxes[0] = in[0];
  for (int i = 1; i < 4; ++i) boxes[static_cast<std::size_t>(i)] = w.number(QStringLiteral("Text1(%1)").arg(i));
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

void build(CalcWindow& w) {
  // The method: typed pairs or the pairs of a stored liquid.
  auto* method = new QGroupBox(QStringLiteral("Select Mathod: "), &w);
  method->setObjectName(QStringLiteral("Frame1"));
  w.leftColumn()->insertWidget(0, method);
  auto* mv = new QVBoxLayout(method);
  auto* typed = new QRadioButton(QStringLiteral("User Supply Viscosity-Temperature Pairs"), method);
  typed->setObjectName(QStringLiteral("Option1"));
  auto* stored = new QRadioButton(QStringLiteral("Viscosity-Temperature Pairs from Database"), method);
  stored->setObjectName(QStringLiteral("Option2"));
  typed->setChecked(true);
  mv->addWidget(typed);
  mv->addWidget(stored);

  auto* database = new QGroupBox(QStringLiteral("Database:"), &w);
  database->setObjectName(QStringLiteral("Frame2"));
  w.leftColumn()->insertWidget(1, database);
  auto* dv = new QVBoxLayout(database);
  auto* liquids = new QComboBox(database);
  liquids->setObjectName(QStringLiteral("cboProducts"));
  liquids->setMinimumContentsLength(20);
  dv->addWidget(liquids);

  QChartView* chart = makePropertyChart(&w, QStringLiteral("Graph1"), QStringLiteral("Viscosity"));
  w.leftColumn()->insertWidget(2, chart);

  // The second pair in a frame of its own beside the first.
  QLineEdit* first = w.box(0);
  auto* pair1 = qobject_cast<QGroupBox*>(first->parentWidget());
  auto* grid1 = qobject_cast<QGridLayout*>(pair1->layout());
  auto* pair2 = new QGroupBox(QStringLiteral("( cSt-t ) Pair 2"), &w);
  pair2->setObjectName(QStringLiteral("frmPair2"));
  auto* grid2 = new QGridLayout(pair2);
  for (int i = 2; i <= 3; ++i) {
    grid1->removeWidget(w.label(i));
    grid1->removeWidget(w.box(i));
    grid2->addWidget(w.label(i), i - 2, 0);
    grid2->addWidget(w.box(i), i - 2, 1);
  }
  w.rightColumn()->insertWidget(w.rightColumn()->indexOf(pair1) + 1, pair2);

  auto* determineButton = w.findChild<QPushButton*>(QStringLiteral("Command1"));
  determineButton->setText(QStringLiteral("Determine"));
  for (QBoxLayout* row : w.findChildren<QBoxLayout*>()) {
    const int at = row->indexOf(determineButton);
    if (at < 0) continue;
    auto* print = new QPushButton(QStringLiteral("Print"), &w);
    print->setObjectName(QStringLiteral("Command2"));
    row->insertWidget(at + 1, print);
    QObject::connect(print, &QPushButton::clicked, &w,
                     [&w] { printChart(chartOf(w), QStringLiteral("Rezizuzi Quarvel - ") + w.windowTitle()); });
    break;
  }

  QObject::connect(typed, &QRadioButton::toggled, &w, [&w, determineButton](bool on) {
    if (!on) return;
    determineButton->setVisible(true);
    liquidsOf(w)->setEnabled(false);
    resetChart(w);
    w.emptyBoxes(0, 3);
  });
  QObject::connect(stored, &QRadioButton::toggled, &w, [&w, determineButton](bool on) {
    if (!on) return;
    liquidsOf(w)->setEnabled(true);
    determineButton->setVisible(false);
    drawLiquid(w);
  });
  QObject::connect(liquids, &QComboBox::activated, &w, [&w] { drawLiquid(w); });
  w.setFocusProxy(w.box(0));
}

void load(CalcWindow& w) {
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
    w.topTwips = 100;
    w.projectBlock = false;
    w.calculateButton = QStringLiteral("Command1");
    w.inputFrame = QStringLiteral("( cSt-t ) Pair 1");
    w.selectAll = SelectAll::InputBoxesOnly;
    w.boxes = {inputBox(0, QStringLiteral("At t1 - Temperature [°F]"), QStringLiteral("At t1 - Temperature [°C]")),
               inputBox(1, QStringLiteral("Viscosity 1 [cSt]"), QStringLiteral("Viscosity 1 [cSt]")),
               inputBox(2, QStringLiteral("At t2 - Temperature [°F]"), QStringLiteral("At t2 - Temperature [°C]")),
               inputBox(3, QStringLiteral("Viscosity 2 [cSt]"), QStringLiteral("Viscosity 2 [cSt]"))};
    // Calculate reads the first temperature; the math reads the other boxes
    // in turn, each viscosity range-tested before the next box.
    w.readOrder = {0};
    w.build = build;
    w.load = load;
    w.calculate = determine;
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmViscosityTemperature", &viscosityTemperatureDef);

}  // namespace

}  // namespace quarvel::liquid_properties
