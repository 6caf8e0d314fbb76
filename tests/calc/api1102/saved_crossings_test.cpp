/*
 * Runs stored projects through the real crossing windows in one loop: insert the rows, open the
 * project by name, compare its controls, press the check button, compare the result cells, close
 * the window. Expectations are plain "name = text" lines, which expectShown splits and shownText
 * looks up among the live widgets, so one notation covers boxes, options, table cells and hidden
 * state. The global unit system has to be set before a project's rows go in, because the store
 * they go to is picked from it. Each window is destroyed before the next pass, since two projects
 * share each window name.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// Projects the two crossing windows saved in each unit system, as their rows
// stand in the store, with every input as the window showed it when such a
// project was opened again and the check table of its next Calculate.  A
// change to the windows' saved columns, their loader or their check shows
// here as a project that no longer comes back as it was saved.

namespace {

// The multi-line members are cut at every newline, so their raw strings start right after the
// opening parenthesis and end on the last line. A blank line would be run as an empty statement or
// compared as a control without a name.
struct SavedCrossing {
  const char* units;
  // Has to match the name in both INSERT statements, because the project is opened by this name,
  // and it comes back in Text5(0).
  const char* project;
  const char* window;
  // The INSERTs name no columns, so the values must follow the table's column order and count
  // exactly.
  const char* rows;     // the index row and the calculation row, one statement a line
  const char* shown;    // "control = text", one a line, after opening the project
  const char* checked;  // the same for the check table after Calculate
};

// The hoop stress row can be checked by hand. Before HE gives 900.5 x 16 / (2 x 0.375) = 19,211
// psi against 0.72 x 0.80 x 35,000 = 20,160. In Before HM the 6.5 MPa is 942.7 psi, and the
// expected 138.56 MPa follows from 942 whole psi; the railroad project Before RM uses its 3.25 MPa
// uncut, giving 47.86. Pipe class 2 reads Submerged Arc Welded for the API grade X52 but Electric
// Fusion Welded for ASTM A139 Grade B, so the grade decides which list the index applies to.
const SavedCrossing kSaved[] = {
    {"English", "Before HE", "frmLiquid_Highway",
     R"(INSERT INTO projects_liquid VALUES('Before HE','api_1102_liquid_highway','frmLiquid_Highway');
INSERT INTO api_1102_liquid_highway VALUES(1,'Before HE','Route 66','3/7/2025','kept notes',2,29500.0,0.28999999999999998001,6.549999999999999968e-06,900.50000000000000001,75.25,16.0,0.375,'ASTM A139 Grade B',35000.0,0.71999999999999997335,0.8000000000000000444,5,2.0,20.0,125.0,7.5,18.5,55.500000000000000001,13.25,11.499999999999999999,3,2,1.3500000000000000888,0.69999999999999995559,0.6500000000000000222,0.59999999999999997779);)",
     R"(Text5(0) = Before HE
Text5(1) = Route 66
Text5(2) = 3/7/2025
RichTextBox1 = kept notes
OptionAPI = 0
OptionASTM = 1
APICombo4 = A25
Combo3ASTM = ASTM A139 Grade B
cboWJF = Electric Fusion Welded
Text1(0) = 900.50
Text8 = 75.25
Text1(1) = 16.000
Text1(2) = 0.375
Text1(3) = ASTM A139 Grade B
Text1(4) = 35,000
Text1(5) = 0.72
Text1(6) = 0.80
Text2(0) = 29,500
Text2(1) = 0.29
Text2(2) = 0.00000655
cboSoil = Dense to very dense sands and gravels
Text2(3) = 2.0
Text2(4) = 20.0
Text2(5) = 125.0
Text3(0) = 7.50
Text3(1) = 18.50
Text3(2) = 55.50
Text3(3) = 13.25
Text3(4) = 11.50
Option1 = 0
Option2 = 0
Option3 = 1
Option4 = 0
Option5 = 1
Text4 = 1.35
Text6(0) = 0.70
Text6(1) = 0.65
Text6(2) = 0.60
Text4 hidden = 0)",
     R"(F1Book1(2,2) = 19,211
F1Book1(2,3) = 20,160
F1Book1(2,4) = PASS
F1Book1(3,2) = 21,136
F1Book1(3,3) = 24,500
F1Book1(3,4) = PASS
F1Book1(4,2) = 643
F1Book1(4,3) = 7,800
F1Book1(4,4) = PASS
F1Book1(5,2) = 892
F1Book1(5,3) = 7,200
F1Book1(5,4) = PASS)"},
    {"Metric", "Before HM", "frmLiquid_Highway",
     R"(INSERT INTO projects_liquid VALUES('Before HM','api_1102_liquid_highway','frmLiquid_Highway');
INSERT INTO api_1102_liquid_highway VALUES(1,'Before HM','Km 12','3/7/2025','metric notes',2,203000.0,0.28999999999999998001,1.1800000000000000525e-05,6.5,24.5,406.39999999999997727,9.5250000000000003552,'X52',358.52736399999997729,0.59999999999999997779,1.0,3,6.8947570000000002465,68.947569999999998914,19.5,2.25,470.0,13.5,58.499999999999999999,49.250000000000000001,2,1,NULL,0.69999999999999995559,0.6500000000000000222,0.59999999999999997779);)",
     R"(Text5(0) = Before HM
Text5(1) = Km 12
Text5(2) = 3/7/2025
RichTextBox1 = metric notes
OptionAPI = 1
OptionASTM = 0
APICombo4 = X52
Combo3ASTM = ASTM A53 Type F
cboWJF = Submerged Arc Welded
Text1(0) = 6.50
Text8 = 24.5
Text1(1) = 406.4
Text1(2) = 9.525
Text1(3) = X52
Text1(4) = 358.5
Text1(5) = 0.60
Text1(6) = 1.00
Text2(0) = 203,000
Text2(1) = 0.29
Text2(2) = 0.0000118
cboSoil = Stiff to very stiff clays and silts
Text2(3) = 6.89
Text2(4) = 68.95
Text2(5) = 19.5
Text3(0) = 2.25
Text3(1) = 470.00
Text3(2) = 13.50
Text3(3) = 58.50
Text3(4) = 49.25
Option1 = 0
Option2 = 1
Option3 = 0
Option4 = 1
Option5 = 0
Text4 = 
Text6(0) = 0.70
Text6(1) = 0.65
Text6(2) = 0.60
Text4 hidden = 1)",
     R"(F1Book1(2,2) = 138.56
F1Book1(2,3) = 215.12
F1Book1(2,4) = PASS
F1Book1(3,2) = 154.11
F1Book1(3,3) = 250.97
F1Book1(3,4) = PASS
F1Book1(4,2) = 5.58
F1Book1(4,3) = 53.78
F1Book1(4,4) = PASS
F1Book1(5,2) = 7.18
F1Book1(5,3) = 49.64
F1Book1(5,4) = PASS)"},
    {"English", "Before RE", "frmLiquid_Railroad",
     R"(INSERT INTO projects_liquid VALUES('Before RE','api_1102_liquid_railroad','frmLiquid_Railroad');
INSERT INTO api_1102_liquid_railroad VALUES(1,'Before RE','Mile 7','3/7/2025','rail notes',2,29000.0,0.28000000000000002664,6.6000000000000003368e-06,1100.0,70.500000000000000001,16.0,0.375,'X52',52000.0,0.59999999999999997779,1.0,6,0.8000000000000000444,12.5,118.0,9.5,19.25,52.5,2.5,2.0,2,15.25,0.69999999999999995559,0.6500000000000000222,0.59999999999999997779);)",
     R"(Text5(0) = Before RE
Text5(1) = Mile 7
Text5(2) = 3/7/2025
RichTextBox1 = rail notes
OptionAPI = 1
OptionASTM = 0
APICombo4 = X52
Combo3ASTM = ASTM A53 Type F
cboWJF = Submerged Arc Welded
Text1(0) = 1,100.00
Text8 = 70.50
Text1(1) = 16.00
Text1(2) = 0.375
Text1(3) = X52
Text1(4) = 52,000
Text1(5) = 0.60
Text1(6) = 1.00
Text2(0) = 29,000
Text2(1) = 0.28
Text2(2) = 0.0000066
cboSoil = User defined
Text2(3) = 0.8
Text2(4) = 12.5
Text2(5) = 118.0
Text3(0) = 9.50
Text3(1) = 19.25
Text3(2) = 52.5
Text3(3) = 2.5
Text3(4) = 2.0
Option1 = 0
Option2 = 1
Text3(5) = 15.250
Text6(0) = 0.70
Text6(1) = 0.65
Text6(2) = 0.60)",
     R"(F1Book1(2,2) = 23,467
F1Book1(2,3) = 31,200
F1Book1(2,4) = PASS
F1Book1(3,2) = 29,395
F1Book1(3,3) = 36,400
F1Book1(3,4) = PASS
F1Book1(4,2) = 4,463
F1Book1(4,3) = 7,800
F1Book1(4,4) = PASS
F1Book1(5,2) = 5,691
F1Book1(5,3) = 7,200
F1Book1(5,4) = PASS)"},
    {"Metric", "Before RM", "frmLiquid_Railroad",
     R"(INSERT INTO projects_liquid VALUES('Before RM','api_1102_liquid_railroad','frmLiquid_Railroad');
INSERT INTO api_1102_liquid_railroad VALUES(1,'Before RM','Km 40','3/7/2025','rail metric notes',4,200000.0,0.30999999999999999777,1.1500000000000000009e-05,3.25,21.749999999999999999,273.05000000000001136,9.2699999999999995736,'ASTM A53 Type F',241.30000000000001137,0.71999999999999997335,0.59999999999999997779,4,6.8947570000000002465,68.947569999999998914,18.25,3.1000000000000000888,350.50000000000000001,11.25,0.75,1.0,1,0.10000000000000000555,0.69999999999999995559,0.6500000000000000222,0.59999999999999997779);)",
     R"(Text5(0) = Before RM
Text5(1) = Km 40
Text5(2) = 3/7/2025
RichTextBox1 = rail metric notes
OptionAPI = 0
OptionASTM = 1
APICombo4 = A25
Combo3ASTM = ASTM A53 Type F
cboWJF = Furnace Butt Welded, Continious Welded
Text1(0) = 3.25
Text8 = 21.75
Text1(1) = 273.1
Text1(2) = 9.270
Text1(3) = ASTM A53 Type F
Text1(4) = 241.3
Text1(5) = 0.72
Text1(6) = 0.60
Text2(0) = 200,000
Text2(1) = 0.31
Text2(2) = 0.0000115
cboSoil = Medium dense sands and gravels
Text2(3) = 6.89
Text2(4) = 68.95
Text2(5) = 18.25
Text3(0) = 3.10
Text3(1) = 350.50
Text3(2) = 11.25
Text3(3) = 0.75
Text3(4) = 1
Option1 = 1
Option2 = 0
Text3(5) = 0.100
Text6(0) = 0.70
Text6(1) = 0.65
Text6(2) = 0.60)",
     R"(F1Book1(2,2) = 47.86
F1Book1(2,3) = 104.24
F1Book1(2,4) = PASS
F1Book1(3,2) = 74.17
F1Book1(3,3) = 168.91
F1Book1(3,4) = PASS
F1Book1(4,2) = 30.52
F1Book1(4,3) = 53.78
F1Book1(4,4) = PASS
F1Book1(5,2) = 24.76
F1Book1(5,3) = 49.64
F1Book1(5,4) = PASS)"},
};

// The text of a control as the user reads it: a box, list, notes box, an
// option (1 when chosen), a cell of the check table ("F1Book1(2,3)"), and
// "<box> hidden" (1 when the box is hidden).
QString shownText(QWidget* w, const QString& name) {
  // Tested before the lookup by name, since no widget carries the suffix in its own name. The 7
  // characters chopped off are the space and "hidden".
  if (name.endsWith(QLatin1String(" hidden"))) {
    const auto* box = w->findChild<QWidget*>(name.chopped(7));
    // isHidden() reports the box's own hidden flag, so the answer does not depend on whether the
    // windows around it are on screen.
    return box && box->isHidden() ? QStringLiteral("1") : QStringLiteral("0");
  }
  if (name.startsWith(QLatin1String("F1Book1("))) {
    // Skips the 8 characters of "F1Book1(" and drops the closing parenthesis, leaving "2,3". The
    // names count rows and columns from 1 and QTableWidget from 0, so that is item(1, 2).
    const QStringList rc = name.mid(8, name.size() - 9).split(QLatin1Char(','));
    const QTableWidgetItem* item =
        w->findChild<QTableWidget*>(QStringLiteral("F1Book1"))->item(rc[0].toInt() - 1, rc[1].toInt() - 1);
    // A cell that was never filled has no item and reads as empty text, which fails against an
    // expected figure.
    return item ? item->text() : QString();
  }
  QObject* o = w->findChild<QObject*>(name);
  if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(o)) return c->currentText();
  if (auto* t = qobject_cast<QTextEdit*>(o)) return t->toPlainText();
  if (auto* b = qobject_cast<QRadioButton*>(o)) return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  // A missing or unsupported control gives a text that no expectation holds, so it cannot pass for
  // an empty box such as "Text4 = ".
  return QStringLiteral("<no control>");
}

// Uses EXPECT rather than ASSERT, so one run lists every control of the project that differs.
void expectShown(QWidget* w, const char* lines) {
  for (const QString& line : QString::fromUtf8(lines).split(QLatin1Char('\n'))) {
    // Splits at the first separator, so a text may itself contain " = ". The trailing space in
    // "Text4 = " matters: without it no separator is found and the line fails instead of checking
    // for an empty box.
    const qsizetype at = line.indexOf(QLatin1String(" = "));
    const QString name = line.left(at);
    EXPECT_EQ(shownText(w, name).toStdString(), line.mid(at + 3).toStdString()) << name.toStdString();
  }
}

struct SavedCrossings : test::MainWindowTest {};

TEST_F(SavedCrossings, ProjectsSavedByTheCrossingWindowsOpenAsTheyWereSaved) {
  QString error;
  for (const SavedCrossing& c : kSaved) {
    // Failures inside expectShown name only the control, and many control names occur in all four
    // projects; the trace adds which project was open.
    SCOPED_TRACE(c.project);
    UnitSystem = QLatin1String(c.units);
    // Only "Metric" selects the metric store; any other unit text falls to Projects.
    const QString store = UnitSystem == QLatin1String("Metric") ? QStringLiteral("MProjects") : QStringLiteral("Projects");
    for (const QString& row : QString::fromUtf8(c.rows).split(QLatin1Char('\n'))) test::execIn(store, row);
    // Clearing here limits the final log check to what opening and calculating this project
    // reported.
    test::services().log.clear();
    // A project that does not open ends the whole test, so the projects after it in the table are
    // not tried.
    ASSERT_TRUE(openProjectNamed(QLatin1String(c.project), &error)) << error.toStdString();
    QWidget* w = findWindow(QLatin1String(c.window));
    ASSERT_NE(w, nullptr);
    // Compared before the click, so these are the texts the loader produced, untouched by the
    // calculation.
    expectShown(w, c.shown);
    w->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
    expectShown(w, c.checked);
    EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
    closeWindow(QLatin1String(c.window));
    // Deferred deletes wait for an event loop, and none runs between passes. Flushing them here
    // keeps a closed window from lingering when the next project opens one of the same name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
