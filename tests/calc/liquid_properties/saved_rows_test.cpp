#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>

#include "app/main_window.hpp"
#include "common/database.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

// What the windows write into the project store where the row holds more
// than the boxes show: constants and the columns of a hidden mode.

namespace {

struct SavedRowsTest : test::MainWindowTest {};

void type(QWidget* window, const char* box, const char* text) {
  window->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(QString::fromUtf8(text));
}
void click(QWidget* window, const char* control) {
  window->findChild<QAbstractButton*>(QString::fromLatin1(control))->click();
}

QVariantList row(const QString& sql) {
  Database db(databasePath(QStringLiteral("Projects")), Database::ReadOnly);
  QSqlQuery q = db.exec(sql);
  QVariantList out;
  if (q.next())
    for (int i = 0; i < q.record().count(); ++i) out << q.value(i);
  return out;
}

TEST_F(SavedRowsTest, TheFactorModeStoresZeroForTheVolumeBoxes) {
  QWidget* w = showWindow(QStringLiteral("frmAPICompressibilityFactor"));
  ASSERT_NE(w, nullptr);
  type(w, "Text5(0)", "meter");
  type(w, "Text5(1)", "yard");
  type(w, "Text1(0)", "30");
  type(w, "Text1(1)", "60");
  type(w, "Text1(2)", "500");
  type(w, "Text1(3)", "1000");
  click(w, "Option2");
  click(w, "Command1");
  click(w, "Command3");
  EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
  const QVariantList saved = row(QStringLiteral(
      "SELECT option_volume, liquid_gravity, metering_pressure, metering_volume, bubble_pressure, "
      "api_compressibility_factor, volume_at_bubble_pressure FROM api_compressibility_factor"));
  ASSERT_EQ(saved.size(), 7);
  EXPECT_EQ(saved[0].toInt(), 0);
  EXPECT_DOUBLE_EQ(saved[1].toDouble(), 30);
  for (int i : {2, 3, 4, 6}) {
    EXPECT_FALSE(saved[i].isNull()) << i;
    EXPECT_DOUBLE_EQ(saved[i].toDouble(), 0) << i;
  }
  EXPECT_DOUBLE_EQ(saved[5].toDouble(), 0.00000464);
  EXPECT_EQ(row(QStringLiteral("SELECT table_name, form_id FROM projects_liquid WHERE project_name = 'meter'")),
            (QVariantList{QStringLiteral("api_compressibility_factor"), QStringLiteral("frmAPICompressibilityFactor")}));
}

TEST_F(SavedRowsTest, TheDiameterWindowStoresZeroForTheOutsideDiameter) {
  QWidget* w = showWindow(QStringLiteral("frmDWD"));
  ASSERT_NE(w, nullptr);
  type(w, "Text5(0)", "line");
  type(w, "Text5(1)", "yard");
  const char* inputs[] = {"0.85", "1000", "50000", "100", "0.0018", "50", "5"};
  for (int i = 0; i < 7; ++i) type(w, QStringLiteral("Text1(%1)").arg(i + 1).toLatin1().constData(), inputs[i]);
  click(w, "Command1");
  click(w, "Command3");
  EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
  const QVariantList saved = row(QStringLiteral(
      "SELECT pipe_outside_diameter, upstream_pressure, downstream_pressure, internal_pipe_diameter, "
      "cbo_liquid_type FROM darcy_weisbach"));
  ASSERT_EQ(saved.size(), 5);
  EXPECT_FALSE(saved[0].isNull());
  EXPECT_DOUBLE_EQ(saved[0].toDouble(), 0);
  EXPECT_DOUBLE_EQ(saved[1].toDouble(), 1000);
  EXPECT_DOUBLE_EQ(saved[2].toDouble(), 100);
  EXPECT_DOUBLE_EQ(saved[3].toDouble(), 10.65);
  EXPECT_EQ(saved[4].toInt(), 0);
}

}  // namespace
