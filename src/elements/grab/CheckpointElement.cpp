/*
 * A bubble that holds jumpers and becomes the level's checkpoint when the player first enters it.
 * OnEnter then calls Activate, which opens the flower, stores the camera framing in `_state` and
 * reports to the engine; SetState later restores the look from such a state without repeating any
 * of that. Step stretches the bubble while the player pulls. The holder may be any jumper, but
 * `_attachedPlayer` is the player alone, and the two are kept apart on purpose. In the Nightmare
 * challenge it still holds, but does not activate.
 */
#include "elements/grab/CheckpointElement.h"

#include "elements/zones/CameraBlendElement.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/RigidBody.h"
#include "framework/animation/AnimationController.h"
#include "game/GameEngine.h"
#include "game/GameInput.h"
#include "game/HapticsController.h"
#include "game/camera/CameraController.h"
#include "game/level/LevelTheme.h"
#include "game/level/RegisterState.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "render/layers/ThemeRenderer.h"
#include "render/skeleton/SkeletonUtils.h"

namespace Pelmo::Game::Elements {
namespace {

constexpr std::string_view kClipStretch = "BubbleActiveStretch";
constexpr std::string_view kClipFlower = "StemInactiveActive";
constexpr std::string_view kClipFlowerIdle = "StemActiveIdle";
constexpr float kStretchPerPull = 0.67f;
constexpr float kRelaxPerSecond = 2.0f;

}

ENGINE_REGISTER(CheckpointElement, "CheckpointElement");
PELMO_REGISTER_STATE(CheckpointElement::CheckpointState, "Pelmo.Game.Elements.CheckpointElement+CheckpointState");

void CheckpointElement::SetAttached(Player& player) {
    // Skips what OnEnter does: no clip, no haptics and no activation.
    setHolder(player.jumper());
    _attachedPlayer = &player;
}

bool CheckpointElement::CanRemove() const {
    // Stays while something depends on it or the camera still uses its framing, and also when
    // there is no engine to ask.
    return !HasDependencies() && engine() && !engine()->cameraController()->IsStateInUse(*this);
}

void CheckpointElement::SetTheme(const Level::LevelTheme& theme) {
    for (const auto& renderer : _themeRenderers) renderer->SetTheme(theme, Level::ThemeGroup::Checkpoint);
    theme.ApplyToSpriteRenderer(_particles->RequireComponent<Engine::SpriteRenderer>(), Level::ThemeGroup::Player);
}

Engine::Rect CheckpointElement::CalculateLocalBounds(const Level::SpawnSettings&,
                                                     const Configurations::ElementConfiguration&) const {
    return Engine::Rect::FromMinMax({-0.5f, -0.5f}, {0.5f, 1.7f});
}

bool CheckpointElement::OnEnter(Jumper& jumper) {
    // Noted before Activate can set the state, so it tells whether the checkpoint was taken before
    // this entry.
    _wasActive = _state.active;
    // Other creatures have no Player on their object: they become the holder below and set off
    // nothing else.
    if (Player* player = engine() ? jumper.GetComponent<Player>() : nullptr) {
        if (!IsNightmare()) {
            Model::HapticsController::instance()->EnterCheckpoint();
            if (_animation->animationName() != kClipStretch) {
                // Has to come before Activate, which sets the active flag: the first entry would
                // otherwise get the clip for a bubble already taken.
                PlayBubble(_state.active ? "BubbleActiveEnter" : "BubbleInactiveActive",
                           jumper.transform().position2D() - transform().position2D());
            }
            if (!_state.active) Activate();
        }
        _lastPull = 0.0f;
        _attachedPlayer = player;
    }
    setHolder(&jumper);
    return true;
}

void CheckpointElement::OnExit(Jumper& jumper) {
    // A creature that passes through must not make the bubble forget the player who still hangs in it.
    if (_attachedPlayer && _attachedPlayer->jumper() != &jumper) {
        setHolder(_attachedPlayer->jumper());
        return;
    }
    if (_attachedPlayer && !IsNightmare()) {
        // There are no services left when it is quitting that takes the player off.
        if (const auto haptics = Model::HapticsController::instance()) haptics->ExitCheckpoint();
        // Reads the pull direction, so the player may be forgotten only after this.
        PlayBubble("BubbleActiveExit", _attachedPlayer->pullDir());
    }
    ForgetHolder();
    _attachedPlayer = nullptr;
}

void CheckpointElement::ChangeYOffset(float target, float replace) {
    // Replaces the offset only if it is still the expected one: with 1.5 stored, a target of 1.5
    // is replaced and a target of 1 changes nothing. The comparison is exact, so pass the very
    // value that was stored.
    if (_state.cameraYOffset == target) _state.cameraYOffset = replace;
}

void CheckpointElement::Step(float deltaTime, float /*maxY*/) {
    if (!_attachedPlayer) return;
    if (GameInput::HasInput()) {
        _lastPull = _attachedPlayer->pull();
        HoldStretch(kStretchPerPull * _lastPull);
        // A pull straight up is 90 degrees, which with 270 makes a full turn and leaves the
        // picture as drawn.
        _animation->transform().setLocalRotation(Engine::AngleOf(_attachedPlayer->pullDir()) + 270.0f);
    } else if (_lastPull > 0.0f) {
        // Takes off a share of what is left: a frame of 0.02 seconds removes 4 percent, so 1
        // becomes 0.96. It slows down as it nears zero.
        _lastPull = Engine::Lerp(_lastPull, 0.0f, kRelaxPerSecond * deltaTime);
        HoldStretch(_lastPull);
    }
}

void CheckpointElement::SetState(const State& state) {
    const auto* stored = state.As<CheckpointState>();
    // Without a stored state of this type it starts from a fresh one, not from what the pooled
    // element held before.
    _state = stored ? *stored : CheckpointState();
    _wasActive = _state.active;

    _particles->object().SetActive(false);
    for (Engine::SkeletonAnimation* rig : {_animation.get(), _animationSeed.get()}) {
        rig->object().SetActive(!IsNightmare());
        // Clears what the rig was playing in its last use before the clips below are set.
        rig->ClearState();
    }
    if (_state.active) {
        HoldStretch(0.0f);
    } else {
        _animation->SetAnimation(0, "BubbleInactive", true);
    }
    _animationSeed->SetAnimation(0, _state.active ? kClipFlowerIdle : "StemInactiveIdle", true);
}

void CheckpointElement::OnSpawn() {
    EnsureId();
    ForgetHolder();
    _attachedPlayer = nullptr;
    _lastPull = 0.0f;
    _rigidBody = &RequireComponent<Engine::RigidBody>();
    // Looked up again at each spawn and dropped in OnDisable. If it finds nothing, Activate takes
    // the framing from the camera controller.
    _cameraStateTarget = Resolve<CameraBlendElement>(_cameraTarget);
}

void CheckpointElement::OnDisable() {
    ForgetHolder();
    _attachedPlayer = nullptr;
    _cameraStateTarget = nullptr;
}

bool CheckpointElement::IsNightmare() const {
    return engine() && engine()->challengeType() == ChallengeType::Nightmare;
}

void CheckpointElement::Activate() {
    const float flowering = Skeleton::SkeletonUtils::GetAnimationDuration(*_animationSeed, kClipFlower);
    _animationSeed->SetAnimation(0, kClipFlower, false);
    // The idle clip is queued with the length of the opening clip as its delay, so it takes over
    // when that ends. The particles start earlier by their offset: with a clip of 2 seconds and an
    // offset of 0.3, at 1.7.
    _animationSeed->AddAnimation(0, kClipFlowerIdle, true, flowering);
    CallLater("PlayParticles", flowering - _particleAnimationOffset, [this] { PlayParticles(); });

    // The snapshot must already see this checkpoint as taken, with its framing.
    _state.active = true;
    if (_cameraStateTarget) {
        // Mind the order: the x offset comes first here, but the zoom comes first in the camera
        // controller's call below.
        _cameraStateTarget->Sample(_cameraSample, _state.cameraXOffset, _state.cameraZoom, _state.cameraYOffset);
    } else {
        engine()->cameraController()->Sample(_state.cameraZoom, _state.cameraXOffset, _state.cameraYOffset);
    }
    engine()->SetCheckpoint(*this);
}

void CheckpointElement::PlayParticles() {
    _particles->object().SetActive(true);
    _particles->Play("CheckpointOpen", 1.0f);
}

void CheckpointElement::PlayBubble(std::string_view clip, Engine::Vec2 towards) {
    _animation->SetAnimation(0, clip, false);
    // Half a turn from the stretch in Step: here it is a direction straight down that leaves the
    // picture as drawn.
    _animation->transform().setLocalRotation(Engine::AngleOf(towards) + 90.0f);
}

void CheckpointElement::HoldStretch(float amount) {
    // An amount of 0 is the resting look of an active bubble, which SetState relies on.
    Skeleton::SkeletonUtils::SampleAndHold(*_animation, kClipStretch, amount, 0);
}

}
