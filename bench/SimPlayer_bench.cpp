#include <benchmark/benchmark.h>

#include "engine/Log.hpp"
#include "tools/simplayer/SimPlayer.hpp"

// The simulated player's whole career for one profile and seed: 60 levels in
// each of the three worlds, each shift from the kitchen's loading to its result.
static void BM_SimulatedCareer(benchmark::State& state) {
    Log::SetEcho(false);
    const sim::Profile& skilled = *sim::FindProfile("skilled");
    int served = 0;
    for (auto _ : state)
        for (int world : {1, 2, 0})
            for (int level = 1; level <= 60; ++level) served += sim::PlayShift({1, world, level}, skilled, 1).served;
    benchmark::DoNotOptimize(served);
    state.counters["shifts"] = 180;
}
BENCHMARK(BM_SimulatedCareer)->Unit(benchmark::kSecond)->Iterations(1);
