#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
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

// The splash shows its picture at the size of its design and the logo at its
// own size, which the program's logo file gives by its resolution: drawn four
// times as fine as its 160 x 56 pixels at 96 dpi, so that it stays sharp on a
// screen scaled up to 4 and in a report.
TEST(Splash, ShowsThePictureAndTheFineLogoAtTheirDesignSizes) {
  test::ProgramFolder folder;
  std::unique_ptr<Quarvel16Liquid> main(Main());
  QApplication::processEvents();
  QWidget* splash = findWindow(QStringLiteral("frmSplashLiquid"));
  ASSERT_NE(splash, nullptr);
  const QWidget* picture = splash->findChild<QWidget*>(QStringLiteral("Image1"));
  const QWidget* logo = splash->findChild<QWidget*>(QStringLiteral("Image2"));
  ASSERT_TRUE(picture && logo);
  EXPECT_EQ(splash->size(), QSize(649, 433));
  EXPECT_EQ(picture->size(), QSize(649, 433));
  EXPECT_EQ(logo->pos(), QPoint(0, 0));
  EXPECT_EQ(logo->size(), QSize(160, 56));
  const QImage file(programFile(QStringLiteral("logo.bmp")));
  EXPECT_GE(file.width(), 4 * 160);
}
