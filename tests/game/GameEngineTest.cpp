/*
 * Plays whole runs through the engine: jumps, deaths, checkpoints, saved states, pauses, double
 * jumps and the exit. Input goes through a simulated finger and time moves only as the tests step
 * it, so clocks and positions can be compared closely. The engine keeps a clock for the run and
 * one for the world; many checks ask which of them stops, resets or goes back. Event handlers
 * count what happens in between, to catch events that fire twice.
 */
#include "game/GameEngine.h"

#include "elements/grab/CheckpointElement.h"
#include "elements/pickups/AbstractPickupElement.h"
#include "engine/data/Assets.h"
#include "engine/data/Codec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "game/TimeController.h"
#include "game/camera/CameraController.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using Game::ChallengeType;
using Game::GameEngine;
using Game::GameEngineState;
using Game::Elements::AbstractPickupElement;
using Game::Elements::CheckpointElement;

class GameEngineTest : public Scenario {
protected:
    /// In "practice-holds", past the token.
    void ClimbToCheckpoint() {
        // The last hold, "low", is the checkpoint itself.
        for (const char* hold : {"hold1", "hold2", "low"}) JumpTo(hold);
    }

    void DieOnTheBurr() {
        SlingAt(PlaceOf("burr"));
        WaitUntil([&] { return player().IsDead(); }, 2.0);
    }

    void WaitForRestart() {
        // A restart is recognised by the player being alive again; it comes by itself after a
        // death.
        WaitUntil([&] { return !player().IsDead(); }, 2.0);
    }

    void Pause(bool paused) {
        // The controller stops scaled time, while the engine pauses the level. Calling the engine
        // alone leaves frames running at full speed, which one test below relies on.
        Model::TimeController::instance()->TogglePause(paused);
        engine().TogglePause(paused);
    }

    /// A double-jump token, for levels that have none. It never comes back.
    static void PlaceToken(Vec2 at) {
        Instantiate(Assets::Get<Template>("DoubleJumpToken")).transform().setPosition(at);
    }
};

TEST_F(GameEngineTest, AWeakDragOrOneInTheAirMakesNoJump) {
    StartLevelAt("intro", "hold1");
    driver().Down({0.5f, 0.5f});
    driver().Move({0.5f, 0.47f});
    Step(10);
    // The drag does register as a pull; it is just too weak, so letting go leaves the player on
    // the hold and the pull fades out.
    EXPECT_GT(player().pull(), 0.0f);
    driver().Up();
    Step(30);
    EXPECT_TRUE(player().CanJump());
    EXPECT_LT(player().pull(), 0.01f);

    Sling(60, 0.8f);
    int jumps = 0;
    // Added after the sling, so the jump that brings the player into the air is not counted.
    player().EventJump.Add(&player(), [&](auto&&...) { ++jumps; });
    driver().Down({0.5f, 0.5f});
    driver().Move({0.5f, 0.2f});
    driver().Up();
    EXPECT_EQ(jumps, 0);
}

TEST_F(GameEngineTest, ADeathWithNoCheckpointStartsAllOver) {
    StartLevel("practice-holds");
    JumpTo("hold1");
    JumpTo("hold2");
    EXPECT_TRUE(Element<AbstractPickupElement>("token").IsCollected());
    int deaths = 0;
    engine().EventDied.Add(&engine(), [&](GameEngine&) { ++deaths; });
    DieOnTheBurr();
    const float timeOfDeath = engine().time();
    // A second kill while already dead must neither raise the event again nor restart anything.
    player().Kill(engine().object());
    Step(20);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(engine().time(), timeOfDeath);

    WaitForRestart();
    EXPECT_TRUE(player().IsInFloor());
    EXPECT_EQ(player().position(), player().startPosition());
    EXPECT_EQ(engine().time(), 0.0f);
    // Not compared with zero, unlike the run's clock: the world moves on from the restart, while
    // the run's time waits until the player leaves the pool.
    EXPECT_LT(engine().worldTime(), 0.1f);
    EXPECT_FALSE(Element<AbstractPickupElement>("token").IsCollected());
    // Shows that the restarted level can be played, not merely that its values are back.
    JumpTo("hold1");
}

TEST_F(GameEngineTest, EveryDeathAfterACheckpointGoesBackToItsMoment) {
    StartLevel("practice-holds");
    ClimbToCheckpoint();
    // Taken on arrival, as the moment that both deaths below have to lead back to.
    const GameEngineState taken = engine().CaptureState();
    EXPECT_GT(taken.time(), 1.0f);
    std::string retriedAt;
    engine().EventRetry.Add(&engine(), [&](GameEngine&, const std::string& id) { retriedAt = id; });

    // The second life shows that going back does not use the checkpoint up.
    for (int life = 0; life < 2; ++life) {
        DieOnTheBurr();
        WaitForRestart();
        EXPECT_EQ(std::exchange(retriedAt, {}), Element<CheckpointElement>("low").id());
        EXPECT_NEAR(engine().time(), taken.time(), 0.02f);
        EXPECT_NEAR(engine().worldTime(), taken.worldTime(), 0.02f);
        EXPECT_TRUE(player().IsInCheckpoint());
        EXPECT_LT(glm::distance(player().position(), PlaceOf("low")), 0.05f);
        EXPECT_FALSE(engine().cameraController()->IsOffscreen(player().position()));
        // Collected before the checkpoint, so it stays collected, unlike after a death without
        // one.
        EXPECT_TRUE(Element<AbstractPickupElement>("token").IsCollected());
        // Lets the clocks run on, so the next return has to wind them back again to the same
        // values.
        StepSeconds(1.0);
    }

    // A full reset forgets the checkpoint, and the player is back in the pool.
    engine().ResetEngine(true, true);
    EXPECT_FALSE(engine().HasCheckpoint());
    EXPECT_TRUE(player().IsInFloor());
}

TEST_F(GameEngineTest, AStoredSnapshotResumesARunAndADamagedOneStartsItAgain) {
    StartLevel("practice-holds");
    ClimbToCheckpoint();
    const std::string stored = ToJson(engine().CaptureState());
    const std::string checkpointID = engine().CaptureState().checkpointID();
    EXPECT_TRUE(stored.starts_with(R"({"_time":)"));
    // An element's state is stored as JSON text inside the JSON, hence the escaped quotes.
    EXPECT_NE(
        stored.find(R"("type":"Pelmo.Game.Elements.CheckpointElement+CheckpointState","data":"{\"active\":true,)"),
        std::string::npos);

    // Alters the first match in a copy of the snapshot, restores it into a fresh level and answers
    // whether the checkpoint took hold. The searched text must occur, since replace throws when
    // find returns npos.
    const auto resume = [&](std::string_view from, std::string_view to) {
        std::string text = stored;
        text.replace(text.find(from), from.size(), to);
        StartLevel("practice-holds");
        engine().RestoreState(FromJson<GameEngineState>(text));
        return engine().HasCheckpoint() && player().IsInCheckpoint() && Element<CheckpointElement>("low").IsActive();
    };
    // An empty search matches at position 0 and replaces nothing, so this is the undamaged
    // snapshot.
    EXPECT_TRUE(resume("", ""));
    // A state for an element that the level does not have is passed over, and the rest is still
    // restored.
    EXPECT_TRUE(resume(R"("_states":[)", R"("_states":[{"id":"gone","type":"?","data":"?"},)"));
    // Three kinds of damage that each void the snapshot: an unknown checkpoint, an unknown type
    // name, and element data that is no longer valid JSON.
    EXPECT_FALSE(resume(checkpointID, "nowhere"));
    EXPECT_FALSE(resume("Pelmo.Game.Elements.Check", "Other.Check"));
    EXPECT_FALSE(resume(R"(\"active\":true)", R"(\"active\":[)"));
    // Counted over all five restores together.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_TRUE(player().IsInFloor());
    EXPECT_FALSE(Element<AbstractPickupElement>("token").IsCollected()) << "nothing of it is left half restored";
}

TEST_F(GameEngineTest, NightmareDoublesTheMoversClockAndTakesNoCheckpoint) {
    StartLevel("practice-holds", ChallengeType::Nightmare);
    ClimbToCheckpoint();
    EXPECT_FLOAT_EQ(engine().worldTimeScaled(), 2.0f * engine().worldTime());
    EXPECT_FALSE(engine().HasCheckpoint());
    // The player stands on the checkpoint hold, but in this mode it is not taken.
    EXPECT_FALSE(player().IsInCheckpoint());
}

TEST_F(GameEngineTest, ACollectableCountsOnceAtTheNextGrabAndNotAfterADeath) {
    StartLevelAt("practice-holds", "hold1");
    std::vector<std::string> confirmed;
    engine().EventCollectable.Add(&engine(), [&](GameEngine&, const std::string& id) { confirmed.push_back(id); });
    // The repeated "a" is dropped and the order of first collection is kept.
    for (const char* id : {"a", "b", "a"}) engine().Collect(id);
    Step(10);
    // Staying on the same hold confirms nothing; it takes a new grab.
    EXPECT_TRUE(confirmed.empty());
    JumpTo("hold2");
    EXPECT_EQ(confirmed, (std::vector<std::string>{"a", "b"}));

    // Still unconfirmed when the player dies, so it must be gone by the next grab, and the count
    // stays at 2.
    engine().Collect("lost");
    DieOnTheBurr();
    WaitForRestart();
    StepSeconds(0.5);
    JumpTo("hold2");
    EXPECT_EQ(confirmed.size(), 2u);
}

TEST_F(GameEngineTest, APauseStopsTheClocksAndDropsTheAim) {
    StartLevel("intro");
    Pull(90, 0.8f);
    Pause(true);
    // The finger lifts while everything is paused. The aim has been dropped by then, so no jump
    // follows after the pause.
    driver().Up();
    StepSeconds(2.0);
    Pause(false);
    Step(5);
    EXPECT_FALSE(player().HasJumped());

    // Only the level's own pause here, so that it is the timer which has to leave the span out.
    engine().TogglePause(true);
    StepSeconds(2.0);
    engine().TogglePause(false);
    Sling(90, 0.8f);
    Step(12);
    // Twelve frames of flight read as about 0.2 seconds, so the two paused seconds are not in it.
    EXPECT_NEAR(engine().time(), 0.2f, 0.04f);

    const float time = engine().time();
    const Vec2 position = player().position();
    Pause(true);
    Step(30);
    EXPECT_EQ(engine().time(), time);
    // Compared exactly, because a body in flight must not move at all during a pause.
    EXPECT_EQ(player().position(), position);
    Pause(false);
    // The flight goes on from where it stopped and still reaches a hold.
    WaitUntil([&] { return player().jumper()->grabbed(); }, 1.0);
}

TEST_F(GameEngineTest, ADoubleJumpIsAimedInSlowMotionAndSpendsTheToken) {
    StartLevelAt("intro", "hold1");
    // Up and to the left of the hold, in the path of the jump at 110 degrees.
    PlaceToken(PlaceOf("hold1") + Vec2(-0.6f, 1.4f));
    Sling(110, 0.7f);
    WaitUntil([&] { return player().CanDoubleJump(); }, 1.0);
    Pull(0, 0.5f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Time::timeScale(), Model::TimeController::kSlowMotionTimeScale);

    // Read before the release, to show that the second jump starts where the player is and not
    // from a position further on.
    const Vec2 aimedFrom = player().position();
    driver().Up();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_LT(glm::distance(player().rigidBody()->position(), aimedFrom), 0.02f);
    // Nearly all of this is the new jump, aimed at 0 degrees, which is to the right.
    EXPECT_NEAR(player().rigidBody()->velocity().x, 6.5f, 0.1f);
    EXPECT_TRUE(player().DidUseJumpBoost());
    EXPECT_FALSE(player().HasDoubleJump());
}

TEST_F(GameEngineTest, FallingFarBelowTheStartKills) {
    StartLevelAt("practice-holds", "high");
    const SceneObject* killer = nullptr;
    // Only the address is kept, to compare it with the engine's own object: a fall is the engine's
    // kill, not that of an element.
    player().EventDead.Add(&player(), [&](Game::Player&, SceneObject& by) { killer = &by; });
    Sling(200, 0.45f);
    WaitUntil([&] { return player().IsDead(); }, 4.0);
    EXPECT_EQ(killer, &engine().object());
    // The limit follows the start of the run, here the hold "high", and not the bottom of the
    // level.
    EXPECT_NEAR(player().position().y, PlaceOf("high").y - 10.2f, 0.25f);
}

TEST_F(GameEngineTest, TheExitEndsTheRunOnceAndTheCreatureSwimsOut) {
    StartLevel("intro");
    int completions = 0;
    engine().EventComplete.Add(&engine(), [&](GameEngine&) { ++completions; });
    Climb();
    // Read on arrival; the same value at the end of the swim shows that the clock stopped at the
    // exit.
    const float time = engine().time();
    const auto& level = *engine().spawner()->level();
    WaitUntil([&] { return player().position().y > level.playerExitYLock() - 0.3f; }, 30.0);
    EXPECT_TRUE(player().HasMetamorphed());
    EXPECT_EQ(engine().time(), time);
    EXPECT_NEAR(engine().cameraController()->transform().position().y, level.cameraExitYLock(), 0.3f);

    WaitUntil([&] { return player().IsInFloor(); }, 3.0);
    EXPECT_EQ(completions, 1);
    // The nudging of a stuck body has to be on again for the next run, which the jump below then
    // begins.
    EXPECT_TRUE(player().jumper()->pushEnabled);
    JumpTo("hold1");
}

TEST_F(GameEngineTest, ArrivingInMidAimEndsSlowMotionAndATapSkipsTheSwim) {
    StartLevelAt("practice-holds", "high");
    JumpTo("top");
    PlaceToken(player().position() + Vec2(0, 2));
    Sling(90, 1.0f);
    WaitUntil([&] { return player().CanDoubleJump(); }, 1.0);
    // The aim is held from here on, so the player drifts into the exit while time is still slowed.
    Pull(270, 1.0f);
    WaitUntil([&] { return player().IsInExit(); }, 20.0);
    Step(2);
    // Arriving has to end the slow motion itself, as no release has come yet.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(player().CanDoubleJump());

    // Lifting the finger is taken as the tap that skips the swim, so the player leaves the exit
    // without having changed shape.
    driver().Up();
    StepSeconds(2.0);
    EXPECT_FALSE(player().IsInExit());
    EXPECT_FALSE(player().HasMetamorphed());
    EXPECT_FALSE(engine().cameraController()->IsOffscreen(player().position()));
}

TEST_F(GameEngineTest, ARunIsTheSameWithAnyNumberOfWorkers) {
    // Plays six jumps at 90, 83, 76 degrees and so on down to 55, noting the position in each
    // frame.
    const auto trace = [&](int workers) {
        options.workerCount = workers;
        StartLevel("practice-movers");
        std::vector<Vec2> positions;
        const Object listener;
        driver().EventFrame.Add(&listener, [&] { positions.push_back(player().position()); });
        for (int jump = 0; jump < 6; ++jump) {
            WaitUntil([&] { return player().CanJump(); });
            Sling(90.0f - 7.0f * jump, 0.9f);
        }
        return std::pair(positions, engine().CaptureState());
    };
    // Exact equality without a tolerance: the number of workers may not change even the last bit
    // of a position or of the captured state.
    EXPECT_TRUE(trace(0) == trace(8));
}

}
}
