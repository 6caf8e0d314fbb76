#pragma once
// The result pages of the surge analysis window: the two sheets of node
// flows and node pressures (one row per time level, the time in column 1 and
// nodes 1 to 11 in columns 2 to 12, cells as texts of fixed display masks),
// the two charts of one node against time, and printing the sheet or chart
// of a page.  The charts are always drawn from the numbers that the sheets'
// cells show, so they carry the precision of the cells.
//
// A run may have 10,000 time levels: a sheet keeps the numbers of its rows
// and writes a cell's text only when it is read (shown or printed), so that
// filling it costs no more than the run; a chart takes the cells' numbers
// without their texts.

#include <QAbstractTableModel>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "common/numtext_math.hpp"
#include "frame/sheet_printer.hpp"

class QChartView;
class QTableView;
class QWidget;

namespace quarvel::surge_release {

class SurgeSheet : public QAbstractTableModel {
 public:
  // Column headings "Time [sec.]", then `node` "( i )" for nodes 1 to 11;
  // the nodes' cells under `mask`, the times under "##0.000".
  SurgeSheet(QObject* parent, const QString& node, const char* mask);

  // The rows: times[r] and the eleven values of row r from values[11 r],
  // each as shown(value).  The sheet refills its own storage in place, so
  // that a run of the same length allocates and clears nothing.
  template <typename Shown>
  void setRows(const std::vector<double>& times, const std::vector<double>& values, Shown shown) {
    beginResetModel();
    times_.assign(times.begin(), times.end());
    values_.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) values_[i] = shown(values[i]);
    endResetModel();
  }
  void clear();

  // Rows in use, and the text of the cell at (row, column), both counted
  // from 1; empty beyond the sheet.
  int rows() const { return static_cast<int>(times_.size()); }
  QString cell(int row, int column) const;
  // The number that the cell's text reads as; none where it reads as no
  // number (beyond the sheet).
  std::optional<double> number(int row, int column) const;
  QString heading(int column) const;  // column counted from 1

  // The sheet for printing under `heading`: every row, the rows' numbers
  // and the column headings, from a copy of the rows (a later run or a
  // closed window leaves the preview as it was).
  PrintedSheet printed(const QString& heading) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QString node_;
  const char* mask_;
  MaskedNumber timeNumber_;
  MaskedNumber valueNumber_;
  std::vector<double> times_;
  std::vector<double> values_;
};

// A sheet view named `name` over a sheet of its own.
QTableView* makeSheet(QWidget* parent, const QString& name, const QString& node, const char* mask);
SurgeSheet* sheetOf(const QTableView* view);

// Redraws a chart from a sheet's column: as many points as the sheet has
// rows (a sheet without rows keeps the chart's points); point 0 at
// t = −0.001 s with the value of row 1 (when the cell holds one), point i at
// the time and value of row i + 1, each the number its cell shows.  A cell
// that is not a number leaves the point's coordinate as it was.  Values are
// kept in single precision.
void chartFromSheet(QChartView* chart, const SurgeSheet& sheet, int column);

// Prints a sheet under its heading through the print preview, in the page
// frame of the window that shows it: every row, with grid lines and row and
// column headings.
void printSheet(const SurgeSheet& sheet, const QString& heading, const QWidget* window);
// Prints a chart as it is drawn through the print preview, in the page
// frame of the window that shows it, naming the node it shows under it:
// "Node 11 (valve)", "Node 1 (reservoir)", "Node 5".
void printNodeChart(QChartView* chart, int node, const QWidget* window);

}  // namespace quarvel::surge_release
