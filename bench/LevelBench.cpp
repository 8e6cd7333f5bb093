/*
 * Measures the intro level in two ways. One benchmark brings the level into a steady pose and
 * times single frames of it. The other performs a whole climb and works out its figures from a
 * time stamp taken at the end of each frame. Both take their launch options from the same
 * function.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "Allocations.h"
#include "drive/Driver.h"
#include "drive/LiveLevel.h"
#include "drive/route/Climb.h"
#include "engine/graphics/Graphics.h"

namespace {

using Clock = std::chrono::steady_clock;
using Pelmo::Bench::AllocationCount;

constexpr int kWarmUpFrames = 90;

/// The argument is whether frames are drawn, at 540x960.
Drive::DriverOptions Intro(const benchmark::State& state) {
    return {.launch = {.level = "intro"}, .draw = state.range(0) != 0};
}

void FinishDrawing() {
    // GL calls need a context, so without a device there is nothing to wait for.
    if (Engine::Graphics::HasDevice()) glFinish();
}

/// A steady frame: the creature hangs on the first hold, and is being aimed.
void IntroFrame(benchmark::State& state) {
    Drive::Driver driver(Intro(state));
    Drive::WaitUntilReady(driver);
    Drive::Sling(driver, 90.0f, 0.8f);
    driver.Wait(kWarmUpFrames);
    Drive::Pull(driver, 70.0f, 0.8f);
    driver.Wait(kWarmUpFrames);

    const std::int64_t before = AllocationCount();
    for ([[maybe_unused]] auto frame : state) {
        driver.Wait(1);
        FinishDrawing();
    }
    state.counters["allocations"] = {double(AllocationCount() - before), benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = Engine::Graphics::Statistics().drawCalls;
}
BENCHMARK(IntroFrame)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The mean frame of a whole climb, with its streaming, and the slowest.
void IntroClimbFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto climb : state) {
        Drive::Driver driver(Intro(state));
        driver.Wait(kWarmUpFrames);
        std::vector<Clock::time_point> ends;
        const Engine::Object stopwatch;
        driver.EventFrame.Add(&stopwatch, [&] {
            // Finishing comes before the stamp, so that each interval includes the drawing of its
            // own frame.
            FinishDrawing();
            ends.push_back(Clock::now());
        });
        Drive::Climb(driver);

        Clock::duration slowest{};
        for (size_t i = 1; i < ends.size(); ++i) slowest = std::max(slowest, ends[i] - ends[i - 1]);
        // The intervals add up to the last stamp minus the first, and n stamps enclose n - 1 of
        // them. Stamps at 0, 10, 30 and 40 ms give a mean of 13.3 ms and a slowest frame of 20 ms.
        state.SetIterationTime(std::chrono::duration<double>(ends.back() - ends.front()).count() /
                               double(ends.size() - 1));
        state.counters["slowestMs"] = std::chrono::duration<double, std::milli>(slowest).count();
    }
}
BENCHMARK(IntroClimbFrame)
    ->ArgName("draw")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}
