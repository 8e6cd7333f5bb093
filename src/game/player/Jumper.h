#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace Engine {
class RigidBody;
class SpringJoint;
}

namespace Pelmo::Game {

class IGrabbable;

/// The grabbing and jumping of one body, the player's or a creature's. It hangs the body by a spring on any hold that
/// it flies into, launches it, and nudges it off a ledge where it has come to rest. Its object also needs a
/// `RigidBody`, a collider and a `SpringJoint`.
class Jumper final : public Engine::Component {
public:
    /// True while it hangs on a hold or stands on the floor.
    bool CanJump() const { return _canJump; }
    void SetCanJump(bool canJump) { _canJump = canJump; }
    IGrabbable* grabbed() const { return _grabbed; }
    Engine::RigidBody* rigidBody() const { return _rigidBody; }
    Engine::Collider* jumpCollider() const { return _collider; }
    /// Its metaball channels, which a hold may take on.
    Engine::Vec4 jumperColor() const { return _color; }

    /// Lets go, and leaves with `force` as its only impulse.
    void Jump(Engine::Vec2 force);
    /// Takes a hold without asking it, or telling the one before.
    void MoveTo(IGrabbable& grabbable) { InternalMoveTo(grabbable, true); }
    void InternalMoveTo(IGrabbable& grabbable, bool forced);
    /// Slides along the hold, in the space of its body.
    void SetAnchor(Engine::Vec2 position);
    void Release();
    /// Still, kinematic and ready to jump. A hold is not told.
    void ResetJumper();

    bool pushEnabled = true;

    /// With the hold, and whether it was forced by `MoveTo`.
    Engine::Event<Jumper&, IGrabbable*, bool> EventGrabbed;
    /// After a nudge, with no hold.
    Engine::Event<Jumper&, IGrabbable*, bool> EventPushed;

private:
    void OnWake() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void Hold();
    void Push();
    void TellHoldOfExit();
    void Disconnect();

    float _damping = 10.0f;  ///< The share of its speed that a held body loses in a second.
    Engine::LayerMask _floorContactMask;
    Engine::Vec4 _color{1.0f, 0.0f, 0.0f, 0.0f};

    Engine::Handle<Engine::RigidBody> _rigidBody;
    Engine::Handle<Engine::Collider> _collider;
    Engine::Handle<Engine::SpringJoint> _joint;
    Engine::Handle<IGrabbable> _grabbed;
    Engine::Handle<IGrabbable> _ignoreLast;  ///< The last hold, which is not taken again until it is left behind.
    bool _canJump = false;
    double _grabbedTime = 0.0;
    double _pushLastTime = 0.0;
    float _pushForceScalar = 1.0f;

    BOOST_DESCRIBE_CLASS(Jumper, (Component), (pushEnabled), (), (_damping, _floorContactMask, _color))
};

}
