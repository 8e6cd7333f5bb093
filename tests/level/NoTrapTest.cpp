#include "elements/switches/DoorElement.h"
#include "engine/core/Random.h"
#include "game/GameEngine.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/player/Player.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

class CampaignLevel : public Scenario, public testing::WithParamInterface<const char*> {};

TEST_P(CampaignLevel, NoWildJumpFromAFixedHoldLeavesTheCreatureStuck) {
    constexpr int kJumpsPerHold = 3;
    constexpr int kLongestFall = 20 * 60;
    StartLevel(GetParam());
    std::vector<std::string> holds, doors;
    engine().spawner()->level()->tree().root().AllData([&](const Game::Level::SpawnSettings& record) {
        const std::string& kind = record.configuration()->name();
        if (kind == "GrabPoint" || kind == "Checkpoint") holds.push_back(record.id());
        if (kind == "Door") doors.push_back(record.id());
    });

    Engine::RandomGenerator random;
    float startHeight = 0.0f;
    const auto isFree = [&] {
        // Whoever climbs to a hold has opened the doors on the way; the harness has not.
        for (const std::string& id : doors) {
            auto* door = dynamic_cast<Game::Elements::DoorElement*>(engine().spawner()->GetElementForID(id));
            if (door && !door->IsOpen() && door->transform().position().y < startHeight) door->Trigger();
        }
        return player().CanJump() || player().IsHidden() || player().IsInExit();
    };
    for (const std::string& hold : holds) {
        StartLevelAt(GetParam(), hold);
        startHeight = player().position().y;
        for (int jump = 0; jump < kJumpsPerHold && player().CanJump(); ++jump) {
            const float angle = random.Range(0.0f, 180.0f);
            Sling(angle, random.Range(0.5f, 1.0f));
            Step(5);
            // After a death the level restarts, and it is free again.
            EXPECT_TRUE(driver().WaitUntil(isFree, kLongestFall))
                << player().position().x << ", " << player().position().y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignLevel,
                         testing::Values("first-light", "slow-sap", "springboard", "tick-tock", "seed-cannon",
                                         "crossfire", "second-wind", "burrows", "updraught", "slow-breath", "sleepers",
                                         "surface", "pinball", "ferry", "no-ground"));

}
}
