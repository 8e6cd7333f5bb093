/*
 * Plays the levels with elements that catch or throw the creature: sticky pads, blasters, an
 * attractor and a bounce wall. Most tests launch it at an element, wait for the catch or the throw
 * and check speed, direction or landing place. Two others look at the moving blaster's appearance,
 * one through the colours of its components and one by measuring the pixels of screenshots taken
 * before and during the squeeze.
 */
#include "elements/grab/StickyPadElement.h"
#include "elements/launch/AttractorElement.h"
#include "elements/launch/BlasterElement.h"
#include "elements/launch/BounceWallElement.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Assets.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/RigidBody.h"
#include "game/GameEngine.h"
#include "game/level/LevelTheme.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "support/Pixels.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using namespace Game::Elements;
using Engine::Vec2;
using Game::ChallengeType;
using Game::Level::ThemeGroup;

class LaunchTest : public Scenario {
protected:
    Vec2 velocity() const { return player().rigidBody()->velocity(); }
    bool IsIn(const char* blaster) const { return Element<AbstractBlasterElement>(blaster).GetAttachedCount() == 1; }
};

TEST_F(LaunchTest, APadHoldsWhereItIsTouchedThenSlidesDownAndLetsGo) {
    StartLevelAt("practice-pads", "hold");
    SlingAt({2.3f, 7.0f});
    WaitUntil([&] { return player().jumper()->grabbed() == &Element<StickyPadElement>("right"); });
    EXPECT_NEAR(player().position().y, 7.0f, 0.5f);
    StepSeconds(2.0);
    ASSERT_TRUE(player().CanJump());
    // The hold lasts more than two seconds. By the time the pad lets go, the creature has slid
    // from about 7 to about 5.5.
    WaitUntil([&] { return !player().CanJump(); }, 3.0);
    EXPECT_NEAR(player().position().y, 5.5f, 0.3f);
}

TEST_F(LaunchTest, ABlasterWaitsForTheReleaseAndAnAutomaticOneDoesNot) {
    StartLevelAt("practice-blasters", "hold");
    SlingAt(PlaceOf("manual"));
    WaitUntil([&] { return player().IsHidden(); });
    // Keeps the pointer down for a whole second to show that pressing alone does not fire. The
    // shot must follow within 0.1 of the release.
    driver().Down({0.5f, 0.5f});
    StepSeconds(1.0);
    ASSERT_TRUE(IsIn("manual"));
    driver().Up();
    WaitUntil([&] { return !player().IsHidden(); }, 0.1);
    EXPECT_NEAR(Engine::AngleOf(velocity()), 70.0f, 1.0f);
    EXPECT_NEAR(glm::length(velocity()), 14.0f, 0.5f);
    EXPECT_TRUE(player().DidUseJumpBoost());

    WaitUntil([&] { return IsIn("auto"); });
    // No input is given here: the automatic blaster has to fire by itself, and its shot must carry
    // the creature into the turning one.
    WaitUntil([&] { return !IsIn("auto"); }, 0.5);
    WaitUntil([&] { return IsIn("turning"); });
}

TEST_F(LaunchTest, ATurningBarrelFollowsTheUnscaledClock) {
    for (const ChallengeType challenge : {ChallengeType::Default, ChallengeType::Nightmare}) {
        StartLevel("practice-blasters", challenge);
        JumpTo("hold");
        // The barrel swings 30 degrees to either side of upright, with 0.9 between neighbouring
        // rows. Both challenges use the same table, so Nightmare must not speed it up.
        for (const auto& [time, angle] : {std::pair(2.2f, 90.0f), {3.1f, 120.0f}, {4.0f, 90.0f}, {4.9f, 60.0f}}) {
            WaitUntil([&, at = time] { return engine().worldTime() >= at; });
            EXPECT_NEAR(Engine::AngleOf(Element<BlasterElement>("turning").GetLaunchDirection()), angle, 0.1f) << time;
        }
    }
}

TEST_F(LaunchTest, AMovingBlasterWearsTheCreaturesColourOfItsThemeAndItsPathKeepsItsOwn) {
    std::vector<Engine::Color> shells;
    std::vector<Engine::Color> paths;
    for (const auto& [challenge, name] :
         {std::pair(ChallengeType::Default, "Emberdeep"), {ChallengeType::Nightmare, "EmberdeepHard"}}) {
        StartLevel("practice-blasters", challenge, "turning");
        const auto& theme = Engine::Assets::Get<Game::Level::LevelTheme>(name);
        const Engine::Transform& blaster = Element<MovingBlasterElement>("moving").transform();
        shells.push_back(blaster.Find("Body/Barrel/Front/Shell")->RequireComponent<Engine::SpriteRenderer>().color());
        paths.push_back(blaster.Find("Path")->RequireComponent<Engine::LineRenderer>().startColor());
        EXPECT_EQ(shells.back(), theme.GetThemeSpriteColor(ThemeGroup::Player)) << name;
        // Being unlike the theme's line colour is weak evidence on its own. The comparison after
        // the loop adds that the path looks the same under both themes, while the shell changes.
        EXPECT_NE(paths.back(), theme.SampleThemeColor(ThemeGroup::MovementLine, 0.5f)) << name;
    }
    EXPECT_NE(shells[0], shells[1]);
    EXPECT_EQ(paths[0], paths[1]);
}

/// Its size as drawn along the axes of the pod, from the pixels of the creature's colours near the pod, beside the
/// size of the pod itself. The creature hides inside, so that only the shell wears those colours there.
std::pair<Vec2, Vec2> ShellAndPod(const Engine::Bitmap& picture, Engine::SkeletonAnimation& face) {
    const auto& theme = Engine::Assets::Get<Game::Level::LevelTheme>("Emberdeep");
    std::vector<Engine::Pixel> creature;
    // Takes 65 samples along the creature's colour ramp, from 0 to 1, because a shaded sprite
    // shows many tones of it and not one flat colour.
    for (int grey = 0; grey <= 64; ++grey)
        creature.push_back(Engine::Pixel::From(theme.SampleThemeColor(ThemeGroup::Player, grey / 64.0f)));
    const auto isCreatures = [&](const Engine::Pixel& seen) {
        return std::ranges::any_of(creature, [&](const Engine::Pixel& wanted) { return LooksLike(seen, wanted); });
    };

    // The axes of this transform carry the pod's direction and its scale in world space; both are
    // used below.
    const Engine::Affine pod = face.BoneToWorld(face.skeleton().RequireBone("Pod"));
    const Engine::Camera& camera = *Engine::Camera::main();
    constexpr float kReach = 1.5f;
    // Limits the search to 1.5 units around the pod, so that the creature's colours elsewhere in
    // the picture do not count. Both corners are clamped to the picture, and the upper one is the
    // last valid pixel, as the loops include it.
    const Engine::Int2 low = glm::max(Engine::Int2(glm::floor(camera.WorldToScreenPoint(pod.origin - kReach))), 0);
    const Engine::Int2 high = glm::min(Engine::Int2(glm::floor(camera.WorldToScreenPoint(pod.origin + kReach))),
                                       Engine::Int2(picture.width(), picture.height()) - 1);
    // Starting from the opposite extremes lets the first match set both bounds. If no pixel
    // matches, the size comes out as minus infinity and the comparisons in the test fail.
    Vec2 least(std::numeric_limits<float>::max());
    Vec2 most(std::numeric_limits<float>::lowest());
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            if (!isCreatures(picture.At(x, y))) continue;
            // Adding half a pixel measures from pixel centres.
            const Vec2 offset = camera.ScreenToWorldPoint(Vec2(x, y) + 0.5f) - pod.origin;
            // Projects onto the unit axes of the pod, so the size follows the pod when the barrel
            // is turned. With an x axis of (0, 2), for example, an offset of (0.3, 0.5) has the x
            // part 0.5.
            const Vec2 onPod(glm::dot(offset, glm::normalize(pod.xAxis)), glm::dot(offset, glm::normalize(pod.yAxis)));
            least = glm::min(least, onPod);
            most = glm::max(most, onPod);
        }
    }
    return {most - least, Vec2(glm::length(pod.xAxis), glm::length(pod.yAxis))};
}

TEST_F(LaunchTest, AMovingBlastersShellSquashesWithItsPodAsDrawn) {
    StartLevel("practice-blasters");
    Climb([&] { return IsIn("moving"); });
    auto& face = Element<MovingBlasterElement>("moving")
                     .transform()
                     .Find("Body/Barrel/Front")
                     ->RequireComponent<Engine::SkeletonAnimation>();
    StepSeconds(0.5);
    const auto [swallowed, podSwallowed] = ShellAndPod(driver().Shot(), face);
    // The press squeezes the pod and keeps the blaster from firing, so both pictures show the
    // creature inside it.
    driver().Down({0.5f, 0.5f});
    StepSeconds(0.5);
    const auto [squeezed, podSqueezed] = ShellAndPod(driver().Shot(), face);
    driver().Up();

    // Ratios are compared because shell and pod differ in absolute size. If the pod's x scale goes
    // from 1.0 to 1.2, a shell 0.8 wide must become 0.96 wide.
    const Vec2 podStretch = podSqueezed / podSwallowed;
    // Without an uneven squash the comparisons below would also pass for a shell that stays rigid,
    // so the test stops here if the pod hardly changes shape.
    ASSERT_GT(std::abs(podStretch.x - podStretch.y), 0.2f) << "the pod squashes as it is squeezed";
    EXPECT_NEAR(squeezed.x / swallowed.x, podStretch.x, 0.03f);
    EXPECT_NEAR(squeezed.y / swallowed.y, podStretch.y, 0.03f);
}

TEST_F(LaunchTest, AnAttractorSteersANearMissOntoThePadWhichThrowsAtItsPoint) {
    StartLevelAt("practice-bounce", "hold1");
    // Aims 0.7 to the side of the pad and a little above it, so that the attractor has to bend the
    // flight for the pad to be reached.
    SlingAt(PlaceOf("pad") + Vec2(0.7f, 0.3f), 1.4f);
    WaitUntil([&] { return Element<AttractorElement>("funnel").IsPulling(); });
    WaitUntil([&] { return velocity().y > 15.0f; }, 1.0);
    WaitUntil([&] { return player().CanJump(); }, 1.0);
    EXPECT_LT(glm::distance(player().position(), PlaceOf("hold2")), 0.9f);
}

TEST_F(LaunchTest, ABounceWallThrowsAtItsPointFromWhereverItIsHit) {
    // Hits the wall 0.8 below and 0.8 above its middle. Both throws must end at the same hold,
    // which a plain reflection would not give.
    for (const float offset : {-0.8f, 0.8f}) {
        StartLevelAt("practice-bounce", "hold2");
        SlingAt(Element<BounceWallElement>("wall").GetMidPoint() + Vec2(0.0f, offset));
        // The used jump boost serves as the sign that the wall has thrown the creature. Waiting
        // for it first keeps the landing check from passing on the hold it started from.
        WaitUntil([&] { return player().DidUseJumpBoost(); });
        WaitUntil([&] { return player().CanJump(); }, 1.0);
        EXPECT_LT(glm::distance(player().position(), PlaceOf("hold3")), 0.9f);
    }
}

}
}
