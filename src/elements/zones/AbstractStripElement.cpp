/*
 * Turns a line of points into a trigger polygon and tracks how far along it the player is. The
 * trigger callbacks decide what the target fraction is, and Step eases the reported one towards it
 * before it calls OnStepped, so that subclasses see a smoothed value. While the trigger is
 * occupied, Step measures the target anew each time.
 */
#include "elements/zones/AbstractStripElement.h"

#include "elements/kit/PlayerAlive.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/geometry/UtilsLines.h"
#include "game/player/Jumper.h"

namespace Pelmo::Game::Elements {
namespace {

using Engine::Vec2;

/// Up one side of the line and down the other, by the start of each segment: so it ends one point short.
std::vector<Vec2> Outline(std::span<const Vec2> line, float width) {
    // Unsigned, so an empty line would wrap round here; OnSpawn passes only lines of two points or
    // more.
    const std::size_t segments = line.size() - 1;
    std::vector<Vec2> outline(2 * segments);
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec2 side = Engine::Perpendicular(Engine::Normalized(line[i + 1] - line[i])) * width;
        outline[i] = line[i] - side;
        // Filled from the back, so that both sides join into one loop: two segments put one side
        // in slots 0, 1 and the other in 3, 2.
        outline[outline.size() - 1 - i] = line[i] + side;
    }
    return outline;
}

}

void AbstractStripElement::OnSpawn() {
    _delta = _targetDelta = 0.0f;
    _triggered = false;
    RequireComponent<Engine::PolygonCollider>().setPoints(points().size() < 2 ? std::vector<Vec2>()
                                                                              : Outline(points(), _width));
}

float AbstractStripElement::CalculateDelta(bool addVelocity) const {
    const Player& player = *environment()->player();
    Vec2 point = player.position();
    if (const IGrabbable* hold = player.jumper()->grabbed()) {
        // A hold wins over the velocity, even when `addVelocity` is set.
        point = hold->jumpFromPosition();
    } else if (addVelocity) {
        point += player.rigidBody()->velocity();
    }
    // The points are local to the element, so the world position is brought into that space first.
    return UtilsLines::GetDeltaOnPolyline(points(), transform().matrix().Inverse().Point(point), totalPointDistance());
}

void AbstractStripElement::Step(float deltaTime, float /*maxY*/) {
    if (!IsPlayerAlive(environment())) return;
    if (_triggered) _targetDelta = CalculateDelta(false);
    // At 60 steps a second the factor is 15 / 60 = 0.25, so each step closes a quarter of the gap.
    _delta = Engine::Lerp(_delta, _targetDelta, deltaTime * kTargetLerpSpeed);
    OnStepped();
}

void AbstractStripElement::OnTriggerEnter(Engine::Collider& /*other*/) {
    if (!IsPlayerAlive(environment())) return;
    _triggered = true;
    OnPlayerInside(true);
}

void AbstractStripElement::OnTriggerStay(Engine::Collider& /*other*/) {
    if (IsPlayerAlive(environment())) OnPlayerInside(false);
}

void AbstractStripElement::OnTriggerExit(Engine::Collider& /*other*/) {
    if (!IsPlayerAlive(environment())) return;
    _triggered = false;
    // Step no longer refreshes the target once the flag is down, so this one stands after the
    // exit.
    _targetDelta = CalculateDelta(true);
    OnPlayerLeft();
}

}
