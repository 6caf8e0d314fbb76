/*
 * Holds the tables of gas pipe design factors against a second copy of the published figures. Rows
 * are compared by position for the location classes and temperatures, and looked up by name for
 * the pipe joints. A changed figure, label or row order in the first two tables therefore fails
 * here.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "common/gas_design_factors_math.hpp"

using namespace quarvel;

namespace {

// The published tables: 49 CFR 192.111 (F), 192.113 (E) and 192.115 (T).

TEST(GasDesignFactorsTest, DesignFactorOfEachLocationClass) {
  const double published[] = {0.72, 0.60, 0.50, 0.40};
  // Stops the test on a wrong size, because the loop below indexes four rows.
  ASSERT_EQ(kDesignFactors.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(kDesignFactors[static_cast<std::size_t>(i)].locationClass, i + 1);
    EXPECT_DOUBLE_EQ(kDesignFactors[static_cast<std::size_t>(i)].f, published[i]);
  }
}

TEST(GasDesignFactorsTest, TemperatureDeratingInBothScales) {
  // The temperatures are compared as text because the first row stands for a range, not a single
  // figure.
  const TemperatureDerating published[] = {{"250 or less", "121 or less", 1.000},
                                           {"300", "149", 0.967},
                                           {"350", "176", 0.933},
                                           {"400", "204", 0.900},
                                           {"450", "232", 0.867}};
  ASSERT_EQ(kTemperatureDerating.size(), std::size(published));
  for (std::size_t i = 0; i < kTemperatureDerating.size(); ++i) {
    EXPECT_EQ(kTemperatureDerating[i].fahrenheit, published[i].fahrenheit);
    EXPECT_EQ(kTemperatureDerating[i].celsius, published[i].celsius);
    EXPECT_DOUBLE_EQ(kTemperatureDerating[i].t, published[i].t);
  }
}

// The API rows come first and all carry a factor; among the ASTM rows the
// furnace butt weld is 0.6, the fusion and spiral welds 0.8, and the two
// headings over the A671 and A672 classes none.
TEST(GasDesignFactorsTest, JointFactorsByPipeClass) {
  // The name must match in full, including the two spaces after the standard's number.
  auto factorOf = [](std::string_view pipeClass) {
    for (const JointFactor& r : kJointFactors)
      if (r.pipeClass == pipeClass) return r.e;
    // Not 0, because 0 is the value of a heading without a factor; a misspelt name would otherwise
    // pass as one.
    return -1.0;
  };
  // Checked both ways: each row before the limit has the prefix, and no row after it does.
  for (std::size_t i = 0; i < kJointFactors.size(); ++i)
    EXPECT_EQ(i < kApiJointFactors, kJointFactors[i].pipeClass.substr(0, 8) == "API 5L  ") << kJointFactors[i].pipeClass;
  const std::pair<std::string_view, double> published[] = {
      {"API 5L  Seamless", 1.0},
      {"API 5L  Furnace Butt Welded", 0.6},
      {"ASTM A53  Furnace Butt Welded", 0.6},
      {"ASTM A134  Electric Fusion Arc Welded", 0.8},
      {"ASTM A211  Spiral Welded Steel Pipe", 0.8},
      {"ASTM A381  Double Submerged-Arc-Welded", 1.0},
      {"ASTM A671  Electric Fusion Welded", 0.0},
      {"ASTM A672  EFW - Classes 13,23,33,43,53", 0.8},
      {"ASTM A672  EFW - Classes 12,22,32,42,52", 1.0},
  };
  for (const auto& [pipeClass, e] : published) EXPECT_DOUBLE_EQ(factorOf(pipeClass), e) << pipeClass;
  // The lookups above cover only some rows, so the count is what notices one added or dropped.
  EXPECT_EQ(kJointFactors.size(), 22u);
}

}  // namespace
