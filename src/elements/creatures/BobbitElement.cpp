/*
 * Runs a worm through idle, triggered, attacking, cooldown and back to idle. A trigger callback
 * only sets a flag; `Step` reads it, makes the decisions, then steers the head and the eye. How
 * far the worm is out lives in `_lerpAmount`, which a single tween writes and which both
 * `StepReach` and `OnFixedUpdate` read: the first places the target of the head, the second slides
 * the body. From the lunge onwards the tweens' completion callbacks drive the state, not `Step`.
 * `SetTransform` has to run before the first step, as every distance is measured from the start
 * position it records.
 */
#include "elements/creatures/BobbitElement.h"

#include <array>

#include "audio/GameAudioController.h"
#include "elements/kit/MapTap.h"
#include "elements/kit/ViewportCollider2D.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/core/SmoothDamp.h"
#include "engine/data/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "framework/animation/AnimationController.h"
#include "game/GameSettings.h"
#include "game/IGameEnvironment.h"
#include "game/player/Player.h"
#include "render/eyes/SkeletonEyeball.h"
#include "render/layers/ThemeRenderer.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(BobbitElement, "BobbitElement");

using Audio::SoundGroup;
using Engine::Ease;
using Engine::Tween;
using Engine::Vec2;

namespace {

constexpr float kIKMinDistance = 0.9f;
constexpr float kIKDistanceModifier = 0.4f;
constexpr float kAxisAngle = 90.0f;  ///< Its up axis, in its own frame.
constexpr float kBuriedLength = 4.0f;

constexpr Vec2 kFirstFidgetDelay{2.0f, 6.0f};
constexpr Vec2 kFidgetDelay{2.0f, 9.0f};
constexpr std::array<std::string_view, 3> kFidgets{"AwakeIdol1", "AwakeIdol2", "AwakeIdol3"};
constexpr float kEyeWander = 40.0f;
constexpr float kEyeWanderRate = 0.3f;
constexpr float kHeadWander = 30.0f;
constexpr float kHeadWanderRate = 0.6f;

constexpr float kWakeClipSpeed = 0.4f;
constexpr float kWokenAmount = 0.1f;
constexpr float kBiteLead = 0.1f;  ///< The jaws start to close this long before the lunge ends.
constexpr float kCooldownTime = 1.5f;
constexpr float kRetractTime = 0.4f;
constexpr float kTapAwakeTime = 4.0f;

constexpr float kSightRadius = 0.25f;
constexpr float kSightStart = 0.6f;
constexpr float kReachLostAtMaxAngle = 0.8f;
constexpr float kAimShortfall = 0.25f;

constexpr float kAimSmoothTime = 0.15f;
constexpr float kRestSmoothTime = 2.0f;
constexpr float kMaxTurnSpeed = 200.0f;
constexpr Vec2 kAimBlendRange{0.05f, 0.2f};  ///< Of `lerpAmount`, over which the aim takes over from the rest angle.

double TimeAfter(Vec2 delayRange) {
    return Engine::Time::time() + Engine::Random::Range(delayRange.x, delayRange.y);
}

}

void BobbitElement::OnSpawn() {
    _rigidBody = &RequireComponent<Engine::RigidBody>();
    Tween::KillAll(this);
    _lerpAmount = 0.0f;
    _triggered = false;
    _layerPlayer = Engine::Layers::FromName("Player");
    _state = State::Idle;
    _IKAngleVel = 0.0f;
    // Out of reach until a waking sets a real time.
    _triggerTime = Engine::kMaxFloat;
    _deathTrigger->setEnabled(false);

    _viewCone->setEndHeight(_detectRadius);
    _viewCone->Rebuild();
    _animation->ClearState();
    _animation->setTimeScale(1.0f);
    _animationBlink->SampleAndHold("BobbitBlink", 1.0f);
    if (environment() && environment()->player()) _positionAttack = environment()->player()->rigidBody()->position();
}

void BobbitElement::SetTransform(const Level::TransformProperties& properties) {
    AbstractElement::SetTransform(properties);
    // Kept in world space, because the element itself moves away from here as it extends.
    _positionStart = transform().position2D();
    _lastPlayerDirection = transform().up();
    _IKAngle = kAxisAngle;
    _eyeball->SetEyelidRotation(kAxisAngle);
    StartRoutine(RoutineWakeUp());
}

void BobbitElement::SetTheme(const Level::LevelTheme& theme) {
    _themeRenderer->SetTheme(theme, Level::ThemeGroup::Bobbit);
    _themeRendererBlink->SetTheme(theme, Level::ThemeGroup::Bobbit);
}

Engine::Rect BobbitElement::CalculateLocalBounds(const Level::SpawnSettings&,
                                                 const Configurations::ElementConfiguration&) const {
    // With a detection radius of 5 this spans 2.5 to either side, 4 up and 4 down.
    return Engine::Rect::FromMinMax({-0.5f * _detectRadius, -kBuriedLength}, Vec2(0.5f, 0.8f) * _detectRadius);
}

void BobbitElement::OnDisable() {
    Tween::KillAll(this);
}

void BobbitElement::OnLevelReset() {
    // The clock that the decision waits for has been wound back.
    if (_state == State::Triggered) SetIdle();
}

Engine::Routine BobbitElement::RoutineWakeUp() {
    co_await Engine::NextFrame();
    // A frame has passed, and the worm may have been woken meanwhile; its waking clip must not be
    // replaced.
    if (_state == State::Idle) _animation->SetAnimation(0, kFidgets[0], false);
    _lastIdleTime = TimeAfter(kFirstFidgetDelay);
}

// While it is awake the state is not `Idle`, so further taps are ignored until the time is up.
Engine::Routine BobbitElement::RoutineTap() {
    WakeUp();
    co_await Engine::Seconds(kTapAwakeTime);
    SetIdle();
}

void BobbitElement::Step(float deltaTime, float /*maxY*/) {
    if (!environment()) return;
    Gaze gaze{kAxisAngle, transform().up()};
    Vec2 direction(0.0f);
    if (const Player* player = environment()->player()) {
        const Vec2 toPlayer = player->position() - _tip->position2D();
        // An idle worm ignores a player below its tip, but once awake it keeps following there.
        // For a dead player the last direction is held.
        const bool follows = !player->IsDead() && (toPlayer.y >= 0.0f || _state != State::Idle);
        direction = follows ? toPlayer : _lastPlayerDirection;
        StepHunt(*player, direction, gaze);
    } else {
        StepMap(gaze);
    }

    // Comes after the hunt, so that a lunge begun in this frame is already deadly and a worm in
    // any other state is not.
    _deathTrigger->setEnabled(_state == State::Attacking);
    StepReach(gaze.restAngle, deltaTime);
    _eyeball->Step(_triggered || _lerpAmount > 0.0f ? direction : gaze.eyeTarget, deltaTime);
    _lastPlayerDirection = direction;
}

void BobbitElement::StepIdle(Gaze& gaze) {
    const double now = Engine::Time::time();
    const Vec2 tip = _tip->position2D();
    const auto wander = [&](float rate, float degrees) {
        // Sampling at the tip's position makes worms in different places wander differently. Noise
        // of 0.5 means straight ahead; 0.75 turns the eye by 20 degrees.
        return Engine::Lerp(-degrees, degrees, Engine::PerlinNoise(tip.x + static_cast<float>(rate * now), tip.y));
    };
    gaze.eyeTarget = Engine::Rotated(gaze.eyeTarget, wander(kEyeWanderRate, kEyeWander));
    gaze.restAngle += wander(kHeadWanderRate, kHeadWander);

    if (now <= _lastIdleTime) return;
    // A blink is as likely as all the fidgets together.
    const auto choice = static_cast<std::size_t>(Engine::Random::Range(0, 2 * static_cast<int>(kFidgets.size())));
    // Of the six equally likely values, 0 to 2 pick a fidget and 3 to 5 a blink.
    if (choice < kFidgets.size()) {
        _animation->SetAnimation(0, kFidgets[choice], false);
    } else {
        _animationBlink->Play("BobbitBlink", 1.0f);
    }
    _lastIdleTime = TimeAfter(kFidgetDelay);
}

void BobbitElement::StepMap(Gaze& gaze) {
    StepIdle(gaze);
    if (_state == State::Idle && WasTappedOnMap(environment(), *_deathTrigger)) StartRoutine(RoutineTap());
}

// Handles only the waiting and the idle worm. The wait ends early if the player dies; otherwise
// the decision falls once, at `_triggerTime`, and leads either to a lunge or back to idle.
void BobbitElement::StepHunt(const Player& player, Vec2 direction, Gaze& gaze) {
    if (_state == State::Triggered) {
        if (!player.IsDead() && environment()->worldTime() < _triggerTime) return;
        // `direction` is the live vector from the tip here, since the player is alive and the worm
        // is not idle.
        if (!player.IsDead() && Validate(_tip->position2D(), player.position()) && CanReach(direction)) {
            Attack(glm::length(direction));
        } else {
            SetIdle();
        }
    } else if (_state == State::Idle && !player.IsDead()) {
        // The tween test keeps the worm from waking again while it is still sinking back.
        if (_triggered && !Tween::IsTweening(this)) {
            const float delay = environment()->settings()->bobbitTriggerDelay;
            WakeUp();
            _triggerTime = environment()->worldTime() + delay;
            Extend(kWokenAmount, delay, Ease::Linear);
        } else {
            StepIdle(gaze);
        }
    }
}

float BobbitElement::AttackDistance() const {
    // A target 5 away gives 3.4 with the default body length, one 2 away gives 2.
    return std::min(_bodyLength, glm::distance(_positionStart, _positionAttack));
}

// Both points are converted into the local frame every time, because the element moves while they
// stay fixed in the world.
void BobbitElement::StepReach(float restAngle, float deltaTime) {
    const Vec2 start = transform().InverseTransformPoint(_positionStart);
    const Vec2 attack = transform().InverseTransformPoint(_positionAttack);

    // Measured from the axis, so that a point behind the worm is clamped to its own side.
    const float wanted = Engine::DeltaAngle(kAxisAngle, IsAiming() ? Engine::AngleOf(attack - start) : restAngle);
    // Below 0.05 out the head keeps its rest angle, above 0.2 it aims fully. At the woken amount
    // of 0.1 it has turned a third of the way. A target 70 degrees off the axis is clamped to 55.
    const float target = Engine::LerpAngle(restAngle, kAxisAngle + Engine::Clamp(wanted, -_maxAngle, _maxAngle),
                                           Engine::InverseLerp(kAimBlendRange.x, kAimBlendRange.y, _lerpAmount));
    _IKAngle = Engine::SmoothDampAngle(_IKAngle, target, _IKAngleVel, IsAiming() ? kAimSmoothTime : kRestSmoothTime,
                                       deltaTime, kMaxTurnSpeed);

    // For an attack distance of 3, the target lies 3.4 from the start when fully out; at 0.1 out
    // the sum is only 0.7, so the minimum of 0.9 holds.
    const float reach = std::max(AttackDistance() * _lerpAmount + kIKDistanceModifier, kIKMinDistance);
    _IKTarget->setLocalPosition(start + Engine::Direction(_IKAngle) * reach);
}

void BobbitElement::OnFixedUpdate() {
    const Player* player = environment() ? environment()->player() : nullptr;
    if (!player) return;

    // The aim follows the player only in the first part of the extension. Past the latency setting
    // it is frozen, and the player can dodge the rest of the lunge.
    if (IsAiming() && !player->IsDead() && _lerpAmount < environment()->settings()->bobbitAttackPositionLatency) {
        const Vec2 from = _rigidBody->position();
        const Vec2 toPlayer = player->rigidBody()->position() - from;
        // Stops 0.25 short of the player; the lower limit of zero keeps a very close player from
        // turning the aim backwards.
        const Vec2 aim = from + Engine::Normalized(toPlayer) * std::max(0.0f, glm::length(toPlayer) - kAimShortfall);
        // Once the worm is further out, an aim outside the view is dropped and the last good one
        // stays.
        if (_lerpAmount < kWokenAmount || _viewCone->OverlapsPoint(aim)) _positionAttack = aim;
    }
    // The body slides along its axis only; any sideways reach comes from the head bending towards
    // its target.
    _rigidBody->MovePosition(_positionStart + transform().up() * AttackDistance() * _lerpAmount);
}

// Sight is clear if the sweep meets nothing, or meets the player before anything else. It starts
// 0.6 ahead, so things right at the tip do not count.
bool BobbitElement::Validate(Vec2 start, Vec2 end) const {
    const Vec2 direction = Engine::Normalized(end - start);
    const auto nearest = Engine::Physics::CircleCast(start + direction * kSightStart, kSightRadius, direction,
                                                     _viewCone->width(), _hitTestLayers);
    return !nearest || nearest->collider->object().layer() == _layerPlayer;
}

bool BobbitElement::CanReach(Vec2 direction) const {
    const float angle = std::abs(Engine::DeltaAngle(Engine::AngleOf(transform().up()), Engine::AngleOf(direction)));
    // Bending costs reach. With the defaults the limit is 3.4 straight ahead, 3.0 at 27.5 degrees
    // and 2.6 at 55.
    const float lost = kReachLostAtMaxAngle * Engine::InverseLerp(0.0f, _maxAngle, angle);
    return angle <= _maxAngle && glm::length(direction) <= _bodyLength - lost;
}

Tween BobbitElement::Extend(float amount, float duration, Ease ease) {
    // Two tweens writing `_lerpAmount` would fight. The id set below is what lets this call and
    // `IsTweening` find the running one.
    Tween::KillAll(this);
    return Tween::Field(this, _lerpAmount, amount, duration).SetId(this).SetEase(ease);
}

void BobbitElement::WakeUp() {
    _state = State::Triggered;
    Audio::PlaySound("BobbitPrepare", environment()->player() ? SoundGroup::PitchShift : SoundGroup::Game);
    // Slows the clip for the wind-up; `PlayBite` restores the normal speed.
    _animation->setTimeScale(kWakeClipSpeed);
    _animation->SetAnimation(0, "Attack_1", false);
    _lastIdleTime = TimeAfter(kFidgetDelay);
}

void BobbitElement::Attack(float distance) {
    _state = State::Attacking;
    const float speed = environment()->settings()->bobbitSpeed;
    // A distance of 3 at speed 10 takes 0.3 s, and the jaws then start to close after 0.2 s.
    // Without a speed the lunge is immediate.
    const float duration = speed > 0.0f ? distance / speed : 0.0f;
    Audio::PlaySound("BobbitAttack", SoundGroup::PitchShift);
    Extend(1.0f, duration, Ease::InOutQuad).OnComplete([this] { HandleAttackComplete(); });
    CallLater("StartCooldownAnimation", duration - kBiteLead, [this] { StartCooldownAnimation(); });
}

float BobbitElement::PlayBite() {
    _animation->setTimeScale(1.0f);
    const float duration = _animation->SetAnimation(0, "Attack_2", false).length();
    // Queued behind the bite, so the jaws finish closing before the worm relaxes.
    _animation->AddAnimation(0, "Return", false, duration);
    return duration;
}

void BobbitElement::StartCooldownAnimation() {
    const float duration = PlayBite();
    // Moves the whole range back by the length of the bite, since a fidget on the same track would
    // cut it off. A bite of 0.5 s gives 2.5 to 9.5 s.
    _lastIdleTime = TimeAfter(kFidgetDelay + duration);
    Audio::PlaySound("BobbitRetreat", SoundGroup::PitchShift, duration);
}

void BobbitElement::HandleAttackComplete() {
    // Leaving `Attacking` also makes the next `Step` switch off the death trigger.
    _state = State::Cooldown;
    Extend(0.0f, kCooldownTime, Ease::InOutQuad).OnComplete([this] { SetIdle(); });
}

void BobbitElement::SetIdle() {
    _state = State::Idle;
    // Still in the wind-up clip means that no bite followed, so the open jaws are closed here.
    // After a lunge `StartCooldownAnimation` has already done that.
    if (_animation->animationName() == "Attack_1") {
        PlayBite();
        Audio::PlaySound("BobbitRetreat", SoundGroup::Game);
    }
    Extend(0.0f, kRetractTime, Ease::InOutQuad);
}

}
