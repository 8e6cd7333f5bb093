/*
 * Drives a hopping creature that waits until the player comes near and then moves on by its own
 * timer. The first run of Live settles it on a hold, and every run handles idling and gaze.
 * IsHopDue reads the times that ScheduleNextHop sets, so a deriving class must call the latter
 * after each hop.
 */
#include "elements/creatures/AbstractGuideElement.h"

#include "audio/GameAudioController.h"
#include "elements/creatures/ChaserGrabbable.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/level/SpawnSettings.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "render/eyes/PlayerEyeball.h"

namespace Pelmo::Game::Elements {

using Engine::Vec2;
namespace Time = Engine::Time;

namespace {

constexpr float kJumpDelayMin = 0.7f;
constexpr float kJumpDelayMax = 1.6f;
constexpr double kIdleInterval = 3.0;
constexpr float kUnderfoot = 0.35f;
constexpr float kSoundRange = 4.0f;
constexpr float kSoundFallOff = 3.0f;

}

void AbstractGuideElement::Kill(Engine::SceneObject& /*killer*/) {
    // A second kill is ignored, so the sound plays once per death.
    if (IsDead()) return;
    Audio::PlaySound("Death");
    Die();
}

void AbstractGuideElement::OnSpawn() {
    HoppingCreature::OnSpawn();
    // With settings, only a first spawn revives; on a later one a dead guide stays dead and is
    // switched off below.
    if (!settings() || settings()->spawnCount() <= 1) Revive();
    _nextHopTime = _earliestHopTime = _lastIdleTime = Time::time();
    _hasSettled = _hasStartedMoving = false;
    object().SetActive(!IsDead());
}

void AbstractGuideElement::Live(float deltaTime) {
    // Not at the spawn, when the hold may still be to come.
    if (!std::exchange(_hasSettled, true)) TakeHoldUnderfoot();

    const bool hangs = jumper()->CanJump();
    if (hangs && Time::time() - _lastIdleTime > kIdleInterval) {
        OnBlink();
        // The stamp is moved ahead by what Idle returns: if that is 2, the next idle comes once
        // more than 5 seconds have passed.
        _lastIdleTime = Time::time() + eyeball().Idle(true, 0.0f);
    }
    Look(hangs ? FindEyeTarget() : jumper()->rigidBody()->velocity(), deltaTime);
}

void AbstractGuideElement::TakeHoldUnderfoot() {
    for (AbstractElement* element : neighbours()) {
        IGrabbable* hold = AsNextHold(element, kUnderfoot);
        if (!hold || glm::distance(Vec2(hold->jumpFromPosition()), position()) > kUnderfoot) continue;
        // A hold may refuse the guide, and then the search goes on with the next neighbour.
        if (!hold->OnEnter(*jumper())) continue;
        jumper()->rigidBody()->SetIsKinematic(false);
        jumper()->MoveTo(*hold);
        return;
    }
}

Vec2 AbstractGuideElement::FindEyeTarget() const {
    if (!_hasStartedMoving) return player().position() - position();
    // The result is an offset from the guide, so this fallback points at the world origin when no
    // hold is found.
    Vec2 nearest = -position();
    float nearestDistance = Engine::kMaxFloat;
    for (AbstractElement* element : neighbours()) {
        const IGrabbable* hold = AsNextHold(element);
        if (!hold) continue;
        const Vec2 way = Vec2(hold->jumpFromPosition()) - position();
        if (glm::length(way) >= nearestDistance) continue;
        nearest = way;
        nearestDistance = glm::length(way);
    }
    return nearest;
}

// After a hop at time 10 with a pause drawn as 1.2, a near player can press it on after 10.7;
// otherwise it goes after 11.2, unless `waiting`. Before its first hop only the player sets it
// off.
bool AbstractGuideElement::IsHopDue(bool waiting) const {
    if (!jumper()->CanJump()) return false;
    if (!waiting && _hasStartedMoving && Time::time() > _nextHopTime) return true;
    return HasRested() && glm::distance(player().position(), position()) < _minPlayerDistance;
}

void AbstractGuideElement::ScheduleNextHop() {
    _hasStartedMoving = true;
    Rest(kJumpDelayMin);
    _nextHopTime = Time::time() + Engine::Random::Range(kJumpDelayMin, kJumpDelayMax);
}

IGrabbable* AbstractGuideElement::AsFreeHold(AbstractElement* element) const {
    IGrabbable* hold = AsNextHold(element);
    return hold && hold->GetAttachedCount() == 0 && !dynamic_cast<ChaserGrabbable*>(hold) ? hold : nullptr;
}

void AbstractGuideElement::PlaySoundHere(std::string_view key, float volumeScale) const {
    Audio::PlaySoundAt(key, position(), kSoundRange, kSoundFallOff, Audio::SoundGroup::Game, volumeScale);
}

}
