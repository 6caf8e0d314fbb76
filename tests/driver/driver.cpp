#include "driver.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QValueAxis>
#include <QXYSeries>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/main_window.hpp"
#include "app/startup.hpp"
#include "app/toolbar_layout.hpp"
#include "common/database.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "frame/property_chart.hpp"
#include "support/screen.hpp"

namespace quarvel::drive {

namespace {

// Texts print on one line: a line break shows as "\n".
QString oneLine(QString s) {
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
  s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  s.replace(QLatin1Char('\r'), QStringLiteral("\\n"));
  return s;
}

bool copyTree(const QString& from, const QString& to) {
  QDir src(from);
  if (!src.exists()) return false;
  QDir().mkpath(to);
  for (const QFileInfo& fi : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString dst = to + QLatin1Char('/') + fi.fileName();
    if (fi.isDir()) {
      copyTree(fi.filePath(), dst);
    } else if (!fi.fileName().endsWith(QLatin1String(".tmp")) &&
               !fi.fileName().endsWith(QLatin1String(".sql"))) {
      QFile::remove(dst);
      QFile::copy(fi.filePath(), dst);
      QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
  }
  return true;
}

QString answerName(Answer a) {
  switch (a) {
    case Answer::Ok: return QStringLiteral("OK");
    case Answer::Cancel: return QStringLiteral("Cancel");
    case Answer::Yes: return QStringLiteral("Yes");
    case Answer::No: return QStringLiteral("No");
  }
  return {};
}

QString number(double v) { return QString::number(v, 'g', 8); }

// The driver ends without tearing the program down (a script may end with
// any window open).  Built with AddressSanitizer, the leak check runs first,
// as a normal end of the process would run it.
[[noreturn]] void leave(int code) {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
  std::_Exit(code);
}

}  // namespace

namespace {
// The program folder, shown as "<app>" in every printed line so that
// scripts do not depend on where the fresh copy lies.
QString& shownFolder() {
  static QString f;
  return f;
}
}  // namespace

void print(const QString& text) {
  QString line = text;
  if (!shownFolder().isEmpty()) line.replace(shownFolder(), QStringLiteral("<app>"));
  const QByteArray bytes = line.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

Driver::Driver() { Services::install(this); }

void Driver::fail(const QString& why) {
  print(QStringLiteral("error ") + why);
  std::fflush(stdout);
  if (ownFolder_) QDir(folder_).removeRecursively();
  leave(2);
}

void Driver::prepareFolder() {
  const QString pristine = QStringLiteral(QUARVEL_PRISTINE_FOLDER);
  const QByteArray chosen = qgetenv("QUARVEL_DRIVE_FOLDER");
  if (!chosen.isEmpty()) {
    folder_ = QString::fromLocal8Bit(chosen);
    QDir dir(folder_);
    if (!dir.exists() || dir.isEmpty()) copyTree(pristine, folder_);
  } else {
    const QString base = QDir::tempPath() + QStringLiteral("/quarvel-drive-%1").arg(QCoreApplication::applicationPid());
    QDir(base).removeRecursively();
    if (!copyTree(pristine, base)) fail(QStringLiteral("the program data are missing: ") + pristine);
    folder_ = base;
    ownFolder_ = true;
  }
  setProgramFolder(folder_);
  shownFolder() = programFolder();
}

namespace {
// The splash closes itself when its timer runs out.  A script must not
// depend on how long its commands take, so the driver holds that timer: the
// splash stays until a command closes it.
void holdSplashTimers() {
  for (const QString& name : {QStringLiteral("frmSplash"), QStringLiteral("frmSplashLiquid")})
    if (QWidget* splash = findWindow(name))
      if (auto* timer = splash->findChild<QTimer*>(QStringLiteral("Timer1"))) timer->stop();
}
}  // namespace

void Driver::settle() {
  holdSplashTimers();
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void Driver::startProgram() {
  if (started_) return;
  started_ = true;
  Main();
  settle();
  if (screenSet_) placeOnScreen();
}

void Driver::placeOnScreen() {
  test::maximiseOn(*mainWindow(), screen_);
  settle();
}

int Driver::run() {
  prepareFolder();
  std::string raw;
  while (std::getline(std::cin, raw)) {
    const QString line = QString::fromUtf8(raw.c_str()).trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    command(line);
    settle();
  }
  std::fflush(stdout);
  if (ownFolder_) QDir(folder_).removeRecursively();
  leave(0);
}

// ---------------------------------------------------------------------------
// Scripted services

Answer Driver::message(const QString& title, const QString& text, Icon, Buttons buttons) {
  print(QStringLiteral("message %1 | %2").arg(title.isEmpty() ? kAppTitle : title, oneLine(text)));
  Answer a = Answer::Ok;
  switch (buttons) {
    case Buttons::Ok: a = Answer::Ok; break;
    case Buttons::OkCancel: a = Answer::Cancel; break;
    case Buttons::YesNo: a = Answer::No; break;
    case Buttons::YesNoCancel: a = Answer::Cancel; break;
  }
  if (!answers_.empty()) {
    const QString want = answers_.front();
    answers_.pop_front();
    if (want == QLatin1String("Yes")) a = Answer::Yes;
    else if (want == QLatin1String("No")) a = Answer::No;
    else if (want == QLatin1String("OK")) a = Answer::Ok;
    else a = Answer::Cancel;
  }
  Q_UNUSED(answerName);
  return a;
}

void Driver::beep() { print(QStringLiteral("beep")); }

int Driver::shellOpen(const QString& target) {
  print(QStringLiteral("launch ") + target);
  return launchOk_ ? 42 : 2;
}

bool Driver::runProgram(const QString& program, const QStringList& arguments) {
  print(QStringLiteral("launch ") + (arguments.isEmpty() ? program : program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))));
  return launchOk_;
}

QString Driver::openFileName(QWidget*, const QString&, const QString&, const QString&) {
  // The dialog picks the file the script made present last, once; without
  // one it is cancelled.
  const QString picked = pickedFile_;
  pickedFile_.clear();
  print(picked.isEmpty() ? QStringLiteral("file dialog") : QStringLiteral("file dialog ") + picked);
  return picked;
}

QDate Driver::today() { return QDate(2025, 3, 7); }

QSize Driver::screenSize() { return screen_; }

void Driver::showReport(const ReportView& report) {
  print(QStringLiteral("report ") + report.title);
  for (const QString& l : report.lines()) print(QStringLiteral("report| ") + oneLine(l));
}

void Driver::endProcess(int) {
  print(QStringLiteral("ended"));
  if (ownFolder_) QDir(folder_).removeRecursively();
  leave(0);
}

void Driver::programClosed() { endProcess(0); }

// ---------------------------------------------------------------------------
// Commands

namespace {

QWidget* windowNamed(const QString& name) {
  if (name == QLatin1String("Quarvel16Liquid")) return mainWindow();
  if (QWidget* w = findWindow(name)) return w;
  if (name == QLatin1String("HelpViewer"))
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

QObject* controlNamed(QWidget* window, const QString& name, bool preferTool) {
  // A combo tool is both an action (its state) and a combo box (its items).
  if (auto* mw = qobject_cast<QMainWindow*>(window); mw && preferTool)
    if (QAction* a = findTool(mw, name)) return a;
  for (QWidget* w : window->findChildren<QWidget*>(name))
    if (w->objectName() == name) return w;
  if (auto* mw = qobject_cast<QMainWindow*>(window))
    if (QAction* a = findTool(mw, name)) return a;
  return nullptr;
}

QString textOf(QObject* o) {
  if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
  if (auto* e = qobject_cast<QTextEdit*>(o)) return e->toPlainText();
  if (auto* e = qobject_cast<QPlainTextEdit*>(o)) return e->toPlainText();
  if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
  if (auto* c = qobject_cast<QComboBox*>(o)) return c->currentText();
  if (auto* l = qobject_cast<QListWidget*>(o)) return l->currentItem() ? l->currentItem()->text() : QString();
  if (auto* b = qobject_cast<QCheckBox*>(o)) return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  if (auto* b = qobject_cast<QRadioButton*>(o)) return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
  if (auto* t = qobject_cast<QTabWidget*>(o)) return t->tabText(t->currentIndex());
  if (auto* a = qobject_cast<QAction*>(o)) return a->text();
  if (auto* w = qobject_cast<QWidget*>(o)) return w->windowTitle();
  return {};
}

}  // namespace

// Where a child window or one of its controls stands in the visible part of
// the main window's work area, and whether all of it shows there: every
// widget it lies in (a page, the window's scrolled contents, its frame, the
// area) cuts it off at its own edges.
void Driver::place(QWidget* window, const QString& control) {
  auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  if (!frame || !frame->mdiArea()) fail(QStringLiteral("not in the work area ") + window->objectName());
  QWidget* view = frame->mdiArea()->viewport();
  auto show = [view](const QString& label, QWidget* w) {
    const QRect at = test::rectIn(view, w);
    print(QStringLiteral("place %1 = %2 %3 %4 %5 %6")
              .arg(label)
              .arg(at.x())
              .arg(at.y())
              .arg(at.width())
              .arg(at.height())
              .arg(test::wholeInView(view, w) ? QStringLiteral("inside") : QStringLiteral("outside")));
  };
  const QString name = window->objectName();
  if (!control.isEmpty()) {
    auto* w = qobject_cast<QWidget*>(controlNamed(window, control, false));
    if (!w) fail(QStringLiteral("unknown control ") + name + QLatin1Char('.') + control);
    show(name + QLatin1Char('.') + control, w);
    return;
  }
  show(name, frame);
  // The buttons shown: those of the page in front, by name.
  QList<QPushButton*> buttons;
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (!b->objectName().isEmpty() && b->isVisibleTo(window)) buttons << b;
  std::sort(buttons.begin(), buttons.end(),
            [](const QPushButton* x, const QPushButton* y) { return x->objectName() < y->objectName(); });
  for (QPushButton* b : buttons) show(name + QLatin1Char('.') + b->objectName(), b);
}

void Driver::command(const QString& line) {
  const int sp = line.indexOf(QLatin1Char(' '));
  const QString cmd = sp < 0 ? line : line.left(sp);
  const QString rest = sp < 0 ? QString() : line.mid(sp + 1);
  // Arguments: window, control, then the rest of the line as one text.
  auto split = [&rest](int n, QString* tail) {
    QStringList parts;
    QString r = rest;
    for (int i = 0; i < n; ++i) {
      const int s = r.indexOf(QLatin1Char(' '));
      parts << (s < 0 ? r : r.left(s));
      r = s < 0 ? QString() : r.mid(s + 1);
    }
    if (tail) *tail = r;
    return parts;
  };

  if (cmd == QLatin1String("file")) {
    QString state;
    const QStringList a = split(1, &state);
    const QString path = programFile(a[0]);
    if (state == QLatin1String("present")) {
      QFile f(path);
      if (!f.exists() && !f.open(QIODevice::WriteOnly)) fail(QStringLiteral("cannot create ") + path);
      pickedFile_ = path;
    } else if (state == QLatin1String("absent")) {
      QFile::remove(path);
    } else if (state == QLatin1String("truncated") || state == QLatin1String("garbage")) {
      // A damaged file: cut to half its length, or its bytes replaced by
      // text that no program wrote.
      QFile f(path);
      const bool ok = state == QLatin1String("truncated")
                          ? f.resize(f.size() / 2)
                          : f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                                f.write(QByteArray("This is not what the program wrote.\n").repeated(200)) > 0;
      if (!ok) fail(QStringLiteral("cannot damage ") + path);
    } else {
      fail(QStringLiteral("file needs present, absent, truncated or garbage"));
    }
    return;
  }
  if (cmd == QLatin1String("units")) {
    Database db(databasePath(QStringLiteral("Units")));
    db.exec(QStringLiteral("UPDATE Units SET Units = ?"), {rest});
    if (!db.ok()) fail(QStringLiteral("Units.db: ") + db.error());
    if (started_) {
      UnitSystem = rest;
      QString error;
      mainWindow()->applyLayoutFor(rest, &error);
    }
    return;
  }
  if (cmd == QLatin1String("user")) {
    QString last;
    const QString first = split(1, &last)[0];
    for (const char* stem : {"Projects", "Reports"}) {
      Database db(databasePath(QString::fromLatin1(stem)));
      db.exec(QStringLiteral("UPDATE user_info SET first_name = ?, last_name = ?"), {first, last});
    }
    if (started_) {
      UserFirstName = first;
      UserLastName = last;
    }
    return;
  }
  if (cmd == QLatin1String("answer")) {
    if (rest != QLatin1String("Yes") && rest != QLatin1String("No") && rest != QLatin1String("OK") &&
        rest != QLatin1String("Cancel"))
      fail(QStringLiteral("answer needs Yes, No, OK or Cancel"));
    answers_.push_back(rest);
    return;
  }
  if (cmd == QLatin1String("screen")) {
    static const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch m = size.match(rest);
    if (!m.hasMatch() || m.captured(1).toInt() < 640 || m.captured(2).toInt() < 480)
      fail(QStringLiteral("screen needs WIDTHxHEIGHT, at least 640x480"));
    screen_ = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    screenSet_ = true;
    if (started_) placeOnScreen();
    return;
  }
  if (cmd == QLatin1String("launch")) {
    if (rest != QLatin1String("ok") && rest != QLatin1String("fail")) fail(QStringLiteral("launch needs ok or fail"));
    launchOk_ = rest == QLatin1String("ok");
    return;
  }

  startProgram();

  if (cmd == QLatin1String("windows")) {
    for (QWidget* w : openWindows()) print(QStringLiteral("window ") + w->objectName());
    if (QWidget* h = windowNamed(QStringLiteral("HelpViewer"))) print(QStringLiteral("window ") + h->objectName());
    return;
  }
  if (cmd == QLatin1String("open")) {
    if (!isWindowRegistered(rest)) fail(QStringLiteral("unknown window ") + rest);
    showWindow(rest);
    return;
  }
  if (cmd == QLatin1String("project")) {
    QString error;
    if (!openProjectNamed(rest, &error)) fail(QStringLiteral("project ") + rest + QStringLiteral(": ") + error);
    return;
  }

  QString tail;
  const QStringList a = split(cmd == QLatin1String("tool") || cmd == QLatin1String("close") ? 1 : 2, &tail);
  if (cmd == QLatin1String("tool")) {
    QAction* t = findTool(mainWindow(), a[0]);
    if (!t) fail(QStringLiteral("unknown tool ") + a[0]);
    t->trigger();
    return;
  }
  if (cmd == QLatin1String("close")) {
    if (a[0] == QLatin1String("HelpViewer")) {
      if (QWidget* h = windowNamed(a[0])) h->close();
      return;
    }
    if (!findWindow(a[0])) fail(QStringLiteral("window not open ") + a[0]);
    closeWindow(a[0]);
    return;
  }

  QWidget* window = windowNamed(a[0]);
  if (!window) fail(QStringLiteral("window not open ") + a[0]);
  const QString& name = a[1];
  const QString full = a[0] + QLatin1Char('.') + name;

  if (cmd == QLatin1String("place")) {
    place(window, name);
    return;
  }
  if (cmd == QLatin1String("get") && name == QLatin1String("@caption")) {
    print(full + QStringLiteral(" = ") + window->windowTitle());
    return;
  }
  if (cmd == QLatin1String("get") && name == QLatin1String("@layout") && window == mainWindow()) {
    print(full + QStringLiteral(" = ") + mainWindow()->layoutName());
    return;
  }
  // A cell of a sheet is addressed as "Sheet(row,column)", counted from 1 as
  // the sheet numbers them, and a cell of a grid of an indexed array as
  // "Sheet(2)(row,column)"; get and set read and type its text.
  static const QRegularExpression cellAddress(QStringLiteral("^(\\w+(?:\\(\\d+\\))?)\\((\\d+),(\\d+)\\)$"));
  if (const QRegularExpressionMatch m = cellAddress.match(name);
      m.hasMatch() && (cmd == QLatin1String("get") || cmd == QLatin1String("set"))) {
    if (auto* sheet = window->findChild<QTableWidget*>(m.captured(1))) {
      QTableWidgetItem* item = sheet->item(m.captured(2).toInt() - 1, m.captured(3).toInt() - 1);
      if (!item) fail(QStringLiteral("no cell ") + full);
      if (cmd == QLatin1String("get")) {
        print(full + QStringLiteral(" = ") + oneLine(item->text()));
      } else {
        if (!(item->flags() & Qt::ItemIsEditable)) fail(QStringLiteral("cannot type into ") + full);
        sheet->setFocus();
        sheet->setCurrentItem(item);
        item->setText(tail);
      }
      return;
    }
  }
  const bool preferTool = cmd == QLatin1String("state") || cmd == QLatin1String("click") ||
                          cmd == QLatin1String("get");
  QObject* control = controlNamed(window, name, preferTool);
  if (!control) fail(QStringLiteral("unknown control ") + full);

  if (cmd == QLatin1String("get")) {
    print(full + QStringLiteral(" = ") + oneLine(textOf(control)));
  } else if (cmd == QLatin1String("set")) {
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
      e->setFocus();
      e->setText(tail);
      Q_EMIT e->textEdited(tail);
    } else if (auto* t = qobject_cast<QTextEdit*>(control)) {
      t->setPlainText(QString(tail).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
    } else if (auto* c = qobject_cast<QComboBox*>(control); c && c->isEditable()) {
      c->setEditText(tail);
    } else {
      fail(QStringLiteral("cannot type into ") + full);
    }
  } else if (cmd == QLatin1String("pick")) {
    auto indexOf = [&tail](const QStringList& items) -> int {
      if (tail.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const int i = tail.mid(1).toInt(&ok);
        return ok && i >= 0 && i < items.size() ? i : -1;
      }
      return static_cast<int>(items.indexOf(tail));
    };
    if (auto* c = qobject_cast<QComboBox*>(control)) {
      QStringList items;
      for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
      const int i = indexOf(items);
      if (i < 0) fail(QStringLiteral("no item ") + tail + QStringLiteral(" in ") + full);
      if (!c->isEnabled()) fail(full + QStringLiteral(" is disabled"));
      c->setCurrentIndex(i);
      Q_EMIT c->activated(i);
    } else if (auto* l = qobject_cast<QListWidget*>(control)) {
      QStringList items;
      for (int i = 0; i < l->count(); ++i) items << l->item(i)->text();
      const int i = indexOf(items);
      if (i < 0) fail(QStringLiteral("no item ") + tail + QStringLiteral(" in ") + full);
      l->setCurrentRow(i);
      Q_EMIT l->itemClicked(l->item(i));
    } else {
      fail(QStringLiteral("cannot pick in ") + full);
    }
  } else if (cmd == QLatin1String("click")) {
    if (auto* b = qobject_cast<QAbstractButton*>(control)) {
      b->click();
    } else if (auto* t = qobject_cast<QAction*>(control)) {
      t->trigger();
    } else if (auto* page = qobject_cast<QWidget*>(control);
               page && page->parentWidget() && qobject_cast<QStackedWidget*>(page->parentWidget()) &&
               qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())) {
      qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())->setCurrentWidget(page);
    } else {
      fail(QStringLiteral("cannot click ") + full);
    }
  } else if (cmd == QLatin1String("key")) {
    auto* w = qobject_cast<QWidget*>(control);
    const QKeySequence seq = QKeySequence::fromString(tail);
    if (!w || seq.isEmpty()) fail(QStringLiteral("cannot press ") + tail + QStringLiteral(" in ") + full);
    const QKeyCombination k = seq[0];
    w->setFocus();
    QKeyEvent press(QEvent::KeyPress, k.key(), k.keyboardModifiers());
    QKeyEvent release(QEvent::KeyRelease, k.key(), k.keyboardModifiers());
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
  } else if (cmd == QLatin1String("items")) {
    QStringList items;
    if (auto* c = qobject_cast<QComboBox*>(control)) {
      for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
    } else if (auto* l = qobject_cast<QListWidget*>(control)) {
      for (int i = 0; i < l->count(); ++i) items << l->item(i)->text();
    } else {
      fail(QStringLiteral("no items in ") + full);
    }
    for (int i = 0; i < items.size(); ++i) print(QStringLiteral("%1[%2] = %3").arg(full).arg(i).arg(items[i]));
  } else if (cmd == QLatin1String("state")) {
    bool enabled = false;
    bool visible = false;
    if (auto* t = qobject_cast<QAction*>(control)) {
      enabled = t->isEnabled();
      visible = t->isVisible();
    } else if (auto* w = qobject_cast<QWidget*>(control)) {
      enabled = w->isEnabled();
      visible = w->isVisibleTo(window);
    }
    print(full + QStringLiteral(" = ") + (enabled ? QStringLiteral("enabled") : QStringLiteral("disabled")) +
          QLatin1Char(' ') + (visible ? QStringLiteral("visible") : QStringLiteral("hidden")));
  } else if (cmd == QLatin1String("chart")) {
    auto* view = qobject_cast<QChartView*>(control);
    if (!view || !view->chart()) fail(QStringLiteral("no chart ") + full);
    QChart* chart = view->chart();
    print(full + QStringLiteral(" title = ") + wholeTitle(chart));
    for (QAbstractAxis* axis : chart->axes(Qt::Horizontal))
      print(full + QStringLiteral(" x axis = ") + wholeAxisTitle(axis));
    for (QAbstractAxis* axis : chart->axes(Qt::Vertical))
      print(full + QStringLiteral(" y axis = ") + wholeAxisTitle(axis));
    for (QAbstractSeries* s : chart->series()) {
      QStringList pts;
      if (auto* xy = qobject_cast<QXYSeries*>(s))
        for (const QPointF& p : xy->points()) pts << number(p.x()) + QLatin1Char(';') + number(p.y());
      print(full + QStringLiteral(" series ") + s->name() + QStringLiteral(" = ") + pts.join(QLatin1Char(' ')));
    }
  } else {
    fail(QStringLiteral("unknown command ") + cmd);
  }
}

}  // namespace quarvel::drive
