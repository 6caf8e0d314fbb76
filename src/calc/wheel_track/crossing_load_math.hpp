#pragma once
// What the wheel load and the track load checks of a buried steel pipe
// share: the factors by which the frame turns a typed value into a working
// value and a working result into the value shown, the inputs both read, the results both give, and the part of
// the check around the load of the vehicle - the trench's earth load and
// the bending stress before it; the total load, Spangler's circumferential
// stress, the hoop stress, the combined stress, its percent of SMYS and the
// verdict after it (ASME B31.8 and the Battelle report "Evaluation of
// Buried Pipe Encroachments").  Standard C++ only.

#include "common/units_math.hpp"

namespace quarvel::wheel_track {

// The factors of the two windows' quantities: the common ones (25.4 mm per
// in, 0.3048 m per ft, 0.006894757 MPa per psi, 0.157087 kN/m^3 per
// lb/ft^3, 0.0044482216 kN per lb, 0.175127 kN/m per lb/in) but the windows'
// own 0.04788 kPa per lb/ft^2.
inline constexpr QuantityTable kCrossingLoadUnits(Quantity::Psf, 0.04788);

// The inputs both checks read, in working units.  The maximum allowable
// internal stress is read and checked by the windows but takes no part.
struct CrossingLoadInputs {
  double D_in = 0;          // pipe outside diameter
  double t_in = 0;          // pipe wall thickness
  double smys_psi = 0;      // specified minimum yield strength
  double combined_pct = 0;  // maximum allowable combined stress, percent of SMYS
  double K = 0;             // friction force coefficient of the backfill
  double w_lb_ft3 = 0;      // weight per unit of backfill
  double Fi = 0;            // impact factor
  double Kb = 0;            // bending coefficient
  double Kz = 0;            // deflection coefficient
  double p_psi = 0;         // internal pressure
  double H_ft = 0;          // depth of the soil cover
  double B_ft = 0;          // trench width
  bool bending = false;     // longitudinal bending stress included
  double X_ft = 0;          // longitudinal distance (with bending)
  double Y_in = 0;          // vertical deflection (with bending)
};

// The results both checks give.
struct CrossingLoadResults {
  double Cd = 0;        // load coefficient
  double We_lb_in = 0;  // load due to overburden
  double W_lb_in = 0;   // total load: We and the vehicle's load
  double Sl_psi = 0;    // longitudinal bending stress (0 without bending)
  double Sc_psi = 0;    // circumferential stress
  double Sh_psi = 0;    // hoop stress
  double Stc_psi = 0;   // total circumferential stress Sh + Sc
  double S_psi = 0;     // total combined stress
  double pct_smys = 0;  // S as percent of SMYS
  bool safe = false;    // the percent does not exceed the allowable
};

// With bending and X of 0 there is no check at all: no result and no message.
inline bool makesNoCheck(const CrossingLoadInputs& in) { return in.bending && in.X_ft == 0.0; }

// What a check computes before its vehicle's load: the bending stress, the
// load coefficient and the earth load.
CrossingLoadResults earthLoadAndBending(const CrossingLoadInputs& in);

// The rest of a check once its vehicle's load on the pipe is known: the
// total load, Spangler's circumferential stress under both loads, Barlow's
// hoop stress, their total, the combined stress with the bending stress,
// its percent of SMYS and the verdict (a percent equal to the allowable is
// safe).  An SMYS of 0 and any fault of the arithmetic raise DomainError.
void stressesUnder(const CrossingLoadInputs& in, double vehicle_lb_in, CrossingLoadResults& r);

}  // namespace quarvel::wheel_track
