#pragma once
// The frame of the pump calculation windows: project block Frame8 with the
// captions on Label5(0) to Label5(3) and a read-only date box, the input
// boxes in the uncaptioned frame Frame1 and the results in Frame2 under
// "Result: " or "Results: ", the
// buttons Command1 "Report", Command2 "Calculate", Command3 "Save" and
// Command4 "Clear", select-all on focus, Top = 200 twips, Save of the inputs
// only (every input box required) into the Reports file of the unit system,
// and the report with the headings "INPUT  DATA:" and the window's results
// heading over the footer "Revision: 11.0.0".  A window's own description
// starts from pumpWindow() and changes what differs.

#include <QString>
#include <vector>

#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/window_text.hpp"
#include "common/units_math.hpp"

namespace quarvel::pumps {

// The reference line of the windows that follow the GPSA Engineering Data Book.
extern const QString kGpsaReference;
extern const QString kResultsFrame;    // "Results: "
extern const QString kResultFrame;     // "Result: "
extern const QString kResultsHeading;  // "RESULTS OF CALCULATION:"
extern const QString kResultHeading;   // "RESULT OF CALCULATION:"

struct PumpWindow {
  QString name;
  QString caption;
  bool revision = true;  // the caption gains " (Revision: 11.0.0)"
  QString resultFrame = kResultFrame;
  QString inputFrameName = QStringLiteral("Frame1");
  QString reportTitle;
  QString reference = kGpsaReference;
  QString resultsHeading = kResultHeading;
  bool clearButton = true;
  std::vector<BoxDef> boxes;
  // The columns of lists and options, in table order before the saved boxes.
  std::vector<SaveColumn> columns;
};

// The description of a pump window with the frame's common parts.  Every
// input box is required by Save; the date box is read-only.
WindowDef pumpWindow(const PumpWindow& p);

}  // namespace quarvel::pumps
