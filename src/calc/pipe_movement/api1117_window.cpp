// Lowering an in-service line after API RP 1117 (frmAPI1117): the pipe, the
// steel and the design and operating data on the first tab; the stresses,
// the trench length and the support spacing, the preferred trench profile
// as a table and as a graph, Report, Save and the two print buttons on the
// second, which opens once a calculation has run.  The formulas are in
// api1117_math.

#include <QChart>
#include <QWidget>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "calc/pipe_movement/api1117_math.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/services.hpp"
#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/property_chart.hpp"
#include "frame/report_builder.hpp"
#include "frame/sheet_printer.hpp"
#include "frame/single_formula_window.hpp"
#include "frame/steel_pipe_selector.hpp"
#include "frame/window_text.hpp"

namespace quarvel::pipe_movement {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const QString kGraphTitle = QStringLiteral("Preferred Trench Profile of the Lowering");
const QString kGraphTip = QStringLiteral("Place cursor on the curve and click to read the graph.");
const QString kSheetName = QStringLiteral("Lowering Profile Table");

// sheetOf and graphOf search the window's widget tree by object name, so the names must equal
// those given to the grid and the chart in api1117Def. findChild returns null when no child
// carries the name, and the callers use the result directly: the widgets must exist before any of
// them runs.
QTableWidget* sheetOf(const Window& w) { return w.widget()->findChild<QTableWidget*>(QStringLiteral("F1Book1")); }
QChartView* graphOf(const Window& w) { return w.widget()->findChild<QChartView*>(QStringLiteral("Graph1")); }
// Finds a series by its name, and returns null when the chart holds none. readGraph takes that
// null as the sign to create a reading line, and removeReading as the sign that there is nothing
// to remove.
QLineSeries* series(const Window& w, const QString& name) {
  for (QAbstractSeries* s : graphOf(w)->chart()->series())
    if (s->name() == name) return qobject_cast<QLineSeries*>(s);
  return nullptr;
}

// These names serve as lookup keys. kCurve ties the chart's description, the setSeries calls and
// the click handler to one series; the other two let a later click or calculation find the reading
// lines again.
const QString kCurve = QStringLiteral("Profile");
const QString kHorizontal = QStringLiteral("Horizontal line");
const QString kVertical = QStringLiteral("Vertical line");

// ---- The graph -----------------------------------------------------------

// A click on the curve reads the point of the curve nearest to it and marks
// it with a red horizontal and a red vertical line across the plot.
void readGraph(Window& w, const QPointF& at) {
  QLineSeries* curve = series(w, kCurve);
  const QList<QPointF> points = curve->points();
  // min_element on an empty list returns end(), which must not be dereferenced.
  if (points.isEmpty()) return;
  // Only the horizontal distance counts, and the reading snaps to a plotted point without
  // interpolating. With stations in feet, a click at x = 12 reads station 10 (2 away) and not 15
  // (3 away); at 12.5 the distances are equal and the earlier point, 10, is kept.
  const QPointF p = *std::min_element(points.begin(), points.end(), [&at](const QPointF& a, const QPointF& b) {
    return std::fabs(a.x() - at.x()) < std::fabs(b.x() - at.x());
  });
  QChart* chart = graphOf(w)->chart();
  auto* ax = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).front());
  auto* ay = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
  // Creates a reading line on the first click and hands back the same series afterwards, so
  // further clicks move the two lines instead of adding more.
  auto line = [&](const QString& name) {
    QLineSeries* s = series(w, name);
    if (!s) {
      s = new QLineSeries;
      s->setName(name);
      s->setPen(QPen(QColor(255, 0, 0), 1));
      // The series has to be in the chart before an axis can be attached to it, and the chart owns
      // it from here on. Both axes are shared with the curve, so that the line is drawn to the
      // curve's scale.
      chart->addSeries(s);
      s->attachAxis(ax);
      s->attachAxis(ay);
    }
    return s;
  };
  // Each line is replaced by two points that span the axis range as it stands at this click; it
  // does not follow a later change of range.
  line(kHorizontal)->replace({QPointF(ax->min(), p.y()), QPointF(ax->max(), p.y())});
  line(kVertical)->replace({QPointF(p.x(), ay->min()), QPointF(p.x(), ay->max())});
}

// The reading lines belong to the curve they were read from.
void removeReading(Window& w) {
  QChart* chart = graphOf(w)->chart();
  for (const QString& name : {kHorizontal, kVertical})
    if (QLineSeries* s = series(w, name)) {
      // removeSeries gives the ownership back to the caller, so the series has to be deleted here.
      // The order matters too: the chart lets go of the series before it is destroyed.
      chart->removeSeries(s);
      delete s;
    }
}

// Pairs the two vectors by index. The length is taken from x, so y must hold at least as many
// values.
QList<QPointF> pointsOf(const std::vector<float>& x, const std::vector<float>& y) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(x.size()));
  for (std::size_t i = 0; i < x.size(); ++i) points << QPointF(x[i], y[i]);
  return points;
}

// ---- The sheet -----------------------------------------------------------

void setCell(QTableWidget* sheet, int row, int column, const QString& text) {
  auto* item = new QTableWidgetItem(text);
  // Only the edit flag is cleared, so a cell can still be selected but not typed over.
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Rows and columns count from 1 in this function and from 0 in Qt, so cell (1, 1) goes to item
  // (0, 0). The table takes ownership of the item and deletes the one it replaces.
  sheet->setItem(row - 1, column - 1, item);
}

// The table printed with its name as the page header and the page number
// as the footer, in the window's page frame.
void printTable(Window& w) {
  PrintedSheet sheet = sheetOfGrid(sheetOf(w));
  sheet.heading = kSheetName;
  sheet.frame = pageFrameOf(w.widget());
  sheet.frame.pageNumber = QStringLiteral("Page %1");
  // The project name is read from the sheet's frame here, before the next line moves the sheet
  // away.
  const QString fileName = proposedFileName(sheet.frame.titleBlock.projectName, kSheetName);
  printSheet(std::move(sheet), kSheetName, fileName);
}

// ---- Units ---------------------------------------------------------------

// ---- The window's own steps ----------------------------------------------

// The graph is read where the user clicks its curve.
void build(Window& w) {
  graphOf(w)->setToolTip(kGraphTip);
  // The connection is made to this one series object, so a curve created anew would have to be
  // connected again. The widget is the context object and ends the connection when it is
  // destroyed; the lambda holds w by reference, so the Window must live as long as its widget.
  QObject::connect(series(w, kCurve), &QLineSeries::clicked, w.widget(), [&w](const QPointF& at) { readGraph(w, at); });
  // The deflection is drawn downward and read as the table lists it, a
  // positive depth below the pipe's level.
  setDownward(graphOf(w)->chart()->axes(Qt::Vertical).front());
}

void load(Window& w) {
  // The standard pipe list: the wall thicknesses of the first size, then
  // the two of the design.
  w.selector()->astmSizeStep();
  w.selector()->addAstmWalls({0.068, 0.095});
  w.combo(QStringLiteral("Combo2ASTM"))->setCurrentIndex(0);
  QComboBox* factors = w.combo(QStringLiteral("cboDF"));
  // Row 10 of designFactorItems, counted from 0: 0.90 less ten steps of 0.01 is "0.80". Changing
  // the start or the order of that list changes this default.
  factors->setCurrentIndex(10);
  // The flat line of the empty graph, and the empty sheet.
  removeReading(w);
  // All four heights are 0, which gives a level line. The x values are the same under either unit
  // system, as nothing converts them here.
  w.setSeries(QStringLiteral("Graph1"), kCurve, pointsOf({-0.01f, 50.0f, 150.0f, 350.0f}, {0.0f, 0.0f, 0.0f, 0.0f}));
  sheetOf(w)->setRowCount(0);
}

// Runs the formulas once and passes the results to the boxes, the sheet and the graph. api1117
// comes before the first output, so when it raises DomainError this function has changed neither
// the sheet nor the curve and has set no result.
void calculate(Window& w, const Inputs& in, Outputs& out) {
  // Read once, so that the inputs, the sheet and the graph of one calculation all use the same
  // unit system.
  const Units units = currentUnits();
  // The keys are those given to the boxes by saved() in api1117Def. Boxes with a quantity are
  // expected in inches, psi and feet; the SMYS and the temperatures are expected as typed, because
  // api1117Inputs converts them.
  const Api1117Results r = api1117(api1117Inputs(units, {.od = in["pipe_outside_diameter"],
                                                        .wt = in["pipe_wall_thickness"],
                                                        .id = in["pipe_inside_diameter"],
                                                        .smys = in["pipe_smys"],
                                                        .modulus = in["modulus_of_elasticity"],
                                                        .poisson = in["poissons_ratio"],
                                                        .deflection = in["vertical_deflection"],
                                                        .pressure = in["maximum_operating_pressure"],
                                                        .t_install = in["installation_temperature"],
                                                        .t_operate = in["operating_temperature"],
                                                        .design_factor = in["pipe_design_factor"],
                                                        .sc = in["Sc"]}));
  // The keys must equal those given to the result boxes by keyed(). The values go out in psi and
  // feet under either unit system.
  out.set("pressure_stress", r.sp_psi);
  out.set("temperature_stress", r.st_psi);
  out.set("existing_stress", r.se_psi);
  out.set("minimum_trench_length", r.trench_ft);
  out.set("elongation_stress", r.ss_psi);
  out.set("available_bending_stress", r.sa_psi);
  out.set("maximum_support_spacing", r.spacing_ft);

  // api1117 refuses more than kMaxStations stations, so the count fits an int.
  const int n = static_cast<int>(r.x_ft.size());
  // One row for each station and a last one for the trench end. L = 12 ft gives 0.0, 5.0 and 10.0
  // and then 12, four rows in all; when L is a multiple of 5, as 100, the last station and the end
  // row both stand at L.
  w.writeGrid(QStringLiteral("F1Book1"), n + 1, [&](QTableWidget& sheet) {
    for (int k = 0; k < n; ++k) {
      setCell(&sheet, k + 1, 1, q(stationText(units, r.x_ft[static_cast<std::size_t>(k)])));
      setCell(&sheet, k + 1, 2, q(deflectionText(units, r.y_ft[static_cast<std::size_t>(k)])));
    }
    setCell(&sheet, n + 1, 1, q(trenchEndText(units, r.trench_ft)));
    // The profile is 0 at x = L by its formula, so the text is written directly.
    setCell(&sheet, n + 1, 2, QStringLiteral("0"));
  });

  std::vector<float> x, y;
  profileGraph(units, r, x, y);
  // The old reading marks a point of the previous curve and would be wrong on the new one.
  removeReading(w);
  out.setSeries(QStringLiteral("Graph1"), kCurve, pointsOf(x, y));
}

// Describes the whole window as data: boxes, frames, sheet, graph, pages, pipe selector and hooks.
// The description is built on the first call, and later calls return a reference to the same
// object. Inside, the order matters: the boxes are listed first, because the steps after them
// change boxes by position.
const WindowDef& api1117Def() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmAPI1117");
    w.caption = QStringLiteral("API RP 1117 - Movement of In-Service Rezizuzis");
    w.layout.topTwips = 0;
    w.layout.calculateButton = QStringLiteral("Command1");
    w.layout.reportButton = QStringLiteral("Command2");
    w.layout.saveButton = QStringLiteral("Command3");
    // Pages count from 0, so this is the results page, the second entry of w.layout.pages. It is
    // described as disabled further down.
    w.steps.calculateOpensPage = 1;
    const QString deg = QStringLiteral("\u00B0");
    // A box's position in this list must equal its index, since the code below reaches box i as
    // w.boxes[i]. Boxes 0 to 12 are inputs and 13 to 19 results. The saved() and keyed() names are
    // the ones calculate reads and sets, so a name changed here has to be changed there as well.
    w.boxes = {
        input(0, QStringLiteral("Nominal Pipe Size"), QStringLiteral("Nominal Pipe Size")),
        input(1, QStringLiteral("Outside Pipe Diameter [in]"), QStringLiteral("Outside Pipe Diameter [mm]"))
            .saved(QStringLiteral("pipe_outside_diameter"), QStringLiteral("##0.00")),
        input(2, QStringLiteral("Pipe Wall Thickness [in]"), QStringLiteral("Pipe Wall Thickness [mm]"))
            .saved(QStringLiteral("pipe_wall_thickness"), QStringLiteral("0.000")),
        input(3, QStringLiteral("Inside Pipe Diameter [in]"), QStringLiteral("Inside Pipe Diameter [mm]"))
            .saved(QStringLiteral("pipe_inside_diameter"), QStringLiteral("##0.00")),
        input(4, QStringLiteral("Specified Minimum Yield Strength [psi]"), QStringLiteral("Specified Minimum Yield Strength [MPa]"))
            .saved(QStringLiteral("pipe_smys"), QStringLiteral("#,###,##0")),
        input(5, QStringLiteral("Modulus of Elasticity of Steel [psi]"), QStringLiteral("Modulus of Elasticity of Steel [MPa]"))
            .saved(QStringLiteral("modulus_of_elasticity"), QStringLiteral("#,###,##0")),
        input(6, QStringLiteral("Poisson's Ratio for Steel"), QStringLiteral("Poisson's Ratio for Steel"))
            .saved(QStringLiteral("poissons_ratio"), QStringLiteral("0.00")),
        input(7, QStringLiteral("Desired Vertical Deflection of the Pipe [ft]"),
              QStringLiteral("Desired Vertical Deflection of the Pipe [m]"))
            .saved(QStringLiteral("vertical_deflection"), QStringLiteral("#,##0.0")),
        input(8, QStringLiteral("Maximum Operating Pressure [psi]"), QStringLiteral("Maximum Operating Pressure [MPa]"))
            .saved(QStringLiteral("maximum_operating_pressure"), QStringLiteral("#,##0.0")),
        input(9, QStringLiteral("Installation Temperature of the Pipe [") + deg + QStringLiteral("F]"),
              QStringLiteral("Installation Temperature of the Pipe [") + deg + QStringLiteral("C]"))
            .saved(QStringLiteral("installation_temperature"), QStringLiteral("#,##0.0")),
        input(10, QStringLiteral("Operating Temperature of the Pipe [") + deg + QStringLiteral("F]"),
              QStringLiteral("Operating Temperature of the Pipe [") + deg + QStringLiteral("C]"))
            .saved(QStringLiteral("operating_temperature"), QStringLiteral("#,##0.0")),
        input(11, QStringLiteral("Pipe Design Factor"), QStringLiteral("Pipe Design Factor"))
            .saved(QStringLiteral("pipe_design_factor"), QStringLiteral("#,##0.00")),
        input(12, QStringLiteral("Sc - Longitudinal Stress due to Pipe Elast. Curvature [psi]"),
              QStringLiteral("Sc - Longitudinal Stress due to Pipe Elast. Curvature [MPa]"))
            .saved(QStringLiteral("Sc"), QStringLiteral("#,##0.0")),
        resultBox(13, QStringLiteral("Sp - Longitudinal Stress due to Internal Pressure [psi]"),
                  QStringLiteral("Sp - Longitudinal Stress due to Internal Pressure [MPa]"), {})
            .keyed(QStringLiteral("pressure_stress")),
        resultBox(14, QStringLiteral("St - Longitudinal Stress due to Temperature [psi]"),
                  QStringLiteral("St - Longitudinal Stress due to Temperature [MPa]"), {})
            .keyed(QStringLiteral("temperature_stress")),
        resultBox(15, QStringLiteral("Se - Existing Longitudinal Stress [psi]"),
                  QStringLiteral("Se - Existing Longitudinal Stress [Mpa]"), {})
            .keyed(QStringLiteral("existing_stress")),
        resultBox(16, QStringLiteral("L - Minimum Required Trench Length [ft]"),
                  QStringLiteral("L - Minimum Required Trench Length [m]"), {})
            .keyed(QStringLiteral("minimum_trench_length")),
        resultBox(17, QStringLiteral("Ss - Longitudinal Stress due to its Elongation [psi]"),
                  QStringLiteral("Ss - Longitudinal Stress due to its Elongation [MPa]"), {})
            .keyed(QStringLiteral("elongation_stress")),
        resultBox(18, QStringLiteral("Sa - Longitudinal Stress Available for the Bending [psi]"),
                  QStringLiteral("Sa - Longitudinal Stress Available for the Bending [MPa]"), {})
            .keyed(QStringLiteral("available_bending_stress")),
        resultBox(19, QStringLiteral("Ls - Maximum Allowable Support Spacing [ft]"),
                  QStringLiteral("Ls - Maximum Allowable Support Spacing [m]"), {})
            .keyed(QStringLiteral("maximum_support_spacing"))};
    // The defaults: the modulus of steel, 29,000,000 psi, under Metric in
    // MPa (199,948.0) and counted in full; Poisson's ratio 0.3 and Sc 0
    // under every unit system.
    w.boxes[5] = withConvertedDefault(w.boxes[5], Quantity::Psi, 29000000, "###,###,###", "###,###,###.0",
                                      w.steps.quantities);
    w.boxes[6].defaultText = fmt(0.3, "##0.0");
    w.boxes[12].defaultText = fmt(0, "##0.0");
    // Box 0 is left out because the nominal pipe size enters no formula.
    w.steps.readOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The formulas work in inches, psi and feet; under Metric the boxes hold
    // mm, MPa and m.  The SMYS and the temperatures are converted by the
    // formulas (a whole MPa, degrees Celsius).
    using Q = Quantity;
    // Boxes 4, 9 and 10 must stay out of this table: api1117Inputs already converts them under
    // Metric, and a quantity here would convert them a second time. Boxes 6 and 11 are plain
    // ratios without a unit.
    const std::pair<int, Q> quantities[] = {{1, Q::Inches}, {2, Q::Inches}, {3, Q::Inches}, {5, Q::Psi},
                                            {7, Q::Feet},   {8, Q::Psi},    {12, Q::Psi},   {13, Q::Psi},
                                            {14, Q::Psi},   {15, Q::Psi},   {16, Q::Feet},  {17, Q::Psi},
                                            {18, Q::Psi},   {19, Q::Feet}};
    // Within this loop q is the quantity and hides the function q declared above.
    for (const auto& [i, q] : quantities) w.boxes[static_cast<std::size_t>(i)].quantity = q;
    for (BoxDef& b : w.boxes) {
      // The index alone decides the frame: 0 to 6 hold the pipe and steel, 7 to 12 the design data
      // and 13 to 19 the results. A box inserted in between shifts these limits, and those of the
      // masks below.
      b.frame = b.index <= 6 ? QStringLiteral("Frame1") : b.index <= 12 ? QStringLiteral("Frame2") : QStringLiteral("Frame3");
      // The stresses and the trench length: psi whole, MPa to one decimal.
      if (b.index >= 13 && b.index <= 18) {
        b.mask = QStringLiteral("#,###,##0");
        b.metricMask = QStringLiteral("#,###,##0.0");
      }
      // Box 19 lies outside the range above, so the support spacing gets this mask and no metric
      // one here.
      if (b.index == 19) b.mask = QStringLiteral("#,###.0");
    }

    FrameDef pipeData{QStringLiteral("Frame1"), QStringLiteral("Input and Selected Pipe Properties:")};
    FrameDef designData{QStringLiteral("Frame2"), QStringLiteral("Design and Operational Data: ")};
    // The rows are spelled out because the row of box 11 differs from the others: it holds the
    // label, the list cboDF and the text box that a pick from the list fills.
    for (int i = 7; i <= 12; ++i)
      designData.rows << (i == 11 ? QStringList{QStringLiteral("Label1(11)"), QStringLiteral("cboDF"),
                                                QStringLiteral("Text1(11)")}
                                  : QStringList{QStringLiteral("Text1(%1)").arg(i)});
    FrameDef results{QStringLiteral("Frame3"), QStringLiteral("Results: ")};
    w.layout.frames = {pipeData, designData, results};

    GridDef sheet;
    // The name by which sheetOf and writeGrid find the sheet.
    sheet.name = QStringLiteral("F1Book1");
    sheet.columns = 2;
    sheet.columnCaptions = {QStringLiteral("Station-x [ft]"), QStringLiteral("Deflection [ft]")};
    sheet.metricColumnCaptions = {QStringLiteral("Station-x [m]"), QStringLiteral("Deflection [m]")};
    sheet.widths = {14, 14};
    w.layout.grids = {sheet};
    ChartDef graph;
    // The name by which graphOf, setSeries, printChart and the unit texts below find the graph.
    graph.name = QStringLiteral("Graph1");
    graph.title = kGraphTitle;
    graph.xTitle = QStringLiteral("Trench Length [ft]");
    graph.yTitle = QStringLiteral("Deflection [ft]");
    graph.series = {kCurve};
    graph.width = 420;
    graph.height = 260;
    graph.pens = {QPen(Qt::black, 1)};
    graph.legend = false;
    w.layout.charts = {graph};
    // The names given to these buttons appear again in profile.buttons, which puts them on the
    // results page.
    w.layout.buttons = {ButtonDef{QStringLiteral("Command4"), QStringLiteral("Print Graph"),
                                  [](Window& win) { win.printChart(QStringLiteral("Graph1")); }},
                        ButtonDef{QStringLiteral("Command5"), QStringLiteral("Print Table"), printTable}};

    PageDef parameters;
    // The ampersand is doubled because Qt takes a single one in a tab caption as the mark of a
    // shortcut letter. The spaces on both sides widen the tab.
    parameters.caption = QString(21, QLatin1Char(' ')) + QStringLiteral("Design && Operational Parameters") +
                         QString(46, QLatin1Char(' '));
    parameters.columns = {{QStringLiteral("frmSelectPipe"), QStringLiteral("frmProject")},
                          {QStringLiteral("Frame1"), QStringLiteral("Frame2")}};
    parameters.buttons = {QStringLiteral("Command1")};
    PageDef profile;
    profile.caption = QString(7, QLatin1Char(' ')) +
                      QStringLiteral("Results,  Preferred Trench Profile for Lowering  && Table") +
                      QString(8, QLatin1Char(' '));
    profile.columns = {{QStringLiteral("Frame3"), QStringLiteral("F1Book1")}, {QStringLiteral("Graph1")}};
    profile.buttons = {QStringLiteral("Command2"), QStringLiteral("Command3"), QStringLiteral("Command4"),
                       QStringLiteral("Command5")};
    // No results exist before the first calculation, so the page starts closed.
    profile.enabled = false;
    w.layout.pages = {parameters, profile};

    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Pipe Properties: ");
    // The selector is tied to boxes 0 to 4 by their widget names, so renumbering those boxes means
    // changing these names as well.
    pipe.sizeBox = QStringLiteral("Text1(0)");
    pipe.odBox = QStringLiteral("Text1(1)");
    pipe.wholeMillimetresAbove406 = true;
    pipe.wtBox = QStringLiteral("Text1(2)");
    pipe.idBox = QStringLiteral("Text1(3)");
    pipe.smysBox = QStringLiteral("Text1(4)");
    // Another standard makes the pipe data and the results computed from them stale. Boxes 5 to
    // 12, the steel constants and the design data, do not depend on the pipe list and are not
    // named here.
    pipe.emptiedOnStandard = boxNames(0, 4) + boxNames(13, 19);
    pipe.lists = SelectorBinding::Lists::PickedSize;
    // A line pipe size shows the first grade of its list by picking it.
    pipe.grades = SelectorBinding::Grades::FollowSize;
    w.layout.selectors = {pipe};

    ListDef factors;
    factors.name = QStringLiteral("cboDF");
    // The order of the items is the one that the starting row set in load counts on.
    for (const std::string& f : designFactorItems()) factors.items << q(f);
    factors.onPick = [](Window& win, int, const QString& text) {
      // The calculation reads box 11 and never the list, so a pick has to be written into the box.
      // A text that designFactorOf does not know would put 0.00 there.
      win.setBoxText(11, fmt(designFactorOf(text.toStdString()), "#,##0.00"));
    };
    w.layout.lists = {factors};

    w.hooks.build = build;
    w.hooks.load = load;
    // The graph's axis titles in the unit of the unit system in force (the
    // sheet's header is the description's too).
    w.layout.unitTexts = {{QStringLiteral("Graph1"), QStringLiteral("Trench Length [ft]"), QStringLiteral("Trench Length [m]"),
                           UnitText::Of::HorizontalAxis},
                          {QStringLiteral("Graph1"), QStringLiteral("Deflection [ft]"), QStringLiteral("Deflection [m]"),
                           UnitText::Of::VerticalAxis}};
    w.steps.calculate = calculate;

    w.save.enabled = true;
    // Only the inputs are required, as no result is stored with the record.
    w.save.required = boxNames(0, 12);
    // Box 0 has no saved() key of its own; its size is kept as text through this column.
    w.save.columns = {textColumn(QStringLiteral("nominal_pipe_size"), QStringLiteral("Text1(0)"))};
    // The record holds no results: a reopened project shows none, never
    // those of an earlier calculation beside the loaded inputs.
    w.save.columns.front().loadValue = [](Window& win, const QVariant&) {
      // The stored size is not looked at here: the hook sits on this column only to clear boxes 13
      // to 19 when a record is loaded.
      win.emptyBoxes(13, 19);
      return false;
    };
    w.report.enabled = true;
    w.report.title = QStringLiteral("API RP 1117 - Movement of In-Service Rezizuzis");
    w.report.reference = QStringLiteral("Reference: API RP 1117 Movement of In-Service Rezizuzis");
    w.report.revisionLabel = QStringLiteral("Revision:10.0.0");
    return w;
  }();
  return def;
}

// Constructed during static initialisation, and given the address of api1117Def instead of a
// finished description. It stands after the QString constants that api1117Def reads, so they are
// initialised before it. The name repeats w.name.
const CalcWindowRegistration regApi1117("frmAPI1117", &api1117Def);

}  // namespace

}  // namespace quarvel::pipe_movement
