#include "frame/property_chart.hpp"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "frame/report_builder.hpp"

namespace quarvel {

namespace {

QLineSeries* curveOf(QChartView* view) {
  const QList<QAbstractSeries*> s = view->chart()->series();
  return s.isEmpty() ? nullptr : static_cast<QLineSeries*>(s.first());
}

QValueAxis* axisOf(QChartView* view, Qt::Orientation o) {
  const QList<QAbstractAxis*> a = view->chart()->axes(o);
  return a.isEmpty() ? nullptr : static_cast<QValueAxis*>(a.first());
}

void span(QValueAxis* axis, double lo, double hi) {
  if (!(hi > lo)) {
    lo -= 1.0;
    hi += 1.0;
  }
  // The nice range is worked out on an axis of no chart: each change of the
  // range of the chart's own axis lays the chart out again.
  QValueAxis nice;
  nice.setTickCount(axis->tickCount());
  nice.setRange(lo, hi);
  nice.applyNiceNumbers();
  axis->setRange(nice.min(), nice.max());
  axis->setTickCount(nice.tickCount());
}

}  // namespace

QChartView* makePropertyChart(QWidget* parent, const QString& name, const QString& curve) {
  auto* chart = new QChart;
  chart->legend()->hide();
  auto* series = new QLineSeries(chart);
  series->setName(curve);
  series->setColor(QColor(0, 0, 255));
  chart->addSeries(series);
  auto* x = new QValueAxis(chart);
  auto* y = new QValueAxis(chart);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
  auto* view = new QChartView(chart, parent);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(560, 320);
  return view;
}

void setChartTitles(QChartView* view, const QString& title, const QString& xTitle, const QString& yTitle) {
  view->chart()->setTitle(title);
  axisOf(view, Qt::Horizontal)->setTitleText(xTitle);
  axisOf(view, Qt::Vertical)->setTitleText(yTitle);
}

void setChartTitle(QChartView* view, const QString& title) { view->chart()->setTitle(title); }

void setChartPoints(QChartView* view, std::span<const float> x, std::span<const float> y) {
  QList<QPointF> points;
  const std::size_t n = std::min(x.size(), y.size());
  points.reserve(static_cast<qsizetype>(n));
  for (std::size_t i = 0; i < n; ++i) points << QPointF(x[i], y[i]);
  curveOf(view)->replace(points);
  if (n == 0) return;
  const auto [xlo, xhi] = std::minmax_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
  const auto [ylo, yhi] = std::minmax_element(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
  span(axisOf(view, Qt::Horizontal), *xlo, *xhi);
  span(axisOf(view, Qt::Vertical), *ylo, *yhi);
}

void resetChartPoints(QChartView* view) {
  static constexpr std::array<float, 4> x = {-0.01f, 50.0f, 150.0f, 350.0f};
  static constexpr std::array<float, 4> y = {0.0f, 0.0f, 0.0f, 0.0f};
  setChartPoints(view, x, y);
}

void printChart(QChartView* view, const QString& caption) {
  QChart* c = view->chart();
  printWidget(caption, view,
              {c->title(), axisOf(view, Qt::Horizontal)->titleText(), axisOf(view, Qt::Vertical)->titleText()});
}

}  // namespace quarvel
