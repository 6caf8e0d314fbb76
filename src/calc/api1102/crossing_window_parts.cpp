#include "calc/api1102/crossing_window_parts.hpp"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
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
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "calc/api1102/api1102_math.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/services.hpp"
#include "common/text_routines.hpp"
#include "frame/factor_lists.hpp"

namespace quarvel::api1102 {

namespace {

// Selects a box's whole text when it gains the focus.
class SelectOnFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (auto* e = qobject_cast<QLineEdit*>(watched); e && event->type() == QEvent::FocusIn)
      QTimer::singleShot(0, e, [e] { SelectAllText(e); });
    return false;
  }
};

// The pipe class is restored in the list it was chosen from: the ASTM list
// for an ASTM grade or for the fifth weld type, which only that list has.
// The grade list of that standard shows the saved grade where it has it, so
// that the weld type is checked against the grade it was saved with.
void restorePipeClass(CalcWindow& w, int index) {
  SteelPipeSelector* s = w.selector();
  const QString grade = w.text(QStringLiteral("Text1(3)"));
  const bool astm = index == 4 || grade.startsWith(QLatin1String("ASTM"));
  if (astm == s->apiChosen())
    w.findChild<QRadioButton*>(astm ? QStringLiteral("OptionASTM") : QStringLiteral("OptionAPI"))->setChecked(true);
  if (QComboBox* grades = w.combo(astm ? QStringLiteral("Combo3ASTM") : QStringLiteral("APICombo4"))) {
    const int at = grades->findText(grade);
    if (at >= 0) {
      grades->setCurrentIndex(at);
      Q_EMIT grades->activated(at);
    }
  }
  QComboBox* list = w.combo(QStringLiteral("cboWJF"));
  if (index < 0 || index >= list->count()) return;
  list->setCurrentIndex(index);
  Q_EMIT list->activated(index);
}

QTableWidget* checkTableOf(const CalcWindow& w) { return w.findChild<QTableWidget*>(QStringLiteral("F1Book1")); }

}  // namespace

QString fmt(double v, const char* mask) { return QString::fromStdString(formatMask(v, mask)); }
QString indexed(const char* array, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i); }
Units unitsNow() { return isMetric() ? Units::Metric : Units::English; }

void setCaptions(CalcWindow& w, const std::vector<InputBox>& boxes, bool metric) {
  for (const InputBox& b : boxes) w.setText(b.label, metric ? b.metric : b.english);
}

void writeDefaults(CalcWindow& w, const std::vector<InputBox>& boxes, bool metric) {
  for (const InputBox& b : boxes)
    if (b.mask) w.setText(b.box, fmt(metric ? b.metricDefault : b.englishDefault, b.mask));
}

void emptyBoxes(CalcWindow& w, const std::vector<InputBox>& boxes) {
  for (const InputBox& b : boxes) w.setText(b.box, QString());
}

CrossingPages buildPages(CalcWindow& w) {
  auto* filter = new SelectOnFocus(&w);
  for (int i = 0; i < 3; ++i) w.lineEdit(indexed("Text5", i))->installEventFilter(filter);
  CrossingPages p{};
  p.tabs = new QTabWidget(&w);
  p.tabs->setObjectName(QStringLiteral("SSTab1"));
  const QString captions[] = {QStringLiteral("Pipe and Operational Characteristics") + QString(3, QLatin1Char(' ')),
                              QStringLiteral("Installation and Site Characteristics") + QString(7, QLatin1Char(' ')),
                              QString(34, QLatin1Char(' ')) + QStringLiteral("Results") + QString(39, QLatin1Char(' '))};
  for (int i = 0; i < 3; ++i) {
    p.page[i] = new QWidget;
    p.page[i]->setObjectName(indexed("SSTab1", i));
    auto* page = new QVBoxLayout(p.page[i]);
    auto* columns = new QHBoxLayout;
    p.left[i] = new QVBoxLayout;
    p.right[i] = new QVBoxLayout;
    columns->addLayout(p.left[i]);
    columns->addLayout(p.right[i]);
    page->addLayout(columns);
    p.buttons[i] = new QHBoxLayout;
    p.buttons[i]->addStretch();
    page->addLayout(p.buttons[i]);
    p.tabs->addTab(p.page[i], captions[i]);
  }
  w.leftColumn()->insertWidget(0, p.tabs);
  w.setFocusProxy(p.tabs);
  return p;
}

void selectAllOnFocus(CalcWindow& w, const QStringList& boxes) {
  auto* filter = w.findChild<SelectOnFocus*>();
  if (!filter) filter = new SelectOnFocus(&w);
  for (const QString& name : boxes)
    if (QLineEdit* e = w.lineEdit(name)) e->installEventFilter(filter);
}

QTabWidget* tabsOf(const CalcWindow& w) { return w.findChild<QTabWidget*>(QStringLiteral("SSTab1")); }

void showTab(CalcWindow& w, int tab) {
  tabsOf(w)->setCurrentIndex(tab);
  tabsOf(w)->setFocus();
}

QLineEdit* makeBox(CalcWindow& w, QWidget* parent, const QString& name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMinimumWidth(90);
  if (auto* filter = w.findChild<SelectOnFocus*>()) e->installEventFilter(filter);
  return e;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  return l;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption) {
  auto* f = new QGroupBox(caption, parent);
  f->setObjectName(name);
  return f;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

void addBoxRows(CalcWindow& w, QGroupBox* frame, QGridLayout* grid, const std::vector<InputBox>& boxes) {
  for (const InputBox& b : boxes) {
    const int row = grid->rowCount();
    grid->addWidget(makeLabel(frame, b.label), row, 0);
    grid->addWidget(makeBox(w, frame, b.box), row, 1);
  }
}

const std::vector<InputBox>& crossingSoilBoxes() {
  static const std::vector<InputBox> b = {
      {"Text2(3)", "Label1(5)", "E' - Modulus of Soil Reaction [ksi]", "E' - Modulus of Soil Reaction [MPa]", 0.2,
       1.3789514, "0.0"},
      {"Text2(4)", "Label1(6)", "Er - Resilient Modulus [ksi]", "Er - Resilient Modulus [MPa]", 5, 34.473785, "0.0"},
      {"Text2(5)", "Label1(7)", "Average Unit Weight of Soil [lb/ft" + kCubed + "]",
       "Average Unit Weight of Soil [kN/m" + kCubed + "]", 120, 18.85044, "#,###"},
  };
  return b;
}

const std::vector<InputBox>& crossingSafetyBoxes() {
  static const std::vector<InputBox> b = {
      {"Text6(0)", "Label2(0)", "Safety Factor for Effective Stress", "Safety Factor for Effective Stress", 0.72, 0.72,
       "0.00"},
      {"Text6(1)", "Label2(1)", "Safety Factor for Girth Welds", "Safety Factor for Girth Welds", 0.72, 0.72, "0.00"},
      {"Text6(2)", "Label2(2)", "Safety Factor for Longitudinal", "Safety Factor for Longitudinal", 0.72, 0.72,
       "0.00"},
  };
  return b;
}

void buildPipePage(CalcWindow& w, const CrossingPages& p, const std::vector<InputBox>& steel,
                   const std::vector<InputBox>& pipe, const QString& pipeDataCaption) {
  p.left[0]->addWidget(w.findChild<QGroupBox*>(QStringLiteral("frmProject")));
  SteelPipeSelector* selector = w.selector();
  p.left[0]->addWidget(selector);
  auto* classFrame = makeFrame(selector, QStringLiteral("Frame3"));
  auto* classGrid = new QGridLayout(classFrame);
  classGrid->addWidget(makeLabel(classFrame, QStringLiteral("Label1(0)")), 0, 0);
  classGrid->addWidget(w.combo(QStringLiteral("cboWJF")), 0, 1);
  addBoxRows(w, classFrame, classGrid, steel);
  selector->layout()->addWidget(classFrame);
  p.left[0]->addStretch();
  auto* pipeData = makeFrame(p.page[0], QStringLiteral("Frame1"), pipeDataCaption);
  auto* pipeGrid = new QGridLayout(pipeData);
  addBoxRows(w, pipeData, pipeGrid, pipe);
  w.lineEdit(QStringLiteral("Text1(3)"))->setFixedWidth(855 / 15);
  p.right[0]->addWidget(pipeData);
  p.right[0]->addStretch();
  QPushButton* clear = makeButton(p.page[0], QStringLiteral("Command5"), QStringLiteral("Clear"));
  QPushButton* next = makeButton(p.page[0], QStringLiteral("Command1"), QStringLiteral("Next  ->"));
  p.buttons[0]->addWidget(clear);
  p.buttons[0]->addWidget(next);
  QObject::connect(next, &QPushButton::clicked, &w, [&w] { showTab(w, 1); });
  QObject::connect(clear, &QPushButton::clicked, &w, [&w, &pipe] {
    emptyBoxes(w, pipe);
    w.lineEdit(QStringLiteral("Text1(0)"))->setFocus();
  });
}

void addSoilFrame(CalcWindow& w, const CrossingPages& p) {
  auto* soil = makeFrame(p.page[1], QStringLiteral("Frame5"), QStringLiteral("Soil Characteristics:"));
  auto* soilGrid = new QGridLayout(soil);
  soilGrid->addWidget(w.combo(QStringLiteral("cboSoil")), 0, 0, 1, 2);
  addBoxRows(w, soil, soilGrid, crossingSoilBoxes());
  p.left[1]->addWidget(soil);
}

void addSafetyFrame(CalcWindow& w, const CrossingPages& p) {
  auto* safety =
      makeFrame(p.page[1], QStringLiteral("fraSF"), QStringLiteral("GRI/Cornell Recommended Safety Factors:"));
  auto* safetyGrid = new QGridLayout(safety);
  addBoxRows(w, safety, safetyGrid, crossingSafetyBoxes());
  p.right[1]->addWidget(safety);
  p.right[1]->addStretch();
  // The second "Clear" has no action.
  p.buttons[1]->addWidget(makeButton(p.page[1], QStringLiteral("Command6"), QStringLiteral("Clear")));
  p.buttons[1]->addWidget(w.findChild<QPushButton*>(QStringLiteral("Command2")));
}

void finishResultsPage(CalcWindow& w, const CrossingPages& p, void (*report)(CalcWindow&)) {
  p.right[2]->addWidget(makeCheckTable(p.page[2]));
  p.left[2]->addStretch();
  p.right[2]->addStretch();
  auto* save = w.findChild<QPushButton*>(QStringLiteral("Command3"));
  auto* print = w.findChild<QPushButton*>(QStringLiteral("Command4"));
  p.buttons[2]->addWidget(save);
  p.buttons[2]->addWidget(print);
  // The frame's empty box frame is not used: every box stands on a tab.
  delete w.findChild<QGroupBox*>(QStringLiteral("frmInput"));
  QObject::connect(save, &QPushButton::clicked, &w, [&w] {
    for (int i = 0; i < 3; ++i)
      if (w.text(indexed("Text5", i)).isEmpty()) return showTab(w, 0);
  });
  QObject::disconnect(print, &QPushButton::clicked, &w, nullptr);
  QObject::connect(print, &QPushButton::clicked, &w, [&w, report] { report(w); });
}

void chooseCrossingStandard(CalcWindow& w, bool api) {
  w.lineEdit(QStringLiteral("Text1(3)"))->setFixedWidth(api ? 855 / 15 : 2055 / 15);
  refillWeldTypes(w, api, QStringLiteral("cboWJF"));
  Q_EMIT w.combo(QStringLiteral("cboWJF"))->activated(0);
}

std::vector<RangeMessage> crossingRangeMessages(const QString& pipeTitle, const QString& siteTitleEnglish,
                                                const QString& siteTitleMetric, const QString& depthEnglish,
                                                const QString& depthMetric, const QString& boreMetric) {
  using Q = CrossingQuantity;
  const QString t_en = "Numerical value for operating temperature should be between -20 and 450 [" + kDeg + "F] . ";
  const QString t_si = "Numerical value for operating temperature should be between -29 and 232 [" + kDeg + "C] . ";
  const QString& p = pipeTitle;
  const QString& se = siteTitleEnglish;
  const QString& sm = siteTitleMetric;
  return {
      {Q::P, "Numerical value for operating pressure should be between 0 - 5000 [psi].    ",
       "Numerical value for operating pressure should be between 0 - 34.47 [MPa].    ", p, p},
      {Q::T2, t_en, t_si, p, p},
      {Q::D, "Numerical value for outside pipe diameter should be between 2 - 42 [in].  ",
       "Numerical value for outside pipe diameter should be between 2 - 42 [in].  ", p, p},
      {Q::Smys, "Numerical value for SMYS should be between 24,000 - 80,000 [psi].  ",
       "Numerical value for SMYS should be between 165.5 - 551.6 [MPa].  ", p, p},
      {Q::H, depthEnglish, depthMetric, se, sm},
      {Q::Bd, "Numerical value for bored diameter should be between D and D + 6 [in] .  ", boreMetric, se, sm},
      {Q::T1, t_en, t_si, se, sm},
  };
}

ListDef soilList(bool zeroWithoutChoice) {
  ListDef soil;
  soil.name = QStringLiteral("cboSoil");
  for (const SoilType& s : soilTypes()) soil.items << QString::fromLatin1(s.name);
  soil.onPick = [zeroWithoutChoice](CalcWindow& w, int index, const QString&) {
    const QString ep = QStringLiteral("Text2(3)");
    const QString er = QStringLiteral("Text2(4)");
    const char* mask = isMetric() ? "0.00" : "0.0";
    if (index < 0 || index >= static_cast<int>(soilTypes().size())) {
      if (!zeroWithoutChoice) return;
      w.setText(ep, fmt(0.0, mask));
      w.setText(er, fmt(0.0, mask));
      return;
    }
    const SoilType& s = soilTypes()[static_cast<std::size_t>(index)];
    if (!s.soilClass) {
      w.setText(ep, QString());
      w.setText(er, QString());
      w.lineEdit(ep)->setFocus();
      return;
    }
    const double factor = isMetric() ? kMpaPerKsi : 1.0;
    w.setText(ep, fmt(s.ep_ksi * factor, mask));
    w.setText(er, fmt(s.er_ksi * factor, mask));
    DesignPoint.SoilClass = s.soilClass;
  };
  return soil;
}

double readCrossingInput(CalcWindow& w, Crossing crossing, const std::vector<RangeMessage>& messages,
                         const CrossingRead& r, double d_in) {
  QLineEdit* e = w.lineEdit(QLatin1String(r.box));
  const std::optional<double> shown = parseNumber(e->text().toStdString());
  if (!shown) {
    beep();
    showTab(w, r.tab);
    e->clear();
    e->setFocus();
    throw CalcStop{};
  }
  const double v = crossingWorkingValue(crossing, unitsNow(), r.q, *shown);
  if (!crossingWithinRange(crossing, r.q, v, d_in)) {
    for (const RangeMessage& m : messages) {
      if (m.q != r.q) continue;
      const bool metric = isMetric();
      showMessage(metric ? m.metricTitle : m.englishTitle, metric ? m.metric : m.english, Icon::Exclamation);
    }
    beep();
    showTab(w, r.tab);
    e->setFocus();
    throw CalcStop{};
  }
  return v;
}

void stopAtWall(CalcWindow& w, bool withBeep, const QString& title, const QString& text) {
  if (withBeep) beep();
  showMessage(title, text, Icon::Critical);
  showTab(w, 0);
  throw CalcStop{};
}

void checkWall(CalcWindow& w, double d_in, double tw_in, const QString& ratioTitle, const QString& minimumTitle,
               const QString& maximumTitle) {
  if (!wallRatioWithinLimits(tw_in, d_in))
    stopAtWall(w, true, ratioTitle,
               QStringLiteral("Numerical value for pipe wall thickness/outside pipe diameter ratio (tw/D)  "
                              "should be between 0.01 and 0.08!  "));
  const WallLimit limit = wallLimitOf(d_in, tw_in);
  if (limit != WallLimit::Within)
    stopAtWall(w, false, limit == WallLimit::BelowMinimum ? minimumTitle : maximumTitle,
               QString::fromStdString(wallLimitMessage(limit, unitsNow())));
}

void checkMinimumWall(CalcWindow& w, double d_in, double p_psi, double smys_psi, double f, double e, double tw_in,
                      const QString& title) {
  const double tmin_in = minimumWall_in(d_in, p_psi, smys_psi, f, e);
  if (tmin_in > tw_in)
    stopAtWall(w, true, title,
               QStringLiteral("Insufficent pipe wall thickness for given operating conditions. In accordance with "
                              "CFR 195 minimum required wall thickness should be ") +
                   fmt(tmin_in, "0.000") + QStringLiteral(" [in.]. Currently wall thickness is ") +
                   fmt(tw_in, "0.000") + QStringLiteral(" [in.]."));
}

QTableWidget* makeCheckTable(QWidget* parent) {
  auto* t = new QTableWidget(parent);
  t->setObjectName(QStringLiteral("F1Book1"));
  t->setRowCount(5);
  t->setColumnCount(4);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  t->setShowGrid(true);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(9);
  t->setFont(arial);
  // Column widths in 1/256 of the width of the digit zero.
  const QFontMetrics m(arial);
  const int zero = m.horizontalAdvance(QLatin1Char('0'));
  const int widths[] = {3218, 2341, 2121, 2523};
  int total = 0;
  for (int c = 0; c < 4; ++c) {
    t->setColumnWidth(c, widths[c] * zero / 256);
    total += t->columnWidth(c);
  }
  const int rowHeight = 16;  // 12 point
  for (int r = 0; r < 5; ++r) t->setRowHeight(r, rowHeight);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setFixedSize(total + 2 * t->frameWidth() + 1, 5 * rowHeight + 2 * t->frameWidth() + 1);
  const char* const captions[][4] = {{"", "Calculated", "Allowable", "PASS/FAIL"},
                                     {"Hoop Stress", "", "", ""},
                                     {"Effective Stress", "", "", ""},
                                     {"Girth Welds", "", "", ""},
                                     {"Long. Welds", "", "", ""}};
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(QString::fromLatin1(captions[r][c]));
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      t->setItem(r, c, item);
    }
  return t;
}

QString cell(const CalcWindow& w, int row, int column) {
  const QTableWidgetItem* item = checkTableOf(w)->item(row - 1, column - 1);
  return item ? item->text() : QString();
}

void setCell(CalcWindow& w, int row, int column, const QString& text) {
  checkTableOf(w)->item(row - 1, column - 1)->setText(text);
}

void emptyCheckTable(CalcWindow& w) {
  for (int r = 2; r <= 5; ++r)
    for (int c = 2; c <= 4; ++c) setCell(w, r, c, QString());
}

QString stressText(double psi) { return isMetric() ? fmt(psi * kMpaPerPsi, "#,###.00") : fmt(psi, "#,###"); }

void writeCheckRow(CalcWindow& w, int row, const QString& calculated, const QString& allowable, bool pass) {
  setCell(w, row, 2, calculated);
  setCell(w, row, 3, allowable);
  setCell(w, row, 4, pass ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
}

ReportBlock checkTableBlock(const CalcWindow& w) {
  ReportBlock table{QString(), {}};
  table.pairs << ReportPair{isMetric() ? QStringLiteral("Stress [MPa]") : QStringLiteral("Stress [psi]"),
                            QStringLiteral("Calculated | Allowable | PASS/FAIL")};
  const char* const rows[] = {"Hoop", "Effective", "Girth Welds", "Long. Welds"};
  for (int r = 2; r <= 5; ++r)
    table.pairs << ReportPair{QString::fromLatin1(rows[r - 2]),
                              cell(w, r, 2) + QStringLiteral(" | ") + cell(w, r, 3) + QStringLiteral(" | ") +
                                  cell(w, r, 4)};
  return table;
}

ReportBlock pipeReportBlock(const CalcWindow& w, const std::vector<InputBox>& pipe,
                            const std::vector<InputBox>& steel) {
  ReportBlock block{QStringLiteral("PIPE AND OPERATIONAL DATA:"), {}};
  for (const InputBox& b : pipe) block.pairs << pairOf(w, b.label, b.box);
  block.pairs << pairOf(w, QStringLiteral("Label1(0)"), QStringLiteral("cboWJF"));
  for (const InputBox& b : steel) block.pairs << pairOf(w, b.label, b.box);
  return block;
}

ReportBlock checkTableRuled(const CalcWindow& w) {
  ReportBlock table{QString(), {}};
  table.table << QStringList{isMetric() ? QStringLiteral("Stress [MPa]") : QStringLiteral("Stress [psi]"),
                             QStringLiteral("Calculated"), QStringLiteral("Allowable"), QStringLiteral("PASS/FAIL")};
  const char* const rows[] = {"Hoop", "Effective", "Girth Welds", "Long. Welds"};
  for (int r = 2; r <= 5; ++r)
    table.table << QStringList{QString::fromLatin1(rows[r - 2]), cell(w, r, 2), cell(w, r, 3), cell(w, r, 4)};
  return table;
}

ReportPair pairOf(const CalcWindow& w, const QString& label, const QString& field) {
  return {w.text(label), w.text(field)};
}

PipeClassColumns pipeClassColumns() {
  PipeClassColumns c{listIndexColumn(QStringLiteral("cbo_pipe_class"), QStringLiteral("cboWJF")),
                     textColumn(QStringLiteral("pipe_grade"), QStringLiteral("Text1(3)"))};
  // Held until the grade is back, which tells the list it belongs to.
  c.pipeClass.loadValue = [](CalcWindow& w, const QVariant& v) {
    w.setProperty("savedPipeClass", v.isNull() ? QVariant(-1) : v);
    return true;
  };
  c.grade.loadValue = [](CalcWindow& w, const QVariant& v) {
    w.setText(QStringLiteral("Text1(3)"), v.toString());
    restorePipeClass(w, w.property("savedPipeClass").toInt());
    return true;
  };
  return c;
}

}  // namespace quarvel::api1102
