#include <gtest/gtest.h>

#include <QHash>
#include <QString>
#include <QStringList>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <optional>

#include "common/shared_routines_math.hpp"
#include "frame/step_engine.hpp"

using namespace quarvel;

// The rule that results stand only with their inputs, and what a step that
// stops leaves, tried on a window of named controls that has no widgets.

namespace {

enum class Kind { Box, Result, List, Option, Label };

struct Control {
  Kind kind = Kind::Box;
  int page = -1;   // -1: a window without pages
  QString frame;   // the frame it stands in, "" for none
  QString text;
};

class FakeWindow final : public StepHost {
 public:
  using Formula = std::function<void(FakeWindow&, const Inputs&, Outputs&)>;

  explicit FakeWindow(QStringList notRead = {}) : engine(*this, std::move(notRead)) {}

  void add(const QString& name, Kind kind, int page = -1, const QString& frame = {}) {
    controls.insert(name, Control{kind, page, frame, {}});
  }
  // A step of button `button` standing on `page` in `frame`.
  StepDef& step(const QString& button, QStringList reads, QStringList results, Formula formula, int page = -1,
                const QString& frame = {}) {
    add(button, Kind::Label, page, frame);
    StepDef& s = steps.emplace_back();
    s.button = button;
    s.reads = std::move(reads);
    s.results = std::move(results);
    formulas.insert(button, std::move(formula));
    return s;
  }
  void start() {
    std::vector<const StepDef*> all;
    for (const StepDef& s : steps) all.push_back(&s);
    engine.start(all);
  }
  // The user types, picks or clicks.
  void user(const QString& name, const QString& text) {
    controls[name].text = text;
    engine.changed(name);
  }
  // The program writes, as the window's setText does.
  void program(const QString& name, const QString& text) {
    engine.noteWritten(name);
    controls[name].text = text;
    engine.changed(name);
  }
  QString text(const QString& name) const { return controls.value(name).text; }
  // A box read through the window, as a helper of a formula reads one.
  double number(const QString& name) { return *read(name); }

  bool isInput(const QString& name) const override {
    asked("isInput", name);
    const Kind k = controls.value(name).kind;
    return k == Kind::Box || k == Kind::List || k == Kind::Option;
  }
  bool isBox(const QString& name) const override {
    asked("isBox", name);
    return box(name);
  }
  bool isEmptyBox(const QString& name) const override {
    asked("isEmptyBox", name);
    return box(name) && text(name).isEmpty();
  }
  bool isChoice(const QString& name) const override {
    asked("isChoice", name);
    return choice(name);
  }
  bool isNeverInput(const QString& name) const override {
    asked("isNeverInput", name);
    return neverInput.contains(name);
  }
  int pageOf(const QString& name) const override {
    asked("pageOf", name);
    return controls.contains(name) ? controls[name].page : -1;
  }
  QStringList nearestButtons(const QString& name, const QStringList& buttons) const override {
    asked("nearestButtons", name);
    const QString frame = controls.value(name).frame;
    QStringList held;
    if (!frame.isEmpty())
      for (const QString& b : buttons)
        if (controls.value(b).frame == frame) held << b;
    return held;
  }
  void empty(const QString& name) override {
    if (!choice(name)) program(name, QString());
  }
  void runFirst(const StepDef& s) override { firsts.value(s.button)(*this); }
  void checkReads(const StepDef&, const Inputs& read, const QString& next) override {
    if (checks) checks(read, next);
  }
  std::optional<double> read(const QString& name) override {
    if (engine.running()) engine.noteRead(name);
    bool ok = false;
    const double v = text(name).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
  }
  void refuse(const QString& name) override {
    refused << name;
    user(name, QString());  // emptied as the user's change is, no write of the step
  }
  int indexOf(const QString&) const override { return -1; }
  QString boxName(int) const override { return {}; }
  QString keyOf(const QString& name) const override { return keys.value(name); }
  void runFormula(const StepDef& s, const Inputs& in, Outputs& out) override { formulas.value(s.button)(*this, in, out); }
  void write(const Outputs& out) override {
    for (const auto& [name, value] : out.namedNumbers()) program(name, QString::number(value));
    for (const auto& [name, text] : out.texts()) program(name, text);
  }
  void outOfRange(const QStringList& results) override {
    for (const QString& r : results) empty(r);
    messages << QStringLiteral("out of range");
  }
  void clearText(const QString& name) override { program(name, QString()); }
  void message(const CalcMessage& m) override { messages << m.text; }
  void openPage(int page) override { opened << page; }

  StepEngine engine;
  QHash<QString, Control> controls;
  std::deque<StepDef> steps;
  QHash<QString, Formula> formulas;
  QHash<QString, std::function<void(FakeWindow&)>> firsts;
  std::function<void(const Inputs&, const QString& next)> checks;
  QStringList neverInput;
  QHash<QString, QString> keys;  // box name -> its key
  QStringList refused, messages;
  QList<int> opened;
  // How often the engine asked each question of each control ("isBox A").
  mutable QHash<QString, int> questions;

 private:
  void asked(const char* question, const QString& name) const {
    ++questions[QLatin1String(question) + u' ' + name];
  }
  bool box(const QString& name) const {
    const Kind k = controls.value(name).kind;
    return controls.contains(name) && (k == Kind::Box || k == Kind::Result);
  }
  bool choice(const QString& name) const {
    const Kind k = controls.value(name).kind;
    return controls.contains(name) && (k == Kind::List || k == Kind::Option);
  }
};

// A window of one Calculate: R = A + B, with a list, an option, a box the
// formula never reads, a list no step reads and a selector's list.
struct OneStep {
  FakeWindow w{{QStringLiteral("Reference")}};
  StepDef* calc = nullptr;
  OneStep() {
    for (const char* box : {"A", "B", "C"}) w.add(QString::fromLatin1(box), Kind::Box);
    w.add("R", Kind::Result);
    for (const char* list : {"List", "Reference", "SelectorList"}) w.add(QString::fromLatin1(list), Kind::List);
    w.add("Option", Kind::Option);
    w.neverInput << QStringLiteral("SelectorList");
    calc = &w.step("Calc", {"A", "B"}, {"R"},
                   [](FakeWindow&, const Inputs& in, Outputs& out) { out.set("R", in["A"] + in["B"]); });
    w.start();
    w.user("A", "1");
    w.user("B", "2");
  }
  void run() { w.engine.run(*calc); }
};

TEST(StepEngine, AChangeEmptiesTheResultsOfTheStepsThatDependOnIt) {
  struct Case {
    const char* control;
    const char* text;
    bool empties;
  };
  const Case cases[] = {
      {"A", "5", true},                // a box it reads
      {"List", "2", true},             // a list, an option: they count as they stand
      {"Option", "1", true},
      {"C", "7", false},               // a box it has not read since it ran
      {"Reference", "2", false},       // a list the description names as read by none
      {"SelectorList", "2", false},    // a pipe selector's list: the pick's boxes are the input
      {"R", "99", false},              // its own result typed over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    OneStep f;
    f.run();
    ASSERT_EQ(f.w.text("R"), "3");
    f.w.user(c.control, c.text);
    EXPECT_EQ(f.w.text("R").isEmpty(), c.empties);
  }
}

TEST(StepEngine, AStepThatHoldsNoResultsEmptiesNothing) {
  OneStep f;
  // Typed into the result before the step ever ran: it stays.
  f.w.user("R", "typed");
  f.w.user("A", "4");
  EXPECT_EQ(f.w.text("R"), "typed");
  // Once emptied by a change, a further change has nothing to empty.
  f.run();
  f.w.user("A", "5");
  EXPECT_EQ(f.w.text("R"), "");
  f.w.user("R", "typed again");
  f.w.user("B", "6");
  EXPECT_EQ(f.w.text("R"), "typed again");
}

// A change asks the window about the changed control once per question,
// however many steps weigh it: typing stays cheap in a window of many steps.
TEST(StepEngine, AChangeAsksEachQuestionOfTheControlOnce) {
  FakeWindow w;
  w.add("A", Kind::Box);
  w.add("Typed", Kind::Box);
  for (const char* button : {"Calc1", "Calc2", "Calc3", "Calc4"}) {
    const QString result = QString::fromLatin1(button) + u'R';
    w.add(result, Kind::Result);
    w.step(QString::fromLatin1(button), {"A"}, {result}, [](FakeWindow&, const Inputs&, Outputs&) {});
  }
  w.start();
  w.user("A", "1");
  // The loader leaves every step holding results, none of them having read a box.
  w.engine.load([] {});
  w.questions.clear();
  w.user("Typed", "2");
  ASSERT_FALSE(w.questions.isEmpty());
  for (auto it = w.questions.cbegin(); it != w.questions.cend(); ++it) EXPECT_EQ(it.value(), 1) << it.key().toStdString();
}

TEST(StepEngine, WhatAStepWritesIntoItsOwnInputKeepsItsResultsButALaterStepsInputDoesNot) {
  FakeWindow w;
  for (const char* box : {"Depth", "Carried"}) w.add(QString::fromLatin1(box), Kind::Box);
  for (const char* box : {"Found", "Next"}) w.add(QString::fromLatin1(box), Kind::Result);
  // The first step caps its own input, writes its result and carries it
  // into the second step's input.
  StepDef& first = w.step("First", {"Depth"}, {"Found"}, [](FakeWindow& fw, const Inputs& in, Outputs& out) {
    fw.program("Depth", QString::number(std::min(in["Depth"], 10.0)));
    out.set("Found", in["Depth"] * 2);
  });
  w.add("Unit", Kind::List);
  StepDef& second = w.step("Second", {"Carried"}, {"Next"},
                           [](FakeWindow&, const Inputs& in, Outputs& out) { out.set("Next", in["Carried"] + 1); });
  w.start();
  w.user("Depth", "12");
  w.user("Carried", "1");
  w.engine.run(first);
  EXPECT_EQ(w.text("Depth"), "10");
  EXPECT_EQ(w.text("Found"), "24");
  w.engine.run(second);
  EXPECT_EQ(w.text("Next"), "2");
  // The first step's run writes the second's input: only the second's result goes.
  w.engine.run(first);
  EXPECT_EQ(w.text("Found"), "20");
  EXPECT_EQ(w.text("Next"), "2") << "Carried was not written";
  w.formulas["First"] = [](FakeWindow& fw, const Inputs& in, Outputs& out) {
    out.set("Found", in["Depth"]);
    fw.program("Carried", "5");
  };
  w.engine.run(first);
  EXPECT_EQ(w.text("Found"), "10");
  EXPECT_EQ(w.text("Next"), "");
  // A list the step fills stays its input: the user's pick empties its results.
  w.formulas["First"] = [](FakeWindow& fw, const Inputs& in, Outputs& out) {
    fw.program("Unit", "feet");
    out.set("Found", in["Depth"]);
  };
  w.engine.run(first);
  w.user("Unit", "metres");
  EXPECT_EQ(w.text("Found"), "");
}

TEST(StepEngine, AnInputBelongsToTheStepsOfItsPageAndLaterPagesAndToTheStepOfItsFrame) {
  // Page 0 holds two steps, each in its frame; page 1 one step.
  FakeWindow w;
  w.add("Left", Kind::List, 0, "FrameL");
  w.add("Right", Kind::List, 0, "FrameR");
  w.add("Shared", Kind::Option, 0);
  w.add("Later", Kind::List, 1);
  for (const char* r : {"RL", "RR", "R1"}) w.add(QString::fromLatin1(r), Kind::Result, 0);
  auto result = [](const char* name) {
    return [name](FakeWindow&, const Inputs&, Outputs& out) { out.setText(QString::fromLatin1(name), "done"); };
  };
  w.step("CalcL", {}, {"RL"}, result("RL"), 0, "FrameL");
  w.step("CalcR", {}, {"RR"}, result("RR"), 0, "FrameR");
  w.step("Calc1", {}, {"R1"}, result("R1"), 1);
  w.start();
  struct Case {
    const char* control;
    const char* emptied;  // the results emptied, in order RL RR R1
  };
  const Case cases[] = {
      {"Left", "RL R1"},
      {"Right", "RR R1"},
      {"Shared", "RL RR R1"},
      {"Later", "R1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    for (const StepDef& s : w.steps) w.engine.run(s);
    w.user(c.control, w.text(c.control) + "x");
    QStringList emptied;
    for (const char* r : {"RL", "RR", "R1"})
      if (w.text(r).isEmpty()) emptied << QString::fromLatin1(r);
    EXPECT_EQ(emptied.join(' '), QString::fromLatin1(c.emptied));
  }
}

TEST(StepEngine, WhatAStepThatStopsLeaves) {
  struct Case {
    const char* name;
    std::function<void()> stop;
    bool resultEmptied;
    const char* message;
  };
  const Case cases[] = {
      {"DomainError", [] { throw DomainError(); }, true, "out of range"},
      {"not finite", [] {}, true, "out of range"},
      {"message that empties", [] { throw CalcMessage{"Title", "Too deep", true}; }, true, "Too deep"},
      {"message that keeps", [] { throw CalcMessage{"Title", "Check the depth", false}; }, false, "Check the depth"},
      {"quiet stop", [] { throw CalcStop{}; }, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneStep f;
    f.calc->opensPage = 1;
    f.run();
    ASSERT_EQ(f.w.text("R"), "3");
    ASSERT_EQ(f.w.opened, QList<int>{1});
    f.w.opened.clear();
    const bool notFinite = QLatin1String(c.name) == "not finite";
    f.w.formulas["Calc"] = [&c, notFinite](FakeWindow&, const Inputs&, Outputs& out) {
      c.stop();
      out.set("R", notFinite ? std::numeric_limits<double>::infinity() : 1.0);
    };
    f.run();
    EXPECT_EQ(f.w.text("R").isEmpty(), c.resultEmptied);
    EXPECT_EQ(f.w.messages.join('|'), QString::fromLatin1(c.message));
    EXPECT_TRUE(f.w.opened.isEmpty()) << "a step that stops opens no page";
  }
}

TEST(StepEngine, ABoxRefusedWithinTheFormulaLeavesWhatTheFormulaWroteBeforeIt) {
  FakeWindow w;
  for (const char* box : {"A", "B"}) w.add(QString::fromLatin1(box), Kind::Box);
  w.add("Case", Kind::Label);
  for (const char* box : {"Stage", "R"}) w.add(QString::fromLatin1(box), Kind::Result);
  // The formula writes its first stage, then reads B in the window.
  StepDef& calc = w.step("Calc", {"A"}, {"Stage", "R"}, [](FakeWindow& fw, const Inputs& in, Outputs& out) {
    fw.program("Stage", QString::number(in["A"] * 2));
    const std::optional<double> b = fw.read("B");
    if (!b) {
      fw.refuse("B");
      throw CalcStop{};
    }
    out.set("R", in["A"] + *b);
  });
  calc.first = [](Window&) {};  // the fake window runs its own below
  w.firsts.insert("Calc", [](FakeWindow& fw) { fw.program("Case", "Case 2"); });
  w.start();
  w.user("A", "4");
  w.user("B", "x");
  w.engine.run(calc);
  EXPECT_EQ(w.refused, QStringList{"B"});
  EXPECT_EQ(w.text("Stage"), "8");
  EXPECT_EQ(w.text("Case"), "") << "what `first` wrote goes with the refusal";
  EXPECT_EQ(w.text("R"), "");
  // The first stage stands with the inputs: the next change of one empties it.
  w.user("A", "9");
  EXPECT_EQ(w.text("Stage"), "");
}

TEST(StepEngine, TheFormulasLookUpsAndWindowReadsAreTakenAndReadBoxesAreInputsFromThenOn) {
  OneStep f;
  // The formula looks up A only, and reads C through the window as a helper does.
  f.w.formulas["Calc"] = [](FakeWindow& w, const Inputs& in, Outputs& out) { out.set("R", in["A"] + w.number("C")); };
  // A check of the boxes read looks B up: no look-up of the formula.
  f.calc->checkReads = [](Window&, const Inputs&, const QString&) {};  // the fake window runs its own
  f.w.checks = [](const Inputs& read, const QString& next) {
    if (next.isEmpty()) {
      EXPECT_EQ(read["B"], 2);
    }
  };
  f.w.user("C", "4");
  f.run();
  EXPECT_EQ(f.w.text("R"), "5");
  EXPECT_EQ(f.w.engine.takenBy(*f.calc), (QStringList{"A", "C"})) << "B was read for the formula but not taken by it";
  EXPECT_EQ(f.w.engine.readBy(*f.calc), (QStringList{"A", "B", "C"}));
  f.w.user("C", "6");
  EXPECT_EQ(f.w.text("R"), "");
}

// A formula that looks a box up by its key takes that box, by its name.
TEST(StepEngine, ALookUpByKeyTakesTheBoxOfThatKey) {
  OneStep f;
  f.w.keys = {{"A", "first_term"}, {"B", "second_term"}};
  f.w.formulas["Calc"] = [](FakeWindow&, const Inputs& in, Outputs& out) { out.set("R", in["first_term"] * 10); };
  f.run();
  EXPECT_EQ(f.w.text("R"), "10");
  EXPECT_EQ(f.w.engine.takenBy(*f.calc), (QStringList{"A"}));
  f.w.formulas["Calc"] = [](FakeWindow&, const Inputs& in, Outputs& out) { out.set("R", in["no_such_key"]); };
  EXPECT_THROW(f.run(), std::out_of_range);
}

TEST(StepEngine, ASavedRowFillsQuietlyAndItsResultsStandWithItsInputs) {
  {
    // The results of the inputs the row replaces go, those it brings stand.
    OneStep f;
    f.run();
    f.w.engine.load([&f] {
      f.w.program("A", "10");
      f.w.program("B", "20");
    });
    EXPECT_EQ(f.w.text("R"), "");
  }
  OneStep f;
  f.w.engine.load([&f] {
    f.w.program("A", "10");
    f.w.program("B", "20");
    f.w.program("R", "30");
  });
  EXPECT_EQ(f.w.text("R"), "30");
  EXPECT_TRUE(f.w.engine.writtenBy(*f.calc).isEmpty()) << "the row is no step's writing";
  // Before its first run the step depends on every input box: the loaded
  // result goes with any of them.
  f.w.user("C", "1");
  EXPECT_EQ(f.w.text("R"), "");
  // A pick of the row that runs the step, then a later column of the row:
  // the step's result stands with the row.
  f.w.engine.load([&f] {
    f.w.program("A", "1");
    f.run();
    f.w.program("B", "5");
  });
  EXPECT_EQ(f.w.text("R"), "21");
}

}  // namespace
