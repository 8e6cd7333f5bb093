#pragma once

#include <string>

#include "audio/PooledSource.h"

namespace Kavu::Audio {
class AudioLibrary;
}

namespace Pelmo::Audio {

/// The music of the map: three beds that cross-fade as the view scrolls, muffled at the very bottom.
class LevelSelectAmbienceController final : public Engine::Component {
public:
    /// Without a library the map is silent.
    void Setup(Kavu::Audio::AudioLibrary* library);

private:
    void OnUpdate() override;
    float Band(float y, float min, float max) const;

    std::string _group;
    Engine::Handle<Engine::Transform> _followTarget;
    float _crossFadeDistance = 10;
    float _jungleY = 40;
    float _caveY = 80;
    float _bottomY = 0;

    PooledSource _sourceDeepSea;
    PooledSource _sourceJungle;
    PooledSource _sourceCave;

    BOOST_DESCRIBE_CLASS(LevelSelectAmbienceController, (Component), (), (),
                         (_group, _followTarget, _crossFadeDistance, _jungleY, _caveY, _bottomY))
};

}
