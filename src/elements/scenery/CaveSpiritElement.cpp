/*
 * Runs a creature that fidgets, follows the player with its eye, and shuts that eye and ducks when
 * touched. Touches and map taps both come in through StartTrigger and leave through StopTrigger,
 * which share _triggered and _eyeClosed. _triggered drives the ducking and ends at once, while
 * _eyeClosed lasts until RoutineOpenEye has waited out its delay.
 */
#include "elements/scenery/CaveSpiritElement.h"

#include "audio/GameAudioController.h"
#include "elements/kit/MapTap.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/physics/Collider.h"
#include "game/IGameEnvironment.h"
#include "game/camera/CameraController.h"
#include "game/player/Player.h"
#include "render/eyes/SkeletonEyeball.h"
#include "render/layers/ThemeRenderer.h"
#include "render/skeleton/SkeletonUtils.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

ENGINE_REGISTER(CaveSpiritElement, "CaveSpiritElement");

namespace {

// Separate tracks let the eye shut or open without cutting off a fidget on the body.
constexpr int kBodyTrack = 0;
constexpr int kEyeTrack = 1;
constexpr Vec2 kFirstFidgetDelay{1.0f, 5.0f};
constexpr Vec2 kFidgetDelay{2.0f, 5.0f};

constexpr float kSquatDuck = -0.42f;
constexpr float kTallDuck = -0.8f;
constexpr float kDuckSpeed = 8.0f;
constexpr double kTapTime = 0.5;
constexpr double kLeastTimeShut = 0.6;
constexpr double kShutAfterTouch = 0.3;

constexpr std::string_view kSound = "Cave Spirit";
constexpr double kSoundInterval = 1.2;  ///< Shared by all of them.

}

// Resets what an earlier spawn may have left, including a half-finished duck. ClearState has to
// come before the still pose is held, or it would wipe that pose out.
void CaveSpiritElement::OnSpawn() {
    _collider = &RequireComponent<Collider>();
    _triggered = false;
    _eyeClosed = false;
    _fidgetClip = fmt::format("Fidget{}_Idol", _type);
    _animation->ClearState();
    Skeleton::SkeletonUtils::SampleAndHold(*_animation, fmt::format("Fidget{}_Static", _type), 0.0f, kBodyTrack);
    _nextFidgetTime = Time::time() + Random::Range(kFirstFidgetDelay.x, kFirstFidgetDelay.y);
    _animation->transform().setLocalPosition(Vec2(_animation->transform().localPosition().x, 0.0f));
}

void CaveSpiritElement::SetTheme(const Level::LevelTheme& theme) {
    _themeRenderer->SetTheme(theme, Level::ThemeGroup::Decoration8);
}

void CaveSpiritElement::Step(float deltaTime, float /*maxY*/) {
    if (!environment()) return;
    if (WasTappedOnMap(environment(), *_collider)) {
        StartTrigger();
        // A second tap within the half second restarts the wait, so the first tap's call cannot
        // end it early.
        CancelCalls("StopTrigger");
        CallLater("StopTrigger", kTapTime, [this] { StopTrigger(); });
    }
    StepFidget();
    StepDuck(deltaTime);

    const Player* player = environment()->player();
    // Without a player the eye follows the camera.
    const Vec2 watched = player ? player->position() : environment()->cameraController()->transform().position2D();
    _eyeball->Step(watched - transform().position2D(), deltaTime);
}

void CaveSpiritElement::StepFidget() {
    if (Time::time() <= _nextFidgetTime) return;
    // While it is triggered no clip is started, but a new time is drawn all the same. Otherwise
    // the clip's length is added, so 2 to 5 seconds pass between its end and the next fidget.
    const float duration = _triggered ? 0.0f : _animation->SetAnimation(kBodyTrack, _fidgetClip, false).length();
    _nextFidgetTime = Time::time() + duration + Random::Range(kFidgetDelay.x, kFidgetDelay.y);
}

void CaveSpiritElement::StepDuck(float deltaTime) {
    Vec3 position = _animation->transform().localPosition();
    // Lerp covers a share of the distance that is left: at 60 steps a second about 0.13 of it
    // going down, but only about 0.017 coming back, so it ducks fast and rises slowly.
    position.y = _triggered ? Lerp(position.y, _type == 1 ? kSquatDuck : kTallDuck, kDuckSpeed * deltaTime)
                            : Lerp(position.y, 0.0f, deltaTime);
    _animation->transform().setLocalPosition(position);
}

void CaveSpiritElement::StartTrigger() {
    _triggered = true;
    // Only the change from open to shut plays the clip and the sound. A repeated touch just renews
    // the closing time and calls off a pending opening.
    if (!std::exchange(_eyeClosed, true)) {
        _animation->SetAnimation(kEyeTrack, "EyeClose", false);
        const auto audio = Audio::GameAudioController::instance();
        if (audio && Time::time() - audio->GetLastPlayTime(kSound) > kSoundInterval)
            audio->Play(kSound, 0.0f, engine() ? Audio::SoundGroup::PitchShift : Audio::SoundGroup::Game);
    }
    _closeEyeTime = Time::time();
    StopAllRoutines();
}

void CaveSpiritElement::StopTrigger() {
    _triggered = false;
    StopAllRoutines();
    // A spirit that has gone back to its pool would never finish the routine, and must not stay shut.
    if (IsActiveAndEnabled()) {
        StartRoutine(RoutineOpenEye());
    } else {
        _eyeClosed = false;
    }
}

Routine CaveSpiritElement::RoutineOpenEye() {
    // Let go 0.1 s after the touch, it waits max(0.3, 0.5) and opens 0.6 s after the touch; let go
    // after 2 s, it waits the least time, 0.3 s.
    co_await Seconds(std::max(kShutAfterTouch, _closeEyeTime + kLeastTimeShut - Time::time()));
    _animation->SetAnimation(kEyeTrack, "EyeOpen", false);
    _eyeClosed = false;
}

}
