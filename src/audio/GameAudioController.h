#pragma once

#include <map>
#include <string>

#include "audio/PooledSource.h"

namespace Engine {
class Camera;
}

namespace Kavu::Audio {
class AudioLibrary;
}

namespace Pelmo::Game {
class GameEngine;
}

namespace Pelmo::Audio {

/// Plays the sound effects of a level or of the map. Delays are in game seconds. An unknown key plays nothing, as
/// does everything before `Setup`.
class GameAudioController final : public Engine::Component {
public:
    /// `PitchShift` sounds slow down with the world, and are not heard from inside a checkpoint.
    enum class Group { Game, PitchShift, Player };

    /// Null in a scene that has none.
    static Engine::Handle<GameAudioController> instance() { return _instance; }

    void Setup(Kavu::Audio::AudioLibrary* library);
    Kavu::Audio::AudioLibrary* library() const { return _library; }

    /// The mixer groups, for an element with a source of its own.
    const std::string& group() const { return _groupGameAudio; }
    const std::string& groupPitchShifted() const { return _groupGameAudioPitch; }
    const std::string& groupPlayer() const { return _groupPlayerAudio; }

    void Play(std::string_view key, float delay = 0, Group group = Group::Game, float volumeScale = 1);
    void Play(Engine::AudioClip* clip, float delay, float volumeScale, Group group);
    void PlayAtPosition(std::string_view key, Engine::Vec2 position, float range, float fallOff, Group group,
                        float delay = 0, float volumeScale = 1);
    void PlayAtPosition(Engine::AudioClip* clip, Engine::Vec2 position, float range, float fallOff, float volumeScale,
                        Group group, float delay);
    /// The game time at which `Play` was last asked for this key; 0 if never.
    double GetLastPlayTime(std::string_view key) const;

    /// 1 within `range` of the camera, falling to 0 over `fallOff`. Both grow as the camera zooms out.
    float GetVolumeAtPosition(Engine::Vec2 position, float range, float fallOff) const;
    Engine::Vec2 GetCameraPosition() const;

    /// `impact` is the contact's relative speed. A body that slides or rattles along a wall is heard only once.
    void WallHit(float impact, const Engine::SceneObject* hit);
    /// No wall is heard while more blocks than unblocks have been asked for.
    void BlockWalls() { ++_wallBlockCount; }
    void UnblockWalls() { _wallBlockCount = std::max(0, _wallBlockCount - 1); }
    bool AreWallsBlocked() const { return _wallBlockCount > 0; }

    /// Steers the loop that is heard while the player aims.
    void SetPull(float pullAmount, bool isSoftAttached, bool isDoubleJump);

    Engine::Event<> EventSetup;

private:
    void OnWake() override { _instance = this; }
    void OnUpdate() override;
    void OnDestroy() override;

    const PooledSource* SourceOf(Group group) const;
    Engine::Routine RoutinePlayAtPosition(Engine::Handle<Engine::AudioClip> clip, Engine::Vec2 position, float range,
                                          float fallOff, float volumeScale, Group group, float delay);

    static inline Engine::Handle<GameAudioController> _instance;

    std::string _groupPlayerAudio;
    std::string _groupGameAudio;
    std::string _groupGameAudioPitch;
    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<Game::GameEngine> _gameEngine;  ///< Null on the map.

    Engine::Handle<Kavu::Audio::AudioLibrary> _library;
    PooledSource _sourceSFX;
    PooledSource _sourceSFXPitch;
    PooledSource _sourceSFXPlayer;
    PooledSource _sourceDrag;
    std::map<std::string, double, std::less<>> _keyPlayTimes;

    bool _dragPlaying = false;
    double _dragStartTime = 0;  ///< Real time, so the loop starts as promptly in slow motion.

    double _lastWallTime = 0;
    float _lastWallImpact = 0;
    Engine::Handle<const Engine::SceneObject> _lastWallHit;
    int _wallBlockCount = 0;

    BOOST_DESCRIBE_CLASS(GameAudioController, (Component), (), (),
                         (_groupPlayerAudio, _groupGameAudio, _groupGameAudioPitch, _camera, _gameEngine))
};

using SoundGroup = GameAudioController::Group;

/// `GameAudioController::Play` and `PlayAtPosition` on the scene's controller, if it has one.
void PlaySound(std::string_view key, SoundGroup group = SoundGroup::Game, float delay = 0, float volumeScale = 1);
void PlaySoundAt(std::string_view key, Engine::Vec2 position, float range, float fallOff,
                 SoundGroup group = SoundGroup::Game, float volumeScale = 1);

}
