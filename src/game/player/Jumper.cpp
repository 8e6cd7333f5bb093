/*
 * Moves a body between two states told apart by `_canJump`: held or standing, and in flight. In
 * flight, a trigger that belongs to an `IGrabbable` can catch it through `InternalMoveTo`, which
 * ties the spring to the hold; `Jump` goes through `Release` to cut that tie. The fixed step
 * steadies a held body and watches a flying one. `_grabbed` is the present hold, while
 * `_ignoreLast` outlives it so that the hold just left does not catch the body straight back.
 */
#include "game/player/Jumper.h"

#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SpringJoint.h"
#include "game/level/ElementContracts.h"

namespace Pelmo::Game {

using namespace Engine;

ENGINE_REGISTER(Jumper, "Jumper");

namespace {

constexpr float kRegrabDistance = 0.5f;
constexpr float kFreezeTime = 0.18f;
constexpr float kRestingSpeed = 0.001f;
constexpr float kSleepingPushForce = 0.65f;
constexpr float kPushGrowth = 0.06f;
constexpr double kPushInterval = 1.0;

}

void Jumper::Jump(Vec2 force) {
    // Comes first because it makes a kinematic body dynamic again, as after `ResetJumper`, and
    // lets the hold hear of the exit before the launch.
    Release();
    _rigidBody->setVelocity(Vec2(0.0f));
    _rigidBody->AddImpulse(force);
    _pushForceScalar = 1.0f;
}

void Jumper::InternalMoveTo(IGrabbable& grabbable, bool forced) {
    _grabbed = _ignoreLast = &grabbable;
    _canJump = true;
    _grabbedTime = Time::time();
    _joint->setEnabled(true);
    _joint->setConnectedBody(grabbable.rigidBody());
    _joint->setConnectedAnchor(grabbable.anchorPosition());
    EventGrabbed(*this, &grabbable, forced);
}

void Jumper::SetAnchor(Vec2 position) {
    if (_grabbed) _joint->setConnectedAnchor(position);
}

void Jumper::Release() {
    TellHoldOfExit();
    _canJump = false;
    Disconnect();
    _rigidBody->SetIsKinematic(false);
}

void Jumper::ResetJumper() {
    // A reset that comes before `OnWake` has to find the components itself.
    if (!_collider) OnWake();
    _canJump = true;
    _grabbed = _ignoreLast = nullptr;
    _collider->setEnabled(true);
    _rigidBody->SetIsKinematic(true);
    _rigidBody->setVelocity(Vec2(0.0f));
    Disconnect();
    _pushForceScalar = 1.0f;
}

void Jumper::OnWake() {
    _rigidBody = &RequireComponent<RigidBody>();
    _collider = &RequireComponent<Collider>();
    _joint = &RequireComponent<SpringJoint>();
}

void Jumper::OnDisable() {
    TellHoldOfExit();
}

void Jumper::OnFixedUpdate() {
    if (_canJump) {
        if (_ignoreLast && _grabbed) Hold();
        return;
    }
    // Measured from the hold's jump-off point: at 0.4 away the hold is still ignored, at 0.6 it
    // can catch the body again.
    if (_ignoreLast && glm::distance(_rigidBody->position(), Vec2(_ignoreLast->jumpFromPosition())) > kRegrabDistance) {
        _ignoreLast = nullptr;
    }
    if (pushEnabled && (_rigidBody->IsSleeping() || glm::length(_rigidBody->velocity()) < kRestingSpeed)) Push();
}

void Jumper::OnTriggerEnter(Collider& other) {
    if (_canJump) return;
    auto* hold = other.object().GetComponentInParent<IGrabbable>();
    if (hold && hold != _ignoreLast && hold->OnEnter(*this)) InternalMoveTo(*hold, false);
}

void Jumper::OnCollisionEnter(const Collision& collision) {
    if (!_floorContactMask.Contains(collision.collider.object().layer())) return;
    _canJump = true;
    _grabbed = _ignoreLast = nullptr;
}

void Jumper::Hold() {
    if (_grabbed->freezePlayer()) {
        // The share is of the distance still left, not of the first distance: 0.09 s after the
        // grab it is 0.5.
        const auto progress = static_cast<float>(Time::time() - _grabbedTime) / kFreezeTime;
        _rigidBody->MovePosition(Lerp(_rigidBody->position(), Vec2(_grabbed->jumpFromPosition()), progress));
    } else {
        // Without the clamp a large `_damping` would turn the velocity round instead of stopping
        // it.
        _rigidBody->setVelocity(_rigidBody->velocity() * (1.0f - Clamp01(_damping * Time::kFixedDeltaTime)));
    }
}

void Jumper::Push() {
    if (Time::time() - _pushLastTime <= kPushInterval) return;
    const float side = Random::Value() < 0.5f ? -1.0f : 1.0f;
    // With no jump between them the nudges grow from 0.65 to 0.689 and 0.728, until `Jump` or
    // `ResetJumper` sets the scalar back to 1.
    _rigidBody->AddImpulse({side * kSleepingPushForce * _pushForceScalar, 0.0f});
    _pushForceScalar += kPushGrowth;
    _pushLastTime = Time::time();
    EventPushed(*this, nullptr, false);
}

void Jumper::TellHoldOfExit() {
    // Forgotten first, so that a hold which answers with `Release` is not told again.
    if (IGrabbable* hold = std::exchange(_grabbed, nullptr)) hold->OnExit(*this);
}

void Jumper::Disconnect() {
    _joint->setEnabled(false);
    _joint->setConnectedBody(nullptr);
}

}
