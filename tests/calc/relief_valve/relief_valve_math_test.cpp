#include "calc/relief_valve/relief_valve_math.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/numtext_math.hpp"
#include "common/units_math.hpp"

using quarvel::formatMask;
using quarvel::Quantity;
using quarvel::QuantityTable;
using quarvel::Units;
using namespace quarvel::relief_valve;

namespace {

// A Metric figure as typed, in the formulas' unit, and a working value as
// the Metric boxes show it, by the windows' quantities.
double fromMetric(Quantity q, double typed) { return QuantityTable().workingValue(Units::Metric, q, typed); }
double toMetric(Quantity q, double working) { return QuantityTable().shownValue(Units::Metric, q, working); }

}  // namespace

TEST(ReliefValveCoefficients, KvPiecesAndTheirBoundaries) {
  struct Case {
    double re;
    const char* kv;  // "0.0000"
  } cases[] = {
      {100, "0.5994"},      {200, "0.7500"},   {200.0001, "0.7988"}, {1000, "0.8739"},
      {12999.99, "0.9937"}, {13000, "0.9800"}, {19999.99, "0.9800"}, {20000, "0.9900"},
      {39999.99, "0.9900"}, {40000, "1.0000"}, {1e7, "1.0000"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatMask(Kvf(c.re), "0.0000"), c.kv) << c.re;
  EXPECT_EQ(Kvf(40000), 1.0);  // exactly 1: the final sizing then repeats the preliminary one
  EXPECT_EQ(Kvf(13000), 0.98);
}

TEST(ReliefValveCoefficients, KpFitRoundedAndOneAtTwentyFivePercent) {
  struct Case {
    double op_pct, kp;
  } cases[] = {
      {25, 1.0}, {24.9, 0.98}, {25.1, 0.98}, {10, 0.62}, {20, 0.92}, {30, 1.03}, {40, 1.28}, {50, 1.09},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Kpf(c.op_pct), c.kp) << c.op_pct;
}

TEST(ReliefValveCoefficients, KwOneForConstantOrLowBackPressure) {
  struct Case {
    const char* kind;
    double pct, kw;
  } cases[] = {
      {"Constant", 0, 1.0},   {"Constant", 80, 1.0},       {"Variable", 0, 1.0},
      {"Variable", 15, 1.0},  {"Variable", 20, 0.97},      {"Variable", 30, 0.87},
      {"Variable", 50, 0.68}, {"anything else", 30, 0.87},  // any text but "Constant" is a variable back
                                                            // pressure
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Kwf(c.kind, c.pct), c.kw) << c.kind << ' ' << c.pct;
}

// Beyond 50 % the fit turns upwards (1.22 at 70 %, 3.32 at 80 %) and would
// shrink the valve: refused.
TEST(ReliefValveCoefficients, KwRefusesVariableBackPressureAboveFiftyPercent) {
  for (double pct : {50.01, 60.0, 70.0, 80.0})
    EXPECT_THROW(Kwf("Variable", pct), BackPressureOutOfRange) << pct;
}

TEST(ReliefValveCoefficients, OrificeReynoldsByViscosityUnit) {
  // 12700 q / (U sqrt(a)) in SSU; 2800 sg q / (mu sqrt(a)) in centipoise.
  EXPECT_DOUBLE_EQ(OrificeReynolds(100, 0.8, 100, "SUS", 4.0), 6350.0);
  EXPECT_DOUBLE_EQ(OrificeReynolds(100, 0.8, 100, "Centipoise", 4.0), 1120.0);
  EXPECT_THROW(OrificeReynolds(100, 0.8, 0, "Centipoise", 4.0), quarvel::DomainError);
}

TEST(StandardOrifices, NextLargerIsStrictlyLarger) {
  struct Case {
    double area_in2;
    int index;
  } cases[] = {
      {44.0, 0},  {28.27, 1},  {16.0, 2},  {12.0, 4},  {11.2, 5},  // Q is 11.45 in2
      {3.453, 9}, {1.287, 13}, {0.11, 18}, {0.05, 19}, {0.0, 19}, {-1.0, 19}, {44.178, -1}, {100.0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(NextLargerOrifice(c.area_in2), c.index) << c.area_in2;
}

TEST(ReliefValveChecks, GravityOverpressureAndBackPressureLimits) {
  EXPECT_TRUE(reliefGravityWithinLimits(0));
  EXPECT_TRUE(reliefGravityWithinLimits(1));
  EXPECT_FALSE(reliefGravityWithinLimits(1.01));
  EXPECT_FALSE(reliefGravityWithinLimits(-0.01));
  EXPECT_TRUE(reliefOverpressureWithinLimit(50));
  EXPECT_FALSE(reliefOverpressureWithinLimit(50.01));
  EXPECT_FALSE(reliefBackPressureBelowHalfSet(100, 50));
  EXPECT_TRUE(reliefBackPressureBelowHalfSet(100, 49.99));
  // Typed in kPa.
  const double ps = fromMetric(Quantity::DragPsi, 689.4757);
  EXPECT_FALSE(reliefBackPressureBelowHalfSet(ps, fromMetric(Quantity::DragPsi, 344.8)));
  EXPECT_TRUE(reliefBackPressureBelowHalfSet(ps, fromMetric(Quantity::DragPsi, 344.7)));
}

namespace {

// The results through the masks of the window.
struct Shown {
  std::string kp, pct, kw, p1, preliminary, designation_1, orifice_1, re, kv, final_, designation_2,
      orifice_2;
};

struct Masks {
  const char *pct, *p1, *preliminary, *orifice_1, *final_, *orifice_2;
};

Shown show(const ReliefValveResults& r, const Masks& m) {
  return {formatMask(r.kp, "0.00"),
          formatMask(r.back_pressure_pct, m.pct),
          formatMask(r.kw, "0.00"),
          formatMask(r.relieving_pressure, m.p1),
          formatMask(r.preliminary, m.preliminary),
          std::string(r.orifice_1.designation),
          formatMask(r.orifice_1.area, m.orifice_1),
          formatMask(r.reynolds, "#,###,###"),
          formatMask(r.kv, "#,##0.00"),
          formatMask(r.final_, m.final_),
          std::string(r.orifice_2.designation),
          formatMask(r.orifice_2.area, m.orifice_2)};
}

void expectShown(const Shown& got, const Shown& want, const char* what) {
  EXPECT_EQ(got.pct, want.pct) << what;
  EXPECT_EQ(got.kw, want.kw) << what;
  EXPECT_EQ(got.p1, want.p1) << what;
  EXPECT_EQ(got.preliminary, want.preliminary) << what;
  EXPECT_EQ(got.designation_1, want.designation_1) << what;
  EXPECT_EQ(got.orifice_1, want.orifice_1) << what;
  EXPECT_EQ(got.kv, want.kv) << what;
  EXPECT_EQ(got.final_, want.final_) << what;
  EXPECT_EQ(got.designation_2, want.designation_2) << what;
  EXPECT_EQ(got.orifice_2, want.orifice_2) << what;
  if (!want.kp.empty()) {
    EXPECT_EQ(got.kp, want.kp) << what;
  }
  if (!want.re.empty()) {
    EXPECT_EQ(got.re, want.re) << what;
  }
}

// Orifice sizing: 1000 gpm, 100 psig set, G 0.8, 1000 cP.
ReliefValveInputs orificeCase(double kd, double op_pct) {
  return {1000, 100, 0.8, 1000, "Centipoise", kd, op_pct, 0, "Constant"};
}

// Flow sizing: 1 in2, 100 psig set, G 1, 1 cP.
ReliefValveInputs flowCase(double op_pct) {
  return {1, 100, 1, 1, "Centipoise", 0.65, op_pct, 0, "Constant"};
}

// A case typed under Metric: the given flow [L/min] or area [mm2] and a set
// pressure of 689.4757 kPa, in the formulas' units.
ReliefValveInputs inMetric(ReliefValveInputs in, Quantity given, double typed) {
  in.given = fromMetric(given, typed);
  in.set_pressure = fromMetric(Quantity::DragPsi, 689.4757);
  in.back_pressure = fromMetric(Quantity::DragPsi, in.back_pressure);
  return in;
}

// The results as the Metric boxes show them: the relieving pressure in kPa,
// the areas in mm2, the flows in L/min (`found`: what the window finds).
ReliefValveResults shownMetric(ReliefValveResults r, Quantity found) {
  r.relieving_pressure = toMetric(Quantity::DragPsi, r.relieving_pressure);
  r.preliminary = toMetric(found, r.preliminary);
  r.final_ = toMetric(found, r.final_);
  r.orifice_1.area = toMetric(Quantity::SquareInches, r.orifice_1.area);
  r.orifice_2.area = toMetric(Quantity::SquareInches, r.orifice_2.area);
  return r;
}

constexpr Masks k45AreaEnglish{"#,##0.00", "#,##0.00", "#,##0.000", "#,##0.000", "#,##.000", "#,##.000"};
constexpr Masks k45AreaMetric{"#,##0.00", "#,##0.0", "#,##0.0", "#,##0.0", "#,##.0", "#,##.0"};
constexpr Masks k46Area{"#,##0.0", "#,##0", "#,##0.000", "#,##0.000", "#,##.000", "#,##.000"};
constexpr Masks k45Flow{"#,##0.0", "#,##0", "#,##0.0", "#,##0.000", "#,##.0", "#,##.000"};
constexpr Masks k46Flow{"#,##0.00", "#,##0", "#,##0.0", "#,##0.000", "#,##.0", "#,##.000"};

}  // namespace

TEST(ReliefValveOrificeSizing, WorkedExamples) {
  ReliefValveInputs thin = orificeCase(0.65, 10);
  thin.viscosity = 10;
  ReliefValveInputs variable = orificeCase(0.65, 10);
  variable.back_pressure = 30;
  variable.back_pressure_kind = "Variable";
  ReliefValveInputs weightless = orificeCase(0.65, 10);
  weightless.specific_gravity = 0;

  struct Case {
    const char* what;
    ReliefValveResults r;
    Masks masks;
    Shown want;
  } cases[] = {
      {"4.5 English",
       calcReliefValveLiquidOrifice(orificeCase(0.65, 10)),
       k45AreaEnglish,
       {"", "0.00", "1.00", "110.00", "3.453", "M", "3.600", "1,181", "0.88", "3.916", "N", "4.340"}},
      {"4.5 Metric",
       shownMetric(calcReliefValveLiquidOrifice(inMetric(orificeCase(0.65, 10), Quantity::Gallons, 3785.4118)),
                   Quantity::SquareInches),
       k45AreaMetric,
       {"", "0.00", "1.00", "758.4", "2,227.5", "M", "2,322.6", "1,181", "0.88", "2,526.4", "N",
        "2,800.0"}},
      {"4.5 thin liquid, Kv 1",
       calcReliefValveLiquidOrifice(thin),
       k45AreaEnglish,
       {"", "0.00", "1.00", "110.00", "3.453", "M", "3.600", "118,058", "1.00", "3.453", "M", "3.600"}},
      {"4.5 variable back pressure",
       calcReliefValveLiquidOrifice(variable),
       k45AreaEnglish,
       {"", "30.00", "0.87", "110.00", "4.654", "P", "6.380", "", "0.87", "5.359", "P", "6.380"}},
      {"4.5 gravity 0",
       calcReliefValveLiquidOrifice(weightless),
       k45AreaEnglish,
       {"", "0.00", "1.00", "110.00", "0.000", "D", "0.110", "", "0.01", ".000", "D", ".110"}},
      {"4.6 English",
       calcReliefValveLiquidOrifice2(orificeCase(0.62, 25)),
       k46Area,
       {"1.00", "0.0", "1.00", "125", "3.396", "M", "3.600", "1,181", "0.88", "3.851", "N", "4.340"}},
      {"4.6 Metric",
       shownMetric(calcReliefValveLiquidOrifice2(inMetric(orificeCase(0.62, 25), Quantity::Gallons, 3785.4118)),
                   Quantity::SquareInches),
       k46Area,
       {"1.00", "0.0", "1.00", "862", "2,190.696", "M", "2,322.576", "1,181", "0.88", "2,484.641", "N",
        "2,799.994"}},
  };
  for (const Case& c : cases) expectShown(show(c.r, c.masks), c.want, c.what);
}

TEST(ReliefValveFlowSizing, WorkedExamples) {
  ReliefValveInputs viscous = flowCase(10);
  viscous.viscosity = 5000;
  ReliefValveInputs variable = flowCase(10);
  variable.back_pressure = 30;
  variable.back_pressure_kind = "Variable";
  ReliefValveInputs at15 = variable;
  at15.back_pressure = 15;
  ReliefValveInputs onOrifice = flowCase(10);
  onOrifice.given = 1.287;

  struct Case {
    const char* what;
    ReliefValveResults r;
    Masks masks;
    Shown want;
  } cases[] = {
      {"4.5 English",
       calcReliefValveLiquidFlow(flowCase(10)),
       k45Flow,
       {"", "0.0", "1.00", "110", "259.1", "J", "1.287", "639,384", "1.00", "259.1", "J", "1.287"}},
      {"4.5 viscous",
       calcReliefValveLiquidFlow(viscous),
       k45Flow,
       {"", "0.0", "1.00", "110", "259.1", "J", "1.287", "128", "0.66", "259.1", "1-1/2\"", "1.767"}},
      {"4.5 Metric",
       shownMetric(calcReliefValveLiquidFlow(inMetric(flowCase(10), Quantity::SquareInches, 645.16)),
                   Quantity::Gallons),
       k45Flow,
       {"", "0.0", "1.00", "758", "980.6", "J", "830.321", "639,384", "1.00", "980.6", "J", "830.321"}},
      {"4.5 variable 30 %",
       calcReliefValveLiquidFlow(variable),
       k45Flow,
       {"", "30.0", "0.87", "110", "192.2", "J", "1.287", "", "1.00", "192.2", "J", "1.287"}},
      {"4.5 variable 15 %",
       calcReliefValveLiquidFlow(at15),
       k45Flow,
       {"", "15.0", "1.00", "110", "240.7", "J", "1.287", "", "1.00", "240.7", "J", "1.287"}},
      {"4.5 area of an orifice",
       calcReliefValveLiquidFlow(onOrifice),
       k45Flow,
       {"", "0.0", "1.00", "110", "333.4", "1-1/2\"", "1.767", "", "1.00", "333.4", "1-1/2\"", "1.767"}},
      {"4.6 English",
       calcReliefValveLiquidFlow2(flowCase(25)),
       k46Flow,
       {"1.00", "0.00", "1.00", "125", "276.2", "J", "1.287", "", "1.00", "276.2", "J", "1.287"}},
  };
  for (const Case& c : cases) expectShown(show(c.r, c.masks), c.want, c.what);
}

// The final flow repeats the preliminary one (Kv and A / Kv cancel) while the
// final orifice is chosen for A / Kv.
TEST(ReliefValveFlowSizing, ViscousFinalFlowEqualsPreliminary) {
  ReliefValveInputs in = flowCase(10);
  in.viscosity = 5000;
  const auto r = calcReliefValveLiquidFlow(in);
  EXPECT_NEAR(r.final_, r.preliminary, 1e-9);
  EXPECT_NEAR(r.kv, 0.657, 5e-4);
  EXPECT_EQ(r.orifice_2.index, 13);
}

// No standard orifice exceeds the area: the largest is shown for the
// preliminary sizing, and the final sizing keeps the preliminary choice.
TEST(ReliefValveSizing, AreaBeyondTheLargestOrifice) {
  ReliefValveInputs in = flowCase(10);
  in.given = 50;
  in.viscosity = 1e6;  // viscous: Kv < 1, so the final search runs too
  const auto r = calcReliefValveLiquidFlow(in);
  ASSERT_LT(r.kv, 1.0);
  EXPECT_EQ(r.orifice_1.index, 0);
  EXPECT_EQ(r.orifice_2.index, 0);
}

TEST(ReliefValveSizing, InputsWithoutAResultAreRefused) {
  // Chapter 4.6 has no back pressure limit of its own.
  ReliefValveInputs in = orificeCase(0.62, 25);
  in.back_pressure = 60;
  EXPECT_NO_THROW(calcReliefValveLiquidOrifice2(in));  // constant: Kw 1
  in.back_pressure_kind = "Variable";
  EXPECT_THROW(calcReliefValveLiquidOrifice2(in), BackPressureOutOfRange);
  in.back_pressure_kind = "Constant";
  for (double pb : {125.0, 130.0}) {  // 1.25 Ps - Pb of zero or below
    in.back_pressure = pb;
    EXPECT_THROW(calcReliefValveLiquidOrifice2(in), quarvel::DomainError) << pb;
  }

  ReliefValveInputs no_kd = orificeCase(0, 10);
  EXPECT_THROW(calcReliefValveLiquidOrifice(no_kd), quarvel::DomainError);
  ReliefValveInputs no_viscosity = orificeCase(0.65, 10);
  no_viscosity.viscosity = 0;
  EXPECT_THROW(calcReliefValveLiquidOrifice(no_viscosity), quarvel::DomainError);
  ReliefValveInputs no_set_pressure = orificeCase(0.65, 10);
  no_set_pressure.set_pressure = 0;
  EXPECT_THROW(calcReliefValveLiquidOrifice(no_set_pressure), quarvel::DomainError);
  ReliefValveInputs weightless = flowCase(10);
  weightless.specific_gravity = 0;
  EXPECT_THROW(calcReliefValveLiquidFlow(weightless), quarvel::DomainError);
}
