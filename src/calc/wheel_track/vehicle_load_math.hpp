#pragma once
// Loads and stresses of a buried steel pipe crossed for a short time by
// wheeled or tracked heavy equipment, after the Battelle report "Evaluation
// of Buried Pipe Encroachments": Marston's trench load, the Boussinesq
// point load of a wheel with the reduction of a stiffer top layer, the
// pressure of a track over a uniformly loaded rectangle, Spangler's
// circumferential stress, Barlow's hoop stress, a longitudinal bending stress
// from a measured deflection, and their combination.
//
// US customary units: lengths across the pipe (D, t, Y, pavement, track
// shoe) in inches; depths, widths, distances along the pipe and the track
// length in feet; stresses and moduli in psi; loads in lb; loads along the
// pipe in lb per inch of pipe.  Every formula raises DomainError for a
// division by zero, an overflow or an invalid operation (a negative number
// raised to a fractional power), and returns no value.  Standard C++ only.

namespace quarvel::wheel_track {

// Modulus of elasticity of the pipe steel.
inline constexpr double kSteelModulus_psi = 29000000.0;

// Marston's trench load coefficient Cd = (1 - e^(-2 K H / B)) / (2 K).
double TrenchLoadCoefficient(double B_ft, double H_ft, double K);

// Earth load We = Cd w B^2 0.0833: lb per foot of pipe turned into lb per inch.
double OverburdenLoad(double B_ft, double H_ft, double w_lb_ft3, double K);

// Average vehicular load of a concentrated surface load P:
//   A = P 0.0104 D Fi / (H 3.14159 H), R = (nu1 E1) / (nu2 E2),
//   k = -0.5 (tp / (12 He))^0.7, Wv = R^k A;
// He is the depth below the pavement, H - tp / 12.
double VehicularLoad(double D_in, double E1_psi, double E2_psi, double nu1, double nu2, double H_ft, double tp_in,
                     double He_ft, double Fi, double P_lb);

// Spangler's circumferential stress Sc = 3 Kb E D t W / (E t^3 + 3 Kz p D^3),
// W = W1 + W2.
double SpanglerStress(double D_in, double E_psi, double Kb, double Kz, double p_psi, double t_in, double W1_lb_in,
                      double W2_lb_in);

// Barlow's hoop stress Sh = p D / (2 t).
double BarlowHoopStress(double p_psi, double D_in, double t_in);

double AddStresses(double S1_psi, double S2_psi);

// Longitudinal bending stress of a deflection Y over a distance X:
// Sl = E D Y / (48 X^2) (the 48 holds X in feet).
double LongBendingStress(double E_psi, double D_in, double X_ft, double Y_in);

// Combined stress sqrt(Sc^2 + Sc Sl + Sl^2).
double CombinedStress(double Sc_psi, double Sl_psi);

// Influence factors of a track's contact rectangle at the depth H:
// m = b / (2 H 12), half the shoe width over the depth; n = L / (2 H).
double InfluenceM(double b_in, double H_ft);
double InfluenceN(double L_ft, double H_ft);

// Maximum static pressure at the depth of the pipe under one of two tracks:
// q = (W 0.5) / ((b / 12) L) f, lb/ft^2.
double TrackPressure(double W_lb, double b_in, double L_ft, double f);

// Track load per inch of pipe: ((Fi q) / 12) (D / 12).
double TrackLoadPerInch(double Fi, double q_lb_ft2, double D_in);

}  // namespace quarvel::wheel_track
