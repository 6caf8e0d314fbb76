#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <cstdlib>
#include <tuple>

#include "app/program_style.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "common/window_scroller.hpp"
#include "support/every_window.hpp"
#include "support/main_window_fixture.hpp"
#include "support/screen.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

// The main window shown, so that a window opened in it is laid out as a
// user sees it before its lists open.  In a hidden main window the window
// is not laid out: its fields stand where they were made, and one may
// still change its size while a list is open.
struct PickListTest : test::MainWindowTest {
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    test::maximiseOn(main, Services::get().screenSize());
    main.show();
    QApplication::processEvents();
  }
};

// How a list's popup shows: where it stands against its field, its type,
// the height of a row and how many rows it shows.
struct OpenedList {
  // The gap between the popup and its field on the side it stands nearer:
  // under the field, or above it on a screen without room below.
  int gapToField = 0;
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
  const QRect field(list->mapToGlobal(QPoint(0, 0)), list->size());
  const QRect shown(popup->mapToGlobal(QPoint(0, 0)), popup->size());
  const int below = shown.top() - (field.bottom() + 1);
  const int above = field.top() - (shown.bottom() + 1);
  o.gapToField = std::abs(below) <= std::abs(above) ? below : above;
  o.font = view->font();
  o.rowHeight = view->visualRect(view->model()->index(0, 0)).height();
  o.rowsShown = o.rowHeight > 0 ? view->viewport()->height() / o.rowHeight : 0;
  list->hidePopup();
  return o;
}

}  // namespace

// The editable wall list and the pick-only size list of a pipe selector
// open the same drop-down list: against the field (under it, or above it on
// a screen too low for it below), in the field's type, rows of one height,
// as many rows as the rule allows.
TEST_F(PickListTest, AnEditableAndAFixedListOpenAlike) {
  QWidget* w = showWindow(QStringLiteral("frmDesignPressureLiquid"));
  ASSERT_NE(w, nullptr);
  // The window at the top of the screen, so that each list has room below
  // where the screen is tall enough.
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
    // Against the field, not over it: under it, or above it where the
    // screen has no room below; its frame may overlap the list by a pixel.
    EXPECT_LE(std::abs(o.gapToField), 1);
    EXPECT_EQ(o.font, field->font());
    EXPECT_EQ(o.rowsShown, kListRows);
  }
  EXPECT_EQ(fixed.rowHeight, editable.rowHeight);
  EXPECT_GT(fixed.rowHeight, 0);
}

namespace {

// The main window maximised on a screen of 1366 x 768, where the larger
// windows scroll their contents.
struct LaptopScreen : test::ScreenServices {
  LaptopScreen() : ScreenServices(QSize(1366, 768)) {}
};

struct WheelTest : test::MainWindowTestWith<LaptopScreen> {
  void SetUp() override {
    MainWindowTestWith::SetUp();
    if (HasFatalFailure()) return;
    test::maximiseOn(main, services.screen);
    main.show();
    QApplication::processEvents();
  }
};

// One notch of the wheel over the middle of a control, down (towards the
// user) or up.
void turnWheel(QWidget* control, bool down) {
  const QPointF at(control->width() / 2.0, control->height() / 2.0);
  QWheelEvent turn(at, control->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(control, &turn);
}

// What a user reads in a window: every box's text, every list's choice and
// every tab control's page in front.
QStringList shownState(QWidget* window) {
  QStringList out;
  for (QLineEdit* e : window->findChildren<QLineEdit*>())
    if (!test::insideList(e)) out << e->objectName() + QStringLiteral(" = ") + e->text();
  for (QComboBox* c : window->findChildren<QComboBox*>())
    out << QStringLiteral("%1 = #%2 %3").arg(c->objectName()).arg(c->currentIndex()).arg(c->currentText());
  for (QTabWidget* t : window->findChildren<QTabWidget*>())
    out << QStringLiteral("%1 = page %2").arg(t->objectName()).arg(t->currentIndex());
  return out;
}

}  // namespace

// Over every control of every window whose choice a wheel turn would change
// (lists, tab bars), on every page, a notch down and a notch up while the
// control has not the focus change nothing the window shows; the notch goes
// to the window's contents, which scroll where they can (a list at its first
// item no longer eats it).
TEST_F(WheelTest, AWheelTurnOverAControlWithoutTheFocusChangesNothingAndScrollsTheWindow) {
  QStringList faults;
  int turned = 0;
  for (const QString& name : test::windowNames()) {
    closeAll();
    QWidget* w = showWindow(name);
    if (!w) continue;
    QApplication::processEvents();
    auto* scroller = w->findChild<QScrollArea*>(QStringLiteral("windowScroller"), Qt::FindDirectChildrenOnly);
    QWidget* content = windowContent(w);
    QList<QTabWidget*> tabs = content->findChildren<QTabWidget*>();
    const int pages = tabs.isEmpty() ? 1 : tabs.front()->count();
    for (int k = 0; k < pages; ++k) {
      if (!tabs.isEmpty()) {
        tabs.front()->setCurrentIndex(k);
        QApplication::processEvents();
      }
      for (QWidget* control : content->findChildren<QWidget*>()) {
        if (!wheelChangesChoice(control) || !control->isVisible()) continue;
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        const QStringList before = shownState(w);
        QScrollBar* bar = scroller ? scroller->verticalScrollBar() : nullptr;
        const int top = bar ? bar->value() : 0;
        const QString where = QStringLiteral("%1 page %2 %3").arg(name).arg(k).arg(control->objectName());
        turnWheel(control, true);
        ++turned;
        if (shownState(w) != before) faults << where + QStringLiteral(" changed by a notch down");
        if (bar && bar->isVisible() && top < bar->maximum() && bar->value() <= top)
          faults << where + QStringLiteral(" does not scroll the window");
        turnWheel(control, false);
        if (shownState(w) != before) faults << where + QStringLiteral(" changed by a notch up");
        if (bar) bar->setValue(top);
      }
    }
  }
  EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
  EXPECT_GT(turned, 100);
}

// With the focus, a list takes the wheel as before: a notch down picks the
// next liquid, and the pick writes its gravity and viscosity.
TEST_F(WheelTest, AListWithTheFocusChangesItsChoiceByTheWheel) {
  QWidget* w = showWindow(QStringLiteral("frmSurgeAnalysis"));
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  auto* liquids = w->findChild<QComboBox*>(QStringLiteral("cboProducts"));
  auto* viscosity = w->findChild<QLineEdit*>(QStringLiteral("Text1(7)"));
  ASSERT_TRUE(liquids && viscosity);
  QApplication::setActiveWindow(&main);
  liquids->setFocus();
  ASSERT_TRUE(liquids->hasFocus());
  const int chosen = liquids->currentIndex();
  const QString shown = viscosity->text();
  turnWheel(liquids, true);
  EXPECT_EQ(liquids->currentIndex(), chosen + 1);
  EXPECT_NE(viscosity->text(), shown);
  // A turn over a list gives it no focus.
  EXPECT_EQ(liquids->focusPolicy(), Qt::StrongFocus);
}
