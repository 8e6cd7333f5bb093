/*
 * Turns a two-faced disc in steps and decides, when a body touches it, whether to fling or to
 * kill. _targetRotation holds the angle that the disc is heading for, while the transform shows
 * how far the tween has come; the contact test reads both. TurnIntoPhase works out the angle and
 * the next step time from the clock, on placement and on level reset, and Step carries on from
 * there.
 */
#include "elements/hazards/DoubleSidedElement.h"

#include "audio/GameAudioController.h"
#include "elements/launch/Bouncer.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Tween.h"
#include "game/HapticsController.h"
#include "game/IGameEnvironment.h"
#include "render/layers/ThemeRenderer.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(DoubleSidedElement, "DoubleSidedElement");

using namespace Engine;

namespace {

constexpr float kTurnTime = 0.2f;
constexpr int kFlingTrack = 1;

}

Vec2 DoubleSidedElement::front() const {
    return Perpendicular(Direction(_targetRotation));
}

void DoubleSidedElement::SetTransform(const Level::TransformProperties& properties) {
    AbstractElement::SetTransform(properties);
    _placedRotation = _targetRotation = transform().localRotation();
    TurnIntoPhase();
}

void DoubleSidedElement::SetTheme(const Level::LevelTheme& theme) {
    _themeFront->SetTheme(theme, Level::ThemeGroup::Bounce);
    _themeBack->SetTheme(theme, Level::ThemeGroup::DeathWall);
}

Rect DoubleSidedElement::CalculateLocalBounds(const Level::SpawnSettings&,
                                              const Configurations::ElementConfiguration&) const {
    return SquareBounds(RequireComponent<CircleCollider>().radius());
}

void DoubleSidedElement::OnDisable() {
    // Or the tween would go on turning a disc that is no longer enabled.
    Tween::KillAll(&transform());
}

// Sets the disc, without a tween, to the angle it would have if it had been turning since time
// zero. With an interval of 2, a spin of 90 and the clock at 5, two turns are done: the angle is
// 180 past the placed one and the next step is due at 6.
void DoubleSidedElement::TurnIntoPhase() {
    if (!HasClock()) return;
    const float turns = std::floor(environment()->worldTimeScaled() / config()->spinInterval());
    _targetRotation = _placedRotation + std::fmod(config()->spinAmount() * turns, 360.0f);
    _nextSpinTime = config()->spinInterval() * (turns + 1.0f);
    Tween::KillAll(&transform());
    transform().setLocalRotation(_targetRotation);
}

void DoubleSidedElement::Step(float /*deltaTime*/, float /*maxY*/) {
    if (!HasClock() || environment()->worldTimeScaled() < _nextSpinTime) return;
    _targetRotation += config()->spinAmount();
    _nextSpinTime = environment()->worldTimeScaled() + config()->spinInterval();
    // The old tween has to go first, or two would pull at the same rotation when the interval is
    // shorter than kTurnTime.
    Tween::KillAll(&transform());
    Tween::LocalRotate(transform(), _targetRotation, kTurnTime).SetEase(Ease::InOutQuad);
}

void DoubleSidedElement::OnTriggerEnter(Collider& other) {
    RigidBody* body = other.attachedBody();
    if (!body) return;
    const Vec2 side = body->position() - transform().position2D();
    // The coming front is tried before the drawn one, and a body exactly edge-on, where the
    // product is zero, is flung rather than killed.
    if (glm::dot(side, front()) >= 0.0f) {
        Fling(*body, front());
    } else if (glm::dot(side, transform().up()) >= 0.0f) {
        Fling(*body, transform().up());
    } else if (auto* victim = other.GetComponent<IKillable>()) {
        victim->Kill(object());
    }
}

void DoubleSidedElement::Fling(RigidBody& body, Vec2 direction) {
    // The aim runs from the body to a point fixed by the disc and the direction, so bodies that
    // touch different spots of one face head for the same point.
    const Vec2 aim = transform().position2D() + Bouncer::AimOffset(direction, _pointDistance) - body.position();
    body.setVelocity(Bouncer::Throw(aim, _power, body.velocity()));
    Model::HapticsController::instance()->Bounce();
    Audio::PlaySound("Bounce", Audio::SoundGroup::PitchShift);
    _animationFront->SetAnimation(kFlingTrack, "Fling", false);
}

}
