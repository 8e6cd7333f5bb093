#pragma once

#include "engine/scene/Transform.h"

namespace Pelmo::Game {

/// Throws whatever hits the face of the collider beside it towards a point above that face.
class Bouncer final : public Engine::Component {
public:
    float distance() const { return _distance; }
    /// The further the point, the harder the throw.
    void setDistance(float distance) { _distance = distance; }

    /// From a thrower to its aim: `distance` along `direction`, pulled a quarter of the way towards straight up.
    static Engine::Vec2 AimOffset(Engine::Vec2 direction, float distance);

private:
    void OnCollisionEnter(const Engine::Collision& collision) override;

    float _distance = 0.0f;

    BOOST_DESCRIBE_CLASS(Bouncer, (Engine::Component), (), (), (_distance))
};

}
