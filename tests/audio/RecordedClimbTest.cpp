/*
 * Plays whole levels by touch and measures the mix that comes out, together with the mixer's
 * parameters. Begin starts a level, sets the two volumes and collects each block of sound in
 * `mix`; a volume of 0 for music or effects leaves the other to be heard alone. Hear measures a
 * stretch from now on, while OnsetAt compares the sound just before and just after a moment.
 * Levels are given in decibels, where 6 is about double the amplitude.
 */
#include <set>

#include "audio/AudioController.h"
#include "audio/ElementFamilyAudio.h"
#include "audio/GameAmbienceController.h"
#include "audio/GameAudioController.h"
#include "audio/MusicController.h"
#include "audio/MusicMixers.h"
#include "audio/SFXController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "game/GameEngine.h"
#include "game/TimeController.h"
#include "game/player/Player.h"
#include "support/Scenario.h"
#include "support/SoundAnalysis.h"

namespace Pelmo::Tests {
namespace {

using Audio::GameAmbienceController;

/// Listens to the real mix of a level that is played by touch.
class RecordedClimbTest : public Scenario {
protected:
    // Seconds on either side of a moment: the length of each stretch that OnsetAt compares.
    static constexpr double kMoment = 0.06;

    void Begin(const std::string& level, const std::string& spawnAt, float music, float effects) {
        StartLevelAt(level, spawnAt);
        Audio::MusicController::instance()->setMusicVolume(music);
        Audio::SFXController::instance()->setSFXVolume(effects);
        Engine::AudioSystem::Get().Listen(
            [this](SoundView frames) { mix.insert(mix.end(), frames.begin(), frames.end()); });
        // Lets the sounds of the start die down and then drops them, so that a test begins with an
        // empty recording.
        StepSeconds(1.5);
        mix.clear();
    }

    // Clears the recording first and returns a copy, so a later call does not change a result
    // already held.
    Sound Hear(double seconds) {
        mix.clear();
        StepSeconds(seconds);
        return mix;
    }

    /// By how many decibels the mix rises with the frame in which the moment comes.
    float OnsetAt(const std::function<bool()>& moment) {
        WaitUntil(moment);
        // The moment is noticed at the end of its frame, so the sound may have begun up to one
        // frame earlier. The start is therefore set back by one frame: at 60 frames per second,
        // 1/60 s.
        const double start = static_cast<double>(mix.size()) / Engine::kMixRate - 1.0 / options.framesPerSecond;
        StepSeconds(kMoment);
        // The small addend keeps a silent stretch before the moment from dividing by zero. The
        // recording must already hold that stretch, or there is nothing to compare with.
        return Decibels(Rms(Stretch(mix, start, kMoment)) / (Rms(Stretch(mix, start - kMoment, kMoment)) + 1e-4f));
    }

    // Empty when the mixer has no value under that name, which the unloading test relies on.
    static std::optional<float> Parameter(const char* name) {
        return Engine::AudioSystem::Get().mixer().GetParameter(name);
    }

    Sound mix;
};

TEST_F(RecordedClimbTest, TheJumpTheGrabAndTheWallSoundAtTheirMoments) {
    Begin("intro", "hold1", 0, 1);
    // Begin has just emptied the recording. This fills it with the quiet that OnsetAt needs before
    // the jump.
    StepSeconds(0.1);
    SlingAt(PlaceOf("hold2"));
    EXPECT_GT(OnsetAt([] { return true; }), 6) << "the jump";
    EXPECT_GT(OnsetAt([&] { return player().CanJump(); }), 6) << "the grab";

    // Gives the jump and the grab time to fade, as their tails would hide the rise at the wall.
    StepSeconds(1.5);
    bool touchedWall = false;
    // The touch is an event and not a state, so a flag keeps it until the next check.
    player().EventTouchedWall.Add(&player(), [&](auto&&...) { touchedWall = true; });
    Sling(110, 1);
    EXPECT_GT(OnsetAt([&] { return touchedWall; }), 6) << "the wall";
}

TEST_F(RecordedClimbTest, TheFilterOpensAboveThePoolAndLayersComeInWithHeight) {
    // The shimmer opens on this note, and is the last layer to come in.
    constexpr float kShimmerNote = 880;
    Begin("practice-zones", "", 1, 0);
    // In the pool the low-pass filter is well closed and the layers are as good as silent, yet the
    // music group is not mute: the ooze is heard.
    EXPECT_LT(Parameter("GameLowPass").value(), 10'000);
    EXPECT_LT(Parameter("LayersVolume").value(), -80);
    EXPECT_GT(Decibels(Rms(Hear(2))), -32) << "the ooze";

    Begin("practice-zones", "hold5", 1, 0);
    EXPECT_EQ(Parameter("GameLowPass"), 22'000);
    const float low = ToneLevel(Hear(4), kShimmerNote);
    Begin("practice-zones", "upper6", 1, 0);
    // Compared with the level lower down, not with a fixed number, since other layers may hold
    // some of the same note.
    EXPECT_GT(ToneLevel(Hear(4), kShimmerNote), 3 * low);
}

TEST_F(RecordedClimbTest, ACreatureSetBackOnItsHoldMakesNoSound) {
    for (const char* level : {"practice-chasers", "practice-lesson"}) {
        Begin(level, "hold1", 0, 1);
        StepSeconds(0.2);
        // The reset happens inside the condition, so it falls in the very frame that is measured.
        // The comma makes the condition true at once, and the reset runs only once.
        EXPECT_LT(OnsetAt([&] { return engine().ResetEngine(true, true), true; }), 3) << level;
    }
}

TEST_F(RecordedClimbTest, AChaseTakesTheMusicsPlaceAndGivesItBackSlowly) {
    Begin("practice-chasers", "hold1", 1, 0);
    SlingAt(PlaceOf("hold2"));
    WaitUntil([] { return GameAmbienceController::instance()->state() == GameAmbienceController::State::Chaser; });
    // The chase music must last through several jumps, not only at the first sight of the chaser.
    for (const char* hold : {"hold3", "hold4", "hold5"}) JumpTo(hold);
    EXPECT_EQ(GameAmbienceController::instance()->state(), GameAmbienceController::State::Chaser);
    EXPECT_LT(Parameter("LayersVolume").value(), -80);
    EXPECT_GT(Decibels(Rms(Hear(1))), -32) << "the chase";

    JumpTo("hold6");
    EXPECT_EQ(GameAmbienceController::instance()->state(), GameAmbienceController::State::Normal);
    // The state changes at once but the volume does not: it must still be down here, and exactly
    // back at 0 dB two seconds later.
    EXPECT_LT(Parameter("LayersVolume").value(), -3) << "the music comes back over two seconds";
    StepSeconds(2);
    EXPECT_EQ(Parameter("LayersVolume").value(), 0);
}

TEST_F(RecordedClimbTest, TheExitFadesTheMusicOutOverASecond) {
    Begin("intro", "", 1, 0);
    Climb([&] { return player().IsInExit(); });
    // The fade is measured from here, since the layers need not stand at exactly 0 dB.
    const float before = Parameter("LayersVolume").value();
    EXPECT_GT(before, -3);
    StepSeconds(0.5);
    EXPECT_EQ(GameAmbienceController::instance()->state(), GameAmbienceController::State::Exit);
    // The fade is even in amplitude: half of its second leaves half the amplitude, and 20 *
    // log10(0.5) is -6.02 dB.
    EXPECT_NEAR(Parameter("LayersVolume").value() - before, -6.02f, 0.5f);
    // Together with the half second above this makes 1.1 s, just past the end of the fade.
    StepSeconds(0.6);
    EXPECT_LT(Parameter("LayersVolume").value(), -80);
}

TEST_F(RecordedClimbTest, WindDucksTheMusic) {
    Begin("practice-wind", "hold3", 1, 0);
    const Audio::WindAudioController& wind = *Audio::WindAudioController::instance();
    WaitUntil([&] { return wind.volume() > 0.5f; });
    EXPECT_EQ(GameAmbienceController::instance()->state(), GameAmbienceController::State::Normal);
    // Full wind lowers the music to 0.8. At a wind of 0.5 the factor is 0.9, or -0.92 dB, which is
    // why the bound below is -0.9.
    EXPECT_NEAR(Parameter("LayersVolume").value(),
                Kavu::Audio::AudioController::LinearToDB(Engine::Lerp(1.0f, 0.8f, wind.volume())), 0.05f);
    EXPECT_LT(Parameter("LayersVolume").value(), -0.9f);
}

TEST_F(RecordedClimbTest, TheWorldDropsInPitchInSlowMotion) {
    constexpr float kSwitchNote = 440;
    constexpr float kSlowPitch = 0.3825f;
    Begin("intro", "hold1", 0, 1);
    Model::TimeController::instance()->ToggleSlowMotion(true, false);
    // Time for the pitch to settle at its slow value before the sound is played.
    StepSeconds(1.5);
    EXPECT_EQ(GameAmbienceController::instance()->state(), GameAmbienceController::State::DoubleJump);
    Audio::PlaySound("Switch", Audio::SoundGroup::PitchShift);
    const Sound sound = Hear(1);
    // The note of 440 Hz moves to 440 * 0.3825, about 168 Hz. Hardly any of it may be left at its
    // usual pitch.
    EXPECT_GT(ToneLevel(sound, kSwitchNote * kSlowPitch), 10 * ToneLevel(sound, kSwitchNote));
}

TEST_F(RecordedClimbTest, ACheckpointHasItsOwnMusicAndWhatTheLevelSetEndsWithIt) {
    Begin("practice-holds", "hold2", 1, 1);
    JumpTo("low");
    StepSeconds(0.3);
    EXPECT_EQ(GameAmbienceController::instance()->state(), GameAmbienceController::State::Checkpoint);
    // The layers and the sounds of the level's elements are both shut off, so what is heard after
    // the next two seconds is the checkpoint's music.
    EXPECT_LT(Parameter("LayersVolume").value(), -80);
    EXPECT_LT(Parameter("GameElementsVolume").value(), -80);
    StepSeconds(2);
    EXPECT_GT(Decibels(Rms(Hear(1))), -35);

    // What the level set in the mixer must vanish with its scene. Values left behind would colour
    // the sound of whatever comes next.
    Engine::Scenes::instance().Unload(*engine().object().scene());
    StepSeconds(0.1);
    for (const char* name : {"LayersVolume", "GameElementsVolume", "GameLowPass", "GamePitch"})
        EXPECT_FALSE(Parameter(name)) << name;
    EXPECT_EQ(Peak(Hear(0.1)), 0);
}

TEST_F(RecordedClimbTest, PhrasesTakeTurnsOverTheBed) {
    // Coarse frames make the long wait for the phrases cheaper to run.
    options.framesPerSecond = 10;
    StartLevelAt("practice-holds", "landing");
    const auto& mixer = *Engine::Scenes::instance().FindComponent<Audio::FoliageMusicMixer>();
    std::set<int> heard;
    // Each check adds the current index to the set. It must grow larger than the number of layers,
    // so one value beyond those of the layers has to turn up as well.
    WaitUntil([&] { return heard.insert(mixer.activeFoliageIndex()), heard.size() > mixer.foliageLayers().size(); },
              300);
}

TEST_F(RecordedClimbTest, AWholeClimbIsCleanAndPlaysTheSameAtVolumeZero) {
    Begin("intro", "", 1, 1);
    Climb();
    WaitUntil([&] { return player().HasMetamorphed(); });
    // A peak under 0.95 leaves room before clipping, and a mean near 0 shows that the waves are
    // not shifted to one side. Both cover the whole climb since Begin.
    EXPECT_LT(Peak(mix), 0.95f);
    EXPECT_NEAR(Mean(mix), 0, 1e-3f);
    EXPECT_GT(Decibels(Peak(Hear(2))), -20) << "the swim";
    // Taken as a fingerprint of the random values used up so far, to be compared with the silent
    // run.
    const float nextChance = Engine::Random::Value();

    Begin("intro", "", 0, 0);
    Climb();
    WaitUntil([&] { return player().HasMetamorphed(); });
    // As long as the Hear(2) of the first run: both runs must take the same steps, or the chance
    // values could differ for that reason alone.
    StepSeconds(2);
    EXPECT_EQ(Peak(mix), 0);
    // The same next value means that the volume changed nothing in how the game draws its chances.
    EXPECT_EQ(Engine::Random::Value(), nextChance);
}

}
}
