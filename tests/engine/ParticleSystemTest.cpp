/*
 * Runs particle systems built from JSON and checks how many particles live and where they are,
 * after plain frames or one long Simulate call.
 */
#include "engine/graphics/particles/ParticleSystem.h"

#include "support/EngineFixture.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;

class ParticleSystemTest : public EngineFixture {
protected:
    ParticleSystem& Make(const std::string& fields) {
        // The turn of -90 degrees points the object's up axis along +x, and the scaled child is
        // there for tests that name it as their box.
        return Spawn(R"({"rotation": -90, "children": {"Box": {"scale": [4, 4]}}, "components": {"ParticleSystem": {)" +
                     fields + "}}}")
            .RequireComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, StreamsAlongItsUpAxisAndCatchesUpAtOnce) {
    ParticleSystem& stream = Make(R"("_rate": 10, "_speed": [2, 2], "_lifetime": [3, 3])");
    stream.Simulate(1e9);
    // Ten a second living three seconds each settle at 30, and at speed 2 the oldest are 6 units
    // away.
    EXPECT_NEAR(stream.particleCount(), 30, 1);
    EXPECT_NEAR(stream.WorldBounds()->xMax(), 6.0f, 0.25f);

    stream.setEmissionEnabled(false);
    stream.setGravityModifier(1.0f);
    RunFrames(60);
    // One second without emission ends the oldest ten, while gravity pulls the rest down by nearly
    // 5 units.
    EXPECT_NEAR(stream.particleCount(), 20, 1);
    EXPECT_LT(stream.WorldBounds()->yMin(), -4.0f);
}

TEST_F(ParticleSystemTest, KeepsToItsLimitAndItsBox) {
    ParticleSystem& capped = Make(R"("_rate": 1e9, "_maxParticles": 7)");
    ParticleSystem& boxed = Make(R"("_rate": 10, "_lifetime": [9, 9], "_box": "Box")");
    RunFrames(330);
    EXPECT_EQ(capped.particleCount(), 7);
    // In 5.5 seconds 55 are emitted and none reaches its age of 9, so only leaving the box can
    // bring the count to 24.
    EXPECT_NEAR(boxed.particleCount(), 24, 1);
}

TEST_F(ParticleSystemTest, BurstsEachTimeItIsSwitchedOnWithoutTouchingTheSharedGenerator) {
    Random::Seed(5);
    ParticleSystem& burst = Make(R"("_burst": 12, "_shape": "Circle")");
    for (int round = 0; round < 2; ++round) {
        RunFrames(30);
        EXPECT_EQ(burst.particleCount(), 12);
        burst.object().SetActive(false);
        burst.object().SetActive(true);
    }
    RunFrames(70);
    EXPECT_EQ(burst.particleCount(), 0);
    // The shared generator must still give its first value for seed 5, so the particles may not
    // draw from it.
    EXPECT_EQ(Random::Value(), RandomGenerator(5).Value());
}

}
}
