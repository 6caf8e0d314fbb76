// How long the program takes from process start to its main window shown:
// the program's own start-up (the main window's load step with its layout,
// the reference database check, the splash) in a process of its own, timed
// until the main window and the splash have been painted once.
//
//   quarvel_startup_time [runs]
//
// Each run starts this program again as a child on a fresh copy of the
// program folder; the parent times the child from its start to the line it
// writes once both windows are painted, and the child reports the CPU time
// it used until then.  Prints the median and the slowest run.  The platform
// is the environment's (offscreen when none is set).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/main_window.hpp"
#include "app/platform_services.hpp"
#include "app/startup.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/test_support.hpp"

namespace {

double cpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Waits for the first paint of the main window and of the splash, then
// reports the CPU time and ends the process.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w == quarvel::mainWindow()) mainPainted_ = true;
      if (w->window() == quarvel::mainWindow() && w->objectName() == QLatin1String("Image1")) splashPainted_ = true;
      if (mainPainted_ && splashPainted_ && !reported_) {
        reported_ = true;
        // After this paint has ended.
        QTimer::singleShot(0, [] {
          std::printf("shown %.1f\n", cpuMilliseconds());
          std::fflush(stdout);
          std::_Exit(0);
        });
      }
    }
    return false;
  }

 private:
  bool mainPainted_ = false;
  bool splashPainted_ = false;
  bool reported_ = false;
};

// The program's main(), on the given program folder.
int child(int argc, char** argv, const QString& folder) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Rezizuzi Quarvel"));
  FirstPaint watch;
  app.installEventFilter(&watch);
  quarvel::setProgramFolder(folder);
  static quarvel::PlatformServices services;
  quarvel::Services::install(&services);
  quarvel::Main();
  return QApplication::exec();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && qstrcmp(argv[1], "--child") == 0) return child(1, argv, QString::fromLocal8Bit(argv[2]));

  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  QCoreApplication app(argc, argv);
  std::vector<double> wall, cpu;
  for (int i = 0; i < runs; ++i) {
    quarvel::test::ProgramFolder folder;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), folder.path()});
    if (!p.waitForReadyRead(30000)) {
      std::fprintf(stderr, "run %d: the program did not report its main window\n", i + 1);
      return 1;
    }
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const QByteArray line = p.readLine().trimmed();
    p.waitForFinished(10000);
    if (!line.startsWith("shown ")) {
      std::fprintf(stderr, "run %d: unexpected report \"%s\"\n", i + 1, line.constData());
      return 1;
    }
    wall.push_back(ms);
    cpu.push_back(line.mid(6).toDouble());
  }
  std::printf("start-up to the main window and splash painted, %d runs (%s):\n", runs,
              qgetenv("QT_QPA_PLATFORM").constData());
  std::printf("  wall: median %.1f ms, slowest %.1f ms\n", median(wall), *std::max_element(wall.begin(), wall.end()));
  std::printf("  CPU:  median %.1f ms, slowest %.1f ms\n", median(cpu), *std::max_element(cpu.begin(), cpu.end()));
  return 0;
}
