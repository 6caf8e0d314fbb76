#pragma once
// The API RP 1102 check of an uncased steel pipeline in liquid service that
// crosses under a railroad: hoop (Barlow) stress, circumferential stress
// from earth load, cyclic circumferential and longitudinal stresses from the
// rail load with the double-track factors, principal and total effective
// stresses, and the fatigue check of girth and longitudinal welds.  Values
// are rounded as soon as they are computed (halves to even) and the rounded
// value is used further.  Working units whatever the unit system: in, ft,
// psi, ksi, lb/ft^3, degF.  Standard C++ only.

#include <optional>
#include <string>

#include "calc/api1102/highway_crossing_math.hpp"

namespace quarvel::api1102 {

// The tested and converted inputs of one railroad crossing check.
struct RailroadCrossingInputs {
  double es_ksi, nu, alpha_perF;
  double p_psi, t2_F, d_in, tw_in, smys_psi, f, e;
  double ep_ksi, er_ksi, gamma_pcf;
  double h_ft, bd_in, t1_F;
  int tracks;    // 1 or 2
  double w_psi;  // applied design surface pressure (rail load)
  double sf1, sf2, sf3;  // safety factors: effective stress, girth welds, longitudinal welds
  std::string weldClass;  // "ERW" or another class
  std::string soilClass;  // "A" or another class
};

struct RailroadCrossingResults {
  double sh_psi, shAllowable_psi;           // Barlow hoop stress, F E SMYS
  double khe, be, ee, she_psi;              // earth load
  double fi;                                // impact factor
  double nh, nl;                            // double-track factors
  double khr, ghr, dshr_psi;                // cyclic circumferential stress
  double klr, glr, dslr_psi;                // cyclic longitudinal stress
  double shi_psi;                           // hoop stress on the mean diameter
  double s1_psi, s2_psi, s3_psi, seff_psi;  // principal and effective stresses
  double seffAllowable_psi;                 // SMYS SF1
  double girthAllowable_psi;                // 12,000 SF2
  double longAllowable_psi;                 // SFL SF3
  bool hoopPass, effectivePass, girthPass, longPass;
  double depthRatio, widthRatio;            // H/Bd, Bd/D
};

// The number of tracks a box's number stands for: the number rounded to a
// whole number, halves to even (1.5 and 2.5 are 2); nothing for a number
// outside the 16-bit integers.
std::optional<int> tracksOf(double shown);

// The railroad double-track factor for the cyclic circumferential stress:
// (0.2 / 42) D + (0.0375 H + 0.825) for two tracks, 1 for one.
double NH_Railroad(int tracks, double h_ft, double d_in);

// The stresses of the crossing (inputs already checked).  A result that is
// not a finite number raises DomainError.
RailroadCrossingResults railroadCrossing(const RailroadCrossingInputs& in);

}  // namespace quarvel::api1102
