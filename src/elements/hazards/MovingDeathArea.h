/*
 * Declares an amoeba that leaves its motion, body and eye to components and keeps only the timing
 * of blinks and its sound to itself. OnSpawn starts the sound and the blink timer, Step keeps them
 * going, and OnDisable ends the sound.
 */
#pragma once

#include "audio/PooledSource.h"
#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"
#include "game/level/configurations/MovingConfiguration.h"

namespace Pelmo {
class AnimationController;
}

namespace Pelmo::Game {
class AmoebaBodyRenderer;
class MovementController;
class ThemeRenderer;
}

namespace Pelmo::Game::Elements {

/// A deadly amoeba that travels along a line, a circle or an arc. It wobbles loudest in the middle of a swing; those
/// that go round in circles share one loop instead.
class MovingDeathArea final : public Configured<Configurations::MovingConfiguration>, public IRequiresUpdate {
public:
    static constexpr float kBoundsExpand = 0.4f;

    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;
    void Step(float deltaTime, float maxY) override;
    bool CanRemove() const override { return true; }
    // Works from the configuration passed in and reads no member, so it does not depend on OnSpawn
    // having run.
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    void OnSpawn() override;
    void OnDisable() override { StopSound(); }
    void StartSound();
    void StopSound();
    void ScheduleBlink();

    Engine::Handle<MovementController> _movementController;
    Engine::Handle<AmoebaBodyRenderer> _body;
    Engine::Handle<AnimationController> _animationEye;
    Engine::Handle<ThemeRenderer> _themeRenderer;  ///< The eye's.
    // Least and most seconds between blinks. The wait is drawn anew after each one.
    Engine::Vec2 _blinkInterval{1.0f, 4.0f};

    // This and the speed are handed to the movement controller in OnSpawn.
    float _timeOffset = 0.0f;
    float _speedOverride = 0.0f;

    // Empty for those that circle, or if there was no audio controller or library at the start, so
    // Step tests it before blending.
    Audio::PooledSource _source;
    double _blinkTime = 0.0;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _timeOffset, _speedOverride)
    BOOST_DESCRIBE_CLASS(MovingDeathArea, (AbstractElement), (), (),
                         (_movementController, _body, _animationEye, _themeRenderer, _blinkInterval))
};

}
