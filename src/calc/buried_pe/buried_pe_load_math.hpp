#pragma once
// A buried PE pipe under the earth load of its cover plus a load standing on
// the ground surface.  The steps every window of the family shares (the
// soil and pipe inputs, the earth pressure of the chosen method, the soil
// support factor, the ring deflection and the compressive stress) and the
// wheel loads: a single wheel over the pipe as a concentrated load, or a
// wheel imprint on an unpaved road spread by Timoshenko's equation.
// Standard C++ only; every value is in US customary units (the windows'
// boxes bring Metric values to them and back), but for the wheel imprint
// area, taken as typed.

#include "calc/buried_pe/pe_pipes_calculations_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::buried_pe {

enum class EarthLoadMethod { Prism, Marston, Combined };

// Where the surface load stands: over the pipe, or beside it.
enum class Placement { OverPipe, NotOverPipe };

// Square centimetres per square inch, of the wheel imprint area.
inline constexpr double kCm2PerIn2 = 6.4516;

// The soil and pipe inputs of every buried-PE load window.
struct SoilPipeInputs {
  double soil_weight;       // w [lb/ft³]
  double cover;             // H above the pipe crown [ft]
  double trench_width;      // Bd at the crown [ft]
  double ku;                // Ku', friction coefficient of the trench load
  double soil_modulus;      // E', modulus of soil reaction [psi]
  double native_modulus;    // E'n of the native soil [psi]
  double lag_factor;        // DL, deflection lag factor
  double bedding_factor;    // K
  double outside_diameter;  // Do [in]
  double dr;                // DR or SDR
  double pipe_modulus;      // E, apparent modulus of elasticity [psi]
};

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

// The results every window shows: the pressures [lb/ft²], the ratios, the
// deflection [%] and the stress [psi].
struct CommonResults {
  double earth_pressure;
  double live_pressure;
  double bd_do, en_e, fs, deflection_pct;
  double stress;
};
CommonResults commonResults(double pe_psf, double pl_psf, const PipeResponse& r);

// The single wheel: wheel load W [lb], pipe length L [ft] and the impact
// factor If.  L above 3 ft is taken as 3 ft.
struct SingleWheelInputs {
  SoilPipeInputs soil;
  double wheel_load;
  double pipe_length;
  double impact_factor;
};
// The longest pipe length the wheel load is spread over [ft].
inline constexpr double kPipeLengthCapFt = 3.0;
// True when the pipe length [ft] lies above the cap.
bool pipeLengthCapped(double pipe_length_ft);
struct SingleWheelResults {
  CommonResults common;
  double l_2h, do_2h;  // rounded to two decimals
  double ch;           // three decimals
};
// PL = (W·If)/(Do·L)·Ch(L/2H, Do/2H), Do and L in ft.  H, L or Do of 0 raise
// DomainError besides the common faults.
SingleWheelResults singleWheel(EarthLoadMethod method, const SingleWheelInputs& in);

// Timoshenko's equation: wheel load W [lb], imprint area A as typed
// [in² | cm²], impact factor If.
struct TimoshenkoInputs {
  SoilPipeInputs soil;
  double wheel_load;
  double imprint_area;
  double impact_factor;
};
struct TimoshenkoResults {
  CommonResults common;
  double radius;  // equivalent radius of the imprint [ft], two decimals
};
// The imprint area in ft² of an area typed in in², or under Metric in cm²
// (÷ 6.4516 cm²/in²): no common quantity is an area in square inches.
double imprintAreaFt2(Units units, double typed);
// r = √(A/π) in ft, rounded to two decimals; PL = (If·W/A)·(1 − H³/(r² + H²)^1.5).
// A of 0 or below, and H = r = 0, raise DomainError besides the common faults.
TimoshenkoResults timoshenko(Units units, EarthLoadMethod method, const TimoshenkoInputs& in);

// Returns n / d, or raises DomainError for d of 0 or a result not finite.
double divide(double n, double d);

}  // namespace quarvel::buried_pe
