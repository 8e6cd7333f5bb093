/*
 * Runs the fixed step and keeps the lists of enabled physics components. In the `Physics` phase
 * the components hand their state to Box2D, the simulation advances, and they read the results
 * back before contacts are gathered and delivered. In the `Simulated` phase the bodies place their
 * transforms between the last two steps. Box2D reports joints and fixtures that die with their
 * body through `SayGoodbye`.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/AreaEffector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SpringJoint.h"

namespace Engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}

PhysicsWorld::PhysicsWorld() : _simulation(ToBox2D(Physics::kGravity)) {
    // Box2D keeps bare pointers to `_contacts`, which is declared before `_simulation` and
    // therefore outlives it.
    _simulation.SetContactListener(&_contacts);
    _simulation.SetContactFilter(&_contacts);
    _simulation.SetDestructionListener(this);
}

b2Body& PhysicsWorld::Add(RigidBody& body) {
    b2BodyDef definition;
    definition.type = body.IsKinematic() ? b2_kinematicBody : b2_dynamicBody;
    definition.position = ToBox2D(body.position());
    definition.fixedRotation = true;
    _bodies.push_back(&body);
    return *_simulation.CreateBody(&definition);
}

void PhysicsWorld::Remove(RigidBody& body) {
    std::erase(_bodies, &body);
    // Must come before `DestroyBody`, which takes the contact list with it. `_simulated` must
    // still be set here, so `RigidBody::OnDisable` clears it afterwards.
    WakeNeighbours(*body._simulated);
    _simulation.DestroyBody(body._simulated);
}

std::uint32_t PhysicsWorld::Add(Collider& collider) {
    _colliders.push_back(&collider);
    // Serials start at 1 and are not handed back, so a collider that is enabled again gets a new
    // one.
    return ++_lastSerial;
}

// NOLINTBEGIN(performance-no-int-to-ptr): Box2D keeps user data as an integer.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    // Box2D has already given the joint up along with its body; without this,
    // `SpringJoint::Disconnect` would destroy it a second time.
    reinterpret_cast<SpringJoint*>(joint->GetUserData().pointer)->_simulated = nullptr;
}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
    auto& collider = *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
    collider._fixtures.clear();
    collider._fixturesStale = true;
}
// NOLINTEND(performance-no-int-to-ptr)

void PhysicsWorld::Run(Phase phase) {
    if (phase == Phase::Physics) Step();
    if (phase == Phase::Simulated) {
        const float fraction = Time::fixedStepFraction();
        for (RigidBody* body : _bodies) body->Interpolate(fraction);
    }
}

void PhysicsWorld::Step() {
    // Moves made by hand come first, so that what follows works from the bodies' current
    // positions.
    for (RigidBody* body : _bodies) body->FollowTransform();
    for (Collider* collider : _colliders) collider->BeforeStep();
    // Before the bodies' `BeforeStep`, which hands over the gathered force and field drag and then
    // clears them.
    ApplyFields();
    for (RigidBody* body : _bodies) body->BeforeStep();
    for (SpringJoint* joint : _joints) joint->BeforeStep();

    _simulation.Step(Time::kFixedDeltaTime, kVelocityIterations, kPositionIterations);

    for (RigidBody* body : _bodies) body->AfterStep();
    // After the bodies' `AfterStep`, since these colliders depend on where their body has ended
    // up.
    for (Collider* collider : _colliders) {
        if (collider->_body) collider->Refresh();
    }
    SweepFastCircles();
    _contacts.Gather(_simulation, _colliders);
    _contacts.Deliver();
}

void PhysicsWorld::ApplyFields() {
    for (const AreaEffector* field : _effectors) {
        // These are the touches gathered in the step before.
        for (const Contacts::Touch& touch : _contacts.touches()) {
            if (!touch.isTrigger || !touch.Holds()) continue;
            Guarded(field, [&] {
                // The effector's own collider may be either one of the pair, so both are tried and
                // the opposite one is pushed.
                if (&touch.first->object() == &field->object()) field->Push(*touch.second);
                if (&touch.second->object() == &field->object()) field->Push(*touch.first);
            });
        }
    }
}

void PhysicsWorld::SweepFastCircles() {
    for (Collider* collider : _colliders) {
        if (!collider->_moved || !collider->_body || collider->_shape.points.size() != 1) continue;
        const Vec2 travel = collider->_body->_position - collider->_body->_previous;
        // A circle of radius 0.5 is swept once it travels more than 0.25 in a step. A teleport
        // sets `_previous` as well, so the leap itself is not swept.
        if (glm::length(travel) > collider->_shape.radius * 0.5f) _contacts.Sweep(*collider, travel, _colliders);
    }
}

}
