#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <array>

#include "app/main_window.hpp"
#include "common/database.hpp"
#include "common/globals.hpp"
#include "common/numtext_math.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// What each flow-equation window writes into its equation's table: every
// shown box into the column of its quantity, so that a row saved by one
// window of an equation reads correctly into the other three.

namespace {

struct FlowEquationRowsTest : test::MainWindowTest {};

QString text(QWidget* window, int box) {
  return window->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(box))->text();
}

}  // namespace

TEST_F(FlowEquationRowsTest, EveryBoxIsSavedInTheColumnOfItsQuantity) {
  struct Case {
    const char* window;
    const char* table;
    const char* calculate;
    // The nine inputs, and the columns of boxes 0 to 8 and 12 to 14.
    std::array<const char*, 9> inputs;
    std::array<const char*, 12> columns;
  };
  const Case cases[] = {
      {"frmHWB", "hazen_williams", "cmdCalculate",
       {"60", "0.85", "1000", "100", "12", "50", "120", "100", "200"},
       {"flowing_temperature", "specific_gravity", "upstream_pressure", "downstream_pressure",
        "internal_pipe_diameter", "pipe_length", "hw_coefficient", "upstream_elevation", "downstream_elevation",
        "flowrate", "pressure_drop", "flowrate_per_day"}},
      {"frmHWD", "hazen_williams", "Command2",
       {"60", "0.85", "1000", "1000", "100", "50", "120", "100", "200"},
       {"flowing_temperature", "specific_gravity", "flowrate", "upstream_pressure", "downstream_pressure",
        "pipe_length", "hw_coefficient", "upstream_elevation", "downstream_elevation", "internal_pipe_diameter",
        "pressure_drop", "flowrate_per_day"}},
      {"frmHWP1", "hazen_williams", "Command2",
       {"60", "0.85", "1000", "100", "12", "50", "120", "100", "200"},
       {"flowing_temperature", "specific_gravity", "flowrate", "downstream_pressure", "internal_pipe_diameter",
        "pipe_length", "hw_coefficient", "upstream_elevation", "downstream_elevation", "upstream_pressure",
        "pressure_drop", "flowrate_per_day"}},
      {"frmHWP2", "hazen_williams", "Command2",
       {"60", "0.85", "1000", "1000", "12", "50", "120", "100", "200"},
       {"flowing_temperature", "specific_gravity", "flowrate", "upstream_pressure", "internal_pipe_diameter",
        "pipe_length", "hw_coefficient", "upstream_elevation", "downstream_elevation", "downstream_pressure",
        "pressure_drop", "flowrate_per_day"}},
      {"frmAudeB", "aude", "Command2",
       {"60", "0.85", "1000", "100", "12", "50", "5", "100", "200"},
       {"flowing_temperature", "specific_gravity", "upstream_pressure", "downstream_pressure",
        "internal_pipe_diameter", "pipe_length", "kinematic_viscosity", "upstream_elevation",
        "downstream_elevation", "flowrate", "pressure_drop", "flowrate_per_day"}},
      {"frmAudeD", "aude", "Command2",
       {"60", "0.85", "3000", "1000", "100", "50", "5", "100", "200"},
       {"flowing_temperature", "specific_gravity", "flowrate", "upstream_pressure", "downstream_pressure",
        "pipe_length", "kinematic_viscosity", "upstream_elevation", "downstream_elevation",
        "internal_pipe_diameter", "pressure_drop", "flowrate_per_day"}},
      {"frmAudeP1", "aude", "Command2",
       {"60", "0.85", "3000", "100", "12", "50", "5", "100", "200"},
       {"flowing_temperature", "specific_gravity", "flowrate", "downstream_pressure", "internal_pipe_diameter",
        "pipe_length", "kinematic_viscosity", "upstream_elevation", "downstream_elevation", "upstream_pressure",
        "pressure_drop", "flowrate_per_day"}},
      {"frmAudeP2", "aude", "Command2",
       {"60", "0.85", "3000", "1000", "12", "50", "5", "100", "200"},
       {"flowing_temperature", "specific_gravity", "flowrate", "upstream_pressure", "internal_pipe_diameter",
        "pipe_length", "kinematic_viscosity", "upstream_elevation", "downstream_elevation", "downstream_pressure",
        "pressure_drop", "flowrate_per_day"}},
      {"frmHeltzelB", "heltzel", "Command2",
       {"60", "0.85", "1000", "100", "12", "50", "0.0001", "100", "200"},
       {"flowing_temperature", "specific_gravity", "upstream_pressure", "downstream_pressure",
        "internal_pipe_diameter", "pipe_length", "kinematic_viscosity", "upstream_elevation",
        "downstream_elevation", "flowrate", "pressure_drop", "flowrate_per_day"}},
      {"frmHeltzelD", "heltzel", "Command2",
       {"60", "0.85", "20000", "1000", "100", "50", "0.0001", "100", "200"},
       {"flowing_temperature", "specific_gravity", "flowrate", "upstream_pressure", "downstream_pressure",
        "pipe_length", "kinematic_viscosity", "upstream_elevation", "downstream_elevation",
        "internal_pipe_diameter", "pressure_drop", "flowrate_per_day"}},
      {"frmHeltzelP1", "heltzel", "Command2",
       {"60", "0.85", "20000", "100", "12", "50", "0.0001", "100", "200"},
       {"flowing_temperature", "specific_gravity", "flowrate", "downstream_pressure", "internal_pipe_diameter",
        "pipe_length", "kinematic_viscosity", "upstream_elevation", "downstream_elevation", "upstream_pressure",
        "pressure_drop", "flowrate_per_day"}},
      {"frmHeltzelP2", "heltzel", "Command2",
       {"60", "0.85", "1000", "1000", "12", "10", "0.0001", "100", "250"},
       {"flowing_temperature", "specific_gravity", "flowrate", "upstream_pressure", "internal_pipe_diameter",
        "pipe_length", "kinematic_viscosity", "upstream_elevation", "downstream_elevation", "downstream_pressure",
        "pressure_drop", "flowrate_per_day"}},
      // The Shell/MIT flow and diameter windows keep their viscosity in
      // flowing_temperature and their estimate of R in kinematic_viscosity.
      {"frmShellMITB", "shell_mit", "Command2",
       {"10", "0.85", "1000", "100", "12", "50", "0.5", "100", "200"},
       {"flowing_temperature", "specific_gravity", "upstream_pressure", "downstream_pressure",
        "internal_pipe_diameter", "pipe_length", "kinematic_viscosity", "upstream_elevation",
        "downstream_elevation", "flowrate", "pressure_drop", "flowrate_per_day"}},
      {"frmShellMITD", "shell_mit", "Command2",
       {"10", "0.85", "45000", "1000", "100", "50", "0.5", "100", "200"},
       {"flowing_temperature", "specific_gravity", "flowrate", "upstream_pressure", "downstream_pressure",
        "pipe_length", "kinematic_viscosity", "upstream_elevation", "downstream_elevation",
        "internal_pipe_diameter", "pressure_drop", "flowrate_per_day"}},
      {"frmShellMITP1", "shell_mit", "Command2",
       {"60", "0.85", "60000", "100", "12", "50", "10", "100", "200"},
       {"flowing_temperature", "specific_gravity", "flowrate", "downstream_pressure", "internal_pipe_diameter",
        "pipe_length", "kinematic_viscosity", "upstream_elevation", "downstream_elevation", "upstream_pressure",
        "pressure_drop", "flowrate_per_day"}},
      {"frmShellMITP2", "shell_mit", "Command2",
       {"60", "0.85", "60000", "1000", "12", "50", "10", "100", "200"},
       {"flowing_temperature", "specific_gravity", "flowrate", "upstream_pressure", "internal_pipe_diameter",
        "pipe_length", "kinematic_viscosity", "upstream_elevation", "downstream_elevation", "downstream_pressure",
        "pressure_drop", "flowrate_per_day"}},
  };
  const int boxes[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    const QString name = QString::fromLatin1(c.window);
    QWidget* w = showWindow(name);
    ASSERT_NE(w, nullptr);
    w->findChild<QLineEdit*>(QStringLiteral("Text5(0)"))->setText(name + QStringLiteral(" line"));
    w->findChild<QLineEdit*>(QStringLiteral("Text5(1)"))->setText(QStringLiteral("Tulsa"));
    for (int i = 0; i < 9; ++i)
      w->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i))->setText(QString::fromLatin1(c.inputs[i]));
    w->findChild<QAbstractButton*>(QString::fromLatin1(c.calculate))->click();
    w->findChild<QAbstractButton*>(QStringLiteral("Command3"))->click();
    EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
    test::services().log.clear();

    Database db(databasePath(QStringLiteral("Projects")), Database::ReadOnly);
    QSqlQuery row = db.exec(
        QStringLiteral("SELECT * FROM %1 WHERE project_name_form = ?").arg(QString::fromLatin1(c.table)),
        {name + QStringLiteral(" line")});
    ASSERT_TRUE(row.next());
    for (int k = 0; k < 12; ++k) {
      const QString shown = text(w, boxes[k]);
      ASSERT_FALSE(shown.isEmpty()) << boxes[k];
      EXPECT_DOUBLE_EQ(row.value(QString::fromLatin1(c.columns[k])).toDouble(),
                       *parseNumber(shown.toStdString()))
          << "box " << boxes[k] << " into " << c.columns[k];
    }
    QSqlQuery index = db.exec(QStringLiteral("SELECT table_name, form_id FROM projects_liquid WHERE project_name = ?"),
                              {name + QStringLiteral(" line")});
    ASSERT_TRUE(index.next());
    EXPECT_EQ(index.value(0).toString(), QString::fromLatin1(c.table));
    EXPECT_EQ(index.value(1).toString(), name);
  }
}
