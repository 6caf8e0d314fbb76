/*
 * Runs a table of control names through cellAddress and checks whether each yields an address and,
 * if so, its three parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/control_names.hpp"

using namespace quarvel;

// A cell's name gives its grid, row and column; any other control's name
// gives none, an indexed array's included.
TEST(CellAddressTest, ACellsNameGivesItsGridRowAndColumnAndNoOtherNameDoes) {
  struct Case {
    const char* name;
    bool cell;
    // Compared only where cell is true, as are row and column.
    const char* grid;
    int row, column;
  };
  // The last bracketed pair is the address and all before it the grid: F1Book1(2)(3,12) gives
  // F1Book1(2), row 3, column 12.
  const std::vector<Case> cases = {
      {"F1Book1(3,2)", true, "F1Book1", 3, 2},
      {"F1Book1(2)(3,12)", true, "F1Book1(2)", 3, 12},
      {"a((1,2)", true, "a(", 1, 2},
      {"Text1(3)", false, "", 0, 0},
      {"Text1", false, "", 0, 0},
      {"(3,2)", false, "", 0, 0},
      {"F1Book1(,2)", false, "", 0, 0},
      {"F1Book1(3,)", false, "", 0, 0},
      {"F1Book1(3,2,1)", false, "", 0, 0},
      {"F1Book1(3, 2)", false, "", 0, 0},
      {"F1Book1(3,2)x", false, "", 0, 0},
      {"F1Book1(3,2)x)", false, "", 0, 0},
      {"", false, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<CellAddress> a = cellAddress(QString::fromUtf8(c.name));
    // A mismatch ends the whole test here, so the names after it go unchecked.
    ASSERT_EQ(a.has_value(), c.cell);
    if (!a) continue;
    EXPECT_EQ(a->grid.toStdString(), c.grid);
    EXPECT_EQ(a->row, c.row);
    EXPECT_EQ(a->column, c.column);
  }
}
