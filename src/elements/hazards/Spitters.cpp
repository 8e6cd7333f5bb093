/*
 * Fills in what differs between the two spitters: speed, clips, timing and the depth at which a
 * ball starts. The methods of one class depend on each other through the clip, as windUpTime
 * measures an event in the same clip that PlaySpit starts and Rest holds at its first frame. Fire
 * adjusts the shot's depth and passes it to ProjectileController.
 */
#include "elements/hazards/Spitters.h"

#include "elements/hazards/AbstractProjectile.h"
#include "elements/hazards/ProjectileController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Register.h"
#include "game/GameSettings.h"
#include "game/IGameEnvironment.h"
#include "render/layers/RenderLayers.h"
#include "render/layers/ThemeRenderer.h"
#include "render/skeleton/SkeletonUtils.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(SpitterElement, "SpitterElement");
ENGINE_REGISTER(GrabbableSpitterElement, "GrabbableSpitterElement");

namespace SkeletonUtils = Skeleton::SkeletonUtils;

namespace {

// Clips on separate tracks run side by side, so the blinking goes on during a spit.
enum Track { kSpitTrack, kBlinkTrack, kJiggleTrack };

/// A deadly ball starts inside the body and behind it, this long before the clip's "Spit" event.
constexpr float kLaunchLead = 0.3f;
constexpr float kBehindBody = 0.01f;

}

SpitterElement::Traits SpitterElement::traits() const {
    return {
        .group = Level::ThemeGroup::Spitter, .sound = "SpitterShoot", .mouthDistance = 0.35f, .showsSpentBall = true};
}

float SpitterElement::ballSpeed() const {
    return environment()->settings()->spitBallSpeed;
}

float SpitterElement::windUpTime() const {
    // An event at 0.8 seconds gives a wind-up of 0.5, as the ball needs the other 0.3 to come out
    // from behind the body.
    return SkeletonUtils::GetEventTime(animation(), "Spit1", "Spit") - kLaunchLead;
}

void SpitterElement::Rest() {
    // Comes first, since it would also wipe the clips that are set below.
    animation().ClearState();
    SkeletonUtils::SampleAndHold(animation(), "Spit1", 0.0f, kSpitTrack);
    animation().SetAnimation(kBlinkTrack, "Idle", true);
}

void SpitterElement::PlaySpit(float lateness) {
    // Starts the clip as far in as the call is late, so that its event still falls on time.
    animation().SetAnimation(kSpitTrack, "Spit1", false).trackTime = lateness;
}

void SpitterElement::Fire(Shot shot) {
    // Shifts the depth that came with the shot, whereas the grabbable spitter replaces it.
    shot.position.z += kBehindBody;
    ProjectileController::instance()->SpawnDeath(shot);
}

GrabbableSpitterElement::Traits GrabbableSpitterElement::traits() const {
    return {.group = Level::ThemeGroup::GrabableSpitter,
            .sound = "GrabSpitterFire",
            .mouthDistance = 0.86f,
            .showsSpentBall = false};
}

float GrabbableSpitterElement::ballSpeed() const {
    return environment()->settings()->grabBallSpeed;
}

float GrabbableSpitterElement::windUpTime() const {
    // No lead is taken off, as this ball starts at the event itself.
    return SkeletonUtils::GetEventTime(animation(), "Spit", "Free");
}

void GrabbableSpitterElement::Rest() {
    // Or a routine still waiting would later put its own pose over the resting one.
    _routineAnim.Stop();
    animation().ClearState();
    SkeletonUtils::SampleAndHold(animation(), "Spit", 0.0f, kSpitTrack);
    SkeletonUtils::SampleAndHold(animation(), "Jiggle", 0.0f, kJiggleTrack);
    animation().SetAnimation(kBlinkTrack, "Blink", true);
}

void GrabbableSpitterElement::PlaySpit(float lateness) {
    // An older routine would wake in the middle of the new clip and throw it back to its first
    // frame.
    _routineAnim.Stop();
    _routineAnim = StartRoutine(RoutinePlaySpit(lateness));
}

Engine::Routine GrabbableSpitterElement::RoutinePlaySpit(float lateness) {
    animation().SetAnimation(kSpitTrack, "Spit", false).trackTime = lateness;
    animation().SetAnimation(kJiggleTrack, "Jiggle", false).trackTime = lateness;
    // A clip of 1.2 seconds begun 0.2 in has 1.0 left to wait for.
    co_await Engine::Seconds(SkeletonUtils::GetAnimationDuration(animation(), "Spit") - lateness);
    SkeletonUtils::SampleAndHold(animation(), "Spit", 0.0f, kSpitTrack);
}

void GrabbableSpitterElement::Fire(Shot shot) {
    shot.position.z = RenderLayers::GetDepth(_projectileLayer);
    ProjectileController::instance()->SpawnGrabbable(shot);
}

}
