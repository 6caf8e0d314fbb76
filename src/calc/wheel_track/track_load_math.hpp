#pragma once
// The check of a buried steel pipe under a tracked crossing: the earth load
// of the trench, the pressure of one of two tracks at the depth of the pipe
// through the influence coefficient f(m, n) of a uniformly loaded rectangle,
// the track load per inch of pipe, Spangler's circumferential stress, the
// hoop stress, an optional longitudinal bending stress, the combined stress
// and its percent of SMYS against the allowable combined stress (after
// ASME B31.8 and the Battelle report "Evaluation of Buried Pipe
// Encroachments").  Standard C++ only.

#include <optional>

#include "common/units_math.hpp"

namespace quarvel::wheel_track {

// The inputs in working units (in, ft, psi, lb, lb/ft^3).
struct TrackLoadInputs {
  double D_in;          // pipe outside diameter
  double t_in;          // pipe wall thickness
  double smys_psi;      // specified minimum yield strength
  double combined_pct;  // maximum allowable combined stress, percent of SMYS
  double K;             // friction force coefficient of the backfill
  double w_lb_ft3;      // weight per unit of backfill
  double Fi;            // impact factor
  double W_lb;          // operating weight of the tracked machine
  double b_in;          // width of the standard track shoe
  double L_ft;          // length of the track on the ground
  double Kb;            // bending coefficient
  double Kz;            // deflection coefficient
  double p_psi;         // internal pressure
  double H_ft;          // depth of the soil cover
  double B_ft;          // trench width
  bool bending;         // longitudinal bending stress included
  double X_ft;          // longitudinal distance (with bending)
  double Y_in;          // vertical deflection (with bending)
};

// The boxes as typed: under Metric in mm, MPa, kN/m^3, kN and m.  The
// maximum allowable internal stress is read and checked but takes no part.
struct TrackLoadBoxes {
  double D, t, smys, internal_pct, combined_pct, K, w, Fi, W, b, L, Kb, Kz, p, H, B;
  bool bending;
  double X, Y;
};

// Converts the boxes to working units; a conversion that overflows raises
// DomainError.
TrackLoadInputs trackLoadInputs(Units units, const TrackLoadBoxes& boxes);

// A value rounded to one decimal, a value exactly halfway to the even digit.
double roundToTenth(double v);

// The influence coefficient f(m, n) of the table of a uniformly loaded
// rectangle, m across 0.1 to 1.0, 1.2, 1.5, 2.0 and n the same and 5.0: a
// value between grid points takes the lower one, a value below the first or
// beyond the last takes the first or the last; no interpolation.
double influenceCoefficient(double m, double n);

struct TrackLoadResults {
  double Cd;            // load coefficient
  double We_lb_in;      // load due to overburden
  double m;             // influence factor m, rounded to a tenth
  double n;             // influence factor n, rounded to a tenth
  double f;             // influence coefficient f(m, n)
  double q_lb_ft2;      // maximum static pressure at the pipe
  double Wt_lb_in;      // total track load
  double W_lb_in;       // total load We + Wt
  double Sl_psi;        // longitudinal bending stress (0 without bending)
  double Sc_psi;        // circumferential stress
  double Sh_psi;        // hoop stress
  double Stc_psi;       // total circumferential stress Sh + Sc
  double Seq_psi;       // total combined stress
  double pct_smys;      // Seq as percent of SMYS
  bool safe;            // the percent does not exceed the allowable
};

// The check.  With bending and X of 0 there is no check at all: nullopt,
// the run ends without a result or a message.  Any division by zero,
// overflow or invalid operation (among them H, B, K, b, L or t of 0, SMYS
// of 0) raises DomainError.
std::optional<TrackLoadResults> trackLoad(const TrackLoadInputs& in);

}  // namespace quarvel::wheel_track
