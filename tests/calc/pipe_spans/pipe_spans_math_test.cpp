#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/pipe_spans/flow_bending_math.hpp"
#include "calc/pipe_spans/max_span_math.hpp"
#include "calc/pipe_spans/span_bending_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::pipe_spans;

namespace {

// A value typed in a box of the quantity, as the window reads it.
double typed(Units u, Quantity q, double v) { return QuantityTable().workingValue(u, q, v); }

// --- Span bending stress and deflection -------------------------------------------

TEST(SpanBendingTest, WorkedSpans) {
  struct Case {
    Units units;
    double od, wt, length, modulus;
    std::vector<std::string> shown;  // fixed, simple, cantilever: stress and deflection
  } cases[] = {
      {Units::English, 12.75, 0.375, 40, 29000000, {"1,812.3", "0.01", "2,718.4", "0.03", "10,873.6", "0.28"}},
      {Units::Metric, 323.9, 9.5, 12, 200000, {"12.1", "1.67", "18.2", "8.35", "72.6", "80.17"}},
  };
  for (const Case& c : cases) {
    const Units u = c.units;
    const SpanBending r = spanBending(typed(u, Quantity::Inches, c.od), typed(u, Quantity::Inches, c.wt),
                                      typed(u, Quantity::Feet, c.length), typed(u, Quantity::Psi, c.modulus));
    EXPECT_TRUE(r.withinLimit);
    auto stress = [&c](double psi) {
      return formatMask(QuantityTable().shownValue(c.units, Quantity::Psi, psi), "#,###,###.0");
    };
    auto deflection = [&c](double ft) { return formatMask(deflectionShown(c.units, ft), "###,##0.00"); };
    const std::vector<std::string> shown = {
        stress(r.fixedStress_psi),      deflection(r.fixedDeflection_ft),
        stress(r.simpleStress_psi),     deflection(r.simpleDeflection_ft),
        stress(r.cantileverStress_psi), deflection(r.cantileverDeflection_ft)};
    EXPECT_EQ(shown, c.shown);
  }
  EXPECT_DOUBLE_EQ(fixedEndSpan(12.75, 0.375, 40, 29000000).w_lb_ft, 49.561875);
}

TEST(SpanBendingTest, TheFixedEndStressIsShownUpToItsLimit) {
  EXPECT_TRUE(withinSpanStressLimit(80000));
  EXPECT_FALSE(withinSpanStressLimit(80000.001));
  // A long thin span: far above 80,000 psi, also when entered in Metric.
  EXPECT_FALSE(spanBending(2.375, 0.154, 200, 29000000).withinLimit);
  const Units m = Units::Metric;
  EXPECT_FALSE(spanBending(typed(m, Quantity::Inches, 60.3), typed(m, Quantity::Inches, 3.9),
                           typed(m, Quantity::Feet, 61), typed(m, Quantity::Psi, 200000))
                   .withinLimit);
}

TEST(SpanBendingTest, AWallThatLeavesNoSectionIsOutOfRange) {
  EXPECT_THROW(fixedEndSpan(12.75, 0, 40, 29000000), DomainError);
  EXPECT_THROW(fixedEndSpan(12.75, 0.375, 40, 0), DomainError);
}

// --- Bending from flow around a pipe ---------------------------------------------

TEST(FlowBendingTest, WorkedFlows) {
  struct Case {
    Units units;
    double w, od, id, v, l;
    const char* shown;
  } cases[] = {
      {Units::English, 62.4, 12.75, 12.0, 10, 50, "7,631"},
      {Units::Metric, 9.81, 323.85, 304.8, 3, 15, "49"},
      {Units::English, 62.4, 12.75, 13, 10, 50, "-20,345"},  // inside larger than outside: no range test
      {Units::English, 62.4, 12.75, 12.0, 0.1, 5, ""},       // a stress that rounds to 0 shows nothing
  };
  // Read and shown as the window does: the velocity converts as a length.
  for (const Case& c : cases) {
    const Units u = c.units;
    const double psi =
        flowBendingStress_psi(typed(u, Quantity::UnitWeight, c.w), typed(u, Quantity::Inches, c.od),
                              typed(u, Quantity::Inches, c.id), typed(u, Quantity::Feet, c.v),
                              typed(u, Quantity::Feet, c.l));
    EXPECT_EQ(formatMask(QuantityTable().shownValue(u, Quantity::Psi, psi), "#,###,###"), c.shown) << c.shown;
  }
  EXPECT_NEAR(flowBendingStress_psi(62.4, 12.75, 12.0, 10, 50), 7630.92, 0.01);
}

TEST(FlowBendingTest, EqualDiametersAreOutOfRange) {
  const Units m = Units::Metric;
  EXPECT_THROW(flowBendingStress_psi(62.4, 12.75, 12.75, 10, 50), DomainError);
  EXPECT_THROW(flowBendingStress_psi(typed(m, Quantity::UnitWeight, 9.81), 0, 0, typed(m, Quantity::Feet, 3),
                                     typed(m, Quantity::Feet, 15)),
               DomainError);
}

// --- Maximum allowable span ---------------------------------------------------------

// The window's English defaults: an X52 20 x 0.500 in. line at 800 psi in
// class 1, hydrotested at 1,139 psi to at most 109 % of SMYS.
MaxSpanInputs englishDefaults() {
  MaxSpanInputs in{};
  in.ey_psi = 29000;  // ksi, as the box shows it
  in.gamma_lb_ft3 = 490;
  in.p_psi = 800;
  in.d_in = 20;
  in.t_in = 0.5;
  in.smys_psi = 52000;
  in.f = 0.72;
  in.e = 1.0;
  in.t = 1.0;
  in.wa_lb_ft = 50;
  in.n = 360;
  in.hydrotested = true;
  in.pt_psi = 1139;
  in.p_pct = 109;
  in.locationClass = "1";
  in.installedAfter1970 = true;
  return in;
}

// The inputs as the window reads them: each typed value through the common
// factors (under Metric MPa, mm, kN/m^3 and kN/m), Young's modulus in psi.
MaxSpanInputs read(Units u, MaxSpanInputs in) {
  const QuantityTable table;
  auto as = [&](Quantity q, double& v) { v = table.workingValue(u, q, v); };
  for (double* v : {&in.ey_psi, &in.p_psi, &in.smys_psi, &in.pt_psi}) as(Quantity::Psi, *v);
  for (double* v : {&in.d_in, &in.t_in}) as(Quantity::Inches, *v);
  as(Quantity::UnitWeight, in.gamma_lb_ft3);
  as(Quantity::WeightPerFoot, in.wa_lb_ft);
  in.ey_psi = youngsModulusPsi(u, in.ey_psi);
  return in;
}

// The results as the window shows them: the stresses, spans and deflections
// by the common factors, the section's results by the window's own.
std::vector<std::string> shownSpan(Units u, const MaxSpan& r) {
  const QuantityTable table;
  const bool m = u == Units::Metric;
  auto as = [&](Quantity q, double v, const char* mask) { return formatMask(table.shownValue(u, q, v), mask); };
  return {as(Quantity::Psi, r.maop_psi, m ? "#,###.0" : "#,###"),
          as(Quantity::Psi, r.sh_psi, m ? "#,###.0" : "#,###"),
          as(Quantity::Psi, r.sb_psi, m ? "#,##0.0" : "#,##0"),
          formatMask(inertiaShown(u, r.i_in4), "#,##0.00"),
          formatMask(sectionModulusShown(u, r.z_in3), "#,##0.00"),
          formatMask(momentShown(u, r.m_lb_ft), "#,##0.0"),
          as(Quantity::Feet, r.lb_ft, "#,##0.00"),
          as(Quantity::Inches, r.deltaB_in, "#,##0.00"),
          as(Quantity::Feet, r.ld_ft, "#,##0.00"),
          as(Quantity::Inches, r.deltaD_in, "#,##0.00"),
          as(Quantity::Feet, r.l_ft, "#,##0.00")};
}

TEST(MaxSpanTest, WorkedSpans) {
  MaxSpanInputs notTested = englishDefaults();
  notTested.hydrotested = false;
  notTested.pt_psi = notTested.p_pct = 0;
  MaxSpanInputs metric = englishDefaults();
  metric.ey_psi = 200000;
  metric.gamma_lb_ft3 = 77;
  metric.p_psi = 5.5;
  metric.d_in = 508;
  metric.t_in = 12.7;
  metric.smys_psi = 358.5;
  metric.wa_lb_ft = 0.73;
  metric.pt_psi = 7.9;
  struct Case {
    const char* what;
    Units units;
    MaxSpanInputs in;
    std::vector<std::string> shown;
  } cases[] = {
      {"English, hydrotested: the test water and Pt", Units::English, englishDefaults(),
       {"1,872", "22,780", "41,746", "1,456.13", "145.61", "506,561.0", "120.93", "31.58", "60.89", "2.03", "60.89"}},
      {"English, not hydrotested: class 1, k 0.80", Units::English, notTested,
       {"1,872", "16,000", "31,224", "1,456.13", "145.61", "378,889.8", "140.19", "31.74", "74.02", "2.47", "74.02"}},
      {"Metric defaults", Units::Metric, metric,
       {"12.9", "158.0", "287.0", "60,608.54", "2,386.16", "684.9", "36.80", "797.24", "18.56", "51.55", "18.56"}},
  };
  for (const Case& c : cases) {
    const MaxSpan r = maxPipeSpan(read(c.units, c.in));
    EXPECT_EQ(r.stop, SpanStop::None) << c.what;
    EXPECT_EQ(shownSpan(c.units, r), c.shown) << c.what;
  }
}

// The window's figures in the unit system shown: its defaults of 800 and
// 1,139 psi, SMYS 52,000 psi, 20 x 0.500 in and 50 lb/ft, through the
// masks of the boxes (MPa = psi x 0.006894757, mm = in x 25.4, kN/m =
// lb/ft x 0.01459).
TEST(MaxSpanTest, FiguresAsShown) {
  struct Case {
    Units units;
    std::vector<std::string> shown;
  } cases[] = {{Units::English, {"800", "1,139", "52,000", "20.00", "0.500", "50.0"}},
               {Units::Metric, {"5.5", "7.9", "358.5", "508.00", "12.70", "0.73"}}};
  for (const Case& c : cases) {
    const bool m = c.units == Units::Metric;
    const QuantityTable table;
    auto as = [&c, &table](Quantity q, double v, const char* mask) {
      return formatMask(table.shownValue(c.units, q, v), mask);
    };
    EXPECT_EQ((std::vector<std::string>{as(Quantity::Psi, 800, m ? "#,###.0" : "#,###"),
                                        as(Quantity::Psi, 1139, m ? "#,##0.0" : "#,##0"),
                                        as(Quantity::Psi, 52000, m ? "#,###.0" : "#,###"),
                                        as(Quantity::Inches, 20, "##0.00"),
                                        as(Quantity::Inches, 0.5, m ? "0.00" : "0.000"),
                                        as(Quantity::WeightPerFoot, 50, m ? "#,##0.00" : "#,##0.0")}),
              c.shown)
        << (m ? "Metric" : "English");
  }
}

// The span at a deflection of L / n takes the modulus of its box, so the
// deflection at that span is L / n whatever the modulus.
TEST(MaxSpanTest, TheDeflectionSpanUsesTheModulusBox) {
  for (double ksi : {29000.0, 20000.0}) {
    MaxSpanInputs in = englishDefaults();
    in.ey_psi = ksi;
    const MaxSpan r = maxPipeSpan(read(Units::English, in));
    EXPECT_NEAR(r.deltaD_in, 12 * r.ld_ft / 360, 1e-9) << ksi;
  }
}

TEST(MaxSpanTest, TheChecksStopTheRun) {
  struct Case {
    const char* what;
    void (*change)(MaxSpanInputs&);
    SpanStop stop;
  } cases[] = {
      {"P equal to the MAOP passes", [](MaxSpanInputs& in) { in.p_psi = 1872; in.pt_psi = 2100; in.p_pct = 120; },
       SpanStop::None},
      {"P above the MAOP", [](MaxSpanInputs& in) { in.p_psi = 1872.01; }, SpanStop::PressureAboveMaop},
      {"Pt a hair below P f passes", [](MaxSpanInputs& in) { in.pt_psi = 879.92; }, SpanStop::None},
      {"Pt below that", [](MaxSpanInputs& in) { in.pt_psi = 879.9; }, SpanStop::TestPressureLow},
      {"percent of SMYS below the test's", [](MaxSpanInputs& in) { in.p_pct = 43; }, SpanStop::PercentSmysLow},
      {"class 3 or 4 before Nov 11, 1970 takes 1.4", [](MaxSpanInputs& in) {
         in.locationClass = "3";
         in.installedAfter1970 = false;
         in.pt_psi = 1120;
       }, SpanStop::None},
      {"hoop stress above the allowable combined stress", [](MaxSpanInputs& in) {
         in.hydrotested = false;
         in.locationClass = "4";
         in.f = 0.9;
         in.p_psi = 1500;
       }, SpanStop::Overstressed},
  };
  for (const Case& c : cases) {
    MaxSpanInputs in = englishDefaults();
    c.change(in);
    EXPECT_EQ(maxPipeSpan(read(Units::English, in)).stop, c.stop) << c.what;
  }
  MaxSpanInputs low = englishDefaults();
  low.pt_psi = 879.9;
  EXPECT_DOUBLE_EQ(maxPipeSpan(low).pf_psi, 880);
}

TEST(MaxSpanTest, ArithmeticFaultsAreOutOfRange) {
  struct Case {
    const char* what;
    void (*change)(MaxSpanInputs&);
  } cases[] = {
      {"no deflection divisor (Other)", [](MaxSpanInputs& in) { in.n = 0; }},
      {"no modulus", [](MaxSpanInputs& in) { in.ey_psi = 0; }},
      {"no diameter", [](MaxSpanInputs& in) { in.d_in = 0; }},
      {"a design factor above the class's: negative root", [](MaxSpanInputs& in) {
         in.hydrotested = false;
         in.f = 2.0;
         in.p_psi = 3000;
       }},
  };
  for (const Case& c : cases) {
    MaxSpanInputs in = englishDefaults();
    c.change(in);
    EXPECT_THROW(maxPipeSpan(read(Units::English, in)), DomainError) << c.what;
  }
}

TEST(MaxSpanTest, ListFactors) {
  EXPECT_DOUBLE_EQ(designFactorOfClass("3"), 0.50);
  EXPECT_DOUBLE_EQ(designFactorOfClass("5"), 0.0);
  EXPECT_DOUBLE_EQ(jointFactorOf("API 5L  Furnace Butt Welded"), 0.6);
  EXPECT_DOUBLE_EQ(jointFactorOf("ASTM A671  EFW - Classes 13,23,33,43,53"), 0.8);
  EXPECT_DOUBLE_EQ(jointFactorOf("ASTM A671  Electric Fusion Welded"), 0.0);
  EXPECT_DOUBLE_EQ(jointFactorOf("API 5L Seamless"), 0.0);  // one blank: not an entry
  EXPECT_DOUBLE_EQ(temperatureDeratingOf("400"), 0.900);
  EXPECT_DOUBLE_EQ(deflectionDivisorOf("L/240"), 240);
  EXPECT_DOUBLE_EQ(deflectionDivisorOf("Other"), 0);
  EXPECT_DOUBLE_EQ(testFactorOf("2", false).f, 1.25);
  EXPECT_EQ(testFactorOf("x", true).locationClass, 0);
}

}  // namespace
