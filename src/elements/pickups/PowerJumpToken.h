#pragma once

#include "elements/pickups/AbstractPickupElement.h"

namespace Engine {
class Sprite;
}

namespace Pelmo::Game::Elements {

/// A spark that goes out when it is flown through. It grants nothing, and so serves to mark a way.
class PowerJumpToken final : public AbstractPickupElement, public IRequiresUpdate {
public:
    void SetState(const State& state) override;
    void Collect() override;
    void Restore() override;
    void Step(float /*deltaTime*/, float /*maxY*/) override {}

    bool CanRemove() const override { return true; }
    void SetTheme(const Level::LevelTheme& theme) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    void ShowState();

    Engine::Handle<Engine::Sprite> _spriteActive;
    Engine::Handle<Engine::Sprite> _spriteCollected;

    BOOST_DESCRIBE_CLASS(PowerJumpToken, (AbstractPickupElement), (), (), (_spriteActive, _spriteCollected))
};

}
