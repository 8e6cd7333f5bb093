#pragma once

#include <string>

#include "audio/MixingType.h"
#include "audio/PooledSource.h"
#include "engine/scene/Tween.h"

namespace Kavu::Audio {
class AudioLibrary;
}

namespace Pelmo::Game {
class GameEngine;
}

namespace Pelmo::Audio {

class AbstractMusicMixer;
class FoliageMusicMixer;
class GameMusicLayerMixer;

/// The music and ambience of a level: the ooze near its bottom, the theme's music above, a loop that takes the
/// music's place in a checkpoint, a chase or slow motion, and the foliage loop that audio zones switch.
class GameAmbienceController final : public Engine::Component {
public:
    enum class State { Normal, Checkpoint, DoubleJump, Exit, Chaser };
    using MixingType = Audio::MixingType;

    /// Null until `Setup`.
    static Engine::Handle<GameAmbienceController> instance() { return _instance; }

    /// Without a library the level is silent.
    void Setup(Kavu::Audio::AudioLibrary* library, MixingType mixingType);
    State state() const { return _state; }

    /// `type` 1 is "Foliage1", any other "Foliage2". Without `autoBlend` the caller sets the blend itself.
    void ToggleFoliage(bool enabled, int type, bool autoBlend);
    float FoliageBlend() const { return _foliageCrossFade; }
    void SetFoliageBlend(float blend) { _foliageCrossFade = blend; }

    float ChaserBlend() const { return _stateCrossFade; }
    void SetChaserBlend(float blend) { _stateCrossFade = blend; }
    void ToggleChaser(bool enabled) { _chaserActive = enabled; }

private:
    void OnUpdate() override;
    void OnDestroy() override;

    State ReadState() const;
    void EnterState(State state);
    void Blend(Engine::Tween& tween, float& blend, float target, float seconds);
    /// Takes the key's volume scale, and starts its clip if it has one.
    bool StartLoop(const PooledSource& source, float& defaultVolume, std::string_view key);

    static inline Engine::Handle<GameAmbienceController> _instance;

    Engine::Handle<Game::GameEngine> _engine;
    std::string _groupGameAmbience;
    std::string _groupGameAmbienceLayers;
    Engine::Handle<GameMusicLayerMixer> _layerMixer;
    Engine::Handle<FoliageMusicMixer> _foliageMixer;
    float _oozeDistance = 10;  ///< The camera height up to which only the ooze is heard.
    float _oozeFalloff = 4;
    float _oozeLowPassY = -1;  ///< The camera height at and below which the level is most muffled.
    float _oozeLowPassFalloff = 3;
    float _lowPassMin = 220;  ///< Hz.
    float _stateTweenTime = 0.2f;
    float _windVolumeScale = 0.8f;  ///< What full wind leaves of the music.

    Engine::Handle<Kavu::Audio::AudioLibrary> _library;
    Engine::Handle<AbstractMusicMixer> _musicMixer;

    PooledSource _sourceOoze;
    float _oozeDefaultVolume = 1;

    PooledSource _sourceOtherState;
    State _state = State::Normal;
    float _stateCrossFade = 0;
    float _stateDefaultVolume = 1;
    Engine::Tween _stateTween;
    bool _chaserActive = false;

    PooledSource _sourceFoliage;
    bool _foliageActive = false;
    float _foliageCrossFade = 0;
    float _foliageDefaultVolume = 1;
    Engine::Tween _foliageTween;

    BOOST_DESCRIBE_CLASS(GameAmbienceController, (Component), (), (),
                         (_engine, _groupGameAmbience, _groupGameAmbienceLayers, _layerMixer, _foliageMixer,
                          _oozeDistance, _oozeFalloff, _oozeLowPassY, _oozeLowPassFalloff, _lowPassMin, _stateTweenTime,
                          _windVolumeScale))
};

}
