/*
 * Measures how a jump feels to the player, at 30, 60 and 144 frames a second. The aim line is read
 * as points in the world and compared with the flight that follows the release. Other tests look
 * at the delay after letting go, at changes of speed on the screen, at strong jumps against holds
 * and walls, and at jumps that stay in the pool. Limits are given in world units or seconds, so
 * that they mean the same at any frame rate.
 */
#include "engine/graphics/LineRenderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "game/GameEngine.h"
#include "game/camera/CameraController.h"
#include "game/player/Jumper.h"
#include "game/player/PathRenderer.h"
#include "game/player/Player.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;

/// Runs once for each frame rate.
class JumpFeel : public Scenario, public testing::WithParamInterface<int> {
protected:
    // Set in the constructor, before a test starts its level.
    JumpFeel() { options.framesPerSecond = GetParam(); }

    static LineRenderer& aimLine() {
        return Scenes::instance().FindComponent<Game::PathRenderer>()->RequireComponent<LineRenderer>();
    }

    static std::vector<Vec2> AimPoints() {
        std::vector<Vec2> points;
        // The renderer's points are local to its transform, while the flight is in world
        // coordinates.
        for (const Vec3& point : aimLine().positions()) points.push_back(aimLine().transform().TransformPoint(point));
        return points;
    }

    /// Lets go, and answers how far the flight strays from the line at worst.
    float StrayFromAimLine() {
        // Has to be read before the release, because the line is switched off by it.
        const std::vector<Vec2> line = AimPoints();
        driver().Up();
        std::vector<Vec2> flight;
        // Records one second, starting with the point of release, as the position is taken before
        // each step.
        for (int frame = 0; frame < GetParam(); ++frame, Step()) flight.push_back(player().position());

        float worst = 0.0f;
        for (const Vec2& point : line) {
            // For each point of the line, finds the nearest place on the flown path; the largest
            // of these distances is the answer. Where the flight goes on beyond the end of the
            // line, nothing is measured.
            float nearest = kMaxFloat;
            for (std::size_t i = 1; i < flight.size(); ++i) {
                const Vec2 along = Normalized(flight[i] - flight[i - 1]);
                const float length = glm::distance(flight[i], flight[i - 1]);
                // The clamp keeps the foot on the segment. For one from (0, 0) to (2, 0) and the
                // point (3, 1), the projection of 3 becomes 2, the foot is (2, 0) and the distance
                // is about 1.41.
                const Vec2 foot = flight[i - 1] + along * Clamp(glm::dot(point - flight[i - 1], along), 0.0f, length);
                nearest = std::min(nearest, glm::distance(point, foot));
            }
            worst = std::max(worst, nearest);
        }
        return worst;
    }
};

INSTANTIATE_TEST_SUITE_P(FramesASecond, JumpFeel, testing::Values(30, 60, 144), testing::PrintToStringParamName());

TEST_P(JumpFeel, TheFlightFollowsTheAimLine) {
    struct Case {
        const char* from;
        float angle;
        float strength;
    };
    for (const auto& [from, angle, strength] :
         {Case{"", 70, 0.8f}, Case{"hold1", 60, 1.0f}, Case{"hold1", 105, 0.45f}, Case{"hold2", 250, 0.5f}}) {
        StartLevelAt("intro", from);
        StepSeconds(0.5);
        Pull(angle, strength);
        ASSERT_TRUE(aimLine().enabled());
        EXPECT_LT(StrayFromAimLine(), 0.1f) << from << " at " << angle;
        EXPECT_FALSE(aimLine().enabled());
    }
}

TEST_P(JumpFeel, AReleaseShowsAtOnce) {
    StartLevelAt("intro", "hold1");
    StepSeconds(0.5);
    Pull(90, 0.7f);
    const float before = player().position().y;
    driver().Up();
    // Gives 2 frames at 30 and 60, and 3 at 144, since 144 / 60 = 2.4 is rounded up.
    Step(std::max(2, CeilToInt(GetParam() / 60.0)));
    EXPECT_GT(player().position().y, before + 0.01f);
}

TEST_P(JumpFeel, NothingJittersInFlightOrOnAHold) {
    StartLevelAt("intro", "hold2");
    // Relative to the camera, because a camera out of step with the player looks like jitter even
    // when both move evenly.
    const auto onScreen = [this] {
        return player().position() - engine().cameraController()->transform().position2D();
    };
    StepSeconds(0.5);
    SlingAt(PlaceOf("hold3"), 0.7f);
    StepSeconds(0.1);

    // A stutter would show as a change of speed by the whole of it, some 8 units a second.
    std::vector<Vec2> seen;
    // Ends on landing or after a second's worth of frames, whichever comes first.
    for (; !player().CanJump() && std::ssize(seen) < GetParam(); Step()) seen.push_back(onScreen());
    ASSERT_GT(seen.size(), 5u);
    for (std::size_t i = 2; i < seen.size(); ++i) {
        // The second difference times the frame rate is the change of speed between two frames. At
        // 60 frames and 8 units a second, one frame standing still gives 0.133 * 60 = 8, far above
        // the limit.
        EXPECT_LT(glm::length(seen[i] - 2.0f * seen[i - 1] + seen[i - 2]) * GetParam(), 1.2f) << i;
    }

    ASSERT_TRUE(player().jumper()->grabbed());
    StepSeconds(0.4);
    EXPECT_LT(glm::distance(player().position(), PlaceOf("hold3")), 0.05f) << "it settles before the next aim";
    StepSeconds(2.5);
    const Vec2 rest = onScreen();
    for (int frame = 0; frame < GetParam(); ++frame, Step()) ASSERT_LT(glm::distance(onScreen(), rest), 0.001f);
}

TEST_P(JumpFeel, TheStrongestJumpPassesThroughNoHoldAndNoWall) {
    StartLevel("intro");
    Sling(90, 1.0f);
    WaitUntil([&] { return player().jumper()->grabbed(); }, 1.0);
    // Being caught by the first hold on the way shows that the fastest flight does not skip it
    // between two steps.
    EXPECT_EQ(Vec2(player().jumper()->grabbed()->jumpFromPosition()), PlaceOf("hold1"));
    StepSeconds(0.5);

    int touches = 0;
    player().EventTouchedWall.Add(&player(), [&](Game::Player&, Vec2) { ++touches; });
    Pull(180, 1.0f);
    const std::vector<Vec2> line = AimPoints();
    // The last two points coincide because the line does not go on past the wall.
    EXPECT_EQ(line.back(), line[line.size() - 2]) << "the line ends at the wall";
    driver().Up();
    WaitUntil([&] {
        // Checked at each step of the flight, so even a short passage through the wall would show.
        EXPECT_LT(std::abs(player().position().x), 2.9f);
        return player().IsInFloor();
    });
    EXPECT_GE(touches, 1);
}

TEST_P(JumpFeel, EveryJumpThatStaysInThePoolEndsReadyToJump) {
    StartLevel("intro");
    // Straight down, to the right, and down to the left: none of them leaves the pool.
    for (const float angle : {270.0f, 0.0f, 200.0f}) {
        Sling(angle, 1.0f);
        EXPECT_FALSE(player().CanJump());
        WaitUntil([&] { return player().CanJump() && player().IsInFloor(); }, 2.0);
        // The run's clock does not start as long as the player stays in the pool.
        EXPECT_EQ(engine().time(), 0.0f);
    }
}

}
}
