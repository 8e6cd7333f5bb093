#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace Pelmo::Utils::UtilsPhysics2D {

/// Where a body at rest would be, so long after an impulse, under gravity alone.
inline Engine::Vec2 GetPointAtTimeWithForce(const Engine::RigidBody& body, Engine::Vec2 force,
                                            Engine::Vec2 initialPosition, float time) {
    const Engine::Vec2 gravity = Engine::Physics::kGravity * body.gravityScale();
    return initialPosition + force / body.mass() * time + 0.5f * gravity * time * time;
}

}
