/*
 * Steers the guide by flags that Live reads: Choose picks a hold or a token, Hop turns the choice
 * into a jump, and OnTriggerEnter and OnGrabbed record what the flight came to. Hopping to a
 * target enables tokens, a token allows one jump in the air, and that jump stops collecting until
 * the next grab. The lesson runs beside this while _doubleJumpCount is 0; BeginLesson or TakeToken
 * can open it, and EndLesson closes it.
 */
#include "elements/creatures/DoubleJumpGuideElement.h"

#include "elements/pickups/DoubleJumpTokenElement.h"
#include "engine/data/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/GameInput.h"
#include "game/IGameEnvironment.h"
#include "game/TimeController.h"
#include "game/camera/CameraController.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "game/player/PlayerMorph.h"
#include "render/eyes/PlayerEyeball.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(DoubleJumpGuideElement, "DoubleJumpGuideElement");

using Engine::Ease;
using Engine::Tween;
using Engine::Vec2;
using Model::TimeController;

namespace {

// The first double jump is aimed. Later ones are always the same, and the level is laid out to suit them.
constexpr float kFirstTokenStrength = 0.75f;
constexpr float kFirstDoubleJumpStrength = 0.8f;
constexpr Vec2 kTokenImpulse{-0.4f, 2.2f};
constexpr Vec2 kDoubleJumpImpulse{0.7f, 1.7f};

constexpr float kFirstPullDelay = 0.18f;
constexpr float kFirstPullTime = 0.22f;
constexpr float kPullTime = 0.5f;
constexpr float kRestWithToken = 0.2f;
constexpr float kRestAfterGrab = 0.3f;

constexpr float kCameraOutTime = 1.5f;
constexpr double kSlowMotionDelay = 0.12;
constexpr double kCameraBackDelay = 0.3;
constexpr float kCameraBackTime = 1.0f;
constexpr double kUnlockDelay = 0.5;
constexpr double kLongestLesson = 3.0;  ///< For a guide that misses its token and lands nowhere.

}

bool DoubleJumpGuideElement::CanDoubleJump() const {
    return _hasDoubleJump && !jumper()->CanJump();
}

void DoubleJumpGuideElement::OnSpawn() {
    _targetGrabbable = Resolve<IGrabbable>(_targetElement);
    _targetGrabbable2 = Resolve<IGrabbable>(_targetElement2);
    _hasDoubleJump = _waitForPlayer = _doubleJumpEnabled = false;
    _canCollect = true;
    _doubleJumpCount = 0;
    _doubleJumpPull = 0.0f;
    _morph->Hide(true);
    AbstractGuideElement::OnSpawn();
    if (environment() && environment()->challengeType() != ChallengeType::Default) object().SetActive(false);
}

void DoubleJumpGuideElement::OnDisable() {
    AbstractGuideElement::OnDisable();
    Tween::KillAll(this);
    // Without this, a guide switched off in mid-lesson would leave the input locked.
    EndLesson();
}

void DoubleJumpGuideElement::Live(float deltaTime) {
    AbstractGuideElement::Live(deltaTime);
    if (player().IsDead() || player().IsInExit()) EndLesson();
    if (_doubleJumpPull > 0.0f) {
        // In the lesson its fins point to where it is about to go.
        const std::optional<Choice> next = _inLesson ? Choose() : std::nullopt;
        const Vec2 direction = next ? next->aim - position() : jumper()->rigidBody()->velocity();
        _morph->SetPull(_doubleJumpPull, Engine::Normalized(direction), jumper()->CanJump(), true);
    }

    // The second test lets it jump in the air once the rest set by TakeToken is over.
    if (!IsHopDue(_waitForPlayer) && !(CanDoubleJump() && HasRested())) return;
    if (const std::optional<Choice> choice = Choose()) {
        Hop(*choice);
    } else if (CanDoubleJump()) {
        // It has a token but nothing to jump to, so the player isn't kept waiting for the landing.
        EndLesson();
    }
}

// Takes the nearest candidate in reach with a clear path. A token or target ends the search, but
// it must first beat those before it: a token 5 away loses to a usable hold 3 away that came
// earlier. Tokens below the guide don't count.
std::optional<DoubleJumpGuideElement::Choice> DoubleJumpGuideElement::Choose() const {
    const bool wantsToken = _doubleJumpEnabled && !_hasDoubleJump;
    std::optional<Choice> best;
    for (AbstractElement* element : neighbours()) {
        Choice choice;
        if (const IGrabbable* hold = AsFreeHold(element)) {
            choice = {.aim = AimAt(*hold), .isTarget = hold == _targetGrabbable || hold == _targetGrabbable2};
        } else if (wantsToken && dynamic_cast<DoubleJumpTokenElement*>(element) &&
                   element->transform().position().y >= position().y) {
            choice = {.aim = element->transform().position2D(), .isToken = true};
        } else {
            continue;
        }
        if (best && glm::distance(choice.aim, position()) >= glm::distance(best->aim, position())) continue;
        if (!IsInReach(choice.aim) || !IsPathClear(choice.aim)) continue;
        best = choice;
        if (choice.isToken || choice.isTarget) break;
    }
    return best;
}

void DoubleJumpGuideElement::Hop(const Choice& choice) {
    // Set before the jump, because DoubleJump clears _waitForPlayer: after an air jump it goes on
    // without waiting, even from a target.
    if (choice.isTarget) _waitForPlayer = _doubleJumpEnabled = true;
    const bool inTheAir = CanDoubleJump();
    if (inTheAir) {
        DoubleJump(choice.aim);
    } else if (!choice.isToken) {
        HopTo(choice.aim);
    } else if (_doubleJumpCount == 0) {
        // The count stays 0 until an air jump is made, so a missed token leads to another aimed
        // try.
        BeginLesson();
        HopTo(choice.aim, kFirstTokenStrength);
    } else {
        jumper()->Jump(kTokenImpulse);
    }
    PlaySoundHere(inTheAir ? "DoubleJump" : "Jump");
    ScheduleNextHop();
    _hasDoubleJump = false;
}

void DoubleJumpGuideElement::OnTriggerEnter(Engine::Collider& other) {
    auto* pickup = other.GetComponent<AbstractPickupElement>();
    // Pickups are taken only in flight. After an air jump _canCollect is false until the next
    // grab, so one flight can't chain double jumps.
    if (!pickup || jumper()->CanJump() || _hasDoubleJump || !_canCollect) return;
    if (dynamic_cast<DoubleJumpTokenElement*>(pickup)) TakeToken();
    pickup->Collect();
}

void DoubleJumpGuideElement::TakeToken() {
    const bool first = _doubleJumpCount == 0;
    _hasDoubleJump = true;
    _morph->SetLockRotationToVelocity(false);
    _morph->ShowDoubleJump();
    // The first time this is 0.18 + 0.22 = 0.40 s, as long as the pull with its delay. Later it is
    // 0.2 s against a pull of 0.5 s, so the jump can come before the pull is full.
    Rest(first ? kFirstPullDelay + kFirstPullTime : kRestWithToken);
    _doubleJumpPull = 0.0f;
    Tween::KillAll(this);
    Tween::Field(this, _doubleJumpPull, 1.0f, first ? kFirstPullTime : kPullTime)
        .SetEase(Ease::InQuad)
        .SetDelay(first ? kFirstPullDelay : 0.0f);

    if (!IsLessonDue()) return;
    // Set here too, for a guide that meets a token when no lesson is running.
    _inLesson = true;
    GameInput::SetIsLocked(true);
    CallLater("SlowDown", kSlowMotionDelay, [] { TimeController::instance()->ToggleSlowMotion(true, true); });
}

void DoubleJumpGuideElement::DoubleJump(Vec2 aim) {
    // Counting here leaves the end of the lesson to the release routine, since OnGrabbed ends it
    // only while the count is 0.
    if (_doubleJumpCount++ == 0) {
        if (_inLesson) _routineRelease = StartRoutine(RoutineReleaseCamera());
        HopTo(aim, kFirstDoubleJumpStrength);
    } else {
        _morph->SetPull(1.0f, Engine::Normalized(kDoubleJumpImpulse), false, true);
        jumper()->Jump(kDoubleJumpImpulse);
    }
    // A pull that is still growing would raise _doubleJumpPull above 0 again.
    Tween::KillAll(this);
    _doubleJumpPull = 0.0f;
    _morph->SetLockRotationToVelocity(true);
    _morph->Hide(false);
    _waitForPlayer = _canCollect = false;
}

void DoubleJumpGuideElement::OnGrabbed(IGrabbable& /*hold*/, bool placed) {
    if (!placed) PlaySoundHere("Grab");
    _canCollect = true;
    _hasDoubleJump = false;
    _morph->Hide(false);
    Rest(kRestAfterGrab);
    // It landed without a jump in the air, so there is nothing more to show.
    if (_doubleJumpCount == 0) EndLesson();
}

bool DoubleJumpGuideElement::IsLessonDue() const {
    // At the end of a run the camera has moves of its own to make.
    return _doubleJumpCount == 0 && !player().IsDead() && !player().IsInExit();
}

void DoubleJumpGuideElement::BeginLesson() {
    if (!IsLessonDue()) return;
    _inLesson = true;
    GameInput::SetIsLocked(true);
    environment()->cameraController()->MoveToY(kCameraOutTime, _lessonCameraY, Ease::OutQuad, true, true);
    CallLater("GiveUp", kLongestLesson, [this] { EndLesson(); });
}

void DoubleJumpGuideElement::EndLesson() {
    // Repeated calls do nothing, and a guide with no lesson running can't unlock input that
    // something else has locked.
    if (!std::exchange(_inLesson, false)) return;
    CancelAllCalls();
    _routineRelease.Stop();
    GameInput::SetIsLocked(false);
    if (const auto time = TimeController::existing()) time->ToggleSlowMotion(false, true);
    if (CameraController* camera = environment() ? environment()->cameraController() : nullptr)
        camera->ReleasePosition();
}

Engine::Routine DoubleJumpGuideElement::RoutineReleaseCamera() {
    // Drops GiveUp, which could cut the release short, and SlowDown, which could slow time again
    // after the next line.
    CancelAllCalls();
    TimeController::instance()->ToggleSlowMotion(false, true);
    co_await Engine::Seconds(kCameraBackDelay);
    CameraController& camera = *environment()->cameraController();
    camera.MoveToY(kCameraBackTime, camera.GetCameraFocusPosition().y, Ease::OutQuad, false, true);
    // Input comes back 0.3 + 0.5 = 0.8 s into this routine.
    co_await Engine::Seconds(kUnlockDelay);
    EndLesson();
}

}
