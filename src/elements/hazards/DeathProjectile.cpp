/*
 * Carries a deadly ball from its setup through its flight to its burst. The collider's enabled
 * flag doubles as the record that the ball is live: Setup turns it on, an unforced Release turns
 * it off and starts the burst, and hits or releases that come later are ignored.
 */
#include "elements/hazards/DeathProjectile.h"

#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "framework/animation/AnimationController.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game {

ENGINE_REGISTER(DeathProjectile, "DeathProjectile");

void DeathProjectile::Setup(Utils::TemplatePool& pool, const Shot& shot, float speed) {
    AbstractProjectile::Setup(pool, shot, speed);
    _collider = &RequireComponent<Engine::Collider>();
    _collider->setEnabled(true);
    _animation->Play("SpitterFly");
    shot.theme.ApplyToSpriteRenderer(*_renderer, Level::ThemeGroup::SpitterProjectile);
}

void DeathProjectile::Release(bool forced) {
    if (!_collider || !_collider->enabled()) return;
    if (forced) {
        AbstractProjectile::Release(true);
    } else {
        _collider->setEnabled(false);
        StartRoutine(RoutineBurst());
    }
}

void DeathProjectile::OnTriggerEnter(Engine::Collider& other) {
    if (other.GetComponent<IKillable>()) Release(false);
}

void DeathProjectile::TriggerEnter2D(Trigger& /*sender*/, Engine::Collider& other) {
    if (_collider->enabled()) AbstractProjectile::OnTriggerEnter(other);
}

Engine::Routine DeathProjectile::RoutineBurst() {
    co_await Engine::FixedStep();
    StopMoving();
    // What Play returns is the time to wait, so the ball stays out until its burst has been shown.
    co_await Engine::Seconds(_animation->Play(Engine::Random::Value() > 0.5f ? "SpitterBurst2" : "SpitterBurst"));
    // Calls the base directly, because this class's own Release returns at once while the collider
    // is off.
    AbstractProjectile::Release(false);
}

}
