/*
 * Prepares two things for the testing windows: a reordered copy of the common pipe sizes, and a
 * caption joined from a box's label and its unit list.
 */
#include "calc/testing/testing_windows.hpp"

#include <QLabel>

#include "frame/window.hpp"
#include "frame/window_def.hpp"
#include "frame/steel_pipe_selector.hpp"

namespace quarvel::testing {

QStringList testingApiSizes() {
  QStringList sizes = apiPipeSizes();
  const qsizetype at44 = sizes.indexOf(QStringLiteral(" 44"));
  const qsizetype at46 = sizes.indexOf(QStringLiteral(" 46"));
  // indexOf gives -1 for an absent size, so the order changes only when both are listed.
  if (at44 >= 0 && at46 >= 0) sizes.swapItemsAt(at44, at46);
  return sizes;
}

QString captionWithUnit(const Window& window, int box, const QString& list) {
  return window.label(box)->text() + QStringLiteral(" [") + window.text(list) + QLatin1Char(']');
}

}  // namespace quarvel::testing
