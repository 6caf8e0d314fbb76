#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>

#include "app/main_window.hpp"
#include "common/globals.hpp"
#include "common/window_registry.hpp"
#include "support/main_window_fixture.hpp"
#include "support/test_support.hpp"

using namespace quarvel;

namespace {

struct OperatingStressWindowTest : test::MainWindowTest {};

// The row of a check in the file of its unit system: the modulus under the
// column named poissons_ratio and the ratio under youngs_modulus_of_elasticity,
// as the file format has them, the results and the verdict as shown.
TEST_F(OperatingStressWindowTest, TheRowHoldsWhatTheBoxesShowInTheFileOfItsUnits) {
  struct Case {
    const char* units;
    const char* file;
    const char* inputs[9];
    const char* row;
  } cases[] = {
      {"English", "Projects", {"1000", "16", "0.5", "52000", "60", "120", "50", "10", "1600"},
       "30000|0.3|6.5e-06|1000|16|12500|17603|23400|ACCEPTABLE"},
      {"Metric", "MProjects", {"6.9", "406.4", "12.7", "358", "15", "50", "15", "3", "500"},
       "207000|0.3|1.17e-05|6.9|406.4|84.12|122.43|161.1|ACCEPTABLE"},
  };
  for (const Case& c : cases) {
    UnitSystem = QString::fromLatin1(c.units);
    QWidget* w = showWindow(QStringLiteral("frmHDDOperatingStresses"));
    ASSERT_NE(w, nullptr);
    auto type = [w](const QString& box, const char* text) {
      w->findChild<QLineEdit*>(box)->setText(QString::fromLatin1(text));
    };
    type(QStringLiteral("Text5(0)"), "bore");
    type(QStringLiteral("Text5(1)"), "river");
    for (int i = 0; i < 9; ++i) type(QStringLiteral("Text1(%1)").arg(i), c.inputs[i]);
    w->findChild<QAbstractButton*>(QStringLiteral("cmdCalculate"))->click();
    w->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
    EXPECT_TRUE(test::services().log.isEmpty()) << test::services().log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(test::rowsOf(QString::fromLatin1(c.file),
                           QStringLiteral("SELECT poissons_ratio, youngs_modulus_of_elasticity, "
                                          "thermal_expansion_coefficient, operating_pressure, pipe_outside_diameter, "
                                          "bending_stress, shear_stress, allowable_shear_stress, Status FROM "
                                          "hdd_operating_stresses")),
              QStringList{QString::fromLatin1(c.row)})
        << c.units;
    EXPECT_EQ(test::rowsOf(QString::fromLatin1(c.file), QStringLiteral("SELECT project_name, table_name, form_id "
                                                                        "FROM projects")),
              QStringList{QStringLiteral("bore|hdd_operating_stresses|frmHDDOperatingStresses")})
        << c.units;
    closeWindow(QStringLiteral("frmHDDOperatingStresses"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
