/*
 * Drives the player's state flags and keeps the body, eye and morph in line with them. `SetPull`
 * stores the aim, and `Step` eases the drawn pull towards it, places the metaballs and turns the
 * eye. `Jump` spends the aim: `PrepareJump` first leaves the blaster, pool, hold or flight that
 * the body is in, then `Jumper` launches it. `ResetPlayer` gives back what death and the exit
 * change, and also runs within the first jump from the pool. `OnWake` has to come before these,
 * since it finds the components and records the values that a reset restores.
 */
#include "game/player/Player.h"

#include "audio/GameAudioController.h"
#include "elements/grab/CheckpointElement.h"
#include "elements/grab/ToggleGrabbable.h"
#include "elements/launch/BounceElement.h"
#include "elements/pickups/DoubleJumpTokenElement.h"
#include "elements/wind/EffectorController.h"
#include "elements/zones/ExitElement.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Tween.h"
#include "game/GameInput.h"
#include "game/HapticsController.h"
#include "game/level/ThemeGroup.h"
#include "game/player/Jumper.h"
#include "game/player/PlayerMorph.h"
#include "render/eyes/PlayerEyeball.h"
#include "render/layers/RenderLayers.h"
#include "render/metaballs/MetaballCanvas.h"
#include "render/particles/DeathParticleSpawner.h"

namespace Pelmo::Game {

using namespace Engine;
using namespace Elements;

ENGINE_REGISTER(Player, "Player");

namespace {

const Vec4 kBodyChannels{1.0f, 0.0f, 1.0f, 1.0f};
const Vec4 kDropletChannels{1.0f, 0.0f, 0.0f, 0.0f};
constexpr int kDropletCount = 7;
constexpr float kFieldReach = 4.0f;
constexpr float kTailRadius = 0.11f;
constexpr float kTailLength = 0.35f;
constexpr float kPullSmoothing = 10.0f;

constexpr double kIdleInterval = 3.0;
constexpr float kSilentIdleChance = 0.4f;
constexpr float kFirstJumpEyeDelay = 0.1f;
constexpr float kSwellTime = 0.35f;
constexpr double kSwellEyeDelay = 0.25;

/// Where the eye would look for this element, if it is a way on.
std::optional<Vec2> LookTarget(const AbstractElement& element, const IGrabbable* held) {
    // Exact types are compared, so a subclass of one of these three goes on to the hold test
    // below.
    const std::type_info& type = typeid(element);
    if (type == typeid(ExitElement) || type == typeid(BounceElement) || type == typeid(DoubleJumpTokenElement)) {
        return element.transform().position2D();
    }
    if (type == typeid(ToggleGrabbable) && !static_cast<const ToggleGrabbable&>(element).IsOn()) return std::nullopt;
    const auto* hold = dynamic_cast<const IGrabbable*>(&element);
    if (!hold || hold == held) return std::nullopt;
    return Vec2(hold->jumpFromPosition());
}

}

Player::Player()
    : _ballBody(Vec2(0.0f), kBodyRadius, kFieldReach, kBodyChannels, false),
      _ballTail1(Vec2(0.0f), kTailRadius, kFieldReach, kBodyChannels, false) {}

bool Player::CanJump() const {
    return _jumper->CanJump() && !_isDead && !_isHidden;
}

bool Player::CanDoubleJump() const {
    return _hasDoubleJump && !_isInFloor && !_jumper->CanJump();
}

void Player::Step(std::span<const Handle<AbstractElement>> spawned) {
    const float realDelta = Time::unscaledDeltaTime();
    StepSwim();
    // Real time keeps the easing at the same pace in slow motion. A frame of 1/60 s closes about a
    // sixth of the gap.
    _pull = Lerp(_pull, _targetPull, realDelta * kPullSmoothing);
    PlaceBody();
    _eyeball->transform().setRotation(0.0f);
    _morph->SetPull(_targetPull, _pullDir, CanJump(), GameInput::HasInput());

    // The body has to be falling; otherwise a first jump that starts at or below this height would
    // count at once as a return to the pool.
    if (!_isInFloor && position().y <= _spawnPosition.y && _rigidBody->velocity().y < 0.0f) {
        EnterFloor();
        return;
    }
    if (Time::time() - _lastIdleTime > kIdleInterval && _jumper->CanJump() && !_isHidden) Idle();
    const bool pulling = _pull > kPullMin;
    _eyeball->Step(LookDirection(spawned), realDelta, false, pulling, pulling);
}

void Player::SetPull(bool showDir, float amount, Vec2 dir) {
    if (const auto audio = Audio::GameAudioController::instance()) {
        audio->SetPull(amount, _isInFloor || _isInCheckpoint, CanDoubleJump());
    }
    _targetPull = amount;
    _showDir = showDir;
    _pullDir = dir;
}

void Player::Jump(Vec2 force, bool usingBoost) {
    // Copied first, because leaving the pool runs `ResetPlayer`, which zeroes `_pullDir`; the
    // `SetPull` below puts the direction back.
    const Vec2 direction = _pullDir;
    PlaySound(PrepareJump());
    SetPull(false, 0.0f, direction);
    _didUseJumpBoost = usingBoost;
    _isInCheckpoint = false;
    _lastIdleTime = Time::time();
    // Raised before the launch, so on a jump from a hold the listeners still find it in
    // `_jumper->grabbed()`.
    EventJump(*this, nullptr, _rigidBody->position(), force);
    _jumper->Jump(force);
}

/// Leaves whatever it is in, and answers the sound of that.
std::string_view Player::PrepareJump() {
    // Tested first, because `DisableJump` leaves the `Jumper` as it is, and a blaster's shot could
    // otherwise pass for a plain jump or a double jump.
    if (_isHidden) {
        _isHidden = false;
        _eyeball->Show(0.0f);
        ShowBody(true);
        return "BlasterShoot";
    }
    if (_isInFloor) {
        // The reset raises `_isInFloor` again and hides the eye, so both are set after it.
        ResetPlayer(false, _startPosition);
        _eyeball->Show(kFirstJumpEyeDelay);
        Model::HapticsController::instance()->ExitFloor();
        _isInFloor = false;
        return "FirstJump";
    }
    if (_jumper->CanJump()) return IsActiveCheckpoint(_jumper->grabbed()) ? "CheckpointExit" : "Jump";

    // Reached in flight. A grab, a new token or a wall touch turns the effectors on again through
    // `RestoreEffectors`.
    if (const auto effectors = EffectorController::instance(); effectors && _hasDoubleJump) {
        effectors->DisableAllEfectors();
    }
    _hasDoubleJump = false;
    _morph->Hide(false);
    // The aim line starts where the body is drawn, which the simulation is up to a step ahead of.
    _rigidBody->setPosition(position());
    return "DoubleJump";
}

void Player::Kill(SceneObject& killer) {
    if (_isDead) return;
    // Set before the rest, so that a second killer, or one that a listener of `EventDead` brings
    // in, is turned away.
    _isDead = true;
    StopAllRoutines();
    _eyeball->Hide(false, true);
    _morph->Hide(true);
    ShowBody(false);
    _jumper->setEnabled(false);
    // `ResetPlayer` undoes both steps: it enables the `Jumper`, whose `ResetJumper` enables the
    // collider.
    _jumper->jumpCollider()->setEnabled(false);
    DeathParticleSpawner::instance()->SpawnAt(transform().position(), kDropletChannels, kDropletCount);
    PlaySound("Death");
    EventDead(*this, killer);
}

void Player::DisableJump() {
    _isHidden = true;
    _hasDoubleJump = false;
}

void Player::ResetPlayer(bool clearAll, Vec2 position) {
    if (clearAll) {
        _hasJumped = _hasDoubleJump = false;
        _lastIdleTime = Time::time();
        // The exit's drag tween has the body as its id. Left running, it would go on writing the
        // drag and start the metamorphosis after the reset.
        Tween::KillAll(_rigidBody.get());
    }
    // Ends a pending reveal, exit or swim stroke; the next line drops the delayed call that would
    // finish the metamorphosis.
    StopAllRoutines();
    CancelAllCalls();
    _isHidden = _isDead = _isInExit = _isInCheckpoint = _hasMetamorphed = _hasGrabbed = false;
    _isInFloor = true;

    _jumper->setEnabled(true);
    _jumper->pushEnabled = true;
    _jumper->ResetJumper();
    _rigidBody->setPosition(position);
    _rigidBody->setDrag(_startDrag);
    _rigidBody->setGravityScale(_startGravity);

    // A reveal may have been cut short.
    Tween::KillAll(&_ballBody);
    _ballBody.setRadius(kBodyRadius);
    // A full reset leaves the body unseen until `MoveTo`, `Reveal` or the first jump shows it.
    ShowBody(!clearAll);
    _eyeball->Hide(false, true);
    _morph->Hide(true);
    SetPull(false, 0.0f, Vec2(0.0f));
    PlaceBody();
}

void Player::MoveTo(IGrabbable& grabbable) {
    ShowBody(true);
    _eyeball->Show(0.0f);
    _hasJumped = true;
    _isInFloor = false;
    // `ResetJumper` leaves the body kinematic, and the spring could not move it in that state.
    _rigidBody->SetIsKinematic(false);
    _jumper->MoveTo(grabbable);
    // The forced grab above reaches `HandleGrabbed`, which can raise this flag but not lower it;
    // here it is set either way.
    _isInCheckpoint = IsActiveCheckpoint(&grabbable);
    if (auto* checkpoint = dynamic_cast<CheckpointElement*>(&grabbable)) checkpoint->SetAttached(*this);
}

void Player::Reveal(float delay) {
    StartRoutine(RoutineReveal(delay));
}

void Player::SetTheme(const Level::LevelTheme& theme) {
    _eyeball->SetTheme(theme, Level::ThemeGroup::Eyeball);
    _eyeball->SetLayers(RenderLayers::NameToLayer("PlayerEye"), RenderLayers::NameToLayer("PlayerPupil"));
}

void Player::SetColours(const Level::LevelTheme& theme) {
    _eyeball->SetColours(theme, Level::ThemeGroup::Eyeball);
}

void Player::OnWake() {
    _rigidBody = &RequireComponent<RigidBody>();
    _jumper = &RequireComponent<Jumper>();
    _jumper->EventGrabbed.Add(this, &Player::HandleGrabbed);
    _startPosition = position();
    _startDrag = _rigidBody->drag();
    _startGravity = _rigidBody->gravityScale();
    _layerWall = Layers::FromName("Wall");
    _layerBounce = Layers::FromName("Bounce");
}

void Player::OnStart() {
    if (const auto canvas = MetaballCanvas::instance()) {
        canvas->Add(_ballBody);
        canvas->Add(_ballTail1);
    }
}

void Player::PlaySound(std::string_view key, float delay) {
    Audio::PlaySound(key, Audio::SoundGroup::Player, delay);
}

void Player::ShowBody(bool shown) {
    _ballBody.setActive(shown);
    _ballTail1.setActive(shown);
}

void Player::PlaceBody() {
    _ballBody.position = position();
    // The length follows the eased pull and the radius the target. With both at 0.5 the tail sits
    // 0.175 behind the body and has a radius of 0.055.
    _ballTail1.position = position() - _pullDir * (_showDir ? kTailLength * _pull : 0.0f);
    _ballTail1.setRadius(_showDir ? kTailRadius * _targetPull : 0.0f);
}

void Player::EnterFloor() {
    PlaySound("EnterSoup");
    _isInFloor = true;
    _hasJumped = _hasDoubleJump = _hasGrabbed = false;
    _eyeball->Hide(true, false);
    _morph->Hide(false);
    EventInFloor(*this);
}

void Player::Idle() {
    if (_targetPull < kPullMin && Random::Value() > kSilentIdleChance && !_isInFloor) PlaySound("Idle");
    // The pause counts from the end of what `Idle` answers: after an answer of 1, the next idle
    // comes more than 4 s from now.
    _lastIdleTime = Time::time() + _eyeball->Idle(_targetPull > kPullMin, 0.0f);
}

Vec2 Player::LookDirection(std::span<const Handle<AbstractElement>> spawned) const {
    // The order is a ranking: exit, pool, aim, flight, and at rest the nearest target above.
    if (_isInExit) return {0.0f, 1.0f};
    if (_isInFloor) return Vec2(0.0f);
    if (_targetPull > kPullMin) return _pullDir;
    if (!_jumper->CanJump()) return _rigidBody->velocity();

    const Vec2 eye = position();
    Vec2 nearest(0.0f);
    float nearestDistance = kMaxFloat;
    for (const AbstractElement* element : spawned) {
        const std::optional<Vec2> target = element ? LookTarget(*element, _jumper->grabbed()) : std::nullopt;
        // Targets level with the eye or below it are passed over, and of two at the same distance
        // the earlier one stays.
        if (!target || target->y <= eye.y || glm::distance(*target, eye) >= nearestDistance) continue;
        nearest = *target;
        nearestDistance = glm::distance(nearest, eye);
    }
    return nearest - eye;
}

Routine Player::RoutineReveal(float delay) {
    _eyeball->Hide(false, true);
    ShowBody(false);
    _ballBody.setRadius(0.0f);
    // The frames that follow a reset are long ones, and must not eat into the delay.
    co_await NextFrame();
    co_await NextFrame();
    co_await Seconds(delay);

    PlaySound("CheckpointRespawn");
    _ballBody.setActive(true);
    // Keyed to `_ballBody`, which lets `ResetPlayer` kill it by that key. The eye appears after
    // 0.25 s, before the swell of 0.35 s is over.
    Tween::Between(&_ballBody, 0.0f, kBodyRadius, kSwellTime, [this](float radius) {
        _ballBody.setRadius(radius);
    }).SetEase(Ease::OutBack);
    co_await Seconds(kSwellEyeDelay);
    _eyeball->Show(0.0f);
    _ballTail1.setActive(true);
}

}
