/*
 * Finds the concrete thickness by trial rather than by solving for it: each pass thickens the
 * concrete by one step, rebuilds the volumes and weights, and stops at the first ratio that is
 * high enough. Whatever the last pass left in the working variables becomes the result, so the
 * figures all belong to one thickness. Volumes are converted for display only as the result is
 * built.
 */
#include "calc/buoyancy/concrete_coating_math.hpp"

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::buoyancy {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kM3_per_ft3 = 0.0283168;
constexpr double kCm3_per_ft3 = 28316.85;

constexpr double kStep_in = 0.1;
// 100,000 steps: 10,000 in of concrete, far beyond any coating.
constexpr int kMaxSteps = 100000;

// Area of a circle of d inches in square feet.
double circle_ft2(double d_in) { return kPi * d_in * d_in / 576; }

}  // namespace

double corrosionCoating_in(Units units, double typed) {
  return units == Units::Metric ? typed / kMmPerIn : typed / 1000;
}

double volumeShown(Units units, double ft3) { return units == Units::Metric ? ft3 * kM3_per_ft3 : ft3; }

double coatingVolumeShown(Units units, double ft3) { return units == Units::Metric ? ft3 * kCm3_per_ft3 : ft3; }

CoatingResults concreteCoating(Units units, const CoatingBoxes& b) {
  const double d_in = b.od, t_in = b.wt;
  const double s = b.sg_ratio;
  const double c_in = corrosionCoating_in(units, b.coating);
  const double l_ft = b.joint_length;
  const double rho_w = b.water, rho_c = b.concrete, rho_k = b.coating_density;

  const double wp = (d_in - t_in) * 10.68 * t_in;
  // One foot of pipe has as many cubic feet as its section has square feet, so areas serve as
  // volumes here; 12 in gives pi * 144 / 576 = 0.785.
  const double vp = circle_ft2(d_in);
  const double vk = circle_ft2(d_in + 2 * c_in) - vp;
  double t = 0, vt = 0, vc = 0, wa = 0, fb = 0;
  bool reached = false;
  for (int step = 0; step < kMaxSteps && !reached; ++step) {
    // Growing before the test makes 0.1 in the thinnest answer, even for a pipe already heavy
    // enough.
    t += kStep_in;
    vt = circle_ft2(d_in + 2 * (c_in + t));
    vc = vt - vk - vp;
    wa = vk * rho_k + wp + rho_c * vc;
    fb = rho_w * vt;
    if (fb == 0) throw DomainError();
    reached = wa / fb >= s;
  }
  // A NaN ratio compares false on every pass, so it also ends here instead of yielding a
  // thickness.
  if (!reached) throw DomainError();
  const double ws = wa - fb;
  const double wj = wa * l_ft;

  const CoatingResults r{wp, volumeShown(units, vt), coatingVolumeShown(units, vk), t, volumeShown(units, vc),
                         wa, fb, ws, wj};
  for (double v : {r.pipe_weight, r.total_volume, r.coating_volume, r.concrete_thickness, r.concrete_volume,
                   r.weight_in_air, r.water_displaced, r.submerged_weight, r.joint_weight})
    finite(v);
  return r;
}

double coatingListDensity(Units units, int index) {
  constexpr double english[] = {71.8, 71.8, 115.7, 135};
  constexpr double metric[] = {11.27, 11.27, 18.17, 21.2};
  if (index < 0 || index > 3) return 0;
  return units == Units::Metric ? metric[index] : english[index];
}

}  // namespace quarvel::buoyancy
