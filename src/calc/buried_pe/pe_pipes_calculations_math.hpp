#pragma once
// PE_Pipes_Calculations: the coefficient tables and the load functions of
// buried polyethylene pipe, shared by every buried-PE-pipe load window (the
// cover-depth live loads, the wheel loads and the static surcharges).
// Standard C++ only; the functions hold no state, read no file and show no
// message.  Every quantity is in US customary units: callers that work in SI
// units convert before the call and after it.
//
// The coefficients (influence factor Ic of a uniformly loaded rectangle after
// Boussinesq, wheel-load coefficient Ch, soil support factor Fs) and the
// live-load curves (polynomial fits of the AASHTO H-20, Cooper E-80 and
// aircraft loadings against the depth of cover) are those of the Plastics
// Pipe Institute's handbook "Design of PE Piping Systems"; the earth load is
// the prism load and Marston's trench load.

#include <optional>
#include <string_view>

namespace quarvel::buried_pe {

// Rounds to a number of decimals, a tie going to the even digit: the
// explicit rounding of the ratios (two decimals) and of the table look-ups
// (three decimals).
double roundHalfEven(double value, int decimals);

// --- Coefficient tables ----------------------------------------------------
// Each takes two ratios (the first is looked up on the rows of its table,
// the second on its columns) and returns the coefficient by bilinear
// interpolation, rounded to three decimals.  A ratio lying exactly on a grid
// line is first raised by 0.0001 (for Ic and Ch, unless both ratios equal
// the same grid value); a ratio outside its axis is clamped to the axis' end,
// and a clamped ratio is read on its grid line without interpolation along
// the other axis.  Every finite pair yields a value; NaN raises DomainError.

// Ic(n, m): n = N/H, m = M/H, the sides of a uniformly loaded surface
// rectangle over the soil height above the pipe crown.
double InfluenceFactorIc(double n_ratio, double m_ratio);
// Ch(L/2H, Do/2H): a single wheel load over a pipe of length L and outside
// diameter Do at soil height H.
double WheelLoadCoefficientCh(double l_2h_ratio, double do_2h_ratio);
// Fs(Bd/Do, E'n/E'): trench width at the crown over the pipe's outside
// diameter, and the native soil's modulus of soil reaction over that of the
// embedment.
double SoilSupportFactor(double bd_do_ratio, double en_e_ratio);

// --- Earth load ----------------------------------------------------------
struct EarthLoads {
  double prism_psf;     // w·H
  double marston_psf;   // w·Bd·(1 − e^(−2·Ku'·H/Bd)) / (2·Ku')
  double combined_psf;  // 0.4·prism + 0.6·Marston
};

// The vertical soil pressure on the pipe crown by the prism load, Marston's
// trench load and their weighted combination, all three on every call, for
// the unit weight of soil w [lb/ft³], the soil height above the crown H [ft],
// the trench width at the crown Bd [ft] and the friction coefficient Ku'.
// A trench width or Ku' of 0 (Marston divides by both) and any result that
// is not finite raise DomainError.
EarthLoads EarthLoadPressures(double w_lb_ft3, double h_ft, double bd_ft, double ku);

// --- Live loads ----------------------------------------------------------
// The message the caller shows (a warning with an OK button) when the cover
// lies outside the range of a live-load curve.
struct CoverWarning {
  std::string_view title;
  std::string_view text;
  // Past the deep end of the curve the live load that reaches the pipe is
  // negligible and 0 is the answer; at the shallow end the cover is not
  // recommended and the curve has no answer at all.
  bool negligible;
};

struct LiveLoad {
  // The pressure on the pipe crown; 0 when the cover is out of range.
  double pressure;
  // Set when the cover is out of range.  A negligible live load goes on as
  // 0; a cover that is not recommended has no live load, and the caller
  // shows the warning instead of results.
  std::optional<CoverWarning> warning;
};

// Cooper E-80 railroad loading, impact included, for 2 <= H <= 30 ft [lb/ft²];
// never below 100 lb/ft² from 15 ft on.
LiveLoad CooperE80LiveLoad(double h_ft);
// AASHTO H-20 truck loading under an unpaved road or flexible pavement,
// without impact, for 1.5 <= H <= 10 ft [lb/ft²]; the caller applies its
// impact factor.
LiveLoad H20LiveLoadNoPavement(double h_ft);
// AASHTO H-20 truck loading under a 12-inch rigid pavement, impact included,
// for 1 <= H <= 8 ft [lb/ft²].
LiveLoad H20LiveLoadThickPavement(double h_ft);
// Aircraft loading for 2 <= H <= 24 ft [lb/in²]; callers multiply by 144 to
// get lb/ft².
LiveLoad AircraftLiveLoad(double h_ft);

}  // namespace quarvel::buried_pe
