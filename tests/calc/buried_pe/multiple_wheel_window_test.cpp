#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// The figure of each multiple-wheel window: the size its layout gives it,
// and the pipe drawn whole inside it.

namespace {

struct MultipleWheelWindowTest : ::testing::Test {
  test::ProgramFolder folder;
  Quarvel16Liquid main;
  void SetUp() override {
    QString error;
    ASSERT_TRUE(main.load(&error)) << error.toStdString();
    UnitSystem = QStringLiteral("English");
  }
  void TearDown() override {
    for (QWidget* w : openWindows()) closeWindow(w->objectName());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(MultipleWheelWindowTest, TheFigureShowsThePipeWholeWithinItsEdges) {
  const struct {
    const char* window;
    QSize size;
  } cases[] = {{"frmLiveLoad_MultipleWheelOverPipe", {304, 296}}, {"frmLiveLoad_MultipleWheelNotOverPipe", {296, 327}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    QWidget* w = showWindow(QLatin1String(c.window));
    ASSERT_NE(w, nullptr);
    auto* picture = w->findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(picture, nullptr);
    const QImage figure = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(figure.size(), c.size);
    // Nothing is drawn on the outermost pixels: no line or area runs out of
    // the picture.
    QStringList touched;
    for (int x = 0; x < figure.width(); ++x)
      for (int y : {0, figure.height() - 1})
        if (figure.pixel(x, y) != qRgb(255, 255, 255)) touched << QStringLiteral("%1,%2").arg(x).arg(y);
    for (int y = 0; y < figure.height(); ++y)
      for (int x : {0, figure.width() - 1})
        if (figure.pixel(x, y) != qRgb(255, 255, 255)) touched << QStringLiteral("%1,%2").arg(x).arg(y);
    EXPECT_TRUE(touched.isEmpty()) << touched.mid(0, 5).join(QLatin1Char(' ')).toStdString();
    // The pipe, in its own colour, ends above the foot of the picture.
    int lowest = -1;
    for (int y = 0; y < figure.height(); ++y)
      for (int x = 0; x < figure.width(); ++x)
        if (figure.pixel(x, y) == qRgb(200, 220, 255)) lowest = y;
    EXPECT_GT(lowest, figure.height() / 2) << "no pipe below the ground";
    EXPECT_LT(lowest, figure.height() - 8);
  }
}

}  // namespace
