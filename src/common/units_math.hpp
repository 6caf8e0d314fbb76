#pragma once
// The two unit systems of the formulas: US customary ("English") and SI
// ("Metric").  Formulas that are not homogeneous in units work in US
// customary units; Metric values are converted on entry and on display.

namespace quarvel {

enum class Units { English, Metric };

// The fixed factors between the two systems, each defined once: a Metric
// value is the US customary value times the factor.  A window whose formula
// uses another figure for what looks like the same factor keeps that figure
// as a constant of its own.

// Length.
inline constexpr double kMmPerIn = 25.4;
inline constexpr double kMPerIn = 0.0254;
inline constexpr double kMPerFt = 0.3048;
inline constexpr double kKmPerMile = 1.609344;
inline constexpr double kFtPerMile = 5280.0;

// Area and volume.
inline constexpr double kMm2PerIn2 = 645.16;
inline constexpr double kCm2PerFt2 = 929.0304;
inline constexpr double kM3PerBbl = 0.1589873;
inline constexpr double kM3PerGal = 0.003785412;
inline constexpr double kLPerGal = 3.7854118;
inline constexpr double kSm3PerMscf = 28.32784;  // standard m³ per thousand standard ft³ of gas

// Pressure and stress.
inline constexpr double kKPaPerPsi = 6.894757;
inline constexpr double kMPaPerPsi = 0.006894757;
inline constexpr double kMPaPerKsi = 6.894757;
inline constexpr double kKPaPerPsf = 0.04788026;
inline constexpr double kFtOfWaterPerPsi = 2.31;  // head of water per psi

// Force, unit weight and weight per length.
inline constexpr double kKNPerLbf = 0.0044482216;
inline constexpr double kKNm3PerLbFt3 = 0.157087;    // kN/m³ per lb/ft³
inline constexpr double kKNPerMPerLbPerFt = 0.01459;   // kN/m per lb/ft
inline constexpr double kKNPerMPerLbPerIn = 0.175127;  // kN/m per lb/in

// Temperature differences: °F per °C.
inline constexpr double kFPerC = 1.8;

// What a value of a window measures: the US customary unit the formulas
// work in, then the unit a box shows under Metric.
enum class Quantity {
  None,           // a ratio, a coefficient, an angle: the same in both systems
  Inches,         // in; mm
  Feet,           // ft; m
  Psi,            // psi; MPa
  DragPsi,        // psi; kPa (a small pressure, as the fluid drag coefficient)
  Psf,            // lb/ft²; kPa
  UnitWeight,     // lb/ft³; kN/m³
  WeightPerFoot,  // lb/ft; kN/m
  LoadPerInch,    // lb/in; kN/m
  VolumePerFoot,  // ft³/ft; cm³/cm
  Pounds,         // lbf; kN
  Gallons,        // US gal; L (a flow: US gpm; L/min)
  SquareInches,   // in²; mm²
  Barrels,        // bbl; m³ (a flow: bbl/day; m³/day)
  PerDegree,      // per °F; per °C (a coefficient of thermal expansion)
  GasVolume,      // thousand standard ft³ (MSCF, or MSCF per hour); standard m³ (or per hour)
};

// The Metric factor of each quantity and the two conversions between a
// typed or shown value and the working value.  A window whose formulas use
// a figure of their own for one quantity builds its table with that figure
// in place of the common factor.
class QuantityTable {
 public:
  constexpr QuantityTable() = default;
  constexpr QuantityTable(Quantity own, double ownFactor) : own_(own), ownFactor_(ownFactor) {}

  // The Metric value of one working unit; 1 for None.
  constexpr double metricFactor(Quantity q) const {
    if (q == own_ && q != Quantity::None) return ownFactor_;
    switch (q) {
      case Quantity::None: return 1.0;
      case Quantity::Inches: return kMmPerIn;
      case Quantity::Feet: return kMPerFt;
      case Quantity::Psi: return kMPaPerPsi;
      case Quantity::DragPsi: return kKPaPerPsi;
      case Quantity::Psf: return kKPaPerPsf;
      case Quantity::UnitWeight: return kKNm3PerLbFt3;
      case Quantity::WeightPerFoot: return kKNPerMPerLbPerFt;
      case Quantity::LoadPerInch: return kKNPerMPerLbPerIn;
      case Quantity::VolumePerFoot: return kCm2PerFt2;
      case Quantity::Pounds: return kKNPerLbf;
      case Quantity::Gallons: return kLPerGal;
      case Quantity::SquareInches: return kMm2PerIn2;
      case Quantity::Barrels: return kM3PerBbl;
      case Quantity::PerDegree: return kFPerC;
      case Quantity::GasVolume: return kSm3PerMscf;
    }
    return 1.0;
  }

  // A typed value in its working unit: under Metric divided by its factor;
  // else, and for None, as typed.
  constexpr double workingValue(Units units, Quantity q, double typed) const {
    return units == Units::Metric && q != Quantity::None ? typed / metricFactor(q) : typed;
  }

  // A working value as the unit system shows it: under Metric multiplied by
  // its factor; else, and for None, as it is.
  constexpr double shownValue(Units units, Quantity q, double working) const {
    return units == Units::Metric && q != Quantity::None ? working * metricFactor(q) : working;
  }

 private:
  Quantity own_ = Quantity::None;
  double ownFactor_ = 1.0;
};

}  // namespace quarvel
