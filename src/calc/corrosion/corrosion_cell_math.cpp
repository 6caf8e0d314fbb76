/*
 * Evaluates the resistance and current formulas of a corrosion cell as independent functions
 * without shared state. A zero divisor mostly goes untested and surfaces as DomainError when
 * finite sees the infinity or NaN.
 */
#include "calc/corrosion/corrosion_cell_math.hpp"

#include "common/shared_routines_math.hpp"

namespace quarvel::corrosion {

double resistance_ohm(double rho_ohm_cm, double length_cm, double area_cm2) {
  return finite((rho_ohm_cm * length_cm) / area_cm2);
}

double electrolyteResistance_ohm(double rho_ohm_cm, double distance_cm, double geometryFactor) {
  const double p = rho_ohm_cm * geometryFactor;
  const double k = rho_ohm_cm * 2.303 / 6.28;
  const double x = finite(distance_cm / p);
  return finite(Log10(x) * k);
}

std::optional<double> corrosionCurrent_a(double cathode_v, double anode_v, double cathodeFactor, double anodeFactor,
                                         double rho_ohm_cm) {
  // Only exact equality is caught; nearly equal factors give a very large current.
  if (anodeFactor == cathodeFactor) return std::nullopt;
  return finite(((cathode_v - anode_v) * rho_ohm_cm) / (anodeFactor - cathodeFactor));
}

// Takes anode minus cathode, the opposite sign to corrosionCurrent_a.
double cellCurrent_a(double cathode_v, double anode_v, double resistance_ohm) {
  return finite((anode_v - cathode_v) / resistance_ohm);
}

}  // namespace quarvel::corrosion
