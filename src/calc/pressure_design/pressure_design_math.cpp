#include "calc/pressure_design/pressure_design_math.hpp"

#include "common/shared_routines_math.hpp"

namespace quarvel::pressure_design {

namespace {
double divide(double numerator, double denominator) {
  if (denominator == 0.0) throw DomainError();
  return finite(numerator / denominator);
}
}  // namespace

double designPressure(const DesignPressureInputs& in) {
  return divide((((2.0 * in.smys) * in.t) * in.f) * in.e, in.d);
}

WallThickness wallThickness(const WallThicknessInputs& in) {
  return {.t = divide(in.d * in.p, ((2.0 * in.f) * in.smys) * in.e) + in.a,
          .allowableStress = finite((in.f * in.e) * in.smys)};
}

ThinWallStresses thinWallStresses(double d, double t, double p) {
  return {divide(d * p, 2.0 * t), divide(d * p, 4.0 * t)};
}

double pressureAtPercentSmys(double d, double t, double smys, double percent) {
  return divide(2.0 * smys * t * (percent / 100.0), d);
}

}  // namespace quarvel::pressure_design
