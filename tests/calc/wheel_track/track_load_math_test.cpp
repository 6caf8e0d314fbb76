#include <cmath>
#include "calc/wheel_track/track_load_math.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::wheel_track;

namespace {

// 12.75 x 0.375 X52 at 1,000 psi, 4 ft of granular cover in a 3 ft trench,
// a 50,000 lb machine on 24 in shoes 10 ft long, impact 1.5, no bending.
TrackLoadBoxes englishCase() {
  return {12.75, 0.375, 52000, 72, 80, 0.192, 100, 1.5, 50000, 24, 10, 0.294, 0.11, 1000, 4, 3, false, 0, 0};
}

// An 80,000 lb machine on 20 in shoes 12 ft long over 3 ft of cover, with
// a deflection of 0.5 in over 20 ft.
TrackLoadBoxes secondCase() {
  return {12.75, 0.375, 52000, 72, 80, 0.192, 100, 1.5, 80000, 20, 12, 0.294, 0.11, 1000, 3, 3, true, 20, 0.5};
}

std::vector<std::string> shown(Units units, const TrackLoadResults& r) {
  const bool metric = units == Units::Metric;
  const double load = metric ? 0.175127 : 1.0;
  const double stress = metric ? 0.006894757 : 1.0;
  std::vector<std::string> out{formatMask(r.Cd, "##0.000"), formatMask(r.We_lb_in * load, "###,##0.00"),
                               formatMask(r.m, "0.0"), formatMask(r.n, "0.0"), formatMask(r.f, "0.000"),
                               formatMask(r.q_lb_ft2 * (metric ? 0.04788 : 1.0), "###,##0.00"),
                               formatMask(r.Wt_lb_in * load, "#,##0.00"), formatMask(r.W_lb_in * load, "#,##0.00"),
                               formatMask(r.Sl_psi * stress, metric ? "###,##0.0" : "###,##0")};
  for (double v : {r.Sc_psi, r.Sh_psi, r.Stc_psi, r.Seq_psi})
    out.push_back(formatMask(v * stress, metric ? "###,###.0" : "###,###"));
  out.push_back(formatMask(r.pct_smys, "##0.00"));
  return out;
}

TEST(TrackLoadTest, WorkedCases) {
  struct Case {
    const char* what;
    Units units;
    TrackLoadBoxes boxes;
    std::vector<std::string> results;
    bool safe;
  } cases[] = {
      // m = 0.25 and n = 1.25 go to the even tenth: the cell (0.2, 1.2).
      {"halfway factors", Units::English, englishCase(),
       {"1.044", "78.23", "0.2", "1.2", "0.229", "286.25", "38.02", "116.25", "0", "6,423", "17,000", "23,423",
        "23,423", "45.04"},
       true},
      {"with bending", Units::English, secondCase(),
       {"0.830", "62.25", "0.3", "2.0", "0.355", "710.00", "94.30", "156.55", "9,629", "8,650", "17,000", "25,650",
        "31,585", "60.74"},
       true},
      {"with bending, Metric", Units::Metric,
       {323.85, 9.525, 358.527364, 72, 80, 0.192, 15.7087, 1.5, 355.857728, 508, 3.6576, 0.294, 0.11, 6.894757,
        0.9144, 0.9144, true, 6.096, 12.7},
       {"0.830", "10.90", "0.3", "2.0", "0.355", "33.99", "16.51", "27.42", "66.4", "59.6", "117.2", "176.9", "217.8",
        "60.74"},
       true},
  };
  for (const Case& c : cases) {
    const TrackLoadResults r = trackLoad(trackLoadInputs(c.units, c.boxes)).value();
    EXPECT_EQ(shown(c.units, r), c.results) << c.what;
    EXPECT_EQ(r.safe, c.safe) << c.what;
  }
}

TEST(TrackLoadTest, RoundingToATenthGoesToTheEvenDigitAtHalf) {
  struct Case {
    double value, expected;
  } cases[] = {{0.25, 0.2}, {1.25, 1.2}, {0.75, 0.8}, {0.04, 0.0}, {1.14, 1.1}, {4.94, 4.9},
               {4.96, 5.0}, {7.3, 7.3}, {-0.25, -0.2}, {1e300, 1e300}};
  for (const Case& c : cases) EXPECT_EQ(roundToTenth(c.value), c.expected) << c.value;
}

TEST(TrackLoadTest, TheInfluenceCellIsTheGridPointAtOrBelow) {
  struct Case {
    double m, n, f;
  } cases[] = {
      {roundToTenth(0.04), roundToTenth(7.3), 0.128},  // below the first column, beyond the last row
      {0.2, 5.0, 0.248},
      {0.5, 0.5, 0.336},
      {1.0, 1.0, 0.701},
      {roundToTenth(1.14), 0.1, 0.112},  // 1.1: the 1.0 column
      {roundToTenth(1.36), 0.1, 0.117},  // 1.4: the 1.2 column
      {roundToTenth(1.83), 0.1, 0.121},  // 1.8: the 1.5 column
      {3.2, 0.1, 0.124},                 // the 2.0 column
      {0.1, roundToTenth(4.94), 0.124},  // 4.9: the 2.0 row
      {0.1, roundToTenth(4.96), 0.128},  // 5.0: the 5.0 row
      {0.1, 12, 0.128},
      {-3, -3, 0.019},
      {2.0, 2.0, 0.930},
      {0.3, 1.5, 0.345},
  };
  for (const Case& c : cases) EXPECT_EQ(influenceCoefficient(c.m, c.n), c.f) << c.m << " " << c.n;
}

TEST(TrackLoadTest, APercentEqualToTheAllowableIsSafe) {
  TrackLoadInputs in = trackLoadInputs(Units::English, englishCase());
  in.combined_pct = trackLoad(in).value().pct_smys;
  EXPECT_TRUE(trackLoad(in).value().safe);
  in.combined_pct = std::nextafter(in.combined_pct, 0.0);
  EXPECT_FALSE(trackLoad(in).value().safe);
}

TEST(TrackLoadTest, FaultyInputs) {
  struct Case {
    const char* what;
    std::function<void(TrackLoadBoxes&)> change;
  } cases[] = {
      {"H 0", [](TrackLoadBoxes& b) { b.H = 0; }},
      {"B 0", [](TrackLoadBoxes& b) { b.B = 0; }},
      {"K 0", [](TrackLoadBoxes& b) { b.K = 0; }},
      {"no shoe", [](TrackLoadBoxes& b) { b.b = 0; }},
      {"no track", [](TrackLoadBoxes& b) { b.L = 0; }},
      {"t 0", [](TrackLoadBoxes& b) { b.t = 0; }},
      {"SMYS 0", [](TrackLoadBoxes& b) { b.smys = 0; }},
  };
  for (const Case& c : cases) {
    TrackLoadBoxes b = englishCase();
    c.change(b);
    EXPECT_THROW(trackLoad(trackLoadInputs(Units::English, b)), DomainError) << c.what;
  }
  TrackLoadBoxes b = englishCase();
  b.W = 1e308;
  EXPECT_THROW(trackLoadInputs(Units::Metric, b), DomainError);
}

// With bending an X of 0 makes no check at all: no result and no domain
// error, in both unit systems; without bending X counts for nothing.
TEST(TrackLoadTest, BendingOverXOfZeroMakesNoCheck) {
  TrackLoadBoxes b = englishCase();
  b.X = 0;
  b.Y = 5;
  EXPECT_EQ(trackLoad(trackLoadInputs(Units::English, b)).value().Sl_psi, 0.0);
  b.bending = true;
  for (Units u : {Units::English, Units::Metric}) EXPECT_FALSE(trackLoad(trackLoadInputs(u, b)).has_value());
  b.X = 1e-9;
  EXPECT_TRUE(trackLoad(trackLoadInputs(Units::English, b)).has_value());
}

}  // namespace
