#include "calc/wheel_track/crossing_load_window.hpp"

#include <QBoxLayout>
#include <QWidget>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <algorithm>
#include <memory>
#include <type_traits>

#include "common/globals.hpp"
#include "common/services.hpp"
#include "common/window_registry.hpp"
#include "frame/window_text.hpp"

namespace quarvel::wheel_track {

namespace {

const QString kInvalidInput = QStringLiteral("Invalid or unrealistic data input!    ");
const QString kSafe = QStringLiteral("SAFE TO CROSS REZIZUZI");
const QString kNotSafe = QStringLiteral("NOT SAFE TO CROSS REZIZUZI");
const QString kYes = QStringLiteral("Option1");
const QString kNo = QStringLiteral("Option2");
const QString kSoilList = QStringLiteral("Combo2");
const QString kTopLayerList = QStringLiteral("Combo3");
const QString kConstructionList = QStringLiteral("Combo4");
const QString kFormula = QStringLiteral("imgFormula");
const QString kReference = QStringLiteral(
    "Reference: ASME B31.8 and \"Evaluation of Buried Pipe Encroachments\", Battelle Petroleum Technology ");

QString caption(int i) { return indexed(QStringLiteral("Label1"), i); }
QString symbolName(int i) { return indexed(QStringLiteral("imgSymbol"), i); }

bool bendingIncluded(const Window& w) {
  auto* yes = w.widget()->findChild<QRadioButton*>(kYes);
  return yes && yes->isChecked();
}

// A looked-up value or a Metric default, shown through its mask and counted
// in full (the friction coefficient 0.1924 shows as 0.192, 15.7087 kN/m³ as
// 15.7).
void writeFull(Window& w, const QString& key, double value, const char* mask) {
  w.setValue(key, value, fmt(value, mask));
}

// A looked-up figure in the unit the box shows, through the box's mask and
// counted in full (the tables' figures are whole in US customary units).
void writeFigure(Window& w, const QString& key, double english) { w.setNumber(key, w.shownAs(key, english)); }

// --- The boxes ----------------------------------------------------------------

// The inputs both checks read: the pipe and backfill boxes 0 to 7 and the
// coefficients and pressure 12 to 14 in both windows, the depth, trench
// width and bending boxes where the window puts them.
std::vector<CrossingLoadInput> sharedInputs(const CrossingLoad& k) {
  using I = CrossingLoadInputs;
  using Q = Quantity;
  return {
      {.box = 0, .english = "Pipe Outside Diameter [in.]", .metric = "Pipe Outside Diameter [mm]", .quantity = Q::Inches,
       .column = "pipe_outside_diameter", .loadMask = "##0.00", .field = &I::D_in},
      {.box = 1, .english = "Pipe Wall Thickness [in.]", .metric = "Pipe Wall Thickness [mm]", .quantity = Q::Inches,
       .column = "pipe_wall_thickness", .loadMask = "##0.000", .field = &I::t_in},
      {.box = 2, .english = "Specified Minimum Yield Strength [psi]", .metric = "Specified Minimum Yield Strength [MPa]",
       .quantity = Q::Psi, .column = "pipe_smys", .loadMask = "#,##0", .field = &I::smys_psi},
      {.box = 3, .english = "Maximum Allowable Internal Stress [%]", .defaultText = "72",
       .column = "max_internal_stress", .loadMask = "#,##0"},
      {.box = 4, .english = "Maximum Allowable Combined Stress [%]", .defaultText = "80",
       .column = "max_combined_stress", .loadMask = "#,##0", .field = &I::combined_pct},
      {.box = 5, .english = "Friction Force Coefficient", .defaultText = "0.192",
       .column = "friction_force_coefficient", .loadMask = "0.0000", .symbol = "K\u03BC", .field = &I::K},
      {.box = 6, .english = "Weight per Unit of Backfill [lbs/ft\u00B3]",
       .metric = "Weight per Unit of Backfill [kN/m\u00B3]", .quantity = Q::UnitWeight, .defaultText = "100",
       .metricDefault = "15.7", .metricDefaultValue = 15.7087, .mask = "#,###", .metricMask = "#,###.0",
       .column = "unit_weight_of_backfill",
       .loadMask = "#,##0.0", .field = &I::w_lb_ft3},
      {.box = 7, .english = "Impact Factor", .defaultText = "1.5", .column = "impact_factor", .loadMask = "0.00",
       .field = &I::Fi},
      {.box = 12, .english = "Bending Coefficient", .defaultText = "0.294", .column = "bending_coefficient",
       .loadMask = "#,##0.000", .symbol = "Kb", .field = &I::Kb},
      {.box = 13, .english = "Deflection Coefficient", .defaultText = "0.110", .column = "deflection_coefficient",
       .loadMask = "#,##0.000", .symbol = "Kz", .field = &I::Kz},
      {.box = 14, .english = "Pipe Internal Pressure [psi]", .metric = "Pipe Internal Pressure [MPa]",
       .quantity = Q::Psi, .column = "pipe_internal_pressure", .loadMask = "#,##0.0", .field = &I::p_psi},
      {.box = k.depthBox, .english = "H - Vertical Depth of the Soil Cover [ft.]",
       .metric = "H - Vertical Depth of the Soil Cover [m]", .quantity = Q::Feet, .column = "depth_of_soil_cover",
       .loadMask = "#,##0.0", .field = &I::H_ft},
      {.box = k.trenchBox, .english = "B - Trench Width [ft.]", .metric = "B - Trench Width [m]", .quantity = Q::Feet,
       .column = "trench_width", .loadMask = "#,##0.0", .field = &I::B_ft},
      {.box = k.xBox, .english = "X - Longitudinal Distance [ft.]", .metric = "X - Longitudinal Distance [m]",
       .quantity = Q::Feet, .defaultText = "0.0", .column = "longitudinal_distance", .loadMask = "#,##0.0",
       .field = &I::X_ft, .bending = true},
      {.box = k.yBox, .english = "Y - Vertical Deflection [in.]", .metric = "Y - Vertical Deflection [mm]",
       .quantity = Q::Inches, .defaultText = "0.0", .column = "vertical_deflection", .loadMask = "#,##0.0",
       .field = &I::Y_in, .bending = true},
  };
}

CrossingLoadResult stressResult(int box, const char* what, const char* column, const char* symbol,
                                double CrossingLoadResults::*value) {
  return {.box = box, .english = QLatin1String(what) + QStringLiteral(" [psi]"),
          .metric = QLatin1String(what) + QStringLiteral(" [MPa]"), .quantity = Quantity::Psi, .mask = "###,##0",
          .metricMask = "###,##0.0", .column = column, .loadMask = "#,##0", .symbol = symbol, .value = value};
}

// The results: the load coefficient and the load due to overburden in the
// two boxes before the window's own, the total load, the stresses and the
// percent of SMYS (its caption label is the verdict) in the boxes after them.
std::vector<CrossingLoadResult> resultsOf(const CrossingLoad& k) {
  using R = CrossingLoadResults;
  const int before = k.results.front().box;
  const int after = k.results.back().box + 1;
  std::vector<CrossingLoadResult> r = {
      {.box = before - 2, .english = "Load Coefficient", .mask = "##0.000", .column = "load_coefficient",
       .loadMask = "#,##0.000", .symbol = "Cd", .value = &R::Cd},
      {.box = before - 1, .english = "Load due to Overburden [lbs/in.]", .metric = "Load due to Overburden [kN/m]",
       .quantity = Quantity::LoadPerInch, .mask = "###,##0.00", .column = "load_due_to_overburden",
       .loadMask = "#,##0.00", .symbol = "Wc", .value = &R::We_lb_in}};
  r.insert(r.end(), k.results.begin(), k.results.end());
  r.insert(r.end(), {
      {.box = after, .english = "Total Load [lbs/in.]", .metric = "Total Load [kN/m]", .quantity = Quantity::LoadPerInch,
       .mask = "###,##0.00", .column = "total_load", .loadMask = "#,##0.00", .symbol = "WT", .value = &R::W_lb_in},
      stressResult(after + 1, "Longitudinal Bending Stress", "longitudinal_bending_stress", "Sb", &R::Sl_psi),
      stressResult(after + 2, "Circumferential Stress", "circumferential_stress", "Sc", &R::Sc_psi),
      stressResult(after + 3, "Hoop Stress", "hoop_stress", "Sh", &R::Sh_psi),
      stressResult(after + 4, "Total Circumferential Stress", "total_circumferential_stress", "St", &R::Stc_psi),
      stressResult(after + 5, "Total Combined Stress", "total_combined_stress", "S", &R::S_psi),
      {.box = after + 6, .mask = "##0.00", .column = "percent_of_smys", .loadMask = "#,##0.00", .value = &R::pct_smys},
  });
  return r;
}

template <typename Row>
void reword(std::vector<Row>& rows, const CrossingLoadWording& w) {
  for (Row& r : rows) {
    if (r.box != w.box) continue;
    if (!w.metric.isEmpty()) r.metric = w.metric;
    if (w.loadMask) r.loadMask = w.loadMask;
    if constexpr (std::is_same_v<Row, CrossingLoadResult>) {
      if (w.mask) r.mask = w.mask;
      if (w.metricMask) r.metricMask = w.metricMask;
    }
  }
}

// The window's boxes in index order, shared and its own, as it words them.
struct Plan {
  explicit Plan(const CrossingLoad& k) : def(k), inputs(sharedInputs(k)), results(resultsOf(k)) {
    inputs.insert(inputs.end(), k.inputs.begin(), k.inputs.end());
    for (const CrossingLoadWording& w : k.wording) {
      reword(inputs, w);
      reword(results, w);
    }
    auto byBox = [](const auto& a, const auto& b) { return a.box < b.box; };
    std::sort(inputs.begin(), inputs.end(), byBox);
    std::sort(results.begin(), results.end(), byBox);
  }
  const CrossingLoad& def;
  std::vector<CrossingLoadInput> inputs;
  std::vector<CrossingLoadResult> results;

  int percentBox() const { return results.back().box; }
  // The inputs of the data frame, and the bending boxes, in index order.
  std::vector<int> dataBoxes() const { return boxesWhere(false); }
  std::vector<int> bendingBoxes() const { return boxesWhere(true); }
  std::vector<int> boxesWhere(bool bending) const {
    std::vector<int> boxes;
    for (const CrossingLoadInput& i : inputs)
      if (i.bending == bending) boxes.push_back(i.box);
    return boxes;
  }
  bool isDataBox(const QString& key) const {
    for (const CrossingLoadInput& i : inputs)
      if (!i.bending && key == QLatin1String(i.column)) return true;
    return false;
  }
};

std::vector<BoxDef> boxesOf(const Plan& p) {
  std::vector<BoxDef> boxes;
  for (bool bending : {false, true})
    for (const CrossingLoadInput& i : p.inputs) {
      if (i.bending != bending) continue;
      BoxDef b = input(i.box, i.english, i.metric, i.defaultText)
                     .saved(QLatin1String(i.column), QLatin1String(i.loadMask));
      b.metricDefault = i.metricDefault;
      b.metricDefaultValue = i.metricDefaultValue;
      b.mask = QLatin1String(i.mask);
      b.metricMask = QLatin1String(i.metricMask);
      b.quantity = i.quantity;
      boxes.push_back(bending ? notByAStep(b, QStringLiteral("X and Y, read only with the bending stress included"))
                              : b);
    }
  for (const CrossingLoadResult& r : p.results) {
    BoxDef b = result(r.box, r.english, r.metric, QLatin1String(r.mask))
                   .saved(QLatin1String(r.column), QLatin1String(r.loadMask));
    b.metricMask = QLatin1String(r.metricMask);
    b.quantity = r.quantity;
    boxes.push_back(b);
  }
  return boxes;
}

// --- The pick lists ---------------------------------------------------------

struct Soil {
  const char* name;
  double K;
  double w_lb_ft3;
};
constexpr Soil kSoils[] = {{"Granular Materials without Cohesion", 0.1924, 100},
                           {"Sand and Gravel", 0.165, 120},
                           {"Saturated Top Soil", 0.15, 120},
                           {"Clay", 0.13, 120},
                           {"Saturated Clay", 0.110, 130}};

struct TopLayer {
  const char* name;
  double Fi;
  double E_psi;
  double nu;
};
constexpr TopLayer kTopLayers[] = {{.name = "No Pavement", .Fi = 1.5, .E_psi = 15000, .nu = 0.35},
                                   {.name = "Asphalt", .Fi = 1.3, .E_psi = 100000, .nu = 0.4},
                                   {.name = "Timber Mats ( 2\" x 12\" Minimum )", .Fi = 1.2, .E_psi = 1200000, .nu = 0.25},
                                   {.name = "Concrete", .Fi = 1.0, .E_psi = 2000000, .nu = 0.15}};

struct Construction {
  const char* name;
  double Kb;
  double Kz;
};
constexpr Construction kConstructions[] = {
    {"Open Cut-Rock", 0.294, 0.110}, {"Open Cut", 0.235, 0.108}, {"Bored", 0.157, 0.096}};

// A list of a table's items in its own frame: a choice of an item, which
// is recognised by its text, writes what the item stands for.
template <typename T, std::size_t N>
ListDef tableList(const QString& name, const char* frame, const char* caption, const T (&table)[N],
                  std::type_identity_t<void (*)(Window&, const T&)> write) {
  ListDef l;
  l.name = name;
  l.frameName = QLatin1String(frame);
  l.frameCaption = QLatin1String(caption);
  for (const T& t : table) l.items << QString::fromUtf8(t.name);
  l.onPick = [&table, write](Window& w, int, const QString& text) {
    for (const T& t : table)
      if (text == QString::fromUtf8(t.name)) return write(w, t);
  };
  return l;
}

ListDef soilList() {
  return tableList(kSoilList, "fraSoil", "Soil Type", kSoils, [](Window& w, const Soil& s) {
    writeFull(w, QStringLiteral("friction_force_coefficient"), s.K, "0.000");
    writeFigure(w, QStringLiteral("unit_weight_of_backfill"), s.w_lb_ft3);
  });
}

// The soil cover's own modulus and ratio (boxes 9 and 11) stay as they are.
ListDef topLayerList() {
  return tableList(kTopLayerList, "fraPavement", "Top Layer/Pavement Type && Material", kTopLayers,
                   [](Window& w, const TopLayer& t) {
                     w.setText(QStringLiteral("impact_factor"), fmt(t.Fi, "0.0"));
                     writeFigure(w, QStringLiteral("modulus_top_layer"), t.E_psi);
                     w.setText(QStringLiteral("poissons_ratio_top_layer"), fmt(t.nu, "0.00"));
                   });
}

// An editable list: only a choice from the list writes the coefficients.
ListDef constructionList() {
  ListDef l = tableList(kConstructionList, "fraConstruction", "Crossing Construction Type", kConstructions,
                        [](Window& w, const Construction& c) {
                          w.setText(QStringLiteral("bending_coefficient"), fmt(c.Kb, "0.000"));
                          w.setText(QStringLiteral("deflection_coefficient"), fmt(c.Kz, "0.000"));
                        });
  l.editable = true;
  return l;
}

// The lists with the captions of their report rows.
std::vector<std::pair<ListDef, const char*>> listsOf(const CrossingLoad& k) {
  std::vector<std::pair<ListDef, const char*>> lists{{soilList(), "Soil Type:"}};
  if (k.topLayerList) lists.emplace_back(topLayerList(), "Pavement Type:");
  lists.emplace_back(constructionList(), "Construction Type:");
  return lists;
}

// The pipe selector: outside diameter, wall thickness and SMYS; an API grade
// writes the SMYS alone; a choice of standard empties the pipe, both stress
// limits, the soil values, the impact factor and box 8.  The API size pick
// shows the first grade of the size and so picks it: the SMYS follows.  A
// Metric outside diameter is the tables' figure at every size.
SelectorBinding pipeBinding() {
  SelectorBinding pipe;
  pipe.odBox = box(0);
  pipe.wtBox = box(1);
  pipe.smysBox = box(2);
  pipe.emptiedOnStandard = boxNames(0, 8);
  pipe.lists = SelectorBinding::Lists::FixedSize;
  pipe.afterSize = [](Window& w, bool api) {
    if (api) w.selector()->apiGradeStep();
  };
  return pipe;
}

// --- The shape of the window ------------------------------------------------

// The list frames under the pipe lists; the data frame with its symbols,
// the bending choice ("No" at first, then X and Y), the results with the
// percent of SMYS beside its formula and the verdict across the foot; Close;
// the tab order.
void addShape(WindowDef& w, const Plan& p) {
  const CrossingLoad& k = p.def;
  for (const ListDef& l : w.layout.lists) w.layout.selectors.front().extraRows << QStringList{l.frameName};
  std::vector<std::pair<int, QString>> symbols;
  for (const CrossingLoadInput& i : p.inputs)
    if (!i.symbol.isEmpty()) symbols.emplace_back(i.box, i.symbol);
  for (const CrossingLoadResult& r : p.results)
    if (!r.symbol.isEmpty()) symbols.emplace_back(r.box, r.symbol);
  std::sort(symbols.begin(), symbols.end());
  // The letters after the first are a subscript.
  for (const auto& [index, text] : symbols)
    w.layout.labels.push_back({symbolName(index), text.left(1).toHtmlEscaped() + QStringLiteral("<sub>") +
                                               text.mid(1).toHtmlEscaped() + QStringLiteral("</sub>")});
  auto rowOf = [&symbols](int i) {
    QString symbol;
    for (const auto& [index, text] : symbols)
      if (index == i) symbol = symbolName(i);
    return QStringList{symbol, caption(i), box(i)};
  };
  QList<QStringList> dataRows;
  for (int i : p.dataBoxes()) dataRows << rowOf(i);
  QList<QStringList> resultRows;
  for (const CrossingLoadResult& r : p.results)
    if (r.box != p.percentBox()) resultRows << rowOf(r.box);
  resultRows << QStringList{QString(), kFormula, box(p.percentBox())} << QStringList{caption(p.percentBox())};
  w.layout.labels.push_back({kFormula, QStringLiteral("Percent of SMYS = (S / SMYS) 100")});
  const int x = p.bendingBoxes().at(0);
  const int y = p.bendingBoxes().at(1);
  w.layout.frames = {{w.layout.inputFrameName, {}, dataRows},
                     {QStringLiteral("fraBending"),
                      QLatin1String(k.bendingCaption),
                      {{kYes, kNo}, {caption(x), box(x)}, {caption(y), box(y)}}},
                     {w.layout.resultFrameName, {}, resultRows}};
  w.layout.options = {{kYes, QStringLiteral("Yes")}, {kNo, QStringLiteral("No"), true}};
  w.layout.buttons = {{QStringLiteral("Command1"), QStringLiteral("Close"),
                       [](Window& win) { closeWindow(win.widget()->objectName()); }}};
  w.layout.tabOrder = {QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};
  for (int i : p.dataBoxes()) w.layout.tabOrder << box(i);
  w.layout.tabOrder << QStringLiteral("cmdCalculate");
  const QStringList bendingBoxes{box(x), box(y)};
  const QString date = QStringLiteral("Text5(2)");
  w.layout.tabOrder << (k.dateBeforeBendingBoxes ? QStringList{date} + bendingBoxes : bendingBoxes + QStringList{date});
  w.layout.tabOrder << kYes << kNo;
}

// What the description cannot say: the look of the symbols and of the
// verdict, and the three columns - the data frame in the middle (with the
// bending frame under it where the results do not stand under it), the
// results and the buttons on the right.
void buildShape(Window& w, const Plan& p) {
  // A symbol ends where its caption begins, however wide the others are.
  for (QLabel* symbol : w.widget()->findChildren<QLabel*>())
    if (symbol->objectName().startsWith(QLatin1String("imgSymbol("))) symbol->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QLabel* verdict = w.label(p.percentBox());
  verdict->setAlignment(Qt::AlignCenter);
  verdict->setAutoFillBackground(true);
  verdict->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(255, 255, 128); font-weight: bold; }"));
  verdict->setMinimumHeight(22);

  QWidget* data = w.control(w.def().layout.inputFrameName);
  QWidget* bending = w.control(QStringLiteral("fraBending"));
  QWidget* results = w.control(w.def().layout.resultFrameName);
  auto* top = qobject_cast<QHBoxLayout*>(w.widget()->layout());
  auto* right = new QVBoxLayout;
  top->addLayout(right);
  w.rightColumn()->removeWidget(results);
  w.rightColumn()->removeWidget(bending);
  if (p.def.bendingOverResults) right->addWidget(bending);
  else w.rightColumn()->insertWidget(w.rightColumn()->indexOf(data) + 1, bending);
  right->addWidget(results);
  auto* buttons = new QHBoxLayout;
  for (const char* name : {"Command1", "Command2", "Command4", "cmdCalculate"}) {
    QWidget* b = w.control(QLatin1String(name));
    for (QBoxLayout* l : w.widget()->findChildren<QBoxLayout*>()) l->removeWidget(b);
    buttons->addWidget(b);
  }
  right->addLayout(buttons);
  right->addStretch();
}

// --- Calculate ----------------------------------------------------------------

// Any fault of the arithmetic: a beep and the window's message; the results
// and the verdict are emptied, so that no earlier result stands as if new.
[[noreturn]] void invalidInput(Window& w, int verdictLabel) {
  beep();
  w.setText(caption(verdictLabel), QString());
  throw CalcMessage{.title = kAppTitle, .text = kInvalidInput};
}

// The frame reads the inputs up to the first bending box; Calculate reads
// the rest in index order, the bending boxes only with bending.  The values
// (in their working units, the boxes' quantities) are checked once all are
// read.
std::vector<int> readByFrame(const Plan& p) {
  std::vector<int> boxes;
  for (const CrossingLoadInput& i : p.inputs) {
    if (i.bending) break;
    boxes.push_back(i.box);
  }
  return boxes;
}

void calculate(const Plan& p, Window& w, const Inputs& in, Outputs& out) {
  const std::size_t frameReads = readByFrame(p).size();
  const bool bending = bendingIncluded(w);
  std::map<int, double> read;
  for (std::size_t k = 0; k < p.inputs.size(); ++k) {
    const CrossingLoadInput& i = p.inputs[k];
    if (i.bending && !bending) continue;
    const QString key = QLatin1String(i.column);
    read[i.box] = k < frameReads ? in[key] : w.readNumber(key);
  }
  std::optional<CrossingLoadOutcome> outcome;
  try {
    CrossingLoadInputs common{.bending = bending};
    OwnInputs own;
    for (const CrossingLoadInput& i : p.inputs) {
      if (!read.contains(i.box)) continue;
      // A typed figure is finite; its working value is not where the
      // conversion overflowed.
      const double v = finite(read[i.box]);
      if (i.field) common.*i.field = v;
      else own[QLatin1String(i.column)] = v;
    }
    outcome = p.def.check(common, own);
  } catch (const DomainError&) {
    invalidInput(w, p.percentBox());
  }
  // Bending over X = 0: the run ends silently and writes nothing.
  if (!outcome) throw CalcStop{};
  out.setText(caption(p.percentBox()), outcome->common.safe ? kSafe : kNotSafe);
  // A result whose mask shows its computed 0 as nothing ("###,###") is
  // saved as that 0.
  std::size_t own = 0;
  for (const CrossingLoadResult& r : p.results)
    out.setResult(QLatin1String(r.column), r.value ? outcome->common.*r.value : outcome->own.at(own++));
}

// --- Save ---------------------------------------------------------------------

// Every box in index order, the bending boxes only with bending, but a
// result that shows a computed 0 as nothing.
QStringList requiredBoxes(const Plan& p, const Window& w) {
  std::map<int, QString> boxes;
  for (const CrossingLoadInput& i : p.inputs)
    if (!i.bending || bendingIncluded(w)) boxes[i.box] = QLatin1String(i.column);
  for (const CrossingLoadResult& r : p.results)
    if (!w.showsComputedZero(QLatin1String(r.column))) boxes[r.box] = QLatin1String(r.column);
  QStringList keys;
  for (const auto& [index, key] : boxes) keys << key;
  return keys;
}

// Save's checks where the window points out an empty project box or input
// of the data frame by the focus, before the frame's Save writes the row.
void saveFocusingMissing(const Plan& p, Window& w) {
  auto missing = [&w](const QString& name, const QString& text, bool focus) {
    if (!w.text(name).isEmpty()) return false;
    beep();
    if (focus) w.control(name)->setFocus();
    showMessage(kAppTitle, text, Icon::Exclamation);
    return true;
  };
  const QString project =
      QStringLiteral("Please first complete project details. Project name and location are required.    ");
  const QString procedure = QStringLiteral("Please first complete calculation procedure. ");
  for (const QString& name : boxNames(0, 2, QStringLiteral("Text5")))
    if (missing(name, project, true)) return;
  for (const QString& key : requiredBoxes(p, w))
    if (missing(key, procedure, p.isDataBox(key))) return;
  w.save();
}

// The bending choice; the boxes bring their own columns after it (the
// inputs of the data frame, the bending boxes, the results: a result that
// shows a computed 0 as nothing stores 0), and the verdict comes last.
SaveColumn bendingChoiceColumn() {
  return SaveColumn{.name = QStringLiteral("longitudinal_bending_stress_included"),
                    .control = {},
                    .kind = SaveKind::OptionFlag,
                    .loadMask = {},
                    .options = {{kYes, 1}, {kNo, 0}}};
}

// --- Report -------------------------------------------------------------------

// The first five inputs, the lists, the other inputs of the data frame, the
// bending choice and its boxes; the results, the percent of SMYS and the
// verdict.
QList<ReportBlock> reportOf(const Plan& p, const QList<QPair<QString, QString>>& lists, const Window& w) {
  auto pairOf = [&w](int i) { return ReportPair{w.label(i)->text(), w.box(i)->text()}; };
  ReportBlock in{QStringLiteral("PIPE AND OPERATIONAL DATA:"), {}};
  const std::vector<int> data = p.dataBoxes();
  for (std::size_t k = 0; k < data.size(); ++k) {
    if (k == 5)  // after the combined stress limit, box 4
      for (const auto& [label, list] : lists) in.pairs << ReportPair{label, w.text(list)};
    in.pairs << pairOf(data[k]);
  }
  in.pairs << ReportPair{QStringLiteral("Longitudinal Bending Stress Included: "),
                         bendingIncluded(w) ? QStringLiteral("Yes") : QStringLiteral("No")};
  for (int i : p.bendingBoxes()) in.pairs << pairOf(i);
  ReportBlock results{QStringLiteral("RESULTS OF CALCULATION:"), {}};
  for (const CrossingLoadResult& r : p.results)
    if (r.box != p.percentBox()) results.pairs << pairOf(r.box);
  results.pairs << ReportPair{QStringLiteral("Percent of SMYS"), w.box(p.percentBox())->text()}
                << ReportPair::labelAlone(w.label(p.percentBox())->text());
  return {in, results};
}

}  // namespace

WindowDef crossingLoadWindow(const CrossingLoad& k) {
  const auto p = std::make_shared<const Plan>(k);
  WindowDef w;
  w.name = QLatin1String(k.name);
  w.caption = QLatin1String(k.caption);
  w.layout.topTwips = 0;
  w.layout.projectLabelIndex = k.projectLabels;
  w.layout.saveButton = QStringLiteral("Command2");
  w.layout.reportButton = QStringLiteral("Command4");
  w.layout.inputFrame = QLatin1String(k.dataFrame);
  w.layout.resultFrame = QStringLiteral("Results: ");
  w.boxes = boxesOf(*p);
  w.steps.quantities = kCrossingLoadUnits;
  // Under a unit system of neither name only the verdict is written.
  w.steps.otherUnitSystem = OtherUnitSystem::WritesNoFigures;
  for (int i : readByFrame(*p)) w.steps.readOrder.push_back(i);
  QList<QPair<QString, QString>> reportedLists;
  for (const auto& [list, label] : listsOf(k)) {
    w.layout.lists.push_back(list);
    reportedLists << qMakePair(QLatin1String(label), list.name);
  }
  w.layout.selectors = {pipeBinding()};
  w.layout.dateReadOnly = true;
  addShape(w, *p);
  w.hooks.build = [p](Window& win) { buildShape(win, *p); };
  // The first API size shown picks it, which fills the wall thicknesses of
  // that size (the boxes it writes are emptied again after).
  w.hooks.load = [](Window& win) { win.selector()->apiSizeStep(); };
  w.steps.calculate = [p](Window& win, const Inputs& in, Outputs& out) { calculate(*p, win, in, out); };

  w.save.enabled = true;
  w.save.requiredNow = [p](const Window& win) { return requiredBoxes(*p, win); };
  if (k.saveFocusesMissingInput) w.save.step = [p](Window& win) { saveFocusingMissing(*p, win); };
  w.save.columns = {bendingChoiceColumn()};
  w.save.columnsAfter = {textColumn(QStringLiteral("Status"), caption(p->percentBox()))};

  w.report.enabled = true;
  w.report.title = QLatin1String(k.caption);
  w.report.reference = kReference + QLatin1String(k.referenceEnd);
  w.report.blocks = [p, reportedLists](const Window& win) { return reportOf(*p, reportedLists, win); };
  return w;
}

}  // namespace quarvel::wheel_track
