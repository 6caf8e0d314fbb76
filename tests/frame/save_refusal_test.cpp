#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <string>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// Where Save's refusals leave a tabbed window: the refusal for missing
// project details shows the first page with the focus in the empty detail;
// the refusal for an incomplete calculation either brings the page of the
// first empty box to the front with the focus in it, or leaves the page and
// the focus where they were, as each window's description says.

namespace {

struct SaveRefusalTest : test::MainWindowTest {};

TEST_F(SaveRefusalTest, EachRefusalLeavesThePageAndTheFocusWhereTheWindowSays) {
  const QString details = QStringLiteral("Please first complete project details. Project name and location are required.    ");
  const QString calculation = QStringLiteral("Please first complete calculation procedure. ");
  struct Case {
    const char* window;
    const char* what;
    std::function<void(CalcWindow&)> prepare;  // fills the project and leaves one box empty
    int page;            // the page shown when Save is pressed (enabled if it was not)
    const char* focus;   // the control with the focus then
    const char* message;
    int pageAfter;
    const char* focusAfter;
  };
  auto set = [](Window& w, const char* box, const char* text) { w.setText(QLatin1String(box), QLatin1String(text)); };
  const Case cases[] = {
      {"frmMaxPipeSpan", "an input left empty", [&](Window& w) {
         set(w, "Text5(0)", "Span");
         set(w, "Text5(1)", "Creek");
         set(w, "Text1(2)", "");
       }, 1, "Command3", "calculation", 1, "Command3"},
      {"frmMaxPipeSpan", "no name", [&](Window& w) { set(w, "Text5(1)", "Creek"); }, 1, "Command3", "details", 0,
       "Text5(0)"},
      {"frmHDD", "an input of the second page left empty", [&](Window& w) {
         set(w, "Text5(0)", "Bay crossing");
         set(w, "Text5(1)", "Mobile");
         set(w, "Text1(11)", "");
       }, 3, "Command3", "calculation", 3, "Command3"},
      {"frmHDD", "no location", [&](Window& w) { set(w, "Text5(0)", "Bay crossing"); }, 3, "Command3", "details", 0,
       "Text5(1)"},
      {"frmFlumeDesign", "the geometry not calculated", [&](Window& w) {
         set(w, "Text5(1)", "Creek");
         set(w, "Text5(2)", "Tulsa");
       }, 2, "Text13(0)", "calculation", 0, "Text1(0)"},
      {"frmFlumeDesign", "no location", [&](Window& w) { set(w, "Text5(2)", "Tulsa"); }, 2, "Text13(0)", "details",
       0, "Text5(1)"},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.window) + ", " + c.what;
    auto* w = dynamic_cast<CalcWindow*>(showWindow(QLatin1String(c.window)));
    ASSERT_NE(w, nullptr) << what;
    c.prepare(*w);
    QTabWidget* tabs = w->tabs();
    ASSERT_NE(tabs, nullptr) << what;
    tabs->setTabEnabled(c.page, true);
    tabs->setCurrentIndex(c.page);
    w->control(QLatin1String(c.focus))->setFocus();
    test::services().log.clear();
    w->findChild<QPushButton*>(w->def().layout.saveButton)->click();
    EXPECT_EQ(test::services().log,
              (QStringList{QStringLiteral("beep"), QStringLiteral("message Rezizuzi Quarvel | ") +
                                                       (QLatin1String(c.message) == QLatin1String("details") ? details
                                                                                                             : calculation)}))
        << what;
    EXPECT_EQ(tabs->currentIndex(), c.pageAfter) << what;
    EXPECT_EQ(w->focusWidget(), w->control(QLatin1String(c.focusAfter))) << what;
    closeWindow(QLatin1String(c.window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace

namespace {

// A result written by setResult that its mask shows as nothing holds the 0
// it shows: Save counts it as filled.  Once the user has typed into it and
// emptied it again it is an empty box, and Save asks for the calculation
// first.
TEST(ShownAsNothing, AComputedZeroCountsForSaveUntilTheUserEmptiesTheBox) {
  test::ProgramFolder folder;
  UnitSystem = QStringLiteral("English");
  WindowDef d;
  d.name = QStringLiteral("frmShownAsNothing");
  d.boxes = {inputBox(0, QStringLiteral("A"), QStringLiteral("A")),
             resultBox(1, QStringLiteral("R"), QStringLiteral("R"), QStringLiteral("#,###"))};
  d.steps.calculate = [](Window& win, const Inputs& in, Outputs&) { win.setResult("Text1(1)", in["Text1(0)"]); };
  d.save.enabled = true;
  d.save.required = boxNames(0, 1);
  CalcWindow w(d);
  w.setText(QStringLiteral("Text5(0)"), QStringLiteral("Zero"));
  w.setText(QStringLiteral("Text5(1)"), QStringLiteral("Here"));
  w.setText(QStringLiteral("Text1(0)"), QStringLiteral("0"));
  w.calculate();
  ASSERT_EQ(w.text(QStringLiteral("Text1(1)")), QString());
  const QString refusal = QStringLiteral("message Rezizuzi Quarvel | Please first complete calculation procedure. ");
  test::services().log.clear();
  w.save();
  EXPECT_FALSE(test::services().log.contains(refusal)) << test::services().log.join(QLatin1Char('\n')).toStdString();

  QLineEdit* r = w.lineEdit(QStringLiteral("Text1(1)"));
  r->setFocus();
  r->insert(QStringLiteral("5"));
  r->backspace();
  test::services().log.clear();
  w.save();
  EXPECT_TRUE(test::services().log.contains(refusal)) << test::services().log.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
