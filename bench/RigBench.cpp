/*
 * Times undrawn frames of the intro level with extra copies of one template in it. Warm-up frames
 * follow the copies, so that creating them is not measured.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "drive/Driver.h"
#include "drive/LiveLevel.h"
#include "engine/data/Assets.h"
#include "engine/scene/Template.h"

namespace {

constexpr int kWarmUpFrames = 600;

/// A frame of the first level, not drawn, with so many more eyes that watch and blink.
void UnseenRigs(benchmark::State& state) {
    Drive::Driver driver({.launch = {.level = "intro"}, .draw = false});
    Drive::WaitUntilReady(driver);
    // Argument 0 adds none and gives the level's own cost. If it takes 1 ms and 1000 rigs take 3
    // ms, each rig costs 2 microseconds.
    for (int i = 0; i < state.range(0); ++i) Engine::Instantiate(Engine::Assets::Get<Engine::Template>("Eye"));
    driver.Wait(kWarmUpFrames);

    const std::int64_t before = Pelmo::Bench::AllocationCount();
    for ([[maybe_unused]] auto frame : state) driver.Wait(1);
    state.counters["allocations"] = {double(Pelmo::Bench::AllocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
}
BENCHMARK(UnseenRigs)->ArgName("rigs")->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

}
