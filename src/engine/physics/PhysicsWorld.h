#pragma once

#include <span>
#include <vector>

#include "engine/physics/Contacts.h"
#include "engine/scene/World.h"

namespace Engine {

class AreaEffector;
class SpringJoint;

/// The simulation behind the physics components, which list themselves here while they are enabled. They keep their
/// own state and hand it to Box2D just before each step, so nothing that the game does can reach Box2D in mid-step.
/// Private to this folder.
class PhysicsWorld final : public System, private b2DestructionListener {
public:
    PhysicsWorld();

    b2World& simulation() { return _simulation; }
    /// In the order of their enabling.
    std::span<Collider* const> colliders() const { return _colliders; }

    b2Body& Add(RigidBody& body);
    void Remove(RigidBody& body);
    /// Returns its serial number.
    std::uint32_t Add(Collider& collider);
    void Remove(Collider& collider) { std::erase(_colliders, &collider); }
    void Add(SpringJoint& joint) { _joints.push_back(&joint); }
    void Remove(SpringJoint& joint) { std::erase(_joints, &joint); }
    void Add(AreaEffector& effector) { _effectors.push_back(&effector); }
    void Remove(AreaEffector& effector) { std::erase(_effectors, &effector); }

    void Run(Phase phase) override;

private:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void Step();
    void ApplyFields();
    void SweepFastCircles();

    Contacts _contacts;
    b2World _simulation;
    std::vector<RigidBody*> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<SpringJoint*> _joints;
    std::vector<AreaEffector*> _effectors;
    std::uint32_t _lastSerial = 0;
};

}
