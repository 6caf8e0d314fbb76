#pragma once
// Where a widget stands in its parent's layouts.

class QLayout;
class QWidget;

namespace quarvel {

// The layout that holds the widget among its own items, searched from its
// parent's layout down through the layouts nested in it; nullptr where none
// does.
QLayout* layoutHolding(const QWidget* w);

}  // namespace quarvel
