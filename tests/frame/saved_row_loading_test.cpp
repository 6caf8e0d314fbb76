#include <gtest/gtest.h>

#include <QLineEdit>

#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "support/every_window.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

struct SavedRowLoadingTest : test::MainWindowTest {};

// A row written by another program may hold a text where a number belongs:
// the loader leaves such a box empty, as it does for a Null, instead of
// showing 0.
TEST_F(SavedRowLoadingTest, ANumberColumnHoldingNoNumberLoadsAsAnEmptyBox) {
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("INSERT INTO projects_liquid VALUES ('Foreign', 'design_pressure_liquid', "
                              "'frmDesignPressureLiquid')"));
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("INSERT INTO design_pressure_liquid VALUES (NULL, 'Foreign', 'Tulsa', '3/7/2025', '', "
                              "-1, 'twelve', NULL, 52000, '', 0.72, 'n/a')"));
  QString error;
  ASSERT_TRUE(openProjectNamed(QStringLiteral("Foreign"), &error)) << error.toStdString();
  auto* w = dynamic_cast<CalcWindow*>(findWindow(QStringLiteral("frmDesignPressureLiquid")));
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* box;
    const char* saved;
    const char* shown;
  } cases[] = {
      {"Text1(0)", "a text", ""},        {"Text1(1)", "Null", ""},
      {"Text1(2)", "a number", "52,000"}, {"Text1(3)", "an empty text", ""},
      {"Text1(4)", "a number", "0.72"},   {"Text1(5)", "a text", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(w->text(QLatin1String(c.box)), QLatin1String(c.shown)) << c.box << ": " << c.saved;
  EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

namespace {

// A project listed by its index row whose calculation row is gone says so
// when it is chosen, and leaves nothing behind: the next project reopened
// into the same window shows what it showed when it was saved.
TEST_F(SavedRowLoadingTest, AListedProjectWithoutItsRowSaysSoAndTheNextReopensAsSaved) {
  auto* w = dynamic_cast<CalcWindow*>(showWindow(QStringLiteral("frmDesignPressureLiquid")));
  ASSERT_NE(w, nullptr);
  test::enterValidInputs(w, QStringLiteral("English"));
  const std::pair<const char*, const char*> typed[] = {
      {"Text5(0)", "Kept"}, {"Text5(1)", "Tulsa"}, {"Text1(2)", "52000"}, {"Text1(3)", "0.250000"}};
  for (const auto& [box, text] : typed) w->lineEdit(QLatin1String(box))->setText(QLatin1String(text));
  test::pressCalculate(w);
  w->save();
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("INSERT INTO projects_liquid VALUES ('Gone', 'design_pressure_liquid', "
                              "'frmDesignPressureLiquid')"));
  auto& log = test::services().log;
  log.clear();
  QString error;
  ASSERT_TRUE(openProjectNamed(QStringLiteral("Gone"), &error)) << error.toStdString();
  EXPECT_EQ(log, QStringList{QStringLiteral("message Rezizuzi Quarvel | The project Gone could not be opened: its "
                                            "saved calculation is missing")});
  ASSERT_TRUE(openProjectNamed(QStringLiteral("Kept"), &error)) << error.toStdString();
  w = dynamic_cast<CalcWindow*>(findWindow(QStringLiteral("frmDesignPressureLiquid")));
  ASSERT_NE(w, nullptr);
  for (const auto& [box, text] : typed) EXPECT_EQ(w->text(QLatin1String(box)), QLatin1String(text)) << box;
}

}  // namespace
