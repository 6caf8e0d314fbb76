#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <vector>

#include "app/main_window.hpp"
#include "calc/branch_reinforcement/reinforcement_sketch.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// What the reinforcement wizard leaves where the driver cannot look: where
// the focus goes after a failed page check, and the sketch on each page.

namespace {

struct ReinforcementWindowTest : test::MainWindowTest {
  QWidget* w = nullptr;
  QTabWidget* tabs = nullptr;
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    w = showWindow(QStringLiteral("frmReinforcementLiquid"));
    ASSERT_NE(w, nullptr);
    tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
  }
  QLineEdit* box(int i) const { return w->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i)); }
  void fillHeader() {
    box(0)->setText(QStringLiteral("1000"));
    const char* const values[] = {"0.5", "6.065", "12.75", "42000", "0.375", "1.00"};
    for (int i = 0; i < 6; ++i) box(3 + i)->setText(QString::fromLatin1(values[i]));
  }
};

TEST_F(ReinforcementWindowTest, AFailedCheckShowsItsPageWithTheFocusInItsBox) {
  struct Case {
    const char* what;
    int arriveAt;     // tab index
    int box;          // the box made to fail
    const char* text;
    int backTo;       // tab index shown again
    int focus;        // box with the focus; -1: left where it was
  } cases[] = {
      {"the pressure", 1, 0, "", 0, 0},
      {"the SMYS of the header", 2, 6, "24000", 1, 6},
      {"the opening against the header", 2, 4, "13", 1, 4},
      {"the branch wall", 3, 11, "0", 2, 11},
  };
  for (const Case& c : cases) {
    fillHeader();
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(2);
    box(9)->setText(QStringLiteral("6.625"));
    box(10)->setText(QStringLiteral("35000"));
    box(11)->setText(QStringLiteral("0.280"));
    box(12)->setText(QStringLiteral("1.00"));
    tabs->setCurrentIndex(c.arriveAt - 1);
    box(c.box)->setText(QString::fromLatin1(c.text));
    tabs->setCurrentIndex(c.arriveAt);
    EXPECT_EQ(tabs->currentIndex(), c.backTo) << c.what;
    EXPECT_EQ(w->focusWidget(), box(c.focus)) << c.what;
  }
}

TEST_F(ReinforcementWindowTest, EveryPageShowsTheSketch) {
  for (int n = 1; n <= 4; ++n) {
    auto* picture = w->findChild<QLabel*>(QStringLiteral("Picture%1").arg(n));
    ASSERT_NE(picture, nullptr) << n;
    EXPECT_FALSE(picture->pixmap().isNull()) << n;
  }
}

// Going from step to step, the sketch stays where it stood: the pages'
// columns keep one width, whatever each page holds.
TEST_F(ReinforcementWindowTest, TheSketchKeepsItsPlaceFromStepToStep) {
  main.show();
  fillHeader();
  box(9)->setText(QStringLiteral("6.625"));
  box(10)->setText(QStringLiteral("35000"));
  box(11)->setText(QStringLiteral("0.280"));
  box(12)->setText(QStringLiteral("1.00"));
  // The sketch of each page, in the order of the pages.
  const int pictures[] = {2, 1, 3, 4};
  QPoint first;
  for (int k = 0; k < 4; ++k) {
    tabs->setCurrentIndex(k);
    ASSERT_EQ(tabs->currentIndex(), k) << test::services().log.join(QLatin1Char('\n')).toStdString();
    QCoreApplication::processEvents();
    auto* picture = w->findChild<QLabel*>(QStringLiteral("Picture%1").arg(pictures[k]));
    const QPoint at = picture->mapTo(tabs, QPoint(0, 0));
    if (k == 0) first = at;
    EXPECT_EQ(at, first) << "step " << k + 1;
  }
}

bool crosses(const QLineF& line, const QRectF& box) {
  if (box.contains(line.p1()) || box.contains(line.p2())) return true;
  const QLineF edges[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                          {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
  for (const QLineF& e : edges)
    if (line.intersects(e) == QLineF::BoundedIntersection) return true;
  return false;
}

// Every name the sketch gives stands whole in the picture and in a place of
// its own: no line, area, arrowhead or other name runs through it.
TEST(ReinforcementSketch, EveryLabelStandsClearOfTheLinesAndAreas) {
  const QSize size = branch_reinforcement::reinforcementSketchSize();
  const test::PaintedParts e = test::paintedParts(QSizeF(size), branch_reinforcement::paintReinforcementSketch);
  QStringList names;
  for (const test::PaintedText& t : e.texts) names << t.text;
  for (const char* n : {"A1", "A2", "A3", "AR", "d", "L", "M", "Th", "th", "Tb", "tb", "REINFORCEMENT", "ZONE"})
    EXPECT_TRUE(names.contains(QLatin1String(n))) << n;
  const QRectF picture(QPointF(0, 0), QSizeF(size));
  for (std::size_t i = 0; i < e.texts.size(); ++i) {
    const QRectF& box = e.texts[i].box;
    SCOPED_TRACE(e.texts[i].text.toStdString());
    EXPECT_TRUE(picture.contains(box));
    const QRectF inner = box.adjusted(1, 1, -1, -1);
    for (const QLineF& l : e.lines)
      EXPECT_FALSE(crosses(l, inner)) << "line " << l.p1().x() << "," << l.p1().y() << " to " << l.p2().x() << ","
                                      << l.p2().y();
    for (const QRectF& a : e.areas)
      EXPECT_FALSE(a.intersects(inner)) << "area at " << a.x() << "," << a.y() << " of " << a.width() << " x "
                                        << a.height();
    for (std::size_t k = 0; k < e.texts.size(); ++k)
      if (k != i) {
        EXPECT_FALSE(e.texts[k].box.intersects(inner)) << e.texts[k].text.toStdString();
      }
  }
}

}  // namespace
