#pragma once
// Speed of a pressure wave in a liquid-filled steel pipe (Korteweg's
// thin-walled pipe formula), from the adiabatic bulk modulus of the liquid
// (BulkModulus, the correlation for hydrocarbon liquids).  Shared by the wave
// speed window and the surge analysis.  US customary units: psi, degF,
// inches, ft/s.  Standard C++ only.

#include "calc/liquid_properties/bulk_modulus_math.hpp"
#include "calc/liquid_properties/liquid_conversion_math.hpp"
#include "common/shared_routines_math.hpp"

namespace quarvel::liquid_properties {

// Pressure wave speed [ft/s] in a steel pipe (E = 30,000,000 psi) of outside
// diameter od and wall thickness wt, full of a liquid of bulk modulus K:
//   a = sqrt(144 K / (1.938 sg)) / sqrt(1 + (od/wt) (K / 30,000,000))
// 144 turns psi into lb/ft2, 1.938 sg is the density in slug/ft3; no pipe
// restraint factor.  Throws DomainError when a root or a ratio has no value
// (a wall thickness or a gravity of 0, a negative modulus).
double WaveSpeed(double k_psi, double od_in, double wt_in, double sg);

// Results of the wave speed window: the bulk modulus in psi and the wave
// speed in ft/s.
struct WaveSpeedResults {
  double bulk_modulus;
  double wave_speed;
};

// The window's inputs: the temperature as typed, the others in US
// customary units.
struct WaveSpeedInputs {
  double od = 0;           // outside diameter [in]
  double wt = 0;           // wall thickness [in]
  double sg = 0;           // specific gravity
  double temperature = 0;  // [degF | degC]
  double pressure = 0;     // [psig]
};

// The window's calculation: a Metric temperature is taken as
// degF = 9/5 degC + 32.  The wave speed is computed from the unrounded
// modulus.
WaveSpeedResults calcWaveSpeed(Units units, const WaveSpeedInputs& in);

}  // namespace quarvel::liquid_properties
