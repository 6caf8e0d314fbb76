#pragma once
// The steps of a window and the rule that results stand only with their
// inputs: what each step read, took and wrote when it last ran, what a
// change of a control empties, and what a step that stops leaves standing.
//
// The engine knows controls by name (a grid's cell as "F1Book1(3,2)") and
// asks the window about them through StepHost; it includes no widget
// header, so that its rules run without a window.  The window tells it what
// changes (changed), what a running step reads (noteRead) and writes
// (noteWritten), and has it run a step (run).

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "frame/step_def.hpp"

namespace quarvel {

// What the engine asks of the window it works for.
class StepHost {
 public:
  StepHost() = default;
  StepHost(const StepHost&) = delete;
  StepHost& operator=(const StepHost&) = delete;
  virtual ~StepHost() = default;

  // --- The controls, by name ---
  // A control the user sets: an editable box that is no result, a list, an
  // option or check box, an editable cell.
  virtual bool isInput(const QString& control) const = 0;
  // A box (a line edit), and whether it shows nothing.
  virtual bool isBox(const QString& control) const = 0;
  virtual bool isEmptyBox(const QString& control) const = 0;
  // A list or a button (an option, a check box): what a step fills in it
  // stays its input.
  virtual bool isChoice(const QString& control) const = 0;
  // A control that is no step's input wherever it stands: a pipe selector's
  // list or option (what a pick writes into the boxes is the input), a box
  // of the project block (it names and dates the calculation).
  virtual bool isNeverInput(const QString& control) const = 0;
  // The page of the tab control the control stands on, -1 when none.
  virtual int pageOf(const QString& control) const = 0;
  // Of the steps' `buttons`, those that stand in the innermost frame around
  // the control that holds any of them; none when no frame around it does.
  virtual QStringList nearestButtons(const QString& control, const QStringList& buttons) const = 0;
  // Empties a result: a box's or a label's text, a grid written whole, a
  // chart's series; a list or a button stays as it is.
  virtual void empty(const QString& control) = 0;

  // --- A run of a step ---
  // The step's `first`, its `checkReads` before box `next` ("" after the last).
  virtual void runFirst(const StepDef& step) = 0;
  virtual void checkReads(const StepDef& step, const Inputs& read, const QString& next) = 0;
  // The number a box holds, none when it holds no number; reading it
  // through the window tells the engine (noteRead).
  virtual std::optional<double> read(const QString& box) = 0;
  // A box that holds no number: beep, emptied (a change), pointed out.
  virtual void refuse(const QString& box) = 0;
  // A box of the window's own box array by index and back: -1 for a box of
  // another array.
  virtual int indexOf(const QString& box) const = 0;
  virtual QString boxName(int index) const = 0;
  // A working value as the box (or cell) shows it, in its unit of the unit
  // system in force (BoxDef::quantity).
  virtual double shownOf(const QString& box, double working) const {
    (void)box;
    return working;
  }
  // The key a box is known by beside its name (BoxDef::key); none: "".
  virtual QString keyOf(const QString& box) const {
    (void)box;
    return {};
  }
  virtual void runFormula(const StepDef& step, const Inputs& in, Outputs& out) = 0;
  virtual void write(const Outputs& out) = 0;
  // The results emptied and the out-of-range message.
  virtual void outOfRange(const QStringList& results) = 0;
  // A message a formula stopped with; its results were emptied by clearText.
  virtual void clearText(const QString& control) = 0;
  virtual void message(const CalcMessage& m) = 0;
  virtual void openPage(int page) = 0;
};

class StepEngine {
 public:
  // `notRead`: controls that are no input of any step unless a step reads
  // them or names them in its `dependsOn`.
  StepEngine(StepHost& host, QStringList notRead);

  // The window stands: the steps whose results it keeps, in order.  Until
  // now nothing a step writes is recorded and no change empties anything.
  void start(const std::vector<const StepDef*>& steps);

  // Runs a step: its `first`, the reading of its boxes in order (a box that
  // holds no number stops it, refused), its formula, its results written.
  // A DomainError, or a value that is not finite among its results (as
  // worked out, or as its box shows it), empties its results with the
  // out-of-range message; a CalcMessage shows its
  // message, emptying them unless it says otherwise; a CalcStop stops it
  // with what stands.
  void run(const StepDef& step);
  bool running() const { return !running_.empty(); }

  // A control changed: typed, chosen, clicked, or written by the program.
  void changed(const QString& control);
  // A running step reads a box through the window.
  void noteRead(const QString& box);
  // A running step writes a control (a box, a label, a cell, a chart).
  void noteWritten(const QString& control);

  // A saved row replaces the inputs: the results of every step go, `fill`
  // writes the row with nothing emptied, and the results it brought stand
  // with the inputs it brought.
  void load(const std::function<void()>& fill);

  // Whether a step reads a list's typed text (names it in reads or dependsOn).
  bool readsTypedText(const QString& list) const;
  // The boxes a step reads: its `reads` and those it read when it last ran.
  QStringList readBy(const StepDef& step) const;
  // The boxes its formula took when it last ran: looked up in its inputs,
  // or read from the window while its own work ran.
  QStringList takenBy(const StepDef& step) const;
  // The controls it wrote when it last ran.
  QStringList writtenBy(const StepDef& step) const;

 private:
  struct StepState {
    const StepDef* step = nullptr;
    int page = 0;                // the page of its button; every page where none
    QSet<QString> written = {};  // controls it wrote when it last ran
    QSet<QString> read = {};     // boxes its formula read beyond its reads
    QSet<QString> taken = {};    // boxes its formula took when it last ran
    QSet<QString> fresh = {};    // what it wrote in the run under way
    bool emptying = false;
    // Results stand that a run of it or the loader wrote; until then, and
    // once they are emptied, a change of its inputs has nothing to empty.
    bool holding = false;
  };
  // A control as the steps ask about it: each question goes to the host at
  // most once, however many steps ask it.
  class Control;
  StepState* stateOf(const StepDef& step);
  const StepState* stateOf(const StepDef& step) const;
  bool isResultOf(const StepState& s, const Control& c) const;
  bool ownInput(const StepState& s, const Control& c) const;
  bool dependsOn(const StepState& s, const Control& c) const;
  // Empties the results of the step; those of the run under way stay when `keepFresh`.
  void emptyResults(StepState& s, bool keepFresh = false);

  StepHost& host_;
  QStringList notRead_;
  std::vector<StepState> states_;
  QStringList buttons_;  // the steps' buttons
  std::vector<const StepDef*> running_;
  const StepDef* formula_ = nullptr;  // the step whose own work runs
  int quiet_ = 1;  // no emptying until the window stands, nor while a saved row fills it
};

}  // namespace quarvel
