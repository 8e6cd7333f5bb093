/*
 * Plays no sound: it decodes clips to floats in memory and measures them, and it searches the
 * game's source text for the keys that code asks for. Decode turns a clip of either kind, held
 * whole or streamed, into one list of first-channel samples, so that the content test can judge
 * both alike. The second test starts no level and reads only files under the source folder,
 * comparing the literal keys found there with the four lists in SoundKeys.
 */
#include <regex>

#include "audio/AudioLibrary.h"
#include "audio/SoundKeys.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SampleStream.h"
#include "engine/audio/Samples.h"
#include "engine/data/Assets.h"
#include "engine/data/Files.h"
#include "support/Scenario.h"
#include "support/SoundAnalysis.h"
#include "support/SourceDir.h"

namespace Pelmo::Tests {
namespace {

using Kavu::Audio::AudioLibrary;
namespace Keys = Audio::SoundKeys;

using SoundContentTest = Scenario;

/// The first channel, read as the mixer reads it.
Sound Decode(Engine::AudioClip& clip) {
    const std::shared_ptr<Engine::Samples>& samples = clip.RequestSamples();
    Sound sound;
    // Samples held whole are interleaved, so a step of one channel count stays on the first
    // channel. Dividing by 32768 maps 16-bit values to -1 up to just under 1.
    if (!samples->streamed) {
        for (std::size_t i = 0; i < samples->data.size(); i += samples->channels)
            sound.push_back({samples->data[i] / 32768.0f});
        return sound;
    }
    Engine::SampleStream stream(samples);
    for (int frame = 0; frame < samples->frames; ++frame) {
        // A streamed clip is decoded a block at a time. At the first frame of each block the
        // stream must be moved there and fed before Frame reads from it.
        if (frame % Engine::SampleStream::kBlockFrames == 0) {
            stream.Follow(frame);
            stream.Feed();
            if (stream.failed()) return {};
        }
        sound.push_back({*stream.Frame(frame) / 32768.0f});
    }
    return sound;
}

TEST_F(SoundContentTest, EveryKeyIsHeardWithoutClippingOffsetOrClick) {
    StartContent();
    for (const char* name :
         {"InterfaceSounds", "GameSounds", "GameAmbience", "MapAmbience", "MossfallSounds", "MossfallAmbience",
          "EmberdeepSounds", "EmberdeepAmbience", "RimewaterSounds", "RimewaterAmbience"}) {
        auto& library = Engine::Assets::Get<AudioLibrary>(name);
        for (const std::string& key : library.GetKeys(false)) {
            SCOPED_TRACE(name + (" " + key));
            const Sound sound = Decode(*library.GetClipForKey(key));
            // An ASSERT, so the first clip that is too quiet ends the whole test and the keys
            // after it go unmeasured.
            ASSERT_GT(Peak(sound), 0.02f);
            EXPECT_LT(Peak(sound), 0.95f);
            EXPECT_NEAR(Mean(sound), 0, 1e-3f);

            // From its end back to its start is no harder a step than those around it. That holds for a loop's seam,
            // and for an effect that begins and ends in silence.
            constexpr std::size_t kAround = 200;
            const float around =
                std::max(LargestStep(SoundView(sound).first(kAround)), LargestStep(SoundView(sound).last(kAround)));
            EXPECT_LT(std::abs(sound.front().left - sound.back().left), around + 1e-3f);
        }
    }
}

/// The baker checks libraries against `SoundKeys`; this holds that list to what the code really plays.
TEST(SoundKeysTest, ListsEveryKeyThatCodePlays) {
    // Finds only a literal key that stands directly after the opening bracket, and captures it as
    // group 1. The raw string needs its own delimiter because the pattern itself contains a
    // bracket followed by a quote.
    const std::regex call(
        R"re((?:PlaySound\w*|SFXController::instance\(\)->Play|PlayAtPosition|GetClipForKey)\("([^"]+)")re");
    int found = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceDir() / "src")) {
        if (file.path().extension() != ".cpp") continue;
        const std::string text = Engine::ReadFile(file);
        if (text.find("#include \"audio/") == std::string::npos) continue;
        for (auto match = std::sregex_iterator(text.begin(), text.end(), call); match != std::sregex_iterator();
             ++match) {
            const std::string key = (*match)[1];
            // The fold adds up how often the key stands in each of the lists, so one hit in one
            // list is enough.
            const auto lists = [&](const auto&... keys) { return (std::ranges::count(keys, key) + ...) > 0; };
            EXPECT_TRUE(lists(Keys::kInterface, Keys::kGame, Keys::kAmbience, Keys::kMapBeds)) << key << " in " << file;
            ++found;
        }
    }
    // Without this the test would pass when the pattern or the folder matched nothing at all.
    EXPECT_GT(found, 0);
}

}
}
