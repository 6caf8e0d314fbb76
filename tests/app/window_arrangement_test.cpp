#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QStyleOptionTitleBar>
#include <QTimerEvent>
#include <algorithm>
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

// A screen's size as a test's name: "1280x720".
std::string screenName(const ::testing::TestParamInfo<QSize>& p) {
  return std::to_string(p.param.width()) + "x" + std::to_string(p.param.height());
}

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

INSTANTIATE_TEST_SUITE_P(Screens, TiledAlone, ::testing::ValuesIn(kScreens), screenName);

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

namespace {

// Where a part of a frame's title bar stands in the frame.
QRect titleBarPart(const QMdiSubWindow* frame, QStyle::SubControl part) {
  QStyleOptionTitleBar options;
  options.initFrom(frame);
  options.subControls = QStyle::SC_All;
  options.titleBarFlags = frame->windowFlags();
  options.titleBarState = frame->windowState();
  const int border = frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
  options.rect = QRect(border, border, frame->width() - 2 * border,
                       frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &options, frame) - border);
  return frame->style()->subControlRect(QStyle::CC_TitleBar, &options, part, frame);
}

// The parts of a frame's title bar a user reads and clicks, in the child
// area: its caption's line of text and its buttons.
QList<QRect> titleBarParts(const QMdiSubWindow* frame) {
  QList<QRect> parts;
  for (const QStyle::SubControl part : {QStyle::SC_TitleBarLabel, QStyle::SC_TitleBarMinButton,
                                        QStyle::SC_TitleBarMaxButton, QStyle::SC_TitleBarCloseButton}) {
    QRect r = titleBarPart(frame, part);
    if (part == QStyle::SC_TitleBarLabel) {
      const int line = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).height();
      r.adjust(0, (r.height() - line) / 2, 0, -(r.height() - line) / 2);
    }
    if (r.isValid()) parts << r.translated(frame->pos());
  }
  return parts;
}

}  // namespace

// Cascade keeps every window within the area and shows every title bar:
// from the window at the back to the one in front (the active one, brought
// to the front before), each stands a title bar below the one before and in
// front of it, no caption or title bar button under a window in front; a
// window that does not fit at its place is cut to what the area leaves of
// it, its contents scrolling and its command rows in view.
TEST_F(ArrangedWindows, CascadeShowsEveryTitleBarAndKeepsEveryWindowWithinTheAreaWithItsCommandsInView) {
  const QList<const char*> large(std::begin(kLargeWindows), std::begin(kLargeWindows) + 4);
  const QList<const char*> small{"frmDesignPressureLiquid", "frmWaveSpeed", "frmPumpHorsepower"};
  const struct Case {
    QSize screen;
    QList<const char*> windows;
  } cases[] = {{{1024, 600}, large.mid(0, 1)}, {{1024, 600}, large.mid(0, 2)},
               {{1024, 600}, large},           {{1280, 720}, large.mid(0, 1)},
               {{1280, 720}, large.mid(0, 2)}, {{1280, 720}, large},
               {{1366, 768}, large.mid(0, 1)}, {{1366, 768}, large.mid(0, 2)},
               {{1366, 768}, large},           {{1366, 768}, small}};
  for (const Case& c : cases) {
    SCOPED_TRACE((sizeName(c.screen) + QStringLiteral(", %1 windows").arg(c.windows.size())).toStdString());
    closeAll();
    onScreen(c.screen);
    for (const char* name : c.windows) open(name);
    open(c.windows.first());  // brought to the front
    tool("ID_Cascade");
    const QList<QMdiSubWindow*> stack = main.area()->subWindowList(QMdiArea::StackingOrder);
    EXPECT_EQ(stack.last()->widget()->objectName().toStdString(), c.windows.first()) << "still in front";
    int above = -1;
    for (qsizetype i = 0; i < stack.size(); ++i) {
      const QMdiSubWindow* s = stack[i];
      SCOPED_TRACE(s->widget()->objectName().toStdString());
      EXPECT_TRUE(area().contains(s->geometry())) << s->x() << "," << s->y() << " " << sizeName(s->size()).toStdString()
                                                  << " in " << sizeName(area().size()).toStdString();
      EXPECT_GT(s->y(), above) << "its title bar below the one before";
      above = s->y();
      for (const QRect& part : titleBarParts(s))
        for (qsizetype j = i + 1; j < stack.size(); ++j)
          EXPECT_FALSE(stack[j]->geometry().intersects(part))
              << "its title bar under " << stack[j]->widget()->objectName().toStdString();
      EXPECT_EQ(test::buttonFaults(s->widget(), view()).join(QLatin1Char('\n')).toStdString(), "");
    }
  }
}

namespace {

// Presses and lets go the left mouse button at `at` in w, after moving
// there, as a user clicks.  The press gives the focus first, as a click of
// the window system does: to the first widget from w up that takes the
// focus by a click, unless one on the way holds it.
void clickAt(QWidget* w, QPoint at) {
  for (QWidget* p = w; p && !p->isWindow() && !p->hasFocus(); p = p->parentWidget()) {
    if (p->isEnabled() && (p->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
      p->setFocus(Qt::MouseFocusReason);
      break;
    }
  }
  const QPoint global = w->mapToGlobal(at);
  QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
  test::settle();
}

// Maximises the frame with its title bar's button.  A frame works out where
// its title bar's buttons take a click a moment after each change of its
// size, by a timer, long before a user's click comes: the timer goes off at
// once here.
void maximiseByTitleBar(QMdiSubWindow* frame) {
  for (const QAbstractEventDispatcher::TimerInfo& t : QAbstractEventDispatcher::instance()->registeredTimers(frame)) {
    QTimerEvent due(t.timerId);
    QApplication::sendEvent(frame, &due);
  }
  clickAt(frame, titleBarPart(frame, QStyle::SC_TitleBarMaxButton).center());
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

namespace {

// Chooses a menu bar's item as a user does: a click on its menu's title,
// then on the item, the menu taking the focus while it is open.  A menu
// whose title the bar has no room for opens under the bar, as from the
// bar's button of the menus it cannot show.
void chooseFromMenu(QMenuBar* bar, const char* id) {
  for (QAction* top : bar->actions()) {
    QMenu* menu = top->menu();
    if (!menu) continue;
    for (QAction* a : menu->actions()) {
      if (a->objectName() != QLatin1String(id)) continue;
      if (bar->rect().contains(bar->actionGeometry(top))) {
        clickAt(bar, bar->actionGeometry(top).center());
      } else {
        menu->popup(bar->mapToGlobal(QPoint(0, bar->height())));
        test::settle();
      }
      ASSERT_TRUE(menu->isVisible()) << "the menu of " << id << " opened";
      clickAt(menu, menu->actionGeometry(a).center());
      return;
    }
  }
  FAIL() << "no menu item " << id;
}

// Presses a key in the control with the focus, as a user types.
void press(Qt::Key key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* w = QApplication::focusWidget();
  ASSERT_NE(w, nullptr);
  QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(w, &up);
}

void type(const QString& text) {
  for (const QChar c : text) press(static_cast<Qt::Key>(c.unicode()), QString(c));
  test::settle();
}

bool fixedSize(const QMdiSubWindow* s) { return s->minimumSize() == s->maximumSize(); }

// The windows beside which a calculation window is tiled in three: the
// units converter and a pipe table.
const char* const kCompanions[] = {"frmUnits", "frmAPIDatabase"};

class TypingKept : public ArrangedWindows, public ::testing::WithParamInterface<QSize> {};

}  // namespace

// In every calculation window, both unit systems, a box with the focus
// (typed into after a click: its caret inside the text and nothing
// selected, or a part of its text selected) keeps its text, caret and
// selection through each change of the frame that Window's menu, the
// frame's buttons and a resize make, and a key typed then goes to the
// caret.  As it opened (cut by the screen or whole) and tiled in three, the
// window maximised and restored stands as before: its frame and each
// button where it stood, its command rows in view.
TEST_P(TypingKept, EveryWindowKeepsItsBoxsTypingAndStandsAsBeforeEachMaximize) {
  onScreen(GetParam());
  QStringList faults;
  int windows = 0;
  for (const char* units : {"English", "Metric"}) {
    UnitSystem = QString::fromLatin1(units);
    // English: the caret inside the text; Metric: a part selected from its
    // end, the caret before it.
    const bool selecting = UnitSystem == QLatin1String("Metric");
    closeAll();
    for (const char* c : kCompanions) open(c);
    for (const QString& name : test::windowNames()) {
      if (std::find(std::begin(kCompanions), std::end(kCompanions), name) != std::end(kCompanions)) continue;
      QWidget* w = showWindow(name);
      test::settle();
      const auto closing = qScopeGuard([&name] {
        closeWindow(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      });
      if (!w || test::calculateButtons(w).isEmpty() || !frameOf(w) || fixedSize(frameOf(w))) continue;
      QList<QLineEdit*> boxes = test::inputBoxes(w);
      boxes.removeIf([](const QLineEdit* b) { return !b->isVisible(); });
      if (boxes.isEmpty()) continue;
      ++windows;
      const QString where = name + QLatin1Char(' ') + QLatin1String(units) + QLatin1Char(' ');
      QLineEdit* box = boxes.first();
      clickAt(box, box->rect().center());
      type(QStringLiteral("12.7"));
      press(Qt::Key_Left, QString(), selecting ? Qt::ShiftModifier : Qt::NoModifier);
      if (selecting) press(Qt::Key_Left, QString(), Qt::ShiftModifier);
      const QString typed = test::typingIn(box);
      // What a 5 typed then makes of the text: it replaces the selection or
      // stands at the caret.
      const int from = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
      const QString expected = QString(box->text()).replace(from, box->selectedText().size(), QStringLiteral("5"));
      const auto kept = [&](const char* change) {
        if (QApplication::focusWidget() != box || test::typingIn(box) != typed)
          faults << where + QLatin1String(change) + QStringLiteral(": ") + test::typingIn(box) +
                        QStringLiteral(", not ") + typed +
                        (QApplication::focusWidget() == box ? QString() : QStringLiteral(", the focus gone"));
      };
      // Maximised by its title bar's button and restored by the menu bar's,
      // the window stands as before.
      const auto maximiseAndRestore = [&](const char* arrangement) {
        const QStringList before = test::placesOf(w, view());
        maximiseByTitleBar(frameOf(w));
        if (!frameOf(w)->isMaximized()) {
          faults << where + QStringLiteral("not maximised by its button ") + QLatin1String(arrangement);
          return;
        }
        kept("maximised");
        restoreByMenuBar(main.menuBar());
        kept("restored");
        const QStringList after = test::placesOf(w, view());
        if (after != before)
          faults << where + QStringLiteral("restored %1:\n  ").arg(QLatin1String(arrangement)) +
                        after.join(QStringLiteral("\n  ")) + QStringLiteral("\n  before the Maximize:\n  ") +
                        before.join(QStringLiteral("\n  "));
        for (const QString& fault : test::buttonFaults(w, view()))
          faults << where + QStringLiteral("restored %1: ").arg(QLatin1String(arrangement)) + fault;
      };
      maximiseAndRestore("as it opened");
      chooseFromMenu(main.menuBar(), "ID_TileVertically");
      kept("tiled vertically");
      maximiseAndRestore("tiled in three");
      chooseFromMenu(main.menuBar(), "ID_TileHorizontally");
      kept("tiled horizontally");
      chooseFromMenu(main.menuBar(), "ID_Cascade");
      kept("cascaded");
      frameOf(w)->resize(frameOf(w)->size() - QSize(120, 90));
      test::settle();
      kept("resized");
      type(QStringLiteral("5"));
      if (QApplication::focusWidget() == box && box->text() != expected)
        faults << where + QStringLiteral("typed 5: \"%1\", not \"%2\"").arg(box->text(), expected);
    }
  }
  EXPECT_GT(windows, 200);
  EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, TypingKept,
                         ::testing::Values(QSize(1024, 600), QSize(1280, 720), QSize(1366, 768), QSize(1600, 1000)),
                         screenName);
