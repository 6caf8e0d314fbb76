#include <QApplication>

#include "common/text_width.hpp"
#include "driver.hpp"
#include "support/test_fonts.hpp"

int main(int argc, char** argv) {
  // Offscreen unless told otherwise: QUARVEL_DRIVE_SHOW=1 keeps the platform
  // of the environment, so that a script's windows can be looked at under X.
  if (qEnvironmentVariableIntValue("QUARVEL_DRIVE_SHOW") != 1) qputenv("QT_QPA_PLATFORM", "offscreen");
  quarvel::test::useTestFonts();
  QApplication app(argc, argv);
  quarvel::shapeTextsAlikeInEveryLanguage();
  QApplication::setApplicationName(QStringLiteral("Rezizuzi Quarvel"));
  quarvel::drive::Driver driver;
  return driver.run();
}
