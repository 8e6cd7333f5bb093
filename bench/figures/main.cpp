// Measures the figures of docs/performance.md. Arguments name the levels to look at; by default, the whole campaign.

#include <GLES3/gl3.h>

#include <cstdlib>
#include <limits>
#include <optional>

#include "Allocations.h"
#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/platform/Window.h"
#include "figures/BareLayers.h"
#include "figures/Measure.h"
#include "figures/RecordedClimb.h"

namespace Pelmo::Bench {
namespace {

// This is the length of the window that the survey looks for, and also the number of frames kept
// from a drawn stretch and from the bare layers.
constexpr std::size_t kStretchFrames = 120;
constexpr int kRepeats = 3;
constexpr int kTimesAsTall = 100;

// Records pass between processes as bytes, so this must stay plain data without pointers. Fields
// that a measurement does not fill remain zero.
struct Frame {
    double time = 0.0;  ///< Processor milliseconds.
    double wallTime = 0.0;
    std::int64_t allocations = 0;
    int drawCalls = 0;
    float height = 0.0f;
    double memory = 0.0;
};
using Frames = std::vector<Frame>;

/// One level's undrawn climb.
struct Climb {
    std::string level;
    // Touch i produced frame i, so an index into one list is valid in the other.
    std::vector<Finger> touches;
    Frames frames;
    std::size_t stretch = 0;  ///< The first frame of the most costly stretch.
    double stretchTime = 0.0;
    double loadTime = 0.0;
    Frame mostDrawCalls;  ///< The first drawn frame with the most, and its height.
};

// The field is a pointer to a member, so one function serves all the columns. The list must not be
// empty, since the sum is divided by its length.
template <class Field>
double Mean(std::span<const Frame> frames, Field field) {
    double sum = 0.0;
    for (const Frame& frame : frames) sum += double(frame.*field);
    return sum / double(frames.size());
}

template <class Field>
double Most(std::span<const Frame> frames, Field field) {
    return double(std::ranges::max(frames, {}, field).*field);
}

// The caller picks the clock: thread time for undrawn frames, and process time where other
// threads' share of the drawing should count. The braces evaluate from left to right, and both
// differences are taken only after the work has returned.
Frame Timed(double (*clock)(), const auto& work) {
    const Frame before{clock(), WallTime(), AllocationCount()};
    work();
    return {clock() - before.time, WallTime() - before.wallTime, AllocationCount() - before.allocations};
}

/// Runs are alike frame for frame, so the quickest of each frame is its cost without the machine's interruptions.
void KeepQuickest(Frames& quickest, const Frames& frames) {
    // The first run is kept whole, and later ones lower only its two times, each for itself. Times
    // of 0.30, 0.20 and 0.25 leave 0.20, while allocations, height and memory stay those of the
    // first run. All runs must have the same number of frames.
    if (quickest.empty()) quickest = frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        quickest[i].time = std::min(quickest[i].time, frames[i].time);
        quickest[i].wallTime = std::min(quickest[i].wallTime, frames[i].wallTime);
    }
}

Frames PlayUndrawn(const Climb& recorded, int timesAsTall = 1) {
    return Apart([&] {
        RecordedClimb climb({.level = recorded.level, .timesAsTall = timesAsTall});
        Frames frames;
        for (const Finger& finger : recorded.touches) {
            frames.push_back(Timed(ThreadTime, [&] { climb.Play(finger); }));
            // The height is read after the timed call, so that asking for it adds nothing to the
            // frame.
            frames.back().height = climb.height();
        }
        // A replay that drifts from its recording would measure some other climb. The exception
        // ends the child with a failure, which becomes an exception in the parent.
        if (!climb.HasReachedExit()) throw Engine::Error("the recording of {} misses the exit", recorded.level);
        return frames;
    });
}

/// Draws the stretch, and a few frames before it, in which the driver compiles what is new on the screen.
Frames PlayDrawn(const Climb& recorded) {
    return Apart([&] {
        constexpr std::size_t kLeadIn = 5;
        RecordedClimb climb({.level = recorded.level, .draw = true});
        Frames frames;
        // The replay starts at the first touch, because the state at the stretch depends on all
        // that came before.
        for (std::size_t i = 0; i < recorded.stretch + kStretchFrames; ++i) {
            // With a stretch at 300, frames 0 to 294 are not drawn, 295 to 299 are drawn but
            // dropped, and 300 to 419 are kept. The lead-in is added on the left because
            // subtracting it from an unsigned stretch below 5 would wrap around.
            climb.driver().SetDrawing(i + kLeadIn >= recorded.stretch);
            const Frame frame = Timed(ProcessTime, [&] { climb.Play(recorded.touches[i]); });
            if (i >= recorded.stretch) frames.push_back(frame);
        }
        return frames;
    });
}

Frame MostDrawCalls(const Climb& recorded) {
    return Apart([&] {
        RecordedClimb climb({.level = recorded.level, .draw = true});
        climb.driver().SetDrawing(true);
        Frame most;
        for (const Finger& finger : recorded.touches) {
            climb.Play(finger);
            const int drawCalls = Engine::Graphics::Statistics().drawCalls;
            // Only a strictly higher count replaces the record, so the earliest of equal frames
            // wins.
            if (drawCalls > most.drawCalls) most = {.drawCalls = drawCalls, .height = climb.height()};
        }
        // The answer has to be a list to cross between processes, so a single record travels as a
        // list of one.
        return std::vector{most};
    })[0];
}

/// With a sound device, since only then are the level's sounds decoded, and a drawn frame a second.
double PeakMemoryOfClimb(const Climb& recorded) {
    return Apart([&] {
        constexpr std::size_t kDrawnEvery = 60;
        RecordedClimb climb({.level = recorded.level, .draw = true, .sound = true});
        for (std::size_t i = 0; i < recorded.touches.size(); ++i) {
            climb.driver().SetDrawing(i % kDrawnEvery == 0);
            climb.Play(recorded.touches[i]);
        }
        // The peak never falls, so one reading after the last frame covers the whole climb.
        return std::vector{PeakMemory()};
    })[0];
}

Frames DrawBare() {
    return Apart([] {
        // The window comes first, since the layers make GL calls in their constructor and need its
        // context.
        const Engine::Window window({.headless = true});
        const BareLayers layers;
        // One draw goes untimed, so that first-use work does not weigh on the mean.
        layers.Draw();
        Frames frames(kStretchFrames);
        for (Frame& frame : frames) frame = Timed(ProcessTime, [&] { layers.Draw(); });
        // The report looks for the memory in the last frame.
        frames.back().memory = PeakMemory();
        return frames;
    });
}

Frames Launch() {
    return Apart([] {
        // Declared outside the timed work, so that shutting the application down again is not part
        // of the launch.
        std::optional<Drive::Driver> driver;
        return Frames{Timed(ProcessTime, [&] {
            driver.emplace(Drive::DriverOptions{}).Wait(1);
            glFinish();
        })};
    });
}

Frames LaunchBare() {
    return Apart([] {
        std::optional<Engine::Window> window;
        return Frames{Timed(ProcessTime, [&] {
            window.emplace(Engine::Window::Options{.headless = true});
            BareLayers().Draw();
        })};
    });
}

// The order matters: every replay needs the touches, and the stretch is searched in frames that
// already hold the quickest times of all repeats. The row is printed as soon as the level is done.
Climb Survey(const std::string& level) {
    Climb climb{.level = level, .touches = Apart([&] { return RecordedClimb::Record(level); })};
    for (int i = 0; i < kRepeats; ++i) KeepQuickest(climb.frames, PlayUndrawn(climb));
    // Slides the window by one frame at a time. A climb of 300 frames is tried from 0 to 180, and
    // among equal means the earliest start is kept.
    for (std::size_t first = 0; first + kStretchFrames <= climb.frames.size(); ++first) {
        const double time = Mean(std::span(climb.frames).subspan(first, kStretchFrames), &Frame::time);
        if (time > climb.stretchTime) std::tie(climb.stretch, climb.stretchTime) = std::pair(first, time);
    }
    // Loading, like a frame, does the same work every time, so its quickest is its cost without interruptions.
    climb.loadTime = std::numeric_limits<double>::max();
    for (int i = 0; i < kRepeats; ++i) {
        // Each load runs in its own process, so nothing is left over from the one before. As
        // drawing is on, the time includes the first picture.
        const double load =
            Apart([&] { return std::vector{RecordedClimb({.level = level, .draw = true}).loadTime()}; })[0];
        climb.loadTime = std::min(climb.loadTime, load);
    }
    climb.mostDrawCalls = MostDrawCalls(climb);

    // If 450 of 500 frames allocate nothing, the row shows 90%.
    const auto quiet = std::ranges::count(climb.frames, 0, &Frame::allocations);
    fmt::print("| {} | {} | {:.3f} | {:.3f} | {:.2f} | {:.0f}% | {:.0f} | {} at {:.0f} |\n", level, climb.frames.size(),
               Mean(climb.frames, &Frame::time), climb.stretchTime, Most(climb.frames, &Frame::time),
               100.0 * double(quiet) / double(climb.frames.size()), climb.loadTime, climb.mostDrawCalls.drawCalls,
               climb.mostDrawCalls.height);
    return climb;
}

/// The mean of a second in which the creature hangs still and all around it moves: the first from the stretch on.
double SteadyAllocations(const Climb& recorded) {
    const Frames frames = Apart([&] {
        constexpr int kSettleFrames = 600;
        RecordedClimb climb({.level = recorded.level});
        // Plays up to the stretch and then on to just before the finger is next down. With a
        // stretch at 300 and the next touch at 340, the last frame played is 339.
        for (std::size_t i = 0; i < recorded.touches.size() && (i < recorded.stretch || !recorded.touches[i].down); ++i)
            climb.Play(recorded.touches[i]);
        climb.driver().Wait(kSettleFrames);
        Frames steady(kSettleFrames);
        // An empty finger leaves the creature alone, so only what moves by itself can allocate.
        for (Frame& frame : steady) frame = Timed(ThreadTime, [&] { climb.Play({}); });
        return steady;
    });
    return Mean(frames, &Frame::allocations);
}

// A value equal to its aim is met, so an aim of 0 allows not a single allocation. The comparison
// uses the unrounded value: 3.001 against 3 prints as 3 and is still missed.
void Print(std::string_view figure, double value, double aim) {
    fmt::print("| {} | {:.3g} | {} | {} |\n", figure, value, aim, value <= aim ? "met" : "missed");
}

void Report(const std::vector<Climb>& climbs) {
    // The list must hold at least one climb, because the result is dereferenced at once.
    const Climb& busiest = *std::ranges::max_element(climbs, {}, &Climb::stretchTime);
    Frames drawn, bare, usual, tall, launch, bareLaunch;
    // Each round takes every measurement once, so a slow spell of the machine does not fall on all
    // repeats of a single figure. The usual climb is measured again here to give the tall one a
    // partner from the same rounds.
    for (int i = 0; i < kRepeats; ++i) {
        KeepQuickest(drawn, PlayDrawn(busiest));
        KeepQuickest(bare, DrawBare());
        KeepQuickest(usual, PlayUndrawn(busiest));
        KeepQuickest(tall, PlayUndrawn(busiest, kTimesAsTall));
        KeepQuickest(launch, Launch());
        KeepQuickest(bareLaunch, LaunchBare());
    }
    double worstFrame = 0.0;
    for (const Climb& climb : climbs) worstFrame = std::max(worstFrame, Most(climb.frames, &Frame::time));
    const Climb& mostDrawn =
        *std::ranges::max_element(climbs, {}, [](const Climb& climb) { return climb.mostDrawCalls.drawCalls; });

    fmt::print("\nThe busiest stretch is in {}, from height {:.0f}.\n", busiest.level,
               busiest.frames[busiest.stretch].height);
    for (const auto& [name, frames] : {std::pair("A drawn frame", &drawn), {"Bare layers", &bare}}) {
        fmt::print("{}: {:.1f} ms of processor time, {:.1f} ms on the clock.\n", name, Mean(*frames, &Frame::time),
                   Mean(*frames, &Frame::wallTime));
    }
    fmt::print("The most draw calls are in {}, at height {:.0f}.\n", mostDrawn.level, mostDrawn.mostDrawCalls.height);
    fmt::print("A bare window: {:.0f} ms of processor time to its first frame, {:.0f} MB.\n", bareLaunch.front().time,
               bare.back().memory);
    fmt::print("\n| figure | measured | at most | |\n|---|---|---|---|\n");
    // Dividing by the bare layers makes the figure depend less on the machine: 6 ms against 2.5 ms
    // gives 2.4, which meets the aim of 3.
    Print("a drawn frame, in bare layers", Mean(drawn, &Frame::time) / Mean(bare, &Frame::time), 3);
    Print("a frame without drawing, ms", busiest.stretchTime, 0.25);
    Print("the worst frame of any climb, ms", worstFrame, 2);
    Print("allocations in a steady frame", SteadyAllocations(busiest), 0);
    Print("draw calls in a frame of any climb", mostDrawn.mostDrawCalls.drawCalls, 40);
    Print("a frame of a level 100 times as tall, in usual ones", Mean(tall, &Frame::time) / Mean(usual, &Frame::time),
          1.1);
    Print("launch to first frame, ms", launch.front().time, 250);
    Print("loading the slowest level, ms", std::ranges::max(climbs, {}, &Climb::loadTime).loadTime, 200);
    // Both peaks come from separate processes, and the difference is what the game needs beyond a
    // window with a context.
    Print("peak memory above a bare window, MB", PeakMemoryOfClimb(busiest) - bare.back().memory, 60);
}

}
}

int main(int argc, char** argv) try {
    using namespace Pelmo::Bench;
    // Standard output carries only the tables, and errors go to standard error. Forked children
    // inherit this redirect, so their messages arrive there too.
    const Engine::Log::Redirect errorsOnly([](Engine::Log::Level level, std::string_view message) {
        if (level == Engine::Log::Level::Error) fmt::print(stderr, "{}\n", message);
    });
    std::vector<std::string> levels(argv + 1, argv + argc);
    if (levels.empty()) {
        // Even the list of names is fetched in a child, because the application must not start in
        // this process: forking requires that it has no threads.
        for (const auto& name : Apart(RecordedClimb::CampaignLevels)) levels.emplace_back(name.data());
    }
    fmt::print(
        "| level | frames | mean ms | busiest stretch | worst frame | frames with no allocation | load ms | "
        "most draw calls, at height |\n");
    fmt::print("|---|---|---|---|---|---|---|---|\n");
    std::vector<Climb> climbs;
    for (const std::string& level : levels) climbs.push_back(Survey(level));
    Report(climbs);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    // A measurement that fails anywhere ends the whole run here, after the rows already printed.
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
