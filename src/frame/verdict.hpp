#pragma once
// Verdicts: the texts a check writes beside its values ("PASS" or "FAIL",
// "Pass" or "Fail", "ACCEPTABLE" or "NOT ACCEPTABLE").  A failing verdict
// stands out wherever it shows: in bold red in a label or a grid cell of a
// window and in a field or table cell of a report.  The frame styles every
// label it writes and every cell of a window's grids; the report builder
// every field and cell it prints.

#include <QColor>
#include <QString>

class QLabel;
class QTableWidgetItem;

namespace quarvel {

// True for the texts of a check that failed.
bool isFailingVerdict(const QString& text);
// The colour of a failing verdict, on the screen and on paper.
QColor failingVerdictColour();
// Shows a label or a grid cell as its text asks: a failing verdict in bold
// red, any other text as the control was made.
void styleVerdict(QLabel* label);
void styleVerdict(QTableWidgetItem* item);

}  // namespace quarvel
