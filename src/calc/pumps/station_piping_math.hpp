#pragma once
// Liquid piping of a pump station by the velocity relation of API RP 14E:
//   V = 0.012 Q / d^2
// with Q the liquid flow rate [bbl/day], d the pipe internal diameter [in]
// and V the average flow velocity [ft/sec].  US customary units only.
// Standard C++ only; a zero diameter or velocity, or a square root of a
// negative number, throws DomainError.

namespace quarvel::pumps {

// The average flow velocity [ft/sec] of a flow rate [bbl/day] in a pipe of
// an internal diameter [in].
double stationPipingVelocity(double flow_rate_bbl_day, double internal_diameter_in);

// The internal diameter [in] that carries a flow rate [bbl/day] at an
// average velocity [ft/sec]:  d = sqrt(0.012 Q / V).
double stationPipingDiameter(double flow_rate_bbl_day, double velocity_ft_s);

}  // namespace quarvel::pumps
