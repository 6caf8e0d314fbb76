#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/main_window.hpp"
#include "common/database.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// Which box of each line solver fills the quantity columns of its table: the
// four windows of a table each hold the same quantity in a column, whichever
// of them wrote the row, and the solved quantity comes from a result box.

namespace {

struct LineRowsTest : test::MainWindowTest {};

QVariantList row(const QString& sql) {
  Database db(databasePath(QStringLiteral("Projects")), Database::ReadOnly);
  QSqlQuery q = db.exec(sql);
  QVariantList out;
  if (q.next())
    for (int i = 0; i < q.record().count(); ++i) out << q.value(i);
  return out;
}

TEST_F(LineRowsTest, EachQuantityColumnTakesItsOwnBox) {
  // Box i holds 100 + i and Text2 holds 9.5; the diameter window stores 0
  // as its outside diameter.
  struct Case {
    const char* window;
    const char* table;
    const char* columns;
    std::vector<double> expected;
  };
  const char* const line = "upstream_pressure, flowrate, downstream_pressure, internal_pipe_diameter, "
                           "pipe_outside_diameter, friction_factor, average_velocity";
  const Case cases[] = {
      {"frmCWD", "cw_liquid", line, {102, 103, 104, 113, 0, 110, 114}},
      {"frmCWP1", "cw_liquid", line, {113, 103, 102, 104, 9.5, 110, 114}},
      {"frmCWP2", "cw_liquid", line, {102, 103, 113, 104, 9.5, 110, 114}},
      {"frmCWQ", "cw_liquid", line, {102, 113, 103, 104, 9.5, 110, 114}},
      {"frmDWQ", "darcy_weisbach", line, {102, 113, 103, 104, 9.5, 110, 114}},
      {"frmDWPressureDrop", "dw_pressure_drop",
       "flowrate, internal_pipe_diameter, pipe_outside_diameter, friction_factor, head_loss, pressure_loss, "
       "average_velocity",
       {103, 104, 9.5, 110, 111, 112, 113}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    const QString name = QString::fromLatin1(c.window);
    QWidget* w = showWindow(name);
    ASSERT_NE(w, nullptr);
    w->findChild<QLineEdit*>(QStringLiteral("Text5(0)"))->setText(name + QStringLiteral(" row"));
    w->findChild<QLineEdit*>(QStringLiteral("Text5(1)"))->setText(QStringLiteral("Tulsa"));
    // The outside diameter first: a later input would empty the results typed.
    if (auto* od = w->findChild<QLineEdit*>(QStringLiteral("Text2"))) od->setText(QStringLiteral("9.5"));
    for (int i = 0; i <= 14; ++i)
      if (auto* box = w->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i)))
        box->setText(QString::number(100 + i));
    w->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();

    const QVariantList saved = row(QStringLiteral("SELECT %1 FROM %2 WHERE project_name_form = '%3 row'")
                                       .arg(QString::fromLatin1(c.columns), QString::fromLatin1(c.table), name));
    ASSERT_EQ(saved.size(), static_cast<qsizetype>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_DOUBLE_EQ(saved[static_cast<qsizetype>(i)].toDouble(), c.expected[i]) << i;
    EXPECT_EQ(row(QStringLiteral("SELECT table_name, form_id FROM projects_liquid WHERE project_name = '%1 row'")
                      .arg(name)),
              (QVariantList{QString::fromLatin1(c.table), name}));
  }
}

}  // namespace
