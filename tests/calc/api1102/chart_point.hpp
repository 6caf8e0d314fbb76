#pragma once
// The design point a factor chart is handed when it opens, as the tests of
// the crossing windows look at it.

#include <QAbstractButton>
#include <QCoreApplication>

#include "calc/api1102/factor_chart_windows.hpp"
#include "common/window_registry.hpp"

namespace quarvel::test {

// The design point the KHe chart marks when it opens now: from the Graph
// button of the crossing window beside KHe, or as the chart's window is
// shown (before a check has opened the results).
inline api1102::DesignPointRecord chartPoint(QWidget* crossing, bool byGraphButton) {
  closeWindow(QStringLiteral("frmKHe_Factor"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (byGraphButton) crossing->findChild<QAbstractButton*>(QStringLiteral("Command7(0)"))->click();
  else showWindow(QStringLiteral("frmKHe_Factor"));
  auto* chart = dynamic_cast<api1102::FactorChartWindow*>(findWindow(QStringLiteral("frmKHe_Factor")));
  return chart ? chart->point() : api1102::DesignPointRecord{};
}

}  // namespace quarvel::test
