/*
 * Plays one looping sound for a group of elements, with its loudness following the loudest volume
 * that the derived class reports. `Init` must set the key before `Join` can take a source, and
 * each update then glides the volume towards its target, or towards 0 in slow motion.
 */
#include "audio/AbstractElementGroupAudio.h"

#include "audio/AudioLibrary.h"
#include "audio/GameAudioController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SmoothDamp.h"
#include "game/TimeController.h"

namespace Pelmo::Audio {
namespace {

constexpr float kSmoothTime = 0.4f;
constexpr float kMaxRate = 2;
constexpr float kInaudible = 1e-4f;  ///< The smoothing never quite reaches 0 by itself.

}

void AbstractGroupAudio::Init(std::string key) {
    _key = std::move(key);
    GameAudioController* audio = GameAudioController::instance();
    if (!audio) return;
    // Subscribes and also runs the handler once, in case the setup has already happened.
    audio->EventSetup.Add(this, &AbstractGroupAudio::HandleSetup);
    HandleSetup();
}

void AbstractGroupAudio::HandleSetup() {
    Kavu::Audio::AudioLibrary* library = GameAudioController::instance()->library();
    if (!library) return;
    _clip = library->GetClipForKey(_key);
    _defaultVolume = library->GetVolumeForKey(_key);
    // A source taken before the library was there has no clip, so it is replaced.
    if (_source && !_source->clip()) _source = PooledSource::SilentLoop(_group, _clip);
}

bool AbstractGroupAudio::Join() {
    if (_key.empty()) return false;
    if (!_source) _source = PooledSource::SilentLoop(_group, _clip);
    return true;
}

void AbstractGroupAudio::OnUpdate() {
    const GameAudioController* audio = GameAudioController::instance();
    if (!_source || !audio) return;
    const float target = Model::TimeController::instance()->IsSlowMotion() ? 0 : GetLoudestVolume(*audio);
    _volume = Engine::SmoothDamp(_volume, target, _velocity, kSmoothTime, Engine::Time::deltaTime(), kMaxRate);
    // Both must be tiny: a fade-in at 0.00005 with a target of 0.5 must go on, not be reset each
    // frame.
    if (_volume < kInaudible && target < kInaudible) _volume = _velocity = 0;
    _source.Blend(_volume, _defaultVolume);
}

}
