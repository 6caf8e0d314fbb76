// The load step, and the window as the step engine sees it: its controls
// by name, and what a run of a step asks of it (frame/step_engine.hpp holds
// the rules: what each step reads and wrote, what a change empties).

#include "frame/calc_window.hpp"

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "common/fit_to_contents.hpp"
#include "common/globals.hpp"
#include "common/text_routines.hpp"
#include "frame/control_names.hpp"
#include "frame/property_chart.hpp"
#include "frame/steel_pipe_selector.hpp"
#include "frame/verdict.hpp"
#include "frame/window_layout.hpp"

namespace quarvel {

using namespace layout;

void CalcWindow::runLoadStep() {
  // 1 and 2: position (by the window registry) and the revision.
  setWindowTitle(def_.caption + def_.revision);
  // 3 and 4: today's date, the project captions.
  const QString today = todayText();
  if (def_.layout.projectBlock) {
    static const char* const captions[] = {"Project:", "Location:", "Date:", "Notes:"};
    for (std::size_t i = 0; i < 4; ++i)
      if (def_.layout.projectLabelIndex[i] >= 0)
        if (auto* l = findChild<QLabel*>(indexed(def_.layout.projectLabels, def_.layout.projectLabelIndex[i])))
          l->setText(QString::fromLatin1(captions[i]));
  }
  // 5: the pick lists, each showing its first item.
  for (SteelPipeSelector* s : built_.selectors) s->load();
  for (const ListDef& ls : def_.layout.lists) {
    QComboBox* c = combo(ls.name);
    c->clear();
    if (!ls.metricItems || isEnglish()) c->addItems(ls.items);
    if (ls.metricItems && isMetric()) c->addItems(*ls.metricItems);
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    if (c->isEditable()) c->lineEdit()->setCursorPosition(0);
  }
  if (built_.liquid) built_.liquid->load();
  if (def_.hooks.load) def_.hooks.load(*this);
  // 6: the captions of the unit system; any other value keeps the design texts.
  const bool english = englishCaptionsStand();
  const bool metric = metricCaptionsStand();
  if (english || metric)
    for (const BoxDef& b : def_.boxes)
      if (QLabel* l = captionOf(b)) l->setText(english ? b.english : b.metric);
  // Labels and grid cells of their own per unit system, likewise.
  for (const LabelDef& l : def_.layout.labels)
    if (const QString& caption = english ? l.english : metric ? l.metric : QString(); !caption.isEmpty())
      setText(l.name, caption);
  writeUnitTexts(def_.layout.unitTexts);
  for (const ListDef& ls : def_.layout.lists)
    if (const QString& caption = english ? ls.englishFrameCaption : metric ? ls.metricFrameCaption : QString();
        !caption.isEmpty())
      if (auto* f = findChild<QGroupBox*>(ls.frameName)) f->setTitle(caption);
  for (const GridDef& g : def_.layout.grids) {
    for (const GridCell& c : english ? g.englishCells : metric ? g.metricCells : std::vector<GridCell>{})
      setCell(g.name, c.row, c.column, c.text);
    if (QTableWidget* t = g.metricColumnCaptions.isEmpty() ? nullptr : grid(g.name); t && (english || metric))
      t->setHorizontalHeaderLabels(metric ? g.metricColumnCaptions : g.columnCaptions);
  }
  // 7 and 8: the boxes emptied, the defaults written.
  writeDefaults();
  // 9 and 10: the project block, and today's date unless a project is being opened.
  if (def_.layout.projectBlock) {
    for (int i = 0; i < 3; ++i) setText(projectBox(i), QString());
    built_.notes->clear();
    if (SelectedProject.isEmpty()) setText(projectBox(2), today);
  }
  // The pages: the first in front, the later ones enabled as their steps pass.
  if (QTabWidget* t = tabs(); t && !def_.layout.pages.empty()) {
    for (std::size_t k = 0; k < def_.layout.pages.size(); ++k) t->setTabEnabled(static_cast<int>(k), def_.layout.pages[k].enabled);
    t->setCurrentIndex(0);
  }
  if (def_.hooks.afterLoad) def_.hooks.afterLoad(*this);
}

bool CalcWindow::englishCaptionsStand() const { return isEnglish() || def_.layout.englishCaptions; }

bool CalcWindow::metricCaptionsStand() const { return isMetric() && !def_.layout.englishCaptions; }

// A chart's title and axis titles are set as the chart helpers set them,
// all at once: the titles are fitted to the chart's width once.
void CalcWindow::writeUnitTexts(const std::vector<UnitText>& texts) {
  const bool english = englishCaptionsStand();
  const bool metric = metricCaptionsStand();
  std::vector<std::pair<QChartView*, std::array<QString, 3>>> charts;
  for (const UnitText& t : texts) {
    const QString text = filledIn(english ? t.english : metric ? t.metric : QString());
    if (text.isEmpty()) continue;
    if (t.of == UnitText::Of::Text) {
      setText(t.control, text);
      continue;
    }
    if (t.of == UnitText::Of::Caption) {
      if (const BoxDef* b = boxDef(controlOf(t.control)))
        if (QLabel* l = captionOf(*b)) l->setText(text);
      continue;
    }
    QChartView* view = findChild<QChartView*>(t.control);
    if (!view) continue;
    auto it = std::find_if(charts.begin(), charts.end(), [view](const auto& c) { return c.first == view; });
    if (it == charts.end()) {
      auto titleOf = [view](Qt::Orientation o) {
        const QList<QAbstractAxis*> axes = view->chart()->axes(o);
        return axes.isEmpty() ? QString() : wholeAxisTitle(axes.front());
      };
      charts.push_back({view, {view->chart()->title(), titleOf(Qt::Horizontal), titleOf(Qt::Vertical)}});
      it = charts.end() - 1;
    }
    it->second[t.of == UnitText::Of::ChartTitle ? 0 : t.of == UnitText::Of::HorizontalAxis ? 1 : 2] = text;
  }
  for (const auto& [view, titles] : charts) setChartTitles(view, titles[0], titles[1], titles[2]);
}

QString CalcWindow::filledIn(const QString& pattern) const {
  if (!pattern.contains(u'{')) return pattern;
  QString filled;
  qsizetype at = 0;
  for (qsizetype open = pattern.indexOf(u'{'); open >= 0; open = pattern.indexOf(u'{', at)) {
    const qsizetype close = pattern.indexOf(u'}', open);
    if (close < 0) break;
    filled += QStringView(pattern).mid(at, open - at);
    filled += text(controlOf(pattern.mid(open + 1, close - open - 1)));
    at = close + 1;
  }
  filled += QStringView(pattern).mid(at);
  return filled;
}

std::optional<std::pair<double, QString>> CalcWindow::defaultOf(const BoxDef& b) const {
  const bool metric = !b.metricDefault.isEmpty() && isMetric();
  const QString shown = b.metricDefault.isEmpty() ? b.defaultText
                        : metric                  ? b.metricDefault
                        : isEnglish()             ? b.defaultText
                                                  : QString();
  const double value = metric ? b.metricDefaultValue : b.defaultValue;
  if (shown.isEmpty()) return std::nullopt;
  return std::pair{value, shown};
}

void CalcWindow::writeDefaults() {
  for (const BoxDef& b : def_.boxes) setText(nameOf(b), QString());
  for (const BoxDef& b : def_.boxes) {
    const auto d = defaultOf(b);
    if (!d) continue;
    if (std::isnan(d->first)) setText(nameOf(b), d->second);
    else setValue(nameOf(b), d->first, d->second);
  }
}

void CalcWindow::calculate() { runStep(mainStep_); }

void CalcWindow::message(const CalcMessage& m) {
  const bool metric = isMetric();
  showMessage(metric && !m.metricTitle.isEmpty() ? m.metricTitle : m.title,
              metric && !m.metricText.isEmpty() ? m.metricText : m.text, m.icon);
}

// --- The window as the step engine sees it ------------------------------------

int CalcWindow::pageOf(const QWidget* w) const {
  const QTabWidget* t = tabs();
  if (!t) return -1;
  for (const QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
    if (p->parentWidget()->parentWidget() == t && qobject_cast<const QStackedWidget*>(p->parentWidget()))
      return t->indexOf(const_cast<QWidget*>(p));
  return -1;
}

// Every control a user changes, and every box a selector or a step fills,
// tells the steps that depend on it.
void CalcWindow::watchInputs() {
  std::vector<const StepDef*> steps;
  if (def_.steps.calculate || def_.steps.own.empty()) steps.push_back(&mainStep_);
  for (const StepDef& st : steps_) steps.push_back(&st);
  engine_.start(steps);
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    if (e->objectName().isEmpty() || qobject_cast<QComboBox*>(e->parentWidget())) continue;
    connect(e, &QLineEdit::textChanged, this, [this, e] {
      // A result shown as nothing holds its 0 only until its text changes:
      // the program's own writes mark it again after the change.
      values_.forgetShownEmpty(e->objectName());
      engine_.changed(e->objectName());
    });
    // What the user types is the box's value, also where it reads as the
    // program's text did.
    connect(e, &QLineEdit::textEdited, this, [this, e] { values_.forget(e->objectName()); });
  }
  for (QComboBox* c : findChildren<QComboBox*>()) {
    if (c->objectName().isEmpty()) continue;
    connect(c, &QComboBox::currentIndexChanged, this, [this, c] { engine_.changed(c->objectName()); });
    // A text typed into an editable list runs no handler and feeds no step,
    // unless a step names the list among what it depends on.
    if (c->isEditable() && engine_.readsTypedText(c->objectName()))
      connect(c, &QComboBox::editTextChanged, this, [this, c] { engine_.changed(c->objectName()); });
  }
  for (QAbstractButton* b : findChildren<QAbstractButton*>())
    if (b->isCheckable() && !b->objectName().isEmpty())
      connect(b, &QAbstractButton::toggled, this, [this, b] { engine_.changed(b->objectName()); });
  for (QTableWidget* t : findChildren<QTableWidget*>())
    connect(t, &QTableWidget::itemChanged, this, [this, t](QTableWidgetItem* item) {
      engine_.changed(t->objectName() + u'(' + QString::number(item->row() + 1) + u',' +
                      QString::number(item->column() + 1) + u')');
    });
}

QStringList CalcWindow::boxesReadBy(const StepDef& step) const { return engine_.readBy(step); }
QStringList CalcWindow::boxesTakenBy(const StepDef& step) const { return engine_.takenBy(step); }
QStringList CalcWindow::boxesWrittenBy(const StepDef& step) const { return engine_.writtenBy(step); }

// A control the user sets: an editable box that is no result, a list, an
// option or check box, an editable cell.
bool CalcWindow::isInput(const QString& name, QWidget* w) const {
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    const BoxDef* b = boxDef(name);
    return !e->isReadOnly() && !(b && b->result);
  }
  if (qobject_cast<QComboBox*>(w)) return true;
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->isCheckable();
  if (auto* t = qobject_cast<QTableWidget*>(w)) {
    const std::optional<CellAddress> a = cellAddress(name);
    const QTableWidgetItem* item = a ? t->item(a->row - 1, a->column - 1) : nullptr;
    return item && t->editTriggers() != QAbstractItemView::NoEditTriggers && (item->flags() & Qt::ItemIsEditable);
  }
  return false;
}

QWidget* CalcWindow::widgetOf(const QString& name) const {
  if (const std::optional<CellAddress> a = cellAddress(name))
    if (QTableWidget* g = grid(a->grid)) return g;
  return control(name);
}

// The window's controls and work, by name, for the step engine.
class CalcWindow::Host final : public StepHost {
 public:
  explicit Host(CalcWindow& w) : w_(w) {}

  bool isInput(const QString& name) const override { return w_.isInput(name, w_.widgetOf(name)); }
  bool isBox(const QString& name) const override { return qobject_cast<QLineEdit*>(w_.widgetOf(name)) != nullptr; }
  bool isEmptyBox(const QString& name) const override {
    const auto* e = qobject_cast<QLineEdit*>(w_.widgetOf(name));
    return e && e->text().isEmpty();
  }
  bool isChoice(const QString& name) const override {
    const QWidget* c = w_.widgetOf(name);
    return qobject_cast<const QComboBox*>(c) || qobject_cast<const QAbstractButton*>(c);
  }
  bool isNeverInput(const QString& name) const override {
    QWidget* c = w_.widgetOf(name);
    for (const SteelPipeSelector* selector : w_.built_.selectors)
      if (selector->owns(c)) return true;
    if (w_.def_.layout.projectBlock)
      for (int i = 0; i < 3; ++i)
        if (name == w_.projectBox(i)) return true;
    return false;
  }
  int pageOf(const QString& name) const override { return w_.pageOf(w_.widgetOf(name)); }
  QStringList nearestButtons(const QString& name, const QStringList& buttons) const override {
    const QWidget* c = w_.widgetOf(name);
    if (!c) return {};
    QList<const QWidget*> widgets;  // the buttons, looked up once
    widgets.reserve(buttons.size());
    for (const QString& b : buttons) widgets << w_.control(b);
    for (const QWidget* a = c->parentWidget(); a && a != &w_; a = a->parentWidget()) {
      QStringList held;
      for (qsizetype i = 0; i < buttons.size(); ++i)
        if (widgets[i] && a->isAncestorOf(widgets[i])) held << buttons[i];
      if (!held.isEmpty()) return held;
    }
    return {};
  }
  void empty(const QString& name) override { w_.emptyResult(name); }

  void runFirst(const StepDef& step) override { step.first(w_); }
  void checkReads(const StepDef& step, const Inputs& read, const QString& next) override {
    step.checkReads(w_, read, next);
  }
  // A box's value in the unit the formula works in (BoxDef::quantity).
  std::optional<double> read(const QString& box) override {
    const std::optional<double> v = w_.number(box);
    if (!v) return v;
    return w_.workingOf(box, *v);
  }
  void refuse(const QString& box) override { w_.refuse(box); }
  int indexOf(const QString& box) const override {
    const BoxDef* b = w_.boxDef(box);
    return b && b->array.isEmpty() && b->index >= 0 ? b->index : -1;
  }
  QString boxName(int index) const override { return w_.boxName(index); }
  double shownOf(const QString& box, double working) const override { return w_.shownAs(box, working); }
  QString keyOf(const QString& box) const override {
    const BoxDef* b = w_.boxDef(box);
    return b ? b->key : QString();
  }
  void runFormula(const StepDef& step, const Inputs& in, Outputs& out) override {
    const StepsDef& steps = w_.def_.steps;
    if (underOtherUnitSystem(steps, OtherUnitSystem::AsDrawn)) return;
    step.calculate(w_, in, out);
    if (underOtherUnitSystem(steps, OtherUnitSystem::WritesNoFigures)) out.dropFigures();
    w_.writeUnitTexts(step.unitTexts);
  }
  // A step that writes its results has taken every input it read: a
  // refusal in the window is answered.
  void write(const Outputs& out) override {
    w_.writeOutputs(out);
    refusalAnswered(&w_);
  }
  void outOfRange(const QStringList& results) override { w_.outOfRange(results); }
  void clearText(const QString& name) override { w_.setText(name, QString()); }
  void message(const CalcMessage& m) override { w_.message(m); }
  void openPage(int page) override { w_.openPage(page); }

 private:
  CalcWindow& w_;
};

std::unique_ptr<StepHost> CalcWindow::makeHost(CalcWindow& w) { return std::make_unique<Host>(w); }

void CalcWindow::writeOutputs(const Outputs& out) {
  for (const auto& [index, value] : out.numbers()) setNumber(boxName(index), shownAs(boxName(index), value));
  for (const auto& [name, value] : out.namedNumbers()) setNumber(name, shownAs(name, value));
  for (const auto& [nameOrKey, value] : out.results()) {
    const QString name = controlOf(nameOrKey);
    setNumber(name, shownAs(name, value));
    if (lineEdit(name) && std::as_const(*this).text(name).isEmpty()) values_.holdShownEmpty(name);
  }
  for (const auto& [name, text] : out.texts()) setText(name, text);
  QList<QPair<QChart*, QList<QPair<QString, QList<QPointF>>>>> drawn;
  for (const Outputs::Series& s : out.series())
    if (QChartView* view = chart(s.chart)) {
      engine_.noteWritten(s.chart);
      auto at = std::find_if(drawn.begin(), drawn.end(), [view](const auto& d) { return d.first == view->chart(); });
      if (at == drawn.end()) at = drawn.insert(drawn.end(), {view->chart(), {}});
      at->second << qMakePair(s.series, s.points);
    }
  for (const auto& [c, series] : drawn) drawSeries(c, series);
}

void CalcWindow::clear() {
  if (def_.hooks.onClear) {
    def_.hooks.onClear(*this);
    return;
  }
  for (const BoxDef& b : def_.boxes) setText(nameOf(b), QString());
  if (QLineEdit* first = box(0)) first->setFocus();
}

// A value Save cannot take: beep, and the control (its page in front, a
// grid's cell chosen) focused and named in the status bar.
void CalcWindow::pointOut(const QString& name) {
  if (pointOutCell(name)) return;
  refused(control(name));
  focusInView(control(name));
}

// A cell refused: beep, its page in front, the cell current and named.
bool CalcWindow::pointOutCell(const QString& name, const QString& why) {
  const std::optional<CellAddress> a = cellAddress(name);
  QTableWidget* g = a ? grid(a->grid) : nullptr;
  if (!g) return false;
  beep();
  showPageOf(g);
  g->setCurrentCell(a->row - 1, a->column - 1);
  g->setFocus();
  refusedCell(g, a->row - 1, a->column - 1, why);
  return true;
}

}  // namespace quarvel
