/*
 * Registers the effector with the physics world while it is enabled, and turns its settings into a
 * force and extra drag on the body behind a collider.
 */
#include "engine/physics/AreaEffector.h"

#include "engine/data/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

ENGINE_REGISTER(AreaEffector, "AreaEffector");

void AreaEffector::OnEnable() {
    World::Get<PhysicsWorld>().Add(*this);
}

void AreaEffector::OnDisable() {
    World::Get<PhysicsWorld>().Remove(*this);
}

void AreaEffector::Push(Collider& inside) const {
    RigidBody* body = inside.attachedBody();
    // A body's sensors would have it pushed from afar, and more than once.
    if (!body || body->IsKinematic() || inside.IsTrigger()) return;
    body->AddForce(Direction(_forceAngle) * _forceMagnitude);
    // Adds to what is there, so that several effectors on one body sum up.
    body->_fieldDrag += _drag;
}

}
