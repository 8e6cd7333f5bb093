#pragma once

#include <span>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Transform.h"
#include "render/metaballs/MetaballCircle.h"

namespace Pelmo::Game {

class CameraController;
class Player;

/// The surface of the floor pool: a row of simmering circles, which the creature dents as it pulls back for a jump.
class MetaballTopper final : public Engine::Component {
public:
    struct Bubble {
        MetaballCircle circle;
        float radius;  ///< Before it simmers.
        float noiseOffset;
    };

    std::span<const Bubble> bubbles() const { return _bubbles; }

private:
    void OnStart() override;
    void OnUpdate() override;
    float FirstOffset() const { return (_width - _spacing) * -0.5f; }

    float _width = 3.0f;
    float _spacing = 0.2f;
    Engine::Handle<Player> _player;
    Engine::Curve _curvePull = Engine::Curve::Linear();  ///< The dent's shape across the row.
    Engine::Curve _curveEase = Engine::Curve::Linear();  ///< Its depth for each strength of the pull.
    float _pullDistance = 0.8f;
    Engine::Handle<CameraController> _camera;

    std::vector<Bubble> _bubbles;
    float _targetPull = 0.0f;
    Engine::Rect _bounds;

    BOOST_DESCRIBE_CLASS(MetaballTopper, (Component), (), (),
                         (_width, _spacing, _player, _curvePull, _curveEase, _pullDistance, _camera))
};

}
