#pragma once
// Child windows of fixed size.  A window's frame takes its size from what the
// window's contents ask for (its title bar may also ask for more width), so
// it can be larger than the window's fixed size; the window (and its
// scrolled contents) then grows to fill the frame instead of sitting in its
// middle.

class QWidget;

namespace quarvel {

// Call from the window's showEvent.
void fitToFrame(QWidget* window);

}  // namespace quarvel
