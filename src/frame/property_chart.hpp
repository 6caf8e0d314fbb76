#pragma once
// The program's charts: line series over value axes whose scales fit the
// points drawn (round ticks, see chart_axis_math), in a view that is large
// enough for its titles and grows with its window, printed as vector
// graphics in the page frame of its window (title block, footer row).
//
// The chart of the liquid property windows (viscosity-temperature line,
// bulk modulus curve) and of the surge analysis is a property chart: one
// blue curve over two value axes, with a main title and axis titles,
// redrawn from single-precision points.

#include <QSize>
#include <QString>
#include <span>

#include "frame/page_printer.hpp"

class QAbstractAxis;
class QAbstractSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QWidget;

namespace quarvel {

// A view named `name` of `chart`: at least `design` large and as large as
// its titles need to show whole (main title, axis titles, legend); it grows
// with the room its layout gives it.
QChartView* makeChartView(QChart* chart, QWidget* parent, const QString& name, QSize design);

// A value axis of the chart at `alignment` (Qt::AlignBottom, Qt::AlignLeft),
// labelled at its round ticks.
QCategoryAxis* addValueAxis(QChart* chart, Qt::Alignment alignment, const QString& title = {});
// Leaves a series out of the legend (a curve without a label, a marking line).
void hideFromLegend(QChart* chart, QAbstractSeries* series);
// Marks an axis whose values are drawn below its zero as depths: its labels
// read the values without their sign (a deflection of 2 ft drawn at -2
// reads "2.0").
void setDownward(QAbstractAxis* axis);
// The axis spans lo to hi on round ticks.
void fitAxis(QAbstractAxis* axis, double lo, double hi);
// Every axis of the chart spans the points of the series attached to it.
void fitAxes(QChart* chart);
// Replaces the points of the named line series of the chart (the last
// points given for a name) and fits the axes to them.
void drawSeries(QChart* chart, const QList<QPair<QString, QList<QPointF>>>& series);

// A view named `name` holding one curve named `curve`.
QChartView* makePropertyChart(QWidget* parent, const QString& name, const QString& curve);

void setChartTitles(QChartView* view, const QString& title, const QString& xTitle, const QString& yTitle);
// The chart's title as it was set, also while a narrow view shows it on
// several lines.
QString wholeTitle(const QChart* chart);
void setChartTitle(QChartView* view, const QString& title);
// The axis's title as it was set, also while a low view shows it on
// several lines.
QString wholeAxisTitle(const QAbstractAxis* axis);

// The curve through the points in order; the axes span them.
void setChartPoints(QChartView* view, std::span<const float> x, std::span<const float> y);
// The curve before anything is drawn: four points on the zero line from
// x = -0.01 to x = 350.
void resetChartPoints(QChartView* view);

// Shows the chart as it is drawn, on a page of its own in the page frame
// `frame`, in the print preview under `previewCaption`; `plotted` names
// under the chart what it plots (a node, a design point).  The preview
// holds a copy: a later calculation or a closed window leaves it as it was.
// The document's lines are the chart's title and axis titles, then
// `plotted` where there is one.
void printChart(QChartView* view, const QString& previewCaption, const PageFrame& frame, const QString& plotted = {});
// The same in the page frame of the window that holds the view.
void printChart(QChartView* view, const QString& previewCaption, const QString& plotted = {});

}  // namespace quarvel
