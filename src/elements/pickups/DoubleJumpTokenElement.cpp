/*
 * Drives a token that hides when collected and returns once the player has spent the extra jump.
 * State changes go through `ShowState`, which matches collider, layer, sprite and particles to the
 * collected flag. `Step` watches the player and calls `Restore` after a short wait.
 */
#include "elements/pickups/DoubleJumpTokenElement.h"

#include "audio/GameAudioController.h"
#include "engine/data/Register.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Tween.h"
#include "game/IGameEnvironment.h"
#include "game/level/LevelTheme.h"
#include "game/player/Player.h"
#include "render/layers/RenderLayers.h"
#include "render/softbody/DoubleJumpTokenAnimation.h"

namespace Pelmo::Game::Elements {
namespace {

using Engine::Tween;

constexpr float kCenterScale = 0.18f;
constexpr float kBoundsExpand = 0.2f;
constexpr float kScaleTime = 0.25f;
constexpr float kRestoreDelay = 0.2f;

}

ENGINE_REGISTER(DoubleJumpTokenElement, "DoubleJumpTokenElement");

void DoubleJumpTokenElement::SetState(const State& state) {
    AbstractPickupElement::SetState(state);
    // Whatever its last use left, a spawned token has the look of its state at once.
    ShowState();
    Tween::CompleteAll(&_sprite->transform());
    Tween::CompleteAll(_particles.get());
}

void DoubleJumpTokenElement::Collect() {
    // The base sets the flag that `ShowState` reads, so it has to go first.
    AbstractPickupElement::Collect();
    Audio::PlaySound("DoubleJumpCollect");
    ShowState();
}

void DoubleJumpTokenElement::Restore() {
    AbstractPickupElement::Restore();
    ShowState();
}

void DoubleJumpTokenElement::Step(float /*deltaTime*/, float /*maxY*/) {
    const Player* player = environment() ? environment()->player() : nullptr;
    if (!player) return;
    const float now = environment()->worldTime();
    // Works in two stages on separate steps. If the jump is gone at 5.0, that time is noted; the
    // token returns at the first step after 5.2, or sooner if the player no longer counts as
    // having jumped.
    if (!_restoreTime) {
        if (IsCollected() && !player->HasDoubleJump()) _restoreTime = now;
    } else if (now - *_restoreTime > kRestoreDelay || !player->HasJumped()) {
        Restore();
    }
}

void DoubleJumpTokenElement::SetTransform(const Level::TransformProperties& properties) {
    // The layer depends on the flag, which is why `ShowState` sets the same transform again after
    // a change.
    SetTransformOnLayer(properties, IsCollected() ? _layerCollected : RenderLayers::kNoLayer);
}

void DoubleJumpTokenElement::SetTheme(const Level::LevelTheme& theme) {
    theme.ApplyToSpriteRenderer(*_sprite, Level::ThemeGroup::DoubleJumpCenter);
}

Engine::Rect DoubleJumpTokenElement::CalculateLocalBounds(const Level::SpawnSettings&,
                                                          const Configurations::ElementConfiguration&) const {
    return SquareBounds(kBoundsExpand);
}

void DoubleJumpTokenElement::ShowState() {
    // Ends any wait in progress, so a time noted before a reset cannot bring the token back later.
    _restoreTime.reset();
    // Off while collected, so a token that is shrinking away cannot be touched again.
    RequireComponent<Engine::Collider>().setEnabled(!IsCollected());
    SetTransform(GetTransform());

    Engine::Transform& centre = _sprite->transform();
    // Drops a tween still running the other way; otherwise shrinking and growing would both drive
    // the scale.
    Tween::KillAll(&centre);
    if (IsCollected()) {
        Tween::Scale(centre, Engine::Vec2(0.0f), kScaleTime).SetEase(Engine::Ease::InQuad);
        _particles->Collect();
    } else {
        Tween::Scale(centre, Engine::Vec2(kCenterScale), kScaleTime).SetEase(Engine::Ease::OutQuad);
        _particles->Restore();
    }
}

}
