#pragma once
#include "common/services.hpp"

namespace quarvel {

// The services of the running program: real message boxes, the desktop
// shell, the file dialog and the print preview.
class PlatformServices : public Services {
 public:
  Answer message(const QString& title, const QString& text, Icon icon, Buttons buttons) override;
  void beep() override;
  int shellOpen(const QString& target) override;
  bool runProgram(const QString& program, const QStringList& arguments) override;
  QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override;
  QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                       const QString& filter) override;
  QDate today() override;
  QSize screenSize() override;
  void showReport(const ReportView& report) override;
  [[noreturn]] void endProcess(int exitCode) override;
  void programClosed() override;
};

}  // namespace quarvel
