#pragma once

#include <string>
#include <vector>

#include "audio/PooledSource.h"

namespace Kavu::Audio {
class AudioLibrary;
}

namespace Pelmo::Game {
class GameEngine;
namespace Level {
class LevelData;
}
}

namespace Pelmo::Audio {

/// A way of putting a theme's music together from loops.
class AbstractMusicMixer : public Engine::Component {
public:
    virtual void Setup(Kavu::Audio::AudioLibrary& library) = 0;
    /// Each frame, with the camera's height.
    virtual void UpdateMusicLayers(float y) = 0;

protected:
    struct Loop {
        PooledSource source;
        float volumeScale = 1;
    };

    /// Paused and silent.
    Loop MakeLoop(Kavu::Audio::AudioLibrary& library, std::string_view key) const;
    /// Null between levels.
    const Game::Level::LevelData* level() const;

    std::string _groupGameAmbienceLayers;
    Engine::Handle<Game::GameEngine> _engine;

    BOOST_DESCRIBE_CLASS(AbstractMusicMixer, (Component), (), (_groupGameAmbienceLayers, _engine), ())
};

/// Layers that are each heard in a band of the level's height.
class GameMusicLayerMixer final : public AbstractMusicMixer {
public:
    struct MusicLayer {
        /// How much of the layer is heard at `y` in a level `height` high.
        float VolumeAt(float y, float height) const;

        std::string key;
        int qIn = 0;  ///< The band, in fifths of the height. The fade is a fifth long, centred on each edge.
        int qOut = 4;
        float mix = 0;  ///< How much is heard now.

        BOOST_DESCRIBE_CLASS(MusicLayer, (), (key, qIn, qOut), (), ())
    };

    void Setup(Kavu::Audio::AudioLibrary& library) override;
    void UpdateMusicLayers(float y) override;
    const std::vector<MusicLayer>& musicLayers() const { return _musicLayers; }

private:
    std::vector<MusicLayer> _musicLayers;

    std::vector<Loop> _loops;

    BOOST_DESCRIBE_CLASS(GameMusicLayerMixer, (AbstractMusicMixer), (), (), (_musicLayers))
};

/// A constant bed under one layer at a time, or none, changed at random.
class FoliageMusicMixer final : public AbstractMusicMixer {
public:
    static constexpr int kSilence = -1;

    void Setup(Kavu::Audio::AudioLibrary& library) override;
    void UpdateMusicLayers(float y) override;
    const std::vector<std::string>& foliageLayers() const { return _foliageLayers; }
    int activeFoliageIndex() const { return _activeFoliageIndex; }

private:
    void Fade(const Loop& loop, float volume);

    std::vector<std::string> _foliageLayers;

    Loop _background;
    std::vector<Loop> _loops;
    int _activeFoliageIndex = kSilence;
    double _expireTime = 0;

    BOOST_DESCRIBE_CLASS(FoliageMusicMixer, (AbstractMusicMixer), (), (), (_foliageLayers))
};

}
