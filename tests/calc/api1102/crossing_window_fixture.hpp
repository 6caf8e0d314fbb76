#pragma once
// What the tests of the two crossing windows share: the program loaded with
// one crossing window open, its boxes typed and its buttons pressed, and the
// design point a factor chart is handed when it opens.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>

#include "app/main_window.hpp"
#include "calc/api1102/factor_chart_windows.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

namespace quarvel::test {

// The design point the KHe chart marks when it opens now: from the Graph
// button of the crossing window beside KHe, or as the chart's window is
// shown (before a check has opened the results).
inline api1102::DesignPointRecord chartPoint(QWidget* crossing, bool byGraphButton) {
  closeWindow(QStringLiteral("frmKHe_Factor"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (byGraphButton) crossing->findChild<QAbstractButton*>(QStringLiteral("Command7(0)"))->click();
  else showWindow(QStringLiteral("frmKHe_Factor"));
  auto* chart = dynamic_cast<api1102::FactorChartWindow*>(findWindow(QStringLiteral("frmKHe_Factor")));
  return chart ? chart->point() : api1102::DesignPointRecord{};
}

// The program in English units with the crossing window `form` open.
class CrossingWindowTest : public MainWindowTest {
 protected:
  explicit CrossingWindowTest(const char* form) : form_(QString::fromLatin1(form)) {}
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    w = showWindow(form_);
    ASSERT_NE(w, nullptr);
  }
  void type(const char* box, const char* text) {
    w->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(QString::fromLatin1(text));
  }
  QString text(const char* box) const { return w->findChild<QLineEdit*>(QString::fromLatin1(box))->text(); }
  void click(const char* control) { w->findChild<QAbstractButton*>(QString::fromLatin1(control))->click(); }

  QWidget* w = nullptr;

 private:
  QString form_;
};

}  // namespace quarvel::test
