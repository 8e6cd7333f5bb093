#pragma once

#include <optional>

#include "elements/pickups/AbstractPickupElement.h"

namespace Engine {
class SpriteRenderer;
}

namespace Pelmo::Game {
class DoubleJumpTokenAnimation;
}

namespace Pelmo::Game::Elements {

/// A pickup that gives one more jump in the air. It shrinks away when taken, and grows back a moment after the player
/// no longer has that jump.
class DoubleJumpTokenElement final : public AbstractPickupElement, public IRequiresUpdate {
public:
    void SetState(const State& state) override;
    void Collect() override;
    void Restore() override;
    void Step(float deltaTime, float maxY) override;

    bool CanRemove() const override { return true; }
    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    /// Starts the change to the look that fits `IsCollected`.
    void ShowState();

    Engine::Handle<Engine::SpriteRenderer> _sprite;
    Engine::Handle<DoubleJumpTokenAnimation> _particles;
    int _layerCollected = 0;

    std::optional<float> _restoreTime;  ///< When its return was asked for, on the world clock.

    BOOST_DESCRIBE_CLASS(DoubleJumpTokenElement, (AbstractPickupElement), (), (),
                         (_sprite, _particles, _layerCollected))
};

}
