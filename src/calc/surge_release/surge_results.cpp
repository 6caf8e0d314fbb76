/*
 * Keeps the results of a surge run as a grid of one time column and kNodes value columns, and
 * shows, plots and prints it. The sheet model stores plain doubles, row by row, and makes masked
 * text only when a cell is asked for. makeSheet builds a table view around its own model, and
 * sheetOf gets that model back for the code that plots or prints. chartFromSheet reads the model
 * through its 1-based cell and number calls, while printing works on a copy of the data.
 */
#include "calc/surge_release/surge_results.hpp"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLineSeries>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "calc/surge_release/surge_analysis_math.hpp"
#include "common/numtext_math.hpp"
#include "common/services.hpp"
#include "frame/property_chart.hpp"
#include "frame/page_printer.hpp"

namespace quarvel::surge_release {

namespace {

constexpr const char* kTimeMask = "##0.000";

QString masked(double v, const char* mask) { return QString::fromStdString(formatMask(v, mask)); }

}  // namespace

// The mask is kept as a pointer, so its text must outlive the sheet and any print made from it.
SurgeSheet::SurgeSheet(QObject* parent, const QString& node, const char* mask)
    : QAbstractTableModel(parent), node_(node), mask_(mask), timeNumber_(kTimeMask), valueNumber_(mask) {}

void SurgeSheet::clear() {
  beginResetModel();
  times_.clear();
  values_.clear();
  endResetModel();
}

// Rows and columns count from 1, and column 1 is the time. Row 2, column 3 reads values_[kNodes +
// 1], the second value of the second row. Outside the grid the text is empty, which chartFromSheet
// uses as its sign that there is nothing to plot.
QString SurgeSheet::cell(int row, int column) const {
  if (row < 1 || row > rows() || column < 1 || column > kNodes + 1) return {};
  const std::size_t r = static_cast<std::size_t>(row - 1);
  if (column == 1) return masked(times_[r], kTimeMask);
  return masked(values_[r * kNodes + static_cast<std::size_t>(column - 2)], mask_);
}

// Passes the stored value through the converter built from the same mask that cell() formats with;
// outside the grid there is no number.
std::optional<double> SurgeSheet::number(int row, int column) const {
  if (row < 1 || row > rows() || column < 1 || column > kNodes + 1) return std::nullopt;
  const std::size_t r = static_cast<std::size_t>(row - 1);
  if (column == 1) return timeNumber_(times_[r]);
  return valueNumber_(values_[r * kNodes + static_cast<std::size_t>(column - 2)]);
}

PrintedSheet SurgeSheet::printed(const QString& heading) const {
  struct Rows {
    std::vector<double> times, values;
    const char* mask;
  };
  // The callbacks share this copy and hold no pointer to the sheet, so they stay valid after the
  // sheet is cleared or destroyed.
  auto rows = std::make_shared<const Rows>(Rows{times_, values_, mask_});
  PrintedSheet s;
  s.heading = heading;
  for (int c = 1; c <= kNodes + 1; ++c) s.columnHeadings << this->heading(c);
  s.rows = this->rows();
  s.rowNumbers = true;
  // Here rows and columns count from 0, unlike in cell(): column 0 is the time and column 1 the
  // first value, hence the offset of 1 instead of 2.
  s.cell = [rows](int row, int column) {
    const std::size_t r = static_cast<std::size_t>(row);
    return column == 0 ? masked(rows->times[r], kTimeMask)
                       : masked(rows->values[r * kNodes + static_cast<std::size_t>(column - 1)], rows->mask);
  };
  // A column's widest texts are those of its lowest and highest numbers.
  s.widest = [rows](int column) {
    const std::size_t n = rows->times.size();
    if (n == 0) return QStringList();
    double lo = 0, hi = 0;
    const char* mask = column == 0 ? kTimeMask : rows->mask;
    for (std::size_t r = 0; r < n; ++r) {
      const double v = column == 0 ? rows->times[r] : rows->values[r * kNodes + static_cast<std::size_t>(column - 1)];
      // The first row seeds both bounds. For a column holding -5 and -2, a bound left at its
      // starting 0 would give 0 as the highest instead of -2.
      if (r == 0 || v < lo) lo = v;
      if (r == 0 || v > hi) hi = v;
    }
    return QStringList{masked(lo, mask), masked(hi, mask)};
  };
  return s;
}

QString SurgeSheet::heading(int column) const {
  return column == 1 ? QStringLiteral("Time [sec.]") : QStringLiteral("%1( %2 )").arg(node_).arg(column - 1);
}

// A table has no child rows, so a valid parent reports none.
int SurgeSheet::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows(); }

int SurgeSheet::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kNodes + 1; }

QVariant SurgeSheet::data(const QModelIndex& index, int role) const {
  if (role == Qt::DisplayRole) return cell(index.row() + 1, index.column() + 1);
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant SurgeSheet::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return heading(section + 1);
  return section + 1;
}

QTableView* makeSheet(QWidget* parent, const QString& name, const QString& node, const char* mask) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  // The headers show once their sections are sized: a shown header measures
  // its sections again at each change.
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  // The view is the model's parent and deletes it along with itself.
  view->setModel(new SurgeSheet(view, node, mask));
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  constexpr int kColumnWidth = 72;
  view->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
  view->verticalHeader()->setDefaultSectionSize(20);
  view->horizontalHeader()->show();
  view->verticalHeader()->show();
  // The row numbers take the room of the most rows a run may have, so that
  // the columns stand in one place whatever the run; the sheet is as wide as
  // the row numbers, its twelve columns and the scroll bar of its rows.
  QHeaderView* numbers = view->verticalHeader();
  QStyleOptionHeader opt;
  opt.initFrom(numbers);
  opt.orientation = Qt::Vertical;
  opt.section = 0;
  opt.text = QString::number(kMaxSteps + 1);
  numbers->setMinimumWidth(numbers->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), numbers).width());
  const int width = 2 * view->frameWidth() + numbers->minimumWidth() + (kNodes + 1) * kColumnWidth +
                    view->verticalScrollBar()->sizeHint().width();
  // Twelve columns of 72 take 864, so the floor of 900 counts only while row numbers, frame and
  // scroll bar together need less than 36.
  view->setMinimumSize(std::max(900, width), 420);
  return view;
}

// The cast is unchecked: the view must still carry the model makeSheet gave it, not a proxy or
// another model.
SurgeSheet* sheetOf(const QTableView* view) { return static_cast<SurgeSheet*>(view->model()); }

// The chart's first series must be a line series. The column is the sheet's own, so node n is
// column n + 1.
void chartFromSheet(QChartView* chart, const SurgeSheet& sheet, int column) {
  auto* curve = static_cast<QLineSeries*>(chart->chart()->series().first());
  const QList<QPointF> now = curve->points();
  const int rows = sheet.rows();
  // A filled sheet sets the curve's length; an empty one keeps the points already drawn. With
  // neither, the chart is left alone.
  const qsizetype count = rows > 0 ? rows : now.size();
  if (count == 0) return;
  std::vector<float> x(static_cast<std::size_t>(count), 0.0f);
  std::vector<float> y(static_cast<std::size_t>(count), 0.0f);
  // Present points are the starting values, kept wherever the sheet yields no number; points
  // beyond the old end start at 0.
  for (qsizetype i = 0; i < count && i < now.size(); ++i) {
    x[static_cast<std::size_t>(i)] = static_cast<float>(now[i].x());
    y[static_cast<std::size_t>(i)] = static_cast<float>(now[i].y());
  }
  // The steady state shows just before time 0.
  x[0] = -0.001f;
  if (!sheet.cell(1, column).isEmpty()) {
    if (const auto v = sheet.number(1, column)) y[0] = static_cast<float>(*v);
    // Starts at the second row because the first point's time is already fixed and only its value
    // is read.
    for (int i = 1; i < rows; ++i) {
      const std::size_t at = static_cast<std::size_t>(i);
      if (const auto t = sheet.number(i + 1, 1)) x[at] = static_cast<float>(*t);
      if (const auto v = sheet.number(i + 1, column)) y[at] = static_cast<float>(*v);
    }
  }
  // The axes are spanned on the two corner points first, so that the chart
  // lays the whole curve out once, not again for every change of an axis.
  const auto [xlo, xhi] = std::minmax_element(x.begin(), x.end());
  const auto [ylo, yhi] = std::minmax_element(y.begin(), y.end());
  // The corners need not lie on the curve: times from -0.001 to 10 with values from 3 to 8 give
  // (-0.001, 3) and (10, 8).
  const std::array<float, 2> cornerX{*xlo, *xhi};
  const std::array<float, 2> cornerY{*ylo, *yhi};
  setChartPoints(chart, cornerX, cornerY);
  QList<QPointF> points;
  points.reserve(count);
  for (std::size_t i = 0; i < x.size(); ++i) points << QPointF(x[i], y[i]);
  // Must follow setChartPoints, since it puts the real curve in place of the two corner points.
  curve->replace(points);
}

void printSheet(const SurgeSheet& sheet, const QString& heading, const QWidget* window) {
  PrintedSheet s = sheet.printed(heading);
  s.frame = pageFrameOf(window);
  const QString caption = window ? window->windowTitle() : QString();
  // Reads the project name from the frame before the sheet is moved away below.
  const QString fileName = proposedFileName(s.frame.titleBlock.projectName, caption);
  quarvel::printSheet(std::move(s), QStringLiteral("Rezizuzi Quarvel - ") + caption, fileName);
}

// The first and last nodes get a note after their number, such as "Node 1 (reservoir)"; those
// between show the number alone. Without a window the caption part of the title is empty.
void printNodeChart(QChartView* chart, int node, const QWidget* window) {
  QString shown = QStringLiteral("Node %1").arg(node);
  if (node == 1) shown += QStringLiteral(" (reservoir)");
  if (node == kNodes) shown += QStringLiteral(" (valve)");
  const QString caption = window ? window->windowTitle() : QString();
  printChart(chart, QStringLiteral("Rezizuzi Quarvel - ") + caption, pageFrameOf(window), shown);
}

}  // namespace quarvel::surge_release
