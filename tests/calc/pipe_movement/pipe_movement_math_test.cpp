#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/pipe_movement/api1117_math.hpp"
#include "calc/pipe_movement/move_pipe_math.hpp"
#include "calc/pipe_movement/surface_impact_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

using quarvel::DomainError;
using quarvel::formatMask;
using quarvel::Quantity;
using quarvel::QuantityTable;
using quarvel::Units;
namespace pm = quarvel::pipe_movement;

namespace {

using Seven = std::array<std::string, 7>;

// The results as the window's boxes show them: stresses in psi or MPa, the
// lengths in ft or m, by the boxes' quantities.
Seven shown(Units units, const pm::Api1117Results& r) {
  const QuantityTable table;
  const auto psi = [&](double v) { return table.shownValue(units, Quantity::Psi, v); };
  const auto ft = [&](double v) { return table.shownValue(units, Quantity::Feet, v); };
  const char* big = units == Units::Metric ? "#,###,##0.0" : "#,###,##0";
  return {formatMask(psi(r.sp_psi), big), formatMask(psi(r.st_psi), big), formatMask(psi(r.se_psi), big),
          formatMask(ft(r.trench_ft), big), formatMask(psi(r.ss_psi), big), formatMask(psi(r.sa_psi), big),
          formatMask(ft(r.spacing_ft), "#,###.0")};
}

// The boxes as the window hands them to the formulas: lengths typed in mm
// and m, stresses in MPa under Metric, brought to in, ft and psi; the SMYS
// and the temperatures as typed.
pm::Api1117Boxes working(Units units, pm::Api1117Boxes b) {
  const QuantityTable table;
  for (double* v : {&b.od, &b.wt, &b.id}) *v = table.workingValue(units, Quantity::Inches, *v);
  for (double* v : {&b.modulus, &b.pressure, &b.sc}) *v = table.workingValue(units, Quantity::Psi, *v);
  b.deflection = table.workingValue(units, Quantity::Feet, b.deflection);
  return b;
}

// The worked case: D 12.75, t 0.375, Di 12.00, SMYS 52,000, E 29,000,000,
// nu 0.3, d 2, P 1,000, T1 70, T2 50, F 0.72, Sc 0.
const pm::Api1117Boxes kWorked{12.75, 0.375, 12.00, 52000, 29000000, 0.3, 2, 1000, 70, 50, 0.72, 0};

// A line without existing stress (F SMYS alone), so that the trench length
// can be chosen: L^2 = (77,400,000 d^2 + 38,700,000 D d) / (F SMYS).
pm::Api1117Inputs unstressed(double d_ft, int smys_psi, double e_psi) {
  return {2, 0.25, 1.5, smys_psi, e_psi, 0.3, d_ft, 0, 60, 60, 1, 0};
}

}  // namespace

TEST(Api1117, WorkedCaseAsShown) {
  const pm::Api1117Results r = pm::api1117(pm::api1117Inputs(Units::English, kWorked));
  EXPECT_EQ(shown(Units::English, r), (Seven{"5,100", "3,770", "8,870", "213", "6,825", "21,745", "86.7"}));
  ASSERT_EQ(r.x_ft.size(), 43u);
  struct Row {
    std::size_t k;
    const char* station;
    const char* deflection;
  };
  for (const Row& row : {Row{0, "0.0", "0.00"}, Row{1, "5.0", "0.02"}, Row{21, "105.0", "2.00"}, Row{42, "210.0", "0.01"}}) {
    EXPECT_EQ(pm::stationText(Units::English, r.x_ft[row.k]), row.station);
    EXPECT_EQ(pm::deflectionText(Units::English, r.y_ft[row.k]), row.deflection);
  }
  EXPECT_EQ(pm::trenchEndText(Units::English, r.trench_ft), "213.021170076932");
  // Under Metric the stations stay 5 ft apart: 1.524 m steps.
  EXPECT_EQ(pm::stationText(Units::Metric, r.x_ft[1]), "1.52");
  EXPECT_EQ(pm::stationText(Units::Metric, r.x_ft[2]), "3.05");

  std::vector<float> x, y;
  pm::profileGraph(Units::English, r, x, y);
  ASSERT_EQ(x.size(), 44u);
  EXPECT_EQ(x[0], -0.01f);
  EXPECT_EQ(y[0], 0.01f);
  EXPECT_EQ(x[21], 105.0f);
  EXPECT_FLOAT_EQ(y[21], -static_cast<float>(r.y_ft[21]));
  EXPECT_EQ(x[43], static_cast<float>(r.trench_ft));
  EXPECT_EQ(y[43], 0.0f);
}

// The same line entered in SI units gives the same results, converted.
TEST(Api1117, MetricInputsAndResults) {
  const pm::Api1117Boxes si{323.85, 9.525, 304.8, 358.5, 29000000 * 0.006894757, 0.3, 0.6096, 1000 * 0.006894757,
                            (70 - 32) * 5.0 / 9, 10, 0.72, 0};
  const pm::Api1117Inputs in = pm::api1117Inputs(Units::Metric, working(Units::Metric, si));
  EXPECT_EQ(in.smys_psi, 51924);  // 358.5 MPa is taken as 358 MPa
  EXPECT_NEAR(in.d_in, 12.75, 1e-12);
  EXPECT_NEAR(in.t1_F, 70, 1e-9);
  EXPECT_NEAR(in.t2_F, 50, 1e-9);
  EXPECT_NEAR(in.e_psi, 29000000, 1e-6);
  EXPECT_NEAR(in.d_ft, 2, 1e-12);
  const Seven s = shown(Units::Metric, pm::api1117(in));
  EXPECT_EQ(s[0], "35.2");
  EXPECT_EQ(s[3], "65.0");
}

TEST(Api1117, SmysIsAWholeNumberHalvesToEven) {
  struct Case {
    Units units;
    double box;
    int psi;
  };
  const Case cases[] = {{Units::Metric, 358.5, 51924}, {Units::Metric, 358.6, 52069}, {Units::Metric, 241.3, 34954},
                        {Units::English, 52000.5, 52000}, {Units::English, 52001.5, 52002}, {Units::English, 35000, 35000}};
  for (const Case& c : cases) {
    pm::Api1117Boxes b = kWorked;
    b.smys = c.box;
    EXPECT_EQ(pm::api1117Inputs(c.units, b).smys_psi, c.psi) << c.box;
  }
  pm::Api1117Boxes huge = kWorked;
  huge.smys = 3e9;
  EXPECT_THROW(pm::api1117Inputs(Units::English, huge), DomainError);
}

// Stations every 5 ft up to and including L; the profile holds 5,001.
TEST(Api1117, ProfileStations) {
  EXPECT_EQ(pm::api1117(unstressed(1, 1548000, 29000000)).x_ft.size(), 3u);  // L = 10 exactly: 0, 5, 10
  const pm::Api1117Results shortTrench = pm::api1117(unstressed(1, 9675000, 29000000));  // L = 4
  ASSERT_EQ(shortTrench.x_ft.size(), 1u);
  std::vector<float> x, y;
  pm::profileGraph(Units::English, shortTrench, x, y);
  EXPECT_EQ(x, (std::vector<float>{-0.01f, 4.0f}));
  EXPECT_EQ(y, (std::vector<float>{0.01f, 0.0f}));
  // The deflection d for a trench length L with D = 2 and F SMYS = 1:
  // L^2 = 77,400,000 (d^2 + d), so d = (-1 + sqrt(1 + 4 L^2 / 77,400,000)) / 2.
  auto deflectionFor = [](double l_ft) { return (-1 + std::sqrt(1 + 4 * l_ft * l_ft / 77400000)) / 2; };
  EXPECT_EQ(pm::api1117(unstressed(deflectionFor(25004), 1, 29000000)).x_ft.size(), 5001u);
  EXPECT_THROW(pm::api1117(unstressed(deflectionFor(25006), 1, 29000000)), DomainError);
}

// The factors of L follow the modulus: with T1 = T2 a new E leaves Sp, St
// and Se and scales L by the root of the modulus ratio.
TEST(Api1117, TrenchFollowsTheModulus) {
  pm::Api1117Boxes a = kWorked, b = kWorked;
  a.t_operate = b.t_operate = 70;
  b.modulus = 2 * 29000000;
  const pm::Api1117Results ra = pm::api1117(pm::api1117Inputs(Units::English, a));
  const pm::Api1117Results rb = pm::api1117(pm::api1117Inputs(Units::English, b));
  const Seven sa = shown(Units::English, ra), sb = shown(Units::English, rb);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(sa[i], sb[i]) << i;
  EXPECT_NEAR(rb.trench_ft / ra.trench_ft, std::sqrt(2.0), 1e-12);
  // Ss = 2.67 E (d / L)^2 then stays as it was.
  EXPECT_NEAR(rb.ss_psi, ra.ss_psi, 1e-9);
}

TEST(Api1117, InputsOutsideTheFormulasAreRefused) {
  auto with = [](auto change) {
    pm::Api1117Boxes b = kWorked;
    change(b);
    return pm::api1117Inputs(Units::English, b);
  };
  const pm::Api1117Inputs cases[] = {
      with([](pm::Api1117Boxes& b) { b.design_factor = 8870.0 / 52000; }),  // F SMYS = Se
      with([](pm::Api1117Boxes& b) { b.design_factor = 0.1; }),             // F SMYS < Se
      with([](pm::Api1117Boxes& b) { b.deflection = 0; }),
      with([](pm::Api1117Boxes& b) { b.modulus = 2.9e9; }),  // Sa < 0
      with([](pm::Api1117Boxes& b) { b.id = 12.8; }),        // Di above D
  };
  for (const pm::Api1117Inputs& in : cases) EXPECT_THROW(pm::api1117(in), DomainError) << in.f << " " << in.d_ft;
}

// The window's figures in the unit system shown: the walls of its standard
// pipe list (in through "0.000", or mm = in x 25.4 through "0.0") and its
// modulus default (psi, or MPa = psi x 0.006894757).
TEST(Api1117, FiguresAsShown) {
  struct Case {
    Units units;
    const char* wall_068;
    const char* wall_095;
    const char* modulus;
  } cases[] = {{Units::English, "0.068", "0.095", "29,000,000"}, {Units::Metric, "1.7", "2.4", "199,948.0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(pm::wallText(c.units, 0.068), c.wall_068);
    EXPECT_EQ(pm::wallText(c.units, 0.095), c.wall_095);
    const double modulus = QuantityTable().shownValue(c.units, Quantity::Psi, 29000000);
    EXPECT_EQ(formatMask(modulus, c.units == Units::Metric ? "###,###,###.0" : "###,###,###"), c.modulus);
  }
}

TEST(Api1117, DesignFactorList) {
  const std::vector<std::string> items = pm::designFactorItems();
  ASSERT_EQ(items.size(), 31u);
  EXPECT_EQ(items.front(), "0.90");
  EXPECT_EQ(items[10], "0.80");
  EXPECT_EQ(items.back(), "0.60");
  for (const auto& [text, f] : {std::pair{"0.90", 0.9}, {"0.72", 0.72}, {"0.60", 0.6}, {"0.59", 0.0}, {"0.8", 0.0}})
    EXPECT_EQ(pm::designFactorOf(text), f) << text;
}

TEST(MovePipe, WorkedExamplesAsShown) {
  using Six = std::array<std::string, 6>;
  struct Case {
    pm::MovePipeInputs in;  // d, D, t, SMYS, percent, E
    Six expected;
  };
  const Case cases[] = {
      {{12, 12.75, 0.375, 35000, 72, 30000000}, {"25,200.0", "43.56", "2,112.5", "43.8", "279.3", "92,016.2"}},
      {{12, 12.75, 0.375, 35000, 72, 29000000}, {"25,200.0", "42.83", "2,148.6", "43.8", "279.3", "92,016.2"}},
      // Values below 0.05 show as a point and one zero.
      {{1, 0.405, 0.068, 25000, 72, 30000000}, {"18,000.0", "2.65", "3.0", ".0", ".0", "7.9"}},
  };
  for (const Case& c : cases) {
    const pm::MovePipeResults r = pm::movePipe(c.in);
    EXPECT_EQ((Six{formatMask(r.stress_psi, "###,###.0"), formatMask(r.exposed_ft, "###,###.##"),
                   formatMask(r.end_load_lb, "###,###.0"), formatMask(r.section_modulus_in3, "###,###.0"),
                   formatMask(r.moment_of_inertia_in4, "###,###.0"), formatMask(r.moment_lbft, "###,###.0")}),
              c.expected)
        << c.in.od_in << " " << c.in.e_psi;
  }
}

TEST(MovePipe, InputsWithoutAValueAreRefused) {
  // d, D, t, SMYS, percent, E
  const pm::MovePipeInputs cases[] = {{12, 12.75, 0.375, 35000, 0, 30000000},     {12, 12.75, 0.375, 0, 72, 30000000},
                        {12, 0, 0, 35000, 72, 30000000},            {12, 12.75, 0, 35000, 72, 30000000},
                        {12, 12.75, 0.375, 35000, 72, 0},           {0, 12.75, 0.375, 35000, 72, 30000000},
                        {-12, 12.75, 0.375, 35000, 72, 30000000}};
  for (const pm::MovePipeInputs& c : cases)
    EXPECT_THROW(pm::movePipe(c), DomainError) << c.deflection_in << " " << c.od_in;
}

TEST(SurfaceImpact, WorkedExamplesAsShown) {
  using Six = std::array<std::string, 6>;
  struct Case {
    Units units;
    pm::ImpactBoxes in;
    Six expected;
  };
  const Case cases[] = {
      {Units::English, {840000, 15, 6, 110, 0.37, 10000, 0.0367}, {"1,647", "6,796,857", "31.08", "1,670", "206", "2.12"}},
      {Units::English, {840000, 15, 6, 110, 0.37, 10000, 0.0482}, {"1,647", "6,796,857", "31.08", "1,670", "206", "2.79"}},
      {Units::English, {840000, 15, 6, 110, 0.37, 10000, 0.0732}, {"1,647", "6,796,857", "31.08", "1,670", "206", "4.24"}},
      // The Metric defaults as displayed, slightly off the English ones converted.
      {Units::Metric, {3736.51, 4.6, 1.8, 17.3, 0.37, 254000, 0.0367}, {"11.37", "30,104.4", "9.50", "11.84", "1.47", "0.67"}},
      // No drop: zeros show empty under "#,###", ".00" under "#,###.00".
      {Units::English, {840000, 0, 6, 110, 0.37, 10000, 0.0367}, {"1,647", "", ".00", "", "206", "0.00"}},
  };
  // The boxes as the window converts them: kN, m, kN/m³ and mm/s typed
  // under Metric, the results shown in MPa, kN and m.
  using Q = Quantity;
  const QuantityTable table;
  for (const Case& c : cases) {
    const bool si = c.units == Units::Metric;
    const auto in = [&c, &table](Q q, double typed) { return table.workingValue(c.units, q, typed); };
    const auto shown = [&c, &table](Q q, double working, const char* mask) {
      return formatMask(table.shownValue(c.units, q, working), mask);
    };
    const pm::ImpactResults r = pm::surfaceImpact({in(Q::Pounds, c.in.weight), in(Q::Feet, c.in.drop_height),
                                                   in(Q::Feet, c.in.diameter), in(Q::UnitWeight, c.in.soil_weight),
                                                   c.in.poisson, in(Q::Inches, c.in.shear_velocity), c.in.k});
    EXPECT_EQ((Six{shown(Q::Psi, r.shear_modulus, si ? "#,###.00" : "#,###"),
                   shown(Q::Pounds, r.max_load, si ? "#,###.0" : "#,###"), shown(Q::Feet, r.velocity, "#,###.00"),
                   shown(Q::Psi, r.pressure, si ? "#,###.00" : "#,###"),
                   shown(Q::Psi, r.weight_per_area, si ? "#,###.00" : "#,###"), shown(Q::Feet, r.depth, "#,##0.00")}),
              c.expected)
        << c.in.drop_height << " " << c.in.k;
  }
}

TEST(SurfaceImpact, InputsWithoutAValueAreRefused) {
  const pm::ImpactBoxes cases[] = {
      {840000, 15, 6, 110, 1, 10000, 0.0367},    {840000, 15, 6, 110, 1.2, 10000, 0.0367},
      {840000, 15, 0, 110, 0.37, 10000, 0.0367}, {-840000, 15, 6, 110, 0.37, 10000, 0.0367},
      {840000, -15, 6, 110, 0.37, 10000, 0.0367}, {840000, 15, 6, -110, 0.37, 10000, 0.0367}};
  for (const pm::ImpactBoxes& in : cases)
    EXPECT_THROW(pm::surfaceImpact(in), DomainError) << in.poisson << " " << in.diameter;
}

TEST(SurfaceImpact, PenetrationCoefficients) {
  for (const auto& [index, k] : {std::pair{0, 0.0367}, {1, 0.0482}, {2, 0.0732}, {3, 0.0}, {-1, 0.0}})
    EXPECT_EQ(pm::penetrationCoefficient(index), k) << index;
}
