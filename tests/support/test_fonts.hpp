#pragma once
// The test programs lay windows out in the fonts the scripts install and no
// other: a machine's further fonts (a window manager's, an image tool's, a
// user's own) change text widths, so that a layout test could pass on one
// machine and fail on another.  The font configuration the build writes
// lists only those fonts; the test programs take it before Qt reads any.

#include <QtGlobal>

namespace quarvel::test {

inline void useTestFonts() { qputenv("FONTCONFIG_FILE", QUARVEL_TEST_FONTS); }

}  // namespace quarvel::test
