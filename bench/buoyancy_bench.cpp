// The concrete coating search steps the thickness by 0.1 in until the ratio
// is reached: the worked case takes 8 steps, a ratio just below the limit
// of concrete in water 1,320, an unreachable one the whole bound of 100,000.
#include <benchmark/benchmark.h>

#include "calc/buoyancy/concrete_coating_math.hpp"
#include "common/shared_routines_math.hpp"

namespace bu = quarvel::buoyancy;

static void BM_CoatingSearch(benchmark::State& state) {
  const bu::CoatingBoxes in{12.75, 0.375, state.range(0) / 100.0, 12, 40, 62.42, 140, 71.8};
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(bu::concreteCoating(quarvel::Units::English, in));
    } catch (const quarvel::DomainError&) {
    }
  }
}
BENCHMARK(BM_CoatingSearch)->Arg(115)->Arg(224)->Arg(230)->Unit(benchmark::kMicrosecond);
