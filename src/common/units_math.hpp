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

}  // namespace quarvel
