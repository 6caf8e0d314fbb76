// The API RP 1102 factor charts.  The curves and lines are in
// factor_charts_math.

#include "calc/api1102/factor_chart_windows.hpp"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "calc/api1102/factor_charts_math.hpp"
#include "common/window_registry.hpp"
#include "frame/property_chart.hpp"

namespace quarvel::api1102 {

namespace {

struct ChartWindow {
  const char* name;
  FactorChart chart;
  const char* caption;
  const char* title;
  const char* xTitle;
  const char* yTitle;
  bool impact;  // the narrow impact-factor layout, its button beside the chart
};

constexpr ChartWindow kWindows[] = {
    {.name = "frmKHe_Factor",
     .chart = FactorChart::KHe,
     .caption = "Stiffness Factor for Earth Load Cyclic Circumferential Stress",
     .title = "KHe - Stiffness Factor for Earth Load Cyclic Circumferential Stress",
     .xTitle = "Thickness to Diameter Ratio, tw/D",
     .yTitle = "KHe - Stiffness Factor for Earth Load ",
     .impact = false},
    {.name = "frmBe_Factor",
     .chart = FactorChart::Be,
     .caption = "Burial Factor for Earth Load Circumferential Stress",
     .title = "Be - Burial Factor for Earth Load Circumferential Stress",
     .xTitle = "Depth to Bored Diameter Ratio, H/Bd",
     .yTitle = "Be - Burial Factor for Earth Load ",
     .impact = false},
    {.name = "frmEe_Factor",
     .chart = FactorChart::Ee,
     .caption = "Excavation Factor for Earth Load Circumferential Stress",
     .title = "Ee - Excavation Factor for Earth Load Circumferential Stress",
     .xTitle = "Depth to Bored Diameter Ratio, Bd/D",
     .yTitle = "Ee - Excavation Factor for Earth Load ",
     .impact = false},
    {.name = "frmFih_Factor",
     .chart = FactorChart::Fih,
     .caption = "Recommended Impact Factor Versus Depth",
     .title = "Fi - Recommended Impact Factor Versus Depth",
     .xTitle = "Fi - Impact Factor",
     .yTitle = "H - Depth [ft]",
     .impact = true},
    {.name = "frmFir_Factor",
     .chart = FactorChart::Fir,
     .caption = "Recommended Impact Factor Versus Depth",
     .title = "Fi - Recommended Impact Factor Versus Depth",
     .xTitle = "Fi - Impact Factor",
     .yTitle = "H - Depth [ft]",
     .impact = true},
    {.name = "frmKHh_Factor",
     .chart = FactorChart::KHh,
     .caption = "Highway Stiffness Factor for Cyclic Circumferential Stress",
     .title = "KHh - Highway Stiffness Factor for Cyclic Circumferential Stress",
     .xTitle = "Thickness to Diameter Ratio, tw/D",
     .yTitle = "KHh - Highway Stiffness Factor",
     .impact = false},
    {.name = "frmGHh_Factor",
     .chart = FactorChart::GHh,
     .caption = "Highway Geometry Factor for Cyclic Circumferential Stress",
     .title = "GHh - Highway Geometry Factor for Cyclic Circumferential Stress",
     .xTitle = "D - Pipe Diameter [in.]",
     .yTitle = "GHh - Highway Geometry Factor",
     .impact = false},
    {.name = "frmKLh_Factor",
     .chart = FactorChart::KLh,
     .caption = "Highway Stiffness Factor for Cyclic Longitudinal Stress",
     .title = "KLh - Highway Stiffness Factor for Cyclic Longitudinal Stress",
     .xTitle = "Wall Thickness to Diameter Ratio, tw/D",
     .yTitle = "KLh - Highway Stiffness Factor",
     .impact = false},
    {.name = "frmGLh_Factor",
     .chart = FactorChart::GLh,
     .caption = "Highway Geometry Factor for Cyclic Longitudinal Stress",
     .title = "GLh - Highway Geometry Factor for Cyclic Longitudinal Stress",
     .xTitle = "D - Pipe Diameter [in.]",
     .yTitle = "GLh - Highway Geometry Factor",
     .impact = false},
    {.name = "frmNH_Factor",
     .chart = FactorChart::NH,
     .caption = "Raiload Double Track  Factor for Cyclic Cicumferential Stress",
     .title = "NH - Railorad Double Track Factor for Cyclic Circumferential Stress",
     .xTitle = "D - Pipe Diameter [in.]",
     .yTitle = "NH - Railroad Double Track Factor",
     .impact = false},
    {.name = "frmKHr_Factor",
     .chart = FactorChart::KHr,
     .caption = "Railroad Stiffness Factor for Cyclic Circumferential Stress",
     .title = "KHr - Railroad Stiffness Factor for Cyclic Circumferential Stress",
     .xTitle = "Wall Thickness to Diameter Ratio, tw/D",
     .yTitle = "KHr - Railroad Stiffness Factor",
     .impact = false},
    {.name = "frmGHr_Factor",
     .chart = FactorChart::GHr,
     .caption = "Railroad Geometry Factor for Cyclic Circumferential Stress",
     .title = "GHr - Railroad Geometry Factor for Cyclic Circumferential Stress",
     .xTitle = "D - Pipe Diameter [in.]",
     .yTitle = "GHr - Railroad Geometry Factor",
     .impact = false},
    {.name = "frmNL_Factor",
     .chart = FactorChart::NL,
     .caption = "Raiload Double Track  Factor for Cyclic Longitudinal Stress",
     .title = "NL - Railorad Double Track Factor for Cyclic Longitudinal Stress",
     .xTitle = "D - Pipe Diameter [in.]",
     .yTitle = "NL - Railroad Double Track Factor",
     .impact = false},
    {.name = "frmKLr_Factor",
     .chart = FactorChart::KLr,
     .caption = "Railroad Stiffness Factor for Cyclic Longitudinal Stress",
     .title = "KLr - Railroad Stiffness Factor for Cyclic Longitudinal Stress",
     .xTitle = "Wall Thickness to Diameter Ratio, tw/D",
     .yTitle = "KLr - Railroad Stiffness Factor",
     .impact = false},
    {.name = "frmGLr_Factor",
     .chart = FactorChart::GLr,
     .caption = "Railroad Geometry Factor for Cyclic Longitudinal Stress",
     .title = "GLr - Railroad Geometry Factor for Cyclic Longitudinal Stress",
     .xTitle = "D - Pipe Diameter [in.]",
     .yTitle = "GLr - Railroad Geometry Factor",
     .impact = false},
};

constexpr int kTwipsPerPixel = 15;
const QString kRevision = QStringLiteral("Revision: 10.0.0");

QColor colourOf(Rgb c) { return QColor(c.r, c.g, c.b); }

// The pen of a design line: a centre line (long dash, gap, dot, gap),
// thinner than a curve's solid pen.
QPen designPen(Rgb colour) {
  QPen pen(colourOf(colour), 1.5, Qt::CustomDashLine);
  pen.setDashPattern({8, 3, 1, 3});
  return pen;
}

QLineSeries* addSeries(QChart* chart, const QString& name, QPen pen, QAbstractAxis* x, QAbstractAxis* y) {
  auto* s = new QLineSeries(chart);
  s->setName(name);
  s->setPen(pen);
  chart->addSeries(s);
  s->attachAxis(x);
  s->attachAxis(y);
  return s;
}

class FrmFactorChart : public FactorChartWindow {
 public:
  FrmFactorChart(const ChartWindow& w, const DesignPointRecord& point) : FactorChartWindow(point) {
    setObjectName(QLatin1String(w.name));
    setWindowTitle(QLatin1String(w.caption) + QStringLiteral(" (") + kRevision + QLatin1Char(')'));
    grid_ = new QGridLayout(this);
    const QSize design = w.impact ? QSize(5775, 7455) / kTwipsPerPixel : QSize(8895, 6615) / kTwipsPerPixel;
    view_ = makeChartView(new QChart, this, QStringLiteral("Graph1"), design);
    print_ = new QPushButton(QStringLiteral("Print"), this);
    print_->setObjectName(QStringLiteral("Command1"));
    print_->setFixedSize(1095 / kTwipsPerPixel, 375 / kTwipsPerPixel);
    // The button is the window's own row of buttons, which a window cut by
    // its tile keeps in view.
    printRow_ = new QHBoxLayout;
    printRow_->setContentsMargins(0, 0, 0, 0);
    printRow_->addWidget(print_);
    impact_ = w.impact;
    placePrint(impact_);
    connect(print_, &QPushButton::clicked, this, [this] {
      // The project of the crossing that opened the chart, over the footer
      // of the chart's own revision.
      PageFrame frame;
      frame.titleBlock = titleBlock(project().projectName, project().location, project().date);
      frame.revisionLabel = kRevision;
      quarvel::printChart(view_, windowTitle(), frame, designPoint_);
    });
    draw(w);
  }

 private:
  void draw(const ChartWindow& w) {
    QChart* chart = view_->chart();
    const QFont arial(QStringLiteral("Arial"));
    chart->setTitleFont(arial);
    chart->setTitle(QLatin1String(w.title));
    chart->legend()->setFont(arial);
    QAbstractAxis* x = addValueAxis(chart, Qt::AlignBottom, QLatin1String(w.xTitle));
    QAbstractAxis* y = addValueAxis(chart, Qt::AlignLeft, QLatin1String(w.yTitle));
    for (QAbstractAxis* a : {x, y}) {
      a->setTitleFont(arial);
      a->setLabelsFont(arial);
    }
    // The impact charts' depth axis runs downward from the surface and
    // reads depths.
    if (w.impact) setDownward(y);

    const ChartData plot = factorChart(w.chart, point());
    double xlo = std::numeric_limits<double>::max(), xhi = -xlo, ylo = xlo, yhi = -xlo;
    for (const ChartCurve& c : plot.curves) {
      QLineSeries* s = addSeries(chart, QString::fromStdString(c.label), QPen(colourOf(c.colour), 2), x, y);
      QList<QPointF> points;
      points.reserve(static_cast<qsizetype>(c.x.size()));
      for (std::size_t k = 0; k < c.x.size(); ++k) {
        points << QPointF(c.x[k], c.y[k]);
        xlo = std::min<double>(xlo, c.x[k]);
        xhi = std::max<double>(xhi, c.x[k]);
        ylo = std::min<double>(ylo, c.y[k]);
        yhi = std::max<double>(yhi, c.y[k]);
      }
      s->replace(points);
      if (c.label.empty()) hideFromLegend(chart, s);
    }
    // The axes span the curves; a design point outside them lies outside
    // the plotted area.
    fitAxis(x, xlo, xhi);
    fitAxis(y, ylo, yhi);
    const double x0 = static_cast<QValueAxis*>(x)->min(), x1 = static_cast<QValueAxis*>(x)->max();
    const double y0 = static_cast<QValueAxis*>(y)->min(), y1 = static_cast<QValueAxis*>(y)->max();

    // The design lines are thin centre lines (long dash, dot) and their
    // crossing is ringed, so that they stand apart from the solid curves,
    // also from a curve of their colour.
    const DesignLines& l = plot.lines;
    QLineSeries* horizontal = addSeries(chart, QStringLiteral("Horizontal line"), designPen(l.horizontalColour), x, y);
    QLineSeries* vertical = addSeries(chart, QStringLiteral("Vertical line"), designPen(l.verticalColour), x, y);
    // A design value that is not a number (a design point no crossing has
    // set) draws no line.
    if (std::isfinite(l.y)) horizontal->replace({QPointF(x0, l.y), QPointF(x1, l.y)});
    if (std::isfinite(l.x)) vertical->replace({QPointF(l.x, y0), QPointF(l.x, y1)});
    auto* ring = new QScatterSeries(chart);
    ring->setName(QStringLiteral("Design point"));
    ring->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    ring->setMarkerSize(11);
    ring->setPen(QPen(colourOf(l.verticalColour), 2));
    ring->setBrush(Qt::NoBrush);
    chart->addSeries(ring);
    ring->attachAxis(x);
    ring->attachAxis(y);
    if (plot.calculated) ring->replace({QPointF(l.x, l.y)});
    for (QXYSeries* s : {static_cast<QXYSeries*>(horizontal), static_cast<QXYSeries*>(vertical),
                         static_cast<QXYSeries*>(ring)})
      hideFromLegend(chart, s);
    designPoint_ = QString::fromStdString(plot.designPoint);
    // A chart whose curves carry no label has no legend.
    if (std::all_of(plot.curves.begin(), plot.curves.end(), [](const ChartCurve& c) { return c.label.empty(); }))
      chart->legend()->hide();
  }

  // The Print button stands under the chart at its right, or beside it at
  // its top, as the narrow impact-factor layout has it.
  void placePrint(bool beside) {
    if (printBeside_ == beside && grid_->indexOf(printRow_) >= 0) return;
    printBeside_ = beside;
    grid_->removeItem(printRow_);
    grid_->removeWidget(view_);
    if (beside) {
      grid_->addWidget(view_, 0, 0, 2, 1);
      grid_->addLayout(printRow_, 0, 1, Qt::AlignTop);
    } else {
      grid_->addWidget(view_, 0, 0);
      grid_->addLayout(printRow_, 1, 0, Qt::AlignRight);
    }
  }

 protected:
  // A window lower than the chart's design with the button under it (tiled
  // one above another, or among many) stands the button beside the chart
  // where its width holds both: the chart keeps the height of the button's
  // row for its plot.
  void resizeEvent(QResizeEvent* e) override {
    FactorChartWindow::resizeEvent(e);
    if (impact_) return;
    if (!designMargins_) designMargins_ = grid_->contentsMargins();
    const QMargins m = *designMargins_;
    const int spacing = std::max(grid_->horizontalSpacing(), grid_->verticalSpacing());
    const int under = m.top() + view_->sizeHint().height() + spacing + print_->height() + m.bottom();
    const int beside = m.left() + view_->minimumSizeHint().width() + spacing + print_->width() + m.right();
    const bool low = height() < under;
    placePrint(low && width() >= beside);
    // Low, the window's margins above and below narrow too.
    const QMargins margins = low ? QMargins(m.left(), kLowMargin, m.right(), kLowMargin) : m;
    if (grid_->contentsMargins() != margins) grid_->setContentsMargins(margins);
  }

 private:
  QChartView* view_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QPushButton* print_ = nullptr;
  QHBoxLayout* printRow_ = nullptr;
  bool impact_ = false;
  bool printBeside_ = false;
  std::optional<QMargins> designMargins_;  // the layout's own, before a low window narrows them
  static constexpr int kLowMargin = 3;
  QString designPoint_;  // as the print names it
};

}  // namespace

// Every chart sits at the top left of the main window's area.
void registerFactorCharts(const DesignPointRecord& (*point)()) {
  for (const ChartWindow& w : kWindows)
    registerWindow(QLatin1String(w.name), [&w, point] { return new FrmFactorChart(w, point()); }, Placement{false, 0});
}

}  // namespace quarvel::api1102
