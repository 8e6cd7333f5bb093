#pragma once

#include "engine/scene/Transform.h"
#include "game/level/ElementContracts.h"

namespace Pelmo::Game {

/// Follows the last wind zone that reported to it, and turns on later the further downwind it stands, so that a gust is
/// seen to travel along a row of plants.
class WindReceiver final : public Engine::Component, public IWindReceiver {
public:
    bool IsWindEnabled() const { return _windEnabled; }
    /// Only the zone counts: the state is read from its cycle.
    void OnWindStateChanged(bool enabled, Elements::WindZoneElement& windZone) override;

    Engine::Event<bool> EventWindStateChanged;

private:
    void OnEnable() override;
    void OnUpdate() override;

    float _distanceOffset = -0.1f;

    Engine::Handle<Elements::WindZoneElement> _windTarget;
    bool _windEnabled = false;
    float _windTimeOffset = 0.0f;  ///< Seconds into each gust.

    BOOST_DESCRIBE_CLASS(WindReceiver, (Engine::Component), (), (), (_distanceOffset))
};

}
