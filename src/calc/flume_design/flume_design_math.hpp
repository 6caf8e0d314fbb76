#pragma once
// Design of an open drainage channel (flume) of trapezoidal section for the
// storm runoff of a small watershed: the section's area and wetted
// perimeter, Manning's roughness coefficient composed after Cowan (base
// value, four modifiers and the meander of the reach, as tabulated in Chow,
// Open-Channel Hydraulics), the peak runoff by the rational method Q = C I A,
// and a lined channel sized by Manning's equation with the tractive shear
// stress of FHWA HEC-15; and the window's reference lists and runoff table.
// US customary units only (ft, acres, in/h, ft3/s, lb/ft2).  Standard C++
// only.
//
// Side slopes are given as rise over run: a side of slope z climbing the
// depth y spans y / z horizontally; the two sides may differ.  Results that
// are not finite numbers (a zero slope, perimeter, roughness or velocity, a
// negative base under a fractional power) raise DomainError.

#include <array>
#include <string_view>

namespace quarvel::flume_design {

struct ChannelSection {
  double area_ft2;
  double perimeter_ft;
};

// A = (y / zL)(y / 2) + (y / 2)(y / zR) + b y
// P = b + sqrt(y^2 + (y / zL)^2) + sqrt(y^2 + (y / zR)^2)
ChannelSection trapezoidSection(double b_ft, double zLeft, double zRight, double y_ft);

enum class Meander { Minor, Appreciable, Severe };

struct Roughness {
  double ratio;  // meandering length over straight length
  Meander degree;
  double n;  // total roughness coefficient
};

// Straight-channel subtotal ns = nb + n1 + n2 + n3 + n4 (Cowan).
double straightChannelSubtotal(double base, double irregularity, double variations, double obstructions,
                               double vegetation);

// The meander modifier on ns by the ratio r = meandering / straight length:
// r < 1.2 minor (n = ns); 1.2 <= r <= 1.5 appreciable (n = ns + 0.15 ns);
// r > 1.5 severe (n = ns + 0.30 ns).
Roughness meanderedRoughness(double ns, double straight_ft, double meandering_ft);

// The land-conditions sheet: C times A of one sub-area, in single precision.
float runoffProduct(float c, float area_acres);

struct PeakRunoff {
  double c;            // composite runoff coefficient, sum(C A) / sum(A)
  double q2_ft3_s;     // A I2 C
  double q10_ft3_s;    // A I10 C
};

// Rational method Q = C I A, one acre-inch per hour taken as one ft3/s.
PeakRunoff rationalRunoff(double area_acres, double ca_acres, double i2_in_h, double i10_in_h);

// Full-bank flow of the natural channel by Manning's equation as the
// flume method writes it: Q = (1.489 / n) A (A / P)^0.667 S^0.5.
double fullBankFlow(double area_ft2, double perimeter_ft, double slope_ft_ft, double n);

enum class DesignBasis { StormFlow, FullBankFlow };

// The design flow is the smaller of the two; a tie goes to the full-bank flow.
DesignBasis designBasis(double fullBank_ft3_s, double storm_ft3_s);

struct LiningDesign {
  double depth_ft;
  double area_ft2;
  double perimeter_ft;
  double radius_ft;
  double velocity_ft_s;  // V = R^0.667 (1.489 / n) S^0.5
  double pipeArea_ft2;   // Q / V
};

// The bound of the depth search: 20 000 steps of 0.01 ft, 200 ft above the
// trial depth, far beyond any drainage channel.
inline constexpr int kMaxDepthSteps = 20000;

// Steps the depth of the lined section up from the trial depth y0 by 0.01 ft
// until Manning's velocity is at least the assumed velocity less 0.02 ft/s;
// the trial depth itself is the result when it already passes.  A search
// that reaches its bound, or a pass without a finite velocity, raises
// DomainError.
struct LinedSection {
  double q_ft3_s = 0;               // design flow Q
  double assumedVelocity_ft_s = 0;  // Va
  double b_ft = 0;                  // bottom width
  double zLeft = 0;                 // side slopes, horizontal to vertical
  double zRight = 0;
  double y0_ft = 0;                 // trial depth
  double nLining = 0;               // Manning's n of the lining
  double slope_ft_ft = 0;           // channel slope S
};
LiningDesign designLining(const LinedSection& s);

// Flow area by continuity, Q / Va.
double continuityArea(double q_ft3_s, double velocity_ft_s);

// Tractive shear stress of HEC-15, tau = d 62.4 S [lb/ft2] (62.4 lb/ft3 the
// unit weight of water).
double tractiveShearStress(double depth_ft, double slope_ft_ft);

// --- The reference lists and the table of the window ---------------------------

// An item of a list and the value it writes into its box (an empty value:
// the user types one from the range the item names).
struct ListValue {
  std::string_view item;
  std::string_view value;
};

// Cowan's base value of n by the material of the channel, and his modifiers
// for the degree of irregularity and for the variations of the section.
inline constexpr std::array<ListValue, 4> kCowanMaterials{{
    {"Channels in earth", "0.02"},
    {"Channels in fine gravel", "0.024"},
    {"Channels cut into rock", "0.025"},
    {"Channels in coarse gravel", "0.028"},
}};
inline constexpr std::array<ListValue, 4> kCowanIrregularity{{
    {"Smooth - The best obtainable for the materials", "0.000"},
    {"Minor - Well dredged channels; slightly eroded", "0.005"},
    {"Moderate - Fair to poorly dredged channels", "0.010"},
    {"Severe - Badly sloughed banks of natural channels", "0.020"},
}};
inline constexpr std::array<ListValue, 3> kCowanVariations{{
    {"Changes in size or shape occuring gradually", "0.000"},
    {"Large or small sections alternating ocassionally", "0.005"},
    {"Large or small sections alternating frequently", ""},
}};

// Cowan's modifiers for vegetation and obstructions: the user types the
// value from the range of the item.  The severe degree of obstruction after
// Cowan's table: 0.040 to 0.060.
inline constexpr std::array<std::string_view, 4> kCowanVegetation{{
    "Low Effect - Select and enter value from 0.005 - 0.010",
    "Medium Effect - Select and enter value from 0.010 - 0.025",
    "High Effect - Select and enter value from 0.025 - 0.050",
    "Very high Effect - Select and enter value from 0.050 - 0.100",
}};
inline constexpr std::array<std::string_view, 4> kCowanObstructions{{
    "Negligible",
    "Minor - Select and enter value from 0.010 - 0.015",
    "Appreciable - Select and enter value from 0.020 - 0.030",
    "Severe - Select and enter value from 0.040 - 0.060",
}};

// Manning's n of the channel linings.
inline constexpr std::array<ListValue, 9> kLiningRoughness{{
    {"Asphaltic concrete, machine placed", "0.014"},
    {"Asphalt, exposed prefabricated", "0.015"},
    {"Concrete", "0.015"},
    {"Metal, corrugated", "0.024"},
    {"Plastic", "0.013"},
    {"Shotcrete", "0.017"},
    {"Gabion", "0.030"},
    {"Earth", "0.020"},
    {"Erosion Control Blankets", "0.30"},
}};

// Typical runoff coefficients C of the rational formula by land use: the
// row of the reference sheet, the land conditions and the range of C.
struct RunoffCoefficient {
  int row;
  std::string_view conditions;
  std::string_view c;
};
inline constexpr std::array<RunoffCoefficient, 41> kRunoffCoefficients{{
    {1, "BUSINESS:", ""},
    {2, "Downtown areas", "0.70 - 0.95"},
    {3, "Neighborhood areas", "0.50 - 0.70"},
    {5, "RESIDENTIAL:", ""},
    {6, "Single-family areas", "0.30 - 0.50"},
    {7, "Multi units, detached", "0.40 - 0.60"},
    {8, "Multi units, attached", "0.60 - 0.75"},
    {9, "Suburban", "0.25 - 0.40"},
    {11, "INDUSTRIAL:", ""},
    {12, "Light areas", "0.50 - 0.80"},
    {13, "Heavy areas", "0.60 - 0.90"},
    {15, "Park, cemeteries", "0.10 - 0.25"},
    {17, "Playgrounds", "0.20 - 0.35"},
    {19, "Railroads yard areas", "0.20 - 0.40"},
    {21, "Unimproved Areas", "0.10 - 0.30"},
    {23, "STREETS:", ""},
    {24, "Asphalt", "0.70 - 0.95"},
    {25, "Concrete", "0.80 -0.95"},
    {26, "Brick", "0.70 - 0.85"},
    {28, "Drives and walks", "0.75 - 0.85"},
    {30, "Roofs", "0.75 - 0.85"},
    {32, "LAWNS:", ""},
    {33, "Sandy soil, flat, 2%", "0.05 - 0.10"},
    {34, "Sandy soil, ave.,  2 - 7%", "0.10 - 0.15"},
    {35, "Sandy soil, steep, 7%", "0.15 - 0.20"},
    {36, "Heavy soil, flat, 2%", "0.13 - 0.17"},
    {37, "Heavy soil, ave., 2 - 7%", "0.18 - 0.22"},
    {38, "Heavy soil, steep, 7%", "0.25 - 0.35"},
    {40, "AGRICULTURAL LAND:", ""},
    {41, "Bare packed soil:", ""},
    {42, "Smooth", "0.30 - 0.60"},
    {43, "Rough", "0.20 - 0.50"},
    {44, "Cultivated rows:", ""},
    {45, "Heavy soil no crop", "0.30 - 0.60"},
    {46, "Heavy soil with crop", "0.20 - 0.50"},
    {47, "Sandy soil no crop", "0.20 - 0.40"},
    {48, "Sandy soil with crop", "0.10 - 0.25"},
    {49, "Pasture:", ""},
    {50, "Heavy soil", "0.15 - 0.45"},
    {51, "Sandy soil", "0.05 - 0.25"},
    {52, "Woodlands", ""},
}};

}  // namespace quarvel::flume_design
