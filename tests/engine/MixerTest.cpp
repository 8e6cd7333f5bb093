/*
 * Plays generated tones through the mixer and measures what comes out: loudness at a frequency,
 * the peak, or the largest jump between samples. Most tests start a looping source with Loop,
 * change the mixer or the source, then pull sound with Hear, which also moves playback on. The
 * order and length of these calls are therefore part of each measurement. HearTone gives loudness
 * relative to the plain tone, while ToneLevel is compared with kToneLevel itself.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "support/Environment.h"
#include "support/SoundFixture.h"
#include "support/TempFolder.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// A device with no sound card behind it, chosen before the fixture starts SDL and dropped after it has stopped it.
struct WithSilentDevice {
    AudioDriver driver{"dummy"};
};

// Bases are built in the order listed and destroyed in reverse, so WithSilentDevice has to stay
// first.
class MixerTest : public WithSilentDevice, public SoundFixture {
protected:
    // The member is a reference, so this overwrites the audio system's own mixer with a fresh one.
    // Parameters set by an earlier test do not carry over.
    MixerTest() { mixer = Mixer(Assets::Get<AudioMixer>("Mixer").layout()); }

    static AudioSource& Loop(AudioClip& clip, std::string_view group = "Elements") {
        auto& source = SceneObject::Create("Source").AddComponent<AudioSource>();
        source.setGroup(group);
        source.setClip(&clip);
        source.setLoop(true);
        source.Play();
        return source;
    }

    /// Twice the most that a tone moves from one sample to the next. A click is some twenty times that.
    static float SmoothStep(float frequency) { return 2 * kToneLevel * 2 * kPi * frequency / kMixRate; }

    Mixer& mixer = AudioSystem::Get().mixer();
};

TEST_F(MixerTest, VolumesMultiplyDownTheTree) {
    Loop(AddTone("Tone", 500)).setVolume(0.5f);
    EXPECT_NEAR(HearTone(500), 0.5f, 0.02f);
    mixer.SetParameter("SFXVolume", -6.02f);
    mixer.SetParameter("MasterVolume", -6.02f);
    mixer.SetParameter("MusicVolume", -144);
    mixer.SetParameter("GameElementsVolume", std::nanf(""));
    // -6.02 dB is a half, so source, SFX and master give 0.5 * 0.5 * 0.5 = 0.125. The music volume
    // is on another branch, and the value that is not a number must change nothing.
    EXPECT_NEAR(HearTone(500), 0.125f, 0.005f);

    mixer.SetParameter("SFXVolume", -144);
    // The change is not instant, so the first moments are let go before exact silence is asked
    // for.
    Hear(0.05);
    EXPECT_EQ(Peak(Hear(0.1)), 0);
}

TEST_F(MixerTest, PitchOfSourceAndGroupChangesToneAndLength) {
    AudioSource& source = Loop(AddTone("Tone", 1000));
    source.setLoop(false);
    source.setPitch(2);
    mixer.SetParameter("GamePitch", 0.25f);

    // The pitches multiply to 2 * 0.25 = 0.5, which lowers 1000 Hz to 500 and stretches one second
    // of sound to two. The source must still play at 1.9 s and be done by 2.05 s.
    EXPECT_NEAR(ToneLevel(Hear(1.9), 500), kToneLevel, 0.01f);
    EXPECT_TRUE(source.IsPlaying());
    Hear(0.15);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Peak(Hear(0.1)), 0);
}

TEST_F(MixerTest, CutoffIsInHertz) {
    for (const float frequency : {100.0f, 1000.0f, 4000.0f}) Loop(AddTone(std::to_string(frequency), frequency));
    mixer.SetParameter("GameLowPass", 1000);
    EXPECT_NEAR(Decibels(HearTone(100)), 0, 0.5);
    EXPECT_NEAR(Decibels(HearTone(1000)), -3, 0.5);
    // 4000 Hz is two octaves above the cutoff, and a slope of 12 dB per octave takes off about 24
    // dB there.
    EXPECT_NEAR(Decibels(HearTone(4000)), -24.5, 1);
}

TEST_F(MixerTest, NoChangeAndNoSeamClicks) {
    // 130 Hz for half a second is 65 whole waves, so the clip's end meets its start without a jump
    // of its own.
    constexpr float kFrequency = 130;
    AudioSource& source = Loop(AddTone("Tone", kFrequency, 0.5f));
    // Most changes are undone by the one after, so the tone is back for the next. Destroying the
    // source has to come last, since the other steps use it.
    const std::function<void()> changes[] = {
        [] {},
        [&] { source.setVolume(0.1f); },
        [&] { source.setVolume(1); },
        [&] { source.Pause(); },
        [&] { source.UnPause(); },
        [&] { source.setTime(0.302f); },
        [&] { mixer.SetParameter("SFXVolume", -144); },
        [&] { mixer.SetParameter("SFXVolume", 0); },
        [&] { mixer.SetParameter("GameLowPass", 300); },
        [&] { mixer.ClearParameter("GameLowPass"); },
        [&] { source.object().Destroy(); },
    };
    Sound sound;
    for (const auto& change : changes) {
        change();
        // Each stretch is longer than the clip, so a playing loop passes its seam. Joining the
        // stretches lets the step check see the borders between them as well.
        std::ranges::copy(Hear(0.55), std::back_inserter(sound));
    }
    EXPECT_GT(Peak(sound), 0.2f);
    EXPECT_LT(LargestStep(sound), SmoothStep(kFrequency));
    EXPECT_EQ(sound.back().left, 0);
}

TEST_F(MixerTest, SnapshotsBlendByWeightWhileTheGameIsPaused) {
    const std::string names[] = {"Game", "LevelSelect"};
    Loop(AddTone("Tone", 500));
    Time::setTimeScale(0);

    mixer.TransitionToSnapshots(names, std::array{0.0f, 1.0f}, 1);
    Hear(0.4);
    EXPECT_NEAR(HearTone(500), 0.5f, 0.04f);
    mixer.TransitionToSnapshots(names, std::array{3.0f, 1.0f}, 1);
    EXPECT_NEAR(HearTone(500), 0.48f, 0.04f) << "a new blend starts where the last one stood";
    Hear(1);
    // Weights count by their share: 3 / (3 + 1) = 0.75 of Game, where the tone is full, and the
    // rest of LevelSelect, where it is silent. Weights that add up to zero have no shares and are
    // refused.
    EXPECT_NEAR(HearTone(500), 0.75f, 0.02f);
    EXPECT_THROW(mixer.TransitionToSnapshots(names, std::array{0.0f, 0.0f}, 1), Error);
}

TEST_F(MixerTest, OneShotsOverlapAndNeverClip) {
    AudioSource& source = Loop(AddTone("Low", 300));
    AudioClip& high = AddTone("High", 800, 0.5f);
    Hear(0);
    source.PlayOneShot(high, 0.5f);
    EXPECT_NEAR(HearTone(300), 1, 0.03f);
    EXPECT_NEAR(HearTone(800), 0.5f, 0.02f);

    for (int i = 0; i < 200; ++i) source.PlayOneShot(high);
    // Two hundred copies add up far beyond full scale, so the output must be held at the ceiling.
    // Once they have ended, the low tone must be back at its old level.
    EXPECT_NEAR(Peak(Hear(0.3)), MixGraph::kCeiling, 1e-4f);
    Hear(1.5);
    EXPECT_NEAR(HearTone(300), 1, 0.03f);
}

TEST_F(MixerTest, WithNobodyListeningSourcesKeepTimeAndReadNothing) {
    // The sound file is never added, so the length must come from the asset: 8000 frames at 8000 a
    // second are 1 s.
    assets.Add("AudioClip", "Absent", R"({"_file": "absent.ogg", "_rate": 8000, "_frames": 8000})");
    AudioSource& source = Loop(Assets::Get<AudioClip>("Absent"));
    RunFrames(90);
    source.Pause();
    RunFrames(10);
    // The loop wraps 1.5 s round to 0.5, and the frames run while paused add nothing.
    EXPECT_NEAR(source.time(), 0.5f, 0.02f);
    source.setTime(7);
    EXPECT_EQ(source.time(), 0);
}

TEST_F(MixerTest, DamagedSoundsAreErrorsWithTheirNamesAndSilent) {
    AddTone("Whole", 500);
    const std::string whole = assets.ReadFile("Whole.ogg");
    const std::pair<std::string, std::string> files[] = {{"cut.ogg", whole.substr(0, whole.size() - 200)},
                                                         {"noise.ogg", std::string(500, 'x')}};
    for (const auto& [name, bytes] : files) {
        assets.AddFile(name, bytes);
        assets.Add("AudioClip", name, fmt::format(R"({{"_file": "{}", "_rate": 24000, "_frames": 24000}})", name));
        Loop(Assets::Get<AudioClip>(name));
        EXPECT_EQ(Peak(Hear(0.1)), 0);
        // The loop from the first pass is still there in the second, so it must not report its
        // error again.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
    }
    assets.Add("AudioClip", "Empty", R"({"_file": "Whole.ogg", "_rate": 0})");
    EXPECT_THROW(Assets::Find<AudioClip>("Empty"), DataError);
}

TEST_F(MixerTest, RecordsAFileAsLongAsTheRun) {
    const TempFolder folder;
    AudioSystem::Get().RecordTo(folder.path() / "mix.wav");
    Loop(AddTone("Tone", 500));
    RunFrames(144, 1.0 / 144);

    const std::string file = ReadFile(folder.path() / "mix.wav");
    // The header takes 44 bytes, and a sample 4: two channels of 16 bits. Dropping a fraction of a
    // sample in each of the 144 frames would leave the file short.
    ASSERT_EQ(file.size(), 44 + 4 * kMixRate);
    Sound sound(kMixRate);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Joins the two bytes of the left channel, low byte first as WAV stores them, and scales
        // them to the range from -1 to 1.
        sound[i].left = std::bit_cast<std::int16_t>(std::array{file[44 + 4 * i], file[45 + 4 * i]}) / 32768.0f;
    }
    EXPECT_NEAR(ToneLevel(sound, 500), kToneLevel, 0.01f);
}

TEST_F(MixerTest, PlaysThroughADeviceAndWarnsOnceWithoutOne) {
    int warnings = 0;
    {
        // This driver replaces the silent one until the block ends, so the second OpenDevice finds
        // a device again.
        const AudioDriver absent("absent");
        const Log::Redirect count(
            [&](Log::Level level, std::string_view) { warnings += level == Log::Level::Warning; });
        AudioSystem::Get().OpenDevice();
    }
    EXPECT_EQ(warnings, 1);

    AudioSystem::Get().OpenDevice();
    ASSERT_TRUE(AudioSystem::Get().output());
    AudioClip& clip = AddTone("Tone", 500);
    AudioSource& source = Loop(clip);
    RunFrames(1);
    // The voice holds the samples for as long as the device's thread may read them, and no longer.
    EXPECT_GT(clip.RequestSamples().use_count(), 1);
    source.Stop();
    // The device's thread runs in real time and lets go at no fixed moment, so this polls for some
    // ten seconds at least before giving up.
    for (int wait = 0; wait < 10'000 && clip.RequestSamples().use_count() > 1; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames(1);
    }
    EXPECT_EQ(clip.RequestSamples().use_count(), 1);
    EXPECT_TRUE(clip.RequestSamples()->ready);
}

}
}
