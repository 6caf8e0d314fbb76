#include "calc/flume_design/flume_design_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"

namespace quarvel::flume_design {

ChannelSection trapezoidSection(double b_ft, double zLeft, double zRight, double y_ft) {
  const double runLeft_ft = y_ft / zLeft;
  const double runRight_ft = y_ft / zRight;
  const double area_ft2 = runLeft_ft * (y_ft / 2) + (y_ft / 2) * runRight_ft + y_ft * b_ft;
  const double perimeter_ft =
      b_ft + std::sqrt(y_ft * y_ft + runLeft_ft * runLeft_ft) + std::sqrt(y_ft * y_ft + runRight_ft * runRight_ft);
  return {finite(area_ft2), finite(perimeter_ft)};
}

double straightChannelSubtotal(double base, double irregularity, double variations, double obstructions,
                               double vegetation) {
  return finite(base + irregularity + variations + obstructions + vegetation);
}

Roughness meanderedRoughness(double ns, double straight_ft, double meandering_ft) {
  const double ratio = finite(meandering_ft / straight_ft);
  if (ratio < 1.2) return {ratio, Meander::Minor, ns};
  if (ratio <= 1.5) return {ratio, Meander::Appreciable, finite(ns + 0.15 * ns)};
  return {ratio, Meander::Severe, finite(ns + 0.30 * ns)};
}

float runoffProduct(float c, float area_acres) { return c * area_acres; }

PeakRunoff rationalRunoff(double area_acres, double ca_acres, double i2_in_h, double i10_in_h) {
  const double c = finite(ca_acres / area_acres);
  return {c, finite(area_acres * i2_in_h * c), finite(area_acres * i10_in_h * c)};
}

double fullBankFlow(double area_ft2, double perimeter_ft, double slope_ft_ft, double n) {
  return finite((1.489 / n) * area_ft2 * std::pow(area_ft2 / perimeter_ft, 0.667) * std::pow(slope_ft_ft, 0.5));
}

DesignBasis designBasis(double fullBank_ft3_s, double storm_ft3_s) {
  return fullBank_ft3_s > storm_ft3_s ? DesignBasis::StormFlow : DesignBasis::FullBankFlow;
}

LiningDesign designLining(const LinedSection& s) {
  const auto& [q_ft3_s, assumedVelocity_ft_s, b_ft, zLeft, zRight, y0_ft, nLining, slope_ft_ft] = s;
  double y_ft = y0_ft;
  for (int pass = 0; pass <= kMaxDepthSteps; ++pass) {
    const double area_ft2 = (y_ft / zLeft) * (y_ft / 2) + (y_ft / zRight) * (y_ft / 2) + b_ft * y_ft;
    const double perimeter_ft = std::sqrt(y_ft * y_ft + (y_ft / zLeft) * (y_ft / zLeft)) + b_ft +
                                std::sqrt(y_ft * y_ft + (y_ft / zRight) * (y_ft / zRight));
    const double radius_ft = area_ft2 / perimeter_ft;
    const double velocity_ft_s = finite(std::pow(radius_ft, 0.667) * (1.489 / nLining) * std::pow(slope_ft_ft, 0.5));
    if (!(assumedVelocity_ft_s - velocity_ft_s > 0.02)) {
      return {finite(y_ft), finite(area_ft2), finite(perimeter_ft), finite(radius_ft), velocity_ft_s,
              finite(q_ft3_s / velocity_ft_s)};
    }
    y_ft += 0.01;
  }
  throw DomainError();
}

double continuityArea(double q_ft3_s, double velocity_ft_s) { return finite(q_ft3_s / velocity_ft_s); }

double tractiveShearStress(double depth_ft, double slope_ft_ft) { return finite(depth_ft * 62.4 * slope_ft_ft); }

}  // namespace quarvel::flume_design
