#pragma once

#include "engine/scene/Transform.h"

namespace Pelmo::View::Components {

/// The base of whatever drifts on a circle whose radius wavers. It runs on the unscaled clock.
class AbstractDrifter : public Engine::Component {
public:
    int seed() const { return _seed; }

protected:
    void OnEnable() override;
    /// The offset now, in the object's own units.
    Engine::Vec2 Drift() const;

private:
    float _rotationRadius = 0.0f;  ///< In hundreds of units.
    float _rotationSpeed = 0.0f;   ///< Degrees a second.
    float _noiseSpeed = 0.01f;
    int _seed = -1;  ///< Picked at random unless above zero.

    BOOST_DESCRIBE_CLASS(AbstractDrifter, (Engine::Component), (), (),
                         (_rotationRadius, _rotationSpeed, _noiseSpeed, _seed))
};

/// Lets its rectangle drift round the place where it started.
class RadialMovement final : public AbstractDrifter {
    void OnStart() override;
    void OnUpdate() override;

    bool _log = false;

    Engine::Vec2 _startPosition{0.0f};

    BOOST_DESCRIBE_CLASS(RadialMovement, (AbstractDrifter), (), (), (_log))
};

}
