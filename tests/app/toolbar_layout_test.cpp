/*
 * Checks how the toolbar looks once a layout is applied: captions, pictures, tooltips and the
 * place of the tools on the bar. The layout test builds a real main window per unit system and
 * measures the widgets Qt made for the actions, so the window must be shown and its events
 * processed before anything is measured. Pictures are judged by counting pixels that are not fully
 * transparent.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QToolButton>

#include "app/main_window.hpp"
#include "app/toolbar_layout.hpp"
#include "common/window_registry.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

// Pixels of a picture that are drawn (not transparent).
int drawnPixels(const QIcon& icon, int size) {
  // An icon may yield a smaller pixmap than asked for, so the loops take their bounds from the
  // image and not from size.
  const QImage image = icon.pixmap(size, size).toImage();
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) ++drawn;
  return drawn;
}

}  // namespace

// A doubled ampersand shows as one, and a single one vanishes while its letter stays: "Design &&
// &Stress" becomes "Design & Stress".
TEST(ToolbarLayout, CaptionsShowAsTheirAmpersandRuleSays) {
  const std::pair<const char*, const char*> cases[] = {
      {"Training && Workshops", "Training & Workshops"},
      {"&About Rezizuzi Quarvel...", "About Rezizuzi Quarvel..."},
      {"E&xit", "Exit"},
      {"Steel Pipe - Design && &Stress Analysis", "Steel Pipe - Design & Stress Analysis"},
      {"Units", "Units"},
  };
  for (const auto& [caption, shown] : cases)
    EXPECT_EQ(shownCaption(QString::fromLatin1(caption)), QString::fromLatin1(shown)) << caption;
}

// At 1600 pixels every tool of both layouts stands on one toolbar row, none
// behind the overflow button, each with a drawn picture and its caption as
// shown for its tooltip.
TEST(ToolbarLayout, EveryToolOfBothLayoutsFitsOneRowAt1600PixelsWithItsPicture) {
  test::ProgramFolder folder;
  for (const char* units : {"English", "Metric"}) {
    SCOPED_TRACE(units);
    Quarvel16Liquid w;
    QString error;
    ASSERT_TRUE(w.applyLayoutFor(QString::fromLatin1(units), &error)) << error.toStdString();
    // "stored" is the name when no layout file matches the unit system; the checks below would
    // then measure the wrong tools.
    ASSERT_NE(w.layoutName(), QStringLiteral("stored"));
    w.resize(1600, 1000);
    w.show();
    QApplication::processEvents();
    // The window system may refuse the size asked for, and the one-row check means something at
    // this width alone.
    ASSERT_EQ(w.width(), 1600);

    const QList<QToolBar*> bars = w.findChildren<QToolBar*>();
    ASSERT_EQ(bars.size(), 1);
    QToolBar* bar = bars.first();
    auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    EXPECT_TRUE(!overflow || !overflow->isVisible()) << "tools hide behind the overflow button";

    int buttons = 0;
    // -1 until the first visible tool sets it to the height of its centre. With that tool at 2 to
    // 41 the row is 21; a tool at 5 to 37 crosses it, one starting at 44 does not.
    int row = -1;
    for (QAction* a : bar->actions()) {
      if (a->isSeparator() || !a->isVisible()) continue;
      QWidget* shown = bar->widgetForAction(a);
      ASSERT_NE(shown, nullptr) << a->objectName().toStdString();
      EXPECT_TRUE(shown->isVisible()) << a->objectName().toStdString();
      EXPECT_TRUE(bar->rect().contains(shown->geometry())) << a->objectName().toStdString();
      if (row < 0) row = shown->geometry().center().y();
      EXPECT_TRUE(shown->geometry().top() <= row && row <= shown->geometry().bottom())
          << a->objectName().toStdString() << " is on another row";
      if (!qobject_cast<QToolButton*>(shown)) continue;  // the edition label and selector
      ++buttons;
      // At least 257 of the 1024 pixels must be drawn, so an empty or nearly empty icon fails.
      EXPECT_GT(drawnPixels(a->icon(), 32), 32 * 32 / 4) << a->objectName().toStdString() << " has no picture";
      EXPECT_EQ(a->toolTip(), shownCaption(a->text())) << a->objectName().toStdString();
    }
    // The loop passes over hidden tools, so this count is what notices one that has gone missing.
    EXPECT_EQ(buttons, 19);

    // The Help menu shows one ampersand.
    QAction* training = findTool(&w, QStringLiteral("ID_Training"));
    ASSERT_NE(training, nullptr);
    EXPECT_EQ(shownCaption(training->text()), QStringLiteral("Training & Workshops"));
  }
}

TEST(ToolbarLayout, TheMainWindowAndItsChildWindowsShowTheProgramsPicture) {
  test::ProgramFolder folder;
  Quarvel16Liquid w;
  w.show();
  const QImage own = programIcon().pixmap(32, 32).toImage();
  // Without this, two blank pictures would compare equal below and the test would pass.
  ASSERT_GT(drawnPixels(programIcon(), 32), 32 * 32 / 2);
  EXPECT_EQ(w.windowIcon().pixmap(32, 32).toImage(), own);
  for (const char* name : {"frmUnits", "frmDesignPressureLiquid"}) {
    QWidget* child = showWindow(QString::fromLatin1(name));
    ASSERT_NE(child, nullptr) << name;
    // showWindow returns the inner widget; the title bar's icon belongs to the MDI frame around
    // it, its parent.
    auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    ASSERT_NE(frame, nullptr) << name;
    EXPECT_EQ(frame->windowIcon().pixmap(32, 32).toImage(), own) << name;
  }
  w.area()->closeAllSubWindows();
}
