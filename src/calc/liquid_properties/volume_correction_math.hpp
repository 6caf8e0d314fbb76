#pragma once
// Volume correction of a petroleum liquid for thermal expansion after API 2540
// (Manual of Petroleum Measurement Standards, chapter 11.1): from a specific
// gravity read at the liquid temperature to the density at the reference
// temperature, the coefficient of thermal expansion and the volume
// correction factor.  Degrees Fahrenheit and kg/m3 throughout.
// Standard C++ only.

#include <array>
#include <string_view>

#include "calc/liquid_properties/liquid_conversion_math.hpp"
#include "common/shared_routines_math.hpp"

namespace quarvel::liquid_properties {

// One liquid type of API 2540: the list text that names it, the range of
// specific gravity the correlation covers (both limits included) and the
// default correlation constants K0 [kg2/m6 per degF] and K1 [kg/m3 per degF].
struct Api2540LiquidType {
  std::string_view name;
  double sg_min;
  double sg_max;
  double k0;
  double k1;
};

// The four liquid types, in the order of the liquid type list.
inline constexpr std::array<Api2540LiquidType, 4> Api2540LiquidTypes{{
    {"Crude Oils", 0.611, 1.076, 341.0957, 0.0},
    {"Diesels and Fuel Oils", 0.84, 1.075, 103.872, 0.2701},
    {"Jet Fuels and Kerosenes", 0.789, 0.8395, 330.301, 0.0},
    {"Gasolines and Naphthenes", 0.653, 0.7705, 192.4571, 0.0},
}};

// The type whose list text is `name` exactly, or nullptr.
const Api2540LiquidType* findApi2540LiquidType(std::string_view name);

// The range check of the window: sg_min <= sg <= sg_max of the type.
bool api2540GravityInRange(const Api2540LiquidType& type, double sg);

// Raised when the density iteration does not settle (at large temperature
// differences the rounded estimates can alternate for ever) or when the
// rounded volume correction factor falls to zero.
class VolumeCorrectionOutOfRange : public DomainError {
 public:
  VolumeCorrectionOutOfRange() = default;
};

// The iteration gives up after this many passes (converging cases need well
// under thirty, even several hundred degrees from the reference).
inline constexpr int kApi2540MaxPasses = 1000;

struct Api2540Result {
  double hyc;            // hydrometer correction factor (1 without it)
  double rho_obs_kg_m3;  // observed density, sg x 999.012
  double rho0_kg_m3;     // observed density corrected for the hydrometer
  double rho_kg_m3;      // density at the reference temperature: the estimate of the last pass
  double alpha_per_F;    // coefficient of thermal expansion
  double vcf;            // volume correction factor
  double corrected_sg;   // rho_kg_m3 / 999.012
  int passes;            // passes of the iteration
};

// API 2540 chapter 11.1 with its intermediate roundings (halves away from
// zero, judged on the value to 15 significant digits):
//   HYC = 1 - 0.00001278 dT - 0.0000000062 dT^2      (with hydrometer correction)
//   rho0 = sg x 999.012 x HYC
//   repeat: alpha = K0/rho^2 + K1/rho,  VCF = exp(-alpha dT (1 + 0.8 alpha dT)),
//           rho_new = rho0 / VCF        until |rho_new - rho| <= 0.005 kg/m3
// with dT = t_liquid - t_ref.  Throws VolumeCorrectionOutOfRange when the
// iteration does not settle within kApi2540MaxPasses or VCF rounds to 0, and
// DomainError for any other value that is not finite (a gravity of 0).
Api2540Result Api2540Correction(double sg, double t_liquid_F, double t_ref_F, double k0, double k1,
                                bool hydrometer);

// The inputs of the volume correction window as typed: the temperatures in
// degF, or in degC under Metric.
struct VolumeCorrectionInputs {
  double k0 = 0;
  double k1 = 0;
  double t_ref = 0;     // reference temperature
  double sg = 0;        // specific gravity at the liquid temperature
  double t_liquid = 0;  // liquid temperature
  bool hydrometer = false;
};

// A temperature box of the volume correction window in degF: as typed, or
// under Metric degC x 9/5 + 32, multiplied before it is divided.
double api2540Temperature_F(Units units, double typed);

// The calculation of the volume correction window, after its numeric and
// range checks: a Metric temperature is taken by api2540Temperature_F; the
// results are shown as computed (alpha per degF in both unit systems).
Api2540Result calcVolumeCorrectionFactors(Units units, const VolumeCorrectionInputs& in);

}  // namespace quarvel::liquid_properties
