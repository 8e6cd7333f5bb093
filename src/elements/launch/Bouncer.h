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
    /// The velocity that sends a body along `toAim`: at `leastSpeed`, or faster when the aim is further or the body
    /// already goes faster.
    static Engine::Vec2 Throw(Engine::Vec2 toAim, float leastSpeed, Engine::Vec2 velocity);

private:
    void OnCollisionEnter(const Engine::Collision& collision) override;

    float _distance = 0.0f;

    BOOST_DESCRIBE_CLASS(Bouncer, (Engine::Component), (), (), (_distance))
};

}
