/*
 * Pins the numbers of the directional-drilling calculations for PE pipe: ovality factor, allowable
 * tensile load, borehole fit, collapse after installation and pull force. The worked cases hold
 * inputs as typed in English or metric units; typedAs turns them into working units, the
 * calculation runs, and shownAs with formatMask produces the text that is compared. The collapse
 * and pull-force tests copy kCollapseEnglish and kPullEnglish and change a few fields, so a new
 * figure in either constant shifts the expectations of several tests. Inputs that leave a step
 * without a value must throw DomainError.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "calc/pe_pipe/pe_hdd_math.hpp"
#include "common/numtext_math.hpp"
#include "common/shared_routines_math.hpp"

using namespace quarvel;
using namespace quarvel::pe_pipe;

// EXPECT_DOUBLE_EQ allows a difference of 4 units in the last place, so Fun_f0 must itself return
// the rounded value. In the overflow case 1e21 to the fifteenth is 1e315, beyond the largest
// double of about 1.8e308.
TEST(OvalityFactor, PolynomialRoundedToTwoDecimals) {
  struct Case {
    double x;
    double f0;
  };
  // The table points, the dip between 9 and 11 %, and the unclamped outside.
  for (const Case& c : {Case{0, 1.00}, Case{1, 0.93}, Case{2, 0.85}, Case{3, 0.77}, Case{4, 0.70},
                        Case{5, 0.61}, Case{6, 0.53}, Case{7, 0.47}, Case{8, 0.42}, Case{9, 0.38},
                        Case{9.5, 0.38}, Case{10, 0.36}, Case{10.5, 0.27}, Case{11, 0.33}, Case{11.5, 1.86},
                        Case{12, 9.56}, Case{13, 116.61}, Case{-0.5, 1.27}, Case{-1, 2.21}, Case{-2, 10.66}})
    EXPECT_DOUBLE_EQ(Fun_f0(c.x), c.f0) << c.x;
  // The fifteenth power overflows.
  EXPECT_THROW(Fun_f0(1e21), DomainError);
}

TEST(OvalityFactor, TiesRoundToTheEvenDigit) {
  EXPECT_DOUBLE_EQ(roundHalfEven(0.125, 2), 0.12);
  EXPECT_DOUBLE_EQ(roundHalfEven(0.375, 2), 0.38);
  EXPECT_DOUBLE_EQ(roundHalfEven(10.75 / 11, 3), 0.977);
}

namespace {

// A value typed under the unit system in its working unit, and a working
// value as it shows, through the windows' table of quantities.
double typedAs(Units units, Quantity q, double typed) { return QuantityTable().workingValue(units, q, typed); }
double shownAs(Units units, Quantity q, double working) { return QuantityTable().shownValue(units, q, working); }

}  // namespace

// The inputs as typed under the unit system, the load as shown.
TEST(AllowableTensileLoad, WorkedCases) {
  struct Case {
    Units units;
    double d, dr, fy, ft, ty;
    const char* mask;
    const char* shown;
  };
  // The loads agree with pi x D^2 x fy x ft x ty x (1/DR - 1/DR^2): for D = 6.625 and DR = 11 that
  // is 165,464 x 0.08264 = 13,675. DR 1 makes the bracket 0 and DR 0.5 makes it 2 - 4 = -2, so a
  // zero or negative load is returned and not rejected. The metric row is the same pipe, as 6.625
  // x 25.4 = 168.275.
  for (const Case& c : {Case{Units::English, 6.625, 11, 0.4, 1.0, 3000, "#,##0", "13,675"},
                        Case{Units::Metric, 168.275, 11, 0.4, 1.0, 20.684271, "#,##0.0", "60.8"},
                        Case{Units::English, 6.625, 1, 0.4, 1.0, 3000, "#,##0", "0"},
                        Case{Units::English, 6.625, 0.5, 0.4, 1.0, 3000, "#,##0", "-330,928"}})
    EXPECT_EQ(formatMask(shownAs(c.units, Quantity::Pounds,
                                 allowableTensileLoad(typedAs(c.units, Quantity::Inches, c.d), c.dr, c.fy, c.ft,
                                                      typedAs(c.units, Quantity::Psi, c.ty))),
                         c.mask),
              c.shown)
        << c.dr;
  EXPECT_THROW(allowableTensileLoad(6.625, 0, 0.4, 1.0, 3000), DomainError);
}

// The comparison is strict: 16 in 16 fails and 15.99 in 16 passes. Both diameters go through the
// same conversion, so they are compared in one unit.
TEST(PipeFitsBorehole, OnlyASmallerPipePasses) {
  const auto fits = [](Units units, double pipe, double borehole) {
    return pipeFitsBorehole(typedAs(units, Quantity::Inches, pipe), typedAs(units, Quantity::Inches, borehole));
  };
  EXPECT_FALSE(fits(Units::English, 16, 16));
  EXPECT_TRUE(fits(Units::English, 15.99, 16));
  EXPECT_FALSE(fits(Units::Metric, 420, 400));
  EXPECT_TRUE(fits(Units::Metric, 273, 400));
}

namespace {

// The inputs as typed under the unit system (the live load as the formula
// takes it), the results as shown.
std::vector<std::string> shownCollapse(Units units, CollapseInputs in) {
  // Pointers to members let one loop convert fields of different quantities in place; the struct
  // came by value, so the caller's constant is untouched. The friction angle, SDR, ovality and
  // Poisson ratio read the same in both systems and are left out.
  for (auto [field, q] : {std::pair{&CollapseInputs::borehole_d, Quantity::Inches},
                          std::pair{&CollapseInputs::depth, Quantity::Feet},
                          std::pair{&CollapseInputs::fluid_weight, Quantity::UnitWeight},
                          std::pair{&CollapseInputs::soil_weight, Quantity::UnitWeight},
                          std::pair{&CollapseInputs::pipe_od, Quantity::Inches},
                          std::pair{&CollapseInputs::modulus, Quantity::Psi},
                          std::pair{&CollapseInputs::radius, Quantity::Feet}})
    in.*field = typedAs(units, q, in.*field);
  // The unit system is still passed on although the other inputs are already converted, because
  // the live load arrives in the unit of its own system.
  const CollapseResults r = postInstallationCollapse(units, in);
  const bool si = units == Units::Metric;
  const auto pressure = [units](double psi) { return shownAs(units, Quantity::DragPsi, psi); };
  // The order of these texts is a contract: the expected lists follow it, and later checks pick
  // out the coefficient, the arching factor and the ovality factor as indexes 0, 1 and 7.
  return {formatMask(r.earth_pressure_coefficient, "##0.00"),
          formatMask(r.arching_factor, "##0.00"),
          formatMask(pressure(r.earth_pressure), si ? "#,##0.0" : "#,##0.00"),
          formatMask(pressure(r.net_pressure), si ? "##0.0" : "##0.00"),
          formatMask(r.pressure_deflection_pct, "##0.00"),
          formatMask(r.buoyant_deflection_pct, "##0.00"),
          formatMask(r.reissner_deflection_pct, "##0.00"),
          formatMask(r.ovality_factor, "##0.00"),
          formatMask(pressure(r.collapse_pressure), si ? "##0.0" : "##0.00"),
          formatMask(r.safety_factor, "##0.00")};
}

const CollapseInputs kCollapseEnglish{16, 30, 75, 120, 30, 10.75, 11, 3, 28250, 0.45, 100, 288};

}  // namespace

TEST(PostInstallationCollapse, WorkedCases) {
  using V = std::vector<std::string>;
  // The live load of 288 counts as 288 / 144 = 2, which takes the earth pressure of 6.11 to a net
  // 8.11. The safety factor is the collapse pressure over that net pressure, 54.55 / 8.11 = 6.73.
  EXPECT_EQ(shownCollapse(Units::English, kCollapseEnglish),
            (V{"0.33", "0.24", "6.11", "8.11", "4.31", "0.19", "0.03", "0.77", "54.55", "6.73"}));
  // A similar crossing in round metric figures, not an exact conversion of the first. Here the
  // live load of 14 is added as it stands: 42.1 + 14 = 56.1.
  EXPECT_EQ(shownCollapse(Units::Metric, {400, 10, 12, 19, 30, 273, 11, 3, 195, 0.45, 30, 14}),
            (V{"0.33", "0.22", "42.1", "56.1", "4.31", "0.20", "0.03", "0.77", "376.6", "6.72"}));
  // A friction angle of 0 is taken as 0.00001 degree: no arching.
  CollapseInputs noFriction = kCollapseEnglish;
  noFriction.friction_angle = 0;
  const V shown = shownCollapse(Units::English, noFriction);
  EXPECT_EQ(shown[0], "1.00");
  EXPECT_EQ(shown[1], "1.00");
  // An ovality of 12 % is computed as it stands.
  CollapseInputs oval = kCollapseEnglish;
  oval.ovality_pct = 12;
  // Index 7 is the ovality factor, and 9.56 is what Fun_f0 gives for 12 in the table of points
  // above.
  EXPECT_EQ(shownCollapse(Units::English, oval)[7], "9.56");
}

TEST(PostInstallationCollapse, StepsWithoutAValueAreOutOfRange) {
  struct Case {
    const char* what;
    double CollapseInputs::*field;
    double value;
  };
  // Most rows make a divisor zero: SDR 1 through SDR - 1, and Poisson 1 or -1 through 1 - v^2. The
  // OD of 0.004 is not zero itself, but 0.004 / 11 = 0.00036 becomes 0.000 at three decimals.
  for (const Case& c : {Case{"SDR 0", &CollapseInputs::sdr, 0}, Case{"SDR 1", &CollapseInputs::sdr, 1},
                        Case{"E 0", &CollapseInputs::modulus, 0}, Case{"depth 0", &CollapseInputs::depth, 0},
                        Case{"friction 90", &CollapseInputs::friction_angle, 90},
                        Case{"radius 0", &CollapseInputs::radius, 0}, Case{"Poisson 1", &CollapseInputs::poisson, 1},
                        Case{"Poisson -1", &CollapseInputs::poisson, -1},
                        Case{"borehole 0", &CollapseInputs::borehole_d, 0},
                        Case{"wall rounds to 0", &CollapseInputs::pipe_od, 0.004},
                        Case{"ovality overflow", &CollapseInputs::ovality_pct, 1e21}}) {
    // A fresh copy on each turn keeps one bad field from hiding the effect of the next.
    CollapseInputs in = kCollapseEnglish;
    in.*c.field = c.value;
    EXPECT_THROW(postInstallationCollapse(Units::English, in), DomainError) << c.what;
  }
  CollapseInputs unloaded = kCollapseEnglish;  // no soil weight and no live load: PN = 0
  unloaded.soil_weight = 0;
  unloaded.live_load = 0;
  EXPECT_THROW(postInstallationCollapse(Units::English, unloaded), DomainError);
}

namespace {

// The values are matched to the fields by position, so reordering PullForceInputs would silently
// give them other meanings.
const PullForceInputs kPullEnglish{6.625, 0.602, 11, 0.955, 0.45, 57500, 1150, 3, 25, 12,
                                   10,    100,   600, 10, 62.4, 1.5,   0.5,  0.3, 10};

// The inputs as typed under the unit system, the results as shown.
std::vector<std::string> shownPull(Units units, PullForceInputs in) {
  // The two stresses need different quantities because their metric units differ: the modulus is
  // typed as 396.4 (MPa) but the safe pull stress as 7,928.9 (kPa). Fields not listed go in
  // unchanged under both systems.
  for (auto [field, q] : {std::pair{&PullForceInputs::pipe_od, Quantity::Inches},
                          std::pair{&PullForceInputs::wall, Quantity::Inches},
                          std::pair{&PullForceInputs::modulus_24h, Quantity::Psi},
                          std::pair{&PullForceInputs::safe_pull_stress, Quantity::DragPsi},
                          std::pair{&PullForceInputs::depth, Quantity::Feet},
                          std::pair{&PullForceInputs::surface_drag, Quantity::Feet},
                          std::pair{&PullForceInputs::crossing_length, Quantity::Feet},
                          std::pair{&PullForceInputs::borehole_d, Quantity::Inches},
                          std::pair{&PullForceInputs::water_weight, Quantity::UnitWeight},
                          std::pair{&PullForceInputs::hydrokinetic_p, Quantity::DragPsi}})
    in.*field = typedAs(units, q, in.*field);
  // Unlike the collapse calculation, this one is not told the unit system, so each input with a
  // unit must be converted before the call.
  const PullForceResults r = pullForce(in);
  const bool si = units == Units::Metric;
  // This mask drops to one decimal under metric; the bending stress does not use it and keeps two
  // decimals in both systems.
  const char* stress = si ? "#,##0.0" : "#,##0.00";
  const auto as = [units](Quantity q, double working, const char* mask) {
    return formatMask(shownAs(units, q, working), mask);
  };
  std::vector<std::string> s{as(Quantity::Feet, r.entry_radius, "#,##0.0"),
                             as(Quantity::Feet, r.exit_radius, "#,##0.0"),
                             as(Quantity::Feet, r.l2, "#,##0.00"),
                             as(Quantity::Feet, r.l4, "#,##0.00"),
                             as(Quantity::Feet, r.l3, "#,##0.00"),
                             formatMask(r.bending_strain, "#,##0.000000"),
                             as(Quantity::DragPsi, r.bending_stress, "#,##0.00"),
                             as(Quantity::WeightPerFoot, r.empty_weight, "#,##0.00"),
                             as(Quantity::WeightPerFoot, r.buoyant_force, "#,##0.00")};
  // The order of the pushes must match the expected lists: four pull forces, the allowable stress,
  // four axial stresses, the single figures, then four verdicts.
  for (double t : r.pull_force) s.push_back(as(Quantity::Pounds, t, "#,##0.00"));
  s.push_back(as(Quantity::DragPsi, r.allowable_stress, stress));
  for (double a : r.axial_stress) s.push_back(as(Quantity::DragPsi, a, stress));
  s.push_back(as(Quantity::Pounds, r.breakaway_link, "#,##0.0"));
  s.push_back(as(Quantity::DragPsi, r.static_head, stress));
  s.push_back(as(Quantity::DragPsi, r.max_pressure, stress));
  s.push_back(formatMask(r.ovality_factor, "#,##0.00"));
  s.push_back(formatMask(r.tensile_reduction, "#,##0.00"));
  s.push_back(as(Quantity::DragPsi, r.collapse_pressure, stress));
  s.push_back(formatMask(r.safety_factor, "#,##0.00"));
  for (bool f : r.fails) s.push_back(f ? "FAIL" : "PASS");
  return s;
}

}  // namespace

TEST(PullForce, WorkedCases) {
  using V = std::vector<std::string>;
  // With a depth of 25 and an entry angle of 12 degrees (0.20944 rad), L2 = 2 x 25 / 0.20944 =
  // 238.73, and L3 is what remains: 600 - 238.73 - 286.48 = 74.79. The maximum pressure is 16.25 +
  // 10 = 26.25 and the safety factor 101.89 / 26.25 = 3.88.
  EXPECT_EQ(shownPull(Units::English, kPullEnglish),
            (V{"1,139.9", "1,641.4", "238.73", "286.48", "74.79", "0.000242", "13.92", "5.00", "17.41",
               "1,942.74", "3,154.19", "3,323.74", "3,728.18", "1,150.00", "189.82", "296.13", "311.00", "346.50",
               "13,099.6", "16.25", "26.25", "0.77", "0.92", "101.89", "3.88", "PASS", "PASS", "PASS", "PASS"}));
  EXPECT_EQ(shownPull(Units::Metric, {168.275, 15.29, 11, 0.955, 0.45, 396.4, 7928.9, 3, 7.62, 12, 10, 30.48,
                                      182.88, 254, 9.81, 1.5, 0.5, 0.3, 68.95}),
            (V{"347.4", "500.3", "72.77", "87.32", "22.80", "0.000242", "96.00", "0.07", "0.25", "8.65",
               "14.04", "14.80", "16.60", "7,928.9", "1,309.7", "2,043.2", "2,145.9", "2,390.8", "58.3", "112.1",
               "181.1", "0.77", "0.92", "702.4", "3.88", "PASS", "PASS", "PASS", "PASS"}));
}

TEST(PullForce, PathGeometryAndVerdicts) {
  // A short crossing gives a negative L3 that enters every later step.
  PullForceInputs shortCrossing = kPullEnglish;
  shortCrossing.crossing_length = 400;
  // L2 and L4 depend on depth and angles, not on the crossing length, so L3 = 400 - 238.73 -
  // 286.48 = -125.21.
  EXPECT_EQ(formatMask(pullForce(shortCrossing).l3, "#,##0.00"), "-125.21");

  // The smaller radius governs the bending strain.
  PullForceInputs equalAngles = kPullEnglish;
  equalAngles.exit_angle = 12;
  const PullForceResults eq = pullForce(equalAngles);
  EXPECT_DOUBLE_EQ(eq.entry_radius, eq.exit_radius);
  EXPECT_DOUBLE_EQ(eq.l2, eq.l4);
  // In the base case the entry radius, 1,139.9 against 1,641.4, is already the smaller one, so
  // shrinking the exit radius to match it leaves the strain as it was.
  EXPECT_DOUBLE_EQ(eq.bending_strain, pullForce(kPullEnglish).bending_strain);

  // A stress equal to the allowable stress fails; one just below passes.
  const PullForceResults base = pullForce(kPullEnglish);
  PullForceInputs atD = kPullEnglish;
  atD.safe_pull_stress = base.axial_stress[3];
  // The equality holds only because the axial stresses do not depend on the safe pull stress. The
  // other three are lower (189.82, 296.13 and 311.00 against 346.50) and pass.
  EXPECT_EQ(pullForce(atD).fails, (std::array<bool, 4>{false, false, false, true}));
  atD.safe_pull_stress = base.axial_stress[0];
  // The first stress is the lowest, so it fails by being equal and the rest by being higher.
  EXPECT_EQ(pullForce(atD).fails, (std::array<bool, 4>{true, true, true, true}));

  // A pipe heavier than the slurry it displaces: a negative net buoyancy.
  PullForceInputs heavy = kPullEnglish;
  heavy.mud_sg = 0.3;
  // At 0.3 the displaced slurry weighs about 4.48 per foot against the pipe's 5.00; at 1.5 it
  // weighs 22.41, which gives the 17.41 of the worked case.
  EXPECT_LT(pullForce(heavy).buoyant_force, 0.0);
}

TEST(PullForce, StepsWithoutAValueAreOutOfRange) {
  struct Case {
    const char* what;
    double PullForceInputs::*field;
    double value;
  };
  // Not each row is a zero divisor. A safe stress of 100 is too small beside the axial stress of
  // 346.50, so the tensile reduction would need the root of a negative number. A friction of 1e4
  // times an angle near 0.2 rad gives an exponent around 2000, while a double overflows past
  // e^709.
  for (const Case& c : {Case{"entry angle 0", &PullForceInputs::entry_angle, 0},
                        Case{"exit angle 0", &PullForceInputs::exit_angle, 0},
                        Case{"depth 0", &PullForceInputs::depth, 0}, Case{"OD 0", &PullForceInputs::pipe_od, 0},
                        Case{"DR 0", &PullForceInputs::dr, 0}, Case{"DR 1", &PullForceInputs::dr, 1},
                        Case{"Poisson 1", &PullForceInputs::poisson, 1},
                        Case{"Poisson -1", &PullForceInputs::poisson, -1},
                        Case{"stress 0", &PullForceInputs::safe_pull_stress, 0},
                        Case{"root of a negative", &PullForceInputs::safe_pull_stress, 100},
                        Case{"capstan overflow", &PullForceInputs::borehole_friction, 1e4}}) {
    PullForceInputs in = kPullEnglish;
    in.*c.field = c.value;
    EXPECT_THROW(pullForce(in), DomainError) << c.what;
  }
  PullForceInputs noPressure = kPullEnglish;  // Pmax = 0
  noPressure.hydrokinetic_p = 0;
  noPressure.depth = 25;
  noPressure.water_weight = 0;
  // With no head and no hydrokinetic pressure the safety factor has nothing to divide by.
  EXPECT_THROW(pullForce(noPressure), DomainError);
}
