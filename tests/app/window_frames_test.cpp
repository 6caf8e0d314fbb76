#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>

#include "app/main_window.hpp"
#include "app/tool_dispatch.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

// The named controls a user reads or types into that show in the window.
QList<QWidget*> shownControls(QWidget* content) {
  QList<QWidget*> out;
  for (QWidget* w : content->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
    if (qobject_cast<QTabBar*>(w->parentWidget())) continue;  // the tab bar's own scroll buttons
    const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                         qobject_cast<QAbstractButton*>(w) || qobject_cast<QTextEdit*>(w);
    if (control && w->isVisibleTo(content) && !w->size().isEmpty()) out << w;
  }
  return out;
}

// The child of `top` that holds w (or w itself).
QWidget* branchOf(QWidget* top, QWidget* w) {
  while (w->parentWidget() && w->parentWidget() != top) w = w->parentWidget();
  return w;
}

// Two panels in the same place, one in front of the other, show one set of
// controls at a time.
bool stacked(QWidget* a, QWidget* b) {
  QWidget* common = a->parentWidget();
  while (common && !common->isAncestorOf(b)) common = common->parentWidget();
  if (!common) return false;
  QWidget* pa = branchOf(common, a);
  QWidget* pb = branchOf(common, b);
  return (pa != a || pb != b) && pa->geometry() == pb->geometry();
}

// Pairs of controls drawn over each other, and controls cut off by the
// contents' edge, as "A / B" and "A cut".  Edges that touch within a pixel
// or two (positions rounded from twips) do not count.
QStringList overlaps(QWidget* content) {
  const QList<QWidget*> controls = shownControls(content);
  QList<QRect> at;
  for (QWidget* c : controls) at << QRect(c->mapTo(content, QPoint(0, 0)), c->size());
  QStringList found;
  for (qsizetype i = 0; i < controls.size(); ++i) {
    if (!content->rect().contains(at[i])) found << controls[i]->objectName() + QStringLiteral(" cut");
    for (qsizetype j = i + 1; j < controls.size(); ++j) {
      if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i])) continue;
      const QRect both = at[i] & at[j];
      if (both.width() > 2 && both.height() > 2 && !stacked(controls[i], controls[j])) found << controls[i]->objectName() + QStringLiteral(" / ") + controls[j]->objectName();
    }
  }
  return found;
}

class WindowFrames : public ::testing::Test {
 protected:
  test::ProgramFolder folder;
  Quarvel16Liquid main;

  void SetUp() override {
    main.resize(1600, 1000);
    main.show();
    UnitSystem = QStringLiteral("English");
  }
  void TearDown() override {
    main.area()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::services().log.clear();
  }
  static QMdiSubWindow* frameOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }
};

}  // namespace

// Shrunk far below what its contents need, every window the user can size
// keeps its contents at their layout's size and scrolls them: no two
// controls drawn over each other, none cut off, a scroll bar wherever the
// contents are larger than the frame.
TEST_F(WindowFrames, EveryWindowShrunkKeepsItsLayoutsSizeAndScrolls) {
  int windows = 0;
  for (const QString& name : registeredWindows()) {
    QWidget* w = showWindow(name);
    if (!w) continue;
    // The menus and the splash have no title bar: the user neither sizes nor tiles them.
    if (frameOf(w)->windowFlags() & (Qt::FramelessWindowHint | Qt::CustomizeWindowHint)) {
      closeWindow(name);
      continue;
    }
    QWidget* content = windowContent(w);
    ++windows;
    SCOPED_TRACE(name.toStdString());
    QApplication::processEvents();
    EXPECT_EQ(overlaps(content).join(QStringLiteral(", ")).toStdString(), "") << "as opened";

    frameOf(w)->resize(160, 120);
    QApplication::processEvents();
    EXPECT_GE(content->width(), content->minimumSizeHint().width());
    EXPECT_GE(content->height(), content->hasHeightForWidth() ? content->heightForWidth(content->width())
                                                               : content->minimumSizeHint().height());
    EXPECT_EQ(overlaps(content).join(QStringLiteral(", ")).toStdString(), "") << "shrunk";
    auto* scroller = content->parentWidget() ? qobject_cast<QScrollArea*>(content->parentWidget()->parentWidget())
                                             : nullptr;
    ASSERT_NE(scroller, nullptr) << "the contents do not scroll";
    const QSize seen = scroller->viewport()->size();
    EXPECT_EQ(scroller->horizontalScrollBar()->isVisible(), content->width() > seen.width());
    EXPECT_EQ(scroller->verticalScrollBar()->isVisible(), content->height() > seen.height());
    closeWindow(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_GT(windows, 100);
}

// Tiled three at a time, the windows share the area without a control drawn
// over another; each frame fills its cell.
TEST_F(WindowFrames, TiledWindowsKeepTheirControlsApart) {
  const char* const names[] = {"frmLiquid_Highway", "frmDesignPressureLiquid", "frmUnits"};
  for (const char* tool : {"ID_TileHorizontally", "ID_TileVertically"}) {
    SCOPED_TRACE(tool);
    for (const char* name : names) ASSERT_NE(showWindow(QString::fromLatin1(name)), nullptr) << name;
    dispatchTool(&main, QString::fromLatin1(tool));
    QApplication::processEvents();
    const QRect area = main.area()->viewport()->rect();
    for (const char* name : names) {
      QWidget* w = findWindow(QString::fromLatin1(name));
      EXPECT_TRUE(area.contains(frameOf(w)->geometry())) << name;
      EXPECT_EQ(overlaps(windowContent(w)).join(QStringLiteral(", ")).toStdString(), "") << name;
    }
  }
}
