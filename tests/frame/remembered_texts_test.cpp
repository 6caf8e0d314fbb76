#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTabWidget>
#include <charconv>
#include <functional>
#include <optional>
#include <vector>

#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/window_registry.hpp"
#include "frame/calc_window.hpp"
#include "store/project_store.hpp"
#include "support/every_window.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;
using namespace quarvel::test;

// The texts a saved row remembers of its window belong to the row as it
// was written and to its columns: a sibling window of the family that
// reopens the row shows them for those columns; a row changed since, or a
// text that does not read as the value behind it, shows the value as a row
// without texts does; a row without texts still shows the program's own
// figures as the program writes them.

namespace {

QString projectBoxName(const CalcWindow* w, int i) {
  return QStringLiteral("Text5(%1)").arg(w->def().layout.projectBoxIndex[i]);
}

void nameProject(CalcWindow* w, const QString& name) {
  w->lineEdit(projectBoxName(w, 0))->setText(name);
  w->lineEdit(projectBoxName(w, 1))->setText(QStringLiteral("Yard"));
}

// What each list shows, by name.
QHash<QString, QString> listsShown(const CalcWindow* w) {
  QHash<QString, QString> out;
  for (const QComboBox* c : w->findChildren<QComboBox*>())
    if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
      out.insert(c->objectName(), c->currentText());
  return out;
}

// Each saved box by its column: its text, and the number it holds (an
// input's; a result is saved as its text shows it).
struct Shown {
  QString text;
  std::optional<double> number;
};
QHash<QString, Shown> columnsShown(CalcWindow* w) {
  QHash<QString, Shown> out;
  for (const SaveColumn& c : saveColumnsOf(w->def())) {
    QLineEdit* e = w->lineEdit(c.control);
    if (!e || (c.kind != SaveKind::Double && c.kind != SaveKind::Text) || (c.savedWhen && !c.savedWhen(*w))) continue;
    bool result = false;
    for (const BoxDef& b : w->def().boxes) result = result || (b.result && boxNameOf(w->def(), b) == e->objectName());
    out.insert(c.name, {e->text(), result ? std::nullopt : std::as_const(*w).number(e->objectName())});
  }
  return out;
}

// Every input box that holds a number typed again as its shortest text, so
// that the saving window shows what no loader's mask writes ("25" where a
// mask writes "25.0").
void typePlainly(CalcWindow* w) {
  for (QLineEdit* e : inputBoxes(w)) {
    const std::optional<double> v = std::as_const(*w).number(e->objectName());
    if (!v || e->isReadOnly() || !e->isEnabled()) continue;
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, *v);
    const QString t = QString::fromLatin1(buf, r.ptr - buf);
    if (!t.contains(QLatin1Char('e'))) e->setText(t);
  }
}

void calculate(CalcWindow* w, RecordingServices& services) {
  if (QTabWidget* tabs = w->tabs())
    for (int k = 0; k < tabs->count(); ++k) tabs->setCurrentIndex(k);
  pressCalculateFirstTime(w, services);
}

struct RememberedTexts : MainWindowTest {
  RecordingServices& services = test::services();

  CalcWindow* open(const QString& name, const QString& units) {
    UnitSystem = units;
    return dynamic_cast<CalcWindow*>(showWindow(name));
  }
  CalcWindow* reopen(const QString& project, const QString& window) {
    closeAll();
    QString error;
    EXPECT_TRUE(openProjectNamed(project, &error)) << error.toStdString();
    return dynamic_cast<CalcWindow*>(findWindow(window));
  }
};

struct SiblingWindows : RememberedTexts, testing::WithParamInterface<const char*> {};

}  // namespace

// For every table that windows of one family share, in both unit systems:
// each window saves a name, the next window of the family saves over it,
// and Open Project reopens the row in the window that saved the name first;
// every box of a column the sibling saved shows the text the sibling showed,
// with the value it saved, and every list they share shows the sibling's
// item.
TEST_P(SiblingWindows, AReopenedRowShowsWhatTheWindowThatSavedItShowed) {
  const QString units = QLatin1String(GetParam());
  int cases = 0;
  for (const store::CalculationTable& table : store::calculationTables()) {
    const QStringList& family = table.windows;
    if (family.size() < 2) continue;
    for (qsizetype i = 0; i < family.size(); ++i) {
      const QString first = family[i], sibling = family[(i + 1) % family.size()];
      SCOPED_TRACE((first + QStringLiteral(", then ") + sibling + QLatin1Char(' ') + units).toStdString());
      const QString project = QStringLiteral("Family ") + first;
      closeAll();
      CalcWindow* w = open(first, units);
      ASSERT_NE(w, nullptr);
      enterValidInputs(w, units);
      calculate(w, services);
      nameProject(w, project);
      services.answers = {Answer::Yes};
      w->save();

      CalcWindow* s = open(sibling, units);
      ASSERT_NE(s, nullptr);
      enterValidInputs(s, units);
      typePlainly(s);
      calculate(s, services);
      if (services.log.join(QStringLiteral(" / ")).toStdString() != validNote(sibling, units)) continue;
      nameProject(s, project);
      const QHash<QString, Shown> saved = columnsShown(s);
      const QHash<QString, QString> lists = listsShown(s);
      services.log.clear();
      services.answers = {Answer::Yes};
      s->save();
      ASSERT_EQ(services.log.size(), 1) << services.log.join(QLatin1Char('\n')).toStdString();  // the question

      CalcWindow* r = reopen(project, first);
      ASSERT_NE(r, nullptr);
      ++cases;
      QStringList differ;
      const QHash<QString, Shown> shown = columnsShown(r);
      for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        const auto then = saved.constFind(it.key());
        if (then == saved.constEnd()) continue;
        const std::optional<double> held = it->number ? it->number : parseNumber(it->text.toStdString());
        const std::optional<double> was = then->number ? then->number : parseNumber(then->text.toStdString());
        if (it->text != then->text || held != was)
          differ << it.key() + QStringLiteral(": ") + then->text + QStringLiteral(" / ") + it->text;
      }
      for (auto [list, item] : listsShown(r).asKeyValueRange())
        if (lists.contains(list) && lists.value(list) != item)
          differ << list + QStringLiteral(": ") + lists.value(list) + QStringLiteral(" / ") + item;
      differ.sort();
      EXPECT_EQ(differ.join(QLatin1Char('\n')).toStdString(), "");
    }
  }
  EXPECT_GT(cases, 20);
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, SiblingWindows, testing::Values("English", "Metric"));

namespace {

struct DesignPressureRow : RememberedTexts, testing::WithParamInterface<const char*> {
  const QString project = QStringLiteral("Design");
  const QString window = QStringLiteral("frmDesignPressureLiquid");

  // A 12 3/4 X52 pipe with the wall of the given item, calculated and saved.
  CalcWindow* saveRow(const QString& units, int wall = 3) {
    CalcWindow* w = open(window, units);
    if (!w) return nullptr;
    enterValidInputs(w, units);
    pick(w, QStringLiteral("APICombo1"), QStringLiteral(" 12 3/4"));
    pick(w, QStringLiteral("APICombo2"), w->combo(QStringLiteral("APICombo2"))->itemText(wall));
    pick(w, QStringLiteral("APICombo4"), QStringLiteral("X52"));
    pick(w, QStringLiteral("cboWJF"), QStringLiteral("Seamless"));
    pick(w, QStringLiteral("cboDesignFactor"), w->combo(QStringLiteral("cboDesignFactor"))->itemText(1));
    calculate(w, services);
    nameProject(w, project);
    services.log.clear();
    services.answers = {Answer::Yes};
    w->save();
    EXPECT_EQ(services.log.join(QLatin1Char('\n')).toStdString(), "");
    return w;
  }
  static QString row() {
    return rowsOf(stem(),
                  QStringLiteral("SELECT outside_pipe_diameter, pipe_wall_thickness, pipe_smys_liquid, "
                                 "internal_design_pressure FROM design_pressure_liquid"))
        .join(QLatin1Char('\n'));
  }
  static QString stem() { return isMetric() ? QStringLiteral("MProjects") : QStringLiteral("Projects"); }
  // The row's remembered texts, and the same written back.
  static QJsonObject texts() {
    const QStringList kept = rowsOf(stem(), QStringLiteral("SELECT texts FROM shown_texts"));
    return QJsonDocument::fromJson(kept.value(0).toUtf8()).object();
  }
  static void writeTexts(const QJsonObject& o) {
    QString json = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    json.replace(QLatin1Char('\''), QStringLiteral("''"));
    execIn(stem(), QStringLiteral("UPDATE shown_texts SET texts = '%1'").arg(json));
  }
};

}  // namespace

// Texts another program (or a damaged file) wrote for the row: a box shows
// a remembered text only where it reads as the value behind it, so the box,
// the report and a Save over the row all keep the saved value.
TEST_P(DesignPressureRow, ATextThatDoesNotReadAsTheSavedValueIsNeitherShownNorPrintedNorSaved) {
  const QString units = QLatin1String(GetParam());
  CalcWindow* w = saveRow(units);
  ASSERT_NE(w, nullptr);
  const QString od = w->text(QStringLiteral("Text1(0)"));
  const std::optional<double> odValue = std::as_const(*w).number(QStringLiteral("Text1(0)"));
  const QString pressure = w->text(QStringLiteral("Text1(5)"));
  const QString saved = row();
  const QJsonObject kept = texts();
  ASSERT_TRUE(odValue);
  const struct {
    const char* what;
    QString text;
  } cases[] = {
      {"a number of no decimals", QStringLiteral("99")},
      {"an empty text", QString()},
      {"a bidi mark", QString(QChar(0x202E)) + od},
      {"a tab", od.left(od.size() - 1) + QLatin1Char('\t') + od.right(1)},
      {"a tab after it", od + QLatin1Char('\t')},
      {"the number of another row", QStringLiteral("8.625")},
      {"a rounding one place short", od.left(od.size() - 1)},
  };
  const QString label = units == QLatin1String("English") ? QStringLiteral("Outside Pipe Diameter [in.] = ")
                                                          : QStringLiteral("Outside Pipe Diameter [mm] = ");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QJsonObject o = kept;
    QJsonArray columns = o.value(QStringLiteral("columns")).toArray();
    for (qsizetype i = 0; i < columns.size(); ++i) {
      QJsonArray column = columns[i].toArray();
      if (column[0].toString() == QLatin1String("outside_pipe_diameter")) {
        column[1] = c.text;
        columns[i] = column;
      }
    }
    o.insert(QStringLiteral("columns"), columns);
    writeTexts(o);
    CalcWindow* r = reopen(project, window);
    ASSERT_NE(r, nullptr);
    const QString shown = r->text(QStringLiteral("Text1(0)"));
    EXPECT_NE(shown, c.text);
    // As the loader writes a value: with the decimals it needs.
    EXPECT_EQ(shown, formatWithoutLoss(*odValue, QStringLiteral("#,##0.00")));
    EXPECT_EQ(std::as_const(*r).number(QStringLiteral("Text1(0)")), odValue);
    // The other boxes keep their texts of then.
    EXPECT_EQ(r->text(QStringLiteral("Text1(5)")), pressure);
    services.reportLines.clear();
    r->report();
    EXPECT_TRUE(services.reportLines.contains(label + shown)) << services.reportLines.join(QLatin1Char('\n')).toStdString();
    services.log.clear();
    services.answers = {Answer::Yes};
    r->save();
    EXPECT_EQ(row().toStdString(), saved.toStdString());
    calculate(r, services);
    EXPECT_EQ(r->text(QStringLiteral("Text1(5)")), pressure);
  }
}

// A row changed after its Save (its columns updated by another program, the
// texts left) reopens exactly as the same row without texts does: no list
// comes back at an item of the texts, no box at a text of them.
TEST_P(DesignPressureRow, ARowChangedSinceItsSaveReopensAsARowWithoutTexts) {
  const QString units = QLatin1String(GetParam());
  ASSERT_NE(saveRow(units, 1), nullptr);
  const QHash<QString, QString> listsThen = listsShown(dynamic_cast<CalcWindow*>(findWindow(window)));
  execIn(stem(), QStringLiteral("UPDATE design_pressure_liquid SET outside_pipe_diameter = 8.625, "
                                "pipe_wall_thickness = 0.5, pipe_smys_liquid = 42000"));
  CalcWindow* changed = reopen(project, window);
  ASSERT_NE(changed, nullptr);
  const QHash<QString, QString> lists = listsShown(changed);
  QHash<QString, Shown> boxes = columnsShown(changed);
  for (const char* list : {"APICombo1", "APICombo2", "APICombo4"})
    EXPECT_NE(lists.value(QLatin1String(list)), listsThen.value(QLatin1String(list))) << list;
  execIn(stem(), QStringLiteral("DELETE FROM shown_texts"));
  CalcWindow* without = reopen(project, window);
  ASSERT_NE(without, nullptr);
  EXPECT_EQ(listsShown(without), lists);
  for (auto [column, b] : columnsShown(without).asKeyValueRange()) {
    EXPECT_EQ(boxes.value(column).text, b.text) << column.toStdString();
    EXPECT_EQ(boxes.value(column).number, b.number) << column.toStdString();
  }
}

// A reopening that puts the lists back keeps quiet what a list's choice
// said, but not an error: with the pipe table's wall column damaged, the
// size's look-up says so as a user's pick of it does.
TEST_P(DesignPressureRow, AReopeningWithADamagedReferenceTableShowsTheLookUpsMessage) {
  const QString units = QLatin1String(GetParam());
  ASSERT_NE(saveRow(units), nullptr);
  for (const char* table : {"API", "API6a", "API6b"})
    execIn(QStringLiteral("Quarvel"),
           QStringLiteral("ALTER TABLE %1 RENAME COLUMN Wall_Thickness TO Thickness").arg(QLatin1String(table)));
  const QString message =
      QStringLiteral("message Rezizuzi Quarvel | Quarvel.db: the reference database cannot be read (no such column: "
                     "Wall_Thickness).");
  closeAll();
  services.log.clear();
  CalcWindow* w = open(window, units);
  ASSERT_NE(w, nullptr);
  pick(w, QStringLiteral("APICombo1"), QStringLiteral(" 12 3/4"));
  ASSERT_TRUE(services.log.contains(message)) << services.log.join(QLatin1Char('\n')).toStdString();
  services.log.clear();
  CalcWindow* r = reopen(project, window);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(services.log.contains(message)) << services.log.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, DesignPressureRow, testing::Values("English", "Metric"));

namespace {

struct RowsWithoutTexts : RememberedTexts, testing::WithParamInterface<const char*> {};

}  // namespace

// A small set of rows as an earlier build saved them, without texts: a
// saved value that the program itself writes into its box (a pipe
// selector's figure, a liquid's gravity, a default, a result through its
// mask) shows in the program's text, a typed one as the loader's mask
// writes it, with its value behind it; and Calculate gives the same results.
TEST_P(RowsWithoutTexts, ReopenWithTheProgramsTextsForWhatTheProgramWrote) {
  const QString units = QLatin1String(GetParam());
  const char* const windows[] = {"frmDesignPressureLiquid", "frmWallThicknessLiquid", "frmHoopLongitudinal",
                                 "frmDWP1", "frmDWD", "frmCWQ", "frmWaveSpeed", "frmReliefValveLiquidFlow2"};
  for (const char* name : windows) {
    SCOPED_TRACE(name);
    closeAll();
    CalcWindow* w = open(QLatin1String(name), units);
    ASSERT_NE(w, nullptr);
    enterValidInputs(w, units);
    // The figures a pick writes.
    if (w->selector()) {
      pick(w, QStringLiteral("APICombo1"), QStringLiteral(" 12 3/4"));
      pick(w, QStringLiteral("APICombo2"), w->combo(QStringLiteral("APICombo2"))->itemText(3));
      pick(w, QStringLiteral("APICombo4"), QStringLiteral("X52"));
    }
    if (QComboBox* liquid = w->combo(QStringLiteral("cboProducts"))) pick(w, liquid->objectName(), liquid->itemText(2));
    enterValidInputs(w, units);
    // What a pick emptied (a weld joint factor after a grade).
    for (QLineEdit* e : inputBoxes(w))
      if (e->text().isEmpty()) e->setText(QStringLiteral("1"));
    calculate(w, services);
    QSet<QString> typed;
    if (const ValidInputs* v = validInputsOf(QLatin1String(name), units))
      for (const Entry& e : v->entries) typed << QString::fromUtf8(e.value);
    typed << QStringLiteral("1");
    const QHash<QString, Shown> saved = columnsShown(w);
    QStringList results;
    for (const BoxDef& b : w->def().boxes)
      if (b.result) results << w->text(boxNameOf(w->def(), b));
    const QString project = QStringLiteral("Earlier ") + QLatin1String(name);
    nameProject(w, project);
    services.answers = {Answer::Yes};
    w->save();
    execIn(isMetric() ? QStringLiteral("MProjects") : QStringLiteral("Projects"),
           QStringLiteral("DELETE FROM shown_texts"));
    CalcWindow* r = reopen(project, QLatin1String(name));
    ASSERT_NE(r, nullptr);
    QStringList differ;
    for (auto [column, b] : columnsShown(r).asKeyValueRange()) {
      const Shown then = saved.value(column);
      const bool typedThen = typed.contains(then.text) && then.number && parseNumber(then.text.toStdString()) == then.number;
      if (b.number != then.number || (!typedThen && b.text != then.text))
        differ << column + QStringLiteral(": ") + then.text + QStringLiteral(" / ") + b.text;
    }
    differ.sort();
    EXPECT_EQ(differ.join(QLatin1Char('\n')).toStdString(), "");
    calculate(r, services);
    QStringList again;
    for (const BoxDef& b : r->def().boxes)
      if (b.result) again << r->text(boxNameOf(r->def(), b));
    EXPECT_EQ(again, results);
  }
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, RowsWithoutTexts, testing::Values("English", "Metric"));

namespace {

// A window that opens while another's project is on its way in (an entry
// chosen in Open Project, a row being written) is no reopened window: it
// keeps no account of what the program writes into it.  A row without
// texts reopened into it later shows a value the user typed over through
// the column's mask, not in a text the program wrote there long before.
struct WindowOpenedMeanwhile : RememberedTexts {
  const QString thrust = QStringLiteral("frmThrustAtBlowOff");

  static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  static void index(const char* project, const char* table, const char* window) {
    execIn(QStringLiteral("Projects"), QStringLiteral("INSERT INTO projects_liquid VALUES ('%1', '%2', '%3')")
                                           .arg(QLatin1String(project), QLatin1String(table), QLatin1String(window)));
  }
};

}  // namespace

TEST_F(WindowOpenedMeanwhile, AndReopenedLaterShowsATypedOverValueThroughItsMask) {
  index("Blow-off", "thrust_at_blowoff", "frmThrustAtBlowOff");
  execIn(QStringLiteral("Projects"),
         QStringLiteral("INSERT INTO thrust_at_blowoff (project_name_form, flowrate) VALUES ('Blow-off', 1234.56)"));
  index("Design", "design_pressure_liquid", "frmDesignPressureLiquid");
  execIn(QStringLiteral("Projects"),
         QStringLiteral("INSERT INTO design_pressure_liquid (project_name_form, outside_pipe_diameter) "
                        "VALUES ('Design', 8.625)"));
  const struct {
    const char* meanwhile;
    std::function<void()> openThrust;
  } cases[] = {
      {"while an entry of Open Project is chosen",
       [this] {
         QWidget* chooser = showWindow(QStringLiteral("frmOpenProject"));
         ASSERT_NE(chooser, nullptr);
         chooser->findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(0);
         ASSERT_FALSE(SelectedProject.isEmpty());
         showWindow(thrust);
         closeWindow(QStringLiteral("frmOpenProject"));
         settle();
       }},
      {"while another window's row is written",
       [this] {
         QWidget* design = showWindow(QStringLiteral("frmDesignPressureLiquid"));
         ASSERT_NE(design, nullptr);
         // The thrust window opens as the row's project name is written.
         QObject::connect(design->findChild<QLineEdit*>(QStringLiteral("Text5(0)")), &QLineEdit::textChanged, design,
                          [this] {
                            if (!findWindow(thrust)) showWindow(thrust);
                          });
         QString error;
         ASSERT_TRUE(openProjectNamed(QStringLiteral("Design"), &error)) << error.toStdString();
         ASSERT_NE(findWindow(thrust), nullptr);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.meanwhile);
    closeAll();
    c.openThrust();
    auto* w = dynamic_cast<CalcWindow*>(findWindow(thrust));
    ASSERT_NE(w, nullptr);
    // A figure the program writes, which the user then types over.
    w->setValue(QStringLiteral("Text1(0)"), 1234.56, QStringLiteral("1,234.6"));
    w->lineEdit(QStringLiteral("Text1(0)"))->setText(QStringLiteral("900"));
    QString error;
    ASSERT_TRUE(openProjectNamed(QStringLiteral("Blow-off"), &error)) << error.toStdString();
    ASSERT_EQ(findWindow(thrust), w);
    EXPECT_EQ(w->text(QStringLiteral("Text1(0)")).toStdString(), "1,234.56");
    EXPECT_EQ(std::as_const(*w).number(QStringLiteral("Text1(0)")), 1234.56);
  }
  EXPECT_TRUE(services.log.isEmpty()) << services.log.join(QLatin1Char('\n')).toStdString();
}

namespace {

// A pick that writes its figure into a box, and the figure the user types
// over it under each unit system.
struct TypedOverPick {
  const char* what;
  const char* window;
  const char* list;
  const char* item;  // "#N": the item of index N
  const char* box;
  const char* english;
  const char* metric;
};

const TypedOverPick kTypedOverPicks[] = {
    // Boxes the row does not keep: the shown texts alone remember them.
    // Every coating of the two buoyancy windows (under Metric the FBE and
    // PE coatings write no figure: the box keeps what it held).
    {"FBE's unit weight", "frmBuoyancyAndConcreteWeights", "Combo1", "FBE Coating", "Text4", "95.5", "12.7"},
    {"PE's unit weight", "frmBuoyancyAndConcreteWeights", "Combo1", "PE Coating", "Text4", "66.6", "11.2"},
    {"Thin Film's unit weight", "frmBuoyancyAndConcreteWeights", "Combo1", "Thin Film", "Text4", "150", "16.25"},
    {"X-Tru Coat's unit weight", "frmBuoyancyAndConcreteWeights", "Combo1", "X-Tru Coat", "Text4", "61.5", "10.1"},
    {"Asphalt's unit weight", "frmBuoyancyAndConcreteWeights", "Combo1", "Asphalt", "Text4", "71.25", "13.3"},
    {"Somastic's unit weight", "frmBuoyancyAndConcreteWeights", "Combo1", "Somastic", "Text4", "89.9", "14.5"},
    {"Thin Film's density", "frmBuoyancyAndConcreteCoating", "Combo1", "Thin Film", "Text4", "150", "16.25"},
    {"X-Tru Coat's density", "frmBuoyancyAndConcreteCoating", "Combo1", "X-Tru Coat", "Text4", "65", "10.5"},
    {"Asphalt's density", "frmBuoyancyAndConcreteCoating", "Combo1", "Asphalt", "Text4", "71.25", "13.3"},
    {"Somastic's density", "frmBuoyancyAndConcreteCoating", "Combo1", "Somastic", "Text4", "89.9", "14.5"},
    {"a pipe's diameter beside the pipe lists", "frmAccidentalRelease", "APICombo1", " 10 3/4", "Text2", "10.8",
     "10.8"},
    // Boxes the row keeps.
    {"a pipe's outside diameter", "frmDesignPressureLiquid", "APICombo1", " 12 3/4", "Text1(0)", "12.8", "324.5"},
    {"a design factor", "frmDesignPressureLiquid", "cboDesignFactor", "#2", "Text1(4)", "0.5", "0.5"},
    {"a weld joint factor", "frmDesignPressureLiquid", "cboWJF", "#3", "Text1(3)", "0.7", "0.7"},
    {"a liquid's gravity", "frmDWP1", "cboProducts", "#2", "Text1(1)", "0.86", "0.86"},
};

QStringList resultsOf(CalcWindow* w) {
  QStringList out;
  for (const BoxDef& b : w->def().boxes)
    if (b.result) out << boxNameOf(w->def(), b) + QStringLiteral(" = ") + w->text(boxNameOf(w->def(), b));
  return out;
}

struct TypedOverPicks : RememberedTexts, testing::WithParamInterface<const char*> {};

}  // namespace

// Across the windows where a pick writes a figure into a box: the figure
// typed over, Calculate, Save, and the project reopened through Open
// Project, where putting the lists back picks the item again.  The box
// shows the typed figure and holds it, Calculate gives the saved results,
// and a Save over the reopened row keeps the typed figure for the next
// reopening.
TEST_P(TypedOverPicks, AReopenedBoxShowsTheFigureTypedOverAPicksFigure) {
  const QString units = QLatin1String(GetParam());
  for (const TypedOverPick& c : kTypedOverPicks) {
    const QString window = QLatin1String(c.window), box = QLatin1String(c.box);
    const QString typed = QLatin1String(units == QLatin1String("English") ? c.english : c.metric);
    SCOPED_TRACE((QLatin1String(c.what) + QStringLiteral(", ") + window + QLatin1Char(' ') + units).toStdString());
    closeAll();
    CalcWindow* w = open(window, units);
    ASSERT_NE(w, nullptr);
    enterValidInputs(w, units);
    QComboBox* list = w->combo(QLatin1String(c.list));
    ASSERT_NE(list, nullptr);
    const QString item = QLatin1String(c.item);
    pick(w, list->objectName(), item.startsWith(QLatin1Char('#')) ? list->itemText(item.mid(1).toInt()) : item);
    const QString picked = list->currentText();
    const std::optional<double> figure = std::as_const(*w).number(box);
    ASSERT_TRUE(figure.has_value()) << "the pick writes no figure: " << w->text(box).toStdString();
    ASSERT_NE(figure, parseNumber(typed.toStdString()));
    w->lineEdit(box)->setText(typed);
    calculate(w, services);
    ASSERT_EQ(services.log.join(QStringLiteral(" / ")).toStdString(), validNote(window, units));
    const QStringList results = resultsOf(w);
    const QString project = QStringLiteral("Typed over ") + QLatin1String(c.what);
    nameProject(w, project);
    services.log.clear();
    services.answers = {Answer::Yes};
    w->save();
    ASSERT_EQ(services.log.join(QLatin1Char('\n')).toStdString(), "");

    CalcWindow* r = reopen(project, window);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->combo(QLatin1String(c.list))->currentText(), picked);
    EXPECT_EQ(r->text(box).toStdString(), typed.toStdString());
    EXPECT_EQ(std::as_const(*r).number(box), parseNumber(typed.toStdString()));
    calculate(r, services);
    EXPECT_EQ(resultsOf(r).join(QLatin1Char('\n')).toStdString(), results.join(QLatin1Char('\n')).toStdString());
    services.log.clear();
    services.answers = {Answer::Yes};
    r->save();
    EXPECT_EQ(services.log.size(), 1) << services.log.join(QLatin1Char('\n')).toStdString();  // the question

    CalcWindow* again = reopen(project, window);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text(box).toStdString(), typed.toStdString());
    EXPECT_EQ(std::as_const(*again).number(box), parseNumber(typed.toStdString()));
  }
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, TypedOverPicks, testing::Values("English", "Metric"));
