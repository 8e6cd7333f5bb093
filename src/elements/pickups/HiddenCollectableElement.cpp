/*
 * Runs a creature shut inside a flower, taken in two stages. A body that enters the element's own
 * collider opens the flower and is launched; after that, an event from a separate trigger can take
 * the creature. `SetState` restores either stage, and `SetTheme` also lays out the flower, the
 * collider and the creature.
 */
#include "elements/pickups/HiddenCollectableElement.h"

#include "audio/GameAudioController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/animation/AnimationController.h"
#include "game/HapticsController.h"
#include "game/level/RegisterState.h"
#include "render/layers/ThemeRenderer.h"
#include "render/particles/CollectableParticles.h"
#include "render/skeleton/SkeletonUtils.h"

namespace Pelmo::Game::Elements {
namespace {

using Engine::Vec2;

/// Along the flower's own up.
constexpr float kFlowerOffset = -0.1f;
constexpr float kTriggerOffset = 0.17f;
constexpr float kMargin = 0.5f;

}

ENGINE_REGISTER(HiddenCollectableElement, "HiddenCollectableElement");
PELMO_REGISTER_STATE(HiddenCollectableState, "Pelmo.Game.Elements.HiddenCollectableState");

void HiddenCollectableElement::SetState(const State& state) {
    const auto* stored = state.As<HiddenCollectableState>();
    RestoreCollected(stored && stored->collected);
    // A creature in the saved progress leaves its flower open and empty, even if the stored state
    // says shut.
    _open = wasCollected() || (stored && stored->open);

    // Unlike a coin, the flower stays visible once its creature is taken.
    object().SetActive(IsInChallenge());
    if (!IsInChallenge()) return;
    _animation->ClearState();
    _animation->SetAnimation(0, _open ? "OpenIdle" : "IdleShut", true);
    if (_open && !IsCollected()) {
        scaleAnimation().Play("CollectableIdle");
    } else {
        // Covers both a shut flower and an emptied one: the creature is held at the very start of
        // the clip that reveals it.
        scaleAnimation().SampleAndHold("CollectableShow", 0.0f);
    }
    PlayCreature(*_pickup);
}

void HiddenCollectableElement::TriggerEnter2D(Game::Trigger& /*sender*/, Engine::Collider& /*other*/) {
    // Entering this trigger while the flower is shut does nothing, so the creature cannot be taken
    // before it is revealed.
    if (_open) Take();
}

void HiddenCollectableElement::SetTheme(const Level::LevelTheme& theme) {
    _pickupContainer->setLocalPosition(collectablePosition());
    // Set in world space, so the creature stays upright however the element is turned.
    _pickupContainer->setRotation(0.0f);

    // A rotation of 0 gives up = (0, 1), with the flower at (0, -0.1) and the collider at (0,
    // 0.17). At 90 degrees up is (-1, 0), and they move to (0.1, 0) and (-0.17, 0).
    const Vec2 up = Engine::Perpendicular(Engine::Direction(_flowerRotation));
    _animation->transform().setLocalRotation(_flowerRotation);
    _animation->transform().setLocalPosition(up * kFlowerOffset);
    RequireComponent<Engine::Collider>().setOffset(up * kTriggerOffset);

    // Follows the placing of the container, whose position it reads.
    PlaceParticles(theme, *_pickupContainer);
    _themeRendererBody->SetTheme(theme, Level::ThemeGroup::HiddenCollectable);
    _themeRendererPickup->SetTheme(theme, Level::ThemeGroup::Collectable);
}

Engine::Rect HiddenCollectableElement::CalculateLocalBounds(const Level::SpawnSettings&,
                                                            const Configurations::ElementConfiguration&) const {
    // A creature at (2, 1) adds the corners (1.5, 0.5) and (2.5, 1.5), so the bounds cover flower
    // and creature alike.
    return SquareBounds(kMargin).Including(collectablePosition() - kMargin).Including(collectablePosition() + kMargin);
}

void HiddenCollectableElement::OnTriggerEnter(Engine::Collider& other) {
    // Opens once: until a state restores it to shut, later bodies pass without being launched.
    if (_open || !other.attachedBody()) return;
    _open = true;
    _animation->SetAnimation(0, "Open", false);
    // The delay is the length of "Open", so the idle loop starts as the opening ends.
    _animation->AddAnimation(0, "OpenIdle", true, Skeleton::SkeletonUtils::GetAnimationDuration(*_animation, "Open"));
    if (particles()) particles()->PlayIn();
    scaleAnimation().Play("CollectableShow");

    // Replaces the body's velocity outright; its speed on entry does not count.
    other.attachedBody()->setVelocity(GetAimDirection());
    Model::HapticsController::instance()->Bounce();
    Audio::PlaySound("CollectableReveal");
}

}
