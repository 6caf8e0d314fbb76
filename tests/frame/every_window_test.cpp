#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/window_registry.hpp"
#include "frame/window_layout.hpp"
#include "frame/calc_window.hpp"
#include "store/project_store.hpp"
#include "support/every_window.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;
using namespace quarvel::test;

// Two sweeps over every registered window, so that a window joins them by
// being registered: the report of every window that has one, after a
// Calculate on valid inputs; and every input box of every calculation
// window fed texts that are not numbers, overflows, zero and a negative
// value, in both unit systems.

namespace {

// Faults the sweep finds in windows whose mending is in hand elsewhere: the
// window, the unit system ("" for both), the box, the text typed into it and
// what the sweep saw.  A case whose fault is a crash or a hang is not run.
struct KnownFault {
  const char* window;
  const char* units;
  const char* box;
  const char* input;
  const char* seen;
};

const std::vector<KnownFault> kKnownFaults = {
    // None at present: every registered window passes the sweep.
};

const char* const kUnitSystems[] = {"English", "Metric"};
const char* const kBadInputs[] = {"", "abc", "1e999", "0", "-1"};

// Every box and grid cell that shows "inf" or "nan", in any case.
QStringList nonFiniteTexts(QWidget* window) {
  QStringList out;
  auto check = [&out](const QString& where, const QString& text) {
    const QString t = text.toLower();
    if (t.contains(QLatin1String("inf")) || t.contains(QLatin1String("nan"))) out << where + QStringLiteral(" = ") + text;
  };
  for (QLineEdit* e : window->findChildren<QLineEdit*>())
    if (!insideList(e)) check(e->objectName(), e->text());
  for (QTableWidget* t : window->findChildren<QTableWidget*>())
    for (int r = 0; r < t->rowCount(); ++r)
      for (int c = 0; c < t->columnCount(); ++c)
        if (QTableWidgetItem* item = t->item(r, c))
          check(QStringLiteral("%1(%2,%3)").arg(t->objectName()).arg(r + 1).arg(c + 1), item->text());
  return out;
}

const KnownFault* knownFault(const QString& window, const QString& units, const QString& box, const QString& input) {
  for (const KnownFault& k : kKnownFaults)
    if (window == QLatin1String(k.window) && (!*k.units || units == QLatin1String(k.units)) &&
        box == QLatin1String(k.box) && input == QLatin1String(k.input))
      return &k;
  return nullptr;
}

// Names on the test's output the window whose Calculate is pressed next.  A
// Calculate that never came back is ended by the suite's own time limit
// (ctest's --timeout), whatever the machine's speed, and the output's last
// line then names the window.
void announce(const std::string& what) {
  std::printf("calculating %s\n", what.c_str());
  std::fflush(stdout);
}

// Services that keep the last report's lines as well.
struct ReportServices : test::RecordingServices {
  ReportView last;
  QStringList lines;
  void showReport(const ReportView& report) override {
    RecordingServices::showReport(report);
    last.title = report.title;
    lines = report.lines();
  }
};

std::string joined(const QStringList& l) { return l.join(QStringLiteral(" / ")).toStdString(); }

struct EveryWindowTest : test::MainWindowTestWith<ReportServices> {
  // Opens a window afresh under a unit system.
  QWidget* open(const QString& name, const QString& units) {
    closeAll();
    UnitSystem = units;
    services.log.clear();
    return showWindow(name);
  }
  static QStringList windowNames() { return test::windowNames(); }
  using Look = std::function<void(CalcWindow*, const QString& name, const QString& units)>;
  // Calls `look` with every window that calculates, opened afresh under
  // each unit system with its valid inputs entered.
  void onEveryWindowWithValidInputs(const Look& look) {
    for (const QString& name : windowNames()) {
      for (const char* unitsText : kUnitSystems) {
        const QString units = QString::fromLatin1(unitsText);
        auto* w = dynamic_cast<CalcWindow*>(open(name, units));
        if (!w || calculateButtons(w).isEmpty()) continue;
        SCOPED_TRACE((name + QLatin1Char(' ') + units).toStdString());
        enterValidInputs(w, units);
        look(w, name, units);
      }
    }
  }
  // As above, with the valid inputs calculated (a window whose valid inputs
  // do not calculate is named by the first sweep).
  void onEveryCalculatedWindow(const Look& look) {
    onEveryWindowWithValidInputs([&](CalcWindow* w, const QString& name, const QString& units) {
      pressCalculateFirstTime(w, services);
      if (joined(services.log) == validNote(name, units)) look(w, name, units);
    });
  }
};


TEST_F(EveryWindowTest, EveryReportShowsItsTitleReferenceAndAValueForEveryPair) {
  int reports = 0;
  for (const QString& name : windowNames()) {
    QWidget* w = open(name, QStringLiteral("English"));
    if (!w || !reportButton(w)) continue;
    ++reports;
    SCOPED_TRACE(name.toStdString());
    enterValidInputs(w, QStringLiteral("English"));
    pressCalculateFirstTime(w, services);
    if (joined(services.log) != validNote(name, QStringLiteral("English"))) {
      ADD_FAILURE() << "the valid inputs do not calculate: " << joined(services.log);
      continue;
    }
    services.lines.clear();
    reportButton(w)->click();
    if (services.lines.isEmpty()) {
      ADD_FAILURE() << "no report: " << joined(services.log);
      continue;
    }
    const QStringList& lines = services.lines;
    EXPECT_FALSE(services.last.title.isEmpty()) << "the preview has no caption";
    const qsizetype notes = lines.indexOf(QRegularExpression(QStringLiteral("^Notes: .*")));
    if (notes < 4 || notes + 1 >= lines.size()) {
      ADD_FAILURE() << "not a report form: " << joined(lines);
      continue;
    }
    // A described report names its title and reference; a window that
    // fills its report itself is held to the form's shape.
    if (auto* cw = dynamic_cast<CalcWindow*>(w); cw && !cw->def().report.title.isEmpty()) {
      EXPECT_EQ(lines[3].toStdString(), cw->def().report.title.toStdString());
      EXPECT_EQ(lines[notes + 1].toStdString(), cw->def().report.reference.toStdString());
    }
    EXPECT_FALSE(lines[3].isEmpty()) << "no title";
    EXPECT_FALSE(lines[notes + 1].isEmpty()) << "no reference line";
    int pairs = 0;
    QStringList empty;
    for (qsizetype i = 4; i < notes; ++i) {
      const qsizetype at = lines[i].indexOf(QStringLiteral(" = "));
      if (at < 0) continue;
      ++pairs;
      if (lines[i].mid(at + 3).trimmed().isEmpty()) empty << lines[i].left(at);
    }
    EXPECT_GT(pairs, 0);
    EXPECT_EQ(joined(empty), "") << "pairs without a value";
  }
  EXPECT_GT(reports, 0);
}

TEST_F(EveryWindowTest, NoInputMakesACalculationCrashHangOrShowANonFiniteNumber) {
  int windows = 0;
  for (const QString& name : windowNames()) {
    for (const char* unitsText : kUnitSystems) {
      const QString units = QString::fromLatin1(unitsText);
      QWidget* w = open(name, units);
      if (!w || calculateButtons(w).isEmpty()) continue;
      ++windows;
      SCOPED_TRACE((name + QLatin1Char(' ') + units).toStdString());
      announce((name + QLatin1Char(' ') + units).toStdString());
      enterValidInputs(w, units);
      pressCalculateFirstTime(w, services);
      EXPECT_EQ(joined(services.log), validNote(name, units)) << "the valid inputs do not calculate";
      EXPECT_EQ(joined(nonFiniteTexts(w)), "");

      // The state every case starts from: the valid inputs and their results.
      QList<QPair<QLineEdit*, QString>> boxes;
      for (QLineEdit* e : w->findChildren<QLineEdit*>()) boxes << qMakePair(e, e->text());
      QList<QPair<QComboBox*, int>> lists;
      for (QComboBox* c : w->findChildren<QComboBox*>()) lists << qMakePair(c, c->currentIndex());
      const QList<QLineEdit*> inputs = inputBoxes(w);
      for (QLineEdit* box : inputs) {
        for (const char* badText : kBadInputs) {
          const QString bad = QString::fromLatin1(badText);
          const KnownFault* known = knownFault(name, units, box->objectName(), bad);
          const QString seenText = known ? QString::fromUtf8(known->seen) : QString();
          if (known && (seenText == QLatin1String("crash") || seenText == QLatin1String("hang"))) continue;
          for (const auto& [c, index] : lists) c->setCurrentIndex(index);
          for (const auto& [e, text] : boxes) e->setText(text);
          box->setText(bad);
          const std::string what = (name + QLatin1Char(' ') + units + QLatin1Char(' ') + box->objectName() +
                                    QStringLiteral(" = \"") + bad + QLatin1Char('"'))
                                       .toStdString();
          bool modal = false;
          QTimer modalGuard;
          modalGuard.setInterval(1000);
          QObject::connect(&modalGuard, &QTimer::timeout, [&modal] {
            if (QWidget* m = QApplication::activeModalWidget()) {
              modal = true;
              m->close();
            }
          });
          modalGuard.start();
          try {
            pressCalculate(w);
          } catch (const std::exception& e) {
            ADD_FAILURE() << what << ": Calculate threw " << e.what();
          }
          modalGuard.stop();
          EXPECT_FALSE(modal) << what << ": a dialog outside the message service";
          const std::string seen = joined(nonFiniteTexts(w));
          if (known) {
            if (seen.empty()) std::printf("known fault no longer seen: %s (%s)\n", what.c_str(), known->seen);
            continue;
          }
          EXPECT_EQ(seen, "") << what;
        }
      }
    }
  }
  EXPECT_GT(windows, 0);
}

}  // namespace

namespace {

// What a window shows as its results: every box that is not an input of
// the user, every label and every cell of a grid, by name.
QHash<QString, QString> shownResults(QWidget* window) {
  QHash<QString, QString> out;
  const QList<QLineEdit*> inputs = inputBoxes(window);
  for (QLineEdit* e : window->findChildren<QLineEdit*>())
    if (!insideList(e) && !inputs.contains(e) && !e->objectName().startsWith(QLatin1String("Text5(")))
      out.insert(e->objectName(), e->text());
  for (QLabel* l : window->findChildren<QLabel*>())
    if (!l->objectName().isEmpty()) out.insert(l->objectName(), l->text());
  for (QTableWidget* t : window->findChildren<QTableWidget*>())
    for (int r = 0; r < t->rowCount(); ++r)
      for (int c = 0; c < t->columnCount(); ++c)
        if (const QTableWidgetItem* item = t->item(r, c))
          out.insert(QStringLiteral("%1(%2,%3)").arg(t->objectName()).arg(r + 1).arg(c + 1), item->text());
  return out;
}

// The inputs as they stand, to be set back before each change.
struct InputState {
  QList<QPair<QComboBox*, int>> lists;
  QList<QPair<QAbstractButton*, bool>> options;
  QList<QPair<QLineEdit*, QString>> boxes;
  explicit InputState(QWidget* w) {
    for (QComboBox* c : w->findChildren<QComboBox*>()) lists << qMakePair(c, c->currentIndex());
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      if (b->isCheckable()) options << qMakePair(b, b->isChecked());
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
      if (!insideList(e)) boxes << qMakePair(e, e->text());
  }
  void restore() const {
    for (const auto& [c, index] : lists) c->setCurrentIndex(index);
    for (const auto& [b, on] : options)
      if (on) b->setChecked(true);
    for (const auto& [e, text] : boxes) e->setText(text);
  }
};

// One change a user can make: another number in a box, another item of a
// list, another option.
struct Change {
  QString what;
  std::function<void()> make;
};

QList<Change> changesOf(QWidget* w) {
  QList<Change> out;
  for (QLineEdit* e : inputBoxes(w)) {
    const std::optional<double> v = parseNumber(e->text().toStdString());
    if (!v) continue;
    const QString changed = QString::number(*v == 0 ? 1.0 : *v * 1.1, 'g', 10);
    out << Change{e->objectName() + QStringLiteral(" = ") + changed, [e, changed] { e->setText(changed); }};
  }
  for (QComboBox* c : w->findChildren<QComboBox*>()) {
    if (c->count() < 2 || !c->isEnabled() || !shownIn(c, w)) continue;
    const int next = (c->currentIndex() + 1) % c->count();
    out << Change{c->objectName() + QStringLiteral(" = #") + QString::number(next), [c, next] {
                    c->setCurrentIndex(next);
                    Q_EMIT c->activated(next);
                  }};
  }
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
    if (qobject_cast<QRadioButton*>(b) && !b->isChecked() && b->isEnabled() && shownIn(b, w))
      out << Change{b->objectName() + QStringLiteral(" clicked"), [b] { b->click(); }};
  return out;
}

}  // namespace

// After a Calculate, every change of an input empties the results that came
// from the old inputs: a result that another Calculate on the new inputs
// shows differently must not stand unchanged in between.
TEST_F(EveryWindowTest, AChangedInputEmptiesTheResultsItMadeStale) {
  onEveryCalculatedWindow([&](CalcWindow* w, const QString& name, const QString& units) {
    const InputState valid(w);
    for (const Change& change : changesOf(w)) {
      valid.restore();
      pressCalculate(w);
      const QHash<QString, QString> before = shownResults(w);
      change.make();
      const QHash<QString, QString> between = shownResults(w);
      services.log.clear();
      pressCalculate(w);
      if (joined(services.log) != validNote(name, units)) continue;  // the changed input is refused
      const QHash<QString, QString> after = shownResults(w);
      QStringList stale;
      for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        if (!it.value().isEmpty() && after.value(it.key()) != it.value() && between.value(it.key()) == it.value())
          stale << it.key() + QStringLiteral(" = ") + it.value();
      EXPECT_EQ(joined(stale), "") << "after " << change.what.toStdString();
    }
  });
}

namespace {

// The results a change may not empty: every result box, label and grid
// cell that shows a text, by name.
QStringList emptiedSince(const QHash<QString, QString>& before, const QHash<QString, QString>& now) {
  QStringList out;
  for (auto it = before.constBegin(); it != before.constEnd(); ++it)
    if (!it.value().isEmpty() && now.value(it.key()).isEmpty()) out << it.key() + QStringLiteral(" = ") + it.value();
  out.sort();
  return out;
}

// What no step reads, by the description: the controls it names in
// notRead, the pipe selectors' lists and options, and the text typed into
// each editable list that no step names.
QList<Change> unreadChangesOf(CalcWindow* w) {
  QList<Change> out;
  for (const Change& c : changesOf(w)) {
    const QString control = c.what.section(QLatin1Char(' '), 0, 0);
    bool selectors = false;
    for (int i = 0; w->selector(i); ++i) selectors = selectors || w->selector(i)->owns(w->control(control));
    if (selectors || w->def().steps.notRead.contains(control)) out << c;
  }
  for (QComboBox* c : w->findChildren<QComboBox*>()) {
    if (!c->isEditable() || !c->isEnabled() || !shownIn(c, w)) continue;
    bool named = false;
    for (const StepDef& s : w->steps()) named = named || s.dependsOn.contains(c->objectName());
    if (!named)
      out << Change{c->objectName() + QStringLiteral(" typed"), [c] { c->setEditText(c->currentText() + QLatin1Char('7')); }};
  }
  return out;
}

}  // namespace

// The texts of the boxes, by name: what a change may write.
QHash<QString, QString> inputTexts(QWidget* w) {
  QHash<QString, QString> out;
  for (QLineEdit* e : w->findChildren<QLineEdit*>())
    if (!insideList(e) && !e->objectName().isEmpty()) out.insert(e->objectName(), e->text());
  return out;
}

// A control that no Calculate reads (a reference list, an option that only
// shows figures in labels, a text typed into an editable list) empties no
// result by its own change.  Where its handler writes a box that a step
// reads, that step's results go as for the box's own change, and the
// results of every other step still stand.
TEST_F(EveryWindowTest, AControlThatNoCalculationReadsLeavesTheResults) {
  onEveryCalculatedWindow([&](CalcWindow* w, const QString&, const QString&) {
    for (const QString& control : w->def().steps.notRead)
      EXPECT_TRUE(w->control(control)) << control.toStdString() << " is no control of the window";
    std::vector<const StepDef*> steps;
    if (w->def().steps.calculate || w->def().steps.own.empty()) steps.push_back(&w->mainStep());
    for (const StepDef& s : w->steps()) steps.push_back(&s);
    const InputState valid(w);
    for (const Change& change : unreadChangesOf(w)) {
      valid.restore();
      pressCalculate(w);
      const QHash<QString, QString> before = shownResults(w);
      const QHash<QString, QString> inputsBefore = inputTexts(w);
      change.make();
      const QHash<QString, QString> inputsAfter = inputTexts(w);
      QStringList written;
      for (auto it = inputsBefore.constBegin(); it != inputsBefore.constEnd(); ++it)
        if (inputsAfter.value(it.key()) != it.value()) written << it.key();
      // The results of the steps that read none of what the change wrote;
      // every result where the change wrote nothing.
      bool anyFed = false;
      QSet<QString> standing;
      for (const StepDef* s : steps) {
        const QStringList reads = w->boxesReadBy(*s);
        const bool fed = std::any_of(written.begin(), written.end(), [&reads](const QString& b) { return reads.contains(b); });
        anyFed = anyFed || fed;
        if (!fed)
          for (const QString& r : s->results) standing.insert(r);
      }
      QStringList lost = emptiedSince(before, shownResults(w));
      if (anyFed) lost.removeIf([&standing](const QString& r) { return !standing.contains(r.section(QLatin1Char(' '), 0, 0)); });
      EXPECT_EQ(joined(lost), "") << "emptied by " << change.what.toStdString();
    }
  });
}

// Before any Calculate the window holds no results: what the user types
// into a result box stays while he types into the inputs.  (A list or an
// option may empty boxes of its own accord, as its handler says.)
TEST_F(EveryWindowTest, ATypedResultStandsUntilTheFirstCalculate) {
  onEveryWindowWithValidInputs([&](CalcWindow* w, const QString&, const QString&) {
    QStringList typed;
    for (const BoxDef& b : w->def().boxes) {
      const QString box = boxNameOf(w->def(), b);
      QLineEdit* e = w->lineEdit(box);
      if (!b.result || !e || e->isReadOnly() || !e->isEnabled()) continue;
      e->setText(QStringLiteral("5"));
      typed << box;
    }
    if (typed.isEmpty()) return;
    QList<Change> changes;
    for (const Change& c : changesOf(w))
      if (w->lineEdit(c.what.section(QLatin1Char(' '), 0, 0))) changes << c;
    for (QTableWidget* t : w->findChildren<QTableWidget*>())
      for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
          if (QTableWidgetItem* item = t->item(r, c); item && (item->flags() & Qt::ItemIsEditable) &&
                                                      t->editTriggers() != QAbstractItemView::NoEditTriggers)
            changes << Change{QStringLiteral("%1(%2,%3)").arg(t->objectName()).arg(r + 1).arg(c + 1),
                              [item] { item->setText(QStringLiteral("2")); }};
    for (const Change& change : changes) {
      change.make();
      QStringList lost;
      for (const QString& box : typed)
        if (w->text(box).isEmpty()) lost << box;
      EXPECT_EQ(joined(lost), "") << "emptied by " << change.what.toStdString();
      for (const QString& box : typed) w->lineEdit(box)->setText(QStringLiteral("5"));
    }
  });
}

// Once an input change has emptied the results, Save and Report never pair
// the new inputs with the old results: Save refuses or stores no result,
// and the report prints none of the old figures.
TEST_F(EveryWindowTest, EmptiedResultsAreNeitherSavedNorReported) {
  int windows = 0;
  onEveryCalculatedWindow([&](CalcWindow* w, const QString& name, const QString& units) {
    if (!w->def().save.enabled && !w->def().report.enabled) return;
    // The first change of a box that empties a result.
    const InputState valid(w);
    QStringList old;
    for (const Change& change : changesOf(w)) {
      if (!w->lineEdit(change.what.section(QLatin1Char(' '), 0, 0))) continue;
      valid.restore();
      pressCalculate(w);
      const QHash<QString, QString> before = shownResults(w);
      change.make();
      const QHash<QString, QString> now = shownResults(w);
      for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        if (it.value().size() >= 3 && now.value(it.key()).isEmpty()) old << it.value();
      if (!old.isEmpty()) break;
    }
    if (old.isEmpty()) return;
    // What the window still shows is not an old figure, whatever its text.
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) old.removeAll(e->text());
    for (QLabel* l : w->findChildren<QLabel*>()) old.removeAll(l->text());
    if (old.isEmpty()) return;
    ++windows;
    const QString project = QStringLiteral("Stale %1 %2").arg(name, units);
    const std::array<int, 3>& details = w->def().layout.projectBoxIndex;
    const char* const detailTexts[] = {"", "Yard", "1/2/2026"};
    for (int i = 0; i < 3; ++i)
      if (QLineEdit* e = w->lineEdit(QStringLiteral("Text5(%1)").arg(details[static_cast<std::size_t>(i)])))
        e->setText(i == 0 ? project : QLatin1String(detailTexts[i]));
    if (w->def().save.enabled) {
      services.log.clear();
      services.answers = {Answer::Yes};
      w->save();
      QString error;
      for (const QSqlRecord& row : store::calculationRows(name, project, &error))
        for (int c = 0; c < row.count(); ++c)
          if (const QString v = row.value(c).toString(); !v.isEmpty() && old.contains(v))
            ADD_FAILURE() << "Save stored the old " << row.fieldName(c).toStdString() << " = " << v.toStdString();
    }
    if (QPushButton* report = reportButton(w)) {
      services.lines.clear();
      report->click();
      for (const QString& line : std::as_const(services.lines))
        for (const QString& v : std::as_const(old))
          if (line.endsWith(QStringLiteral(" = ") + v) || line.contains(QStringLiteral(" = ") + v + QLatin1Char(' ')))
            ADD_FAILURE() << "the report prints the old " << line.toStdString();
    }
  });
  EXPECT_GT(windows, 0);
}

// On valid inputs, every input box of a description is taken by the
// formula of one of the window's steps (or named in notRead, or only tested
// for a number by its step, as its BoxDef says), and every result box is
// written by one: a formula that ignores a box, or a result that nothing
// fills, shows here.  A box that its description marks as used otherwise
// says why, and a box marked as only tested is taken by no formula.
TEST_F(EveryWindowTest, EveryInputIsReadAndEveryResultWrittenByAStep) {
  int windows = 0;
  onEveryCalculatedWindow([&](CalcWindow* w, const QString&, const QString&) {
    ++windows;
    const WindowDef& def = w->def();
    std::vector<const StepDef*> steps;
    if (def.steps.calculate || def.steps.own.empty()) steps.push_back(&w->mainStep());
    for (const StepDef& s : w->steps()) steps.push_back(&s);
    // A later step may empty what an earlier one wrote: what each step
    // read and wrote is taken after each press of its button.
    QSet<QString> taken, read, written;
    auto note = [&] {
      for (const StepDef* s : steps) {
        for (const QString& b : w->boxesTakenBy(*s)) taken.insert(b);
        for (const QString& b : w->boxesReadBy(*s)) read.insert(b);
        for (const QString& b : w->boxesWrittenBy(*s)) written.insert(b);
      }
    };
    note();
    for (const StepDef* s : steps)
      if (auto* button = w->findChild<QPushButton*>(s->button); button && button->isEnabled()) {
        button->click();
        note();
      }
    // The project block names the calculation; a pipe selector's size and
    // grade boxes name its pick, whose figures fill the boxes read.
    QStringList named;
    if (def.layout.projectBlock)
      for (int i : def.layout.projectBoxIndex) named << QStringLiteral("Text5(%1)").arg(i);
    for (const SelectorBinding& pipe : def.layout.selectors) named << pipe.sizeBox << pipe.gradeBox;
    QStringList unread, unwritten, unexplained, takenAfterAll;
    for (const BoxDef& b : def.boxes) {
      const QString box = boxNameOf(def, b);
      if (b.stepUse != StepUse::ByAStep && b.stepUseReason.isEmpty()) unexplained << box;
      if (b.stepUse == StepUse::CheckedOnly && taken.contains(box)) takenAfterAll << box;
      if (b.stepUse == StepUse::NoStep) continue;
      if (b.result) {
        if (!written.contains(box)) unwritten << box;
        continue;
      }
      const QLineEdit* e = w->lineEdit(box);
      const bool input = e && !e->isReadOnly() && e->isEnabled() && shownIn(e, w);
      if (!input || def.steps.notRead.contains(box) || named.contains(box)) continue;
      if (!(b.stepUse == StepUse::CheckedOnly ? read : taken).contains(box)) unread << box;
    }
    EXPECT_EQ(joined(unread), "") << "inputs that no step reads";
    EXPECT_EQ(joined(unwritten), "") << "results that no step writes";
    EXPECT_EQ(joined(unexplained), "") << "boxes used otherwise than by a step, without a reason";
    EXPECT_EQ(joined(takenAfterAll), "") << "boxes described as only tested that a formula takes";
  });
  EXPECT_GT(windows, 0);
}

// A caption that measures its line once asks for the sizes Qt's label works
// out, as the window stands built, loaded and calculated.
TEST_F(EveryWindowTest, ACaptionAsksForTheSizesQtsLabelWorksOut) {
  int measured = 0;
  onEveryCalculatedWindow([&](CalcWindow* w, const QString&, const QString&) {
    for (const QLabel* l : w->findChildren<QLabel*>()) {
      const auto* c = dynamic_cast<const layout::Caption*>(l);
      if (!c) continue;
      ++measured;
      const std::string what = c->objectName().toStdString() + " '" + c->text().toStdString() + "'";
      EXPECT_EQ(c->sizeHint(), c->QLabel::sizeHint()) << what;
      EXPECT_EQ(c->minimumSizeHint(), c->QLabel::minimumSizeHint()) << what;
    }
  });
  EXPECT_GT(measured, 1000);
}

// A box's key names that box alone: no other box has it, no control of the
// window is called so, and a saved box's key is the one column it fills.
TEST_F(EveryWindowTest, EveryKeyNamesOneBoxAndOneColumn) {
  int keyed = 0;
  for (const QString& name : windowNames()) {
    auto* w = dynamic_cast<CalcWindow*>(open(name, QStringLiteral("English")));
    if (!w) continue;
    SCOPED_TRACE(name.toStdString());
    QSet<QString> keys;
    for (const BoxDef& b : w->def().boxes) {
      if (b.savedAs) {
        EXPECT_FALSE(b.key.isEmpty()) << "a saved box without a key: " << boxNameOf(w->def(), b).toStdString();
      }
      if (b.key.isEmpty()) continue;
      ++keyed;
      EXPECT_FALSE(keys.contains(b.key)) << "two boxes keyed " << b.key.toStdString();
      keys.insert(b.key);
      EXPECT_EQ(w->findChild<QObject*>(b.key), nullptr) << "a control named as the key " << b.key.toStdString();
    }
    QSet<QString> columns;
    for (const SaveColumn& c : saveColumnsOf(w->def())) {
      EXPECT_FALSE(columns.contains(c.name)) << "the column " << c.name.toStdString() << " saved twice";
      columns.insert(c.name);
    }
  }
  EXPECT_GT(keyed, 0);
}

// A saved project reopens as it was saved: Save, Open Project and Save again
// store the same row, so that no column's loading undoes another's (a list
// whose pick rewrites a box it loads after, a choice that empties the boxes
// loaded before it).
TEST_F(EveryWindowTest, AReopenedProjectSavesTheRowItWasOpenedFrom) {
  int windows = 0;
  onEveryCalculatedWindow([&](CalcWindow* w, const QString& name, const QString& units) {
    if (!w->def().save.enabled) return;
    const std::array<int, 3>& details = w->def().layout.projectBoxIndex;
    auto saveAs = [&](CalcWindow* window, const QString& project) {
      const char* const detailTexts[] = {"", "Yard", "1/2/2026"};
      for (int i = 0; i < 3; ++i)
        if (QLineEdit* e = window->lineEdit(QStringLiteral("Text5(%1)").arg(details[static_cast<std::size_t>(i)])))
          e->setText(i == 0 ? project : QLatin1String(detailTexts[i]));
      services.log.clear();
      services.answers = {Answer::Yes};
      window->save();
    };
    const QString first = QStringLiteral("Round %1 %2").arg(name, units);
    const QString second = first + QStringLiteral(" again");
    saveAs(w, first);
    QString error;
    const QList<QSqlRecord> saved = store::calculationRows(name, first, &error);
    if (saved.size() != 1) return;  // Save refused what the window shows (a result it requires stays empty)
    ++windows;
    closeAll();
    ASSERT_TRUE(openProjectNamed(first, &error)) << error.toStdString();
    auto* reopened = dynamic_cast<CalcWindow*>(findWindow(name));
    ASSERT_NE(reopened, nullptr);
    saveAs(reopened, second);
    // A window that saves its inputs alone asks for its results again first.
    if (store::calculationRows(name, second, &error).isEmpty()) {
      pressCalculate(reopened);
      saveAs(reopened, second);
    }
    const QList<QSqlRecord> again = store::calculationRows(name, second, &error);
    ASSERT_EQ(again.size(), 1) << "the reopened project is not saved: " << services.log.join(QLatin1Char('|')).toStdString();
    for (int c = 0; c < saved.front().count(); ++c) {
      const QString column = saved.front().fieldName(c);
      if (column == QLatin1String("id") || column == QLatin1String("project_name_form")) continue;
      const QVariant a = saved.front().value(c), b = again.front().value(column);
      // A number as its full value, a text column holding a number as the
      // number its text says (the loader shows it through its own mask).
      const std::optional<double> da = parseNumber(a.toString().toStdString());
      const std::optional<double> db = parseNumber(b.toString().toStdString());
      const bool same = a.isNull() || b.isNull() ? a.isNull() == b.isNull()
                        : da && db ? std::fabs(*da - *db) <= 1e-9 * std::max(1.0, std::fabs(*da))
                                   : a.toString() == b.toString();
      EXPECT_TRUE(same) << column.toStdString() << ": saved " << a.toString().toStdString() << ", saved again "
                        << b.toString().toStdString();
    }
  });
  EXPECT_GT(windows, 0);
}
