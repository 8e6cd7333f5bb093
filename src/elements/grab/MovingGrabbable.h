/*
 * Declares a hold whose position at a given time comes from its movement controller instead of
 * from its body. The path fields below take effect by being handed to that controller when the
 * element spawns.
 */
#pragma once

#include "elements/grab/AbstractGrabElement.h"
#include "game/level/configurations/MovingConfiguration.h"

namespace Pelmo::Game {
class MovementController;
}

namespace Pelmo::Game::Elements {

/// A hold that travels along a path and carries its holder with it.
class MovingGrabbable final : public Configured<Configurations::MovingConfiguration, AbstractGrabElement> {
public:
    static constexpr float kBoundsExpand = 0.4f;

    MovementController* movementController() const { return _movementController; }

    Engine::Vec3 GetPositionInTime(float seconds) const override;
    void SetTheme(const Level::LevelTheme& theme) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    void OnSpawn() override;

    // Has to be set before the element spawns, is themed or is asked for a position, since those
    // calls use it without a test.
    Engine::Handle<MovementController> _movementController;
    float _timeOffset = 0.0f;
    float _speedOverride = 0.0f;
    bool _showPath = true;

    PELMO_DYNAMIC_FIELDS(AbstractGrabElement, _timeOffset, _speedOverride, _showPath)
    BOOST_DESCRIBE_CLASS(MovingGrabbable, (AbstractGrabElement), (), (), (_movementController))
};

}
