#include "calc/pumps/centrifugal_pump_math.hpp"

#include <cmath>

#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::pumps {

namespace {
constexpr double kKWPerHp = 0.746043;

Horsepower shown(Units units, double hhp, double efficiency) {
  const double bhp = finite(hhp / efficiency);
  if (units == Units::Metric) return {finite(hhp * kKWPerHp), finite(bhp * kKWPerHp)};
  return {hhp, bhp};
}

}  // namespace

Horsepower horsepowerByHead(Units units, double sg, double head, double capacity, double efficiency) {
  double head_ft = head;
  double q_gpm = capacity;
  if (units == Units::Metric) {
    head_ft = head / kMPerFt;
    q_gpm = capacity / kM3PerGal;
  }
  return shown(units, finite(head_ft * q_gpm * sg / 3960.0), efficiency);
}

std::optional<Horsepower> horsepowerByPressure(Units units, double suction, double discharge, double capacity,
                                               double efficiency) {
  double ps_psi = suction;
  double pd_psi = discharge;
  double q_gpm = capacity;
  if (units == Units::Metric) {
    ps_psi = suction / kMPaPerPsi;
    pd_psi = discharge / kMPaPerPsi;
    q_gpm = capacity / kM3PerGal;
  }
  if (ps_psi >= pd_psi) return std::nullopt;
  return shown(units, finite(q_gpm * (pd_psi - ps_psi) / 1715.0), efficiency);
}

AffinityResults affinityLaws(double q1, double h1, double bhp1, double r) {
  return {finite(q1 * r), finite(h1 * r * r), finite(bhp1 * r * r * r)};
}

double changeRatio(double initial, double changed) { return finite(changed / initial); }

double combinedRatio(double d1, double d2, double n1_rpm, double n2_rpm) {
  return finite(finite(n2_rpm / n1_rpm) * finite(d2 / d1));
}

double specificSpeed(double n_rpm, double capacity, double head) {
  return finite(std::sqrt(capacity) * n_rpm / std::pow(head, 3.0 / 4.0));
}

double temperatureRise_F(double head_ft, double cp_btu_lbF, double efficiency) {
  return finite((1.0 / efficiency - 1.0) * head_ft / (cp_btu_lbF * 780.0));
}

}  // namespace quarvel::pumps
