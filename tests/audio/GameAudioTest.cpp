/*
 * Checks the sounds of a running level by giving each clip its own tone and measuring that tone in
 * the mix. The main fixture spawns a small scene with a camera and the audio controllers, then
 * hands the library over in Setup. Tests move game time on with Hear, so delays, blocking times
 * and fades run as they do in play. The last tests cover a scene without Setup, a broken scene and
 * the plain arithmetic of a music layer.
 */
#include "audio/AudioController.h"
#include "audio/AudioLibrary.h"
#include "audio/ElementFamilyAudio.h"
#include "audio/GameAudioController.h"
#include "audio/MusicMixers.h"
#include "elements/scenery/WaterfallElement.h"
#include "engine/graphics/Camera.h"
#include "support/SoundFixture.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using namespace Pelmo::Audio;

class GameAudioTest : public SoundFixture {
protected:
    // Frequencies in hertz, each different, so that one sound can be measured while others play.
    static constexpr float kPop = 900;
    static constexpr float kWall = 700;
    static constexpr float kDrag = 200;
    static constexpr float kPoolDrag = 300;
    static constexpr float kWater = 1200;

    GameAudioTest() {
        AddLibrary(
            "Sounds",
            {{"Pop", kPop}, {"HitWall", kWall}, {"Drag", kDrag}, {"DragFirstJump", kPoolDrag}, {"Waterfall", kWater}});
        // One frame runs between the spawn of the scene and Setup.
        RunFrames(1);
        audio.Setup(Assets::Find<Kavu::Audio::AudioLibrary>("Sounds"));
    }

    SceneObject& scene = Spawn(
        R"({"components": {"Camera": {}, "GameAudioController": {"_camera": "."}, "WaterfallAudioController": {}}})");
    // Bound to a component of `scene`, so it must be declared after it. The reference is dead once
    // a test destroys the scene.
    GameAudioController& audio = scene.RequireComponent<GameAudioController>();
};

TEST_F(GameAudioTest, SoundsFadeWithDistanceLessWhenZoomedOut) {
    Hear(0);
    // Full volume reaches out to 2.5 and fades over the next 3.5: at distance 4 that leaves (2.5 +
    // 3.5 - 4) / 3.5 = 0.571.
    PlaySoundAt("Pop", {0, 4}, 2.5f, 3.5f);
    EXPECT_NEAR(HearTone(kPop), 0.571f, 0.02f);
    EXPECT_EQ(audio.GetVolumeAtPosition({0, 2}, 2, 0), 1);
    // With no fade range the sound stops sharply past its radius, without a division by zero.
    EXPECT_EQ(audio.GetVolumeAtPosition({0, 3}, 2, 0), 0);
    scene.RequireComponent<Camera>().setOrthographicSize(10);
    // The same place, radius and fade as above now give full volume, as the wider view makes the
    // distance count for less.
    EXPECT_EQ(audio.GetVolumeAtPosition({0, 4}, 2.5f, 3.5f), 1);
}

TEST_F(GameAudioTest, DelayedSoundIsHeldByAPauseButCountsAsPlayed) {
    const double asked = Time::time();
    audio.Play("Pop", 0.2f);
    // The delay runs on game time: half a second of pause uses up none of the 0.2 s.
    Time::setTimeScale(0);
    EXPECT_EQ(Peak(Hear(0.5)), 0);
    Time::setTimeScale(1);
    Hear(0.25);
    EXPECT_NEAR(HearTone(kPop), 1, 0.03f);
    // The time kept is that of the request, not that of the first audible moment. A sound that was
    // not asked for reads 0.
    EXPECT_EQ(audio.GetLastPlayTime("Pop"), asked);
    EXPECT_EQ(audio.GetLastPlayTime("HitWall"), 0);
}

TEST_F(GameAudioTest, WallHitsAreScaledAndThinnedOut) {
    const SceneObject* wall = &SceneObject::Create("Wall");
    const SceneObject* other = &SceneObject::Create("Other");
    struct Row {
        double after;  ///< Seconds since a hit of 6 on `wall`.
        float impact;
        const SceneObject* hit;
        float volume;
    };
    // Volume grows with impact: 3 is silent, 6 gives 0.2, 9 gives 0.6, and 12 or more gives 1. On
    // the same wall a 9 passes after 0.7 s but not after 0.5 s, where the far harder 13 does.
    // Another wall may sound after 0.25 s, yet after 0.15 s even a 13 is dropped.
    for (const Row& row : {Row{0.7, 3, wall, 0},
                           {0.7, 9, wall, 0.6f},
                           {0.5, 9, wall, 0},
                           {0.5, 13, wall, 1},
                           {0.25, 6, other, 0.2f},
                           {0.15, 13, other, 0}}) {
        // Lets the hits of the row before die away and their blocking times run out.
        Hear(1.1);
        audio.WallHit(6, wall);
        Hear(row.after);
        // The first hit still sounds, so its 0.2 is taken off. At 700 Hz, 0.25 s is 175 whole
        // waves, and the other gaps come out whole as well.
        audio.WallHit(row.impact, row.hit);
        // The hits are a whole number of waves apart, so they add up.
        EXPECT_NEAR(HearTone(kWall) - 0.2f, row.volume, 0.03f) << row.after << " " << row.impact;
    }

    Hear(1.1);
    // One unblocking too many must not cancel the block that follows it.
    audio.UnblockWalls();
    audio.BlockWalls();
    audio.WallHit(12, wall);
    EXPECT_EQ(Peak(Hear(0.1)), 0);
    audio.UnblockWalls();
    // The blocked hit does not count as played: this one sounds at full volume only 0.1 s later,
    // when a real hit would have held it back.
    audio.WallHit(12, wall);
    EXPECT_NEAR(HearTone(kWall), 1, 0.03f);
}

TEST_F(GameAudioTest, DragLoopStartsAfterAMomentAndRisesWithThePull) {
    audio.SetPull(0.31f, true, false);
    EXPECT_EQ(Peak(Hear(0.2)), 0);
    // The loop starts only on a call made after the wait, so the same pull is given again.
    audio.SetPull(0.31f, true, false);
    EXPECT_NEAR(HearTone(kPoolDrag * 1.137f), 1, 0.04f);
    audio.SetPull(1.2f, true, false);
    // Pitch stops rising at 3: a pull of 1.2 sounds no higher than the pull of 1 further down.
    EXPECT_NEAR(HearTone(kPoolDrag * 3), 1, 0.04f);
    // The third argument silences the loop though the pull is full. The next start has to wait
    // again.
    audio.SetPull(1, false, true);
    Hear(0.05);
    EXPECT_EQ(Peak(Hear(0.1)), 0);

    audio.SetPull(1, false, false);
    Hear(0.2);
    audio.SetPull(1, false, false);
    EXPECT_NEAR(HearTone(kDrag * 3), 1, 0.04f);
}

TEST_F(GameAudioTest, FamilyFollowsItsLoudestMemberAndFallsSilent) {
    const auto waterfall = [](Vec2 position) {
        auto& element = SceneObject::Create("Waterfall").AddComponent<Game::Elements::WaterfallElement>();
        element.transform().setPosition(position);
        element.transform().setLocalScale(Vec2(2, 8));
        WaterfallAudioController::instance()->Add(&element);
        return &element;
    };
    auto* near = waterfall({2.5f, 0});
    auto* far = waterfall({2.5f, 6.5f});
    Hear(2);
    // The two are worth 0.5 and 0.25 here. Hearing 0.5 and not 0.75 shows that the loudest counts,
    // not the sum.
    EXPECT_NEAR(HearTone(kWater), 0.5f, 0.02f);
    WaterfallAudioController::instance()->Remove(near);
    Hear(2);
    EXPECT_NEAR(HearTone(kWater), 0.25f, 0.02f);
    // Destroyed without Remove: the family must let go of a dead member by itself.
    far->object().Destroy();
    Hear(3);
    EXPECT_EQ(WaterfallAudioController::instance()->volume(), 0);
    EXPECT_EQ(Peak(Hear(0.1)), 0);
}

TEST_F(GameAudioTest, DoesNothingBeforeSetupOrAfterItsScene) {
    scene.Destroy();
    RunFrames(1);
    EXPECT_FALSE(WaterfallAudioController::instance());
    // With no controller alive this call must simply do nothing.
    PlaySound("Pop");
    Spawn(R"({"components": {"GameAudioController": {}}})");
    PlaySound("Pop");
    // This second controller has had no Setup and so no library. Dragging, and a hit on no object
    // at all, must pass silently.
    GameAudioController::instance()->SetPull(1, false, false);
    Hear(0.3);
    GameAudioController::instance()->WallHit(12, nullptr);
    EXPECT_EQ(Peak(Hear(0.1)), 0);
}

// A damaged scene: its engine has no creature to ask whether it rests in a checkpoint.
class BrokenSceneAudioTest : public SoundFixture {};

TEST_F(BrokenSceneAudioTest, AnEngineWithoutItsCreatureLeavesTheEffectsAsTheyAre) {
    Spawn(R"({"children": {"Engine": {"components": {"GameEngine": {}}},
        "Sound": {"components": {"GameAudioController": {"_gameEngine": "../Engine"}}}}})");
    RunFrames(3);
    TakeErrors();
    EXPECT_EQ(Kavu::Audio::AudioController::instance()->GetVolume("GameElementsVolume"), 1);
}

TEST(MusicLayerTest, IsFullInsideItsBandAndFadesOverAFifthOfTheLevel) {
    const GameMusicLayerMixer::MusicLayer layer{.qIn = 1, .qOut = 3};
    // Edges lie in fifths of the level: at height 100 the layer is centred on 20 and 60, and each
    // fade is 20 wide. It rises from 10 to 30 and falls from 50 to 70, so 65 gives (70 - 65) / 20
    // = 0.25.
    for (const auto& [y, volume] : {std::pair{10.0f, 0.0f}, {20, 0.5f}, {30, 1}, {50, 1}, {65, 0.25f}, {70, 0}}) {
        EXPECT_NEAR(layer.VolumeAt(y, 100), volume, 1e-5f) << y;
    }
    // A level without height gives silence instead of a division by zero.
    EXPECT_EQ(layer.VolumeAt(5, 0), 0);
}

}
}
