/*
 * Runs the shared mixer and a pool of sources. Volumes come in linear and are stored as decibels,
 * while other values pass through unconverted. `OnWake`, `audioMixer` and `GetAudioSource` each go
 * through `Prepare`, so whichever comes first does the set-up. A source leaves the front of the
 * pool, belongs to its taker, and goes to the back again through `ReleaseAudioSource`.
 */
#include "audio/AudioController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/Register.h"

namespace Kavu::Audio {
namespace {

constexpr float kSilentDecibels = -144;

}

ENGINE_REGISTER(AudioController, "Kavu.Audio.AudioController");

float AudioController::LinearToDB(float linear) {
    // The logarithm has no finite value at 0, so silence gets a floor: 0.5 gives about -6 dB, 0
    // gives -144.
    return linear > 0 ? 20 * std::log10(linear) : kSilentDecibels;
}

float AudioController::DBToLinear(float decibels) {
    return Engine::Clamp01(std::pow(10.0f, decibels / 20));
}

void AudioController::OnWake() {
    Singleton::OnWake();
    Prepare();
}

void AudioController::Prepare() {
    if (_prepared) return;
    // `Prepare` replaces the whole mixer, so a second run would lose every parameter set since the
    // first.
    _prepared = true;
    if (_audioMixer) Engine::AudioSystem::Get().mixer() = Engine::Mixer(_audioMixer->layout());
    for (int i = 0; i < _audioSourceCacheSize; ++i) {
        _sourcePool.emplace_back(&CreateSource(fmt::format("AudioSource ({0})", i)));
    }
}

Engine::Mixer& AudioController::audioMixer() {
    Prepare();
    return Engine::AudioSystem::Get().mixer();
}

float AudioController::GetVolume(std::string_view parameter) {
    // An unset parameter counts as 0 dB, which converts to 1.
    return DBToLinear(audioMixer().GetParameter(parameter).value_or(0));
}

void AudioController::SetValue(std::string_view parameter, float value) {
    audioMixer().SetParameter(parameter, value);
}

float AudioController::GetValue(std::string_view parameter) {
    return audioMixer().GetParameter(parameter).value_or(-1);
}

void AudioController::ClearValue(std::string_view parameter) {
    audioMixer().ClearParameter(parameter);
}

Engine::AudioSource& AudioController::CreateSource(std::string name) {
    return Engine::SceneObject::Create(std::move(name), &transform()).AddComponent<Engine::AudioSource>();
}

Engine::AudioSource& AudioController::GetAudioSource(std::string_view group) {
    Prepare();
    // When all sources are lent out the pool grows by one, which stays in it once released.
    if (_sourcePool.empty()) _sourcePool.emplace_back(&CreateSource("AudioSource"));
    Engine::AudioSource& source = *_sourcePool.front();
    source.setGroup(_audioMixer ? group : "");
    _sourcePool.pop_front();
    // The last taker may have changed any of these, so they are reset at each loan.
    source.setVolume(1);
    source.setPitch(1);
    source.setTime(0);
    source.setLoop(false);
    return source;
}

void AudioController::ReleaseAudioSource(Engine::AudioSource* source, bool waitTillComplete) {
    if (!source) return;
    // A loop would never finish, so it is stopped at once even when asked to wait.
    if (waitTillComplete && source->IsPlaying() && !source->loop()) {
        StartRoutine(RoutineRelease(source));
        return;
    }
    source->Stop();
    source->setClip(nullptr);
    _sourcePool.emplace_back(source);
}

Engine::Routine AudioController::RoutineRelease(Engine::Handle<Engine::AudioSource> source) {
    while (source->IsPlaying()) co_await Engine::NextFrame();
    ReleaseAudioSource(source, false);
}

void AudioController::Play(Engine::AudioClip* clip, std::string group, float delay, float volumeScale) {
    StartRoutine(RoutinePlay(clip, std::move(group), delay, volumeScale));
}

Engine::Routine AudioController::RoutinePlay(Engine::Handle<Engine::AudioClip> clip, std::string group, float delay,
                                             float volumeScale) {
    // The source is taken only after the delay, so a waiting sound does not hold one.
    if (delay > 0) co_await Engine::Seconds(delay);
    Engine::AudioSource& source = GetAudioSource(group);
    source.setClip(clip);
    source.setVolume(volumeScale);
    source.Play();
    ReleaseAudioSource(&source, true);
}

}
