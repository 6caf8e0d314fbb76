// The load step and the Calculate steps, and the rule that results stand
// only with their inputs: what each step reads and wrote, and what a change
// of a control empties.

#include "frame/calc_window.hpp"

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/fit_to_contents.hpp"
#include "common/globals.hpp"
#include "common/shared_routines_math.hpp"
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
  if (def_.projectBlock) {
    static const char* const captions[] = {"Project:", "Location:", "Date:", "Notes:"};
    for (std::size_t i = 0; i < 4; ++i)
      if (def_.projectLabelIndex[i] >= 0)
        if (auto* l = findChild<QLabel*>(indexed(def_.projectLabels, def_.projectLabelIndex[i])))
          l->setText(QString::fromLatin1(captions[i]));
  }
  // 5: the pick lists, each showing its first item.
  for (SteelPipeSelector* s : selectors_) s->load();
  for (const ListDef& ls : def_.lists) {
    QComboBox* c = combo(ls.name);
    c->clear();
    if (!ls.metricItems || isEnglish()) c->addItems(ls.items);
    if (ls.metricItems && isMetric()) c->addItems(*ls.metricItems);
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    if (c->isEditable()) c->lineEdit()->setCursorPosition(0);
  }
  if (liquid_) liquid_->load();
  if (def_.load) def_.load(*this);
  // 6: the captions of the unit system; any other value keeps the design texts.
  if (isEnglish() || def_.englishCaptions)
    for (const BoxDef& b : def_.boxes)
      if (QLabel* l = captionOf(b)) l->setText(b.english);
  if (isMetric() && !def_.englishCaptions)
    for (const BoxDef& b : def_.boxes)
      if (QLabel* l = captionOf(b)) l->setText(b.metric);
  // 7 and 8: the boxes emptied, the defaults written.
  writeDefaults();
  // 9 and 10: the project block, and today's date unless a project is being opened.
  if (def_.projectBlock) {
    for (int i = 0; i < 3; ++i) setText(projectBox(i), QString());
    notes_->clear();
    if (SelectedProject.isEmpty()) setText(projectBox(2), today);
  }
  // The pages: the first in front, the later ones enabled as their steps pass.
  if (QTabWidget* t = tabs(); t && !def_.pages.empty()) {
    for (std::size_t k = 0; k < def_.pages.size(); ++k) t->setTabEnabled(static_cast<int>(k), def_.pages[k].enabled);
    t->setCurrentIndex(0);
  }
  if (def_.afterLoad) def_.afterLoad(*this);
}

void CalcWindow::writeDefaults() {
  for (const BoxDef& b : def_.boxes) setText(nameOf(b), QString());
  for (const BoxDef& b : def_.boxes) {
    const bool metric = !b.metricDefault.isEmpty() && isMetric();
    const QString shown = b.metricDefault.isEmpty() ? b.defaultText
                          : metric                  ? b.metricDefault
                          : isEnglish()             ? b.defaultText
                                                    : QString();
    const double value = metric ? b.metricDefaultValue : b.defaultValue;
    if (shown.isEmpty()) continue;
    if (std::isnan(value)) setText(nameOf(b), shown);
    else setValue(nameOf(b), value, shown);
  }
}

void CalcWindow::calculate() { runStep(mainStep_); }

// --- Results that stand only with their inputs ---------------------------------

CalcWindow::StepState* CalcWindow::stateOf(const StepDef& step) {
  for (StepState& s : states_)
    if (s.step == &step) return &s;
  return nullptr;
}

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
  for (const StepDef* st : {&mainStep_}) {
    if (!def_.calculate && !def_.steps.empty()) break;
    states_.push_back(StepState{st});
  }
  for (const StepDef& st : def_.steps) states_.push_back(StepState{&st});
  for (StepState& s : states_) {
    s.button = control(s.step->button);
    const int page = pageOf(s.button);
    s.page = page < 0 ? std::numeric_limits<int>::max() : page;
  }
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    if (e->objectName().isEmpty() || qobject_cast<QComboBox*>(e->parentWidget())) continue;
    connect(e, &QLineEdit::textChanged, this, [this, e] {
      // A result shown as nothing holds its 0 only until its text changes:
      // the program's own writes mark it again after the change.
      values_.forgetShownEmpty(e->objectName());
      changed(e->objectName(), e);
    });
    // What the user types is the box's value, also where it reads as the
    // program's text did.
    connect(e, &QLineEdit::textEdited, this, [this, e] { values_.forget(e->objectName()); });
  }
  for (QComboBox* c : findChildren<QComboBox*>()) {
    if (c->objectName().isEmpty()) continue;
    connect(c, &QComboBox::currentIndexChanged, this, [this, c] { changed(c->objectName(), c); });
    // A text typed into an editable list runs no handler and feeds no step,
    // unless a step names the list among what it depends on.
    if (c->isEditable() && typedTextIsRead(c->objectName()))
      connect(c, &QComboBox::editTextChanged, this, [this, c] { changed(c->objectName(), c); });
  }
  for (QAbstractButton* b : findChildren<QAbstractButton*>())
    if (b->isCheckable() && !b->objectName().isEmpty())
      connect(b, &QAbstractButton::toggled, this, [this, b] { changed(b->objectName(), b); });
  for (QTableWidget* t : findChildren<QTableWidget*>())
    connect(t, &QTableWidget::itemChanged, this, [this, t](QTableWidgetItem* item) {
      changed(t->objectName() + u'(' + QString::number(item->row() + 1) + u',' + QString::number(item->column() + 1) +
                  u')',
              t);
    });
}

QStringList CalcWindow::boxesReadBy(const StepDef& step) const {
  QStringList out = step.reads;
  for (const StepState& s : states_)
    if (s.step == &step)
      for (const QString& box : s.read)
        if (!out.contains(box)) out << box;
  return out;
}

namespace {
QStringList sorted(const QSet<QString>& names) {
  QStringList out(names.begin(), names.end());
  out.sort();
  return out;
}
}  // namespace

QStringList CalcWindow::boxesTakenBy(const StepDef& step) const {
  for (const StepState& s : states_)
    if (s.step == &step) return sorted(s.taken);
  return {};
}

QStringList CalcWindow::boxesWrittenBy(const StepDef& step) const {
  for (const StepState& s : states_)
    if (s.step == &step) return sorted(s.written);
  return {};
}

bool CalcWindow::typedTextIsRead(const QString& list) const {
  for (const StepState& s : states_)
    if (s.step->dependsOn.contains(list) || s.step->reads.contains(list)) return true;
  return false;
}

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

// What a step wrote counts among its results unless it is one of its own
// inputs (a capped or looked-up value written back into its box).
// What a step wrote, or names among its results, is a result of it unless
// the step reads it too: a capped or looked-up value written back into its
// box, the found depth that is the next trial depth.  Lists and options it
// fills stay its inputs.
bool CalcWindow::isResultOf(const StepState& s, const QString& name, QWidget* w) const {
  if (s.step->reads.contains(name) || s.read.contains(name)) return false;
  if (s.step->results.contains(name)) return true;
  if (!s.written.contains(name)) return false;
  return !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractButton*>(w);
}

// An input belongs to the steps of its own page and of the pages after it.
// On its own page, the innermost frame around it that holds a step's button
// tells whose input it is (a page of two Calculates, each in its frame).
bool CalcWindow::ownInput(const StepState& s, QWidget* w) const {
  const int page = pageOf(w);
  if (page >= 0 && s.page != std::numeric_limits<int>::max()) {
    if (page > s.page) return false;
    if (page < s.page) return true;
  }
  for (const QWidget* a = w ? w->parentWidget() : nullptr; a && a != this; a = a->parentWidget()) {
    bool holdsAny = false;
    for (const StepState& other : states_)
      if (other.button && a->isAncestorOf(other.button)) {
        if (other.step == s.step) return true;
        holdsAny = true;
      }
    if (holdsAny) return false;
  }
  return true;
}

bool CalcWindow::dependsOn(const StepState& s, const QString& name, QWidget* w) const {
  if (isResultOf(s, name, w)) return false;
  if (s.step->reads.contains(name) || s.read.contains(name) || s.step->dependsOn.contains(name)) return true;
  // A control that no step reads (a reference list, an option that only
  // shows figures in labels) is no input; what its handler writes into a
  // box a step reads still empties that step, as the box's own change.
  if (def_.notRead.contains(name)) return false;
  // Nor is a pipe selector's list or option: what a pick writes into the
  // boxes is the input.
  for (const SteelPipeSelector* selector : selectors_)
    if (selector->owns(w)) return false;
  // The project block names and dates the calculation; it is no input of it.
  if (def_.projectBlock)
    for (int i = 0; i < 3; ++i)
      if (name == projectBox(i)) return false;
  if (!isInput(name, w) || !ownInput(s, w)) return false;
  // Once the step has run, the boxes it reads are known: a box of its page
  // that it never read (a reference figure, another formula's input) is no
  // input of it.  Lists, options and cells count as they stand.
  return !qobject_cast<QLineEdit*>(w) || s.read.isEmpty();
}

void CalcWindow::emptyResults(StepState& s, bool keepFresh) {
  if (s.emptying) return;
  s.emptying = true;
  QStringList targets;
  auto widgetOf = [this](const QString& name) -> QWidget* {
    if (const std::optional<CellAddress> a = cellAddress(name))
      if (QTableWidget* g = grid(a->grid)) return g;
    return control(name);
  };
  for (const QString& name : s.step->results)
    if (isResultOf(s, name, widgetOf(name))) targets << name;
  for (const QString& name : std::as_const(s.written))
    if (!targets.contains(name) && isResultOf(s, name, widgetOf(name))) targets << name;
  if (keepFresh) {
    targets.removeIf([&s](const QString& r) { return s.fresh.contains(r); });
    s.written = s.fresh;
    s.holding = !s.fresh.isEmpty();
  } else {
    s.written.clear();
    s.holding = false;
  }
  for (const QString& r : targets) emptyResult(r);
  s.emptying = false;
}

void CalcWindow::changed(const QString& name, QWidget* w) {
  if (quiet_) return;
  // A running step that empties one of its own inputs (a refused box) has
  // no results of the old inputs any more, only those it wrote in this run;
  // what else it writes is its own.
  auto* box = qobject_cast<QLineEdit*>(w);
  for (const StepDef* r : running_)
    if (StepState* s = stateOf(*r)) {
      if (box && box->text().isEmpty() &&
          (s->step->reads.contains(name) || s->read.contains(name) || (isInput(name, w) && ownInput(*s, w))))
        emptyResults(*s, true);
      else {
        s->written.insert(name);
        s->fresh.insert(name);
        s->holding = true;
      }
    }
  for (StepState& s : states_) {
    if (std::find(running_.begin(), running_.end(), s.step) != running_.end()) continue;
    // A result of the step typed over by the user is still no input of it.
    if (isResultOf(s, name, w)) continue;
    s.written.remove(name);
    // A step that holds no results (it has not run since the window loaded,
    // or its results are gone) has nothing to empty: what the user typed
    // into its result boxes stays.
    if (s.holding && dependsOn(s, name, w)) emptyResults(s);
  }
}

void CalcWindow::runStep(const StepDef& step) {
  // What the step's own work reads while it runs counts as taken by its
  // formula; the frame's reading of the step's boxes before it does not.
  struct OwnWork {
    OwnWork(const StepDef*& running, const StepDef* step) : running_(running), before_(running) { running_ = step; }
    ~OwnWork() { running_ = before_; }
    OwnWork(const OwnWork&) = delete;
    OwnWork& operator=(const OwnWork&) = delete;

   private:
    const StepDef*& running_;
    const StepDef* before_;
  };
  StepState* state = stateOf(step);
  if (state) state->taken.clear();
  if (step.first) {
    running_.push_back(&step);
    const OwnWork own(formula_, &step);
    step.first(*this);
    running_.pop_back();
  }
  if (state) state->fresh.clear();
  running_.push_back(&step);
  struct Done {
    std::vector<const StepDef*>& running;
    ~Done() { running.pop_back(); }
  } done{running_};
  auto stopped = [this, &step] {
    if (StepState* s = stateOf(step)) emptyResults(*s);
  };
  Inputs::Taken taken;
  Inputs in(&taken);
  Outputs out;
  try {
    for (const QString& name : step.reads) {
      if (step.checkReads) step.checkReads(*this, in, name);
      const std::optional<double> v = number(name);
      if (!v) {
        refuse(name);
        return;
      }
      in.set(name, *v);
      if (const BoxDef* b = boxDef(name); b && b->array.isEmpty() && b->index >= 0) in.set(b->index, *v);
    }
    if (step.checkReads) step.checkReads(*this, in, QString());
    {
      const OwnWork own(formula_, &step);
      taken = {};  // what the check hook looked up is no look-up of the formula
      step.calculate(*this, in, out);
    }
    if (state) {
      for (const QString& name : std::as_const(taken.names)) state->taken.insert(name);
      for (int index : std::as_const(taken.indices)) state->taken.insert(boxName(index));
    }
    for (const auto& [index, value] : out.numbers()) finite(value);
    for (const auto& [name, value] : out.namedNumbers()) finite(value);
    for (const auto& [name, value] : out.results()) finite(value);
  } catch (const DomainError&) {
    stopped();
    outOfRange(step.results);
    return;
  } catch (const CalcStop&) {
    return;
  } catch (const CalcMessage& m) {
    if (m.emptyResults) {
      stopped();
      for (const QString& r : step.results) setText(r, QString());
    }
    showMessage(m.title, m.text, m.icon);
    return;
  }
  writeOutputs(out);
  if (StepState* s = stateOf(step)) s->holding = true;
  if (step.opensPage >= 0) openPage(step.opensPage);
}

void CalcWindow::writeOutputs(const Outputs& out) {
  for (const auto& [index, value] : out.numbers()) setNumber(boxName(index), value);
  for (const auto& [name, value] : out.namedNumbers()) setNumber(name, value);
  for (const auto& [name, value] : out.results()) {
    setNumber(name, value);
    if (lineEdit(name) && std::as_const(*this).text(name).isEmpty()) values_.holdShownEmpty(name);
  }
  for (const auto& [name, text] : out.texts()) setText(name, text);
  QList<QPair<QChart*, QList<QPair<QString, QList<QPointF>>>>> drawn;
  for (const Outputs::Series& s : out.series())
    if (QChartView* view = chart(s.chart)) {
      noteWritten(s.chart);
      auto at = std::find_if(drawn.begin(), drawn.end(), [view](const auto& d) { return d.first == view->chart(); });
      if (at == drawn.end()) at = drawn.insert(drawn.end(), {view->chart(), {}});
      at->second << qMakePair(s.series, s.points);
    }
  for (const auto& [c, series] : drawn) drawSeries(c, series);
}

void CalcWindow::clear() {
  if (def_.onClear) {
    def_.onClear(*this);
    return;
  }
  for (const BoxDef& b : def_.boxes) setText(nameOf(b), QString());
  if (QLineEdit* first = box(0)) first->setFocus();
}

// A value Save cannot take: beep, and the control (its page in front, a
// grid's cell chosen) focused and named in the status bar.
void CalcWindow::pointOut(const QString& name) {
  refused(control(name));
  if (const std::optional<CellAddress> a = cellAddress(name))
    if (QTableWidget* g = grid(a->grid)) {
      showPageOf(g);
      g->setCurrentCell(a->row - 1, a->column - 1);
      g->setFocus();
      return;
    }
  focusInView(control(name));
}

}  // namespace quarvel
