/*
 * Moves a pair of fins between hidden, double jump and exit, and pairs each change with an
 * animation clip. ShowDoubleJump, Hide and ShowMorph stop the running routines first, so that a
 * stale fade can't write its end state later. SetPull then turns the fins by the aim, the flight
 * or a held angle, and plays the pull clip only while the reveal flag is set.
 */
#include "game/player/PlayerMorph.h"

#include "engine/core/SmoothDamp.h"
#include "engine/data/Register.h"
#include "engine/physics/RigidBody.h"
#include "framework/animation/AnimationController.h"
#include "game/player/Player.h"
#include "render/metaballs/MetaballCircleDisplay.h"

namespace Pelmo::Game {

using namespace Engine;

ENGINE_REGISTER(PlayerMorph, "PlayerMorph");

namespace {

const Vec4 kFinChannels{1.0f, 0.0f, 0.0f, 0.0f};
const Vec4 kLimbChannels{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kUp = 90.0f;
constexpr float kMaxTurnSpeed = 1000.0f;
constexpr float kAimTurnTime = 0.2f;
constexpr float kFlightTurnTime = 0.15f;
constexpr float kFadeTime = 0.2f;
constexpr float kGrabFadeTime = 0.15f;
constexpr float kVisiblePull = 0.1f;

}

void PlayerMorph::ShowDoubleJump() {
    if (_state == State::DoubleJump) return;
    _state = State::DoubleJump;
    _wasGrabbed = false;
    // Speed left over from an earlier turn would otherwise carry into the first smoothed one.
    _dampVelocity = 0.0f;
    SetFinColor(kFinChannels);
    SetRotation(AngleOf(_rigidBody->velocity()) - kUp);
    StopAllRoutines();
    StartRoutine(RoutineReveal());
}

void PlayerMorph::Hide(bool force) {
    if (_state == State::Hidden && !force) return;
    StopAllRoutines();
    _state = State::Hidden;
    // Keeps SetPull from sampling the pull clip over the fade-out that follows.
    _revealed = false;
    if (force) {
        _doubleJumpState = DoubleJumpState::Hidden;
        animation().SampleAndHold("PlayerDetailsRelease", 1.0f);
    } else {
        StartRoutine(RoutineHide());
    }
}

float PlayerMorph::ShowMorph(bool force) {
    _state = State::Exit;
    SetFinColor(kLimbChannels);
    StopAllRoutines();
    if (force) {
        animation().SampleAndHold("PlayerExitMorph", 1.0f);
        return 0.0f;
    }
    SetRotation(0.0f);
    return animation().Play("PlayerExitMorph");
}

void PlayerMorph::ShowSwim() {
    if (_state == State::Exit) animation().Play("PlayerExitSwim2");
}

void PlayerMorph::SetPull(float pull, Vec2 direction, bool grabbed, bool hasInput) {
    if (_state == State::Exit) {
        transform().setRotation(0.0f);
    } else if (pull > Player::kPullMin && hasInput) {
        if (_revealed) {
            // With a blend speed of 3 and a frame of 1/60 s, the shown pull closes 5% of its gap
            // to the real one.
            _targetPull = Lerp(_targetPull, pull, Time::unscaledDeltaTime() * _blendSpeed);
            animation().SampleAndHold("PlayerDetailsPull", _targetPull);
        }
        SmoothDampRotation(direction, kAimTurnTime);
    } else if (!_lockRotationToVelocity && _alwaysBlendRotation) {
        SmoothDampRotation(direction, kFlightTurnTime);
    } else if (!_lockRotationToVelocity && grabbed) {
        // Only ShowDoubleJump clears the flag, so the cross-fade starts once, however many frames
        // the grab lasts.
        if (!std::exchange(_wasGrabbed, true)) animation().CrossFade("PlayerDetailsHidden", kGrabFadeTime);
        SetRotation(_lockedRotation);
    } else {
        SmoothDampRotation(_rigidBody->velocity(), kFlightTurnTime);
    }
}

void PlayerMorph::SmoothDampRotation(Vec2 targetDirection, float smoothTime) {
    // Taking off 90 makes a target straight up mean rotation 0. Unscaled time keeps the turn
    // equally quick when the game's clock is slowed.
    SetRotation(SmoothDampAngle(transform().rotation(), AngleOf(targetDirection) - kUp, _dampVelocity, smoothTime,
                                Time::unscaledDeltaTime(), kMaxTurnSpeed));
}

void PlayerMorph::OnUpdate() {
    // Where the body is drawn, not where the last step left it.
    if (_rigidBody) transform().setPosition(_rigidBody->transform().position2D());
}

AnimationController& PlayerMorph::animation() {
    return RequireComponent<AnimationController>();
}

void PlayerMorph::SetFinColor(const Vec4& color) {
    _fin1->setColor(color);
    _fin2->setColor(color);
}

void PlayerMorph::SetRotation(float degrees) {
    // Wrapped to within half a turn of zero, so 270 is kept as -90.
    _lockedRotation = DeltaAngle(0.0f, degrees);
    transform().setRotation(_lockedRotation);
}

Routine PlayerMorph::RoutineReveal() {
    // The old state is read as it is overwritten: a reveal that cuts into a release plays the
    // restore clip instead of the reveal one.
    const bool wasReleasing = std::exchange(_doubleJumpState, DoubleJumpState::Revealing) == DoubleJumpState::Releasing;
    co_await RealSeconds(
        animation().CrossFade(wasReleasing ? "PlayerDetailsRestore" : "PlayerDetailsReveal", kFadeTime));
    _targetPull = 0.0f;
    _revealed = true;
    _doubleJumpState = DoubleJumpState::Pulling;
}

Routine PlayerMorph::RoutineHide() {
    // A shown pull of 0.4 leaves through the release clip, one of 0.05 through the plain hide.
    const bool pulled = _targetPull > kVisiblePull;
    _doubleJumpState = pulled ? DoubleJumpState::Releasing : DoubleJumpState::Hiding;
    co_await RealSeconds(animation().CrossFade(pulled ? "PlayerDetailsRelease" : "PlayerDetailsHide", kFadeTime));
    _doubleJumpState = DoubleJumpState::Hidden;
}

}
