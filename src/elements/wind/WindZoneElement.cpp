/*
 * Runs a wind zone: an area effector pushes, spores show the stream, and receivers hear when the
 * wind changes for them. SetTheme measures the placed zone, sizes the particles to it and starts a
 * zone without a timer; one with a timer is switched by Step. _effectorEnabled holds the phase,
 * while the effector itself may be off under the override, so the two can differ. NotifyReceivers
 * reports changes of phase, and the trigger events report arrivals and departures.
 */
#include "elements/wind/WindZoneElement.h"

#include <array>

#include "audio/ElementFamilyAudio.h"
#include "elements/wind/EffectorController.h"
#include "engine/core/Time.h"
#include "engine/data/Register.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/AreaEffector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

ENGINE_REGISTER(WindZoneElement, "WindZoneElement");
ENGINE_REGISTER(WindMaskElement, "WindMaskElement");

namespace {

constexpr std::size_t kMostReceivers = 20;
/// Seconds before a gust's end at which the spores stop.
constexpr float kEmissionOffOffset = 0.3f;
constexpr float kSporesPerSecond = 14.0f;
/// The most that may be out, for each square unit of half the stream.
constexpr float kSporeDensity = 18.0f;
constexpr float kLeastRadius = 0.00001f;
/// How far beyond the zone's end the slowest spore would get.
constexpr float kSporeOvershoot = 4.0f;
/// With this edge offset the spores' box is the zone itself.
constexpr float kSnugEdgeOffset = 0.8f;

}

void WindZoneElement::OnSpawn() {
    EnsureId();
    if (!_effector) _effector = &RequireComponent<AreaEffector>();
    if (const auto* wind = config()) {
        _effector->setForceAngle(wind->angle());
        _effector->setForceMagnitude(wind->force());
        _effector->setDrag(wind->drag());
    }
    // All begins switched off; SetTheme or Step turns it on.
    _effector->setEnabled(false);
    _particlesSpores->setEmissionEnabled(false);
    _disableOverride = false;
    _effectorEnabled = false;
}

void WindZoneElement::SetTheme(const Level::LevelTheme& theme) {
    if (!config()) return;
    const Vec2 downwind = Direction(config()->angle());
    Transform& stream = _particlesSpores->transform();
    // Half a unit in the zone's own space, which its scale stretches to the upwind edge.
    stream.setLocalPosition(-0.5f * downwind);
    // The stream flows along its y axis, so wind at 0 degrees needs a turn of -90.
    stream.setLocalRotation(config()->angle() - 90.0f);
    _windEmissionPoint = stream.position();
    _windAxis = glm::abs(downwind);
    // Read only after the stream has been turned, as the axis depends on it.
    _windDistance = glm::length(stream.matrix().yAxis);
    _windSpeed = _particlesSpores->startSpeed().y;
    SetupParticles(theme);

    // Widens the box across the wind only: an edge offset of 0.5 with wind straight up gives a
    // margin of (0.3, 0).
    const Vec2 margin = glm::abs(Perpendicular(downwind) * (_edgeOffset - kSnugEdgeOffset));
    // Brought into local space because the zone's scale applies again: an unrotated zone of 4 by 6
    // with that margin gets (1.075, 1).
    _colliderSpores->setLocalScale(transform().matrix().Inverse().Vector(transform().localScale() + margin));

    if (!config()->timerEnabled()) {
        _effector->setEnabled(true);
        _particlesSpores->setEmissionEnabled(true);
        _effectorEnabled = true;
    }
    if (const auto effectors = EffectorController::instance()) effectors->AddEffector(*this);
    if (const auto sound = Audio::WindAudioController::instance()) sound->Add(this);

    _particlesSpores->Clear();
    // Run ahead, so that a steady stream is already under way when it first shows.
    if (_particlesSpores->emissionEnabled()) _particlesSpores->Simulate(Time::time());
}

void WindZoneElement::SetupParticles(const Level::LevelTheme& theme) {
    ParticleSystem& spores = *_particlesSpores;
    const Vec2 halfWidth = 0.5f * glm::abs(spores.transform().matrix().xAxis);
    const Vec2 inset = _edgeOffset * glm::abs(spores.transform().right());
    // A stream 4 wide with an offset of 0.5 gets a radius of 1.5; one narrower than twice the
    // offset falls back to the least radius.
    const float radius = std::max(kLeastRadius, glm::length(glm::max(halfWidth - inset, 0.0f)));
    const float slowest = spores.startSpeed().x;
    spores.setRadius(radius);
    // Radius 1.5 and distance 6 allow 162 spores.
    spores.setMaxParticles(CeilToInt(radius * _windDistance * kSporeDensity));
    // At a slowest speed of 2 and a distance of 6 a spore lives (6 + 4) / 2 = 5 seconds. A speed
    // of zero would divide by zero.
    spores.setStartLifetime(slowest > 0.0f ? (_windDistance + kSporeOvershoot) / slowest : 0.0f);
    spores.setGravityModifier(0.0f);
    spores.setStartColor(theme.GetGradient(Level::ThemeGroup::Wind));
    spores.setNoiseAmount(_waveHeight);
    spores.setRate(_emissionScale * kSporesPerSecond);
}

void WindZoneElement::OnDisable() {
    if (const auto effectors = EffectorController::instance()) effectors->RemoveEffector(*this);
    if (const auto sound = Audio::WindAudioController::instance()) sound->Remove(this);
}

float WindZoneElement::CycleTime() const {
    return Repeat(Time::time(), config()->timeOn() + config()->timeOff());
}

float WindZoneElement::windStateTarget() const {
    if (!config()) return 0.0f;
    return _effectorEnabled ? config()->timeOn() : config()->timeOff();
}

float WindZoneElement::windStateTime() const {
    if (!config()) return 0.0f;
    const float firstPhase = _startsOn ? config()->timeOn() : config()->timeOff();
    // Take 2 seconds on, then 3 off: at 3.5 in the cycle the rest began at 2, so 1.5 have passed
    // and 1.5 are left.
    const float phaseStart = _effectorEnabled == _startsOn ? 0.0f : firstPhase;
    // The clock may have entered the next phase before Step updates _effectorEnabled; the clamp
    // keeps the result within the phase still on record.
    return Clamp(CycleTime() - phaseStart, 0.0f, windStateTarget());
}

void WindZoneElement::ToggleDisableOverride(bool disabled) {
    _disableOverride = disabled;
    // With a timer, lifting the override is left to Step, since the zone may be at rest just now.
    if (config() && (disabled || !config()->timerEnabled())) _effector->setEnabled(!disabled);
}

void WindZoneElement::Step(float /*deltaTime*/, float /*maxY*/) {
    if (!config() || !config()->timerEnabled() || !environment()) return;
    // Only the first phase's length matters: it either ends the gust or starts it.
    const bool blowing = _startsOn ? CycleTime() <= config()->timeOn() : CycleTime() >= config()->timeOff();
    _effector->setEnabled(blowing && !_disableOverride);
    if (blowing != _effectorEnabled) {
        // Receivers hear of a gust's start and of its end while it counts as blowing.
        _effectorEnabled = true;
        NotifyReceivers(blowing);
        _effectorEnabled = blowing;
    }
    // Comes after the phase is updated, because the time left is reckoned from it.
    StepSpores();
}

void WindZoneElement::StepSpores() {
    const float left = windStateTimeLeft();
    // With 2 seconds on and 3 off, spores start 2.55 seconds into the rest and stop 1.7 seconds
    // into the gust.
    const bool emitting = _effectorEnabled ? left > kEmissionOffOffset : left < kEmissionOnOffset;
    if (config()->applyGravity()) {
        // Between gusts the spores still in the air drop, without wandering.
        _particlesSpores->setGravityModifier(emitting ? 0.0f : 1.0f);
        _particlesSpores->setNoiseAmount(emitting ? _waveHeight : 0.0f);
    }
    _particlesSpores->setEmissionEnabled(emitting);
}

void WindZoneElement::NotifyReceivers(bool isEnabled) {
    // The array's size caps the search: colliders beyond it are not told.
    std::array<Collider*, kMostReceivers> results{};
    const Vec2 centre = transform().position2D();
    for (Collider* collider : Physics::OverlapBox(centre, transform().localScale(), 0.0f, _castLayerMask, results)) {
        // Found through the parents, so a receiver with several colliders in the zone is told once
        // for each and must bear repeats.
        if (auto* receiver = collider->object().GetComponentInParent<IWindReceiver>()) {
            receiver->OnWindStateChanged(isEnabled, *this);
        }
    }
}

void WindZoneElement::OnTriggerEnter(Collider& other) {
    // Passes the effector's real state, so whoever enters under the override hears of no wind even
    // in a gust.
    if (auto* receiver = other.GetComponent<IWindReceiver>()) receiver->OnWindStateChanged(_effector->enabled(), *this);
}

void WindZoneElement::OnTriggerExit(Collider& other) {
    if (auto* receiver = other.GetComponent<IWindReceiver>()) receiver->OnWindStateChanged(false, *this);
}

}
