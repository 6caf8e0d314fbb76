#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {
struct CrossingWindows : test::MainWindowTest {};
}  // namespace

// The boxes of the two crossing windows select their whole text whenever
// they gain the focus, so that a typed value replaces the one shown.  A click
// gives the focus here: a line box selects its text by itself only for the
// Tab key.
TEST_F(CrossingWindows, ABoxSelectsItsWholeTextOnFocus) {
  struct Case {
    const char* window;
    const char* box;
  } cases[] = {{"frmLiquid_Highway", "Text1(0)"}, {"frmLiquid_Highway", "Text9(19)"},
               {"frmLiquid_Highway", "Text4"},    {"frmLiquid_Railroad", "Text3(5)"},
               {"frmLiquid_Railroad", "Text8"},   {"frmLiquid_Railroad", "Text6(2)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.box);
    QWidget* w = showWindow(QString::fromLatin1(c.window));
    ASSERT_NE(w, nullptr);
    auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr);
    box->setText(QStringLiteral("12,345.6"));
    box->setCursorPosition(3);
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &focus);
    QApplication::processEvents();
    EXPECT_EQ(box->selectedText().toStdString(), "12,345.6");
    closeWindow(QString::fromLatin1(c.window));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
