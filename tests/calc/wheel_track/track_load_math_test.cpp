/*
 * Checks the stress that a tracked machine puts on a buried pipe, from the rounding of the load
 * factors and the table lookup up to the finished check. Base cases are built as plain input
 * structs that tests copy and alter one value at a time. trackLoad() has three outcomes that the
 * tests keep apart: a result, an empty return when bending is asked for over no length, and
 * DomainError for inputs without a finite answer. The worked cases compare the displayed texts, so
 * they cover units and masks too.
 */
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
TrackLoadInputs englishCase() {
  // Bending, X and Y are not named here and keep their defaults. Tests that need bending must set
  // all three.
  return {.common = {.D_in = 12.75, .t_in = 0.375, .smys_psi = 52000, .combined_pct = 80, .K = 0.192,
                     .w_lb_ft3 = 100, .Fi = 1.5, .Kb = 0.294, .Kz = 0.11, .p_psi = 1000, .H_ft = 4, .B_ft = 3},
          .W_lb = 50000,
          .b_in = 24,
          .L_ft = 10};
}

// An 80,000 lb machine on 20 in shoes 12 ft long over 3 ft of cover, with
// a deflection of 0.5 in over 20 ft.
TrackLoadInputs secondCase() {
  TrackLoadInputs in = englishCase();
  in.common.H_ft = 3;
  in.common.bending = true;
  in.common.X_ft = 20;
  in.common.Y_in = 0.5;
  in.W_lb = 80000;
  in.b_in = 20;
  in.L_ft = 12;
  return in;
}

// The second case typed under Metric, each value read as the window reads it.
TrackLoadInputs metricCase() {
  // Each typed figure is the second case times its factor, such as 355.857728 / 0.0044482216 =
  // 80000 lb, so both cases must agree apart from units. The percentage, K, Fi, Kb and Kz have no
  // unit and stay as copied.
  auto in = [](Quantity q, double typed) { return kCrossingLoadUnits.workingValue(Units::Metric, q, typed); };
  TrackLoadInputs m = secondCase();
  m.common.D_in = in(Quantity::Inches, 323.85);
  m.common.t_in = in(Quantity::Inches, 9.525);
  m.common.smys_psi = in(Quantity::Psi, 358.527364);
  m.common.w_lb_ft3 = in(Quantity::UnitWeight, 15.7087);
  m.common.p_psi = in(Quantity::Psi, 6.894757);
  m.common.H_ft = in(Quantity::Feet, 0.9144);
  m.common.B_ft = in(Quantity::Feet, 0.9144);
  m.common.X_ft = in(Quantity::Feet, 6.096);
  m.common.Y_in = in(Quantity::Inches, 12.7);
  m.W_lb = in(Quantity::Pounds, 355.857728);
  m.b_in = in(Quantity::Inches, 508);
  m.L_ft = in(Quantity::Feet, 3.6576);
  return m;
}

// The results as the window shows them.
std::vector<std::string> shown(Units units, const TrackLoadResults& r) {
  const bool metric = units == Units::Metric;
  auto as = [units](Quantity q, double v, const char* mask) {
    return formatMask(kCrossingLoadUnits.shownValue(units, q, v), mask);
  };
  const CrossingLoadResults& c = r.common;
  // The order here is the order of the expected texts. The longitudinal stress stands apart from
  // the other stresses because it is 0 without bending, and its mask ends in 0 so that the box
  // reads "0".
  std::vector<std::string> out{as(Quantity::None, c.Cd, "##0.000"), as(Quantity::LoadPerInch, c.We_lb_in, "###,##0.00"),
                               as(Quantity::None, r.m, "0.0"),       as(Quantity::None, r.n, "0.0"),
                               as(Quantity::None, r.f, "0.000"),     as(Quantity::Psf, r.q_lb_ft2, "###,##0.00"),
                               as(Quantity::LoadPerInch, r.Wt_lb_in, "#,##0.00"),
                               as(Quantity::LoadPerInch, c.W_lb_in, "#,##0.00"),
                               as(Quantity::Psi, c.Sl_psi, metric ? "###,##0.0" : "###,##0")};
  for (double v : {c.Sc_psi, c.Sh_psi, c.Stc_psi, c.S_psi})
    out.push_back(as(Quantity::Psi, v, metric ? "###,###.0" : "###,###"));
  out.push_back(as(Quantity::None, c.pct_smys, "##0.00"));
  return out;
}

TEST(TrackLoadTest, WorkedCases) {
  struct Case {
    const char* what;
    Units units;
    TrackLoadInputs in;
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
      {"with bending, Metric", Units::Metric, metricCase(),
       {"0.830", "10.90", "0.3", "2.0", "0.355", "33.99", "16.51", "27.42", "66.4", "59.6", "117.2", "176.9", "217.8",
        "60.74"},
       true},
  };
  for (const Case& c : cases) {
    // value() throws if the check was not made, so an empty return fails the test here.
    const TrackLoadResults r = trackLoad(c.in).value();
    EXPECT_EQ(shown(c.units, r), c.results) << c.what;
    EXPECT_EQ(r.common.safe, c.safe) << c.what;
  }
}

TEST(TrackLoadTest, RoundingToATenthGoesToTheEvenDigitAtHalf) {
  // 0.25, 0.75 and 1.25 are exact in binary and therefore true halves. The comparison is exact as
  // well, so the result must be the very double that the literal names, and 1e300 must come
  // through unchanged.
  struct Case {
    double value, expected;
  } cases[] = {{0.25, 0.2}, {1.25, 1.2}, {0.75, 0.8}, {0.04, 0.0}, {1.14, 1.1}, {4.94, 4.9},
               {4.96, 5.0}, {7.3, 7.3}, {-0.25, -0.2}, {1e300, 1e300}};
  for (const Case& c : cases) EXPECT_EQ(roundToTenth(c.value), c.expected) << c.value;
}

TEST(TrackLoadTest, TheInfluenceCellIsTheGridPointAtOrBelow) {
  // Nothing is interpolated: the lookup steps down to the nearest grid point, and values outside
  // the grid take its edge. Rounding first can lift a value onto a grid point, as 4.96 becomes 5.0
  // and gets 0.128, while 4.94 becomes 4.9 and stays on the 2.0 row with 0.124.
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
  TrackLoadInputs in = englishCase();
  // The computed percentage becomes its own limit, which works because the limit does not enter
  // the percentage. The next double below it must already turn the verdict.
  in.common.combined_pct = trackLoad(in).value().common.pct_smys;
  EXPECT_TRUE(trackLoad(in).value().common.safe);
  in.common.combined_pct = std::nextafter(in.common.combined_pct, 0.0);
  EXPECT_FALSE(trackLoad(in).value().common.safe);
}

TEST(TrackLoadTest, FaultyInputs) {
  // Each zero ends up in a divisor: H in m and n, B in the ratio H / B, K in the load coefficient,
  // the shoe width and track length in the contact area, t in the hoop stress and SMYS in the
  // percentage.
  struct Case {
    const char* what;
    std::function<void(TrackLoadInputs&)> change;
  } cases[] = {
      {"H 0", [](TrackLoadInputs& in) { in.common.H_ft = 0; }},
      {"B 0", [](TrackLoadInputs& in) { in.common.B_ft = 0; }},
      {"K 0", [](TrackLoadInputs& in) { in.common.K = 0; }},
      {"no shoe", [](TrackLoadInputs& in) { in.b_in = 0; }},
      {"no track", [](TrackLoadInputs& in) { in.L_ft = 0; }},
      {"t 0", [](TrackLoadInputs& in) { in.common.t_in = 0; }},
      {"SMYS 0", [](TrackLoadInputs& in) { in.common.smys_psi = 0; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps the zeros from adding up, so the exception belongs to the
    // one changed value.
    TrackLoadInputs in = englishCase();
    c.change(in);
    EXPECT_THROW(trackLoad(in), DomainError) << c.what;
  }
}

// With bending an X of 0 makes no check at all: no result and no domain
// error, also where the check would fault; without bending X counts for
// nothing.
TEST(TrackLoadTest, BendingOverXOfZeroMakesNoCheck) {
  TrackLoadInputs in = englishCase();
  in.common.X_ft = 0;
  in.common.Y_in = 5;
  EXPECT_EQ(trackLoad(in).value().common.Sl_psi, 0.0);
  in.common.bending = true;
  EXPECT_FALSE(trackLoad(in).has_value());
  // A cover of 0 would raise DomainError by itself. The empty return shows that X is tested before
  // anything is computed.
  in.common.H_ft = 0;
  EXPECT_FALSE(trackLoad(in).has_value());
  in.common.H_ft = 4;
  // A tiny X is still a length: the stress becomes enormous but stays finite, so a result is
  // returned.
  in.common.X_ft = 1e-9;
  EXPECT_TRUE(trackLoad(in).has_value());
}

}  // namespace
