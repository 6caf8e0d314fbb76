#pragma once
// The program's look, set once for the whole application when the main
// window is made: the platform's style, with one way for every pick list to
// open.  A list the user may also type into and a list that only offers its
// items drop the same list under their field (over it where the screen has
// no room below): the field's font, rows of one height, at most kListRows
// rows, a longer list scrolling.

namespace quarvel {

inline constexpr int kListRows = 20;

// Makes the program's style the application's style; again is harmless.
void useProgramStyle();

}  // namespace quarvel
