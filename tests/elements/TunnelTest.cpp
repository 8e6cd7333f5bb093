/*
 * Plays a practice level and a full level to check how a tunnel treats the creature, the camera,
 * the walls' sound and the dressing around it. Most tests start at a named hold, move with jumps
 * or slings, let frames run so that fades and flights finish, and then read the live elements. Two
 * differ: one measures pixels in a screenshot, and one compares the points of the level's records
 * without moving the creature. Steps advance one shared game, so their order matters.
 */
#include "elements/walls/Tunnel.h"

#include "audio/GameAudioController.h"
#include "engine/data/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "framework/geometry/UtilsLines.h"
#include "game/GameEngine.h"
#include "game/camera/CameraController.h"
#include "game/level/LevelData.h"
#include "game/player/Player.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using Engine::Vec2;
using namespace Game::Elements;

class TunnelTest : public Scenario {
protected:
    // The cover is itself a camera state, so it has the camera exactly when the controller's
    // active state is the same object, which is why addresses are compared.
    bool HasCamera(const TunnelCoverElement& cover) const {
        return &engine().cameraController()->activeState() == &cover;
    }
    static bool AreWallsSilent() { return Audio::GameAudioController::instance()->AreWallsBlocked(); }

    /// The highest that the creature gets within a second.
    float HighestPoint() {
        // Starts from the present height, so a creature that only falls yields the height it had
        // at the call. Calling this also moves the game on by 60 frames.
        float highest = player().position().y;
        for (int frame = 0; frame < 60; ++frame, Step()) highest = std::max(highest, player().position().y);
        return highest;
    }
};

TEST_F(TunnelTest, ItFadesAndTakesTheCameraAndSilencesTheWallsOnlyWhileTheCreatureIsInside) {
    StartLevelAt("practice-tunnels", "hold2");
    const auto& cover = Element<TunnelCoverElement>("open");
    const auto expectInside = [&](bool inside) {
        // The wait gives the fade time to finish, since the alpha is compared with its end values
        // and not with something in between.
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(cover.alpha(), inside ? 0.3f : 1.0f);
        EXPECT_EQ(HasCamera(cover), inside);
        EXPECT_EQ(AreWallsSilent(), inside);
    };
    expectInside(false);
    JumpTo("inside1");
    expectInside(true);
    JumpTo("inside2");
    expectInside(true);
    JumpTo("between");
    expectInside(false);
}

TEST_F(TunnelTest, AnExitBlockLetsTheCreatureOutAndNotBackIn) {
    StartLevelAt("practice-tunnels", "below");
    JumpTo("within");
    JumpTo("closing-hold");
    StepSeconds(0.5);
    const Vec2 above = PlaceOf("closing-hold");
    // Tries two directions from the closing hold. The creature may sink a little while it lands,
    // but going 0.7 below the hold at any sampled frame would mean that it got back in.
    for (const float angle : {-90.0f, 80.0f}) {
        Sling(angle, 1.0f);
        for (int frame = 0; frame < 120; ++frame, Step()) ASSERT_GT(player().position().y, above.y - 0.7f) << angle;
        // The next sling needs a creature that has come to rest on something.
        WaitUntil([&] { return player().CanJump(); });
    }
}

TEST_F(TunnelTest, DyingInsideLeavesItClosedAndTheCameraFree) {
    StartLevelAt("practice-tunnels", "hold2");
    JumpTo("inside1");
    player().Kill(engine().object());
    WaitUntil([&] { return !player().IsDead(); });
    StepSeconds(0.5);
    EXPECT_FALSE(engine().cameraController()->activeState().IsBlocking());
    EXPECT_FALSE(AreWallsSilent());
    EXPECT_EQ(Element<TunnelCoverElement>("open").alpha(), 1.0f);
}

TEST_F(TunnelTest, WhileFadedItShowsNoSeamWhereTheTipsMeetTheCover) {
    StartLevelAt("practice-tunnels", "within");
    StepSeconds(0.5);
    const auto& cover = Element<TunnelCoverElement>("closing");
    // An opaque cover could not show a seam through it, so the picture counts only once the fade
    // is complete.
    ASSERT_FLOAT_EQ(cover.alpha(), 0.3f);
    const auto& line = *cover.GetComponent<Engine::LineRenderer>();
    const Engine::Bitmap picture = driver().Shot();
    const Engine::Camera& camera = *Engine::Camera::main();
    const auto red = [&](int x, int y) { return static_cast<int>(picture.At(x, y).r); };
    for (const Engine::Vec3& end : {line.positions().front(), line.positions().back()}) {
        constexpr float kHalfWidth = 0.7f;
        // A line may keep its points in world space or in its own, and only the latter need the
        // transform.
        const Vec2 mouth = line.useWorldSpace() ? Vec2(end) : line.transform().TransformPoint(Vec2(end));
        const Vec2 left = camera.WorldToScreenPoint(mouth - Vec2(kHalfWidth, 0.0f));
        const Vec2 right = camera.WorldToScreenPoint(mouth + Vec2(kHalfWidth, 0.0f));
        const int row = Engine::RoundToInt(left.y);
        int seams = 0;
        for (int x = Engine::RoundToInt(left.x); x <= Engine::RoundToInt(right.x); ++x) {
            // The darker of the pixels four rows above and below is the reference, so a change of
            // shade across the mouth is not taken for a seam. With a reference of 100, a red of 93
            // counts and 94 does not.
            const int around = std::min(red(x, row - 4), red(x, row + 4));
            for (int y = row - 1; y <= row + 1; ++y) seams += red(x, y) < around - 6 ? 1 : 0;
        }
        EXPECT_LE(seams, 2) << "at " << mouth.y;
    }
}

TEST_F(TunnelTest, ItsRockIsDressedButNotItsWayNorWhatItsPebblesHintAt) {
    using Game::Level::SpawnSettings;
    constexpr float kHalfWidth = 0.8f;
    constexpr float kHints = 0.24f;
    constexpr float kNear = 3.0f;
    StartLevel("burrows");
    const auto& level = Engine::Assets::Get<Game::Level::LevelData>("burrows");
    // Points are stored relative to their record, so they must go through its position, rotation
    // and scale before two records can be compared.
    const auto inLevel = [](const SpawnSettings& record) {
        const Game::Level::TransformProperties& at = record.transform();
        const Engine::Affine toLevel = Engine::Affine::From(at.position(), at.rotation(), at.scale());
        std::vector<Vec2> line;
        for (const Vec2& point : record.points()) line.push_back(toLevel.Point(point));
        return line;
    };
    const std::vector ways{inLevel(*level.FindPlacement("tunnel1")), inLevel(*level.FindPlacement("tunnel2"))};

    std::vector<int> patches(ways.size());
    level.tree().root().AllData([&](const SpawnSettings& record) {
        if (record.GetDynamicField("_layer").value != static_cast<float>(Game::Level::ThemeGroup::FoliageFront3))
            return;
        for (std::size_t i = 0; i < ways.size(); ++i) {
            for (const Vec2& point : inLevel(record)) {
                const float distance = UtilsLines::DistanceToPolyLine(point, ways[i]);
                // Foliage must stay more than 0.8 + 0.24 = 1.04 from the tunnel's middle line.
                EXPECT_GT(distance, kHalfWidth + kHints) << point.x << ", " << point.y;
                // Only a record's first point is counted, so a long patch does not pass for
                // several. Exact equality works because both calls do the same arithmetic.
                if (distance < kNear && point == inLevel(record).front()) ++patches[i];
            }
        }
    });
    // Without this, a level with no foliage at all would pass the distance check.
    for (const int count : patches) EXPECT_GE(count, 5);
}

TEST_F(TunnelTest, AConcaveFloatingWallIsSolidAndItsHollowIsNot) {
    StartLevelAt("practice-tunnels", "hold1");
    SlingAt({-2.4f, 5.5f}, 0.33f);
    // The two bounds work together: too low means that the hollow is blocked, too high that the
    // roof let the creature through.
    const float highest = HighestPoint();
    EXPECT_GT(highest, 5.7f) << "it flew into the hollow";
    EXPECT_LT(highest, 6.2f) << "and met its roof";
}

}
}
