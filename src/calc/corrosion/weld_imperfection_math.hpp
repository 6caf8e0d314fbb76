#pragma once
// API 1104 Appendix A, Option 2 (July 2007): the envelope of acceptable
// planar imperfections in a girth weld.  For imperfection heights from t/2
// down by 0.05 t the half length c grows by 0.01 in. until the assessment
// point (Lr, Kr) reaches the Option 2 failure assessment curve, or 2c
// reaches one eighth of the circumference.  Lengths in inches, stresses
// and the modulus in ksi; pi is taken as 3.14159265 throughout.

#include <array>
#include <utility>
#include <vector>

namespace quarvel::corrosion {

inline constexpr double kPi1104 = 3.14159265;

struct WeldInputs {
  double poisson;     // nu
  double modulus_ksi; // E
  double od_in;       // D
  double wall_in;     // t
  double smys_ksi;    // yield strength sigma_y
  double ctod_in;     // minimum CTOD toughness delta_mat
  double stress_ksi;  // applied stress sigma
};

// The window's boxes in their working units: psi and in.
struct WeldBoxes {
  double poisson = 0;
  double modulus = 0;  // Young's modulus
  double od = 0;       // nominal outside diameter
  double wall = 0;     // nominal wall thickness
  double smys = 0;
  double ctod = 0;  // minimum CTOD toughness
  double stress = 0;  // applied stress
};

// The boxes in the search's units (psi / 1000 is ksi).
WeldInputs weldInputsFromBoxes(const WeldBoxes& boxes);

// One imperfection height of the envelope.
struct ImperfectionLimitRow {
  double a_in;   // imperfection height
  double c_in;   // half length where the row's search stopped
  double beta;   // 2c / (pi D) of the row's last evaluation, to 5 decimals
  double aOverT; // a/t of the last evaluation (not below 0.1), to 5 decimals
  double lr;     // stress ratio of the last evaluation
  double kr;     // toughness ratio of the last evaluation, to 3 decimals
};

inline constexpr int kMaxImperfectionRows = 100;

// A row of the envelope as the grid holds it: a, c and c corrected with the
// 1.5 factor of safety (c / 1.5), in inches.
struct ImperfectionGridRow {
  double a = 0, c = 0, cCorrected = 0;
};
ImperfectionGridRow gridRowOf(const ImperfectionLimitRow& row);

struct WeldImperfectionResult {
  std::array<ImperfectionLimitRow, kMaxImperfectionRows> rows{};
  int count = 0;
  double lrMax = 0.0;  // Lr cut-off, the flow stress over the yield strength
};

// The search of Option 2.  Inputs that leave the material law or the
// assessment undefined (a diameter, wall, modulus, yield strength or
// toughness that is not positive, |nu| >= 1, a uniform strain not above
// 0.005, i.e. sigma_y from 122.857 ksi up) and any result that is not a
// finite number raise DomainError.
void WeldImperfectionLimits(const WeldInputs& in, WeldImperfectionResult& out);

// The points of the two graphs of a search, in single precision as the
// graphs take them.  The envelope without and with the factor of safety 1.5
// on the length (x the length ratio beta, y the height ratio a/t), each
// starting on the x axis; the assessment points (Lr, Kr) of the rows from
// just below the origin, closed by a vertical segment at the last row's Lr up
// to the cut-off.
struct WeldChartPoints {
  std::vector<std::pair<float, float>> notCorrected, corrected, assessment;
};
WeldChartPoints weldChartPoints(const WeldImperfectionResult& r);

// The Option 2 failure assessment curve, unrounded:
//   Kr = (1 - 0.14 Lr^2) (0.3 + 0.7 exp(-0.65 Lr^6)).
double optionTwoCurveKr(double lr);

// Rounds to a number of decimals, halves to the even digit.
double roundHalfEven(double v, int decimals);

}  // namespace quarvel::corrosion
