/*
 * Aims the barrel in two ways on top of the shared blaster. One element steps through an arc,
 * deriving its step from the world clock and turning there with a tween; the other takes its angle
 * from the path that its MovementController follows. In both the base class keeps the catching and
 * the shooting, and asks for the launch direction when it fires.
 */
#include "elements/launch/BlasterElement.h"

#include "elements/kit/MovementController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Register.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Tween.h"
#include "framework/animation/AnimationController.h"
#include "game/IGameEnvironment.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

ENGINE_REGISTER(BlasterElement, "BlasterElement");
ENGINE_REGISTER(MovingBlasterElement, "MovingBlasterElement");

// Guards the divisions elsewhere: GetTick divides by the interval and GetAngle by the steps less
// one.
bool BlasterElement::HasArc() const {
    return environment() && config() && config()->arcSteps() >= 2 && config()->changeInterval() > 0.0f;
}

int BlasterElement::GetTick() const {
    return HasArc() ? std::max(FloorToInt(environment()->worldTime() / config()->changeInterval()), 0) : 0;
}

float BlasterElement::GetAngle(int tick) const {
    if (!HasArc()) return 0.0f;
    const double steps = config()->arcSteps();
    const double count = static_cast<double>(_startStep) + std::max(tick, 0);
    // With 3 steps, a count of 3 turns back to step 1 when it ping-pongs, and starts over at step
    // 0 when it repeats.
    const double step = config()->pingPong() ? PingPong(count, steps - 1.0) : Repeat(count, steps);
    // Centres the arc on the element's up: 3 steps over 90 give -45, 0 and 45.
    return config()->arcSize() * static_cast<float>(step / (steps - 1.0) - 0.5);
}

void BlasterElement::SetTransform(const Level::TransformProperties& properties) {
    AbstractBlasterElement::SetTransform(properties);
    // A turn still running would overwrite the rotation set below.
    Tween::KillAll(&barrel());
    _tick = GetTick();
    // The barrel rests at the angle of the tick before, as in Step. GetAngle lifts -1 to 0, so
    // ticks 0 and 1 share the starting angle.
    barrel().setLocalRotation(GetAngle(_tick - 1));
}

void BlasterElement::Step(float deltaTime, float maxY) {
    AbstractBlasterElement::Step(deltaTime, maxY);
    // Stores the new tick even when it returns, and goes on only when the tick has changed.
    if (const int tick = GetTick(); std::exchange(_tick, tick) == tick || !HasArc()) return;
    const float from = barrel().localRotation();
    Tween::KillAll(&barrel());
    // Adds the signed difference to turn the short way: from 170 to -170 the goal is 190, a turn
    // of 20 and not of 340.
    Tween::LocalRotate(barrel(), from + DeltaAngle(from, GetAngle(_tick - 1)), config()->changeTime())
        .SetEase(Ease::InOutQuad);
}

Vec2 BlasterElement::GetLaunchDirection() const {
    const auto offBarrel = [this](float angle) { return std::abs(DeltaAngle(barrel().localRotation(), angle)); };
    // A shot during a turn snaps to the nearer of two steps. With the barrel at 30 and steps at 0
    // and 45, it leaves at 45.
    const float angle = std::ranges::min({GetAngle(_tick), GetAngle(_tick - 1)}, {}, offBarrel);
    return Rotated(transform().up(), angle);
}

Vec3 MovingBlasterElement::GetPositionInTime(float seconds) const {
    return _movementController->GetPositionInTime(seconds);
}

void MovingBlasterElement::OnSpawn() {
    AbstractBlasterElement::OnSpawn();
    _movementController->Setup(config(), environment(), true, _timeOffset, _speedOverride);
    // Comes after Setup, since the normal is read from the configuration stored there.
    SetOrientation();
}

void MovingBlasterElement::SetTheme(const Level::LevelTheme& theme) {
    _spriteBlaster->setColor(theme.GetThemeSpriteColor(Level::ThemeGroup::Player));
}

void MovingBlasterElement::Step(float deltaTime, float maxY) {
    AbstractBlasterElement::Step(deltaTime, maxY);
    SetOrientation();
}

void MovingBlasterElement::SetOrientation() const {
    // The barrel shoots along its up, at right angles to the path: along the element's up on a
    // line, and away from the centre on a circle or an arc.
    barrel().setLocalRotation(AngleOf(_movementController->GetNormal()));
}

Rect MovingBlasterElement::CalculateLocalBounds(const Level::SpawnSettings&,
                                                const Configurations::ElementConfiguration& configuration) const {
    return MovementController::GetLocalBounds(configuration, kBoundsExpand);
}

}
