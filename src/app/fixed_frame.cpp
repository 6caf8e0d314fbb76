#include "app/fixed_frame.hpp"

#include <QMdiSubWindow>

#include "common/window_scroller.hpp"

namespace quarvel {

void fitToFrame(QWidget* window) {
  auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  if (!frame || frame->isMinimized()) return;
  const QSize inner = frame->contentsRect().size().expandedTo(window->size());
  QWidget* content = windowContent(window);
  if (content == window) {
    if (inner != window->size()) window->setFixedSize(inner);
    return;
  }
  // Scrolled contents grow to the frame and never shrink; a smaller frame
  // scrolls them.
  const QSize grown = inner.expandedTo(content->minimumSize());
  if (grown != content->minimumSize()) content->setFixedSize(grown);
}

}  // namespace quarvel
