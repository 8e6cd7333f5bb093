#pragma once

#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"

namespace Engine {
class CircleCollider;
}

namespace Pelmo::Game::Elements {

/// Steers the player towards its centre, from the moment that it flies inwards through the trigger until it is there,
/// below it, or out of reach.
class AttractorElement final : public AbstractElement, public ITriggerListener {
public:
    bool IsPulling() const { return _attractorActive; }

    bool CanRemove() const override { return true; }
    void SetTheme(const Level::LevelTheme& theme) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings&,
                                      const Configurations::ElementConfiguration&) const override {
        return {-reach(), 0.0f, 2.0f * reach(), reach()};
    }
    void TriggerEnter2D(Trigger& sender, Engine::Collider& other) override;

private:
    void OnSpawn() override;
    void OnFixedUpdate() override;

    float reach() const { return glm::length(Engine::Vec2(_triggerX, _triggerY)) + _triggerRadius; }
    /// The player's; null without one.
    Engine::RigidBody* body() const;

    Engine::Handle<Engine::CircleCollider> _trigger;
    float _strength = 350.0f;
    float _centerRadius = 0.5f;
    float _triggerX = 0.0f;
    float _triggerY = 0.0f;
    float _triggerRadius = 1.0f;

    bool _attractorActive = false;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _triggerX, _triggerY, _triggerRadius)
    BOOST_DESCRIBE_CLASS(AttractorElement, (AbstractElement), (), (),
                         (_trigger, _strength, _centerRadius, _triggerX, _triggerY, _triggerRadius))
};

}
