#include <gtest/gtest.h>

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>
#include <QPushButton>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "frame/steel_pipe_selector.hpp"
#include "support/every_window.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;
using namespace quarvel::test;

// A saved project reopens looking and computing as it was saved.  Over every
// window that saves, in both unit systems, for each row of picks below: the
// valid inputs typed, each list chosen at its second item where the window
// still calculates so, the picks made (a pipe selector's diameters, wall and
// SMYS, a liquid's gravity and viscosity), and input boxes typed again with
// the number they hold: as its shortest text (a typed 8.625 where a pick
// shows 8.63) and with more decimals than a mask shows; every page shown in
// turn, Calculate, Save.  Reopened, every saved box shows the same text and
// holds the same number (a result: the number its text shows, as Save
// stores it), every list shows the same item, and, once the boxes the row
// does not keep are typed again, Calculate gives the same results and the
// report prints the same lines.

namespace {

// What a case picks after the valid inputs, each pick writing its figures:
// a size, a wall thickness (by index in the size's list) and a grade in the
// pipe selectors' lists of the standard chosen, and a liquid (by index).
struct Picks {
  const char* what;
  const char* apiSize;
  const char* apiGrade;
  const char* astmSize;
  const char* astmGrade;
  int wall;
  int liquid;
};

const Picks kPicks[] = {
    {"a 12 3/4 line pipe", " 12 3/4", "X52", "12", "ASTM A106 Grade B", 3, 2},
    // Above 406.4 mm a Metric line pipe counts in whole millimetres.
    {"an 18 line pipe", " 18", "X42", "18", "ASTM A53 Grade B", 2, 4},
};

bool writesFigures(const CalcWindow* w) {
  const WindowDef& d = w->def();
  if (!d.layout.selectors.empty() || w->findChild<QComboBox*>(QStringLiteral("cboProducts"))) return true;
  for (const BoxDef& b : d.boxes)
    if (!b.metricDefault.isEmpty() && !std::isnan(b.metricDefaultValue) &&
        parseNumber(b.metricDefault.toStdString()) != b.metricDefaultValue)
      return true;
  return false;
}

void pickItem(QComboBox* c, int i) {
  if (!c || i < 0 || i >= c->count()) return;
  c->setCurrentIndex(i);
  Q_EMIT c->activated(i);
}

// The shortest text that reads back as exactly that number.
QString shortest(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return QString::fromLatin1(buf, r.ptr - buf);
}

// Each input box that holds a number typed again with that number, in turn
// as it shows, as its shortest text and with two decimals more.
void typeAgainDifferently(CalcWindow* w) {
  int k = 0;
  for (QLineEdit* e : inputBoxes(w)) {
    const std::optional<double> v = std::as_const(*w).number(e->objectName());
    if (!v || e->isReadOnly() || !e->isEnabled()) continue;
    QString t = shortest(*v);
    if (t.contains(QLatin1Char('e'))) continue;
    switch (k++ % 3) {
      case 0: continue;
      case 1: break;
      case 2: t += t.contains(QLatin1Char('.')) ? QStringLiteral("00") : QStringLiteral(".00"); break;
    }
    e->setText(t);
  }
}

// Every list of the window but the selectors' and the liquid's, chosen at
// its second item.
void pickSecondItems(CalcWindow* w) {
  for (QComboBox* c : w->findChildren<QComboBox*>()) {
    const QString name = c->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name == QLatin1String("cboProducts") ||
        !c->isEnabled())
      continue;
    bool ofSelector = false;
    for (int i = 0; SteelPipeSelector* s = w->selector(i); ++i) ofSelector = ofSelector || s->isAncestorOf(c);
    if (!ofSelector && c->count() > 1) pickItem(c, 1);
  }
}

// What each list shows, "list = item", by name.
QStringList listsShown(const CalcWindow* w) {
  QStringList out;
  for (const QComboBox* c : w->findChildren<QComboBox*>())
    if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
      out << c->objectName() + QStringLiteral(" = ") + c->currentText();
  out.sort();
  return out;
}

// The lists without items: a list that only a Calculate fills (the
// standard walls of a PE size) is empty until the reopened window calculates.

QStringList emptyLists(const CalcWindow* w) {
  QStringList out;
  for (const QComboBox* c : w->findChildren<QComboBox*>())
    if (c->count() == 0) out << c->objectName();
  return out;
}

QComboBox* listOf(const QWidget* selector, const char* base) {
  for (QComboBox* c : selector->findChildren<QComboBox*>())
    if (c->objectName().startsWith(QLatin1String(base))) return c;
  return nullptr;
}

void pick(CalcWindow* w, const Picks& p) {
  for (int i = 0; SteelPipeSelector* s = w->selector(i); ++i) {
    const bool api = s->apiChosen();
    QComboBox* size = listOf(s, api ? "APICombo1" : "Combo1ASTM");
    pickItem(size, size ? size->findText(QLatin1String(api ? p.apiSize : p.astmSize)) : -1);
    pickItem(listOf(s, api ? "APICombo2" : "Combo2ASTM"), p.wall);
    QComboBox* grade = listOf(s, api ? "APICombo4" : "Combo3ASTM");
    pickItem(grade, grade ? grade->findText(QLatin1String(api ? p.apiGrade : p.astmGrade)) : -1);
  }
  pickItem(w->findChild<QComboBox*>(QStringLiteral("cboProducts")), p.liquid);
}

bool isResult(const CalcWindow* w, const QString& box) {
  for (const BoxDef& b : w->def().boxes)
    if (b.result && boxNameOf(w->def(), b) == box) return true;
  return false;
}

// Each saved box: its name, text and number (a result: none, Save stores
// what its text shows).
struct Shown {
  QString box, text;
  std::optional<double> number;
};
std::vector<Shown> savedBoxesShown(CalcWindow* w) {
  std::vector<Shown> out;
  for (const SaveColumn& c : saveColumnsOf(w->def())) {
    const QLineEdit* e = w->lineEdit(c.control);
    if (!e || (c.kind != SaveKind::Double && c.kind != SaveKind::Text) || (c.savedWhen && !c.savedWhen(*w))) continue;
    const QString box = e->objectName();
    out.push_back({box, e->text(), isResult(w, box) ? std::nullopt : std::as_const(*w).number(box)});
  }
  return out;
}

// The boxes that show or hold otherwise after reopening, "box: before /
// after".
QString changed(const std::vector<Shown>& before, const std::vector<Shown>& after) {
  QStringList out;
  auto line = [](const Shown& s) {
    return s.text + (s.number ? QStringLiteral(" (%1)").arg(*s.number, 0, 'g', 17) : QString());
  };
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
    if (before[i].number != after[i].number || before[i].text != after[i].text)
      out << before[i].box + QStringLiteral(": ") + line(before[i]) + QStringLiteral(" / ") + line(after[i]);
  return out.join(QLatin1Char('\n'));
}

QStringList resultsShown(CalcWindow* w) {
  QStringList out;
  for (const BoxDef& b : w->def().boxes)
    if (b.result) out << boxNameOf(w->def(), b) + QStringLiteral(" = ") + w->text(boxNameOf(w->def(), b));
  return out;
}

// Each list the row saves chosen again as it stands, as a user confirms it.
void chooseSavedLists(CalcWindow* w) {
  for (const SaveColumn& c : saveColumnsOf(w->def()))
    if (c.kind == SaveKind::ListIndex)
      if (QComboBox* list = w->combo(c.control)) pickItem(list, list->currentIndex());
}

// Services that keep the last report's lines as well.
struct ReportServices : RecordingServices {
  QStringList lines;
  void showReport(const ReportView& report) override {
    RecordingServices::showReport(report);
    lines = report.lines();
  }
};

QStringList reportOf(CalcWindow* w, ReportServices& services) {
  services.lines.clear();
  if (QPushButton* b = reportButton(w)) b->click();
  return services.lines;
}

struct ReopenedLooks : MainWindowTestWith<ReportServices>, testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(ReopenedLooks, EveryBoxAndListShowsWhatItDidWhenSavedAndTheReportAndCalculateAreAlike) {
  const QString units = QLatin1String(GetParam());
  int cases = 0;
  for (const Picks& p : kPicks)
    for (const QString& name : windowNames()) {
      SCOPED_TRACE((name + QLatin1Char(' ') + units + QStringLiteral(", ") + QLatin1String(p.what)).toStdString());
      CalcWindow* w = nullptr;
      QHash<QString, QString> typed;
      // The case as the valid inputs, the lists' second items (where the
      // window still calculates so) and the picks make it.
      auto prepare = [&](bool secondItems) {
        closeAll();
        UnitSystem = units;
        w = dynamic_cast<CalcWindow*>(showWindow(name));
        if (!w || !w->def().save.enabled || (&p != kPicks && !writesFigures(w))) return false;
        enterValidInputs(w, units);
        typed.clear();
        for (QLineEdit* e : inputBoxes(w)) typed[e->objectName()] = e->text();
        // What a choice empties (a gravity after its basis, a weld joint
        // factor after a grade) is typed again.
        auto typeAgain = [&] {
          for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            if (QLineEdit* e = w->lineEdit(it.key()); e && e->text().isEmpty()) e->setText(it.value());
        };
        chooseSavedLists(w);
        if (secondItems) pickSecondItems(w);
        typeAgain();
        pick(w, p);
        typeAgain();
        typeAgainDifferently(w);
        if (QTabWidget* tabs = w->tabs())
          for (int k = 0; k < tabs->count(); ++k) tabs->setCurrentIndex(k);
        pressCalculateFirstTime(w, services);
        // A pipe the window's checks refuse for its other inputs makes no case.
        return services.log.join(QStringLiteral(" / ")).toStdString() == validNote(name, units);
      };
      if (!prepare(true) && !prepare(false)) continue;
      ++cases;
      const QString project = QStringLiteral("Looks %1 %2").arg(name, QLatin1String(p.what));
      w->lineEdit(QStringLiteral("Text5(%1)").arg(w->def().layout.projectBoxIndex[0]))->setText(project);
      w->lineEdit(QStringLiteral("Text5(%1)").arg(w->def().layout.projectBoxIndex[1]))->setText(QStringLiteral("Yard"));
      const std::vector<Shown> saved = savedBoxesShown(w);
      const QStringList lists = listsShown(w);
      const QStringList computed = resultsShown(w);
      const QStringList report = reportOf(w, services);
      // The input boxes the row does not keep, as they stand: text and number.
      QHash<QString, Shown> notKept;
      for (const BoxDef& b : w->def().boxes)
        if (QLineEdit* e = w->lineEdit(boxNameOf(w->def(), b)); e && !b.result)
          notKept[e->objectName()] = {e->objectName(), e->text(), std::as_const(*w).number(e->objectName())};
      for (const Shown& b : saved) notKept.remove(b.box);
      services.answers = {Answer::Yes};
      w->save();
      closeAll();
      QString error;
      ASSERT_TRUE(openProjectNamed(project, &error)) << error.toStdString();
      auto* reopened = dynamic_cast<CalcWindow*>(findWindow(name));
      ASSERT_NE(reopened, nullptr);
      EXPECT_EQ(changed(saved, savedBoxesShown(reopened)).toStdString(), "");
      QStringList listsNow = listsShown(reopened), listsThen = lists;
      for (const QString& later : emptyLists(reopened)) {
        listsNow.removeIf([&later](const QString& l) { return l.startsWith(later + QStringLiteral(" = ")); });
        listsThen.removeIf([&later](const QString& l) { return l.startsWith(later + QStringLiteral(" = ")); });
      }
      EXPECT_EQ(listsNow.join(QLatin1Char('\n')).toStdString(), listsThen.join(QLatin1Char('\n')).toStdString());
      // Put back as a user would type them again (the number behind a text the
      // program wrote included).
      for (const Shown& b : std::as_const(notKept))
        if (QLineEdit* e = reopened->lineEdit(b.box); e && (e->text() != b.text || std::as_const(*reopened).number(b.box) != b.number)) {
          if (b.number && !b.text.isEmpty()) reopened->setValue(b.box, *b.number, b.text);
          else e->setText(b.text);
        }
      services.log.clear();
      pressCalculateFirstTime(reopened, services);
      EXPECT_EQ(resultsShown(reopened).join(QLatin1Char('\n')).toStdString(), computed.join(QLatin1Char('\n')).toStdString())
          << services.log.join(QLatin1Char('\n')).toStdString();
      EXPECT_EQ(reportOf(reopened, services).join(QLatin1Char('\n')).toStdString(), report.join(QLatin1Char('\n')).toStdString());
    }
  EXPECT_GT(cases, 100);
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, ReopenedLooks, testing::Values("English", "Metric"));
