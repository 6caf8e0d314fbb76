#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/buried_pe/pe_pipes_calculations_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::buried_pe;

namespace {

struct TableCase {
  double p, q, expected;
};

}  // namespace

// Nodes, grid-line offsets, interpolation (the 2 to 20 interval included),
// clamping with the read along a grid line, and the one asymmetric pair.
TEST(InfluenceFactorIc, LooksUpAndInterpolates) {
  for (const TableCase& c : {TableCase{0.5, 0.5, 0.084}, TableCase{0.5, 0.7, 0.103}, TableCase{0.25, 0.35, 0.036},
                             TableCase{0.33, 0.77, 0.078}, TableCase{5, 0.45, 0.124}, TableCase{25, 30, 0.250},
                             TableCase{0.05, 0.35, 0.013}, TableCase{0.45, 25, 0.115}, TableCase{0.9, 1.2, 0.176},
                             TableCase{1.2, 0.9, 0.178}, TableCase{0, 0, 0.005}, TableCase{-3, 0.1, 0.005}})
    EXPECT_DOUBLE_EQ(InfluenceFactorIc(c.p, c.q), c.expected) << c.p << ", " << c.q;
}

TEST(WheelLoadCoefficientCh, LooksUpAndInterpolates) {
  for (const TableCase& c : {TableCase{1.5, 0.4, 0.442}, TableCase{0.4, 1.5, 0.442}, TableCase{0.25, 0.35, 0.143},
                             TableCase{0.33, 0.77, 0.310}, TableCase{20, 20, 1.000}, TableCase{40, 0.05, 0.127}})
    EXPECT_DOUBLE_EQ(WheelLoadCoefficientCh(c.p, c.q), c.expected) << c.p << ", " << c.q;
}

TEST(SoilSupportFactor, LooksUpAndInterpolates) {
  for (const TableCase& c : {TableCase{2.0, 0.3, 0.525}, TableCase{1.9, 0.3, 0.500}, TableCase{1.6, 0.7, 0.790},
                             TableCase{2.8, 1.2, 1.028}, TableCase{4.2, 0.15, 0.928}, TableCase{6, 0.5, 1.000},
                             TableCase{1.2, 0.05, 0.150}, TableCase{3.3, 0.72, 0.978}, TableCase{0, 0, 0.150},
                             TableCase{1.0, 9, 2.000}})
    EXPECT_DOUBLE_EQ(SoilSupportFactor(c.p, c.q), c.expected) << c.p << ", " << c.q;
}

TEST(CoefficientTables, NanHasNoValue) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(InfluenceFactorIc(nan, 0.5), DomainError);
  EXPECT_THROW(WheelLoadCoefficientCh(0.5, nan), DomainError);
  EXPECT_THROW(SoilSupportFactor(nan, 1), DomainError);
}

TEST(RoundHalfEven, TiesGoToTheEvenDigit) {
  EXPECT_DOUBLE_EQ(roundHalfEven(0.125, 2), 0.12);
  EXPECT_DOUBLE_EQ(roundHalfEven(0.375, 2), 0.38);
  EXPECT_DOUBLE_EQ(roundHalfEven(2.004, 2), 2.00);
  EXPECT_DOUBLE_EQ(roundHalfEven(0.0625, 3), 0.062);
}

namespace {

struct LiveCase {
  LiveLoad (*curve)(double);
  double h_ft;
  double expected;
  double tolerance;
};

struct WarningCase {
  LiveLoad (*curve)(double);
  double h_ft;
  const char* title;
  const char* text;
};

}  // namespace

// The pieces of each curve at their limits (the limit in the piece the
// curve says), and the Cooper E-80 floor of 100 lb/ft².
TEST(LiveLoads, CurvesOverTheirRanges) {
  for (const LiveCase& c : {
           LiveCase{CooperE80LiveLoad, 2, 3800, 0.01},         LiveCase{CooperE80LiveLoad, 5, 2400, 0.01},
           LiveCase{CooperE80LiveLoad, 10, 1100, 0.01},        LiveCase{CooperE80LiveLoad, 15, 600, 0.001},
           LiveCase{CooperE80LiveLoad, 20, 300, 0.001},        LiveCase{CooperE80LiveLoad, 25, 133.333, 0.001},
           LiveCase{CooperE80LiveLoad, 28, 100, 1e-6},         LiveCase{CooperE80LiveLoad, 30, 100, 1e-6},
           LiveCase{H20LiveLoadNoPavement, 1.5, 2000, 0.01},   LiveCase{H20LiveLoadNoPavement, 4, 500, 0.001},
           LiveCase{H20LiveLoadNoPavement, 6, 310, 0.001},     LiveCase{H20LiveLoadNoPavement, 10, 100, 0.001},
           LiveCase{H20LiveLoadThickPavement, 1, 1800, 0.01},  LiveCase{H20LiveLoadThickPavement, 2, 800.003, 0.001},
           LiveCase{H20LiveLoadThickPavement, 4, 400.003, 0.001}, LiveCase{H20LiveLoadThickPavement, 6, 200, 0.001},
           LiveCase{H20LiveLoadThickPavement, 8, 100, 0.001},  LiveCase{AircraftLiveLoad, 2, 13.14, 0.005},
           LiveCase{AircraftLiveLoad, 3, 12.28, 0.005},        LiveCase{AircraftLiveLoad, 5, 10.09, 0.005},
           LiveCase{AircraftLiveLoad, 7, 7.85, 0.005},         LiveCase{AircraftLiveLoad, 10, 6.09, 0.005},
           LiveCase{AircraftLiveLoad, 15, 2.4685, 0.0005},     LiveCase{AircraftLiveLoad, 15.0001, 2.587, 0.001},
           LiveCase{AircraftLiveLoad, 20, 1.53, 0.005},        LiveCase{AircraftLiveLoad, 24, 1.05, 0.005}}) {
    const LiveLoad l = c.curve(c.h_ft);
    EXPECT_NEAR(l.pressure, c.expected, c.tolerance) << c.h_ft;
    EXPECT_FALSE(l.warning) << c.h_ft;
  }
}

// Outside its range a curve yields 0 and the message to show; negative and
// zero covers are "not recommended".  Only the deep end's 0 is an answer
// (the live load is negligible); the shallow end has none.
TEST(LiveLoads, OutsideTheRangeWarnsAndYieldsZero) {
  const char* low = "Not recommended cover height!";
  for (const WarningCase& c : {
           WarningCase{CooperE80LiveLoad, 1.99, "Cooper E-80 Live Load Transferred to Pipe", low},
           WarningCase{CooperE80LiveLoad, 30.01, "Cooper E-80 Live Load Transferred to Pipe",
                       "Cooper E-80 live load transferred to pipe is negligible!"},
           WarningCase{H20LiveLoadNoPavement, 1.49, "H-20 Live Load Transferred to Pipe (Unpaved or Flexible Pavament)",
                       low},
           WarningCase{H20LiveLoadNoPavement, 10.5,
                       " H-20 Live Load Transferred to Pipe (Unpaved or Flexible Pavament)",
                       "H-20 live load transferred to pipe is negligible!"},
           WarningCase{H20LiveLoadThickPavement, 0.9, "AASHTO H-20 Live Load Transferred to Pipe ", low},
           WarningCase{H20LiveLoadThickPavement, 8.01, "AASHTO H-20 Live Load Transferred to Pipe ",
                       "AASHTO H-20 live load transferred to pipe is negligible!"},
           WarningCase{AircraftLiveLoad, 0, "Airport: Live Load Transferred to Pipe", low},
           WarningCase{AircraftLiveLoad, -5, "Airport: Live Load Transferred to Pipe", low},
           WarningCase{AircraftLiveLoad, 24.5, "Airport: Live Load Transferred to Pipe",
                       "Live load transferred to pipe is negligible!"}}) {
    const LiveLoad l = c.curve(c.h_ft);
    EXPECT_EQ(l.pressure, 0.0) << c.h_ft;
    ASSERT_TRUE(l.warning) << c.h_ft;
    EXPECT_EQ(std::string(l.warning->title), c.title);
    EXPECT_EQ(std::string(l.warning->text), c.text);
    EXPECT_EQ(l.warning->negligible, c.text != std::string(low)) << c.h_ft;
  }
  EXPECT_THROW(AircraftLiveLoad(std::numeric_limits<double>::quiet_NaN()), DomainError);
}

TEST(EarthLoadPressures, PrismMarstonAndCombined) {
  const EarthLoads e = EarthLoadPressures(120, 10, 3, 0.11);
  EXPECT_DOUBLE_EQ(e.prism_psf, 1200);
  EXPECT_NEAR(e.marston_psf, 850.410, 0.0005);
  EXPECT_NEAR(e.combined_psf, 990.246, 0.0005);
}

// Marston divides by the trench width and by Ku': no value for either at 0.
TEST(EarthLoadPressures, ZeroDivisorsHaveNoValue) {
  EXPECT_THROW(EarthLoadPressures(120, 10, 0, 0.11), DomainError);
  EXPECT_THROW(EarthLoadPressures(120, 10, 3, 0), DomainError);
  EXPECT_THROW(EarthLoadPressures(120, 10, 3, -1e300), DomainError);
}
