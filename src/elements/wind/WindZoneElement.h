#pragma once

#include "game/level/AbstractElement.h"
#include "game/level/configurations/GameplayConfigurations.h"

namespace Pelmo::Game::Elements {

/// A rectangle in which wind blows, always or in gusts.
class WindZoneElement : public Configured<Configurations::WindZoneConfiguration> {
public:
    /// Whether it is in its blowing phase.
    bool IsEffectorEnabled() const { return _effectorEnabled; }
    /// The zone's length along the wind.
    float windDistance() const { return _windDistance; }
    /// The middle of its upwind edge.
    Engine::Vec3 windEmissionPoint() const { return _windEmissionPoint; }
    float windSpeed() const { return _windSpeed; }
    /// The wind's direction, with both components made positive.
    Engine::Vec2 windAxis() const { return _windAxis; }
    /// Seconds into the current phase.
    float windStateTime() const { return _windStateTime; }
    /// The length of the current phase.
    float windStateTarget() const { return _windStateTarget; }

protected:
    bool _effectorEnabled = false;
    float _windDistance = 0.0f;
    Engine::Vec3 _windEmissionPoint{0.0f};
    float _windSpeed = 0.0f;
    Engine::Vec2 _windAxis{1.0f, 0.0f};
    float _windStateTime = 0.0f;
    float _windStateTarget = 0.0f;
};

}
