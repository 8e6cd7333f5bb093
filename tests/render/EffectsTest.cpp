/*
 * Runs the visual effects inside a live level and judges them by bone transforms, mesh vertices,
 * component state or screenshot pixels. The fixture starts the level and puts a stage object at
 * (0, 4), under which Make instantiates templates by name. Tests then alternate calls on an effect
 * with steps of the game, so most of the numbers are moments on a timeline that adds up from one
 * step to the next.
 */
#include <gmock/gmock.h>

#include "elements/hazards/ProjectileController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "game/level/LevelTheme.h"
#include "render/exit/ExitFill.h"
#include "render/eyes/Eyeball.h"
#include "render/eyes/PlayerEyeball.h"
#include "render/metaballs/MetaballCircleDisplay.h"
#include "render/particles/CollectableParticles.h"
#include "render/particles/DeathParticle.h"
#include "render/particles/DeathParticleSpawner.h"
#include "render/particles/DripParticles.h"
#include "render/particles/GenericParticles.h"
#include "render/particles/ProjectileBurst.h"
#include "render/softbody/AmoebaBodyRenderer.h"
#include "render/softbody/DoubleJumpTokenAnimation.h"
#include "support/EngineFixture.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using namespace Game;

/// The effects' own templates, in a running level.
class EffectsTest : public Scenario {
protected:
    EffectsTest() {
        StartLevel("practice-bobbit");
        stage = &SceneObject::Create("Stage").transform();
        stage->setPosition(Vec2(0, 4));
    }

    template <class T>
    T& Make(const char* name) {
        return Instantiate(Assets::Get<Template>(name), stage).RequireComponent<T>();
    }
    static const Level::LevelTheme& theme() { return Assets::Get<Level::LevelTheme>("Mossfall"); }

    static Affine BoneOf(PlayerEyeball& eye, const char* name) {
        return eye.skeleton().BoneToWorld(eye.skeleton().skeleton().RequireBone(name));
    }
    // Dividing the lid's height by the socket's cancels whatever scale both bones share: 0 is shut
    // and 1 is fully open, whatever the size of the eye.
    static float Openness(PlayerEyeball& eye) {
        return glm::length(BoneOf(eye, "Eyelid").yAxis) / glm::length(BoneOf(eye, "Socket").yAxis);
    }
    // Returns only once the eye reports itself active, so a caller can steer it straight away.
    PlayerEyeball& OpenEye() {
        auto& eye = Make<PlayerEyeball>("CreatureEye");
        eye.Show(0.0f);
        WaitUntil([&] { return eye.IsActive(); });
        return eye;
    }

    // Parent of what Make creates, so moving it carries the effects along; the amoeba test relies
    // on that.
    Transform* stage;
};

TEST_F(EffectsTest, AnEyeOpensLateBlinksAndCloses) {
    auto& eye = Make<PlayerEyeball>("CreatureEye");
    eye.Hide(false, true);
    EXPECT_EQ(eye.Idle(true, 0.0f), 1.0f);
    eye.Show(0.5f);
    StepSeconds(0.4);
    EXPECT_EQ(Openness(eye), 0.0f);
    // The delay was 0.5 s: at 0.4 s the lid is still shut, and the eye has until about 1.0 s to
    // become active.
    WaitUntil([&] { return eye.IsActive(); }, 0.6);

    // The blink is asked for after 0.4 s, and Idle answers how long to wait until it is over. The
    // lid is open at 0.35 s and found nearly shut by 0.55 s; adding wait - 0.45 then lands within
    // 0.1 s of wait, when it must be open again.
    const float wait = eye.Idle(true, 0.4f);
    StepSeconds(0.35);
    EXPECT_NEAR(Openness(eye), 1.0f, 0.01f);
    WaitUntil([&] { return Openness(eye) < 0.2f; }, 0.2);
    StepSeconds(wait - 0.45);
    EXPECT_NEAR(Openness(eye), 1.0f, 0.01f);

    eye.Hide(true, false);
    // Hiding plays the closing first: the object is still active two steps later and switches
    // itself off shortly after.
    Step(2);
    EXPECT_TRUE(eye.object().activeSelf());
    WaitUntil([&] { return !eye.object().activeSelf(); }, 0.15);
}

TEST_F(EffectsTest, AnEyeLooksTheSameWayHoweverItIsTurned) {
    PlayerEyeball& eye = OpenEye();
    const Vec2 direction = Direction(20.0f);
    // The direction is given in world space, so neither the mirrored scale nor the 130 degree turn
    // may deflect the gaze. Each pass runs 90 frames, 1.5 s, to let the pupil settle; a dot
    // product above 0.999 allows about 2.6 degrees of error.
    for (const Vec2& scale : {Vec2(1, 1), Vec2(-1, 1)}) {
        eye.transform().setLocalScale(scale);
        eye.transform().setLocalRotation(130.0f);
        for (int frame = 0; frame < 90; ++frame) {
            eye.Step(direction * 9.0f, 1.0f / 60.0f, false, false, false);
            Step();
        }
        EXPECT_GT(glm::dot(Normalized(BoneOf(eye, "Pupil").origin - eye.transform().position2D()), direction), 0.999f);
        EXPECT_LT(glm::distance(eye.transform().position2D(), stage->position2D() + direction * 0.025f), 1e-3f);
    }
}

TEST_F(EffectsTest, ASpriteEyeBlinksByItselfOnlyWhileOpen) {
    auto& eye = Make<Eyeball>("SpriteEye");
    const auto& animator = eye.RequireComponent<Animator>();
    WaitUntil([&] { return animator.currentClip() == "Blink"; }, 8.1);
    eye.Hide(true, false);
    // Longer than the 8.1 s within which an open eye must blink, so a blink still pending after
    // Hide would have raised the lid's scale from 0 by now.
    StepSeconds(9.0);
    EXPECT_EQ(eye.transform().localScale().y, 0.0f);
}

TEST_F(EffectsTest, DropletsFlyEvenlyApartAndDryUp) {
    const auto any = [] { return Scenes::instance().FindComponent<DeathParticle>(); };
    const auto spawner = DeathParticleSpawner::instance();
    spawner->SpawnAt({0, 5, 0}, {1, 0, 0, 0}, 0);
    EXPECT_FALSE(any());

    // The second round reuses droplets that were cleared away in flight.
    for (int round = 0; round < 2; ++round) {
        // No step runs between Cleanup and the check, so the droplets have to be gone at once.
        spawner->Cleanup();
        EXPECT_FALSE(any());
        spawner->SpawnAt({0, 5, 0}, {1, 0, 0, 0}, 2);
        const Vec2 velocity = any()->RequireComponent<RigidBody>().velocity();
        // Two droplets evenly apart fly in opposite directions, and folding by 180 makes them
        // equal, whichever one any() finds: 200 degrees becomes 20. The bound is one radian, about
        // 57.3 degrees.
        EXPECT_THAT(Repeat(AngleOf(velocity), 180.0), testing::Le(kRadToDeg));
        StepSeconds(0.4);
    }
    // Counted from the spawn, the checks fall at 0.4, 9.6, 9.9 and 10.1 s: settled, still the same
    // size, under half of it, and gone.
    const float settled = any()->radius();
    StepSeconds(9.2);
    EXPECT_EQ(any()->radius(), settled);
    EXPECT_GT(any()->transform().position().y, -3.0f) << "it fell through the floor";
    StepSeconds(0.3);
    EXPECT_LT(any()->radius(), 0.5f * settled);
    StepSeconds(0.2);
    EXPECT_FALSE(any());
}

TEST_F(EffectsTest, OneShotEffectsClearUpAfterThemselves) {
    const auto projectiles = ProjectileController::instance();
    const auto& burst = projectiles->SpawnProjectileBurst(theme(), {0, 4, 0}, 0.0f);
    auto& sparkle = projectiles->SpawnCollectableParticles(nullptr, {0, 4, 0}, 0.0f);
    const auto& sprite = sparkle.RequireComponent<Renderer>();
    EXPECT_FALSE(sprite.enabled());
    sparkle.PlayOut();
    // A Handle, because this effect destroys its object and the handle then turns false. The burst
    // and the sparkle are read through plain references to the end, so they must only be switched
    // off.
    const Handle<GenericParticles> pop = &Make<GenericParticles>("GenericParticles");
    pop->PlayBurst();

    Step(10);
    EXPECT_TRUE(burst.IsActiveAndEnabled() && sprite.enabled() && pop);
    Step(50);
    EXPECT_FALSE(burst.IsActiveAndEnabled() || sprite.enabled() || pop);
}

TEST_F(EffectsTest, DripsShowFromTheirSetUpWhileActive) {
    auto& drips = stage->object().AddComponent<DripParticles>();
    // Takes a fresh shot at each call, so the last check sees the drips vanish without a step in
    // between.
    const auto centre = [&] {
        const Vec2 point = Camera::main()->WorldToScreenPoint(stage->position2D());
        return driver().Shot().At(ToInt(point.x), ToInt(point.y));
    };
    const Pixel creature = Pixel::From(theme().SampleThemeColor(Level::ThemeGroup::Player, 0.5f));
    EXPECT_NE(centre(), creature);
    drips.Setup();
    StepSeconds(1.0);
    EXPECT_EQ(centre(), creature);
    drips.setActive(false);
    EXPECT_NE(centre(), creature);
}

TEST_F(EffectsTest, TheExitGivesWayOnlyWhereAndWhileTheCreatureEnters) {
    auto& calm = Make<ExitFill>("ExitFill");
    auto& entered = Make<ExitFill>("ExitFill");
    calm.Setup(theme(), 6.0f, 2.0f);
    entered.Setup(theme(), 9.0f, 9.0f);
    // The second Setup must fully replace the first, or this mesh would not match the calm one
    // that it is compared with.
    entered.Setup(theme(), 6.0f, 2.0f);
    const auto dentAfterASecond = [&](Vec2 creature, std::size_t vertex) {
        for (int frame = 0; frame < 60; ++frame) {
            calm.Step(Vec3(0.0f));
            entered.Step({creature, 0.0f});
            Step();
        }
        // Subtracting the calm fill's vertex removes any motion that both share and leaves only
        // the dent made by the creature.
        return entered.mesh().vertices().at(vertex).y - calm.mesh().vertices().at(vertex).y;
    };
    EXPECT_NEAR(dentAfterASecond({-3.0f, 3.4f}, 0), 0.4f, 0.01f);
    EXPECT_EQ(dentAfterASecond({-3.0f, 3.4f}, 12), 0.0f);
    // The fill is still dented from the calls before, so this also shows that it springs back
    // within 60 frames once the creature is 0.2 higher.
    EXPECT_NEAR(dentAfterASecond({-3.0f, 3.6f}, 0), 0.0f, 0.01f);
}

TEST_F(EffectsTest, TheAmoebaTrailsAndRelaxes) {
    auto& body = Make<AmoebaBodyRenderer>("AmoebaBody");
    body.Setup(theme());
    const auto boundsAfter = [&](int frames, float speed) {
        for (int frame = 0; frame < frames; ++frame) {
            stage->setPosition(stage->position2D() + Vec2(speed / 60.0f, 0.0f));
            body.Step(0.0f);
            Step();
        }
        return body.RequireComponent<MeshRenderer>().mesh()->bounds();
    };
    // The stage travels 4 units in these 30 frames, yet the front edge stays near 0.48: the bounds
    // are relative to the body, and only its rear stretches. Standing still for 120 frames brings
    // the rear back to -0.48.
    const Rect moving = boundsAfter(30, 8.0f);
    EXPECT_LT(moving.xMin(), -0.6f);
    EXPECT_NEAR(moving.xMax(), 0.48f, 0.01f);
    EXPECT_NEAR(boundsAfter(120, 0.0f).xMin(), -0.48f, 0.01f);
}

TEST_F(EffectsTest, TheTokenRingKnotsAndTurnsBackMidway) {
    auto& ring = Make<DoubleJumpTokenAnimation>("DoubleJumpRing");
    const auto& circle = *ring.object().GetComponentInChildren<MetaballCircleDisplay>();
    ring.Collect();
    StepSeconds(0.2);
    // Restore interrupts the collecting after 0.2 s, and the ring must return to exactly 0 before
    // its idle radius is read.
    ring.Restore();
    StepSeconds(0.6);
    EXPECT_EQ(ring.collect(), 0.0f);
    const float idle = circle.radius();

    ring.Collect();
    StepSeconds(0.7);
    // After 0.7 s the radius has gone nine tenths of the way to 0.02: an idle radius of 0.5 would
    // give 0.068.
    EXPECT_FLOAT_EQ(circle.radius(), Lerp(idle, 0.02f, 0.9f));
    EXPECT_NEAR(glm::length(circle.transform().localPosition()), 0.28f, 0.03f);
}

TEST_F(EffectsTest, ArtBendsWithItsBonesAndParticlesAreSeen) {
    // Unbent, the square would cover heights 0 to 2 above the stage. The bend of -90 degrees folds
    // its upper half to the right at height 1, so (0.8, 1) is blue and (0, 1.8) is empty.
    TextAssets assets;
    assets.Add("Rig", "Elbow", R"({"bones": {"Arm": {"chain": 2, "length": 2, "bend": [-90], "sprite": "Square",
        "size": [0.3, 2], "offset": [0, 1], "color": "#0000ff"}}})");
    assets.Add("Template", "Elbow", R"({"position": [0, 0, -30], "components": {"SkeletonAnimation": {"_rig": "Elbow"},
        "ParticleSystem": {"_sprite": "Circle", "_burst": 1, "_speed": [-2, -2], "_startColor": "#0000ff"}}})");
    Make<Transform>("Elbow");
    // At a speed of -2 the single particle is 1.5 below the stage after 0.75 s, which is where the
    // last two checks look for it, and for nothing at -0.5.
    StepSeconds(0.75);

    const Bitmap picture = driver().Shot();
    const auto isBlue = [&](Vec2 local) {
        const Vec2 point = Camera::main()->WorldToScreenPoint(stage->TransformPoint(local));
        const Pixel pixel = picture.At(ToInt(point.x), ToInt(point.y));
        return pixel.r < 10 && pixel.b > 245;
    };
    EXPECT_TRUE(isBlue({0.0f, 0.3f}));
    EXPECT_TRUE(isBlue({0.8f, 1.0f}));
    EXPECT_FALSE(isBlue({0.0f, 1.8f}));
    EXPECT_TRUE(isBlue({0.0f, -1.5f}));
    EXPECT_FALSE(isBlue({0.0f, -0.5f}));
}

}
}
