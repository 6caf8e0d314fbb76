/*
 * Sizes a cantilever from its allowed stress: the section properties and that stress give the
 * length, and the length gives the end load and the moment. Every step builds on the ones before
 * it.
 */
#include "calc/pipe_movement/move_pipe_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::pipe_movement {

namespace {
constexpr double kPi = 3.14159265358979;
}  // namespace

MovePipeResults movePipe(const MovePipeInputs& in) {
  const double d_in = in.deflection_in, od_in = in.od_in, wt_in = in.wt_in, e_psi = in.e_psi;
  MovePipeResults r;
  r.stress_psi = in.percent / 100 * in.smys_psi;
  const double di_in = od_in - 2 * wt_in;
  const double polar = std::pow(od_in, 4) - std::pow(di_in, 4);
  r.section_modulus_in3 = finite(polar * (kPi / 32) / od_in);
  r.moment_of_inertia_in4 = finite(polar * (kPi / 64));
  const double lin = finite(std::pow(d_in * 3 * e_psi * r.moment_of_inertia_in4 / (r.stress_psi * r.section_modulus_in3), 0.5));
  r.exposed_ft = lin / 12;
  r.end_load_lb = finite(r.stress_psi * r.section_modulus_in3 / lin);
  // The length cancels out, so the moment equals S Z / 12 whatever the deflection.
  r.moment_lbft = finite(r.end_load_lb * r.exposed_ft);
  return r;
}

}  // namespace quarvel::pipe_movement
