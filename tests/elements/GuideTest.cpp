/*
 * Plays the levels in which another creature shows the player the way. GuideTest covers the plain
 * guide, which moves on as the player comes near, and what a reset does to a dead one. LessonTest
 * covers the double jump guide, which borrows the clock, the input and the camera for its
 * demonstration and has to give them back, even if it dies halfway.
 */
#include "elements/creatures/DoubleJumpGuideElement.h"
#include "elements/creatures/GuideElement.h"
#include "game/GameEngine.h"
#include "game/GameInput.h"
#include "game/TimeController.h"
#include "game/camera/CameraController.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using Game::GameInput;
using Game::IGrabbable;

template <class Guide>
class GuideScenario : public Scenario {
protected:
    Guide& guide() const { return Element<Guide>("guide"); }
    bool Holds(const std::string& name) const { return guide().jumper()->grabbed() == &Element<IGrabbable>(name); }
    void WaitUntilItHolds(const std::string& name) {
        SCOPED_TRACE(name);
        WaitUntil([&] { return Holds(name); }, 4.0);
    }
};

using GuideTest = GuideScenario<Game::Elements::GuideElement>;

TEST_F(GuideTest, WaitsLeadsRoundABurrToItsTargetAndJumpsOff) {
    StartLevel("practice-guide");
    StepSeconds(2.0);
    EXPECT_TRUE(Holds("hold2"));

    SlingAt(PlaceOf("hold1"));
    WaitUntilItHolds("hold3");
    WaitUntilItHolds("hold4");
    // The guide must stay on its last hold for as long as the player is still behind.
    StepSeconds(3.0);
    EXPECT_TRUE(Holds("hold4"));

    JumpTo("hold2");
    JumpTo("hold3");
    EXPECT_FALSE(guide().HasReachedTarget());
    JumpTo("hold4");
    // A hold takes one creature at a time, so the player hanging here proves that the guide has
    // jumped off.
    EXPECT_EQ(player().jumper()->grabbed(), &Element<IGrabbable>("hold4"));
}

TEST_F(GuideTest, StaysDeadAtACheckpointButNotAtTheStart) {
    StartLevel("practice-guide");
    engine().SetCheckpoint(Element<Game::AbstractElement>("hold1"));
    guide().Kill(player().object());
    // The first argument chooses between going back to the checkpoint, as here, and starting over,
    // as in the call further down. A dead guide comes back just in the second case.
    engine().ResetEngine(false, true);
    EXPECT_TRUE(guide().IsDead());
    EXPECT_FALSE(guide().object().activeSelf());

    engine().ResetEngine(true, true);
    Step(2);
    EXPECT_FALSE(guide().IsDead());
    EXPECT_TRUE(Holds("hold2"));
}

class LessonTest : public GuideScenario<Game::Elements::DoubleJumpGuideElement> {
protected:
    static bool IsSlow() { return Model::TimeController::instance()->IsSlowMotion(); }
    // Height between the camera and the point it would focus on by itself. It is over 1 while the
    // lesson holds the camera and under 0.1 once that is released.
    float CameraError() const {
        const Game::CameraController& camera = *engine().cameraController();
        return std::abs(camera.transform().position().y - camera.GetCameraFocusPosition().y);
    }

    // Stops in the middle of the first demonstration, with time slow, input locked and the camera
    // away. A failed ASSERT leaves this helper but not the test that called it.
    void PlayUpToTheSlowMotion() {
        StartLevel("practice-lesson");
        for (const char* hold : {"hold1", "hold2"}) JumpTo(hold);
        WaitUntilItHolds("desk");
        StepSeconds(2.0);
        ASSERT_FALSE(GameInput::IsLocked());
        JumpTo("hold3");
        WaitUntil(IsSlow, 3.0);
        ASSERT_TRUE(GameInput::IsLocked());
        StepSeconds(1.5);
        ASSERT_GT(CameraError(), 1.0f);
    }
};

TEST_F(LessonTest, ShowsTheDoubleJumpSlowlyOnceAndThenAtFullSpeed) {
    PlayUpToTheSlowMotion();
    WaitUntil([] { return !IsSlow(); });
    WaitUntilItHolds("landing1");
    EXPECT_TRUE(GameInput::IsLocked());
    WaitUntil([] { return !GameInput::IsLocked(); }, 1.0);

    // Also ends if slow motion or the lock comes back. The count would then still be short of 2,
    // so the next line fails instead of the wait running out.
    WaitUntil([&] { return guide().doubleJumpCount() == 2 || IsSlow() || GameInput::IsLocked(); });
    EXPECT_EQ(guide().doubleJumpCount(), 2);
    WaitUntilItHolds("landing2");
    EXPECT_LT(CameraError(), 0.1f);
}

TEST_F(LessonTest, GivesEverythingBackWhenTheGuideDies) {
    PlayUpToTheSlowMotion();
    guide().Kill(player().object());
    // No step lies between the kill and these checks: clock and input must be back within the call
    // itself. The camera gets two seconds to travel.
    EXPECT_FALSE(IsSlow());
    EXPECT_FALSE(GameInput::IsLocked());
    StepSeconds(2.0);
    EXPECT_LT(CameraError(), 0.1f);
}

TEST_F(LessonTest, IsOnlyGivenInTheDefaultChallenge) {
    StartLevel("practice-lesson", Game::ChallengeType::Nightmare);
    JumpTo("hold1");
    JumpTo("hold2");
    EXPECT_FALSE(guide().object().activeSelf());
    EXPECT_LT(glm::distance(guide().transform().position2D(), PlaceOf("guide")), 0.01f);
}

}
}
