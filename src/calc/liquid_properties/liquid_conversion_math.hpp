#pragma once
// Liquid gravity and viscosity conversions of frmLiquidConversion: specific
// gravity to and from degrees API and degrees Baumé, and kinematic viscosity
// in centistokes to Saybolt Universal Seconds after ASTM D 2161.  US
// customary units in both unit systems.  Standard C++ only.

#include <optional>

#include "common/api_gravity_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::liquid_properties {

// °API from and to SG: apiFromSpecificGravity and specificGravityFromApi of
// common/api_gravity_math.hpp.

// °Bé = 140 / SG − 130 and SG = 140 / (°Bé + 130), the Baumé scale of liquids
// lighter than water.  SG 0 or °Bé −130 raises DomainError.
double baumeFromSpecificGravity(double sg);
double specificGravityFromBaume(double baume);

// A liquid temperature box in °F: as typed, or under Metric
// 9/5 °C + 32 (an offset, which the quantity table does not convert).
inline double temperatureBox_F(Units units, double typed) {
  return units == Units::Metric ? 9.0 / 5.0 * typed + 32.0 : typed;
}

// --- The two gravity converters (Command1: °API, Command2: °Baumé) ----------

enum class DegreeScale { Api, Baume };
enum class GravityScale { SpecificGravity, Degrees };

enum class GravityOutcome {
  Converted,  // `value` is the result: degrees "#,##0.0", specific gravity "0.0000"
  CopyInput,  // same scale on both sides: the window copies its input text as typed
  Refused,    // a specific gravity above 1.0: beep and focus, the box keeps its text
};

struct GravityConversion {
  GravityOutcome outcome = GravityOutcome::Converted;
  double value = 0;
};

// Converts the value of the From box between specific gravity and the
// degree scale of the converter.  A specific gravity above 1.0 is refused
// (1.0 itself is converted), also when both sides show specific gravity;
// degrees are never range-tested.
GravityConversion convertGravity(DegreeScale scale, double value, GravityScale from,
                                 GravityScale to);

// --- Saybolt viscosity (Command3) --------------------------------------------

// Saybolt Universal viscosity at 100 °F of a kinematic viscosity in cSt
// (ASTM D 2161, constants as the window stores them):
//   SUS = 4.6324 ν + (1.0 + 0.03264 ν) / ((3930.2 + 262.7 ν + 23.97 ν² + 1.646 ν³) × 0.00001)
double cSt_To_SSU100(double nu_cSt);

struct SayboltViscosity {
  double sus_100F = 0;  // Text1(6), "#,##0.00"
  double sus_t = 0;     // Text1(7), "#,##0.00"
};

enum class SayboltStop {
  None,
  Viscosity,    // Text1(4) not a number or below 0: beep and focus, the box keeps its text
  Temperature,  // Text1(5) not a number: likewise
};

struct SayboltOutcome {
  SayboltStop stop = SayboltStop::None;
  SayboltViscosity result;
};

// The viscosity converter on its two boxes as read (no value when a box does
// not hold a number), checked in box order: ν ≥ 0 in cSt, then any
// temperature t in °F.  The viscosity at t is the ASTM D 2161 temperature
// correction (1 + 0.000061 (t − 100)) × SUS(100 °F).
SayboltOutcome convertToSaybolt(std::optional<double> nu_cSt, std::optional<double> t_F);

}  // namespace quarvel::liquid_properties
