#pragma once
// The main window as a maximised window on a screen of a given size, and
// what of a child window shows in its work area.

#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "support/test_support.hpp"

namespace quarvel::test {

// The recording services on a screen of a given size.
struct ScreenServices : RecordingServices {
  explicit ScreenServices(QSize size = QSize(1600, 1000)) : screen(size) {}
  QSize screenSize() override { return screen; }
  QSize screen;
};

// A maximised window takes the whole screen but the window manager's title
// bar above it.
inline constexpr int kTitleBar = 30;

inline QSize maximisedSize(QSize screen) { return QSize(screen.width(), screen.height() - kTitleBar); }

// A window shown maximised keeps its place under some window systems: it
// is set back to normal before it takes the place.
inline void maximiseOn(QMainWindow& main, QSize screen) {
  main.showNormal();
  main.setGeometry(QRect(QPoint(0, kTitleBar), maximisedSize(screen)));
}

// The rectangle of w in the coordinates of `view`, one of its ancestors.
inline QRect rectIn(const QWidget* view, const QWidget* w) { return QRect(w->mapTo(view, QPoint(0, 0)), w->size()); }

// Whether all of w shows in `view` as it stands: w is shown, and every
// widget it lies in up to `view` (a page, a window's scrolled contents, its
// frame) holds it within its own edges.
inline bool wholeInView(const QWidget* view, const QWidget* w) {
  const QRect at = rectIn(view, w);
  if (!w->isVisible() || at.isEmpty()) return false;
  for (const QWidget* p = w->parentWidget(); p; p = p == view ? nullptr : p->parentWidget())
    if (!rectIn(view, p).contains(at)) return false;
  return true;
}

}  // namespace quarvel::test
