/*
 * Declares a component that keeps its bubbles in two halves: the drawn circles sit in a
 * `MetaballGroup`, and what drives them sits in a vector beside it. Disabling withdraws the
 * circles but keeps both halves, and ages go on counting by the clock.
 */
#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/data/Count.h"
#include "engine/scene/Transform.h"
#include "render/metaballs/MetaballGroup.h"

namespace Pelmo::Game {

/// A steady column of bubbles that rise from a strip around its object.
class ExitBubbles final : public Engine::Component {
private:
    // The brace initialisers in the source file depend on this order of fields, with the time
    // first.
    struct ParticleData {
        double spawnTime = 0.0;
        float speed = 0.0f;
        float radius = 0.0f;
        float lifetime = 0.0f;
    };

    void OnStart() override;
    void OnEnable() override { _particles.Register(); }
    void OnDisable() override { _particles.Unregister(); }
    void OnUpdate() override;
    /// Somewhere along the strip, just under it.
    Engine::Vec2 RandomStart(float size) const;

    Engine::Count _count = 0;
    float _width = 10.0f;
    float _minSize = 0.1f;
    float _maxSize = 0.2f;
    float _minSpeed = 1.0f;
    float _maxSpeed = 3.0f;
    float _minLifeTime = 1.5f;
    float _maxLifeTime = 3.5f;
    // Both curves are read at the bubble's share of its life, 0 at birth and 1 at its end, and
    // scale its own speed or radius.
    Engine::Curve _speedCurve = Engine::Curve::Linear();
    Engine::Curve _sizeCurve = Engine::Curve::Linear();

    MetaballGroup _particles;
    std::vector<ParticleData> _data;

    BOOST_DESCRIBE_CLASS(ExitBubbles, (Engine::Component), (), (),
                         (_count, _width, _minSize, _maxSize, _minSpeed, _maxSpeed, _minLifeTime, _maxLifeTime,
                          _speedCurve, _sizeCurve))
};

}
