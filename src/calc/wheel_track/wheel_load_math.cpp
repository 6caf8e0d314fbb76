#include "calc/wheel_track/wheel_load_math.hpp"

#include "calc/wheel_track/vehicle_load_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::wheel_track {

WheelLoadInputs wheelLoadInputs(Units units, const WheelLoadBoxes& b) {
  if (units == Units::English)
    return {b.D, b.t, b.smys, b.combined_pct, b.K, b.w, b.Fi, b.E1, b.E2, b.nu1, b.nu2, b.Kb, b.Kz, b.p, b.P,
            b.bending, b.X, b.Y, b.H, b.tp, b.B};
  auto in = [](double v, double factor) { return finite(v / factor); };
  return {in(b.D, kMmPerIn), in(b.t, kMmPerIn), in(b.smys, kMPaPerPsi), b.combined_pct, b.K,
          in(b.w, kKNm3PerLbFt3), b.Fi, in(b.E1, kMPaPerPsi), in(b.E2, kMPaPerPsi), b.nu1, b.nu2, b.Kb, b.Kz,
          in(b.p, kMPaPerPsi), in(b.P, kKNPerLbf), b.bending, in(b.X, kMPerFt), in(b.Y, kMmPerIn),
          in(b.H, kMPerFt), in(b.tp, kMmPerIn), in(b.B, kMPerFt)};
}

std::optional<WheelLoadResults> wheelLoad(const WheelLoadInputs& in) {
  if (in.bending && in.X_ft == 0.0) return std::nullopt;
  WheelLoadResults r{};
  const double He_ft = finite(in.H_ft - in.tp_in / 12.0);
  r.Sl_psi = in.bending ? LongBendingStress(kSteelModulus_psi, in.D_in, in.X_ft, in.Y_in) : 0.0;
  r.Cd = TrenchLoadCoefficient(in.B_ft, in.H_ft, in.K);
  r.We_lb_in = OverburdenLoad(in.B_ft, in.H_ft, in.w_lb_ft3, in.K);
  r.Wv_lb_in =
      VehicularLoad(in.D_in, in.E1_psi, in.E2_psi, in.nu1, in.nu2, in.H_ft, in.tp_in, He_ft, in.Fi, in.P_lb);
  r.W_lb_in = finite(r.Wv_lb_in + r.We_lb_in);
  r.Sc_psi = SpanglerStress(in.D_in, kSteelModulus_psi, in.Kb, in.Kz, in.p_psi, in.t_in, r.We_lb_in, r.Wv_lb_in);
  r.Sh_psi = BarlowHoopStress(in.p_psi, in.D_in, in.t_in);
  r.Stc_psi = AddStresses(r.Sh_psi, r.Sc_psi);
  r.S_psi = CombinedStress(r.Stc_psi, r.Sl_psi);
  if (in.smys_psi == 0.0) throw DomainError();
  r.pct_smys = finite(r.S_psi / in.smys_psi * 100.0);
  r.safe = r.pct_smys <= in.combined_pct;
  return r;
}

}  // namespace quarvel::wheel_track
