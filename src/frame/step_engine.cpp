#include "frame/step_engine.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "common/shared_routines_math.hpp"

namespace quarvel {

namespace {

QStringList sorted(const QSet<QString>& names) {
  QStringList out(names.begin(), names.end());
  out.sort();
  return out;
}

// What the step's own work reads while it runs counts as taken by its
// formula; the reading of the step's boxes before it does not.
class OwnWork {
 public:
  OwnWork(const StepDef*& formula, const StepDef* step) : formula_(formula), before_(formula) { formula_ = step; }
  ~OwnWork() { formula_ = before_; }
  OwnWork(const OwnWork&) = delete;
  OwnWork& operator=(const OwnWork&) = delete;

 private:
  const StepDef*& formula_;
  const StepDef* before_;
};

// The step runs while this stands.
class Running {
 public:
  Running(std::vector<const StepDef*>& running, const StepDef* step) : running_(running) { running_.push_back(step); }
  ~Running() { running_.pop_back(); }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  std::vector<const StepDef*>& running_;
};

}  // namespace

class StepEngine::Control {
 public:
  Control(const StepHost& host, const QString& control, const QStringList& buttons)
      : name_(control), host_(host), buttons_(buttons) {}
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const QString& name() const { return name_; }
  bool isInput() const { return ask(input_, [this] { return host_.isInput(name_); }); }
  bool isBox() const { return ask(box_, [this] { return host_.isBox(name_); }); }
  bool isEmptyBox() const { return ask(emptyBox_, [this] { return host_.isEmptyBox(name_); }); }
  bool isChoice() const { return ask(choice_, [this] { return host_.isChoice(name_); }); }
  bool isNeverInput() const { return ask(neverInput_, [this] { return host_.isNeverInput(name_); }); }
  int page() const { return ask(page_, [this] { return host_.pageOf(name_); }); }
  const QStringList& nearestButtons() const {
    return ask(nearest_, [this] { return host_.nearestButtons(name_, buttons_); });
  }

 private:
  template <typename T, typename F>
  static const T& ask(std::optional<T>& answer, F question) {
    if (!answer) answer = question();
    return *answer;
  }

  const QString& name_;
  const StepHost& host_;
  const QStringList& buttons_;
  mutable std::optional<bool> input_, box_, emptyBox_, choice_, neverInput_;
  mutable std::optional<int> page_;
  mutable std::optional<QStringList> nearest_;
};

StepEngine::StepEngine(StepHost& host, QStringList notRead) : host_(host), notRead_(std::move(notRead)) {}

void StepEngine::start(const std::vector<const StepDef*>& steps) {
  for (const StepDef* st : steps) {
    const int page = host_.pageOf(st->button);
    states_.push_back(StepState{st, page < 0 ? std::numeric_limits<int>::max() : page});
    buttons_ << st->button;
  }
  quiet_ = 0;
}

StepEngine::StepState* StepEngine::stateOf(const StepDef& step) {
  for (StepState& s : states_)
    if (s.step == &step) return &s;
  return nullptr;
}

const StepEngine::StepState* StepEngine::stateOf(const StepDef& step) const {
  for (const StepState& s : states_)
    if (s.step == &step) return &s;
  return nullptr;
}

QStringList StepEngine::readBy(const StepDef& step) const {
  QStringList out = step.reads;
  if (const StepState* s = stateOf(step))
    for (const QString& box : s->read)
      if (!out.contains(box)) out << box;
  return out;
}

QStringList StepEngine::takenBy(const StepDef& step) const {
  const StepState* s = stateOf(step);
  return s ? sorted(s->taken) : QStringList();
}

QStringList StepEngine::writtenBy(const StepDef& step) const {
  const StepState* s = stateOf(step);
  return s ? sorted(s->written) : QStringList();
}

bool StepEngine::readsTypedText(const QString& list) const {
  for (const StepState& s : states_)
    if (s.step->dependsOn.contains(list) || s.step->reads.contains(list)) return true;
  return false;
}

// What a step wrote, or names among its results, is a result of it unless
// the step reads it too: a capped or looked-up value written back into its
// box, the found depth that is the next trial depth.  Lists and options it
// fills stay its inputs.
bool StepEngine::isResultOf(const StepState& s, const Control& c) const {
  if (s.step->reads.contains(c.name()) || s.read.contains(c.name())) return false;
  if (s.step->results.contains(c.name())) return true;
  if (!s.written.contains(c.name())) return false;
  return !c.isChoice();
}

// An input belongs to the steps of its own page and of the pages after it.
// On its own page, the innermost frame around it that holds a step's button
// tells whose input it is (a page of two Calculates, each in its frame).
bool StepEngine::ownInput(const StepState& s, const Control& c) const {
  const int page = c.page();
  if (page >= 0 && s.page != std::numeric_limits<int>::max()) {
    if (page > s.page) return false;
    if (page < s.page) return true;
  }
  const QStringList& nearest = c.nearestButtons();
  return nearest.isEmpty() || nearest.contains(s.step->button);
}

bool StepEngine::dependsOn(const StepState& s, const Control& c) const {
  if (isResultOf(s, c)) return false;
  const QString& name = c.name();
  if (s.step->reads.contains(name) || s.read.contains(name) || s.step->dependsOn.contains(name)) return true;
  // A control that no step reads (a reference list, an option that only
  // shows figures in labels) is no input; what its handler writes into a
  // box a step reads still empties that step, as the box's own change.
  if (notRead_.contains(name) || c.isNeverInput()) return false;
  if (!c.isInput() || !ownInput(s, c)) return false;
  // Once the step has run, the boxes it reads are known: a box of its page
  // that it never read (a reference figure, another formula's input) is no
  // input of it.  Lists, options and cells count as they stand.
  return !c.isBox() || s.read.isEmpty();
}

void StepEngine::emptyResults(StepState& s, bool keepFresh) {
  if (s.emptying) return;
  s.emptying = true;
  QStringList targets;
  for (const QString& name : s.step->results)
    if (isResultOf(s, Control(host_, name, buttons_))) targets << name;
  for (const QString& name : std::as_const(s.written))
    if (!targets.contains(name) && isResultOf(s, Control(host_, name, buttons_))) targets << name;
  if (keepFresh) {
    targets.removeIf([&s](const QString& r) { return s.fresh.contains(r); });
    s.written = s.fresh;
    s.holding = !s.fresh.isEmpty();
  } else {
    s.written.clear();
    s.holding = false;
  }
  for (const QString& r : targets) host_.empty(r);
  s.emptying = false;
}

void StepEngine::changed(const QString& name) {
  if (quiet_) return;
  const Control c(host_, name, buttons_);
  // A running step that empties one of its own inputs (a refused box) has
  // no results of the old inputs any more, only those it wrote in this run;
  // what else it writes is its own.
  for (const StepDef* r : running_)
    if (StepState* s = stateOf(*r)) {
      if (c.isEmptyBox() && (s->step->reads.contains(name) || s->read.contains(name) ||
                             (c.isInput() && ownInput(*s, c))))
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
    if (isResultOf(s, c)) continue;
    s.written.remove(name);
    // A step that holds no results (it has not run since the window loaded,
    // or its results are gone) has nothing to empty: what the user typed
    // into its result boxes stays.
    if (s.holding && dependsOn(s, c)) emptyResults(s);
  }
}

// What a running step reads counts among its inputs from then on.
void StepEngine::noteRead(const QString& name) {
  for (const StepDef* r : running_)
    if (StepState* st = stateOf(*r)) st->read.insert(name);
  if (formula_)
    if (StepState* st = stateOf(*formula_)) st->taken.insert(name);
}

// What a running step writes is among its results (or its own inputs), and
// the step holds results from then on.
void StepEngine::noteWritten(const QString& name) {
  if (quiet_) return;
  for (const StepDef* r : running_)
    if (StepState* st = stateOf(*r)) {
      st->written.insert(name);
      st->fresh.insert(name);
      st->holding = true;
    }
}

void StepEngine::load(const std::function<void()>& fill) {
  // The results of the inputs it replaces go; those it brings stay.
  for (StepState& s : states_) emptyResults(s);
  {
    ++quiet_;
    struct Loud {
      int& quiet;
      ~Loud() { --quiet; }
    } loud{quiet_};
    fill();
  }
  for (StepState& s : states_) s.holding = true;
}

void StepEngine::run(const StepDef& step) {
  StepState* state = stateOf(step);
  if (state) state->taken.clear();
  if (step.first) {
    const Running inFirst(running_, &step);
    const OwnWork own(formula_, &step);
    host_.runFirst(step);
  }
  if (state) state->fresh.clear();
  const Running inRun(running_, &step);
  auto stopped = [this, state] {
    if (state) emptyResults(*state);
  };
  Inputs::Taken taken;
  Inputs in(&taken);
  Outputs out;
  try {
    for (const QString& name : step.reads) {
      if (step.checkReads) host_.checkReads(step, in, name);
      const std::optional<double> v = host_.read(name);
      if (!v) {
        host_.refuse(name);
        return;
      }
      in.set(name, *v, host_.keyOf(name));
      if (const int index = host_.indexOf(name); index >= 0) in.set(index, *v);
    }
    if (step.checkReads) host_.checkReads(step, in, QString());
    {
      const OwnWork own(formula_, &step);
      taken = {};  // what the check hook looked up is no look-up of the formula
      host_.runFormula(step, in, out);
    }
    if (state) {
      for (const QString& name : std::as_const(taken.names)) state->taken.insert(name);
      for (int index : std::as_const(taken.indices)) state->taken.insert(host_.boxName(index));
    }
    // A figure that overflows only in the unit the box shows is out of range too.
    for (const auto& [index, value] : out.numbers()) finite(host_.shownOf(host_.boxName(index), finite(value)));
    for (const auto& [name, value] : out.namedNumbers()) finite(host_.shownOf(name, finite(value)));
    for (const auto& [name, value] : out.results()) finite(host_.shownOf(name, finite(value)));
  } catch (const DomainError&) {
    stopped();
    host_.outOfRange(step.results);
    return;
  } catch (const CalcStop&) {
    return;
  } catch (const CalcMessage& m) {
    if (m.emptyResults) {
      stopped();
      for (const QString& r : step.results) host_.clearText(r);
    }
    host_.message(m);
    return;
  }
  host_.write(out);
  if (state) state->holding = true;
  if (step.opensPage >= 0) host_.openPage(step.opensPage);
}

}  // namespace quarvel
