#include <QApplication>

#include "app/platform_services.hpp"
#include "app/startup.hpp"
#include "common/text_width.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  quarvel::shapeTextsAlikeInEveryLanguage();
  QApplication::setApplicationName(QStringLiteral("Rezizuzi Quarvel"));
  static quarvel::PlatformServices services;
  quarvel::Services::install(&services);
  quarvel::Main();
  return QApplication::exec();
}
