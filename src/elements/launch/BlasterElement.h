#pragma once

#include "elements/launch/AbstractBlasterElement.h"
#include "game/level/configurations/GameplayConfigurations.h"
#include "game/level/configurations/MovingConfiguration.h"

namespace Engine {
class SpriteRenderer;
}

namespace Pelmo::Game {
class MovementController;
}

namespace Pelmo::Game::Elements {

/// A blaster that stays in place. Its barrel may turn through the steps of an arc, by the world clock.
class BlasterElement final : public Configured<Configurations::BlasterConfiguration, AbstractBlasterElement> {
public:
    static constexpr float kBoundsExpand = 0.25f;

    /// Always along a step of the arc, also in the middle of a turn.
    Engine::Vec2 GetLaunchDirection() const override;

    void SetTransform(const Level::TransformProperties& properties) override;
    void Step(float deltaTime, float maxY) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings&,
                                      const Configurations::ElementConfiguration&) const override {
        return SquareBounds(kBoundsExpand);
    }

private:
    bool HasArc() const;
    /// How many intervals have passed. The barrel trails the schedule by one.
    int GetTick() const;
    /// From the placement's own rotation.
    float GetAngle(int tick) const;

    int _startStep = 0;
    int _tick = 0;

    PELMO_DYNAMIC_FIELDS(AbstractBlasterElement, _startStep)
    BOOST_DESCRIBE_CLASS(BlasterElement, (AbstractBlasterElement), (), (), ())
};

/// A blaster that travels along a path, and points away from it. Its body is a sprite of its own in the creature's
/// colour, since it is something to hold; its rigs and effects keep the colours of their art, and its path line the
/// colour of its template.
class MovingBlasterElement final : public Configured<Configurations::MovingConfiguration, AbstractBlasterElement> {
public:
    static constexpr float kBoundsExpand = 0.4f;

    Engine::Vec3 GetPositionInTime(float seconds) const override;

    void SetTheme(const Level::LevelTheme& theme) override;
    void Step(float deltaTime, float maxY) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    void OnSpawn() override;
    void SetOrientation() const;

    Engine::Handle<Engine::SpriteRenderer> _spriteBlaster;
    Engine::Handle<MovementController> _movementController;
    float _timeOffset = 0.0f;
    float _speedOverride = 0.0f;

    PELMO_DYNAMIC_FIELDS(AbstractBlasterElement, _timeOffset, _speedOverride)
    BOOST_DESCRIBE_CLASS(MovingBlasterElement, (AbstractBlasterElement), (), (), (_spriteBlaster, _movementController))
};

}
