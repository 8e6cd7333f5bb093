/*
 * Replaces the velocity of a body that hits the face, sending it towards a point off that face.
 * The two static helpers hold the aiming and the choice of speed, so that other throwers can use
 * them without a `Bouncer` of their own.
 */
#include "elements/launch/Bouncer.h"

#include "engine/data/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Pelmo::Game {
namespace {

using namespace Engine;

constexpr float kSpeedPerDistance = 3.5f;
constexpr float kUpwardPull = 0.25f;
/// A contact counts as on the face when its normal is at least this much against the face's.
constexpr float kFaceAlignment = -0.2f;

}

ENGINE_REGISTER(Bouncer, "Bouncer");

Vec2 Bouncer::AimOffset(Vec2 direction, float distance) {
    // The blend is not normalized again: (1, 0) at distance 4 becomes (0.75, 0.25) * 4 = (3, 1),
    // which is shorter than 4.
    return Lerp(direction, Vec2(0.0f, 1.0f), kUpwardPull) * distance;
}

Vec2 Bouncer::Throw(Vec2 toAim, float leastSpeed, Vec2 velocity) {
    return Normalized(toAim) * std::max({leastSpeed, glm::length(toAim), glm::length(velocity)});
}

void Bouncer::OnCollisionEnter(const Collision& collision) {
    RigidBody* body = collision.collider.attachedBody();
    const Vec2 up = transform().up();
    // A head-on hit has a dot product of -1 and is thrown; one on the side has about 0 and is left
    // to the physics.
    if (!body || glm::dot(up, collision.normal) >= kFaceAlignment) return;
    const Vec2 toAim = transform().position2D() + AimOffset(up, _distance) - collision.point;
    body->setVelocity(Throw(toAim, kSpeedPerDistance * _distance, body->velocity()));
}

}
