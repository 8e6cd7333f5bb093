/*
 * Keeps a pickup's sprite and collider in step with its collected flag. SetState, Collect and
 * Restore each let the base class act first and then call ShowState, which reads IsCollected
 * afresh; called earlier, it would show the state from before the change.
 */
#include "elements/pickups/PowerJumpToken.h"

#include "engine/data/Register.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(PowerJumpToken, "PowerJumpToken");

void PowerJumpToken::SetState(const State& state) {
    AbstractPickupElement::SetState(state);
    ShowState();
}

void PowerJumpToken::Collect() {
    AbstractPickupElement::Collect();
    ShowState();
}

void PowerJumpToken::Restore() {
    AbstractPickupElement::Restore();
    ShowState();
}

void PowerJumpToken::SetTheme(const Level::LevelTheme& theme) {
    theme.ApplyToSpriteRenderer(RequireComponent<Engine::SpriteRenderer>(), Level::ThemeGroup::Collectable);
}

Engine::Rect PowerJumpToken::CalculateLocalBounds(const Level::SpawnSettings&,
                                                  const Configurations::ElementConfiguration&) const {
    return SquareBounds(0.2f);
}

void PowerJumpToken::ShowState() {
    RequireComponent<Engine::SpriteRenderer>().setSprite(IsCollected() ? _spriteCollected : _spriteActive);
    // With its collider off, a collected token is not touched again until Restore or SetState
    // brings it back.
    RequireComponent<Engine::Collider>().setEnabled(!IsCollected());
}

}
