#pragma once
// A buried PE pipe under the earth load of its cover plus a load standing on
// the ground surface.  The steps every window of the family shares (the
// soil and pipe inputs, the earth pressure of the chosen method, the soil
// support factor, the ring deflection and the compressive stress) and the
// wheel loads: a single wheel over the pipe as a concentrated load, or a
// wheel imprint on an unpaved road spread by Timoshenko's equation.
// Standard C++ only; US customary units inside, Metric inputs converted
// when read.

#include "calc/buried_pe/pe_pipes_calculations_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::buried_pe {

enum class EarthLoadMethod { Prism, Marston, Combined };

// Where the surface load stands: over the pipe, or beside it.
enum class Placement { OverPipe, NotOverPipe };

// Metric factors: entry unit per US customary unit.
inline constexpr double kCm2PerIn2 = 6.4516;

// The soil and pipe inputs of every buried-PE load window, as entered.
struct SoilPipeInputs {
  double soil_weight;       // w: lb/ft³ | kN/m³
  double cover;             // H above the pipe crown: ft | m
  double trench_width;      // Bd at the crown: ft | m
  double ku;                // Ku', friction coefficient of the trench load
  double soil_modulus;      // E', modulus of soil reaction: psi | kPa
  double native_modulus;    // E'n of the native soil: psi | kPa
  double lag_factor;        // DL, deflection lag factor
  double bedding_factor;    // K
  double outside_diameter;  // Do: in | mm
  double dr;                // DR or SDR
  double pipe_modulus;      // E, apparent modulus of elasticity: psi | MPa
};

// The same in US customary units (Metric inputs divided by 0.157087 kN/m³
// per lb/ft³, 0.3048 m/ft, 6.894757 kPa/psi, 25.4 mm/in and 0.006894757
// MPa/psi; Do still in inches).
SoilPipeInputs toEnglish(Units units, const SoilPipeInputs& in);

// The earth pressure of the chosen method [lb/ft²]; Bd or Ku' of 0 and a
// result that is not finite raise DomainError.
double earthPressure(EarthLoadMethod method, const SoilPipeInputs& english);

// How the deflection turns its pressures in lb/ft² into psi.  The
// cover-depth and multiple-wheel calculations divide by 144, the wheel-load
// and surcharge calculations multiply by 1/144; the two may differ in the
// last bit, and each keeps its own.
enum class PerSquareInch { DivideBy144, TimesOneOver144 };

// The steps after the surface load, in US customary units.
struct PipeResponse {
  double bd_do;           // rounded to two decimals
  double en_e;            // rounded to two decimals
  double fs;              // rounded to two decimals
  double deflection_pct;  // % of the diameter
  double stress_psi;
};
// Bd/Do (Do in feet), E'n/E', Fs = SoilSupportFactor(Bd/Do, E'n/E'), the
// Modified Iowa deflection
//   ΔX/D [%] = (K·DL·P_E + K·P_L) / ((1/(DR − 1))³·(2E/3) + Fs·0.061·E') / 144 × 100
// and the compressive stress (P_E + P_L)·DR/288.  Do or E' of 0, DR of 1, a
// zero denominator and any result that is not finite raise DomainError.
PipeResponse pipeResponse(const SoilPipeInputs& english, double pe_psf, double pl_psf,
                          PerSquareInch psi = PerSquareInch::TimesOneOver144);

// Results as shown: pressures lb/ft² | kPa (× 0.04788026), stress psi | kPa
// (× 6.894757).
struct CommonResults {
  double earth_pressure;
  double live_pressure;
  double bd_do, en_e, fs, deflection_pct;
  double stress;
};
CommonResults showIn(Units units, double pe_psf, double pl_psf, const PipeResponse& r);

// The single wheel: wheel load W [lb | kN], pipe length L [ft | m] and the
// impact factor If.  L above 3 ft is taken as 3 ft.
struct SingleWheelInputs {
  SoilPipeInputs soil;
  double wheel_load;
  double pipe_length;
  double impact_factor;
};
// True when the pipe length lies above 3 ft, in the units entered.
bool pipeLengthCapped(Units units, double pipe_length);
// The cap, 3 ft, in the units entered (0.9144 m).
double pipeLengthCap(Units units);
struct SingleWheelResults {
  CommonResults common;
  double l_2h, do_2h;  // rounded to two decimals
  double ch;           // three decimals
};
// PL = (W·If)/(Do·L)·Ch(L/2H, Do/2H), Do and L in ft.  H, L or Do of 0 raise
// DomainError besides the common faults.
SingleWheelResults singleWheel(Units units, EarthLoadMethod method, const SingleWheelInputs& in);

// Timoshenko's equation: wheel load W [lb | kN], imprint area A [in² | cm²],
// impact factor If.
struct TimoshenkoInputs {
  SoilPipeInputs soil;
  double wheel_load;
  double imprint_area;
  double impact_factor;
};
struct TimoshenkoResults {
  CommonResults common;
  double radius;  // equivalent radius of the imprint: ft | m (two decimals in ft)
};
// r = √(A/π) in ft, rounded to two decimals; PL = (If·W/A)·(1 − H³/(r² + H²)^1.5).
// A of 0 or below, and H = r = 0, raise DomainError besides the common faults.
TimoshenkoResults timoshenko(Units units, EarthLoadMethod method, const TimoshenkoInputs& in);

// Returns n / d, or raises DomainError for d of 0 or a result not finite.
double divide(double n, double d);

}  // namespace quarvel::buried_pe
