/*
 * Plays the levels of holds and of what hangs around them: static, moving and toggling holds,
 * checkpoints, pickups, wind and the logo. Two themes recur: who may hang on a hold at a given
 * moment, and what an element remembers after it was streamed out or the engine was reset.
 * Elements are looked up by name at the time of use, since streaming may replace them.
 */
#include "elements/grab/CheckpointElement.h"
#include "elements/grab/MovingGrabbable.h"
#include "elements/grab/StaticGrabbable.h"
#include "elements/grab/ToggleGrabbable.h"
#include "elements/pickups/PowerJumpToken.h"
#include "elements/scenery/LogoElement.h"
#include "elements/wind/WindZoneElement.h"
#include "engine/physics/Collider.h"
#include "game/GameEngine.h"
#include "game/level/LevelSpawner.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "support/Scenario.h"

using Engine::Vec2;
using namespace Pelmo::Game;
using namespace Pelmo::Game::Elements;

namespace Pelmo::Tests {
namespace {

class Holds : public Scenario {
protected:
    bool HangsOn(const std::string& name) const { return player().jumper()->grabbed() == &Element<IGrabbable>(name); }

    /// The three toggles from the bottom up: "o" is open.
    std::string Toggles() const {
        std::string states;
        for (const char* name : {"first", "second", "third"})
            states += Element<ToggleGrabbable>(name).IsOn() ? 'o' : '-';
        return states;
    }

    /// Straight up, and back onto the same hold.
    void Hop(const std::string& hold) {
        Sling(90, 0.5f);
        // Right after the sling the creature may still count as able to jump, so the take-off has
        // to be seen first. Otherwise the next wait could end before the hop began.
        WaitUntil([&] { return !player().CanJump(); });
        WaitUntil([&] { return HangsOn(hold) && player().CanJump(); });
        StepSeconds(0.5);
    }

    // Spawning for a height of 1000 drops the elements around the player, and the following step
    // brings them back. What they keep must therefore have been stored outside them.
    void StreamOutAndIn() {
        engine().spawner()->Spawn(1000);
        Step();
    }
};

TEST_F(Holds, AHoldTakesOneAtATimeAndWindBlowsThatOneOff) {
    StartLevel("practice-holds");
    JumpTo("hold1");
    auto& hold = Element<StaticGrabbable>("hold1");
    // A bare jumper is enough here, because the hold is taken and has to turn it away.
    Jumper other;
    EXPECT_FALSE(hold.OnEnter(other));

    WindZoneElement wind;
    hold.OnWindStateChanged(true, wind);
    EXPECT_EQ(player().jumper()->grabbed(), nullptr);
    WaitUntil([&] { return player().IsInFloor() && player().CanJump(); });
    Sling(90, 0.8f);
    // The creature rises past the hold, and a count of zero shows that the hold does not catch it
    // while the wind blows.
    WaitUntil([&] { return player().position().y > PlaceOf("hold1").y + 0.5f; });
    EXPECT_EQ(hold.GetAttachedCount(), 0);

    // The wind stops while the creature is above the hold, so it is caught on its way down without
    // another launch.
    hold.OnWindStateChanged(false, wind);
    WaitUntil([&] { return HangsOn("hold1"); });
}

TEST_F(Holds, TogglesFlipAtEachNewGrabAndKeepInStepWhileAway) {
    StartLevelAt("practice-holds", "hold2");
    JumpTo("low");
    JumpTo("landing");
    EXPECT_EQ(Toggles(), "o-o") << "the reset on the way leaves one grab counted";
    Hop("landing");
    EXPECT_EQ(Toggles(), "o-o") << "the same hold again does not count";
    StreamOutAndIn();
    EXPECT_EQ(Toggles(), "o-o");
}

TEST_F(Holds, AClosedToggleKeepsItsHolderAndTakesNoOther) {
    StartLevelAt("practice-holds", "low");
    JumpTo("landing");
    JumpTo("first");
    // Grabbing "first" is itself a new grab and flips the toggles, so the hold closes under the
    // creature that has just taken it.
    EXPECT_EQ(Toggles(), "-o-");
    EXPECT_TRUE(HangsOn("first"));
    Jumper other;
    // Nothing hangs on "third", so it refuses because it is closed and not because it is occupied.
    EXPECT_FALSE(Element<IGrabbable>("third").OnEnter(other));
}

TEST_F(Holds, ACheckpointIsTakenOnceAndBringsBackWhatWasSoThen) {
    StartLevel("practice-holds");
    int taken = 0;
    engine().EventCheckpoint.Add(&engine(), [&](GameEngine&, const std::string&) { ++taken; });
    for (const char* hold : {"hold1", "hold2", "low"}) JumpTo(hold);
    // Leaves the checkpoint and lands on it again, which must not raise the event a second time.
    Hop("low");
    EXPECT_EQ(taken, 1);
    const State state = Element<CheckpointElement>("low").GetState();
    EXPECT_EQ(state.typeName(), "Pelmo.Game.Elements.CheckpointElement+CheckpointState");
    // Compares just the start of the text. The zoom is pinned to its whole part, so its decimals
    // may differ.
    EXPECT_TRUE(state.ToJson().starts_with(R"({"active":true,"cameraZoom":5.)")) << state.ToJson();

    SlingAt(PlaceOf("burr"));
    WaitUntil([&] { return player().IsDead(); });
    WaitUntil([&] { return !player().IsDead(); });
    EXPECT_TRUE(HangsOn("low"));
    EXPECT_EQ(Element<CheckpointElement>("low").GetState().ToJson(), state.ToJson());
    // After the return the token must still count as collected and have its collider off, or it
    // could be picked up twice. The full reset below undoes both.
    EXPECT_TRUE(Element<PowerJumpToken>("token").IsCollected());
    EXPECT_FALSE(Element<PowerJumpToken>("token").RequireComponent<Engine::Collider>().enabled());

    engine().ResetEngine(true, true);
    EXPECT_FALSE(Element<CheckpointElement>("low").IsActive());
    EXPECT_TRUE(Element<PowerJumpToken>("token").RequireComponent<Engine::Collider>().enabled());
}

TEST_F(Holds, APickupTakenLaterThanTheWorldClockComesBack) {
    StartLevel("practice-holds");
    auto& token = Element<PowerJumpToken>("token");
    // A pickup time equal to the world clock still counts as taken. One second later lies in the
    // future, as after a return to an earlier time, so the token is there again and has no state
    // to save.
    token.SetState(AbstractPickupElement::PickupState{engine().worldTime()});
    EXPECT_TRUE(token.IsCollected());
    token.SetState(AbstractPickupElement::PickupState{engine().worldTime() + 1});
    EXPECT_FALSE(token.GetState());
}

TEST_F(Holds, InNightmareACheckpointIsOnlyAHold) {
    StartLevel("practice-holds", ChallengeType::Nightmare, "hold2");
    JumpTo("low");
    EXPECT_TRUE(HangsOn("low"));
    EXPECT_FALSE(engine().HasCheckpoint());
}

TEST_F(Holds, AMovingHoldCarriesTheCreatureAndRunsTwiceAsFastInNightmare) {
    for (const auto& [challenge, speed] : {std::pair{ChallengeType::Default, 1.0f}, {ChallengeType::Nightmare, 2.0f}}) {
        StartLevel("practice-movers", challenge);
        StepSeconds(1);
        // The hold is spawned again partway through its swing and must join at the phase of the
        // world clock instead of starting from the middle.
        StreamOutAndIn();
        Step(3);
        const Vec2 fromMiddle = Vec2(Element<MovingGrabbable>("line").jumpFromPosition()) - PlaceOf("line");
        // The hold swings 1.5 to either side. At a world time of 1 the default speed gives
        // sin(1.10) = 0.89 and x = 1.34; the doubled speed of Nightmare gives sin(2.20) = 0.81 and
        // x = 1.21.
        const float swing = std::sin(engine().worldTime() * speed * 0.7f * Engine::kPi / 2);
        EXPECT_NEAR(fromMiddle.x, 1.5f * swing, 0.08f);

        StartLevel("practice-movers", challenge, "circle");
        StepSeconds(2);
        EXPECT_LT(glm::distance(player().position(), Vec2(Element<IGrabbable>("circle").jumpFromPosition())), 0.3f);
    }
}

TEST_F(Holds, TheLogoIsHiddenAtEverySpawnUntilRevealed) {
    StartLevel("intro");
    Climb();
    WaitUntil([&] { return player().position().y > PlaceOf("logo").y - 8; }, 30);
    // Finds the logo afresh at each call, because the last check comes after it has been streamed
    // out and in.
    const auto letterSize = [&] { return Element<LogoElement>("logo").transform().Find("Letter1")->localScale().x; };
    EXPECT_EQ(letterSize(), 0);
    Element<LogoElement>("logo").Reveal();
    StepSeconds(1.1);
    EXPECT_NEAR(letterSize(), 1, 0.01f);
    StreamOutAndIn();
    EXPECT_EQ(letterSize(), 0);
}

}
}
