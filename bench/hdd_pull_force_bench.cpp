// The pull force of a steel HDD crossing runs once per Calculate: three
// straight sections and two curves, each curve iterating on its average
// tension.
#include <benchmark/benchmark.h>

#include "calc/hdd_steel/pull_force_math.hpp"

namespace hdd = quarvel::hdd_steel;

// The window's default crossing: 12.75 x 0.25 in pipe, empty, along a
// 1,525 ft path; both curves settle in two steps.
static void BM_HddPullForce(benchmark::State& state) {
  hdd::HddInputs in{12.75, 0.25, 35000, 30000000, 0.3, 89.76, 0.3, 0.05, 62.4, false,
                    116.1, 20,   349.1, 10,       1000, 500.3, 293.2, 7,  1200, 266.2, 14};
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    benchmark::DoNotOptimize(hdd::pullForce(in));
  }
}
BENCHMARK(BM_HddPullForce);

// The same crossing with the stress checks at its five points.
static void BM_HddPullForceAndStresses(benchmark::State& state) {
  hdd::HddInputs in{12.75, 0.25, 35000, 30000000, 0.3, 89.76, 0.3, 0.05, 62.4, false,
                    116.1, 20,   349.1, 10,       1000, 500.3, 293.2, 7,  1200, 266.2, 14};
  for (auto _ : state) {
    benchmark::DoNotOptimize(in);
    const hdd::PullForce r = hdd::pullForce(in);
    benchmark::DoNotOptimize(
        hdd::installationStresses(in, {r.ab.load_lb, r.bc.load_lb, r.cd.load_lb, r.de.load_lb, r.ef.load_lb}));
  }
}
BENCHMARK(BM_HddPullForceAndStresses);
