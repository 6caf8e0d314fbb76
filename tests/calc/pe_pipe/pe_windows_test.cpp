/*
 * Drives the PE windows through their controls and checks the boxes, the message log and the rows
 * written to the databases. Each test opens a window by its form name, fills it with pick and
 * type, presses buttons with click, then reads back with text, log or test::rowsOf. The log
 * gathers messages from the windows of a test in order, so an expected log covers what happened
 * before it too. Reference rows are deleted before a window opens, and an answer is queued before
 * the click that asks for it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// What the PE windows do where the reference tables hold no row, and what
// their Saves write into the project files.

namespace {

struct PeWindowsTest : test::MainWindowTest {};

// The box must exist under this object name, since the result of findChild is used directly; the
// same holds for type and click.
QString text(QWidget* window, const QString& box) { return window->findChild<QLineEdit*>(box)->text(); }
// setText emits textChanged but not textEdited, so only handlers of the former react as they would
// to a user's typing.
void type(QWidget* window, const QString& box, const QString& value) {
  window->findChild<QLineEdit*>(box)->setText(value);
}
// Qt ignores click() on a disabled button, so a control that is not enabled shows up as a missing
// result.
void click(QWidget* window, const char* control) {
  window->findChild<QAbstractButton*>(QString::fromLatin1(control))->click();
}
QString log() { return test::services().log.join(QLatin1Char('\n')); }

TEST_F(PeWindowsTest, ASizeOrMaterialWithoutRowsEmptiesItsBoxesQuietly) {
  test::execIn(QStringLiteral("Quarvel"), QStringLiteral("DELETE FROM API5LE WHERE Nominal_Size = '54'"));
  test::execIn(QStringLiteral("Quarvel"),
               QStringLiteral("DELETE FROM PE_HDB WHERE PE_Material = 'PE 3408' AND Temperature_F = 140"));

  QWidget* dp = showWindow(QStringLiteral("frmDesignPressurePE"));
  ASSERT_NE(dp, nullptr);
  // Size 48 still has its rows and fills the wall box first; otherwise the check that size 54
  // keeps the wall would have nothing to compare with.
  test::pick(dp, QStringLiteral("PECombo1"), QStringLiteral("48"));
  const QString wall48 = text(dp, QStringLiteral("Text1(2)"));
  test::pick(dp, QStringLiteral("PECombo1"), QStringLiteral("54"));
  EXPECT_EQ(text(dp, QStringLiteral("Text1(0)")), QStringLiteral("54"));
  EXPECT_EQ(text(dp, QStringLiteral("Text1(1)")), QString());
  EXPECT_EQ(text(dp, QStringLiteral("Text1(2)")), wall48);  // the wall is kept
  EXPECT_EQ(dp->findChild<QComboBox*>(QStringLiteral("PECombo2"))->count(), 0);
  test::pick(dp, QStringLiteral("cboPEMaterial"), QStringLiteral("PE 3408"));
  test::pick(dp, QStringLiteral("cboPETemperature"), QStringLiteral("140"));
  EXPECT_EQ(text(dp, QStringLiteral("Text1(3)")), QString());
  // Missing rows must raise no message or beep; the beep below comes from Calculate alone.
  EXPECT_EQ(log(), QString());
  click(dp, "cmdCalculate");
  EXPECT_EQ(log(), QStringLiteral("beep"));  // stops at the empty diameter

  // The wall-thickness window shows its result all the same, with an empty reference list.
  QWidget* wt = showWindow(QStringLiteral("frmWallThicknessPE"));
  ASSERT_NE(wt, nullptr);
  test::pick(wt, QStringLiteral("PECombo1"), QStringLiteral("54"));
  // The diameter is typed by hand because size 54 has no row left to supply it.
  type(wt, QStringLiteral("Text1(1)"), QStringLiteral("54"));
  type(wt, QStringLiteral("Text1(2)"), QStringLiteral("80"));
  type(wt, QStringLiteral("Text1(4)"), QStringLiteral("0.32"));
  // A marker text that shows whether Calculate touches this box when the reference list is empty.
  type(wt, QStringLiteral("Text2"), QStringLiteral("earlier"));
  click(wt, "cmdCalculate");
  // 54 x 80 / (2 x 1250 x 0.32 + 80) = 4320 / 880 = 4.9091. The 1250 is not typed here, so the
  // window must already hold it.
  EXPECT_EQ(text(wt, QStringLiteral("Text1(5)")), QStringLiteral("4.9091"));
  EXPECT_EQ(wt->findChild<QComboBox*>(QStringLiteral("cboWT"))->count(), 0);
  EXPECT_EQ(text(wt, QStringLiteral("Text2")), QStringLiteral("earlier"));
}

TEST_F(PeWindowsTest, SavesWriteTheirColumnsAndOneIndexRow) {
  QWidget* dp = showWindow(QStringLiteral("frmDesignPressurePE"));
  ASSERT_NE(dp, nullptr);
  type(dp, QStringLiteral("Text5(0)"), QStringLiteral("Main 4"));
  type(dp, QStringLiteral("Text5(1)"), QStringLiteral("Tulsa"));
  test::pick(dp, QStringLiteral("PECombo1"), QStringLiteral("4"));
  test::pick(dp, QStringLiteral("PECombo2"), QStringLiteral("0.409"));
  test::pick(dp, QStringLiteral("cboDFactor"), QStringLiteral("DOT, Title 49 CFR 192"));
  click(dp, "cmdCalculate");
  click(dp, "Command1");
  // The 4.5, 1250 and 0.32 come from the window's own choices, not from typing: 2 x 1250 x 0.32 x
  // 0.409 / (4.5 - 0.409) = 79.98.
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"),
                         QStringLiteral("SELECT nominal_pipe_size, outside_diameter, wall_thickness, "
                                        "hydrostatic_design_basis, design_factor, design_pressure FROM design_pressure_pe")),
            QStringList{QStringLiteral("4|4.5|0.409|1250|0.32|79.98")});

  // The collapse row keeps the column names of the file: pipe_wt holds the
  // dimension ratio and sdr the ovality.
  QWidget* c = showWindow(QStringLiteral("frmPE_Collapse"));
  ASSERT_NE(c, nullptr);
  type(c, QStringLiteral("Text5(0)"), QStringLiteral("Bore 7"));
  type(c, QStringLiteral("Text5(1)"), QStringLiteral("Red River"));
  const char* inputs[] = {"16", "30", "75", "120", "30", "10.75", "11", "3", "28,250", "0.45", "100", "288"};
  // The inputs go into Text1(0) to Text1(11) by position. The modulus is typed with digit
  // grouping, and the row below must hold it as 28250.
  for (int i = 0; i < 12; ++i) type(c, QStringLiteral("Text1(%1)").arg(i), QString::fromLatin1(inputs[i]));
  click(c, "Command3");
  // The first save finds no project of this name and asks nothing; the second one does, so its
  // answer has to be waiting before the click.
  test::services().answers.push_back(Answer::Yes);
  click(c, "Command3");
  EXPECT_EQ(log(), QStringLiteral("message HDD Quarvel | Project with same name already exists in the database. "
                                  "Would you like to save changes? "));
  // One row after two saves shows that answering Yes replaces the earlier row and does not add a
  // second.
  EXPECT_EQ(test::rowsOf(QStringLiteral("Reports"), QStringLiteral("SELECT pipe_wt, sdr, modulus_of_elasticity, p_live "
                                                                   "FROM hdd_pe_collapse")),
            QStringList{QStringLiteral("11|3|28250|288")});
  EXPECT_EQ(test::rowsOf(QStringLiteral("Reports"), QStringLiteral("SELECT project_name, table_name, form_id FROM projects")),
            QStringList{QStringLiteral("Bore 7|hdd_pe_collapse|frmPE_Collapse")});
  // Each database keeps its own index: the collapse project is listed in Reports and the
  // design-pressure project in Projects, with neither in the other.
  EXPECT_EQ(test::rowsOf(QStringLiteral("Projects"), QStringLiteral("SELECT project_name, form_id FROM projects")),
            QStringList{QStringLiteral("Main 4|frmDesignPressurePE")});
}

}  // namespace
