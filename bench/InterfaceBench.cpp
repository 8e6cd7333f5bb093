/*
 * Times one frame of a settings panel that is put together from templates under a single canvas.
 * The same lambda serves the warm-up, the one frame whose allocations are counted and the timed
 * loop, so all three do equal work. The argument chooses whether the driver draws.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "drive/Driver.h"
#include "engine/data/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "framework/animation/AnimationController.h"

namespace {

using namespace Engine;

/// The fullest panel on its blob and shade, with a number that changes in every frame as a clock does.
void FrameOfTheSettingsPanel(benchmark::State& state) {
    Drive::Driver driver({.start = Drive::DriverOptions::Start::Content, .draw = state.range(0) != 0});
    SceneObject::Create("Camera").AddComponent<Camera>();
    Transform& canvas = Instantiate(Assets::Get<Template>("Canvas")).transform();
    const auto add = [&](const char* name) -> SceneObject& {
        return Instantiate(Assets::Get<Template>(name), &canvas);
    };
    add("OverlayMenuBackground").RequireComponent<Pelmo::AnimationController>().Play("PanelMenuBackgroundShowSettings");
    add("OverlaySettings").ForEachInChildren<Label>([](Label& label) { label.setText("Einstellungen"); });
    auto& clock = add("Label").RequireComponent<Label>();

    const auto frame = [&] {
        // The remainder keeps the text at one or two digits: frame 1234 shows 34, and frame 1305
        // shows 5.
        clock.setText(std::to_string(driver.frame() % 100));
        driver.Wait(1);
        // GL may return before the picture is done, so without this wait part of the drawing would
        // fall outside the frame.
        if (driver.options().draw) glFinish();
    };
    for (int i = 0; i < 100; ++i) frame();
    const std::int64_t allocations = Pelmo::Bench::AllocationCount();
    frame();
    state.counters["allocations"] = static_cast<double>(Pelmo::Bench::AllocationCount() - allocations);
    for ([[maybe_unused]] auto iteration : state) frame();
    state.counters["draw calls"] = Graphics::Statistics().drawCalls;
}

// Processor time covers every thread of the process, not only the one that runs the loop.
BENCHMARK(FrameOfTheSettingsPanel)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}
