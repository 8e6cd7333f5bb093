/*
 * Owns the one output through which the mix is heard, recorded or handed on, and at the end of
 * each frame moves the mixer's blend before the output advances with it.
 */
#include "engine/audio/AudioSystem.h"

#include <random>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() = default;

void AudioSystem::OpenDevice() {
    if (_output) throw Error("Somebody is listening already");
    try {
        _output = std::make_unique<AudioOutput>();
        // Reached only when the loudspeaker could be opened; RecordTo and Listen do not seed the
        // generator, so no random seed enters a run through them.
        _random.Seed(std::random_device()());
    } catch (const Error& error) {
        Log::Warning("[AudioSystem] Playing without sound: {}", error.what());
    }
}

void AudioSystem::RecordTo(const std::filesystem::path& path) {
    Listen([file = std::make_shared<WavWriter>(path)](auto frames) { file->Write(frames); });
}

void AudioSystem::Listen(std::function<void(std::span<const StereoFrame>)> listener) {
    if (_output) throw Error("Somebody is listening already");
    _output = std::make_unique<AudioOutput>(std::move(listener));
}

void AudioSystem::Run(Phase phase) {
    if (phase != Phase::Finish) return;
    _mixer.Advance(Time::unscaledDeltaTime());
    if (_output) _output->Advance(_mixer, Time::unscaledDeltaTime());
}

}
