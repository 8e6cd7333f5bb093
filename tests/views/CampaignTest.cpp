/*
 * Plays level after level through the map and its panel, and checks which achievements are earned
 * and which are not. Each test begins from a fresh save or from one with some levels completed,
 * enters a level and brings it to its end. Achievements are asked of the running application, so
 * they add up over the levels of one test.
 */
#include "elements/scenery/CreditsElement.h"
#include "game/player/Player.h"
#include "model/DataController.h"
#include "model/SocialController.h"
#include "support/GameScenario.h"

namespace Pelmo::Tests {
namespace {

using Model::DataController;

/// Plays the shipped levels in the whole application, by touch.
class CampaignTest : public GameScenario {
protected:
    static bool Earned(const char* id) { return Model::SocialController::instance()->IsAchievementComplete(id); }
    // A count of 13 gives 12. The loops here start at 1, so level 0 is not among those they play.
    static int LastLevel() { return DataController::instance()->GetLevelCount() - 1; }

    void Enter(int level, const std::string& mode = {}) {
        Select(fmt::format("Level{}", level));
        // Without a mode, the panel's own choice stands.
        if (!mode.empty()) Choose(mode);
        Play();
    }

    void FinishEveryLevelIn(const std::string& mode) {
        StartWithCompleted(12);
        for (int level = 1; level <= LastLevel(); ++level) {
            SCOPED_TRACE(level);
            Enter(level, mode);
            Finish();
        }
    }
};

TEST_F(CampaignTest, LeadsFromAFreshSaveToTheCreditsAndOpensTheBonusLevels) {
    StartToMenuButton();
    // Stops one short: the last level is climbed separately below, because it leads to the credits
    // and not straight back to the map.
    for (int level = 1; level < LastLevel(); ++level) {
        SCOPED_TRACE(level);
        Play();
        Finish();
    }
    Play();
    Climb();
    WaitUntil([] { return Engine::Scenes::instance().FindComponent<Game::Elements::CreditsElement>(); }, 60.0);
    WaitForMap();
    EXPECT_TRUE(Earned("allCollectables"));
    EXPECT_TRUE(IsOpen("OverlayAchievementNotice"));

    for (int bonus = 1; bonus <= DataController::instance()->GetBonusLevelCount(); ++bonus) {
        // Asked before each bonus level, so that only finishing the last of them can be what earns
        // it.
        EXPECT_FALSE(Earned("allLevels"));
        Select(fmt::format("Bonus{}", bonus));
        Play();
        Finish();
    }
    EXPECT_TRUE(Earned("allLevels"));
}

TEST_F(CampaignTest, EveryTimeTrialCanBeWonAndTwoHaveFeatsOfTheirOwn) {
    FinishEveryLevelIn("TimeTrial");
    EXPECT_TRUE(Earned("allTimeTrials"));
    EXPECT_TRUE(Earned("superTime"));
    EXPECT_TRUE(Earned("avoidSides"));
}

TEST_F(CampaignTest, EveryNightmareCanBeWon) {
    FinishEveryLevelIn("Nightmare");
    EXPECT_TRUE(Earned("allNightmares"));
}

TEST_F(CampaignTest, OnlyAFallFromTheHighestHoldIsFromTopToBottom) {
    StartWithCompleted(1);
    // In Nightmare, because a long fall from a checkpoint kills.
    Enter(1, "Nightmare");
    // A short flight from the start and back to the floor: a fall, but not one from the top.
    Sling(45.0f, 0.8f);
    StepSeconds(3.0);
    ASSERT_TRUE(player().IsInFloor());
    EXPECT_FALSE(Earned("topToBottom"));

    const Engine::Vec2 top = PlaceOf("top");
    Climb([&] { return glm::distance(player().position(), top) < 1.0f; });
    StepSeconds(0.5);
    // Holds that catch it on the way down do not spoil the feat.
    for (int drop = 0; drop < 30 && !player().IsInFloor(); ++drop) {
        Sling(-40.0f, 0.6f);
        Step(10);
        WaitUntil([&] { return player().CanJump(); });
    }
    EXPECT_TRUE(Earned("topToBottom"));
}

TEST_F(CampaignTest, ASlowRunAndATouchedWallEarnNothing) {
    StartWithCompleted(5);
    Enter(3, "TimeTrial");
    Sling(90.0f, 0.7f);
    // Spends 20 seconds of the trial before finishing, which makes the win too slow for the feat.
    StepSeconds(20.0);
    Finish();
    EXPECT_FALSE(Earned("superTime"));

    Enter(5, "TimeTrial");
    // Flung at 35 degrees instead of straight up, to meet a wall. The level is then finished from
    // the floor, so the touch belongs to the same run.
    Sling(35.0f, 1.0f);
    WaitUntil([&] { return player().IsInFloor() && player().CanJump(); });
    Finish();
    EXPECT_FALSE(Earned("avoidSides"));
}

}
}
