#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/data/Count.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/scene/Transform.h"
#include "render/metaballs/MetaballGroup.h"

namespace Engine {
class Material;
}

namespace Pelmo::Game {

namespace Level {
class LevelTheme;
}

/// The liquid of the exit, centred on its object. Its lower edge is lined with foam, waves, and gives way where the
/// creature comes in. It is drawn twice: as the fill, and again to show the metaballs that the fill covers.
class ExitFill final : public Engine::Component {
public:
    void Setup(const Level::LevelTheme& theme, float width, float height);
    void Build();
    /// Moves the edge and draws this frame.
    void Step(Engine::Vec3 playerPosition);

    const Engine::Mesh& mesh() const { return _mesh; }

private:
    void OnEnable() override { _circlesEdge.Register(); }
    void OnDisable() override { _circlesEdge.Unregister(); }
    void FollowEntry(Engine::Vec2 playerPosition);

    int _layerFill = 0;
    int _layerPlayer = 0;
    Engine::Curve _curveWarp = Engine::Curve::EaseInOut();
    Engine::Count _points = 20;
    float _waveScale = 1.0f;
    float _waveX = 0.4f;
    float _waveY = 0.3f;
    Engine::Handle<Engine::Material> _materialFill;
    Engine::Handle<Engine::Material> _materialPlayer;

    Engine::Mesh _mesh;
    Engine::PropertyBlock _fillProperties;
    Engine::PropertyBlock _playerProperties;
    std::vector<Engine::Vec2> _vertices;  ///< The lower edge, then the upper.
    MetaballGroup _circlesEdge;
    float _width = 6.0f;
    float _height = 8.0f;
    float _warpY = 0.0f;
    float _warpVelocity = 0.0f;
    float _entryX = 0.0f;

    BOOST_DESCRIBE_CLASS(ExitFill, (Engine::Component), (), (),
                         (_layerFill, _layerPlayer, _curveWarp, _points, _waveScale, _waveX, _waveY, _materialFill,
                          _materialPlayer))
};

}
