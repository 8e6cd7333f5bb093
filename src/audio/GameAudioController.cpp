/*
 * Plays the one-shot sounds of a level, the sounds of wall hits and the loop of a pull. `Setup`
 * must run first, as it supplies the library and the sources; without a library, keyed sounds,
 * wall hits and pulls do nothing. Keyed calls look up clip and volume, then pass to the overloads
 * that take a clip, and positional ones reach them through a routine. `OnUpdate` meanwhile sets
 * the mixer's element volume and pitch from the state of the game.
 */
#include "audio/GameAudioController.h"

#include "audio/AudioController.h"
#include "audio/AudioLibrary.h"
#include "audio/Ramp.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Register.h"
#include "engine/graphics/Camera.h"
#include "game/GameEngine.h"
#include "game/TimeController.h"
#include "game/player/Player.h"

namespace Pelmo::Audio {
namespace {

using Engine::Lerp;
using Engine::Vec2;
using Kavu::Audio::AudioController;
namespace Time = Engine::Time;

constexpr float kReferenceZoom = 5;  ///< The orthographic size for which ranges are given.
constexpr float kSlowestPitch = 0.35f;

// Serves twice: as the threshold for any hit, and as how much harder a repeated hit on the same
// wall must be.
constexpr float kAudibleImpact = 3;
constexpr float kSoftImpact = 6;
constexpr float kHardImpact = 12;
constexpr float kSoftImpactVolume = 0.2f;
constexpr double kWallSilence = 0.2;      ///< Seconds after a hit in which no wall is heard.
constexpr double kSameWallSilence = 0.6;  ///< The same for that wall, unless it is hit clearly harder.

constexpr float kAudiblePull = 0.3f;
constexpr double kDragDelay = 0.15;  ///< A flick is over before the loop starts.
constexpr float kSlackPitch = 0.3f;
constexpr float kTautPitch = 3;

}

ENGINE_REGISTER(GameAudioController, "GameAudioController");

void GameAudioController::Setup(Kavu::Audio::AudioLibrary* library) {
    _library = library;
    _wallBlockCount = 0;
    _sourceSFX = PooledSource(_groupGameAudio);
    _sourceSFXPitch = PooledSource(_groupGameAudioPitch);
    _sourceSFXPlayer = PooledSource(_groupPlayerAudio);
    _keyPlayTimes.clear();
    _sourceDrag = PooledSource(_groupPlayerAudio);
    _sourceDrag->setLoop(true);
    if (_gameEngine) {
        // `Setup` may run again, and without the removal each run would add another handler.
        _gameEngine->EventRetry.Remove(this);
        // A retry lifts all blocks on wall sounds at once, whatever the count was.
        _gameEngine->EventRetry.Add(this, [this](auto&&...) { _wallBlockCount = 0; });
    }
    EventSetup();
}

void GameAudioController::OnUpdate() {
    if (!_gameEngine) return;
    AudioController& audio = *AudioController::instance();
    const Game::Player* player = _gameEngine->player();
    audio.SetVolume("GameElementsVolume", player && player->IsInCheckpoint() ? 0 : 1);
    const bool slow = Model::TimeController::instance()->IsSlowMotion();
    // The pitch follows the time scale in slow motion: at 0.5 it is 0.35 + 0.65 * 0.5 = 0.675.
    audio.SetValue("GamePitch", slow ? Lerp(kSlowestPitch, 1.0f, Time::timeScale()) : 1);
}

void GameAudioController::OnDestroy() {
    AudioController* audio = AudioController::existing();
    if (!audio || !_gameEngine) return;
    audio->ClearValue("GameElementsVolume");
    audio->ClearValue("GamePitch");
}

const PooledSource* GameAudioController::SourceOf(Group group) const {
    switch (group) {
        case Group::Game: return &_sourceSFX;
        case Group::PitchShift: return &_sourceSFXPitch;
        case Group::Player: return &_sourceSFXPlayer;
    }
    // Reached only by a value outside the enum, for which `Play` then does nothing.
    return nullptr;
}

void GameAudioController::Play(std::string_view key, float delay, Group group, float volumeScale) {
    Engine::AudioClip* clip = _library ? _library->GetClipForKey(key) : nullptr;
    if (!clip) return;
    Play(clip, delay, _library->GetVolumeForKey(key) * volumeScale, group);
    if (const auto played = _keyPlayTimes.find(key); played != _keyPlayTimes.end()) {
        // The time noted is that of the request, so a sound with a delay of 2 seconds counts as
        // played now. An existing entry is assigned because `emplace` would leave it unchanged.
        played->second = Time::time();
    } else {
        _keyPlayTimes.emplace(key, Time::time());
    }
}

void GameAudioController::Play(Engine::AudioClip* clip, float delay, float volumeScale, Group group) {
    if (const PooledSource* source = SourceOf(group)) source->PlayOneShot(*this, clip, delay, volumeScale);
}

void GameAudioController::PlayAtPosition(std::string_view key, Vec2 position, float range, float fallOff, Group group,
                                         float delay, float volumeScale) {
    if (!_library) return;
    // This leads to the overload that takes a clip, so `GetLastPlayTime` does not learn of
    // positional sounds.
    PlayAtPosition(_library->GetClipForKey(key), position, range, fallOff, _library->GetVolumeForKey(key) * volumeScale,
                   group, delay);
}

void GameAudioController::PlayAtPosition(Engine::AudioClip* clip, Vec2 position, float range, float fallOff,
                                         float volumeScale, Group group, float delay) {
    if (clip) StartRoutine(RoutinePlayAtPosition(clip, position, range, fallOff, volumeScale, group, delay));
}

Engine::Routine GameAudioController::RoutinePlayAtPosition(Engine::Handle<Engine::AudioClip> clip, Vec2 position,
                                                           float range, float fallOff, float volumeScale, Group group,
                                                           float delay) {
    if (delay > 0) co_await Engine::Seconds(delay);
    // Measured after the delay, so it is the camera's place at the moment of playing that counts.
    // The delay is then spent, hence the 0 below.
    const float volume = GetVolumeAtPosition(position, range, fallOff) * volumeScale;
    if (volume > 0) Play(clip.get(), 0, volume, group);
}

double GameAudioController::GetLastPlayTime(std::string_view key) const {
    const auto played = _keyPlayTimes.find(key);
    // A key that was never played gives 0, the same as one played at time 0.
    return played == _keyPlayTimes.end() ? 0 : played->second;
}

float GameAudioController::GetVolumeAtPosition(Vec2 position, float range, float fallOff) const {
    // A wider view hears further: at an orthographic size of 10 the zoom is 2, and a range of 3
    // reaches 6 units.
    const float zoom = _camera ? _camera->orthographicSize() / kReferenceZoom : 1;
    return 1 - Ramp(glm::distance(position, GetCameraPosition()), zoom * range, zoom * fallOff);
}

Vec2 GameAudioController::GetCameraPosition() const {
    return _camera ? _camera->transform().position2D() : Vec2(0);
}

void GameAudioController::WallHit(float impact, const Engine::SceneObject* hit) {
    const double since = Time::time() - _lastWallTime;
    // For the first 0.2 seconds after a heard hit every wall is silent, however hard the new hit
    // is.
    if (!_library || impact <= kAudibleImpact || AreWallsBlocked() || since <= kWallSilence) return;
    // After a hit of 5, one of 7 on the same wall 0.4 seconds later is skipped, as it is only 2
    // harder. One of 9 is heard, and so is a hit of 7 on another wall.
    if (since <= kSameWallSilence && impact - _lastWallImpact <= kAudibleImpact && hit == _lastWallHit.get()) return;

    // An impact of 9 lies halfway between soft and hard, which gives 0.2 + 0.8 * 0.5 = 0.6.
    const float volume = Lerp(kSoftImpactVolume, 1.0f, Engine::InverseLerp(kSoftImpact, kHardImpact, impact));
    Play(_library->GetClipForKey("HitWall"), 0, volume * _library->GetVolumeForKey("HitWall"), Group::PitchShift);
    // Only hits that get this far are noted, so a stream of skipped ones does not prolong the
    // silence.
    _lastWallTime = Time::time();
    _lastWallImpact = impact;
    _lastWallHit = hit;
}

// Needs to be called repeatedly during a pull: the first call above the threshold only notes the
// time, and a later one starts the loop.
void GameAudioController::SetPull(float pullAmount, bool isSoftAttached, bool isDoubleJump) {
    if (!_library) return;
    if (pullAmount <= kAudiblePull || isDoubleJump) {
        // `exchange` clears the flag and tells whether it was set, so the loop is stopped once for
        // each pull.
        if (std::exchange(_dragPlaying, false)) _sourceDrag->Stop();
        return;
    }
    // Real time keeps the delay the same length when the game is slowed.
    if (!std::exchange(_dragPlaying, true)) _dragStartTime = Time::realTime();
    if (!_sourceDrag->IsPlaying() && Time::realTime() - _dragStartTime > kDragDelay) {
        // The clip is chosen only when the loop starts, so a change of `isSoftAttached` during the
        // pull does not switch it.
        _sourceDrag.PlayFromAnywhere(_library->GetClipForKey(isSoftAttached ? "DragFirstJump" : "Drag"));
    }
    // Set on every call, so the sound rises with the pull: at 0.5 the pitch is 0.3 + 2.7 * 0.5 =
    // 1.65.
    _sourceDrag->setPitch(Lerp(kSlackPitch, kTautPitch, pullAmount));
}

void PlaySound(std::string_view key, SoundGroup group, float delay, float volumeScale) {
    // Without an instance the sound is dropped, so callers need no check of their own.
    if (GameAudioController* audio = GameAudioController::instance()) audio->Play(key, delay, group, volumeScale);
}

void PlaySoundAt(std::string_view key, Vec2 position, float range, float fallOff, SoundGroup group, float volumeScale) {
    if (GameAudioController* audio = GameAudioController::instance()) {
        audio->PlayAtPosition(key, position, range, fallOff, group, 0, volumeScale);
    }
}

}
