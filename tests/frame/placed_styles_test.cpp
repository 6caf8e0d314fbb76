#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "common/window_registry.hpp"
#include "frame/window_layout.hpp"
#include "support/main_window_fixture.hpp"

using namespace quarvel;

// A part given a style sheet while its window is built carries it once the
// window stands in its frame or, shown on its own, is first polished; a part
// gone by then is passed over.

namespace {

const QString kSheet = QStringLiteral("QGroupBox::title { color: blue; }");

struct PlacingCase {
  const char* name;
  std::function<void(QWidget* window, QWidget* frame)> place;
};

TEST(PlacedStyles, APartCarriesItsSheetOnceItsWindowIsPlaced) {
  const PlacingCase cases[] = {
      {"placed in a frame", [](QWidget* window, QWidget* frame) { window->setParent(frame); }},
      {"polished on its own", [](QWidget* window, QWidget*) { window->ensurePolished(); }},
  };
  for (const PlacingCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto frame = std::make_unique<QWidget>();
    auto* window = new QWidget;
    auto* part = new QGroupBox(QStringLiteral("Reference"), window);
    auto* gone = new QGroupBox(window);
    layout::styleOncePlaced(window, part, kSheet);
    layout::styleOncePlaced(window, gone, kSheet);
    EXPECT_TRUE(part->styleSheet().isEmpty()) << "styled before its window was placed";
    delete gone;
    c.place(window, frame.get());
    EXPECT_EQ(part->styleSheet(), kSheet);
    if (!window->parentWidget()) delete window;
  }
  // A window that stands in its frame already styles its part at once.
  QWidget frame;
  auto* window = new QWidget(&frame);
  auto* part = new QGroupBox(window);
  layout::styleOncePlaced(window, part, kSheet);
  EXPECT_EQ(part->styleSheet(), kSheet);
}

struct PlacedStylesWindowTest : test::MainWindowTest {};

// The references of a buried-PE window show their captions in blue.
TEST_F(PlacedStylesWindowTest, AReferenceCaptionIsBlueInTheOpenedWindow) {
  QWidget* w = showWindow(QStringLiteral("frmLiveLoad_SingleWheel"));
  ASSERT_TRUE(w);
  auto* frame = w->findChild<QGroupBox*>(QStringLiteral("Frame3"));
  ASSERT_TRUE(frame);
  const QImage image = frame->grab().toImage();
  int blue = 0;
  for (int y = 0; y < image.height() / 4; ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.blue() > 150 && c.red() < 100 && c.green() < 100) ++blue;
    }
  EXPECT_GT(blue, 20) << "no blue caption at the top of the frame";
}

}  // namespace
