/*
 * Connects the program to the desktop through Qt: message boxes, file dialogs, opening files, the
 * clock, the screen and the report preview. Callers reach these through one shared pointer, which
 * falls back to the desktop implementation when nothing else has been installed. Modal calls
 * return their result directly, while the report preview stays open on its own after the call has
 * returned.
 */
#include "app/platform_services.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QUrl>
#include <cstdlib>

#include "app/main_window.hpp"
#include "app/report_viewer.hpp"

namespace quarvel {

namespace {
// Returns a reference to the one pointer, so that get and install read and write the same slot.
Services*& installed() {
  static Services* s = nullptr;
  return s;
}
}  // namespace

// The fallback is built on the first call that finds the slot null. Installing null therefore
// brings the desktop services back at the next call.
Services& Services::get() {
  if (!installed()) {
    static PlatformServices platform;
    installed() = &platform;
  }
  return *installed();
}

// The pointer is kept without ownership, so the object must outlive its use or be replaced first.
void Services::install(Services* services) { installed() = services; }

QString Services::saveFileName(QWidget*, const QString&, const QString&, const QString&) { return {}; }

Answer PlatformServices::message(const QString& title, const QString& text, Icon icon, Buttons buttons) {
  QMessageBox box(mainWindow());
  box.setWindowTitle(title.isEmpty() ? kAppTitle : title);
  box.setText(text);
  switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
  }
  switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // Over a wait cursor an arrow is pushed for the time of the box. Qt stacks override cursors, so
  // one restore brings the caller's wait cursor back.
  const bool busy = QApplication::overrideCursor() != nullptr;
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int r = box.exec();
  if (busy) QApplication::restoreOverrideCursor();
  switch (r) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
  }
}

void PlatformServices::beep() { QApplication::beep(); }

// Local and absolute targets must exist, or the result is 2. Other targets go to the desktop as
// addresses without that test.
int PlatformServices::shellOpen(const QString& target) {
  const QUrl url = QUrl::fromUserInput(target);
  const bool isAddress = !url.isLocalFile() && !QFileInfo(target).isAbsolute();
  if (!isAddress && !QFileInfo::exists(target)) return 2;  // file not found
  const bool ok = QDesktopServices::openUrl(isAddress ? url : QUrl::fromLocalFile(target));
  return ok ? 42 : 31;  // 31: no program is associated with the file
}

bool PlatformServices::runProgram(const QString& program, const QStringList& arguments) {
  // The program starts in its own folder, not in the caller's current one.
  return QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
}

QString PlatformServices::openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                       const QString& filter) {
  return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString PlatformServices::saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                       const QString& filter) {
  return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

QDate PlatformServices::today() { return QDate::currentDate(); }

QSize PlatformServices::screenSize() {
  if (QScreen* s = QGuiApplication::primaryScreen()) return s->size();
  return QSize(1280, 1024);
}

void PlatformServices::showReport(const ReportView& report) {
  // The viewer is modeless and shares the document, so the window stays
  // usable and Report may be pressed again.
  auto* viewer = new ReportViewer(report, mainWindow());
  // A 1280 by 1024 screen gives a window of 960 by 768. The viewer deletes itself when closed, so
  // no pointer is kept here.
  const QSize screen = screenSize();
  viewer->resize(screen.width() * 3 / 4, screen.height() * 3 / 4);
  viewer->setModal(false);
  viewer->show();
}

void PlatformServices::endProcess(int exitCode) { std::exit(exitCode); }

void PlatformServices::programClosed() {}

}  // namespace quarvel
