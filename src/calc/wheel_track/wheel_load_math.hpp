#pragma once
// The check of a buried steel pipe under a wheeled crossing: the earth
// load of the trench, the average vehicular load of a concentrated wheel
// load under an optional pavement, Spangler's circumferential stress, the
// hoop stress, an optional longitudinal bending stress, the combined stress
// and its percent of SMYS against the allowable combined stress (after
// ASME B31.8 and the Battelle report "Evaluation of Buried Pipe
// Encroachments").  Standard C++ only.

#include <optional>

#include "common/units_math.hpp"

namespace quarvel::wheel_track {

// The inputs in working units (in, ft, psi, lb, lb/ft^3).
struct WheelLoadInputs {
  double D_in;            // pipe outside diameter
  double t_in;            // pipe wall thickness
  double smys_psi;        // specified minimum yield strength
  double combined_pct;    // maximum allowable combined stress, percent of SMYS
  double K;               // friction force coefficient of the backfill
  double w_lb_ft3;        // weight per unit of backfill
  double Fi;              // impact factor
  double E1_psi;          // modulus of elasticity of the top layer
  double E2_psi;          // modulus of elasticity of the soil cover
  double nu1;             // Poisson's ratio of the top layer
  double nu2;             // Poisson's ratio of the soil cover
  double Kb;              // bending coefficient
  double Kz;              // deflection coefficient
  double p_psi;           // internal pressure
  double P_lb;            // concentrated surface load
  bool bending;           // longitudinal bending stress included
  double X_ft;            // longitudinal distance (with bending)
  double Y_in;            // vertical deflection (with bending)
  double H_ft;            // depth of the soil cover
  double tp_in;           // thickness of the pavement layer
  double B_ft;            // trench width
};

// The boxes as typed: under Metric in mm, MPa, kN/m^3, kN and m.  The
// maximum allowable internal stress is read and checked but takes no part.
struct WheelLoadBoxes {
  double D, t, smys, internal_pct, combined_pct, K, w, Fi, E1, E2, nu1, nu2, Kb, Kz, p, P;
  bool bending;
  double X, Y, H, tp, B;
};

// Converts the boxes to working units; a conversion that overflows raises
// DomainError.
WheelLoadInputs wheelLoadInputs(Units units, const WheelLoadBoxes& boxes);

struct WheelLoadResults {
  double Cd;           // load coefficient
  double We_lb_in;     // load due to overburden
  double Wv_lb_in;     // average vehicular load
  double W_lb_in;      // total load We + Wv
  double Sl_psi;       // longitudinal bending stress (0 without bending)
  double Sc_psi;       // circumferential stress
  double Sh_psi;       // hoop stress
  double Stc_psi;      // total circumferential stress Sh + Sc
  double S_psi;        // total combined stress
  double pct_smys;     // S as percent of SMYS
  bool safe;           // the percent does not exceed the allowable
};

// The check.  With bending and X of 0 there is no check at all: nullopt,
// the run ends without a result or a message.  Any division by zero,
// overflow or invalid operation (among them B, K, H or t of 0, a pavement
// as thick as the cover, SMYS of 0) raises DomainError.
std::optional<WheelLoadResults> wheelLoad(const WheelLoadInputs& in);

}  // namespace quarvel::wheel_track
