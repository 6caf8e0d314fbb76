#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// What the reinforcement wizard leaves where the driver cannot look: where
// the focus goes after a failed page check, and the sketch on each page.

namespace {

struct ReinforcementWindowTest : ::testing::Test {
  test::ProgramFolder folder;
  Quarvel16Liquid main;
  QWidget* w = nullptr;
  QTabWidget* tabs = nullptr;
  void SetUp() override {
    QString error;
    ASSERT_TRUE(main.load(&error)) << error.toStdString();
    UnitSystem = QStringLiteral("English");
    test::services().log.clear();
    test::services().answers.clear();
    w = showWindow(QStringLiteral("frmReinforcementLiquid"));
    ASSERT_NE(w, nullptr);
    tabs = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
  }
  void TearDown() override {
    for (QWidget* open : openWindows()) closeWindow(open->objectName());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

}  // namespace
