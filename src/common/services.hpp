#pragma once
// Everything that would block the program or reach outside it goes through
// one service object: message boxes and questions, the beep, the desktop
// shell, file dialogs, today's date, the screen size, the report viewer and
// the end of the process.  The program installs the platform services; the
// test driver installs scripted ones, so no test waits on a dialog or starts
// a real program.

#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "common/print_document.hpp"

class QWidget;

class QTableWidget;

namespace quarvel {

enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// Title of message boxes that carry no title of their own.
inline const QString kAppTitle = QStringLiteral("Rezizuzi Quarvel");

// A report ready to be shown: the preview's caption, the name proposed for
// a PDF copy (without folder and suffix) and the document, whose text as
// lines (label/field pairs as "label = value") tests read.
struct ReportView {
  QString title;
  QString fileName;
  std::shared_ptr<PrintDocument> document;
  QStringList lines() const { return document ? document->lines() : QStringList(); }
};

class Services {
 public:
  virtual ~Services() = default;

  // A modal message box; returns the button chosen.  An empty title shows
  // the application's title.
  virtual Answer message(const QString& title, const QString& text, Icon icon,
                         Buttons buttons) = 0;
  virtual void beep() = 0;

  // Asks the desktop shell to open a file or an address with the verb
  // "open".  Returns the shell's result: above 32 on success, 0 to 32 on
  // failure (2: file not found, 31: no program is associated).
  virtual int shellOpen(const QString& target) = 0;
  // Starts a program directly, without waiting for it; false if it could not
  // be started.
  virtual bool runProgram(const QString& program, const QStringList& arguments = {}) = 0;

  // The common file dialog for picking a file; empty when cancelled.
  virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter) = 0;
  // The common file dialog for naming a file to write, starting from the
  // proposed path; empty when cancelled (as it is unless scripted).
  virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                               const QString& filter);

  virtual QDate today() = 0;
  // The screen's size in pixels (15 twips each).
  virtual QSize screenSize() = 0;

  // Shows a report in the print preview.
  virtual void showReport(const ReportView& report) = 0;

  // The process ends now: no window is asked, nothing is saved.
  [[noreturn]] virtual void endProcess(int exitCode) = 0;
  // The main window has closed; the program ends when its event loop returns.
  virtual void programClosed() = 0;

  // The installed services.
  static Services& get();
  static void install(Services* services);
};

// While one stands, a message with only an OK button is taken as answered
// OK without showing, and no beep sounds: the program repeats choices the
// user made (a reopened project's lists put back at their items) without
// saying again what it said to those choices.  A question still shows, and
// so does an error (a critical message: a reference table that cannot be
// read), which says what went wrong now, not what was said then.
class QuietMessages {
 public:
  QuietMessages() { ++depth(); }
  ~QuietMessages() { --depth(); }
  QuietMessages(const QuietMessages&) = delete;
  QuietMessages& operator=(const QuietMessages&) = delete;
  static bool on() { return depth() > 0; }

 private:
  static int& depth() {
    static int d = 0;
    return d;
  }
};

// Shorthands for the installed services.
inline Answer showMessage(const QString& title, const QString& text, Icon icon = Icon::None,
                          Buttons buttons = Buttons::Ok) {
  if (QuietMessages::on() && buttons == Buttons::Ok && icon != Icon::Critical) return Answer::Ok;
  return Services::get().message(title, text, icon, buttons);
}
inline void beep() {
  if (!QuietMessages::on()) Services::get().beep();
}

// A box whose text Calculate cannot take (not a number, out of range,
// empty): the beep, and, since many desktops sound none, a cue naming the
// box by its caption and the reason ("Not a number: Operating Pressure
// [psig]"; "Empty: ..." for a box left empty; "Out of range: ..." where the
// box keeps a number it was refused for): the box shows a red frame with
// that text as its tip until its text next changes (the user's edit or the
// program's write; a text written as the box shows it is no change) or the
// refusal is answered, and the main window's status bar shows the text for
// a few seconds.  Both come as soon as the caller has emptied and focused
// the box (and shown its page) as before, so that a caller empties the box
// before it shows a message; the reason is read from the box as it stands
// when refused() is called.
// The caption is the text of the label beside the box: its buddy, else the
// nearest label to its left on its row, else the one just above it.  `why`
// replaces the reason ("Not a date").
// A text refused as a number written in another convention ("12,75",
// "1 234.5", "1.234.567", digits of another script: NumberReading's
// otherNotation) adds kDecimalPointTip to the reason.
void refused(QWidget* box, const QString& why = QString());

// Said after the reason where a number was written in another convention.
inline const QString kDecimalPointTip = QStringLiteral(
    " (numbers are written with the digits 0 to 9 and a point for decimals, as in 12.75; only a comma groups "
    "thousands, as in 35,000)");
// A cell of a sheet that the program cannot take, once its window has
// answered it (a beep, or its own message) and made it the current cell:
// the main window's status bar names it by its column's and row's captions
// and the reason, read from its text ("Not a number: C-Runoff Coefficient,
// 3"), and the cell shows that text as its tip until its text next changes.
void refusedCell(QTableWidget* grid, int row, int column, const QString& why = QString());
// Whether a box shows the cue of a refusal.
bool showsRefusal(const QWidget* box);
// The refusal is answered (a calculation of the window `scope` succeeded):
// the status bar's line of it goes where it names a control in `scope`, and
// so do the cues of the boxes in `scope`.  A change of a refused box's or
// cell's text takes its own cue and line back.
void refusalAnswered(const QWidget* scope);

// Help topics.  A window with a help topic shows it when F1 is pressed
// anywhere in it (a key that a control leaves unhandled reaches its
// window), through the help viewer that the program's help installs; with
// none installed F1 shows nothing.
void setHelpTopic(QWidget* window, int contextId);
using HelpViewer = std::function<void(int contextId)>;
void setHelpViewer(HelpViewer viewer);

// Shell results from 0 to 32 are failures.
inline bool shellSucceeded(int result) { return result > 32; }

}  // namespace quarvel
