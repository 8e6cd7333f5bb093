/*
 * Puts the creature within reach of a worm that warns, strikes and sinks back, and checks when
 * each state follows the last. Most tests share a start in which the worm has just been triggered,
 * then linger, leave, block its way or reset the engine. The last one runs the worm without a
 * player and wakes it by tapping its head.
 */
#include "elements/creatures/BobbitElement.h"

#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "game/GameEngine.h"
#include "game/player/Player.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using Engine::Vec2;
using Game::Elements::BobbitElement;
using enum BobbitElement::State;

/// The worm's reach is solved in a job: real threads let ThreadSanitizer see it.
constexpr int kWorkerCount = 2;

/// Starts with the creature just arrived in front of the lower worm.
class BobbitTest : public Scenario {
protected:
    BobbitTest() {
        options.workerCount = kWorkerCount;
        StartLevel("practice-bobbit");
        JumpTo("hold1");
        EXPECT_EQ(worm().state(), Idle);
        SlingAt(PlaceOf("hold2"));
        // CanJump is awaited as well, so that a test can sling away at once.
        WaitUntil([&] { return worm().state() == Triggered && player().CanJump(); });
    }

    BobbitElement& worm() const { return Element<BobbitElement>("low"); }
    void WaitFor(BobbitElement::State state, double seconds) {
        WaitUntil([&] { return worm().state() == state; }, seconds);
    }
};

TEST_F(BobbitTest, WarnsThenKillsWhoeverLingers) {
    StepSeconds(0.5);
    EXPECT_EQ(worm().state(), Triggered);
    EXPECT_FALSE(player().IsDead());
    // Together with the half second above, this places the strike between 0.5 and 1 s after the
    // start.
    WaitFor(Attacking, 0.5);
    WaitUntil([&] { return player().IsDead(); }, 0.4);

    WaitUntil([&] { return !player().IsDead(); });
    StepSeconds(2.5);
    EXPECT_EQ(worm().state(), Idle);
    EXPECT_LT(glm::distance(worm().transform().position2D(), PlaceOf("low")), 0.01f);
}

TEST_F(BobbitTest, SinksBackWhenTheCreatureHasMovedOn) {
    SlingAt(PlaceOf("hold3"));
    // Waits for any change, not for Idle, so that a wrongful attack ends the wait and fails the
    // next line.
    WaitUntil([&] { return worm().state() != Triggered; }, 1.1);
    EXPECT_EQ(worm().state(), Idle);
    StepSeconds(0.5);
    EXPECT_EQ(worm().lerpAmount(), 0.0f);
    EXPECT_FALSE(player().IsDead());
}

TEST_F(BobbitTest, DoesNotStrikeThroughAWallButKeepsWatching) {
    auto& rock = Engine::SceneObject::Create("Rock");
    rock.setLayer(Engine::Layers::FromName("Wall"));
    // The rock appears after the worm was triggered, so it has to be noticed at the moment of
    // striking. Its radius of 0.2 covers 0.4 to 0.8 to the left of the hold, clear of the hold's
    // centre.
    rock.transform().setPosition(PlaceOf("hold2") + Vec2(-0.6f, 0.1f));
    rock.AddComponent<Engine::CircleCollider>().setRadius(0.2f);

    WaitUntil([&] { return worm().state() != Triggered; }, 1.1);
    EXPECT_EQ(worm().state(), Idle);
    StepSeconds(0.3);
    EXPECT_EQ(worm().state(), Idle);
    // Still idle after 0.3 s and triggered again within 0.2 more: the worm rests briefly, then
    // notices the creature that never left.
    WaitFor(Triggered, 0.2);
}

TEST_F(BobbitTest, LeavesNothingRunningAfterAResetInMidLunge) {
    WaitFor(Attacking, 1.1);
    BobbitElement& pooled = worm();
    engine().ResetEngine(false, true);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Asks about the element from before the reset, while worm() looks up the present one by
        // name.
        ASSERT_FALSE(Engine::Tween::IsTweening(&pooled));
        ASSERT_EQ(worm().state(), Idle);
    }
}

using BobbitWithoutPlayerTest = Scenario;

// Uses the plain scenario because the BobbitTest constructor would bring the creature to the worm.
TEST_F(BobbitWithoutPlayerTest, WakesForAWhileWhenItsHeadIsTapped) {
    options.workerCount = kWorkerCount;
    StartLevel("practice-bobbit");
    Game::DefaultGameEnvironment map;
    map.setCameraController(engine().cameraController());
    auto& worm = Element<BobbitElement>("low");
    worm.Spawn(nullptr, &map);
    Step(5);

    const auto tap = [&](Vec2 point) {
        driver().Tap(Engine::Camera::main()->WorldToViewportPoint(point));
        Step(2);
    };
    const Vec2 head = worm.transform().Find("Head")->position2D();
    tap(head + Vec2(1.0f, 0.0f));
    EXPECT_EQ(worm.state(), Idle);
    tap(head);
    // Outlasts the first waking, so the next tap has to wake the worm afresh.
    StepSeconds(3.0);
    tap(head);
    EXPECT_EQ(worm.state(), Triggered);
    StepSeconds(1.0);
    EXPECT_EQ(worm.state(), Idle);
    // The map is a local that the worm was given by address, so the game is stopped while it still
    // exists.
    Stop();
}

}
}
