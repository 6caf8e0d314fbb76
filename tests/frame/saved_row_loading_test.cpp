#include <gtest/gtest.h>

#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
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
