#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <memory>

#include "app/main_window.hpp"
#include "app/startup.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// The splash of the start closes itself 12 s after it loads and leaves the
// main window as it was.  (The driver holds this timer, so that no script
// depends on elapsed time; here its time runs out at once.)
TEST(Splash, ClosesItselfWhenItsTwelveSecondsRunOut) {
  test::ProgramFolder folder;
  std::unique_ptr<Quarvel16Liquid> main(Main());
  QApplication::processEvents();
  QWidget* splash = findWindow(QStringLiteral("frmSplashLiquid"));
  ASSERT_NE(splash, nullptr);
  auto* timer = splash->findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_TRUE(timer->isSingleShot());
  EXPECT_EQ(timer->interval(), 12000);

  timer->start(0);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(findWindow(QStringLiteral("frmSplashLiquid")), nullptr);
  EXPECT_TRUE(openWindows().isEmpty());
  EXPECT_TRUE(main->isVisible());
}
