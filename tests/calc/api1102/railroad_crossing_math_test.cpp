#include "calc/api1102/railroad_crossing_math.hpp"

#include <gtest/gtest.h>

#include "calc/api1102/api1102_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::api1102;

namespace {

// The window's English defaults: 12 3/4 x 0.250 X42 seamless pipe at
// 1,000 psi, 6 ft deep in soft clay (E' 0.2 ksi, Er 5 ksi, class A) in a
// 14.8 in bore, one track under Cooper E-80 (13.9 psi).
RailroadCrossingInputs defaults() {
  RailroadCrossingInputs in{};
  in.es_ksi = 30000;
  in.nu = 0.3;
  in.alpha_perF = 6.5e-6;
  in.p_psi = 1000;
  in.t2_F = 60;
  in.d_in = 12.75;
  in.tw_in = 0.25;
  in.smys_psi = 42000;
  in.f = 0.72;
  in.e = 1.0;
  in.ep_ksi = 0.2;
  in.er_ksi = 5;
  in.gamma_pcf = 120;
  in.h_ft = 6;
  in.bd_in = 14.8;
  in.t1_F = 60;
  in.tracks = 1;
  in.w_psi = 13.9;
  in.sf1 = in.sf2 = in.sf3 = 0.72;
  in.weldClass = "ERW";
  in.soilClass = "A";
  return in;
}

}  // namespace

TEST(RailroadCrossingTest, TheDefaultCrossing) {
  const RailroadCrossingResults r = railroadCrossing(defaults());
  // Barlow 12.75 x 1000 / 0.5 and 0.72 x 1.0 x 42,000.
  EXPECT_EQ(r.sh_psi, 25500);
  EXPECT_DOUBLE_EQ(r.shAllowable_psi, 30240);
  EXPECT_TRUE(r.hoopPass);
  // Earth load: KHe 3,313, Be 1.09 (H/Bd 4.865), Ee 1.11 (Bd/D 1.161),
  // 120 / 1728 = 0.069 lb/in3, SHe = 3313 x 1.09 x 1.11 x 0.069 x 12.75.
  EXPECT_EQ(r.khe, 3313);
  EXPECT_DOUBLE_EQ(r.be, 1.09);
  EXPECT_DOUBLE_EQ(r.ee, 1.11);
  EXPECT_EQ(r.she_psi, 3526);
  EXPECT_NEAR(r.depthRatio, 4.864865, 1e-6);
  EXPECT_NEAR(r.widthRatio, 1.160784, 1e-6);
  // Railroad impact factor 1.75 - 0.03 and one track.
  EXPECT_DOUBLE_EQ(r.fi, 1.72);
  EXPECT_EQ(r.nh, 1.0);
  EXPECT_EQ(r.nl, 1.0);
  // The cyclic stresses take the factors as shown: KHr and KLr whole,
  // GHr and GLr to two decimals.
  EXPECT_EQ(r.khr, roundHalfEven(KHr_Factor(5, 0.25 / 12.75), 0));
  EXPECT_EQ(r.ghr, roundHalfEven(GHr_Factor(6, 12.75), 2));
  EXPECT_EQ(r.dshr_psi, roundHalfEven(r.ghr * r.khr * 1.72 * 13.9, 0));
  EXPECT_EQ(r.dslr_psi, roundHalfEven(r.klr * r.glr * 1.72 * 13.9, 0));
  // No temperature difference: S2 is the cyclic longitudinal stress and
  // 0.3 (SHe + SHi), SHi = 12.5 x 1000 / 0.5 = 25,000.
  EXPECT_EQ(r.shi_psi, 25000);
  EXPECT_EQ(r.s1_psi, 3526 + r.dshr_psi + 25000);
  EXPECT_EQ(r.s2_psi, roundHalfEven(r.dslr_psi + 0.3 * (3526 + 25000), 0));
  EXPECT_EQ(r.s3_psi, -1000);
  EXPECT_EQ(r.seffAllowable_psi, 30240);
  EXPECT_EQ(r.girthAllowable_psi, 8640);   // 12,000 x 0.72
  EXPECT_EQ(r.longAllowable_psi, 15120);  // 21,000 x 0.72 for seamless X42
}

TEST(RailroadCrossingTest, TwoTracksAndTheDepth) {
  RailroadCrossingInputs in = defaults();
  in.tracks = 2;
  // NH = (0.2 / 42) 12.75 + (0.0375 x 6 + 0.825) = 1.1107; NL of the curves
  // at H 6 ft is 1.
  RailroadCrossingResults r = railroadCrossing(in);
  EXPECT_DOUBLE_EQ(r.nh, 1.11);
  EXPECT_DOUBLE_EQ(r.nl, 1.0);
  // At 7 ft the curves give NL 0.9952, raised to 1; at 8 ft 1.0017, shown
  // and used as 1.00.
  for (double h : {7.0, 8.0}) {
    in.h_ft = h;
    r = railroadCrossing(in);
    EXPECT_DOUBLE_EQ(r.nl, 1.0) << h;
    EXPECT_EQ(r.dslr_psi, roundHalfEven(r.klr * r.glr * 1.0 * r.fi * 13.9, 0)) << h;
  }
  // The impact factor over the depth range: 1.72 at 6 ft, 1.48 at 14 ft.
  in.h_ft = 14;
  in.bd_in = 18;
  EXPECT_DOUBLE_EQ(railroadCrossing(in).fi, 1.48);
  EXPECT_EQ(NH_Railroad(1, 14, 40), 1.0);
}

TEST(RailroadCrossingTest, VerdictsFailOnEqualityAndFollowTheWeldClass) {
  RailroadCrossingInputs in = defaults();
  // F E SMYS equal to the hoop stress: 25,500 psi.
  in.f = 25500.0 / 42000.0;
  EXPECT_FALSE(railroadCrossing(in).hoopPass);
  in = defaults();
  in.weldClass = "";
  const RailroadCrossingResults r = railroadCrossing(in);
  EXPECT_EQ(r.longAllowable_psi, 8640);  // 12,000 x 0.72
  EXPECT_EQ(weldClassOf("Submerged Arc Welded"), "");
  // Soil class B takes Ku' 0.192 and a smaller burial factor.
  in.soilClass = "B";
  EXPECT_LT(railroadCrossing(in).be, r.be);
}

TEST(RailroadCrossingTest, ArithmeticThatFailsIsADomainError) {
  RailroadCrossingInputs in = defaults();
  in.es_ksi = 0;
  in.ep_ksi = 0;  // KHe 0 / 0
  EXPECT_THROW(railroadCrossing(in), DomainError);
  in = defaults();
  in.w_psi = 1e308;
  in.sf1 = 1e308;
  EXPECT_THROW(railroadCrossing(in), DomainError);
  // The minimum wall of a design factor of 0.
  EXPECT_THROW(minimumWall_in(12.75, 1000, 42000, 0, 1), DomainError);
}

TEST(RailroadCrossingTest, TracksAreTheNearestWholeNumberHalvesToEven) {
  const struct {
    double shown;
    std::optional<int> tracks;
  } cases[] = {{1, 1}, {2, 2}, {1.5, 2}, {2.5, 2}, {0.5, 0}, {3, 3}, {-1, -1}, {32767, 32767}, {40000, std::nullopt},
               {-1e300, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(tracksOf(c.shown), c.tracks) << c.shown;
}

TEST(RailroadCrossingTest, MetricValuesInWorkingUnitsAndTheirRanges) {
  using Q = CrossingQuantity;
  const Crossing rr = Crossing::Railroad;
  // The pressure is taken as converted, not cut to a whole psi.
  EXPECT_NEAR(crossingWorkingValue(rr, Units::Metric, Q::P, 6.9), 1000.760, 1e-3);
  EXPECT_NEAR(crossingWorkingValue(Crossing::Highway, Units::Metric, Q::P, 6.9), 1000, 1e-9);
  EXPECT_FALSE(crossingWithinRange(rr, Q::P, crossingWorkingValue(rr, Units::Metric, Q::P, 34.48), 0));
  EXPECT_TRUE(crossingWithinRange(rr, Q::P, crossingWorkingValue(rr, Units::Metric, Q::P, 34.47), 0));
  // The typed expansion coefficient per degC, per degF.
  EXPECT_NEAR(crossingWorkingValue(rr, Units::Metric, Q::AlphaT, 0.0000117), 6.5e-6, 1e-15);
  EXPECT_NEAR(crossingWorkingValue(rr, Units::Metric, Q::W, 0.0958371223), 13.9, 1e-7);
  struct Range {
    double metric_m;
    bool ok;
  } depths[] = {{1.8, false}, {1.8288, true}, {4.2672, true}, {4.3, false}};
  for (const Range& c : depths)
    EXPECT_EQ(crossingWithinRange(rr, Q::H, crossingWorkingValue(rr, Units::Metric, Q::H, c.metric_m), 0), c.ok)
        << c.metric_m;
  for (double h : {6.0, 14.0}) EXPECT_TRUE(crossingWithinRange(rr, Q::H, h, 0)) << h;
  for (double h : {5.99, 14.01}) EXPECT_FALSE(crossingWithinRange(rr, Q::H, h, 0)) << h;
  // SMYS 551.6 MPa rounds to 80,003 psi; 165.5 MPa to 24,004 psi.
  EXPECT_FALSE(crossingWithinRange(rr, Q::Smys, crossingWorkingValue(rr, Units::Metric, Q::Smys, 551.6), 0));
  EXPECT_TRUE(crossingWithinRange(rr, Q::Smys, crossingWorkingValue(rr, Units::Metric, Q::Smys, 165.5), 0));
}

TEST(RailroadCrossingTest, WallLimitMessagesNameTheLimitsApplied) {
  EXPECT_EQ(wallLimitMessage(WallLimit::BelowMinimum, Units::English),
            "Pipe wall thickness can not be less then 0.083 [in] for pipes with outside diameter less or equal "
            "6.25 [in] ");
  EXPECT_EQ(wallLimitMessage(WallLimit::BelowMinimum, Units::Metric),
            "Pipe wall thickness can not be less then 2.11 [mm] for pipes with outside diameter less or equal "
            "158.75 [mm] ");
  EXPECT_EQ(wallLimitMessage(WallLimit::AboveMaximum, Units::English),
            "Maximum pipe wall thickness can not be greater then 1.562 [in] for pipes with outside diameter equal "
            "or greater then 14 [in]. ");
  EXPECT_EQ(wallLimitMessage(WallLimit::AboveMaximum, Units::Metric),
            "Maximum pipe wall thickness can not be greater then 39.67 [mm] for pipes with outside diameter equal "
            "or greater then 355.6 [mm]. ");
  EXPECT_EQ(wallLimitMessage(WallLimit::Within, Units::English), "");
}
