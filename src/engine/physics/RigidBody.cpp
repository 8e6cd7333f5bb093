/*
 * Keeps a body's position, velocity and pending force outside Box2D, hands them over in
 * `BeforeStep` and reads the outcome in `AfterStep`. The transform is both output and input:
 * `Show` writes it and remembers the result in `_shown`, and `FollowTransform` takes any other
 * value found there as a move by hand. Whatever reads or overwrites the position therefore follows
 * the transform first.
 */
#include "engine/physics/RigidBody.h"

#include "engine/data/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(RigidBody, "RigidBody");

namespace {

Vec2 Checked(Vec2 value) {
    // Throws before anything is stored, so the body keeps its old value. NaN fails the range test
    // as well.
    if (!IsSimulable(value)) throw Error("({}, {}) is out of range for a physics body", value.x, value.y);
    return value;
}

}

Vec2 RigidBody::position() {
    FollowTransform();
    return _position;
}

void RigidBody::setPosition(Vec2 position) {
    Teleport(Checked(position));
    Show(position);
}

void RigidBody::MovePosition(Vec2 position) {
    // A move by hand still waiting in the transform would otherwise teleport the body at the next
    // step and cancel this destination.
    FollowTransform();
    _destination = Checked(position);
}

void RigidBody::setVelocity(Vec2 velocity) {
    _velocity = Checked(velocity);
}

void RigidBody::AddForce(Vec2 force) {
    if (!_kinematic) _force = Checked(_force + force);
}

void RigidBody::AddImpulse(Vec2 impulse) {
    if (!_kinematic) setVelocity(_velocity + impulse / mass());
}

bool RigidBody::IsSleeping() const {
    // A teleport or velocity that Box2D has not been given yet already counts as being awake.
    return _simulated && !_simulated->IsAwake() && !_teleported && _velocity == Vec2(0.0f);
}

void RigidBody::OnEnable() {
    FollowTransform();
    // Stops interpolation from starting at a position left over from before the body was disabled.
    _previous = _position;
    _simulated = &World::Get<PhysicsWorld>().Add(*this);
    // Only now, with `_simulated` set, can the colliders find the new Box2D body.
    object().ForEachInChildren<Collider>([](Collider& collider) { collider.OnFieldsChanged(); });
}

void RigidBody::OnDisable() {
    World::Get<PhysicsWorld>().Remove(*this);
    _simulated = nullptr;
    _velocity = _force = Vec2(0.0f);
    _destination.reset();
    object().ForEachInChildren<Collider>([](Collider& collider) { collider.OnFieldsChanged(); });
}

void RigidBody::FollowTransform() {
    const Vec2 shown = transform().position2D();
    // An unusable transform is ignored rather than thrown on, and the body stays where it was.
    if (IsNear(shown, _shown) || !IsSimulable(shown)) return;
    Teleport(shown);
    _shown = shown;
}

void RigidBody::Teleport(Vec2 position) {
    // Equal positions leave nothing to interpolate, so the body does not glide across the gap.
    // Velocity is kept.
    _position = _previous = position;
    _destination.reset();
    _teleported = true;
}

void RigidBody::BeforeStep() {
    b2Body& body = *_simulated;
    body.SetType(_kinematic ? b2_kinematicBody : b2_dynamicBody);
    if (std::exchange(_teleported, false)) {
        body.SetTransform(ToBox2D(_position), 0.0f);
        body.SetAwake(true);
    }

    // Box2D works the mass out again whenever the type or a fixture changes.
    if (!_kinematic && body.GetMass() != mass()) {
        const b2MassData massData{mass(), b2Vec2(0.0f, 0.0f), 0.0f};
        body.SetMassData(&massData);
    }

    const bool steered = _destination.has_value();
    body.SetGravityScale(steered ? 0.0f : _gravityScale);
    body.SetLinearDamping(steered ? 0.0f : std::max(_drag + _fieldDrag, 0.0f));
    // Covers the whole gap in one step, which is why gravity and damping are off: in a step of
    // 0.02 s, a gap of 0.1 needs a speed of 5. A velocity of zero does not wake a sleeping body.
    body.SetLinearVelocity(ToBox2D(steered ? (*_destination - _position) / Time::kFixedDeltaTime : _velocity));
    // Applying a force wakes the body, so a zero one is held back to let it sleep.
    if (!steered && _force != Vec2(0.0f)) body.ApplyForceToCenter(ToBox2D(_force), true);
    _force = Vec2(0.0f);
    _fieldDrag = 0.0f;
}

void RigidBody::AfterStep() {
    _previous = _position;
    _position = FromBox2D(_simulated->GetPosition());
    _velocity = _destination ? Vec2(0.0f) : FromBox2D(_simulated->GetLinearVelocity());
    // Box2D limits the length of a step, but nothing can hold a kinematic body up.
    if (_destination && _kinematic && !IsNear(_position, *_destination)) setPosition(*_destination);
    _destination.reset();
    Show(_position);
}

void RigidBody::Interpolate(float fraction) {
    // Without this, `Show` would overwrite a move made by hand since the step.
    FollowTransform();
    Show(Lerp(_previous, _position, fraction));
}

void RigidBody::Show(Vec2 position) {
    if (position == _shown && position == transform().position2D()) return;
    transform().setPosition(position);
    // Reads the position back because a parent's space may round it; `FollowTransform` compares
    // against what the transform really reports.
    _shown = transform().position2D();
}

}
