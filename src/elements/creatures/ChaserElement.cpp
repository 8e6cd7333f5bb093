/*
 * Runs a chaser from sleep to hunt and back through one coroutine, RoutineJump, which SetTransform
 * starts and StopChasing can stop. Each pass waits out a leap, hops in Chase or tests whether to
 * wake, and then pauses in RoutineRest. OnSpawn creates the pad, so SetTransform has to come after
 * it to place the pad and start the routine. _isJumpingToWall links a leap to its landing:
 * JumpToWall sets it when it finds a wall, and OnGrabbed clears it once the pad is held.
 */
#include "elements/creatures/ChaserElement.h"

#include "audio/GameAudioController.h"
#include "elements/creatures/ChaserController.h"
#include "elements/creatures/ChaserGrabbable.h"
#include "elements/creatures/ChaserStickyPad.h"
#include "elements/hazards/MovingDeathArea.h"
#include "elements/launch/AbstractBlasterElement.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Register.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "game/GameEngine.h"
#include "game/GameSettings.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "render/eyes/PlayerEyeball.h"
#include "render/layers/ThemeRenderer.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(ChaserElement, "ChaserElement");

using Engine::CastHit;
using Engine::Vec2;
namespace Physics = Engine::Physics;

namespace {

constexpr float kStickyPadOffset = -0.22f;
constexpr float kOutrunDistance = 20.0f;
constexpr float kCloseDistance = 2.0f;  ///< From this near the player it rests longest.
constexpr float kDropFromWall = 1.0f;   ///< How far down its first hop may go.
constexpr float kWarningTime = 0.45f;   ///< It bristles for this long before a hop.
constexpr double kStickTime = 0.5;
constexpr double kLeapAgainTime = 0.2;
constexpr float kUp = 90.0f;
constexpr float kSoundRange = 5.0f;
constexpr float kSoundFallOff = 2.0f;

// A hold with a chaser on it is refused. That includes the one this chaser hangs on, so it can't
// hop in place.
bool MayJumpTo(const IGrabbable& hold) {
    for (int i = 0; i < hold.GetAttachedCount(); ++i) {
        if (ChaserElement::Owns(hold.GetAttachedAt(i))) return false;
    }
    return !dynamic_cast<const AbstractBlasterElement*>(&hold);
}

}

template <class Hold>
bool ChaserElement::Holds() const {
    return dynamic_cast<const Hold*>(jumper()->grabbed()) != nullptr;
}

bool ChaserElement::Owns(const Jumper* jumper) {
    return jumper && jumper->GetComponent<ChaserElement>();
}

ChaserStickyPad* ChaserElement::stickyPad() const {
    return _stickyPad;
}

void ChaserElement::OnSpawn() {
    HoppingCreature::OnSpawn();
    // Beside the chaser, not below it: the pad stays behind when it hops.
    if (!_stickyPad)
        _stickyPad =
            &Engine::Instantiate(*_templateStickyPad, transform().parent()).RequireComponent<ChaserStickyPad>();
    Revive();
    _startedChasing = _isJumpingToWall = false;
    _target = nullptr;
    // This height blocks nothing, since waking asks for `seenAt.y < _blockY`.
    StopChasing(true, Engine::kMaxFloat);
}

void ChaserElement::SetTransform(const Level::TransformProperties& properties) {
    HoppingCreature::SetTransform(properties);
    // Its own up axis serves as the gaze until Live takes a direction from the player. It also
    // places the pad: at rotation 0, that is 0.22 below the chaser.
    _lastPlayerDirection = Engine::Rotated(Vec2(0.0f, 1.0f), transform().rotation());
    if (!_stickyPad) return;
    PlacePad(transform().position2D() + kStickyPadOffset * _lastPlayerDirection, transform().rotation(), true);
    jumper()->MoveTo(*_stickyPad);
    if (engine()) _routineJump = StartRoutine(RoutineJump());
}

void ChaserElement::SetTheme(const Level::LevelTheme& theme) {
    HoppingCreature::SetTheme(theme);
    _themeRenderer->SetTheme(theme, Level::ThemeGroup::ChaserGrabPoint);
    eyeball().skeleton().ClearState();
    eyeball().skeleton().SetAnimation(0, "ChaserIdol", true);
    _spines->ClearState();
    _spines->SetAnimation(0, "Asleep", true);
}

void ChaserElement::OnDisable() {
    HoppingCreature::OnDisable();
    StopChasing(true, Engine::kMaxFloat);
    if (_stickyPad) _stickyPad->Hide(true);
}

void ChaserElement::OnDestroy() {
    if (_stickyPad) _stickyPad->object().Destroy();
}

void ChaserElement::Kill(Engine::SceneObject& killer) {
    if (!IsDead() && !killer.GetComponentInParent<ChaserElement>() && !killer.GetComponentInParent<MovingDeathArea>())
        Die();
}

// Waking also lifts the block height. The mood is replayed only on a real change in an active
// chaser, but the controller is told on each call.
void ChaserElement::ToggleChasing(bool chasing) {
    const bool changed = std::exchange(_isChasing, chasing) != chasing;
    if (chasing) {
        _startedChasing = true;
        _blockY = Engine::kMaxFloat;
        Audio::PlaySound("ChaserAlerted");
    }
    if (changed && IsActiveAndEnabled()) PlayMood();
    if (ChaserController* controller = ChaserController::instance()) controller->ChaserUpdated(*this);
}

void ChaserElement::StopChasing(bool endLoop, float blockY) {
    _blockY = blockY;
    ToggleChasing(false);
    if (endLoop) _routineJump.Stop();
}

void ChaserElement::PlayMood() {
    Engine::SkeletonAnimation& eye = eyeball().skeleton();
    eye.SetAnimation(0, _isChasing ? "ChaserWakeUp" : "ChaserSleep", false);
    eye.AddAnimation(0, _isChasing ? "blink" : "ChaserIdol", true, 0.0f);
    _spines->SetAnimation(0, _isChasing ? "Awake" : "Asleep", true);
}

void ChaserElement::Live(float deltaTime) {
    const Vec2 toPlayer = player().position() - position();
    // Before its first chase it ignores a player who is dead or below it and keeps its last gaze.
    // Once it has chased, it follows the player regardless.
    if (_startedChasing || (!player().IsDead() && toPlayer.y >= 0.0f)) _lastPlayerDirection = toPlayer;
    Look(_lastPlayerDirection, deltaTime);
}

Engine::Routine ChaserElement::RoutineJump() {
    // In a reset, the player is put back after the elements.
    co_await Engine::NextFrame();
    do {
        const Vec2 seenAt = player().position();
        const float distance = glm::distance(position(), seenAt);
        if (_isJumpingToWall) {
            co_await Engine::NextFrame();
        } else if (_isChasing) {
            Chase();
        } else if (distance < _chaseDistance && seenAt.y > position().y && seenAt.y < _blockY) {
            while (!player().jumper()->grabbed()) co_await Engine::NextFrame();
            // Waiting for a grab gives _target a hold to remember. The path is tested to seenAt,
            // where the player was when this pass began.
            if (IsPathClear(seenAt) || Holds<ChaserGrabbable>()) {
                ToggleChasing(true);
                _target = player().jumper()->grabbed();
            }
        }
        co_await RoutineRest(_isChasing ? GetJumpDelay(distance) : engine()->settings()->chaserDelay);
    } while (!player().IsDead());
    ToggleChasing(false);
}

// Waits at least one frame, which keeps RoutineJump from looping without a pause, and ends early
// once the player is in the floor. The bristle plays once per rest; a rest of 0.3 s is shorter
// than the warning, so it starts at once.
Engine::Routine ChaserElement::RoutineRest(float seconds) {
    const float end = environment()->worldTime() + seconds;
    bool warned = false;
    do {
        if (_isChasing && environment()->worldTime() >= end - kWarningTime && !std::exchange(warned, true)) {
            _spines->SetAnimation(0, "Bristle", false);
            _spines->AddAnimation(0, "Awake", true, 0.0f);
        }
        co_await Engine::NextFrame();
    } while (environment()->worldTime() < end && !player().IsInFloor());
}

float ChaserElement::GetJumpDelay(float playerDistance) const {
    // With _jumpDelayDistance at 4, a gap of 4 gives 0 and the shortest delay, 3 gives 0.5, and 2
    // gives 1 and the longest. On a ChaserGrabbable a gap of 3 counts as 0.25.
    const float closeness = Engine::InverseLerp(_jumpDelayDistance, kCloseDistance, playerDistance);
    const GameSettings& settings = *environment()->settings();
    return Engine::Lerp(settings.chaserJumpDelayMin, settings.chaserJumpDelayMax,
                        Holds<ChaserGrabbable>() ? closeness / 2.0f : closeness);
}

// The order of the tests matters. Above the player, a chaser on an ordinary hold must leap to a
// wall, while one on its pad or on a ChaserGrabbable just falls asleep where it is.
void ChaserElement::Chase() {
    const float lead = player().position().y - position().y;
    if (lead < 0.0f && !Holds<ChaserStickyPad>() && !Holds<ChaserGrabbable>()) {
        JumpToWall();
        return;
    }
    if (lead < 0.0f || player().IsDead() || (_canOutrun && lead > kOutrunDistance)) {
        ToggleChasing(false);
        return;
    }
    if (!jumper()->CanJump()) return;

    const IGrabbable* hold = ChooseHold();
    // Cleared after the first choice, so the hold that the player had at the waking is favoured
    // for one hop only.
    _target = nullptr;
    if (!hold) return;
    if (hold == player().jumper()->grabbed()) {
        Audio::PlaySound("ChaserCatch");
    } else {
        Audio::PlaySoundAt("ChaserJump", position(), kSoundRange, kSoundFallOff);
    }
    HopTo(AimAt(*hold));
    _stickyPad->Hide(false);
}

/// From a wall, the nearest hold; from anywhere else, the one nearest to the player.
IGrabbable* ChaserElement::ChooseHold() const {
    // A kinematic body marks a chaser that has settled on its pad; HandleAttachedToWall makes it
    // so.
    const bool onWall = _stickyPad->IsShowing() && jumper()->rigidBody()->IsKinematic();
    const Vec2 goal = onWall ? position() : player().position();
    IGrabbable* best = nullptr;
    float bestScore = Engine::kMaxFloat;
    for (AbstractElement* element : neighbours()) {
        IGrabbable* hold = AsNextHold(element, onWall ? kDropFromWall : 0.0f);
        if (!hold || !MayJumpTo(*hold) || !IsInReach(hold->jumpFromPosition())) continue;
        const float score = glm::distance(Vec2(hold->jumpFromPosition()), goal);
        // The path is tested last, and only for a hold that would win. On a tie the earlier one
        // stays.
        if (score >= bestScore || !IsPathClear(AimAt(*hold))) continue;
        if (hold == _target && !onWall) return hold;
        best = hold;
        bestScore = score;
    }
    return best;
}

void ChaserElement::OnGrabbed(IGrabbable& /*hold*/, bool placed) {
    if (!placed) Audio::PlaySoundAt("ChaserGrab", position(), kSoundRange, kSoundFallOff);
    if (Holds<ChaserStickyPad>()) {
        _isJumpingToWall = false;
        CallLater("HandleAttachedToWall", kStickTime, [this] { HandleAttachedToWall(); });
    } else if (_isJumpingToWall) {
        // Another hold caught it on the way to the wall, so it leaps again.
        CallLater("JumpToWall", kLeapAgainTime, [this] { JumpToWall(); });
    }
}

void ChaserElement::JumpToWall() {
    // In a leap the pad is showing already; the flag lets a retry through to choose a wall afresh
    // and move the pad.
    if (_stickyPad->IsShowing() && !_isJumpingToWall) return;
    const std::optional<CastHit> wall = ChooseWall();
    _isJumpingToWall = wall.has_value();
    if (wall) {
        // A surface that faces up gives 90 - 90 = 0, so the pad's up axis points along the normal.
        PlacePad(wall->point, Engine::AngleOf(wall->normal) - kUp, false);
        HopTo(wall->point);
    } else {
        _stickyPad->Hide(false);
    }
    ToggleChasing(false);
}

/// The nearer one, unless something deadly is on that side.
std::optional<CastHit> ChaserElement::ChooseWall() const {
    const auto cast = [this](float side, Engine::LayerMask layers) {
        return Physics::Raycast(position(), {side, 0.0f}, Physics::kUnlimited, layers);
    };
    const auto wallOn = [&](float side) {
        // A distance of 0 means that the ray began inside the collider, which gives no point to
        // leap to.
        const std::optional<CastHit> hit = cast(side, _wallJumpLayers);
        return hit && hit->distance > 0.0f ? hit : std::nullopt;
    };
    const std::optional<CastHit> right = wallOn(1.0f);
    const std::optional<CastHit> left = wallOn(-1.0f);
    if (!right || cast(1.0f, _wallJumpAvoidLayers)) return left;
    // With the right wall at 3 and the left at 5 it takes the right. At 5 and 3 it takes the left,
    // unless the avoid layers are hit there. Equal distances give the left.
    return !left || right->distance < left->distance || cast(-1.0f, _wallJumpAvoidLayers) ? right : left;
}

void ChaserElement::HandleAttachedToWall() {
    // It may have hopped off since the grab that scheduled this call.
    if (!Holds<ChaserStickyPad>()) return;
    // Gravity no longer pulls a kinematic body off the wall, but it would keep drifting with the
    // velocity left from the leap, so that is zeroed too.
    jumper()->rigidBody()->SetIsKinematic(true);
    jumper()->rigidBody()->setVelocity(Vec2(0.0f));
}

void ChaserElement::PlacePad(Vec2 position, float rotation, bool atOnce) {
    // Forced and first, because Show ignores a pad that is already showing. The circles take their
    // places from the transform during Show, so the move has to come between the two.
    _stickyPad->Hide(true);
    _stickyPad->transform().setPosition(position);
    _stickyPad->transform().setRotation(rotation);
    _stickyPad->Show(atOnce);
}

}
