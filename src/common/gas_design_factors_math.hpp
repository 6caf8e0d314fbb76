#pragma once
// The design factors of steel gas pipe that the crossing, maximum span and
// corroded-pipe windows offer in their lists: the design factor F by
// location class (49 CFR 192.111), the longitudinal joint factor E by pipe
// class (49 CFR 192.113) and the temperature derating factor T by gas
// temperature (49 CFR 192.115); ASME B31.8 gives the same figures.
// Standard C++ only.

#include <array>
#include <cstddef>
#include <string_view>

namespace quarvel {

struct LocationClassFactor {
  int locationClass;
  double f;
};
inline constexpr std::array<LocationClassFactor, 4> kDesignFactors{{{1, 0.72}, {2, 0.60}, {3, 0.50}, {4, 0.40}}};

// The pipe classes as the lists show them: two blanks after the pipe
// standard's designation.  The first kApiJointFactors rows are API 5L line
// pipe, the rest ASTM pipe; the A671 and A672 headings stand over their
// classes and have no factor (0).
struct JointFactor {
  std::string_view pipeClass;
  double e;
};
inline constexpr std::size_t kApiJointFactors = 5;
inline constexpr std::array<JointFactor, 22> kJointFactors{{
    {"API 5L  Seamless", 1.0},
    {"API 5L  Electric Resistance Welded", 1.0},
    {"API 5L  Electric Flash Welded", 1.0},
    {"API 5L  Submerged Arc Welded", 1.0},
    {"API 5L  Furnace Butt Welded", 0.6},
    {"ASTM A53  Seamless", 1.0},
    {"ASTM A53  Electric Resistance Welded", 1.0},
    {"ASTM A53  Furnace Butt Welded", 0.6},
    {"ASTM A106  Seamless", 1.0},
    {"ASTM A134  Electric Fusion Arc Welded", 0.8},
    {"ASTM A135  Electric Resistance Welded", 1.0},
    {"ASTM A139  Electric Fusion Welded", 0.8},
    {"ASTM A211  Spiral Welded Steel Pipe", 0.8},
    {"ASTM A333  Seamless", 1.0},
    {"ASTM A333  Electric Resistance Welded", 1.0},
    {"ASTM A381  Double Submerged-Arc-Welded", 1.0},
    {"ASTM A671  Electric Fusion Welded", 0.0},
    {"ASTM A671  EFW - Classes 13,23,33,43,53", 0.8},
    {"ASTM A671  EFW - Classes 12,22,32,42,52", 1.0},
    {"ASTM A672  Electric Fusion Welded", 0.0},
    {"ASTM A672  EFW - Classes 13,23,33,43,53", 0.8},
    {"ASTM A672  EFW - Classes 12,22,32,42,52", 1.0},
}};

// The gas temperature as the lists show it, in °F and (under Metric) in °C.
struct TemperatureDerating {
  std::string_view fahrenheit;
  std::string_view celsius;
  double t;
};
inline constexpr std::array<TemperatureDerating, 5> kTemperatureDerating{{{"250 or less", "121 or less", 1.000},
                                                                          {"300", "149", 0.967},
                                                                          {"350", "176", 0.933},
                                                                          {"400", "204", 0.900},
                                                                          {"450", "232", 0.867}}};

}  // namespace quarvel
