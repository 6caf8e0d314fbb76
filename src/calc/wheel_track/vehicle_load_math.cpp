/*
 * Computes the loads and stresses on a buried pipe as stateless functions built from a few checked
 * arithmetic steps, so a fault surfaces at the step that causes it. Loads come first: earth load,
 * then wheel or track load, both per inch of pipe. The stress functions take these loads, and
 * their results are added or combined at the end.
 */
#include "calc/wheel_track/vehicle_load_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::wheel_track {

namespace {

// The arithmetic of the formulas, each step checked as the floating-point
// status would be: a division by zero faults even where the quotient would
// later vanish (e^(-inf)), and so do an overflow and an invalid operation.
double quotient(double a, double b) {
  if (b == 0.0) throw DomainError();
  return finite(a / b);
}
double power(double base, double exponent) { return finite(std::pow(base, exponent)); }
double product(double a, double b) { return finite(a * b); }
double sum(double a, double b) { return finite(a + b); }

double trenchCoefficient(double B_ft, double H_ft, double K) {
  // With B = 2, H = 4 and K = 0.15, x is 2 * -0.3 = -0.6 and the coefficient is (1 - 0.549) / 0.3,
  // about 1.50.
  const double x = product(quotient(H_ft, B_ft), product(-2.0, K));
  return quotient(1.0 - finite(std::exp(x)), sum(K, K));
}

}  // namespace

double TrenchLoadCoefficient(double B_ft, double H_ft, double K) { return trenchCoefficient(B_ft, H_ft, K); }

double OverburdenLoad(double B_ft, double H_ft, double w_lb_ft3, double K) {
  const double c = trenchCoefficient(B_ft, H_ft, K);
  return product(product(product(c, w_lb_ft3), power(B_ft, 2.0)), 0.0833);
}

double VehicularLoad(double D_in, double E1_psi, double E2_psi, double nu1, double nu2, double H_ft, double tp_in,
                     double He_ft, double Fi, double P_lb) {
  // The full depth H spreads the point load; He only enters the exponent.
  const double A = quotient(product(product(product(P_lb, 0.0104), D_in), Fi), product(product(H_ft, 3.14159), H_ft));
  const double R = quotient(product(nu1, E1_psi), product(nu2, E2_psi));
  // A pavement thickness of 0 makes k zero and R^k 1, leaving A unreduced; R is still computed
  // first, so nu2 or E2 of 0 faults even then.
  const double k = product(-0.5, power(quotient(tp_in, product(12.0, He_ft)), 0.7));
  return product(power(R, k), A);
}

double SpanglerStress(double D_in, double E_psi, double Kb, double Kz, double p_psi, double t_in, double W1_lb_in,
                      double W2_lb_in) {
  const double N = product(product(product(product(Kb, 3.0), E_psi), D_in), t_in);
  const double M = sum(product(E_psi, power(t_in, 3.0)), product(product(product(Kz, 3.0), p_psi), power(D_in, 3.0)));
  return product(quotient(N, M), sum(W1_lb_in, W2_lb_in));
}

double BarlowHoopStress(double p_psi, double D_in, double t_in) {
  return quotient(product(p_psi, D_in), sum(t_in, t_in));
}

double AddStresses(double S1_psi, double S2_psi) { return sum(S1_psi, S2_psi); }

double LongBendingStress(double E_psi, double D_in, double X_ft, double Y_in) {
  return quotient(product(product(E_psi, D_in), Y_in), product(power(X_ft, 2.0), 48.0));
}

// The sum under the root cannot be negative, even for stresses of opposite sign. For 3 and 5 it is
// 9 + 15 + 25 = 49, giving 7.
double CombinedStress(double Sc_psi, double Sl_psi) {
  const double s = sum(sum(product(Sc_psi, Sc_psi), product(Sc_psi, Sl_psi)), product(Sl_psi, Sl_psi));
  return finite(std::sqrt(s));
}

double InfluenceM(double b_in, double H_ft) { return quotient(b_in, product(sum(H_ft, H_ft), 12.0)); }

double InfluenceN(double L_ft, double H_ft) { return quotient(L_ft, sum(H_ft, H_ft)); }

// Each track carries half the weight: 60000 lb on 24 in by 12 ft gives 30000 / 24 = 1250, times f
// = 0.229 about 286 lb/ft^2.
double TrackPressure(double W_lb, double b_in, double L_ft, double f) {
  return product(quotient(product(W_lb, 0.5), product(quotient(b_in, 12.0), L_ft)), f);
}

double TrackLoadPerInch(double Fi, double q_lb_ft2, double D_in) {
  return product(quotient(product(Fi, q_lb_ft2), 12.0), quotient(D_in, 12.0));
}

}  // namespace quarvel::wheel_track
