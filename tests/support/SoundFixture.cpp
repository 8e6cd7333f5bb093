/*
 * Puts encoded sine tones and some of the game's own templates into the test's assets, then
 * records what the audio system puts out while frames run. A tone goes from samples through the
 * Vorbis encoder into an asset file, and the clip added beside it names that file. Libraries are
 * built from such tones. Listening fills one buffer, which is emptied at the start of each call.
 */
#include "support/SoundFixture.h"

#include <nlohmann/json.hpp>

#include "bake/sound/VorbisEncoder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "support/SourceDir.h"

namespace Pelmo::Tests {
namespace {

constexpr int kToneRate = 24000;

}

SoundFixture::SoundFixture() {
    AddContent("AudioMixer", "builtin/sound/Mixer.json");
    AddContent("Template", "builtin/sound/SoundServices.json");
}

void SoundFixture::AddContent(std::string_view type, const std::string& path) {
    const auto json = Engine::ParseJson(Engine::ReadFile(SourceDir() / "content" / path), path);
    // The type goes to Add as an argument of its own, so the body is stored without it. The name
    // is the file's stem: "builtin/sound/Mixer.json" becomes "Mixer".
    json->erase("type");
    assets.Add(type, std::filesystem::path(path).stem(), json->dump());
}

Engine::AudioClip& SoundFixture::AddTone(const std::string& name, float frequency, float seconds) {
    Bake::Sound::Waveform wave{.rate = kToneRate, .channels = {{}}};
    for (std::size_t i = 0; i < wave.FramesIn(seconds); ++i) {
        // Counted from the sample's index in double, so no rounding error builds up along the
        // tone. At 440 Hz, sample 12000 is at 220 turns.
        const double turns = static_cast<double>(i) * frequency / kToneRate;
        wave.channels[0].push_back(kToneLevel * static_cast<float>(std::sin(2 * std::numbers::pi * turns)));
    }
    assets.AddFile(name + ".ogg", Bake::Sound::EncodeVorbis(wave, /*loop=*/true));
    assets.Add("AudioClip", name,
               fmt::format(R"({{"_file": "{}.ogg", "_rate": {}, "_frames": {}}})", name, kToneRate, wave.frames()));
    return Engine::Assets::Get<Engine::AudioClip>(name);
}

void SoundFixture::AddLibrary(const std::string& name, const std::map<std::string, float>& tones) {
    Engine::Json items = Engine::Json::array();
    for (const auto& [key, frequency] : tones) {
        items.push_back({{"key", key}, {"clips", {AddTone(name + key, frequency).name()}}});
    }
    assets.Add("AudioLibrary", name, Engine::Json{{"_items", items}}.dump());
}

Sound SoundFixture::Hear(double seconds) {
    auto& audio = Engine::AudioSystem::Get();
    // The listener is added only while there is no output, so later calls do not record the sound
    // twice.
    if (!audio.output())
        audio.Listen([this](SoundView sound) { _heard.insert(_heard.end(), sound.begin(), sound.end()); });
    _heard.clear();
    RunFrames(Engine::RoundToInt(seconds / kFrame));
    return _heard;
}

float SoundFixture::HearTone(float frequency) {
    // This stretch is dropped, because the next call clears the buffer. A tone at half its clip's
    // level then gives 0.125 / 0.25 = 0.5.
    Hear(0.05);
    return ToneLevel(Hear(0.1), frequency) / kToneLevel;
}

}
