#pragma once

#include <string>
#include <vector>

#include "audio/PooledSource.h"
#include "framework/Singleton.h"

namespace Pelmo::Audio {

/// Holds the player's music volume, and blends the mixer between the sound of the game, the map and their menus.
/// The blends take real seconds, so they go on while the game is paused.
class MusicController final : public Kavu::Singleton<MusicController> {
public:
    float MusicVolume() const;
    void setMusicVolume(float value);

    void TransitionToMenu(float time) { TransitionTo(_weightsMenu, time); }
    void TransitionToGame(float time) { TransitionTo(_weightsGame, time); }
    void TransitionToLevelSelect(float time) { TransitionTo(_weightsLevelSelect, time); }
    void TransitionToPaused(float time) { TransitionTo(_weightsPaused, time); }

    void Play(Engine::AudioClip* clip, float delay, float volumeScale);

private:
    void OnStart() override { _sourceMusic = PooledSource(_groupMusic); }
    void TransitionTo(const std::vector<float>& weights, float time);

    std::string _groupMusic;
    std::vector<std::string> _blendSnapshots;
    std::vector<float> _weightsGame;
    std::vector<float> _weightsLevelSelect;
    std::vector<float> _weightsPaused;
    std::vector<float> _weightsMenu;

    PooledSource _sourceMusic;

    BOOST_DESCRIBE_CLASS(MusicController, (Singleton<MusicController>), (), (),
                         (_groupMusic, _blendSnapshots, _weightsGame, _weightsLevelSelect, _weightsPaused,
                          _weightsMenu))
};

}
