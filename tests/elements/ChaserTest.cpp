/*
 * Plays the practice level for chasers and follows one chaser through waking, pursuit, killing,
 * giving up and the return to sleep. ChaserTest begins with the chase already running, so its
 * tests depend on the timing of that constructor. ChaserAloneTest uses the plain scenario and sets
 * up its own chase. Most checks wait for a state within a time limit, as jumps take a varying
 * number of steps.
 */
#include "elements/creatures/ChaserController.h"
#include "elements/creatures/ChaserElement.h"
#include "elements/creatures/ChaserGrabbable.h"
#include "elements/creatures/ChaserStickyPad.h"
#include "engine/physics/RigidBody.h"
#include "game/GameEngine.h"
#include "game/level/LevelSpawner.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using Engine::Vec2;
using Game::ChaserController;
using Game::IGrabbable;
using Game::Elements::ChaserElement;

/// Starts with the creature on the second hold, and the lower chaser just woken.
class ChaserTest : public Scenario {
protected:
    ChaserTest() {
        StartLevel("practice-chasers");
        JumpTo("hold1");
        StepSeconds(1.0);
        EXPECT_FALSE(chaser().IsChasing()) << "woken from below";
        // The sling is followed by a wait for the chase itself, which may begin while the creature
        // is still in the air. The extra steps then let it settle on the hold.
        SlingAt(PlaceOf("hold2"));
        WaitUntil([&] { return chaser().IsChasing(); });
        Step(20);
    }

    ChaserElement& chaser() const { return Element<ChaserElement>("sleeper"); }
    void WaitUntilItHolds(const std::string& name) {
        SCOPED_TRACE(name);
        WaitUntil([&] { return chaser().jumper()->grabbed() == &Element<IGrabbable>(name); }, 4.0);
    }
    // Sleep is more than the end of the chase: the chaser must be removable again, back at its own
    // place, with its pad at full scale and no one left attached to the hold it may have reached.
    void ExpectAsleepInItsPlace() {
        StepSeconds(1.0);
        EXPECT_FALSE(ChaserController::instance()->IsChasingPlayer());
        EXPECT_TRUE(chaser().CanRemove());
        EXPECT_LT(glm::distance(chaser().position(), PlaceOf("sleeper")), 0.01f);
        EXPECT_EQ(chaser().stickyPad()->scale(), 1.0f);
        EXPECT_EQ(Element<IGrabbable>("hold2").GetAttachedCount(), 0);
    }
};

TEST_F(ChaserTest, KillsWhoeverLingersAndSleepsAgainAfterTheReset) {
    StepSeconds(0.8);
    EXPECT_FALSE(player().IsDead());
    // Together with the 0.8 seconds above this brackets the kill: not before 0.8, and no later
    // than about 2 seconds after the fixture is ready.
    WaitUntil([&] { return player().IsDead(); }, 1.2);
    WaitUntil([&] { return !player().IsDead(); });
    ExpectAsleepInItsPlace();
}

TEST_F(ChaserTest, ComesBackFromAResetThatKeepsTheElements) {
    JumpTo("hold3");
    WaitUntilItHolds("hold2");
    // The chaser hangs on hold2 at this moment, so the zero attached count checked next shows that
    // the reset made it let go.
    engine().ResetEngine(true, false);
    ExpectAsleepInItsPlace();

    JumpTo("hold1");
    JumpTo("hold2");
    WaitUntil([&] { return player().IsDead(); }, 3.0);
}

TEST_F(ChaserTest, FollowsHoldByHoldUntilThePlayerPassesTheStop) {
    for (const char* hold : {"hold3", "hold4", "hold5"}) JumpTo(hold);
    // The player is already three holds ahead. The chaser must still take the holds in order, and
    // it ends on the perch instead of following to hold5.
    for (const char* hold : {"hold3", "hold4", "perch"}) WaitUntilItHolds(hold);
    EXPECT_FALSE(chaser().stickyPad()->object().activeSelf());
    auto& perch = Element<Game::Elements::ChaserGrabbable>("perch");
    EXPECT_FALSE(perch.CanRemove());

    JumpTo("hold6");
    EXPECT_FALSE(ChaserController::instance()->IsChasingPlayer());
    EXPECT_FALSE(player().IsDead());
    // Moves the spawned range far up. The chaser and its perch must survive this, which fits with
    // the perch refusing removal above.
    engine().spawner()->Spawn(100.0f);
    EXPECT_EQ(chaser().jumper()->grabbed(), &Element<IGrabbable>("perch"));
}

TEST_F(ChaserTest, LeapsToTheNearerWallAndSleepsOnceItIsAboveThePlayer) {
    JumpTo("hold3");
    WaitUntilItHolds("hold2");
    // Down past it, along the right wall.
    Sling(-75.0f, 0.5f);
    WaitUntil([&] { return !chaser().IsChasing(); }, 3.0);
    // A kinematic body shows that the leap is over and the chaser has stuck to its own pad. The
    // position checks below would be meaningless in mid-flight.
    WaitUntil([&] { return chaser().jumper()->rigidBody()->IsKinematic(); }, 1.5);
    EXPECT_EQ(chaser().jumper()->grabbed(), chaser().stickyPad());
    EXPECT_GT(std::abs(chaser().position().x), 1.8f);
    EXPECT_NEAR(chaser().position().y, PlaceOf("hold2").y, 0.5f);
    EXPECT_FALSE(player().IsDead());
}

TEST_F(ChaserTest, KeepsItsHoldsToItself) {
    EXPECT_FALSE(Element<IGrabbable>("perch").OnEnter(*player().jumper()));
    EXPECT_FALSE(chaser().stickyPad()->OnEnter(*player().jumper()));
}

using ChaserAloneTest = Scenario;

TEST_F(ChaserAloneTest, CanBeLedIntoABurr) {
    StartLevelAt("practice-chasers", "safe");
    auto& chaser = Element<ChaserElement>("doomed");
    // Kills the chaser while it is still asleep. The assertion that it wakes afterwards shows that
    // such a kill has no effect.
    chaser.Kill(chaser.object());
    JumpTo("upper1");
    ASSERT_TRUE(chaser.IsChasing());
    // Round the burr, which lies straight between the first two holds.
    JumpTo("upper3");
    WaitUntil([&] { return chaser.IsDead(); }, 5.0);
    EXPECT_FALSE(ChaserController::instance()->IsChasingPlayer());
    EXPECT_EQ(Element<IGrabbable>("upper1").GetAttachedCount(), 0);
}

TEST_F(ChaserAloneTest, GivesUpTwentyUnitsBehindUnlessItCannotBeOutrun) {
    for (const bool canOutrun : {true, false}) {
        StartLevel("practice-chasers");
        auto& chaser = Element<ChaserElement>("sleeper");
        chaser.SetDynamicField({"_canOutrun", canOutrun ? 1.0f : -1.0f});
        chaser.ToggleChasing(true);
        // Moves the player far up at once, so that the gap opens without a pursuit. The flag is
        // passed as 1 or -1, and the chase must go on just in the case where it is -1.
        player().ResetPlayer(true, {0.0f, 27.0f});
        Step(20);
        EXPECT_EQ(chaser.IsChasing(), !canOutrun);
    }
}

}
}
