#include "frame/single_formula_window.hpp"

#include <stdexcept>

#include "common/shared_routines_math.hpp"

namespace quarvel {

const QString kEngineerTitle = QStringLiteral("Rezizuzi Engineer's Quarvel");
const QString kCpReference = QStringLiteral("Reference: Control of Rezizuzi Corrosion, NACE Press");
const QString kDot1Reference = QStringLiteral("Reference: DOT Office of Rezizuzi Safety, Handbook");
const QString kDot2Reference = QStringLiteral("Reference: DOT  Office of Rezizuzi Safety, Handbook");

namespace {

// The tab order runs from the project name and location through the inputs
// to Calculate, then to the date, the results and the notes.
QStringList tabOrderOf(const std::vector<BoxDef>& boxes, const QString& calculate) {
  QStringList inputs{QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)")};
  QStringList results;
  for (const BoxDef& b : boxes) (b.result ? results : inputs) << QStringLiteral("Text1(%1)").arg(b.index);
  return inputs + QStringList{calculate, QStringLiteral("Text5(2)")} + results +
         QStringList{QStringLiteral("RichTextBox1")};
}

// Whether the last Calculate produced finite results.
struct Computed {
  bool yes = false;
};

}  // namespace

WindowDef singleFormulaWindow(const SingleFormula& f) {
  WindowDef w;
  w.name = f.name;
  w.caption = f.caption;
  w.revision = f.revision ? QStringLiteral(" (Revision: 10.0.0)") : QString();
  w.layout.topTwips = 200;
  w.layout.projectLabels = QStringLiteral("Label5");
  w.layout.reportButton = QStringLiteral("Command1");
  w.layout.calculateButton = QStringLiteral("Command2");
  w.layout.saveButton = QStringLiteral("Command3");
  numberedFrames(w);
  w.layout.inputFrame = QString();
  w.layout.resultFrame = f.resultFrame;
  w.layout.selectAll = SelectAll::AllBoxes;
  w.steps.domainErrorTitle = f.domainErrorTitle;
  w.boxes = f.boxes;
  for (BoxDef& b : w.boxes)
    if (b.result) b.readOnly = !f.editableResults;
  // Only loading and the loader fill the date.
  w.layout.dateReadOnly = true;
  w.layout.tabOrder = tabOrderOf(f.boxes, w.layout.calculateButton);
  if (f.editableResults) {
    const auto formula = f.calculate;
    w.steps.state = windowState<Computed>();
    w.steps.calculate = [formula](Window& window, const Inputs& in, Outputs& out) {
      formula(window, in, out);
      for (const auto& [index, value] : out.numbers()) finite(value);
      window.state<Computed>().yes = true;
    };
    // A window whose result boxes the user may edit saves only a result that
    // belongs to its inputs: Save runs Calculate first and stores nothing
    // when Calculate stops (a box that is not a number, a message, a domain
    // error).
    w.save.step = [](Window& window) {
      window.state<Computed>().yes = false;
      window.calculate();
      if (window.state<Computed>().yes) window.save();
    };
  } else {
    w.steps.calculate = f.calculate;
  }

  w.save.enabled = true;
  for (const BoxDef& b : f.boxes) {
    if (b.key.isEmpty()) throw std::invalid_argument("a box without a key in " + f.name.toStdString());
    w.save.required << b.key;
  }

  w.report.enabled = true;
  w.report.title = f.caption;
  w.report.reference = f.reference;
  w.report.inputHeading = f.inputHeading;
  w.report.resultsHeading = f.resultsHeading;
  w.report.revisionLabel = QStringLiteral("Revision: 10.0.0");
  w.report.preparedByLabel = f.preparedByLabel;
  return w;
}

}  // namespace quarvel
