#include <malloc.h>

#include "drive/Monkey.h"
#include "engine/core/Clock.h"
#include "engine/core/Noise.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/GpuObject.h"
#include "engine/scene/Scene.h"
#include "game/player/Player.h"
#include "support/Environment.h"
#include "support/GameScenario.h"

namespace Pelmo::Tests {
namespace {

class MonkeyTest : public GameScenario, public testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, FindsNoErrorAndNoDeadEnd) {
    options.seed = GetParam();
    GetParam() == 0 ? StartApplication() : StartWithCompleted(GetParam());
    Drive::Monkey(driver()).Play(12'000);
}

INSTANTIATE_TEST_SUITE_P(LevelsCompleted, MonkeyTest, testing::Values(0, 5, 11));

/// The software rasteriser's threads give back a frame's bins when they are done with it, which may be after it has
/// been read back: they held a varying 1.5 MB at a count of the memory in use. Rasterised on this thread, the count is
/// the game's. Set before the fixture starts SDL, as a base listed before it.
struct RasterisedOnThisThread {
    Variable rasteriserThreads{"LP_NUM_THREADS", "0"};
};

class EnduranceTest : public RasterisedOnThisThread, public GameScenario {};

TEST_F(EnduranceTest, TripsIntoALevelAndBackLeaveNothingBehind) {
    const auto trip = [&] {
        Play();
        driver().Shot();
        Choose("Menu");
        Choose("Map");
        WaitForMap();
        driver().Shot();
    };
    // The services hold the pools, and the audio sources among them.
    const auto countComponents = [] {
        std::size_t count = 0;
        const Engine::Handle top = Engine::Scenes::instance().Find("SceneMain")->Find(".");
        top->object().ForEachInChildren<Engine::Component>([&](auto&) { ++count; }, true);
        return count;
    };
    // The long run is PELMO_TRIPS=200.
    const char* asked = std::getenv("PELMO_TRIPS");
    const int trips = asked ? std::atoi(asked) : 6;
    constexpr int kWarmUp = 5;
    constexpr std::size_t kAllocatorSlack = 256 << 10;

    options.launch.size = {180, 320};
    StartWithCompleted(0);
    for (int i = 0; i < kWarmUp; ++i) trip();
    const int gpuObjects = Engine::GpuObject::liveCount();
    const std::size_t components = countComponents();
    const std::size_t memory = mallinfo2().uordblks;
    for (int i = 0; i < trips; ++i) trip();
    EXPECT_EQ(Engine::GpuObject::liveCount(), gpuObjects);
    EXPECT_EQ(countComponents(), components);
    EXPECT_LE(mallinfo2().uordblks, memory + kAllocatorSlack);
}

TEST_F(EnduranceTest, AfterADayMotionIsAsItWasAtFirst) {
    const auto flight = [&](double age) {
        StartLevel("intro");
        auto& clock = Engine::World::Get<Engine::Clock>();
        for (double* time : {&clock.game, &clock.unscaled, &clock.real}) *time += age;
        Step(60);
        Sling(80.0f, 0.9f);
        std::vector<Engine::Vec3> path;
        for (int i = 0; i < 120; ++i) {
            driver().RunFrame(1.0 / 144.0);
            path.emplace_back(player().position(), Engine::PerlinNoise(Engine::Time::time(), 0.5));
        }
        return path;
    };
    // A whole number of the noise's periods.
    constexpr double kADay = 299 * 289.0;
    const auto young = flight(0.0);
    const auto old = flight(kADay);
    for (std::size_t i = 0; i < young.size(); ++i) ASSERT_LT(glm::distance(young[i], old[i]), 1e-4f) << i;
}

}
}
