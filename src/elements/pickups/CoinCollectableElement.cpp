/*
 * Shows a floating creature or hides its whole object, depending on the restored state, the saved
 * progress and the challenge. The base class does the taking and lends the sparkle; this class
 * picks the animations and colours.
 */
#include "elements/pickups/CoinCollectableElement.h"

#include "engine/animation/SkeletonAnimation.h"
#include "framework/animation/AnimationController.h"
#include "game/level/RegisterState.h"
#include "render/layers/ThemeRenderer.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(CoinCollectableElement, "CoinCollectableElement");
PELMO_REGISTER_STATE(CollectableState, "Pelmo.Game.Elements.CollectableState");

void CoinCollectableElement::SetState(const State& state) {
    const auto* stored = state.As<CollectableState>();
    RestoreCollected(stored && stored->collected);

    // Reads both flags, so `RestoreCollected` has to run before it.
    const bool shown = IsInChallenge() && !IsCollected();
    object().SetActive(shown);
    // A hidden creature needs no animation; a later `SetState` that shows it starts both clips
    // again.
    if (!shown) return;
    scaleAnimation().Play("CollectableIdle");
    PlayCreature(*_animation);
}

void CoinCollectableElement::SetTransform(const Level::TransformProperties& properties) {
    AbstractElement::SetTransform(properties);
    // Comes after the base call, so that any scale from the placement is overridden.
    transform().setLocalScale(1.0f);
}

void CoinCollectableElement::SetTheme(const Level::LevelTheme& theme) {
    // Uses the creature's position at this moment, so the element must be in place before its
    // theme is set.
    PlaceParticles(theme, transform());
    _themeRenderer->SetTheme(theme, Level::ThemeGroup::Collectable);
}

}
