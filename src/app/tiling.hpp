#pragma once
// Tile Horizontally, Tile Vertically and Cascade.
//
// Tiling: the child windows that are not minimised share the main window's
// child area.  One above the other, each as wide as the area; side by side,
// each as high as the area.  Where so
// many windows share the area that such strips would cut windows that fewer
// rows (columns) of several windows each show whole, the windows stand in
// those rows (columns).  Where no arrangement shows every window whole,
// four windows or more stand in a grid as near square as the area allows,
// row by row (column by column), no tile smaller than its window's least
// frame where the area holds that many.  A window that its tile cuts keeps
// its command buttons in view under its scrolled contents.
//
// The tiles depend only on the area, the number of windows and each one's
// least frame, which no page of a window and no bar of its buttons changes,
// so that a window tiles alike whichever of its pages is in front.

#include <QList>
#include <QRect>
#include <QSize>

class QMdiArea;

namespace quarvel {

namespace tiling {

// What the tiling knows of a window: the least frame the user can size it
// to, or, for a window of a fixed size, that size, which it keeps.
struct Need {
  QSize least;
  bool fixedSize = false;
};

// The tiles of `area` for `n` windows in `lines` lines: rows one above
// another when `horizontally`, else columns side by side.  The windows are
// shared out among the lines as evenly as they go, each line split equally
// among its windows; the lines with fewer windows come first, so that the
// first window (the active one) has the roomiest tile.
QList<QRect> tiles(const QRect& area, int n, int lines, bool horizontally);

// The tiles for the windows in a grid as near square as the area allows.
// Of the ways to share them out over lines, those that leave each window
// its least frame (where the area holds that many; else the one that comes
// nearest to it); of those, the one whose lines hold about as many windows
// each as there are lines (nine windows: three by three); and of two such
// (eleven: three lines of four, or four lines of three) the one whose
// fullest line's tiles are nearer square.
QList<QRect> nearSquareTiles(const QRect& area, const QList<Need>& windows, bool horizontally);

// The fewest windows that tile in a grid where no tiling shows them all
// whole: two or three take a strip each.
constexpr int kFewestInAGrid = 4;

}  // namespace tiling

void tileHorizontally(QMdiArea* area);
void tileVertically(QMdiArea* area);

// Cascade: the child windows that are not minimised stand one a title bar
// below and a little right of the one before, in their order from back to
// front (the active window last), so that each stands in front of those
// above it, each at the size that shows it whole as it opens.  A window
// that does not fit at its place is cut to the part of the area that its
// place leaves (moved up and left where that part is smaller than its least
// frame), its contents scrolling and its command rows in view, so that
// every window stands within the area.
void cascade(QMdiArea* area);

}  // namespace quarvel
