/*
 * Starts the test program: settles the environment and SQLite's file layer before Qt or a
 * connection uses them, then runs the tests with the recording services installed.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "common/text_width.hpp"
#include "support/lock_waits.hpp"
#include "support/test_fonts.hpp"
#include "support/test_support.hpp"

int main(int argc, char** argv) {
  // A platform named in the environment wins over the offscreen one.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  quarvel::test::useTestFonts();
  quarvel::test::countLockWaits();
  QApplication app(argc, argv);
  quarvel::shapeTextsAlikeInEveryLanguage();
  quarvel::Services::install(&quarvel::test::services());
  ::testing::InitGoogleTest(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  // A preview's document goes with the application that drew it.
  quarvel::test::services().document.reset();
  return failed;
}
