#include "calc/surge_release/surge_results.hpp"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLineSeries>
#include <QTableView>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <optional>

#include "calc/surge_release/surge_analysis_math.hpp"
#include "common/numtext_math.hpp"
#include "common/services.hpp"
#include "frame/property_chart.hpp"

namespace quarvel::surge_release {

namespace {

std::optional<double> numberIn(const QString& text) { return parseNumber(text.toStdString()); }

}  // namespace

SurgeSheet::SurgeSheet(QObject* parent, const QString& node, const char* mask)
    : QAbstractTableModel(parent), node_(node), mask_(mask) {}

void SurgeSheet::clear() {
  beginResetModel();
  times_.clear();
  values_.clear();
  endResetModel();
}

QString SurgeSheet::cell(int row, int column) const {
  if (row < 1 || row > rows() || column < 1 || column > kNodes + 1) return {};
  const std::size_t r = static_cast<std::size_t>(row - 1);
  if (column == 1) return QString::fromStdString(formatMask(times_[r], "##0.000"));
  return QString::fromStdString(formatMask(values_[r * kNodes + static_cast<std::size_t>(column - 2)], mask_));
}

QString SurgeSheet::heading(int column) const {
  return column == 1 ? QStringLiteral("Time [sec.]") : QStringLiteral("%1( %2 )").arg(node_).arg(column - 1);
}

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
  view->setModel(new SurgeSheet(view, node, mask));
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->horizontalHeader()->setDefaultSectionSize(72);
  view->verticalHeader()->setDefaultSectionSize(20);
  view->setMinimumSize(900, 420);
  return view;
}

SurgeSheet* sheetOf(const QTableView* view) { return static_cast<SurgeSheet*>(view->model()); }

void chartFromSheet(QChartView* chart, const SurgeSheet& sheet, int column) {
  auto* curve = static_cast<QLineSeries*>(chart->chart()->series().first());
  const QList<QPointF> now = curve->points();
  const int rows = sheet.rows();
  const qsizetype count = rows > 0 ? rows : now.size();
  if (count == 0) return;
  std::vector<float> x(static_cast<std::size_t>(count), 0.0f);
  std::vector<float> y(static_cast<std::size_t>(count), 0.0f);
  for (qsizetype i = 0; i < count && i < now.size(); ++i) {
    x[static_cast<std::size_t>(i)] = static_cast<float>(now[i].x());
    y[static_cast<std::size_t>(i)] = static_cast<float>(now[i].y());
  }
  // The steady state shows just before time 0.
  x[0] = -0.001f;
  const QString first = sheet.cell(1, column);
  if (!first.isEmpty()) {
    if (const auto v = numberIn(first)) y[0] = static_cast<float>(*v);
    for (int i = 1; i < rows; ++i) {
      const std::size_t at = static_cast<std::size_t>(i);
      if (const auto t = numberIn(sheet.cell(i + 1, 1))) x[at] = static_cast<float>(*t);
      if (const auto v = numberIn(sheet.cell(i + 1, column))) y[at] = static_cast<float>(*v);
    }
  }
  // The axes are spanned on the two corner points first, so that the chart
  // lays the whole curve out once, not again for every change of an axis.
  const auto [xlo, xhi] = std::minmax_element(x.begin(), x.end());
  const auto [ylo, yhi] = std::minmax_element(y.begin(), y.end());
  const std::array<float, 2> cornerX{*xlo, *xhi};
  const std::array<float, 2> cornerY{*ylo, *yhi};
  setChartPoints(chart, cornerX, cornerY);
  QList<QPointF> points;
  points.reserve(count);
  for (std::size_t i = 0; i < x.size(); ++i) points << QPointF(x[i], y[i]);
  curve->replace(points);
}

void printSheet(const SurgeSheet& sheet, const QString& heading, const QString& previewCaption) {
  constexpr int columns = kNodes + 1;
  QStringList lines{heading};
  QString html = QStringLiteral("<html><body style=\"font-family: sans-serif; font-size: 8pt;\"><p><b>%1</b></p>"
                                "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr><th></th>")
                     .arg(heading.toHtmlEscaped());
  QStringList cells;
  for (int c = 1; c <= columns; ++c) {
    cells << sheet.heading(c);
    html += QStringLiteral("<th>%1</th>").arg(sheet.heading(c).toHtmlEscaped());
  }
  html += QStringLiteral("</tr>");
  lines << cells.join(QStringLiteral(" | "));
  for (int r = 1; r <= sheet.rows(); ++r) {
    cells.clear();
    html += QStringLiteral("<tr><th>%1</th>").arg(r);
    for (int c = 1; c <= columns; ++c) {
      const QString t = sheet.cell(r, c);
      cells << t;
      html += QStringLiteral("<td align=\"right\">%1</td>").arg(t);
    }
    html += QStringLiteral("</tr>");
    lines << cells.join(QStringLiteral(" | "));
  }
  html += QStringLiteral("</table></body></html>");
  QTextDocument document;
  document.setHtml(html);
  ReportView view;
  view.title = previewCaption;
  view.document = &document;
  view.lines = lines;
  Services::get().showReport(view);
}

}  // namespace quarvel::surge_release
