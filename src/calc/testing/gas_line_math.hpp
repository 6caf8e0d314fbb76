#pragma once
// Gas held in a rezizuzi section: the line pack between two pressures (Gas
// Engineers Handbook) and the blowdown of a section through stacks, with
// the time it takes and the gas lost (Natural Gas Measurement & Control).
// Both use the same average compressibility factor.  US customary units
// inside (psi, degF or degR, inches, miles or feet, MSCF).  Standard C++ only.

#include <string_view>

#include "common/units_math.hpp"

namespace quarvel::testing {

// Average compressibility factor of natural gas of specific gravity sg at
// p [psia] and T [degR]:
//   F = 1 + 344400 p 10^(1.875 sg) / T^3.825,  Z = 1 / F^2       for p >= 100
//   Z = 1 / (1 + 0.0002 p)                                       for p < 100
double gasCompressibility(double p_psia, double sg, double t_R);

// The length of a section in miles from the length as typed and the unit of
// its list: "feet" / 5280, "miles" as typed; under Metric "m" x 0.000621371,
// "km" (any other text) x 0.621371.
double sectionLength_mi(Units units, double length, std::string_view unit);

// ---- Line pack -------------------------------------------------------------

struct LinePackInputs {
  double t_F;            // average gas temperature
  double pb_psia;        // base pressure
  double p1_psig;        // upstream pressure
  double p2_psig;        // downstream pressure
  double d_in;           // internal pipe diameter
  double length;         // rezizuzi length in the unit of the list
  double feet_per_unit;  // 5280 for "miles", 1 for "feet"
  double sg;             // gas specific gravity
};

enum class LinePackStatus { Ok, DownstreamAboveUpstream };

struct LinePackResult {
  LinePackStatus status = LinePackStatus::Ok;
  double pavg_psia = 0;  // average pressure
  double z = 0;          // average compressibility factor
  double pack_mscf = 0;  // gas packed, thousand standard ft3 at pb and 520 degR
};

// Line pack of a section: with T = t + 520, P1a = Pb + P1, P2a = Pb + P2,
// S = P1a + P2a, the average pressure is
//   Pavg = Pb + P1 rounded to a whole psi (halves to even)  when P1 = P2,
//   Pavg = 2/3 (S - P1a P2a / S)                             when 0.8 P1a >= P2a,
//   Pavg = S / 2                                             otherwise;
// Z = gasCompressibility(Pavg, sg, T), Zb = 1 / (1 + 0.0002 Pb),
//   n    = (d 0.083333 3.14159)(d 0.083333) Pavg L / (Z 4 10.7316 T)  [lb-mol]
//   pack = n 10.7316 520 Zb 0.001 / Pb.
// A downstream pressure above the upstream one computes nothing.  Throws
// DomainError when a result has no finite value, or when equal pressures
// round outside the 16-bit whole numbers the rounding is held in.
LinePackResult linePack(const LinePackInputs& in);

// ---- Blowdown --------------------------------------------------------------

// The window's inputs: average initial pressure [psig], gas specific
// gravity, pipe and stack inside diameters [in], the section length in the
// unit of its list, the number of stacks and the choke factor.
struct BlowdownInputs {
  double p;
  double sg;
  double d_pipe;
  double d_stack;
  double length;
  std::string_view length_unit;
  double stacks;
  double choke_factor;
};

enum class BlowdownStatus { Ok, StackNotSmallerThanPipe };

struct BlowdownResult {
  BlowdownStatus status = BlowdownStatus::Ok;
  double time_min = 0;  // blowdown time
  double volume = 0;    // gas lost, MSCF
};

// Blowdown of a section at T = 580 degR, Pa = P + 14.71:
//   Z = gasCompressibility(Pa, sg, T), Zb = 1 / 1.002942,
//   A = (D 0.083333) 3.14159 (D 0.083333),
//   n = Pa A L 5280 / (Z 4 10.7316 T), V = n 10.7316 520 Zb 0.001 / 14.71 [MSCF]
//   t = (Fc 0.0588) P^0.333 sqrt(sg) (D / d)^2 (L / N)  [min], on the gauge P
// with L in miles by sectionLength_mi of the unit system's length list.  A
// stack not smaller than the pipe computes nothing; no finite result (a
// negative pressure or gravity, no stack) throws DomainError.
BlowdownResult blowdown(Units units, const BlowdownInputs& in);

}  // namespace quarvel::testing
