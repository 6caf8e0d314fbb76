#include <gtest/gtest.h>

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>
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
// window where the program writes figures into boxes (a steel pipe
// selector's diameters, wall and SMYS, a liquid list's gravity and
// viscosity, a Metric default that is a conversion), in both unit systems,
// for each row of picks below: the valid inputs typed, each list the row
// saves chosen as it stands, the picks made, every page shown in turn,
// Calculate, Save; reopened, every saved box shows the same text (a typed
// number: as the loader shows it) and holds the same number (a result: the
// number its text shows, as Save stores it), and Calculate gives the same
// results once the boxes the row does not keep are typed again.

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
    if (!e || (c.kind != SaveKind::Double && c.kind != SaveKind::Text)) continue;
    const QString box = e->objectName();
    out.push_back({box, e->text(), isResult(w, box) ? std::nullopt : std::as_const(*w).number(box)});
  }
  return out;
}

// The boxes that show or hold otherwise after reopening, "box: before /
// after".  A box showing a number as it was typed (into it, or into the box
// it copies) shows it as the loader does: its text is not compared.
QString changed(const std::vector<Shown>& before, const std::vector<Shown>& after, const QSet<QString>& typedTexts) {
  QStringList out;
  auto line = [](const Shown& s) {
    return s.text + (s.number ? QStringLiteral(" (%1)").arg(*s.number, 0, 'g', 17) : QString());
  };
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    const Shown& b = before[i];
    const bool typed = typedTexts.contains(b.text) && b.number && parseNumber(b.text.toStdString()) == b.number;
    if (b.number != after[i].number || (!typed && b.text != after[i].text))
      out << b.box + QStringLiteral(": ") + line(b) + QStringLiteral(" / ") + line(after[i]);
  }
  return out.join(QLatin1Char('\n'));
}

QStringList resultsShown(CalcWindow* w) {
  QStringList out;
  for (const BoxDef& b : w->def().boxes)
    if (b.result) out << boxNameOf(w->def(), b) + QStringLiteral(" = ") + w->text(boxNameOf(w->def(), b));
  return out;
}

// The texts the valid inputs type into boxes.
QSet<QString> typedTexts(CalcWindow* w, const QString& units) {
  QSet<QString> typed;
  if (const ValidInputs* v = validInputsOf(w->objectName(), units)) {
    for (const Entry& e : v->entries)
      if (w->lineEdit(QString::fromUtf8(e.control))) typed << QString::fromUtf8(e.value);
  } else {
    typed << QStringLiteral("1");
  }
  return typed;
}

// Each list the row saves chosen again as it stands, as a user confirms it.
void chooseSavedLists(CalcWindow* w) {
  for (const SaveColumn& c : saveColumnsOf(w->def()))
    if (c.kind == SaveKind::ListIndex)
      if (QComboBox* list = w->combo(c.control)) pickItem(list, list->currentIndex());
}

struct ReopenedLooks : MainWindowTestWith<RecordingServices> {};

}  // namespace

TEST_F(ReopenedLooks, EveryBoxShowsAndHoldsWhatItDidWhenSavedAndCalculatesAlike) {
  int cases = 0;
  for (const Picks& p : kPicks)
    for (const QString& name : windowNames())
      for (const char* unitsText : {"English", "Metric"}) {
        const QString units = QLatin1String(unitsText);
        closeAll();
        UnitSystem = units;
        auto* w = dynamic_cast<CalcWindow*>(showWindow(name));
        if (!w || !w->def().save.enabled || !writesFigures(w)) continue;
        SCOPED_TRACE((name + QLatin1Char(' ') + units + QStringLiteral(", ") + QLatin1String(p.what)).toStdString());
        enterValidInputs(w, units);
        const QSet<QString> typedTexts = ::typedTexts(w, units);
        QHash<QString, QString> typed;
        for (QLineEdit* e : inputBoxes(w)) typed[e->objectName()] = e->text();
        // What a choice empties (a gravity after its basis, a weld joint
        // factor after a grade) is typed again.
        auto typeAgain = [&] {
          for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            if (QLineEdit* e = w->lineEdit(it.key()); e && e->text().isEmpty()) e->setText(it.value());
        };
        chooseSavedLists(w);
        typeAgain();
        pick(w, p);
        typeAgain();
        if (QTabWidget* tabs = w->tabs()) {
          for (int k = 0; k < tabs->count(); ++k) tabs->setCurrentIndex(k);
        }
        pressCalculateFirstTime(w, services);
        // A pipe the window's checks refuse for its other inputs makes no case.
        if (services.log.join(QStringLiteral(" / ")).toStdString() != validNote(name, units)) continue;
        ++cases;
        const std::vector<Shown> saved = savedBoxesShown(w);
        const QStringList computed = resultsShown(w);
        // The boxes the row does not keep, as typed.
        QHash<QString, QString> notKept;
        for (QLineEdit* e : inputBoxes(w)) notKept[e->objectName()] = e->text();
        for (const Shown& b : saved) notKept.remove(b.box);
        const QString project = QStringLiteral("Looks %1 %2").arg(name, QLatin1String(p.what));
        w->lineEdit(QStringLiteral("Text5(%1)").arg(w->def().layout.projectBoxIndex[0]))->setText(project);
        w->lineEdit(QStringLiteral("Text5(%1)").arg(w->def().layout.projectBoxIndex[1]))->setText(QStringLiteral("Yard"));
        services.answers = {Answer::Yes};
        w->save();
        closeAll();
        QString error;
        ASSERT_TRUE(openProjectNamed(project, &error)) << error.toStdString();
        auto* reopened = dynamic_cast<CalcWindow*>(findWindow(name));
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(changed(saved, savedBoxesShown(reopened), typedTexts).toStdString(), "");
        for (auto it = notKept.cbegin(); it != notKept.cend(); ++it)
          if (QLineEdit* e = reopened->lineEdit(it.key()); e && e->text().isEmpty()) e->setText(it.value());
        services.log.clear();
        pressCalculateFirstTime(reopened, services);
        EXPECT_EQ(resultsShown(reopened).join(QLatin1Char('\n')).toStdString(), computed.join(QLatin1Char('\n')).toStdString())
            << services.log.join(QLatin1Char('\n')).toStdString();
      }
  EXPECT_GT(cases, 100);
}
