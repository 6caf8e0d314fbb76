#pragma once
// The program's look and feel, set once for the whole application when the
// main window is made: the platform's style, with one way for every pick list
// to open, and one rule for the mouse wheel.
//
// A list the user may also type into and a list that only offers its items
// drop the same list under their field (over it where the screen has no room
// below): the field's font, rows of one height, at most kListRows rows, a
// longer list scrolling.
//
// A control whose choice a wheel turn would change (a pick list, a spin box,
// a tab bar, a slider) takes the wheel only while it has the focus, and a
// turn over it never gives it the focus: otherwise the turn goes to the
// contents around it, which scroll where they can, so that scrolling a window
// never changes an input unseen.

class QWidget;

namespace quarvel {

inline constexpr int kListRows = 20;

// Makes the program's style the application's style; again is harmless.
void useProgramStyle();

// Whether a wheel turn over the control would change its choice: the
// controls that take the wheel only while they have the focus.
bool wheelChangesChoice(const QWidget* control);

}  // namespace quarvel
