/*
 * Works out how long a pipe section must be purged and how much gas is lost doing it. purging
 * first compares the valve with the pipe and returns early with a status if it does not fit;
 * otherwise it derives flow, injection pressure, times and losses in US units. Only the section
 * volume follows the unit system, through sectionVolumeShown. The coefficient is an input:
 * blowOffCoefficient is a separate lookup that purging does not call. Every figure passes through
 * finite before it is returned.
 */
#include "calc/testing/purging_math.hpp"

#include <cmath>

#include "calc/testing/gas_line_math.hpp"
#include "common/shared_routines_math.hpp"
#include "common/units_math.hpp"

namespace quarvel::testing {

namespace {
constexpr double kM3_per_mcf = 28.3168;

struct SizeCoefficient {
  std::string_view size;
  double k;
};
constexpr SizeCoefficient kCoefficients[] = {{"1", 0.75}, {"2", 3},  {"3", 6},  {"4", 13.5},
                                             {"6", 24},   {"8", 47}, {"10", 72}};

}  // namespace

double blowOffCoefficient(std::string_view size_in) {
  for (const SizeCoefficient& c : kCoefficients)
    if (c.size == size_in) return c.k;
  return 0;
}

PurgingResult purging(Units units, const PurgingInputs& in) {
  const double p_psig = in.p;
  const double k = in.k;
  const double d_in = in.d;
  const double l_mi = sectionLength_mi(units, in.length, in.length_unit);

  PurgingResult r;
  // An equal size is accepted. An 8 in valve on a 7.981 in pipe is refused, and the figures in the
  // result all stay 0.
  if (in.valve_size_in > d_in) {
    r.status = PurgingStatus::ValveBiggerThanPipe;
    return r;
  }
  const double pabs = p_psig + 14.73;
  // For 18 psig and a 6 in valve this is 32.73 * 24 = 785.52 MSCFH.
  const double q = pabs * k;
  const double c = std::pow(d_in, 2.6666666667) * 0.0361;
  const double cp = c / std::sqrt(l_mi);
  const double pinj = std::sqrt(std::pow(pabs, 2) + std::pow(std::sqrt(l_mi) * q / c, 2));
  const double pavg = ((pabs + pinj) - pabs * pinj / (pabs + pinj)) * 0.6666666666667;
  const double ta = std::pow(d_in, 2) * 0.117 * l_mi * pavg * std::sqrt(l_mi) /
                    (std::sqrt(std::pow(pinj, 2) - std::pow(pabs, 2)) * c);
  const double x = std::pow(cp, 2) / (std::pow(k, 2) + std::pow(cp, 2));
  const double y = x / (x + 1) + 1;
  const double z = std::sqrt(std::pow(k, 2) / (std::pow(k, 2) + std::pow(cp, 2))) * cp;
  const double tb = std::pow(d_in, 2) * 0.078 * l_mi * y / z;
  const double ta2 = ta + ta;
  const double tb2 = tb + tb;
  const double v_mcf = std::pow(d_in, 2) * 0.028798 * l_mi;
  const double f =
      std::sqrt(std::pow(pinj, 2) - std::pow(cp, 2) * std::pow(pinj, 2) / (std::pow(k, 2) + std::pow(cp, 2))) * cp;
  // The times are in minutes and f is hourly, hence the 60. The section volume is subtracted once
  // whatever the time, so doubling the time more than doubles the loss: with 10 MSCF vented and a
  // volume of 4 the loss is 6, and after twice the time it is 16.
  const double lost[4] = {f * (ta / 60) - v_mcf, f * (ta2 / 60) - v_mcf, f * (tb / 60) - v_mcf, f * (tb2 / 60) - v_mcf};

  r.flow = finite(q);
  r.injection_pressure = finite(pinj);
  r.section_volume = finite(sectionVolumeShown(units, v_mcf));
  r.min_time_a = finite(ta);
  r.recommended_time_a = finite(ta2);
  r.lost_min_a = finite(lost[0]);
  r.lost_recommended_a = finite(lost[1]);
  r.min_time_b = finite(tb);
  r.recommended_time_b = finite(tb2);
  r.lost_min_b = finite(lost[2]);
  r.lost_recommended_b = finite(lost[3]);
  return r;
}

double sectionVolumeShown(Units units, double v_mcf) { return units == Units::Metric ? v_mcf * kM3_per_mcf : v_mcf; }

}  // namespace quarvel::testing
