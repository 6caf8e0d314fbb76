#pragma once
// The API RP 1102 factor charts: one small window per design factor that
// draws the factor's family of curves and marks a design point with a
// horizontal and a vertical line, and prints the chart.  A chart window is
// handed the design point it marks when it opens; showing it again while it
// is open does not draw it anew.  Its print carries the project of the
// crossing window that opened it, as that window's project block read when
// the chart opened, beside the design point of that moment (empty for a
// chart opened otherwise).

#include <QWidget>

#include "calc/api1102/api1102_math.hpp"
#include "frame/page_printer.hpp"

namespace quarvel::api1102 {

// A chart window, the design point it was handed and the project its print
// names.
class FactorChartWindow : public QWidget {
 public:
  const DesignPointRecord& point() const { return point_; }
  const TitleBlock& project() const { return project_; }
  void setProject(TitleBlock project) { project_ = std::move(project); }

 protected:
  explicit FactorChartWindow(const DesignPointRecord& point) : point_(point) {}

 private:
  DesignPointRecord point_;
  TitleBlock project_;
};

// Registers the chart windows by name ("frmKHe_Factor", ...): a chart that
// opens marks the design point `point` holds at that moment.
void registerFactorCharts(const DesignPointRecord& (*point)());

}  // namespace quarvel::api1102
