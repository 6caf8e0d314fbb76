#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <cstdlib>
#include <tuple>

#include "app/program_style.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

struct PickListTest : test::MainWindowTest {};

// How a list's popup shows: where it stands against its field, its type,
// the height of a row and how many rows it shows.
struct OpenedList {
  int gapBelowField = 0;  // popup top less the field's bottom, on the screen
  QFont font;
  int rowHeight = 0;
  int rowsShown = 0;
};

OpenedList open(QComboBox* list) {
  QApplication::processEvents();  // the window laid out anew after a pick
  list->showPopup();
  QApplication::processEvents();
  QAbstractItemView* view = list->view();
  QWidget* popup = view->window();
  OpenedList o;
  o.gapBelowField = popup->mapToGlobal(QPoint(0, 0)).y() - list->mapToGlobal(QPoint(0, list->height())).y();
  o.font = view->font();
  o.rowHeight = view->visualRect(view->model()->index(0, 0)).height();
  o.rowsShown = o.rowHeight > 0 ? view->viewport()->height() / o.rowHeight : 0;
  list->hidePopup();
  return o;
}

}  // namespace

// The editable wall list and the pick-only size list of a pipe selector
// open the same drop-down list: under the field, in the field's type, rows
// of one height, as many rows as the rule allows.
TEST_F(PickListTest, AnEditableAndAFixedListOpenAlike) {
  QWidget* w = showWindow(QStringLiteral("frmDesignPressureLiquid"));
  ASSERT_NE(w, nullptr);
  // The window at the top of the screen, so that each list has room below.
  w->parentWidget()->move(0, 0);
  test::pick(w, QStringLiteral("APICombo1"), QStringLiteral(" 12 3/4"));
  auto* size = w->findChild<QComboBox*>(QStringLiteral("APICombo1"));
  auto* wall = w->findChild<QComboBox*>(QStringLiteral("APICombo2"));
  ASSERT_TRUE(size && wall);
  ASSERT_FALSE(size->isEditable());
  ASSERT_TRUE(wall->isEditable());
  ASSERT_GT(size->count(), kListRows);
  ASSERT_GT(wall->count(), kListRows);

  const OpenedList fixed = open(size);
  const OpenedList editable = open(wall);
  for (const auto& [what, o, field] : {std::tuple{"size", fixed, size}, std::tuple{"wall", editable, wall}}) {
    SCOPED_TRACE(what);
    // Under the field; its frame may overlap the list by a pixel.
    EXPECT_LE(std::abs(o.gapBelowField), 1);
    EXPECT_EQ(o.font, field->font());
    EXPECT_EQ(o.rowsShown, kListRows);
  }
  EXPECT_EQ(fixed.rowHeight, editable.rowHeight);
  EXPECT_GT(fixed.rowHeight, 0);
}
