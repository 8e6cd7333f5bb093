/*
 * Balances a level's music, ooze, state loop and foliage anew in each frame. `Setup` picks the
 * music mixer and takes the loops, and `OnUpdate` does nothing until that has happened. The
 * camera's height decides between ooze and music, while `ReadState` and `EnterState` decide which
 * loop replaces the music. Tweens move only the two cross-fade fields; `OnUpdate` turns these into
 * volumes, so outside callers may set them too.
 */
#include "audio/GameAmbienceController.h"

#include "audio/AudioController.h"
#include "audio/AudioLibrary.h"
#include "audio/ElementFamilyAudio.h"
#include "audio/MusicMixers.h"
#include "audio/Ramp.h"
#include "elements/creatures/ChaserController.h"
#include "engine/data/Register.h"
#include "game/GameEngine.h"
#include "game/TimeController.h"
#include "game/camera/CameraController.h"
#include "game/player/Player.h"

namespace Pelmo::Audio {
namespace {

using Engine::Lerp;
using Kavu::Audio::AudioController;

// A fade at or below this counts as finished, and its loop can be stopped.
constexpr float kFadedOut = 0.001f;
constexpr float kOpenCutoff = 22000;
constexpr float kChaserFadeTime = 2;
constexpr float kExitFadeTime = 1;
constexpr float kFoliageFadeTime = 2;

}

ENGINE_REGISTER(GameAmbienceController, "GameAmbienceController");

void GameAmbienceController::Setup(Kavu::Audio::AudioLibrary* library, MixingType mixingType) {
    if (!library) return;
    _instance = this;
    _library = library;
    _musicMixer = mixingType == MixingType::RandomFoliage ? Engine::Handle<AbstractMusicMixer>(_foliageMixer)
                                                          : Engine::Handle<AbstractMusicMixer>(_layerMixer);
    _musicMixer->Setup(*library);

    _sourceFoliage = PooledSource::SilentLoop(_groupGameAmbienceLayers, nullptr);
    _sourceOoze = PooledSource::SilentLoop(_groupGameAmbience, library->GetClipForKey("Ooze"));
    _sourceOtherState = PooledSource::SilentLoop(_groupGameAmbience, nullptr);
    _oozeDefaultVolume = library->GetVolumeForKey("Ooze");
    _stateDefaultVolume = _foliageDefaultVolume = 1;
    // Keeps the music layers silent until the first `OnUpdate` works out their real volume.
    AudioController::instance()->SetVolume("LayersVolume", 0);

    _foliageActive = false;
    _foliageCrossFade = 0;
    _state = State::Normal;
}

void GameAmbienceController::OnDestroy() {
    AudioController* audio = AudioController::existing();
    // If another controller has taken over as the instance, the parameters are now its own and
    // must not be cleared.
    if (!audio || _instance.get() != this) return;
    audio->ClearValue("LayersVolume");
    audio->ClearValue("GameLowPass");
}

void GameAmbienceController::OnUpdate() {
    if (!_musicMixer || !_engine || !_engine->player() || !_engine->cameraController()) return;
    const float y = _engine->cameraController()->transform().position().y;
    const bool nightmare = _engine->challengeType() == Game::ChallengeType::Nightmare;
    const float ooze = nightmare ? 0 : 1 - Ramp(y, _oozeDistance, _oozeFalloff);

    // Must come before the two checks below, which rely on the state of this frame.
    EnterState(ReadState());
    // The fade is also near 0 just after a loop starts, so without the test for the state a new
    // loop would be stopped at once.
    if (_stateCrossFade <= kFadedOut && _state == State::Normal) _sourceOtherState->Stop();
    if (_foliageCrossFade <= kFadedOut && !_foliageActive) _sourceFoliage->Stop();

    // The factors multiply: ooze 0.25 and a half-done fade leave 0.75 * 0.5 = 0.375, and full wind
    // at a scale of 0.8 lowers that to 0.3.
    float layers = (1 - ooze) * (1 - _stateCrossFade);
    if (const WindAudioController* wind = WindAudioController::instance()) {
        layers *= Lerp(1.0f, _windVolumeScale, wind->volume());
    }
    _musicMixer->UpdateMusicLayers(y);

    _sourceOoze.Blend(ooze, _oozeDefaultVolume);
    // In `Exit` the fade is inverted, as no new loop starts there: while it rises to 1 it takes
    // out both the music and whatever this source still plays.
    _sourceOtherState->setVolume(_stateDefaultVolume * (_state == State::Exit ? 1 - _stateCrossFade : _stateCrossFade));
    _sourceFoliage->setVolume(_foliageCrossFade * _foliageDefaultVolume);
    AudioController& audio = *AudioController::instance();
    audio.SetVolume("LayersVolume", layers);
    // Goes through `SetValue` because this is a frequency, which must not be converted to
    // decibels.
    audio.SetValue("GameLowPass", Lerp(_lowPassMin, kOpenCutoff, Ramp(y, _oozeLowPassY, _oozeLowPassFalloff)));
}

GameAmbienceController::State GameAmbienceController::ReadState() const {
    const Game::Player& player = *_engine->player();
    const Game::ChaserController* chasers = Game::ChaserController::instance();
    // The order sets the priority: a chase inside a checkpoint still plays the chase, and slow
    // motion counts only when nothing else applies.
    if (player.IsInExit()) return State::Exit;
    if (chasers && chasers->IsChasingPlayer()) return State::Chaser;
    if (player.IsInCheckpoint()) return State::Checkpoint;
    return Model::TimeController::instance()->IsSlowMotion() ? State::DoubleJump : State::Normal;
}

void GameAmbienceController::EnterState(State state) {
    // Called every frame, so without this the loop and its fade would start over each time.
    if (state == _state) return;
    const auto enter = [this](std::string_view key, float seconds) {
        StartLoop(_sourceOtherState, _stateDefaultVolume, key);
        // The fade is not reset to 0 first, so going from a checkpoint straight to a chase swaps
        // the loops without letting the music back in.
        Blend(_stateTween, _stateCrossFade, 1, seconds);
    };
    switch (state) {
        case State::Chaser: enter("Chaser", kChaserFadeTime); break;
        case State::DoubleJump: enter("DoubleJump", _stateTweenTime); break;
        case State::Checkpoint: enter("Checkpoint", _stateTweenTime); break;
        case State::Exit: Blend(_stateTween, _stateCrossFade, 1, kExitFadeTime); break;
        case State::Normal:
            // `_state` still holds the state being left, which is why it is assigned only at the
            // end: leaving a chase takes 2 seconds, leaving others `_stateTweenTime`.
            Blend(_stateTween, _stateCrossFade, 0, _state == State::Chaser ? kChaserFadeTime : _stateTweenTime);
            break;
    }
    _state = state;
}

void GameAmbienceController::ToggleFoliage(bool enabled, int type, bool autoBlend) {
    // A call that does not change `enabled` is ignored, even if it asks for the other `type`.
    if (!_library || enabled == _foliageActive) return;
    _foliageActive = enabled;
    if (enabled && !StartLoop(_sourceFoliage, _foliageDefaultVolume, type == 1 ? "Foliage1" : "Foliage2")) return;
    if (autoBlend) Blend(_foliageTween, _foliageCrossFade, enabled ? 1 : 0, kFoliageFadeTime);
}

void GameAmbienceController::Blend(Engine::Tween& tween, float& blend, float target, float seconds) {
    // Two tweens on the same field would overwrite each other, so the running one ends first.
    tween.Kill();
    tween = Engine::Tween::Field(this, blend, target, seconds).SetEase(Engine::Ease::Linear);
}

bool GameAmbienceController::StartLoop(const PooledSource& source, float& defaultVolume, std::string_view key) {
    if (!_library) return false;
    // The volume is replaced even when the key has no clip and the old loop plays on.
    defaultVolume = _library->GetVolumeForKey(key);
    Engine::AudioClip* clip = _library->GetClipForKey(key);
    if (clip) source.PlayFromAnywhere(clip);
    return clip != nullptr;
}

}
