#pragma once
// The line solvers as their windows run them: the boxes of a quantity read
// through the common factors (under Metric the pressures in MPa, the
// diameters and the roughness in mm, the elevations in m) and the results
// of a quantity shown through them (the head loss in m, the velocity in
// m/s, a solved pressure in MPa, a solved diameter in mm).  The flow, the
// length and the viscosity convert by their lists, in the formulas.

#include "calc/darcy_weisbach/darcy_weisbach_math.hpp"
#include "calc/darcy_weisbach/flow_rate_math.hpp"
#include "calc/darcy_weisbach/pressure_drop_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::darcy_weisbach::as_shown {

inline double in(Units u, Quantity q, double typed) { return QuantityTable().workingValue(u, q, typed); }
inline double out(Units u, Quantity q, double working) { return QuantityTable().shownValue(u, q, working); }

inline LiquidLine read(Units u, LiquidLine l) {
  l.roughness = in(u, Quantity::Inches, l.roughness);
  l.upstream_elevation = in(u, Quantity::Feet, l.upstream_elevation);
  l.downstream_elevation = in(u, Quantity::Feet, l.downstream_elevation);
  return l;
}

inline DiameterResult internalDiameter(Units u, const UnitFactors& factors, DiameterInputs i) {
  i.line = read(u, i.line);
  i.upstream_pressure = in(u, Quantity::Psi, i.upstream_pressure);
  i.downstream_pressure = in(u, Quantity::Psi, i.downstream_pressure);
  DiameterResult r = darcy_weisbach::internalDiameter(u, factors, i);
  r.head_loss = out(u, Quantity::Feet, r.head_loss);
  r.internal_diameter = out(u, Quantity::Inches, r.internal_diameter);
  r.velocity = out(u, Quantity::Feet, r.velocity);
  return r;
}

inline PressureInputs read(Units u, PressureInputs i) {
  i.line = read(u, i.line);
  i.given_pressure = in(u, Quantity::Psi, i.given_pressure);
  i.internal_diameter = in(u, Quantity::Inches, i.internal_diameter);
  return i;
}

inline PressureResult shown(Units u, PressureResult r) {
  r.head_loss = out(u, Quantity::Feet, r.head_loss);
  r.pressure = out(u, Quantity::Psi, r.pressure);
  r.velocity = out(u, Quantity::Feet, r.velocity);
  return r;
}

inline PressureResult upstreamPressure(Units u, const UnitFactors& factors, const PressureInputs& i) {
  return shown(u, darcy_weisbach::upstreamPressure(u, factors, read(u, i)));
}

inline PressureResult downstreamPressure(Units u, const UnitFactors& factors, const PressureInputs& i) {
  return shown(u, darcy_weisbach::downstreamPressure(u, factors, read(u, i)));
}

inline FlowResult flowRate(Units u, const UnitFactors& factors, FlowInputs i) {
  i.line = read(u, i.line);
  i.upstream_pressure = in(u, Quantity::Psi, i.upstream_pressure);
  i.downstream_pressure = in(u, Quantity::Psi, i.downstream_pressure);
  i.internal_diameter = in(u, Quantity::Inches, i.internal_diameter);
  FlowResult r = darcy_weisbach::flowRate(u, factors, i);
  r.head_loss = out(u, Quantity::Feet, r.head_loss);
  r.velocity = out(u, Quantity::Feet, r.velocity);
  return r;
}

inline PressureDropResult pressureDropPerLength(Units u, const UnitFactors& factors, PressureDropInputs i) {
  i.line = read(u, i.line);
  i.internal_diameter = in(u, Quantity::Inches, i.internal_diameter);
  PressureDropResult r = darcy_weisbach::pressureDropPerLength(u, factors, i);
  r.head_loss = out(u, Quantity::Feet, r.head_loss);
  r.velocity = out(u, Quantity::Feet, r.velocity);
  return r;
}

}  // namespace quarvel::darcy_weisbach::as_shown
