#pragma once
// The headless driver: runs the real program offscreen on a fresh copy of
// the program folder and carries out a script of commands, one a line,
// printing one line per result.

#include <QSize>
#include <QString>
#include <QStringList>
#include <deque>

#include "common/services.hpp"

namespace quarvel::drive {

class Driver : public Services {
 public:
  Driver();
  // Runs the script read from standard input; returns the exit code.
  int run();

  // Services, scripted.
  Answer message(const QString& title, const QString& text, Icon icon, Buttons buttons) override;
  void beep() override;
  int shellOpen(const QString& target) override;
  bool runProgram(const QString& program, const QStringList& arguments) override;
  QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) override;
  QDate today() override;
  QSize screenSize() override;
  void showReport(const ReportView& report) override;
  [[noreturn]] void endProcess(int exitCode) override;
  void programClosed() override;

 private:
  void prepareFolder();
  void startProgram();
  void command(const QString& line);
  [[noreturn]] void fail(const QString& why);
  void settle();
  void placeOnScreen();
  void place(QWidget* window, const QString& control);

  QString folder_;
  bool ownFolder_ = false;
  bool started_ = false;
  bool launchOk_ = true;
  QSize screen_{1280, 1024};
  bool screenSet_ = false;  // a script's screen: the main window sized as maximised on it
  QString pickedFile_;  // what the next file dialog returns: the file made present last
  std::deque<QString> answers_;
};

// One output line.
void print(const QString& line);

}  // namespace quarvel::drive
