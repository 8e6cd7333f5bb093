/*
 * Plays each shipped level with random slings to check that the creature does not get stuck. The
 * test first gathers the ids of the fixed holds from the level's data, then restarts the level at
 * each hold in turn and slings from there, waiting after each sling until the creature is free
 * again.
 */
#include "engine/core/Random.h"
#include "game/GameEngine.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/player/Player.h"
#include "support/Catalogue.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

class CampaignLevel : public Scenario, public testing::WithParamInterface<std::string> {};

TEST_P(CampaignLevel, NoWildJumpFromAFixedHoldLeavesTheCreatureStuck) {
    constexpr int kJumpsPerHold = 3;
    constexpr int kLongestFall = 20 * 60;
    StartLevel(GetParam());
    std::vector<std::string> holds;
    engine().spawner()->level()->tree().root().AllData([&](const Game::Level::SpawnSettings& record) {
        const std::string& kind = record.configuration()->name();
        if (kind == "GrabPoint" || kind == "Checkpoint") holds.push_back(record.id());
    });

    Engine::RandomGenerator random;
    const auto isFree = [&] { return player().CanJump() || player().IsHidden() || player().IsInExit(); };
    for (const std::string& hold : holds) {
        StartLevelAt(GetParam(), hold);
        // The first jump starts from the hold, later ones from wherever the creature became free.
        // A creature that is hidden or in the exit and cannot jump ends the loop early.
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

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignLevel, testing::ValuesIn(Catalogue::shipped().AllLevels()),
                         [](const auto& info) { return Catalogue::TestName(info.param); });

}
}
