/*
 * Plays levels with simulated drags and checks when achievements are earned and, just as much,
 * when they are not. Each attempt starts a level and then begins listening with an empty set, so
 * results do not carry over from one attempt to the next. Most feats are tried on practice levels
 * started at a chosen hold; those tied to a challenge go through the map.
 */
#include "elements/creatures/BobbitElement.h"
#include "game/GameEngine.h"
#include "game/player/Player.h"
#include "model/SocialController.h"
#include "support/GameScenario.h"

namespace Pelmo::Tests {
namespace {

using Engine::Vec2;

class FeatsTest : public GameScenario {
protected:
    /// Starts a level afresh, with nothing earned.
    void Begin(const std::string& level, const std::string& spawnAt = {}) {
        StartLevelAt(level, spawnAt);
        Listen();
    }
    /// Through the map, because only there does a run know its level's id.
    void BeginChallenge(int level, const std::string& button) {
        StartWithCompleted(level);
        Select(fmt::format("Level{}", level));
        Choose(button);
        Play();
        // Comes after the level has started, so the record holds just what this run earns.
        Listen();
    }
    void Listen() {
        _earned.clear();
        // The ids go into a set, so a feat that is reported twice counts once.
        Model::SocialController::instance()->EventAchievementComplete.Add(
            &_listener, [this](const std::string& id, auto*) { _earned.insert(id); });
    }
    bool Earned(const std::string& id) const { return _earned.contains(id); }

    void Land() {
        // Gives the jump a few frames to leave its hold before the wait asks whether the player
        // can jump.
        Step(5);
        // A death ends the wait too, so callers still have to check where the player ended up.
        WaitUntil([&] { return player().CanJump() || player().IsDead(); });
    }
    bool IsOn(const std::string& hold) const {
        // Being able to jump rules out a player who is merely flying past.
        return player().CanJump() && glm::distance(player().position(), PlaceOf(hold)) < 1.0f;
    }
    /// From hold1 of the practice level, off the right wall onto hold2.
    void BankOffTheWall() {
        SlingAt({2.3f, 6.0f}, 0.36f);
        Land();
    }

private:
    Engine::Object _listener;
    std::set<std::string> _earned;
};

TEST_F(FeatsTest, WallRiderNeedsTheWall) {
    Begin("practice-feats", "hold1");
    JumpTo("hold2");
    EXPECT_FALSE(Earned("wallRider"));
    Begin("practice-feats", "hold1");
    StepSeconds(1.6);
    BankOffTheWall();
    // Stops here when the bounce misses, so that a bad shot is not mistaken for a missing feat.
    ASSERT_TRUE(IsOn("hold2"));
    EXPECT_TRUE(Earned("wallRider"));
}

TEST_F(FeatsTest, LongJumpNeedsFiveUnits) {
    Begin("practice-feats", "hold1");
    JumpTo("hold2");
    EXPECT_FALSE(Earned("longJump"));
    JumpTo("hold3");
    EXPECT_TRUE(Earned("longJump"));
}

// Funnels catch a fall from the top a few units down, so the way to the pool is let go of hold by hold; only the pool
// earns the feat.
TEST_F(FeatsTest, TopToBottomIsEarnedInThePoolHoweverOftenTheFallIsCaught) {
    // Bounds the loop, so a player who is caught by the same hold again and again fails the test
    // instead of hanging it.
    constexpr int kMostDrops = 30;
    // In Nightmare, because a long fall from a checkpoint kills.
    BeginChallenge(1, "Nightmare");
    Climb([this] { return IsOn("top"); });
    StepSeconds(0.5);
    int caught = 0;
    for (int drop = 0; drop < kMostDrops && !player().IsInFloor(); ++drop) {
        Sling(270.0f, 0.5f);
        Step(5);
        WaitUntil([this] { return player().CanJump(); });
        // Leaves before the check below, because arriving in the pool is what earns the feat.
        if (player().IsInFloor()) break;
        ++caught;
        EXPECT_FALSE(Earned("topToBottom")) << "caught at " << player().position().y;
    }
    // Without at least one catch the run would not show that an interrupted fall still counts.
    EXPECT_GT(caught, 0) << "a funnel or hold on the way";
    ASSERT_TRUE(player().IsInFloor());
    EXPECT_TRUE(Earned("topToBottom"));
}

TEST_F(FeatsTest, SuperTimeCanBeWonOnItsLevel) {
    BeginChallenge(3, "TimeTrial");
    Climb();
    EXPECT_TRUE(Earned("superTime"));
}

TEST_F(FeatsTest, DodgeBulletNeedsTheBallCloseBy) {
    std::set<bool> outcomes;
    // The ball's position depends on the time, so the same bounce is tried after waits of 0, 15,
    // 30 and up to 165 frames until it has been seen both with and without the feat.
    for (int wait = 0; wait < 180 && outcomes.size() < 2; wait += 15) {
        Begin("practice-feats");
        JumpTo("hold1");
        Step(wait);
        if (!player().IsDead()) BankOffTheWall();
        // Attempts that end in a death or off the hold say nothing about the feat and are left
        // out.
        if (IsOn("hold2")) outcomes.insert(Earned("dodgeBullet"));
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(FeatsTest, PerfectLandingNeedsARest) {
    Begin("practice-feats", "hold4");
    SlingAt({-2.2f, 14.6f}, 1.2f);
    WaitUntil([&] { return player().position().y < 14.8f; });
    // Having come down to this height is not enough; the feat follows later, within the 20 seconds
    // allowed.
    EXPECT_FALSE(Earned("perfectLanding"));
    WaitUntil([&] { return Earned("perfectLanding"); }, 20.0);
}

TEST_F(FeatsTest, OutrunChaserNeedsALongLeadOverOneThatHunts) {
    Begin("practice-feats", "hold4");
    for (const char* hold : {"hold5", "hold6", "hold7"}) JumpTo(hold);
    EXPECT_FALSE(Earned("outrunChaser"));
    JumpTo("hold8");
    EXPECT_TRUE(Earned("outrunChaser"));
}

TEST_F(FeatsTest, BobbitChickenNeedsTheJawsClose) {
    for (const bool late : {false, true}) {
        Begin("practice-bobbit", "hold1");
        JumpTo("hold2");
        // Looked up anew in each round, because the level has been started again since the last
        // one.
        const auto& worm = Element<Game::Elements::BobbitElement>("low");
        Pull(268.0f, 0.8f);
        // The aim is already held, so the two rounds differ only in how far the worm has moved at
        // the release.
        if (late) WaitUntil([&] { return worm.lerpAmount() > 0.3f; });
        driver().Up();
        Land();
        ASSERT_FALSE(player().IsDead());
        EXPECT_EQ(Earned("bobbitChicken"), late);
    }
}

}
}
