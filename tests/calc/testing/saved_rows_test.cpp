/*
 * Drives the real test windows through their boxes and buttons, then reads the project databases
 * with SQL to see what was used or stored. One group of tests covers the water factor table and
 * its lookup by the hydrotest window. The others cover the rows written on saving and the way a
 * loader fills a window from a row. The unit system and the selected project are globals, so a
 * test sets them before the window or loader that depends on them runs.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>

#include "app/main_window.hpp"
#include "store/loader_registry.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// The water factor table of the hydrostatic test, and what the test windows
// write into the project files.

namespace {

struct TestingRowsTest : test::MainWindowTest {};

// The box must exist, since findChild returns null for an unknown name and the pointer is used at
// once. setText emits textChanged but not textEdited, so a slot tied to editing by hand would not
// run.
void type(QWidget* window, const QString& box, const QString& text) {
  window->findChild<QLineEdit*>(box)->setText(text);
}
// The position in the list is the box index: the first text goes to Text1(0), so a list has to
// start at the first box and leave no gaps.
void typeAll(QWidget* window, const QStringList& texts) {
  for (int i = 0; i < texts.size(); ++i) type(window, QStringLiteral("Text1(%1)").arg(i), texts[i]);
}
// click() emits its signal before it returns, so a directly connected calculation or save is done
// by the next statement. A disabled button ignores the call.
void click(QWidget* window, const char* control) {
  window->findChild<QAbstractButton*>(QLatin1String(control))->click();
}
QString text(QWidget* window, const QString& box) { return window->findChild<QLineEdit*>(box)->text(); }

// The third figure is the internal diameter, 12.75 - 2 * 0.375 = 12, and the temperature goes to
// Text1(4), which a test can retype later. Under Metric the same figures count as mm and MPa, so
// callers there look at the water factor alone.
QWidget* hydrotestAt(const QString& temperature) {
  QWidget* w = showWindow(QStringLiteral("frmRezizuziHydrotesting"));
  typeAll(w, {QStringLiteral("12.75"), QStringLiteral("0.375"), QStringLiteral("12"), QStringLiteral("1000"),
              temperature, QStringLiteral("1")});
  click(w, "Command1");
  return w;
}

TEST_F(TestingRowsTest, TheWaterFactorTableHoldsEveryWholeDegreeOfTheTestRange) {
  // These 70 keys are the range to which waterFactorKey clamps, so each key it can give finds a
  // row. Comparing the whole list in rowid order also rules out duplicates.
  QStringList keys;
  for (int t = 35; t <= 104; ++t) keys << QString::number(t);
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT temperature FROM f_wt ORDER BY rowid")),
            keys);
  EXPECT_EQ(
      test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT f_wt_factor FROM f_wt WHERE temperature = 60")),
      QStringList{QStringLiteral("1")});
  // Water is densest near 39 degF: the factor falls to there and rises after.
  const QStringList f =
      test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT f_wt_factor FROM f_wt ORDER BY temperature"));
  // f[i] belongs to i + 35 degrees and is compared with the degree below. The last falling step is
  // i = 4, from 38 to 39; from i = 5 on the factor must not drop.
  for (int i = 1; i < f.size(); ++i) {
    const bool falling = i + 35 <= 39;
    EXPECT_EQ(f[i].toDouble() < f[i - 1].toDouble(), falling) << i + 35;
  }
}

// The last row of a key counts; a key without a row gives no factor, and the
// window shows the out-of-range message instead of dividing by zero.
TEST_F(TestingRowsTest, TheWaterFactorComesFromTheLastRowOfItsKey) {
  // This adds a second row for 70, which must win over the one already there. The 70.4 typed below
  // rounds to that key.
  test::execIn(QStringLiteral("Projects"),
               QStringLiteral("INSERT INTO f_wt (temperature, f_wt_factor) VALUES (70, 1.5)"));
  QWidget* w = hydrotestAt(QStringLiteral("70.4"));
  EXPECT_EQ(text(w, QStringLiteral("Text1(9)")), QStringLiteral("1.5000000"));
  test::execIn(QStringLiteral("Projects"), QStringLiteral("DELETE FROM f_wt WHERE temperature = 61"));
  type(w, QStringLiteral("Text1(4)"), QStringLiteral("61"));
  click(w, "Command1");
  // The exact list also proves that the first calculation logged nothing. The empty boxes below
  // show that the failed run cleared the factor 1.5000000 left by the first.
  EXPECT_EQ(test::services().log,
            QStringList{QStringLiteral("message Rezizuzi Quarvel | Input value(s) out of range !")});
  EXPECT_EQ(text(w, QStringLiteral("Text1(9)")), QString());
  EXPECT_EQ(text(w, QStringLiteral("Text1(12)")), QString());
}

// Under Metric too the factor is read from the English file.
TEST_F(TestingRowsTest, TheMetricWindowReadsTheEnglishWaterFactors) {
  UnitSystem = QStringLiteral("Metric");
  // 15 degC is 59 degF, whose row holds 0.9999143.
  QWidget* w = hydrotestAt(QStringLiteral("15"));
  EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(text(w, QStringLiteral("Text1(9)")), QStringLiteral("0.9999143"));
}

// The results are stored as shown, the pressure tests' results as their
// text; the required time and the line pack go to the English file also
// under Metric.
TEST_F(TestingRowsTest, RowsHoldWhatTheBoxesShow) {
  QWidget* blowdown = showWindow(QStringLiteral("frmBlowdownTime"));
  type(blowdown, QStringLiteral("Text5(0)"), QStringLiteral("bd"));
  type(blowdown, QStringLiteral("Text5(1)"), QStringLiteral("here"));
  // The list ends at Text1(5), so the choke factor box Text1(6) is not typed here; the stored 1 is
  // what the window itself put there.
  typeAll(blowdown, {QStringLiteral("1000"), QStringLiteral("0.60"), QStringLiteral("12"), QStringLiteral("6"),
                     QStringLiteral("10"), QStringLiteral("1")});
  click(blowdown, "Command2");
  click(blowdown, "Command3");
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"),
                         QStringLiteral("SELECT cbo_length_index, length_of_rezizuzi, cbo_choke_index, choke_factor, "
                                        "blowdown_time, volume_lost FROM blowdown_time")),
            QStringList{QStringLiteral("1|10|0|1|18|3239")});

  QWidget* drop = showWindow(QStringLiteral("frmTestPDrop"));
  type(drop, QStringLiteral("Text5(0)"), QStringLiteral("pd"));
  type(drop, QStringLiteral("Text5(1)"), QStringLiteral("here"));
  // The tiny diameter makes the loss large enough for a thousands separator: 1000 * 24 / (949 *
  // 0.01) = 2,528.98. The row then tells the two kinds of storage apart, the pressure as a plain
  // 1000 and the loss as its text with the comma.
  typeAll(drop, {QStringLiteral("1,000"), QStringLiteral("24"), QStringLiteral("0.01")});
  click(drop, "Command2");
  click(drop, "Command3");
  EXPECT_EQ(
      test::rowsOf(QStringLiteral("Projects"),
                   QStringLiteral("SELECT initial_test_pressure, acceptable_pressure_loss FROM test_pressure_drop")),
      QStringList{QStringLiteral("1000|2,528.98")});

  UnitSystem = QStringLiteral("Metric");
  QWidget* time = showWindow(QStringLiteral("frmTestTime"));
  type(time, QStringLiteral("Text5(0)"), QStringLiteral("tt"));
  type(time, QStringLiteral("Text5(1)"), QStringLiteral("here"));
  // The stored 4.32 is what 1000 psig, 52800 feet and 12 inches give, so this window takes its
  // figures in English units even while the system is Metric.
  typeAll(time, {QStringLiteral("1000"), QStringLiteral("52800"), QStringLiteral("12")});
  click(time, "Command2");
  click(time, "Command3");
  EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"),
                         QStringLiteral("SELECT cbo_index, pipe_length, test_time FROM test_time")),
            QStringList{QStringLiteral("0|52800|4.32")});
  // The test time is listed in projects_liquid, whereas the blowdown below is listed in projects.
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"),
                         QStringLiteral("SELECT table_name, form_id FROM projects_liquid WHERE project_name = 'tt'")),
            QStringList{QStringLiteral("test_time|frmTestTime")});
  EXPECT_TRUE(test::rowsOf(QStringLiteral("MProjects"), QStringLiteral("SELECT * FROM test_time")).isEmpty());
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"),
                         QStringLiteral("SELECT table_name, form_id FROM projects WHERE project_name = 'bd'")),
            QStringList{QStringLiteral("blowdown_time|frmBlowdownTime")});
}

// A figure typed over what a list's entry writes into its box reopens as it
// was saved: the loader picks the entry before it fills the box.
TEST_F(TestingRowsTest, AFigureTypedBesideAListReopensAsSaved) {
  struct Case {
    const char* window;
    const char* insert;
    const char* box;
    const char* shown;
  };
  // Each stored figure differs from what its list entry would write: 0.9, for instance, is no
  // coefficient of a standard valve size. If the entry were picked after the box was filled, it
  // would overwrite the figure and the test would fail.
  const Case cases[] = {
      {"frmBlowdownTime",
       "INSERT INTO blowdown_time (project_name_form, cbo_choke_index, choke_factor) VALUES ('typed', 2, 2.5)",
       "Text1(6)", "2.5"},
      {"frmPurgingCalculations",
       "INSERT INTO purging (project_name_form, cbo_1_index, blow_off_size) VALUES ('typed', 3, 0.9)", "Text1(1)",
       "0.9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    test::execIn(QStringLiteral("Projects"), QLatin1String(c.insert));
    const store::ProjectLoader* loader = store::loaderFor(QLatin1String(c.window));
    ASSERT_NE(loader, nullptr);
    // The loader takes no argument and finds its row through this global, so the name must be set
    // before the call and match project_name_form.
    SelectedProject = QStringLiteral("typed");
    (*loader)();
    QWidget* w = findWindow(QLatin1String(c.window));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w, QLatin1String(c.box)), QLatin1String(c.shown));
  }
}

}  // namespace
