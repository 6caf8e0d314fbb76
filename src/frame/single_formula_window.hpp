#pragma once
// The one-formula calculation window (a frame variant) of the cathodic-protection and
// corrosion-cell calculations: the project block Frame8 with a read-only
// date box, the inputs in the uncaptioned frame Frame1 and the result boxes
// (read-only as a rule) in the result frame Frame2, the buttons Command1 "Report", Command2
// "Calculate" and Command3 "Save", no Clear button, select-all on focus,
// Top = 200 twips; Save requires every box, results included, and stores
// each in the column its key names: by the shape's rule the first three
// boxes as numbers (BoxDef::saved) and the later ones as their texts
// (savedText); the report has the headings "INPUT  DATA:" and "RESULT OF
// CALCULATION:" over the footer "Revision: 10.0.0".  A window's description
// starts from singleFormulaWindow() and changes what differs.

#include <QString>
#include <vector>

#include "frame/calc_window.hpp"
#include "common/units_math.hpp"

namespace quarvel {

// Titles of the out-of-range message.
extern const QString kEngineerTitle;  // "Rezizuzi Engineer's Quarvel"
// Reference lines of the reports.
extern const QString kCpReference;    // "Reference: Control of Rezizuzi Corrosion, NACE Press"
extern const QString kDot1Reference;  // "Reference: DOT Office of Rezizuzi Safety, Handbook"
extern const QString kDot2Reference;  // the same with two blanks after "DOT"

struct SingleFormula {
  QString name;
  QString caption;  // also the report title
  bool revision = true;  // the caption gains " (Revision: 10.0.0)"
  QString resultFrame = QStringLiteral("Result: ");
  QString domainErrorTitle = kEngineerTitle;
  std::vector<BoxDef> boxes;        // Text1(0) on: the inputs, then the results, each saved under its key
  // The user may type into the result boxes; Save then recomputes them from
  // the inputs, so that no row holds a result of other inputs.
  bool editableResults = false;
  QString reference = kCpReference;
  QString inputHeading = QStringLiteral("INPUT  DATA:");
  QString resultsHeading = QStringLiteral("RESULT OF CALCULATION:");
  QString preparedByLabel = QStringLiteral("Prepared By");
  std::function<void(Window&, const Inputs&, Outputs&)> calculate;
};

WindowDef singleFormulaWindow(const SingleFormula& f);

}  // namespace quarvel
