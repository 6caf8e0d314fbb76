#pragma once
// Adiabatic bulk modulus of a hydrocarbon liquid, the correlation of
// frmAdiabaticBulkModulus and of the pressure wave speed.  Standard C++ only.

#include <array>

#include "calc/liquid_properties/liquid_conversion_math.hpp"

namespace quarvel::liquid_properties {

// Adiabatic bulk modulus in psi of a liquid at gauge pressure p (psig),
// temperature t (°F) and specific gravity sg, by the correlation for
// hydrocarbon liquids with its constants as stored:
//   T = t + 460 (°R), A = 141.5 / sg − 131.5 (°API)
//   K = 1.286e6 + 13.55 p − 41220 √T − 4530 A − 10.59 A² + 3.228 T A
// A specific gravity of 0 or a temperature below −460 °F raises DomainError.
double BulkModulus(double p_psig, double t_F, double sg);

inline constexpr int kBulkModulusPoints = 101;

// The curve of the window: the modulus at every whole degree from 0 °F to
// 100 °F.
struct BulkModulusCurve {
  std::array<double, kBulkModulusPoints> t_F{};
  std::array<double, kBulkModulusPoints> k_psi{};
};
BulkModulusCurve bulkModulusCurve(double p_psig, double sg);

// The points as the chart receives them, in single precision: °F and psi,
// or under Metric (t − 32) × 5/9 °C and K × 0.006894757 MPa.
struct BulkModulusChart {
  std::array<float, kBulkModulusPoints> x{};
  std::array<float, kBulkModulusPoints> y{};
};
BulkModulusChart bulkModulusChart(Units units, const BulkModulusCurve& curve);

// Calculate and the liquid pick of the window: the curve of a pressure and
// a specific gravity, as the chart plots it.
BulkModulusChart bulkModulusChart(Units units, double p_psig, double sg);

}  // namespace quarvel::liquid_properties
