#pragma once
// The focus chain of a window: the order in which Tab moves the focus from
// control to control.

#include <QList>
#include <QPointer>
#include <QWidget>

namespace quarvel {

// Whether Tab can stop at the widget itself: it takes the focus by Tab and
// passes it to no other widget.  A list's own line edit and the inner parts
// of a control never count, for the control takes the focus in their place.
bool takesTabFocus(const QWidget* w);

// The controls of a window that take the focus by Tab, in the order in which
// its layouts stand them: a layout's items one after another (a grid's row by
// row, each row left to right), what no layout places top to bottom and then
// left to right, and what stands inside a control that takes the focus not
// at all.  Hidden and disabled controls are among them.
QList<QWidget*> controlsInLayoutOrder(QWidget* window);

// Links the controls into their window's focus chain one after another, in
// this order; the first keeps its place.
void chainFocus(const QList<QWidget*>& order);

// The order of a window's focus chain, kept while the window's parts move
// (into another parent, into the frame that holds the window) and put back
// afterwards: a part that changes its window joins the new window's chain at
// its end, whatever order it held.
class KeptFocusChain {
 public:
  explicit KeptFocusChain(QWidget* window);
  void restore() const;

 private:
  QList<QPointer<QWidget>> order_;
};

}  // namespace quarvel
