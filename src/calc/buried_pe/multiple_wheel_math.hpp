#pragma once
// A buried PE pipe under wheel loads taken as concentrated point loads at
// the ground surface (Boussinesq), either two equal wheels of an axle with
// the pipe midway between them, or one wheel beside the pipe, plus the earth
// load of its cover: the earth and live pressures on the crown, the soil
// support factor, the ring deflection by the Modified Iowa formula and the
// ring compressive stress.  Standard C++ only.

#include "calc/buried_pe/cover_depth_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::pe_multiple_wheels {

using pe_live_loads::EarthLoadMethod;

enum class WheelPlacement {
  OverPipe,     // the pipe under an axle, midway between its two wheels
  NotOverPipe,  // one wheel at a horizontal distance from the pipe
};

// The inputs as the window shows them, in the units of its unit system.
struct MultipleWheelInputs {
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
  double wheel_load;        // W: lb | kN
  double x_distance;        // X, horizontal distance to the point of load: ft | m
  double impact_factor;     // I_f
};

// The results as the window shows them.
struct MultipleWheelResults {
  double earth_pressure;  // P_E: lb/ft² | kPa
  double distance;        // R, point of load to the pipe: ft | m
  double live_pressure;   // P_L: lb/ft² | kPa
  double bd_do;           // Bd/Do, rounded to two decimals
  double en_e;            // E'n/E', rounded to two decimals
  double fs;              // soil support factor, rounded to two decimals
  double deflection_pct;  // ring deflection, % of the diameter
  double stress;          // ring compressive stress: psi | kPa
};

// In US customary units (Metric inputs divided by 0.157087 kN/m³ per lb/ft³,
// 0.3048 m/ft, 6.894757 kPa/psi, 25.4 mm/in, 0.006894757 MPa/psi and
// 0.0044482216 kN/lb):
//   R    over the pipe √(H² + X²); beside it √(X² + (H + Do/24)²) − Do/24
//   P_1  = H³·(I_f·3·W) / (R⁵·6.2831853); P_L = 2·P_1 over the pipe, P_1 beside it
//   Bd/Do = Bd / (Do/12), E'n/E', Fs = SoilSupportFactor(Bd/Do, E'n/E')
//   ΔX/D [%] = (K·DL·P_E + K·P_L) / ((2E/3)·(1/(DR − 1))³ + 0.061·Fs·E') / 144 × 100
//   S [psi]  = (P_E + P_L)·DR / 288
// Metric pressures show × 0.04788026 kPa per lb/ft², R × 0.3048, the stress
// × 6.894757.  A division by zero (Bd, Ku', Do or E' of 0, DR of 1, R of 0,
// a zero denominator) or any result that is not finite raises DomainError.
MultipleWheelResults multipleWheelLoads(Units units, WheelPlacement placement, EarthLoadMethod method,
                                        const MultipleWheelInputs& in);

}  // namespace quarvel::pe_multiple_wheels
