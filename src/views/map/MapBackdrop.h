#pragma once

#include "engine/scene/Transform.h"

namespace Pelmo::Game::Level {
class LevelSpawner;
}

namespace Pelmo::LevelSelect {

/// Blends the background of the camera beside it from theme to theme as it climbs the map. A level keeps its first.
class MapBackdrop final : public Engine::Component {
    void OnLateUpdate() override;

    Engine::Handle<Game::Level::LevelSpawner> _spawner;
    float _blendHeight = 4.0f;

    BOOST_DESCRIBE_CLASS(MapBackdrop, (Engine::Component), (), (), (_spawner, _blendHeight))
};

}
