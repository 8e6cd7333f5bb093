/*
 * Checks the timing, reach, touch and clean-up of the balls that spitters fire. The tests find
 * balls by casting a ray along a spitter's line of fire and judge them by their distance from it,
 * while the pool counts tell how many balls and bursts are in use. Since the firing follows the
 * world clock, tests wait for a ball to reach a given stretch before they make the player jump.
 */
#include "elements/hazards/Spitters.h"

#include "elements/hazards/DeathProjectile.h"
#include "elements/hazards/GrabbableProjectile.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/GameEngine.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "model/TemplatePoolManager.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using Engine::Vec2;
using Game::DeathProjectile;
using Game::GrabbableProjectile;
using Game::Elements::AbstractSpitterElement;

class SpitterTest : public Scenario {
protected:
    AbstractSpitterElement& spitter(const char* name) const { return Element<AbstractSpitterElement>(name); }

    /// The balls on a spitter's line of fire that can still be touched, nearest first.
    template <class Ball>
    std::vector<Ball*> BallsOf(const char* name) const {
        // The array limits one query to 64 hits, and the ray ends 20 units from the spitter.
        // Colliders without the wanted ball component are skipped.
        std::array<Engine::CastHit, 64> hits;
        std::vector<Ball*> balls;
        for (const auto& hit :
             Engine::Physics::Raycast(PlaceOf(name), spitter(name).transform().up(), 20.0f, {}, hits)) {
            if (auto* ball = hit.collider->GetComponent<Ball>()) balls.push_back(ball);
        }
        return balls;
    }
    float Flown(const Engine::Component& ball, const char* name) const {
        return glm::distance(ball.RequireComponent<Engine::RigidBody>().position(), PlaceOf(name));
    }
    // A ball flies 4 units a second, so it crosses a window 0.2 wide in 0.05 seconds. The caller
    // has to jump right after the wait.
    void WaitForBall(float from, float to) {
        WaitUntil([&] {
            return std::ranges::any_of(BallsOf<DeathProjectile>("low"), [&](const DeathProjectile* ball) {
                return Flown(*ball, "low") > from && Flown(*ball, "low") < to;
            });
        });
    }
    static int Allocated(const char* name) {
        return Utils::TemplatePoolManager::instance()->GetPool(name, "common").allocatedCount();
    }
};

TEST_F(SpitterTest, ABallKillsAndBurstsAndTheGapBehindItIsSafe) {
    StartLevel("practice-spitters");
    JumpTo("hold1");
    WaitForBall(1.6f, 1.8f);
    SlingAt(PlaceOf("hold2"));
    WaitUntil([&] { return player().IsDead(); }, 1.0);
    EXPECT_TRUE(BallsOf<DeathProjectile>("low").empty());

    WaitUntil([&] { return !player().IsDead(); });
    Step(10);
    JumpTo("hold1");
    // The ball is now 2 units further along than the one that killed, so the same jump passes
    // through the gap behind it.
    WaitForBall(3.6f, 3.8f);
    JumpTo("hold2");
    EXPECT_FALSE(player().IsDead());
}

TEST_F(SpitterTest, KeepsToTheWorldClockFromTheFirstJumpOnAndStopsAtWallsAndAtItsRange) {
    StartLevel("practice-spitters");
    // The player waits longer than either interval without a single ball, because the world clock
    // starts with the first jump.
    StepSeconds(3.6);
    EXPECT_EQ(Allocated("SpitterBall"), 0);

    // The first balls are those caught up on.
    Sling(90.0f, 0.7f);
    Step(2);
    EXPECT_EQ(BallsOf<DeathProjectile>("low").size(), 1u);
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        for (const auto& [name, interval, offset, farthest] :
             {std::tuple("low", 1.5, 0.0f, 5.6f), {"high", 2.0, 0.5f, 3.9f}}) {
            for (const DeathProjectile* ball : BallsOf<DeathProjectile>(name)) {
                // A ball starts 0.35 from the spitter and flies 4 units a second from its shot.
                // For "high" at world time 3.0 the shot was 0.5 seconds ago, which gives 2.35.
                // Both limits are reached before the next shot, so a line holds one ball at a
                // time.
                ASSERT_NEAR(Flown(*ball, name), 0.35f + 4.0f * Engine::Repeat(engine().worldTime() - offset, interval),
                            0.15f);
                ASSERT_LT(Flown(*ball, name), farthest) << name;
            }
        }
    }
}

TEST_F(SpitterTest, ASeedCarriesItsRiderUntilItBursts) {
    StartLevelAt("practice-spitters", "hold3");
    Step(40);
    Sling(90.0f, 0.5f);
    StepSeconds(2.0);
    GrabbableProjectile* seed = nullptr;
    WaitUntil([&] {
        const auto seeds = BallsOf<GrabbableProjectile>("ferry");
        // The nearest seed comes first, and none at all gives null, which the test below has to
        // rule out before using it.
        seed = seeds.empty() ? nullptr : seeds.front();
        return seed && Flown(*seed, "ferry") < 1.2f;
    });
    // The aim leads the seed by 0.55 seconds of its flight, so that the two meet.
    SlingAt(seed->rigidBody()->position() + seed->velocity() * 0.55f, 0.5f);
    WaitUntil([&] { return player().jumper()->grabbed() == seed; }, 1.0);

    // Nothing makes the player let go, so losing the hold means that the seed has burst under it.
    // The distance and the single burst confirm where and how.
    WaitUntil([&] { return !player().CanJump(); }, 3.0);
    EXPECT_NEAR(glm::distance(player().position(), PlaceOf("ferry")), 10.86f, 0.6f);
    EXPECT_EQ(Allocated("ProjectileBurst"), 1);
}

TEST_F(SpitterTest, AResetLeavesNothingAndAnIntervalOfNothingFiresNothing) {
    // Zero and negative intervals must fire nothing. The tiny positive one must still fire, and
    // the step that catches up on its shots has to come to an end.
    for (const auto& [interval, most] : {std::pair(0.0f, 0u), {-1.0f, 0u}, {1e-30f, 64u}}) {
        StartLevel("practice-spitters");
        JumpTo("hold1");
        // Both pools must have balls in use first, or the zero after the reset would say nothing.
        WaitUntil([&] { return Allocated("SpitterBall") > 0 && Allocated("SeedBall") > 0; });
        // The interval is set before the reset, so the level restarts with it.
        spitter("low").SetDynamicField({"_fireInterval", interval});
        engine().ResetEngine(true, false);
        EXPECT_EQ(Allocated("SpitterBall") + Allocated("SeedBall") + Allocated("ProjectileBurst"), 0);

        Step(30);
        JumpTo("hold1");
        StepSeconds(1.0);
        EXPECT_LE(BallsOf<DeathProjectile>("low").size(), most);
        EXPECT_EQ(BallsOf<DeathProjectile>("low").empty(), most == 0);
    }
}

}
}
