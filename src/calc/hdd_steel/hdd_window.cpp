// Pull force and installation stresses of a steel pipeline installed by
// horizontal directional drilling (frmHDD), after the PRCI design guide
// "Installation of Rezizuzis by Horizontal Directional Drilling": the pipe,
// mud and soil on the first tab, the five sections of the bore path on the
// second, the weights and section forces on the third, the stress checks at
// the points B to F on the fourth.  The formulas are in pull_force_math.

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <array>

#include "calc/hdd_steel/pull_force_math.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/services.hpp"
#include "common/shared_routines_math.hpp"
#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "frame/report_builder.hpp"

namespace quarvel::hdd_steel {

namespace {

const QString kTitle = QStringLiteral("HDD - Pull Force and Installation Stress Analysis");
const QString kReference = QStringLiteral(
    "Reference: \"Installation of Rezizuzis by Horizontal Directional Drilling\", PRCI Report PR-227-9424");
const QString kDeg = QStringLiteral("\u00B0");
const QString kCubed = QStringLiteral("\u00B3");

constexpr double kMmPerIn = 25.4;
constexpr double kMPerFt = 0.3048;
constexpr double kMpaPerPsi = 0.006894757;
constexpr double kKpaPerPsi = 6.894757;
constexpr double kKnM3PerLbFt3 = 0.157087;
constexpr double kKnMPerLbFt = 0.01459;
constexpr double kCm3CmPerFt3Ft = 929;
constexpr double kKnPerLb = 0.0044482216;

QString fmt(double v, const char* mask) { return QString::fromStdString(formatMask(v, mask)); }
QString box(int i) { return QStringLiteral("Text1(%1)").arg(i); }
QString grid(int n) { return QStringLiteral("F1Book1(%1)").arg(n); }

// --- The inputs ---------------------------------------------------------------

// An input: captions, the default with its English mask, the Metric factor
// of the default and of Calculate's reading (0: none) and the Metric mask.
struct InputSpec {
  QString english, metric;
  double value;
  const char* englishMask;
  double metricFactor;
  const char* metricMask;
};

const std::array<InputSpec, 20>& inputs() {
  const QString length_ft = QStringLiteral("Measured Length [ft]");
  const QString length_m = QStringLiteral("Measured Length [m]");
  const QString angle = QStringLiteral("Angle of Inclination [") + kDeg + QLatin1Char(']');
  const QString half = QStringLiteral("Half of the Angle of Inclination [") + kDeg + QLatin1Char(']');
  const QString radius_ft = QStringLiteral("Radius of Curvature [ft]");
  const QString radius_m = QStringLiteral("Radius of Curvature [m]");
  static const std::array<InputSpec, 20> b = {{
      {"Pipe Outside Diameter [in.]", "Pipe Outside Diameter [mm]", 12.75, "0.00", kMmPerIn, "0.0"},
      {"Pipe Wall Thickness [in.]", "Pipe Wall Thickness [mm]", 0.25, "0.000", kMmPerIn, "0.000"},
      {"Specified Minimum Yield Strength [psi]", "Specified Minimum Yield Strength [MPa]", 35000, "#,###,##0",
       kMpaPerPsi, "#,###,##0.0"},
      {"Young's Modulus for Steel [ksi]", "Young's Modulus for Steel [Mpa]", 30000, "#,###,##0", 0, "#,###,##0"},
      {"Poisson's Ratio for Steel", "Poisson's Ratio for Steel", 0.3, "0.00", 0, "0.00"},
      {QStringLiteral("Mud Weight [lbs/ft") + kCubed + QLatin1Char(']'),
       QStringLiteral("Mud Weight [kN/m") + kCubed + QLatin1Char(']'), 89.76, "0.0", kKnM3PerLbFt3, "0.0"},
      {"Soil Friction Coefficient", "Soil Friction Coefficient", 0.3, "0.00", 0, "0.00"},
      {"Fluid Drag Coefficient [psi]", "Fluid Drag Coefficient [kPa]", 0.05, "0.00", kKpaPerPsi, "0.00"},
      {QStringLiteral("Water Density [lbs/ft") + kCubed + QLatin1Char(']'),
       QStringLiteral("Water Weight [kN/m") + kCubed + QLatin1Char(']'), 62.4, "0.00", 0, "0.00"},
      {length_ft, length_m, 116.1, "0.0", kMPerFt, "0.0"},
      {angle, angle, 20, "0.0", 0, "0.0"},
      {length_ft, length_m, 349.1, "0.0", kMPerFt, "0.0"},
      {half, half, 10, "0.0", 0, "0.0"},
      {radius_ft, radius_m, 1000, "0.0", kMPerFt, "0.0"},
      {length_ft, length_m, 500.3, "0.0", kMPerFt, "0.0"},
      {length_ft, length_m, 293.2, "0.0", kMPerFt, "0.0"},
      {half, half, 7, "0.0", 0, "0.0"},
      {radius_ft, radius_m, 1200, "0.0", kMPerFt, "0.0"},
      {length_ft, length_m, 266.2, "0.0", kMPerFt, "0.0"},
      {angle, angle, 14, "0.0", 0, "0.0"},
  }};
  return b;
}

// The five sections: their frames on the input and result tabs, their
// input boxes and their result boxes.
struct Section {
  const char* inputFrame;
  const char* resultFrame;
  QString caption;
  int firstInput, lastInput, firstResult, lastResult;
};

const std::array<Section, 5>& sections() {
  static const std::array<Section, 5> s = {{
      {"Frame2", "Frame9", QStringLiteral("Straight Section \"A - B\" Downslope: "), 9, 10, 26, 29},
      {"Frame4", "Frame10", QStringLiteral("Curved Section \"B - C\" Downslope: "), 11, 13, 30, 34},
      {"Frame5", "Frame11", QStringLiteral("Straight Section \"C - D\": "), 14, 14, 35, 38},
      {"Frame6", "Frame12", QStringLiteral("Curved Section \"D - E\" Upslope: "), 15, 17, 39, 43},
      {"Frame7", "Frame13", QStringLiteral("Straight Section \"E - F\" Upslope: "), 18, 19, 44, 47},
  }};
  return s;
}

// --- The result grids ---------------------------------------------------------

const char* const kPoints[] = {"B", "C", "D", "E", "F"};

// The row labels as designed: grid 0 keeps a trailing blank after its
// bending row, grids 2 and 3 after their hoop row.
QString rowLabel(int n, int row) {
  switch (row) {
    case 2: return QStringLiteral("Tensile Stress");
    case 3: return n == 0 ? QStringLiteral("Bending Stress ") : QStringLiteral("Bending Stress");
    case 4: return n == 2 || n == 3 ? QStringLiteral("External Hoop Stress ") : QStringLiteral("External Hoop Stress");
    case 5: return QStringLiteral("Unity Check: Tensile & Bending Stress");
    default: return QStringLiteral("Unity Check: Tensile,Bending & Hoop Stress");
  }
}

QTableWidget* gridOf(const CalcWindow& w, int n) { return w.findChild<QTableWidget*>(grid(n)); }

void setCell(const CalcWindow& w, int n, int row, int column, const QString& text) {
  gridOf(w, n)->item(row - 1, column - 1)->setText(text);
}

QString cell(const CalcWindow& w, int n, int row, int column) {
  const QTableWidgetItem* item = gridOf(w, n)->item(row - 1, column - 1);
  return item ? item->text() : QString();
}

QTableWidget* makeGrid(QWidget* parent, int n) {
  auto* t = new QTableWidget(6, 4, parent);
  t->setObjectName(grid(n));
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont regular(QStringLiteral("Arial"), 8);
  QFont bold = regular;
  bold.setBold(true);
  const QString headings[] = {QStringLiteral("Point: \"%1\"").arg(QLatin1String(kPoints[n])),
                              QStringLiteral("This Project"), QStringLiteral("Allowable"), QStringLiteral("PASS/FAIL")};
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(r == 0 ? headings[c] : c == 0 ? rowLabel(n, r + 1) : QString());
      item->setFont(r == 0 && c == 0 ? bold : regular);
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      t->setItem(r, c, item);
    }
  const QFontMetrics m(regular);
  const double widths[] = {36.1, 11.3, 8.3, 9.9};
  for (int c = 0; c < 4; ++c) t->setColumnWidth(c, static_cast<int>(widths[c] * m.averageCharWidth()) + 6);
  t->setFixedHeight(6 * t->rowHeight(0) + 4);
  return t;
}

void emptyGrids(const CalcWindow& w) {
  for (int n = 0; n < 5; ++n)
    for (int r = 2; r <= 6; ++r)
      for (int c = 2; c <= 4; ++c) setCell(w, n, r, c, QString());
}

// --- Building the window ------------------------------------------------------

QTabWidget* tabsOf(const CalcWindow& w) { return w.findChild<QTabWidget*>(QStringLiteral("SSTab1")); }

void showTab(const CalcWindow& w, int tab) {
  tabsOf(w)->setCurrentIndex(tab);
  tabsOf(w)->setFocus();
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QLatin1String(name));
  return b;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption = {}) {
  auto* f = new QGroupBox(caption, parent);
  f->setObjectName(name);
  return f;
}

// The frame's own button of a description, taken out of the frame's row of
// buttons for the window's own step.
QPushButton* takeOver(CalcWindow& w, const QString& name) {
  auto* b = w.findChild<QPushButton*>(name);
  QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
  for (QBoxLayout* row : w.findChildren<QBoxLayout*>())
    if (row->indexOf(b) >= 0) row->removeWidget(b);
  return b;
}

// Caption and box rows of a run of the box array.
QList<QList<QWidget*>> boxRows(const CalcWindow& w, int from, int to) {
  QList<QList<QWidget*>> rows;
  for (int i = from; i <= to; ++i) rows << QList<QWidget*>{w.label(i), w.box(i)};
  return rows;
}

void calculateClicked(CalcWindow& w);
void saveClicked(CalcWindow& w);
void reportPullForce(const CalcWindow& w);
void reportStresses(const CalcWindow& w);

void build(CalcWindow& w) {
  w.lineEdit(QStringLiteral("Text5(2)"))->setReadOnly(true);
  // The boxes select their text on focus; the notes do not.
  for (QObject* o : w.children())
    if (!o->isWidgetType()) w.notes()->removeEventFilter(o);

  auto* tabs = new QTabWidget(&w);
  tabs->setObjectName(QStringLiteral("SSTab1"));
  const QString captions[] = {QStringLiteral("Pipe and Operational Characteristics"),
                              QStringLiteral("Installation and Site Characteristics "),
                              QStringLiteral(" Results: Pull Force Analysis    "),
                              QStringLiteral("Results: Stress Analysis     ")};
  std::array<QWidget*, 4> pages{};
  std::array<QVBoxLayout*, 4> columns{};
  for (int i = 0; i < 4; ++i) {
    pages[i] = new QWidget;
    pages[i]->setObjectName(QStringLiteral("SSTab1(%1)").arg(i));
    auto* h = new QHBoxLayout(pages[i]);
    columns[i] = new QVBoxLayout;
    h->addLayout(columns[i]);
    tabs->addTab(pages[i], captions[i]);
  }
  w.leftColumn()->insertWidget(0, tabs);

  // Tab 0: the project block and the pipe selector beside the pipe, mud and
  // water boxes.
  auto* right0 = new QVBoxLayout;
  qobject_cast<QHBoxLayout*>(pages[0]->layout())->addLayout(right0);
  columns[0]->addWidget(w.findChild<QGroupBox*>(QStringLiteral("frmProject")));
  columns[0]->addWidget(w.selector());
  columns[0]->addStretch();
  QGroupBox* pipe = makeFrame(pages[0], QStringLiteral("Frame1"));
  w.arrangeRows(pipe, boxRows(w, 0, 4));
  QGroupBox* fluid = makeFrame(pages[0], QStringLiteral("Frame3"));
  auto* water = new QLabel(QStringLiteral("Pipe Filled with Water: "), fluid);
  water->setObjectName(QStringLiteral("Label2"));
  auto* yes = new QRadioButton(QStringLiteral("Yes"), fluid);
  yes->setObjectName(QStringLiteral("Option1"));
  auto* no = new QRadioButton(QStringLiteral("No"), fluid);
  no->setObjectName(QStringLiteral("Option2"));
  no->setChecked(true);
  QList<QList<QWidget*>> fluidRows = boxRows(w, 5, 8);
  fluidRows << QList<QWidget*>{water, yes, no};
  w.arrangeRows(fluid, fluidRows);
  right0->addWidget(pipe);
  right0->addWidget(fluid);
  auto* buttons0 = new QHBoxLayout;
  QPushButton* next0 = makeButton(pages[0], "Command1", "Next  ->");
  QPushButton* clear0 = makeButton(pages[0], "Command5", "Clear");
  QPushButton* guide = makeButton(pages[0], "Command9", "PRCI - Design Guide");
  for (QPushButton* b : {guide, clear0, next0}) buttons0->addWidget(b);
  right0->addLayout(buttons0);
  right0->addStretch();
  QObject::connect(next0, &QPushButton::clicked, &w, [&w] { showTab(w, 1); });
  QObject::connect(clear0, &QPushButton::clicked, &w, [&w] {
    for (int i : {0, 1, 2, 5}) w.setBoxText(i, QString());
    w.box(0)->setFocus();
  });
  QObject::connect(guide, &QPushButton::clicked, &w, [] {
    if (!shellSucceeded(Services::get().shellOpen(programFile(QStringLiteral("\\hdd.pdf")))))
      showMessage(kAppTitle,
                  QStringLiteral("Error loading PRCI HDD Report. In order to view document a PDF reader should be "
                                 "installled"),
                  Icon::Critical);
  });

  // Tab 1: the bore path, one frame a section.
  for (const Section& s : sections()) {
    QGroupBox* f = makeFrame(pages[1], QLatin1String(s.inputFrame), s.caption);
    w.arrangeRows(f, boxRows(w, s.firstInput, s.lastInput));
    columns[1]->addWidget(f);
  }
  auto* buttons1 = new QHBoxLayout;
  QPushButton* schematics = makeButton(pages[1], "Command8", "Schematics");
  QPushButton* clear1 = makeButton(pages[1], "Command6", "Clear");
  QPushButton* calculate = takeOver(w, QStringLiteral("Command2"));
  calculate->setParent(pages[1]);
  for (QPushButton* b : {schematics, clear1, calculate}) buttons1->addWidget(b);
  columns[1]->addLayout(buttons1);
  columns[1]->addStretch();
  QObject::connect(calculate, &QPushButton::clicked, &w, [&w] { calculateClicked(w); });
  QObject::connect(clear1, &QPushButton::clicked, &w, [&w] {
    for (int i = 9; i <= 19; ++i) w.setBoxText(i, QString());
    w.box(9)->setFocus();
  });
  QObject::connect(schematics, &QPushButton::clicked, &w, [] {
    if (QWidget* s = showWindow(QStringLiteral("frmHDDSchematics"))) s->setFocus();
  });

  // Tab 2: the weights, the forces of each section and the total.
  QGroupBox* weights = makeFrame(pages[2], QStringLiteral("Frame8"));
  w.arrangeRows(weights, boxRows(w, 20, 25));
  columns[2]->addWidget(weights);
  for (const Section& s : sections()) {
    QGroupBox* f = makeFrame(pages[2], QLatin1String(s.resultFrame), s.caption);
    w.arrangeRows(f, boxRows(w, s.firstResult, s.lastResult));
    columns[2]->addWidget(f);
  }
  QGroupBox* total = makeFrame(pages[2], QStringLiteral("Frame14"));
  w.arrangeRows(total, boxRows(w, 48, 48));
  columns[2]->addWidget(total);
  auto* buttons2 = new QHBoxLayout;
  QPushButton* report2 = makeButton(pages[2], "Command4", "Report");
  QPushButton* next2 = makeButton(pages[2], "Command7", "Next  ->");
  for (QPushButton* b : {report2, next2}) buttons2->addWidget(b);
  columns[2]->addLayout(buttons2);
  columns[2]->addStretch();
  QObject::connect(next2, &QPushButton::clicked, &w, [&w] { tabsOf(w)->setCurrentIndex(3); });
  QObject::connect(report2, &QPushButton::clicked, &w, [&w] { reportPullForce(w); });

  // Tab 3: the grids of the points B to F, Save and the stress report.
  for (int n = 0; n < 5; ++n) columns[3]->addWidget(makeGrid(pages[3], n));
  auto* buttons3 = new QHBoxLayout;
  QPushButton* report3 = makeButton(pages[3], "Command10", "Report");
  QPushButton* save = takeOver(w, QStringLiteral("Command3"));
  save->setParent(pages[3]);
  for (QPushButton* b : {report3, save}) buttons3->addWidget(b);
  columns[3]->addLayout(buttons3);
  columns[3]->addStretch();
  QObject::connect(report3, &QPushButton::clicked, &w, [&w] { reportStresses(w); });
  QObject::connect(save, &QPushButton::clicked, &w, [&w] { saveClicked(w); });

  // The frame's own input and result frames are empty now.
  for (const char* name : {"frmInput", "frmResults"})
    if (QWidget* f = w.findChild<QGroupBox*>(QLatin1String(name))) f->hide();
}

// The load step's captions of the selector's wall-thickness labels are the
// selector's own; the defaults, the grid units and the tab states are the
// window's.
void afterLoad(CalcWindow& w) {
  const bool english = isEnglish();
  const bool metric = isMetric();
  const std::array<InputSpec, 20>& specs = inputs();
  for (int i = 0; i < 20; ++i) {
    const InputSpec& s = specs[static_cast<std::size_t>(i)];
    double value = s.value;
    if (i == 3 && metric) value = 207000;
    if (i == 8 && metric) value = 9.81;
    if (i == 4) {
      if (english || metric) w.setBoxText(i, QStringLiteral("0.30"));
      continue;
    }
    if (english) w.setBoxText(i, fmt(value, s.englishMask));
    if (metric) w.setBoxText(i, fmt(s.metricFactor != 0 ? value * s.metricFactor : value, s.metricMask));
  }
  for (int n = 0; n < 5; ++n)
    for (int r = 2; r <= 4; ++r) {
      if (english) setCell(w, n, r, 1, rowLabel(n, r) + QStringLiteral(" [psi]"));
      if (metric) setCell(w, n, r, 1, rowLabel(n, r) + QStringLiteral(" [MPa]"));
    }
  tabsOf(w)->setTabEnabled(3, false);
  tabsOf(w)->setCurrentIndex(0);
}

// --- Calculate ----------------------------------------------------------------

// A box that is not numeric is pointed out on its own tab: the tab comes to
// the front, then the frame's reading beeps, empties and focuses the box.
void calculateClicked(CalcWindow& w) {
  for (int i = 0; i <= 19; ++i)
    if (!parseNumber(w.box(i)->text().toStdString())) {
      showTab(w, i <= 8 ? 0 : 1);
      break;
    }
  w.calculate();
}

HddInputs readInputs(const Inputs& in, bool filled) {
  std::array<double, 20> v{};
  const std::array<InputSpec, 20>& specs = inputs();
  for (int i = 0; i < 20; ++i) {
    v[static_cast<std::size_t>(i)] = in[i];
    if (isMetric()) {
      const double f = i == 3 ? kMpaPerPsi : specs[static_cast<std::size_t>(i)].metricFactor;
      if (f != 0) v[static_cast<std::size_t>(i)] /= f;
    }
  }
  if (isEnglish()) v[3] *= 1000;  // the box holds ksi
  return {v[0],  v[1],  v[2],  v[3],  v[4],  v[5],  v[6],  v[7],  v[8],  filled, v[9],
          v[10], v[11], v[12], v[13], v[14], v[15], v[16], v[17], v[18], v[19]};
}

void showWeight(CalcWindow& w, int i, double value, double factor, const char* englishMask, const char* metricMask) {
  if (isEnglish()) w.setBoxText(i, fmt(value, englishMask));
  if (isMetric()) w.setBoxText(i, fmt(value * factor, metricMask));
}

void showForce(CalcWindow& w, int i, double lb) {
  if (isEnglish()) w.setBoxText(i, fmt(lb, "#,###"));
  if (isMetric()) w.setBoxText(i, fmt(lb * kKnPerLb, "#,###.0"));
}

void showStraight(CalcWindow& w, int first, const StraightForces& s) {
  showForce(w, first, std::fabs(s.friction_lb));
  showForce(w, first + 1, s.drag_lb);
  showForce(w, first + 2, s.tension_lb);
  showForce(w, first + 3, s.load_lb);
}

void showCurve(CalcWindow& w, int first, const CurveForces& c) {
  showForce(w, first, c.normal_lb);
  showForce(w, first + 1, std::fabs(c.friction_lb));
  showForce(w, first + 2, c.drag_lb);
  showForce(w, first + 3, c.tension_lb);
  showForce(w, first + 4, c.load_lb);
}

QString verdict(const StressCheck& c) { return c.pass ? QStringLiteral("Pass") : QStringLiteral("Fail"); }

void showStresses(CalcWindow& w, const InstallationStresses& s) {
  for (int n = 0; n < 5; ++n) {
    const PointStresses& p = s.points[static_cast<std::size_t>(n)];
    const std::array<std::pair<const StressCheck*, double>, 3> stresses = {
        {{&p.tensile, s.ft_allow_psi}, {&p.bending, s.fb_allow_psi}, {&p.hoop, s.hoop_allow_psi}}};
    for (int k = 0; k < 3; ++k) {
      const int row = k + 2;
      const auto& [check, allowable] = stresses[static_cast<std::size_t>(k)];
      if (isEnglish()) {
        setCell(w, n, row, 2, fmt(check->value, "#,##0"));
        setCell(w, n, row, 3, fmt(allowable, "#,##0"));
      }
      if (isMetric()) {
        setCell(w, n, row, 2, fmt(check->value * kMpaPerPsi, "#,##0.0"));
        // The point D grid shows its hoop allowable without a leading zero.
        setCell(w, n, row, 3, fmt(allowable * kMpaPerPsi, n == 2 && row == 4 ? "#,##.0" : "#,##0.0"));
      }
      setCell(w, n, row, 4, verdict(*check));
    }
    for (const auto& [row, check] : {std::pair{5, &p.unity_tb}, std::pair{6, &p.unity_tbh}}) {
      setCell(w, n, row, 2, fmt(check->value, "0.00"));
      setCell(w, n, row, 3, fmt(1, "0.00"));
      setCell(w, n, row, 4, verdict(*check));
    }
  }
}

void calculate(CalcWindow& w, const Inputs& in, Outputs&) {
  const bool filled = w.findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked();
  const HddInputs hdd = readInputs(in, filled);
  PullForce r;
  InstallationStresses s;
  try {
    r = pullForce(hdd);
    s = installationStresses(hdd, {r.ab.load_lb, r.bc.load_lb, r.cd.load_lb, r.de.load_lb, r.ef.load_lb});
  } catch (const DomainError&) {
    emptyGrids(w);
    throw;
  }
  showWeight(w, 20, r.wa_lb_ft, kKnMPerLbFt, "#,##0.00", "#,##0.000");
  showWeight(w, 21, r.ae_ft3_ft, kCm3CmPerFt3Ft, "#,##0.00", "#,##0.00");
  showWeight(w, 22, r.ai_ft3_ft, kCm3CmPerFt3Ft, "#,##0.00", "#,##0.00");
  showWeight(w, 23, r.ww_lb_ft, kKnMPerLbFt, "#,##0.00", "#,##0.00");
  showWeight(w, 24, r.wm_lb_ft, kKnMPerLbFt, "#,##0.00", "#,##0.000");
  showWeight(w, 25, r.ws_lb_ft, kKnMPerLbFt, "#,##0.000", "#,##0.000");
  showStraight(w, 26, r.ab);
  showCurve(w, 30, r.bc);
  showStraight(w, 35, r.cd);
  showCurve(w, 39, r.de);
  showStraight(w, 44, r.ef);
  showForce(w, 48, r.total_lb);
  showStresses(w, s);
  tabsOf(w)->setTabEnabled(2, true);
  tabsOf(w)->setTabEnabled(3, true);
  tabsOf(w)->setCurrentIndex(2);
}

// --- Save -----------------------------------------------------------------------

// An empty project box is pointed out on the first tab.
void saveClicked(CalcWindow& w) {
  w.save();
  for (int i = 0; i < 3; ++i)
    if (QLineEdit* e = w.lineEdit(QStringLiteral("Text5(%1)").arg(i)); e->text().isEmpty()) {
      showTab(w, 0);
      e->setFocus();
      return;
    }
}

std::vector<SaveColumn> columns() {
  const auto number = [](const char* column, int i, const char* mask) {
    return doubleColumn(QLatin1String(column), box(i), QLatin1String(mask));
  };
  SaveColumn water{QStringLiteral("option_water"), QString(), SaveKind::OptionFlag, {}, {}};
  water.saveValue = [](const CalcWindow& w) {
    return QVariant(w.findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked() ? 1 : 0);
  };
  // 1 restores "Yes", any other value (none included) "No".
  water.loadValue = [](CalcWindow& w, const QVariant& v) {
    bool ok = false;
    const bool filled = v.toInt(&ok) == 1 && ok;
    w.findChild<QRadioButton*>(filled ? QStringLiteral("Option1") : QStringLiteral("Option2"))->setChecked(true);
    return true;
  };
  return {number("pipe_outside_diameter", 0, "##0.00"),
          number("pipe_wall_thickness", 1, "##0.000"),
          number("pipe_smys", 2, "#,###,##0"),
          number("modulus_of_elasticity", 3, "#,###,##0"),
          number("poissons_ratio", 4, "#,##0.00"),
          number("mud_weight", 5, "#,##0.00"),
          number("soil_friction_coefficient", 6, "0.00"),
          number("fluid_drag_coefficient", 7, "0.00"),
          number("water_density", 8, "#,##0.00"),
          water,
          number("m_length_a_b", 9, "#,##0.0"),
          number("inclination_a_b", 10, "#,##0.0"),
          number("m_length_b_c", 11, "#,##0.0"),
          number("inclination_b_c", 12, "#,##0.0"),
          number("radius_1", 13, "#,##0.0"),
          number("m_length_c_d", 14, "#,##0.0"),
          number("m_length_d_e", 15, "#,##0.0"),
          number("inclination_d_e", 16, "#,##0.0"),
          number("radius_2", 17, "#,##0.0"),
          number("m_length_e_f", 18, "#,##0.0"),
          number("inclination_e_f", 19, "#,##0.0")};
}

// --- Reports --------------------------------------------------------------------

ReportContent reportHeader(const CalcWindow& w) {
  ReportContent c;
  c.projectName = w.text(QStringLiteral("Text5(0)"));
  c.location = w.text(QStringLiteral("Text5(1)"));
  c.date = w.text(QStringLiteral("Text5(2)"));
  c.notes = w.notes()->toPlainText();
  c.reference = kReference;
  c.revisionLabel = QStringLiteral("Revision: 10.0.0");
  return c;
}

void reportPullForce(const CalcWindow& w) {
  ReportContent c = reportHeader(w);
  c.previewCaption = kTitle;
  c.title = kTitle;
  auto pair = [&w](int i) { return ReportPair{w.label(i)->text(), w.box(i)->text()}; };
  ReportBlock data{QStringLiteral("PIPE AND PROFILE DATA:"), {}};
  for (int i = 0; i <= 8; ++i) data.pairs << pair(i);
  data.pairs << ReportPair{w.text(QStringLiteral("Label2")),
                           w.findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked() ? QStringLiteral("Yes")
                                                                                               : QStringLiteral("No")};
  for (const Section& s : sections()) {
    data.pairs << ReportPair{w.findChild<QGroupBox*>(QLatin1String(s.inputFrame))->title(), QString(), true};
    for (int i = s.firstInput; i <= s.lastInput; ++i) data.pairs << pair(i);
  }
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
  for (int i = 20; i <= 25; ++i) results.pairs << pair(i);
  results.pairs << pair(48);
  c.blocks << data << results;
  showReport(c);
}

// The five grids as the window shows them, row by row; the cells of columns
// 2 to 4 stand beside the row's label.
void reportStresses(const CalcWindow& w) {
  ReportContent c = reportHeader(w);
  c.previewCaption = QStringLiteral("Rezizuzi Quarvel - HDD Installation Stress Analysis");
  c.title = QStringLiteral("HDD - Installation Stress Analysis");
  for (int n = 0; n < 5; ++n) {
    ReportBlock table{QString(), {}};
    for (int r = 1; r <= 6; ++r)
      table.pairs << ReportPair{cell(w, n, r, 1), cell(w, n, r, 2) + QStringLiteral(" | ") + cell(w, n, r, 3) +
                                                      QStringLiteral(" | ") + cell(w, n, r, 4)};
    c.blocks << table;
  }
  showReport(c);
}

// --- The description ------------------------------------------------------------

const WindowDef& hddDef() {
  static const WindowDef def = [] {
    WindowDef w;
    w.name = QStringLiteral("frmHDD");
    w.caption = QStringLiteral("Installation of Steel Rezizuzis by HDD - Pull Force and Installation Stress Analysis");
    w.topTwips = 0;
    w.calculateButton = QStringLiteral("Command2");
    w.saveButton = QStringLiteral("Command3");
    const std::array<InputSpec, 20>& specs = inputs();
    for (int i = 0; i < 20; ++i)
      w.boxes.push_back(inputBox(i, specs[static_cast<std::size_t>(i)].english, specs[static_cast<std::size_t>(i)].metric));
    const auto result = [&w](int i, const char* english, const char* metric) {
      w.boxes.push_back(resultBox(i, QString::fromUtf8(english), QString::fromUtf8(metric), {}));
    };
    result(20, "Pipe Weight in Air [lbs/ft]", "Pipe Weight in Air [kN/m]");
    result(21, "Pipe Exterior Volume [ft³/ft]", "Pipe Exterior Volume [cm³/cm]");
    result(22, "Pipe Interior Volume [ft³/ft]", "Pipe Interior Volume [cm³/cm]");
    result(23, "Weight of Water [lbs/ft]", "Weight of Water [kN/m]");
    result(24, "Displaced Mud Weight [lbs/ft]", "Displaced Mud Weight [kN/m]");
    result(25, "Effective Weight of Pipe [lbs/ft]", "Effective Weight of Pipe [kN/m]");
    for (const Section& s : sections()) {
      int i = s.firstResult;
      if (s.lastResult - s.firstResult == 4) result(i++, "Normal Force [lbs]", "Normal Force [kN]");
      result(i++, "Friction from Soil [lbs]", "Friction from Soil [kN]");
      result(i++, "Drag Forces from Mud [lbs]", "Drag Forces from Mud [kN]");
      result(i++, "Tension on Section [lbs]", "Tension on Section [kN]");
      result(i, "Cumulative Pull Load [lbs]", "Cumulative Pull Load [kN]");
    }
    result(48, "Total Pull Force [lbs]", "Total Pull Force [kN]");
    for (int i = 0; i <= 19; ++i) w.readOrder.push_back(i);

    SelectorBinding pipe;
    pipe.caption = QStringLiteral("Pipe Properties:");
    pipe.odBox = box(0);
    pipe.wtBox = box(1);
    pipe.smysBox = box(2);
    pipe.emptiedOnStandard = boxNames(0, 2);
    pipe.apiSizeEditable = false;
    pipe.apiWallPickOnly = true;
    pipe.loadPicksApiSize = true;
    w.selectors = {pipe};

    w.build = [](CalcWindow& win) {
      build(win);
      // The API lists offer their items only, and a size pick goes on to
      // pick the first grade, as the grade list's own pick does.
      QComboBox* grades = win.combo(QStringLiteral("APICombo4"));
      grades->setEditable(false);
      QObject::connect(win.combo(QStringLiteral("APICombo1")), &QComboBox::activated, &win,
                       [&win] { win.selector()->apiGradeStep(); });
    };
    w.afterLoad = afterLoad;
    w.calculate = calculate;
    w.save.enabled = true;
    w.save.required = boxNames(0, 19);
    w.save.columns = columns();
    return w;
  }();
  return def;
}

const CalcWindowRegistration reg("frmHDD", &hddDef);

}  // namespace

}  // namespace quarvel::hdd_steel
