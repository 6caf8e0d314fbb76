// How long every registered window takes, as a user meets it: opening it
// (its load step and its first paint), one Calculate on its valid inputs
// (those of the every-window tests), its report laid out on the viewer's
// paper with its first page painted (without showing the viewer), and, for
// a window that saves, its Save (over the row of the run before) and the
// reopening of that project through Open Project.
//
//   quarvel_window_timing [runs [window ...]]
//
// Each window is opened afresh `runs` times (3 by default) under "English",
// a run going over every window in turn;
// each figure is the least CPU time of the runs, so that a busy machine
// counts less.  Prints the median and the slowest ten of each step, and
// every window whose valid inputs did not calculate.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "app/main_window.hpp"
#include "frame/calc_window.hpp"
#include "common/database.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "frame/page_printer.hpp"
#include "support/every_window.hpp"
#include "support/test_support.hpp"

using namespace quarvel;
using namespace quarvel::test;

namespace {

double cpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The viewer's first work on a report: the document laid out on its paper
// and its first page painted at the width of a preview of three quarters of
// a 1600-pixel screen.
struct TimingServices : RecordingServices {
  bool reported = false;
  void showReport(const ReportView& report) override {
    RecordingServices::showReport(report);
    const QPageLayout layout = defaultPageLayout();
    const QRect area = layout.paintRectPixels(static_cast<int>(kPrintDpi));
    report.document->layOut(QSizeF(area.size()));
    const double zoom = 1150.0 / layout.fullRectPixels(static_cast<int>(kPrintDpi)).width();
    QImage page(static_cast<int>(area.width() * zoom), static_cast<int>(area.height() * zoom), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.scale(zoom, zoom);
    report.document->paintPage(p, 0);
    reported = true;
  }
};

void closeAll() {
  for (QWidget* w : openWindows()) closeWindow(w->objectName());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Figures {
  double open = 1e9, calculate = -1, report = -1, save = -1, reopen = -1;
};

void keepLeast(double& figure, double value) { figure = figure < 0 ? value : std::min(figure, value); }

void printStep(const char* step, std::vector<std::pair<double, QString>> figures) {
  if (figures.empty()) return;
  std::sort(figures.begin(), figures.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<double> values;
  for (const auto& f : figures) values.push_back(f.first);
  std::sort(values.begin(), values.end());
  std::printf("\n%s: %zu windows, median %.2f ms CPU; the slowest ten:\n", step, figures.size(), values[values.size() / 2]);
  for (std::size_t i = 0; i < figures.size() && i < 10; ++i)
    std::printf("  %8.2f ms  %s\n", figures[i].first, figures[i].second.toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  ProgramFolder folder;
  Quarvel16Liquid main;
  Failure error;
  if (!main.load(&error)) {
    std::fprintf(stderr, "the main window does not load: %s\n", error.text.toUtf8().constData());
    return 1;
  }
  TimingServices services;
  Services::install(&services);

  QStringList names = windowNames();
  if (argc > 2) {
    names.clear();
    for (int i = 2; i < argc; ++i) names << QString::fromLocal8Bit(argv[i]);
  }
  std::map<QString, Figures> figures;
  QStringList failing;
  // The runs go over every window in turn, so that a busy spell of the
  // machine falls on one run of a window rather than on all of them.
  std::map<QString, bool> done;
  for (int run = 0; run < runs; ++run) {
    for (const QString& name : names) {
      if (done[name]) continue;
      Figures& f = figures[name];
      closeAll();
      UnitSystem = QStringLiteral("English");
      services.log.clear();
      double t = cpuMilliseconds();
      QWidget* w = showWindow(name);
      QCoreApplication::processEvents();
      f.open = std::min(f.open, cpuMilliseconds() - t);
      if (!w) {
        done[name] = true;
        continue;
      }

      const QList<QPushButton*> calculate = calculateButtons(w);
      if (calculate.isEmpty()) continue;
      enterValidInputs(w, QStringLiteral("English"));
      if (calculate.size() > 1) pressCalculate(w);
      // What typing the inputs changed is painted before Calculate is
      // pressed, as it is for the user.
      QCoreApplication::processEvents();
      services.log.clear();
      t = cpuMilliseconds();
      pressCalculate(w);
      QCoreApplication::processEvents();
      const double calculated = cpuMilliseconds() - t;
      if (services.log.join(QStringLiteral(" / ")).toStdString() != validNote(name, QStringLiteral("English"))) {
        if (run == 0) failing << name + QStringLiteral(": ") + services.log.join(QStringLiteral(" / "));
        done[name] = true;
        continue;
      }
      f.calculate = f.calculate < 0 ? calculated : std::min(f.calculate, calculated);

      QPushButton* report = reportButton(w);
      if (!report) continue;
      services.reported = false;
      t = cpuMilliseconds();
      report->click();
      const double reported = cpuMilliseconds() - t;
      if (services.reported) f.report = f.report < 0 ? reported : std::min(f.report, reported);

      auto* cw = dynamic_cast<CalcWindow*>(w);
      if (!cw || !cw->def().save.enabled) continue;
      const QString project = QStringLiteral("Timing ") + name;
      const auto& block = cw->def().layout.projectBoxIndex;
      for (int i = 0; i < 2; ++i)
        if (QLineEdit* e = cw->lineEdit(QStringLiteral("Text5(%1)").arg(block[static_cast<std::size_t>(i)])))
          e->setText(i == 0 ? project : QStringLiteral("Yard"));
      services.answers = {Answer::Yes};
      services.log.clear();
      t = cpuMilliseconds();
      cw->save();
      const double saved = cpuMilliseconds() - t;
      if (!services.log.join(QString()).contains(QLatin1String("could not"))) keepLeast(f.save, saved);
      closeAll();
      QString why;
      t = cpuMilliseconds();
      const bool reopened = openProjectNamed(project, &why);
      QCoreApplication::processEvents();
      if (reopened) keepLeast(f.reopen, cpuMilliseconds() - t);
    }
  }
  closeAll();
  Services::install(&test::services());

  std::vector<std::pair<double, QString>> open, calculate, report, save, reopen;
  for (const auto& [name, f] : figures) {
    if (f.open < 1e9) open.emplace_back(f.open, name);
    if (f.calculate >= 0) calculate.emplace_back(f.calculate, name);
    if (f.report >= 0) report.emplace_back(f.report, name);
    if (f.save >= 0) save.emplace_back(f.save, name);
    if (f.reopen >= 0) reopen.emplace_back(f.reopen, name);
  }
  std::printf("Every registered window, least of %d runs each (English):\n", runs);
  printStep("Open (load step and first paint)", open);
  printStep("Calculate on the valid inputs", calculate);
  printStep("Report laid out, first page painted", report);
  printStep("Save over the project of the run before", save);
  printStep("Reopened through Open Project", reopen);
  for (const QString& f : failing) std::printf("\ndid not calculate: %s\n", f.toUtf8().constData());
  return 0;
}
