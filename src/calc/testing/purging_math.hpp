#pragma once
// Purging a gas rezizuzi section full of air by injecting gas at one end and
// venting through a blow-off valve at the other (Natural Gas Measurement &
// Control): the flow at critical velocity through the valve, the injection
// pressure by the Weymouth relation, the volume of the section and, by two
// methods A and B, the minimum and recommended purge times and the gas lost.
// US customary units (psig, inches, miles, MSCF); under Metric the length
// list and the section volume have figures of their own.  Standard C++ only.

#include <string_view>

#include "common/units_math.hpp"

namespace quarvel::testing {

// The blow-off coefficient [MSCF/(h psia)] of a standard blow-off valve
// size [in] of the size list ("1" 0.75 ... "10" 72); 0 for another text.
double blowOffCoefficient(std::string_view size_in);

// The window's inputs: blow-off pressure just upstream of the valve [psig],
// blow-off coefficient [MSCF/(h psia)], internal diameter [in], section
// length in the unit of its list, and the valve size [in].
struct PurgingInputs {
  double p;
  double k;
  double d;
  double length;
  std::string_view length_unit;
  double valve_size_in;
};

enum class PurgingStatus { Ok, ValveBiggerThanPipe };

// Results: flow at critical velocity [MSCFH], injection pressure [psig]
// (absolute as computed), volume of the section as shown [MCF | m3, by
// sectionVolumeShown], purge times [min] and gas lost [MSCF].
struct PurgingResult {
  PurgingStatus status = PurgingStatus::Ok;
  double flow = 0;
  double injection_pressure = 0;
  double section_volume = 0;
  double min_time_a = 0, recommended_time_a = 0, lost_min_a = 0, lost_recommended_a = 0;
  double min_time_b = 0, recommended_time_b = 0, lost_min_b = 0, lost_recommended_b = 0;
};

// With Pabs = P + 14.73, d [in] and L [mi]:
//   Q    = Pabs K                                   flow at critical velocity
//   C    = 0.0361 d^2.6666666667, Cp = C / sqrt(L)
//   Pinj = sqrt(Pabs^2 + (sqrt(L) Q / C)^2)         injection pressure
//   Pavg = ((Pabs + Pinj) - Pabs Pinj / (Pabs + Pinj)) 0.6666666666667
//   tA   = d^2 0.117 L Pavg sqrt(L) / (sqrt(Pinj^2 - Pabs^2) C)
//   X = Cp^2 / (K^2 + Cp^2), Y = X / (X + 1) + 1, Z = sqrt(K^2 / (K^2 + Cp^2)) Cp
//   tB   = d^2 0.078 L Y / Z; recommended times 2 tA, 2 tB
//   V    = d^2 0.028798 L                           volume of the section [MCF]
//   F    = sqrt(Pinj^2 - Cp^2 Pinj^2 / (K^2 + Cp^2)) Cp
//   lost = F (time / 60) - V for each of the four times.
// with L by sectionLength_mi of the unit system's length list.  A valve
// larger than the pipe computes nothing; no finite result (a zero length or
// coefficient) throws DomainError.
PurgingResult purging(Units units, const PurgingInputs& in);

// The volume of the section as the window shows it: MCF, or under Metric m3
// by this window's own 28.3168 m3 per MCF (not the 28.32784 of standard gas).
double sectionVolumeShown(Units units, double v_mcf);

}  // namespace quarvel::testing
