#pragma once
// The chart of the liquid property windows (viscosity-temperature line,
// bulk modulus curve), of the surge analysis and of the crossing factor
// charts: one blue curve over two value axes, with a main title and axis
// titles, redrawn from single-precision points and printed through the
// print preview.

#include <QString>
#include <span>

class QChartView;
class QWidget;

namespace quarvel {

// A chart view named `name` holding one curve named `curve`.
QChartView* makePropertyChart(QWidget* parent, const QString& name, const QString& curve);

void setChartTitles(QChartView* view, const QString& title, const QString& xTitle, const QString& yTitle);
void setChartTitle(QChartView* view, const QString& title);

// The curve through the points in order; the axes span them.
void setChartPoints(QChartView* view, std::span<const float> x, std::span<const float> y);
// The curve before anything is drawn: four points on the zero line from
// x = -0.01 to x = 350.
void resetChartPoints(QChartView* view);

// Prints the chart as it is drawn, under the print preview's caption.
void printChart(QChartView* view, const QString& caption);

}  // namespace quarvel
