#include "engine/physics/SpringJoint.h"

#include "engine/data/Register.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(SpringJoint, "SpringJoint");

void SpringJoint::setConnectedBody(RigidBody* body) {
    if (body != _connectedBody) Disconnect();
    _connectedBody = body;
}

void SpringJoint::OnEnable() {
    _body = GetComponent<RigidBody>();
    World::Get<PhysicsWorld>().Add(*this);
}

void SpringJoint::OnDisable() {
    Disconnect();
    World::Get<PhysicsWorld>().Remove(*this);
}

void SpringJoint::BeforeStep() {
    b2Body* own = _body ? _body->_simulated : nullptr;
    b2Body* connected = _connectedBody ? _connectedBody->_simulated : nullptr;
    if (!own || !connected || own == connected) return;
    // Between two bodies that cannot yield, Box2D's spring divides by zero.
    if (_body->IsKinematic()) {
        Disconnect();
        return;
    }

    // Box2D cannot move a joint's anchor, so a sliding one takes a new joint every step.
    const Vec2 anchor = _connectedBody->transform().matrix().Vector(_connectedAnchor);
    if (!IsSimulable(anchor) || (_simulated && anchor == _simulatedAnchor)) return;
    Disconnect();

    const float omega = 2.0f * kPi * _frequency;
    b2DistanceJointDef spring;
    spring.bodyA = own;
    spring.bodyB = connected;
    spring.localAnchorB = ToBox2D(anchor);
    spring.length = _distance;
    spring.minLength = 0.0f;
    // Box2D divides this by the step, and the infinity would turn into NaN whenever the two anchors coincide.
    spring.maxLength = Physics::kUnlimited;
    spring.stiffness = _body->mass() * omega * omega;
    spring.damping = 2.0f * _body->mass() * std::max(_dampingRatio, 0.0f) * std::abs(omega);
    spring.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _simulated = own->GetWorld()->CreateJoint(&spring);
    _simulatedAnchor = anchor;
    own->SetAwake(true);
}

void SpringJoint::Disconnect() {
    if (_simulated) World::Get<PhysicsWorld>().simulation().DestroyJoint(std::exchange(_simulated, nullptr));
}

}
