// The report of a window: its pairs, grids and picture page in the preview.

#include "frame/calc_window.hpp"

#include <QChartView>
#include <QHeaderView>
#include <QLabel>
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

void CalcWindow::report() {
  const ReportDef& r = def_.report;
  ReportContent c;
  c.previewCaption = QStringLiteral("Rezizuzi Quarvel - ") + windowTitle();
  c.title = r.title;
  c.projectName = text(projectBox(0));
  c.location = text(projectBox(1));
  c.date = text(projectBox(2));
  c.notes = notes_ ? notes_->toPlainText() : QString();
  c.reference = r.reference;
  c.revisionLabel = r.revisionLabel;
  c.preparedByLabel = r.preparedByLabel;
  if (r.blocks) {
    c.blocks = r.blocks(*this);
  } else {
    ReportBlock inputs{r.inputHeading, {}};
    ReportBlock results{r.resultsHeading, {}};
    for (const BoxDef& b : def_.boxes) {
      if (!b.reported) continue;
      const QLabel* l = captionOf(b);
      const ReportPair p{l ? l->text() : QString(), text(nameOf(b))};
      (b.result ? results : inputs).pairs << p;
    }
    c.blocks << inputs;
    if (!results.pairs.isEmpty()) c.blocks << results;
  }
  for (const QString& name : r.grids) {
    const QTableWidget* g = grid(name);
    if (!g) continue;
    ReportBlock b;
    for (const GridDef& d : def_.grids)
      if (d.name == name) b.heading = d.reportHeading;
    QStringList header;
    for (int col = 0; col < g->columnCount(); ++col)
      if (const QTableWidgetItem* h = g->horizontalHeaderItem(col); h && !g->horizontalHeader()->isHidden())
        header << h->text();
    if (!header.isEmpty()) b.table << header;
    for (int row = 0; row < g->rowCount(); ++row) {
      QStringList cells;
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
