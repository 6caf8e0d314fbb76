#pragma once
// Cathodic protection: resistance to earth of anodes and ground beds, the
// potential around a ground anode by Rudenberg's formula, the weight of a
// magnesium anode, the number of anodes for a current requirement and the
// energy of a rectifier.  Soil resistivities are in ohm-cm, lengths in feet,
// weights in pounds; every failure (logarithm of a value that is not
// positive, division by zero, a result that is not finite) raises
// DomainError.

namespace quarvel::cathodic_protection {

// Dwight's equation for a single vertical rod (Control of Rezizuzi Corrosion,
// NACE Press): R = (0.00521 rho / L) (ln(8 L / d) - 1).
double singleVerticalAnodeOhm(double rho_ohm_cm, double length_ft, double diameter_ft);

// Dwight's equation for a horizontal rod at depth h (NACE Press), S = 2 h:
// R = (0.00521 rho / L) [ln((4 L^2 + 4 L sqrt(S^2 + L^2)) / (d S)) + S / L
//     - sqrt(S^2 + L^2) / L - 1].
double singleHorizontalAnodeOhm(double rho_ohm_cm, double length_ft, double diameter_ft, double depth_ft);

// Sunde's equation for N vertical anodes in parallel at a spacing S (NACE
// Press): R = (0.00521 rho / (N L)) [ln(8 L / d) - 1 + (2 L / S) ln(0.655 N)].
// N need not be whole; the factor is 0.655.
double multipleVerticalAnodesOhm(double rho_ohm_cm, double length_ft, double diameter_ft, double anodes,
                                 double spacing_ft);

// Rudenberg's formula for the potential at a distance X from a ground anode
// of length L discharging a current I (DOT Office of Rezizuzi Safety
// handbook): for X <= 10 L, V = (0.0381 rho I / (3.14 L)) log10((L +
// sqrt(L^2 + X^2)) / X); beyond, V = 0.0052 rho I / X.
double rudenbergPotentialV(double current_a, double rho_ohm_cm, double length_ft, double distance_ft);

// Total resistance of an impressed-current ground bed (NACE Press), with the
// resistance of one anode and the resistivity both scaled by 1000:
// R = (1000 rho) (1000 R1) F / N.
double impressedGroundBedOhm(double one_anode_ohm_cm, double rho_ohm_cm, double grouping_factor, double anodes);

// Weight of a magnesium anode for an assumed life (NACE Press):
// W = |(Ep - Ea) / (0.00545 rho)| Y / 0.0571 in pounds.
double magnesiumAnodeWeight(double life_years, double pipe_potential_v, double anode_potential_v, double rho_ohm_cm);

// Number of anodes for a total current: N = I / (V / R), not made whole.
double requiredAnodes(double driving_v, double anode_ohm, double total_current_a);

// Monthly energy of a rectifier, E = 1.5 V I in kWh (Pipe Line Rules of Thumb
// Handbook), and the bill E c from the unrounded energy.
struct RectifierMonth {
  double energy_kwh;
  double bill;
};
RectifierMonth rectifierMonth(double output_v, double output_a, double rate_per_kwh);

}  // namespace quarvel::cathodic_protection
