#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QStyleOptionTitleBar>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window.hpp"
#include "app/tool_dispatch.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "common/window_scroller.hpp"
#include "support/every_window.hpp"
#include "support/main_window_fixture.hpp"
#include "support/screen.hpp"
#include "support/scrolled_frames.hpp"

using namespace quarvel;

// The windows as a user arranges them on screens of several sizes: tiled
// alone, cut and whole again, cascaded, maximised and restored.

namespace {

class ArrangedWindows : public test::MainWindowTestWith<test::ScreenServices> {
 protected:
  void SetUp() override {
    MainWindowTestWith::SetUp();
    if (HasFatalFailure()) return;
    main.show();
    onScreen(QSize(1600, 1000));
  }

  // The main window maximised on a screen of that size.
  void onScreen(QSize size) {
    services.screen = size;
    main.resize(test::maximisedSize(size));
    test::settle();
  }
  const QWidget* view() const { return main.area()->viewport(); }
  QRect area() const { return main.area()->viewport()->rect(); }
  static QMdiSubWindow* frameOf(const QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

  QWidget* open(const char* name) {
    QWidget* w = showWindow(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    test::settle();
    return w;
  }
  void tool(const char* id) {
    dispatchTool(&main, QString::fromLatin1(id));
    test::settle();
  }
};

QString sizeName(QSize s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); }

const QSize kScreens[] = {{1024, 600}, {1280, 720}, {1280, 800}, {1366, 768}, {1440, 900}};

class TiledAlone : public ArrangedWindows, public ::testing::WithParamInterface<QSize> {};

}  // namespace

// Every calculation window opened alone and tiled either way keeps each
// button it shows at a width and a height, and its command rows in view
// (in their rows or in the bar under its contents) where the screen cuts
// it by a few pixels or by many; the buttons of the contents' other rows
// scroll with them.
TEST_P(TiledAlone, EveryWindowKeepsItsButtonsSizedAndItsCommandsInView) {
  onScreen(GetParam());
  QStringList faults;
  int windows = 0;
  for (const char* units : {"English", "Metric"}) {
    UnitSystem = QString::fromLatin1(units);
    for (const QString& name : test::windowNames()) {
      closeAll();
      QWidget* w = showWindow(name);
      if (!w || test::calculateButtons(w).isEmpty() || !frameOf(w)) continue;
      ++windows;
      for (const char* tiling : {"ID_TileVertically", "ID_TileHorizontally"}) {
        tool(tiling);
        for (const QString& fault : test::buttonFaults(w, view()))
          faults << QStringLiteral("%1 %2 %3").arg(QLatin1String(units), QLatin1String(tiling).mid(3), fault);
      }
    }
  }
  EXPECT_GT(windows, 200);
  EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, TiledAlone, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<QSize>& p) {
                           return std::to_string(p.param.width()) + "x" + std::to_string(p.param.height());
                         });

namespace {

// The larger windows: two pages or more, or a tall column of inputs.
const char* const kLargeWindows[] = {"frmLiquid_Highway", "frmLiquid_Railroad", "frmHDD", "frmSurgeAnalysis",
                                     "frmFlumeDesign"};

}  // namespace

// A window whole again lays out as the same window opened whole on that
// screen, whatever cut it before: a smaller screen, a tiling among others,
// a frame sized short.  Cascade gives each its size; its frame, pages and
// buttons are those of the window opened whole.
TEST_F(ArrangedWindows, AWindowWholeAgainLaysOutAsOpenedWholeThere) {
  const QSize large(1920, 1080);
  const std::vector<std::pair<const char*, std::function<void(const char*)>>> cuts{
      {"cut by a screen of 1024 x 600",
       [this](const char* name) {
         onScreen(QSize(1024, 600));
         open(name);
       }},
      {"tiled with three others at 1366 x 768",
       [this](const char* name) {
         onScreen(QSize(1366, 768));
         open(name);
         for (const char* other : {"frmDesignPressureLiquid", "frmWaveSpeed", "frmPumpHorsepower"}) open(other);
         tool("ID_TileHorizontally");
       }},
      {"sized short on its Results page",
       [this, large](const char* name) {
         onScreen(large);
         QWidget* w = open(name);
         if (auto* tabs = windowContent(w)->findChild<QTabWidget*>()) tabs->setCurrentIndex(tabs->count() - 1);
         frameOf(w)->resize(frameOf(w)->size() - QSize(300, 250));
         test::settle();
         keepButtonsInView(w);
         test::settle();
       }},
  };
  for (const char* name : kLargeWindows) {
    SCOPED_TRACE(name);
    closeAll();
    onScreen(large);
    const QStringList whole = test::layoutOf(open(name));
    for (const auto& [what, cut] : cuts) {
      SCOPED_TRACE(what);
      closeAll();
      cut(name);
      QWidget* w = findWindow(QString::fromLatin1(name));
      ASSERT_NE(w, nullptr);
      EXPECT_FALSE(showsContentsWhole(w)) << "it was cut";
      onScreen(large);
      tool("ID_Cascade");
      if (auto* tabs = windowContent(w)->findChild<QTabWidget*>()) tabs->setCurrentIndex(0);
      test::settle();
      EXPECT_EQ(test::layoutOf(w).join(QLatin1Char('\n')).toStdString(), whole.join(QLatin1Char('\n')).toStdString());
    }
  }
}

// Cascade keeps every window within the area, one a title bar below the
// one before: a window that does not fit at its place is cut to what the
// area leaves of it, its contents scrolling and its command rows in view.
TEST_F(ArrangedWindows, CascadeKeepsEveryWindowWithinTheAreaWithItsCommandsInView) {
  for (const QSize screen : {QSize(1024, 600), QSize(1280, 720), QSize(1366, 768)}) {
    for (const int n : {1, 2, 4}) {
      SCOPED_TRACE((sizeName(screen) + QStringLiteral(", %1 windows").arg(n)).toStdString());
      closeAll();
      onScreen(screen);
      QList<QWidget*> windows;
      for (int i = 0; i < n; ++i) windows << open(kLargeWindows[i]);
      tool("ID_Cascade");
      int above = -1;
      for (QMdiSubWindow* s : main.area()->subWindowList(QMdiArea::CreationOrder)) {
        SCOPED_TRACE(s->widget()->objectName().toStdString());
        EXPECT_TRUE(area().contains(s->geometry()))
            << s->x() << "," << s->y() << " " << sizeName(s->size()).toStdString() << " in " << sizeName(area().size()).toStdString();
        EXPECT_GT(s->y(), above) << "its title bar below the one before";
        above = s->y();
        EXPECT_EQ(test::buttonFaults(s->widget(), view()).join(QLatin1Char('\n')).toStdString(), "");
      }
    }
  }
}

namespace {

// Presses and lets go the left mouse button at `at` in w, after moving
// there, as a user clicks.
void clickAt(QWidget* w, QPoint at) {
  const QPoint global = w->mapToGlobal(at);
  QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
  test::settle();
}

// Maximises the frame with its title bar's button.
void maximiseByTitleBar(QMdiSubWindow* frame) {
  QStyleOptionTitleBar options;
  options.initFrom(frame);
  options.subControls = QStyle::SC_All;
  options.titleBarFlags = frame->windowFlags();
  options.titleBarState = frame->windowState();
  const int border = frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
  options.rect = QRect(border, border, frame->width() - 2 * border,
                       frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &options, frame) - border);
  const QRect button =
      frame->style()->subControlRect(QStyle::CC_TitleBar, &options, QStyle::SC_TitleBarMaxButton, frame);
  clickAt(frame, button.center());
}

// Restores the maximised window with the restore button that the menu bar
// shows for it.
void restoreByMenuBar(QMenuBar* bar) {
  QWidget* controls = bar->cornerWidget(Qt::TopRightCorner);
  ASSERT_NE(controls, nullptr) << "no buttons of a maximised window in the menu bar";
  QStyleOptionComplex options;
  options.initFrom(controls);
  options.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
  const QRect button =
      controls->style()->subControlRect(QStyle::CC_MdiControls, &options, QStyle::SC_MdiNormalButton, controls);
  clickAt(controls, button.center());
}

}  // namespace

// The focus stays in its box through every change of the frame's size:
// Maximize and restore by their buttons (again and again), a tiling either
// way, Cascade and a resize, in a window that fits the screen and in one
// that the screen cuts.
TEST_F(ArrangedWindows, TheFocusStaysInItsBoxThroughEveryChangeOfTheFramesSize) {
  const std::vector<std::pair<const char*, std::function<void(QMdiSubWindow*)>>> changes{
      {"maximised",
       [](QMdiSubWindow* f) {
         maximiseByTitleBar(f);
         EXPECT_TRUE(f->isMaximized());
       }},
      {"restored",
       [this](QMdiSubWindow* f) {
         restoreByMenuBar(main.menuBar());
         EXPECT_FALSE(f->isMaximized());
       }},
      {"maximised again", [](QMdiSubWindow* f) { maximiseByTitleBar(f); }},
      {"restored again", [this](QMdiSubWindow*) { restoreByMenuBar(main.menuBar()); }},
      {"tiled horizontally", [this](QMdiSubWindow*) { tool("ID_TileHorizontally"); }},
      {"tiled vertically", [this](QMdiSubWindow*) { tool("ID_TileVertically"); }},
      {"cascaded", [this](QMdiSubWindow*) { tool("ID_Cascade"); }},
      {"resized",
       [](QMdiSubWindow* f) {
         f->resize(f->size() - QSize(200, 150));
         test::settle();
       }},
  };
  onScreen(QSize(1280, 720));
  for (const char* name : {"frmDesignPressureLiquid", "frmLiquid_Highway", "frmFlumeDesign"}) {
    SCOPED_TRACE(name);
    closeAll();
    QWidget* w = open(name);
    // The second box a user types into on the page in front.
    QList<QLineEdit*> boxes = test::inputBoxes(w);
    boxes.removeIf([](const QLineEdit* b) { return !b->isVisible(); });
    ASSERT_GE(boxes.size(), 2);
    QLineEdit* box = boxes[1];
    box->setFocus();
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), box);
    for (const auto& [what, change] : changes) {
      change(frameOf(w));
      const QWidget* now = QApplication::focusWidget();
      EXPECT_EQ(now, box) << what << ": " << (now ? now->objectName().toStdString() : "nothing");
    }
  }
}
