/*
 * Holds what the collectable creatures share: their collected flags, their animation and a
 * borrowed sparkle. A level reset feeds the last state back through the derived class's
 * `SetState`, which calls `RestoreCollected` before it decides what to show. `PlaceParticles`
 * borrows the sparkle and `OnDisable` returns it.
 */
#include "elements/pickups/AbstractCollectableElement.h"

#include "audio/GameAudioController.h"
#include "elements/hazards/ProjectileController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "framework/animation/AnimationController.h"
#include "game/GameEngine.h"
#include "game/level/SpawnSettings.h"
#include "model/GameProgressController.h"
#include "render/particles/CollectableParticles.h"

namespace Pelmo::Game::Elements {
namespace {

constexpr float kHideFadeTime = 0.25f;
constexpr float kBlinkStagger = 0.7f;  ///< So that neighbours do not blink together.

}

void AbstractCollectableElement::OnLevelReset() {
    SetState(settings()->lastState());
}

void AbstractCollectableElement::OnDisable() {
    // There may be no controller left at this point, hence the check. The handle is cleared either
    // way, so the next `PlaceParticles` borrows afresh.
    const auto projectiles = ProjectileController::existing();
    if (projectiles && _particles) projectiles->Release(*_particles);
    _particles = nullptr;
}

void AbstractCollectableElement::RestoreCollected(bool collected) {
    _collected = collected;
    // Kept apart from `_collected`, so that a state that says "not collected" cannot bring back a
    // creature already in the saved progress.
    _wasCollected = Model::GameProgressController::instance()->IsCollected(id());
}

bool AbstractCollectableElement::IsInChallenge() const {
    // Without an engine the element counts as in the challenge, and is shown.
    return !engine() || engine()->challengeType() == ChallengeType::Default;
}

void AbstractCollectableElement::PlayCreature(Engine::SkeletonAnimation& rig) const {
    rig.ClearState();
    // The clips count from 1 and the IDs from 0: ID 3 plays "collect4", and its blink on the
    // second track starts 3 * 0.7 = 2.1 seconds in.
    rig.SetAnimation(0, fmt::format("collect{}", _collectableID + 1), true);
    rig.SetAnimation(1, "blink", true).trackTime = kBlinkStagger * static_cast<float>(_collectableID);
}

void AbstractCollectableElement::PlaceParticles(const Level::LevelTheme& theme, const Engine::Transform& creature) {
    const float rotation = Engine::Random::Range(-180.0f, 180.0f);
    // A sparkle already held is moved, so setting the theme again does not borrow a second one.
    if (_particles) {
        _particles->transform().setPosition(creature.position());
        _particles->transform().setRotation(rotation);
    } else {
        _particles =
            &ProjectileController::instance()->SpawnCollectableParticles(nullptr, creature.position(), rotation);
    }
    _particles->SetTheme(theme);
}

CollectableParticles* AbstractCollectableElement::particles() const {
    return _particles;
}

AnimationController& AbstractCollectableElement::scaleAnimation() const {
    return *_scaleAnimation;
}

void AbstractCollectableElement::Take() {
    if (IsCollected() || !engine()) return;
    // Set first, so a further touch during the fade returns early and the engine hears of the
    // creature once.
    _collected = true;
    engine()->Collect(id());
    if (_particles) _particles->PlayOut();
    _scaleAnimation->CrossFade("CollectableHide", kHideFadeTime);
    Audio::PlaySound("CollectablePickup");
}

}
