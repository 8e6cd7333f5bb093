/*
 * Cuts a line into evenly spaced segments, draws them as a springy strip and throws bodies that
 * enter its trigger. `SetTransform` builds the segments in world space, `OnTriggerEnter` raises
 * their impact near the hit, and `OnUpdate` turns that impact into an outward offset while it
 * fades. The throw shares its aiming with `Bouncer`.
 */
#include "elements/launch/BounceWallElement.h"

#include "elements/launch/Bouncer.h"
#include "engine/data/Register.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/geometry/UtilsLines.h"
#include "framework/utils/UtilsMath.h"
#include "game/HapticsController.h"
#include "game/level/LevelTheme.h"
#include "render/layers/SpriteMeshLookup.h"
#include "render/walls/BounceWallRenderer.h"

namespace Pelmo::Game::Elements {
namespace {

using namespace Engine;

constexpr float kDistanceStep = 0.17f;
/// How far along the line an impact reaches, and how much of it fades in a second.
constexpr float kCollisionDistance = 0.4f;
constexpr float kImpactDecay = 0.5f;
// With a falloff of 1 a segment at rest lies at -0.06 along its outward normal, and at full impact
// at -0.06 + 0.16 = 0.10. With a falloff of 0 the rest offset doubles to -0.12.
constexpr float kExtendDistance = 0.16f;
constexpr float kExtendOffset = -0.06f;
constexpr float kEndLength = 0.2f;

}

ENGINE_REGISTER(BounceWallElement, "BounceWallElement");

void BounceWallElement::OnSpawn() {
    RequireComponent<EdgeCollider>().setPoints(points());
    _spriteScale = SpriteMesh(*_sprite).scale;
}

void BounceWallElement::SetTransform(const Level::TransformProperties& properties) {
    AbstractPointBasedElement::SetTransform(properties);
    // Segments hold world positions, so they are rebuilt whenever the element is placed, which
    // also drops any bulge still fading.
    _segments.clear();
    const float length = totalPointDistance();
    // A line of length 1.05 gives 1.05 / 0.17 = 6.2, so i runs from 0 to 6 and the last t is 1.02
    // / 1.05 = 0.97. A line without length gets no segments, which also keeps the division by
    // length from running.
    for (int i = 0; length > 0.0f && i <= ToInt(length / kDistanceStep); ++i) {
        const float t = static_cast<float>(i) * kDistanceStep / length;
        // Normalized below, since the matrix may scale it. The flip negates it before the quarter
        // turn, which puts the outward normal on the other side.
        const Vec2 along = transform().matrix().Vector(UtilsLines::SamplePolylineNormal(points(), t, length));
        _segments.push_back({t, transform().TransformPoint(UtilsLines::SamplePolyline(points(), t, length)),
                             Perpendicular(Normalized(_flip ? -along : along))});
    }
}

void BounceWallElement::SetTheme(const Level::LevelTheme& theme) {
    _colorRow = theme.GetTextureV(Level::ThemeGroup::Bounce);
}

Vec2 BounceWallElement::GetMidPoint() const {
    return transform().TransformPoint(UtilsLines::SamplePolyline(points(), 0.5f, totalPointDistance()));
}

void BounceWallElement::OnUpdate() {
    BounceWallRenderer* renderer = BounceWallRenderer::existing();
    const float width = static_cast<float>(std::ssize(_segments) - 1) * kDistanceStep;
    const float decay = Time::deltaTime() * kImpactDecay;
    for (BounceSegmentData& segment : _segments) {
        const float falloff = Utils::UtilsMath::GetFixedFalloffDelta(segment.t, width, kEndLength, _edgeType);
        const float offset = kExtendOffset * (2.0f - falloff) + kExtendDistance * segment.impact;
        // Fades ahead of the renderer check, so a bulge also dies down while there is nothing to
        // draw with. A full impact of 1 lasts two seconds at 0.5 a second.
        segment.impact = std::max(0.0f, segment.impact - decay);
        const Vec2 out = segment.offsetNormal;
        if (!renderer) continue;
        renderer->AddToRenderer(
            {-Perpendicular(out) * _spriteScale.x, out * _spriteScale.y, segment.position + out * offset}, _colorRow);
    }
}

void BounceWallElement::OnTriggerEnter(Collider& other) {
    RigidBody* body = other.attachedBody();
    if (!body) return;
    // The trigger hands over no contact point, so the body's position stands in for it.
    Bulge(body->position());
    Model::HapticsController::instance()->Bounce();
    body->setVelocity(ThrowVelocity(*body));
}

void BounceWallElement::Bulge(Vec2 worldPoint) {
    const float length = totalPointDistance();
    // The points are in local space, so the world point is brought there first. The result is a
    // share of the length, like `t`.
    const float hit = UtilsLines::GetDeltaOnPolyline(points(), transform().InverseTransformPoint(worldPoint), length);
    for (BounceSegmentData& segment : _segments) {
        // On a line of length 2 hit at 0.5, the segment at 0.6 is 0.1 * 2 = 0.2 away and gains 1 -
        // 0.2 / 0.4 = 0.5. Hits add up, but stop at 1.
        const float nearness = 1.0f - Clamp01(std::abs(segment.t - hit) * length / kCollisionDistance);
        segment.impact = std::min(1.0f, segment.impact + nearness);
    }
}

Vec2 BounceWallElement::ThrowVelocity(RigidBody& body) const {
    // Keeps a fast body's speed but not its heading: with a power of 15, one that enters at 20
    // leaves at 20 along `_angle`, and one at 5 leaves at 15.
    if (!_aimAtPoint) return Direction(_angle) * std::max(_power, glm::length(body.velocity()));
    const Vec2 toAim = GetMidPoint() + Bouncer::AimOffset(Direction(_angle), _pointDistance) - body.position();
    // Without the player's velocity the offset to the aim is itself the velocity, so a point 3
    // away gives a speed of 3 and `_power` plays no part.
    return _usePlayerVelocity ? Bouncer::Throw(toAim, _power, body.velocity()) : toAim;
}

}
