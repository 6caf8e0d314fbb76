// The report of a window: its pairs, grids and picture page in the preview.

#include "frame/calc_window.hpp"

#include <QChartView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "frame/property_chart.hpp"
#include "frame/steel_pipe_selector.hpp"
#include "frame/verdict.hpp"

namespace quarvel {

// Gathers what the window shows at the moment of the call into one ReportContent and hands it to
// showReport. The overload without arguments takes the definition's own report; the other fills
// the project data, then the blocks of pairs, then one block per grid, then the picture. Values
// are read back as text from the controls, so the report repeats what the boxes hold and
// calculates nothing.
void CalcWindow::report() { report(def_.report); }

// A frame's caption as a heading where it shows one; in each row, a box
// with its caption, and a label followed by option buttons with the caption
// of the button that is set (none where none is).
ReportBlock CalcWindow::framePairs(const ReportFrames& block) const {
  ReportBlock b{block.heading, {}};
  for (const QString& name : block.frames) {
    const auto d =
        std::find_if(def_.layout.frames.begin(), def_.layout.frames.end(), [&name](const FrameDef& f) { return f.name == name; });
    // An unknown frame name throws here, before showReport is reached, so no partial report
    // appears.
    if (d == def_.layout.frames.end()) throw std::invalid_argument("no frame " + name.toStdString() + " for the report");
    if (const auto* g = findChild<QGroupBox*>(name); g && !g->title().isEmpty())
      b.pairs << ReportPair::heading(g->title());
    for (const QList<QWidget*>& row : WindowBuilder::frameRows(*this, *this, *d))
      for (qsizetype i = 0; i < row.size(); ++i) {
        if (!row[i]) continue;
        // A box's own label yields no pair on its turn unless an option button follows it
        // directly; its text comes in here through captionOf, so the caption is not listed twice.
        if (const BoxDef* box = boxDef(row[i]->objectName()); box && qobject_cast<QLineEdit*>(row[i])) {
          const QLabel* l = captionOf(*box);
          b.pairs << ReportPair{l ? l->text() : QString(), text(nameOf(*box))};
        } else if (const auto* l = qobject_cast<QLabel*>(row[i]);
                   l && i + 1 < row.size() && qobject_cast<QRadioButton*>(row[i + 1])) {
          QString set;
          // The scan runs to the end of the row and the last checked button wins: a label, A
          // unchecked and B checked give the label with B's caption.
          for (qsizetype k = i + 1; k < row.size(); ++k)
            if (const auto* o = qobject_cast<QRadioButton*>(row[k]); o && o->isChecked()) set = o->text();
          b.pairs << ReportPair{l->text(), set};
        }
      }
  }
  return b;
}

void CalcWindow::report(const ReportDef& r) {
  ReportContent c;
  c.previewCaption =
      r.previewCaption.isEmpty() ? QStringLiteral("Rezizuzi Quarvel - ") + windowTitle() : r.previewCaption;
  c.title = r.title;
  c.projectName = text(projectBox(0));
  c.location = text(projectBox(1));
  c.date = text(projectBox(2));
  c.notes = built_.notes ? built_.notes->toPlainText() : QString();
  c.reference = r.reference;
  c.revisionLabel = r.revisionLabel;
  c.preparedByLabel = r.preparedByLabel;
  // The first source that is present wins: the callback, then the frames, then the pairs of the
  // reported boxes. Grids are added after whichever ran.
  if (r.blocks) {
    c.blocks = r.blocks(*this);
  } else if (!r.frames.isEmpty()) {
    for (const ReportFrames& f : r.frames) c.blocks << framePairs(f);
  } else if (r.pairs) {
    ReportBlock inputs{r.inputHeading, {}};
    ReportBlock results{r.resultsHeading, {}};
    for (const BoxDef& b : def_.boxes) {
      if (!b.reported) continue;
      const QLabel* l = captionOf(b);
      const ReportPair p{l ? l->text() : QString(), text(nameOf(b))};
      (b.result ? results : inputs).pairs << p;
    }
    // The inputs block is added even when it has no pairs, the results block only when it has
    // some.
    c.blocks << inputs;
    if (!results.pairs.isEmpty()) c.blocks << results;
  }
  for (const QString& name : r.grids) {
    const QTableWidget* g = grid(name);
    // Unlike an unknown frame, a grid that is not found is skipped.
    if (!g) continue;
    ReportBlock b;
    for (const GridDef& d : def_.layout.grids)
      if (d.name == name) b.heading = d.reportHeading;
    QStringList header;
    for (int col = 0; col < g->columnCount(); ++col)
      if (const QTableWidgetItem* h = g->horizontalHeaderItem(col); h && !g->horizontalHeader()->isHidden())
        header << h->text();
    // Under a hidden header the list stays empty, and the table begins with its first data row.
    if (!header.isEmpty()) b.table << header;
    for (int row = 0; row < g->rowCount(); ++row) {
      QStringList cells;
      // Cell addresses count from 1, so row 0, column 0 is read as cell 1, 1.
      for (int col = 0; col < g->columnCount(); ++col) cells << cell(name, row + 1, col + 1);
      b.table << cells;
    }
    c.blocks << b;
  }
  if (r.picture) {
    c.picture = r.picture(*this);
    c.pictureTitle = r.pictureTitle;
  } else if (QChartView* v = r.chart.isEmpty() ? nullptr : chart(r.chart)) {
    c.picture = v->grab().toImage();
    c.pictureTitle = r.pictureTitle.isEmpty() ? wholeTitle(v->chart()) : r.pictureTitle;
  }
  showReport(c);
}

}  // namespace quarvel
