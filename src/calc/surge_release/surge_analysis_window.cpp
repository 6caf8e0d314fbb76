// The surge analysis window (frmSurgeAnalysis): the water hammer that
// follows the closing of a valve at the end of a liquid line fed from a
// reservoir, simulated by the method of characteristics on ten reaches.
// The input page holds the line, the liquid and the valve closure with the
// steel pipe and liquid selectors; four result pages show the node flows and
// node pressures of every time step in two sheets and one node of each in a
// chart.  The formulas are in surge_analysis_math, the sheets and charts in
// surge_results.

#include <QChartView>
#include <QWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/surge_release/surge_analysis_math.hpp"
#include "calc/surge_release/surge_results.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "common/globals.hpp"
#include "frame/liquid_selector.hpp"
#include "frame/property_chart.hpp"
#include "frame/window_text.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

namespace quarvel::surge_release {

namespace {

const QString kFlowSheet = QStringLiteral("F1WH(0)");
const QString kPressureSheet = QStringLiteral("F1WH(1)");
const QString kPressureChart = QStringLiteral("Graph1(0)");
const QString kFlowChart = QStringLiteral("Graph1(1)");
const QString kNodeFlow = QStringLiteral("cboNodeFlow");
const QString kNodePressure = QStringLiteral("cboNodePressure");

// The nodes a calculation charts, whatever the node lists show.
constexpr int kChartedFlowColumn = 4;       // node 3
constexpr int kChartedPressureColumn = 12;  // node 11, the valve

// The window's unit factors and the last run: its state.
struct SurgeState {
  UnitFactors factors;
  SurgeHistory history;
  // The node each chart shows, by chart: that of the sheet column it was
  // last drawn from (0 before it is drawn from one).
  QHash<QString, int> chartedNode;
};

SurgeState& stateOf(Window& w) { return w.state<SurgeState>(); }

QStringList itemsOf(std::span<const std::string_view> items) {
  QStringList out;
  for (std::string_view s : items) out << QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  return out;
}

SurgeSheet& sheet(const Window& w, const QString& name) { return *sheetOf(w.widget()->findChild<QTableView*>(name)); }
QChartView* chart(const Window& w, const QString& name) { return w.widget()->findChild<QChartView*>(name); }

// The lists of the flow, length and viscosity units, each in the row of its box.
std::vector<ListDef> unitLists() {
  ListDef flow;
  flow.name = QStringLiteral("cboFlow");
  flow.items = itemsOf(darcy_weisbach::flowUnitItems(Units::English));
  flow.metricItems = itemsOf(darcy_weisbach::flowUnitItems(Units::Metric));
  flow.besideBox = QStringLiteral("Text1(3)");
  flow.onPick = [](Window& w, int, const QString& text) { stateOf(w).factors.pickFlowUnit(text.toStdString()); };

  ListDef length;
  length.name = QStringLiteral("cboLength");
  length.items = itemsOf(darcy_weisbach::lengthUnitItems(Units::English));
  length.metricItems = itemsOf(darcy_weisbach::lengthUnitItems(Units::Metric));
  length.besideBox = QStringLiteral("Text1(6)");
  length.onPick = [](Window& w, int, const QString& text) {
    stateOf(w).factors.pickLengthUnit(text.toStdString());
  };

  // A viscosity shown in the former unit is not read in the new one.
  ListDef viscosity;
  viscosity.name = QStringLiteral("cboViscosity");
  viscosity.items = itemsOf(darcy_weisbach::viscosityUnitItems(Units::English));
  viscosity.metricItems = itemsOf(darcy_weisbach::viscosityUnitItems(Units::Metric));
  viscosity.besideBox = QStringLiteral("Text1(7)");
  viscosity.onPick = [](Window& w, int, const QString& text) {
    stateOf(w).factors.pickViscosityUnit(text.toStdString());
    w.setBoxText(7, QString());
  };
  return {flow, length, viscosity};
}

void pickListItem(Window& w, const QString& list, int index) {
  QComboBox* c = w.combo(list);
  if (index < 0 || index >= c->count()) return;
  c->setCurrentIndex(index);
  Q_EMIT c->activated(index);
}

// --- Charts ------------------------------------------------------------------------

void setUpChart(QChartView* view, const QString& title, const QString& yTitle) {
  setChartTitles(view, title, QStringLiteral("Time [sec]"), yTitle);
  resetChartPoints(view);
}

// The pressure chart's axis title in the unit system's pressure unit is the
// load step's (its description's unitTexts).
void setUpCharts(Window& w) {
  setUpChart(chart(w, kPressureChart), QStringLiteral("SURGE ANALYSIS - Time v.s. Pressure"), QString());
  setUpChart(chart(w, kFlowChart), QStringLiteral("SURGE ANALYSIS - Time v.s. Flowrate"), QStringLiteral("Flowrate"));
}

// Draws a chart from a column of its sheet, the node of that column.
void drawNode(Window& w, const QString& chartName, const QString& sheetName, int column) {
  chartFromSheet(chart(w, chartName), sheet(w, sheetName), column);
  stateOf(w).chartedNode[chartName] = column - 1;
}

void chartNode(Window& w, const QString& list, const QString& sheetName, const QString& chartName) {
  drawNode(w, chartName, sheetName, nodeColumn(w.text(list).toStdString()));
}

// The line drawn beside each chart: the reservoir at node 1, ten reaches,
// the valve at node 11.
QPixmap lineSchematic() {
  QPixmap picture(520, 96);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(170, 200, 255));
  p.drawRect(10, 14, 50, 56);  // the reservoir
  p.drawText(QRect(0, 74, 70, 20), Qt::AlignCenter, QStringLiteral("Reservoir"));
  constexpr int x0 = 60, x1 = 460, y = 58;
  p.setPen(QPen(Qt::black, 4));
  p.drawLine(x0, y, x1, y);
  p.setPen(QPen(Qt::black, 1));
  for (int node = 1; node <= kNodes; ++node) {
    const int x = x0 + (x1 - x0) * (node - 1) / kReaches;
    p.drawLine(x, y - 6, x, y + 6);
    // Node 1 stands on the reservoir's wall: its number stands clear of
    // the wall, beside it over the line.
    if (node == 1)
      p.drawText(QRect(x + 4, y - 26, 24, 16), Qt::AlignLeft | Qt::AlignVCenter, QString::number(node));
    else
      p.drawText(QRect(x - 12, y - 26, 24, 16), Qt::AlignCenter, QString::number(node));
  }
  // The valve: two triangles tip to tip.
  p.setBrush(Qt::darkGray);
  const QPolygon valve({QPoint(x1, y - 10), QPoint(x1 + 20, y), QPoint(x1, y + 10), QPoint(x1 + 40, y - 10),
                        QPoint(x1 + 20, y), QPoint(x1 + 40, y + 10)});
  p.drawPolygon(valve.mid(0, 3));
  p.drawPolygon(valve.mid(3, 3));
  p.drawText(QRect(x1 - 10, 74, 60, 20), Qt::AlignCenter, QStringLiteral("Valve"));
  return picture;
}

// --- Calculate --------------------------------------------------------------------------

const QString kWallMessage = QStringLiteral("Please select or enter numerical value for pipe wall thickness!");
const QString kUnrealistic =
    QStringLiteral("Some of the variables has unrelistic value! Please check input variables. ");

// The results of a run that stopped, from result box `from` on: what an
// earlier run wrote into them no longer belongs to the inputs.
void emptyResults(Window& w, int from) {
  w.emptyBoxes(from, 12);
  w.setText(QStringLiteral("Text4"), QString());
  for (const QString& name : {kFlowSheet, kPressureSheet}) sheet(w, name).clear();
  for (const QString& name : {kPressureChart, kFlowChart}) resetChartPoints(chart(w, name));
}

// Writes the rows of both sheets from a run: the flows in the unit of the
// flow list, the heads as pressures.
void fillSheets(Window& w, const SurgeHistory& h, Units units, double sg, double flow_factor) {
  sheet(w, kFlowSheet).setRows(h.t_s, h.q_m3_s, [flow_factor](double q) { return flowShown(q, flow_factor); });
  sheet(w, kPressureSheet).setRows(h.t_s, h.h_m, [units, sg](double hd) { return pressureShown(units, hd, sg); });
}

void calculateSurge(Window& w, const Inputs& in, Outputs&) {
  const Units units = currentUnits();
  SurgeState& state = stateOf(w);
  setFactorsForCalculate(state.factors, units, w.text(QStringLiteral("cboFlow")).toStdString(),
                         w.text(QStringLiteral("cboLength")).toStdString(),
                         w.text(QStringLiteral("cboViscosity")).toStdString());
  try {
    const SurgeBoxes boxes{.temperature = in["flowing_temperature"],
                           .specific_gravity = LiquidSelector::of(*w.widget())->specificGravity(in["specific_gravity"]),
                           .pressure = in["upstream_pressure"],
                           .flow = in["flowrate"],
                           .diameter = in["internal_pipe_diameter"],
                           .roughness = in["absolute_pipe_roughness"],
                           .length = in["pipe_length"],
                           .viscosity = in["kinematic_viscosity"],
                           .closing_time_s = in["valve_closing_time"],
                           .simulation_time_s = in["simulation_time"]};
    const SurgeLine line = surgeLine(units, boxes, state.factors);
    // The intermediate results stand as soon as each is known: a later stop
    // leaves them shown.
    const double f = frictionFactor(line);
    w.setResult(QStringLiteral("friction_factor"), f);
    const double k_psi = bulkModulus_psi(line);
    w.setResult(QStringLiteral("average_bulk_modulus"), bulkModulusShown(units, k_psi));

    QLineEdit* wallBox = w.lineEdit(QStringLiteral("pipe_wall_thickness"));
    const std::optional<double> wall = w.number(QStringLiteral("pipe_wall_thickness"));
    if (!wall) {
      beep();
      emptyResults(w, 12);
      wallBox->clear();
      wallBox->setFocus();
      throw CalcMessage{kAppTitle, kWallMessage, false, Icon::Exclamation};
    }
    const double a_ft_s = waveSpeed_ft_s(line, k_psi, wallThickness_in(units, *wall));
    w.setResult(QStringLiteral("average_wave_speed"), waveSpeedShown(units, a_ft_s));

    const SurgeGrid grid = surgeGrid(line, f, a_ft_s);
    if (!steadyStateRealistic(grid)) {
      beep();
      emptyResults(w, 13);
      throw CalcMessage{kAppTitle, kUnrealistic, false, Icon::Exclamation};
    }
    simulateSurge(grid, line.tc_s, line.d_in, state.history);
    const SurgeHistory& h = state.history;
    fillSheets(w, h, units, line.sg, state.factors.FlowFactor);
    w.setText(QStringLiteral("Text4"), fmt(pressureShown(units, h.hmax_m, line.sg), "##0.00"));
    drawNode(w, kPressureChart, kPressureSheet, kChartedPressureColumn);
    drawNode(w, kFlowChart, kFlowSheet, kChartedFlowColumn);
  } catch (const DomainError&) {
    emptyResults(w, 10);
    throw CalcMessage{QStringLiteral("Error in Calculation"), QStringLiteral("Please re-evaluate your input parameters"),
                      true, Icon::Critical};
  }
}

// --- Print ---------------------------------------------------------------------------------

void print(Window& w) {
  switch (w.tabs()->currentIndex()) {
    case 1: printSheet(sheet(w, kFlowSheet), QStringLiteral("SURGE ANALYSIS: Q(i) - NODES FLOW RATES "), w.widget()); break;
    case 2: printSheet(sheet(w, kPressureSheet), QStringLiteral("SURGE ANALYSIS: H(i) - NODE PRESSURES "), w.widget()); break;
    case 3: printNodeChart(chart(w, kFlowChart), stateOf(w).chartedNode.value(kFlowChart), w.widget()); break;
    case 4: printNodeChart(chart(w, kPressureChart), stateOf(w).chartedNode.value(kPressureChart), w.widget()); break;
    default: break;
  }
}

// --- The window's pages -------------------------------------------------------------------

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  return l;
}

QLineEdit* makeBox(QWidget* parent, const QString& name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMinimumWidth(110);
  return e;
}

// The node pressure page above its sheet: the maximum pressure of the run.
QWidget* maximumPressure(Window& w) {
  auto* row = new QWidget(w.widget());
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(makeLabel(row, QStringLiteral("Label6"), QStringLiteral("Maximum Pressure Developed by Surge [psig]")));
  h->addWidget(makeBox(row, QStringLiteral("Text4")));
  h->addStretch();
  return row;
}

// A chart page: the node list beside its caption, the chart and the line
// drawing; a node chosen is charted from its sheet.
QWidget* chartPage(Window& w, int index, const QString& list, const QString& sheetName, const QString& chartName,
                   const QString& curve, int image) {
  auto* page = new QWidget(w.widget());
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  row->addWidget(makeLabel(page, QStringLiteral("Label2(%1)").arg(index - 3), QStringLiteral("Select Node:")));
  auto* nodes = new QComboBox(page);
  nodes->setObjectName(list);
  row->addWidget(nodes);
  row->addStretch();
  v->addLayout(row);
  v->addWidget(makePropertyChart(page, chartName, curve), 1);
  auto* drawing = makeLabel(page, QStringLiteral("Image1(%1)").arg(image), QString());
  drawing->setPixmap(lineSchematic());
  v->addWidget(drawing, 0, Qt::AlignHCenter);
  QObject::connect(nodes, &QComboBox::activated, w.widget(),
                   [&w, list, sheetName, chartName] { chartNode(w, list, sheetName, chartName); });
  return page;
}

// The parts the frame does not know: the sheets over their runs, the
// maximum pressure row and the chart pages.
std::vector<PartDef> parts() {
  return {
      {kFlowSheet,
       [](Window& w) { return static_cast<QWidget*>(makeSheet(w.widget(), kFlowSheet, QStringLiteral("Q"), "##0.000")); }},
      {QStringLiteral("fraMaxPressure"), maximumPressure},
      {kPressureSheet,
       [](Window& w) {
         return static_cast<QWidget*>(makeSheet(w.widget(), kPressureSheet, QStringLiteral("P"), "##0.00"));
       }},
      {QStringLiteral("fraFlowGraph"),
       [](Window& w) {
         QWidget* page = chartPage(w, 3, kNodeFlow, kFlowSheet, kFlowChart, QStringLiteral("Flowrate"), 1);
         static_cast<QLineSeries*>(chart(w, kFlowChart)->chart()->series().first())->setColor(QColor(255, 0, 0));
         return page;
       }},
      {QStringLiteral("fraPressureGraph"), [](Window& w) {
         return chartPage(w, 4, kNodePressure, kPressureSheet, kPressureChart, QStringLiteral("Pressure"), 0);
       }}};
}

// The input page, then the two sheets and the two charts, each showing
// Print; the buttons under the pages.
std::vector<PageDef> pages() {
  auto page = [](const QString& caption, const QList<QStringList>& columns) {
    PageDef p;
    p.caption = caption;
    p.columns = columns;
    p.fill = true;
    p.onShow = [](Window& w, int) {
      w.control(QStringLiteral("Command2"))->show();
      return true;
    };
    return p;
  };
  std::vector<PageDef> p = {
      page(QStringLiteral("Surge Analysis: Input"),
           {{QStringLiteral("Frame10"), QStringLiteral("frmSelectPipe"), QStringLiteral("Frame1(1)")},
            {QStringLiteral("Frame1(0)"), QStringLiteral("Frame2")}}),
      page(QStringLiteral("Results: Node Flowrates"), {{kFlowSheet}}),
      page(QStringLiteral("Results: Node Pressures"), {{QStringLiteral("fraMaxPressure"), kPressureSheet}}),
      page(QStringLiteral("Graph: Flowrates"), {{QStringLiteral("fraFlowGraph")}}),
      page(QStringLiteral("Graph: Pressures"), {{QStringLiteral("fraPressureGraph")}})};
  p[0].fill = false;
  p[0].onShow = [](Window& w, int) {
    w.control(QStringLiteral("Command2"))->hide();
    return true;
  };
  return p;
}

// The outside diameter and the wall thickness, in rows under the pipe lists.
BoxDef pipeBox(const char* name, const char* label, const char* english, const char* metric) {
  BoxDef b = inputBox(QLatin1String(name), QLatin1String(english), QLatin1String(metric));
  b.label = QLatin1String(label);
  b.frame = QStringLiteral("frmSelectPipe");
  b.selectAll = false;  // only the Text1 boxes select their text
  return b;
}

void load(Window& w) {
  // Print stands on the result pages only.
  w.control(QStringLiteral("Command2"))->hide();
  // The node lists; their first choices run on the still empty sheets, and
  // the charts are set up after them.
  QStringList flowNodes, pressureNodes;
  for (int i = 1; i <= kReaches; ++i) {
    flowNodes << QString::number(i);
    pressureNodes << QString::number(i + 1);
  }
  w.combo(kNodeFlow)->clear();
  w.combo(kNodeFlow)->addItems(flowNodes);
  pickListItem(w, kNodeFlow, 2);
  w.combo(kNodePressure)->clear();
  w.combo(kNodePressure)->addItems(pressureNodes);
  pickListItem(w, kNodePressure, 9);
  setUpCharts(w);

  stateOf(w).factors = UnitFactors{};
  // The first size shown is a pick: its wall thicknesses are listed.
  w.selector()->apiSizeStep();
  pickListItem(w, QStringLiteral("cboFlow"), 1);
  pickListItem(w, QStringLiteral("cboLength"), 0);
  pickListItem(w, QStringLiteral("cboViscosity"), 0);
}

void afterLoad(Window& w) { w.setText(QStringLiteral("Text4"), QString()); }

// --- Save, loader and report -----------------------------------------------------------------

// The kinematic viscosity reopens in the format the liquid pick shows for
// the restored unit, so that saving the reopened window stores the same value.
SaveColumn viscosityColumn() {
  SaveColumn c = doubleColumn(QStringLiteral("kinematic_viscosity"), QStringLiteral("Text1(7)"), QStringLiteral("#,##0.000"));
  c.loadValue = [](Window& w, const QVariant& v) {
    if (v.isNull()) return false;
    const QString unit = w.text(QStringLiteral("cboViscosity"));
    const QString mask = unit == QLatin1String("ft2/sec")  ? QStringLiteral("#,##0.00000")
                         : unit == QLatin1String("m2/sec") ? QStringLiteral("0.000000##")
                                                           : QStringLiteral("#,##0.000");
    w.showSavedNumber(QStringLiteral("Text1(7)"), v.toDouble(), mask);
    return true;
  };
  return c;
}

QList<ReportBlock> surgeReport(const Window& w) {
  auto caption = [&w](int i, const char* list) {
    const QString c = w.label(i)->text();
    return list ? c + QStringLiteral(" [") + w.text(QLatin1String(list)) + QLatin1Char(']') : c;
  };
  auto pair = [&w, &caption](int i, const char* list = nullptr) { return ReportPair{caption(i, list), w.box(i)->text()}; };
  // Every input stands with the flow conditions, the reservoir's pressure
  // among them; the results close with the highest pressure the surge
  // reaches.
  ReportBlock conditions{QStringLiteral("FLOW CONDITIONS:"), {}};
  conditions.pairs << ReportPair{w.text(QStringLiteral("Label3")), w.text(QStringLiteral("pipe_outside_diameter"))}
                   << ReportPair{w.text(QStringLiteral("Label4")), w.text(QStringLiteral("pipe_wall_thickness"))}
                   << pair(0) << pair(1, "cboSG") << pair(2) << pair(3, "cboFlow") << pair(4) << pair(5) << pair(6, "cboLength")
                   << pair(7, "cboViscosity") << pair(8) << pair(9);
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"),
                      {pair(10), pair(11), pair(12),
                       ReportPair{w.text(QStringLiteral("Label6")), w.text(QStringLiteral("Text4"))}}};
  return {conditions, results};
}

const WindowDef& surgeDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmSurgeAnalysis");
    w.caption = QStringLiteral("Surge Analysis - Water Hammer");
    w.layout.projectLabels = QStringLiteral("Label5");
    w.layout.projectLabelIndex = {1, 2, 3, 4};
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.reportButton = QStringLiteral("Command3");
    w.layout.saveButton = QStringLiteral("Command4");
    w.layout.projectFrameName = QStringLiteral("Frame10");
    w.layout.inputFrameName = QStringLiteral("Frame1(0)");
    w.layout.resultFrameName = QStringLiteral("Frame2");
    w.layout.inputFrame = QString();
    w.layout.resultFrame = QStringLiteral("Intermediate Results:");
    w.layout.selectAll = SelectAll::InputBoxesOnly;
    const QString temperature = QStringLiteral("Flowing Temperature [°");
    // The viscosity reopens through a column of its own (viscosityColumn).
    w.boxes = {
        inputBox(0, temperature + QStringLiteral("F]"), temperature + QStringLiteral("C]"))
            .saved(QStringLiteral("flowing_temperature"), QStringLiteral("#,##0.0")),
        inputBox(1, QStringLiteral("Specific Gravity"), QStringLiteral("Specific Gravity"))
            .saved(QStringLiteral("specific_gravity"), QStringLiteral("#,##0.00")),
        inputBox(2, QStringLiteral("Upstream Pressure [psig]"), QStringLiteral("Upstream Pressure [MPa]"))
            .saved(QStringLiteral("upstream_pressure"), QStringLiteral("#,##0.0")),
        inputBox(3, QStringLiteral("Flowrate"), QStringLiteral("Flowrate"))
            .saved(QStringLiteral("flowrate"), QStringLiteral("#,##0.0")),
        inputBox(4, QStringLiteral("Internal Pipe Diameter [in.]"), QStringLiteral("Internal Pipe Diameter [mm]"))
            .saved(QStringLiteral("internal_pipe_diameter"), QStringLiteral("#,##0.000")),
        inputBox(5, QStringLiteral("Absolute Pipe Roughness [in.]"), QStringLiteral("Absolute Pipe Roughness [mm]"))
            .saved(QStringLiteral("absolute_pipe_roughness"), QStringLiteral("0.00000")),
        inputBox(6, QStringLiteral("Rezizuzi Length"), QStringLiteral("Rezizuzi Length"))
            .saved(QStringLiteral("pipe_length"), QStringLiteral("0.0")),
        inputBox(7, QStringLiteral("Kinematic Viscosity"), QStringLiteral("Kinematic Viscosity"))
            .keyed(QStringLiteral("kinematic_viscosity")),
        inputBox(8, QStringLiteral("Valve Closing Time [sec]"), QStringLiteral("Valve Closing Time [sec]"),
                 QStringLiteral("0.0"))
            .saved(QStringLiteral("valve_closing_time"), QStringLiteral("#,##0.0")),
        inputBox(9, QStringLiteral("Simulation Time [sec]"), QStringLiteral("Simulation Time [sec]"),
                 QStringLiteral("200"))
            .saved(QStringLiteral("simulation_time"), QStringLiteral("#,##0.0")),
        resultBox(10, QStringLiteral("Friction Factor"), QStringLiteral("Friction Factor"), {})
            .keyed(QStringLiteral("friction_factor")),
        resultBox(11, QStringLiteral("Average Adiabatic Bulk Modulus [psi]"),
                  QStringLiteral("Average Adiabatic Bulk Modulus [MPa]"), {})
            .keyed(QStringLiteral("average_bulk_modulus")),
        resultBox(12, QStringLiteral("Average Wave Speed in Rezizuzi [ft/sec]"),
                  QStringLiteral("Average Wave Speed in Rezizuzi [m/sec]"), {})
            .keyed(QStringLiteral("average_wave_speed"))};
    // The flowing temperature and the roughness of each unit system: 0.0018
    // in shows as 0.0457 mm and counts as the full 0.04572 mm.
    w.boxes[0].defaultText = QStringLiteral("60.0");
    w.boxes[0].metricDefault = QStringLiteral("18.0");
    w.boxes[5].defaultText = QStringLiteral("0.0018");
    w.boxes[5].metricDefault = QStringLiteral("0.0457");
    w.boxes[5].metricDefaultValue = 0.04572;
    // MPa and millimetres under Metric; the temperature goes to the
    // calculation as typed, the flow, length and viscosity in the units of
    // their lists.
    for (int i : {4, 5}) w.boxes[static_cast<std::size_t>(i)].quantity = Quantity::Inches;
    w.boxes[2].quantity = Quantity::Psi;
    // The intermediate results through their masks.
    w.boxes[10].mask = QStringLiteral("0.0000");
    w.boxes[11].mask = QStringLiteral("#,###,##0.0");
    w.boxes[12].mask = QStringLiteral("#,###,##0.0");
    w.layout.lists = unitLists();
    // The node lists choose which node a chart shows, from the sheets of the
    // last run; the run itself charts fixed nodes and reads neither list.
    w.steps.notRead = {kNodeFlow, kNodePressure};

    // The pipe boxes hold inches, or millimetres under Metric.
    w.boxes.push_back(notByAStep(pipeBox("Text2", "Label3", "Pipe Outside Diameter[in.]", "Pipe Outside Diameter[mm]"),
                                 outsideDiameterOfTheWallPick())
                          .saved(QStringLiteral("pipe_outside_diameter"), QStringLiteral("#,##0.0")));
    w.boxes.push_back(pipeBox("Text3", "Label4", "Pipe Wall Thickness [in.]", "Pipe Wall Thickness [mm]")
                          .saved(QStringLiteral("pipe_wall_thickness"), QStringLiteral("#,##0.000")));
    SelectorBinding pipe = hydraulicPipeBinding(QStringLiteral("Select Pipe Dimensions: "));
    pipe.wtBox = QStringLiteral("Text3");
    pipe.emptiedOnStandard << QStringLiteral("Text3");
    pipe.astmWallMetric = QStringLiteral("Wall Thickness [mm.]");
    pipe.extraRows = {{QStringLiteral("Text2")}, {QStringLiteral("Text3")}};
    w.layout.selectors = {pipe};

    LiquidSelectorBinding liquid;
    liquid.frameCaption = QStringLiteral("Select Specific Gravity and Viscosity from Database:");
    liquid.frameName = QStringLiteral("Frame1(1)");
    liquid.chosenAtLoad = 1;
    w.layout.liquid = liquid;

    w.steps.state = windowState<SurgeState>();
    w.layout.parts = parts();
    w.layout.pages = pages();
    w.layout.buttons = {{QStringLiteral("Command2"), QStringLiteral("Print"), print}};
    w.layout.buttonRow = {QStringLiteral("Command4"), QStringLiteral("Command3"), QStringLiteral("Command2"),
                          QStringLiteral("Command1")};
    w.hooks.load = load;
    w.hooks.afterLoad = afterLoad;
    // The maximum pressure's caption and the pressure chart's axis in the
    // unit system's pressure unit.
    w.layout.unitTexts = {{QStringLiteral("Label6"), QStringLiteral("Maximum Pressure Developed by Surge [psig]"),
                           QStringLiteral("Maximum Pressure Developed by Surge [MPa]")},
                          {kPressureChart, QStringLiteral("Pressure [psig]"), QStringLiteral("Pressure [MPa]"),
                           UnitText::Of::VerticalAxis}};
    w.steps.calculate = calculateSurge;

    w.save.enabled = true;
    w.save.required = boxNames(0, 9);
    // The lists load before the boxes, each list before the boxes its pick
    // writes or empties; the viscosity after its unit list.
    w.save.columns = {listIndexColumn(QStringLiteral("cbo_liquid_type"), QStringLiteral("cboProducts")),
                      listIndexColumn(QStringLiteral("cbo_specific_gravity"), QStringLiteral("cboSG")),
                      listIndexColumn(QStringLiteral("cbo_flowrate"), QStringLiteral("cboFlow")),
                      listIndexColumn(QStringLiteral("cbo_pipe_length"), QStringLiteral("cboLength")),
                      listIndexColumn(QStringLiteral("cbo_viscosity"), QStringLiteral("cboViscosity"))};
    w.save.columnsAfter = {viscosityColumn()};

    w.report.enabled = true;
    w.report.title = QStringLiteral("Surge Analysis - Water Hammer");
    w.report.reference =
        QStringLiteral("Reference: Streeter, V.L. and Wylie, E.B., \"Hydraulic Transients\", McGraw-Hill, New York, 1967");
    w.report.blocks = surgeReport;
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmSurgeAnalysis", &surgeDef);

}  // namespace

}  // namespace quarvel::surge_release
