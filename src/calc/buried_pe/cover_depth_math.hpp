#pragma once
// A buried PE pipe under the earth load of its cover plus one live load that
// depends on the depth of cover (aircraft, Cooper E-80 railroad, AASHTO H-20
// on an unpaved road, AASHTO H-20 under a 12-inch pavement): the earth and
// live pressures on the crown, the soil support factor, the ring deflection
// by the Modified Iowa formula and the ring compressive stress.  Standard
// C++ only.

#include <optional>

#include "calc/buried_pe/pe_pipes_calculations_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::pe_live_loads {

enum class CoverLoad { Aircraft, CooperE80, H20NoPavement, H20ThickPavement };
enum class EarthLoadMethod { Prism, Marston, Combined };

// The inputs as the window shows them, in the units of its unit system.
struct CoverDepthInputs {
  double soil_weight;       // w: lb/ft³ | kN/m³
  double cover;             // H, soil height above the pipe crown: ft | m
  double trench_width;      // Bd at the pipe crown: ft | m
  double ku;                // Ku', friction coefficient of the trench load
  double soil_modulus;      // E', modulus of soil reaction: psi | kPa
  double native_modulus;    // E'n of the native soil: psi | kPa
  double lag_factor;        // DL, deflection lag factor
  double bedding_factor;    // K
  double outside_diameter;  // Do: in | mm
  double dr;                // dimension ratio DR (SDR)
  double pipe_modulus;      // E, apparent modulus of elasticity: psi | MPa
  double impact_factor = 1.0;  // IF, applied to the H-20 unpaved-road load only
};

// The results as the window shows them.
struct CoverDepthResults {
  double earth_pressure;  // P_E: lb/ft² | kPa
  double live_pressure;   // P_L: lb/ft² | kPa
  double bd_do;           // Bd/Do, rounded to two decimals
  double en_e;            // E'n/E', rounded to two decimals
  double fs;              // soil support factor, rounded to two decimals
  double deflection_pct;  // ring deflection, % of the diameter
  double stress;          // ring compressive stress: psi | kPa
  // The live-load curve's message when the cover lies outside its range.
  // Past the deep end the live pressure is 0 and the other results are
  // computed with it; at the shallow end (warning not negligible) only the
  // earth pressure is computed and the window shows no results.
  std::optional<CoverWarning> warning;
  bool complete() const { return !warning || warning->negligible; }
};

// In US customary units (Metric inputs divided by 0.157087 kN/m³ per lb/ft³,
// 0.3048 m/ft, 6.894757 kPa/psi, 25.4 mm/in and 0.006894757 MPa/psi):
//   P_E  the earth load of the method; P_L the live load of the curve
//        (aircraft psi × 144; H-20 unpaved × IF)
//   Bd/Do = Bd / (Do/12), E'n/E', Fs = SoilSupportFactor(Bd/Do, E'n/E')
//   ΔX/D [%] = (K·DL·P_E + K·P_L) / ((2E/3)·(1/(DR − 1))³ + 0.061·Fs·E') / 144 × 100
//   S [psi]  = (P_E + P_L)·DR / 288
// Metric pressures show × 0.04788026 kPa per lb/ft², the stress × 6.894757.
// A division by zero (Bd, Ku', Do or E' of 0, DR of 1, a zero denominator)
// or any result that is not finite raises DomainError.
CoverDepthResults coverDepthLoads(Units units, CoverLoad load, EarthLoadMethod method, const CoverDepthInputs& in);

}  // namespace quarvel::pe_live_loads
