/*
 * Turns typed values into psi and inches, checks them page by page, and works out the area
 * replacement for a branch connection. The page checks fill a Connection owned by the caller one
 * box at a time, so the branch checks depend on header values stored earlier. Calculation takes
 * another path: connectionOf builds a whole Connection from the summary, areaReplacement works on
 * it, and shownReplacement turns the results back into the window's units.
 */
#include "calc/branch_reinforcement/branch_reinforcement_math.hpp"

#include <algorithm>
#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::branch_reinforcement {

namespace {

// A box value in the window's units to working units, and back.
double pressureToPsi(Units u, double p) { return u == Units::Metric ? p / kMPaPerPsi : p; }
double lengthToIn(Units u, double x) { return u == Units::Metric ? x / kMmPerIn : x; }
double areaToIn2(Units u, double a) { return u == Units::Metric ? a / kMm2PerIn2 : a; }
double lengthShown(Units u, double x_in) { return u == Units::Metric ? x_in * kMmPerIn : x_in; }
double areaShown(Units u, double a_in2) { return u == Units::Metric ? a_in2 * kMm2PerIn2 : a_in2; }

// The least SMYS the checks accept, exclusive.
constexpr double kMinSmys_psi = 24000;
// The least thickness of added reinforcement, exclusive.
constexpr double kMinM_in = 0.25;

// Chooses the conversion for a box; yield strengths go in as Pressure, because they are typed in
// the same units.
enum class Kind { Pressure, Length, Factor };

double toWorking(Units u, Kind k, double v) {
  switch (k) {
    case Kind::Pressure: return pressureToPsi(u, v);
    case Kind::Length: return lengthToIn(u, v);
    // A weld joint factor has no dimension, so it is returned as typed in both unit systems.
    case Kind::Factor: break;
  }
  return v;
}

// Only row 14 passes false for beep.
PageFailure fail(int row, const char* message, int backPage, int focusBox, bool beep = true) {
  return {row, message, backPage, focusBox, beep};
}

// Reads a box into its working value; nothing when it is not numeric.
bool read(const PageBoxes& boxes, int box, Units u, Kind k, double& into) {
  // The index is not range-checked, so box must be 0 to 12.
  const std::optional<double>& v = boxes[static_cast<std::size_t>(box)];
  // An empty box leaves the earlier value of `into` in place.
  if (!v) return false;
  into = toWorking(u, k, *v);
  return true;
}

std::optional<PageFailure> checkPage1(Units u, const PageBoxes& b, Connection& w) {
  // The pressure is read from box 1, but the focus goes to box 0, where it is typed; the window
  // mirrors box 0 into box 1.
  if (!read(b, 1, u, Kind::Pressure, w.p_psig))
    return fail(1, "Please, enter numeric value for the internal pressure! ", 1, 0);
  if (w.p_psig <= 0) return fail(2, "The value for the internal pressure must be higher then 0! ", 1, 0);
  return std::nullopt;
}

std::optional<PageFailure> checkPage2(Units u, const PageBoxes& b, Connection& w) {
  if (!read(b, 3, u, Kind::Length, w.m_in))
    return fail(3, "Please, enter numeric value for M - Thickness of added reinforcement! ", 2, 3);
  // The test follows the conversion, so one limit serves both unit systems: 6 mm is 0.236 in. and
  // fails, 7 mm is 0.276 in. and passes.
  if (w.m_in <= kMinM_in)
    return fail(4, "The Thickness of added reinforcement - M is to small. Please, check the entered value. ", 2, 3);
  if (!read(b, 4, u, Kind::Length, w.d_in))
    return fail(5, "Please, enter numeric value for d - Length of finished opening! ", 2, 4);
  if (!read(b, 5, u, Kind::Length, w.dh_in))
    return fail(6, "Please, enter numeric value for nominal outside diameter of the header! ", 2, 5);
  if (w.dh_in <= 0) return fail(7, "Nominal outside diameter of the header can not be equal to zero!", 2, 5);
  if (!read(b, 6, u, Kind::Pressure, w.sh_psi))
    return fail(8, "Please, enter numeric value for Specified Minimum Yield Strength of the header! ", 2, 6);
  if (w.sh_psi <= kMinSmys_psi)
    return fail(9, "Specified Minimum Yield Strength of the header can not be smaller than 24,000 psi! ", 2, 6);
  if (!read(b, 7, u, Kind::Length, w.th_in))
    return fail(10, "Please, enter numeric value for nominal wall thickness of the header! ", 2, 7);
  if (w.th_in <= 0) return fail(11, "Nominal wall thickness of the header can not be equal to zero! ", 2, 7);
  if (!read(b, 8, u, Kind::Factor, w.eh))
    return fail(12, "Please, enter numeric value for weld joint factor of the header! ", 2, 8);
  if (w.eh <= 0) return fail(13, "Weld joint factor of the header can not be equal to zero! ", 2, 8);
  // Tested last, when both lengths have been read afresh; an opening equal to the header diameter
  // passes.
  if (w.d_in > w.dh_in)
    return fail(14,
                "Length of the finished opening can not be larger than outside diameter of the header! Please, check "
                "entered values. ",
                2, 4, false);
  return std::nullopt;
}

std::optional<PageFailure> checkPage3(Units u, const PageBoxes& b, Connection& w) {
  if (!read(b, 9, u, Kind::Length, w.db_in))
    return fail(15, "Please, enter numeric value for nominal outside diameter of the branch! ", 3, 9);
  if (w.db_in <= 0) return fail(16, "Nominal outside diameter of the branch can not be equal to zero!", 3, 9);
  if (!read(b, 10, u, Kind::Pressure, w.sb_psi))
    return fail(17, "Please, enter numeric value for Specified Minimum Yield Strength of the branch! ", 3, 10);
  if (w.sb_psi <= kMinSmys_psi)
    return fail(18, "Specified Minimum Yield Strength of the branch can not be smaller than 24,000 psi! ", 3, 10);
  if (!read(b, 11, u, Kind::Length, w.tb_in))
    return fail(19, "Please, enter numeric value for nominal wall thickness of the branch! ", 3, 11);
  if (w.tb_in <= 0) return fail(20, "Nominal wall thickness of the branch can not be equal to zero! ", 3, 11);
  if (!read(b, 12, u, Kind::Factor, w.eb))
    return fail(21, "Please, enter numeric value for weld joint factor of the branch! ", 3, 12);
  if (w.eb <= 0) return fail(22, "Weld joint factor of the branch can not be equal to zero! ", 3, 12);
  // The header diameter is not read on this page; it is the one last stored in `w`. Two pages'
  // values are involved, so no box takes the focus.
  if (w.db_in > w.dh_in)
    return fail(23,
                "Diameter of the branch can not be larger than diameter of the header! Please, check entered values. ",
                3, -1);
  // The opening must fit inside the branch: its inside diameter Db - 2 Tb.
  // An opening typed equal to that diameter fits, though Db - 2 Tb worked
  // out in binary comes a last digit short of it.
  const double inside_in = w.db_in - 2 * w.tb_in;
  // The slack scales with d but is at least 1e-12 in. With Db 6.625 and Tb 0.28 the inside is
  // 6.065 in.: d = 6.065 passes, 6.066 fails.
  if (w.d_in - inside_in > 1e-12 * std::max(1.0, std::fabs(w.d_in)))
    return fail(24,
                "The length of the finished opening can not be larger than diameter of the branch! Please, check "
                "entered values. ",
                3, -1);
  return std::nullopt;
}

}  // namespace

std::optional<PageFailure> checkOnArrival(int page, Units u, const PageBoxes& boxes, Connection& working) {
  switch (page) {
    case 2: return checkPage1(u, boxes, working);
    case 3: return checkPage2(u, boxes, working);
    case 4: return checkPage3(u, boxes, working);
    // Arriving at page 1 checks nothing and leaves `working` as it was.
    default: return std::nullopt;
  }
}

// ASME B31.4 404.3.1: t = D P / (2 F S E) for each pipe; AR = d th,
// A1 = (Th - th) d, L = min(2.5 Th, 2.5 Tb + M), A2 = 2 (Tb - tb) L,
// Aa = A1 + A2 + A3.
AreaReplacement areaReplacement(const Connection& c, double f, double a3_in2) {
  // The other fields start at 0 and stay so after an early return.
  AreaReplacement r{Outcome::Sufficient};
  // With Dh 20, P 1000, F 0.72, Sh 52000 and Eh 1 this gives 20000 / 74880 = 0.267 in. The finite
  // check must come before the comparison below, since a NaN compares false and would pass as
  // thick enough.
  r.th_in = finite(c.dh_in * c.p_psig / (2 * f * c.sh_psi * c.eh));
  if (c.th_in < r.th_in) {
    r.outcome = Outcome::HeaderTooThin;
    return r;
  }
  r.tb_in = finite(c.db_in * c.p_psig / (2 * f * c.sb_psi * c.eb));
  if (c.tb_in < r.tb_in) {
    r.outcome = Outcome::BranchTooThin;
    return r;
  }
  r.ar_in2 = finite(r.th_in * c.d_in);
  // The wall tests above keep both excess walls from being negative here. Continuing the example,
  // Th 0.375 and d 6 give AR = 1.603 and A1 = 0.647.
  r.a1_in2 = finite((c.th_in - r.th_in) * c.d_in);
  // With Tb 0.28 and M 0.375 this is min(0.9375, 1.075) = 0.9375 in.; a design branch wall of
  // 0.131 then gives A2 = 0.279.
  r.l_in = finite(std::min(2.5 * c.th_in, 2.5 * c.tb_in + c.m_in));
  r.a2_in2 = finite(2 * (c.tb_in - r.tb_in) * r.l_in);
  r.aa_in2 = finite(r.a1_in2 + r.a2_in2 + a3_in2);
  // Equal areas count as sufficient. The example needs an A3 of about 0.677 in.^2 to reach AR.
  r.outcome = r.ar_in2 > r.aa_in2 ? Outcome::Insufficient : Outcome::Sufficient;
  return r;
}

// Calculate assigns this over the shared Connection, so later page checks compare with the
// summary's values. The initializers must keep the order of the struct's fields.
Connection connectionOf(Units u, const SummaryBoxes& s) {
  return {.p_psig = pressureToPsi(u, s.pressure),
          .dh_in = lengthToIn(u, s.header_od),
          .sh_psi = pressureToPsi(u, s.header_smys),
          .th_in = lengthToIn(u, s.header_wall),
          .eh = s.header_joint,
          .m_in = lengthToIn(u, s.reinforcement),
          .d_in = lengthToIn(u, s.opening),
          .db_in = lengthToIn(u, s.branch_od),
          .sb_psi = pressureToPsi(u, s.branch_smys),
          .tb_in = lengthToIn(u, s.branch_wall),
          .eb = s.branch_joint};
}

// Only A3 is converted, as `c` is already in inches and psi; 645.16 mm^2 becomes 1 in.^2.
AreaReplacement areaReplacement(Units u, const Connection& c, double f, double a3) {
  return areaReplacement(c, f, areaToIn2(u, a3));
}

// The nominal walls come from `c`, since `r` holds only design walls. After a thin-wall outcome
// the areas show as 0, and Calculate then uses only the walls for its message.
ShownReplacement shownReplacement(Units u, const Connection& c, const AreaReplacement& r) {
  return {.header_wall = lengthShown(u, c.th_in),
          .branch_wall = lengthShown(u, c.tb_in),
          .th = lengthShown(u, r.th_in),
          .tb = lengthShown(u, r.tb_in),
          .a1 = areaShown(u, r.a1_in2),
          .a2 = areaShown(u, r.a2_in2),
          .ar = areaShown(u, r.ar_in2),
          .aa = areaShown(u, r.aa_in2)};
}

}  // namespace quarvel::branch_reinforcement
