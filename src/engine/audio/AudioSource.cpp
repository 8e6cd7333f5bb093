/*
 * Plays one main clip and a handful of one-shots, keeping their time itself from the frame time,
 * so that playback moves on and ends even with no output to hear it. Setters only change the
 * stored settings, which `OnLateUpdate` passes on to the voices. The main clip gets its voice
 * there, while a one-shot asks for one at once.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/Register.h"

namespace Engine {
namespace {

constexpr std::size_t kMostOneShots = 16;  ///< More at once is only noise; the oldest gives way.

AudioOutput* Output() {
    const AudioSystem* system = World::Find<AudioSystem>();
    return system ? system->output() : nullptr;
}

void Silence(VoiceId& voice) {
    if (AudioOutput* output = Output()) output->Stop(voice);
    // Forgetting the id matters for the main clip: `AdvanceClip` starts a new voice only when it
    // holds none.
    voice = {};
}

}

ENGINE_REGISTER(AudioSource, "AudioSource");

void AudioSource::setClip(AudioClip* clip) {
    StopClip();
    _clip = clip;
    _main.length = clip ? clip->length() : 0;
}

void AudioSource::setGroup(std::string_view name) {
    _settings.group = AudioSystem::Get().mixer().FindGroup(name);
}

void AudioSource::setVolume(float volume) {
    _settings.gain = Clamp01(volume);
}

void AudioSource::setPitch(float pitch) {
    // A negative pitch becomes 0, at which the position stands still.
    _settings.pitch = Clamp01(pitch / MixVoice::kHighestPitch) * MixVoice::kHighestPitch;
}

void AudioSource::setTime(float seconds) {
    Silence(_main.voice);
    // A time outside the clip goes to the start, not the end: with a length of 3, 2.5 is kept and
    // 3 becomes 0. A clip that is playing gets a new voice from there at the next late update.
    _main.position = seconds > 0 && seconds < _main.length ? seconds : 0;
}

void AudioSource::Play() {
    // Playing again restarts from 0, but a stopped clip keeps the place that `setTime` gave it.
    if (_started) StopClip();
    _started = _clip && IsActiveAndEnabled();
    _settings.paused = false;
}

void AudioSource::PlayOneShot(AudioClip& clip, float volumeScale) {
    if (!IsActiveAndEnabled() || !std::isfinite(volumeScale)) return;
    _oneShots.reserve(kMostOneShots);
    if (_oneShots.size() == kMostOneShots) {
        // New shots go to the back and removal keeps their order, so the front is the oldest.
        Silence(_oneShots.front().voice);
        _oneShots.erase(_oneShots.begin());
    }
    Playback& shot = _oneShots.emplace_back(Playback{.length = clip.length(), .volumeScale = volumeScale});
    if (AudioOutput* output = Output()) shot.voice = output->Start(clip.RequestSamples(), 0, OneShotSettings(shot));
}

void AudioSource::StopClip() {
    // This also silences the voice. One-shots play on.
    setTime(0);
    _started = false;
}

void AudioSource::Stop() {
    StopClip();
    for (Playback& shot : _oneShots) Silence(shot.voice);
    _oneShots.clear();
    _settings.paused = false;
}

VoiceSettings AudioSource::OneShotSettings(const Playback& shot) const {
    VoiceSettings settings = _settings;
    // Worked out afresh each frame, so a source gain of 0.5 and a scale of 0.4 give 0.2, and later
    // volume changes reach shots already playing.
    settings.gain *= shot.volumeScale;
    settings.loop = false;
    return settings;
}

void AudioSource::OnLateUpdate() {
    if (!_started && _oneShots.empty()) return;
    const float speed = _settings.paused ? 0 : _settings.pitch * AudioSystem::Get().mixer().GetPitch(_settings.group);
    // A pitch of 1.5 in a group at 0.5 moves a 0.02 second frame on by 0.015 seconds of sound.
    // Slow motion has no effect.
    const double seconds = Time::unscaledDeltaTime() * speed;
    if (_started) AdvanceClip(seconds);

    AudioOutput* output = Output();
    for (Playback& shot : _oneShots) {
        if (output) output->Steer(shot.voice, OneShotSettings(shot));
        shot.position += seconds;
    }
    // A voice that has run its time here is left to end by itself, as the loudspeaker is a little behind.
    std::erase_if(_oneShots, [](const Playback& shot) { return shot.position >= shot.length; });
}

void AudioSource::AdvanceClip(double seconds) {
    if (AudioOutput* output = Output()) {
        // The voice is taken only when it is first to be heard, so a layer that never comes in costs nothing.
        if (!_main.voice && _clip && !_settings.paused && _settings.gain > 0) {
            // Starting at the current position keeps a layer in step: one silent for 4 seconds
            // comes in 4 seconds along. If all voices are taken, the id stays empty and the next
            // frame tries again.
            _main.voice = output->Start(_clip->RequestSamples(), _main.position, _settings);
        }
        output->Steer(_main.voice, _settings);
    }
    _main.position += seconds;
    if (_main.position < _main.length) return;
    if (_settings.loop) {
        // The overshoot is kept: 3.1 in a clip of 3 seconds goes on from 0.1.
        _main.position = std::fmod(_main.position, _main.length);
    } else {
        // The voice is let go without being stopped, so its tail can finish; the length is kept
        // for the next `Play`.
        _main = {.length = _main.length};
        _started = false;
    }
}

}
