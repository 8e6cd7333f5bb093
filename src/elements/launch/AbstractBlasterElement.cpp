/*
 * Runs a hold as a small state machine: CanHold admits the player, OnEnter starts the swallow, and
 * Step then follows either the finger or a timer until Fire launches the player. The routines
 * share the flags _active and _entered, so whoever starts a new phase first stops the routines
 * that could still write to them. Rest returns everything to the open pose, on spawning and when
 * the player is lost.
 */
#include "elements/launch/AbstractBlasterElement.h"

#include "audio/GameAudioController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Interface.h"
#include "framework/animation/AnimationController.h"
#include "game/IGameEnvironment.h"
#include "game/level/LevelTheme.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "render/skeleton/SkeletonUtils.h"

namespace Pelmo::Game::Elements {
namespace {

using namespace Engine;
namespace SkeletonUtils = Skeleton::SkeletonUtils;

constexpr Vec2 kSeat{0.0f, 0.2f};
constexpr float kMuzzleDistance = 0.89f;
/// Behind the player's eye while it is open, and before it once it has closed over the player.
constexpr float kOpenDepth = 3.0f;
constexpr float kClosedDepth = 0.0f;
constexpr float kSwallowDelay = 0.15f;
/// The end of the swallow, in which a squeeze may already start.
constexpr float kSwallowTail = 0.3f;

}

Vec3 AbstractBlasterElement::jumpFromPosition() const {
    return {_blaster->transform().TransformPoint(anchorPosition()), 0.0f};
}

// The barrel is a child of the body, so turning the seat by its local rotation gives a point in
// the body's space, which jumpFromPosition then takes to the world.
Vec2 AbstractBlasterElement::anchorPosition() const {
    return Rotated(kSeat, _container->localRotation());
}

Vec2 AbstractBlasterElement::GetLaunchDirection() const {
    return _container->up();
}

void AbstractBlasterElement::OnSpawn() {
    // So far in the past that the timeout after a shot cannot block the first catch.
    _lastActiveTime = -kMaxFloat;
    Rest();
}

void AbstractBlasterElement::Rest() {
    _active = _entered = _mouseDown = false;
    ForgetHolder();
    StopAllRoutines();
    _particles->object().SetActive(false);
    _particlesDirection->object().SetActive(false);
    SetForegroundDepth(kOpenDepth);
    // Holds the first frame of the entering clips, which serves as the idle pose.
    SkeletonUtils::SampleAndHold(*_animationForeground, "EnterFG", 0.0f, 0);
    SkeletonUtils::SampleAndHold(*_animationBackground, "EnterBG", 0.0f, 0);
}

void AbstractBlasterElement::SetTheme(const Level::LevelTheme& theme) {
    for (const auto& rig : {_animationForeground, _animationBackground}) {
        theme.ApplyToSpriteRenderer(*rig, Level::ThemeGroup::Blaster);
    }
    for (const auto& effect : {_particles, _particlesDirection}) {
        theme.ApplyToSpriteRenderer(effect->RequireComponent<Renderer>(), Level::ThemeGroup::BlasterParticles);
    }
}

bool AbstractBlasterElement::CanHold(const Jumper& jumper) const {
    const Player* player = environment() ? environment()->player() : nullptr;
    if (_active || !player || player->jumper() != &jumper) return false;
    const float sinceShot = environment()->worldTime() - _lastActiveTime;
    // A negative value means that the world clock was set back after the shot, as from 12 to 0.
    // Without the first test the blaster would refuse the player until the clock had passed 12
    // again.
    return sinceShot <= 0.0f || sinceShot >= kActiveTimeout;
}

bool AbstractBlasterElement::OnEnter(Jumper& jumper) {
    if (!SingleGrabbable::OnEnter(jumper)) return false;
    // A finger already down on arrival does not count: its release must not fire, only that of a
    // press made inside.
    _mouseDown = false;
    // The end of an earlier Fire may still be waiting, and would put the foreground back to its
    // open depth over the player just caught.
    StopAllRoutines();
    StartRoutine(Enter());
    return true;
}

void AbstractBlasterElement::Step(float /*deltaTime*/, float /*maxY*/) {
    if (!_active) return;
    // The player was killed, or the level was reset around it: there is nobody left to shoot.
    if (!holder() || holder()->grabbed() != this) return Rest();
    // Repeated on every step because the barrel may have turned, and the seat with it.
    holder()->SetAnchor(anchorPosition());
    if (!_autoFire) {
        ReadFinger();
    } else if (environment()->worldTime() >= _autoFireTriggerTime) {
        // A swallow may still be under way when the delay is short. Left running, it would set
        // _entered after the shot.
        StopAllRoutines();
        StartRoutine(Fire());
    }
}

void AbstractBlasterElement::ReadFinger() {
    const Input& input = Input::instance();
    // A press on the interface leaves _mouseDown unset, so its release is ignored as well.
    if (input.WasPressed() && !Interface::instance().IsPointerOver(input.position())) {
        _mouseDown = true;
        // Squeeze itself waits for the swallow to end, so an early press is not lost.
        StartRoutine(Squeeze());
    } else if (input.WasReleased() && std::exchange(_mouseDown, false)) {
        // Drops a squeeze that is still waiting or it would play after the shot. Fire does not
        // wait for the swallow, so a quick tap shoots at once.
        StopAllRoutines();
        StartRoutine(Fire());
    }
}

// Both rigs share a clip's base name: "Enter" plays EnterFG in front and EnterBG behind.
void AbstractBlasterElement::PlayRigs(std::string_view clip) const {
    _animationForeground->SetAnimation(0, fmt::format("{}FG", clip), false);
    _animationBackground->SetAnimation(0, fmt::format("{}BG", clip), false);
}

void AbstractBlasterElement::SetForegroundDepth(float depth) const {
    Transform& rig = _animationForeground->transform();
    rig.setLocalPosition(Vec3(Vec2(rig.localPosition()), depth));
}

Routine AbstractBlasterElement::Enter() {
    environment()->player()->DisableJump();
    _active = true;
    // The delay counts from the catch, not from the end of the swallow.
    _autoFireTriggerTime = environment()->worldTime() + _autoFireDelay;
    co_await Seconds(kSwallowDelay);
    SetForegroundDepth(kClosedDepth);
    PlayRigs("Enter");
    // A clip of 0.8 seconds lets the squeeze begin 0.5 seconds after the clip started.
    co_await Seconds(SkeletonUtils::GetAnimationDuration(*_animationForeground, "EnterFG") - kSwallowTail);
    _entered = true;
}

Routine AbstractBlasterElement::Squeeze() {
    co_await Until([this] { return _entered; });
    Audio::PlaySound("BlasterCompress");
    _particles->object().SetActive(true);
    _particles->Play("BlasterBurst");
    PlayRigs("squeeze");
}

Routine AbstractBlasterElement::Fire() {
    // Cleared first, so that Step no longer anchors the player or reads the finger once the shot
    // is under way.
    _active = _entered = false;
    const Vec2 direction = GetLaunchDirection();
    Player& player = *environment()->player();
    // The flight starts at the seat, wherever the player's body was when the shot came.
    player.transform().setPosition(Vec2(jumpFromPosition()));
    player.Jump(direction * _force, true);
    // Starts the timeout that CanHold checks, without which the blaster could catch the player
    // again on its way out.
    _lastActiveTime = environment()->worldTime();

    PlayRigs("Shoot");
    _particles->object().SetActive(false);
    Transform& puff = _particlesDirection->transform();
    puff.object().SetActive(true);
    puff.setPosition(_blaster->transform().position2D() + direction * kMuzzleDistance);
    // The effect points up when unrotated: a shot straight up has the angle 90 and needs a
    // rotation of 0.
    puff.setRotation(AngleOf(direction) - 90.0f);
    // Waits for the longer of the effect and the clip, so that neither is cut off before the
    // foreground opens again.
    co_await Seconds(std::max(_particlesDirection->Play("BlasterDirection"),
                              SkeletonUtils::GetAnimationDuration(*_animationForeground, "ShootFG")));
    puff.object().SetActive(false);
    SetForegroundDepth(kOpenDepth);
}

}
