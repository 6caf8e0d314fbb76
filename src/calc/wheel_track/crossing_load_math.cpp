/*
 * Computes a crossing check in two steps around the vehicle's load: earthLoadAndBending starts the
 * results, and stressesUnder reads We and Sl back from them, so it must come second.
 */
#include "calc/wheel_track/crossing_load_math.hpp"

#include "calc/wheel_track/vehicle_load_math.hpp"
#include "common/shared_routines_math.hpp"

namespace quarvel::wheel_track {

CrossingLoadResults earthLoadAndBending(const CrossingLoadInputs& in) {
  CrossingLoadResults r;
  r.Sl_psi = in.bending ? LongBendingStress(kSteelModulus_psi, in.D_in, in.X_ft, in.Y_in) : 0.0;
  r.Cd = TrenchLoadCoefficient(in.B_ft, in.H_ft, in.K);
  r.We_lb_in = OverburdenLoad(in.B_ft, in.H_ft, in.w_lb_ft3, in.K);
  return r;
}

void stressesUnder(const CrossingLoadInputs& in, double vehicle_lb_in, CrossingLoadResults& r) {
  r.W_lb_in = finite(vehicle_lb_in + r.We_lb_in);
  r.Sc_psi = SpanglerStress(in.D_in, kSteelModulus_psi, in.Kb, in.Kz, in.p_psi, in.t_in, r.We_lb_in, vehicle_lb_in);
  r.Sh_psi = BarlowHoopStress(in.p_psi, in.D_in, in.t_in);
  r.Stc_psi = AddStresses(r.Sh_psi, r.Sc_psi);
  r.S_psi = CombinedStress(r.Stc_psi, r.Sl_psi);
  // Tested here because SMYS is the divisor below; the fields set above stay written when this
  // throws.
  if (in.smys_psi == 0.0) throw DomainError();
  r.pct_smys = finite(r.S_psi / in.smys_psi * 100.0);
  // S of 28000 over an SMYS of 35000 gives 80 percent, which passes a limit of 80.
  r.safe = r.pct_smys <= in.combined_pct;
}

}  // namespace quarvel::wheel_track
