#pragma once

#include "support/EngineFixture.h"
#include "support/SoundAnalysis.h"

namespace Engine {
class AudioClip;
}

namespace Pelmo::Tests {

/// A bare engine with the game's mixer, clips of pure tones, and an ear on the output.
class SoundFixture : public EngineFixture {
protected:
    static constexpr float kToneLevel = 0.25f;

    SoundFixture();

    /// A real encoded clip. As a loop it must hold a whole number of waves.
    Engine::AudioClip& AddTone(const std::string& name, float frequency, float seconds = 1.0f);
    /// A library with a one-second tone for each key.
    void AddLibrary(const std::string& name, const std::map<std::string, float>& tones);
    /// Makes a template of the game's own available, by its path under the content folder.
    void AddContent(std::string_view type, const std::string& path);

    /// Runs that long and answers what was heard. Nobody listens before the first call.
    Sound Hear(double seconds);
    /// The level of one tone from now on, against its level in the clip.
    float HearTone(float frequency);

private:
    Sound _heard;
};

}
