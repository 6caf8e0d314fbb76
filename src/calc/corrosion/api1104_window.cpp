// The API 1104 Appendix A Option 2 weld imperfection assessment: two tab
// pages, the inputs with this window's copy of the steel pipe selector on
// the first, and on the second the envelope of acceptable imperfections as
// a grid and two graphs, the Lr cut-off, Save, Report and Print Graphs.
// The RESULTS page can be reached only directly after a Calculate.  The
// search is in weld_imperfection_math.

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/corrosion/weld_imperfection_math.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "frame/calc_window.hpp"

namespace quarvel::corrosion {

namespace {

const QString kName = QStringLiteral("frmAPI_1104");

QString shown(double v, const char* mask) { return QString::fromStdString(formatMask(v, mask)); }

QTabWidget* tabsOf(const CalcWindow& w) { return w.findChild<QTabWidget*>(QStringLiteral("SSTab1")); }
QTableWidget* gridOf(const CalcWindow& w) { return w.findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1")); }
QChartView* graphOf(const CalcWindow& w, const char* name) {
  return w.findChild<QChartView*>(QString::fromLatin1(name));
}

// --- The graphs ---------------------------------------------------------------

QChartView* makeGraph(QWidget* parent, const char* name, const QString& title, const QString& xTitle,
                      const QString& yTitle, const QList<QPair<QString, QColor>>& curves) {
  auto* chart = new QChart;
  chart->setTitle(title);
  auto* x = new QValueAxis;
  auto* y = new QValueAxis;
  x->setTitleText(xTitle);
  y->setTitleText(yTitle);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (const auto& [label, colour] : curves) {
    auto* s = new QLineSeries;
    s->setName(label);
    s->setPen(QPen(colour, 2));
    chart->addSeries(s);
    s->attachAxis(x);
    s->attachAxis(y);
  }
  chart->legend()->setVisible(!curves.first().first.isEmpty());
  auto* view = new QChartView(chart, parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(7452 / 15, 4092 / 15);
  return view;
}

// Draws the curves of a graph and spans its axes over every point.
void drawGraph(QChartView* view, const std::vector<const std::vector<std::pair<float, float>>*>& curves) {
  QChart* chart = view->chart();
  const QList<QAbstractSeries*> series = chart->series();
  double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  bool first = true;
  for (std::size_t i = 0; i < curves.size() && i < static_cast<std::size_t>(series.size()); ++i) {
    QList<QPointF> points;
    for (const auto& [x, y] : *curves[i]) {
      points << QPointF(x, y);
      if (first) {
        x0 = x1 = x;
        y0 = y1 = y;
        first = false;
      }
      x0 = std::min<double>(x0, x);
      x1 = std::max<double>(x1, x);
      y0 = std::min<double>(y0, y);
      y1 = std::max<double>(y1, y);
    }
    static_cast<QLineSeries*>(series[static_cast<qsizetype>(i)])->replace(points);
  }
  if (x1 <= x0) x1 = x0 + 1;
  if (y1 <= y0) y1 = y0 + 1;
  chart->axes(Qt::Horizontal).first()->setRange(x0, x1);
  chart->axes(Qt::Vertical).first()->setRange(y0, y1);
}

// --- Showing a search ----------------------------------------------------------

void setGridHeader(CalcWindow& w) {
  QTableWidget* grid = gridOf(w);
  if (isEnglish())
    grid->setHorizontalHeaderLabels(
        {QStringLiteral(" a [in.]"), QStringLiteral(" c [in.]"), QStringLiteral(" c - Corrected [in.]")});
  if (isMetric())
    grid->setHorizontalHeaderLabels(
        {QStringLiteral(" a [mm]"), QStringLiteral(" c [mm]"), QStringLiteral(" c - Corrected [mm]")});
}

// The grid's rows, the cut-off and the graphs of a search; an empty search
// (inputs out of range) leaves every one of them empty.
void showSearch(CalcWindow& w, const WeldImperfectionResult& r) {
  QTableWidget* grid = gridOf(w);
  grid->setRowCount(r.count);
  for (int i = 0; i < r.count; ++i) {
    const ImperfectionLimitRow& row = r.rows[static_cast<std::size_t>(i)];
    const double cells[] = {row.a_in, row.c_in, row.c_in / 1.5};
    for (int column = 0; column < 3; ++column) {
      QString text;
      if (isEnglish()) text = shown(cells[column], "0.000");
      if (isMetric()) text = shown(cells[column] * 25.4, "0.00");
      auto* item = new QTableWidgetItem(text);
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      grid->setItem(i, column, item);
    }
  }
  w.setText(QStringLiteral("Text4"), r.count > 0 ? shown(r.lrMax, "#,##0.000") : QString());
  const WeldChartPoints p = weldChartPoints(r);
  drawGraph(graphOf(w, "Graph1"), {&p.notCorrected, &p.corrected});
  drawGraph(graphOf(w, "Graph2"), {&p.assessment});
}

void calculateLimits(CalcWindow& w, const Inputs& in, Outputs&) {
  const double poisson = w.readNumber(QStringLiteral("Text2"));
  const double modulus = w.readNumber(QStringLiteral("Text3"));
  WeldImperfectionResult r;
  try {
    WeldImperfectionLimits(weldInputsFromBoxes(isMetric() ? Units::Metric : Units::English, poisson, modulus, in[1], in[2], in[4], in[5], in[6]), r);
  } catch (const DomainError&) {
    showSearch(w, WeldImperfectionResult{});
    throw;
  }
  showSearch(w, r);
  QTabWidget* tabs = tabsOf(w);
  tabs->setTabEnabled(1, true);
  tabs->setCurrentIndex(1);
  tabs->setFocus();
}

// --- Building the window -------------------------------------------------------

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = {}) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

QLineEdit* makeBox(QWidget* parent, const QString& name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  return e;
}

QPushButton* buttonOf(const CalcWindow& w, const QString& name) { return w.findChild<QPushButton*>(name); }

// Takes a control the frame laid out out of its layout, to place it anew.
template <typename T>
T* detached(CalcWindow& w, T* widget) {
  for (QLayout* l : w.findChildren<QLayout*>()) l->removeWidget(widget);
  return widget;
}

void build(CalcWindow& w) {
  auto* tabs = new QTabWidget(&w);
  tabs->setObjectName(QStringLiteral("SSTab1"));
  QWidget* pages[2];
  const QString captions[] = {QString(34, QLatin1Char(' ')) + QStringLiteral("INPUT VARIABLES") + QString(26, QLatin1Char(' ')),
                              QString(34, QLatin1Char(' ')) + QStringLiteral("RESULTS") + QString(42, QLatin1Char(' '))};
  for (int i = 0; i < 2; ++i) {
    pages[i] = new QWidget;
    pages[i]->setObjectName(QStringLiteral("SSTab1(%1)").arg(i));
    tabs->addTab(pages[i], captions[i]);
  }
  w.leftColumn()->insertWidget(0, tabs);

  // Page 0: the project block and the selector on the left, the pipe data
  // and the toughness frame on the right, Calculate below them.
  auto* inputColumns = new QHBoxLayout(pages[0]);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  inputColumns->addLayout(left);
  inputColumns->addLayout(right);
  left->addWidget(detached(w, w.findChild<QGroupBox*>(QStringLiteral("frmProject"))));
  SteelPipeSelector* selector = detached(w, w.selector());
  left->addWidget(selector);
  auto* materialRows = new QGridLayout;
  materialRows->addWidget(makeLabel(selector, QStringLiteral("Label4(0)"), QStringLiteral("Poisson's Ratio")), 0, 0);
  materialRows->addWidget(makeBox(selector, QStringLiteral("Text2")), 0, 1);
  materialRows->addWidget(makeLabel(selector, QStringLiteral("Label5")), 1, 0);
  materialRows->addWidget(makeBox(selector, QStringLiteral("Text3")), 1, 1);
  static_cast<QVBoxLayout*>(selector->layout())->addLayout(materialRows);
  left->addStretch();

  auto* pipeData = detached(w, w.findChild<QGroupBox*>(QStringLiteral("frmInput")));
  right->addWidget(pipeData);
  auto* toughness = new QGroupBox(pages[0]);
  toughness->setObjectName(QStringLiteral("Frame2"));
  QList<QWidget*> pipeRow[5];
  for (int i = 0; i < 5; ++i) pipeRow[i] = {w.label(i), w.box(i)};
  w.arrangeRows(pipeData, {pipeRow[0], pipeRow[1], pipeRow[2], pipeRow[3], pipeRow[4]});
  w.arrangeRows(toughness, {{w.label(5), w.box(5)}, {w.label(6), w.box(6)}});
  right->addWidget(toughness);
  right->addStretch();
  right->addWidget(detached(w, buttonOf(w, QStringLiteral("Command3"))), 0, Qt::AlignRight);

  // Page 1: the graphs on the left; the grid, its legends, the cut-off and
  // the buttons on the right.
  auto* resultColumns = new QHBoxLayout(pages[1]);
  auto* graphs = new QVBoxLayout;
  auto* side = new QVBoxLayout;
  resultColumns->addLayout(graphs);
  resultColumns->addLayout(side);
  graphs->addWidget(makeGraph(pages[1], "Graph1", QStringLiteral("API 1104 - Appendix A - Option 2"),
                              QStringLiteral("Allowable Length/Pipe Cicumference"),
                              QStringLiteral("Alowable Height/Pipe Wall Thickness"),
                              {{QStringLiteral("Not Corrected"), QColor(255, 0, 0)},
                               {QStringLiteral("Corrected with 1.5 Safety Factor"), QColor(0, 0, 255)}}));
  graphs->addWidget(makeGraph(pages[1], "Graph2", QStringLiteral("API 1104 - Appendix A - Option 2 FAD/FAC"),
                              QStringLiteral("Lr - Stress Ratio"), QStringLiteral("Kr - Toughness Ratio"),
                              {{QString(), QColor(0, 0, 0)}}));
  auto* grid = new QTableWidget(0, 3, pages[1]);
  grid->setObjectName(QStringLiteral("MSFlexGrid1"));
  grid->verticalHeader()->setVisible(false);
  const int widths[] = {1000, 1000, 1600};
  for (int c = 0; c < 3; ++c) grid->setColumnWidth(c, widths[c] / 15);
  grid->setMinimumWidth(3732 / 15);
  side->addWidget(grid);
  QFont arial(QStringLiteral("Arial"), 9);
  for (const char* name : {"Label2", "Label3", "Label6"}) {
    QLabel* l = makeLabel(pages[1], QString::fromLatin1(name));
    l->setWordWrap(true);
    l->setFont(arial);
    side->addWidget(l);
  }
  auto* cutoff = new QHBoxLayout;
  QLabel* cutoffLabel = makeLabel(pages[1], QStringLiteral("Label8"), QStringLiteral("Lr-cutoff: Cutoff Stress Ratio"));
  cutoffLabel->setFont(arial);
  cutoff->addWidget(cutoffLabel);
  QLineEdit* text4 = makeBox(pages[1], QStringLiteral("Text4"));
  text4->setFixedWidth(972 / 15);
  cutoff->addWidget(text4);
  side->addLayout(cutoff);
  side->addStretch();
  auto* buttons = new QHBoxLayout;
  auto* print = new QPushButton(QStringLiteral("Print Graphs"), pages[1]);
  print->setObjectName(QStringLiteral("Command4"));
  buttons->addWidget(print);
  buttons->addWidget(detached(w, buttonOf(w, QStringLiteral("Command2"))));
  buttons->addWidget(detached(w, buttonOf(w, QStringLiteral("Command1"))));
  side->addLayout(buttons);

  QObject::connect(print, &QPushButton::clicked, &w, [&w] {
    for (const char* name : {"Graph1", "Graph2"}) {
      QChartView* g = graphOf(w, name);
      printWidget(QStringLiteral("Rezizuzi Quarvel - ") + w.windowTitle(), g, {g->chart()->title()});
    }
  });

  // Showing the input page closes the way to the results until the next
  // Calculate.
  QObject::connect(tabs, &QTabWidget::currentChanged, &w, [tabs](int page) {
    if (page == 0) tabs->setTabEnabled(1, false);
  });

  // Calculate tests Poisson's ratio and the modulus before the pipe boxes.
  QPushButton* calculate = buttonOf(w, QStringLiteral("Command3"));
  QObject::disconnect(calculate, &QPushButton::clicked, nullptr, nullptr);
  QObject::connect(calculate, &QPushButton::clicked, &w, [&w] {
    for (const char* name : {"Text2", "Text3"}) {
      QLineEdit* e = w.lineEdit(QString::fromLatin1(name));
      if (!parseNumber(e->text().toStdString())) {
        beep();
        e->clear();
        e->setFocus();
        return;
      }
    }
    w.calculate();
  });

  // A project block left incomplete sends the user back to the input page.
  QPushButton* save = buttonOf(w, QStringLiteral("Command2"));
  QObject::disconnect(save, &QPushButton::clicked, nullptr, nullptr);
  QObject::connect(save, &QPushButton::clicked, &w, [&w] {
    bool projectComplete = true;
    for (int i = 0; i < 3; ++i)
      if (w.text(QStringLiteral("Text5(%1)").arg(i)).isEmpty()) projectComplete = false;
    w.save();
    if (!projectComplete) {
      tabsOf(w)->setCurrentIndex(0);
      tabsOf(w)->setFocus();
    }
  });
}

void afterLoad(CalcWindow& w) {
  w.setText(QStringLiteral("Text2"), QStringLiteral("0.30"));
  if (isEnglish()) {
    w.setText(QStringLiteral("Label5"), QStringLiteral("Young's Modulus of Elasticity [psi]"));
    w.setText(QStringLiteral("Label2"), QStringLiteral(" a - Imperfection Height [in.]"));
    w.setText(QStringLiteral("Label3"), QStringLiteral(" c - Imperfection Half Length [in.]"));
    w.setText(QStringLiteral("Label6"),
              QStringLiteral(" c - Corrected: Imperfection Half Length Corrected with 1.5 Factor of Safety [in.]"));
    w.setText(QStringLiteral("Text3"), shown(30070000, "#,###,###"));
  }
  if (isMetric()) {
    w.setText(QStringLiteral("Label5"), QStringLiteral("Young's Modulus of Elasticity [MPa]"));
    w.setText(QStringLiteral("Label2"), QStringLiteral(" a - Imperfection Height [mm]"));
    w.setText(QStringLiteral("Label3"), QStringLiteral(" c - Imperfection Half Length [mm]"));
    w.setText(QStringLiteral("Label6"),
              QStringLiteral(" c - Corrected: Imperfection Half Length Corrected with 1.5 Factor of Safety [mm]"));
    w.setText(QStringLiteral("Text3"), shown(207000, "#,###,###"));
  }
  setGridHeader(w);
  w.setText(QStringLiteral("Text4"), QString());
  QTabWidget* tabs = tabsOf(w);
  tabs->setCurrentIndex(0);
  tabs->setTabEnabled(1, false);
}

const WindowDef& api1104Def() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = kName;
    w.caption = QStringLiteral("API 1104 - Appendix A: Option 2 Weld Imperfection Assessment");
    w.revision = QStringLiteral(" (Revision: 13.0.0)");
    w.topTwips = 0;
    w.projectLabels = QStringLiteral("Label7");
    w.calculateButton = QStringLiteral("Command3");
    w.saveButton = QStringLiteral("Command2");
    w.reportButton = QStringLiteral("Command1");
    w.inputFrame = QStringLiteral("Pipe and Operational Data: ");
    w.boxes = {inputBox(0, QStringLiteral("Nominal Pipe Size"), QStringLiteral("Nominal Pipe Size")),
               inputBox(1, QStringLiteral("Nominal Outside Diameter [in.]"), QStringLiteral("Nominal Outside Diameter [mm]")),
               inputBox(2, QStringLiteral("Nominal Wall Thickness [in.]"), QStringLiteral("Nominal Wall Thickness [mm]")),
               inputBox(3, QStringLiteral("Grade"), QStringLiteral("Grade")),
               inputBox(4, QStringLiteral("Specified Minimum Yield Strength [psi]"),
                        QStringLiteral("Specified Minimum Yield Strength [MPa]")),
               inputBox(5, QStringLiteral("Minimum CTOD Toughness [in.]"), QStringLiteral("Minimum CTOD Toughness [mm]")),
               inputBox(6, QStringLiteral("Applied Stress[psi]"), QStringLiteral("Applied Stress[MPa]"))};
    // Poisson's ratio and the modulus (Text2, Text3) are read first, by
    // the formula; the size and grade texts are not read.
    w.readOrder = {1, 2, 4, 5, 6};

    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Select Pipe Properties: ");
    pipe.sizeBox = QStringLiteral("Text1(0)");
    pipe.odBox = QStringLiteral("Text1(1)");
    pipe.wtBox = QStringLiteral("Text1(2)");
    pipe.gradeBox = QStringLiteral("Text1(3)");
    pipe.smysBox = QStringLiteral("Text1(4)");
    pipe.emptiedOnStandard = boxNames(0, 4);
    pipe.apiSizeEditable = false;
    pipe.apiWallPickOnly = true;
    pipe.loadPicksApiSize = true;
    // The ASTM grade names need a grade box wider than the other boxes, in
    // the proportion 2055 to 855.
    pipe.afterEmptying = [](CalcWindow& win, bool api) { win.box(3)->setMinimumWidth(api ? 110 : 110 * 2055 / 855); };
    w.selectors = {pipe};

    w.build = build;
    w.afterLoad = afterLoad;
    w.calculate = calculateLimits;

    w.save.enabled = true;
    w.save.required = boxNames(0, 6);
    w.save.columns = {textColumn(QStringLiteral("nomimal_pipe_size"), QStringLiteral("Text1(0)")),
                      doubleColumn(QStringLiteral("pipe_od"), QStringLiteral("Text1(1)"), QStringLiteral("#,##0.0")),
                      doubleColumn(QStringLiteral("pipe_wall_thickness"), QStringLiteral("Text1(2)"),
                                   QStringLiteral("#,##0.000")),
                      textColumn(QStringLiteral("Grade"), QStringLiteral("Text1(3)")),
                      doubleColumn(QStringLiteral("SMYS"), QStringLiteral("Text1(4)"), QStringLiteral("#,##0.0")),
                      doubleColumn(QStringLiteral("ctod"), QStringLiteral("Text1(5)"), QStringLiteral("#,##0.0000")),
                      doubleColumn(QStringLiteral("applied_stress"), QStringLiteral("Text1(6)"), QStringLiteral("#,##0.000"))};

    w.report.enabled = true;
    w.report.title = QStringLiteral("API 1104 - Appendix A: Option 2 Weld Imperfection Assessment");
    w.report.reference = QStringLiteral("Reference: API 1104 Appendix A Option 2, July 2007");
    w.report.revisionLabel = QStringLiteral("Revision: 13.0.0");
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmAPI_1104", &api1104Def);

}  // namespace

}  // namespace quarvel::corrosion
