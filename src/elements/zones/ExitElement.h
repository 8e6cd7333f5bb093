#pragma once

#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"

namespace Pelmo::Game {
class ExitFill;
class ExitFollowBubbles;
}

namespace Pelmo::Game::Elements {

/// The pool at the top of a level, through which the player swims out. The player recognises its trigger; the element
/// only draws the liquid and carries the values for the end of the run.
class ExitElement final : public AbstractElement, public IRequiresUpdate {
public:
    /// How far the liquid reaches below the element.
    static constexpr float kExitOvershoot = 1.2f;

    /// Seconds that the camera takes to climb after the level is complete; it stays unless this is above zero.
    float tweenCameraTime() const { return _tweenCameraTime; }

    bool CanRemove() const override { return false; }
    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;
    void Step(float deltaTime, float maxY) override;

private:
    Engine::Handle<ExitFill> _fill;
    Engine::Handle<ExitFollowBubbles> _playerBubbles;
    float _cameraYLock = 0.5f;    ///< Above the element. The baker turns it into the level's camera limit.
    float _playerYTarget = 7.0f;  ///< The height of the liquid above the element.
    float _tweenCameraTime = -1.0f;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _cameraYLock, _playerYTarget, _tweenCameraTime)
    BOOST_DESCRIBE_CLASS(ExitElement, (AbstractElement), (), (), (_fill, _playerBubbles, _playerYTarget))
};

}
