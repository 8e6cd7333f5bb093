/*
 * Runs real levels and measures what the camera shows: its size, its height and where the player
 * appears in the view. Framing states are entered and left while time is stepped, so that blends
 * can be read both midway and at their end. Further tests cover the freeze at a death, the limits
 * during a fall, and scripted moves with their cancellation and reset.
 */
#include "game/camera/CameraController.h"

#include "engine/graphics/Camera.h"
#include "game/GameEngine.h"
#include "game/player/Player.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using Game::CameraState;

// A blocking state that does not lock x, so the player should end up centred sideways whatever
// xPosition says.
class Tunnel final : public Object, public Game::ICameraState {
public:
    float zoom() const override { return 3.0f; }
    bool IsXLocked() const override { return false; }
    bool IsBlocking() const override { return true; }
    float xPosition() const override { return 0.0f; }
    float yOffset() const override { return 0.5f; }
};

class CameraControllerTest : public Scenario {
protected:
    Game::CameraController& camera() const { return *engine().cameraController(); }
    float size() const { return camera().managedCamera()->orthographicSize(); }
    float height() const { return camera().transform().position().y; }
    // In fractions of the view, where 0.5 is the middle; this makes it directly comparable with a
    // state's yOffset.
    Vec2 PlayerInView() const { return camera().managedCamera()->WorldToViewportPoint(player().position()); }
};

TEST_F(CameraControllerTest, ANarrowScreenShowsTheSameWidth) {
    options.launch.size = {360, 780};
    StartLevel("intro");
    // The width is kept for a 9:16 screen: 6 * 0.5625 / (360 / 780) = 7.31. At 600 by 800 the
    // screen is wider than that, so the size stays 6.
    EXPECT_NEAR(camera().GetOrthoSize(6.0f), 7.31f, 0.01f);
    EXPECT_NEAR(PlayerInView().y, camera().defaultState().yOffset(), 0.001f);
    options.launch.size = {600, 800};
    StartLevel("intro");
    EXPECT_EQ(camera().GetOrthoSize(6.0f), 6.0f);
}

TEST_F(CameraControllerTest, StatesBlendInAndBackAndABlockingOneKeepsOthersOut) {
    StartLevel("intro");
    JumpTo("hold1");
    const CameraState wide(8.0f, true, 1.0f, 0.5f);
    const Tunnel tunnel;
    const float usual = size();
    EXPECT_TRUE(camera().EnterState(wide, false));
    // Entering the state that is already active is refused.
    EXPECT_FALSE(camera().EnterState(wide, false));
    StepSeconds(0.3);
    // Strictly between the two sizes, which shows a blend under way rather than a cut.
    EXPECT_TRUE(size() > usual && size() < 8.0f);
    StepSeconds(4.0);
    EXPECT_EQ(size(), 8.0f);
    EXPECT_NEAR(PlayerInView().y, 0.5f, 0.01f);
    EXPECT_NEAR(camera().transform().position().x, 1.0f, 0.01f);

    EXPECT_TRUE(camera().EnterState(tunnel, false));
    EXPECT_FALSE(camera().EnterState(wide, false));
    // Leaving a state that is not the active one does not remove it, as wide is active again once
    // the tunnel is left.
    camera().ExitState(wide);
    StepSeconds(4.0);
    EXPECT_NEAR(PlayerInView().x, 0.5f, 0.01f);
    camera().ExitState(tunnel);
    EXPECT_EQ(&camera().activeState(), &wide);
    // Directly after its exit the tunnel still counts as in use, so its object has to outlive the
    // call.
    EXPECT_TRUE(camera().IsStateInUse(tunnel));
}

TEST_F(CameraControllerTest, ADeathFreezesTheFramingHalfWayThroughABlend) {
    StartLevel("intro");
    JumpTo("hold1");
    const CameraState wide(8.0f, true, 1.0f, 0.5f);
    camera().EnterState(wide, false);
    StepSeconds(0.2);
    player().Kill(player().object());
    const float frozen = size();
    StepSeconds(0.8);  // The harness restarts a second after a death.
    EXPECT_EQ(size(), frozen);
    // Shows that the blend was unfinished when it froze; otherwise the equality above would prove
    // nothing.
    EXPECT_LT(size(), 8.0f);
}

TEST_F(CameraControllerTest, ALongFallNeverLeavesTheView) {
    StartLevel("intro");
    for (const char* hold : {"hold1", "hold2", "hold3", "hold4"}) JumpTo(hold);
    Sling(255, 1.0f);
    // The condition runs at every step of the wait, so the margin below the player is checked all
    // the way down.
    WaitUntil([&] {
        EXPECT_GE(player().position().y - camera().worldRect().yMin(), camera().edgeLimits().y - 0.001f);
        return player().position().y < 0.5f;
    });
}

TEST_F(CameraControllerTest, ScriptedMovesEndWhereTheySay) {
    StartLevel("intro");
    const float start = height();
    camera().MoveToYSequence(6.0f, 1.0f, 25.0f);
    float highest = start;
    // exchange hands back the previous maximum, so the wait ends at the first step where the
    // camera is lower than it has been: the climb has turned.
    WaitUntil([&] { return std::exchange(highest, std::max(highest, height())) > height(); }, 15.0);
    EXPECT_NEAR(highest, 25.0f, 0.25f);

    camera().MoveToY(0.5f, 12.0f, Ease::Linear, true, false);
    StepSeconds(1.0);
    EXPECT_EQ(height(), 12.0f);

    bool arrived = false;
    camera().MoveToStart(2.0f, 0.6f, [&] { arrived = true; });
    StepSeconds(0.5);
    // Half a second in, the move has not begun yet, so the cancel below hits it while it is still
    // waiting.
    EXPECT_EQ(height(), 12.0f);
    // Cancelling finishes the move rather than dropping it: the callback runs and the camera
    // stands at the target.
    camera().CancelMoveTo();
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(height(), start, 0.001f);

    camera().MoveToYSequence(6.0f, 1.0f, 25.0f);
    StepSeconds(2.0);
    engine().ResetEngine(true, true);
    StepSeconds(1.0);
    EXPECT_NEAR(height(), start, 0.001f) << "a reset ends the climb";
}

}
}
