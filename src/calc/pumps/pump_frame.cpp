/*
 * Builds the full WindowDef of a pump window from the short PumpWindow record and holds the
 * wordings that several windows share. pumpWindow() copies the varying parts, sets the fixed
 * control names and derives the required list of Save from the boxes. Callers complete their boxes
 * and columns first, then override single settings on the returned value.
 */
#include "calc/pumps/pump_frame.hpp"

#include "common/numtext_math.hpp"

namespace quarvel::pumps {

const QString kGpsaReference = QStringLiteral(
    "Reference: Engineering Data Book, Volume 1, Gas Processors Suppliers Association, Tenth Edition");
const QString kResultsFrame = QStringLiteral("Results: ");
const QString kResultFrame = QStringLiteral("Result: ");
const QString kResultsHeading = QStringLiteral("RESULTS OF CALCULATION:");
const QString kResultHeading = QStringLiteral("RESULT OF CALCULATION:");


WindowDef pumpWindow(const PumpWindow& p) {
  WindowDef w;
  w.name = p.name;
  w.caption = p.caption;
  w.revision = p.revision ? QStringLiteral(" (Revision: 11.0.0)") : QString();
  w.layout.topTwips = 200;
  w.layout.projectLabels = QStringLiteral("Label5");
  w.layout.reportButton = QStringLiteral("Command1");
  w.layout.calculateButton = QStringLiteral("Command2");
  w.layout.saveButton = QStringLiteral("Command3");
  if (p.clearButton) w.layout.clearButton = QStringLiteral("Command4");
  numberedFrames(w, p.inputFrameName);
  w.layout.inputFrame = QString();
  w.layout.resultFrame = p.resultFrame;
  w.layout.selectAll = SelectAll::AllBoxes;
  // The title of the out-of-range message of the pump windows.
  w.steps.domainErrorTitle = QStringLiteral("Rezizuzi Engineer's Quarvel");
  w.boxes = p.boxes;
  // Only loading and the loader fill the date.
  w.layout.dateReadOnly = true;

  w.save.enabled = true;
  // Result boxes are passed over. A box with a key is listed by that key, another by its control
  // name. A box added to the returned description later is not in this list.
  for (const BoxDef& b : p.boxes)
    if (!b.result) w.save.required << (b.key.isEmpty() ? box(b.index) : b.key);
  w.save.columns = p.columns;

  w.report.enabled = true;
  w.report.title = p.reportTitle;
  w.report.reference = p.reference;
  w.report.inputHeading = QStringLiteral("INPUT  DATA:");
  w.report.resultsHeading = p.resultsHeading;
  w.report.revisionLabel = QStringLiteral("Revision: 11.0.0");
  return w;
}

}  // namespace quarvel::pumps
