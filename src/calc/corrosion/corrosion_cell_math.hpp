#pragma once
// The electrical relations of a corrosion cell, after the DOT Office of
// Pipeline Safety handbook.  The windows work in fixed units (cm, sq.cm,
// ohm-cm, V, A, ohm) under either unit system.
// A result that is not a finite number raises DomainError.

#include <optional>

namespace quarvel::corrosion {

// Resistance of a conductor or of a current path through an electrolyte,
// R = rho * L / A [ohm], from the resistivity [ohm-cm], the length [cm] and
// the cross-sectional area [sq.cm].
double resistance_ohm(double rho_ohm_cm, double length_cm, double area_cm2);

// Resistance of the electrolyte from the surface of a central electrode to a
// distance r: R = (rho * 2.303 / 6.28) * log10(r / (rho * G)), with the
// handbook's constants 2.303 and 6.28 (not ln 10 and 2 pi to full
// precision).  A logarithm of a number that is not positive raises
// DomainError.
double electrolyteResistance_ohm(double rho_ohm_cm, double distance_cm, double geometryFactor);

// Corrosion current by Ohm's law, I = (Ec - Ea) * rho / (Ga - Gc) [A], from
// the cathode and anode potentials against one reference electrode [V], the
// average soil resistivity [ohm-cm] and the geometry factors of cathode and
// anode.  No value when the two geometry factors are equal.
std::optional<double> corrosionCurrent_a(double cathode_v, double anode_v, double cathodeFactor, double anodeFactor,
                                         double rho_ohm_cm);

// Rate of current flow through a corrosion cell, I = (Ea - Ec) / R [A].
double cellCurrent_a(double cathode_v, double anode_v, double resistance_ohm);

}  // namespace quarvel::corrosion
