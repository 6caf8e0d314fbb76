#pragma once
// The scrolled frame of a child window the user can size.  Its contents
// scroll inside the frame, so that a frame smaller than their layout (a
// tile, a small screen) shows scroll bars and never draws controls over
// each other.  A window that its frame cuts keeps its command rows in view:
// each row of them that stands beyond the scrolled view moves to a bar
// under it, at its right, and goes back to its place at the next change of
// the frame's size, where only the rows that the new size leaves beyond
// the view move again.  So a window whole again has no bar, and lays out as
// the same window opened whole.

#include <QRect>
#include <QSize>
#include <Qt>

class QLayout;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace quarvel {

// Whether a layout is one of the window's command rows: a row or stack (a
// box layout) of buttons alone (Next, Calculate, Save, Report and the like)
// and the room between them, that the window, one of its pages or a page's
// foot (a row in a tab control's frame under every page) lays out.  Every
// other button stays in its row and scrolls with the contents: one beside
// a box, one in a frame's row, a Graph button beside its factor, one of a
// grid of buttons.
bool isCommandRow(const QLayout* layout, const QWidget* content);

// Moves the window's contents (its layout with its widgets, and the widgets
// placed by hand) into a scrolled area that fills the window.  The window
// keeps its name, its place as the frame's widget and every control as a
// descendant; the contents keep the window's size limits and stand at its
// top left when the frame is larger.
void makeScrollable(QWidget* window);

// The widget that holds a shown window's contents: its scrolled contents,
// or the window itself where it does not scroll (frameless and
// fixed-border windows).
QWidget* windowContent(QWidget* window);

// Moves each command row of a window that stands beyond its scrolled view
// to the bar under the view (see above).  A window that scrolls calls it
// wherever its frame came to cut it: at its opening, as its contents grew,
// in its tile.
void keepButtonsInView(QWidget* window);

// Whether a shown window shows its contents whole in its frame as it now
// stands: nothing of them to scroll to.
bool showsContentsWhole(QWidget* window);

// The least frame of a shown window: the least the user can size it to
// (its title bar's buttons, the least scrolled view) with room for a bar of
// its command buttons where it holds any, whatever the bar holds, whether
// one shows and whichever page is in front.
QSize leastFrame(const QMdiSubWindow* frame);

// Sizes the frame to show its window whole, as it opens: every button back
// in its row, no bar, and the size worked out afresh from what each part
// now needs.  A window that does not scroll takes the size it asks for.
void sizeToShowWhole(QMdiSubWindow* frame);

// Keeps a frame that stands at its place within `room` (the child area, or
// the part of it that a place in a cascade leaves): where the room does not
// hold it, it is moved up and left as far as it must and cut to the room
// where it is larger still, the scroll bar of a direction that scrolls
// taking no room from the other.  An empty room keeps the frame as it
// stands.  The size it then has is its own: it grows with its contents as
// far as the area reaches, until it is sized otherwise.  Returns whether
// the frame was cut; a cut window then keeps its command rows in view once
// it shows (keepButtonsInView).
bool keepWithin(QMdiSubWindow* frame, const QRect& room);

// Adds the window to the child area in a frame (not shown yet) that keeps
// the focus in its control through each change of its state (maximised,
// restored), which hides and shows the frame on the way.
QMdiSubWindow* addFramed(QMdiArea* area, QWidget* window, Qt::WindowFlags flags);

}  // namespace quarvel
