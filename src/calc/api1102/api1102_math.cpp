/*
 * Evaluates the design factors from curve fits and closed formulas. The stiffness and geometry
 * factors evaluate one polynomial per curve of a figure and blend the results by Lagrange
 * interpolation in Er or H; the double-track factor does the same with straight lines. The
 * earth-load factors KHe, Be and Ee share one reference trench and belong together as a product.
 * Apart from the fixed tables there is no shared state, and resetDesignPointForCrossingLoad
 * changes just the record it is given.
 */
#include "calc/api1102/api1102_math.hpp"

#include <cmath>
#include <cstddef>

namespace quarvel::api1102 {

namespace {

// One curve of a figure: c0 + c1 x + ... + c9 x^9.
using Curve = std::array<double, 10>;

// The terms in ascending order, each power taken from x directly.
double polynomial(const Curve& c, double x) {
  // Coefficients left out of a table are zero, so a shorter fit runs through the same loop and its
  // missing terms add nothing. Coefficients of alternating sign largely cancel, so shortening
  // their digits can shift the result noticeably.
  double sum = c[0] + c[1] * x;
  for (std::size_t i = 2; i < c.size(); ++i) sum += c[i] * std::pow(x, static_cast<double>(i));
  return sum;
}

// Curves Er = 5, 10, 20 ksi of the stiffness factors, in tw/D.
struct StiffnessFamily {
  Curve er5, er10, er20;
};

double stiffness(const StiffnessFamily& f, double er_ksi, double t) {
  return Lagrange3(er_ksi, 5.0, 10.0, 20.0, polynomial(f.er5, t), polynomial(f.er10, t), polynomial(f.er20, t));
}

// Highway figures 14 to 17.
const StiffnessFamily kKHh{
    {-6.5752, 4920.14, -311710, 8638596, -124277000, 909845000, -2685365000},
    {-15.8769, 5434.22, -352117, 10710130, -173195500, 1434293000, -4780143000},
    {-10.566, 3079.68, -176782, 4989257, -77701400, 634516800, -2113314000}};
const StiffnessFamily kKLh{{5.57064, 1696.74, -104360, 2670084, -34089930, 210773200, -487596200},
                           {5.09009, 824.057, -44956.1, 948486, -9112720, 33242900},
                           {1.95407, 690.481, -35431.7, 750412, -7429840, 28289300}};
// Railroad figures 8 to 11.
const StiffnessFamily kKHr{
    {34.1028, 71749.8, -3370020, 21778700, 1707600000, -45161500000, 439859000000, -1552910000000},
    {62.6691, 43825.9, -2303639, 47385240, -446749400, 1605245000},
    {-8.0218, 32665, -1473746, 27148950, -234007600, 779283300}};
const StiffnessFamily kKLr{{727.406, -23803.1, 727103, -12685120, 106218000, -336649800},
                           {461.735, -10698.3, 209647, -2300053, 9751330},
                           {328.841, -9339.92, 229776, -2892910, 13713100}};

// Curves H = 4, 6, 8, 10 ft of the highway geometry factors, in D.
struct HighwayGeometryFamily {
  Curve h4, h6, h8, h10;
};

const HighwayGeometryFamily kGHh{
    {1.48584, -0.134985, 0.0789484, -0.0170284, 0.00179309, -0.000106936, 3.80802E-6, -8.03678E-8, 9.28483E-10,
     -4.52704E-12},
    {1.12997, -0.0902955, 0.0501108, -0.0102867, 0.00104472, -6.06423E-5, 2.11427E-6, -4.38657E-8, 4.99685E-10,
     -2.40773E-12},
    {0.805575, 0.01014, 0.00762245, -0.00199758, 0.000187228, -8.959E-6, 2.34556E-7, -3.20228E-9, 1.78597E-11},
    {0.576227, 0.0621649, -0.00893944, 0.000490836, -1.10213E-5, 4.11341E-9, 3.48664E-9, -3.77507E-11}};
const HighwayGeometryFamily kGLh{
    {3.78535, -0.757222, 0.0944071, -0.00655452, 0.000270142, -6.57745E-6, 8.71467E-8, -4.83451E-10},
    {3.95858, -0.894786, 0.121423, -0.00932595, 0.000423871, -1.12324E-5, 1.59618E-7, -9.37386E-10},
    {4.84763, -1.70491, 0.373895, -0.0490014, 0.00398421, -0.000204832, 6.64908E-6, -1.31928E-7, 1.45937E-9,
     -6.89183E-12},
    {5.42823, -2.21044, 0.516002, -0.0695127, 0.00570494, -0.00029367, 9.51406E-6, -1.88193E-7, 2.07505E-9,
     -9.77028E-12}};

double highwayGeometry(const HighwayGeometryFamily& f, double h_ft, double d_in) {
  // The 4 ft curve also serves the depths from 3 to 4 ft.
  const double h = h_ft >= 4.0 ? h_ft : 4.0;
  // At H = 7 ft the weights are -1/16, 9/16, 9/16 and -1/16, so the outer curves also count
  // between 6 and 8 ft. Above 10 ft the cubic extrapolates; there is no upper bound.
  return Lagrange4(h, 4.0, 6.0, 8.0, 10.0, polynomial(f.h4, d_in), polynomial(f.h6, d_in), polynomial(f.h8, d_in),
                   polynomial(f.h10, d_in));
}

// Curves H = 6, 10, 14 ft of the railroad geometry factors, in D.
struct RailroadGeometryFamily {
  Curve h6, h10, h14;
};

const RailroadGeometryFamily kGHr{
    {0.867293, 0.08991172, -0.01250671, 0.0006929225, -1.992002E-5, 2.891986E-7, -1.667E-9},
    {0.606297, 0.05069831, -0.007067618, 0.0003932719, -1.139467E-5, 1.68552E-7, -1.006783E-9},
    {0.432226, 0.02894988, -0.003880714, 0.0002036498, -5.38924E-6, 6.99796E-8, -3.508939E-10}};
const RailroadGeometryFamily kGLr{
    {4.585, -1.80639, 0.413338, -0.0531244, 0.00415567, -0.000205631, 6.46241E-6, -1.24933E-7, 1.35394E-9,
     -6.29181E-12},
    {3.5067, -1.37164, 0.30468, -0.0383497, 0.00296817, -0.000146398, 4.60749E-6, -8.94381E-8, 9.74545E-10,
     -4.55585E-12},
    {2.27498, -0.723146, 0.126683, -0.0121924, 0.000700272, -2.4725E-5, 5.26482E-7, -6.2023E-9, 3.1034E-11}};

// Unlike the highway version this does not bound H, so a depth outside 6 to 14 ft extrapolates the
// quadratic.
double railroadGeometry(const RailroadGeometryFamily& f, double h_ft, double d_in) {
  return Lagrange3(h_ft, 6.0, 10.0, 14.0, polynomial(f.h6, d_in), polynomial(f.h10, d_in), polynomial(f.h14, d_in));
}

// From base 1.5, a depth of 10 ft gives 1.5 - 5 * 0.03 = 1.35. The floor of 1.0 is reached at
// about 21.7 ft for base 1.5 and at 30 ft for 1.75.
double impactFactor(double base, double h_ft) {
  if (!(h_ft > 5.0)) return base;
  const double v = base - (h_ft - 5.0) * 0.03;
  return v >= 1.0 ? v : 1.0;
}

}  // namespace

double Lagrange3(double x, double x1, double x2, double x3, double y1, double y2, double y3) {
  // Each weight is 1 at its own node and 0 at the other two, so the curve passes through the given
  // points. The nodes must differ from one another, or a divisor becomes zero.
  const double l1 = ((x - x2) / (x1 - x2)) * ((x - x3) / (x1 - x3));
  const double l2 = ((x - x1) / (x2 - x1)) * ((x - x3) / (x2 - x3));
  const double l3 = ((x - x1) / (x3 - x1)) * ((x - x2) / (x3 - x2));
  return l1 * y1 + l2 * y2 + l3 * y3;
}

double Lagrange4(double x, double x1, double x2, double x3, double x4, double y1, double y2, double y3, double y4) {
  const double l1 = ((x - x2) / (x1 - x2)) * ((x - x3) / (x1 - x3)) * ((x - x4) / (x1 - x4));
  const double l2 = ((x - x1) / (x2 - x1)) * ((x - x3) / (x2 - x3)) * ((x - x4) / (x2 - x4));
  const double l3 = ((x - x1) / (x3 - x1)) * ((x - x2) / (x3 - x2)) * ((x - x4) / (x3 - x4));
  const double l4 = ((x - x1) / (x4 - x1)) * ((x - x2) / (x4 - x2)) * ((x - x3) / (x4 - x3));
  return l1 * y1 + l2 * y2 + l3 * y3 + l4 * y4;
}

double KHh_Factor(double er_ksi, double tw_over_d) { return stiffness(kKHh, er_ksi, tw_over_d); }
double KLh_Factor(double er_ksi, double tw_over_d) { return stiffness(kKLh, er_ksi, tw_over_d); }
double KHr_Factor(double er_ksi, double tw_over_d) { return stiffness(kKHr, er_ksi, tw_over_d); }
double KLr_Factor(double er_ksi, double tw_over_d) { return stiffness(kKLr, er_ksi, tw_over_d); }
double GHh_Factor(double h_ft, double d_in) { return highwayGeometry(kGHh, h_ft, d_in); }
double GLh_Factor(double h_ft, double d_in) { return highwayGeometry(kGLh, h_ft, d_in); }
double GHr_Factor(double h_ft, double d_in) { return railroadGeometry(kGHr, h_ft, d_in); }
double GLr_Factor(double h_ft, double d_in) { return railroadGeometry(kGLr, h_ft, d_in); }

// The closing factors put the reference trench's Cd and (Bd/D)^2 into KHe; Be and Ee divide by the
// same two constants, so the product KHe * Be * Ee carries the real trench. Change the constants
// in step. For E' 0.5 ksi, tw/D 0.02 and steel of 30000 ksi, n is 7500 + 304200 = 311700 and m is
// 240 + 45.75 = 285.75, which gives about 2931. tw/D must not be zero.
double KHe_Factor(double ep_ksi, double tw_over_d, double es_ksi) {
  const double t = tw_over_d;
  const double n = 0.006 * ep_ksi * 1000.0 * (1.0 / t) * (1.0 / t) + t * (0.507 * es_ksi * 1000.0);
  const double m = es_ksi * 1000.0 * t * t * t + 0.0915 * ep_ksi * 1000.0;
  return (n / m) * kCdRef * kBdOverDRefSquared;
}

// ku must not be zero. Ku' 0.165 with H/Bd 4 is the reference trench and gives 1; Ku' 0.192 at the
// same depth gives about 0.92.
double Be_Factor(double ku, double h_over_bd) {
  const double cd = (1.0 - std::exp(-2.0 * ku * h_over_bd)) / (ku + ku);
  return cd / kCdRef;
}

double Ee_Factor(double bd_over_d) { return bd_over_d * bd_over_d / kBdOverDRefSquared; }

double Fi_Highway(double h_ft) { return impactFactor(1.5, h_ft); }
double Fi_Railroad(double h_ft) { return impactFactor(1.75, h_ft); }

double NL_Factor(double h_ft, double d_in) {
  const double d = d_in;
  // The segments are written as rise over run and meet at the breaks to within rounding of the
  // constants. From 24 to 42 in, the 6 ft line climbs from 1.0 to 1.3, the 10 ft line from 1.1 to
  // 1.45 and the 14 ft line from 1.3 to 1.5.
  const double y6 = d < 24.0 ? 1.0 : (0.3 / 18.0) * d + 0.6;
  const double y10 = d < 24.0 ? (0.1 / 22.0) * d + 0.9909 : (0.35 / 18.0) * d + 0.6333;
  const double y14 = d < 14.0 ? (0.2 / 12.0) * d + 1.0667 : d < 24.0 ? 1.3 : (0.2 / 18.0) * d + 1.0333;
  const double nl = Lagrange3(h_ft, 6.0, 10.0, 14.0, y6, y10, y14);
  // The quadratic can dip below 1 although its three points do not: at H = 7 ft and D = 10 in the
  // points 1.0, 1.036 and 1.233 give about 0.994, which is raised to 1.0.
  return nl < 1.0 ? 1.0 : nl;
}

// A strength on a band edge belongs to the upper band: 56000 psi with "ERW" gives 23000, not
// 21000. Text that differs from "ERW" even in case takes the lower column.
double SFL_Endurance(double smys_psi, std::string_view weldType) {
  const bool erw = weldType == "ERW";
  if (smys_psi < 56000.0) return erw ? 21000.0 : 12000.0;
  if (smys_psi < 70000.0) return erw ? 23000.0 : 12000.0;
  if (smys_psi < 80000.0) return erw ? 25000.0 : 13000.0;
  return erw ? 27000.0 : 14000.0;
}

// The table is built on the first call and lives until the program ends, so references to it stay
// valid. The last entry's soilClass is null and must not be passed to marstonCoefficient, whose
// string_view needs real text.
const std::array<SoilType, 7>& soilTypes() {
  static const std::array<SoilType, 7> soils = {{
      {"Soft to medium clays and silts with high plasticities", 0.2, 5.0, "A"},
      {"Soft to medium clays and silts with low/medium plasticities", 0.5, 5.0, "A"},
      {"Loose sands and gravels", 0.5, 10.0, "A"},
      {"Stiff to very stiff clays and silts", 1.0, 10.0, "B"},
      {"Medium dense sands and gravels", 1.0, 10.0, "A"},
      {"Dense to very dense sands and gravels", 2.0, 20.0, "B"},
      {"User defined", 0.0, 0.0, nullptr},
  }};
  return soils;
}

double marstonCoefficient(std::string_view soilClass) { return soilClass == "A" ? 0.165 : 0.192; }

void resetDesignPointForCrossingLoad(DesignPointRecord& point) {
  point.SoilClass = std::string("A");  // (a move: GCC 12 warns falsely on assigning the literal)
  point.SoilModulus = 0.2;
  point.ResilientModulus = 5.0;
  // A tiny ratio stands in for zero because KHe_Factor divides by tw/D twice; at 1e-8 its result
  // is huge but finite.
  point.WallRatio = kResetWallRatio;
  point.WidthRatio = 0.0;
  point.Depth = 0.0;
  point.Diameter = 0.0;
}

}  // namespace quarvel::api1102
