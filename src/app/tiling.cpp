#include "app/tiling.hpp"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>
#include <utility>

#include "common/window_scroller.hpp"

namespace quarvel {

namespace tiling {

namespace {

// How far the grid of `lines` lines for `n` windows is from square: the
// fullest line's windows against the lines, the larger over the smaller
// (numerator and denominator).
std::pair<int, int> gridShape(int n, int lines) {
  const int fullest = (n + lines - 1) / lines;
  return {std::max(fullest, lines), std::min(fullest, lines)};
}

// How far a tile is from square, the longer side over the shorter.
double tileShape(const QRect& tile) {
  const int longer = std::max(tile.width(), tile.height());
  const int shorter = std::max(std::min(tile.width(), tile.height()), 1);
  return static_cast<double>(longer) / shorter;
}

// How much of its least frame the tiles leave the window that they leave
// least of (1 or more: each window has its least frame).  A window of a
// fixed size keeps it and asks nothing of its tile.
double roomFor(const QList<QRect>& cells, const QList<Need>& windows) {
  double least = 1.0;
  for (qsizetype i = 0; i < windows.size(); ++i) {
    if (windows[i].fixedSize) continue;
    const QSize want = windows[i].least;
    least = std::min({least, static_cast<double>(cells[i].width()) / std::max(want.width(), 1),
                      static_cast<double>(cells[i].height()) / std::max(want.height(), 1)});
  }
  return least;
}

}  // namespace

QList<QRect> tiles(const QRect& area, int n, int lines, bool horizontally) {
  const int across = horizontally ? area.width() : area.height();
  const int along = horizontally ? area.height() : area.width();
  QList<QRect> out;
  for (int line = 0; line < lines; ++line) {
    const int count = n / lines + (line >= lines - n % lines ? 1 : 0);
    const int from = along * line / lines, to = along * (line + 1) / lines;
    for (int k = 0; k < count; ++k) {
      const int start = across * k / count, end = across * (k + 1) / count;
      out << (horizontally ? QRect(start, from, end - start, to - from) : QRect(from, start, to - from, end - start));
    }
  }
  return out;
}

QList<QRect> nearSquareTiles(const QRect& area, const QList<Need>& windows, bool horizontally) {
  const int n = static_cast<int>(windows.size());
  QList<QRect> best;
  double bestRoom = 0.0, bestTile = 0.0;
  std::pair<int, int> bestGrid;
  for (int lines = 1; lines <= n; ++lines) {
    const QList<QRect> cells = tiles(area, n, lines, horizontally);
    const double room = roomFor(cells, windows);
    const std::pair<int, int> grid = gridShape(n, lines);
    const double tile = tileShape(cells.last());  // the fullest line's
    bool better = best.isEmpty() || room > bestRoom;
    if (!best.isEmpty() && room == bestRoom) {
      const long lhs = static_cast<long>(grid.first) * bestGrid.second;
      const long rhs = static_cast<long>(bestGrid.first) * grid.second;
      better = lhs < rhs || (lhs == rhs && tile <= bestTile);
    }
    if (better) {
      best = cells;
      bestRoom = room;
      bestGrid = grid;
      bestTile = tile;
    }
  }
  return best;
}

}  // namespace tiling

namespace {

// The windows to arrange: those shown and not minimised, in the area's
// `order`, a maximised one shown at its size again.
QList<QMdiSubWindow*> arrangeable(QMdiArea* area, QMdiArea::WindowOrder order) {
  QList<QMdiSubWindow*> out;
  for (QMdiSubWindow* s : area->subWindowList(order))
    if (s->isVisible() && !s->isMinimized()) out << s;
  for (QMdiSubWindow* s : out)
    if (s->isMaximized()) s->showNormal();
  return out;
}

bool fixedSize(const QMdiSubWindow* s) { return s->minimumSize() == s->maximumSize(); }

// Whether the window shows its contents whole in its tile.  A window of a
// fixed size is whole where its tile holds it.
bool showsWhole(QMdiSubWindow* s, const QRect& tile) {
  if (fixedSize(s)) return s->width() <= tile.width() && s->height() <= tile.height();
  return showsContentsWhole(s->widget());
}

// Tiles the windows in the asked direction, one line of the area each; where
// such strips would show some window cut (eight charts in strips a hundred
// pixels high) and fewer lines, each holding several windows side by side
// (one above another), show more of them whole, the most lines that do so.
// Where no tiling shows every window whole (nine windows on a laptop's
// screen), four windows or more stand in a grid as near square as the area
// allows instead, Tile Horizontally filling its rows one after another and
// Tile Vertically its columns.  Fewer windows take the strips that show the
// most of them whole, and windows that no tiling shows whole (larger
// calculation windows) scroll their contents there.  Each window its tile
// cuts keeps its command buttons in view under its scrolled contents.
void tile(QMdiArea* area, bool horizontally) {
  // The active window first.
  QList<QMdiSubWindow*> subs = arrangeable(area, QMdiArea::ActivationHistoryOrder);
  if (subs.isEmpty()) return;
  std::reverse(subs.begin(), subs.end());
  const QRect r = area->viewport()->rect();
  const int n = static_cast<int>(subs.size());
  // A fixed-size window keeps its size and takes the tile's corner.  The
  // windows the tiles show whole, as placed last.
  QList<bool> whole(n);
  auto place = [&](const QList<QRect>& cells) {
    for (int i = 0; i < n; ++i) {
      subs[i]->setGeometry(cells[i]);
      whole[i] = showsWhole(subs[i], cells[i]);
    }
    return static_cast<int>(whole.count(true));
  };
  int bestLines = n, bestWhole = -1, placed = 0;
  for (int lines = n; lines >= 1 && bestWhole < n; --lines) {
    const int shown = place(tiling::tiles(r, n, lines, horizontally));
    placed = lines;
    if (shown > bestWhole) {
      bestWhole = shown;
      bestLines = lines;
    }
  }
  if (bestWhole == n || n < tiling::kFewestInAGrid) {
    if (placed != bestLines) place(tiling::tiles(r, n, bestLines, horizontally));
  } else {
    QList<tiling::Need> needs;
    for (QMdiSubWindow* s : subs) needs << tiling::Need{leastFrame(s), fixedSize(s)};
    place(tiling::nearSquareTiles(r, needs, horizontally));
  }
  for (int i = 0; i < n; ++i)
    if (!whole[i]) keepButtonsInView(subs[i]->widget());
}

// How far each window of a cascade stands below the one before it: a
// title bar's text and the frame's margin under it, as the child area's own
// cascade steps.
int cascadeStep(QMdiSubWindow* s) {
  QStyleOptionTitleBar options;
  options.initFrom(s);
  const int titleBar = s->style()->pixelMetric(QStyle::PM_TitleBarHeight, &options, s);
  const QFontMetrics font(QApplication::font("QMdiSubWindowTitleBar"));
  return std::max(titleBar - (titleBar - font.height()) / 2, 1) +
         s->style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, s);
}

}  // namespace

void tileHorizontally(QMdiArea* area) { tile(area, true); }
void tileVertically(QMdiArea* area) { tile(area, false); }

void cascade(QMdiArea* area) {
  // From the window at the back to the one in front (the active one), so
  // that each stands in front of those above it and every title bar shows.
  const QList<QMdiSubWindow*> subs = arrangeable(area, QMdiArea::StackingOrder);
  if (subs.isEmpty()) return;
  const QRect r = area->viewport()->rect();
  const int n = static_cast<int>(subs.size());
  // The steps of the child area's own cascade: each window a title bar
  // lower and a little to the right of the one before; where the area's
  // height holds fewer steps than windows, several columns of them.
  constexpr int kAcross = 10, kRoomRight = 100, kRoomBelow = 50;
  const int down = cascadeStep(subs.first());
  const int rows = std::max((r.height() - kRoomBelow) / down, 1);
  const int columns = std::max((n + rows - 1) / rows, 1);
  const int column = (r.width() - kRoomRight) / columns;
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* s = subs[i];
    const QPoint at(r.left() + (i / columns) * kAcross + (i % columns) * column, r.top() + (i / columns) * down);
    // Each window at the size that shows it whole, as it opens; one that
    // does not fit at its place is cut to the part of the area that its
    // place leaves, or moved up and left where that part is smaller than
    // its least frame.
    sizeToShowWhole(s);
    s->move(at);
    const QSize least = leastFrame(s);
    const QPoint from(std::min(at.x(), std::max(r.right() + 1 - least.width(), r.left())),
                      std::min(at.y(), std::max(r.bottom() + 1 - least.height(), r.top())));
    if (keepWithin(s, QRect(from, r.bottomRight()))) keepButtonsInView(s->widget());
  }
}

}  // namespace quarvel
