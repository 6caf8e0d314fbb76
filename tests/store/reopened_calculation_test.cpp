#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <charconv>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/numtext_math.hpp"
#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "store/loader_registry.hpp"
#include "store/project_store.hpp"
#include "support/main_window_fixture.hpp"

using namespace quarvel;
using namespace quarvel::test;

// A saved project reopens and computes what it saved.  Every driver script
// that saves a calculated project runs again through the driver (run A),
// with reads inserted: what each command printed, the project name and the
// results of the saving window right after each Save, and the window's
// boxes before and after each pick.  A new program on the same program
// folder (run B) reopens the row that the last Save of each name wrote,
// brings the page of each Calculate button the script pressed to the front
// a tab at a time, presses them in the order the script last pressed them,
// and reads the results: each must show what the window showed at Save, and
// each press must say what the script's last press of it said where no
// input changed after that press.  Then other figures are typed into the
// open window's inputs and the row is reopened into it: the same again.
// And so for each pick that writes a number into an input box the user
// reaches: the box typed over at once with 0.97 times its figure, one
// decimal more than it showed.
//
// A row whose last Save showed no result is no calculated project, and a
// result the window hid or that shows what the user typed into it is none
// of the window's results.  A row that a sibling window of the family saved
// again reopens in the window that saved it first, another calculation:
// its boxes of the sibling's result columns show what the sibling showed,
// with no Calculate pressed.

namespace {

const QString kScripts = QStringLiteral(QUARVEL_DRIVER_SCRIPTS);

// The driver's commands that run before the program starts, preparing the
// program folder; every other command starts it.
bool preparesTheFolder(const QString& verb) {
  static const QSet<QString> verbs{QStringLiteral("file"),   QStringLiteral("units"),  QStringLiteral("user"),
                                   QStringLiteral("answer"), QStringLiteral("screen"), QStringLiteral("launch")};
  return verbs.contains(verb);
}

// A command of a script as the driver reads it: its verb, then a window,
// a control and the rest of the line, where the verb takes them.
struct Command {
  int line = 0;  // in the script's file, counted from 1
  QString text;
  QString verb, window, control, tail;
};

struct Script {
  std::vector<Command> commands;
  QStringList expected;  // the lines the script expects, in order
};

Command commandOf(int line, const QString& text) {
  Command c;
  c.line = line;
  c.text = text;
  QStringList words = text.split(QLatin1Char(' '));
  c.verb = words.takeFirst();
  static const QSet<QString> withoutWindow{QStringLiteral("file"),    QStringLiteral("units"),
                                           QStringLiteral("user"),    QStringLiteral("answer"),
                                           QStringLiteral("screen"),  QStringLiteral("launch"),
                                           QStringLiteral("windows"), QStringLiteral("project"),
                                           QStringLiteral("tool"),    QStringLiteral("open")};
  if (c.verb == QLatin1String("open")) c.window = words.join(QLatin1Char(' '));
  if (withoutWindow.contains(c.verb)) {
    c.tail = words.join(QLatin1Char(' '));
    return c;
  }
  c.window = words.value(0);
  if (c.verb == QLatin1String("close")) return c;
  c.control = words.value(1);
  c.tail = words.mid(2).join(QLatin1Char(' '));
  return c;
}

// A script as the acceptance tests read it: "> " lines are expected lines,
// "#" lines and blank lines are comments, every other line is a command.
Script readScript(const QString& path) {
  Script s;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return s;
  const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    const QString& raw = lines[i];
    if (raw.startsWith(QLatin1String("> ")) || raw == QLatin1String(">")) {
      s.expected << raw.mid(2);
      continue;
    }
    const QString text = raw.trimmed();
    if (text.isEmpty() || raw.startsWith(QLatin1Char('#')) || text.startsWith(QLatin1Char('#'))) continue;
    s.commands.push_back(commandOf(i + 1, text));
  }
  return s;
}

// The scripts that may save a project: those that type into the project
// block of a window that saves.  Which of them save a calculated project
// only their run shows.
std::vector<std::string> scriptsNamingAProject() {
  std::vector<std::string> out;
  QDirIterator it(kScripts, {QStringLiteral("*.qdt")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    for (const Command& c : readScript(path).commands)
      if (c.verb == QLatin1String("set") && c.control.startsWith(QLatin1String("Text5(")) &&
          store::tableOfWindow(c.window)) {
        QString name = QDir(kScripts).relativeFilePath(path);
        name.chop(4);
        out.push_back(name.toStdString());
        break;
      }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// What the test needs to know of a window that saves, read from the open
// window and its description.
struct Box {
  QString name;
  bool result = false;
  bool typed = false;  // an input the user types into
};
struct WindowFacts {
  QString name, table;
  store::StoreKind store = store::StoreKind::ProjectsPair;
  QString saveButton, projectBox;
  QStringList steps;           // its Calculate buttons
  QHash<QString, int> pageOf;  // the page of a Calculate button or a box that stands on one
  QString tabControl;
  QStringList pages, pageCaptions;
  std::vector<Box> boxes;
  QHash<QString, QString> columnOf, controlOf;  // a saved box's column, and the box of a column
  // The controls whose use changes no input: the project block, the notes,
  // the pages, Save, Report and the Calculate buttons.
  QSet<QString> noInputs;

  // Whether a command changes an input of the window.
  bool changesAnInput(const Command& c) const {
    if (c.verb == QLatin1String("pick") || c.verb == QLatin1String("key")) return true;
    return (c.verb == QLatin1String("set") || c.verb == QLatin1String("click")) && !noInputs.contains(c.control);
  }

  QStringList results() const {
    QStringList out;
    for (const Box& b : boxes)
      if (b.result) out << b.name;
    return out;
  }
  QStringList typedBoxes() const {
    QStringList out;
    for (const Box& b : boxes)
      if (b.typed) out << b.name;
    return out;
  }
};

// The driver in a process of its own on a program folder, one command at a
// time: after each command the driver prints the main window's layout, so
// that every line it printed is known to come from that command.  It is
// waited for as long as it takes.
class Drive {
 public:
  explicit Drive(const QString& programFolder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUARVEL_DRIVE_FOLDER"), programFolder);
    env.remove(QStringLiteral("QUARVEL_DRIVE_SHOW"));
    process_.setProcessEnvironment(env);
    process_.start(QStringLiteral(QUARVEL_DRIVE), QStringList{});
    process_.waitForStarted(-1);
  }
  ~Drive() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(-1)) process_.kill();
  }
  Drive(const Drive&) = delete;
  Drive& operator=(const Drive&) = delete;

  // A command that prepares the program folder before the program starts:
  // it prints nothing.
  void prepare(const QString& command) { write(command + QLatin1Char('\n')); }
  // What a command printed; once the driver has ended, what it printed
  // before it ended (ended() tells).
  QStringList run(const QString& command) {
    QStringList said;
    if (ended_) return said;
    write(command + QLatin1Char('\n') + kMark + QLatin1Char('\n'));
    int marks = command == kMark ? 2 : 1;
    while (marks > 0) {
      const std::optional<QString> line = readLine();
      if (!line) {
        ended_ = true;
        break;
      }
      if (line->startsWith(kMarkPrinted) && --marks == 0) break;
      said << *line;
    }
    return said;
  }
  // A control's text as `get` prints it.
  QString get(const QString& window, const QString& control) {
    const QStringList said = run(QStringLiteral("get %1 %2").arg(window, control));
    const QString prefix = window + QLatin1Char('.') + control + QStringLiteral(" = ");
    return said.size() == 1 && said[0].startsWith(prefix) ? said[0].mid(prefix.size())
                                                          : QStringLiteral("<%1>").arg(said.join(QLatin1Char('\n')));
  }
  bool ended() const { return ended_; }
  // How the driver ended, with what it wrote to standard error.
  QString ending() {
    process_.closeWriteChannel();
    process_.waitForFinished(-1);
    return QStringLiteral("the driver ended with %1: %2")
        .arg(process_.exitCode())
        .arg(QString::fromUtf8(process_.readAllStandardError()).trimmed());
  }

 private:
  const QString kMark = QStringLiteral("get Quarvel16Liquid @layout");
  const QString kMarkPrinted = QStringLiteral("Quarvel16Liquid.@layout = ");

  void write(const QString& text) {
    process_.write(text.toUtf8());
    process_.waitForBytesWritten(-1);
  }
  std::optional<QString> readLine() {
    while (!process_.canReadLine()) {
      if (process_.state() == QProcess::NotRunning) return std::nullopt;
      process_.waitForReadyRead(-1);
    }
    QByteArray line = process_.readLine();
    if (line.endsWith('\n')) line.chop(1);
    return QString::fromUtf8(line);
  }

  QProcess process_;
  bool ended_ = false;
};

const QString kOverwrite = QStringLiteral(
    "| Project with same name already exists in the database. Would you like to save changes? ");

// A press of a Calculate button: what it printed and the answers its
// messages took.
struct Press {
  int at = 0;  // the command
  QString button;
  QStringList said, answers;
  // No input of the window changed since: what it said stands with the
  // results of the Save.
  bool standing = true;
};

// A Save that wrote its row, with what the window showed then.
struct Saved {
  int at = 0, line = 0;     // the command, and its line in the script
  bool calculated = false;  // a result of the window shows
  QString window, project, units, key;
  // Each result box the window showed, with its text: not one that the
  // window hid, nor one that shows what the user typed since the last
  // Calculate.
  QHash<QString, QString> results;
  std::vector<Press> presses;       // each Calculate button's last press before it, in that order
};

struct Pick {
  int at = 0;
  QString window;
  QHash<QString, QString> before, after;  // each input box's text
  QSet<QString> beyondReach;  // boxes it changed that the window hid or disabled
};

// A box typed over right after a command.
struct TypedOver {
  int after = -1;
  QString window, box, text;
};

struct RunA {
  std::vector<Saved> saves;  // the Saves that wrote their rows, in order
  int refused = 0;           // Saves that wrote nothing
  std::vector<Pick> picks;   // in the windows that save
  QStringList said;          // what the script's own commands printed
  // Where the driver ended before the script did: by an error line (a
  // command the run cannot carry out), or otherwise.
  QString broke, failure;
};

// The Saves compared: the last Save of each row, in script order, where
// the window showed results (a row saved without them is no calculated
// project).
std::vector<Saved> lastOfEachRow(const std::vector<Saved>& saves) {
  std::map<QString, Saved> last;
  for (const Saved& s : saves) last[s.key] = s;
  std::vector<Saved> out;
  for (const auto& [key, s] : last)
    if (s.calculated) out.push_back(s);
  std::sort(out.begin(), out.end(), [](const Saved& a, const Saved& b) { return a.at < b.at; });
  return out;
}

// 0.97 times the figure a text shows, with one decimal more than it shows.
QString typedOver(const QString& shown) {
  const std::optional<double> v = parseNumber(shown.toStdString());
  if (!v) return {};
  const QString t = shown.trimmed();
  const qsizetype point = t.indexOf(QLatin1Char('.'));
  int decimals = 0;
  for (qsizetype i = point + 1; point >= 0 && i < t.size() && t[i].isDigit(); ++i) ++decimals;
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, *v * 0.97, std::chars_format::fixed, decimals + 1);
  return QString::fromLatin1(buf, r.ptr - buf);
}

// The counts of one script, printed with its result.
struct Tally {
  int saves = 0;        // Saves compared
  int picks = 0;        // picks before them in their windows
  int variants = 0;     // picks typed over
  int refused = 0;      // variants whose Save wrote nothing
  int reopenings = 0;   // rows reopened, into a new window or an open one
  int siblings = 0;     // of them, into a window of the family other than the saving one
  int results = 0;      // result boxes compared
};

struct SavedProjectReopened : MainWindowTest, testing::WithParamInterface<std::string> {
  std::map<QString, std::optional<WindowFacts>> facts_;
  Tally tally;

  // The facts of a window that saves; nullptr for any other name.
  const WindowFacts* facts(const QString& name) {
    if (name.isEmpty()) return nullptr;
    auto it = facts_.find(name);
    if (it == facts_.end()) it = facts_.emplace(name, readFacts(name)).first;
    return it->second ? &*it->second : nullptr;
  }

  static std::optional<WindowFacts> readFacts(const QString& name) {
    const store::CalculationTable* table = store::tableOfWindow(name);
    if (!table || !isWindowRegistered(name)) return std::nullopt;
    auto* w = dynamic_cast<CalcWindow*>(showWindow(name));
    if (!w) return std::nullopt;
    const WindowDef& def = w->def();
    WindowFacts f;
    f.name = name;
    f.table = table->table;
    f.store = table->store;
    f.saveButton = def.layout.saveButton;
    f.projectBox = projectBoxNameOf(def, 0);
    if (def.steps.calculate || def.steps.own.empty()) f.steps << w->mainStep().button;
    for (const StepDef& s : w->steps())
      if (!f.steps.contains(s.button)) f.steps << s.button;
    for (const BoxDef& b : def.boxes)
      f.boxes.push_back({boxNameOf(def, b), b.result, !b.result && !b.readOnly && !b.locked && !b.disabled});
    if (QTabWidget* tabs = w->tabs()) {
      f.tabControl = tabs->objectName();
      for (int k = 0; k < tabs->count(); ++k) {
        f.pages << w->page(k)->objectName();
        f.pageCaptions << tabs->tabText(k);
        QStringList placed = f.steps;
        for (const Box& b : f.boxes) placed << b.name;
        for (const QString& control : placed)
          if (QWidget* c = w->control(control); c && w->page(k)->isAncestorOf(c)) f.pageOf.insert(control, k);
      }
    }
    for (const SaveColumn& c : saveColumnsOf(def)) {
      f.columnOf.insert(c.control, c.name);
      f.controlOf.insert(c.name, c.control);
    }
    for (int i = 0; i < 3; ++i) f.noInputs << projectBoxNameOf(def, i);
    if (w->notes()) f.noInputs << w->notes()->objectName();
    f.noInputs << f.saveButton << def.layout.reportButton;
    for (const ReportDef& r : def.moreReports) f.noInputs << r.button;
    for (const QString& c : f.steps + f.pages) f.noInputs << c;
    closeWindow(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::services().log.clear();
    return f;
  }

  // Runs the script through the driver on a fresh program folder, with a
  // box typed over where `typed` says, up to command `until`.
  RunA runA(const Script& script, const QString& programFolder, const TypedOver& typed = {},
            int until = std::numeric_limits<int>::max()) {
    RunA run;
    Drive drive(programFolder);
    QString units = QStringLiteral("English");
    QStringList answers;  // queued by `answer`, taken by each message in turn
    std::map<QString, std::map<QString, Press>> pressed;  // window: button: its last press
    std::map<QString, QHash<QString, QString>> typedResults;  // window: the results typed since a press
    bool started = false;
    // The answers a command's messages took.
    auto take = [&answers](const QStringList& said) {
      QStringList took;
      for (const QString& line : said)
        if (line.startsWith(QLatin1String("message ")) && !answers.isEmpty()) took << answers.takeFirst();
      return took;
    };
    auto inputs = [&drive](const WindowFacts& f) {
      QHash<QString, QString> out;
      for (const QString& b : f.typedBoxes()) out.insert(b, drive.get(f.name, b));
      return out;
    };
    // The picks are read in the script's own run; a box typed over changes
    // none of them.
    const bool readPicks = typed.after < 0;
    for (int i = 0; i < static_cast<int>(script.commands.size()) && i <= until; ++i) {
      const Command& c = script.commands[i];
      if (c.verb == QLatin1String("units")) units = c.tail;
      if (c.verb == QLatin1String("answer")) answers << c.tail;
      if (!started && preparesTheFolder(c.verb)) {
        drive.prepare(c.text);
        continue;
      }
      started = true;
      const WindowFacts* f = facts(c.window);
      Pick pick;
      if (f && readPicks && c.verb == QLatin1String("pick")) pick = {i, f->name, inputs(*f), {}, {}};
      const QStringList said = drive.run(c.text);
      run.said << said;
      const QStringList took = take(said);
      if (drive.ended()) {
        const QString last = said.value(said.size() - 1);
        if (last != QLatin1String("ended"))
          (last.startsWith(QLatin1String("error ")) ? run.broke : run.failure) =
              QStringLiteral("line %1 `%2`: %3\n%4").arg(c.line).arg(c.text, said.join(QLatin1Char('\n')), drive.ending());
        break;
      }
      // A deletion the user confirms ends the rows of that name.
      for (int m = 0, answer = 0; m < said.size(); ++m) {
        if (!said[m].startsWith(QLatin1String("message "))) continue;
        const bool yes = took.value(answer++) == QLatin1String("Yes");
        const qsizetype from = said[m].indexOf(QLatin1String("Do you really want to delete project: \""));
        if (!yes || from < 0) continue;
        const QString name = said[m].mid(from).section(QLatin1Char('"'), 1, 1);
        std::erase_if(run.saves, [&name](const Saved& s) { return store::sameProjectName(s.project, name); });
      }
      if (!f) continue;
      if (readPicks && c.verb == QLatin1String("pick")) {
        pick.after = inputs(*f);
        const int front = pageInFront(drive, *f);
        for (const QString& b : pick.after.keys())
          if (pick.after.value(b) != pick.before.value(b) && told(*f, b, front) &&
              !drive.run(QStringLiteral("state %1 %2").arg(f->name, b)).value(0).endsWith(QLatin1String("enabled visible")))
            pick.beyondReach << b;
        run.picks.push_back(pick);
      }
      if (f->changesAnInput(c))
        for (auto& [button, p] : pressed[f->name]) p.standing = false;
      if (c.verb == QLatin1String("click") && f->steps.contains(c.control)) {
        pressed[f->name][c.control] = Press{i, c.control, said, took};
        typedResults[f->name].clear();
      }
      if (c.verb == QLatin1String("set") && f->results().contains(c.control))
        typedResults[f->name].insert(c.control, c.tail);
      if (c.verb == QLatin1String("click") && c.control == f->saveButton) {
        const bool wrote = said.isEmpty() || (said.size() == 1 && said[0].startsWith(QLatin1String("message ")) &&
                                              said[0].endsWith(kOverwrite) && took == QStringList{QStringLiteral("Yes")});
        if (wrote) run.saves.push_back(saved(drive, *f, i, c.line, units, typedResults[f->name], pressed[f->name]));
        else ++run.refused;
      }
      if (i == typed.after) take(drive.run(QStringLiteral("set %1 %2 %3").arg(typed.window, typed.box, typed.text)));
    }
    return run;
  }

  // What the window showed right after a Save that wrote its row.
  static Saved saved(Drive& drive, const WindowFacts& f, int at, int line, const QString& units,
                     const QHash<QString, QString>& typed, const std::map<QString, Press>& pressed) {
    Saved s;
    s.at = at;
    s.line = line;
    s.window = f.name;
    s.project = drive.get(f.name, f.projectBox);
    s.units = units;
    const bool english = f.store == store::StoreKind::EnglishProjects || f.store == store::StoreKind::EnglishReports;
    s.key = (english ? QStringLiteral("English") : units) + QLatin1Char('/') + f.table + QLatin1Char('/') +
            s.project.toCaseFolded();
    const int front = pageInFront(drive, f);
    for (const QString& r : f.results()) {
      const QString shown = drive.get(f.name, r);
      if (told(f, r, front) &&
          drive.run(QStringLiteral("state %1 %2").arg(f.name, r)).value(0).endsWith(QLatin1String(" hidden")))
        continue;
      s.calculated = s.calculated || !shown.isEmpty();
      if (!typed.contains(r) || typed.value(r) != shown) s.results.insert(r, shown);
    }
    for (const auto& [button, p] : pressed) s.presses.push_back(p);
    std::sort(s.presses.begin(), s.presses.end(), [](const Press& a, const Press& b) { return a.at < b.at; });
    return s;
  }

  // The page in front; -1 without pages.
  static int pageInFront(Drive& d, const WindowFacts& f) {
    return f.tabControl.isEmpty() ? -1 : static_cast<int>(f.pageCaptions.indexOf(d.get(f.name, f.tabControl)));
  }
  // Whether the driver's `state` tells if a box shows: a box on a page
  // behind the one in front is hidden whatever it shows there.
  static bool told(const WindowFacts& f, const QString& box, int front) {
    return !f.pageOf.contains(box) || f.pageOf.value(box) == front;
  }

  // Brings page `to` to the front as the user does, a tab at a time from
  // the page in front; false where a page does not come, with what was said.
  static bool walk(Drive& d, const WindowFacts& f, int to, QStringList* said) {
    for (int steps = 0; steps <= f.pages.size(); ++steps) {
      const int at = pageInFront(d, f);
      if (at == to) return true;
      if (at < 0) return false;
      const int next = at + (to > at ? 1 : -1);
      *said << d.run(QStringLiteral("click %1 %2").arg(f.name, f.pages[next]));
    }
    return false;
  }

  // The entry of Open Project that opens the row.
  QString entryOf(Drive& d, const Saved& s) {
    d.run(QStringLiteral("open frmOpenProject"));
    const QStringList items = d.run(QStringLiteral("items frmOpenProject List1"));
    d.run(QStringLiteral("close frmOpenProject"));
    QStringList captions;
    if (const store::CalculationTable* t = store::tableOfWindow(s.window))
      for (const QString& w : t->windows) captions << QStringLiteral(" (") + store::windowCaptionOf(w) + QLatin1Char(')');
    for (const QString& line : items) {
      const QString entry = line.section(QStringLiteral(" = "), 1);
      const QString name = entry.left(s.project.size());
      const QString rest = entry.mid(s.project.size());
      if (store::sameProjectName(name, s.project) && (rest.isEmpty() || captions.contains(rest))) return entry;
    }
    return {};
  }

  // Reopens a saved row, presses its Calculate buttons and compares the
  // results and what the presses said with the Save: the differences, a
  // line each.
  QStringList compare(Drive& d, const Saved& s, const QString& entry) {
    const QStringList opened = d.run(QStringLiteral("project ") + entry);
    const QStringList windows = d.run(QStringLiteral("windows"));
    const WindowFacts* r = facts(windows.value(0).section(QLatin1Char(' '), 1));
    if (d.ended() || !r || r->table != facts(s.window)->table)
      return {QStringLiteral("the row opens no window of its table: ") + (opened + windows).join(QStringLiteral(" / ")) +
              (d.ended() ? QLatin1Char(' ') + d.ending() : QString())};
    ++tally.reopenings;
    if (r->name != s.window) ++tally.siblings;
    QStringList faults;
    // The box of the reopened window that shows each result of the Save: a
    // sibling window of the family shows the saving window's results in
    // the boxes of their columns.
    QHash<QString, QString> boxOf;
    for (const QString& box : s.results.keys()) {
      const QString own = r->name == s.window ? box : r->controlOf.value(facts(s.window)->columnOf.value(box));
      if (!own.isEmpty()) boxOf.insert(box, own);
    }
    QHash<QString, QString> reopened;
    for (const QString& box : boxOf.keys()) reopened.insert(box, d.get(r->name, boxOf.value(box)));
    // The saving window's presses, where the row reopens in it.
    if (r->name == s.window) {
      for (const Press& p : s.presses) {
        QStringList walked;
        if (r->pageOf.contains(p.button) && !walk(d, *r, r->pageOf.value(p.button), &walked)) {
          faults << QStringLiteral("the page of %1 does not come to the front: %2")
                        .arg(p.button, walked.join(QStringLiteral(" / ")));
          break;
        }
        for (const QString& a : p.answers) d.run(QStringLiteral("answer ") + a);
        const QStringList said = d.run(QStringLiteral("click %1 %2").arg(r->name, p.button));
        if (p.standing && said != p.said)
          faults << QStringLiteral("%1 said \"%2\" before the Save / \"%3\" after reopening")
                        .arg(p.button, p.said.join(QStringLiteral(" / ")), said.join(QStringLiteral(" / ")));
      }
    }
    for (const QString& box : facts(s.window)->results()) {
      if (!boxOf.contains(box)) continue;
      const QString now = d.get(r->name, boxOf.value(box));
      ++tally.results;
      if (now != s.results.value(box))
        faults << QStringLiteral("%1: %2 at Save / %3 reopened / %4 after Calculate")
                      .arg(boxOf.value(box), s.results.value(box), reopened.value(box), now);
    }
    if (d.ended()) faults << d.ending();
    return faults;
  }

  // Run B: a new program on the folder reopens the row of each Save, and
  // reopens it again into its window with other figures typed.
  QStringList runB(const std::vector<Saved>& saves, const QString& programFolder) {
    QStringList faults;
    Drive d(programFolder);
    QString units;
    for (const Saved& s : saves) {
      const QString what = QStringLiteral("project \"%1\" (%2 under %3, the Save of line %4)")
                               .arg(s.project, s.window, s.units)
                               .arg(s.line);
      auto fault = [&faults, &what](const QString& how, const QStringList& lines) {
        if (!lines.isEmpty())
          faults << what + QStringLiteral(", ") + how + QStringLiteral(":\n    ") + lines.join(QStringLiteral("\n    "));
      };
      if (units.isEmpty()) d.prepare(QStringLiteral("units ") + s.units);
      else if (units != s.units) d.run(QStringLiteral("units ") + s.units);
      units = s.units;
      const QString entry = entryOf(d, s);
      if (entry.isEmpty()) {
        faults << what + QStringLiteral(": not in Open Project's list");
        continue;
      }
      fault(QStringLiteral("reopened in a new program"), compare(d, s, entry));
      // Other figures in the open window's inputs, then the row again.
      const QString front = d.run(QStringLiteral("windows")).value(0).section(QLatin1Char(' '), 1);
      if (const WindowFacts* r = facts(front)) {
        for (const QString& box : r->typedBoxes()) {
          const QString other = typedOver(d.get(r->name, box));
          d.run(QStringLiteral("set %1 %2 %3").arg(r->name, box, other.isEmpty() ? QStringLiteral("1") : other));
        }
        fault(QStringLiteral("reopened into its window with other figures typed"), compare(d, s, entry));
        d.run(QStringLiteral("close ") + r->name);
      }
      if (d.ended()) break;
    }
    return faults;
  }
};

std::string nameOfScript(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace

TEST_P(SavedProjectReopened, ComputesWhatTheWindowShowedAtSave) {
  const QString path = kScripts + QLatin1Char('/') + QString::fromStdString(GetParam()) + QStringLiteral(".qdt");
  const Script script = readScript(path);
  ASSERT_FALSE(script.commands.empty()) << path.toStdString();

  QTemporaryDir scratch;
  const RunA base = runA(script, scratch.path());
  ASSERT_TRUE(base.failure.isEmpty() && base.broke.isEmpty()) << (base.failure + base.broke).toStdString();
  // The reads inserted change nothing of what the script shows.
  ASSERT_EQ(base.said.join(QLatin1Char('\n')).toStdString(), script.expected.join(QLatin1Char('\n')).toStdString());
  const std::vector<Saved> saves = lastOfEachRow(base.saves);
  if (saves.empty())
    GTEST_SKIP() << "no Save of the script writes a calculated project: " << base.saves.size()
                 << " Saves wrote a row, each row's last without results; " << base.refused << " wrote nothing";
  tally.saves = static_cast<int>(saves.size());
  for (const QString& fault : runB(saves, scratch.path())) ADD_FAILURE() << fault.toStdString();

  // Each pick before a compared Save in its window that writes a number
  // into an input box: that box typed over.
  for (const Pick& p : base.picks) {
    const auto later = [&p](const Saved& s) { return s.window == p.window && s.at > p.at; };
    // A variant's run ends at the last of those Saves: what follows writes
    // none of their rows.
    int last = -1;
    for (const Saved& s : saves)
      if (later(s)) last = s.at;
    if (last < 0) continue;
    ++tally.picks;
    for (const QString& box : facts(p.window)->typedBoxes()) {
      const QString shown = p.after.value(box);
      if (shown == p.before.value(box) || typedOver(shown).isEmpty() || p.beyondReach.contains(box)) continue;
      const Command& c = script.commands[static_cast<std::size_t>(p.at)];
      const TypedOver typed{p.at, p.window, box, typedOver(shown)};
      const QString variant = QStringLiteral("after line %1 `%2`, %3 typed over as %4 (the pick wrote %5)")
                                  .arg(c.line)
                                  .arg(c.text, box, typed.text, shown);
      ++tally.variants;
      QTemporaryDir other;
      const RunA run = runA(script, other.path(), typed, last);
      if (!run.failure.isEmpty()) {
        ADD_FAILURE() << variant.toStdString() << ": " << run.failure.toStdString();
        continue;
      }
      std::vector<Saved> compared;
      for (const Saved& s : lastOfEachRow(run.saves))
        if (later(s)) compared.push_back(s);
      if (compared.empty()) {
        ++tally.refused;
        continue;
      }
      for (const QString& fault : runB(compared, other.path()))
        ADD_FAILURE() << variant.toStdString() << ",\n  " << fault.toStdString();
    }
  }
  std::cout << "[  counts  ] " << GetParam() << ": " << tally.saves << " Saves compared, " << tally.picks
            << " picks, " << tally.variants << " typed over (" << tally.refused << " not saved), "
            << tally.reopenings << " reopenings (" << tally.siblings << " in a sibling window), " << tally.results
            << " results compared" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Scripts, SavedProjectReopened, testing::ValuesIn(scriptsNamingAProject()), nameOfScript);
