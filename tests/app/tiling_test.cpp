#include "app/tiling.hpp"

#include <gtest/gtest.h>

#include <QList>
#include <QRect>
#include <QRegion>
#include <string>

using namespace quarvel;

namespace {

// The windows of each line, in order, as the tiles stand: a new line
// begins where a tile starts further down (further right).
std::vector<int> linesOf(const QList<QRect>& cells, bool horizontally) {
  std::vector<int> lines;
  int along = -1;
  for (const QRect& r : cells) {
    const int at = horizontally ? r.y() : r.x();
    if (at != along) lines.push_back(0);
    along = at;
    ++lines.back();
  }
  return lines;
}

}  // namespace

// The tiles share the area out exactly, no gap and no overlap, the lines
// with fewer windows first, and the windows of a line alike.
TEST(Tiles, ShareTheAreaOutExactlyWithTheFullerLinesLast) {
  struct Case {
    QRect area;
    int n, lines;
    bool horizontally;
    std::vector<int> windows;
  };
  const Case cases[] = {{{0, 0, 1600, 1000}, 9, 3, true, {3, 3, 3}},
                        {{0, 0, 1600, 1000}, 11, 3, true, {3, 4, 4}},
                        {{0, 0, 1600, 1000}, 11, 4, false, {2, 3, 3, 3}},
                        {{0, 0, 1366, 738}, 5, 5, true, {1, 1, 1, 1, 1}},
                        {{0, 0, 1366, 738}, 7, 1, false, {7}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " in " + std::to_string(c.lines));
    const QList<QRect> cells = tiling::tiles(c.area, c.n, c.lines, c.horizontally);
    ASSERT_EQ(cells.size(), c.n);
    EXPECT_EQ(linesOf(cells, c.horizontally), c.windows);
    QRegion covered;
    int area = 0;
    for (const QRect& r : cells) {
      EXPECT_TRUE(c.area.contains(r));
      area += r.width() * r.height();
      covered += r;
    }
    EXPECT_EQ(covered, QRegion(c.area));
    EXPECT_EQ(area, c.area.width() * c.area.height()) << "no two tiles overlap";
  }
}

// The grid leaves every window its least frame where the area holds that
// many, as near square as that allows; a window of a fixed size asks nothing
// of its tile; where the area cannot hold every least frame, the grid that
// comes nearest to it.
TEST(NearSquareTiles, LeaveEachWindowItsLeastFrameAsNearSquareAsTheAreaAllows) {
  using N = tiling::Need;
  struct Case {
    const char* what;
    QRect area;
    QList<N> windows;
    bool horizontally;
    std::vector<int> lines;
  };
  const QList<N> nine(9, N{{200, 120}});
  QList<N> wideFirst = nine;
  wideFirst[0] = N{{700, 120}};
  QList<N> fixedFirst = nine;
  fixedFirst[0] = N{{1500, 900}, true};
  const Case cases[] = {
      {"nine alike", {0, 0, 1600, 1000}, nine, true, {3, 3, 3}},
      {"nine alike, columns", {0, 0, 1600, 1000}, nine, false, {3, 3, 3}},
      {"eleven", {0, 0, 1600, 1000}, QList<N>(11, N{{200, 120}}), true, {3, 4, 4}},
      {"one wide window", {0, 0, 1366, 738}, wideFirst, true, {1, 2, 2, 2, 2}},
      {"one fixed window", {0, 0, 1366, 738}, fixedFirst, true, {3, 3, 3}},
      {"fifteen in too small an area", {0, 0, 800, 450}, QList<N>(15, N{{200, 120}}), true, {3, 4, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QList<QRect> cells = tiling::nearSquareTiles(c.area, c.windows, c.horizontally);
    ASSERT_EQ(cells.size(), c.windows.size());
    EXPECT_EQ(linesOf(cells, c.horizontally), c.lines);
    const bool roomy = c.area.width() >= 800 && c.area.height() > 450;
    for (qsizetype i = 0; roomy && i < cells.size(); ++i)
      if (!c.windows[i].fixedSize) {
        EXPECT_GE(cells[i].width(), c.windows[i].least.width()) << i;
        EXPECT_GE(cells[i].height(), c.windows[i].least.height()) << i;
      }
  }
}
