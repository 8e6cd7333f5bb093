#pragma once

#include "elements/hazards/AbstractProjectile.h"
#include "game/level/ElementContracts.h"

namespace Engine {
class SpriteRenderer;
}

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Game {

/// The ball that kills, by the `DeathTrigger` beside it, and bursts on whatever it hits. Its own collider is on the
/// layer of deadly things, which does not meet walls, so a `Trigger` on a child tells it of those.
class DeathProjectile final : public AbstractProjectile, public ITriggerListener {
public:
    void Setup(Utils::TemplatePool& pool, const Shot& shot, float speed) override;
    void Release(bool forced) override;
    void TriggerEnter2D(Trigger& sender, Engine::Collider& other) override;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    Engine::Routine RoutineBurst();

    Engine::Handle<Engine::SpriteRenderer> _renderer;
    Engine::Handle<AnimationController> _animation;

    Engine::Handle<Engine::Collider> _collider;  ///< Off while it bursts.

    BOOST_DESCRIBE_CLASS(DeathProjectile, (AbstractProjectile), (), (), (_renderer, _animation))
};

}
