/*
 * Delays a wind zone's cycle by the receiver's distance from the source. A report from the zone
 * fixes the delay, and each update compares it with the zone's state time.
 */
#include "elements/kit/WindReceiver.h"

#include "elements/wind/WindZoneElement.h"
#include "engine/data/Register.h"

namespace Pelmo::Game {

ENGINE_REGISTER(WindReceiver, "WindReceiver");

void WindReceiver::OnWindStateChanged(bool /*enabled*/, Elements::WindZoneElement& windZone) {
    _windTarget = &windZone;
    const Engine::Vec2 fromSource = transform().position2D() - Engine::Vec2(windZone.windEmissionPoint());
    const float downwind =
        Engine::InverseLerp(0.0f, windZone.windDistance(), glm::length(fromSource * windZone.windAxis()));
    const float travel = windZone.windSpeed() > 0.0f ? downwind / windZone.windSpeed() : 0.0f;
    // Halfway along a zone of speed 1, with the default offset, this is 2 * (0.5 - 0.1) = 0.8.
    _windTimeOffset = 2.0f * std::max(0.0f, travel + _distanceOffset);
}

void WindReceiver::OnEnable() {
    _windTarget = nullptr;
    _windEnabled = false;
}

void WindReceiver::OnUpdate() {
    if (!_windTarget) return;
    const bool blowing = _windTarget->IsEffectorEnabled() && _windTarget->windStateTime() > _windTimeOffset;
    // The exchange stores the new state before the event, which is raised on changes only.
    if (std::exchange(_windEnabled, blowing) != blowing) EventWindStateChanged(blowing);
}

}
