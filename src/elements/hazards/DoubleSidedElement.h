#pragma once

#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"
#include "game/level/configurations/GameplayConfigurations.h"

namespace Engine {
class RigidBody;
class SkeletonAnimation;
}

namespace Pelmo::Game {
class ThemeRenderer;
}

namespace Pelmo::Game::Elements {

/// A disc with two faces that turns in steps on the scaled world clock. Its front, along its y axis, flings a body
/// away; its back kills. While it is turning, a side kills only if it is the back both as it is drawn and as it will
/// be.
class DoubleSidedElement final : public Configured<Configurations::DoubleSidedConfiguration>,
                                 public IRequiresUpdate,
                                 public INotifyLevelReset {
public:
    /// Where the front points once the turn under way is over.
    Engine::Vec2 front() const;

    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;
    void Step(float deltaTime, float maxY) override;
    void OnLevelReset() override { TurnIntoPhase(); }
    bool CanRemove() const override { return true; }
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    bool HasClock() const { return config() && environment(); }
    void TurnIntoPhase();
    void Fling(Engine::RigidBody& body, Engine::Vec2 direction);

    float _power = 15.0f;  ///< The least speed of a fling.
    Engine::Handle<Engine::SkeletonAnimation> _animationFront;
    Engine::Handle<ThemeRenderer> _themeFront;
    Engine::Handle<ThemeRenderer> _themeBack;

    float _pointDistance = 5.0f;  ///< To the point at which it flings.

    float _placedRotation = 0.0f;
    float _targetRotation = 0.0f;
    float _nextSpinTime = 0.0f;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _pointDistance)
    BOOST_DESCRIBE_CLASS(DoubleSidedElement, (AbstractElement), (), (),
                         (_power, _animationFront, _themeFront, _themeBack))
};

}
