/*
 * Tests the path from a finger to a jump in three separate parts. Touches are pushed into Input
 * and read back through GameInput, the time controller is toggled between pause and slow motion,
 * and a Jumper is set beside a bare hold or in a trough. No level is loaded; the objects are
 * spawned from short JSON texts and frames are run by hand.
 */
#include "elements/grab/SingleGrabbable.h"
#include "engine/core/Input.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/RigidBody.h"
#include "game/GameInput.h"
#include "game/TimeController.h"
#include "game/player/Jumper.h"
#include "support/EngineFixture.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using Game::GameInput;
using Game::Jumper;

class GameInputTest : public EngineFixture {
protected:
    // A fixed size, because whether a touch lies on the edge depends on the screen: here x = 50 is
    // ignored and x = 80 is accepted.
    GameInputTest() { Screen::setSize(1000, 2000); }

    /// Answers whether a finger is followed after the next frame.
    bool Read() {
        RunFrames(1);
        // Called by hand after the frame, so that it sees the touches pushed before it.
        GameInput::Update();
        return GameInput::HasInput();
    }

    Input& input = Input::instance();
};

TEST_F(GameInputTest, AThumbOnTheEdgeIsIgnoredAndOnlyOneFingerIsFollowed) {
    input.PushDown({50, 1000}, 1);
    EXPECT_FALSE(Read());
    input.PushDown({80, 1000}, 2);
    input.PushDown({500, 500}, 3);
    EXPECT_TRUE(Read());
    // The edge matters only where a drag starts; the followed finger may move into it.
    input.PushMove({10, 900}, 2);
    EXPECT_TRUE(Read());
    EXPECT_EQ(GameInput::inputStartPosition(), Vec2(80, 1000));
    EXPECT_EQ(GameInput::inputPosition(), Vec2(10, 900));

    input.PushUp(2);
    // Finger 3 is still down, yet it does not take over from the one that lifted.
    EXPECT_FALSE(Read());
    EXPECT_FALSE(Read()) << "not until every finger has lifted";
    input.PushUp(1);
    input.PushUp(3);
    // The last lifts and this press fall into the same frame, which still reads as no input; the
    // new finger is picked up one frame later.
    input.PushDown({300, 300}, 4);
    EXPECT_FALSE(Read());
    EXPECT_TRUE(Read());
}

TEST_F(GameInputTest, ALockFreezesTheDragAndAResetStartsANewOne) {
    input.PushDown({500, 1000});
    Read();
    GameInput::SetIsLocked(true);
    input.PushMove({400, 700});
    // A lock keeps the finger followed but holds its position back. The reset then starts the drag
    // where the finger is by now.
    EXPECT_TRUE(Read());
    EXPECT_EQ(GameInput::inputPosition(), Vec2(500, 1000));
    GameInput::Reset();
    EXPECT_TRUE(Read());
    EXPECT_EQ(GameInput::inputStartPosition(), Vec2(400, 700));
}

using TimeControllerTest = EngineFixture;

TEST_F(TimeControllerTest, APauseOverrulesSlowMotionAndAnyPendingToggle) {
    Model::TimeController& time = *Model::TimeController::instance();
    time.ToggleSlowMotion(true, false);
    RunFrames(10);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);
    time.ToggleSlowMotion(false, false);
    RunFrames(3);
    time.TogglePause(false, 0.2f);
    // Has to cancel the delayed resume from the line before, or time would run again 0.2 seconds
    // later.
    time.TogglePause(true);
    time.ToggleSlowMotion(true, false);
    RunFrames(30);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    time.TogglePause(false, 0.2f);
    // The delay runs out while the time scale is 0, so it cannot be measured in scaled time. The
    // slow motion asked for during the pause is not made up for afterwards.
    RunFrames(14);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(time.IsSlowMotion());
}

// The least a Jumper can grab; freezes is set before the jumper is spawned and decides whether the
// body gets pinned.
class Hold final : public Component, public Game::SingleGrabbable {
public:
    RigidBody* rigidBody() const override { return GetComponent<RigidBody>(); }
    bool freezePlayer() const override { return freezes; }

    bool freezes = false;
};

class JumperTest : public EngineFixture {
protected:
    Jumper& SpawnJumper() {
        return Spawn(R"({"components": {"RigidBody": {"_mass": 0.2}, "CircleCollider": {"_radius": 0.22},
                                        "SpringJoint": {"_enabled": false, "_frequency": 4}, "Jumper": {}}})")
            .RequireComponent<Jumper>();
    }

    Hold& SpawnHold() {
        // At 0.2 from the origin with radii 0.1 and 0.22, the hold overlaps a new jumper from the
        // start, since 0.2 < 0.32. Being a trigger, it does not push the body away.
        return Spawn(R"({"position": [0.2, 0, 0], "components": {"RigidBody": {"_kinematic": true},
                         "CircleCollider": {"_radius": 0.1, "_isTrigger": true}}})")
            .AddComponent<Hold>();
    }
};

TEST_F(JumperTest, AHoldIsTakenAgainOnlyAfterItWasLeftBehind) {
    Hold& hold = SpawnHold();
    Jumper& jumper = SpawnJumper();
    RunFrames(60);
    EXPECT_EQ(hold.GetAttachedAt(0), &jumper);
    jumper.Jump({0, 0.8f});
    RunFrames(90);
    EXPECT_EQ(jumper.grabbed(), &hold);
    // The weaker jump does not get far enough from the hold to leave it behind, so the jumper
    // falls past without taking it again.
    jumper.Jump({0, 0.6f});
    RunFrames(90);
    EXPECT_FALSE(jumper.CanJump());
    EXPECT_EQ(hold.GetAttachedCount(), 0);
}

TEST_F(JumperTest, AFreezingHoldPinsTheBodyAndIsToldWhenTheJumperIsSwitchedOff) {
    Hold& hold = SpawnHold();
    hold.freezes = true;
    Jumper& jumper = SpawnJumper();
    RunFrames(16);
    EXPECT_LT(glm::distance(jumper.rigidBody()->position(), Vec2(0.2f, 0)), 0.005f);
    jumper.setEnabled(false);
    EXPECT_EQ(hold.GetAttachedCount(), 0);
}

TEST_F(JumperTest, ABodyStuckOnALedgeIsNudgedEverHarder) {
    // A trough 1.2 wide with its floor at -0.3 and no hold in reach, so the body comes to rest
    // where it cannot jump.
    Spawn(R"({"components": {"EdgeCollider": {"_points": [[-0.6, 2], [-0.6, -0.3], [0.6, -0.3], [0.6, 2]]}}})");
    Jumper& jumper = SpawnJumper();
    std::vector<float> impulses;
    jumper.EventPushed.Add(&jumper,
                           [&](auto&&...) { impulses.push_back(std::abs(jumper.rigidBody()->velocity().x) * 0.2f); });
    RunFrames(200);
    ASSERT_EQ(impulses.size(), 3u);
    EXPECT_NEAR(impulses[0], 0.65f, 0.001f);
    EXPECT_NEAR(impulses[2], 0.65f * 1.12f, 0.001f);
}

}
}
