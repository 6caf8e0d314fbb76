#pragma once
// Centrifugal pump relations after the GPSA Engineering Data Book (Volume 1,
// tenth edition): required horsepower, the affinity laws, specific speed and
// suction specific speed, and the temperature rise of the liquid pumped.
// Standard C++ only.  Every function returns finite numbers or throws
// DomainError (a zero divisor, a root or fractional power of a negative
// number, an overflow).

#include <optional>

#include "common/units_math.hpp"

namespace quarvel::pumps {

// Hydraulic (water) and brake horsepower as shown: hp under English, kW
// under Metric.  The two horsepower relations take the unit system and
// convert their Metric figures themselves: the window's first two boxes hold
// the specific gravity and the head under one method and the two pressures
// under the other, and its kW per hp (0.746043) and m3 per US gallon of
// capacity are figures of its own.
struct Horsepower {
  double hydraulic;
  double brake;
};

// By total head:  HHP = H Q SG / 3960 [hp],  BHP = HHP / eff,
// with H the total head [ft] and Q the capacity [US gpm].  Metric inputs are
// head [m] and capacity [m3/min], converted by 0.3048 m/ft and
// 0.003785412 m3/US gal; the results are shown in kW (0.746043 kW/hp).
Horsepower horsepowerByHead(Units units, double sg, double head, double capacity, double efficiency);

// By differential pressure:  HHP = Q (Pd - Ps) / 1715 [hp],  BHP = HHP / eff,
// with the pressures in psi (Metric: MPa, by 0.006894757 MPa/psi).
// No value when the suction pressure is not below the discharge pressure.
std::optional<Horsepower> horsepowerByPressure(Units units, double suction, double discharge, double capacity,
                                               double efficiency);

// Capacity, head and brake horsepower after a change, in the units of the
// initial values: Q2 = Q1 r, H2 = H1 r^2, BHP2 = BHP1 r^3.
struct AffinityResults {
  double capacity;
  double head;
  double brake_hp;
};
AffinityResults affinityLaws(double q1, double h1, double bhp1, double r);

// The ratio of a single change: new speed over initial speed, or new
// impeller diameter over initial diameter.
double changeRatio(double initial, double changed);
// The ratio of a combined change: (N2 / N1) (D2 / D1).
double combinedRatio(double d1, double d2, double n1_rpm, double n2_rpm);

// Specific speed at the best efficiency point:  Ns = N sqrt(Q) / H^(3/4),
// on the values as given (rpm, gpm, ft; or rpm, m3/min, m).  With the net
// positive suction head required in place of H it is the suction specific
// speed S.
double specificSpeed(double n_rpm, double capacity, double head);

// Temperature rise of the liquid through the pump:
//   dT = (1/eff - 1) H / (780 Cp)  [F]
// with H the total head [ft] and Cp the specific heat [Btu/lb F].
double temperatureRise_F(double head_ft, double cp_btu_lbF, double efficiency);

}  // namespace quarvel::pumps
