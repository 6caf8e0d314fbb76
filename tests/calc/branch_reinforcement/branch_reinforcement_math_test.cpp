/*
 * Checks the area replacement arithmetic and the wizard's page checks without opening a window.
 * The first part turns box values into a Connection, passes it to areaReplacement and compares
 * walls, areas and outcome, for the worked cases through the text a user would see. The second
 * part calls checkOnArrival, which returns nothing on a pass and otherwise the failed row with
 * where to go back to. It also stores what it reads in a Connection the caller keeps, so earlier
 * calls affect later ones.
 */
#include "calc/branch_reinforcement/branch_reinforcement_math.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::branch_reinforcement;

namespace {

// A 6 in. branch on a 12 3/4 in. header at 1,000 psig, F 0.72, as the
// boxes show it in each unit system.
const SummaryBoxes kEnglish = {.pressure = 1000,
                               .header_od = 12.75,
                               .header_smys = 42000,
                               .header_wall = 0.375,
                               .header_joint = 1.00,
                               .reinforcement = 0.5,
                               .opening = 6.065,
                               .branch_od = 6.625,
                               .branch_smys = 35000,
                               .branch_wall = 0.280,
                               .branch_joint = 1.00};
// The same joint with each figure rounded as a metric user would type it, so results are not exact
// conversions: A1 is 642.416 mm2 here, while the English case converts to about 642.44.
const SummaryBoxes kMetric = {.pressure = 6.895,
                              .header_od = 323.85,
                              .header_smys = 289.58,
                              .header_wall = 9.525,
                              .header_joint = 1.00,
                              .reinforcement = 12.7,
                              .opening = 154.051,
                              .branch_od = 168.275,
                              .branch_smys = 241.32,
                              .branch_wall = 7.112,
                              .branch_joint = 1.00};

Connection read(Units u, const SummaryBoxes& boxes) { return connectionOf(u, boxes); }

// The walls Th, Tb, th, tb and the areas A1, A2, AR, Aa as shown.
std::vector<std::string> shown(Units u, const Connection& c, const AreaReplacement& r) {
  const ShownReplacement s = shownReplacement(u, c, r);
  std::vector<std::string> out;
  // The order has to match the results column of WorkedConnections, because the two lists are
  // compared position by position.
  for (double v : {s.header_wall, s.branch_wall, s.th, s.tb, s.a1, s.a2, s.ar, s.aa})
    out.push_back(formatMask(v, "#,##0.000"));
  return out;
}

// In the English case th = 1000 x 12.75 / (2 x 42,000 x 0.72) = 0.211 and AR = th x 6.065 = 1.279.
// A1 0.996 and A2 0.279 sum to 1.274 before rounding, just short, so an A3 of 0.5 turns the
// outcome to Sufficient.
TEST(BranchReinforcementTest, WorkedConnections) {
  struct Case {
    const char* what;
    Units units;
    SummaryBoxes boxes;
    double a3;  // as typed: in^2 or mm^2
    std::vector<std::string> results;  // Th, Tb, th, tb, A1, A2, AR, Aa
    Outcome outcome;
  } cases[] = {
      {"English, no added reinforcement", Units::English, kEnglish, 0,
       {"0.375", "0.280", "0.211", "0.131", "0.996", "0.279", "1.279", "1.274"}, Outcome::Insufficient},
      {"English, A3 0.5", Units::English, kEnglish, 0.5,
       {"0.375", "0.280", "0.211", "0.131", "0.996", "0.279", "1.279", "1.774"}, Outcome::Sufficient},
      {"Metric, no added reinforcement", Units::Metric, kMetric, 0,
       {"9.525", "7.112", "5.355", "3.339", "642.416", "179.696", "824.920", "822.112"}, Outcome::Insufficient},
      {"Metric, A3 300 mm2", Units::Metric, kMetric, 300,
       {"9.525", "7.112", "5.355", "3.339", "642.416", "179.696", "824.920", "1,122.112"}, Outcome::Sufficient},
  };
  for (const Case& c : cases) {
    const Connection k = read(c.units, c.boxes);
    const AreaReplacement r = areaReplacement(c.units, k, 0.72, c.a3);
    EXPECT_EQ(shown(c.units, k, r), c.results) << c.what;
    EXPECT_EQ(r.outcome, c.outcome) << c.what;
  }
}

TEST(BranchReinforcementTest, TheZoneHeightIsTheSmallerOfItsTwoLimits) {
  Connection c = read(Units::English, kEnglish);
  // The branch limit is 2.5 x 0.280 + 0.5 = 1.2, so the header limit of 0.9375 governs until M is
  // reduced.
  EXPECT_DOUBLE_EQ(areaReplacement(c, 0.72, 0).l_in, 2.5 * 0.375);
  c.m_in = 0.1;  // 2.5 Tb + M = 0.8 < 2.5 Th
  const AreaReplacement r = areaReplacement(c, 0.72, 0);
  EXPECT_DOUBLE_EQ(r.l_in, 2.5 * 0.280 + 0.1);
  // Confirms that the reduced height also reaches the area, not just the reported l_in.
  EXPECT_DOUBLE_EQ(r.a2_in2, 2 * (0.280 - r.tb_in) * r.l_in);
}

TEST(BranchReinforcementTest, AThinWallStopsTheCheckAndEqualityPasses) {
  const Connection base = read(Units::English, kEnglish);
  // The design walls are taken from the calculation itself, since the equality case needs the
  // identical double and not a rounded 0.211.
  const double th = areaReplacement(base, 0.72, 0).th_in;
  const double tb = areaReplacement(base, 0.72, 0).tb_in;
  struct Case {
    const char* what;
    double th_in, tb_in, a3;
    Outcome outcome;
  } cases[] = {
      {"header thinner than its design wall, branch too", 0.2, 0.1, 0, Outcome::HeaderTooThin},
      {"branch thinner than its design wall", 0.375, 0.1, 0, Outcome::BranchTooThin},
      {"walls equal to the design walls", th, tb, 10, Outcome::Sufficient},
  };
  for (const Case& c : cases) {
    Connection k = base;
    k.th_in = c.th_in;
    k.tb_in = c.tb_in;
    EXPECT_EQ(areaReplacement(k, 0.72, c.a3).outcome, c.outcome) << c.what;
  }
  // The available area equal to the required one is enough: no opening,
  // no excess branch wall, no added reinforcement.
  Connection tie = base;
  tie.d_in = 0;
  tie.tb_in = tb;
  const AreaReplacement r = areaReplacement(tie, 0.72, 0);
  // Both areas must be exactly 0 here; otherwise the outcome below would not be testing equality.
  ASSERT_EQ(r.ar_in2, r.aa_in2);
  EXPECT_EQ(r.outcome, Outcome::Sufficient);
}

TEST(BranchReinforcementTest, AZeroDesignFactorOrStrengthIsOutOfRange) {
  EXPECT_THROW(areaReplacement(read(Units::English, kEnglish), 0, 0), DomainError);
  Connection c = read(Units::English, kEnglish);
  // Strength is a divisor of the design wall just as the design factor is, and a zero in the
  // branch alone is enough to throw.
  c.sb_psi = 0;
  EXPECT_THROW(areaReplacement(c, 0.72, 0), DomainError);
}

// --- The wizard's page checks -------------------------------------------------

PageBoxes validBoxes(Units u) {
  // Positions are the wizard's box numbers: 3 is M, 4 the opening, 5 to 8 the header and 9 to 12
  // the branch, each as diameter, SMYS, wall and joint factor.
  if (u == Units::Metric)
    return {6.895, 6.895, 0.72, 12.7, 154.051, 323.85, 289.58, 9.525, 1.0, 168.275, 241.32, 7.112, 1.0};
  return {1000, 1000, 0.72, 0.5, 6.065, 12.75, 42000, 0.375, 1.0, 6.625, 35000, 0.280, 1.0};
}

// Arriving at a page checks the boxes of the page before it, so back is page - 1 on every failure.
// Limits are strict: M of 0.25 in or 6.35 mm fails, and so does an SMYS of 24,000 psi, which lies
// between 165.47 and 165.48 MPa.
TEST(BranchReinforcementTest, EachPageCheckFailsOnItsOwnBox) {
  struct Case {
    Units units;
    int page;  // arrived at
    int box;
    std::optional<double> value;
    int row;  // 0: passes
    // A failure of box 1 puts the focus in box 0, and -1 marks the two branch comparisons that
    // name no box.
    int back, focus;
    bool beep;
  } cases[] = {
      {Units::English, 2, 1, std::nullopt, 1, 1, 0, true},
      {Units::English, 2, 1, 0, 2, 1, 0, true},
      {Units::English, 2, 1, -5, 2, 1, 0, true},
      {Units::English, 3, 3, std::nullopt, 3, 2, 3, true},
      {Units::English, 3, 3, 0.25, 4, 2, 3, true},
      {Units::English, 3, 3, 0.26, 0, 0, 0, false},
      {Units::Metric, 3, 3, 6.35, 4, 2, 3, true},
      {Units::Metric, 3, 3, 6.4, 0, 0, 0, false},
      {Units::English, 3, 4, std::nullopt, 5, 2, 4, true},
      {Units::English, 3, 4, -3, 0, 0, 0, false},  // d is only tested for a number
      {Units::English, 3, 5, std::nullopt, 6, 2, 5, true},
      {Units::English, 3, 5, -1, 7, 2, 5, true},
      {Units::English, 3, 6, std::nullopt, 8, 2, 6, true},
      {Units::English, 3, 6, 24000, 9, 2, 6, true},
      {Units::Metric, 3, 6, 165.47, 9, 2, 6, true},
      {Units::Metric, 3, 6, 165.48, 0, 0, 0, false},
      {Units::English, 3, 7, 0, 11, 2, 7, true},
      {Units::English, 3, 8, std::nullopt, 12, 2, 8, true},
      {Units::English, 3, 8, 0, 13, 2, 8, true},
      {Units::English, 3, 4, 12.76, 14, 2, 4, false},
      {Units::English, 3, 4, 12.75, 0, 0, 0, false},  // d equal to Dh
      {Units::English, 4, 9, std::nullopt, 15, 3, 9, true},
      {Units::English, 4, 9, 0, 16, 3, 9, true},
      {Units::English, 4, 10, 24000, 18, 3, 10, true},
      {Units::English, 4, 11, 0, 20, 3, 11, true},
      {Units::English, 4, 12, std::nullopt, 21, 3, 12, true},
      {Units::English, 4, 12, -1, 22, 3, 12, true},
      {Units::English, 4, 9, 12.76, 23, 3, -1, true},
      {Units::English, 4, 9, 12.75, 0, 0, 0, false},  // Db equal to Dh
      {Units::English, 4, 11, 0.3, 24, 3, -1, true},  // d 6.065 > 6.625 - 0.6
      {Units::English, 1, 1, std::nullopt, 0, 0, 0, false},  // back to page 1: no checks
  };
  for (const Case& c : cases) {
    // Only one box differs from a valid set, so the row returned belongs to that box or to a
    // comparison that uses it.
    PageBoxes boxes = validBoxes(c.units);
    boxes[static_cast<std::size_t>(c.box)] = c.value;
    Connection w;
    // The header as the checks of page 2 stored it.
    checkOnArrival(3, c.units, validBoxes(c.units), w);
    const std::optional<PageFailure> f = checkOnArrival(c.page, c.units, boxes, w);
    const std::string what = "page " + std::to_string(c.page) + " box " + std::to_string(c.box);
    // Row 0 expects an empty result; the message prints the row that came back instead.
    if (c.row == 0) {
      EXPECT_FALSE(f) << what << " row " << (f ? f->row : 0);
      continue;
    }
    ASSERT_TRUE(f) << what;
    EXPECT_EQ(f->row, c.row) << what;
    EXPECT_EQ(f->backPage, c.back) << what;
    EXPECT_EQ(f->focusBox, c.focus) << what;
    EXPECT_EQ(f->beep, c.beep) << what;
  }
}

TEST(BranchReinforcementTest, TheBranchIsComparedWithTheHeaderLastStored) {
  Connection w;
  PageBoxes boxes = validBoxes(Units::English);
  ASSERT_FALSE(checkOnArrival(3, Units::English, boxes, w));
  // The header box changed afterwards without passing its checks again.
  boxes[5] = 4.0;
  // An opening of 1.0 would fit even a 4.0 header, leaving the 6.625 branch against 4.0 as the
  // comparison that would fail if the header box were read again.
  boxes[4] = 1.0;
  EXPECT_FALSE(checkOnArrival(4, Units::English, boxes, w));
  EXPECT_DOUBLE_EQ(w.dh_in, 12.75);
  // Values read before a failing check keep what was read.
  boxes[11] = std::nullopt;
  boxes[9] = 8.625;
  ASSERT_TRUE(checkOnArrival(4, Units::English, boxes, w));
  // Box 9 is stored before box 11 is found empty, so the new diameter stays although the check
  // fails. The wall keeps the 0.280 stored by the passing call above.
  EXPECT_DOUBLE_EQ(w.db_in, 8.625);
  EXPECT_DOUBLE_EQ(w.tb_in, 0.280);
}

}  // namespace
