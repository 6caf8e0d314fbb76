#include "calc/hdd_steel/hdd_units_math.hpp"

namespace quarvel::hdd_steel {

namespace {

// The volume per foot of pipe as the windows show it: ft^3/ft times 929.
constexpr double kCm3CmPerFt3Ft = 929;

}  // namespace

double metricFactor(Quantity q) {
  switch (q) {
    case Quantity::None: return 1.0;
    case Quantity::Inches: return kMmPerIn;
    case Quantity::Feet: return kMPerFt;
    case Quantity::Psi: return kMPaPerPsi;
    case Quantity::DragPsi: return kKPaPerPsi;
    case Quantity::UnitWeight: return kKNm3PerLbFt3;
    case Quantity::WeightPerFoot: return kKNPerMPerLbPerFt;
    case Quantity::VolumePerFoot: return kCm3CmPerFt3Ft;
    case Quantity::Pounds: return kKNPerLbf;
  }
  return 1.0;
}

double workingValue(Units units, Quantity q, double typed) {
  if (units != Units::Metric || q == Quantity::None) return typed;
  return typed / metricFactor(q);
}

double shownValue(Units units, Quantity q, double working) {
  if (units != Units::Metric || q == Quantity::None) return working;
  return working * metricFactor(q);
}

}  // namespace quarvel::hdd_steel
