#include <gtest/gtest.h>

#include "calc/pe_pipe/pe_design_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::pe_pipe;

TEST(PeDesign, WorkedCasesThroughTheWindowMasks) {
  struct Case {
    double d, t, hdb, f;
    const char* shown;
  };
  // Design pressure under the mask "###,###.0#", on the values as shown.
  for (const Case& c : {Case{4.5, 0.409, 1250, 0.32, "79.98"},           // English, psi
                        Case{114.3, 10.4, 8618.4, 0.32, "552.11"},       // Metric, kPa
                        Case{4.5, 0.5, 1000, 0.322, "80.5"},            // no second decimal when it is 0
                        Case{4.5, 1.0, 1250, 0.32, "228.57"},
                        Case{10.0, 2.0, 12342.0, 0.5, "3,085.5"},        // digit grouping
                        Case{0.4, 0.5, 1250, 0.32, "-4,000.0"}})         // D < t: negative, shown as any other
    EXPECT_EQ(formatMask(peDesignPressure(c.d, c.t, c.hdb, c.f), "###,###.0#"), c.shown) << c.d << " " << c.t;

  // Minimum wall thickness under "###,##0.####".
  for (const Case& c : {Case{4.5, 80, 1250, 0.32, "0.4091"},
                        Case{114.3, 551.6, 8618, 0.32, "10.3917"},
                        Case{4.5, 1250 * 0.32 * 2 / 8.0, 1250, 0.32, "0.5"}})  // no trailing zeros
    EXPECT_EQ(formatMask(peMinimumWallThickness(c.d, c.t, c.hdb, c.f), "###,##0.####"), c.shown) << c.t;
}

// The table figures as the windows show them: inches and psi under
// English, mm (x 25.4) and kPa (x 6.894757) under Metric.
TEST(PeDesign, TableFiguresInTheUnitsShown) {
  struct Case {
    Units units;
    double od, hdb;
  } cases[] = {{Units::English, 4.5, 1250}, {Units::Metric, 114.3, 8618.44625}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(shownLength(c.units, 4.5), c.od);
    EXPECT_DOUBLE_EQ(shownHdb(c.units, 1250), c.hdb);
  }
}

TEST(PeDesign, ZeroDivisorsAreOutOfRange) {
  EXPECT_THROW(peDesignPressure(4.5, 4.5, 1250, 0.32), DomainError);
  EXPECT_THROW(peMinimumWallThickness(4.5, 0, 1250, 0), DomainError);
  EXPECT_THROW(peMinimumWallThickness(4.5, -800, 1250, 0.32), DomainError);
  EXPECT_THROW(peDesignPressure(1e300, 1, 1e300, 1e300), DomainError);
}

TEST(PeDesign, TemperatureItemsNameTheirTableRow) {
  struct Case {
    Units units;
    const char* item;
    std::optional<int> f;
  };
  for (const Case& c : {Case{Units::English, "73", 73}, Case{Units::English, "140", 140},
                        Case{Units::Metric, "23", 73}, Case{Units::Metric, "38", 100},
                        Case{Units::Metric, "49", 120}, Case{Units::Metric, "60", 140},
                        Case{Units::Metric, "73", std::nullopt}, Case{Units::English, "", std::nullopt},
                        Case{Units::English, "7.5", std::nullopt}})
    EXPECT_EQ(hdbTemperature_F(c.units, c.item), c.f) << c.item;
}
