// How the player answers what it grabs and touches, up to its swim through the exit.
#include "game/player/Player.h"

#include <array>

#include "audio/GameAudioController.h"
#include "elements/grab/CheckpointElement.h"
#include "elements/grab/StickyPadElement.h"
#include "elements/grab/ToggleGrabbable.h"
#include "elements/launch/AbstractBlasterElement.h"
#include "elements/launch/BounceWallElement.h"
#include "elements/pickups/DoubleJumpTokenElement.h"
#include "elements/pickups/HiddenCollectableElement.h"
#include "elements/wind/EffectorController.h"
#include "elements/zones/ExitElement.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Tween.h"
#include "game/player/Jumper.h"
#include "game/player/PlayerMorph.h"
#include "render/eyes/PlayerEyeball.h"

namespace Pelmo::Game {

using namespace Engine;
using namespace Elements;

namespace {

constexpr float kFirstGrabBlinkDelay = 0.4f;
constexpr float kSoftWallReach = 0.5f;
constexpr std::size_t kSoftWallCandidates = 10;

constexpr float kExitDrag = 3.0f;
constexpr float kExitDragTime = 0.15f;
constexpr float kStrokeBelowSpeed = 0.15f;
constexpr float kStrokeSoundDelay = 0.35f;
constexpr double kStrokeWindUp = 0.4;
constexpr float kStrokeAimHeight = 10.0f;
constexpr float kStrokeForce = 54.0f;

/// A subclass does not count.
template <class T, class Base>
bool IsExactly(const Base* object) {
    return object && typeid(*object) == typeid(T);
}

void RestoreEffectors() {
    if (const auto effectors = EffectorController::instance()) effectors->RestoreAll();
}

}

void Player::HandleGrabbed(Jumper& /*sender*/, IGrabbable* point, bool forced) {
    // Raised here but not lowered; `Jump` and `ResetPlayer` do that.
    if (IsActiveCheckpoint(point)) _isInCheckpoint = true;
    if (!forced) PlaySound(GrabSound(point));
    if (!std::exchange(_hasGrabbed, true)) _eyeball->Idle(true, kFirstGrabBlinkDelay);
    // An unused token is lost on a grab, and the effectors that a double jump switched off come
    // back.
    _hasDoubleJump = false;
    _morph->Hide(false);
    RestoreEffectors();
}

std::string_view Player::GrabSound(const IGrabbable* point) const {
    if (IsActiveCheckpoint(point)) {
        // The cast holds because `IsActiveCheckpoint` has just matched the exact type.
        return static_cast<const CheckpointElement*>(point)->WasActive() ? "CheckpointEnter2" : "CheckpointEnter";
    }
    if (IsExactly<StickyPadElement>(point)) return "GrabWall";
    // Unlike the exact tests around it, this one takes in whatever derives from the abstract
    // blaster.
    if (dynamic_cast<const AbstractBlasterElement*>(point)) return "BlasterEnter";
    return IsExactly<ToggleGrabbable>(point) ? "ToggleGrab" : "Grab";
}

bool Player::IsActiveCheckpoint(const IGrabbable* point) const {
    // A null hold answers false, as when a jump starts from the floor with nothing grabbed.
    return _checkpointsActive && IsExactly<CheckpointElement>(point);
}

void Player::OnTriggerEnter(Collider& other) {
    if (_jumper->CanJump()) return;
    if (other.object().layer() == _layerBounce) {
        if (!other.GetComponent<HiddenCollectableElement>()) PlaySound("Bounce");
        _didUseJumpBoost = true;
    } else if (other.GetComponent<ExitElement>()) {
        _exitCenter = other.transform().position().x;
        // The routine waits a frame, so a death in the meantime can still stop it through
        // `StopAllRoutines`.
        StartRoutine(RoutineDelayReachedExit());
    } else if (auto* pickup = other.GetComponent<AbstractPickupElement>()) {
        if (IsExactly<DoubleJumpTokenElement>(pickup)) {
            // A flag and not a count: a second token taken before the first is spent adds no
            // further jump.
            _hasDoubleJump = true;
            _morph->ShowDoubleJump();
            RestoreEffectors();
        }
        pickup->Collect();
    }
}

void Player::OnCollisionEnter(const Collision& collision) {
    const SceneObject& hit = collision.collider.object();
    if (hit.layer() == _layerBounce) _didUseJumpBoost = true;
    // The overlap query stands last, so it runs just for a wall hit in free flight, outside the
    // pool and the exit.
    if (hit.layer() != _layerWall || _jumper->CanJump() || _isInFloor || _isInExit || IsBesideSoftWall()) return;

    if (const auto audio = Audio::GameAudioController::instance()) {
        audio->WallHit(glm::length(collision.relativeVelocity), &hit);
    }
    RestoreEffectors();
    EventTouchedWall(*this, collision.point);
}

/// Whether the wall is lined here with something that has its own answer to a touch.
bool Player::IsBesideSoftWall() const {
    std::array<Collider*, kSoftWallCandidates> buffer{};
    // The reach is twice the body's radius. The buffer bounds the search: with more than ten
    // colliders near, the rest go unseen.
    const auto near = Physics::OverlapCircle(_rigidBody->position(), kSoftWallReach, LayerMask::All(), buffer);
    return std::ranges::any_of(near, [](const Collider* collider) {
        return collider->IsTrigger() &&
               (collider->GetComponent<BounceWallElement>() || collider->GetComponent<StickyPadElement>());
    });
}

Routine Player::RoutineDelayReachedExit() {
    co_await NextFrame();
    // Several exit triggers touched within one frame start a routine apiece; the first to get here
    // sets the flag, and the others do nothing.
    if (!_isInExit) ReachedExit();
}

void Player::ReachedExit() {
    _isInExit = true;
    _hasDoubleJump = false;
    // With no gravity, the drag raised below slows the body to a float, and `pushEnabled` goes off
    // so that the `Jumper` does not nudge it there.
    _rigidBody->setGravityScale(0.0f);
    _jumper->pushEnabled = false;
    _metamorphEndTime = Time::time() + _morph->ShowMorph(false);
    Tween::Between(this, _rigidBody->drag(), kExitDrag, kExitDragTime,
                   [this](float drag) { _rigidBody->setDrag(drag); })
        .SetId(_rigidBody.get())
        .SetEase(Ease::InQuad)
        .OnComplete([this] { HandleMetamorph(); });
    EventReachedExit(*this);
}

void Player::HandleMetamorph() {
    // The drag tween takes 0.15 s, so if `ShowMorph` answered 1 s, about 0.85 s are left to wait.
    // An answer shorter than the tween goes straight on.
    const double left = _metamorphEndTime - Time::time();
    if (left > 0.0) {
        CallLater("HandleMetamorph2", left, [this] { HandleMetamorph2(); });
    } else {
        HandleMetamorph2();
    }
}

void Player::HandleMetamorph2() {
    _hasMetamorphed = true;
    EventMetamorph(*this);
}

void Player::StepSwim() {
    // One stroke at a time: the next waits until the routine has ended and the body has slowed
    // below 0.15.
    if (!_isInExit || !_hasMetamorphed || _swimStroke.IsRunning()) return;
    if (glm::length(_rigidBody->velocity()) < kStrokeBelowSpeed) _swimStroke = StartRoutine(RoutineSwim());
}

Routine Player::RoutineSwim() {
    _morph->ShowSwim();
    PlaySound("Swim", kStrokeSoundDelay);
    co_await Seconds(kStrokeWindUp);
    // Aims at the exit's centre line, 10 above the body, and is worked out anew for each stroke.
    // From 2 to the right of the centre the direction is about (-0.196, 0.981) and the force about
    // (-10.6, 53.0).
    const Vec2 toTarget(_exitCenter - _rigidBody->position().x, kStrokeAimHeight);
    // Clears the speed left from the last stroke or the entry, so the force alone sets the new
    // course.
    _rigidBody->setVelocity(Vec2(0.0f));
    _rigidBody->AddForce(Normalized(toTarget) * kStrokeForce);
    // Until the force has acted the body is still slow, and on a fast display that takes several frames.
    co_await FixedStep();
}

}
