#include "frame/calc_window.hpp"

#include <QAbstractButton>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QXYSeries>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/window_registry.hpp"
#include "frame/control_names.hpp"
#include "frame/property_chart.hpp"
#include "frame/verdict.hpp"
#include "store/loader_registry.hpp"
#include "store/project_store.hpp"

namespace quarvel {

namespace {

const QString kOutOfRange = QStringLiteral("Input value(s) out of range !");

}  // namespace

CalcWindow::CalcWindow(const WindowDef& def) : CalcWindow(def, nullptr) {}

CalcWindow::CalcWindow(const WindowDef& def, const store::SavedRow* madeFor)
    : def_(def), host_(makeHost(*this)), engine_(*host_, def.steps.notRead) {
  setObjectName(def.name);
  setWindowTitle(def.caption);
  // The window's own Calculate is a step like the pages' steps: it reads its
  // read order (or every input box of the box array) and empties the results
  // that no other step owns.
  if (def.steps.state) state_ = def.steps.state();
  // A box's names are asked for at every read and write: worked out once.
  for (const BoxDef& b : def.boxes) {
    boxNames_.push_back(boxNameOf(def, b));
    labelNames_.push_back(captionNameOf(def, b));
  }
  for (const BoxDef& b : def.boxes)
    if (!b.key.isEmpty()) keys_.insert(b.key, nameOf(b));
  saveColumns_ = saveColumnsOf(def);
  // The steps as the window runs them: every box named by its control name.
  for (StepDef st : def.steps.own) {
    st.reads = controlsOf(st.reads);
    st.results = controlsOf(st.results);
    st.dependsOn = controlsOf(st.dependsOn);
    steps_.push_back(std::move(st));
  }
  mainStep_.button = def.layout.calculateButton;
  mainStep_.calculate = def.steps.calculate;
  mainStep_.opensPage = def.steps.calculateOpensPage;
  mainStep_.first = def.steps.calculateFirst;
  mainStep_.unitTexts = def.steps.calculateUnitTexts;
  for (int index : def.steps.readOrder) mainStep_.reads << boxName(index);
  if (def.steps.readOrder.empty())
    for (const BoxDef& b : def.boxes)
      if (!b.result && b.array.isEmpty()) mainStep_.reads << boxName(b.index);
  QSet<QString> owned;
  for (const StepDef& st : steps_)
    for (const QString& r : st.results) owned.insert(r);
  for (const BoxDef& b : def.boxes)
    if (b.result && !owned.contains(nameOf(b))) mainStep_.results << nameOf(b);
  WindowBuilder builder(*this, *this, steps_, built_);
  builder.build();
  if (built_.tabs) shownPage_ = built_.tabs->currentIndex();
  if (!def.layout.focus.isEmpty()) setFocusProxy(control(def.layout.focus));
  if (def.hooks.build) def.hooks.build(*this);
  // A failing verdict stands out in every grid of the window, whoever writes it.
  for (QTableWidget* t : findChildren<QTableWidget*>())
    connect(t, &QTableWidget::itemChanged, this, [t](QTableWidgetItem* item) {
      const QSignalBlocker quiet(t);
      styleVerdict(item);
    });
  // What the build hook put into parts already placed counts in the size
  // the window opens with: no size kept from before it stands.
  for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();
  for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
  if (def.helpTopic > 0) setHelpTopic(this, def.helpTopic);
  // The load step of a window made for a saved row is part of the
  // reopening: what it writes is the program's, for the row that follows.
  if (madeFor) madeFor_ = Reopening::make(madeFor->row, madeFor->shownTexts, values_);
  runLoadStep();
  // Once the captions stand, the columns can be measured.
  builder.fitToCaptions();
  watchInputs();
  applyTabOrder();
}

// Windows look their controls up by name at every read and write: a found
// control is remembered, and looked for again once it is gone or renamed.
QObject* CalcWindow::namedObject(const QString& name) const {
  if (name.isEmpty()) return nullptr;
  if (const auto it = named_.constFind(name); it != named_.constEnd() && *it && (*it)->objectName() == name) return *it;
  QWidget* w = findChild<QWidget*>(name);
  if (w) named_.insert(name, w);
  return w;
}

// One walk of the window, where the frames' rows would search it once per
// name; a name that two controls hold is left to the search, which answers
// the first of them.
void CalcWindow::rememberNames() const {
  QHash<QString, QWidget*> once;
  QSet<QString> shared;
  for (QWidget* w : findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (name.isEmpty() || shared.contains(name)) continue;
    if (once.remove(name)) shared.insert(name);
    else once.insert(name, w);
  }
  for (auto it = once.cbegin(); it != once.cend(); ++it) named_.insert(it.key(), it.value());
}

QString CalcWindow::boxName(int index) const { return indexed(def_.layout.boxArray, index); }

namespace {

// Where a box stands among the window's boxes, or -1 for a box of another list.
std::ptrdiff_t placeOf(const std::vector<BoxDef>& boxes, const std::vector<QString>& names, const BoxDef& b) {
  const std::less<const BoxDef*> before;
  if (names.size() != boxes.size() || boxes.empty() || before(&b, boxes.data()) || !before(&b, boxes.data() + boxes.size()))
    return -1;
  return &b - boxes.data();
}

}  // namespace

QString CalcWindow::nameOf(const BoxDef& b) const {
  const std::ptrdiff_t at = placeOf(def_.boxes, boxNames_, b);
  return at >= 0 ? boxNames_[static_cast<std::size_t>(at)] : boxNameOf(def_, b);
}

QString CalcWindow::labelNameOf(const BoxDef& b) const {
  if (const std::ptrdiff_t at = placeOf(def_.boxes, labelNames_, b); at >= 0)
    return labelNames_[static_cast<std::size_t>(at)];
  return captionNameOf(def_, b);
}

const BoxDef* CalcWindow::boxDef(const QString& name) const {
  if (boxDefs_.isEmpty())
    for (const BoxDef& b : def_.boxes)
      if (!boxDefs_.contains(nameOf(b))) boxDefs_.insert(nameOf(b), &b);
  return boxDefs_.value(controlOf(name));
}

QString CalcWindow::controlOf(const QString& nameOrKey) const {
  const auto it = keys_.constFind(nameOrKey);
  return it == keys_.constEnd() ? nameOrKey : *it;
}

QStringList CalcWindow::controlsOf(const QStringList& namesOrKeys) const {
  QStringList names;
  names.reserve(namesOrKeys.size());
  for (const QString& n : namesOrKeys) names << controlOf(n);
  return names;
}

QLabel* CalcWindow::captionOf(const BoxDef& b) const {
  const QString name = labelNameOf(b);
  return name.isEmpty() ? nullptr : named<QLabel>(name);
}

QString CalcWindow::projectBox(int i) const { return projectBoxNameOf(def_, i); }

QLineEdit* CalcWindow::box(int index) const { return lineEdit(boxName(index)); }

QLabel* CalcWindow::label(int index) const {
  return named<QLabel>(indexed(def_.layout.labelArray, index));
}

// An empty name names no control (Qt's look-up would take it for any child).
QLineEdit* CalcWindow::lineEdit(const QString& nameOrKey) const {
  const QString name = controlOf(nameOrKey);
  return name.isEmpty() ? nullptr : named<QLineEdit>(name);
}

QComboBox* CalcWindow::combo(const QString& nameOrKey) const {
  const QString name = controlOf(nameOrKey);
  return name.isEmpty() ? nullptr : named<QComboBox>(name);
}

QWidget* CalcWindow::control(const QString& nameOrKey) const {
  const QString name = controlOf(nameOrKey);
  return name.isEmpty() ? nullptr : named<QWidget>(name);
}

QString CalcWindow::text(const QString& nameOrKey) const {
  const QString name = controlOf(nameOrKey);
  if (const std::optional<CellAddress> a = cellAddress(name); a && grid(a->grid))
    return cell(a->grid, a->row, a->column);
  if (QLineEdit* e = lineEdit(name)) return e->text();
  if (QComboBox* c = combo(name)) return c->currentText();
  if (auto* l = named<QLabel>(name)) return l->text();
  if (auto* t = named<QTextEdit>(name)) return t->toPlainText();
  return {};
}

QString CalcWindow::text(const QString& nameOrKey) {
  const QString name = controlOf(nameOrKey);
  // An input box a running step looks at is one of its inputs.
  if (engine_.running())
    if (QLineEdit* e = lineEdit(name); e && isInput(name, e)) engine_.noteRead(name);
  return std::as_const(*this).text(name);
}

void CalcWindow::setText(const QString& nameOrKey, const QString& value) { writeText(controlOf(nameOrKey), value); }

QLineEdit* CalcWindow::writeText(const QString& name, const QString& value) {
  // What a running step writes is one of its results (or its own input),
  // also where the text stays the same.
  engine_.noteWritten(name);
  if (const std::optional<CellAddress> a = cellAddress(name); a && grid(a->grid)) {
    setCell(a->grid, a->row, a->column, value);
  } else if (QLineEdit* e = lineEdit(name)) {
    if (loaderWrites_) loaderWrites_->insert(name);
    values_.forgetShownEmpty(name);
    values_.forget(name);
    e->setText(value);
    // While a row is reopened, a number written as a text alone counts
    // among what the program wrote into the box.
    if (values_.reopening())
      if (const std::optional<double> v = parseNumber(value.toStdString())) values_.noteWritten(name, *v, value);
    return e;
  } else if (QComboBox* c = combo(name)) {
    c->setEditText(value);
  } else if (auto* l = named<QLabel>(name)) {
    l->setText(value);
    styleVerdict(l);
  } else if (auto* t = named<QTextEdit>(name)) {
    t->setPlainText(value);
  }
  return nullptr;
}

void CalcWindow::setBoxText(int index, const QString& value) {
  if (QLineEdit* e = box(index)) {
    if (loaderWrites_) loaderWrites_->insert(e->objectName());
    values_.forgetShownEmpty(e->objectName());
    values_.forget(e->objectName());
    e->setText(value);
  }
}

void CalcWindow::setValue(const QString& nameOrKey, double value, const QString& shown) {
  const QString name = controlOf(nameOrKey);
  // An empty box holds no number, whatever the mask made of one.
  if (writeText(name, shown) && std::isfinite(value) && !shown.isEmpty()) values_.hold(name, value, shown);
}

std::optional<double> CalcWindow::number(const QString& nameOrKey) const {
  const QString name = controlOf(nameOrKey);
  const QLineEdit* e = lineEdit(name);
  if (!e) return parseNumber(text(name).toStdString());  // a cell of a sheet, a list's text
  return values_.number(name, e->text());
}

std::optional<double> CalcWindow::number(const QString& nameOrKey) {
  const QString name = controlOf(nameOrKey);
  // A box a running step reads is one of its inputs.
  if (engine_.running() && lineEdit(name)) engine_.noteRead(name);
  return std::as_const(*this).number(name);
}

void CalcWindow::setResultText(const QString& nameOrKey, const QString& shown, double value) {
  const QString name = controlOf(nameOrKey);
  // Only a number that rounds to nothing at the mask's places shows empty:
  // it is kept as the 0 it shows.
  if (writeText(name, shown) && shown.isEmpty() && std::isfinite(value)) values_.holdShownEmpty(name);
}

bool CalcWindow::showsComputedZero(const QString& nameOrKey) const {
  const QString name = controlOf(nameOrKey);
  const QLineEdit* e = lineEdit(name);
  return e && e->text().isEmpty() && values_.shownEmpty(name);
}

QString CalcWindow::maskOf(const BoxDef& b) const {
  return isMetric() && !b.metricMask.isEmpty() ? b.metricMask : b.mask;
}

void CalcWindow::setResult(const QString& nameOrKey, double value) {
  const QString name = controlOf(nameOrKey);
  const BoxDef* b = boxDef(name);
  setResultText(name, QString::fromStdString(formatMask(value, (b ? maskOf(*b) : QString()).toStdString())), value);
}

void CalcWindow::setNumber(const QString& nameOrKey, double value) {
  // A window that writes no figure under a unit system of neither name
  // writes none by a pick either.
  if (underOtherUnitSystem(def_.steps, OtherUnitSystem::WritesNoFigures)) return;
  const QString name = controlOf(nameOrKey);
  QString mask;
  if (const std::optional<CellAddress> a = cellAddress(name)) {
    for (const GridDef& g : def_.layout.grids)
      if (g.name == a->grid) {
        const QStringList& masks = isMetric() && !g.metricMasks.isEmpty() ? g.metricMasks : g.masks;
        if (a->column >= 1 && a->column <= masks.size()) mask = masks[a->column - 1];
        if (isMetric())
          for (const GridCell& c : g.metricCellMasks)
            if (c.row == a->row && c.column == a->column) mask = c.text;
      }
  } else if (const BoxDef* b = boxDef(name)) {
    mask = maskOf(*b);
  }
  setValue(name, value, QString::fromStdString(formatMask(value, mask.toStdString())));
}

// The source is not read as an input of a running step: it is what the
// step copies.
void CalcWindow::copyBox(const QString& fromOrKey, const QString& toOrKey) {
  const QString from = controlOf(fromOrKey), to = controlOf(toOrKey);
  const QLineEdit* e = lineEdit(from);
  const QString shown = std::as_const(*this).text(from);
  if (const std::optional<double> v = e ? values_.number(from, shown) : std::nullopt) setValue(to, *v, shown);
  else setText(to, shown);
}

double CalcWindow::readNumber(const QString& nameOrKey) {
  const QString name = controlOf(nameOrKey);
  const std::optional<double> v = number(name);
  if (!v) {
    refuse(name);
    throw CalcStop{};
  }
  return workingOf(name, *v);
}

Quantity CalcWindow::quantityOf(const QString& name) const {
  if (const std::optional<CellAddress> a = cellAddress(name)) {
    for (const GridDef& g : def_.layout.grids)
      if (g.name == a->grid && a->column >= 1 && a->column <= static_cast<int>(g.quantities.size()))
        return g.quantities[static_cast<std::size_t>(a->column - 1)];
    return Quantity::None;
  }
  const BoxDef* b = boxDef(name);
  return b ? b->quantity : Quantity::None;
}

double CalcWindow::workingOf(const QString& box, double typed) const {
  return def_.steps.quantities.workingValue(currentUnits(), quantityOf(box), typed);
}

double CalcWindow::shownAs(const QString& box, double working) const {
  return def_.steps.quantities.shownValue(currentUnits(), quantityOf(box), working);
}

void CalcWindow::refuse(const QString& nameOrKey, const QString& why) {
  const QString name = controlOf(nameOrKey);
  QLineEdit* e = lineEdit(name);
  if (!e) {
    // A cell keeps what was typed, to be put right.
    if (!pointOutCell(name, why)) beep();
    return;
  }
  refused(e, why);
  e->clear();
  if (def_.steps.calculateRefusal == RefusalView::PageOfBox) showPageOf(e);
  if (def_.steps.calculateRefusal != RefusalView::Stays) e->setFocus();
}

void CalcWindow::emptyResult(const QString& r) {
  if (QChartView* v = chart(r)) {
    for (QAbstractSeries* s : v->chart()->series())
      if (auto* xy = qobject_cast<QXYSeries*>(s)) xy->clear();
  } else if (QTableWidget* g = grid(r); g && !cellAddress(r)) {
    // A grid written whole: every cell emptied.
    const bool was = writingCells_;
    writingCells_ = true;
    for (int row = 0; row < g->rowCount(); ++row)
      for (int column = 0; column < g->columnCount(); ++column)
        if (QTableWidgetItem* item = g->item(row, column)) item->setText(QString());
    writingCells_ = was;
  } else if (!combo(r) && !named<QAbstractButton>(r)) {
    setText(r, QString());
  }
}

void CalcWindow::outOfRange(const QStringList& results) {
  for (const QString& r : results) emptyResult(r);
  showMessage(def_.steps.domainErrorTitle, kOutOfRange, Icon::Critical);
}

void CalcWindow::emptyBoxes(int from, int to) {
  for (int i = from; i <= to; ++i) setBoxText(i, QString());
}

// The frame makes the tab control of the pages, and only then: a window of
// no pages is not searched for one at every look-up.
// The tab control the builder made for the pages; none without pages.
QTabWidget* CalcWindow::tabs() const { return built_.tabs; }

QWidget* CalcWindow::page(int k) const { return named<QWidget>(indexed(def_.layout.tabControl, k)); }

void CalcWindow::openPage(int k) {
  QTabWidget* t = tabs();
  if (!t) return;
  t->setTabEnabled(k, true);
  t->setCurrentIndex(k);
  t->setFocus();
}

void CalcWindow::showPageOf(QWidget* w) {
  for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
    if (auto* t = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget());
        t && qobject_cast<QStackedWidget*>(p->parentWidget()))
      t->setCurrentWidget(p);
}

QTableWidget* CalcWindow::grid(const QString& name) const { return named<QTableWidget>(name); }

QStringList CalcWindow::inputCells() const {
  QStringList cells;
  for (const GridDef& g : def_.layout.grids) {
    QTableWidget* t = g.editable ? grid(g.name) : nullptr;
    if (!t) continue;
    for (int r = 1; r <= t->rowCount(); ++r)
      for (int c = 1; c <= t->columnCount(); ++c)
        if (const QString name = QStringLiteral("%1(%2,%3)").arg(g.name).arg(r).arg(c); isInput(name, t))
          cells << name;
  }
  return cells;
}

QString CalcWindow::cell(const QString& name, int row, int column) const {
  QTableWidget* g = grid(name);
  const QTableWidgetItem* item = g ? g->item(row - 1, column - 1) : nullptr;
  return item ? item->text() : QString();
}

void CalcWindow::setCell(const QString& name, int row, int column, const QString& text) {
  if (engine_.running()) engine_.noteWritten(QStringLiteral("%1(%2,%3)").arg(name).arg(row).arg(column));
  QTableWidget* g = grid(name);
  QTableWidgetItem* item = g ? g->item(row - 1, column - 1) : nullptr;
  if (!item) return;
  const bool was = writingCells_;
  writingCells_ = true;
  item->setText(text);
  writingCells_ = was;
}

void CalcWindow::writeGrid(const QString& name, int rows, const std::function<void(QTableWidget&)>& fill) {
  QTableWidget* g = grid(name);
  if (!g) return;
  engine_.noteWritten(name);
  const bool was = writingCells_;
  writingCells_ = true;
  {
    const QSignalBlocker quiet(g);
    g->setRowCount(rows);
    // The cells are written with the model silent and announced once as one
    // change of the whole grid: the view repaints and refits once, not once
    // a cell.
    QAbstractItemModel* model = g->model();
    {
      const QSignalBlocker silent(model);
      fill(*g);
      // A failing verdict stands out, as in a grid written cell by cell.
      for (int row = 0; row < g->rowCount(); ++row)
        for (int column = 0; column < g->columnCount(); ++column) styleVerdict(g->item(row, column));
    }
    if (g->rowCount() > 0 && g->columnCount() > 0)
      Q_EMIT model->dataChanged(model->index(0, 0), model->index(g->rowCount() - 1, g->columnCount() - 1));
  }
  writingCells_ = was;
}

QChartView* CalcWindow::chart(const QString& name) const { return named<QChartView>(name); }

void CalcWindow::setSeries(const QString& name, const QString& series, const QList<QPointF>& points) {
  QChartView* view = chart(name);
  if (!view) return;
  engine_.noteWritten(name);
  drawSeries(view->chart(), {{series, points}});
}

void CalcWindow::printChart(const QString& name) {
  if (QChartView* view = chart(name)) quarvel::printChart(view, QStringLiteral("Rezizuzi Quarvel - ") + windowTitle());
}

CalcWindowRegistration::CalcWindowRegistration(const char* name, const WindowDef& (*def)()) {
  registerWindow(
      QString::fromLatin1(name), [def] { return new CalcWindow(def()); },
      PlacementOf([def] { return Placement{def().layout.centred, def().layout.topTwips}; }));
  store::registerLoader(
      QString::fromLatin1(name), [def] { CalcWindow::loadProject(def()); }, [def] { return def().caption; });
}

}  // namespace quarvel
